// The mailing list and its prints, and the register listings: what a kind
// empties and adds, birthdays compared as numbers, the labels two to a row
// on the printing layer's pages, the listings' bound seller filter, address
// lines and headers.
#include "../PeopleFixture.h"

#include "registers/listings/MailingList.h"
#include "registers/listings/RegisterListings.h"
#include "registers/listings/U_Mdireta1.h"
#include "registers/listings/Uetiqueta.h"

#include "kit/report/Fonts.h"

#include "ui_U_Mdireta1.h"

#include <QLabel>
#include <QLineEdit>

#include "printing/layouts/PageInk.h"

using namespace registers;
using namespace peopletest;

namespace {

// The tests here act for user 7: names() reads that user's rows, and the lists are built with the
// same number. A row of another user is put in only to show that it is left alone.
class MailingTest : public PeopleTest {
protected:
    // The rows are read in a transaction of their own, so only what the list has committed is
    // seen. They come ordered by name, so the expected lists are alphabetical and say nothing
    // about the order of adding.
    QStringList names()
    {
        QStringList out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, "select NOME from X_CARTA where USUARIO = 7 order by NOME");
        for (q.open(); !q.eof(); q.next())
            out << q.field("NOME").asString();
        return out;
    }
};

TEST_F(MailingTest, ChoosingAKindEmptiesTheUsersListOnly)
{
    // A row of user 8 stands in the same table; it must survive both calls of choose() below.
    insert("X_CARTA", {{"COD", 900}, {"NOME", "DE OUTRO"}, {"USUARIO", 8}});
    MailingList list(db(), 7);
    list.choose(MailKind::Arquitetos);
    ASSERT_TRUE(list.add(MailKind::Arquitetos, {{"CODIGO", 3}, {"DESCRICAO", "ARQ. LIMA"}, {"CEP", "88000-000"}}));
    // An architect's CEP is not carried over: 88000-000 was given and the zeroes are stored.
    EXPECT_EQ(scalar("select CEP from X_CARTA where USUARIO = 7").toString(), QStringLiteral("00000-000"));
    // Choosing a kind is what empties the list, so the architect added before is gone although no
    // removal was asked for.
    list.choose(MailKind::Clientes);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(count("X_CARTA", "where USUARIO = 8"), 1);
    EXPECT_EQ(list.count(), 0);
}

// The count beside "Etiquetas a Imprimir" is of the labels listed, whether
// added one by one, by a birthday run or both: what "Imprimir" prints.
TEST_F(MailingTest, TheCountIsOfTheLabelsListedAfterABirthdayRunToo)
{
    // Three are born in December, on the 3rd, 10th and 20th, and one in June. A run over days 01
    // to 15 of month 12 therefore takes ANA and BETO only, and leaves CARLA and DIEGO to be added
    // by hand.
    const struct {
        int number;
        const char* name;
        QDate born;
    } clients[] = {{1, "ANA", QDate(1980, 12, 3)},
                   {2, "BETO", QDate(1975, 12, 10)},
                   {3, "CARLA", QDate(1990, 12, 20)},
                   {4, "DIEGO", QDate(1985, 6, 5)}};
    // The tax number is filled in because a birthday run passes over clients without one.
    for (const auto& c : clients)
        insert("CLIENTES", {{"CLI_NUMERO", c.number},
                            {"CLI_TIPO", 1},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_NOME", c.name},
                            {"CLI_CPF", "529.982.247-25"},
                            {"CLI_DATA_NASC", c.born}});
    TF_Mdireta1 w(nullptr, ctx);
    w.choose(MailKind::Clientes);
    for (int number : {3, 4}) {
        // addCurrent() takes the row on which the kind's source query stands, so the query is
        // moved to the client first.
        ASSERT_TRUE(w.source(MailKind::Clientes).locate(QStringLiteral("CLI_NUMERO"), number));
        w.addCurrent();
    }
    EXPECT_EQ(w.ui->Label4->text(), QStringLiteral("2"));
    // The boxes are first day, last day and month. The run adds its two labels to the two already
    // listed and does not replace them, so the count goes from 2 to 4.
    w.ui->Edit1->setText(QStringLiteral("01"));
    w.ui->Edit2->setText(QStringLiteral("15"));
    w.ui->Edit3->setText(QStringLiteral("12"));
    w.processar();
    ASSERT_EQ(names(), (QStringList{"ANA", "BETO", "CARLA", "DIEGO"}));
    EXPECT_EQ(w.ui->Label4->text(), QStringLiteral("4"));
    // Which label goes is left open; what matters is that the table and the number beside the
    // caption go down together, from 4 to 3.
    w.removeCurrent();
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(w.ui->Label4->text(), QStringLiteral("3"));
}

