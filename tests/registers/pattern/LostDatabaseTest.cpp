// A register whose seat lost the database: the button tells the user and the
// form goes on, nothing half done.
#include "../PeopleFixture.h"

#include "registers/clients/U_Clientes.h"
#include "registers/suppliers/U_Fornecedores.h"

#include "kit/db/Error.h"

#include <ibase.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

using namespace registers;
using namespace peopletest;

namespace {

class LostDatabaseTwoSeats : public PeopleTest {
protected:
    // Another seat ends this seat's attachment, as a server that restarts or
    // a network that drops would.
    void loseTheDatabase()
    {
        const QVariant me = scalar(QStringLiteral("select current_connection from rdb$database"));
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("delete from mon$attachments where mon$attachment_id = :id"),
                         {{QStringLiteral("id"), me}});
        tr.commit();
    }
};

}  // namespace

TEST_F(LostDatabaseTwoSeats, IncluirTellsThatTheConnectionIsLostAndTheFormGoesOn)
{
    TF_Fornecedores form(nullptr, ctx);
    form.show();  // a record-style register: its list opens with the first Incluir
    loseTheDatabase();

    const QString lost = kit::db::DbError::fromServer({}, {isc_att_shutdown}).message();
    prompts->expectError(lost).expectError(lost);
    form.buttons().inclui->click();
    EXPECT_FALSE(form.query().isEditing());
    EXPECT_TRUE(form.core().cadastroModo.isEmpty());
    EXPECT_TRUE(form.buttons().inclui->isEnabled());
    EXPECT_FALSE(form.buttons().grava->isEnabled());
    form.buttons().inclui->click();  // still answers, and tells again
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(prompts->shown().back().detail.isEmpty());
}

TEST_F(LostDatabaseTwoSeats, LeavingABoxWhoseCheckFailsTellsAndTheNextExitChecksAgain)
{
    TF_Clientes form(nullptr, ctx);
    form.show();
    QApplication::setActiveWindow(&form);
    form.buttons().inclui->click();
    ASSERT_TRUE(form.query().isEditing());
    auto* name = form.findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
    name->setText(QStringLiteral("1"));
    auto* cpf = form.findChild<QLineEdit*>(QStringLiteral("DBEdit7"));
    cpf->setText(QStringLiteral("52998224725"));
    loseTheDatabase();  // the check looks the number up among the clients

    const QString lost = kit::db::DbError::fromServer({}, {isc_att_shutdown}).message();
    prompts->expectError(lost).expectError(lost);
    for (int i = 0; i < 2; ++i) {
        cpf->setFocus();
        name->setFocus();
    }
    EXPECT_TRUE(form.query().isEditing());
}
