#include "finance/costcentres/CentreChoice.h"
#include "finance/costcentres/CostCentres.h"
#include "finance/costcentres/untCentroCusto.h"
#include "finance/costcentres/untCentroCustoDados.h"
#include "finance/costcentres/untCentroCustoRelatorio.h"
#include "finance/costcentres/untCentroCustoSelecao.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/report/RowSource.h"
#include "schema/Shape.h"
#include "shell/check/DatabaseCheck.h"
#include "support/EarlierDatabase.h"

#include "ui_untCentroCustoDados.h"
#include "ui_untCentroCustoRelatorio.h"
#include "ui_untCentroCustoSelecao.h"

#include "../FinanceFixture.h"

namespace finance::costcentres {
namespace {

class CentreChoiceTest : public financetest::FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        centre(1, "LOJA", 1);
        centre(2, "FABRICA", 1);
        centre(3, "MARMORE", 2);
        centre(4, "GRANITO", 2);
    }
    void centre(int code, const QString& name, int level)
    {
        insert("CENTROCUSTO", {{"CCUCODIGO", code}, {"CCUDESCRICAO", name}, {"CCUNIVEL", level}});
    }
    void payable(int code, const QDate& dtlan, double debit, const QList<int>& centres,
                 const QString& plconh = "NORMAL", const QString& hist = "ALUGUEL")
    {
        insert("CONTASP", {{"CODIGO", code},
                           {"DTLAN", dtlan},
                           {"PRED", dtlan},
                           {"DEBIT", debit},
                           {"CREDI", 0},
                           {"NOMFOR", "ACME"},
                           {"HIST", hist},
                           {"PC", "0"},
                           {"PLCONH", plconh}});
        for (int c : centres)
            insert("PAGARCENTROCUSTO", {{"PCCCODIGO", ++link}, {"PAGCODIGO", code}, {"CCUCODIGO", c}});
    }
    static QStringList names(kit::db::DataSet& ds)
    {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(QStringLiteral("CCUDESCRICAO")).asString();
        return out;
    }
    QVector<QVariantMap> report(const CentreReportRequest& r)
    {
        const Statement st = centreReportStatement(r);
        kit::db::Transaction tr(db());
        return kit::report::queryRows(tr, st.sql, st.params);
    }
    int link = 0;
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(CentreChoiceTest, PickingALevelTwoCentreHidesTheOthersOfItsLevelUntilItIsRemoved)
{
    TfrmCentroCustoSelecao picker(db());
    picker.FormShow();
    EXPECT_EQ(names(picker.qrCentroCusto), (QStringList{"FABRICA", "LOJA", "GRANITO", "MARMORE"}));
    ASSERT_TRUE(picker.qrCentroCusto.locate("CCUDESCRICAO", "MARMORE"));
    picker.gridCentroCustoDblClick();
    EXPECT_EQ(names(picker.qrCentroCusto), (QStringList{"FABRICA", "LOJA"}));
    EXPECT_EQ(names(picker.qrTempCentroCusto), QStringList{"MARMORE"});
    picker.ui->btnCentroCustoDel->click();
    EXPECT_EQ(names(picker.qrCentroCusto).size(), 4);
    EXPECT_TRUE(picker.qrTempCentroCusto.isEmpty());

    // the search narrows what is offered; a new opening starts a new choice
    picker.ui->edtDescricao->setText("RA");
    picker.btnPesquisarClick();
    EXPECT_EQ(names(picker.qrCentroCusto), QStringList{"GRANITO"});
    picker.gridCentroCustoDblClick();
    TfrmCentroCustoSelecao again(db());
    again.FormShow();
    EXPECT_TRUE(again.qrTempCentroCusto.isEmpty());
}

class CentreChoiceTwoSeats : public CentreChoiceTest {};

TEST_F(CentreChoiceTwoSeats, ChooseApart)
{
    auto other = openAnother();
    clearChoice(db());
    choose(db(), 3);
    choose(*other, 4);
    choose(db(), 4);  // a second centre of level 2 is never added
    kit::db::Transaction mine(db());
    EXPECT_EQ(chosenCodes(mine), QList<int>{3});
    kit::db::Transaction theirs(*other);
    EXPECT_EQ(chosenCodes(theirs), QList<int>{4});
    clearChoice(*other);
    EXPECT_EQ(chosenCodes(mine), QList<int>{3});
}

// A database made by an earlier version holds the seats' own tables as
// plain tables, shared by every seat. The start makes them each seat's own;
// one another seat has in use waits for a later start.
TEST_F(CentreChoiceTwoSeats, OnADatabaseOfEarlierVersionsTheStartMakesTheChoiceEachSeatsOwn)
{
    auto isPlain = [this](const QString& table) {
        return scalar(QStringLiteral("select RDB$RELATION_TYPE from RDB$RELATIONS where RDB$RELATION_NAME = :t"),
                      {{QStringLiteral("t"), table}})
                   .toInt() == 0;
    };
    // The seats' own tables as the first version of the program made them.
    const schema::Shapes first = schema::shapesOf(testsupport::earlierStatements(QStringLiteral("first")));
    for (const schema::TableShape& t : schema::shapes().tables) {
        if (!t.perSeat)
            continue;
        const schema::TableShape* earlier = first.table(t.name);
        ASSERT_NE(earlier, nullptr) << t.name.toStdString();
        exec(QStringLiteral("drop table ") + t.name);
        for (const QString& statement : earlier->statements)
            exec(statement);
        ASSERT_TRUE(isPlain(t.name)) << t.name.toStdString();
    }
    choose(db(), 1);  // a choice left from before

    {
        // another seat is reading its choice while this one starts
        auto other = openAnother();
        kit::db::Transaction reading(*other);
        kit::db::Query q(reading, chosenStatement().sql);
        q.open();
        shell::runDatabaseCheck(db(), {});
        EXPECT_TRUE(isPlain(QStringLiteral("TEMPCENTROCUSTO")));
        for (const char* table : {"X_EXCEL", "X_EXCELKV", "X_EXCELS"})
            EXPECT_FALSE(isPlain(QString::fromLatin1(table))) << table;
    }
    shell::runDatabaseCheck(db(), {});  // the next start
    EXPECT_FALSE(isPlain(QStringLiteral("TEMPCENTROCUSTO")));

    auto other = openAnother();
    kit::db::Transaction mine(db());
    EXPECT_TRUE(chosenCodes(mine).isEmpty());  // made again empty
    choose(db(), 3);
    choose(*other, 4);
    EXPECT_EQ(chosenCodes(mine), QList<int>{3});
    kit::db::Transaction theirs(*other);
    EXPECT_EQ(chosenCodes(theirs), QList<int>{4});
    clearChoice(*other);
    EXPECT_EQ(chosenCodes(mine), QList<int>{3});
}

TEST_F(CentreChoiceTest, ReportKeepsPayablesCarryingEveryChosenCentreGroupedByTheLevel)
{
    const QDate d(2024, 3, 5);
    payable(10, d, 100, {1, 3});
    payable(11, d, 200, {1, 4});
    payable(12, d, 300, {2, 3}, "ESPECIAL");
    payable(13, d, 400, {3});                  // no centre of level 1
    payable(14, d.addMonths(1), 500, {1, 3});  // out of the period

    CentreReportRequest r;
    r.from = QDate(2024, 3, 1);
    r.to = QDate(2024, 3, 31);
    r.nivel = 1;
    QVector<QVariantMap> rows = report(r);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value("CCUDESCRICAO"), "FABRICA");
    EXPECT_EQ(rows[1].value("CCUDESCRICAO"), "LOJA");

