// The architect's RT: the checks of the percentage (negative, the RT table
// of its firm, the architect without RT, the limit), its release by a
// master's password, the split among several architects, and what leaving
// the client name shows.
#include "../load/LoadFixture.h"
#include "SalesFormFixture.h"

#include "sales/form/ArchitectRt.h"
#include "sales/load/DocumentLoader.h"
#include "sales/save/SalesSave.h"

#include "shell/Passwords.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"

#include <QAction>
#include <QApplication>

using namespace sales;
using namespace salesformtest;

namespace {

class ArchitectRtTest : public SalesFormTest {
protected:
    void user(const char* code, const char* name, const char* master, const char* password)
    {
        insert("USUARIOS", {{"CODIGO", code},
                            {"NOME", name},
                            {"MASTER", master},
                            {"SENHA_HASH", shell::hashPassword(shell::normalisePassword(password))}});
    }
};

struct RtCheckCase {
    const char* name;
    double percent;
    const char* cnpj;
    bool obligatory;  // CONTROLE1 22
    bool noRtArchitect;
    double limit;
    const char* refusal;
    bool release;
};

TEST(ArchitectRtChecks, ThePercentageAsItIsLeft)
{
    const QList<double> tabRt{3, 5};
    const RtCheckCase cases[] = {
        {"negative", -1, "", false, false, 0, "O índice de RT não pode ser negativo", false},
        {"in the firm's table", 5, "90.000.002/0001-02", false, false, 0, nullptr, false},
        {"not in the firm's table", 4, "90.000.002/0001-02", false, false, 0, "Indice de RT não encontrado", false},
        {"other firms have no table", 4, "90.000.001/0001-01", false, false, 0, nullptr, false},
        {"obligatory and missing", 0, "", true, false, 0, "É obrigatório informar o indice de RT", false},
        {"an architect without RT needs none", 0, "", true, true, 0, nullptr, false},
        {"above the limit asks a release", 8, "", false, false, 5, nullptr, true},
        {"at the limit passes", 5, "", false, false, 5, nullptr, false},
    };
    for (const RtCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        SalesParams p;
        p.controle1 = QString(100, u'F');
        if (c.obligatory)
            p.controle1[21] = u'V';
        p.limiRt = c.limit;
        const RtCheck r =
            ArchitectRt::checkPercent(c.percent, p, QString::fromLatin1(c.cnpj), tabRt, true, c.noRtArchitect);
        EXPECT_EQ(r.refusal, c.refusal ? QString::fromUtf8(c.refusal) : QString());
        EXPECT_EQ(r.release, c.release);
        EXPECT_EQ(r.done, !c.refusal && !c.release);
    }
}

TEST_F(ArchitectRtTest, APercentAboveTheLimitStandsOnlyWithAMastersPassword)
{
    user("00009", "CHEFE", "S", "chefe1");
    user("00010", "LUIS", "N", "luis1");
    param(QStringLiteral("LIMIRT"), 5);
    TF_Vendas& f = open();
    startNew();
    TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
    f.SpeedButton3Click();
    EXPECT_TRUE(f.ui->Panel5->isVisibleTo(&f));

    f.ui->RealEdit16->setValue(8);
    f.RealEdit16Exit();
    ASSERT_TRUE(f.ui->Panel19->isVisibleTo(&f));
    f.ui->Edit29->setText(QStringLiteral("chefe1"));
    f.Edit29Exit();
    EXPECT_EQ(f.ui->RealEdit16->value(), 8.0);
    EXPECT_FALSE(f.ui->Panel19->isVisibleTo(&f));
    EXPECT_FALSE(f.ui->Panel5->isVisibleTo(&f));

    // Another user's password: continue with 0, or go back to the percentage.
    f.RealEdit16Exit();
    f.ui->Edit29->setText(QStringLiteral("luis1"));
    prompts->expectConfirm(QStringLiteral("Indice Não Autorizado...Continuar com indice = 0.00"), false);
    f.Edit29Exit();
    EXPECT_EQ(f.ui->RealEdit16->value(), 8.0);
    f.RealEdit16Exit();
    f.ui->Edit29->setText(QStringLiteral("luis1"));
    prompts->expectConfirm(QStringLiteral("Indice Não Autorizado...Continuar com indice = 0.00"), true);
    f.Edit29Exit();
    EXPECT_EQ(f.ui->RealEdit16->value(), 0.0);

    // Nobody's password: 0.
    f.ui->RealEdit16->setValue(8);
    f.RealEdit16Exit();
    f.ui->Edit29->setText(QStringLiteral("' or 1=1 --"));
    prompts->expectInformation(QStringLiteral("Usuario Não Localizado"));
    f.Edit29Exit();
    EXPECT_EQ(f.ui->RealEdit16->value(), 0.0);
}

// Escape in "Cliente:" takes the architect and the RT index away: the
// document's total follows at once, so a plan made from it is the one the
// save prices.
TEST_F(ArchitectRtTest, EscapeInTheClientTakesTheRtOutOfTheTotalToo)
{
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    const kit::text::Money plain = f.ui->RealEdit11->money();
    ASSERT_GT(plain.sign(), 0);
    TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
    f.SpeedButton3Click();
    f.ui->RealEdit16->setValue(10);
    f.RealEdit16Exit();
    ASSERT_NE(f.ui->RealEdit11->money(), plain);

    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.ui->Edit2->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.ui->Edit2, &esc);
    EXPECT_EQ(f.ui->RealEdit16->value(), 0.0);
    EXPECT_TRUE(f.ui->DBLookupComboBox2->currentText().isEmpty());
    EXPECT_EQ(f.ui->RealEdit11->money(), plain);
}

