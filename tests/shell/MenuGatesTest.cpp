// The menu's handlers without a window: every gate refuses or grants as the
// rights string and the master mark say, with its own refusal; caller codes
// set before the gate survive a refusal; the forms chosen by the parameter
// record and the company's CNPJ.
#include "kit/core/Settings.h"
#include "shell/CallerCodes.h"
#include "shell/menu/MenuBuilder.h"
#include "shell/menu/MenuController.h"
#include "shell/menu/MenuTable.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

using namespace shell;
using namespace shell::menu;

namespace {

// Runs the menu's handlers against FakeHost, which records opened forms and window actions instead
// of carrying them out. A test sets the user's rights or the installation's values on the host,
// activates an item by name and compares the recorded lists, the prompts and the caller codes.
// Those codes are globals, so the fixture marks them before each test. The last two tests leave
// the fixture aside: one checks the entry table's own rules, the other that a menu bar built from
// the table hands its clicks to the same controller.
const QString kStandard = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
// Dolar1 and A1 refuse with exactly this text. It is compared letter for letter, so the swapped
// letters are part of what is expected.
const QString kMisspelt = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
const QString kShort = QStringLiteral("Acesso Negado");
// The text of some of the warning boxes; menFinLanContasPagar also warns, but with the standard
// text.
const QString kBox2 = QStringLiteral("Usuário Não Autorizado - Acesso Negado...");

// A rights string of `length` characters, "N" except the given positions.
QString rightsWith(std::initializer_list<int> granted, int length = 198, QChar mark = QLatin1Char('S'))
{
    QString s(length, QLatin1Char('N'));
    // Positions count from 1 while the string counts from 0, so rightsWith({52}) marks index 51. A
    // position must lie between 1 and length.
    for (int p : granted)
        s[p - 1] = mark;
    return s;
}

struct FakeHost : MenuHost {
    // Left as default, this is the state before any login.
    Rights user;
    Installation inst;
    QStringList opened;
    // Opened forms are kept apart in opened, so a test can show that an item opened its form and
    // touched nothing in the window.
    QStringList calls;  // window-level actions, in order
    // Runs inside openForm, while the handler is still waiting, and so lets a test see codes and
    // calls as the form would find them.
    std::function<void(const QString&)> whileOpen;
    QStringList missing;  // forms not in this version

    Rights rights() const override { return user; }
    bool formAvailable(const QString& form) const override { return !missing.contains(form); }
    Installation installation() const override { return inst; }
    void openForm(const QString& form) override
    {
        // Recorded before the hook runs, so the hook already finds the form in the list. The hook
        // is tested first because calling an empty std::function throws.
        opened << form;
        if (whileOpen)
            whileOpen(form);
    }
    // The state is written into the entry itself, so that a single list proves both the order and
    // the values, as in "SpeedButton1:off" and then "busy".
    void setButtonEnabled(const QString& b, bool on) override { calls << b + (on ? ":on" : ":off"); }
    void setBusy(bool on) override { calls << (on ? QStringLiteral("busy") : QStringLiteral("idle")); }
    void openMessages(const QString& by) override { calls << QStringLiteral("messages:") + by; }
    void toggleSupportMode() override { calls << QStringLiteral("support"); }
    void closeMainWindow() override { calls << QStringLiteral("close"); }
};

class MenuGates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No handler tested here is expected to write "x", so a code that still holds it after a
        // click was not touched.
        for (QString* code : codes())
            *code = QStringLiteral("x");
    }
    // A code missing from this list would keep its value from one test or row to the next and
    // could make a later check pass by accident.
    static QVector<QString*> codes()
    {
        return {&PesqvenModo, &PesqfunModo, &PesproModo,    &PesproConsulta,
                &RecibosModo, &BpagarModo,  &PesclirecModo, &PesqforModo};
    }
    FakeHost host;
    // Must stay below host, which it is built with. The tests change host afterwards and the
    // controller sees the new values.
    MenuController menu{host};
};

// Plain is an information prompt, Warning a warning box with the caption "Atenção". Nothing covers
// both a grant and an item that stays silent.
enum class Shown { Nothing, Plain, Warning };

// One click: the item, the user's rights string and master mark, and what must follow from them.
struct GateCase {
    const char* item;
    QString libera;
    const char* master;
    const char* opens;  // nullptr: refused (or test only)
    Shown shown;
    QString text;
};

