// The comparison of the service-order editors: the panel of "Comparativo"
// ("Mod. C": "Executar" and its result grid, the print, the export and the
// extra; "Mod. B": the class summary printed at once).
#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/comparison/ClassSummary.h"
#include "operations/serviceorders/comparison/ComparisonExtra.h"
#include "operations/serviceorders/comparison/OsComparison.h"
#include "ui_U_Vendas_rm.h"

#include "kit/export/Export.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "printing/serviceorders/ServiceOrderLayouts.h"

namespace operations::serviceorders {

using kit::db::GridColumn;

namespace {

const QString kSemLancamentosExcel = QStringLiteral("Não existe lançamentos para gerar o arquivo EXCEL");

}  // namespace

void TF_Vendas_rm::buildComparison()
{
    comparisonModel_.setColumns({{QStringLiteral("HISTORICO"), QStringLiteral("HISTORICO"), 300},
                                 {QStringLiteral("CP1"), QStringLiteral("Qtde_Ped."), 70, {}, Qt::AlignRight},
                                 {QStringLiteral("CP2"), QStringLiteral("M2-Ped."), 70, {}, Qt::AlignRight},
                                 {QStringLiteral("CP3"), QStringLiteral("Vl.Pedido"), 80, {}, Qt::AlignRight},
                                 {QStringLiteral("CP4"), QStringLiteral("Qtde_OS"), 70, {}, Qt::AlignRight},
                                 {QStringLiteral("CP5"), QStringLiteral("M2-OS"), 70, {}, Qt::AlignRight},
                                 {QStringLiteral("CP6"), QStringLiteral("Vl.OS"), 80, {}, Qt::AlignRight},
                                 {QStringLiteral("CP7"), QStringLiteral("Saldo"), 80, {}, Qt::AlignRight},
                                 {QStringLiteral("CP8"), QStringLiteral("S"), 25, {}, Qt::AlignHCenter}});
    ui->DBGrid2->setDataSetModel(&comparisonModel_);
    const QString money = QStringLiteral("###########,0.00");
    extraModel_.setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                            {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 60},
                            {QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 220},
                            {QStringLiteral("VLR_PEDIDO"), QStringLiteral("VL.PEDIDO"), 90, money, Qt::AlignRight},
                            {QStringLiteral("VLR_EXECUC"), QStringLiteral("EXECUÇÃO"), 90, money, Qt::AlignRight},
                            {QStringLiteral("VLR_DIFERE"), QStringLiteral("DIFERENÇA"), 90, money, Qt::AlignRight},
                            {QStringLiteral("VLR_FINANC"), QStringLiteral("FINANC."), 90, money, Qt::AlignRight},
                            {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 80}});
    ui->DBGrid3->setDataSetModel(&extraModel_);
    // Model B/C keeps the result choice hidden (a result is provisional until
    // an installation order is prepared); model D.A. lets the user choose.
    ui->RadioButton3->setVisible(model_.resultChoiceShown);
    ui->RadioButton4->setVisible(model_.resultChoiceShown);

    using kit::ui::onClicked;
    onClicked(ui->BitBtn9, this, &TF_Vendas_rm::BitBtn9Click);
    onClicked(ui->BitBtn10, this, [this] { ui->Panel1->hide(); });
    onClicked(ui->BitBtn22, this, [this] { ui->Panel5->hide(); });
    onClicked(ui->BitBtn23, this, &TF_Vendas_rm::BitBtn23Click);
    onClicked(ui->BitBtn25, this, &TF_Vendas_rm::BitBtn25Click);
    onClicked(ui->BitBtn24, this, &TF_Vendas_rm::BitBtn24Click);
    onClicked(ui->Button5, this, &TF_Vendas_rm::Button5Click);
    onClicked(ui->Button6, this, [this] { ui->Panel7->hide(); });
    // The result is one choice: a click on the ticked one keeps it. Only the
    // installation preparation clears both.
    kit::ui::choiceGroup(this, {ui->RadioButton3, ui->RadioButton4});
}

void TF_Vendas_rm::Comparativo1Click()
{
    if (isModC()) {
        ui->Gauge1->setValue(0);
        ui->Gauge2->setValue(0);
        ui->Panel1->show();
        return;
    }
    // "Mod. B": the print work rows summed by class, printed at once.
    if (tMovitemp.isEditing())
        tMovitemp.post();
    // A refusal (another seat holds the user's work rows) prints nothing.
    if (!kit::ui::writeOrTell([&] { buildClassSummary(ctx_.database(), user(), ui->CheckBox3->isChecked()); },
                              kErroExclusaoComparativo))
        return;
    printing::serviceorders::showLayout(QStringLiteral("TF_Resumo_rm"), printContext(), this);
}

