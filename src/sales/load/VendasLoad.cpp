#include "sales/load/VendasLoad.h"

#include "sales/form/StoredHeader.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/load/Derivations.h"
#include "sales/load/DocumentLoader.h"
#include "sales/load/JoinPanel.h"

#include "shell/FormRegistry.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace sales {

using kit::text::Money;
using kit::ui::prompts;

// The load's and the derivations' steps on the form's own parts.
class VendasLoad {
public:
    static void consult(TF_Vendas& f);
    static void derive(TF_Vendas& f, bool updated);
    static void installation(TF_Vendas& f);
    static void join(TF_Vendas& f);
    static void numberLeft(TF_Vendas& f);
    static void consulted(TF_Vendas& f, int codigo);
    static void showStored(TF_Vendas& f);

private:
    static bool loaded(const TF_Vendas& f) { return f.QY_MOVIMENTO.isActive() && !f.QY_MOVIMENTO.isEmpty(); }
    static QString header(const TF_Vendas& f, const char* column)
    {
        return loaded(f) ? f.QY_MOVIMENTO.field(QLatin1String(column)).asString() : QString();
    }
    static bool markedUp(const TF_Vendas& f)
    {
        return loaded(f) && f.QY_MOVIMENTO.field(QStringLiteral("IND_MJ")).asDouble() > 0;
    }
    static bool expired(const TF_Vendas& f)
    {
        return f.params().on1(36) && loaded(f) &&
               budgetExpired(f.QY_MOVIMENTO.field(QStringLiteral("DATA")).asDate(), f.params().diasEntrega,
                             QDate::currentDate());
    }
    static bool loadByNumber(TF_Vendas& f);
    static void showConsultedHeader(TF_Vendas& f);
    static void completeLoaded(TF_Vendas& f);
    static void hideMarkup(TF_Vendas& f);
    static bool askMarkup(TF_Vendas& f, const QString& question);
    static void becomeDerived(TF_Vendas& f, bool clearDiscount, bool locality);
    static void notInEdit(TF_Vendas& f);
};

// ---- Consult ------------------------------------------------------------

// A document shown, not in edit: the boxes that change its value are off and
// nothing received on an earlier document is shown.
void VendasLoad::notInEdit(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    u.CheckBox33->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{u.BitBtn2, u.RealEdit9, u.RealEdit10, u.RealEdit26, u.RealEdit13,
                                                      u.RealEdit11, u.SpeedButton1})
        w->setEnabled(false);
    // Nor the sum of a plan generated in an earlier edit: the document's plan
    // is read from its receivables.
    for (kit::ui::RealEdit* e : {u.RealEdit27, u.RealEdit28, u.RealEdit29, u.RealEdit57})
        e->setValue(0);
}

