// The register pattern over every register that follows it: rights of the
// Incluir/Alterar/Excluir buttons, the save confirmation and its commit, and
// the search that positions the register on the dialog's row.
#include "../PatternFixture.h"

#include "kit/ui/Clicks.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DbNavigator.h"
#include "registers/catalogue/U_Ambientes.h"
#include "registers/catalogue/U_Grupos.h"
#include "registers/catalogue/U_Localidades.h"
#include "registers/catalogue/U_Majora.h"
#include "registers/catalogue/U_Marcas.h"
#include "registers/catalogue/U_Servico.h"
#include "registers/catalogue/U_Tabrt.h"
#include "registers/people/U_Arquiteto.h"
#include "registers/people/U_Contatos.h"
#include "registers/people/U_Funcionarios.h"
#include "registers/people/U_Pedreiro.h"
#include "registers/people/U_Transporte.h"

#include "shell/CallerCodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

using namespace patterntest;
using registers::RegisterForm;

const QString kRefusal = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
constexpr int kNoRight = -1;  // the button tests nothing

struct Register {
    const char* form;
    const char* table;
    const char* nameField;       // the column a row is told by
    int inclui, altera, exclui;  // LIBERA positions; 0 = master users only; kNoRight
    const char* search;          // the search dialog, "" for none
    QString refusal = kRefusal;
    QVariantMap extra = {};  // columns a row needs besides key and name
};

