// The employee and architect registers: the name cascades and their single
// transaction, the counter key, the history of a delete, the search modes
// and the exits of the architect's boxes.
#include "../PatternFixture.h"

#include "registers/people/PeopleRules.h"
#include "registers/people/RenameCascade.h"
#include "registers/people/U_Arquiteto.h"
#include "registers/people/U_Funcionarios.h"
#include "registers/people/U_Pedreiro.h"
#include "registers/people/U_Pesqfun.h"

#include "kit/db/ColumnWidth.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "shell/CallerCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace {

using namespace patterntest;
using registers::RegisterForm;

// A row of another table and what it holds before and after the save.
struct Linked {
    const char* table;
    int key;
    QVariantMap before;
    QVariantMap after;
    const char* keyColumn = "CODIGO";
};

struct Rename {
    const char* form;
    const char* table;
    const char* nameField;
    const char* search;
    const char* place;
    const char* savedText;  // history of the change of register row 1
    QVariantMap extra;
    QVector<Linked> linked;
};

const QString kOld = QStringLiteral("JOAO");
const QString kNew = QStringLiteral("JOAO SILVA");
const QString kOther = QStringLiteral("PEDRO");

const Rename kRenames[] = {
    {"TF_Funcionarios",
     "FUNCIONARIOS",
     "NOME",
     "TF_Pesqfun",
     "Cadastros Pessoais - Funcionários",
     "Alteração no cadastro de Funcionários - Alteração do Funcionário: 1 - JOAO SILVA.",
     {{"DTADM", QDate(2020, 3, 2)}},
     {
         // Only the rows whose seller held the old name change, both columns.
         {"MOVIMENTO", 1, {{"VENDEDOR", kOld}, {"REP_COM", kOld}}, {{"VENDEDOR", kNew}, {"REP_COM", kNew}}},
         {"MOVIMENTO", 2, {{"VENDEDOR", kOther}, {"REP_COM", kOld}}, {{"VENDEDOR", kOther}, {"REP_COM", kOld}}},
         {"MOVIMENTO", 3, {{"VENDEDOR", kOld}, {"REP_COM", kOther}}, {{"VENDEDOR", kNew}, {"REP_COM", kNew}}},
         {"COMISSOES", 1, {{"VENDEDOR", kOld}, {"REP_COM", kOther}}, {{"VENDEDOR", kNew}, {"REP_COM", kNew}}},
         {"COMISSOES", 2, {{"VENDEDOR", kOther}, {"REP_COM", kOld}}, {{"VENDEDOR", kOther}, {"REP_COM", kOld}}},
         // The copies of the name go with it: the items, the service and
         // delivery orders, the archived documents and the clients she
         // looks after, each where it held the old name.
         {"MOVIMENTO1", 1, {{"N_VENDAS", 1}, {"VENDEDOR", kOld}}, {{"VENDEDOR", kNew}}, "I_VENDAS"},
         {"MOVIMENTO1", 2, {{"N_VENDAS", 2}, {"VENDEDOR", kOther}}, {{"VENDEDOR", kOther}}, "I_VENDAS"},
         {"MOVENTREGA", 1, {{"VENDEDOR", kOld}, {"REP_COM", kOther}}, {{"VENDEDOR", kNew}, {"REP_COM", kNew}}},
         {"MOVENTREGA", 2, {{"VENDEDOR", kOther}, {"REP_COM", kOld}}, {{"VENDEDOR", kOther}, {"REP_COM", kOld}}},
         {"MOVENTREGA1", 1, {{"N_VENDAS", 1}, {"VENDEDOR", kOld}}, {{"VENDEDOR", kNew}}, "I_VENDAS"},
         {"MOVENTREGA1", 2, {{"N_VENDAS", 2}, {"VENDEDOR", kOther}}, {{"VENDEDOR", kOther}}, "I_VENDAS"},
         {"MOVIMENTO_M",
          1,
          {{"CODIGO", 7}, {"VENDEDOR", kOld}, {"REP_COM", kOld}},
          {{"VENDEDOR", kNew}, {"REP_COM", kNew}},
          "CODG"},
         {"MOVIMENTO1_M", 1, {{"N_VENDAS", 7}, {"VENDEDOR", kOld}}, {{"VENDEDOR", kNew}}, "CODG"},
         {"CLIENTES",
          1,
          {{"CLI_TIPO", 1},
           {"CLI_DATA_CADASTRO", QDate(2020, 1, 2)},
           {"CLI_NOME", "ANA"},
           {"CLI_CPF", "1"},
           {"CLI_VENDEDOR", kOld}},
          {{"CLI_VENDEDOR", kNew}},
          "CLI_NUMERO"},
         {"CLIENTES",
          2,
          {{"CLI_TIPO", 1},
           {"CLI_DATA_CADASTRO", QDate(2020, 1, 2)},
           {"CLI_NOME", "BIA"},
           {"CLI_CPF", "2"},
           {"CLI_VENDEDOR", kOther}},
          {{"CLI_VENDEDOR", kOther}},
          "CLI_NUMERO"},
     }},
    {"TF_Arquiteto",
     "ARQUITETO",
     "DESCRICAO",
     "TF_Pesqarq",
     "Cadastros Pessoais - Arquiteto",
     "Alteração no cadastro de Arquiteto - Alteração do Arquiteto: 1 - JOAO SILVA.",
     {},
     {
         {"MOVIMENTO", 1, {{"ARQUITETO", kOld}, {"VENDEDOR", kOld}}, {{"ARQUITETO", kNew}, {"VENDEDOR", kOld}}},
         {"MOVIMENTO", 2, {{"ARQUITETO", kOther}}, {{"ARQUITETO", kOther}}},
         // An archived document comes back naming him as the register does.
         {"MOVIMENTO_M", 1, {{"CODIGO", 7}, {"ARQUITETO", kOld}}, {{"ARQUITETO", kNew}}, "CODG"},
         {"MOVIMENTO_M", 2, {{"CODIGO", 8}, {"ARQUITETO", kOther}}, {{"ARQUITETO", kOther}}, "CODG"},
         // An RT row names the document's architect in ARQUITETO and the
         // professional its share goes to in VENDEDOR: each column takes the
         // new name where it held the old, so the share of a second
         // architect of a document, or one given to another architect since,
         // keeps its own professional.
         {"COMIARQ", 1, {{"ARQUITETO", kOld}, {"VENDEDOR", kOld}}, {{"ARQUITETO", kNew}, {"VENDEDOR", kNew}}},
         {"COMIARQ", 2, {{"ARQUITETO", kOther}, {"VENDEDOR", kOld}}, {{"ARQUITETO", kOther}, {"VENDEDOR", kNew}}},
         {"COMIARQ", 3, {{"ARQUITETO", kOld}, {"VENDEDOR", kOther}}, {{"ARQUITETO", kNew}, {"VENDEDOR", kOther}}},
         // A share is its professional's by his code where it carries one:
         // another office whose name begins as this one's keeps its share.
         {"COMIARQ", 4, {{"CODVEN", "2"}, {"VENDEDOR", kOld}}, {{"CODVEN", "2"}, {"VENDEDOR", kOld}}},
         {"COMIARQ", 5, {{"CODVEN", "1"}, {"VENDEDOR", kOld}}, {{"CODVEN", "1"}, {"VENDEDOR", kNew}}},
     }},
};