// The limit 10, the index 15 typed and "&Gravar" clicked: leaving the box
// opened the release panel, and the click does not store the document
// past it; the panel asks again. Released by a master, it is stored, and a
// stored index saves again as it is.
TEST_F(ArchitectRtTest, AnRtAboveTheLimitIsNotSavedPastItsRelease)
{
    user("00009", "CHEFE", "S", "chefe1");
    param(QStringLiteral("LIMIRT"), 10);
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
    f.SpeedButton3Click();
    f.ui->RealEdit16->setValue(15);
    f.RealEdit16Exit();
    ASSERT_TRUE(f.ui->Panel19->isVisibleTo(&f));
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    f.ui->BitBtn2->setEnabled(true);
    f.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVIMENTO"), 0);
    EXPECT_TRUE(f.ui->Panel19->isVisibleTo(&f));

    f.ui->Edit29->setText(QStringLiteral("chefe1"));
    f.Edit29Exit();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    ASSERT_EQ(count("MOVIMENTO"), 1);
    EXPECT_DOUBLE_EQ(scalar("select IND_COMARQ from MOVIMENTO").toDouble(), 15.0);

    // Altered and saved again: the stored index stands released.
    f.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_FALSE(f.ui->Panel19->isVisibleTo(&f));
}

TEST_F(ArchitectRtTest, SeveralArchitectsShareTheTotalRt)
{
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    switches({}, {86});
    TF_Vendas& f = open();
    prompts->expectInformation(QStringLiteral("Orçamento não está em edição"));
    f.BitBtn63Click();
    startNew();
    f.BitBtn63Click();
    ASSERT_TRUE(f.ui->Panel35->isVisibleTo(&f));
    f.ui->RealEdit73->setValue(5);
    auto add = [&](const char* architect, double index) {
        f.ui->Edit61->setText(QString::fromLatin1(architect).left(3));
        f.BitBtn65Click();
        f.BitBtn66Click();
        f.ui->RealEdit75->setValue(index);
        f.SpeedButton19Click();
    };
    add("CLARA", 3);
    EXPECT_EQ(f.ui->RealEdit74->value(), 3.0);
    prompts->expectInformation(QStringLiteral("Indice Invalido"));
    add("BRUNO", 2.5);
    add("BRUNO", 2);
    EXPECT_EQ(f.ui->RealEdit74->value(), 5.0);
    EXPECT_EQ(count("RTPED", "where USUARIO = 7"), 2);
    EXPECT_DOUBLE_EQ(scalar("select sum(INDICE) from RTPED").toDouble(), 5.0);
    EXPECT_EQ(scalar("select CODARQ from RTPED where ARQUITETO = 'BRUNO'").toInt(), 2);

    prompts->expectConfirm(QStringLiteral("Confirma excluir este lançamento de RT?"), true);
    f.SpeedButton20Click();
    EXPECT_EQ(f.ui->RealEdit74->value(), 3.0);
    EXPECT_EQ(count("RTPED"), 1);
    f.BitBtn64Click();
    EXPECT_EQ(f.ui->RealEdit16->value(), 5.0);
    EXPECT_EQ(f.architect(), QStringLiteral("CLARA"));
}