// Street and number are joined as "RUA A, 10". The row given has no CEP at all, and the zeroes are
// stored in its place.
TEST_F(MailingTest, AClientAddressJoinsStreetAndNumberAndAMissingCepIsZeroes)
{
    MailingList list(db(), 7);
    list.choose(MailKind::Clientes);
    ASSERT_TRUE(list.add(MailKind::Clientes,
                         {{"CLI_NUMERO", 12}, {"CLI_NOME", "ANA"}, {"CLI_ENDERECO", "RUA A"}, {"CLI_NUM", "10"}}));
    EXPECT_EQ(scalar("select ENDER from X_CARTA").toString(), QStringLiteral("RUA A, 10"));
    EXPECT_EQ(scalar("select CEP from X_CARTA").toString(), QStringLiteral("00000-000"));
    EXPECT_EQ(scalar("select CODCLI from X_CARTA").toString(), QStringLiteral("12"));
    EXPECT_EQ(list.count(), 1);
    // The removal reaches the table and not just the count, which is why both are checked.
    EXPECT_TRUE(list.removeCurrent());
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(count("X_CARTA"), 0);
}

TEST_F(MailingTest, BirthdaysAreDaysAndMonthsAsNumbersAndClientsNeedATaxNumber)
{
    // Each client tests one condition: ANA and BETO can be chosen, CAIO falls in the range but has
    // a blank tax number, DORA has the right day in the wrong month, and EVA is given no birthday.
    insertClient(1, "ANA", {{"CLI_DATA_NASC", QDate(1980, 12, 5)}});
    insertClient(2, "BETO", {{"CLI_DATA_NASC", QDate(1975, 12, 25)}});
    insertClient(3, "CAIO", {{"CLI_DATA_NASC", QDate(1990, 12, 6)}, {"CLI_CPF", " "}});
    insertClient(4, "DORA", {{"CLI_DATA_NASC", QDate(1990, 11, 5)}});
    insertClient(5, "EVA");
    struct Case {
        QString first, last, month;
        QStringList chosen;
    };
    // The last row is the one that text comparison would get wrong: "25" sorts before "6", so BETO
    // would be lost, while as numbers 25 lies between 6 and 31. "5" and "05" must choose the same
    // client for the same reason.
    const Case cases[] = {
        {"5", "5", "12", {"ANA"}},
        {"05", "05", "12", {"ANA"}},
        {"01", "31", "12", {"ANA", "BETO"}},
        {"6", "31", "12", {"BETO"}},
    };
    MailingList list(db(), 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + "-" + c.last.toStdString());
        // The kind is chosen anew for each case to empty the list; otherwise the names of the case
        // before would still be in it.
        list.choose(MailKind::Clientes);
        const auto range = birthdayRange(c.first, c.last, c.month);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(list.birthdays(MailKind::Clientes, *range), c.chosen.size());
        EXPECT_EQ(names(), c.chosen);
    }
    // A day that is not a number and a month past 12 give no range at all, so the caller has to
    // test the result before it runs the birthdays.
    EXPECT_FALSE(birthdayRange("x", "31", "12").has_value());
    EXPECT_FALSE(birthdayRange("1", "31", "13").has_value());
}

