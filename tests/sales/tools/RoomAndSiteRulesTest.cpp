// Room texts and deletion, job sites and the billing client, the redo of an
// order's plan, the item grid's colours and the simple summaries.
#include "sales/summaries/SummaryCopies.h"
#include "sales/tools/FormDetails.h"
#include "sales/tools/ItemGridColours.h"
#include "sales/tools/JobSites.h"
#include "sales/tools/PlanRedo.h"
#include "sales/tools/RoomTools.h"

#include "ItemToolsFixture.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"

#include <functional>
#include <tuple>

namespace {

using itemtoolstest::kOther;
using itemtoolstest::kSeller;
using kit::text::Money;
using namespace sales;

// The tests below seed tables through the fixture's helpers, call the sales tools against db() and
// read columns back with scalar or count, so the stored rows are checked along with the returned
// results. The class adds nothing to ItemToolsTest: it names the suite and gives SiteToolsTwoSeats
// a base to add a second connection to. The tools refuse in two ways, both covered here: a text or
// flag in the result when a rule is broken, and a RowChangedError when the row was altered or
// deleted by another seat.
class RoomAndSiteRulesTest : public itemtoolstest::ItemToolsTest {};

TEST_F(RoomAndSiteRulesTest, RoomTextsHoldTenLinesAndADeletedRoomKeepsItsText)
{
    const RoomTools rooms(db(), kSeller);
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("linha %1").arg(i);
    // The ten lines plus "onze" make eleven, one over the limit, and the refusal comes back as a
    // text in the result. The same ten lines without the extra one are accepted further down.
    EXPECT_EQ(rooms.storeText(QStringLiteral("COZINHA"), ten.join(u'\n') + QStringLiteral("\nonze"), QString()).refusal,
              kLimiteDezLinhas);
    // An empty text for a room that has none stored touches no row, so the count is 0 and not a
    // refusal.
    EXPECT_EQ(rooms.storeText(QStringLiteral("COZINHA"), QString(), QString()).rows, 0);
    EXPECT_EQ(rooms.storeText(QStringLiteral("COZINHA"), ten.join(u'\n'), QString()).rows, 1);
    // An empty order number must be stored as NULL. The query has no filter and relies on the
    // table holding just this one row.
    EXPECT_TRUE(scalar(QStringLiteral("select PEDIDO from X_HIST_AMBIENTE")).isNull());
    // Storing again for the same room replaces both the text and the order number, so a text first
    // kept without a number gains 1520 here.
    EXPECT_EQ(rooms.storeText(QStringLiteral("COZINHA"), QStringLiteral("polido"), QStringLiteral("1520")).rows, 1);
    EXPECT_EQ(rooms.textOf(QStringLiteral("COZINHA")), QStringLiteral("polido"));
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from X_HIST_AMBIENTE")).toInt(), 1520);
    // Room texts belong to a user: the other seller, asking for the same room name, gets an empty
    // string.
    EXPECT_EQ(RoomTools(db(), kOther).textOf(QStringLiteral("COZINHA")), QString());

    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("12"));
    // This name differs from the one above in case alone. deleteRoom matches the name exactly, so
    // of the seller's two items it removes one and this one stays.
    item(kSeller, QStringLiteral("Cozinha"), QStringLiteral("12"));
    item(kOther, QStringLiteral("COZINHA"), QStringLiteral("12"));
    EXPECT_EQ(rooms.deleteRoom(QStringLiteral("COZINHA")).rows, 1);
    EXPECT_EQ(count(QStringLiteral("USUARIO = 7")), 1);
    // Deleting a room removes its items but not its text, which is still there if the room is
    // typed again.
    EXPECT_EQ(rooms.textOf(QStringLiteral("COZINHA")), QStringLiteral("polido"));

    // The first flag is decided before the status: "2" passes when the flag is false, as the last
    // call shows, but does not help when it is true.
    EXPECT_EQ(deleteRoomRefusal(true, QStringLiteral("2")), kNaoSeTrataDeOrcamento);
    EXPECT_EQ(deleteRoomRefusal(false, QStringLiteral("1")), kOrcamentoNaoEmEdicaoRoom);
    EXPECT_EQ(deleteRoomRefusal(false, QStringLiteral("2")), QString());
}