class RenameTest : public PatternTest, public ::testing::WithParamInterface<Rename> {
protected:
    void SetUp() override
    {
        PatternTest::SetUp();
        const Rename& r = GetParam();
        QVariantMap row = r.extra;
        row.insert(QStringLiteral("CODIGO"), 1);
        row.insert(QLatin1String(r.nameField), kOld);
        insert(QLatin1String(r.table), row);
        for (const Linked& l : r.linked) {
            QVariantMap lr = l.before;
            lr.insert(QLatin1String(l.keyColumn), l.key);
            insert(QLatin1String(l.table), lr);
        }
        shell::PesqfunModo = QStringLiteral("1");
    }

    // Opens the register, finds row 1 and changes its name.
    std::unique_ptr<RegisterForm> changeTheName()
    {
        const Rename& r = GetParam();
        std::unique_ptr<RegisterForm> f;
        if (QLatin1String(r.form) == QLatin1String("TF_Funcionarios"))
            f = std::make_unique<registers::TF_Funcionarios>();
        else
            f = std::make_unique<registers::TF_Arquiteto>();
        f->show();
        forms->expect(QLatin1String(r.search), chooseAndClose(1));
        f->bt_pesquisaClick();
        EXPECT_TRUE(f->bt_alterarClick());
        f->query().setValue(QLatin1String(r.nameField), kNew);
        return f;
    }
    // The same, with Sim to the save question that follows.
    std::unique_ptr<RegisterForm> renameThroughTheForm()
    {
        auto f = changeTheName();
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        return f;
    }

    QVariant valueOf(const char* table, int key, const QString& column, const char* keyColumn = "CODIGO")
    {
        return scalar(QStringLiteral("select %1 from %2 where %3 = :k")
                          .arg(column, QLatin1String(table), QLatin1String(keyColumn)),
                      {{QStringLiteral("k"), key}});
    }
    QVariant valueOf(const Linked& l, const QString& column) { return valueOf(l.table, l.key, column, l.keyColumn); }
};

TEST_P(RenameTest, OnlyRowsHoldingTheOldNameChangeWithTheHistoryRow)
{
    const Rename& r = GetParam();
    auto f = renameThroughTheForm();
    EXPECT_TRUE(f->bt_gravaClick());
    for (const Linked& l : r.linked)
        for (auto it = l.after.begin(); it != l.after.end(); ++it)
            EXPECT_EQ(valueOf(l, it.key()).toString(), it.value().toString())
                << l.table << " " << l.key << " " << it.key().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select HISTEXTO from HISTORICO where HISLOCAL = :p"),
                     {{QStringLiteral("p"), QString::fromUtf8(r.place)}})
                  .toString(),
              QString::fromUtf8(r.savedText));
}

// The longest name the register's box takes is saved, and every order and
// commission row that held the old name takes it as far as its column holds
// it (an RT row keeps the architect in a seller's column of 30).
TEST_P(RenameTest, TheLongestNameTheBoxTakesReachesEveryRowAsFarAsItsColumnHolds)
{
    const Rename& r = GetParam();
    auto f = changeTheName();
    const int width = kit::db::textColumnWidth(db(), QLatin1String(r.table), QLatin1String(r.nameField));
    ASSERT_GT(width, 0);
    const QString longest = QStringLiteral("JOAO DA SILVA ALBUQUERQUE CAVALCANTI DE LIMA").left(width);
    ASSERT_EQ(longest.size(), width);
    f->query().setValue(QLatin1String(r.nameField), longest);
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(valueOf(r.table, 1, QLatin1String(r.nameField)).toString(), longest);
    for (const Linked& l : r.linked)
        for (auto it = l.after.begin(); it != l.after.end(); ++it) {
            if (it.value().toString() != kNew)
                continue;
            const int held = kit::db::textColumnWidth(db(), QLatin1String(l.table), it.key());
            EXPECT_EQ(valueOf(l, it.key()).toString(), longest.left(held))
                << l.table << " " << l.key << " " << it.key().toStdString();
        }
}

