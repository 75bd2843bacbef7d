/*
 * Collects the period, installer, order and observation, then previews one of two statements.
 * CheckBox1 selects the path: unchecked needs an installer confirmed by Edit1Exit, checked needs
 * an order number and ignores the installer. installer_ holds the last confirmed installer, and
 * ImprimirClick relies on it instead of reading the code box again. The print button is enabled by
 * Edit1Exit or by the check box.
 */
#include "operations/installation/statements/U_Relcolo.h"

#include "ui_U_Relcolo.h"

#include "operations/installation/statements/U_Relcolo1.h"
#include "operations/installation/statements/U_impcolo.h"

#include "registers/pattern/SearchDialog.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace operations::installation {

using kit::ui::prompts;

TF_Relcolo::TF_Relcolo(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relcolo>()), ctx_(ctx)
{
    ui->setupUi(this);
    move(120, 139);
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Label4 = ui->Label4;
    CheckBox1 = ui->CheckBox1;
    Memo1 = ui->Memo1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    SpeedButton1 = ui->SpeedButton1;
    MaskEdit1->setDate(QDate::currentDate().addDays(-7));
    MaskEdit2->setDate(QDate::currentDate());
    BitBtn1->setEnabled(false);
    // The observation takes at most 150 characters.
    kit::ui::onEvent(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again from inside this handler. The second pass finds
        // exactly 150 characters and changes nothing, which ends the recursion.
        const QString t = Memo1->toPlainText();
        if (t.size() > 150)
            Memo1->setPlainText(t.left(150));
    });
    kit::ui::onExit(Edit1, this, &TF_Relcolo::Edit1Exit);
    kit::ui::onClicked(SpeedButton1, this, &TF_Relcolo::SearchClick);
    kit::ui::onToggled(CheckBox1, this, &TF_Relcolo::CheckBox1Toggled);
    kit::ui::onClicked(BitBtn1, this, &TF_Relcolo::ImprimirClick);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
    kit::ui::installArrowNavigation(this);
}

TF_Relcolo::~TF_Relcolo() = default;

// Runs when the code box loses focus. An empty box is left without a message, so the user can move
// on to the statement by order.
void TF_Relcolo::Edit1Exit()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<int> code = kit::text::parseInt(text);
    kit::db::Transaction tr(ctx_.database());
    // Text that is not a number is treated like an unknown code: installer_ is emptied and the
    // same message follows.
    installer_ = code ? activeInstaller(tr, *code) : std::nullopt;
    if (!installer_) {
        // The name of an installer looked up before is not this code's.
        Label4->clear();
        // With the box checked the statement needs no installer, so a wrong code does not take the
        // print button away.
        if (!CheckBox1->isChecked())
            BitBtn1->setEnabled(false);
        prompts().information(kInstallerNotFound);
        Edit1->setFocus();
        return;
    }
    Label4->setText(installer_->name);
    BitBtn1->setEnabled(true);
    BitBtn1->setFocus();
}

void TF_Relcolo::SearchClick()
{
    // Searching for an installer means the statement by installer. If the box was checked, this
    // runs CheckBox1Toggled, which disables printing until the code has been confirmed.
    CheckBox1->setChecked(false);
    registers::SearchSpec spec = registers::simpleSearch(
        QStringLiteral("TF_Pescolo"), QStringLiteral("Extrato de Movimentação de Colocadores(Mão de Obra)."),
        QStringLiteral("TERCERIZADO"), QStringLiteral("NOME"), QStringLiteral("NOME"),
        QStringLiteral("Select * from TERCERIZADO Order By NOME"),
        {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
         {QStringLiteral("NOME"), QStringLiteral("NOME"), 260}});
    spec.searchButton = QStringLiteral("&Pesquisa");
    const auto dlg = registers::runSearch(spec, ctx_, this);
    if (!dlg->hasChoice())
        return;
    // The code is checked when the box is left, as if typed.
    Edit1->setText(dlg->chosenRow().value(QStringLiteral("CODIGO")).toString());
    Label4->setText(dlg->chosenRow().value(QStringLiteral("NOME")).toString());
    // The choice is not yet confirmed. Until Edit1Exit has run, ImprimirClick finds no installer
    // and refuses, so the one confirmed earlier cannot be printed under the new name.
    installer_.reset();
    Edit1->setFocus();
}

// Checking the box enables printing only if an order is already typed. Unchecking disables it, and
// leaving the code box with an active installer enables it again.
void TF_Relcolo::CheckBox1Toggled(bool on)
{
    BitBtn1->setEnabled(on && !Edit2->text().trimmed().isEmpty());
}

// Reports the first date that does not parse and returns nothing. The final line can dereference
// both results because the loop has already parsed the same texts.
std::optional<std::pair<QDate, QDate>> TF_Relcolo::period()
{
    for (kit::ui::DateEdit* e : {MaskEdit1, MaskEdit2}) {
        const std::optional<QDate> d = kit::text::parseDate(e->text());
        if (!d || !d->isValid()) {
            prompts().error(kit::text::notADate(e->text()));
            return std::nullopt;
        }
    }
    return std::make_pair(*kit::text::parseDate(MaskEdit1->text()), *kit::text::parseDate(MaskEdit2->text()));
}

void TF_Relcolo::ImprimirClick()
{
    const std::optional<std::pair<QDate, QDate>> p = period();
    if (!p)
        return;
    const QString orderText = Edit2->text().trimmed();
    const std::optional<int> order = kit::text::parseInt(orderText);
    // An empty order is accepted only for the statement by installer, where it means all orders.
    // Typed text must be a number in both modes, so a typing error does not silently widen the
    // statement.
    if ((!orderText.isEmpty() || CheckBox1->isChecked()) && !order) {
        prompts().information(QStringLiteral("Informe um número de pedido válido."));
        return;
    }
    // The dereference of installer_ below depends on this test.
    if (!CheckBox1->isChecked() && !installer_) {
        prompts().information(kInstallerNotFound);
        return;
    }
    // Printing is switched off before the statement is read; Edit1Exit and CheckBox1Toggled are
    // the places that switch it on again.
    BitBtn1->setEnabled(false);
    kit::db::Transaction tr(ctx_.database());
    if (!CheckBox1->isChecked()) {
        InstallerStatement s = installerStatement(tr, *installer_, p->first, p->second, order);
        if (s.rows.isEmpty()) {
            prompts().information(kNoStatementRows);
            return;
        }
        TF_Relcolo1 layout(std::move(s), ctx_.companyName, Memo1->toPlainText());
        kit::report::preview(layout, this);
        return;
    }
    OrderStatement s = orderStatement(tr, *order, p->first, p->second);
    if (s.rows.isEmpty()) {
        prompts().information(kNoStatementRows);
        return;
    }
    const QByteArray logo = kit::db::scalar(tr, QStringLiteral("select first 1 LOGO from EMPRESA")).toByteArray();
    TF_impcolo layout(std::move(s), ctx_.companyName, logo);
    kit::report::preview(layout, this);
}

}  // namespace operations::installation