void VendasLoad::consult(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    f.leaveDocument();
    u.BitBtn5->setEnabled(false);
    u.gaugeNovo->show();
    struct ConsultGaugeOff {
        Ui::TF_Vendas& u;
        ~ConsultGaugeOff()
        {
            u.gaugeNovo->hide();
            u.BitBtn5->setText(QStringLiteral("C&onsultar"));
            u.BitBtn5->setEnabled(true);
        }
    } gaugeOff{u};

    SalesState& s = U_Vendas;
    s.ComissaoAcumulada = 0;
    s.RTAcumulada = 0;
    s.ComissaoItemAnterior = 0;
    s.RTItemAnterior = 0;
    s.VendaModo.clear();
    // A production order prepared on the document before belongs to it: the
    // next "Gravar" of this one saves it, and derives again.
    endPreparation(f);
    notInEdit(f);

    f.scratch.clear(ScratchTable::Items);
    f.scratch.clear(ScratchTable::RoomTexts);
    f.scratch.clear(ScratchTable::Instalments);
    f.Transtemp.commitRetaining();
    f.scratch.openItems(f.tMovitemp);
    f.scratch.openRoomTexts(f.Qy_X_Hamb);
    f.scratch.openInstalments(f.tParcetemp);
    f.scratch.openInstalments(f.tMpgto);

    // The line discount given on the earlier document (RealEdit25) is that
    // document's: the one loaded now starts without any.
    for (kit::ui::RealEdit* e : {u.RealEdit10, u.RealEdit9, u.RealEdit13, u.RealEdit26, u.RealEdit11, u.RealEdit25})
        e->setValue(0);
    U_Vendas.VersaoCarregada = {};
    // The earlier document's items are gone: its header goes too, so a
    // consultation that loads nothing leaves the form emptied, not showing
    // (or rebuilding the plan of) a document without its items.
    f.openHeader(0);
    u.Edit1->clear();
    u.MaskEdit1->setDate(QDate::currentDate());
    u.Edit5->clear();
    u.Edit2->clear();
    for (kit::ui::RealEdit* e : {u.RealEdit6, u.RealEdit17, u.RealEdit8})
        e->setValue(0);
    u.Label39->setText(QStringLiteral("0.00"));
    if (shell::isFormRegistered(QStringLiteral("TF_Consped"))) {
        shell::openForm(QStringLiteral("TF_Consped"), &f);
    } else if (loadByNumber(f)) {
        f.documentLoaded();
        showConsultedHeader(f);
    }
    // Nothing chosen: the earlier document's seller, job site, remarks,
    // payment and special table go with its items, and no command is left
    // on for it, as a form just opened shows.
    if (!loaded(f))
        f.emptyDocument();
    completeLoaded(f);
}

// The header opened, shown as "C&onsultar" shows it: the totals with the
// IPI or freight, the job site, the plan rebuilt from the receivables.
void VendasLoad::showStored(TF_Vendas& f)
{
    notInEdit(f);
    f.documentLoaded();
    showConsultedHeader(f);
    completeLoaded(f);
}

void VendasLoad::consulted(TF_Vendas& f, int codigo)
{
    try {
        DocumentLoader loader(f.Transtemp, f.user());
        if (!loader.load(codigo)) {
            prompts().information(kNaoPossuiDados);
            f.openHeader(0);
            f.documentLoaded();
            return;
        }
        U_Vendas.VersaoCarregada = {codigo, loader.version(), loader.architect()};
        f.openHeader(codigo);
        f.documentLoaded();
        showConsultedHeader(f);
    } catch (...) {
        // Nothing half loaded stays: the scratch rows were rolled back, the
        // header goes too.
        f.openHeader(0);
        f.documentLoaded();
        f.scratch.openItems(f.tMovitemp);
        throw;
    }
}

// Without the consultation window the user names the document by its number.
bool VendasLoad::loadByNumber(TF_Vendas& f)
{
    QString typed;
    const bool answered = prompts().inputQuery(kConsultaCaption, kConsultaNumero, typed);
    std::optional<int> number;
    if (answered) {
        number = parseBudgetNumber(typed);
        if (!number)
            prompts().information(kNumeroOrcamentoInvalido);
    }
    DocumentLoader loader(f.Transtemp, f.user());
    if (number && loader.load(*number)) {
        U_Vendas.VersaoCarregada = {*number, loader.version(), loader.architect()};
        f.openHeader(*number);
        return true;
    }
    if (number)
        prompts().information(kNaoPossuiDados);
    f.openHeader(0);
    return false;
}