// "Não" to "Cancelar a edição?" keeps the change as it was, the old name
// included: the save then carries the name as any change does, and never
// takes the orders of no seller or architect for the old name's.
TEST_P(RenameTest, NoToCancelKeepsTheChangeAndTheNameItCarries)
{
    const Rename& r = GetParam();
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 9}, {"VENDEDOR", ""}, {"REP_COM", ""}, {"ARQUITETO", ""}});
    auto f = changeTheName();
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false);
    EXPECT_FALSE(f->bt_cancelaClick());
    EXPECT_TRUE(f->query().isEditing());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    EXPECT_TRUE(f->bt_gravaClick());
    for (const Linked& l : r.linked)
        for (auto it = l.after.begin(); it != l.after.end(); ++it)
            EXPECT_EQ(valueOf(l, it.key()).toString(), it.value().toString())
                << l.table << " " << l.key << " " << it.key().toStdString();
    for (const char* column : {"VENDEDOR", "REP_COM", "ARQUITETO"})
        EXPECT_EQ(valueOf("MOVIMENTO", 9, QLatin1String(column)).toString(), QString()) << column;
    EXPECT_EQ(scalar(QStringLiteral("select HISTEXTO from HISTORICO where HISLOCAL = :p"),
                     {{QStringLiteral("p"), QString::fromUtf8(r.place)}})
                  .toString(),
              QString::fromUtf8(r.savedText));
}

// "Alterar" with no row listed (a search that found nothing) starts a new
// row: it is saved as an addition under a number of its own, and no order
// that names nobody is given its name.
TEST_P(RenameTest, AlterarWithNoRowListedAddsARowAndNamesNoOrder)
{
    const Rename& r = GetParam();
    exec(QStringLiteral("delete from ") + QLatin1String(r.table));
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 9}, {"VENDEDOR", ""}, {"REP_COM", ""}, {"ARQUITETO", ""}});
    std::unique_ptr<RegisterForm> f;
    if (QLatin1String(r.form) == QLatin1String("TF_Funcionarios"))
        f = std::make_unique<registers::TF_Funcionarios>();
    else
        f = std::make_unique<registers::TF_Arquiteto>();
    f->show();
    forms->expect(QLatin1String(r.search), chooseAndClose(0));
    f->bt_pesquisaClick();
    ASSERT_TRUE(f->bt_alterarClick());
    f->query().setValue(QLatin1String(r.nameField), kNew);
    for (auto it = r.extra.begin(); it != r.extra.end(); ++it)
        f->query().setValue(it.key(), it.value());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    EXPECT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(count(QLatin1String(r.table)), 1);
    EXPECT_FALSE(scalar(QStringLiteral("select CODIGO from ") + QLatin1String(r.table)).isNull());
    for (const char* column : {"VENDEDOR", "REP_COM", "ARQUITETO"})
        EXPECT_EQ(valueOf("MOVIMENTO", 9, QLatin1String(column)).toString(), QString()) << column;
    EXPECT_FALSE(scalar(QStringLiteral("select HISTEXTO from HISTORICO where HISLOCAL = :p"),
                        {{QStringLiteral("p"), QString::fromUtf8(r.place)}})
                     .toString()
                     .startsWith(QStringLiteral("Alteração")));
}

// The row "Alterar" starts on an empty list starts as "Incluir" starts one:
// a mason gets the day of entry, and an architect deleted while shown
// inactive leaves no inactive mark to the new one.
TEST_F(PatternTest, ARowStartedByAlterarOnAnEmptyListStartsAsAnAddition)
{
    shell::PesqfunModo = QStringLiteral("1");
    {
        SCOPED_TRACE("mason");
        registers::TF_Pedreiro f;
        f.show();
        forms->expect(QStringLiteral("TF_Pesqped"), chooseAndClose(0));
        f.bt_pesquisaClick();
        ASSERT_TRUE(f.bt_alterarClick());
        f.query().setValue(QStringLiteral("NOME"), QStringLiteral("JOSE"));
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        EXPECT_TRUE(f.bt_gravaClick());
        EXPECT_EQ(scalar(QStringLiteral("select cast(DTLAN as date) from PEDREIRO")).toDate(), QDate::currentDate());
    }
    {
        SCOPED_TRACE("architect");
        insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 1}, {"DESCRICAO", "ANA"}, {"INATIVO", "X"}});
        registers::TF_Arquiteto f;
        f.show();
        forms->expect(QStringLiteral("TF_Pesqarq"), chooseAndClose(1));
        f.bt_pesquisaClick();
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
        f.bt_excluirClick();
        ASSERT_EQ(count(QStringLiteral("ARQUITETO")), 0);
        forms->expect(QStringLiteral("TF_Pesqarq"), chooseAndClose(0));
        f.bt_pesquisaClick();
        ASSERT_TRUE(f.bt_alterarClick());
        f.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("BIA"));
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        EXPECT_TRUE(f.bt_gravaClick());
        EXPECT_TRUE(scalar(QStringLiteral("select INATIVO from ARQUITETO")).isNull());
    }
}