TEST_F(MenuGates, EachItemGrantsOrRefusesWithItsOwnRefusal)
{
    // ParametrosdoSistema1 shows how the two values combine. It reads position 123, so a string of
    // 120 "S" is too short and refuses an ordinary user, yet a master passes; with position 123
    // marked the ordinary user passes too. Other items ignore the master mark, and a few accept
    // nothing else.
    const GateCase cases[] = {
        {"GerarNotaFiscalContribuinte1", rightsWith({52}), "N", "TF_Vendas", Shown::Nothing, {}},
        // A master user does not pass a plain position.
        {"GerarNotaFiscalContribuinte1", rightsWith({}), "S", nullptr, Shown::Plain, kStandard},
        // A string shorter than the position refuses unless a master is admitted.
        {"ParametrosdoSistema1", QString(120, QLatin1Char('S')), "N", nullptr, Shown::Plain, kStandard},
        {"ParametrosdoSistema1", QString(120, QLatin1Char('S')), "S", "TF_Parametro", Shown::Nothing, {}},
        {"ParametrosdoSistema1", rightsWith({123}), "N", "TF_Parametro", Shown::Nothing, {}},
        // Only a capital "S" grants.
        {"Arquiteto1", rightsWith({48}, 198, QLatin1Char('s')), "N", nullptr, Shown::Plain, kStandard},
        {"Arquiteto1", rightsWith({48}), "N", "TF_Arquiteto", Shown::Nothing, {}},
        {"Dolar1", rightsWith({}), "S", nullptr, Shown::Plain, kMisspelt},
        {"Euro1", rightsWith({89}), "N", "TF_Euro", Shown::Nothing, {}},
        {"A1", rightsWith({1, 2, 3}), "N", nullptr, Shown::Plain, kMisspelt},
        {"A1", rightsWith({}), "S", "TF_Modlanc", Shown::Nothing, {}},
        {"InformarALIASparaacessoremoto1", QString(198, QLatin1Char('S')), "N", nullptr, Shown::Plain, kShort},
        {"menFinLanContasPagar", rightsWith({}), "S", nullptr, Shown::Warning, kStandard},
        {"menFinLanContasPagar", rightsWith({2}), "N", "frmPagar", Shown::Nothing, {}},
        {"menFinContasReceber", rightsWith({}), "N", nullptr, Shown::Warning, kBox2},
        {"menFinContasReceber", rightsWith({}), "S", "frmReceber", Shown::Nothing, {}},
        {"menComControle", rightsWith({}), "N", nullptr, Shown::Warning, kBox2},
        {"menSisConfig", QString(198, QLatin1Char('S')), "N", nullptr, Shown::Warning, kBox2},
        {"menSisConfig", rightsWith({}), "S", "frmConfig", Shown::Nothing, {}},
        {"menCadastrosFornecedores", rightsWith({}), "S", nullptr, Shown::Nothing, {}},
        {"menCadastrosFornecedores", rightsWith({25}), "N", "frmFornecedor", Shown::Nothing, {}},
        {"menuRelChapavendidas", rightsWith({}), "N", "frmRelChapasVendidas", Shown::Nothing, {}},
        {"btnDashboard", rightsWith({191}), "N", "frmDashboard", Shown::Nothing, {}},
        {"SpeedButton6", rightsWith({}), "S", nullptr, Shown::Plain, kStandard},
        // Test-only items act on nothing once granted.
        {"LanamentodaDatadeEntrega1", rightsWith({79}), "N", nullptr, Shown::Nothing, {}},
        {"ContratodeVenda1", rightsWith({}), "N", nullptr, Shown::Plain, kStandard},
        // No gate: the user register item of the first access.
        {"ManutenodoCadastrodeUsurios1", QString(), "", "TF_Usuario", Shown::Nothing, {}},
        // The SQL console runs any statement: masters only, whatever the rights.
        {"CorreodoArquivodeProduo1", QString(198, QLatin1Char('S')), "N", nullptr, Shown::Plain, kStandard},
        {"CorreodoArquivodeProduo1", rightsWith({}), "S", "TF_Sql", Shown::Nothing, {}},
        // Handlers that do nothing, whoever clicks.
        {"menSisAtualizacao", rightsWith({}), "N", nullptr, Shown::Nothing, {}},
        {"QG1", rightsWith({}), "N", nullptr, Shown::Nothing, {}},
        {"SituaodoEstoque1", rightsWith({}), "N", nullptr, Shown::Nothing, {}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.item);
        host.user = Rights(c.libera, QString::fromLatin1(c.master));
        // The host is shared by all the rows, so a form left from the row before would spoil the
        // comparison.
        host.opened.clear();
        // A new guard for each row keeps one row's expected prompt from being used up by the next.
        testsupport::ScriptedPromptsGuard prompts;
        if (c.shown == Shown::Plain)
            prompts->expectInformation(c.text);
        else if (c.shown == Shown::Warning)
            prompts->expectWarning(c.text);
        menu.activate(QString::fromLatin1(c.item));
        // With opens null the list must be empty, which covers refusals as well as items that are
        // granted and open nothing.
        EXPECT_EQ(host.opened, c.opens ? QStringList{QString::fromLatin1(c.opens)} : QStringList());
        if (c.shown == Shown::Warning) {
            // value(0) gives an empty record if no prompt was shown, so the row fails on the
            // caption instead of reading past the list.
            EXPECT_EQ(prompts->shown().value(0).caption, QStringLiteral("Atenção"));
        }
    }
}