// What the consultation window shows of the header besides what
// documentLoaded() does: the work site, IPI, profile, M.M., locality and the
// amount received of an order returned to budget.
void VendasLoad::showConsultedHeader(TF_Vendas& f)
{
    if (!loaded(f))
        return;
    Ui::TF_Vendas& u = *f.ui;
    const std::pair<QLineEdit*, const char*> site[] = {
        {u.Edit18, "OBRA"},      {u.Edit10, "ENDERECO"},   {u.Edit32, "COMPLEMENTO"}, {u.Edit11, "BAIRRO"},
        {u.Edit12, "CIDADE"},    {u.Edit13, "UF"},         {u.Edit14, "TELEFONE"},    {u.Edit31, "CEP"},
        {u.Edit19, "CONTATO"},   {u.Edit33, "REFERENCIA"}, {u.Edit20, "ENGENHEIRO"},  {u.Edit38, "COD_COLO"},
        {u.Edit36, "TIPO_ATEND"}};
    for (const auto& [box, column] : site)
        box->setText(header(f, column).trimmed());
    const kit::db::DataSet& h = f.QY_MOVIMENTO;
    u.RealEdit12->setMoney(h.field(QStringLiteral("MAODEOBRA")).money());
    // A negative IPI is none; a positive one adds to "Total Geral:".
    const Money ipi = std::max(h.field(QStringLiteral("IPI")).money(), Money(0));
    u.RealEdit23->setMoney(ipi);
    u.RealEdit11->setMoney(u.RealEdit11->money() + ipi);
    u.RealEdit59->setValue(h.field(QStringLiteral("MJM")).asDouble());
    // The locality by its code: a locality renamed since shows its name now.
    if (f.params().on1(21)) {
        const kit::db::DataSet& local = f.Qy_Local;
        const QString code = header(f, "LOCAL_COD").trimmed();
        for (int row = 0; local.isActive() && !code.isEmpty() && row < local.recordCount(); ++row)
            if (local.fieldAt(row, QStringLiteral("CODIGO")).asString().trimmed() == code) {
                TF_Vendas::choose(u.DBLookupComboBox4, local.fieldAt(row, QStringLiteral("DESCRICAO")).asString());
                break;
            }
    }
    // A budget that came back from an order shows what its receivables,
    // commissions and RT already hold.
    if (f.params().on1(14) && header(f, "HIST_PGTO") == QLatin1String("1")) {
        const int number = h.field(QStringLiteral("CODIGO")).asInt();
        auto sum = [&](const char* sql) {
            return Money::fromVariant(
                kit::db::scalar(f.IBTransaction1, QString::fromLatin1(sql), {{QStringLiteral("venda"), number}}));
        };
        u.RealEdit27->setMoney(sum("select coalesce(sum(VALOR_PG), 0) from CONTASR where C_VENDA = :venda"));
        u.RealEdit28->setMoney(sum("select coalesce(sum(COMISSAO_ARQ), 0) from COMISSOES where C_VENDA = :venda"));
        u.RealEdit29->setMoney(sum("select coalesce(sum(COMISSAO_ARQ), 0) from COMIARQ where C_VENDA = :venda"));
    }
}

