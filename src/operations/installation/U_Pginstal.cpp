/*
 * Lets the user choose an installer, fill in a payment or an extra entry and hand it to
 * payInstaller. The constructor fills the three choice lists and shows the movements of COMICOLO;
 * choosing an installer narrows that grid to him and puts his balance in the amount box. The two
 * check boxes decide the kind of entry, and with it whether account and expense can be chosen and
 * when BitBtn1 is enabled. ConfirmaClick gathers the fields into a PaymentInput, and only a
 * posting that succeeds clears them and reads the grid again.
 */
#include "operations/installation/U_Pginstal.h"

#include "ui_U_Pginstal.h"

#include "kit/ui/CommitOrTell.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace operations::installation {

TF_Pginstal::TF_Pginstal(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Pginstal>()),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    // This creates the widgets, so it must run before the pointers below are copied; until then
    // they are null.
    ui->setupUi(this);
    // The controls keep the names the handlers and the tests know them by.
    DBLookupComboBox1 = ui->DBLookupComboBox1;
    DBGrid1 = ui->DBGrid1;
    DBLookupComboBox2 = ui->DBLookupComboBox2;
    DBLookupComboBox3 = ui->DBLookupComboBox3;
    MaskEdit1 = ui->MaskEdit1;
    RealEdit1 = ui->RealEdit1;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;

    Qy_Comicolo = new kit::db::DataSet(*tr_, this);
    auto* model = new kit::db::DataSetModel(Qy_Comicolo, DBGrid1);
    model->setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("VENDA"), QStringLiteral("VENDA"), 60},
                       {QStringLiteral("HISTORICO"), QStringLiteral("HISTORICO"), 220},
                       {QStringLiteral("DEBIT"), QStringLiteral("DEBIT"), 80, QStringLiteral("#,##0.00")},
                       {QStringLiteral("CREDI"), QStringLiteral("CREDI"), 80, QStringLiteral("#,##0.00")},
                       {QStringLiteral("CODCOL"), QStringLiteral("CODCOL"), 50},
                       {QStringLiteral("COLOCADOR"), QStringLiteral("COLOCADOR"), 150},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 120}});
    DBGrid1->setDataSetModel(model);

    // Opening: the lists, every movement, today.
    {
        // The lists are read once, in a transaction that lives only for this block; the grid reads
        // through tr_ instead. Rows added to these tables later do not appear until the form is
        // created again.
        kit::db::Transaction tr(ctx_.database());
        // Each account carries a two-part list as its data, code first and description second;
        // ConfirmaClick reads the parts by that position.
        kit::db::Query a(tr, QStringLiteral("Select * from Contas where ATIVA is null order by CONTA"));
        for (a.open(); !a.eof(); a.next())
            DBLookupComboBox2->addItem(
                a.field(QStringLiteral("CONTA")).asString() + QStringLiteral(" - ") +
                    a.field(QStringLiteral("DESCRI")).asString(),
                QStringList{a.field(QStringLiteral("CONTA")).asString(), a.field(QStringLiteral("DESCRI")).asString()});
        kit::db::Query d(tr, QStringLiteral("Select * from Tabdes Order By Descri"));
        for (d.open(); !d.eof(); d.next())
            DBLookupComboBox3->addItem(d.field(QStringLiteral("DESCRI")).asString(),
                                       d.field(QStringLiteral("PLCON")).asString());
        kit::db::Query t(tr, QStringLiteral("Select * from Tercerizado where ATIVO is null Order By Nome"));
        for (t.open(); !t.eof(); t.next())
            DBLookupComboBox1->addItem(t.field(QStringLiteral("NOME")).asString(),
                                       t.field(QStringLiteral("CODIGO")).asInt());
    }
    Qy_Comicolo->setSql(QStringLiteral("select * from COMICOLO order by DATA"));
    Qy_Comicolo->open();
    // Must follow the filling of the lists: a QComboBox makes the first item added to it current,
    // and this takes account and expense back to no choice. The installer list is not reset, so it
    // keeps its current item.
    resetFields();
    if (ctx_.datesLocked())
        MaskEdit1->setEnabled(false);

    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex calls in
    // this form trigger neither of these handlers.
    kit::ui::onEvent(DBLookupComboBox1, &QComboBox::activated, this, [this] { installerChosen(); });
    kit::ui::onEvent(DBLookupComboBox3, &QComboBox::activated, this, [this] { BitBtn1->setEnabled(true); });
    // Leaving "Colocador" or "Despesa:" acts even when nothing was picked:
    // the installer the list stands on is the one paid, and a payment's
    // missing expense is told by "&Confirma".
    DBLookupComboBox1->installEventFilter(this);
    DBLookupComboBox3->installEventFilter(this);
    kit::ui::onToggled(CheckBox1, this, [this](bool on) { extraToggled(CheckBox1, on); });
    kit::ui::onToggled(CheckBox2, this, [this](bool on) { extraToggled(CheckBox2, on); });
    kit::ui::onClicked(BitBtn1, this, &TF_Pginstal::ConfirmaClick);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

TF_Pginstal::~TF_Pginstal() = default;