TEST_F(RoomAndSiteRulesTest, JobSitesOfTheClientAndTheBillingClient)
{
    // The map leaves out the e-mail, reference and contact on purpose, to show what fromClient
    // puts in place of missing values.
    QVariantMap client{{"CLI_NUMERO", 5},          {"CLI_NOME", "JOSE"},
                       {"CLI_ENDERECO", "Rua A"},  {"CLI_NUM", "120"},
                       {"CLI_BAIRRO", "Centro"},   {"CLI_END_COB", "Rua B"},
                       {"CLI_BAIRRO_COB", "Alto"}, {"CLI_CIDADE_COB", "Vitória"},
                       {"CLI_UF_COB", "ES"},       {"CLI_CEP_COB", "29.000-000"}};
    JobSiteFields f = JobSiteFields::fromClient(client);
    EXPECT_EQ(f.obra, QStringLiteral("JOSE"));
    // Street and number are joined with a comma, "Rua A" and "120" giving "Rua A, 120".
    EXPECT_EQ(f.endereco, QStringLiteral("Rua A, 120"));
    // A value the client does not have becomes the placeholder "-.-" and not an empty string.
    EXPECT_EQ(f.email, QStringLiteral("-.-"));
    EXPECT_EQ(f.referencia, QStringLiteral("-.-"));
    EXPECT_EQ(f.responsavel, QStringLiteral("-.-"));
    client.remove(QStringLiteral("CLI_ENDERECO"));
    // Without a street the number 120 is dropped too: the whole address becomes the placeholder,
    // never a lone number.
    EXPECT_EQ(JobSiteFields::fromClient(client).endereco, QStringLiteral("-.-"));
    f.uf.clear();
    EXPECT_FALSE(f.completeForOrder());
    // Once state and city are filled the site is complete, although the e-mail, reference and
    // contact still hold "-.-". A placeholder in those three fields does not hold an order back.
    f.uf = QStringLiteral("ES");
    f.cidade = QStringLiteral("Serra");
    EXPECT_TRUE(f.completeForOrder());
    // The billing label is built from the _COB columns, so the CLI_ENDERECO removed above makes no
    // difference. The postal code is in the map but does not appear in this line.
    EXPECT_EQ(BillingLabels::fromClient(client).address, QStringLiteral("Rua B, Bairro: Alto, Cidade: Vitória-ES"));

    const JobSites sites(db());
    JobSiteFields typed;
    typed.obra = QStringLiteral("OBRA B");
    typed.cep = QStringLiteral("29.160-000X");  // the column keeps ten
    // add returns the new site's code, which alter and the last query need to find the row again.
    const int b = sites.add(5, typed);
    typed.obra = QStringLiteral("OBRA A");
    sites.add(5, typed);
    // Client 6 gets a site of the same name, which must not show up in the list of client 5.
    sites.add(6, typed);
    const QVector<QVariantMap> list = sites.ofClient(5);
    // This is an ASSERT because the lines below index into the list, and a shorter list would be
    // read out of range.
    ASSERT_EQ(list.size(), 2);
    // The list is ordered by OBRA and not by entry: "OBRA A" was added second and comes first.
    // That makes list[1] the row of code b, which the call to alter below depends on.
    EXPECT_EQ(list[0].value(QStringLiteral("OBRA")).toString(), QStringLiteral("OBRA A"));
    EXPECT_EQ(list[1].value(QStringLiteral("CEP")).toString(), QStringLiteral("29.160-000"));
    typed.obra = QStringLiteral("OBRA C");
    // alter takes the values the user was shown as well as the ones typed, so that it can tell
    // which fields the user changed.
    sites.alter(b, 5, JobSiteFields::fromRow(list[1]), typed);
    EXPECT_EQ(scalar(QStringLiteral("select OBRA from END_OBRA where CODIGO = :c"), {{"c", b}}).toString(),
              QStringLiteral("OBRA C"));

    // The document starts with client 3, so reading 5 afterwards proves that the billing client
    // was replaced.
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 1520}, {"TIPO", "1"}, {"COD_COLO", 3}});
    sites.storeBillingClient(1520, 5);
    EXPECT_EQ(scalar(QStringLiteral("select COD_COLO from MOVIMENTO where CODIGO = 1520")).toInt(), 5);
}