void TF_Vendas_rm::BitBtn9Click()
{
    if (!header_)
        return;
    ui->BitBtn9->setEnabled(false);
    ComparisonOptions o;
    o.order = header_->nVenda;
    o.user = user();
    o.considerInstallation = ui->CheckBox12->isChecked();
    o.hideTotals = ui->CheckBox15->isChecked();
    o.discountIndex = ui->CheckBox7->isChecked();
    o.noInstallationData = params_.on1(63);
    o.ipiOutside = ctx_.companyIs(kProjectFirm);
    o.roomBalanceM2 = model_.roomBalanceM2;
    OsComparison comparison(ctx_.database());
    comparison.onItems([this](int done, int total) {
        ui->Gauge1->setMaximum(std::max(total, done));
        ui->Gauge1->setValue(done);
    });
    comparison.onRooms([this](int done, int total) {
        ui->Gauge2->setMaximum(std::max(total, 1));
        ui->Gauge2->setValue(done);
    });
    Qy_Movdia.close();
    ComparisonResult r;
    bool written = false;
    try {
        written = kit::ui::writeOrTell([&] { r = comparison.run(o); }, kErroExclusaoComparativo);
    } catch (...) {
        ui->BitBtn9->setEnabled(true);
        throw;
    }
    if (!written) {
        // The panel stays for another "Executar".
        ui->BitBtn9->setEnabled(true);
        return;
    }
    ui->RealEdit18->setMoney(r.totals.orderValue);
    ui->RealEdit19->setMoney(r.totals.executedNet);
    ui->RealEdit20->setMoney(r.totals.difference);
    Qy_Movdia.setSql(QStringLiteral("select * from X_MOVDIA where USUARIO = :u order by CODIGO"));
    Qy_Movdia.bind(QStringLiteral("u"), user());
    Qy_Movdia.open();
    ui->Panel1->hide();
    ui->Panel5->show();
    ui->BitBtn9->setEnabled(true);
}

void TF_Vendas_rm::BitBtn23Click()
{
    if (!header_)
        return;
    printing::serviceorders::showLayout(QStringLiteral("TF_Comparad"), printContext(), this);
}

void TF_Vendas_rm::BitBtn25Click()
{
    if (!Qy_Movdia.isActive() || Qy_Movdia.isEmpty()) {
        kit::ui::prompts().information(kSemLancamentosExcel);
        return;
    }
    kit::xport::exportWithDialog(kit::xport::Table::fromDataSetModel(comparisonModel_),
                                 comparisonExportOptions(header_ ? QString::number(header_->nVenda) : QString()), this);
}

kit::xport::Options TF_Vendas_rm::comparisonExportOptions(const QString& order)
{
    kit::xport::Options o;
    o.header = QStringLiteral("Comparativo referente a execução do Pedido: ") + order;
    o.footer = kComparisonLegend;
    o.exportDate = true;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    return o;
}

void TF_Vendas_rm::showExtra()
{
    Qy_Extra.close();
    Qy_Extra.setSql(QStringLiteral("select * from EXTRA where PEDIDO = :p order by CODIGO"));
    Qy_Extra.bind(QStringLiteral("p"), header_->nVenda);
    Qy_Extra.open();
    // The choice stands on what is shown: a stored result's status, so
    // "Salvar" rewrites a settled "Definitivo" as such unless "Provisório"
    // is clicked; an order with none yet starts provisional. Cleared by the
    // installation preparation, it stays cleared: that save is definitive.
    const bool stored = !Qy_Extra.isEmpty();
    if (!resultClearedFor_) {
        const bool definitive = stored && Qy_Extra.field(QStringLiteral("STATUS")).asString() == kExtraDefinitivo;
        (definitive ? ui->RadioButton4 : ui->RadioButton3)->setChecked(true);
    }
    if (stored) {
        ui->DBEdit2->setText(Qy_Extra.field(QStringLiteral("PEDIDO")).asString());
        ui->DBEdit1->setText(Qy_Extra.field(QStringLiteral("DESCRI")).asString());
        ui->DBEdit3->setText(Qy_Extra.field(QStringLiteral("STATUS")).asString());
        return;
    }
    // No extra yet: what "Salvar" will write.
    ui->DBEdit2->setText(QString::number(header_->nVenda));
    ui->DBEdit1->setText(header_->nomcli);
    ui->DBEdit3->setText(ui->RadioButton3->isChecked() ? kExtraProvisorio : kExtraDefinitivo);
}

void TF_Vendas_rm::BitBtn24Click()
{
    if (!header_)
        return;
    showExtra();
    ui->RealEdit21->setMoney(ComparisonExtra(ctx_.database()).financed(header_->nVenda));
    ui->Panel7->show();
}

void TF_Vendas_rm::Button5Click()
{
    if (!header_)
        return;
    ExtraSave s;
    s.pedido = header_->nVenda;
    s.descri = header_->nomcli;
    s.ordered = ui->RealEdit18->money();
    s.executed = ui->RealEdit19->money();
    s.financ = ui->RealEdit21->money();
    s.definitive = !ui->RadioButton3->isChecked();
    s.today = QDate::currentDate();
    // Another seat saving the same order's result meanwhile: told, nothing
    // written, "Salvar" may be pressed again.
    if (!kit::ui::writeOrTell([&] { ComparisonExtra(ctx_.database()).save(s); }, kit::ui::kSaveFailedCapital))
        return;
    showExtra();
}

}  // namespace operations::serviceorders
