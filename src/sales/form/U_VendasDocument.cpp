// The sales form's document commands: "Novo", "Alterar", "Cancelar", the
// budget/order and cash/instalment choice, and the small commands of the
// header (client search and register, price list, calculator, messages,
// delivery term).
#include "sales/form/StoredHeader.h"
#include "sales/form/U_Vendas.h"

#include "ui_U_Vendas.h"

#include "sales/form/DocumentHelpers.h"
#include "sales/load/VendasLoad.h"
#include "sales/plan/VendasPlan.h"

#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "shell/routines/SeatSettings.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Prompts.h"

#include <QProcess>

namespace sales {

using kit::ui::prompts;

namespace {

// "A Vista" and "A Prazo" may both stand unchecked.
void uncheckRadio(QRadioButton* r)
{
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
}

}  // namespace

void TF_Vendas::uncheckPayment()
{
    uncheckRadio(ui->RadioButton3);
    uncheckRadio(ui->RadioButton4);
}

// Every total and box of the document emptied, the date today.
void TF_Vendas::clearDocumentBoxes()
{
    for (kit::ui::RealEdit* e :
         {ui->RealEdit10, ui->RealEdit13, ui->RealEdit9, ui->RealEdit23, ui->RealEdit26, ui->RealEdit11, ui->RealEdit8,
          ui->RealEdit12, ui->RealEdit17, ui->RealEdit27, ui->RealEdit28, ui->RealEdit29, ui->RealEdit57,
          ui->RealEdit15, ui->RealEdit14, ui->RealEdit16, ui->RealEdit25})
        e->setValue(0);
    ui->Label39->setText(QStringLiteral("0.00"));
    ui->Label46->setText(QStringLiteral("0.00"));
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             ui->Edit1, ui->Edit5, ui->Edit2, ui->Edit16, ui->Edit36, ui->Edit18, ui->Edit10, ui->Edit32, ui->Edit11,
             ui->Edit12, ui->Edit13, ui->Edit14, ui->Edit31, ui->Edit19, ui->Edit33, ui->Edit20, ui->Edit38})
        e->clear();
    ui->Memo1->clear();
    ui->MaskEdit2->setText(QStringLiteral("  /  /    "));
    ui->MaskEdit1->setDate(QDate::currentDate());
    clearItemLine();
}

// The form with no document, as "Cancelar" leaves it after an edit with
// items, as a consultation that loads nothing leaves it and as the
// production order's "Gravar" leaves it once the form is emptied: every box
// The seller, architect and marketing a document starts with: a seller who
// only sees his own documents sells as himself; the others none.
void TF_Vendas::showNoPeople()
{
    if (ctx_.libera.size() >= 76 && ctx_.libera.at(75) == u'N')
        showStored(ui->DBLookupComboBox1, ctx_.userName);
    else
        choose(ui->DBLookupComboBox1, {});
    choose(ui->DBLookupComboBox2, {});
    showNone(ui->DBLookupComboBox3);
}

// emptied and the header on no row, so no command (a derivation, "Alterar",
// a print) acts on a document no box shows any more.
void TF_Vendas::emptyDocument()
{
    ui->CheckBox33->setChecked(false);
    U_Vendas.ItemContador = 0;
    U_Vendas.ItemModo.clear();
    clearDocumentBoxes();
    showNoPeople();
    ui->RadioButton1->setChecked(true);
    uncheckPayment();
    ui->Panel20->hide();
    ui->CheckBox32->setChecked(false);
    ui->RealEdit59->setValue(0);
    ui->DBLookupComboBox4->setCurrentIndex(0);
    ui->DBLookupComboBox4->setEnabled(true);
    // Only an order shown makes a production order.
    item(QStringLiteral("GerarRomaneiodeEntrega1"))->setEnabled(false);
    openHeader(0);
    showState(DocumentState::Idle);
}

// ---- New --------------------------------------------------------------------