// The complement the panel takes (40 characters) is the complement the job
// site keeps, registered or altered, as the document keeps it.
TEST_F(RoomAndSiteRulesTest, AJobSiteKeepsTheWholeComplement)
{
    const JobSites sites(db());
    JobSiteFields typed;
    typed.obra = QStringLiteral("OBRA");
    // 39 letters and a "#" make 40 characters. The different last character exposes a cut: a
    // column or parameter that kept 39 would lose the "#" and the comparison would fail.
    typed.complemento = QString(39, u'C') + u'#';
    const int code = sites.add(5, typed);
    const QString stored = QStringLiteral("select COMPLEMENTO from END_OBRA where CODIGO = :c");
    EXPECT_EQ(scalar(stored, {{"c", code}}).toString(), typed.complemento);
    const JobSiteFields shown = JobSiteFields::fromRow(sites.ofClient(5).at(0));
    // The letters change from C to D so that the value differs from the one shown; with an equal
    // value alter would have no change to write and the check would prove nothing.
    typed.complemento = QString(39, u'D') + u'#';
    sites.alter(code, 5, shown, typed);
    EXPECT_EQ(scalar(stored, {{"c", code}}).toString(), typed.complemento);
}

// The client's telephone (30) and complement (60) taken into the panel are
// the site's whole: registered, and altered after their 20th and 40th
// characters or within them, without a refusal.
TEST_F(RoomAndSiteRulesTest, AJobSiteKeepsTheClientsWholePhoneAndComplement)
{
    const JobSites sites(db());
    QVariantMap client;
    client.insert(QStringLiteral("CLI_NOME"), QStringLiteral("ANA"));
    // This telephone has 27 characters, more than 20 and within the 30 the client's column allows.
    client.insert(QStringLiteral("CLI_TELEFONE"), QStringLiteral("(48) 3333-0000 / 99999-0000"));
    client.insert(QStringLiteral("CLI_COMPLEMENTO"), QString(QString(59, u'C') + u'#'));
    const JobSiteFields taken = JobSiteFields::fromClient(client);
    const int code = sites.add(5, taken);
    // Both columns are joined so that one read checks them together. In SQL a NULL on either side
    // makes the whole result NULL, so a column left empty also fails the comparison.
    const QString stored = QStringLiteral("select TELEFONE || '|' || COMPLEMENTO from END_OBRA where CODIGO = :c");
    EXPECT_EQ(scalar(stored, {{"c", code}}).toString(), taken.telefone + u'|' + taken.complemento);

    JobSiteFields shown = JobSiteFields::fromRow(sites.ofClient(5).at(0)), typed = shown;
    typed.telefone = QStringLiteral("(48) 3333-0000 / 98888-1111");  // changed after the 20th
    typed.complemento = QString(59, u'C') + u'$';                    // and after the 40th
    sites.alter(code, 5, shown, typed);
    EXPECT_EQ(scalar(stored, {{"c", code}}).toString(), typed.telefone + u'|' + typed.complemento);

    // The row is read again because the alteration above changed it. alter compares the stored row
    // with what was shown, so passing the earlier copy would look like a change made by somebody
    // else.
    shown = JobSiteFields::fromRow(sites.ofClient(5).at(0));
    typed = shown;
    typed.telefone = QStringLiteral("(47) 3333-0000 / 98888-1111");  // within the first 20
    typed.complemento = u'D' + QString(58, u'C') + u'$';
    sites.alter(code, 5, shown, typed);
    EXPECT_EQ(scalar(stored, {{"c", code}}).toString(), typed.telefone + u'|' + typed.complemento);
}

