/*
 * Lists client advances with the movements of the selected one below, and lets the user write off
 * a remaining balance or print the list. Every search goes through relist(), which also reloads
 * the movements, and moving through the list reloads them too. A write-off has two steps:
 * ajustarSaldo() opens the panel and remembers the advance's code and used amount, then confirma()
 * writes with those remembered values. hold_ is active only between the two, and closePanel() ends
 * it.
 */
#include "finance/advances/U_Reland.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/advances/U_Reland1.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Reland.h"

namespace finance::advances {

using kit::text::Money;

namespace {
const QString kRelandAmount = QStringLiteral("##########,0.00");
}

TF_Reland::TF_Reland(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Reland>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    advances_ = std::make_unique<kit::db::DataSet>(*tr_);
    advances_->setKeyFields({QStringLiteral("CODIGO")});
    moves_ = std::make_unique<kit::db::DataSet>(*tr_);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    auto* advModel = new kit::db::DataSetModel(advances_.get(), this);
    // Every column of the advance, as the table holds it.
    advModel->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                          {QStringLiteral("C_VENDA"), QStringLiteral("C_VENDA"), 60},
                          {QStringLiteral("C_CLIENTE"), QStringLiteral("C_CLIENTE"), 70},
                          {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 220},
                          {QStringLiteral("DTLAN"), QStringLiteral("DTLAN"), 80},
                          {QStringLiteral("DTVEN"), QStringLiteral("DTVEN"), 80},
                          {QStringLiteral("DATAD"), QStringLiteral("DATAD"), 80},
                          {QStringLiteral("VALOR_PA"), QStringLiteral("VALOR_PA"), 95, kRelandAmount, right},
                          {QStringLiteral("VALOR_PG"), QStringLiteral("VALOR_PG"), 95, kRelandAmount, right},
                          {QStringLiteral("DTPGTO"), QStringLiteral("DTPGTO"), 80},
                          {QStringLiteral("SEQU"), QStringLiteral("SEQU"), 50},
                          {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 40},
                          {QStringLiteral("HIST_PGTO"), QStringLiteral("HIST_PGTO"), 70},
                          {QStringLiteral("PLCON"), QStringLiteral("PLCON"), 50},
                          {QStringLiteral("CONTABIL"), QStringLiteral("CONTABIL"), 200},
                          {QStringLiteral("MULTA"), QStringLiteral("MULTA"), 80, kRelandAmount, right},
                          {QStringLiteral("JUROS"), QStringLiteral("JUROS"), 80, kRelandAmount, right},
                          {QStringLiteral("CARTORIO"), QStringLiteral("CARTORIO"), 80, kRelandAmount, right},
                          {QStringLiteral("TARIFA"), QStringLiteral("TARIFA"), 80, kRelandAmount, right},
                          {QStringLiteral("PARCELA"), QStringLiteral("PARCELA"), 60},
                          {QStringLiteral("IE_B"), QStringLiteral("IE_B"), 40},
                          {QStringLiteral("IE_D"), QStringLiteral("IE_D"), 40},
                          {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
                          {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
                          {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 120},
                          {QStringLiteral("FPGTO"), QStringLiteral("FPGTO"), 80},
                          {QStringLiteral("HISTORICO"), QStringLiteral("HISTORICO"), 200},
                          {QStringLiteral("COMENTARIO"), QStringLiteral("COMENTARIO"), 200},
                          {QStringLiteral("T_ESP"), QStringLiteral("T_ESP"), 50}});
    ui->EvDBGrid3D1->setDataSetModel(advModel);
    auto* movesModel = new kit::db::DataSetModel(moves_.get(), this);
    movesModel->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                            {QStringLiteral("C_VENDA"), QStringLiteral("C_VENDA"), 60},
                            {QStringLiteral("N_PEDIDO"), QStringLiteral("N_PEDIDO"), 70},
                            {QStringLiteral("CODCLI"), QStringLiteral("COD. CLI."), 70},
                            {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 220},
                            {QStringLiteral("HISTORICO"), QStringLiteral("HISTORICO"), 200},
                            {QStringLiteral("DATA"), QStringLiteral("DATA"), 80},
                            {QStringLiteral("DEBIT"), QStringLiteral("DEBIT"), 95, kRelandAmount, right}});
    ui->EvDBGrid3D2->setDataSetModel(movesModel);
    // The panel stays hidden until ajustarSaldo() finds a balance to adjust.
    ui->Panel1->hide();

    using kit::ui::onClicked;
    // Choosing another radio button toggles two of them, the one going off and the one coming on.
    // Acting only on the latter runs the query once.
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3})
        kit::ui::onToggled(r, this, [this](bool on) {
            if (on)
                mostrar();
        });
    onClicked(ui->BitBtn1, this, [this] { mostrar(); });
    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    // textEdited is emitted for the user's own typing and not for setText(), so filling the box
    // from code would not start a search.
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    // Keeps the lower grid on the advance the upper one stands on, however the row was changed.
    kit::ui::onEvent(advances_.get(), &kit::db::DataSet::scrolled, this, [this] { reopenMoves(); });
    onClicked(ui->BitBtn2, this, [this] { ajustarSaldo(); });
    onClicked(ui->BitBtn4, this, [this] { confirma(); });
    onClicked(ui->BitBtn5, this, [this] { cancela(); });
    onClicked(ui->BitBtn6, this, [this] { imprimir(); });
    onClicked(ui->BitBtn3, this, [this] { close(); });
}

