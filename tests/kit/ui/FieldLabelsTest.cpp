// A required field the database finds empty is named to the user by the
// label of the box he types it in, never by its column.
#include "Keys.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/FieldLabels.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

class FieldLabelsTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            "create table T_CLI (CODIGO integer not null primary key, NOME varchar(40) not null,"
            " FANTASIA varchar(40) not null, CIDADE varchar(40))");
    }
};

// "Gravar" with a box left blank: the refusal names the label beside the box
// (on its left, or above it, or the one given it as buddy), in the window's
// own words first.
TEST_F(FieldLabelsTest, ABlankRequiredFieldIsNamedByTheLabelOfItsBox)
{
    struct Case {
        const char* what;
        const char* blank;  // the column left blank
        const char* told;
    };
    const Case cases[] = {
        {"a label on its left", "NOME", "Informe o campo \"Razão Soc.\": ele não pode ficar em branco."},
        {"a label above it", "FANTASIA", "Informe o campo \"Nome Fantasia\": ele não pode ficar em branco."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog form;
        auto* grid = new QGridLayout(&form);
        auto* nameLabel = new QLabel(QStringLiteral("Razão Soc.:"), &form);
        auto* name = new QLineEdit(&form);
        auto* tradeLabel = new QLabel(QStringLiteral("Nome Fantasia"), &form);
        auto* trade = new QLineEdit(&form);
        auto* cityLabel = new QLabel(QStringLiteral("&Cidade:"), &form);
        auto* city = new QLineEdit(&form);
        grid->addWidget(nameLabel, 0, 0);
        grid->addWidget(name, 0, 1);
        grid->addWidget(tradeLabel, 1, 1);
        grid->addWidget(trade, 2, 1);
        grid->addWidget(cityLabel, 3, 0);
        grid->addWidget(city, 3, 1);
        cityLabel->setBuddy(city);
        kit::db::Transaction tr(db());
        kit::db::DataSet ds(tr);
        ds.setSql(QStringLiteral("select * from T_CLI"));
        ds.setUpdateTable(QStringLiteral("T_CLI"), {QStringLiteral("CODIGO")});
        ds.open();
        kit::ui::DataLink link(&ds);
        link.bind(name, QStringLiteral("NOME"));
        link.bind(trade, QStringLiteral("FANTASIA"));
        link.bind(city, QStringLiteral("CIDADE"));
        uitest::showActive(&form);
        EXPECT_EQ(kit::ui::labelOfBox(*city), QStringLiteral("Cidade"));

        ds.append();
        ds.setValue(QStringLiteral("CODIGO"), 1);
        for (QLineEdit* box : {name, trade})
            box->setText(QStringLiteral("X"));
        (QLatin1String(c.blank) == QLatin1String("NOME") ? name : trade)->clear();
        ds.setValue(QLatin1String(c.blank), QVariant());
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(QStringLiteral("Houve erro na gravação!\n") + QString::fromUtf8(c.told));
        EXPECT_FALSE(kit::ui::writeOrTell(tr, [&] { ds.post(); }));
        ds.cancel();
    }
}

}  // namespace
