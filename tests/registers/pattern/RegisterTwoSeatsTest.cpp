// Two seats on one register: an open register holds no transaction while
// the user looks or types, and a save over what the other seat saved
// meanwhile is refused with its message, overwriting nothing.
#include "../PatternFixture.h"

#include "registers/catalogue/U_Ambientes.h"
#include "registers/catalogue/U_Grupos.h"
#include "registers/catalogue/U_Localidades.h"
#include "registers/catalogue/U_Marcas.h"
#include "registers/catalogue/U_Servico.h"
#include "registers/catalogue/U_Tabrt.h"
#include "registers/catalogue/U_Tmodulo.h"
#include "registers/clients/U_Clientes.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/people/U_Arquiteto.h"
#include "registers/people/U_Contatos.h"
#include "registers/people/U_Funcionarios.h"
#include "registers/people/U_Pedreiro.h"
#include "registers/people/U_Transporte.h"
#include "registers/suppliers/U_Fornecedores.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "shell/CallerCodes.h"
#include "support/OpenTransactions.h"

#include <QAbstractButton>
#include <QDate>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using namespace patterntest;

class RegisterTwoSeats : public PatternTest {
protected:
    int held() { return testsupport::readWriteTransactions(db()); }
    QString stored() { return scalar(QStringLiteral("select DESCRICAO from GRUPOS where CODIGO = 1")).toString(); }
};

TEST_F(RegisterTwoSeats, ASaveOverTheOtherSeatsChangeIsRefusedAndNothingIsHeldMeanwhile)
{
    insert(QStringLiteral("GRUPOS"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("DESCRICAO"), "GRANITOS"}});
    auto other = openAnother();
    other->setLockTimeout(1);
    registers::TF_Grupos f;
    f.show();
    EXPECT_EQ(held(), 0);  // open and idle

    auto* description = child<QLineEdit>(f, "DBEdit2");
    ASSERT_TRUE(f.bt_alterarClick());
    description->setText(QStringLiteral("MARMORES"));
    EXPECT_EQ(held(), 0);  // typing holds no lock
    {
        kit::db::Transaction theirs(*other);
        kit::db::execute(theirs, QStringLiteral("update GRUPOS set DESCRICAO = 'QUARTZOS' where CODIGO = 1"));
        theirs.commit();
    }

    prompts->expectConfirm(registers::kConfirmSave, true)
        .expectInformation(registers::kSaveError + u'\n' + kit::db::kRowChangedText);
    EXPECT_FALSE(f.bt_gravaClick());
    EXPECT_TRUE(f.query().isEditing());
    EXPECT_EQ(stored(), QStringLiteral("QUARTZOS"));
    EXPECT_EQ(held(), 0);

    // Cancelled, the register shows what the other seat saved; the next
    // change is saved over it.
    prompts->expectConfirm(registers::kConfirmCancel, true);
    EXPECT_TRUE(f.bt_cancelaClick());
    EXPECT_EQ(f.query().value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("QUARTZOS"));
    ASSERT_TRUE(f.bt_alterarClick());
    description->setText(QStringLiteral("MARMORES"));
    prompts->expectConfirm(registers::kConfirmSave, true);
    EXPECT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(stored(), QStringLiteral("MARMORES"));
    EXPECT_EQ(held(), 0);
    f.close();
}

// A register shows its row as stored after "Grava": a column another seat
// saved meanwhile is read back with the columns this seat changed, so the
// boxes show it and the next change of it is compared with what is stored.
TEST_F(RegisterTwoSeats, ASavedRowShowsTheColumnsAnotherSeatSaved)
{
    insert(QStringLiteral("LOCALIDADE"),
           {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("DESCRICAO"), "CENTRO"}, {QStringLiteral("INDICE"), 1.5}});
    auto other = openAnother();
    registers::TF_Localidades f;
    f.show();
    {
        kit::db::Transaction theirs(*other);
        kit::db::execute(theirs, QStringLiteral("update LOCALIDADE set INDICE = 2.5 where CODIGO = 1"));
        theirs.commit();
    }
    ASSERT_TRUE(f.bt_alterarClick());
    child<QLineEdit>(f, "DBEdit2")->setText(QStringLiteral("BAIRRO"));
    prompts->expectConfirm(registers::kConfirmSave, true);
    EXPECT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(f.query().value(QStringLiteral("INDICE")).toDouble(), 2.5);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from LOCALIDADE where CODIGO = 1")).toString(),
              QStringLiteral("BAIRRO"));
    ASSERT_TRUE(f.bt_alterarClick());
    child<QLineEdit>(f, "DBEdit3")->setText(QStringLiteral("3"));
    prompts->expectConfirm(registers::kConfirmSave, true);
    EXPECT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar(QStringLiteral("select INDICE from LOCALIDADE where CODIGO = 1")).toDouble(), 3);
    f.close();
}

