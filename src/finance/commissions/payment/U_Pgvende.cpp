/*
 * Joins the shared PaymentForm, set to Payee::Seller, with a grid of received cheques. Double
 * clicks toggle cheques in picks_, and the grid's BX column and the two totals are worked out from
 * it. On confirmation PaymentForm asks chequesToHandOver for the picked codes, and after a paid
 * entry afterPaid empties the picks and reads the list again.
 */
#include "finance/commissions/payment/U_Pgvende.h"

#include "finance/cheques/ChequeGrid.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "ui_U_Pgvende.h"

namespace finance::commissions {

namespace {
const QString kMark = QStringLiteral("MARCA");
}

TF_Pgvende::TF_Pgvende(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pgvende>())
{
    ui->setupUi(this);
    payment_ = new PaymentForm(this,
                               {ui->Edit3, ui->SpeedButton1, ui->Label9, ui->DBLookupComboBox1, ui->DBLookupComboBox2,
                                ui->MaskEdit1, ui->RealEdit1, ui->Edit2, ui->Edit1, ui->BitBtn1, ui->BitBtn2,
                                ui->CheckBox1, ui->CheckBox2, ui->Panel11, ui->Edit9},
                               Payee::Seller, ctx);
    // Only a ticked box hands the picked cheques over.
    payment_->chequesToHandOver = [this] { return ui->CheckBox3->isChecked() ? picks_.codes() : QList<int>(); };
    payment_->afterPaid = [this] {
        // The picks go first, so the refreshed rows are drawn without marks. The list may never
        // have been opened, hence the test before the refresh.
        picks_.clear();
        if (Qy_Cheques_->isActive())
            Qy_Cheques_->refresh();
        showTotals(true);
    };

    // The grid keeps its own transaction for as long as the window lives, and it ends in a
    // rollback because the list is only read. In the class tr_ stands before Qy_Cheques_, so the
    // dataset is destroyed first.
    tr_ = std::make_unique<kit::db::Transaction>(ctx.database(), kit::db::EndAction::Rollback);
    Qy_Cheques_ = std::make_unique<kit::db::DataSet>(*tr_);
    Qy_Cheques_->setKeyFields({QStringLiteral("CODIGO")});
    // BX shows this window's picks; nothing is written while picking.
    Qy_Cheques_->addCalcField(kMark, [this](const kit::db::DataSet& ds, int row) -> QVariant {
        return picks_.contains(ds.fieldAt(row, QStringLiteral("CODIGO")).asInt()) ? QVariant(QStringLiteral("X"))
                                                                                  : QVariant();
    });
    auto* model = new kit::db::DataSetModel(Qy_Cheques_.get(), this);
    model->setColumns(cheques::offeredChequeColumns(kMark, QStringLiteral("BX")));
    ui->EvDBGrid3D2->setDataSetModel(model);

    kit::ui::onClicked(ui->CheckBox3, this, [this] { CheckBox3Click(); });
    kit::ui::onExit(ui->MaskEdit6, this, [this] { MaskEdit6Exit(); });
    kit::ui::onEvent(ui->EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D2DblClick(); });
    kit::ui::onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    // "&Limpar" unmarks every cheque: Enter from "Diferença:" goes on past it.
    kit::ui::keepOffEnterPath(ui->BitBtn6);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
TF_Pgvende::~TF_Pgvende() = default;

// Every variant keeps the kChequeInHand condition. The period includes both of its days: from the
// 1st to the 10th also lists cheques due on the 1st and on the 10th. Listing does not touch
// picks_, so a cheque picked earlier still counts when the new list leaves it out.
void TF_Pgvende::listCheques(ChequeList which)
{
    Qy_Cheques_->close();
    if (which == ChequeList::Period) {
        Qy_Cheques_->setSql(QStringLiteral("select * from CHEQUES where DTVEN >= :ini and DTVEN <= :fim and %1 "
                                           "order by DTVEN, CODIGO")
                                .arg(cheques::kChequeInHand));
        Qy_Cheques_->bind(QStringLiteral("ini"), ui->MaskEdit5->date());
        Qy_Cheques_->bind(QStringLiteral("fim"), ui->MaskEdit6->date());
    } else {
        // Ticking the box lists the cheques with a drawer; "&Limpar" all.
        Qy_Cheques_->setSql(QStringLiteral("select * from CHEQUES where %1%2 order by DTVEN, CODIGO")
                                .arg(cheques::kChequeInHand, which == ChequeList::WithDrawer
                                                                 ? QStringLiteral(" and not EMITENTE is null")
                                                                 : QString()));
    }
    Qy_Cheques_->open();
}

// The second box shows the payment's value less the picked cheques: 500.00 with 300.00 picked
// leaves 200.00, and picks above the value give a negative figure. With zero set both boxes show
// nothing owed or picked, whatever value is typed.
void TF_Pgvende::showTotals(bool zero)
{
    ui->RealEdit4->setMoney(zero ? Money() : picks_.total());
    ui->RealEdit5->setMoney(zero ? Money() : ui->RealEdit1->money() - picks_.total());
}

void TF_Pgvende::CheckBox3Click()
{
    // Picks are dropped whether the box is ticked or unticked. Unticking keeps the rows on screen,
    // so a repaint is enough to remove their marks.
    picks_.clear();
    if (ui->CheckBox3->isChecked())
        listCheques(ChequeList::WithDrawer);
    else
        ui->EvDBGrid3D2->viewport()->update();
    showTotals(true);
}

void TF_Pgvende::MaskEdit6Exit()
{
    // A period is listed only when both of its days are dates.
    if (ui->MaskEdit5->date().isValid() && ui->MaskEdit6->date().isValid())
        listCheques(ChequeList::Period);
}

void TF_Pgvende::EvDBGrid3D2DblClick()
{
    if (!Qy_Cheques_->isActive() || Qy_Cheques_->isEmpty())
        return;
    picks_.toggle(Qy_Cheques_->field(QStringLiteral("CODIGO")).asInt(),
                  Qy_Cheques_->field(QStringLiteral("VALOR")).money());
    showTotals(false);
    // The mark is calculated from picks_ and the row itself has not changed, so the grid has to be
    // told to repaint.
    ui->EvDBGrid3D2->viewport()->update();
}

void TF_Pgvende::BitBtn6Click()
{
    picks_.clear();
    // The picks are already empty here, so the reopened list comes up unmarked.
    listCheques(ChequeList::InHand);
    showTotals(true);
}

}  // namespace finance::commissions