const Register kRegisters[] = {
    {"TF_Grupos", "GRUPOS", "DESCRICAO", 8, 14, 20, "TF_Pesqgru"},
    {"TF_Ambientes", "AMBIENTES", "DESCRICAO", 29, 30, 31, "TF_Pesqamb"},
    {"TF_Marcas", "MARCAS", "DESCRICAO", 33, 34, 35, "TF_Pesqmarc"},
    {"TF_Localidades", "LOCALIDADE", "DESCRICAO", 171, 171, 171, "TF_Pesqlocal"},
    {"TF_Transporte", "NFE_TRANSPORTE", "NOME", kNoRight, kNoRight, kNoRight, "TF_Pesqtransp"},
    {"TF_Majora", "REAJUSTE", "NV1", 0, 0, 0, ""},
    {"TF_Pedreiro", "PEDREIRO", "NOME", 91, 92, 93, "TF_Pesqped",
     QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...")},
    {"TF_Contatos", "CONTATOS", "NOME", 98, 98, 98, "TF_Pesqconta"},
    {"TF_Servico", "SERVICO", "DESCRICAO", 9, 15, 21, "TF_Pesqserv"},
    {"TF_Funcionarios", "FUNCIONARIOS", "NOME", 6, 12, 18, "TF_Pesqfun", kRefusal, {{"DTADM", QDate(2020, 3, 2)}}},
    {"TF_Arquiteto", "ARQUITETO", "DESCRICAO", 45, 46, 47, "TF_Pesqarq"},
    {"TF_Tabrt", "TAB_RT", "INDICE", 33, 34, 35, ""},
};

std::unique_ptr<RegisterForm> makeForm(const QString& name)
{
    using namespace registers;
    if (name == "TF_Grupos")
        return std::make_unique<TF_Grupos>();
    if (name == "TF_Ambientes")
        return std::make_unique<TF_Ambientes>();
    if (name == "TF_Marcas")
        return std::make_unique<TF_Marcas>();
    if (name == "TF_Localidades")
        return std::make_unique<TF_Localidades>();
    if (name == "TF_Transporte")
        return std::make_unique<TF_Transporte>();
    if (name == "TF_Majora")
        return std::make_unique<TF_Majora>();
    if (name == "TF_Pedreiro")
        return std::make_unique<TF_Pedreiro>();
    if (name == "TF_Contatos")
        return std::make_unique<TF_Contatos>();
    if (name == "TF_Servico")
        return std::make_unique<TF_Servico>();
    if (name == "TF_Funcionarios")
        return std::make_unique<TF_Funcionarios>();
    if (name == "TF_Arquiteto")
        return std::make_unique<TF_Arquiteto>();
    if (name == "TF_Tabrt")
        return std::make_unique<TF_Tabrt>();
    return nullptr;
}

QVariant nameValue(const Register& r, int i)
{
    if (QLatin1String(r.nameField) == QLatin1String("NV1"))
        return double(i * 100);
    if (QLatin1String(r.nameField) == QLatin1String("INDICE"))
        return i * 5;
    return QStringLiteral("NOME %1").arg(QChar(u'A' + i - 1));
}

class PatternRegistersTest : public PatternTest, public ::testing::WithParamInterface<Register> {
protected:
    void seed(int key)
    {
        const Register& r = GetParam();
        QVariantMap row = r.extra;
        row.insert(QStringLiteral("CODIGO"), key);
        row.insert(QLatin1String(r.nameField), nameValue(r, key));
        insert(QLatin1String(r.table), row);
    }

    std::unique_ptr<RegisterForm> open()
    {
        auto f = makeForm(QLatin1String(GetParam().form));
        f->show();
        return f;
    }

    bool click(RegisterForm& f, int tag)
    {
        switch (tag) {
        case registers::TagInclui: return f.bt_incluiClick();
        case registers::TagAltera: return f.bt_alterarClick();
        default: return f.bt_excluirClick();
        }
    }
};

// Without the position of a button the register refuses with its message and
// writes nothing; the row stays as it was.
TEST_P(PatternRegistersTest, AMissingRightRefusesAndWritesNothing)
{
    const Register& r = GetParam();
    seed(1);
    const std::pair<int, int> buttons[] = {
        {registers::TagInclui, r.inclui}, {registers::TagAltera, r.altera}, {registers::TagExclui, r.exclui}};
    for (const auto& [tag, pos] : buttons) {
        SCOPED_TRACE(tag);
        if (pos == kNoRight)
            continue;
        ctx = pos ? context({pos}) : context({}, /*master*/ false);
        auto f = open();
        prompts->expectInformation(r.refusal);
        EXPECT_FALSE(click(*f, tag));
        EXPECT_FALSE(f->query().isEditing());
        f->close();
        EXPECT_EQ(count(QLatin1String(r.table)), 1);
        EXPECT_EQ(count(QLatin1String(r.table),
                        QStringLiteral("where CODIGO = 1 and %1 = :v").arg(QLatin1String(r.nameField)),
                        {{QStringLiteral("v"), nameValue(r, 1)}}),
                  1);
    }
}

// The RT table asks the brand register's rights of every user: a master
// without position 33 cannot append a percentage either.
TEST_F(PatternTest, TheRtTableAdmitsNoMasterWithoutItsRight)
{
    ctx = context({33}, /*master*/ true);
    registers::TF_Tabrt f;
    f.show();
    prompts->expectInformation(kRefusal);
    EXPECT_FALSE(f.bt_incluiClick());
    EXPECT_FALSE(f.query().isEditing());
    f.close();
}

// The close box while a row is appended goes the way of Cancelar: "Não"
// keeps the window open and the row in editing, "Sim" abandons it.
TEST_P(PatternRegistersTest, TheCloseBoxWhileEditingAsksAsCancelarDoes)
{
    const Register& r = GetParam();
    ctx = context({}, /*master*/ true);
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    f->query().setValue(QLatin1String(r.nameField), nameValue(r, 5));
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false);
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->query().isEditing());
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    f.reset();
    EXPECT_EQ(count(QLatin1String(r.table)), 0);
}

// "Não" to the save question keeps the row in editing, Grava and Cancela
// enabled and Sair disabled; "Sim" writes it.
TEST_P(PatternRegistersTest, NoToTheSaveQuestionKeepsEditingAndYesWrites)
{
    const Register& r = GetParam();
    ctx = context({}, /*master*/ true);
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    for (auto it = r.extra.begin(); it != r.extra.end(); ++it)
        f->query().setValue(it.key(), it.value());
    f->query().setValue(QLatin1String(r.nameField), nameValue(r, 5));

    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), false);
    EXPECT_FALSE(f->bt_gravaClick());
    EXPECT_TRUE(f->query().isEditing());
    EXPECT_TRUE(f->buttons().grava->isEnabled());
    EXPECT_TRUE(f->buttons().cancela->isEnabled());
    EXPECT_FALSE(f->buttons().sair->isEnabled());
    EXPECT_EQ(count(QLatin1String(r.table)), 0);

    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    EXPECT_TRUE(f->bt_gravaClick());
    EXPECT_FALSE(f->query().isEditing());
    const bool atClose = QLatin1String(r.form) == QLatin1String("TF_Majora");
    // Committed at once: another seat sees the row (the majoration table
    // commits its bands when its window closes).
    EXPECT_EQ(count(QLatin1String(r.table)), atClose ? 0 : 1);
    f->close();
    EXPECT_EQ(count(QLatin1String(r.table)), 1);
}