TF_Reland::~TF_Reland() = default;

// RadioButton1 is not tested: whatever is neither RadioButton2 nor RadioButton3 counts as
// ComSaldo.
AdvanceState TF_Reland::state() const
{
    if (ui->RadioButton2->isChecked())
        return AdvanceState::SemSaldo;
    if (ui->RadioButton3->isChecked())
        return AdvanceState::Todos;
    return AdvanceState::ComSaldo;
}

// Runs a new search for the upper grid. The movements are reloaded explicitly at the end, so they
// are right even if the new list is empty and has no row to move to.
void TF_Reland::relist(const QString& sql, const QVariantMap& params)
{
    advances_->close();
    advances_->setSql(sql);
    advances_->bindAll(params);
    advances_->open();
    reopenMoves();
}

// With no current advance the movements are closed, otherwise those of the advance shown before
// would stay on screen.
void TF_Reland::reopenMoves()
{
    if (!advances_->isActive() || advances_->isEmpty())
        moves_->close();
    else
        showMoves(advances_->value(QStringLiteral("CODIGO")));
}

void TF_Reland::showMoves(const QVariant& code)
{
    moves_->close();
    moves_->setSql(kAdvanceMovesSql);
    moves_->bindAll({{QStringLiteral("c"), code}});
    moves_->open();
}

void TF_Reland::mostrar()
{
    relist(advanceListSql(state()));
}

// An empty box leaves the listing as it is, so merely passing through the field does not search.
// The state still applies: code 12 is found under ComSaldo only while that advance has a balance
// left.
void TF_Reland::Edit1Exit()
{
    const QString typed = ui->Edit1->text().trimmed();
    if (typed.isEmpty())
        return;
    // The code is a number: anything else finds nothing.
    bool ok = false;
    const qint64 code = typed.toLongLong(&ok);
    relist(advanceCodeSql(state()), {{QStringLiteral("c"), ok ? code : qint64(-1)}});
}

// Searches again at each edit. Typing "sil" binds "%SIL%", in upper case because the query
// compares with UPPER(CLIENTE). An emptied box binds "%%", which matches any name within the
// state.
void TF_Reland::Edit2Change()
{
    relist(advanceNameSql(state()), {{QStringLiteral("N"), QVariant(u'%' + ui->Edit2->text().toUpper() + u'%')}});
}

