/*
 * Edits delivery headers and their items in two linked grids. The item dataset takes its N_VENDAS
 * parameter from the current header through the master link, so replacing the header query is
 * enough to change both lists. Leaving Edit1 with a number rebuilds that header query.
 */
#include "access/maintenance/U_Correcao_os.h"

#include "ui_U_Correcao_os.h"

#include "access/maintenance/CellEdits.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

namespace admin::maintenance {

TF_Correcao_os::TF_Correcao_os(QWidget* parent)
    : QDialog(parent),
      IBTransaction1(shell::dm->database(), kit::db::EndAction::Rollback),
      tMoventrega(IBTransaction1),
      tMoventrega1(IBTransaction1),
      ui(std::make_unique<Ui::TF_Correcao_os>()),
      headers_(&tMoventrega),
      items_(&tMoventrega1)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    tMoventrega.setSql(QStringLiteral("select * from MOVENTREGA order by CODIGO"));
    // The update table and its key tell the dataset which row an edited cell is written to; the
    // items below have their own.
    tMoventrega.setUpdateTable(QStringLiteral("MOVENTREGA"), {QStringLiteral("CODIGO")});
    tMoventrega1.setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :CODIGO order by I_VENDAS"));
    tMoventrega1.setUpdateTable(QStringLiteral("MOVENTREGA1"), {QStringLiteral("I_VENDAS")});
    tMoventrega1.setMaster(&tMoventrega, {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")}});
    ui->DBGrid1->setDataSetModel(&headers_);
    ui->DBGrid2->setDataSetModel(&items_);
    typeIntoEveryCell(*ui->DBGrid1, headers_, tMoventrega);
    typeIntoEveryCell(*ui->DBGrid2, items_, tMoventrega1);
    kit::ui::onExit(ui->Edit1, this, &TF_Correcao_os::Edit1Exit);
}

TF_Correcao_os::~TF_Correcao_os() = default;

void TF_Correcao_os::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] {
        // The master opens first, as the items need a current header for their parameter.
        tMoventrega.open();
        // the items follow the service order listed current from the start
        tMoventrega1.open();
        // Both queries are select *, so the grids take their columns from the opened datasets.
        headers_.setAllColumns();
        items_.setAllColumns();
    });
}

void TF_Correcao_os::Edit1Exit()
{
    const QString typed = ui->Edit1->text().trimmed();
    if (typed.isEmpty())
        return;  // the list stays as it is
    const std::optional<int> order = kit::text::parseInt(typed);
    if (!order) {
        kit::ui::prompts().information(QStringLiteral("Informe o número do pedido."));
        return;
    }
    // With neither button checked no TIPO condition is added and both kinds are listed.
    QString sql = QStringLiteral("select * from MOVENTREGA where N_VENDA = :pedido");
    if (ui->RadioButton1->isChecked())
        sql += QStringLiteral(" and TIPO = '1'");
    else if (ui->RadioButton2->isChecked())
        sql += QStringLiteral(" and TIPO = '2'");
    tMoventrega.close();
    // The sort goes on last, after the optional condition: RadioButton1 gives "where N_VENDA =
    // :pedido and TIPO = '1' order by CODIGO". The parameter is bound once the new text is set,
    // and before the dataset opens.
    tMoventrega.setSql(sql + QStringLiteral(" order by CODIGO"));
    tMoventrega.bind(QStringLiteral("pedido"), *order);
    tMoventrega.open();
}

}  // namespace admin::maintenance