// A save refused after its post whose edit cannot be put back (the list was
// closed meanwhile) shows what is stored and leaves no mode behind: nothing
// reads "Alterar" or "Incluir" when no edit is open.
TEST_F(RegisterTwoSeats, ASaveWhoseEditIsNotPutBackLeavesNoModeBehind)
{
    insert(QStringLiteral("GRUPOS"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("DESCRICAO"), "GRANITOS"}});
    registers::TF_Grupos f;
    f.show();
    auto* description = child<QLineEdit>(f, "DBEdit2");
    ASSERT_TRUE(f.bt_alterarClick());
    description->setText(QStringLiteral("MARMORES"));
    f.core().withinSave = [&](kit::db::Transaction&) {
        f.query().close();
        throw std::runtime_error("recusado");
    };
    prompts->expectConfirm(registers::kConfirmSave, true).expectInformation(registers::kSaveError);
    EXPECT_FALSE(f.bt_gravaClick());
    EXPECT_FALSE(f.query().isEditing());
    EXPECT_TRUE(f.core().cadastroModo.isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("GRANITOS"));
    f.close();
}

// A row another seat holds, in each register of the pattern: "Gravar" and
// "Excluir" tell the register's text and then why; the row stays as it was,
// the edit as typed.
struct HeldRegisterRow {
    const char* name;
    std::function<std::unique_ptr<registers::RegisterForm>()> open;
    const char* table;
    bool remove;
};

class RegisterWritesTwoSeats : public RegisterTwoSeats, public ::testing::WithParamInterface<HeldRegisterRow> {};

template <class Form>
std::function<std::unique_ptr<registers::RegisterForm>()> opens()
{
    return [] { return std::make_unique<Form>(); };
}

const HeldRegisterRow kHeldRegisterRows[] = {
    {"TF_Grupos_Gravar", opens<registers::TF_Grupos>(), "GRUPOS", false},
    {"TF_Grupos_Excluir", opens<registers::TF_Grupos>(), "GRUPOS", true},
    {"TF_Marcas_Gravar", opens<registers::TF_Marcas>(), "MARCAS", false},
    {"TF_Marcas_Excluir", opens<registers::TF_Marcas>(), "MARCAS", true},
    {"TF_Ambientes_Gravar", opens<registers::TF_Ambientes>(), "AMBIENTES", false},
    {"TF_Localidades_Excluir", opens<registers::TF_Localidades>(), "LOCALIDADE", true},
};

TEST_P(RegisterWritesTwoSeats, TheRegistersTextThenWhyAndTheRowAsItWas)
{
    const HeldRegisterRow& c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    insert(table, {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("DESCRICAO"), "GRANITOS"}});
    db().setLockTimeout(1);
    const std::unique_ptr<registers::RegisterForm> f = c.open();
    f->show();
    const QString rows = QStringLiteral("select count(*) || '/' || list(DESCRICAO) from ") + table;
    const QVariant before = scalar(rows);

    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update ") + table + QStringLiteral(" set DESCRICAO = DESCRICAO"));
    if (c.remove) {
        prompts->expectConfirm(registers::kConfirmDelete, true)
            .expectInformation(registers::kDeleteError + u'\n' + kit::db::kRowHeldElsewhere);
        EXPECT_FALSE(f->bt_excluirClick());
    } else {
        ASSERT_TRUE(f->bt_alterarClick());
        child<QLineEdit>(*f, "DBEdit2")->setText(QStringLiteral("MARMORES"));
        prompts->expectConfirm(registers::kConfirmSave, true)
            .expectInformation(registers::kSaveError + u'\n' + kit::db::kRowHeldElsewhere);
        EXPECT_FALSE(f->bt_gravaClick());
        EXPECT_TRUE(f->query().isEditing());
    }
    seat.rollback();
    EXPECT_EQ(scalar(rows), before);
    EXPECT_EQ(held(), 0);
    if (!c.remove) {
        prompts->expectConfirm(registers::kConfirmCancel, true);
        EXPECT_TRUE(f->bt_cancelaClick());
    }
    f->close();
}

