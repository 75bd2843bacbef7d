// Two seats on one register: an open register holds no transaction while
// the user looks or types, and a save over what the other seat saved
// meanwhile is refused with its message, overwriting nothing.
#include "../PatternFixture.h"

#include "registers/catalogue/U_Ambientes.h"
#include "registers/catalogue/U_Grupos.h"
#include "registers/catalogue/U_Localidades.h"
#include "registers/catalogue/U_Marcas.h"
#include "registers/pattern/RegisterPattern.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "support/OpenTransactions.h"

#include <QLineEdit>
#include <functional>
#include <memory>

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

}  // namespace
