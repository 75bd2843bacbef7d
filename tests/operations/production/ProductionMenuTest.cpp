/*
 * Drives the production menu's forms through their widgets and checks what they list and print. A
 * test stores orders, sold items or service orders, sets the period in MaskEdit1 and MaskEdit2,
 * ticks the kinds, and clicks Button1 to process and Button2 to print. Dialogs and messages appear
 * while a click is being handled, so their answers are queued on the fixture's forms and prompts
 * beforehand. Printed results are read from the preview's document by item name, while the lists
 * are read from the form's own data set. Changing a box after a run can alter the view, but the
 * printed title stays with the run.
 */
#include "ProductionFixture.h"

#include "operations/OperationsForms.h"
#include "operations/production/U_Produca.h"
#include "operations/production/U_Producao.h"

#include "shell/FormRegistry.h"

#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace operations::production;

namespace {

// The helpers are static so that preview handlers which capture nothing can still call them.
class ProductionMenuTest : public productiontest::ProductionTest {
protected:
    // Returns the text of the first match in page order. A missing item and a blank one both give
    // an empty string, so compare with non-empty text to prove that the item was printed.
    static QString textNamed(const kit::report::Document& doc, const QString& name)
    {
        for (const auto& page : doc.pages)
            for (const kit::report::Item* it : page.itemsNamed(name))
                return it->text;
        return {};
    }
    // Collects DESCRI row by row until hasRow fails, so the result keeps the order in which the
    // list presents its lines and is empty for an empty list.
    static QStringList descriptions(kit::db::DataSet& ds)
    {
        QStringList out;
        for (int r = 0; ds.hasRow(r); ++r)
            out << ds.fieldAt(r, QStringLiteral("DESCRI")).asString();
        return out;
    }
    // Asks the model rather than the view for the headers, so a column merely hidden in the view
    // would still be listed.
    static QStringList titles(const kit::ui::DbGrid& g)
    {
        QStringList out;
        for (int c = 0; c < g.model()->columnCount(); ++c)
            out << g.model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

TEST_F(ProductionMenuTest, EveryProductionFormOpensByItsName)
{
    // Registration has to come first, because both the check and the opening below look the forms
    // up by name.
    operations::registerProductionForms();
    const QStringList names = {
        QStringLiteral("TF_PCP_Inicio"), QStringLiteral("TF_PCP_Rela"), QStringLiteral("frmRelResumoPCP"),
        QStringLiteral("TF_Npcp"),       QStringLiteral("TF_Comprodu"), QStringLiteral("TF_Excluped_rm"),
        QStringLiteral("TF_Producao"),   QStringLiteral("TF_Produca"),  QStringLiteral("TF_Marcos")};
    for (const QString& name : names) {
        // ASSERT rather than EXPECT: an unregistered name ends the test here instead of reaching
        // openForm.
        ASSERT_TRUE(shell::isFormRegistered(name)) << name.toStdString();
        forms->expect(name, QDialog::Rejected);
        shell::openForm(name);
    }
    // Comparing whole lists also checks order and number, so a form opened twice or out of turn
    // fails as well as one that did not open.
    EXPECT_EQ(forms->opened(), names);
}

TEST_F(ProductionMenuTest, SalesListPrintsTheGridsLinesWithItsTitle)
{
    // The order's date lies inside the period of 1 to 31 March set below, so its item belongs to
    // the run.
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    sold({.key = 1, .order = 1520, .kind = QStringLiteral("3"), .code = QStringLiteral("57"), .qtde = 2, .total = 50});
    TF_Producao f;
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.CheckBox3->setChecked(true);
    EXPECT_FALSE(f.CheckBox5->isChecked());
    f.Button1->click();
    // One sold item makes three lines, so the run writes more than the item's own row.
    EXPECT_EQ(f.lines().recordCount(), 3);
    // Qt ignores click() on a disabled button. Stopping here gives a clearer failure than a
    // preview that did not appear.
    ASSERT_TRUE(f.Button2->isEnabled());
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        // The cast is unchecked and relies on the expectation's name having matched a
        // PreviewDialog.
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_EQ(textNamed(doc, QStringLiteral("QRLabelTitulo")),
                  QStringLiteral("Relação de Serviços do Pedido, não Enviados para Produção no Período de: "
                                 "01/03/2024  Até  31/03/2024"));
        // The total is the item's quantity of 2, printed with a decimal comma and two places.
        EXPECT_EQ(textNamed(doc, QStringLiteral("QRLabelTotal1")), QStringLiteral("2,00"));
        d.accept();
    });
    f.Button2->click();
    // Printing uses up the run: Button2 goes off until Button1 has processed again.
    EXPECT_FALSE(f.Button2->isEnabled());
    // "Por Pedido" ticked without a number: told, nothing processed.
    f.CheckBox9->setChecked(true);
    prompts->expectInformation(QStringLiteral("Informe o número do pedido."));
    f.Button1->click();
}

TEST_F(ProductionMenuTest, AnalysisPrintsTheGratificationOfServices)
{
    // GRATPRO acts as a percentage: 10 % of the service's TOTAL_VISTA of 150 is the 15,00 expected
    // in print. TOTAL_VISTA is already the line's total, since multiplying it by the QTDE of 2
    // would give 30,00.
    exec(QStringLiteral("update PARAM set GRATPRO = 10"));
    insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), 900},
                                          {QStringLiteral("TIPO"), QStringLiteral("1")},
                                          {QStringLiteral("N_VENDA"), 1520},
                                          {QStringLiteral("SEQUENCIA"), 1},
                                          {QStringLiteral("NOMCLI"), QStringLiteral("JOSE")},
                                          {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(8, 0))}});
    // N_VENDAS holds the header's CODIGO, 900, not the sales order 1520 that the header keeps in
    // N_VENDA. Change one without the other and the item loses its header.
    insert(QStringLiteral("MOVENTREGA1"), {{QStringLiteral("I_VENDAS"), 1},
                                           {QStringLiteral("N_VENDAS"), 900},
                                           {QStringLiteral("TIPO"), QStringLiteral("1")},
                                           {QStringLiteral("TIPO_ITEM"), QStringLiteral("3")},
                                           {QStringLiteral("COD_PRODUTO"), QStringLiteral("57")},
                                           {QStringLiteral("QTDE"), 2},
                                           {QStringLiteral("TOTAL_VISTA"), 150.0},
                                           {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(9, 0))}});
    TF_Produca f;
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.CheckBox3->setChecked(true);
    // Taken before RadioButton4 is chosen, this shows that the tick found on CheckBox5 further
    // down comes from that choice.
    EXPECT_FALSE(f.CheckBox5->isChecked());
    f.Button1->click();
    EXPECT_EQ(f.lines().recordCount(), 3);
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_TRUE(textNamed(doc, QStringLiteral("QRLabelTitulo"))
                        .startsWith(QStringLiteral("Relação de Serviços em Produção")));
        EXPECT_EQ(textNamed(doc, QStringLiteral("QRLabelGratTotal")), QStringLiteral("15,00"));
        d.accept();
    });
    f.Button2->click();

    // Delivery options take the services and labour boxes away.
    f.RadioButton4->setChecked(true);
    EXPECT_FALSE(f.CheckBox3->isEnabled());
    EXPECT_TRUE(f.CheckBox5->isChecked());
    prompts->expectInformation(QStringLiteral("Não possui dados para impressão."));
    // Forced on because click() does nothing on a disabled button, and the message about having no
    // data has to come from the print itself.
    f.Button2->setEnabled(true);
    f.CheckBox6->setChecked(true);  // the synthetic view keeps headers and subtotals
    // Of the three lines, the service's own drops out, and the change of box refreshed the list
    // without a new run.
    EXPECT_EQ(f.lines().recordCount(), 2);
    // The rows go first and the box changes afterwards, so that the refreshed view is empty when
    // Button2 is clicked.
    exec(QStringLiteral("delete from X_PRODUCAO"));
    f.CheckBox6->setChecked(false);
    f.Button2->click();
}