// A "+" the database refuses, pressed again once the refusal has passed,
// stores the share once: the refused row is not stored beside it.
TEST_F(ArchitectRtTest, AShareWhosePlusWasRefusedIsStoredOnce)
{
    exec("create exception E_RECUSA_RT 'recusado'");
    exec(
        "create trigger T_RECUSA_RT for RTPED before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_RT; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    switches({}, {86});
    TF_Vendas& f = open();
    startNew();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    f.ui->Edit61->setText(QStringLiteral("CLA"));
    f.BitBtn65Click();
    f.BitBtn66Click();
    f.ui->RealEdit75->setValue(3);
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    f.ui->SpeedButton19->click();
    EXPECT_EQ(f.ui->RealEdit74->value(), 0.0);
    refusing("");
    f.ui->SpeedButton19->click();
    EXPECT_EQ(f.ui->RealEdit74->value(), 3.0);
    EXPECT_EQ(count("RTPED"), 1);
    EXPECT_DOUBLE_EQ(scalar("select sum(INDICE) from RTPED").toDouble(), 3.0);
}

// "+" in the RT panel: architect (by the start of its name) and share.
void addArchitect(TF_Vendas& f, const char* architect, double index)
{
    f.ui->Edit61->setText(QString::fromLatin1(architect).left(3));
    f.BitBtn65Click();
    f.BitBtn66Click();
    f.ui->RealEdit75->setValue(index);
    f.SpeedButton19Click();
}

// The save links the architects its panel holds, and no others: those given
// on an abandoned budget stay out of the next one.
TEST_F(ArchitectRtTest, TheSaveLinksOnlyTheArchitectsOfItsPanel)
{
    switches({30}, {61, 86});
    TF_Vendas& f = open();
    startNew();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 3);
    ASSERT_EQ(count("RTPED"), 1);
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();

    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 2);
    ASSERT_EQ(count("RTPED"), 2);
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    ASSERT_EQ(count("MOVIMENTO"), 1);
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO")}};
    EXPECT_EQ(count("RTPED", "where C_VENDA = :c and INDICE = 2", c), 1);
    EXPECT_EQ(count("RTPED", "where coalesce(C_VENDA, 0) = 0 and INDICE = 3"), 1);
}

// A stored budget of CLARA at 3 of 5: "+" XAVIER then "Cancelar" leaves the
// document's architects as stored, and so does "-" CLARA then "Cancelar";
// "-" CLARA then "&Gravar" takes her off with the save.
TEST_F(ArchitectRtTest, CancellingAnAlterationKeepsTheStoredArchitects)
{
    switches({30}, {61, 86});
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "XAVIER"}});
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 3);
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    ASSERT_EQ(count("MOVIMENTO"), 1);
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO")}};
    const auto architects = [&] {
        return scalar(
                   "select list(ARQUITETO || ' ' || cast(INDICE as integer), ', ') from (select ARQUITETO, INDICE from "
                   "RTPED "
                   "where C_VENDA = :c order by CODIGO)",
                   c)
            .toString();
    };
    ASSERT_EQ(architects(), QStringLiteral("CLARA 3"));
    // Cancelled, the document is consulted again.
    const auto cancel = [&] {
        prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
        f.BitBtn7Click();
        const int code = c.value(QStringLiteral("c")).toInt();
        ASSERT_TRUE(DocumentLoader(f.Transtemp, f.user()).load(code));
        f.openHeader(code);
        f.documentLoaded();
    };
    const auto removeClara = [&] {
        f.BitBtn4Click();
        f.BitBtn63Click();
        ASSERT_TRUE(f.Qy_RtPed.locate(QStringLiteral("ARQUITETO"), QStringLiteral("CLARA")));
        prompts->expectConfirm(QStringLiteral("Confirma excluir este lançamento de RT?"), true);
        f.SpeedButton20Click();
        EXPECT_EQ(f.ui->RealEdit74->value(), 0.0);
    };

    f.BitBtn4Click();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "XAVIER", 2);
    cancel();
    EXPECT_EQ(architects(), QStringLiteral("CLARA 3"));

    removeClara();
    cancel();
    EXPECT_EQ(architects(), QStringLiteral("CLARA 3"));

    removeClara();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(architects(), QString());
}