void TF_Vendas::BitBtn1Click()
{
    U_Vendas.ItemEmEdicao.clear();
    ui->gaugeNovo->show();
    struct GaugeOff {
        QWidget* g;
        ~GaugeOff() { g->hide(); }
    } gaugeOff{ui->gaugeNovo};

    const SalesParams& p = params();
    if (p.on1(21) && ui->DBLookupComboBox4->currentText().trimmed().isEmpty()) {
        prompts().information(kLocalidadeNaoInformada);
        return;
    }
    // Refused before anything is deleted: the user's scratch document stays.
    if (!ctx_.granted(49)) {
        prompts().information(kAcessoNegado);
        return;
    }
    leaveDocument();
    if ((ctx_.granted(186) && p.on1(60)) || p.on1(55))
        ui->MaskEdit1->setEnabled(true);
    openClient({});
    openCatalogue();

    scratch.clear(ScratchTable::Items);
    scratch.clear(ScratchTable::RoomTexts);
    scratch.clear(ScratchTable::Instalments);
    Transtemp.commitRetaining();
    scratch.openItems(tMovitemp);
    scratch.openRoomTexts(Qy_X_Hamb);
    scratch.openInstalments(tParcetemp);
    scratch.openInstalments(tMpgto);
    openSellers();
    fillList(ui->DBLookupComboBox1, Qy_Funciona, QStringLiteral("NOME"));
    openRtPed(0);

    ui->DBLookupComboBox4->setEnabled(false);
    // A production order left prepared on the order shown ends here.
    endPreparation(*this);
    U_Vendas.startNewDocument();
    rtReleased_.reset();
    U_Vendas.ItemContador = 0;
    U_Vendas.ItemModo.clear();
    ui->DBGrid1->setEnabled(true);
    item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->setEnabled(false);
    // Only an order loaded by the consultation makes a production order.
    item(QStringLiteral("GerarRomaneiodeEntrega1"))->setEnabled(false);
    item(QStringLiteral("IncluirMateriaisdoCliente1"))->setEnabled(false);
    clearDocumentBoxes();
    lockInstalmentGrid();

    ui->RadioButton1->setChecked(true);
    ui->RadioButton1->setEnabled(true);
    ui->RadioButton2->setEnabled(false);
    uncheckPayment();
    ui->RadioButton3->setEnabled(false);
    ui->RadioButton4->setEnabled(false);
    showState(DocumentState::New);
    enableDocumentBoxes(true);
    ui->RealEdit13->setEnabled(false);
    ui->RealEdit9->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3})
        w->setEnabled(true);
    if (p.off1(20)) {
        ui->RealEdit4->setEnabled(true);
        ui->RealEdit4->setReadOnly(false);
    } else {
        ui->SpeedButton9->setEnabled(false);
        ui->RealEdit4->setReadOnly(true);
    }
    enableCostBoxes();
    showNoPeople();

    // A new document has no stored header yet.
    openHeader(0);
    ui->Panel20->hide();
    ui->CheckBox32->setChecked(false);
    U_Vendas.VendaModo = QStringLiteral("1");
    ui->CheckBox33->setChecked(true);

    scope_->shown();
    SpeedButton1Click();
    refocus(ui->Edit2);
    if (p.on1(40))
        overdueInstalments();
}

void TF_Vendas::overdueInstalments()
{
    bool ok = false;
    const int client = ui->Edit5->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    kit::db::Query q(IBTransaction1,
                     QStringLiteral("select C_VENDA, VALOR_PA, DTVEN from CONTASR where C_CLIENTE = :cliente and "
                                    "HIST_PGTO = '0' and DTVEN < :hoje order by DTVEN, C_VENDA"));
    q.bind(QStringLiteral("cliente"), client).bind(QStringLiteral("hoje"), QDate::currentDate());
    QStringList lines;
    for (q.open(); !q.eof(); q.next())
        lines << QStringLiteral("Pedido: ") + q.field(QStringLiteral("C_VENDA")).asString() +
                     QStringLiteral("       Valor: ") +
                     kit::text::formatFloat(QStringLiteral("############,0.00"),
                                            q.field(QStringLiteral("VALOR_PA")).money()) +
                     QStringLiteral("      Vencimento: ") + q.field(QStringLiteral("DTVEN")).asString();
    if (lines.isEmpty())
        return;
    ui->Memo5->setPlainText(lines.join(u'\n'));
    showPanel(ui->Panel28, 268);
}

void TF_Vendas::BitBtn44Click()
{
    ui->Memo5->clear();
    hidePanel(ui->Panel28);
}