// Another seat holds an order of the old name: the cascade cannot finish, so
// neither the register's change nor any renamed row nor the history stays.
TEST_P(RenameTest, ACascadeThatFailsUndoesTheWholeSave)
{
    const Rename& r = GetParam();
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction seat(*other);
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO set OBS = 'EM USO' where CODIGO = 1"));

    auto f = renameThroughTheForm();
    prompts->expectInformation(QStringLiteral("Houve erro na gravação!\n") + kit::db::kRowHeldElsewhere);
    EXPECT_FALSE(f->bt_gravaClick());
    seat.rollback();

    EXPECT_EQ(valueOf(r.table, 1, QLatin1String(r.nameField)).toString(), kOld);
    for (const Linked& l : r.linked)
        for (auto it = l.before.begin(); it != l.before.end(); ++it)
            EXPECT_EQ(valueOf(l, it.key()).toString(), it.value().toString());
    EXPECT_EQ(count(QStringLiteral("HISTORICO")), 0);
}

// Records a widget's showing and hiding.
class ShownAndHidden : public QObject {
public:
    explicit ShownAndHidden(QWidget* w) { w->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            seen << QStringLiteral("shown");
        else if (e->type() == QEvent::Hide)
            seen << QStringLiteral("hidden");
        return false;
    }
};

// The "Movimento:" panel is on screen while a confirmed change carries the
// name into the other rows, and not when the save is not confirmed.
TEST_P(RenameTest, TheMovimentoPanelShowsWhileTheNameIsCarried)
{
    auto f = renameThroughTheForm();
    auto* panel = f->findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    ShownAndHidden watch(panel);
    EXPECT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(watch.seen, (QStringList{QStringLiteral("shown"), QStringLiteral("hidden")}));

    EXPECT_TRUE(f->bt_alterarClick());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), false);
    EXPECT_FALSE(f->bt_gravaClick());
    EXPECT_EQ(watch.seen.size(), 2);
    EXPECT_FALSE(panel->isVisible());
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    f->bt_cancelaClick();
}

INSTANTIATE_TEST_SUITE_P(People, RenameTest, ::testing::ValuesIn(kRenames),
                         [](const auto& tc) { return std::string(tc.param.form); });

// ---- counter keys -----------------------------------------------------------