// Items whose names begin with E belong to the left label and those with D to the right.
// Addressees fill a row from left to right, so three of them make two rows: ANA and BETO, then
// CAIO alone on the left.
TEST_F(MailingTest, AnOddLastAddresseePrintsOnTheLeftOfTheLastRow)
{
    const QVector<QVariantMap> rows = {
        {{"NOME", "ANA"},
         {"ENDER", "RUA A, 1"},
         {"BAIRRO", "CENTRO"},
         {"CEP", "88000-000"},
         {"CIDADE", "FLORIPA"},
         {"ESTADO", "SC"}},
        {{"NOME", "BETO"},
         {"ENDER", "RUA B, 2"},
         {"BAIRRO", "SACO"},
         {"CEP", "88001-000"},
         {"CIDADE", "PALHOCA"},
         {"ESTADO", "SC"}},
        {{"NOME", "CAIO"},
         {"ENDER", "RUA C, 3"},
         {"BAIRRO", "ESTREITO"},
         {"CEP", "88002-000"},
         {"CIDADE", "FLORIPA"},
         {"ESTADO", "SC"}},
    };
    TfrmEtiqueta labels(rows);
    const kit::report::Document doc = labels.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto& page = doc.pages.front();
    // Collects the texts of the items with one name, one for each row of labels in which the item
    // was printed.
    auto texts = [&page](const QString& name) {
        QStringList out;
        for (const auto* it : page.itemsNamed(name))
            out << it->text;
        return out;
    };
    EXPECT_EQ(texts("E1"), (QStringList{"ANA", "CAIO"}));
    // The street line is the address, then a comma and a dash, then the district, so "RUA A, 1"
    // and "CENTRO" read "RUA A, 1, - CENTRO".
    EXPECT_EQ(texts("E2"), (QStringList{"RUA A, 1, - CENTRO", "RUA C, 3, - ESTREITO"}));
    EXPECT_EQ(texts("E3"), (QStringList{"88000-000 - FLORIPA SC", "88002-000 - FLORIPA SC"}));
    EXPECT_EQ(texts("D1").value(0), QStringLiteral("BETO"));
    // value() gives an empty string past the end of the list, so the blank right label passes
    // whether its item is missing or printed empty.
    EXPECT_TRUE(texts("D1").value(1).isEmpty());
    // Two rows of labels, 25,7 mm apart; the right one a little lower.
    const auto left = page.itemsNamed("E1");
    EXPECT_NEAR(kit::report::toMm(left[1]->rect.top() - left[0]->rect.top()), 25.7, 0.01);
    EXPECT_NEAR(kit::report::toMm(page.itemsNamed("D1")[0]->rect.top() - left[0]->rect.top()), 0.3, 0.01);
}

// Two-across stock: a long left address stops at the edge of its own label
// (the middle of the row), a long right one at the sheet's margin, each
// printing smaller before it is cut; the next row stays on its labels.
TEST_F(MailingTest, ALongLineStopsAtTheEdgeOfItsOwnLabel)
{
    const QVariantMap longer{{"NOME", "WANDERLEY DE ALBUQUERQUE MEDEIROS MONTEIRO SALVADORE"},
                             {"ENDER", "AVENIDA DOUTOR WANDERLEY DE ALBUQUERQUE MEDEIROS, 12345"},
                             {"BAIRRO", "JARDIM DAS PALMEIRAS DO MONTE ALEGRE"},
                             {"CEP", "88000-000"},
                             {"CIDADE", "SAO JOAO DO MONTE ALEGRE DO SUL"},
                             {"ESTADO", "SC"}};
    // Three addressees make a full row and the beginning of a second. The second row is needed to
    // measure that the long lines did not push it down.
    TfrmEtiqueta labels({longer, longer, longer});
    const kit::report::Document doc = labels.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto& page = doc.pages.front();
    // Item rectangles are in page coordinates while the edges are measured from the printable
    // area, so its left is taken off before each comparison.
    const double left = page.printable.left();
    const double middle = page.printable.width() / 2;  // 102,4 mm of the row
    for (const char* name : {"E2", "D2"}) {
        SCOPED_TRACE(name);
        const auto* line = page.itemsNamed(QString::fromLatin1(name)).front();
        EXPECT_TRUE(line->clip);
        // One line and no wrapping: a second line would use up height that belongs to the label
        // below.
        EXPECT_EQ(line->lines().size(), 1);
        EXPECT_EQ(doc.fontOf(*line).pointSizeF(), 6);  // smaller before the cut
        // The first letter of the name tells the side: an E item must end at the middle of the
        // row, a D item at the full printable width.
        const double edge = *name == 'E' ? middle : page.printable.width();
        EXPECT_NEAR(line->rect.right() - left, edge, 0.5);
    }
    // The same left edge once more in millimetres, which ties it to the size of the stock; the
    // check in the loop only ties it to half the page, whatever the page measures.
    EXPECT_NEAR(kit::report::toMm(page.itemsNamed("E2").front()->rect.right() - left), 102.45, 0.05);
    const auto first = page.itemsNamed("E1");
    EXPECT_NEAR(kit::report::toMm(first[1]->rect.top() - first[0]->rect.top()), 25.7, 0.01);
}

