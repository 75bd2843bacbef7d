/*
 * Lets the user pick an order of TIPO '2' and prints its analysis. Typing in either box reruns the
 * list query through search; BitBtn1Click takes the current row, has workAnalysis build the
 * figures under the user's name and passes them to TF_Relobra1 for the preview. The user's scratch
 * rows are cleared when the window opens and again when it goes.
 */
#include "reports/sales/U_Relobra.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Relobra.h"

#include "reports/sales/U_Relobra1.h"
#include "reports/sales/WorkAnalysis.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/ProgressOn.h"

#include <QPointer>

namespace reports::sales {

// tr_ reads the database from ctx before ctx is moved into ctx_. This holds because members are
// initialised in declaration order and ctx_ is declared last; moving it up in the class would
// break it.
TF_Relobra::TF_Relobra(ReportContext ctx, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      Qy_Movimento(tr_),
      ui(std::make_unique<Ui::TF_Relobra>()),
      ctx_(std::move(ctx))
{
    ui->setupUi(this);
    move(120, 139);
    kit::ui::installEnterNavigation(this);
    auto* model = new kit::db::DataSetModel(&Qy_Movimento, ui->EvDBGrid3D1);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                       {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 260},
                       {QStringLiteral("OBRA"), QStringLiteral("OBRA"), 200},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, QStringLiteral("#,##0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->EvDBGrid3D1->setDataSetModel(model);
    Qy_Movimento.setSql(QStringLiteral("select * from MOVIMENTO where TIPO = '2' order by CODIGO"));
    Qy_Movimento.open();
    Qy_Movimento.last();
    clearScratch();
    // textEdited fires for the user's typing but not for setText, so BitBtn1Click can fill Edit1
    // without setting off a second search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this,
                     [this](const QString& t) { search(QStringLiteral("cast(CODIGO as varchar(12))"), t); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this,
                     [this](const QString& t) { search(QStringLiteral("upper(NOMCLI)"), t); });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Relobra::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

// The user's rows go with the window.
TF_Relobra::~TF_Relobra()
{
    // An exception leaving a destructor would end the program, so the clearing runs inside
    // guarded.
    kit::ui::guarded([this] { clearScratch(); });
}

void TF_Relobra::clearScratch()
{
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    kit::ui::writeOrTell(
        tr, [&] { clearWorkScratch(tr, ctx_.user); }, kit::ui::KeepOpen::No, kErroGravacaoObra);
}

void TF_Relobra::search(const QString& column, const QString& typed)
{
    // column goes into the SQL as text because a column cannot be bound, so callers must pass
    // fixed expressions; what was typed is bound. The match is anywhere in the value: "12" finds
    // 12, 112 and 1203.
    Qy_Movimento.close();
    Qy_Movimento.setSql(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and VALOR > 0 and ") + column +
                        QStringLiteral(" like :N order by CODIGO"));
    Qy_Movimento.bind(QStringLiteral("N"), QString(QStringLiteral("%") + typed.toUpper() + QStringLiteral("%")));
    Qy_Movimento.open();
}

void TF_Relobra::BitBtn1Click()
{
    if (!Qy_Movimento.isActive() || Qy_Movimento.isEmpty())
        return;
    // Taken before search, which closes the query and with it the current row.
    const int order = Qy_Movimento.field(QStringLiteral("CODIGO")).asInt();
    // The number goes into "Pedido:", narrowing the list to it.
    ui->Edit1->setText(QString::number(order));
    search(QStringLiteral("cast(CODIGO as varchar(12))"), ui->Edit1->text());
    // The search for 12 can list 112 too, so the cursor is put back on the chosen order.
    Qy_Movimento.locate(QStringLiteral("CODIGO"), order);
    ui->BitBtn1->setEnabled(false);
    ui->BitBtn2->setEnabled(false);
    // Gives the buttons back on every way out, the early return and exceptions included. The
    // QPointers turn null if the buttons are destroyed meanwhile.
    struct Enable {
        QPointer<QPushButton> a, b;
        ~Enable()
        {
            if (a)
                a->setEnabled(true);
            if (b)
                b->setEnabled(true);
        }
    } again{ui->BitBtn1, ui->BitBtn2};
    WorkAnalysis w;
    {
        // Rows refused leave nothing to print.
        kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
        const auto analyse = [&] {
            w = workAnalysis(tr, {order, ui->CheckBox1->isChecked(), ctx_.user}, kit::ui::progressOn(ui->ProgressBar1));
        };
        if (!kit::ui::writeOrTell(tr, analyse, kit::ui::KeepOpen::No, kErroGravacaoObra))
            return;
    }
    // Built after the block above, so the transaction has ended before the preview opens.
    TF_Relobra1 layout(w);
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
