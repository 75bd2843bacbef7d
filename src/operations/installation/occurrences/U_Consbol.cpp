/*
 * Shows the BOLETIM rows in a grid and narrows them while the user types a client or an installer.
 * One dataset, Qy_Boletim, feeds the grid through its model: the constructor opens it unfiltered,
 * search() replaces its statement, and done() reads the row it stands on. The caller takes the
 * result from chosen() after the dialog has closed.
 */
#include "operations/installation/occurrences/U_Consbol.h"

#include "ui_U_Consbol.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QLineEdit>
#include "kit/ui/EnterNavigation.h"

namespace operations::installation {

TF_Consbol::TF_Consbol(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consbol>()),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    DBGrid1 = ui->DBGrid1;
    Qy_Boletim = new kit::db::DataSet(*tr_, this);
    auto* model = new kit::db::DataSetModel(Qy_Boletim, DBGrid1);
    model->setColumns({{QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 70},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 260},
                       {QStringLiteral("COLOCADOR"), QStringLiteral("PROFISSIONAL"), 180},
                       {QStringLiteral("VISTORIADOR"), QStringLiteral("VISTORIADOR"), 180}});
    DBGrid1->setDataSetModel(model);
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) { search(t, false); });
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) { search(t, true); });
    // A double click needs no code to record the choice: close() ends in done(), as the other ways
    // out do, and done() reads the current row.
    kit::ui::onEvent(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    kit::ui::guarded([this] {
        Qy_Boletim->setSql(QStringLiteral("select * from BOLETIM where CPD <> 9 order by CODIGO"));
        Qy_Boletim->open();
        // The rows come by ascending CODIGO, so the cursor starts on the highest one, and closing
        // at once chooses that report.
        Qy_Boletim->last();
    });
}

TF_Consbol::~TF_Consbol() = default;

void TF_Consbol::search(const QString& text, bool byInstaller)
{
    Qy_Boletim->close();
    // Only the column name is joined in, from two fixed literals; the typed text is bound. With
    // byInstaller true, "ana" becomes UPPER(COLOCADOR) like '%ANA%'.
    Qy_Boletim->setSql(QStringLiteral("select * from BOLETIM where CPD <> 9 and UPPER(") +
                       (byInstaller ? QStringLiteral("COLOCADOR") : QStringLiteral("CLIENTE")) +
                       QStringLiteral(") like :N order by PEDIDO"));
    Qy_Boletim->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Qy_Boletim->open();
    if (Qy_Boletim->isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void TF_Consbol::done(int result)
{
    // Taken before QDialog::done, which emits finished, so a slot there can already read chosen().
    // A search without hits leaves 0.
    chosen_ =
        Qy_Boletim->isActive() && !Qy_Boletim->isEmpty() ? Qy_Boletim->field(QStringLiteral("CODIGO")).asInt() : 0;
    QDialog::done(result);
}

}  // namespace operations::installation