void TF_Vendas::BitBtn45Click()
{
    hidePanel(ui->Panel28);
    hidePanel(ui->Panel12);
    ui->Memo5->clear();
    U_Vendas.ItemEmEdicao.clear();
    if (!prompts().confirm(kConfirmaCancelamento))
        return;
    // Abandoning a document just started for a client in debt keeps the
    // seller list and the client-materials command as "Novo" left them.
    cancelDocument(CancelScope::KeepSellersAndClientMaterials);
}

// ---- Alter ------------------------------------------------------------------

void TF_Vendas::BitBtn4Click()
{
    U_Vendas.ItemEmEdicao.clear();
    const SalesParams& p = params();
    const bool header = QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty();
    auto headerText = [&](const char* f) {
        return header ? QY_MOVIMENTO.field(QLatin1String(f)).asString().trimmed() : QString();
    };
    if (ui->RadioButton2->isChecked()) {
        prompts().information(kPedidoNaoAltera);
        U_Vendas.VendaModo.clear();
        ui->CheckBox33->setChecked(false);
        return;
    }
    if (p.on1(36) && header &&
        budgetExpired(QY_MOVIMENTO.field(QStringLiteral("DATA")).asDate(), p.diasEntrega, QDate::currentDate())) {
        prompts().information(kOrcamentoVencido);
        return;
    }
    if (ctx_.granted(186) && p.on1(60))
        ui->MaskEdit1->setEnabled(true);
    endPreparation(*this);
    U_Vendas.NumeroOrigem.clear();
    U_Vendas.ValoresAtualizados.clear();
    U_Vendas.TotalParcelas = 0;
    U_Vendas.BaseParcelas.reset();
    U_Vendas.PedidoAlteradoModo.clear();
    U_Vendas.RTAcumulada = 0;
    if (ctx_.companyCnpj != firms::kSemNumeroItens && scratch.count(ScratchTable::Items) == 0) {
        prompts().information(kSemDadosAlterar);
        ui->RealEdit11->setValue(0);
        ui->BitBtn4->setEnabled(false);
        return;
    }
    Qy_Rt.refresh();
    openSellers(p.on1(43) && headerText("C_ESP") == QLatin1String("X"));
    fillList(ui->DBLookupComboBox1, Qy_Funciona, QStringLiteral("NOME"));
    item(QStringLiteral("IncluirMateriaisdoCliente1"))->setEnabled(false);
    openRtPed(ui->Edit1->text().trimmed().toInt());
    if (!ctx_.granted(50)) {
        prompts().information(kAcessoNegadoAlterar);
        return;
    }
    ui->CheckBox33->setChecked(false);
    U_Vendas.VendaModo = QStringLiteral("2");
    item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->setEnabled(false);
    enableDocumentBoxes(true);
    // A budget altered may be made an order and, until it is saved, a
    // budget again.
    ui->RadioButton1->setEnabled(true);
    ui->RadioButton2->setEnabled(true);
    ui->RadioButton4->setEnabled(false);
    ui->RadioButton8->setEnabled(true);
    showState(DocumentState::Altering);
    U_Vendas.RTAcumulada = header ? QY_MOVIMENTO.field(QStringLiteral("COMISSAO_ARQ")).money() : Money();
    U_Vendas.ComissaoAcumulada = ui->RealEdit8->money();
    showRt();
    enableCostBoxes();
    if (!p.on1(55)) {
        if (headerText("HIST_PGTO") != QLatin1String("1"))
            ui->MaskEdit1->setDate(QDate::currentDate());
    } else {
        ui->MaskEdit1->setEnabled(true);
    }
    for (QComboBox* b : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3})
        b->setCurrentIndex(-1);
    if (p.on1(21)) {
        choose(ui->DBLookupComboBox4, headerText("LOCAL_NOM"));
        ui->DBLookupComboBox4->setEnabled(false);
    }
}

// ---- Cancel -----------------------------------------------------------------

void TF_Vendas::BitBtn7Click()
{
    hidePanel(ui->Panel12);
    // Answered "Não", the document and its item entry stay as they are.
    if (!prompts().confirm(kConfirmaCancelamento))
        return;
    lockInstalmentGrid();
    cancelDocument(CancelScope::Whole);
}

void TF_Vendas::lockInstalmentGrid()
{
    if (VendasPlan* plan = planOf(*this))
        plan->setReleased(false);
}

