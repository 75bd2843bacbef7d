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
#include <QTabWidget>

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

// The window the user works in names the field: a box on a tab page not
// shown is named by its own label on that page; a box with no label leaves
// the column's name, and a window behind lends its label to none of them,
// least of all for a column of the same name in another table.
TEST_F(FieldLabelsTest, TheBoxOfTheWindowInFrontIsNamedByItsOwnLabel)
{
    exec("create table T_OBRA (CODIGO integer not null primary key, CIDADE varchar(40) not null)");
    enum class Front { OnAHiddenPage, WithNoLabel, WithNoBox };
    struct Case {
        const char* what;
        Front front;
        const char* behindTable;  // a window behind with a "Município:" box of CIDADE; none when empty
        const char* told;
    };
    const Case cases[] = {
        {"the box and its label on a page not shown", Front::OnAHiddenPage, "",
         "Informe o campo \"Cidade\": ele não pode ficar em branco."},
        {"the box with no label, a window behind showing the column", Front::WithNoLabel, "T_OBRA",
         "Informe o campo CIDADE: ele não pode ficar em branco."},
        {"no box in front, a window behind showing a column of that name of another table", Front::WithNoBox, "T_CLI",
         "Informe o campo CIDADE: ele não pode ficar em branco."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::db::Transaction tr(db());
        const auto open = [&](kit::db::DataSet& ds, const char* table) {
            ds.setSql(QStringLiteral("select * from %1").arg(QLatin1String(table)));
            ds.setUpdateTable(QLatin1String(table), {QStringLiteral("CODIGO")});
            ds.open();
        };
        QDialog behind;
        kit::db::DataSet behindRows(tr);
        kit::ui::DataLink behindLink(&behindRows);
        if (*c.behindTable) {
            auto* grid = new QGridLayout(&behind);
            grid->addWidget(new QLabel(QStringLiteral("Município:"), &behind), 0, 0);
            auto* city = new QLineEdit(&behind);
            grid->addWidget(city, 0, 1);
            open(behindRows, c.behindTable);
            behindLink.bind(city, QStringLiteral("CIDADE"));
            behind.show();
        }

        QDialog form;
        form.resize(400, 200);
        auto* pages = new QTabWidget(&form);
        pages->setGeometry(0, 0, 400, 200);
        auto* first = new QWidget;
        auto* name = new QLineEdit(first);
        name->setGeometry(80, 10, 120, 22);
        (new QLabel(QStringLiteral("Nome:"), first))->setGeometry(10, 10, 60, 22);
        pages->addTab(first, QStringLiteral("Geral"));
        auto* second = new QWidget;
        if (c.front == Front::OnAHiddenPage)
            (new QLabel(QStringLiteral("&Cidade:"), second))->setGeometry(10, 10, 60, 22);
        // with no label: under "Nome:" on the page shown, nothing beside it
        auto* city = new QLineEdit(c.front == Front::WithNoLabel ? first : second);
        city->setGeometry(80, c.front == Front::WithNoLabel ? 80 : 10, 120, 22);
        pages->addTab(second, QStringLiteral("Endereço"));
        kit::db::DataSet rows(tr);
        open(rows, "T_OBRA");
        kit::ui::DataLink link(&rows);
        if (c.front != Front::WithNoBox)
            link.bind(city, QStringLiteral("CIDADE"));
        uitest::showActive(&form);
        ASSERT_EQ(pages->currentIndex(), 0);

        rows.append();
        rows.setValue(QStringLiteral("CODIGO"), 1);
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(QStringLiteral("Houve erro na gravação!\n") + QString::fromUtf8(c.told));
        EXPECT_FALSE(kit::ui::writeOrTell(tr, [&] { rows.post(); }));
        rows.cancel();
    }
}

}  // namespace