INSTANTIATE_TEST_SUITE_P(Register, RegisterWritesTwoSeats, ::testing::ValuesIn(kHeldRegisterRows),
                         [](const auto& named) { return std::string(named.param.name); });

// Every register deletes the row "Confirma a exclusão?" was asked about, or
// none: another seat deletes it while the question waits and the list is
// read again, which leaves the list on the neighbour.
struct AskedDelete {
    const char* name;
    std::function<std::unique_ptr<registers::RegisterForm>()> open;
    const char* table;
    const char* key;
    QVariantMap row;  // what else a stored row needs
};

class RegisterDeleteTwoSeats : public RegisterTwoSeats, public ::testing::WithParamInterface<AskedDelete> {};

const AskedDelete kAskedDeletes[] = {
    {"TF_Grupos", opens<registers::TF_Grupos>(), "GRUPOS", "CODIGO", {{"DESCRICAO", "GRANITOS"}}},
    {"TF_Marcas", opens<registers::TF_Marcas>(), "MARCAS", "CODIGO", {{"DESCRICAO", "ABC"}}},
    {"TF_Ambientes", opens<registers::TF_Ambientes>(), "AMBIENTES", "CODIGO", {{"DESCRICAO", "COZINHA"}}},
    {"TF_Localidades", opens<registers::TF_Localidades>(), "LOCALIDADE", "CODIGO", {{"DESCRICAO", "CENTRO"}}},
    {"TF_Tabrt", opens<registers::TF_Tabrt>(), "TAB_RT", "CODIGO", {}},
    {"TF_Tmodulo", opens<registers::TF_Tmodulo>(), "MODULO_TIT", "CODIGO", {{"DESCRICAO", "PIAS"}}},
    {"TF_Servico", opens<registers::TF_Servico>(), "SERVICO", "CODIGO", {{"DESCRICAO", "POLIMENTO"}}},
    {"TF_Pedreiro", opens<registers::TF_Pedreiro>(), "PEDREIRO", "CODIGO", {{"NOME", "ZECA"}}},
    {"TF_Contatos", opens<registers::TF_Contatos>(), "CONTATOS", "CODIGO", {{"BAIRRO", "CENTRO"}}},
    {"TF_Funcionarios",
     opens<registers::TF_Funcionarios>(),
     "FUNCIONARIOS",
     "CODIGO",
     {{"NOME", "ANA"}, {"DTADM", QDate(2021, 5, 3)}}},
    {"TF_Arquiteto", opens<registers::TF_Arquiteto>(), "ARQUITETO", "CODIGO", {{"DESCRICAO", "JOAO"}}},
    {"TF_Transporte", opens<registers::TF_Transporte>(), "NFE_TRANSPORTE", "CODIGO", {}},
    {"TF_Fornecedores", opens<registers::TF_Fornecedores>(), "FORNECEDORES", "CODIGO", {{"RAZAO", "PEDRAS SA"}}},
    {"TF_Clientes",
     opens<registers::TF_Clientes>(),
     "CLIENTES",
     "CLI_NUMERO",
     {{"CLI_TIPO", 1}, {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)}, {"CLI_NOME", "JOSE"}, {"CLI_CPF", "529.982.247-25"}}},
};

TEST_P(RegisterDeleteTwoSeats, ARowDeletedMeanwhileLeavesItsNeighbourAlone)
{
    const AskedDelete& c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    const QString key = QString::fromLatin1(c.key);
    for (int k : {1, 2}) {
        QVariantMap row = c.row;
        row.insert(key, k);
        insert(table, row);
    }
    const std::unique_ptr<registers::RegisterForm> f = c.open();
    f->show();
    f->core().searched(1);
    ASSERT_EQ(f->query().value(key).toInt(), 1);

    prompts->expectConfirm(registers::kConfirmDelete, true)
        .meanwhile([&] {
            auto other = openAnother();
            kit::db::Transaction theirs(*other);
            kit::db::execute(theirs, QStringLiteral("delete from %1 where %2 = 1").arg(table, key));
            theirs.commit();
            f->query().refresh();
        })
        .expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(f->bt_excluirClick());
    EXPECT_EQ(scalar(QStringLiteral("select list(%1) from %2").arg(key, table)).toString(), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("HISTORICO")) + count(QStringLiteral("ARQLOG")), 0);
    EXPECT_EQ(held(), 0);
    f->close();
}