// Both lists print what their run held: the boxes changed between
// "Processar" and "Imprimir" (dates, kinds, the sent choice) change neither
// the title nor, in the analysis, the gratification of the services run.
TEST_F(ProductionMenuTest, BothListsPrintTheSelectionOfTheirRun)
{
    exec(QStringLiteral("update PARAM set GRATPRO = 10"));
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    // The sold item totals 50 and the service order's item below 150, so a gratification taken
    // from the wrong source would be 5,00 instead of 15,00.
    sold({.key = 1, .order = 1520, .kind = QStringLiteral("3"), .code = QStringLiteral("57"), .qtde = 2, .total = 50});
    insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), 900},
                                          {QStringLiteral("TIPO"), QStringLiteral("1")},
                                          {QStringLiteral("N_VENDA"), 1520},
                                          {QStringLiteral("SEQUENCIA"), 1},
                                          {QStringLiteral("NOMCLI"), QStringLiteral("JOSE")},
                                          {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(8, 0))}});
    insert(QStringLiteral("MOVENTREGA1"), {{QStringLiteral("I_VENDAS"), 1},
                                           {QStringLiteral("N_VENDAS"), 900},
                                           {QStringLiteral("TIPO"), QStringLiteral("1")},
                                           {QStringLiteral("TIPO_ITEM"), QStringLiteral("3")},
                                           {QStringLiteral("COD_PRODUTO"), QStringLiteral("57")},
                                           {QStringLiteral("QTDE"), 2},
                                           {QStringLiteral("TOTAL_VISTA"), 150.0},
                                           {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(9, 0))}});
    // Clicks the given button and hands back the title and the gratification of the preview it
    // opens. The handler writes to local variables by reference, so it must run before click()
    // returns. Where a list has no QRLabelGratTotal, the second value is empty.
    const auto printed = [this](QPushButton* print) {
        QString title, grat;
        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            title = textNamed(doc, QStringLiteral("QRLabelTitulo"));
            grat = textNamed(doc, QStringLiteral("QRLabelGratTotal"));
            d.accept();
        });
        print->click();
        return std::pair{title, grat};
    };
    {
        TF_Producao f;
        f.MaskEdit1->setDate(QDate(2024, 3, 1));
        f.MaskEdit2->setDate(QDate(2024, 3, 31));
        f.CheckBox3->setChecked(true);
        f.Button1->click();
        // From here the boxes disagree with the run: April instead of March, another kind, another
        // sent choice. Button1 is not clicked again, so a title built from the current widgets
        // would show 01/04/2024.
        f.MaskEdit1->setDate(QDate(2024, 4, 1));
        f.MaskEdit2->setDate(QDate(2024, 4, 30));
        f.CheckBox3->setChecked(false);
        f.CheckBox1->setChecked(true);
        f.RadioButton2->setChecked(true);
        EXPECT_EQ(printed(f.Button2).first,
                  QStringLiteral("Relação de Serviços do Pedido, não Enviados para Produção no Período de: "
                                 "01/03/2024  Até  31/03/2024"));
    }
    {
        TF_Produca f;
        f.MaskEdit1->setDate(QDate(2024, 3, 1));
        f.MaskEdit2->setDate(QDate(2024, 3, 31));
        f.CheckBox3->setChecked(true);
        f.Button1->click();
        f.MaskEdit1->setDate(QDate(2024, 4, 1));
        f.MaskEdit2->setDate(QDate(2024, 4, 30));
        // Clearing the services box before printing means that the 15,00 has to come from what the
        // run kept.
        f.CheckBox3->setChecked(false);
        f.CheckBox1->setChecked(true);
        const auto [title, grat] = printed(f.Button2);
        // The title is checked at both ends and its middle left open. The runs of spaces around
        // the dates are part of the comparison and differ from the other list's title.
        EXPECT_TRUE(title.startsWith(QStringLiteral("Relação de Serviços em Produção"))) << title.toStdString();
        EXPECT_TRUE(title.endsWith(QStringLiteral("Período De:  01/03/2024    Até  31/03/2024")))
            << title.toStdString();
        EXPECT_EQ(grat, QStringLiteral("15,00"));
    }
}