TEST_F(MenuGates, NothingNeedingARightRunsBeforeTheLogin)
{
    host.user = Rights();  // nobody logged in
    for (const char* item : {"btnDashboard", "GerarNotaFiscalContribuinte1", "LanamentosdeCrdito1"}) {
        SCOPED_TRACE(item);
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(kStandard);
        menu.activate(QString::fromLatin1(item));
    }
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(kBox2);
    menu.activate(QStringLiteral("menSisConfig"));
    // The list is not cleared in between, so this single check covers the three items of the loop
    // and menSisConfig.
    EXPECT_TRUE(host.opened.isEmpty());
}

// One click and the single caller code to look at afterwards; code points at the global itself, so
// it is read only after the handler has run.
struct CodeCase {
    const char* item;
    bool granted;
    QString* code;
    const char* after;  // the code's value after the click ("x": untouched)
};

TEST_F(MenuGates, CallerCodesSetBeforeTheGateSurviveARefusal)
{
    // The first group writes its code before asking for the right: ManutenodeRuas1 leaves "2"
    // although it is refused. The second group asks first, so a refusal leaves "x". An item such
    // as Recebimento1 sets two codes and therefore has two rows.
    const CodeCase cases[] = {
        {"ManutenodeRuas1", false, &PesqfunModo, "2"},
        {"SpeedButton3", false, &PesqfunModo, "2"},
        {"Arquitetos1", false, &PesqfunModo, "2"},
        {"Funcionarios1", false, &PesqfunModo, "1"},
        {"BaixadeContasaPagar1", false, &BpagarModo, "2"},
        {"LanamentodeCompras1", false, &PesproModo, "2"},
        // Codes set after the grant stay as they were on a refusal ...
        {"Fornecedores1", false, &PesqforModo, "x"},
        {"Recebimento1", false, &RecibosModo, "x"},
        {"ExtratodeVendedor1", false, &PesqvenModo, "x"},
        {"EmissodeRecibos1", false, &RecibosModo, "x"},
        // ... and are set once it passes.
        {"Fornecedores1", true, &PesqforModo, "1"},
        {"LanamentosdeContasaPagar1", true, &PesqforModo, "2"},
        {"Recebimento1", true, &RecibosModo, "1"},
        {"Recebimento1", true, &PesclirecModo, "1"},
        {"EmissodeRecibos1", true, &RecibosModo, "2"},
        {"ExtratodeVendedor1", true, &PesqvenModo, "1"},
        {"RelatriodeProduoporMedidor1", true, &PesqvenModo, "2"},
        {"LanamentodeDbitosParaoCliente1", true, &PesclirecModo, "2"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.item);
        // Puts every code back to "x" for each row. Several rows in a run expect "2" in
        // PesqfunModo, and without this the later ones would pass on what the first one left.
        SetUp();
        // The granted user holds every position but is no master, so the grant comes from the
        // rights string alone.
        host.user = c.granted ? Rights(QString(198, QLatin1Char('S')), QStringLiteral("N")) : Rights();
        testsupport::ScriptedPromptsGuard prompts;
        if (!c.granted)
            prompts->expectInformation(kStandard);
        menu.activate(QString::fromLatin1(c.item));
        EXPECT_EQ(*c.code, QString::fromLatin1(c.after));
    }
}