INSTANTIATE_TEST_SUITE_P(Register, RegisterDeleteTwoSeats, ::testing::ValuesIn(kAskedDeletes),
                         [](const auto& named) { return std::string(named.param.name); });

// A register whose list was read at its opening, searched for a row the
// search reads afresh: a row another seat added since is listed and stood
// on, and "Alterar" changes it; a row another seat deleted is told gone, and
// the row the list stands on keeps its buttons as they were (off in a
// register that turns them on by a search).
class RegisterSearchTwoSeats : public RegisterTwoSeats, public ::testing::WithParamInterface<AskedDelete> {};

TEST_P(RegisterSearchTwoSeats, TheRowChosenIsListedOrToldGone)
{
    const AskedDelete& c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    const QString key = QString::fromLatin1(c.key);
    const auto add = [&](int k, kit::db::Database& on) {
        QVariantMap row = c.row;
        row.insert(key, k);
        QStringList cols, params;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << u':' + it.key();
        }
        kit::db::Transaction tr(on);
        kit::db::execute(
            tr, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
        tr.commit();
    };
    add(1, db());
    const std::unique_ptr<registers::RegisterForm> f = c.open();
    f->show();
    if (!f->core().spec().listOpenAtStart || !f->query().isActive())
        GTEST_SKIP() << "its list opens with a search";
    auto other = openAnother();
    add(2, *other);

    EXPECT_TRUE(f->core().searched(2));
    EXPECT_EQ(f->query().value(key).toInt(), 2);
    EXPECT_TRUE(f->core().toolBar().altera);
    EXPECT_TRUE(f->core().toolBar().exclui);

    // Another seat added and deleted a third row between the search's read
    // and its choice.
    prompts->expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(f->core().searched(3));
    EXPECT_NE(f->query().value(key).toInt(), 3);
    if (!f->core().spec().alterByState) {
        EXPECT_FALSE(f->core().toolBar().altera);
        EXPECT_FALSE(f->core().toolBar().exclui);
    }
    EXPECT_EQ(scalar(QStringLiteral("select list(%1) from %2").arg(key, table)).toString(), QStringLiteral("1,2"));
    f->close();
}

INSTANTIATE_TEST_SUITE_P(Register, RegisterSearchTwoSeats, ::testing::ValuesIn(kAskedDeletes),
                         [](const auto& named) { return std::string(named.param.name); });

// The employee register opens its list by a search: a search closed on an
// employee another seat deleted after the search listed her is told gone,
// and nothing is turned on over the employee the list stands on.
TEST_F(RegisterTwoSeats, AnEmployeeSearchedAndGoneTurnsNothingOn)
{
    shell::PesqfunModo = QStringLiteral("1");
    insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 1}, {"NOME", "ANA"}, {"DTADM", QDate(2021, 5, 3)}});
    registers::TF_Funcionarios f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(1));
    ASSERT_TRUE(f.bt_pesquisaClick());
    ASSERT_EQ(f.query().value(QStringLiteral("CODIGO")).toInt(), 1);

    auto other = openAnother();
    const auto onOther = [&](const QString& sql) {
        kit::db::Transaction theirs(*other);
        kit::db::execute(theirs, sql);
        theirs.commit();
    };
    onOther(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, DTADM) values (2, 'CARLA', '2022-01-10')"));
    forms->expect(QStringLiteral("TF_Pesqfun"), [&](QDialog& d) {
        ASSERT_TRUE(static_cast<registers::SearchDialog&>(d).list().locate(QStringLiteral("CODIGO"), 2));
        onOther(QStringLiteral("delete from FUNCIONARIOS where CODIGO = 2"));
        d.close();
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    f.bt_pesquisaClick();

    EXPECT_EQ(f.query().value(QStringLiteral("CODIGO")).toInt(), 1);
    EXPECT_FALSE(f.buttons().alterar->isEnabled());
    EXPECT_FALSE(f.buttons().excluir->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(f, "BitBtn1")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(f, "SpeedButton3")->isEnabled());
    f.close();
}

}  // namespace