void TF_Vendas::cancelDocument(CancelScope scope)
{
    beforeOrder_.clear();
    // An item in the line ends first: its hold gives back the commands it
    // held off, and the state shown below is the one that stands.
    itemHold_.end();
    const bool whole = scope == CancelScope::Whole;
    SalesState& s = U_Vendas;
    s.NumeroOrigem.clear();
    s.OrcamentoDerivado.clear();
    s.ValoresAtualizados.clear();
    s.TotalParcelas = 0;
    s.BaseParcelas.reset();
    s.GravandoModo.clear();
    s.PedidoAlteradoModo.clear();
    s.IndiceMajoracao.reset();
    s.ValorEntrada = 0;
    s.ComissaoAcumulada = 0;
    s.RTAcumulada = 0;
    // Nothing is left in edit, with or without items, and no production
    // order stays prepared for the next document's "Gravar".
    s.VendaModo.clear();
    endPreparation(*this);

    scratch.clear(ScratchTable::Instalments);
    Transtemp.commitRetaining();
    scratch.openInstalments(tParcetemp);
    scratch.openInstalments(tMpgto);
    if (whole) {
        openSellers();
        fillList(ui->DBLookupComboBox1, Qy_Funciona, QStringLiteral("NOME"));
    }
    for (QComboBox* b : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3})
        b->setCurrentIndex(-1);
    ui->RealEdit14->setValue(0);
    ui->RealEdit15->setValue(0);
    ui->CheckBox44->setChecked(false);
    ui->CheckBox45->setChecked(false);
    ui->DBLookupComboBox4->setCurrentIndex(0);
    ui->DBLookupComboBox4->setEnabled(true);
    ui->DBGrid1->setEnabled(true);

    if (QY_MOVIMENTO.isEditing())
        QY_MOVIMENTO.cancel();
    const bool loaded = QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty();
    const bool order = loaded && QY_MOVIMENTO.field(QStringLiteral("TIPO")).asString() != QLatin1String("1");
    {
        // The form goes back to the stored kind: nobody chose it, so its
        // handlers (the freight question of "Pedido") do not run.
        const QSignalBlocker quiet1(ui->RadioButton1);
        const QSignalBlocker quiet2(ui->RadioButton2);
        (order ? ui->RadioButton2 : ui->RadioButton1)->setChecked(true);
    }
    enableDerivations(*this, true);
    // A user who only consults never has it (the form took it away at its
    // opening).
    if (whole)
        item(QStringLiteral("IncluirMateriaisdoCliente1"))->setEnabled(!config_.consultOnly);

    showState(loaded ? DocumentState::Loaded : DocumentState::Idle);
    uncheckPayment();
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4, ui->RadioButton8})
        r->setEnabled(false);
    for (QWidget* panel : std::initializer_list<QWidget*>{ui->Panel4, ui->Panel12, ui->Panel20, ui->Panel17})
        hidePanel(panel);

    if (scratch.count(ScratchTable::Items) > 0) {
        scratch.clear(ScratchTable::Items);
        Transtemp.commitRetaining();
        scratch.openItems(tMovitemp);
        // Emptied whole: the header of the document (or of the origin of a
        // derivation) goes with its boxes, so the derivations of the pop-up
        // menu, on again above, find no document to derive from.
        emptyDocument();
    }
    leaveDocument();
    scope_->shown();
}

void TF_Vendas::leaveDocument()
{
    beforeOrder_.clear();
    itemHold_.end();
    U_Vendas.ItemModo.clear();
    U_Vendas.ItemEmEdicao.clear();
    ui->BitBtn13->setEnabled(false);
    hidePanel(ui->Panel21);
    scope_->end();
}

// ---- Budget or order ----------------------------------------------------------

void TF_Vendas::RadioButton1Click()
{
    // Back to a budget: what "Pedido" held off comes back as it was.
    for (const auto& [w, enabled] : beforeOrder_)
        if (w)
            w->setEnabled(enabled);
    beforeOrder_.clear();
    ui->RadioButton4->setEnabled(false);
    // "Pedido" left: no payment plan, the RT can be given again.
    ui->RadioButton3->setEnabled(false);
    ui->SpeedButton3->setEnabled(!U_Vendas.VendaModo.isEmpty());
}