// "-" in the RT panel: a share numbered for another document stays. A
// budget made from another shows the origin's number, so the origin's
// listed shares may go from its panel (the origin keeps them).
TEST(ArchitectRtChecks, OnlyTheSharesOfTheDocumentBeingEditedMayGo)
{
    const struct {
        const char* name;
        QVariant row;  // RTPED.C_VENDA
        const char* box;
        bool allowed;
    } cases[] = {
        {"given on this edit", QVariant(), "50", true},
        {"given on a new document", QVariant(), "", true},
        {"the document's own", 50, "50", true},
        {"another document's", 40, "50", false},
        {"the origin's, on a derived budget", 50, "50", true},
        {"given on the derived budget", QVariant(), "50", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchitectRt::removeAllowed(c.row, QString::fromLatin1(c.box)), c.allowed) << c.name;
}

class ArchitectOfADerivedBudget : public salesloadtest::LoadTest {};

// A derived budget shows its origin's architects: they stay the origin's,
// the new budget gets a copy of those it still lists, and the one given
// with "+" belongs to the new budget once saved.
TEST_F(ArchitectOfADerivedBudget, KeepsTheOriginsRowsAndGetsItsOwn)
{
    switches({30}, {61, 86});
    storeHeader(50, "1", {{"VALOR", 100}, {"PRENTREGA", "20 DIAS"}});
    storeItem(50, 900, "SALA", "CUBA INOX", 100);
    for (int row : {1, 2})
        insert("RTPED", {{"CODIGO", 100 + row},
                         {"C_VENDA", 50},
                         {"CODCLI", 1},
                         {"CODARQ", 1},
                         {"ARQUITETO", "CLARA"},
                         {"INDICE", 1.0}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    ASSERT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 2);
    EXPECT_EQ(count("RTPED", "where coalesce(C_VENDA, 0) = 0"), 1) << "no number before the save";
    // "-" on the origin's share leaves it out of the new budget: the origin
    // keeps it. A share given on this edit may go.
    ASSERT_TRUE(f.Qy_RtPed.locate(QStringLiteral("CODIGO"), 101));
    prompts->expectConfirm(kConfirmaExcluirRt, true);
    f.SpeedButton20Click();
    EXPECT_EQ(count("RTPED", "where C_VENDA = 50"), 2);
    const double launched = f.ui->RealEdit74->value();
    addArchitect(f, "CLARA", 0.5);
    ASSERT_TRUE(f.Qy_RtPed.locate(QStringLiteral("CODIGO"), scalar("select CODIGO from RTPED where INDICE = 0.5")));
    prompts->expectConfirm(kConfirmaExcluirRt, true);
    f.SpeedButton20Click();
    EXPECT_EQ(count("RTPED", "where INDICE = 0.5"), 0);
    EXPECT_EQ(f.ui->RealEdit74->value(), launched);

    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    ASSERT_EQ(count("MOVIMENTO"), 2);
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO where CODIGO <> 50")}};
    EXPECT_EQ(count("RTPED", "where C_VENDA = 50"), 2);
    EXPECT_EQ(count("RTPED", "where C_VENDA = :c and INDICE = 2", c), 1);
    // The origin's other share, still listed, is the new budget's too.
    EXPECT_EQ(count("RTPED", "where C_VENDA = :c and INDICE = 1", c), 1);
    EXPECT_EQ(count("RTPED", "where C_VENDA = :c", c), 2);
}

// Budget 50 split CLARA 3, BRUNO 2 of an RT of 5, a budget made from it: the
// split the panel lists is the new budget's too, under rows of its own, and
// "-" on one of them leaves that architect out of the new budget only; the
// origin keeps its two rows either way.
TEST_F(ArchitectOfADerivedBudget, CarriesTheOriginsSplit)
{
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    insert("ARQUITETO", {{"CODIGO", 3}, {"DESCRICAO", "XAVIER"}});
    switches({30}, {61, 86});
    storeHeader(50, "1", {{"VALOR", 100}, {"PRENTREGA", "20 DIAS"}, {"IND_COMARQ", 5}, {"ARQUITETO", "CLARA"}});
    storeItem(50, 900, "SALA", "CUBA INOX", 100);
    insert("RTPED",
           {{"CODIGO", 101}, {"C_VENDA", 50}, {"CODCLI", 1}, {"CODARQ", 1}, {"ARQUITETO", "CLARA"}, {"INDICE", 3.0}});
    insert("RTPED",
           {{"CODIGO", 102}, {"C_VENDA", 50}, {"CODCLI", 1}, {"CODARQ", 2}, {"ARQUITETO", "BRUNO"}, {"INDICE", 2.0}});
    const auto split = [&](const QVariant& document) {
        return scalar(
                   "select list(ARQUITETO || ' ' || cast(INDICE as integer), ', ') from (select ARQUITETO, "
                   "INDICE from RTPED where C_VENDA = :c order by ARQUITETO)",
                   {{"c", document}})
            .toString();
    };
    TF_Vendas& f = open();
    const struct {
        const char* name;
        const char* takenOff;  // "-" on the listed share of this architect
        const char* given;     // then "+" with this architect
        const char* expected;
    } cases[] = {
        {"kept as listed", nullptr, nullptr, "BRUNO 2, CLARA 3"},
        {"one taken off, another given", "BRUNO", "XAVIER", "CLARA 3, XAVIER 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        consult(QStringLiteral("50"));
        f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
        ASSERT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
        f.BitBtn63Click();
        EXPECT_EQ(f.ui->RealEdit74->value(), 5.0);
        if (c.takenOff) {
            ASSERT_TRUE(f.Qy_RtPed.locate(QStringLiteral("ARQUITETO"), QString::fromLatin1(c.takenOff)));
            prompts->expectConfirm(kConfirmaExcluirRt, true);
            f.SpeedButton20Click();
            EXPECT_EQ(f.ui->RealEdit74->value(), 3.0);
        }
        if (c.given)
            addArchitect(f, c.given, 2);
        f.BitBtn64Click();
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
        const QVariant made = scalar("select max(CODIGO) from MOVIMENTO where CODIGO <> 50");
        ASSERT_FALSE(made.isNull());
        EXPECT_EQ(split(made), QString::fromLatin1(c.expected));
        EXPECT_EQ(count("RTPED", "where C_VENDA = :c and CODIGO in (101, 102)", {{"c", made}}), 0);
        EXPECT_EQ(split(50), QStringLiteral("BRUNO 2, CLARA 3"));
    }
}

// A stored budget split CLARA 3, BRUNO 2 of an RT of 5, altered: opening
// "Inclusão de Arquitetos" just to look and closing it keeps the document's
// 5, whatever the panel's total held before (0 on a fresh form, 8 typed on
// another document), and the save stores the budget as it was.
TEST_F(ArchitectOfADerivedBudget, LookingAtTheArchitectsKeepsTheDocumentsRt)
{
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    switches({30}, {61, 86});
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 3);
    addArchitect(f, "BRUNO", 2);
    f.BitBtn64Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    ASSERT_EQ(count("MOVIMENTO"), 1);
    const QString code = scalar("select CODIGO from MOVIMENTO").toString();
    const auto stored = [&] {
        return scalar(
                   "select IND_COMARQ || ' ' || COMISSAO_ARQ || ' ' || VALOR || ' ' || "
                   "(select list(TOTAL_VISTA) from MOVIMENTO1 where N_VENDAS = m.CODIGO) "
                   "from MOVIMENTO m")
            .toString();
    };
    const QString before = stored();
    ASSERT_TRUE(before.startsWith(QStringLiteral("5.00 "))) << before.toStdString();

    for (const double leftOver : {0.0, 8.0}) {
        SCOPED_TRACE(leftOver);
        f.ui->RealEdit73->setValue(leftOver);
        consult(code);
        f.BitBtn4Click();
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
        f.BitBtn63Click();
        EXPECT_EQ(f.ui->RealEdit73->value(), 5.0);
        EXPECT_EQ(f.ui->RealEdit74->value(), 5.0);
        f.BitBtn64Click();
        EXPECT_EQ(f.ui->RealEdit16->value(), 5.0);
        prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(count("RTPED", "where C_VENDA = :c", {{"c", code}}), 2);
    }
}

TEST_F(ArchitectRtTest, AShareWithoutANumericClientCodeWritesNothing)
{
    TF_Vendas& f = open();
    startNew();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    f.ui->Edit59->setText(QStringLiteral("1"));
    f.ui->Edit60->setText(QStringLiteral("CLARA"));
    f.ui->RealEdit75->setValue(2);
    for (const char* code : {"", "  ", "12A"}) {
        SCOPED_TRACE(code);
        f.ui->Edit5->setText(QString::fromLatin1(code));
        prompts->expectError(QStringLiteral("'%1' não é um valor inteiro válido").arg(QString::fromLatin1(code)));
        f.ui->SpeedButton19->click();
        EXPECT_EQ(count("RTPED"), 0);
        EXPECT_EQ(f.ui->RealEdit74->value(), 0.0);
    }
    // Above what is left: the share's box takes the focus back for correction.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    f.ui->Edit5->setText(QStringLiteral("1"));
    f.ui->RealEdit75->setValue(6);
    f.ui->Edit59->setFocus();
    prompts->expectInformation(QStringLiteral("Indice Invalido"));
    f.ui->SpeedButton19->click();
    EXPECT_EQ(QApplication::focusWidget(), f.ui->RealEdit75);
    EXPECT_EQ(count("RTPED"), 0);
}

TEST_F(ArchitectRtTest, LeavingTheClientNameShowsTheSpecialTableAndTheJobSites)
{
    exec(QStringLiteral("update CLIENTES set T_ESP = 'X' where CLI_NUMERO = 1"));
    insert("END_OBRA", {{"CODIGO", 1}, {"CODCLI", 1}, {"OBRA", "CASA DA PRAIA"}});
    insert("END_OBRA", {{"CODIGO", 2}, {"CODCLI", 2}, {"OBRA", "OUTRA"}});
    TF_Vendas& f = open();
    startNew();
    f.Edit2Exit();
    EXPECT_TRUE(f.ui->Panel20->isVisibleTo(&f));
    EXPECT_TRUE(f.ui->CheckBox32->isChecked());
    EXPECT_TRUE(f.ui->Panel12->isVisibleTo(&f));
    EXPECT_EQ(f.ui->Panel12->x(), 285);
    EXPECT_EQ(f.Qy_Obra.recordCount(), 1);
    EXPECT_FALSE(f.ui->BitBtn39->isEnabled());
}

TEST_F(ArchitectRtTest, LeavingTheArchitectAsksForTheRtOnceASellerIsChosen)
{
    switches({}, {22});
    TF_Vendas& f = open();
    startNew();
    // A seller chosen, no architect (yet): the RT panel all the same.
    TF_Vendas::choose(f.ui->DBLookupComboBox2, {});
    f.DBLookupComboBox2Exit();
    EXPECT_TRUE(f.ui->Panel5->isVisibleTo(&f));
    f.ui->Panel5->hide();
    TF_Vendas::choose(f.ui->DBLookupComboBox1, {});
    f.DBLookupComboBox2Exit();
    EXPECT_FALSE(f.ui->Panel5->isVisibleTo(&f));
}

class ArchitectRtTwoSeats : public ArchitectRtTest {};

// Another seat removes the architect asked about while "Confirma excluir
// este lançamento de RT?" waits, and the panel's list is read again under
// the question: it stands on the next architect, who is not removed, and
// the total keeps its share.
TEST_F(ArchitectRtTwoSeats, AnRtRowGoneDuringTheQuestionRemovesNoNeighbour)
{
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    switches({}, {86});
    TF_Vendas& f = open();
    startNew();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 3);
    addArchitect(f, "BRUNO", 2);
    ASSERT_TRUE(f.Qy_RtPed.locate(QStringLiteral("ARQUITETO"), QStringLiteral("CLARA")));
    auto other = openAnother();
    prompts->expectConfirm(kConfirmaExcluirRt, true)
        .meanwhile([&] {
            kit::db::Transaction t(*other);
            kit::db::execute(t, QStringLiteral("delete from RTPED where ARQUITETO = 'CLARA'"));
            t.commit();
            f.Qy_RtPed.refresh();
        })
        .expectInformation(kit::db::kRowGoneText);
    f.SpeedButton20Click();
    EXPECT_EQ(count("RTPED", "where ARQUITETO = 'BRUNO'"), 1);
    EXPECT_EQ(f.ui->RealEdit74->value(), 5.0);
}

// "+" on a stored document writes no share of it before its save: once the
// edit is cancelled its RT stays split as stored.
TEST_F(ArchitectRtTest, AShareGivenOnACancelledEditStaysOutOfTheDocument)
{
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    switches({30}, {61, 86});
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.BitBtn63Click();
    f.ui->RealEdit73->setValue(5);
    addArchitect(f, "CLARA", 3);
    f.BitBtn64Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO")}};
    ASSERT_EQ(count("RTPED", "where C_VENDA = :c", c), 1);

    f.BitBtn4Click();
    f.BitBtn63Click();
    addArchitect(f, "BRUNO", 2);
    f.BitBtn64Click();
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    EXPECT_EQ(count("RTPED", "where C_VENDA = :c", c), 1);
    EXPECT_EQ(count("RTPED", "where C_VENDA = :c and ARQUITETO = 'BRUNO'", c), 0);
}

}  // namespace
