// Deleting a delivery order made from an O.S.: the O.S. items get back what
// it delivered of them (quantities, measures and delivery state), so they
// can go on another delivery order; another delivery order's deliveries stay.
#include "../serviceorders/OsFixture.h"

#include "operations/production/WorkOrderDeletion.h"
#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsStatusActions.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/TakeRows.h"
#include "kit/ui/ScriptedPrompts.h"

#include <QThread>
#include <functional>
#include <thread>
#include <utility>

using namespace operations::production;
using namespace operations::serviceorders;

namespace {

const QString kConfirma = QStringLiteral("Tem certeza que deseja excluir este lançamento?");

class DeliveryOrderDeletionTest : public ostest::OsTest {
protected:
    // O.S. 40 of order 1532: five pieces of a resale product, and two
    // pieces of 2.00 × 0.60 of raw material; nothing delivered yet.
    void SetUp() override
    {
        OsTest::SetUp();
        storeOs(40, 1532, 1);
        storeItem(601, 40, "2", 5, {{"COD_ITEM", 77}});
        storeItem(602, 40, "1", 2, {{"COMPRIMENTO", 2.0}, {"LARGURA", 0.6}, {"QTDE_M2", 2.4}, {"COD_ITEM", 78}});
    }
    // "Gravar" of a "Mod. C" delivery order carrying the marked amounts.
    int deliver(const QMap<int, QVariantMap>& marks)
    {
        OsVersion loaded;
        {
            kit::db::Transaction tr(db());
            const auto h = readOsHeader(tr, 40);
            loadOsItems(tr, *h, kUser);
            loaded = keepOsVersion(tr, *h);
            tr.commit();
        }
        for (auto m = marks.begin(); m != marks.end(); ++m) {
            QStringList sets{QStringLiteral("TIPO_ITEM = 'X'")};
            QVariantMap p{{"k", m.key()}};
            for (auto it = m->begin(); it != m->end(); ++it) {
                sets << it.key() + QStringLiteral(" = :") + it.key();
                p.insert(it.key(), it.value());
            }
            exec(QStringLiteral("update X_MOVITEMP set %1 where ITEM_IND = :k").arg(sets.join(QStringLiteral(", "))),
                 p);
        }
        OsSaveInput in;
        in.codigo = 40;
        in.mode = OsSaveMode::NewDelivery;
        in.modC = true;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = QStringLiteral("PEDRO");
        in.today = in.dateBox = QDate(2025, 3, 10);
        in.when = QDateTime(in.today, QTime(9, 0));
        in.user = kUser;
        in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
        in.version = loaded;
        const OsSaveResult r = OsSave(db()).save(in);
        EXPECT_TRUE(r.saved);
        return r.codigo;
    }
    // What the O.S. items show as delivered.
    QStringList items()
    {
        QStringList out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select I_VENDAS, LIQUIDACAO, QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E "
                                            "from MOVENTREGA1 where N_VENDAS = 40 order by I_VENDAS"));
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.field(0).asInt())
                       .arg(q.field(1).isNull() ? QStringLiteral("-") : q.field(1).asString())
                       .arg(q.field(2).asDouble())
                       .arg(q.field(3).asDouble())
                       .arg(q.field(4).asDouble())
                       .arg(q.field(5).asDouble());
        return out;
    }
    WorkOrderDeletionResult remove(int codigo)
    {
        prompts->expectConfirm(kConfirma, true);
        return WorkOrderDeletion(ctx).remove(codigo);
    }
    // The first delivery order: the resale item whole, the raw material one
    // piece of the two.
    const QMap<int, QVariantMap> first{
        {601, {{"QTDE_E", 5}}}, {602, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}}}};
};