// Records what is shown and says Sim to every question (the data layer's own
// messages have texts of the database's).
class AnswerYes : public kit::ui::Prompts {
public:
    AnswerYes() : previous_(kit::ui::installPrompts(this)) {}
    ~AnswerYes() override { kit::ui::installPrompts(previous_); }
    void information(const QString& t, const QString&) override { shown << t; }
    void timedInformation(const QString& t, int, const QString&) override { shown << t; }
    void warning(const QString& t) override { shown << t; }
    void error(const QString& t, const QString&) override { shown << t; }
    bool confirm(const QString&, const QString&) override { return true; }
    kit::ui::Answer choice(const QString&, const QString&) override { return kit::ui::Answer::Yes; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QStringList shown;

private:
    kit::ui::Prompts* previous_;
};

struct Counter {
    const char* form;
    const char* table;
    const char* column;   // of CODIFICADOR
    QVariantMap row;      // what a complete new row holds
    const char* leftOut;  // a required column: without it the save is refused ("" none)
    const char* refusal;  // ... with this message
};

const Counter kCounters[] = {
    {"TF_Pedreiro", "PEDREIRO", "PEDREIRO", {{"NOME", "ZECA"}}, "", ""},
    {"TF_Funcionarios",
     "FUNCIONARIOS",
     "FUNCIONARIOS",
     {{"NOME", "ANA"}, {"DTADM", QDate(2021, 5, 3)}},
     "DTADM",
     "Informe a data de admissão."},
};

class CounterTest : public PatternTest, public ::testing::WithParamInterface<Counter> {
protected:
    std::unique_ptr<RegisterForm> open()
    {
        std::unique_ptr<RegisterForm> f;
        if (QLatin1String(GetParam().form) == QLatin1String("TF_Pedreiro"))
            f = std::make_unique<registers::TF_Pedreiro>();
        else
            f = std::make_unique<registers::TF_Funcionarios>();
        f->show();
        return f;
    }
    int counter() { return scalar(QStringLiteral("select %1 from CODIFICADOR").arg(GetParam().column)).toInt(); }
};

TEST_P(CounterTest, ANewRowTakesTheCounterPlusOne)
{
    const Counter& c = GetParam();
    exec(QStringLiteral("update CODIFICADOR set %1 = 41").arg(c.column));
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    for (auto it = c.row.begin(); it != c.row.end(); ++it)
        f->query().setValue(it.key(), it.value());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(counter(), 42);
    EXPECT_EQ(scalar(QStringLiteral("select CODIGO from %1").arg(c.table)).toInt(), 42);
}

// A required field left empty is asked for by its name before the number is
// taken: the counter stays, the row stays in editing.
TEST_P(CounterTest, AnEmptyRequiredFieldIsAskedForBeforeTheNumber)
{
    const Counter& c = GetParam();
    if (!*c.leftOut)
        GTEST_SKIP() << "no required column";
    AnswerYes yes;
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    for (auto it = c.row.begin(); it != c.row.end(); ++it)
        if (it.key() != QLatin1String(c.leftOut))
            f->query().setValue(it.key(), it.value());
    EXPECT_FALSE(f->bt_gravaClick());
    EXPECT_EQ(yes.shown, QStringList{QString::fromUtf8(c.refusal)});
    EXPECT_TRUE(f->query().isEditing());
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(count(QLatin1String(c.table)), 0);
}

INSTANTIATE_TEST_SUITE_P(People, CounterTest, ::testing::ValuesIn(kCounters),
                         [](const auto& tc) { return std::string(tc.param.form); });

// Two seats with the employee register open, saving new employees in turn:
// every employee gets a number of its own; a refused save takes none.
class CounterTwoSeats : public PatternTest {};

TEST_F(CounterTwoSeats, EachSeatsNewEmployeeTakesANumberOfItsOwn)
{
    exec(QStringLiteral("update CODIFICADOR set FUNCIONARIOS = 41"));
    auto otherDb = openAnother();
    registers::TF_Funcionarios mine;
    mine.show();
    ctx.db = otherDb.get();  // the next form is the other seat's
    registers::TF_Funcionarios theirs;
    theirs.show();
    auto fill = [](RegisterForm& f, const char* name, bool complete) {
        f.query().setValue(QStringLiteral("NOME"), QString::fromLatin1(name));
        if (complete)
            f.query().setValue(QStringLiteral("DTADM"), QDate(2021, 5, 3));
    };

    ASSERT_TRUE(mine.bt_incluiClick());
    ASSERT_TRUE(theirs.bt_incluiClick());
    fill(mine, "ANA", false);
    fill(theirs, "BETO", true);
    {
        AnswerYes yes;
        EXPECT_FALSE(mine.bt_gravaClick());  // no admission date: asked for, no number taken
    }
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(theirs.bt_gravaClick());
    fill(mine, "ANA", true);
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(mine.bt_gravaClick());

    EXPECT_EQ(scalar(QStringLiteral("select CODIGO from FUNCIONARIOS where NOME = 'BETO'")).toInt(), 42);
    EXPECT_EQ(scalar(QStringLiteral("select CODIGO from FUNCIONARIOS where NOME = 'ANA'")).toInt(), 43);
    EXPECT_EQ(scalar(QStringLiteral("select FUNCIONARIOS from CODIFICADOR")).toInt(), 43);
}

// Two seats on architect 7, "ANA": one renames her "ANA BEATRIZ" while the
// other, whose list was read before, changes her phone and saves. The
// second save carries the names stored before and after its own post, both
// "ANA BEATRIZ": never the stale "ANA" back into her orders and RT rows.
class ArchitectRenameTwoSeats : public PatternTest {};

TEST_F(ArchitectRenameTwoSeats, AChangeSavedOverTheOtherSeatsRenameKeepsTheNewName)
{
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 7}, {"DESCRICAO", "ANA"}});
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 1}, {"ARQUITETO", "ANA"}});
    insert(QStringLiteral("COMIARQ"), {{"CODIGO", 1}, {"ARQUITETO", "ANA"}, {"CODVEN", "7"}, {"VENDEDOR", "ANA"}});
    insert(QStringLiteral("COMIARQ"), {{"CODIGO", 2}, {"ARQUITETO", "PEDRO"}, {"CODVEN", "7"}, {"VENDEDOR", "ANA"}});
    auto otherDb = openAnother();
    registers::TF_Arquiteto mine;
    mine.show();
    forms->expect(QStringLiteral("TF_Pesqarq"), chooseAndClose(7));
    mine.bt_pesquisaClick();
    ASSERT_EQ(mine.query().value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ANA"));

    ctx.db = otherDb.get();  // the next form is the other seat's
    registers::TF_Arquiteto theirs;
    theirs.show();
    forms->expect(QStringLiteral("TF_Pesqarq"), chooseAndClose(7));
    theirs.bt_pesquisaClick();
    ASSERT_TRUE(theirs.bt_alterarClick());
    theirs.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ANA BEATRIZ"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(theirs.bt_gravaClick());

    ASSERT_TRUE(mine.bt_alterarClick());
    mine.query().setValue(QStringLiteral("TELEFONE"), QStringLiteral("4833330000"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(mine.bt_gravaClick());

    EXPECT_EQ(scalar(QStringLiteral("select TELEFONE from ARQUITETO where CODIGO = 7")).toString(),
              QStringLiteral("4833330000"));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from ARQUITETO where CODIGO = 7")).toString(),
              QStringLiteral("ANA BEATRIZ"));
    EXPECT_EQ(scalar(QStringLiteral("select ARQUITETO from MOVIMENTO where CODIGO = 1")).toString(),
              QStringLiteral("ANA BEATRIZ"));
    for (int k : {1, 2})
        EXPECT_EQ(scalar(QStringLiteral("select VENDEDOR from COMIARQ where CODIGO = :k"), {{QStringLiteral("k"), k}})
                      .toString(),
                  QStringLiteral("ANA BEATRIZ"))
            << k;
    EXPECT_EQ(scalar(QStringLiteral("select ARQUITETO from COMIARQ where CODIGO = 1")).toString(),
              QStringLiteral("ANA BEATRIZ"));
}

// ---- deletes are told by code and another box -----------------------------------

TEST_F(PatternTest, ADeleteIsToldByCodeAndTheBoxThePlaceNames)
{
    insert(QStringLiteral("FUNCIONARIOS"),
           {{"CODIGO", 4}, {"NOME", "ANA"}, {"FUNCAO", "VENDEDORA"}, {"DTADM", QDate(2020, 1, 2)}});
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 5}, {"DESCRICAO", "BIA"}, {"UF", "SP"}});
    shell::PesqfunModo = QStringLiteral("1");
    struct Case {
        std::function<std::unique_ptr<RegisterForm>()> make;
        const char* search;
        int key;
        const char* text;
    } cases[] = {
        {[] { return std::make_unique<registers::TF_Funcionarios>(); }, "TF_Pesqfun", 4,
         "Exclusão no cadastro de funcionários - Funcionário excluído: 4 - VENDEDORA."},
        {[] { return std::make_unique<registers::TF_Arquiteto>(); }, "TF_Pesqarq", 5,
         "Exclusão no cadastro de arquiteto - Arquiteto excluído: 5 - SP."},
    };
    for (const Case& c : cases) {
        auto f = c.make();
        f->show();
        forms->expect(QLatin1String(c.search), chooseAndClose(c.key));
        f->bt_pesquisaClick();
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
        EXPECT_TRUE(f->bt_excluirClick());
        EXPECT_FALSE(f->query().isActive());  // the list closes again
        EXPECT_EQ(scalar(QStringLiteral("select HISTEXTO from HISTORICO order by HISCODIGO desc")).toString(),
                  QString::fromUtf8(c.text));
    }
    EXPECT_EQ(count(QStringLiteral("FUNCIONARIOS")) + count(QStringLiteral("ARQUITETO")), 0);
}