// Opens the write-off panel for the current advance with its whole balance proposed: 500 advanced
// and 200 used proposes 300. An advance used beyond its value proposes a negative amount.
void TF_Reland::ajustarSaldo()
{
    if (!advances_->isActive() || advances_->isEmpty())
        return;
    const Money balance =
        advances_->field(QStringLiteral("VALOR_PA")).money() - advances_->field(QStringLiteral("VALOR_PG")).money();
    ui->RealEdit1->setValue(balance.toDouble());
    // Returning before hold_.begin() leaves the hold inactive, which is how confirma() learns,
    // after calling this again, that nothing is left to write off.
    if (balance == Money(0))
        return;
    ui->MaskEdit1->setDate(QDate::currentDate());
    // Kept exactly as read, null included, because writeOffBalance() compares it with the stored
    // amount to notice a change made since.
    usedAsRead_ = advances_->value(QStringLiteral("VALOR_PG"));
    // The hold keeps the advance's code as its key and takes the list, the filters and the
    // searches, so the advance cannot be swapped for another while the panel is open.
    hold_.begin(advances_->value(QStringLiteral("CODIGO")),
                {ui->EvDBGrid3D1, ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->BitBtn1, ui->Edit1,
                 ui->Edit2, ui->BitBtn2});
    ui->Panel1->show();
}

// Returns true only when the write-off was committed. A wrong date leaves the panel open as typed.
bool TF_Reland::confirma()
{
    if (!hold_.active())
        return false;
    const auto date = kit::text::parseDate(ui->MaskEdit1->text());
    if (!date || !date->isValid()) {
        kit::ui::prompts().error(kit::text::notADate(ui->MaskEdit1->text()));
        return false;
    }
    // The code comes from the hold and not from the grid's current row, so the write goes to the
    // advance the panel was opened for.
    const int code = hold_.key().toInt();
    const Money amount = Money::fromDouble(ui->RealEdit1->value());
    const ledger::ActionEnd end = writeOffBalance(ctx_.database(), code, *date, amount, usedAsRead_);
    if (end == ledger::ActionEnd::Failed) {
        // Refused because another seat used or wrote off part of the
        // balance (or the write could not be made): the list is read again
        // and the panel proposes the balance now stored, or closes when none
        // is left, so the next "Confirma" acts on what a fresh look shows.
        // The date typed does not hang on the other seat's change: it stays.
        const QString dateTyped = ui->MaskEdit1->text();
        // closePanel() clears the date box and ajustarSaldo() puts today's date in it, so the
        // typed text is saved before the first and restored after the second. Closing also ends
        // the old hold, so hold_.active() below tells whether the panel was opened again.
        closePanel();
        advances_->refresh();
        // The advance may no longer be in the refreshed list, either deleted or outside the chosen
        // state. The movements then follow the row the list now stands on, and the panel stays
        // closed.
        if (advances_->locate(QStringLiteral("CODIGO"), code)) {
            showMoves(code);
            ajustarSaldo();
            if (hold_.active())
                ui->MaskEdit1->setText(dateTyped);
        } else {
            reopenMoves();
        }
        return false;
    }
    // Any other outcome leaves the panel and its hold as they are, so the user can correct the
    // entry or cancel.
    if (end != ledger::ActionEnd::Committed)
        return false;
    // The list shows what was written (an advance written off leaves "Com
    // Saldo"), so its old balance cannot be written off a second time; the
    // movements shown are those of the advance written off while it is
    // listed, else those of the advance now selected (with none listed, the
    // write-off's own stay).
    advances_->refresh();
    if (advances_->locate(QStringLiteral("CODIGO"), code) || advances_->isEmpty())
        showMoves(code);
    else
        reopenMoves();
    closePanel();
    return true;
}

// There is nothing to undo in the database, since opening the panel only reads and confirma()
// alone writes.
void TF_Reland::cancela()
{
    closePanel();
}

// Shared by cancelling, a committed write-off and the retry after a failed one. It empties the
// boxes so the next opening does not start from old values.
void TF_Reland::closePanel()
{
    hold_.end();
    ui->MaskEdit1->clear();
    ui->RealEdit1->setValue(0);
    ui->Panel1->hide();
}

// Prints from the dataset behind the grid, so the report covers the advances as currently
// filtered. The layout gets a transaction of its own, separate from the window's, and that is
// declared first so that it outlives the layout.
void TF_Reland::imprimir()
{
    if (!advances_->isActive())
        return;
    kit::db::Transaction tr(ctx_.database());
    TF_Reland1 layout(*advances_, tr, ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::advances
