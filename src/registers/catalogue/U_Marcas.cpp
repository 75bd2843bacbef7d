/*
 * Sets up the MARCAS register: the spec names its table and rights, and the constructor binds the
 * code, description and grid, then sets the pattern itself.
 */
#include "registers/catalogue/U_Marcas.h"

#include "ui_U_Marcas.h"

namespace registers {

RegisterSpec TF_Marcas::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("MARCAS");
    // No order is asked for, so the rows come as the database gives them.
    s.listSql = QStringLiteral("select * from Marcas");
    s.generator = QStringLiteral("GEN_MARCAS_ID");
    // Insert, alter and delete, in that order.
    s.rights = {33, 34, 35};
    return s;
}

TF_Marcas::TF_Marcas(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Marcas>())
{
    ui->setupUi(this);
    // Needs the widgets setupUi() has just created.
    bindCodeAndDescription(ui->DBEdit1, ui->DBEdit2, ui->DBGrid1);
    // The state rule here moves the buttons only; the search blanks the code.
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .blank = {ui->DBEdit1, ui->DBEdit2},
                  .searchBlank = QList<QWidget*>{ui->DBEdit1}});
}

TF_Marcas::~TF_Marcas() = default;

}  // namespace registers