TEST_F(MenuGates, ClientDebitsOnlySetsItsCode)
{
    host.user = Rights(rightsWith({84}), QStringLiteral("N"));
    // Position 84 is granted, yet the handler ends after writing the code; an empty list of forms
    // is the right result here and no sign of a refusal.
    menu.activate(QStringLiteral("LanamentodeDbitosParaoCliente1"));
    EXPECT_EQ(PesclirecModo, QStringLiteral("2"));
    EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(MenuGates, ProductsButtonConsultsPricesAndLeavesThePickerForTheSalesForm)
{
    host.user = Rights(rightsWith({125}), QStringLiteral("N"));
    QString modeWhileOpen, consultWhileOpen;
    // The handler writes both codes again when the form closes, so the values the form works with
    // can only be caught from inside openForm.
    host.whileOpen = [&](const QString&) {
        modeWhileOpen = PesproModo;
        consultWhileOpen = PesproConsulta;
    };
    menu.activate(QStringLiteral("SpeedButton2"));
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("TF_Pespro")});
    EXPECT_EQ(consultWhileOpen, QStringLiteral("1"));
    EXPECT_EQ(modeWhileOpen, QStringLiteral("2"));
    // A sales form opened later gets the picker's choice back.
    EXPECT_EQ(PesproModo, QStringLiteral("1"));
    EXPECT_EQ(PesproConsulta, QString());
}

TEST_F(MenuGates, SalesButtonIsBusyAndDisabledWhileTheSalesFormIsOpen)
{
    host.user = Rights(rightsWith({52}), QStringLiteral("N"));
    // Given a value beforehand, so that the empty string checked below proves the button cleared
    // it.
    PesproConsulta = QStringLiteral("1");
    QStringList callsWhileOpen;
    // Copies the calls made up to the moment the form opens; what the handler does afterwards is
    // only in host.calls.
    host.whileOpen = [&](const QString&) { callsWhileOpen = host.calls; };
    menu.activate(QStringLiteral("SpeedButton1"));
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("TF_Vendas")});
    EXPECT_EQ(callsWhileOpen, (QStringList{QStringLiteral("SpeedButton1:off"), QStringLiteral("busy")}));
    // The first two entries are the ones checked above. After the form closes the indicator goes
    // first and then the button comes back, giving off, busy, idle, on in all.
    EXPECT_EQ(host.calls.mid(2), (QStringList{QStringLiteral("idle"), QStringLiteral("SpeedButton1:on")}));

    // No sales form in this version: the indicator goes before the placeholder.
    host.calls.clear();
    // With the form missing, openForm is still called, but "idle" now comes before it, so the
    // indicator is already gone when the placeholder message would show.
    host.missing = QStringList{QStringLiteral("TF_Vendas")};
    menu.activate(QStringLiteral("SpeedButton1"));
    EXPECT_EQ(callsWhileOpen,
              (QStringList{QStringLiteral("SpeedButton1:off"), QStringLiteral("busy"), QStringLiteral("idle")}));
    host.missing.clear();
    EXPECT_EQ(PesproModo, QStringLiteral("1"));
    EXPECT_EQ(PesproConsulta, QString());

    // The menu item opens the same form and touches nothing else.
    host.calls.clear();
    // Marked again because the button has just left "1" here; an unchanged "x" shows that the menu
    // item does not set the picker's code.
    PesproModo = QStringLiteral("x");
    menu.activate(QStringLiteral("GerarNotaFiscalContribuinte1"));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(PesproModo, QStringLiteral("x"));
}

// The installation values that decide which form opens, and the forms expected in the order they
// open.
struct ChoiceCase {
    const char* item;
    const char* entrega;
    int limMed;
    const char* cnpj;
    QStringList opens;
};