TEST_F(RoomAndSiteRulesTest, RedoOfAnOrdersPlanAndTheProductionOrdersIndex)
{
    // Each reason for refusing has its own text. The last call passes, and it differs from the
    // third only in the status and from the fourth only in the final flag, so either one alone is
    // enough to refuse.
    EXPECT_EQ(planRedoRefusal(false, true, QString(), true), kRefazerSemParametro);
    EXPECT_EQ(planRedoRefusal(true, false, QString(), true), kNaoSeTradaDePedido);
    EXPECT_EQ(planRedoRefusal(true, true, QStringLiteral("2"), true), kOrcamentoEstaEmEdicao);
    EXPECT_EQ(planRedoRefusal(true, true, QStringLiteral("0"), false), kUsuarioNaoAutorizadoRedo);
    EXPECT_EQ(planRedoRefusal(true, true, QStringLiteral("0"), true), QString());

    // Writes one receivable of sale 1520. The due date follows from the sequence, so sequence 0
    // falls on 1 January 2027 and sequence 3 on the 4th.
    auto receivable = [&](int code, int sequ, const char* hist, double pa, double pg) {
        insert(QStringLiteral("CONTASR"), {{"CODIGO", code},
                                           {"C_VENDA", 1520},
                                           {"SEQU", sequ},
                                           {"HIST_PGTO", hist},
                                           {"VALOR_PA", pa},
                                           {"VALOR_PG", pg},
                                           {"DTVEN", QDate(2027, 1, sequ + 1)}});
    };
    // Sequence 0 is the down payment of 50, sequence 1 is already received with 100, and sequences
    // 2 and 3 are open with 100 each. The sums checked after the second rebuild come from these
    // four rows.
    receivable(1, 0, "0", 50, 0);
    receivable(2, 1, "1", 100, 100);
    receivable(3, 2, "0", 100, 0);
    receivable(4, 3, "0", 100, 0);
    // The two tables share the column name COMISSAO_ARQ. The values differ, 9 for the commission
    // and 4 for the rt, so reading one table in place of the other would show.
    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 1}, {"C_VENDA", 1520}, {"COMISSAO_ARQ", 9.0}});
    insert(QStringLiteral("COMIARQ"), {{"CODIGO", 1}, {"C_VENDA", 1520}, {"COMISSAO_ARQ", 4.0}});
    // A row left from earlier work of user 7. A refused rebuild must keep it, and a successful one
    // must replace it.
    exec(QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VALOR, USUARIO) values (900, '01', 1, 7)"));
    // An order whose total was received (on another seat, after the check
    // before the question) is refused and the user's rows stay.
    const PlanRedoResult paid = PlanRedo(db(), kSeller).rebuild(1520, Money(100));
    // The 100 received equals the total of 100, so reaching the total is enough to count as paid;
    // it need not be exceeded.
    EXPECT_TRUE(paid.paid);
    EXPECT_EQ(paid.received, Money(100));
    EXPECT_EQ(scalar(QStringLiteral("select list(COD1) from X_PARCETEMP where USUARIO = 7")).toString(),
              QStringLiteral("900"));

    // With a total of 1000 the 100 received is not enough to count as paid, so the plan is rebuilt
    // from the two open rows: 2 instalments, 100 + 100 = 200 planned. The down payment of 50 is
    // reported apart and is not one of the instalments.
    const PlanRedoResult r = PlanRedo(db(), kSeller).rebuild(1520, Money(1000));
    EXPECT_FALSE(r.paid);
    EXPECT_EQ(r.instalments, 2);
    EXPECT_EQ(r.planned, Money(200));
    EXPECT_EQ(r.downPayment, Money(50));
    EXPECT_EQ(r.received, Money(100));
    EXPECT_EQ(r.commission, Money(9));
    EXPECT_EQ(r.rt, Money(4));
    // The instalment numbers are the sequences 2 and 3 written with two digits, and the leftover
    // "01" is gone. The inner query sorts the rows so that the list has a fixed order to compare
    // with.
    EXPECT_EQ(scalar(QStringLiteral("select list(PARCELA) from (select PARCELA from X_PARCETEMP where USUARIO = 7 "
                                    "order by PARCELA)"))
                  .toString(),
              QStringLiteral("02,03"));

    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 1520}, {"TIPO", "2"}, {"VALOR_PGTO", 0.0}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 1}, {"N_VENDA", 1520}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 2}, {"N_VENDA", 1520}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 3}, {"N_VENDA", 1521}});
    // The result matches the production orders of sale 1520, two of the three inserted; the write
    // into MOVIMENTO is not added to it.
    EXPECT_EQ(PlanRedo(db(), kSeller).storeProductionDiscount(1520, 7.5), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR_PGTO from MOVIMENTO where CODIGO = 1520")).toDouble(), 7.5);
    EXPECT_TRUE(scalar(QStringLiteral("select VALOR_PGTO from MOVENTREGA where CODIGO = 3")).isNull());
}