void VendasLoad::completeLoaded(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    const SalesParams& p = f.params();
    const bool doc = loaded(f);
    const bool order = header(f, "TIPO") == QLatin1String("2");
    const int number = doc ? f.QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asInt() : 0;
    if (doc) {
        const kit::db::DataSet& h = f.QY_MOVIMENTO;
        const Money rt = h.field(QStringLiteral("COMISSAO_ARQ")).money();
        u.RealEdit6->setMoney(rt);
        u.RealEdit17->setMoney(rt);
        u.Label39->setText(kit::text::formatFloat(QStringLiteral("#########,0.00"), rt));
        u.RealEdit8->setMoney(h.field(QStringLiteral("COMISSAO_VEN")).money());
        u.RealEdit16->setValue(h.field(QStringLiteral("IND_COMARQ")).asDouble());

        // Only an order has a way of payment.
        f.uncheckPayment();
        const QString tipoV = header(f, "TIPO_V");
        if (order && tipoV == QLatin1String("1"))
            u.RadioButton3->setChecked(true);
        else if (order && tipoV == QLatin1String("2"))
            u.RadioButton4->setChecked(true);
        kit::db::DataSet& forms = tipoV == QLatin1String("2") ? f.Fpgto2 : f.Fpgto1;
        if (forms.isActive() && !header(f, "TIPO_PGTO").trimmed().isEmpty())
            forms.locate(QStringLiteral("CODIGO"), header(f, "TIPO_PGTO").trimmed().toInt());

        const LoadedPlan plan = DocumentLoader(f.Transtemp, f.user()).rebuildPlan(number);
        u.RealEdit15->setMoney(plan.downPayment);
        u.RealEdit14->setValue(plan.instalments);
        u.BitBtn10->setText(QStringLiteral("Fechar"));
        const Money items = u.RealEdit10->money();
        const Money discount = u.RealEdit13->money();
        // A document without item values has no discount percentage.
        u.RealEdit9->setValue(items.isZero() ? 0.0 : discount / items * 100.0);
        u.MaskEdit2->setDate(plan.firstDue.isValid() ? plan.firstDue : QDate::currentDate());

        u.bt_Orcamento->setEnabled(true);
        u.BitBtn6->setEnabled(true);
        u.BitBtn4->setEnabled(true);
        U_Vendas.RTAcumulada = rt;
        for (QRadioButton* r : {u.RadioButton1, u.RadioButton2, u.RadioButton3, u.RadioButton4})
            r->setEnabled(false);

        const bool special = header(f, "C_ESP") == QLatin1String("X");
        u.Panel20->setVisible(special);
        u.CheckBox32->setChecked(special);

        f.openRtPed(number);
        u.BitBtn63->setEnabled(true);
        u.BitBtn63->setToolTip(
            header(f, "ARQUITETO") + QStringLiteral(" - RT = ") +
            kit::text::formatFloat(QStringLiteral("#########,0.00"), h.field(QStringLiteral("IND_COMARQ")).asDouble()));
        u.Button1->setEnabled(false);
    }

    f.scratch.openItems(f.tMovitemp);
    f.setWindowTitle(kManutencaoCaption);
    f.scratch.openRoomTexts(f.Qy_X_Hamb);
    f.scratch.openInstalments(f.tParcetemp);
    f.scratch.openInstalments(f.tMpgto);
    f.item(QStringLiteral("GerarRomaneiodeEntrega1"))->setEnabled(doc && order);
    const double mj = doc ? f.QY_MOVIMENTO.field(QStringLiteral("IND_MJ")).asDouble() : 0;
    if (mj > 0) {
        u.Label111->setText(QStringLiteral("MJ = ") + kit::text::formatFloat(QStringLiteral("#########,0.00"), mj));
        u.Label111->show();
    } else {
        hideMarkup(f);
    }
    if (doc)
        u.Memo1->setPlainText(storedRemarks(f.QY_MOVIMENTO));
    f.openRtPed(number);
    u.BitBtn63->setText(order ? QStringLiteral("Consulta RT") : QStringLiteral("Inclusão de Arquitetos"));
    Q_UNUSED(p);
}

void VendasLoad::hideMarkup(TF_Vendas& f)
{
    f.ui->Label111->clear();
    f.ui->Label111->hide();
}

// ---- Derivations ------------------------------------------------------------

// A marked-up document is derived from its values before the mark-up.
bool VendasLoad::askMarkup(TF_Vendas& f, const QString& question)
{
    if (!markedUp(f))
        return true;
    if (!prompts().confirm(question))
        return false;
    undoMarkup(f.Transtemp, f.user());
    f.scratch.openItems(f.tMovitemp);
    hideMarkup(f);
    return true;
}