    r.chosen = {1, 3};  // LOJA and MARMORE
    rows = report(r);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("CODIGO"), 10);

    r.chosen = {3};
    r.classificacao = "ESPECIAL";
    rows = report(r);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("CODIGO"), 12);
}

TEST_F(CentreChoiceTest, ReportFormPrintsTheGroupsWithTheirSumsAndRefusesAnEmptyResult)
{
    payable(10, QDate(2024, 3, 5), 100, {1, 3});
    payable(11, QDate(2024, 3, 6), 250, {1});
    payable(12, QDate(2024, 3, 7), 300, {2});
    TfrmCentroCustoRelatorio form(db(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    form.FormShow();
    EXPECT_EQ(form.ui->edtNivel->count(), 2);

    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        const auto& page = doc.pages.at(0);
        QStringList heads, sums;
        for (const auto* it : page.itemsNamed("RelGrupoTitulo"))
            heads << it->text;
        for (const auto* it : page.itemsNamed("GrupoDEBIT"))
            sums << it->text;
        EXPECT_EQ(heads, (QStringList{"FABRICA", "LOJA"}));
        EXPECT_EQ(sums, (QStringList{"300,00", "350,00"}));
        ASSERT_FALSE(page.itemsNamed("Total").isEmpty());
        EXPECT_EQ(page.itemsNamed("Total").front()->text, "650,00");
        f.accept();
    });
    form.btnImprimirClick();

    ASSERT_TRUE(form.qrCentroCusto.locate("CCUDESCRICAO", "GRANITO"));
    form.gridCentroCustoDblClick();
    prompts->expectWarning("Relatório sem dados, efetue uma Pesquisa primeiro...");
    form.btnImprimirClick();

    form.show();
    form.close();
    EXPECT_EQ(count("TEMPCENTROCUSTO"), 0);
}