TEST_F(DeliveryOrderDeletionTest, TheItemsGetBackWhatTheDeletedOrderDelivered)
{
    const QStringList before = items();
    const int a = deliver(first);
    const QStringList afterA = items();
    ASSERT_EQ(afterA, (QStringList{"601 E 5 0 0 0", "602 P 1 1.2 2 0.6"}));

    // The second one carries the other raw-material piece.
    const int b = deliver({{602, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}}}});
    ASSERT_EQ(items(), (QStringList{"601 E 5 0 0 0", "602 E 2 2.4 4 1.2"}));

    // The O.S. goes only once no delivery order carries its items.
    prompts->expectInformation(kOsComEntrega);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(40), WorkOrderDeletionResult::NotDeleted);
    EXPECT_EQ(remove(b), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), afterA);  // the first one's deliveries stay
    prompts->expectInformation(kOsComEntrega);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(40), WorkOrderDeletionResult::NotDeleted);
    EXPECT_EQ(remove(a), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), before);
    EXPECT_EQ(count("MOVENTREGA", "where TIPO = '2'"), 0);

    // Open again, the items go on a new delivery order.
    deliver(first);
    EXPECT_EQ(items(), afterA);
}

// A stone added to the O.S. while out of use keeps the kind "5" its product
// had; delivered by its area like the other stones, it gets that area and
// its measures back when the delivery order is deleted.
TEST_F(DeliveryOrderDeletionTest, AStoneAddedWhileOutOfUseGetsItsAreaBack)
{
    exec("update MOVENTREGA1 set TIPO_ITEM = '5' where I_VENDAS = 602");
    const QStringList before = items();
    const int a = deliver(first);
    ASSERT_EQ(items(), (QStringList{"601 E 5 0 0 0", "602 P 1 1.2 2 0.6"}));
    const int b = deliver({{602, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}}}});
    ASSERT_EQ(items(), (QStringList{"601 E 5 0 0 0", "602 E 2 2.4 4 1.2"}));
    EXPECT_EQ(remove(b), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), (QStringList{"601 E 5 0 0 0", "602 P 1 1.2 2 0.6"}));
    EXPECT_EQ(remove(a), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), before);
}

// A stone picked out of use in the O.S. editor holds no area (its length and
// width are closed there): it goes by its pieces, and a deleted delivery
// order gives back its pieces, the other order's piece still out.
TEST_F(DeliveryOrderDeletionTest, AStoneAddedWhileOutOfUseWithNoAreaGetsItsPiecesBack)
{
    exec(
        "update MOVENTREGA1 set TIPO_ITEM = '5', QTDE = 3, QTDE_M2 = null, COMPRIMENTO = null, LARGURA = null "
        "where I_VENDAS = 602");
    const QStringList before = items();
    const int a = deliver({{602, {{"QTDE_E", 1}}}});
    ASSERT_EQ(items(), (QStringList{"601 - 0 0 0 0", "602 P 1 0 0 0"}));
    const int b = deliver({{602, {{"QTDE_E", 1}}}});
    ASSERT_EQ(items(), (QStringList{"601 - 0 0 0 0", "602 P 2 0 0 0"}));
    EXPECT_EQ(remove(a), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), (QStringList{"601 - 0 0 0 0", "602 P 1 0 0 0"}));
    EXPECT_EQ(remove(b), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), before);
}