void TF_Vendas::RadioButton2Click()
{
    const QString& cnpj = ctx_.companyCnpj;
    if ((cnpj == firms::kFrete14 || cnpj == firms::kFrete15) && ui->RealEdit23->money().isZero() &&
        prompts().confirm(QStringLiteral("Não foi informado o Frete, Vai informar agora?"))) {
        ui->RadioButton1->setChecked(true);
        return;
    }
    const bool returned = QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty() &&
                          QY_MOVIMENTO.field(QStringLiteral("HIST_PGTO")).asString() == QLatin1String("1");
    if (returned && ui->RealEdit27->money() == ui->RealEdit11->money()) {
        ui->BitBtn2->setEnabled(true);
        return;
    }
    uncheckPayment();
    ui->RadioButton3->setEnabled(true);
    ui->RadioButton4->setEnabled(true);
    // Nothing that changes the value until the plan is confirmed.
    beforeOrder_.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn2, ui->SpeedButton3, ui->RealEdit9, ui->RealEdit11,
                                                      ui->RealEdit23, ui->RealEdit13, ui->cmdNovo, ui->SpeedButton12,
                                                      ui->BitBtn32, ui->BitBtn15, ui->cmdExcluir, ui->RealEdit26}) {
        beforeOrder_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    if (params().on1(85)) {
        ui->BitBtn2->setEnabled(true);
        ui->RadioButton3->setEnabled(false);
        ui->RadioButton4->setEnabled(false);
    }
}

// ---- loading --------------------------------------------------------------------

void TF_Vendas::documentLoaded()
{
    leaveDocument();
    // A document shown is browsed item by item, also the budget just
    // derived from another and saved (the derivation held its grid off).
    ui->DBGrid1->setEnabled(true);
    rtReleased_.reset();
    U_Vendas.VendaModo.clear();
    // the header shows the stored index now, and "Entrada:" the stored down
    // payment
    U_Vendas.IndiceMajoracao.reset();
    U_Vendas.ValorEntrada = 0;
    if (!QY_MOVIMENTO.isActive() || QY_MOVIMENTO.isEmpty()) {
        showState(DocumentState::Idle);
        scope_->shown();
        return;
    }
    auto text = [&](const char* f) { return QY_MOVIMENTO.field(QLatin1String(f)).asString(); };
    ui->Edit1->setText(text("CODIGO"));
    ui->MaskEdit1->setDate(QY_MOVIMENTO.field(QStringLiteral("DATA")).asDate());
    ui->Edit5->setText(text("CODCLI").trimmed());
    ui->Edit2->setText(text("NOMCLI"));
    openClient(ui->Edit5->text());
    showStored(ui->DBLookupComboBox1, text("VENDEDOR"));
    showStored(ui->DBLookupComboBox2, text("ARQUITETO"));
    showStored(ui->DBLookupComboBox3, text("COLOCADOR"));
    ui->Edit16->setText(text("PRENTREGA"));
    ui->Memo1->setPlainText(storedRemarks(QY_MOVIMENTO));
    // Only a budget loads as "Orçamento": a cancelled document is an order
    // and cannot be altered back into a budget.
    const bool order = text("TIPO") != QLatin1String("1");
    {
        const QSignalBlocker quiet1(ui->RadioButton1);
        const QSignalBlocker quiet2(ui->RadioButton2);
        (order ? ui->RadioButton2 : ui->RadioButton1)->setChecked(true);
    }
    // Only an order has a way of payment, as the load shows it.
    uncheckPayment();
    if (order && text("TIPO_V") == QLatin1String("1"))
        ui->RadioButton3->setChecked(true);
    else if (order && text("TIPO_V") == QLatin1String("2"))
        ui->RadioButton4->setChecked(true);
    scratch.openItems(tMovitemp);
    DocumentTotals t;
    for (int i = 0; i < tMovitemp.recordCount(); ++i)
        t.sales += tMovitemp.fieldAt(i, QStringLiteral("TOTAL_VISTA")).money();
    t.discount = QY_MOVIMENTO.field(QStringLiteral("DESCONTO")).money();
    t.discountPercent = QY_MOVIMENTO.field(QStringLiteral("VALOR_PGTO")).asDouble();
    t.installation = QY_MOVIMENTO.field(QStringLiteral("MAODEOBRA")).money();
    t.commission = QY_MOVIMENTO.field(QStringLiteral("COMISSAO_VEN")).money();
    t.installationDeducted = config_.freightDiscount;
    t.recomputeGrand();
    ui->RealEdit12->setMoney(t.installation);
    U_Vendas.RTAcumulada = QY_MOVIMENTO.field(QStringLiteral("COMISSAO_ARQ")).money();
    showTotals(t);
    ui->RealEdit16->setValue(QY_MOVIMENTO.field(QStringLiteral("IND_COMARQ")).asDouble());
    // An order returned to budget shows what was received on it.
    const bool received = params().on1(14) && text("HIST_PGTO") == QLatin1String("1");
    ui->Label109->setVisible(received);
    ui->RealEdit27->setVisible(received);
    showState(DocumentState::Loaded);
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4})
        r->setEnabled(false);
    scope_->shown();
}