// ---- the employee search and its callers --------------------------------------

TEST_F(PatternTest, FromTheClientRegisterTheSearchOpensOnSellersAndFillsTheSellerBox)
{
    insert(QStringLiteral("FUNCIONARIOS"),
           {{"CODIGO", 1}, {"NOME", "ANA"}, {"SETOR", "1"}, {"DTADM", QDate(2020, 1, 2)}});
    insert(QStringLiteral("FUNCIONARIOS"),
           {{"CODIGO", 2}, {"NOME", "ANTONIO"}, {"SETOR", "2"}, {"DTADM", QDate(2020, 1, 2)}});
    QLineEdit sellerBox;
    registers::pesqfunSellerBox = &sellerBox;
    shell::PesqfunModo = QStringLiteral("2");
    forms->expect(QStringLiteral("TF_Pesqfun"), [](QDialog& d) {
        auto& dlg = static_cast<registers::SearchDialog&>(d);
        EXPECT_EQ(dlg.list().recordCount(), 1);           // sellers only
        dlg.searchBox()->setText(QStringLiteral("ant"));  // typing looks at everybody
        EXPECT_EQ(dlg.list().value(QStringLiteral("NOME")).toString(), QStringLiteral("ANTONIO"));
        dlg.close();
    });
    registers::pesquisaFuncionario(nullptr);
    EXPECT_EQ(sellerBox.text(), QStringLiteral("ANTONIO"));
}

// ---- the architect's boxes ---------------------------------------------------------

TEST_F(PatternTest, TheArchitectSearchSetsTheActiveButtonsThatTheSaveWrites)
{
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 1}, {"DESCRICAO", "ATIVA"}});
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 2}, {"DESCRICAO", "PARADA"}, {"INATIVO", "X"}});
    registers::TF_Arquiteto f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqarq"), [](QDialog& d) {
        auto& dlg = static_cast<registers::SearchDialog&>(d);
        dlg.option(1)->setChecked(true);  // "Inativo" lists the inactive ones
        dlg.close();
    });
    f.bt_pesquisaClick();
    EXPECT_EQ(f.query().value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton2")->isChecked());

    forms->expect(QStringLiteral("TF_Pesqarq"), chooseAndClose(1));
    f.bt_pesquisaClick();
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton1")->isChecked());
    ASSERT_TRUE(f.bt_alterarClick());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_TRUE(scalar(QStringLiteral("select INATIVO from ARQUITETO where CODIGO = 1")).isNull());
}