// Three pieces delivered one by one (the third line taking what the first
// two left), the first two delivery orders deleted and their two pieces
// delivered again together: the item is charged whole over the lines that
// stand, the new one taking what the line left standing did not charge;
// then the third one deleted and its piece delivered again, likewise.
TEST_F(DeliveryOrderDeletionTest, AnItemDeliveredAgainAfterDeletionsIsChargedWhole)
{
    const auto charged = [&] {
        return scalar(
                   "select sum(l.TOTAL_VISTA) from MOVENTREGA1 l join MOVENTREGA d on d.CODIGO = l.N_VENDAS "
                   "where d.TIPO = '2' and l.ITEM_OS = 601")
            .toDouble();
    };
    const QMap<int, QVariantMap> onePiece{{601, {{"QTDE_E", 1}}}};
    // the item's value, the line left standing, the line of the two pieces;
    // of an item of a few cents the line left standing may have taken the
    // whole (0,00 + 0,00 + 0,01) or nothing (0,01 + 0,01 + 0,00)
    const struct {
        double whole, left, again;
    } roads[] = {{100.0, 33.34, 66.66}, {200.0, 66.66, 133.34}, {0.01, 0.01, 0.0}, {0.02, 0.0, 0.02}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.whole);
        exec("delete from MOVENTREGA1 where N_VENDAS <> 40");
        exec("delete from MOVENTREGA where CODIGO <> 40");
        exec(
            "update MOVENTREGA1 set QTDE = 3, TOTAL_VISTA = :v, QTDE_E = null, LIQUIDACAO = null "
            "where I_VENDAS = 601",
            {{"v", road.whole}});
        const int a = deliver(onePiece), b = deliver(onePiece), c = deliver(onePiece);
        ASSERT_DOUBLE_EQ(charged(), road.whole);
        EXPECT_EQ(remove(a), WorkOrderDeletionResult::Deleted);
        EXPECT_EQ(remove(b), WorkOrderDeletionResult::Deleted);
        const int again = deliver({{601, {{"QTDE_E", 2}}}});
        const auto line = [&](int order) {
            return scalar("select TOTAL_VISTA from MOVENTREGA1 where N_VENDAS = :c", {{"c", order}}).toDouble();
        };
        EXPECT_DOUBLE_EQ(line(c), road.left);
        EXPECT_DOUBLE_EQ(line(again), road.again);
        EXPECT_DOUBLE_EQ(charged(), road.whole);
        // The line left standing deleted in its turn and its piece delivered
        // again: the two pieces' line may have taken the whole (0,02), and
        // the piece goes for what is left, not for a cent more.
        EXPECT_EQ(remove(c), WorkOrderDeletionResult::Deleted);
        deliver(onePiece);
        EXPECT_DOUBLE_EQ(charged(), road.whole);
    }
}

// A stone of a few cents goes by its slabs' m² as it does by pieces: ten
// slabs of 0,3 m² worth 0,02, three orders of one slab at 0,00 and one of
// the seven left taking the whole; those three deleted, their slabs going
// together go for nothing. (They were charged 0,01 again: the line left
// standing was taken for one stored whole.)
TEST_F(DeliveryOrderDeletionTest, AStoneOfAFewCentsDeliveredAgainAfterDeletionsIsChargedWhole)
{
    exec(
        "update MOVENTREGA1 set QTDE = 10, COMPRIMENTO = 1, LARGURA = 0.3, QTDE_M2 = 3, TOTAL_VISTA = 0.02 "
        "where I_VENDAS = 602");
    const auto slabs = [](int n) {
        return QMap<int, QVariantMap>{
            {602, {{"QTDE_E", n}, {"COMPRIMENTO_E", 1.0}, {"LARGURA_E", 0.3}, {"QTDE_M2_E", 0.3 * n}}}};
    };
    const auto line = [&](int order) {
        return scalar("select TOTAL_VISTA from MOVENTREGA1 where N_VENDAS = :c", {{"c", order}}).toDouble();
    };
    const int a = deliver(slabs(1)), b = deliver(slabs(1)), c = deliver(slabs(1)), d = deliver(slabs(7));
    ASSERT_DOUBLE_EQ(line(a) + line(b) + line(c), 0.0);
    ASSERT_DOUBLE_EQ(line(d), 0.02);
    for (const int order : {a, b, c})
        EXPECT_EQ(remove(order), WorkOrderDeletionResult::Deleted);
    EXPECT_DOUBLE_EQ(line(deliver(slabs(3))), 0.0);
}

// An installation order deleted gives its O.S. back the chance of another:
// the mark its generation set goes with it.
TEST_F(DeliveryOrderDeletionTest, AnInstallationOrderDeletedLetsItsOsMakeAnother)
{
    const auto installationOrder = [&] {
        OsVersion loaded;
        {
            kit::db::Transaction tr(db());
            const auto h = readOsHeader(tr, 40);
            loadOsItems(tr, *h, kUser);
            loaded = keepOsVersion(tr, *h);
            tr.commit();
        }
        exec("update X_MOVITEMP set TIPO_ITEM = 'X'");
        OsSaveInput in;
        in.codigo = 40;
        in.mode = OsSaveMode::NewInstallation;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = QStringLiteral("PEDRO");
        in.today = in.dateBox = QDate(2025, 3, 10);
        in.when = QDateTime(in.today, QTime(9, 0));
        in.user = kUser;
        in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
        in.version = loaded;
        return OsSave(db()).save(in);
    };
    const OsSaveResult made = installationOrder();
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(scalar("select TIPO_V from MOVENTREGA where CODIGO = 40").toString(), "2");
    EXPECT_EQ(remove(made.codigo), WorkOrderDeletionResult::Deleted);
    EXPECT_TRUE(scalar("select TIPO_V from MOVENTREGA where CODIGO = 40").isNull());
    EXPECT_TRUE(installationOrder().saved);
    EXPECT_EQ(count("MOVENTREGA", "where TIPO = '1' and TIPO_V = '1'"), 1);
}