// A payable carries one centre per level: a centre in use cannot take a
// level that one of its payables already has through another centre (the
// reports by level would print the payable under both and count it twice).
// The refusal names the payable and keeps the dialog as typed.
TEST_F(CentreChoiceTest, ACentreInUseCannotTakeALevelItsPayableAlreadyHas)
{
    payable(20, QDate(2024, 3, 5), 500, {2, 3});  // FABRICA (1) and MARMORE (2)
    exec("update CONTASP set NUMD = 'NF7', PARC = '1/2' where CODIGO = 20");
    payable(21, QDate(2024, 3, 5), 80, {1, 4});  // LOJA (1) and GRANITO (2), deleted below
    exec("delete from CONTASP where CODIGO = 21");
    // The report by level 2 prints the payable once, under MARMORE alone.
    const auto printLevelTwo = [&] {
        TfrmCentroCustoRelatorio report(db(), QDate(2024, 3, 1), QDate(2024, 3, 31));
        report.FormShow();
        report.ui->edtNivel->setCurrentIndex(report.ui->edtNivel->findText("2"));
        forms->expect("PreviewDialog", [](QDialog& f) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(f).document().pages.at(0);
            QStringList heads;
            for (const auto* it : page.itemsNamed("RelGrupoTitulo"))
                heads << it->text;
            EXPECT_EQ(heads, QStringList{"MARMORE"});
            ASSERT_FALSE(page.itemsNamed("Total").isEmpty());
            EXPECT_EQ(page.itemsNamed("Total").front()->text, "500,00");
            f.accept();
        });
        report.btnImprimirClick();
    };
    struct Case {
        int centre;
        const char* nivel;
        QString refusal;  // empty: saved
    };
    const Case cases[] = {
        {2, "2", levelTaken(2, "ACME", "NF7", "1/2", "MARMORE")},  // FABRICA beside MARMORE
        {3, "1", levelTaken(1, "ACME", "NF7", "1/2", "FABRICA")},  // and the other way round
        {2, "3", {}},                                              // a level none of its payables has
        {2, "1", {}},                                              // and back
        {1, "2", {}},                                              // LOJA: its only payable is gone
        {4, "1", {}},                                              // GRANITO alike
        {4, "2", {}},
        {3, "2", {}},  // the level it has: the description may change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("centro %1 para o nível %2").arg(c.centre).arg(c.nivel).toStdString());
        const int before = scalar("select CCUNIVEL from CENTROCUSTO where CCUCODIGO = :c", {{"c", c.centre}}).toInt();
        TfrmCentroCusto form(db());
        form.FormShow();
        ASSERT_TRUE(form.qrCentroCusto.locate("CCUCODIGO", c.centre));
        bool shown = false;
        forms->expect("frmCentroCustoDados", [&](QDialog& d) {
            shown = true;
            auto& f = static_cast<TfrmCentroCustoDados&>(d);
            f.ui->edtNivel->setText(QString::fromLatin1(c.nivel));
            if (!c.refusal.isEmpty())
                prompts->expectWarning(c.refusal);
            f.ui->btnSalvar->click();
            if (c.refusal.isEmpty())
                return;
            EXPECT_EQ(f.savedKey(), 0);
            EXPECT_EQ(f.ui->edtNivel->text(), QString::fromLatin1(c.nivel));
            f.ui->btnCancelar->click();
        });
        form.btnEditarClick();
        EXPECT_TRUE(shown);
        EXPECT_EQ(scalar("select CCUNIVEL from CENTROCUSTO where CCUCODIGO = :c", {{"c", c.centre}}).toInt(),
                  c.refusal.isEmpty() ? QString::fromLatin1(c.nivel).toInt() : before);
        if (&c == &cases[0])
            printLevelTwo();
    }
}

// "Totalizar pelo Plano de Contas": each account of a centre is one group
// with its whole sum, whatever the dates of its payables; a centre's rent
// paid on the 5th and the 7th with the power bill between them printed the
// rent twice, each part with a sum of its own.
TEST_F(CentreChoiceTest, TotalledByAccountEachAccountOfACentreIsOneGroupWithItsWholeSum)
{
    payable(10, QDate(2024, 3, 5), 100, {1}, "NORMAL", "ALUGUEL");
    payable(11, QDate(2024, 3, 6), 200, {1}, "NORMAL", "ENERGIA");
    payable(12, QDate(2024, 3, 7), 300, {1}, "NORMAL", "ALUGUEL");
    payable(13, QDate(2024, 3, 8), 50, {2}, "NORMAL", "ENERGIA");
    TfrmCentroCustoRelatorio form(db(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    form.FormShow();
    form.ui->chkPlanoContas->setChecked(true);
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        QStringList heads, sums, lines;
        for (const auto& page : doc.pages) {
            for (const auto* it : page.itemsNamed("RelGrupoTitulo"))
                heads << it->text;
            for (const auto* it : page.itemsNamed("GrupoDEBIT"))
                sums << it->text;
            for (const auto* it : page.itemsNamed("HIST"))
                lines << it->text;
        }
        EXPECT_EQ(heads, (QStringList{"FABRICA", "LOJA", "LOJA"}));
        EXPECT_EQ(sums, (QStringList{"50,00", "400,00", "200,00"}));
        EXPECT_EQ(lines, (QStringList{"ENERGIA", "ALUGUEL", "ALUGUEL", "ENERGIA"}));
        f.accept();
    });
    form.btnImprimirClick();
}

}  // namespace
}  // namespace finance::costcentres
