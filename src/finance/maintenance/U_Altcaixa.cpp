/*
 * Lists cash-book postings by period, text and order, and lets the user correct the current one or
 * move it to another account. The list, the edit boxes and the writes share one data set and one
 * transaction. Scrolling refills the boxes through rowReached; both confirmations ask about a
 * posting identified by CODIGO, put the values in the row and go through postAndCommit. While an
 * account change is open, hold_ keeps the key of the posting being moved.
 */
#include "finance/maintenance/U_Altcaixa.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/maintenance/CashBookCorrection.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Altcaixa.h"

namespace finance::maintenance {

using kit::ui::prompts;

namespace {

const QString kAmount = QStringLiteral("##########,0.00");

}  // namespace

TF_Altcaixa::TF_Altcaixa(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Altcaixa>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    postings_ = std::make_unique<kit::db::DataSet>(*tr_);
    // Posted changes go to CAIXA and find their row by CODIGO, so the select must bring that
    // column.
    postings_->setUpdateTable(QStringLiteral("CAIXA"), {QStringLiteral("CODIGO")});

    auto* model = new kit::db::DataSetModel(postings_.get(), this);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                       {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 50},
                       {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 70},
                       {QStringLiteral("DEBIT"), QStringLiteral("DEBIT"), 90, kAmount, right},
                       {QStringLiteral("CREDI"), QStringLiteral("CREDI"), 90, kAmount, right},
                       {QStringLiteral("HIST"), QStringLiteral("HISTORICO"), 200},
                       {QStringLiteral("HIST1"), QStringLiteral("HISTORICO1"), 160},
                       {QStringLiteral("PLCON"), QStringLiteral("PLCON"), 50},
                       {QStringLiteral("NUMD"), QStringLiteral("NUMD"), 80}});
    // Column 9, counted from 0, is NUMD, the last in the list above. Adding or moving a column
    // before it means changing this number.
    model->setEditableColumn(9, [this](int row, const QString& typed) { return gravaDocumento(row, typed); });
    ui->DBGrid1->setDataSetModel(model);

    {
        // The accounts are read in a transaction of their own that ends with this block. Each item
        // carries its account and then its bank, the order confirmaConta relies on.
        kit::db::Transaction read(ctx_.database());
        for (const QVariantMap& a :
             kit::report::queryRows(read, QStringLiteral("select CONTA, BANCO, DESCRI from CONTAS order by CONTA")))
            ui->DBLookupComboBox1->addItem(
                a.value(QStringLiteral("CONTA")).toString() + QStringLiteral(" - ") +
                    a.value(QStringLiteral("DESCRI")).toString(),
                QStringList{a.value(QStringLiteral("CONTA")).toString(), a.value(QStringLiteral("BANCO")).toString()});
    }
    // No account is taken for the user: a move goes where one was picked.
    ui->DBLookupComboBox1->setCurrentIndex(-1);

    // Leaving the second date is the one trigger that tells the user about a bad period; the
    // search box and the radio buttons list silently.
    kit::ui::onExit(ui->MaskEdit2, this, [this] { listar(true); });
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] { listar(false); });
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4, ui->RadioButton5,
                            ui->RadioButton6, ui->RadioButton7, ui->RadioButton8, ui->RadioButton9})
        kit::ui::onToggled(r, this, [this](bool on) {
            // Choosing one button also switches another off, and both signals arrive here. Only
            // the one switched on lists, so the statement runs once.
            if (on)
                listar(false);
        });
    kit::ui::onEvent(postings_.get(), &kit::db::DataSet::scrolled, this, [this] { rowReached(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { confirmaValores(); });
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Altcaixa::alterarConta);
    kit::ui::onClicked(ui->BitBtn3, this, [this] { confirmaConta(); });
    kit::ui::onClicked(ui->BitBtn4, this, [this] { close(); });
}

TF_Altcaixa::~TF_Altcaixa() = default;

// Returns true once the list has been opened, even with no rows, and false when the period is not
// complete.
bool TF_Altcaixa::listar(bool tell)
{
    QDate from;
    QDate to;
    if (tell) {
        if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
            return false;
    } else {
        // Typing in the search or choosing an order lists only once a
        // period stands in both edits.
        from = ui->MaskEdit1->date();
        to = ui->MaskEdit2->date();
        if (!from.isValid() || !to.isValid())
            return false;
    }
    // Hist is the search column when neither of the other two buttons is checked; in the same way
    // the order below falls back to Codigo.
    const CashSearch in = ui->RadioButton2->isChecked()   ? CashSearch::Hist1
                          : ui->RadioButton3->isChecked() ? CashSearch::Numd
                                                          : CashSearch::Hist;
    const CashOrder order = ui->RadioButton4->isChecked()   ? CashOrder::Data
                            : ui->RadioButton6->isChecked() ? CashOrder::Banco
                            : ui->RadioButton7->isChecked() ? CashOrder::Conta
                            : ui->RadioButton8->isChecked() ? CashOrder::Documento
                            : ui->RadioButton9->isChecked() ? CashOrder::PlanoContas
                                                            : CashOrder::Codigo;
    const QString text = ui->Edit1->text();
    postings_->close();
    // The blank test is the one cashListParams makes, so :N is in the statement exactly when a
    // value is bound to it. A search of spaces lists the whole period.
    postings_->setSql(cashListSql(in, !text.trimmed().isEmpty(), order));
    postings_->bindAll(cashListParams(from, to, text));
    postings_->open();
    // Called directly, so filling the boxes does not depend on a scroll signal from the opening.
    rowReached();
    return true;
}

