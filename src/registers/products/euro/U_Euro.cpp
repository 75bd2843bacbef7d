#include "registers/products/euro/U_Euro.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FirstFocus.h"

#include "ui_U_Euro.h"

#include "registers/products/QuoteRun.h"
#include "registers/products/euro/EuroRepricing.h"

#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/MaskedBoxes.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

#include <QCloseEvent>
#include <stdexcept>

namespace registers::euro {

namespace {

const QString kUpdated = QStringLiteral("Os valores foram atualizados com sucesso...");

}  // namespace

TF_Euro::TF_Euro(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Euro>()), quotes_(shell::dm->database()), model_(&quotes_.Qy_Dolar)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // "&Calc.Vlr." prices every euro stone at the quote under the list's
    // cursor, never the one being typed: Enter from "Valor:" goes on past it,
    // to "&Grava".
    kit::ui::keepOffEnterPath(ui->BitBtn7);
    QWidget::setTabOrder(ui->RealEdit1, ui->BitBtn4);
    model_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 110, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 110, QStringLiteral("#########,0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->EvDBGrid3D1->setDataSetModel(&model_);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Euro::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Euro::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Euro::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Euro::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Euro::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn6, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn7, this, &TF_Euro::BitBtn7Click);
    kit::ui::onClicked(ui->BitBtn8, this, &TF_Euro::BitBtn8Click);
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        ui->Label3->setEnabled(on);
        ui->RealEdit2->setEnabled(on);
        ui->BitBtn8->setEnabled(on);
    });
}

TF_Euro::~TF_Euro() = default;

void TF_Euro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { quotes_.open(); });
}

void TF_Euro::setEntering(bool on)
{
    ui->BitBtn1->setEnabled(!on);
    ui->BitBtn2->setEnabled(!on);
    ui->BitBtn3->setEnabled(!on);
    ui->BitBtn4->setEnabled(on);
    ui->BitBtn5->setEnabled(on);
    // "&Grava" or "&Cancelar" going off would hand the focus on to the next
    // button: it goes back where the window opens.
    if (!on)
        if (QWidget* first = kit::ui::firstBox(*this))
            first->setFocus(Qt::OtherFocusReason);
}

void TF_Euro::BitBtn1Click()
{
    mode_ = QStringLiteral("1");
    hold_.begin(QVariant(), {ui->EvDBGrid3D1});
    setEntering(true);
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->RealEdit1->setFocus();
}

void TF_Euro::BitBtn2Click()
{
    if (quotes_.Qy_Dolar.isEmpty())
        return;
    mode_ = QStringLiteral("2");
    hold_.begin(quotes_.Qy_Dolar.value(QStringLiteral("CODIGO")), {ui->EvDBGrid3D1});
    setEntering(true);
    loadedDay_ = quotes_.Qy_Dolar.field(QStringLiteral("DATA")).asDate();
    loadedValue_ = quotes_.Qy_Dolar.field(QStringLiteral("VALOR")).asDouble();
    ui->MaskEdit1->setDate(loadedDay_);
    ui->RealEdit1->setValue(loadedValue_);
    ui->RealEdit1->setFocus();
}

void TF_Euro::BitBtn3Click()
{
    quotes_.remove();
}

void TF_Euro::BitBtn4Click()
{
    // A date that is no date stops here, nothing written: the quote stays
    // open as typed, to be mended or cancelled.
    if (!ui->MaskEdit1->isAcceptable() || !ui->MaskEdit1->date().isValid())
        throw std::invalid_argument(kit::text::notADate(ui->MaskEdit1->text()).toStdString());
    // A quote of nothing would become the latest: the purchases would cost
    // the euro stones at nothing and the price runs start from it. The entry
    // stays for a value, typed over what was refused.
    if (ui->RealEdit1->money() <= kit::text::Money()) {
        kit::ui::prompts().information(kCotacaoZero);
        ui->RealEdit1->setFocus();
        kit::ui::selectMaskedText(ui->RealEdit1);
        return;
    }
    const QDate day = ui->MaskEdit1->date();
    const double value = ui->RealEdit1->value();
    const bool altering = mode_ == QLatin1String("2");
    // A save refused at the commit stored nothing: the entry stays open as
    // typed, and "Grava" again stores it.
    if (!quotes_.save(mode_, hold_.key(), altering && day == loadedDay_ ? std::nullopt : std::optional<QDate>(day),
                      altering && value == loadedValue_ ? std::nullopt : std::optional<double>(value)))
        return;
    endEntry();
}

void TF_Euro::BitBtn5Click()
{
    // back to browsing, nothing written
    endEntry();
}

void TF_Euro::endEntry()
{
    // a quote a refused save left in editing is given up with the entry
    if (quotes_.Qy_Dolar.isEditing())
        quotes_.Qy_Dolar.cancel();
    mode_.clear();
    hold_.end();
    setEntering(false);
    ui->MaskEdit1->setDate({});
    ui->RealEdit1->setValue(0);
}

void TF_Euro::step(int done, int total)
{
    ui->ProgressBar1->setMaximum(total);
    ui->ProgressBar1->setValue(done);
}

void TF_Euro::BitBtn7Click()
{
    const std::optional<double> quote = quotes_.selectedValue();
    if (const QString refusal = registers::quoteRunRefusal(quote, QStringLiteral("euro")); !refusal.isEmpty()) {
        kit::ui::prompts().warning(refusal);
        return;
    }
    if (!kit::ui::prompts().confirm(
            QStringLiteral("Confirma o Calculo do Valor de Venda dos Produtos Importados em Euro?")))
        return;
    ui->ProgressBar1->setValue(0);
    if (!kit::ui::writeOrTell(
            [&] {
                repriceEuroMaterials(shell::dm->database(), *quote, [this](int done, int total) { step(done, total); });
            },
            kErroGravacao))
        return;
    kit::ui::prompts().information(kUpdated);
}

void TF_Euro::BitBtn8Click()
{
    const double index = ui->RealEdit2->value();
    if (index == 0) {
        kit::ui::prompts().information(QStringLiteral("Deve ser informado o indice de reajuste"));
        return;
    }
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma o calcular o valor de venda da TABELA ESPECIAL?")))
        return;
    ui->ProgressBar1->setValue(0);
    if (!kit::ui::writeOrTell(
            [&] {
                correctSpecialTable(shell::dm->database(), index, ui->CheckBox2->isChecked(),
                                    [this](int done, int total) { step(done, total); });
            },
            kErroGravacao))
        return;
    // The special prices now carry this index: pressed again, they rise
    // again only by an index typed anew, never by the one left in the box.
    ui->RealEdit2->setValue(0);
    kit::ui::prompts().information(kUpdated);
}

void TF_Euro::closeEvent(QCloseEvent* e)
{
    quotes_.close();
    QDialog::closeEvent(e);
}

}  // namespace registers::euro