// ---- header commands ----------------------------------------------------------

void TF_Vendas::SpeedButton1Click()
{
    shell::openForm(QStringLiteral("TF_Pescliven"), this);
    refocus(ui->Edit2);
}

void TF_Vendas::CadastrodeClientes1Click()
{
    if (!ctx_.granted(23)) {
        prompts().information(kAcessoNegado);
        return;
    }
    shell::PesqfunModo = QStringLiteral("2");
    shell::openForm(QStringLiteral("TF_Clientes"), this);
    openClient(ui->Edit5->text());
}

// A new service group without leaving the document.
void TF_Vendas::CadastrodeServios1Click()
{
    if (!ctx_.granted(27)) {
        prompts().information(kAcessoNegado);
        return;
    }
    shell::openForm(QStringLiteral("TF_Servico"), this);
}

void TF_Vendas::abeladePreos1Click()
{
    if (!ctx_.granted(125)) {
        prompts().information(kAcessoNegado);
        return;
    }
    shell::openForm(QStringLiteral("TF_Provenda"), this);
}

// The shop's calculator is a program of the seat, named in its settings; a
// seat that names none for sales starts the one the romaneio starts.
void TF_Vendas::SpeedButton4Click()
{
    QString program = shell::seat::text(shell::seat::kSalesCalculator).trimmed();
    if (program.isEmpty())
        program = shell::seat::text(shell::seat::kRomaneioCalculator).trimmed();
    if (program.isEmpty()) {
        prompts().warning(kSemCalculadora);
        return;
    }
    if (!QProcess::startDetached(program, {}))
        prompts().warning(QStringLiteral("Não foi possível iniciar a calculadora: ") + program);
}

void TF_Vendas::SpeedButton2Click()
{
    Timer1.stop();
    shell::openForm(QStringLiteral("TF_Agenda_IN"), this);
    Timer1.start();
}

// ---- delivery term --------------------------------------------------------------

void TF_Vendas::Edit16Change()
{
    if (!params().on1(51))
        return;
    const QString masked = Mascara(ui->Edit16->text(), QStringLiteral("99/99/9999"));
    if (masked != ui->Edit16->text()) {
        const QSignalBlocker quiet(ui->Edit16);
        ui->Edit16->setText(masked);
    }
    ui->Edit16->setCursorPosition(ui->Edit16->text().size());
}

void TF_Vendas::Edit16Enter()
{
    const SalesParams& p = params();
    if (!p.on1(51))
        return;
    Edit16Change();
    if (p.pzEntregaSet) {
        const QSignalBlocker quiet(ui->Edit16);
        ui->Edit16->setText(QDate::currentDate().addDays(p.pzEntrega).toString(QStringLiteral("dd/MM/yyyy")));
        ui->Edit16->setCursorPosition(ui->Edit16->text().size());
    }
}

bool TF_Vendas::Edit16Exit()
{
    const SalesParams& p = params();
    if (!p.on1(51) || ui->Edit16->text().trimmed().isEmpty())
        return true;
    const QDate typed = QDate::fromString(ui->Edit16->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (typed.isValid() && typed >= QDate::currentDate().addDays(p.pzEntrega))
        return true;
    prompts().information(kPrazoInvalido);
    refocus(ui->Edit16);
    return false;
}

}  // namespace sales