// A delivery order whose goods left (its delivery date given in the search)
// stays, and its O.S. items keep what it delivered, whether the date was
// given before "Excluir" or by another seat while the question was on
// screen; with the date reversed it goes and gives them back.
TEST_F(DeliveryOrderDeletionTest, ADeliveredOrderIsNotDeletedAndGivesNothingBack)
{
    for (const bool whileAsking : {false, true}) {
        SCOPED_TRACE(whileAsking ? "dated while the question waits" : "dated before");
        const QStringList before = items();
        const int a = deliver(first);
        const QStringList afterA = items();
        const auto date = [&] { EXPECT_TRUE(OsStatusActions(db()).deliveryDate(a, QDate(2025, 3, 12)).headerChanged); };
        if (whileAsking)
            prompts->expectConfirm(kConfirma, true).meanwhile(date);
        else
            date();
        prompts->expectInformation(kEntregaJaEntregue);
        EXPECT_EQ(WorkOrderDeletion(ctx).remove(a), WorkOrderDeletionResult::NotDeleted);
        EXPECT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(count("MOVENTREGA", QStringLiteral("where CODIGO = %1").arg(a)), 1);
        EXPECT_EQ(items(), afterA);

        prompts->expectConfirm(kEstornaEntrega, true);
        OsStatusActions(db()).deliveryDate(a, QDate(2025, 3, 12));
        EXPECT_EQ(remove(a), WorkOrderDeletionResult::Deleted);
        EXPECT_EQ(items(), before);
    }
}

// An O.S. item split into two rows of the same sold item, product and room,
// both delivered: a delivery order deleted gives back to the row it raised,
// which its lines keep. Lines saved before they kept it name only the sold
// item: there the row cannot be told and nothing is given to a guess, unless
// only one of the rows was delivered.
TEST_F(DeliveryOrderDeletionTest, ASplitRowGetsBackWhatItsOwnDeliveryOrderCarried)
{
    storeItem(603, 40, "2", 2, {{"COD_ITEM", 79}});
    storeItem(604, 40, "2", 2, {{"COD_ITEM", 79}});
    const QStringList before = items();
    for (const bool savedBefore : {false, true}) {
        SCOPED_TRACE(savedBefore ? "lines saved before they kept the row" : "lines keeping the row");
        exec("delete from MOVENTREGA1 where N_VENDAS <> 40");
        exec("delete from MOVENTREGA where TIPO = '2'");
        exec("update MOVENTREGA1 set LIQUIDACAO = null, QTDE_E = 0 where I_VENDAS in (603, 604)");
        ASSERT_EQ(items(), before);
        const int whole = deliver({{604, {{"QTDE_E", 2}}}});
        const QStringList onlyOne = items();
        ASSERT_TRUE(onlyOne.contains("604 E 2 0 0 0"));
        const int part = deliver({{603, {{"QTDE_E", 1}}}});
        const QStringList both = items();
        ASSERT_TRUE(both.contains("603 P 1 0 0 0"));
        if (!savedBefore) {
            EXPECT_EQ(remove(whole), WorkOrderDeletionResult::Deleted);
            QStringList left = both;
            left.replace(left.indexOf("604 E 2 0 0 0"), "604 - 0 0 0 0");
            EXPECT_EQ(items(), left);
            EXPECT_EQ(remove(part), WorkOrderDeletionResult::Deleted);
            EXPECT_EQ(items(), before);
            continue;
        }
        exec("update MOVENTREGA1 set ITEM_OS = null where N_VENDAS <> 40");
        for (const int d : {whole, part}) {
            prompts->expectConfirm(kConfirma, true).expectInformation(kEntregaDeItemDesdobrado);
            EXPECT_EQ(WorkOrderDeletion(ctx).remove(d), WorkOrderDeletionResult::NotDeleted);
            EXPECT_EQ(items(), both);
            EXPECT_EQ(count("MOVENTREGA", QStringLiteral("where CODIGO = %1").arg(d)), 1);
        }
        // With the partial delivery's row open again, the whole one is 604's.
        exec("delete from MOVENTREGA1 where N_VENDAS = :d", {{"d", part}});
        exec("delete from MOVENTREGA where CODIGO = :d", {{"d", part}});
        exec("update MOVENTREGA1 set LIQUIDACAO = null, QTDE_E = 0 where I_VENDAS = 603");
        ASSERT_EQ(items(), onlyOne);
        EXPECT_EQ(remove(whole), WorkOrderDeletionResult::Deleted);
        EXPECT_EQ(items(), before);
    }
}