// The buttons are written at every save, so they show the architect on
// screen: moving from an inactive one to an active one and changing its
// phone keeps it active; a new architect starts active.
TEST_F(PatternTest, TheActiveButtonsFollowTheArchitectOnScreen)
{
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 1}, {"DESCRICAO", "ATIVA"}});
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 2}, {"DESCRICAO", "PARADA"}, {"INATIVO", "X"}});
    registers::TF_Arquiteto f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqarq"), [](QDialog& d) {
        auto& dlg = static_cast<registers::SearchDialog&>(d);
        dlg.option(1)->setChecked(true);
        dlg.close();
    });
    f.bt_pesquisaClick();
    ASSERT_TRUE(child<QRadioButton>(f, "RadioButton2")->isChecked());

    ASSERT_TRUE(f.query().locate(QStringLiteral("CODIGO"), 1));  // as the navigator moves
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton1")->isChecked());
    ASSERT_TRUE(f.bt_alterarClick());
    f.query().setValue(QStringLiteral("TELEFONE"), QStringLiteral("4833330000"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_TRUE(scalar(QStringLiteral("select INATIVO from ARQUITETO where CODIGO = 1")).isNull());

    ASSERT_TRUE(f.query().locate(QStringLiteral("CODIGO"), 2));
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton2")->isChecked());
    ASSERT_TRUE(f.bt_incluiClick());
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton1")->isChecked());
}

// The architect's boxes in the window's order: Enter in "Nome" goes on to
// the address (not to "Ativo", where the next letter typed would be lost);
// the active mark comes after "Não Calcular RT", before the office's team.
TEST_F(PatternTest, EnterInTheArchitectsNameGoesOnToTheAddress)
{
    registers::TF_Arquiteto f;
    uitest::showActive(&f);
    ASSERT_TRUE(f.bt_incluiClick());
    child<QLineEdit>(f, "DBEdit2")->setText(QStringLiteral("1"));  // a person
    auto* nome = child<QLineEdit>(f, "DBEdit4");
    nome->setFocus();
    uitest::pressEnter(nome);
    EXPECT_EQ(f.focusWidget(), child<QLineEdit>(f, "DBEdit5"));
    EXPECT_EQ(child<QLineEdit>(f, "DBEdit20")->nextInFocusChain(), child<QRadioButton>(f, "RadioButton1"));
}

// An impossible birth date stops the save with its message; nothing is
// written and the row waits in editing for a date.
TEST_F(PatternTest, AnImpossibleDateStopsTheSaveWithItsMessage)
{
    registers::TF_Arquiteto f;
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ANA ARQUITETA"));
    auto* birth = child<kit::ui::DateEdit>(f, "DBEdit12");
    birth->setText(QStringLiteral("31/02/1980"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true)
        .expectError(QStringLiteral("'31/02/1980' não é uma data válida"));
    EXPECT_FALSE(f.bt_gravaClick());
    EXPECT_TRUE(f.query().isEditing());
    EXPECT_EQ(count(QStringLiteral("ARQUITETO")), 0);

    birth->setText(QStringLiteral("28/02/1980"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    EXPECT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar(QStringLiteral("select DTNAS from ARQUITETO")).toDate(), QDate(1980, 2, 28));
}

TEST_F(PatternTest, TheArchitectBoxesRefuseWhatTheyCannotHold)
{
    struct Case {
        const char* tipo;
        const char* cpf;
        const char* ie;
        const char* message;  // "" none
        bool (registers::TF_Arquiteto::*exit)();
        const char* ieAfter;
    } cases[] = {
        {"2", "11.222.333/0001-81", "", "", &registers::TF_Arquiteto::cpfExit, ""},
        {"2", "11.222.333/0001-82", "", "CGC Inválido !", &registers::TF_Arquiteto::cpfExit, ""},
        {"1", "", "", "", &registers::TF_Arquiteto::cpfExit, ""},  // a person may have no CPF
        {"3", "", "", "Codificação Errada...", &registers::TF_Arquiteto::tipoExit, ""},
        {"1", "", "X", "", &registers::TF_Arquiteto::ieExit, "X"},
        {"1", "", "S", "Valido somente a letra X", &registers::TF_Arquiteto::ieExit, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        registers::TF_Arquiteto f;
        f.show();
        ASSERT_TRUE(f.bt_incluiClick());
        child<QLineEdit>(f, "DBEdit2")->setText(QLatin1String(c.tipo));
        if (QLatin1String(c.tipo) != QLatin1String("3")) {
            ASSERT_TRUE(f.tipoExit());
        }
        child<QLineEdit>(f, "DBEdit3")->setText(QLatin1String(c.cpf));
        child<QLineEdit>(f, "DBEdit20")->setText(QLatin1String(c.ie));
        const bool refused = *c.message;
        if (refused && QString::fromUtf8(c.message).contains(QStringLiteral("Inválido")))
            prompts->expectError(QString::fromUtf8(c.message));
        else if (refused)
            prompts->expectInformation(QString::fromUtf8(c.message));
        EXPECT_EQ((f.*c.exit)(), !refused);
        EXPECT_EQ(child<QLineEdit>(f, "DBEdit20")->text(), QLatin1String(c.ieAfter));
    }
}

// The sector and pay-kind buttons go into the row at every save: after an
// employee of "Produção" paid monthly, one whose sector and pay kind are not
// recorded shows no button ticked, and a change of its job title keeps both
// unrecorded.
TEST_F(PatternTest, AnEmployeeWithoutSectorOrPayKindKeepsThemAtAChange)
{
    insert(QStringLiteral("FUNCIONARIOS"),
           {{"CODIGO", 1}, {"NOME", "ANA"}, {"SETOR", "2"}, {"TIPO", "1"}, {"DTADM", QDate(2020, 1, 2)}});
    insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 2}, {"NOME", "BETO"}, {"DTADM", QDate(2020, 1, 2)}});
    shell::PesqfunModo = QStringLiteral("1");
    registers::TF_Funcionarios f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(1));
    f.bt_pesquisaClick();
    ASSERT_TRUE(child<QRadioButton>(f, "RadioButton2")->isChecked());
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(2));
    f.bt_pesquisaClick();
    for (const char* name : {"RadioButton2", "RadioButton12"})
        EXPECT_FALSE(child<QRadioButton>(f, name)->isChecked()) << name;
    ASSERT_TRUE(f.bt_alterarClick());
    f.query().setValue(QStringLiteral("FUNCAO"), QStringLiteral("MOTORISTA"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_TRUE(scalar(QStringLiteral("select SETOR from FUNCIONARIOS where CODIGO = 2")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select TIPO from FUNCIONARIOS where CODIGO = 2")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select FUNCAO from FUNCIONARIOS where CODIGO = 2")).toString(),
              QStringLiteral("MOTORISTA"));
}

// A change of mind during "Alterar": "Comissionado", then "Mensalista"
// again shows the salary stored, and "Grava" keeps it.
TEST_F(PatternTest, MensalistaAgainShowsTheStoredSalary)
{
    insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 1},
                                            {"NOME", "ANA"},
                                            {"SETOR", "2"},
                                            {"TIPO", "1"},
                                            {"SALARIO", 1500.0},
                                            {"DTADM", QDate(2020, 1, 2)}});
    shell::PesqfunModo = QStringLiteral("1");
    registers::TF_Funcionarios f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(1));
    f.bt_pesquisaClick();
    ASSERT_TRUE(child<QRadioButton>(f, "RadioButton12")->isChecked());
    ASSERT_TRUE(f.bt_alterarClick());
    child<QRadioButton>(f, "RadioButton13")->click();
    child<QRadioButton>(f, "RadioButton12")->click();
    EXPECT_DOUBLE_EQ(child<kit::ui::RealEdit>(f, "DBEdit22")->value(), 1500.0);
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select SALARIO from FUNCIONARIOS where CODIGO = 1")).toDouble(), 1500.0);
}