using ProductionMenuTwoSeats = ProductionMenuTest;

// A run the database refuses (the user's lines held by other work of this
// seat: another seat never holds them, they are this seat's own) leaves the
// earlier lines, their totals gone: "Imprimir" is off.
TEST_F(ProductionMenuTwoSeats, ARefusedRunLeavesNothingToPrint)
{
    // A short lock wait lets the blocked run fail quickly instead of holding up the test.
    db().setLockTimeout(1);
    // The order and its sold item feed TF_Producao, the two inserts after them TF_Produca, so each
    // form has something to process.
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    sold({.key = 1, .order = 1520, .kind = QStringLiteral("3"), .code = QStringLiteral("57"), .qtde = 2, .total = 50});
    insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), 900},
                                          {QStringLiteral("TIPO"), QStringLiteral("1")},
                                          {QStringLiteral("N_VENDA"), 1520},
                                          {QStringLiteral("SEQUENCIA"), 1},
                                          {QStringLiteral("NOMCLI"), QStringLiteral("JOSE")},
                                          {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(8, 0))}});
    insert(QStringLiteral("MOVENTREGA1"), {{QStringLiteral("I_VENDAS"), 1},
                                           {QStringLiteral("N_VENDAS"), 900},
                                           {QStringLiteral("TIPO"), QStringLiteral("1")},
                                           {QStringLiteral("TIPO_ITEM"), QStringLiteral("3")},
                                           {QStringLiteral("COD_PRODUTO"), QStringLiteral("57")},
                                           {QStringLiteral("QTDE"), 2},
                                           {QStringLiteral("TOTAL_VISTA"), 150.0},
                                           {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 5), QTime(9, 0))}});
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves just this lambda, and
    // the test goes on with the next form.
    const auto refusedAfterARun = [&](QDialog& f, kit::ui::DateEdit* from, kit::ui::DateEdit* to, QPushButton* run,
                                      QPushButton* print) {
        from->setDate(QDate(2024, 3, 1));
        to->setDate(QDate(2024, 3, 31));
        // This first run must succeed: it enables Button2, whose going off is checked later, and
        // it writes the rows that the update below locks.
        run->click();
        ASSERT_TRUE(print->isEnabled());
        kit::db::Transaction held(db());
        // Setting QTDE to itself changes no value but keeps the user's rows locked until the
        // transaction ends, so the second run cannot replace them.
        kit::db::execute(held, QStringLiteral("update X_PRODUCAO set QTDE = QTDE where USUARIO = 7"));
        prompts->expectError(QStringLiteral("Houve erro na gravação!"));
        run->click();
        EXPECT_FALSE(print->isEnabled()) << f.objectName().toStdString();
        // Frees the rows, which the next form's first run has to write for the same user.
        held.rollback();
    };
    {
        TF_Produca f;
        refusedAfterARun(f, f.MaskEdit1, f.MaskEdit2, f.Button1, f.Button2);
    }
    {
        TF_Producao f;
        refusedAfterARun(f, f.MaskEdit1, f.MaskEdit2, f.Button1, f.Button2);
    }
}