// A delivery order deleted by another seat while the question is on screen
// gives its deliveries back once.
class DeliveryOrderDeletionTwoSeats : public DeliveryOrderDeletionTest {};

TEST_F(DeliveryOrderDeletionTwoSeats, ADeliveryOrderDeletedMeanwhileGivesBackOnce)
{
    const int a = deliver(first);
    const QStringList afterA = items();
    const int b = deliver({{602, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}}}});
    ASSERT_NE(a, b);

    const std::unique_ptr<kit::db::Database> other = openAnother();
    registers::Context otherSeat = ctx;
    otherSeat.db = other.get();
    struct DeleteWhileAsking : kit::ui::ScriptedPrompts {
        std::function<void()> meanwhile;
        bool confirm(const QString& text, const QString& caption) override
        {
            if (meanwhile)
                std::exchange(meanwhile, {})();
            return ScriptedPrompts::confirm(text, caption);
        }
    } asking;
    WorkOrderDeletionResult elsewhere = WorkOrderDeletionResult::NotDeleted;
    asking.meanwhile = [&] { elsewhere = WorkOrderDeletion(otherSeat).remove(b); };
    asking.expectConfirm(kConfirma, true).expectConfirm(kConfirma, true).expectInformation(kOrdemJaExcluida);
    kit::ui::Prompts* previous = kit::ui::installPrompts(&asking);
    const WorkOrderDeletionResult here = WorkOrderDeletion(ctx).remove(b);
    kit::ui::installPrompts(previous);
    EXPECT_TRUE(asking.pending().isEmpty());
    EXPECT_EQ(elsewhere, WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(here, WorkOrderDeletionResult::AlreadyGone);
    EXPECT_EQ(items(), afterA);
}

// Another seat saving O.S. 40 (its order taken first, then the O.S., as the
// save writes them) while this seat deletes a delivery order made from it:
// the deletion waits for that save, then deletes and gives back what the
// delivery order carried (it failed when the save committed).
TEST_F(DeliveryOrderDeletionTwoSeats, ADeletionWaitsForASaveOfTheOrdersServiceOrder)
{
    insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"VALOR", 400.0}, {"VALOR_PGTO", 0.0}});
    const QStringList before = items();
    const int a = deliver(first);
    ASSERT_NE(items(), before);
    const std::unique_ptr<kit::db::Database> other = openAnother();
    kit::db::Transaction b(*other, kit::db::EndAction::Rollback);
    b.start();
    kit::db::takeRows(b, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = 1532"));
    kit::db::execute(b, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = 40"));
    prompts->expectConfirm(kConfirma, true);
    WorkOrderDeletionResult here = WorkOrderDeletionResult::NotDeleted;
    QString failure;
    std::thread seat([&] {
        try {
            here = WorkOrderDeletion(ctx).remove(a);
        } catch (const kit::db::DbError& e) {
            failure = e.message();
        }
    });
    QThread::msleep(300);  // this seat waits for the order
    b.commit();
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(here, WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(items(), before);
    EXPECT_EQ(count("MOVENTREGA", "where TIPO = '2'"), 0);
}

}  // namespace
