/*
 * Walks the sold orders and shows, for the current one, its instalments beside its RT rows, so
 * that the rows can be corrected from the payments. The order dataset leads: showOrder reads the
 * other two again for the code it stands on. Corrections run through ledger::runAction in
 * transactions of their own, while the three grids read through tr_, which ends in a rollback. The
 * correction can go through all orders with settled instalments, or pair two picked rows and step
 * on.
 */
#include "finance/commissions/corrections/U_Corcomi.h"

#include "finance/commissions/corrections/RtCorrection.h"
#include "finance/ledger/OneAction.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Corcomi.h"

namespace finance::commissions {

using kit::db::DataSet;

namespace {

// Field names serve as captions, and the date format is chosen by prefix: DTVEN and DATA_PGTO get
// it, VALOR_PG does not. The model belongs to owner, which here is the form.
void columns(DataSet* ds, kit::ui::DbGrid* grid, const QStringList& fields, QObject* owner)
{
    auto* m = new kit::db::DataSetModel(ds, owner);
    QVector<kit::db::GridColumn> cols;
    for (const QString& f : fields) {
        kit::db::GridColumn c{f, f, 85};
        if (f.startsWith(QLatin1String("DT")) || f.startsWith(QLatin1String("DATA")))
            c.format = QStringLiteral("dd/MM/yyyy");
        cols << c;
    }
    m->setColumns(cols);
    grid->setDataSetModel(m);
}

}  // namespace

TF_Corcomi::TF_Corcomi(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Corcomi>()), ctx_(ctx)
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Qy_Movimento_ = std::make_unique<DataSet>(*tr_);
    Qy_Contasr_ = std::make_unique<DataSet>(*tr_);
    Qy_Comiarq_ = std::make_unique<DataSet>(*tr_);
    columns(Qy_Movimento_.get(), ui->DBGrid1,
            {"CODIGO", "TIPO", "CODCLI", "NOMCLI", "DATA", "VENDEDOR", "VALOR", "COMISSAO_VEN"}, this);
    columns(
        Qy_Contasr_.get(), ui->DBGrid2,
        {"CODIGO", "C_VENDA", "C_CLIENTE", "CLIENTE", "DTVEN", "VALOR_PA", "VALOR_PG", "DTPGTO", "SEQU", "HIST_PGTO"},
        this);
    columns(Qy_Comiarq_.get(), ui->DBGrid3,
            {"CODIGO", "C_VENDA", "SEQ", "TIPO", "CODVEN", "VENDEDOR", "DATA", "COMISSAO_ARQ", "DATA_VENCIMENTO",
             "DATA_PGTO", "VALOR_PGTO", "HIST_PGTO", "DESCONTO", "NOMCLI"},
            this);
    Qy_Movimento_->setSql(QStringLiteral("select * from MOVIMENTO where TIPO = '2' order by CODIGO"));
    Qy_Movimento_->open();
    // Called by hand because the scrolled signal is connected only after the dataset has been
    // opened.
    showOrder();
    // The instalments and RT rows listed, which "Corrigir" pairs, are those of
    // the order the list stands on, however it got there.
    kit::ui::onEvent(Qy_Movimento_.get(), &kit::db::DataSet::scrolled, this, [this] { showOrder(); });

    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    kit::ui::onClicked(ui->BitBtn4, this, [this] { close(); });
}

TF_Corcomi::~TF_Corcomi() = default;

void TF_Corcomi::showOrder()
{
    // With no orders, -1 is bound in place of a code, so both detail queries still run and the
    // code box is left blank.
    const QVariant order = Qy_Movimento_->isEmpty() ? QVariant(-1) : Qy_Movimento_->value(QStringLiteral("CODIGO"));
    ui->Edit1->setText(Qy_Movimento_->isEmpty() ? QString() : order.toString());
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(QStringLiteral("select * from CONTASR where C_VENDA = :v order by SEQU, CODIGO"));
    Qy_Contasr_->bind(QStringLiteral("v"), order);
    Qy_Contasr_->open();
    Qy_Comiarq_->close();
    Qy_Comiarq_->setSql(QStringLiteral("select * from COMIARQ where C_VENDA = :v order by SEQ, CODIGO"));
    Qy_Comiarq_->bind(QStringLiteral("v"), order);
    Qy_Comiarq_->open();
}

// True only when the action was committed. The number of rows written is dropped, so an order with
// no RT rows to correct also counts as a success.
bool TF_Corcomi::correct(int order)
{
    return ledger::runAction(ctx_.database(), [&](kit::db::Transaction& tr) { correctRtRows(tr, order); }) ==
           ledger::ActionEnd::Committed;
}

void TF_Corcomi::BitBtn1Click()
{
    QList<int> orders;
    {
        // This transaction lives only for the block, so it is over before the first question and
        // is not held open while the user decides.
        kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
        orders = ordersWithSettledInstalments(tr);
    }
    // Each accepted order is committed by itself. With orders 10, 11 and 12, a yes to 10, a no to
    // 11 and a failure on 12 leave 10 corrected; a no skips to the next order, a failure ends the
    // walk.
    for (int order : orders) {
        Qy_Movimento_->locate(QStringLiteral("CODIGO"), order);
        showOrder();
        if (!kit::ui::prompts().confirm(kConfirmaCorrecao))
            continue;
        if (!correct(order))
            return;
        // Shows the corrected rows before the next order is asked about.
        showOrder();
    }
}

// "Corrigir" pairs the two rows the user picked, the instalment and the RT
// row beside it; "Localizar" pairs them by number by itself.
void TF_Corcomi::BitBtn2Click()
{
    if (Qy_Movimento_->isEmpty() || Qy_Contasr_->isEmpty() || Qy_Comiarq_->isEmpty())
        return;
    // Both codes are taken before the action starts, and the lambda works with these values and
    // not with the grids.
    const int instalment = Qy_Contasr_->field(QStringLiteral("CODIGO")).asInt();
    const int rtRow = Qy_Comiarq_->field(QStringLiteral("CODIGO")).asInt();
    // An action that does not commit stays on the same order, so the picks can be changed and
    // tried again.
    if (ledger::runAction(ctx_.database(), [&](kit::db::Transaction& tr) {
            correctPickedRtRow(tr, instalment, rtRow);
        }) != ledger::ActionEnd::Committed)
        return;
    BitBtn3Click();
}

void TF_Corcomi::BitBtn3Click()
{
    Qy_Movimento_->next();
    // The lists are read again whether or not next found a further order.
    showOrder();
}

}  // namespace finance::commissions