// The sold items' list: product totals shown by kind and description until
// "Sintético" changes, then in the order written; the sent/not-sent box
// brings the "N/ENV." column and renames the value column.
TEST_F(ProductionMenuTest, SalesListViewsAndColumns)
{
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    // Codes and names run in opposite directions (10 is Z, 11 is A), so sorting by description can
    // be told from the order of the codes.
    insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 10},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("Z GRANITO")},
                                        {QStringLiteral("LINHA"), QStringLiteral("1")}});
    insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 11},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("A MARMORE")},
                                        {QStringLiteral("LINHA"), QStringLiteral("1")}});
    // "B SERVICO" falls between the two product names, so finding it last proves that kind sorts
    // ahead of description.
    sold({.key = 1,
          .order = 1520,
          .kind = QStringLiteral("3"),
          .code = QStringLiteral("57"),
          .qtde = 2,
          .total = 50,
          .descricao = QStringLiteral("B SERVICO")});
    // These two items are given no description here; the names expected in the list are those
    // stored in PRODUTOS under codes 10 and 11.
    sold({.key = 2, .order = 1520, .kind = QStringLiteral("1"), .code = QStringLiteral("10"), .m2 = 1, .total = 10});
    sold({.key = 3, .order = 1520, .kind = QStringLiteral("1"), .code = QStringLiteral("11"), .m2 = 1, .total = 20});
    TF_Producao f;
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.CheckBox7->setChecked(true);
    f.Button1->click();
    EXPECT_EQ(descriptions(f.lines()), (QStringList{"A MARMORE", "Z GRANITO", "B SERVICO"}));
    f.CheckBox6->setChecked(true);
    // The order written follows kind as well: the service has the lowest key, 1, yet still comes
    // after both products.
    EXPECT_EQ(descriptions(f.lines()), (QStringList{"Z GRANITO", "A MARMORE", "B SERVICO"}));
    f.CheckBox6->setChecked(false);
    // Unticking does not bring the sorted order back; the first change of the box drops it for
    // good in this run.
    EXPECT_EQ(descriptions(f.lines()), (QStringList{"Z GRANITO", "A MARMORE", "B SERVICO"}));

    EXPECT_EQ(titles(*f.DBGrid1), (QStringList{"CLIENTE", "CODPRO", "DESCRI", "UN", "OS", "QTDE", "VALOR_T"}));
    f.RadioButton3->setChecked(true);
    f.CheckBox8->setChecked(true);
    // "N/ENV." goes in before QTDE and the last column changes from VALOR_T to ENVIADOS, making
    // eight columns instead of seven.
    EXPECT_EQ(titles(*f.DBGrid1),
              (QStringList{"CLIENTE", "CODPRO", "DESCRI", "UN", "OS", "N/ENV.", "QTDE", "ENVIADOS"}));
    f.CheckBox8->setChecked(false);
    EXPECT_EQ(titles(*f.DBGrid1).last(), QStringLiteral("VALOR_T"));
}

}  // namespace

