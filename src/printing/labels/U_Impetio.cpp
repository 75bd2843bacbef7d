/*
 * Prepares and prints a loose label for a catalogue product. The search dialog hands its product
 * to productChosen, which fills the memo and Label1; BitBtn1Click then prints from those two, so
 * edits made in the memo reach the label. CheckBox1 governs both the lines productChosen writes
 * and the report used, price or bar code.
 */
#include "printing/labels/U_Impetio.h"

#include "printing/labels/LooseLabels.h"
#include "printing/labels/U_Impetiy.h"
#include "printing/labels/U_Impetiz.h"
#include "printing/labels/U_Pesqproe.h"
#include "shell/routines/SeatSettings.h"

#include "ui_U_Impetio.h"

#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/Modal.h"

namespace printing {

TF_Impetio::TF_Impetio(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Impetio>()), ctx_(ctx)
{
    ui->setupUi(this);
    ui->chkLogo->setVisible(false);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Impetio::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Impetio::BitBtn3Click);
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool) { CheckBox1Click(); });
}

TF_Impetio::~TF_Impetio() = default;

void TF_Impetio::CheckBox1Click()
{
    const bool values = ui->CheckBox1->isChecked();
    // The price label's text is wider.
    const QRect g = ui->Memo1->geometry();
    // Only the left edge and the width change: 24 and 420 with values, 141 and 185 without.
    ui->Memo1->setGeometry(values ? 24 : 141, g.y(), values ? 420 : 185, g.height());
    ui->chkLogo->setVisible(values);
    // Each switch of the label kind starts with the logo unticked, so a tick never survives while
    // its box is hidden.
    ui->chkLogo->setChecked(false);
}

void TF_Impetio::BitBtn3Click()
{
    // Emptied before the search opens, so a product chosen through this button starts on an empty
    // memo.
    ui->Memo1->clear();
    // The callback runs while the search closes, inside execModal, so the memo is filled by the
    // time that call returns.
    TF_Pesqproe search(
        this, [this](const QVariantMap& p) { productChosen(p); }, ctx_);
    kit::ui::execModal(search);
}

void TF_Impetio::productChosen(const QVariantMap& product)
{
    const QStringList lines = looseLabelLines(product, ui->CheckBox1->isChecked(), ui->chkVolume->isChecked());
    // An empty product clears the code as well, so no earlier product's bar code is left to print.
    ui->Label1->setText(product.value(QStringLiteral("CODIGO")).toString());
    // With values the lines go under what the memo holds; empty lines (a
    // search that found nothing) keep their places on the label.
    const QString before = ui->Memo1->toPlainText();
    const bool after = ui->CheckBox1->isChecked() && !before.isEmpty();
    ui->Memo1->setPlainText(after ? before + u'\n' + lines.join(u'\n') : lines.join(u'\n'));
}

void TF_Impetio::BitBtn1Click()
{
    const QStringList text = ui->Memo1->toPlainText().split(u'\n');
    if (ui->CheckBox1->isChecked()) {
        TF_Impetiy label(text, ui->chkLogo->isChecked(), shell::seat::labelLogoPath());
        kit::report::preview(label, this);
    } else {
        TF_Impetiz label(ui->Label1->text(), text);
        kit::report::preview(label, this);
    }
}

}  // namespace printing
