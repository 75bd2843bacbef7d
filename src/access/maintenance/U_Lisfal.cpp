/*
 * Lists the MOVIMENTO rows of a typed CODIGO range in a grid and, on a second button, appends the
 * lines codeGaps returns for such a range to a memo. Both buttons read the two edits afresh
 * through range(), so neither needs the other to have run. The grid's query belongs to the
 * dialog's own transaction, while codeGaps is handed the database.
 */
#include "access/maintenance/U_Lisfal.h"

#include "ui_U_Lisfal.h"

#include "access/maintenance/OrderCorrections.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbNavigator.h"
#include "kit/ui/EnterNavigation.h"
#include "shell/Dm.h"

namespace admin::maintenance {

TF_Lisfal::TF_Lisfal(QWidget* parent)
    : QDialog(parent),
      IBTransaction1(shell::dm->database(), kit::db::EndAction::Rollback),
      Qy_Movimento(IBTransaction1),
      ui(std::make_unique<Ui::TF_Lisfal>()),
      model_(&Qy_Movimento)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // Both bounds are inclusive: 10 to 12 selects 10, 11 and 12, while a start above the end
    // matches no row.
    Qy_Movimento.setSql(
        QStringLiteral("select * from MOVIMENTO where CODIGO >= :inicio and CODIGO <= :fim "
                       "order by CODIGO"));
    model_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                       {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 40},
                       {QStringLiteral("TIPO_V"), QStringLiteral("TIPO_V"), 50},
                       {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 70},
                       {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 220},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 90, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, QStringLiteral("#,##0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(&model_);
    ui->DBNavigator1->setDataSet(&Qy_Movimento);
    kit::ui::onClicked(ui->Button1, this, &TF_Lisfal::Button1Click);
    kit::ui::onClicked(ui->Button2, this, &TF_Lisfal::Button2Click);
}

TF_Lisfal::~TF_Lisfal() = default;

std::pair<int, int> TF_Lisfal::range() const
{
    // a start or an end that is no whole number stops here, nothing listed
    return {kit::text::strToInt(ui->Edit1->text()), kit::text::strToInt(ui->Edit2->text())};
}

void TF_Lisfal::Button1Click()
{
    // Read before the close, so a text that is no number leaves the rows already in the grid.
    const auto [start, end] = range();
    // Closed before the binding, so that the open below runs the query with the new bounds.
    Qy_Movimento.close();
    Qy_Movimento.bind(QStringLiteral("inicio"), start).bind(QStringLiteral("fim"), end);
    Qy_Movimento.open();
}

void TF_Lisfal::Button2Click()
{
    const auto [start, end] = range();
    // the memo keeps what earlier runs listed
    for (const QString& line : codeGaps(shell::dm->database(), start, end))
        ui->Memo1->appendPlainText(line);
}

}  // namespace admin::maintenance
