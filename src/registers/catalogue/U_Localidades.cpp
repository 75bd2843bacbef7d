/*
 * Sets up the LOCALIDADE register, where each locality has a description and an amount. The spec
 * gives the base form its table, list and rights; the constructor binds the three boxes and the
 * grid and names the boxes the pattern blanks.
 */
#include "registers/catalogue/U_Localidades.h"

#include "ui_U_Localidades.h"

#include "kit/ui/DataLink.h"

namespace registers {

// Position 171 of LIBERA is the localities' own right; the menu lets a
// master user in without it, and so do the buttons.
constexpr int kLocalidades = 171;

RegisterSpec TF_Localidades::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("LOCALIDADE");
    s.listSql = QStringLiteral("select * from Localidade Order By Descricao");
    s.generator = QStringLiteral("GEN_LOCALIDADE_ID");
    // One right covers insert, alter and delete; the last value lets master users through without
    // it.
    s.rights = {kLocalidades, kLocalidades, kLocalidades, true};
    return s;
}

TF_Localidades::TF_Localidades(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Localidades>())
{
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRICAO"));
    // The field is called INDICE, but the grid below heads it VALOR and shows it with two
    // decimals.
    link().bind(ui->DBEdit3, QStringLiteral("INDICE"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300},
                             {QStringLiteral("INDICE"), QStringLiteral("VALOR"), 100, QStringLiteral("#######,0.00"),
                              Qt::AlignRight | Qt::AlignVCenter}});
    // No editable boxes are named, and a search blanks the code alone, not all three boxes.
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .blank = {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3},
                  .searchBlank = QList<QWidget*>{ui->DBEdit1}});
}

TF_Localidades::~TF_Localidades() = default;

}  // namespace registers