void TF_Altcaixa::rowReached()
{
    // With no current row there is nothing to read, and the boxes keep what they show.
    if (!postings_->isActive() || postings_->isEmpty())
        return;
    ui->MaskEdit3->setDate(postings_->field(QStringLiteral("DTLAN")).asDate());
    ui->Edit2->setText(postings_->field(QStringLiteral("HIST")).asString());
    ui->Edit3->setText(postings_->field(QStringLiteral("HIST1")).asString());
    ui->Edit4->setText(postings_->field(QStringLiteral("NUMD")).asString());
    // During an account change the hold follows the selection, so the account shown and the key
    // confirmaConta will use belong to the same posting.
    if (hold_.active()) {
        ui->Edit5->setText(postings_->field(QStringLiteral("CONTA")).asString());
        hold_.retarget(postings_->value(QStringLiteral("CODIGO")));
    }
}

// Posted and committed in one go; a refusal (a row another seat changed or
// holds, a failed commit) is told and the row read again.
bool TF_Altcaixa::postAndCommit()
{
    const bool ok = kit::ui::writeOrTell(*tr_, [this] { postings_->post(); });
    // A post that failed can leave the row in editing, and the values not stored are discarded. A
    // commit can also fail after the post has ended the editing, hence the test.
    if (!ok && postings_->isEditing())
        postings_->cancel();
    return ok;
}

// The posting the boxes show when "Confirma" is pressed.
kit::ui::AskedRow TF_Altcaixa::shownPosting(const QVariant& codigo)
{
    // The posting is named by its key and not by its position, which a list read again during the
    // question could change.
    return kit::ui::AskedRow(*postings_, {QStringLiteral("CODIGO")}, {codigo});
}

bool TF_Altcaixa::confirmaValores()
{
    if (!postings_->isActive() || postings_->isEmpty())
        return false;
    // The date is checked before the question, so the user is not asked to confirm a value that
    // would be refused.
    if (!ui->MaskEdit3->isAcceptable()) {
        prompts().warning(ui->MaskEdit3->refusal());
        return false;
    }
    // What was typed, kept before the question: a list read again meanwhile
    // refills the boxes.
    const CashCorrection typed{.dtlan = ui->MaskEdit3->date(),
                               .hist = ui->Edit2->text(),
                               .hist1 = ui->Edit3->text(),
                               .numd = ui->Edit4->text()};
    // Stays false unless the confirmed action runs and its commit succeeds.
    bool saved = false;
    kit::ui::actOnAskedRow(shownPosting(postings_->value(QStringLiteral("CODIGO"))),
                           QStringLiteral("Confirma a gravação?"), [&](const kit::ui::AskedRow&) {
                               // Empty values leave their columns alone: with only the history
                               // filled in, HIST alone is set.
                               applyCorrection(*postings_, typed);
                               saved = postAndCommit();
                           });
    // An emptied box kept its column: the boxes show the posting as stored.
    if (saved)
        rowReached();
    return saved;
}

bool TF_Altcaixa::gravaDocumento(int row, const QString& typed)
{
    postings_->moveTo(row);
    // Only numd is given; the date and histories stay empty and so are not written. An emptied
    // cell likewise keeps the stored document.
    applyCorrection(*postings_, {.numd = typed});
    if (!postAndCommit())
        return false;
    // "N. DOC." shows the document now stored, so the next "Confirma" keeps
    // it; the other boxes keep what may be typed there.
    ui->Edit4->setText(postings_->field(QStringLiteral("NUMD")).asString());
    return true;
}

void TF_Altcaixa::alterarConta()
{
    if (!postings_->isActive() || postings_->isEmpty())
        return;
    // The hold takes the posting's key here, and from now on rowReached keeps the key and the
    // account box in step with the selection.
    hold_.begin(postings_->value(QStringLiteral("CODIGO")));
    ui->Edit5->setText(postings_->field(QStringLiteral("CONTA")).asString());
}

bool TF_Altcaixa::confirmaConta()
{
    if (!postings_->isActive() || postings_->isEmpty())
        return false;
    if (ui->DBLookupComboBox1->currentIndex() < 0) {
        prompts().warning(kEscolhaConta);
        return false;
    }
    // Taken before the question, so the move uses the account picked when the button was pressed.
    const QStringList chosen = ui->DBLookupComboBox1->currentData().toStringList();
    // The row whose account "Para Conta:" shows.
    const QVariant shown = hold_.active() ? hold_.key() : postings_->value(QStringLiteral("CODIGO"));
    bool moved = false;
    kit::ui::actOnAskedRow(shownPosting(shown), QStringLiteral("Confirma a alteração desta conta?"),
                           [&](const kit::ui::AskedRow&) {
                               // The item's data is account first, bank second, while applyAccount
                               // takes the bank first, hence value(1) before value(0).
                               applyAccount(*postings_, chosen.value(1), chosen.value(0));
                               moved = postAndCommit();
                           });
    // After a "no" or a failed write the hold and the picked account remain, so the move can be
    // confirmed again.
    if (!moved)
        return false;
    // Ended before the box is cleared: with the hold inactive, rowReached no longer fills the
    // account box.
    hold_.end();
    // The box showed the account the posting left: with the change ended it
    // is empty again, as a fresh load shows it.
    ui->Edit5->clear();
    // The next move is picked again.
    ui->DBLookupComboBox1->setCurrentIndex(-1);
    // The balances follow only through the balance correction.
    prompts().information(kCorrecaoSaldos);
    return true;
}

}  // namespace finance::maintenance
