// Two seats on one register: an open register holds no transaction while
// the user looks or types, and a save over what the other seat saved
// meanwhile is refused with its message, overwriting nothing.
#include "../PatternFixture.h"

#include "registers/catalogue/U_Grupos.h"
#include "registers/pattern/RegisterPattern.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "support/OpenTransactions.h"

#include <QLineEdit>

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

    prompts->expectConfirm(registers::kConfirmSave, true).expectError(kit::db::kRowChangedText);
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

}  // namespace