// What every derivation ends with: a new budget of the loaded items.
void VendasLoad::becomeDerived(TF_Vendas& f, bool clearDiscount, bool locality)
{
    Ui::TF_Vendas& u = *f.ui;
    if (locality && f.params().on1(21)) {
        TF_Vendas::choose(u.DBLookupComboBox4, header(f, "LOCAL_NOM").trimmed());
        u.DBLookupComboBox4->setEnabled(false);
    }
    f.openClient(u.Edit5->text());
    f.openCatalogue();
    f.scratch.clear(ScratchTable::Instalments);
    f.Transtemp.commitRetaining();
    f.scratch.openInstalments(f.tParcetemp);
    f.scratch.openInstalments(f.tMpgto);
    u.RealEdit15->setValue(0);
    u.RealEdit14->setValue(0);

    u.RadioButton1->setChecked(true);
    f.uncheckPayment();
    f.showState(DocumentState::Derived);
    u.BitBtn1->setEnabled(false);
    u.BitBtn4->setEnabled(false);
    u.BitBtn5->setEnabled(false);
    u.BitBtn7->setEnabled(true);
    u.BitBtn2->setEnabled(true);

    SalesState& s = U_Vendas;
    s.ComissaoAcumulada = u.RealEdit8->money();
    s.NumeroOrigem = header(f, "CODIGO").trimmed();
    s.VendaModo = QStringLiteral("1");
    u.CheckBox33->setChecked(true);
    s.OrcamentoDerivado = QStringLiteral("1");
    // Each derivation is the one chosen last: a copy chosen after the copy
    // at today's prices keeps the origin's prices (and may be majorated);
    // the one at today's prices sets it again after this.
    s.ValoresAtualizados.clear();
    u.MaskEdit1->setDate(QDate::currentDate());
    s.RTAcumulada = 0;
    s.ComissaoItemAnterior = 0;
    s.RTItemAnterior = 0;
    f.showRt();
    // The percentage goes with the value: the save takes it off the IPI of a
    // budget that has no discount.
    if (clearDiscount) {
        u.RealEdit13->setValue(0);
        u.RealEdit9->setValue(0);
    }
    u.DBGrid1->setEnabled(false);
    // The new budget's totals are its items' (joined, unraised, turned into
    // labour), as its save will price them.
    f.totalsFollowItems();
}

void VendasLoad::derive(TF_Vendas& f, bool updated)
{
    if (!loaded(f))
        return;
    if (!updated && expired(f)) {
        prompts().information(kDerivadoVencido);
        return;
    }
    if (!askMarkup(f, updated ? kMajoradoAtualizados : kMajoradoGerar))
        return;
    hideMarkup(f);
    becomeDerived(f, !updated, !updated);
    if (updated) {
        U_Vendas.ValoresAtualizados = QStringLiteral("1");
        // At the catalogue's prices of today.
        f.totalsFollowItems();
    }
}

void VendasLoad::installation(TF_Vendas& f)
{
    if (!loaded(f) || f.scratch.count(ScratchTable::Items) == 0)
        return;
    if (!prompts().confirm(kConfirmaInstalacao))
        return;
    if (convertToInstallation(f.Transtemp, f.user()) == InstallationOutcome::NothingToInstall) {
        prompts().information(kSemItensInstalacao);
        return;
    }
    f.scratch.openItems(f.tMovitemp);
    hideMarkup(f);
    becomeDerived(f, true, true);
}

void VendasLoad::numberLeft(TF_Vendas& f)
{
    JoinPanel* panel = joinPanelOf(f);
    const QString typed = panel->Edit56->text().trimmed();
    if (typed.isEmpty()) {
        panel->showBudget(std::nullopt);
        return;
    }
    const std::optional<int> number = parseBudgetNumber(typed);
    if (!number) {
        prompts().information(kNumeroOrcamentoInvalido);
        panel->showBudget(std::nullopt);
        return;
    }
    panel->showBudget(number);
}

void VendasLoad::join(TF_Vendas& f)
{
    JoinPanel* panel = joinPanelOf(f);
    // While a production order is prepared, its "Gravar" would take the
    // joined budget for the production order: nothing is joined.
    if (U_Vendas.GeraDocModo == QLatin1String("1")) {
        panel->hide();
        return;
    }
    // The number is read again: what the grids show is what is joined.
    const std::optional<int> number = parseBudgetNumber(panel->Edit56->text());
    if (!number || !loaded(f) || !budgetItemCount(f.Transtemp, *number).value_or(0)) {
        if (panel->Edit56->text().trimmed().isEmpty() || !number)
            prompts().information(kNumeroOrcamentoInvalido);
        panel->showBudget(number);
        return;
    }
    if (expired(f)) {
        prompts().information(kJuntarVencido);
        return;
    }
    const bool order = header(f, "TIPO") == QLatin1String("2");
    if (!askMarkup(f, order ? kMajoradoJuntarPedido : kMajoradoJuntarOrcamento))
        return;
    joinBudgetItems(f.Transtemp, f.user(), *number);
    f.scratch.openItems(f.tMovitemp);
    hideMarkup(f);
    becomeDerived(f, true, true);
    panel->hide();
}

// ---- the form's commands ------------------------------------------------------