// The first Incluir of a new shop, clicked on the active window: every
// register, starting empty, enters editing and writes nothing until "Grava".
TEST_P(PatternRegistersTest, TheFirstIncluirOnAnEmptyRegisterEntersEditing)
{
    const Register& r = GetParam();
    ctx = context({}, /*master*/ true);
    auto f = open();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    f->buttons().inclui->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->query().isEditing());
    EXPECT_EQ(count(QLatin1String(r.table)), 0);
    for (auto it = r.extra.begin(); it != r.extra.end(); ++it)
        f->query().setValue(it.key(), it.value());
    f->query().setValue(QLatin1String(r.nameField), nameValue(r, 1));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f->buttons().grava->click();
    f->close();
    EXPECT_EQ(count(QLatin1String(r.table)), 1);
}

// A search closed with its close box positions the register on the row the
// dialog stood on, and Alterar and Excluir may act on it.
TEST_P(PatternRegistersTest, AClosedSearchPositionsTheRegister)
{
    const Register& r = GetParam();
    if (!*r.search)
        GTEST_SKIP() << "no search";
    for (int key : {1, 2, 3})
        seed(key);
    shell::PesqfunModo = QStringLiteral("1");
    auto f = open();
    forms->expect(QLatin1String(r.search), chooseAndClose(2));
    EXPECT_TRUE(f->bt_pesquisaClick());
    EXPECT_EQ(f->query().value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_TRUE(f->core().toolBar().altera);
    EXPECT_TRUE(f->core().toolBar().exclui);
}

// Outside Incluir and Alterar the register's boxes take no typing: at
// opening, after a search and after Cancelar the grid alone shows the rows,
// so nothing typed there could be lost on "Sair" without a question.
// Incluir opens them again.
TEST_P(PatternRegistersTest, TheBoxesTakeTypingOnlyWhileARowIsEdited)
{
    const Register& r = GetParam();
    seed(1);
    ctx = context({}, /*master*/ true);
    auto f = open();
    QApplication::setActiveWindow(f.get());
    auto typeable = [&f] {
        QStringList open;
        for (QLineEdit* box : f->findChildren<QLineEdit*>())
            if (f->link().binds(box) && box->isVisible() && box->isEnabled() && !box->isReadOnly())
                open << box->objectName();
        return open;
    };
    // What the user meets: a key typed into the first box changes nothing.
    auto typeIntoFirst = [&f] {
        auto* first = f->findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
        if (!first || !first->isEnabled())
            return QString();
        first->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(first, &press);
        return first->text();
    };
    EXPECT_EQ(typeable(), QStringList()) << "at opening";
    EXPECT_EQ(typeIntoFirst(), QString()) << "at opening";
    if (*r.search) {
        shell::PesqfunModo = QStringLiteral("1");
        forms->expect(QLatin1String(r.search), chooseAndClose(1));
        ASSERT_TRUE(f->bt_pesquisaClick());
        EXPECT_EQ(typeable(), QStringList()) << "after the search";
    }
    ASSERT_TRUE(f->bt_incluiClick());
    EXPECT_NE(typeable(), QStringList()) << "while appending";
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    EXPECT_TRUE(f->bt_cancelaClick());
    EXPECT_EQ(typeable(), QStringList()) << "after Cancelar";
}

// While a row is included or changed, the register's list and navigator
// stand still: a click on another row or a navigator button would post the
// row bare, past "Confirma a gravação?", the checks, the key and the history.
// They come back as they were once the edit ends.
TEST_P(PatternRegistersTest, WhileARowIsTypedTheListAndTheNavigatorStandStill)
{
    seed(1);
    seed(2);
    ctx = context({}, /*master*/ true);
    auto f = open();
    QApplication::setActiveWindow(f.get());
    f->core().ensureOpen();
    const auto grids = f->findChildren<kit::ui::DbGrid*>();
    const auto navigators = f->findChildren<kit::ui::DbNavigator*>();
    for (const int tag : {registers::TagInclui, registers::TagAltera}) {
        SCOPED_TRACE(tag == registers::TagInclui ? "Incluir" : "Alterar");
        f->query().first();
        QList<QWidget*> liveBefore;
        for (QWidget* w : grids)
            if (w->isEnabled())
                liveBefore << w;
        for (QWidget* w : navigators)
            if (w->isEnabled())
                liveBefore << w;
        ASSERT_TRUE(click(*f, tag));
        const QVariant key = f->query().value(QStringLiteral("CODIGO"));
        for (kit::ui::DbNavigator* nav : navigators) {
            EXPECT_FALSE(nav->isEnabled()) << nav->objectName().toStdString();
            nav->nextButton()->click();
            nav->lastButton()->click();
        }
        for (kit::ui::DbGrid* grid : grids) {
            EXPECT_FALSE(grid->isEnabled()) << grid->objectName().toStdString();
            uitest::clickCell(grid, grid->model()->index(1, 0));
        }
        EXPECT_EQ(f->query().state(),
                  tag == registers::TagInclui ? kit::db::DataSet::State::Insert : kit::db::DataSet::State::Edit);
        EXPECT_EQ(f->query().value(QStringLiteral("CODIGO")), key);
        prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
        ASSERT_TRUE(f->bt_cancelaClick());
        f->core().ensureOpen();
        for (QWidget* w : liveBefore)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " after the cancel";
    }
    EXPECT_EQ(count(QLatin1String(GetParam().table)), 2);
}

// "Não" to "Cancelar a edição?" keeps the edit as it was, its mode included:
// the next "Grava" saves the new row as a new one (the masons' and the
// employees' counter key is taken for a new row only).
TEST_P(PatternRegistersTest, NoToCancelKeepsTheNewRowNewForItsSave)
{
    const Register& r = GetParam();
    ctx = context({}, /*master*/ true);
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    for (auto it = r.extra.begin(); it != r.extra.end(); ++it)
        f->query().setValue(it.key(), it.value());
    f->query().setValue(QLatin1String(r.nameField), nameValue(r, 5));
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false);
    EXPECT_FALSE(f->bt_cancelaClick());
    EXPECT_EQ(f->core().cadastroModo, QStringLiteral("1"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    EXPECT_TRUE(f->bt_gravaClick());
    EXPECT_FALSE(f->query().isEditing());
    EXPECT_TRUE(f->core().cadastroModo.isEmpty());
    f->close();
    EXPECT_EQ(count(QLatin1String(r.table), QStringLiteral("where CODIGO > 0")), 1);
}

INSTANTIATE_TEST_SUITE_P(Registers, PatternRegistersTest, ::testing::ValuesIn(kRegisters),
                         [](const auto& tc) { return std::string(tc.param.form); });

// The carriers' buttons test no right: a user who holds none includes,
// alters and deletes.
TEST_F(PatternTest, TheCarriersButtonsTestNoRight)
{
    insert(QStringLiteral("NFE_TRANSPORTE"),
           {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("NOME"), QStringLiteral("TRANSPORTES SUL")}});
    ctx = context();
    ctx.libera = QString(198, QLatin1Char('N'));
    registers::TF_Transporte f;
    f.show();
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true)
        .expectConfirm(QStringLiteral("Cancelar a edição?"), true)
        .expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    EXPECT_TRUE(f.bt_incluiClick());
    EXPECT_TRUE(f.bt_cancelaClick());
    EXPECT_TRUE(f.bt_alterarClick());
    EXPECT_TRUE(f.bt_cancelaClick());
    EXPECT_TRUE(f.bt_excluirClick());
    EXPECT_EQ(count(QStringLiteral("NFE_TRANSPORTE")), 0);
}

}  // namespace