// Adds a second connection to the same database, so a test can commit a change from another seat
// between the moment this seat reads a row and the moment it writes it.
class SiteToolsTwoSeats : public RoomAndSiteRulesTest {
protected:
    void SetUp() override
    {
        RoomAndSiteRulesTest::SetUp();
        other = openAnother();
    }
    void TearDown() override
    {
        // The second connection is closed before the base fixture is torn down, the reverse of the
        // order in SetUp.
        other.reset();
        RoomAndSiteRulesTest::TearDown();
    }
    // Runs one statement on the second connection in its own transaction. Without the commit the
    // first connection would not see the change, and the tests would not meet the conflict they
    // are about.
    void elsewhere(const QString& sql)
    {
        kit::db::Transaction t(*other);
        kit::db::execute(t, sql);
        t.commit();
    }
    std::unique_ptr<kit::db::Database> other;
};

// "Refazer forma de pagamento" checks what was received, then asks and
// rebuilds; meanwhile the other seat receives every open instalment: the
// rebuild refuses the paid order and leaves this user's rows as they were.
TEST_F(SiteToolsTwoSeats, APlanRedoOverAnOrderPaidMeanwhileIsRefused)
{
    int code = 0;
    for (const auto& [sequ, hist, paid] :
         {std::tuple{0, "0", 0.0}, std::tuple{1, "1", 100.0}, std::tuple{2, "0", 0.0}, std::tuple{3, "0", 0.0}})
        insert(QStringLiteral("CONTASR"), {{"CODIGO", ++code},
                                           {"C_VENDA", 1520},
                                           {"SEQU", sequ},
                                           {"HIST_PGTO", hist},
                                           {"VALOR_PA", sequ == 0 ? 50.0 : 100.0},
                                           {"VALOR_PG", paid},
                                           {"DTVEN", QDate(2027, 1, sequ + 1)}});
    exec(QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VALOR, USUARIO) values (900, '01', 1, 7)"));
    // 350 is the down payment of 50 plus three instalments of 100, so the order counts as paid
    // only once every row is received.
    const Money total(350);
    const PlanRedo redo(db(), kSeller);
    // Stands for the check made before the question: 100 received is below 350, so the user may go
    // on. If this failed, the refusal below would prove nothing about the time in between.
    ASSERT_GT(total, redo.storedSums(1520).received);
    elsewhere(QStringLiteral("update CONTASR set HIST_PGTO = '1', VALOR_PG = VALOR_PA where C_VENDA = 1520"));
    // The total is the one known before the other seat's update, but the received sum is read
    // again inside rebuild: it comes back as 350 and not as the 100 seen above.
    const PlanRedoResult r = redo.rebuild(1520, total);
    EXPECT_TRUE(r.paid);
    EXPECT_EQ(r.received, total);
    EXPECT_EQ(scalar(QStringLiteral("select list(COD1) from X_PARCETEMP where USUARIO = 7")).toString(),
              QStringLiteral("900"));
}

