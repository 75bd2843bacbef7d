#include "sales/modules/U_Imagem_mod.h"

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
}

}  // namespace sales::modules