void BitBtn5Click(TF_Vendas& form)
{
    VendasLoad::consult(form);
}

void GerarUmOramentoaPartirDeste1Click(TF_Vendas& form)
{
    VendasLoad::derive(form, false);
}

void GerarumOramentoaPartirDesteComValoresAtualizados1Click(TF_Vendas& form)
{
    VendasLoad::derive(form, true);
}

void GerarOramentodeInstalao1Click(TF_Vendas& form)
{
    VendasLoad::installation(form);
}

void CriarNovoJuntandoEsteaOutro1Click(TF_Vendas& form)
{
    // A user who only consults derives nothing.
    if (form.config().consultOnly)
        return;
    joinPanelOf(form)->open();
}

void Edit56Exit(TF_Vendas& form)
{
    VendasLoad::numberLeft(form);
}

void BitBtn59Click(TF_Vendas& form)
{
    VendasLoad::join(form);
}

void enableDerivations(TF_Vendas& form, bool on)
{
    // A user who only consults derives nothing ("Criar Novo Juntando Este a
    // Outro" refuses him in its own handler).
    const bool consultOnly = form.config().consultOnly;
    form.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->setEnabled(on && !consultOnly);
    form.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->setEnabled(on && !consultOnly);
    form.item(QStringLiteral("GerarOramentodeInstalao1"))->setEnabled(on && !consultOnly);
    form.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->setEnabled(on);
}

void endPreparation(TF_Vendas& form)
{
    SalesState& s = U_Vendas;
    if (s.GeraDocModo == QLatin1String("1"))
        enableDerivations(form, true);
    s.GeraDocModo.clear();
}

JoinPanel* joinPanelOf(const TF_Vendas& form)
{
    return form.findChild<JoinPanel*>(QStringLiteral("Panel32"));
}

void loadConsulted(TF_Vendas& form, int codigo)
{
    VendasLoad::consulted(form, codigo);
}

void showStoredDocument(TF_Vendas& form)
{
    VendasLoad::showStored(form);
}

void installLoad(TF_Vendas& form)
{
    auto* panel = new JoinPanel(form.IBTransaction1, &form);
    // The other budget's number typed belongs to the join of this document.
    form.documentScope().panel(panel, [panel] { panel->Edit56->clear(); });
    // The panel's data sets read through the form's transaction: they go
    // before it does.
    QObject::connect(&form.QY_MOVIMENTO, &QObject::destroyed, [p = QPointer<JoinPanel>(panel)] { delete p.data(); });
    QAction* joinItem = new QAction(QStringLiteral("Criar Novo Juntando Este a Outro"), form.PopupMenu1);
    joinItem->setObjectName(QStringLiteral("CriarNovoJuntandoEsteaOutro1"));
    form.PopupMenu1->insertAction(form.item(QStringLiteral("GerarOramentodeInstalao1")), joinItem);

    kit::ui::onClicked(form.ui->BitBtn5, &form, [&form] { BitBtn5Click(form); });
    const std::pair<const char*, void (*)(TF_Vendas&)> commands[] = {
        {"GerarUmOramentoaPartirDeste1", &GerarUmOramentoaPartirDeste1Click},
        {"GerarumOramentoaPartirDesteComValoresAtualizados1", &GerarumOramentoaPartirDesteComValoresAtualizados1Click},
        {"GerarOramentodeInstalao1", &GerarOramentodeInstalao1Click},
        {"CriarNovoJuntandoEsteaOutro1", &CriarNovoJuntandoEsteaOutro1Click},
    };
    for (const auto& [name, run] : commands) {
        QAction* a = form.item(QString::fromLatin1(name));
        a->setEnabled(true);
        kit::ui::onTriggered(a, &form, [&form, run = run] { run(form); });
    }
    kit::ui::onExit(panel->Edit56, &form, [&form] { Edit56Exit(form); });
    kit::ui::onClicked(panel->BitBtn59, &form, [&form] { BitBtn59Click(form); });
    kit::ui::onClicked(panel->BitBtn60, &form, [panel] { panel->hide(); });
}

}  // namespace sales