TEST_F(MenuGates, FormsChosenByTheParameterRecordAndTheCompany)
{
    // For OrdemdeProduoServio1 the value "0" opens TF_Ordprod; "1" and "2" open TF_Vendas_rm, or
    // TF_Vendas_rmd for one CNPJ; "3" opens TF_Vendas_and; "5" and an empty value open nothing.
    // AgendadeMedio1 goes by LIM_MED: 0 and -2 give TF_Medicao_01, 3 gives TF_Medicao.
    // ExportarExcel1 opens TF_Excels in each row, after a company's own form where there is one.
    const ChoiceCase cases[] = {
        {"OrdemdeProduoServio1", "0", 0, "11.111.111/0001-11", {"TF_Ordprod"}},
        {"OrdemdeProduoServio1", "1", 0, "11.111.111/0001-11", {"TF_Vendas_rm"}},
        {"OrdemdeProduoServio1", "2", 0, "11.111.111/0001-11", {"TF_Vendas_rm"}},
        {"OrdemdeProduoServio1", "2", 0, "90.000.031/0001-31", {"TF_Vendas_rmd"}},
        {"OrdemdeProduoServio1", "1", 0, "90.000.031/0001-31", {"TF_Vendas_rmd"}},
        {"OrdemdeProduoServio1", "3", 0, "90.000.031/0001-31", {"TF_Vendas_and"}},
        {"OrdemdeProduoServio1", "5", 0, "11.111.111/0001-11", {}},
        {"OrdemdeProduoServio1", "", 0, "11.111.111/0001-11", {}},
        {"OrdemdeEntrega1", "0", 0, "11.111.111/0001-11", {"TF_Ordentr"}},
        {"AgendadeMedio1", "0", 0, "11.111.111/0001-11", {"TF_Medicao_01"}},
        {"AgendadeMedio1", "0", -2, "11.111.111/0001-11", {"TF_Medicao_01"}},
        {"AgendadeMedio1", "0", 3, "11.111.111/0001-11", {"TF_Medicao"}},
        {"DemonstrativodeResultadosporPerodo1", "0", 0, "90.000.034/0001-34", {"TF_Result_dreg"}},
        {"DemonstrativodeResultadosporPerodo1", "0", 0, "11.111.111/0001-11", {"TF_Result_dre"}},
        {"DE1", "0", 0, "90.000.034/0001-34", {"TF_Result_dre"}},
        {"ExportarExcel1", "0", 0, "90.000.033/0001-33", {"TF_Excel", "TF_Excels"}},
        {"ExportarExcel1", "0", 0, "90.000.009/0001-09", {"TF_ExcelKv", "TF_Excels"}},
        {"ExportarExcel1", "0", 0, "90.000.032/0001-32", {"TF_ExcelQD", "TF_Excels"}},
        {"ExportarExcel1", "0", 0, "11.111.111/0001-11", {"TF_Excels"}},
        // Punctuation is part of the comparison.
        {"ExportarExcel1", "0", 0, "90000033000133", {"TF_Excels"}},
    };
    host.user = Rights(QString(198, QLatin1Char('S')), QStringLiteral("N"));
    for (const ChoiceCase& c : cases) {
        // The trace names all the inputs, since the item alone does not tell the rows apart.
        SCOPED_TRACE(QStringLiteral("%1 ENTREGA=%2 LIM_MED=%3 %4")
                         .arg(c.item, c.entrega)
                         .arg(c.limMed)
                         .arg(c.cnpj)
                         .toStdString());
        // Starts from default values, so that nothing set for the row before takes part in the
        // choice.
        host.inst = {};
        host.inst.entrega = QString::fromLatin1(c.entrega);
        host.inst.limMed = c.limMed;
        host.inst.cnpj = QString::fromLatin1(c.cnpj);
        host.opened.clear();
        menu.activate(QString::fromLatin1(c.item));
        EXPECT_EQ(host.opened, c.opens);
    }
}

TEST_F(MenuGates, DeliveryOrderOutsideTheInitialModelSaysSo)
{
    // The right is granted, so the message comes from ENTREGA alone: "2" is refused here, while
    // "0" opens TF_Ordentr in the table above.
    host.user = Rights(rightsWith({121}), QStringLiteral("N"));
    host.inst.entrega = QStringLiteral("2");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Seu sistema não esta parametrizado para esta operação"));
    menu.activate(QStringLiteral("OrdemdeEntrega1"));
    EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(MenuGates, ExitAsksAndTheToolBarExitDoesNot)
{
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), false);
        menu.activate(QStringLiteral("Sair1"));
        // After No the host must not have been told to close; the same item closes it once the
        // answer is Yes.
        EXPECT_TRUE(host.calls.isEmpty());
        prompts->expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), true);
        menu.activate(QStringLiteral("Sair1"));
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("close")});
    }
    host.calls.clear();
    // These three run after the guard has gone and have no prompt scripted: each goes straight to
    // the host, and BitBtn1 passes its own name along.
    menu.activate(QStringLiteral("SpeedButton4"));
    menu.activate(QStringLiteral("btnModoSuporte"));
    menu.activate(QStringLiteral("BitBtn1"));
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("close"), QStringLiteral("support"), QStringLiteral("messages:BitBtn1")}));
}