// A long name on either label of a row: the row keeps the height of its
// stock, so a name that fits its label in a smaller face prints whole there,
// on the left label as on the right; only one too long even in the smallest
// face is cut, the left one a little short of the right label in its own
// face, the right one at the sheet's margin.
TEST_F(MailingTest, ALongNamePrintsWholeInASmallerFaceOnEitherLabel)
{
    // The flag whole means that the name fits once the face is made smaller; when it is false the
    // name is too long even at 6 points and has to be cut.
    struct Case {
        const char* name;
        QString client;
        bool whole;
    };
    const Case cases[] = {
        {"a name of 62 letters", "CONSTRUTORA E INCORPORADORA WANDERLEY ALBUQUERQUE MEDEIROS LTDA", true},
        {"a name too long for the smallest face",
         "CONSTRUTORA E INCORPORADORA WANDERLEY ALBUQUERQUE MEDEIROS MONTEIRO SALVADORE E FILHOS LTDA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantMap client{{"NOME", c.client},   {"ENDER", "RUA A, 1"}, {"BAIRRO", "CENTRO"},
                                 {"CEP", "88000-000"}, {"CIDADE", "FLORIPA"}, {"ESTADO", "SC"}};
        // The same client goes on both labels, so left and right are compared with the same text
        // in the same row.
        TfrmEtiqueta labels({client, client});
        const kit::report::Document doc = labels.generate();
        ASSERT_EQ(doc.pageCount(), 1);
        const auto& page = doc.pages.front();
        const double left = page.printable.left();
        const double middle = page.printable.width() / 2;
        for (const char* name : {"E1", "D1"}) {
            SCOPED_TRACE(name);
            const auto* line = page.itemsNamed(QString::fromLatin1(name)).front();
            const bool onTheLeft = *name == 'E';
            // The item keeps the complete name as one line even when it is cut: the clip limits
            // what is drawn and does not shorten the text.
            EXPECT_EQ(line->lines(), QStringList{c.client});
            EXPECT_EQ(line->clip, !c.whole);
            // It begins where its label's design puts it.
            EXPECT_NEAR(kit::report::toMm(line->rect.left() - left), onTheLeft ? 5.8 : 113.8, 0.05);
            const double points = doc.fontOf(*line).pointSizeF();
            if (c.whole) {
                // The design face is 8 points and the smallest is 6, so a name that fits must
                // print somewhere from 6 up to, but not including, 8.
                EXPECT_LT(points, 8);
                EXPECT_GE(points, 6);
                // The text itself is measured in the chosen face, because the item's rectangle
                // does not tell how far the letters reach. On the left they must end 3 units
                // before the middle, which keeps them clear of the right label.
                const double ink = kit::report::printMetrics().width(doc.fontOf(*line), c.client);
                EXPECT_LE(line->rect.left() + ink - left, onTheLeft ? middle - 3 : page.printable.width());
            } else {
                // The two sides differ when the name cannot fit: the left one stays at 8 points
                // and is cut, the right one goes down to 6 and is cut at the margin.
                EXPECT_EQ(points, onTheLeft ? 8 : 6);
                EXPECT_NEAR(line->rect.right() - left, onTheLeft ? middle - 3 : page.printable.width(), 0.5);
            }
        }
        EXPECT_EQ(layouttest::valuesTouchingOnListLines(doc), QStringList{});
    }
}

TEST_F(MailingTest, TheBirthdayReportsLongAddressAndEmailStayOnTheLetterPage)
{
    // Long values in several columns at once, since texts that run into each other show only when
    // neighbours are long together.
    TfrmEtiqueta1 report({{{"NOME", QString(40, u'N')},
                           {"ENDER", QString(40, u'E')},
                           {"BAIRRO", QString(30, u'B')},
                           {"CIDADE", QString(30, u'C')},
                           {"ESTADO", "SC"},
                           {"EMAIL", QString(40, u'm')}}});
    const kit::report::Document doc = report.generate();
    // Both helpers return the offending items, so an empty list is the pass, and a failure prints
    // which items they were.
    EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});
    EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{});
}

// ---- listings --------------------------------------------------------------

class ListingTest : public PeopleTest {
protected:
    // Runs the listing's SQL with its parameters bound, as a pair. The rows are returned by value
    // and can be read after the transaction has ended.
    QVector<QVariantMap> run(const ListingQuery& q)
    {
        kit::db::Transaction tr(db());
        return kit::report::queryRows(tr, q.sql, q.params);
    }
};

// The apostrophe in D'AVILA would end a string literal if the name were pasted into the SQL;
// bound, it is just a character. JOAO alone is not taken, so the name is compared whole and not by
// its beginning.
TEST_F(ListingTest, TheSellerFilterTakesTheNameAsItIsQuotesIncluded)
{
    insertClient(1, "ANA", {{"CLI_VENDEDOR", "JOAO D'AVILA"}});
    insertClient(2, "BETO", {{"CLI_VENDEDOR", "JOAO"}});
    insertClient(3, "CAIO", {{"CLI_VENDEDOR", "JOAO D'AVILA"}});
    const auto rows = run(listingQuery(Listing::Clientes, true, QStringLiteral("JOAO D'AVILA")));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("CLI_NOME").toString(), QStringLiteral("ANA"));
    EXPECT_EQ(rows[1].value("CLI_NOME").toString(), QStringLiteral("CAIO"));
    // With false and an empty name the result is no rows, not the complete list of clients.
    EXPECT_TRUE(run(listingQuery(Listing::Clientes, false, QString())).isEmpty());
}