// "Processar" with a period that is no period is refused with its reason, by
// a click and by Enter on the button, and nothing is processed.
TEST_F(ProductionMenuTest, AnalysisWithoutAPeriodIsRefusedWithItsReason)
{
    operations::registerProductionForms();
    // Each case gives the two texts typed and the message expected: either end left empty, then a
    // date that does not exist, since February 2024 has 29 days.
    const struct {
        const char* from;
        const char* to;
        QString told;
    } cases[] = {
        {"", "31/03/2024", QStringLiteral("Informe o período.")},
        {"01/03/2024", "", QStringLiteral("Informe o período.")},
        {"31/02/2024", "31/03/2024", QStringLiteral("'31/02/2024' não é uma data válida")},
    };
    forms->expect(QStringLiteral("TF_Produca"), [&](QDialog& d) {
        auto& f = static_cast<TF_Produca&>(d);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from);
            // Typed as text because a QDate cannot carry 31/02/2024; it would merely be invalid
            // and the message could not quote it.
            f.MaskEdit1->setText(QString::fromUtf8(c.from));
            f.MaskEdit2->setText(QString::fromUtf8(c.to));
            // Queued twice, once for the click and once for the Enter key, so each way of pressing
            // must give its own message.
            prompts->expectInformation(c.told).expectInformation(c.told);
            f.Button1->click();
            f.Button1->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            // sendEvent delivers the key directly and returns after it has been handled, so the
            // check on Button2 sees the result of both attempts.
            QApplication::sendEvent(f.Button1, &enter);
            EXPECT_FALSE(f.Button2->isEnabled());
        }
        // Closes the form once all cases are through, which lets the openForm call below return.
        d.reject();
    });
    shell::openForm(QStringLiteral("TF_Produca"));
    // The messages alone would not prove that nothing ran; the empty X_MOVENTREGA shows that none
    // of the six attempts left rows there.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_MOVENTREGA")).toInt(), 0);
}