// Both seats show job site B. The other seat changes its telephone; this
// seat, which changed the e-mail, keeps that telephone; changing the
// telephone too, over the one it showed, is refused; a site deleted
// meanwhile is refused.
TEST_F(SiteToolsTwoSeats, AJobSiteIsWrittenByTheFieldsChangedOverWhatTheyShowed)
{
    const JobSites sites(db());
    JobSiteFields f;
    f.obra = QStringLiteral("OBRA B");
    f.telefone = QStringLiteral("3333-0000");
    const int b = sites.add(5, f);
    // Both seats start from this copy. It stays unchanged through the test, since alter decides by
    // comparing the typed values and the stored row against it.
    const JobSiteFields shown = JobSiteFields::fromRow(sites.ofClient(5).first());

    JobSiteFields theirs = shown;
    theirs.telefone = QStringLiteral("9999-1111");
    JobSites(*other).alter(b, 5, shown, theirs);

    JobSiteFields mine = shown;
    mine.email = QStringLiteral("obra@b.com");
    // mine still carries the old telephone 3333-0000, but that equals what was shown, so it does
    // not count as changed and the other seat's 9999-1111 is not overwritten. Only the e-mail is
    // written.
    sites.alter(b, 5, shown, mine);
    const auto stored = [&] {
        return scalar(QStringLiteral("select TELEFONE || '|' || EMAIL from END_OBRA where CODIGO = :c"), {{"c", b}})
            .toString();
    };
    EXPECT_EQ(stored(), QStringLiteral("9999-1111|obra@b.com"));

    // Now the telephone differs from the shown one here and in the stored row as well, which is
    // the conflict alter has to refuse.
    mine.telefone = QStringLiteral("3333-2222");
    // The order of the cases matters: the first needs the row still there with the other seat's
    // telephone, and the second deletes it.
    const struct {
        const char* what;
        QString sql;
        QString refusal;
    } cases[] = {
        {"changed", {}, kit::db::kRowChangedText},
        {"deleted", QStringLiteral("delete from END_OBRA where CODIGO = %1").arg(b), kit::db::kRowDeletedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.sql.isEmpty())
            elsewhere(c.sql);
        try {
            sites.alter(b, 5, shown, mine);
            // Reached only when alter returns without throwing, so a write that slips through
            // fails the test instead of passing unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        // The refused call also carried an unchanged e-mail, and both columns must be as before.
        // The check is skipped after the deletion, when there is no row left to read.
        if (c.sql.isEmpty()) {
            EXPECT_EQ(stored(), QStringLiteral("9999-1111|obra@b.com"));
        }
    }
}

// The billing client and the production orders' index are written into the
// stored document at once: one another seat deleted meanwhile is refused,
// never reported as written.
TEST_F(SiteToolsTwoSeats, AWriteIntoADocumentDeletedElsewhereIsRefused)
{
    // The writes are kept as functions so that each runs inside the loop, after its document has
    // been inserted and then deleted by the other seat.
    const struct {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"billing client", [&] { JobSites(db()).storeBillingClient(1520, 5); }},
        {"production orders' index", [&] { PlanRedo(db(), kSeller).storeProductionDiscount(1520, 7.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 1520}, {"TIPO", "2"}});
        insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 1}, {"N_VENDA", 1520}});
        elsewhere(QStringLiteral("delete from MOVIMENTO where CODIGO = 1520"));
        try {
            c.write();
            ADD_FAILURE() << "not refused";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), kit::db::kRowDeletedText);
        }
        // The production order is still there when its document is gone, and it must not be left
        // holding the 7.5: the refusal undoes or prevents that part of the write too.
        EXPECT_TRUE(scalar(QStringLiteral("select VALOR_PGTO from MOVENTREGA where CODIGO = 1")).isNull());
        // Clears the production order so that the next round can insert CODIGO 1 again.
        exec(QStringLiteral("delete from MOVENTREGA"));
    }
}

// A plain TEST without the fixture, because these functions work on their arguments alone and need
// no database.
TEST(ItemGridColoursTest, KindsNegativeEntriesAndCompositions)
{
    struct Case {
        double qty;
        const char* kind;
        QString soma;
        int column;
        bool selected;
        QColor bg, text;
        bool bold;
    };
    const QColor chosen(0x00, 0x80, 0xFF), navy(0x00, 0x00, 0x80), lilac(0xCD, 0x9B, 0xFF);
    // The rows fix which rule wins. Selection sets the background over the kind and over a
    // negative quantity, yet a negative selected entry keeps black text where kind 2 turns white.
    // Lilac needs column 0 and a soma that begins with the room's name: the same text in column 1,
    // or one beginning with a line break, leaves the kind's colour.
    const Case cases[] = {
        {1, "1", {}, 1, false, Qt::white, Qt::black, false},
        {1, "2", {}, 1, false, QColor(0xFF, 0xEC, 0xD9), navy, false},
        {1, "3", {}, 1, false, QColor(0xBC, 0xDE, 0xDE), Qt::black, false},
        {1, "4", {}, 1, false, QColor(0xEE, 0xEE, 0xDF), navy, false},
        {1, "5", {}, 1, false, Qt::white, Qt::black, true},
        {1, "2", {}, 1, true, chosen, Qt::white, false},
        {-3, "2", {}, 1, false, Qt::black, QColor(0xFF, 0xFF, 0x00), false},
        {-3, "2", {}, 1, true, chosen, Qt::black, false},
        {1, "3", QStringLiteral("COZINHA\n..."), 0, false, lilac, Qt::black, false},
        {1, "3", QStringLiteral("COZINHA\n..."), 1, false, QColor(0xBC, 0xDE, 0xDE), Qt::black, false},
        {1, "3", QStringLiteral("\n   - PIA"), 0, false, QColor(0xBC, 0xDE, 0xDE), Qt::black, false},
        {1, "1", QStringLiteral("COZINHA"), 0, true, chosen, Qt::black, false},
    };
    for (const Case& c : cases) {
        const ItemCellColours got = itemCellColours(c.qty, QString::fromLatin1(c.kind), c.soma, c.column, c.selected);
        EXPECT_EQ(got.background, c.bg) << c.kind << " " << c.column << " " << c.selected;
        EXPECT_EQ(got.text, c.text) << c.kind << " " << c.column << " " << c.selected;
        EXPECT_EQ(got.bold, c.bold);
    }
    const QString lead(10, u' ');
    // Step 0 ends in one dot and step 6 in six. Step 7 yields no text at all, so a caller has to
    // test the result before using it.
    EXPECT_EQ(waitingText(0),
              lead + QStringLiteral("A G U A R D E...") + QString(14, u' ') + QStringLiteral("F I N A L I Z A N D O."));
    EXPECT_TRUE(waitingText(6)->endsWith(QStringLiteral("O......")));
    EXPECT_FALSE(waitingText(7));
}