bool TF_Pginstal::eventFilter(QObject* watched, QEvent* e)
{
    // Its own list popping up, or another window taking the focus, is no
    // leaving.
    if (e->type() == QEvent::FocusOut && (watched == DBLookupComboBox1 || watched == DBLookupComboBox3)) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // The visibility test ignores focus lost while the dialog is not on screen, as when it
        // closes, so no query runs then.
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason && isVisible()) {
            if (watched == DBLookupComboBox1)
                kit::ui::guarded([this] { installerChosen(); });
            else
                BitBtn1->setEnabled(true);
        }
    }
    // The event is passed on in each case, so the combo box still handles its own loss of focus.
    return QDialog::eventFilter(watched, e);
}

Installer TF_Pginstal::currentInstaller() const
{
    // With nothing selected the data is invalid and toInt gives 0, so the result is code 0 with
    // the box's text.
    return {DBLookupComboBox1->currentData().toInt(), DBLookupComboBox1->currentText()};
}

// Runs on a pick and again on leaving the list, so one choice may query twice. Each run replaces
// the amount in RealEdit1 with the balance, including one typed by hand.
void TF_Pginstal::installerChosen()
{
    if (DBLookupComboBox1->currentIndex() < 0)
        return;
    const Installer inst = currentInstaller();
    Qy_Comicolo->close();
    Qy_Comicolo->setSql(QStringLiteral("select * from COMICOLO where CODCOL = :c order by DATA"));
    Qy_Comicolo->bind(QStringLiteral("c"), inst.code);
    Qy_Comicolo->open();
    RealEdit1->setMoney(installerBalance(ctx_.database(), inst.code));
}

// Keeps at most one box ticked. With CheckBox1 ticked, ticking CheckBox2 unticks CheckBox1 and
// leaves the lists disabled; unticking CheckBox2 then makes the entry an ordinary payment again,
// with the lists enabled.
void TF_Pginstal::extraToggled(QCheckBox* box, bool on)
{
    QCheckBox* other = box == CheckBox1 ? CheckBox2 : CheckBox1;
    if (on) {
        if (other->isChecked()) {
            // Blocked so that unticking the other box does not call this method again from within
            // itself.
            const QSignalBlocker quiet(other);
            other->setChecked(false);
        }
        // Clearing the choices, not just disabling the lists, is what makes ConfirmaClick send an
        // empty account and expense with an extra entry.
        DBLookupComboBox2->setCurrentIndex(-1);
        DBLookupComboBox3->setCurrentIndex(-1);
        DBLookupComboBox2->setEnabled(false);
        DBLookupComboBox3->setEnabled(false);
        BitBtn1->setEnabled(true);
    } else if (!other->isChecked()) {
        DBLookupComboBox2->setEnabled(true);
        DBLookupComboBox3->setEnabled(true);
        // A payment needs an expense, so the button waits until DBLookupComboBox3 is used or left.
        BitBtn1->setEnabled(false);
    }
}

// Leaves the installer and the check boxes as they are. The amount goes to zero, not to the
// balance, which returns only through installerChosen.
void TF_Pginstal::resetFields()
{
    DBLookupComboBox2->setCurrentIndex(-1);
    DBLookupComboBox3->setCurrentIndex(-1);
    RealEdit1->setValue(0);
    MaskEdit1->setDate(QDate::currentDate());
    Edit1->clear();
    Edit2->clear();
}

void TF_Pginstal::ConfirmaClick()
{
    // With no installer current, the first in the list is taken. An empty list goes on with code
    // 0.
    if (DBLookupComboBox1->currentIndex() < 0 && DBLookupComboBox1->count() > 0)
        DBLookupComboBox1->setCurrentIndex(0);
    PaymentInput in;
    in.kind = CheckBox1->isChecked()   ? PaymentKind::ExtraCredit
              : CheckBox2->isChecked() ? PaymentKind::ExtraDebit
                                       : PaymentKind::Payment;
    in.installer = currentInstaller();
    // With no account chosen this list is empty, and value() then gives empty strings instead of
    // reading out of range.
    const QStringList account = DBLookupComboBox2->currentData().toStringList();
    in.conta = account.value(0);
    in.contaDescri = account.value(1);
    in.plcon = DBLookupComboBox3->currentIndex() >= 0 ? DBLookupComboBox3->currentData().toString() : QString();
    in.dateText = MaskEdit1->text();
    in.value = RealEdit1->money();
    in.valueText = RealEdit1->text().trimmed();
    in.historico = Edit1->text();
    in.documento = Edit2->text();
    // Both ways of failing, a false result and an EntryRefused, return before the reset, so what
    // was typed stays for correction.
    try {
        // One transaction: a refused payment leaves no part of itself (the
        // form never posts the installer's row without its cash entries).
        if (!kit::ui::writeOrTell([&] { payInstaller(ctx_.database(), ctx_, in); }, kErroGravacaoPagamento))
            return;
    } catch (const EntryRefused& r) {
        kit::ui::prompts().information(r.text());
        return;
    }
    // Disabled at once so that a second click cannot post the entry again. After a payment, using
    // or leaving the expense list enables it; after an extra entry the box stays ticked and the
    // lists disabled, so a box must be ticked anew.
    BitBtn1->setEnabled(false);
    resetFields();
    if (in.kind == PaymentKind::Payment) {
        const QSignalBlocker q1(CheckBox1), q2(CheckBox2);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        DBLookupComboBox2->setEnabled(true);
        DBLookupComboBox3->setEnabled(true);
    }
    // The grid keeps the selection last set: the chosen installer's movements, or the full list if
    // none was chosen.
    Qy_Comicolo->refresh();
}

}  // namespace operations::installation
