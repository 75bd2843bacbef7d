/*
 * Adapts the inherited picture window to the MODULO table: the base constructor takes the table
 * name and its query, and the code here then sets the title, the two list columns and an added
 * caption.
 */
#include "sales/modules/U_Imagem_mod.h"

#include <QBoxLayout>
#include <QLabel>

namespace sales::modules {

TF_Imagem_mod::TF_Imagem_mod(QWidget* parent, const registers::Context& ctx)
    : TF_Imagem(
          {QStringLiteral("MODULO"), QStringLiteral("select CODIGO, DESCRICAO, CODTIT from MODULO Order By Descricao")},
          parent, ctx)
{
    setObjectName(QStringLiteral("TF_Imagem_mod"));
    setWindowTitle(QStringLiteral("Manutenção de Imagens do Modulos"));
    setListColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70, {}},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 380, {}}});
    // The module's code above its picture is captioned (the products' window
    // shows its code bare).
    auto* caption = new QLabel(QStringLiteral("Código"), this);
    caption->setObjectName(QStringLiteral("Label3"));
    auto* column = findChild<QBoxLayout*>(QStringLiteral("pictureLayout"));
    // Inserting at DBText1's own index pushes that label down one place: at index 2, the caption
    // takes 2 and the code moves to 3.
    column->insertWidget(column->indexOf(findChild<QLabel*>(QStringLiteral("DBText1"))), caption);
}

}  // namespace sales::modules