TEST_F(MenuGates, BackupProgramIsTheConfiguredOneAndAFailureIsReported)
{
    struct Case {
        QString program;
        QString message;  // empty: started
    } cases[] = {
        {QString(), QStringLiteral("O programa de backup não está configurado.")},
        {QStringLiteral("/nao/existe/backup"),
         QStringLiteral("Não foi possível iniciar o programa de backup: /nao/existe/backup")},
        {QStringLiteral("/bin/true"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        // Set just before each click, so the handler has to read the setting when it runs and not
        // once at construction.
        kit::settings().setValue(QStringLiteral("programas/backup"), c.program);
        testsupport::ScriptedPromptsGuard prompts;
        // /bin/true exists and ends at once, so that row starts a program and expects no warning.
        if (!c.message.isEmpty())
            prompts->expectWarning(c.message);
        menu.activate(QStringLiteral("GerarBackup1"));
    }
    // The settings are shared by the whole process; a value left here would reach the tests that
    // run later.
    kit::settings().remove(QStringLiteral("programas/backup"));
}

TEST(MenuTable, EveryEntryHasAPlaceAndEveryFormAName)
{
    QSet<QString> names;
    for (const Entry& e : entries()) {
        SCOPED_TRACE(e.name.toStdString());
        // Entries and actions are looked up by name, so a repeated name would leave one of them
        // out of reach.
        EXPECT_FALSE(names.contains(e.name)) << "repeated name";
        names.insert(e.name);
        if (e.kind == EntryKind::Item) {
            // An item must hang under an existing entry that is not a tool bar button. The pointer
            // is asserted because the next check dereferences it.
            const Entry* parent = findEntry(e.parent);
            ASSERT_NE(parent, nullptr);
            EXPECT_NE(parent->kind, EntryKind::Button);
        } else {
            EXPECT_TRUE(e.parent.isEmpty());
        }
        if (e.action == Action::Form) {
            // Compares two truths, so it holds both ways: a Newer entry must start with "frm" and
            // any other must not. The test minds the case, so a name like TFrmIndexa counts as an
            // older one.
            EXPECT_FALSE(e.form.isEmpty());
            // Newer forms go by their form name, older ones by their class.
            EXPECT_EQ(e.launch == Launch::Newer, e.form.startsWith(QLatin1String("frm")));
        }
    }
    // The list has to include forms that a handler picks while running, such as TF_Vendas_rmd, and
    // not only those named in an entry's form field.
    const QStringList forms = formsOpened();
    for (const char* f : {"TF_Vendas_rmd", "TF_Excels", "frmHistorico", "TF_Arqlog", "TF_Agenda_IN", "TFrmIndexa"})
        EXPECT_TRUE(forms.contains(QString::fromLatin1(f))) << f;
}

}  // namespace

namespace {

TEST(MenuBarOnAWindow, EveryEntryIsAnActionThatRunsItsHandler)
{
    FakeHost host;
    MenuController controller(host);
    QMenuBar bar;
    QToolBar tools;
    // Built last from the bars and the controller, and so destroyed before them.
    MenuBar menus(bar, tools, controller);
    for (const Entry& e : entries()) {
        SCOPED_TRACE(e.name.toStdString());
        QAction* a = menus.action(e.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), e.caption);
        EXPECT_EQ(a->isVisible(), e.visible);
        // An entry can have several separators above it, each with its own action, found by the
        // entry's name and an index.
        for (int i = 0; i < e.separators.size(); ++i)
            ASSERT_NE(menus.action(separatorAbove(e.name, i)), nullptr);
    }
    // The state of the rules reaches the actions.
    MenuState s = MenuState::initial();
    // The rules change only the MenuState value; the actions follow when applyState copies it
    // over.
    applyStartRules(s, {QString(), QString(), QStringLiteral("0"), 0, 0, QStringLiteral("90.000.014/0001-14")});
    menus.applyState(s);
    EXPECT_TRUE(menus.action(QStringLiteral("ransportador1"))->isVisible());
    EXPECT_TRUE(menus.action(separatorAbove(QStringLiteral("NF1")))->isVisible());
    EXPECT_FALSE(menus.action(QStringLiteral("SpeedButton1"))->isEnabled());

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), true);
    menus.action(QStringLiteral("Sair1"))->trigger();
    // The rights are replaced after the controller was built, so the click below passes only if
    // the controller asks the host each time.
    host.user = Rights(QString(198, QLatin1Char('S')), QStringLiteral("N"));
    menus.action(QStringLiteral("ransportador1"))->trigger();
    // Only Sair1 shows up among the window calls; the form opened by ransportador1 is in the other
    // list.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("close")});
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("TF_Transporte")});
}

}  // namespace