// "Incluir" after the search of an employee who sells from the special
// table, married, schooled, of "Produção" paid monthly: the new employee is
// saved as one included right after opening the window (a seller on
// commission, nothing else ticked or listed), not with the special table of
// the employee shown before.
TEST_F(PatternTest, ANewEmployeeStartsBlankWhateverEmployeeWasShown)
{
    insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 900},
                                            {"NOME", "ANA"},
                                            {"SETOR", "2"},
                                            {"TIPO", "1"},
                                            {"TBES", "S"},
                                            {"EST_CIVIL", "CASADO"},
                                            {"GR_ESC", "CURSO SUPERIOR"},
                                            {"DTADM", QDate(2020, 1, 2)}});
    shell::PesqfunModo = QStringLiteral("1");
    const auto include = [this](registers::TF_Funcionarios& f, const char* name) {
        ASSERT_TRUE(f.bt_incluiClick());
        f.query().setValue(QStringLiteral("DTADM"), QDate(2026, 1, 5));
        f.query().setValue(QStringLiteral("NOME"), QLatin1String(name));
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        ASSERT_TRUE(f.bt_gravaClick());
    };
    {
        registers::TF_Funcionarios f;
        f.show();
        include(f, "PRIMEIRO");
    }
    registers::TF_Funcionarios f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(900));
    f.bt_pesquisaClick();
    ASSERT_TRUE(child<QCheckBox>(f, "CheckBox1")->isChecked());
    include(f, "SEGUNDO");
    for (const char* column : {"TBES", "EST_CIVIL", "GR_ESC", "SETOR", "TIPO"}) {
        SCOPED_TRACE(column);
        const QString sql = QStringLiteral("select %1 from FUNCIONARIOS where NOME = :n").arg(QLatin1String(column));
        EXPECT_EQ(scalar(sql, {{"n", "SEGUNDO"}}), scalar(sql, {{"n", "PRIMEIRO"}}));
    }
    EXPECT_TRUE(scalar(QStringLiteral("select TBES from FUNCIONARIOS where NOME = 'SEGUNDO'")).isNull());
    // the saved employee is the one shown, all of it
    EXPECT_FALSE(child<QCheckBox>(f, "CheckBox1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton13")->isChecked());
}

// A new name that is empty is refused by the cascade: every order and RT row
// of the architect (or seller) would name nobody.
TEST_F(PatternTest, TheNameCascadeRefusesAnEmptyName)
{
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 1}, {"ARQUITETO", "JOAO"}, {"VENDEDOR", "JOAO"}});
    kit::db::Transaction tr(db());
    EXPECT_THROW(registers::renameArchitect(tr, QStringLiteral("JOAO"), QStringLiteral("  ")), kit::db::DbError);
    EXPECT_THROW(registers::renameSeller(tr, QStringLiteral("JOAO"), QString()), kit::db::DbError);
    tr.rollback();
    EXPECT_EQ(scalar(QStringLiteral("select ARQUITETO || '/' || VENDEDOR from MOVIMENTO")).toString(),
              QStringLiteral("JOAO/JOAO"));
}

// Every schooling the list offers is kept whole, its longest too ("CURSO
// SUPERIOR INCOMPLETO", 25 characters).
TEST_F(PatternTest, TheLongestSchoolingOfTheListIsKeptWhole)
{
    registers::TF_Funcionarios f;
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.query().setValue(QStringLiteral("DTADM"), QDate(2026, 1, 5));
    f.query().setValue(QStringLiteral("NOME"), QStringLiteral("ANA"));
    auto* schooling = child<QComboBox>(f, "ComboBox2");
    schooling->setCurrentIndex(schooling->findText(QStringLiteral("CURSO SUPERIOR INCOMPLETO")));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar(QStringLiteral("select GR_ESC from FUNCIONARIOS where NOME = 'ANA'")).toString(),
              QStringLiteral("CURSO SUPERIOR INCOMPLETO"));
}

// Outside the firms that pay by each seller's own index the box stays hidden
// and a saved change keeps the stored index.
TEST_F(PatternTest, TheSellerIndexIsHiddenOutsideItsFirmsAndKept)
{
    insert(QStringLiteral("FUNCIONARIOS"),
           {{"CODIGO", 1}, {"NOME", "ANA"}, {"IDCOMI", 3.5}, {"DTADM", QDate(2020, 1, 2)}});
    shell::PesqfunModo = QStringLiteral("1");
    registers::TF_Funcionarios f;
    f.show();
    EXPECT_FALSE(child<QLineEdit>(f, "DBEdit23")->isVisible());
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(1));
    f.bt_pesquisaClick();
    ASSERT_TRUE(f.bt_alterarClick());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select IDCOMI from FUNCIONARIOS")).toDouble(), 3.5);

    ctx.companyCnpj = QStringLiteral("90.000.003/0001-03");
    registers::TF_Funcionarios firm;
    firm.show();
    EXPECT_TRUE(child<QLineEdit>(firm, "DBEdit23")->isVisible());
}

}  // namespace