TEST_F(RoomAndSiteRulesTest, SimpleSummariesMergeByProductAndTheMaterialsOneAddsTheLoss)
{
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 12}, {"DESCRICAO", "GRANITO"}, {"LINHA", "1"}, {"PERDA", 10.0}});
    // Product 12 appears in two rooms, so its line has to add up to 60 + 40 = 100 and 1 + 2 = 3
    // pieces. Product 77 further down is left out of PRODUTOS on purpose.
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("12"),
         {{"LINHA", "1"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 60.0}});
    item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"), {{"LINHA", "1"}, {"QTDE", 2.0}, {"TOTAL_VISTA", 40.0}});
    item(kSeller, QStringLiteral("SALA"), QStringLiteral("77"), {{"LINHA", "3"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 50.0}});
    const SummaryCopies copies(db(), kSeller);
    // The column name is put into the SQL text because a name cannot be bound as a parameter; the
    // callers pass fixed names only.
    auto line = [&](const char* code, const char* column) {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP1 where USUARIO = 7 and COD_PRODUTO = '%2'")
                          .arg(QString::fromLatin1(column), QString::fromLatin1(code)));
    };
    auto kinds = [&] {
        return scalar(QStringLiteral("select list(NOME) from (select NOME from X_AMBIENTE where USUARIO = 7 "
                                     "order by NOME)"))
            .toString();
    };
    EXPECT_EQ(copies.buildSimpleSummary(SimpleSummary::Simple).rows, 2);
    EXPECT_EQ(resumoModoOf(SimpleSummary::Simple), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(line("12", "TOTAL_VISTA").toDouble(), 100);
    EXPECT_DOUBLE_EQ(line("12", "QTDE").toDouble(), 3);
    // The merged line can hold only one room, and for items from COZINHA and SALA it is SALA.
    EXPECT_EQ(line("12", "AMBIENTE").toString(), QStringLiteral("SALA"));
    EXPECT_EQ(line("12", "DESCRICAO").toString(), QStringLiteral("GRANITO"));
    EXPECT_EQ(kinds(), QStringLiteral("1,3"));

    EXPECT_EQ(copies.buildSimpleSummary(SimpleSummary::MaterialsWithLoss).rows, 2);
    EXPECT_EQ(resumoModoOf(SimpleSummary::MaterialsWithLoss), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(line("12", "TOTAL_VISTA").toDouble(), 110);
    // A product not in the catalogue adds no loss.
    EXPECT_DOUBLE_EQ(line("77", "TOTAL_VISTA").toDouble(), 50);
    // The list of kinds shrinks to "1" for the materials summary, even though the line of product
    // 77, of kind 3, is still in it.
    EXPECT_EQ(kinds(), QStringLiteral("1"));
}

}  // namespace