// The complement does more than add its text. Without it the district follows a bare hyphen, "RUA
// A, 10-CENTRO"; with it the hyphen gets a blank on each side, "RUA A, 10 AP 2 - CENTRO". The part
// from the CEP on reads the same either way.
TEST_F(ListingTest, AClientsComplementChangesHowTheAddressReads)
{
    QVariantMap r{{"CLI_ENDERECO", "RUA A, 10"},
                  {"CLI_BAIRRO", "CENTRO"},
                  {"CLI_CEP", "88000-000"},
                  {"CLI_CIDADE", "FLORIPA"},
                  {"CLI_UF", "SC"}};
    EXPECT_EQ(listingAddress(Listing::Clientes, r), QStringLiteral("RUA A, 10-CENTRO  CEP: 88000-000 - FLORIPA-SC"));
    r.insert("CLI_COMPLEMENTO", "AP 2");
    EXPECT_EQ(listingAddress(Listing::Clientes, r),
              QStringLiteral("RUA A, 10 AP 2 - CENTRO  CEP: 88000-000 - FLORIPA-SC"));
}

TEST_F(ListingTest, EveryListingButTheSuppliersNumbersItsPages)
{
    const CompanyLines company{"MARMORARIA MODELO", "", "", ""};
    for (Listing l :
         {Listing::Clientes, Listing::Fornecedores, Listing::Arquitetos, Listing::Contatos, Listing::Funcionarios}) {
        // One row serves the five listings, so it carries both key columns, CODIGO and the
        // clients' CLI_NUMERO.
        ListingReport report(l, {{{"CODIGO", 1}, {"CLI_NUMERO", 1}, {"NOME", "X"}}}, company);
        const auto doc = report.generate();
        const auto& page = doc.pages.front();
        EXPECT_EQ(page.itemsNamed("titulo").value(0)->text, listingSpec(l).reportTitle);
        EXPECT_EQ(page.itemsNamed("empresa").value(0)->text, company.nome);
        // Comparing two truth values checks both directions: the page number must be there on four
        // listings and must be missing on the suppliers'.
        EXPECT_EQ(page.findText("Pag.:") != nullptr, l != Listing::Fornecedores);
    }
}

// A block is a list of lines, each a list of caption and value pairs. Code and name share the
// first value, and the salary is the last pair of the last line: 2500.5 is shown as "2.500,50",
// with a point for thousands, a comma for decimals and two places.
TEST_F(ListingTest, AnEmployeesBlockShowsTheSalaryInItsMask)
{
    const auto block = listingBlock(Listing::Funcionarios, {{"CODIGO", 4}, {"NOME", "PEDRO"}, {"SALARIO", 2500.5}});
    EXPECT_EQ(block.front().front().second, QStringLiteral("4 - PEDRO"));
    EXPECT_EQ(block.back().back(), qMakePair(QStringLiteral("SALARIO"), QStringLiteral("2.500,50")));
}

}  // namespace

namespace {

// The labels a window left listed are counted when the window opens again,
// and a removal counts down from them.
TEST_F(MailingTest, ReopenedTheWindowCountsTheLabelsStillListed)
{
    // Only the first element spells out std::pair; the type of the list is deduced from it, and
    // the bare braces after it are converted to that type.
    for (const auto& [cod, name] : {std::pair{901, "ANA"}, {902, "BETO"}, {903, "CARLA"}})
        insert("X_CARTA", {{"COD", cod}, {"NOME", name}, {"USUARIO", 7}});
    // The rows are in the table before the window is built, because the number must already be
    // right when it opens, with no kind chosen yet.
    TF_Mdireta1 w(nullptr, ctx);
    EXPECT_EQ(w.ui->Label4->text(), QStringLiteral("3"));
    w.removeCurrent();
    EXPECT_EQ(names().size(), 2);
    EXPECT_EQ(w.ui->Label4->text(), QStringLiteral("2"));
    // Choosing a kind empties the user's list, so the count must fall from 2 to 0 and not stay at
    // the labels found on opening.
    w.choose(MailKind::Contatos);
    EXPECT_EQ(w.ui->Label4->text(), QStringLiteral("0"));
}

}  // namespace
