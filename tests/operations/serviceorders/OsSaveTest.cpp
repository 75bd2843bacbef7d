// "Gravar": a delivery order from the marked rows ("Mod. C") or from every
// open row whole ("Mod. B"), the delivered quantities raised on the O.S.
// once; an alteration that keeps its open items' keys and what others wrote
// on them; and one transaction, so a failure at the last item leaves every
// table as it was.
#include "OsFixture.h"

#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsWorkflow.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/db/TakeRows.h"
#include "sales/save/StockMovement.h"

#include <QThread>
#include <thread>

using namespace operations::serviceorders;

namespace {

class OsSaveTest : public ostest::OsTest {
protected:
    // O.S. 40 of order 1532 (its first delivery order already made) with
    // five pieces of which two went, a raw-material item of 2 pieces
    // 2.00 × 0.60, and a delivered item.
    void storeOrder()
    {
        storeOs(40, 1532, 1, {{"DTLIBERA", QDate(2025, 3, 2)}, {"ENTREGA", QDate(2025, 4, 1)}});
        storeOs(39, 1532, 1, {{"TIPO", "2"}});
        storeItem(501, 40, "2", 5, {{"LIQUIDACAO", "P"}, {"QTDE_E", 2}, {"COD_ITEM", 77}});
        storeItem(502, 40, "1", 2,
                  {{"COMPRIMENTO", 2.0},
                   {"LARGURA", 0.6},
                   {"QTDE_M2", 2.4},
                   {"COD_ITEM", 78},
                   {"DT_CONCLUSAO", QDate(2025, 3, 3)},
                   {"PARCIAL", "C"},
                   {"QUALICOME", "BOM"},
                   {"CODCOL", 4}});
        storeItem(503, 40, "2", 1, {{"LIQUIDACAO", "E"}, {"QTDE_E", 1}, {"COD_ITEM", 79}});
        load();
    }
    // The editor's load: the O.S.'s items into the user's rows, and what was
    // stored kept for the alteration's save.
    void load()
    {
        kit::db::Transaction tr(db());
        const auto h = readOsHeader(tr, 40);
        loadOsItems(tr, *h, kUser);
        loaded_ = keepOsVersion(tr, *h);
        tr.commit();
    }
    void mark(int itemInd, const QVariantMap& values)
    {
        QStringList sets{QStringLiteral("TIPO_ITEM = 'X'")};
        QVariantMap p{{"k", itemInd}};
        for (auto it = values.begin(); it != values.end(); ++it) {
            sets << it.key() + QStringLiteral(" = :") + it.key();
            p.insert(it.key(), it.value());
        }
        exec(QStringLiteral("update X_MOVITEMP set %1 where ITEM_IND = :k").arg(sets.join(QStringLiteral(", "))), p);
    }
    OsSaveInput input(OsSaveMode mode, bool modC)
    {
        OsSaveInput in;
        in.codigo = 40;
        in.mode = mode;
        in.modC = modC;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = QStringLiteral("PEDRO");
        in.repCom = QStringLiteral("PEDRO");
        in.dateBox = QDate(2025, 3, 10);
        in.today = QDate(2025, 3, 10);
        in.when = QDateTime(QDate(2025, 3, 10), QTime(9, 0));
        in.user = kUser;
        in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
        in.version = loaded_;
        return in;
    }
    QVariant item(int key, const char* column)
    {
        return scalar(QStringLiteral("select %1 from MOVENTREGA1 where I_VENDAS = :k").arg(QLatin1String(column)),
                      {{"k", key}});
    }
    QString audit() { return scalar(QStringLiteral("select TEXTO from ARQLOG")).toString(); }
    OsVersion loaded_;
};

TEST_F(OsSaveTest, ModCDeliversTheMarkedRowsAndRaisesTheirSources)
{
    storeOrder();
    mark(501, {{"QTDE_E", 3}});
    mark(502, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}});
    const OsSaveResult r = OsSave(db()).save(input(OsSaveMode::NewDelivery, true));
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.orcOrigem, QStringLiteral("1532/2"));
    EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = :c", {{"c", r.codigo}}).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(scalar("select SEQUENCIA from MOVENTREGA where CODIGO = :c", {{"c", r.codigo}}).toInt(), 2);
    EXPECT_EQ(scalar("select OBRA from MOVENTREGA where CODIGO = :c", {{"c", r.codigo}}).toString(),
              QStringLiteral("EDIFICIO SOL"));
    EXPECT_EQ(scalar("select DTLIBERA from MOVENTREGA where CODIGO = :c", {{"c", r.codigo}}).toDate(),
              QDate(2025, 3, 2));
    EXPECT_TRUE(scalar("select LIBERA from MOVENTREGA where CODIGO = :c", {{"c", r.codigo}}).isNull());
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c and LIQUIDACAO = 'E' and COD_ITEM is null", {{"c", r.codigo}}),
              2);
    EXPECT_EQ(scalar("select COD_ENT from MOVENTREGA1 where N_VENDAS = :c and QTDE_E = 3", {{"c", r.codigo}}).toInt(),
              77);
    EXPECT_EQ(item(501, "LIQUIDACAO").toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(item(501, "QTDE_E").toDouble(), 5);
    EXPECT_EQ(item(502, "LIQUIDACAO").toString(), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(item(502, "QTDE_M2_E").toDouble(), 1.2);
    EXPECT_TRUE(audit().contains(QStringLiteral(" - CRIAÇÃO DE ROMANEIO DE ENTREGA N° = ") + QString::number(r.codigo) +
                                 QStringLiteral(" - DATA = 10/03/2025 - CLIENTE = 1 - ANA.")));
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
}

// A delivery order's line is worth what it carries: 3 of the 5 pieces of
// 100,00 go for 60,00, one of two slabs (1,20 of 2,40 m²) for 50,00; the
// second slab's delivery takes the rest, so the deliveries add up to the
// item. (The line used to keep the whole item's value, so the delivery note
// printed with values charged 100,00 for a part.)
TEST_F(OsSaveTest, ADeliveryLineIsWorthWhatItCarries)
{
    storeOrder();
    mark(501, {{"QTDE_E", 3}});
    mark(502, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}});
    const OsSaveResult first = OsSave(db()).save(input(OsSaveMode::NewDelivery, true));
    ASSERT_TRUE(first.saved);
    const auto value = [this](int order, int soldItem) {
        return scalar("select TOTAL_VISTA from MOVENTREGA1 where N_VENDAS = :c and COD_ENT = :s",
                      {{"c", order}, {"s", soldItem}})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(value(first.codigo, 77), 60);
    EXPECT_DOUBLE_EQ(value(first.codigo, 78), 50);
    EXPECT_DOUBLE_EQ(item(502, "TOTAL_VISTA").toDouble(), 100);

    load();
    mark(502, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}});
    const OsSaveResult second = OsSave(db()).save(input(OsSaveMode::NewDelivery, true));
    ASSERT_TRUE(second.saved);
    EXPECT_DOUBLE_EQ(value(second.codigo, 78), 50);
}

// An item delivered in parts is charged whole over its delivery orders:
// 3 pieces worth 100,00 (110,00 in instalments) going one by one are
// 33,33 + 33,33 + 33,34 (36,67 + 36,67 + 36,66), the delivery that
// completes the item taking what the earlier ones left; 3 slabs of 0,50 m²
// likewise by their area. A delivery order stored with the item's whole
// value for its part (as they were before) leaves no remainder to trust:
// the later lines keep their share.
TEST_F(OsSaveTest, TheDeliveriesOfAnItemAddUpToTheItem)
{
    struct Road {
        const char* what;
        const char* kind;
        QVariantMap item;            // the O.S. item beside 3 pieces worth 100,00
        QVariantMap part;            // what each delivery marks
        bool earlierWholeLine;       // one piece already went on a line worth 100,00
        QList<double> vista, prazo;  // each new line
    };
    const Road roads[] = {
        {"pieces", "2", {{"TOTAL_PRAZO", 110.0}}, {{"QTDE_E", 1}}, false, {33.33, 33.33, 33.34}, {36.67, 36.67, 36.66}},
        {"square metres",
         "1",
         {{"COMPRIMENTO", 1.0}, {"LARGURA", 0.5}, {"QTDE_M2", 1.5}},
         {{"QTDE_E", 1}, {"COMPRIMENTO_E", 1.0}, {"LARGURA_E", 0.5}, {"QTDE_M2_E", 0.5}},
         false,
         {33.33, 33.33, 33.34},
         {}},
        {"an earlier line stored whole",
         "2",
         {{"TOTAL_PRAZO", 110.0}, {"QTDE_E", 1}, {"LIQUIDACAO", "P"}},
         {{"QTDE_E", 1}},
         true,
         {33.33, 33.33},
         {36.67, 36.67}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        storeOs(40, 1532, 1);
        QVariantMap stored = road.item;
        stored.insert("COD_ITEM", 80);
        storeItem(601, 40, road.kind, 3, stored);
        if (road.earlierWholeLine) {
            storeOs(39, 1532, 1, {{"TIPO", "2"}});
            storeItem(600, 39, road.kind, 1,
                      {{"TIPO", "2"},
                       {"ITEM_OS", 601},
                       {"QTDE_E", 1},
                       {"LIQUIDACAO", "E"},
                       {"TOTAL_PRAZO", 110.0},
                       {"COD_ITEM", QVariant()}});
        }
        for (int k = 0; k < road.vista.size(); ++k) {
            SCOPED_TRACE(k);
            load();
            mark(601, road.part);
            const OsSaveResult r = OsSave(db()).save(input(OsSaveMode::NewDelivery, true));
            ASSERT_TRUE(r.saved);
            const auto value = [&](const char* column) {
                return scalar(
                    QStringLiteral("select %1 from MOVENTREGA1 where N_VENDAS = :c").arg(QLatin1String(column)),
                    {{"c", r.codigo}});
            };
            EXPECT_DOUBLE_EQ(value("TOTAL_VISTA").toDouble(), road.vista[k]);
            if (road.prazo.isEmpty())
                EXPECT_TRUE(value("TOTAL_PRAZO").isNull());
            else
                EXPECT_DOUBLE_EQ(value("TOTAL_PRAZO").toDouble(), road.prazo[k]);
        }
        EXPECT_EQ(item(601, "LIQUIDACAO").toString(), QStringLiteral("E"));
    }
}

// The delivery notes of an item add up to the item however few cents it is
// worth, and none charges below nothing: a part whose share rounds up to
// the whole item (0,005 of 0,01) is a share like any other, not a line
// stored whole, and once the earlier parts charged the whole the rest go
// for nothing. (1 of 2 pieces worth 0,01 was charged 0,01 and the second
// piece 0,01 again; 4 pieces worth 0,02 one by one ended on a line of
// -0,01.)
TEST_F(OsSaveTest, TheDeliveriesOfAnItemOfAFewCentsAddUpToIt)
{
    struct Road {
        const char* what;
        const char* kind;
        double pieces, value;
        QList<double> lines;  // each piece going on its own delivery order
    };
    const Road roads[] = {
        {"0,01 in 2", "2", 2, 0.01, {0.01, 0.0}},
        {"0,03 in 2", "2", 2, 0.03, {0.02, 0.01}},
        {"0,02 in 4", "2", 4, 0.02, {0.01, 0.01, 0.0, 0.0}},
        {"100,00 in 3", "2", 3, 100.0, {33.33, 33.33, 33.34}},
        {"0,01 in 2 slabs of 1 m2", "1", 2, 0.01, {0.01, 0.0}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        storeOs(40, 1532, 1);
        storeItem(601, 40, road.kind, road.pieces,
                  {{"COD_ITEM", 80},
                   {"TOTAL_VISTA", road.value},
                   {"COMPRIMENTO", 1.0},
                   {"LARGURA", 1.0},
                   {"QTDE_M2", road.pieces}});
        kit::text::Money charged;
        for (int k = 0; k < road.lines.size(); ++k) {
            SCOPED_TRACE(k);
            load();
            mark(601, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 1.0}, {"LARGURA_E", 1.0}, {"QTDE_M2_E", 1.0}});
            const OsSaveResult r = OsSave(db()).save(input(OsSaveMode::NewDelivery, true));
            ASSERT_TRUE(r.saved);
            const auto line = kit::text::Money::fromVariant(
                scalar("select TOTAL_VISTA from MOVENTREGA1 where N_VENDAS = :c", {{"c", r.codigo}}));
            EXPECT_EQ(line, kit::text::Money::fromDouble(road.lines[k]));
            charged += line;
        }
        EXPECT_EQ(charged, kit::text::Money::fromDouble(road.value));
        EXPECT_EQ(item(601, "LIQUIDACAO").toString(), QStringLiteral("E"));
    }
}

// An installation order keeps on each line the O.S. item it came from
// (ITEM_OS); altered afterwards in the editor, its lines keep it, and a line
// added in the alteration comes from no O.S. item. (The alteration wrote it
// empty over every line it rewrote.)
TEST_F(OsSaveTest, AnInstallationOrderAlteredKeepsTheOsItemsItsLinesCameFrom)
{
    storeOrder();
    const OsSaveResult made = OsSave(db()).save(input(OsSaveMode::NewInstallation, false));
    ASSERT_TRUE(made.saved);
    const auto origins = [&] {
        QStringList out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select coalesce(ITEM_OS, 0), QTDE from MOVENTREGA1 where N_VENDAS = :c "
                                            "order by 1"));
        q.bind(QStringLiteral("c"), made.codigo);
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2").arg(q.field(0).asInt()).arg(q.field(1).asDouble());
        return out;
    };
    const QStringList before = origins();
    ASSERT_EQ(before, (QStringList{"501 5", "502 2", "503 1"}));

    OsSaveInput in = input(OsSaveMode::Alter, false);
    in.codigo = made.codigo;
    {
        kit::db::Transaction tr(db());
        const auto h = readOsHeader(tr, made.codigo);
        loadOsItems(tr, *h, kUser);
        in.version = keepOsVersion(tr, *h);
        tr.commit();
    }
    exec(
        "update X_MOVITEMP set QTDE = 4 where ITEM_IND = (select I_VENDAS from MOVENTREGA1 "
        "where N_VENDAS = :c and ITEM_OS = 501)",
        {{"c", made.codigo}});
    scratch(90, {{"LINHA", "3"}, {"DESCRICAO", "FURO"}, {"QTDE", 2}, {"COD_PRODUTO", "9999930"}, {"N_SERV", 1}});
    ASSERT_TRUE(OsSave(db()).save(in).saved);
    EXPECT_EQ(origins(), (QStringList{"0 2", "501 4", "502 2", "503 1"}));
}

TEST_F(OsSaveTest, ModBCarriesEveryOpenRowWholeOnce)
{
    storeOrder();
    const OsSaveResult r = OsSave(db()).save(input(OsSaveMode::NewDelivery, false));
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c", {{"c", r.codigo}}), 1);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2_E from MOVENTREGA1 where N_VENDAS = :c", {{"c", r.codigo}}).toDouble(),
                     2.4);
    EXPECT_EQ(item(502, "LIQUIDACAO").toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(item(502, "QTDE_M2_E").toDouble(), 2.4);
    EXPECT_DOUBLE_EQ(item(501, "QTDE_E").toDouble(), 2);
    EXPECT_EQ(item(501, "LIQUIDACAO").toString(), QStringLiteral("P"));
}

TEST_F(OsSaveTest, AlteringKeepsOpenItemsInPlaceAndLeavesDeliveredOnes)
{
    storeOrder();
    exec("update X_MOVITEMP set QTDE = 3, QTDE_M2 = 3.6 where ITEM_IND = 502");
    scratch(90, {{"LINHA", "3"}, {"DESCRICAO", "FURO"}, {"QTDE", 2}, {"COD_PRODUTO", "9999930"}, {"N_SERV", 1}});
    const OsSaveResult r = OsSave(db()).save(input(OsSaveMode::Alter, false));
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.codigo, 40);
    EXPECT_DOUBLE_EQ(item(502, "QTDE").toDouble(), 3);
    EXPECT_EQ(item(502, "DT_CONCLUSAO").toDate(), QDate(2025, 3, 3));
    EXPECT_EQ(item(502, "QUALICOME").toString(), QStringLiteral("BOM"));
    EXPECT_EQ(item(502, "CODCOL").toInt(), 4);
    EXPECT_EQ(item(502, "COD_ITEM").toInt(), 78);
    EXPECT_DOUBLE_EQ(item(501, "QTDE_E").toDouble(), 2);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40"), 4);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and COD_PRODUTO = '9999930' and LIQUIDACAO is null"), 1);
    EXPECT_TRUE(audit().contains(QStringLiteral(" - ALTERAÇÃO DA ORDEM DE PRODUÇÃO N° 40 - DATA = 10/03/2025")));

    // An open item taken off the list goes at the next save.
    load();
    exec("delete from X_MOVITEMP where ITEM_IND = 502");
    ASSERT_TRUE(OsSave(db()).save(input(OsSaveMode::Alter, false)).saved);
    EXPECT_EQ(count("MOVENTREGA1", "where I_VENDAS = 502"), 0);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40"), 3);
}

// What the editor lets be typed is stored whole: an item's note ("Hist.",
// 120 characters as its box and work row take it) and the observations; with
// print model 7 the observations are a memo the production order keeps in
// OBS1, read and written there.
TEST_F(OsSaveTest, TheNoteAndTheObservationsAreStoredAsTyped)
{
    storeOrder();
    const QString note = QString(119, u'N') + u'#';
    exec("update X_MOVITEMP set DESCRICAO1 = :n where ITEM_IND = 502", {{"n", note}});
    OsSaveInput in = input(OsSaveMode::Alter, false);
    in.obs = QString(329, u'O') + u'#';
    ASSERT_TRUE(OsSave(db()).save(in).saved);
    EXPECT_EQ(item(502, "DESCRICAO1").toString(), note);
    EXPECT_EQ(scalar("select OBS from MOVENTREGA where CODIGO = 40").toString(), in.obs);

    exec("update PARAM set N_DIAS_LIM = 7");
    const QString memo = QString(700, u'M') + u'#';
    exec("update MOVENTREGA set OBS1 = :m where CODIGO = 40", {{"m", memo}});
    load();
    {
        kit::db::Transaction tr(db());
        EXPECT_EQ(readOsHeader(tr, 40)->obs, memo);
    }
    in = input(OsSaveMode::Alter, false);
    in.obs = memo + QStringLiteral("!");
    ASSERT_TRUE(OsSave(db()).save(in).saved);
    EXPECT_EQ(scalar("select OBS1 from MOVENTREGA where CODIGO = 40").toString(), in.obs);
}

TEST_F(OsSaveTest, AFailureAtTheLastItemLeavesEveryTableAsItWas)
{
    storeOrder();
    scratch(90, {{"LINHA", "3"}, {"DESCRICAO", "FALHA"}, {"QTDE", 1}, {"COD2", 99}, {"AMBIENTE", "ZZZ"}});
    exec("create exception E_OS_TESTE 'falha do teste'");
    exec(
        "create trigger T_OS_TESTE for MOVENTREGA1 before insert as begin "
        "if (new.DESCRICAO = 'FALHA') then exception E_OS_TESTE; end");
    const QString headerBefore = scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString();
    const int itemsBefore = count("MOVENTREGA1");
    OsSaveInput in = input(OsSaveMode::Alter, false);
    in.nomcli = QStringLiteral("OUTRO NOME");
    exec("update X_MOVITEMP set QTDE = 9 where ITEM_IND = 502");
    EXPECT_THROW(OsSave(db()).save(in), kit::db::DbError);
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), headerBefore);
    EXPECT_EQ(count("MOVENTREGA1"), itemsBefore);
    EXPECT_DOUBLE_EQ(item(502, "QTDE").toDouble(), 2);
    EXPECT_EQ(count("ARQLOG"), 0);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 4);
}

// Both editors save a delivery order in one transaction (model D.A. too,
// whose old screen committed each source item on its own): a failure at
// the second item raised changes no row.
TEST_F(OsSaveTest, AFailureAtTheSecondSourceItemChangesNothing)
{
    storeOrder();
    mark(501, {{"QTDE_E", 3}});
    mark(502, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}});
    exec("create exception E_OS_FONTE 'falha do teste'");
    exec(
        "create trigger T_OS_FONTE for MOVENTREGA1 before update as begin "
        "if (old.I_VENDAS = 502) then exception E_OS_FONTE; end");
    const int before = count("MOVENTREGA");
    EXPECT_THROW(OsSave(db()).save(input(OsSaveMode::NewDelivery, true)), kit::db::DbError);
    EXPECT_EQ(count("MOVENTREGA"), before);
    EXPECT_DOUBLE_EQ(item(501, "QTDE_E").toDouble(), 2);
    EXPECT_EQ(item(501, "LIQUIDACAO").toString(), QStringLiteral("P"));
    EXPECT_TRUE(item(502, "QTDE_E").isNull());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and TIPO_ITEM = 'X'"), 2);
}

TEST_F(OsSaveTest, AModCDeliveryWithNothingMarkedIsNotMade)
{
    storeOrder();
    prompts->expectInformation(kNadaGravar);
    EXPECT_FALSE(OsSave(db()).save(input(OsSaveMode::NewDelivery, true)).saved);
    EXPECT_EQ(count("MOVENTREGA"), 2);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
}

TEST_F(OsSaveTest, NothingToSaveAndAClientCodeThatIsNoNumber)
{
    storeOs(40, 1532, 1);
    prompts->expectInformation(kNadaGravar);
    EXPECT_FALSE(OsSave(db()).save(input(OsSaveMode::Alter, false)).saved);
    OsSaveInput in = input(OsSaveMode::Alter, false);
    in.codcli = QStringLiteral("1' or 1=1");
    prompts->expectInformation(kClienteInvalido);
    EXPECT_FALSE(OsSave(db()).save(in).saved);
}

// An authorised O.S. holds its items' stock (CONTROLE1 11): an alteration
// saved moves it by what changed, so the step back, or the order cancelled,
// later gives back what the O.S. carries.
struct RestockCase {
    bool authorised, stockAtAuthorisation;
    double stock;  // of the raw material, 97.6 before (2.4 m² held)
};

class OsSaveRestock : public OsSaveTest, public ::testing::WithParamInterface<RestockCase> {};

TEST_P(OsSaveRestock, AnAlterationMovesTheStockAnAuthorisedOsHolds)
{
    const RestockCase& c = GetParam();
    storeOrder();
    insert("PRODUTOS", {{"CODIGO", 10}, {"LINHA", "1"}, {"DESCRICAO", "GRANITO"}, {"SALDO_M2", 97.6}});
    if (c.authorised)
        exec("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 40");
    exec("update X_MOVITEMP set QTDE = 3, QTDE_M2 = 3.6 where ITEM_IND = 502");
    OsSaveInput in = input(OsSaveMode::Alter, false);
    in.stockAtAuthorisation = c.stockAtAuthorisation;
    ASSERT_TRUE(OsSave(db()).save(in).saved);
    EXPECT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), c.stock, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, OsSaveRestock,
                         ::testing::Values(RestockCase{true, true, 96.4}, RestockCase{true, false, 97.6},
                                           RestockCase{false, true, 97.6}));

// What the authorisation took comes back whole through an alteration of the
// authorised O.S. and its step back, whatever changed in between: the
// stone's loss, or the stock switch (CONTROLE1 11) turned. The alteration
// takes again only where the authorisation took: an O.S. authorised with
// the switch on still holds its stone with the switch turned off since
// (nothing else would), and one authorised with it off, whose stone the
// order's save holds, takes nothing with the switch turned on since.
TEST_F(OsSaveTest, AnAuthorisedOsAlteredAndSteppedBackGivesBackWhatItTook)
{
    struct Case {
        const char* road;
        const char* between;
        bool atAuthorisationFirst, atAuthorisationLater;
        double afterAuthorisation, afterAlteration;
    };
    const Case cases[] = {
        {"perda mudada", "update PRODUTOS set PERDA = 50 where CODIGO = 10", true, true, 97.36, 94.6},
        {"baixa na autorização desligada", "update PRODUTOS set PERDA = 10 where CODIGO = 10", true, false, 97.36,
         96.04},
        {"autorizada com a baixa desligada, depois ligada", "update PRODUTOS set PERDA = 10 where CODIGO = 10", false,
         true, 100, 100},
    };
    storeOrder();
    insert("PRODUTOS", {{"CODIGO", 10}, {"LINHA", "1"}, {"DESCRICAO", "GRANITO"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("update PRODUTOS set SALDO_M2 = 100, PERDA = 10 where CODIGO = 10");
        exec("update MOVENTREGA set LIBERA = '1', AUTORIZA = null where CODIGO = 40");
        exec("update MOVENTREGA1 set QTDE = 2, QTDE_M2 = 2.4 where I_VENDAS = 502");
        switches({49}, c.atAuthorisationFirst ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        prompts->expectConfirm(kConfirmaAutorizacao, true);
        ASSERT_EQ(OsWorkflow(ctx).authorise(40, QDate(2025, 3, 10)), WorkflowOutcome::Done);
        EXPECT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), c.afterAuthorisation, 1e-9);
        exec(c.between);
        switches({49}, c.atAuthorisationLater ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        exec("delete from X_MOVITEMP");
        load();
        exec("update X_MOVITEMP set QTDE = 3, QTDE_M2 = 3.6 where ITEM_IND = 502");
        OsSaveInput in = input(OsSaveMode::Alter, false);
        in.stockAtAuthorisation = c.atAuthorisationLater;
        in.stockWithLoss = true;
        ASSERT_TRUE(OsSave(db()).save(in).saved);
        EXPECT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), c.afterAlteration, 1e-9);
        prompts->expectConfirm(kConfirmaRetornoLiberado, true);
        ASSERT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Done);
        EXPECT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 100, 1e-9);
    }
}

// Seat B's delivery order takes item 2 of O.S. 40 while seat A alters the
// O.S.: A's save would find nothing open to update and store the item again
// as a new open one. It refuses, naming the item, and writes nothing.
class OsSaveTwoSeats : public OsSaveTest {};

TEST_F(OsSaveTwoSeats, AnItemDeliveredMeanwhileStopsTheAlterationWritingNothing)
{
    storeOrder();
    exec("update X_MOVITEMP set QTDE = 3 where ITEM_IND = 502");
    auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr,
                         QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = 2 where I_VENDAS = 502"));
        tr.commit();
    }
    const int itemsBefore = count("MOVENTREGA1");
    OsSaveInput in = input(OsSaveMode::Alter, false);
    in.nomcli = QStringLiteral("OUTRO NOME");
    prompts->expectInformation(QStringLiteral("O item 2 já foi entregue; a ordem de serviço não foi gravada."));
    EXPECT_FALSE(OsSave(db()).save(in).saved);
    EXPECT_EQ(count("MOVENTREGA1"), itemsBefore);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and LIQUIDACAO is null"), 0);
    EXPECT_DOUBLE_EQ(item(502, "QTDE").toDouble(), 2);
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("ANA"));
    EXPECT_EQ(count("ARQLOG"), 0);
    // The user's rows stay for another look.
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
}

// Seat A altered O.S. 40 (item 2 from 2 pieces to 3) while seat B saved
// it, or wrote on its items: what B's save wrote, and what A's copy would
// write over, refuses A's save, which writes nothing and keeps the user's
// rows; what production, quality comments or delivery wrote on the items,
// which A's save does not write, lets it through.
TEST_F(OsSaveTwoSeats, AnAlterationOverAnotherSeatsSaveIsRefused)
{
    struct Case {
        const char* seatB;
        bool refused;
    };
    const Case cases[] = {
        {"update MOVENTREGA1 set QTDE = 4, QTDE_M2 = 4.8 where I_VENDAS = 502", true},
        {"insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO) "
         "values (504, 40, '1', '3', 1, 'FURO')",
         true},
        {"delete from MOVENTREGA1 where I_VENDAS = 502", true},
        {"update MOVENTREGA set OBS = 'ENTREGAR PELA MANHA' where CODIGO = 40", true},
        {"update MOVENTREGA1 set MARCA = 'APROVADO' where I_VENDAS = 502", true},
        // production's conclusion and the inspector's comment
        {"update MOVENTREGA1 set DT_CONCLUSAO = '2025-03-09', PARCIAL = 'C', QUALICOME = 'OK' where I_VENDAS = 502",
         false},
        // a delivery of the item already partly delivered
        {"update MOVENTREGA1 set QTDE_E = 3 where I_VENDAS = 501", false},
        {"update MOVENTREGA set LIBERA = '1', PCP = 'PCP' where CODIGO = 40", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seatB);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("delete from X_MOVITEMP");
        exec("delete from ARQLOG");
        storeOrder();
        exec("update X_MOVITEMP set QTDE = 3, QTDE_M2 = 3.6 where ITEM_IND = 502");
        auto other = openAnother();
        {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QString::fromUtf8(c.seatB));
            tr.commit();
        }
        const auto stored = [this] {
            QStringList out;
            kit::db::Transaction tr(db());
            kit::db::Query q(tr, QStringLiteral("select I_VENDAS, QTDE, MARCA from MOVENTREGA1 where N_VENDAS = 40 "
                                                "order by I_VENDAS"));
            for (q.open(); !q.eof(); q.next())
                out << q.field(0).asString() + u':' + q.field(1).asString() + u':' + q.field(2).asString();
            return out;
        };
        const QStringList itemsBefore = stored();
        OsSaveInput in = input(OsSaveMode::Alter, false);
        in.nomcli = QStringLiteral("OUTRO NOME");
        if (c.refused) {
            try {
                OsSave(db()).save(in);
                ADD_FAILURE() << "saved over the other seat's work";
            } catch (const kit::db::RowChangedError& e) {
                EXPECT_EQ(e.message(), kit::db::kRowChangedText);
            }
            EXPECT_EQ(stored(), itemsBefore);
            EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("ANA"));
            EXPECT_EQ(count("ARQLOG"), 0);
            EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
        } else {
            EXPECT_TRUE(OsSave(db()).save(in).saved);
            EXPECT_DOUBLE_EQ(item(502, "QTDE").toDouble(), 3);
            EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(),
                      QStringLiteral("OUTRO NOME"));
        }
    }
}

// Seat A loaded O.S. 40 to make a delivery order; seat B's delivery order
// took items meanwhile. A's order carries nothing B's already carried: an
// item past what it still has to deliver stops the save, naming it, with
// nothing written; what is still to deliver goes.
struct ElsewhereCase {
    bool modC;
    int markedItem;       // the row marked in "Mod. C", with one piece
    const char* seatB;    // what seat B's delivery order wrote
    const char* refusal;  // empty: saved
    int item, delivered;  // the item and what it has delivered afterwards
};

TEST_F(OsSaveTwoSeats, ADeliveryOrderCarriesNothingAnotherSeatDelivered)
{
    const ElsewhereCase cases[] = {
        {false, 0, "update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = 2, QTDE_M2_E = 2.4 where I_VENDAS = 502",
         "O item 2 já foi entregue; a ordem de entrega não foi gravada.", 502, 2},
        {true, 501, "update MOVENTREGA1 set QTDE_E = 5, LIQUIDACAO = 'E' where I_VENDAS = 501",
         "O item 1 já foi entregue; a ordem de entrega não foi gravada.", 501, 5},
        {true, 501, "update MOVENTREGA1 set QTDE_E = 3 where I_VENDAS = 501", "", 501, 4},
    };
    for (const ElsewhereCase& c : cases) {
        SCOPED_TRACE(c.seatB);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("delete from X_MOVITEMP");
        storeOrder();
        if (c.modC)
            mark(c.markedItem, {{"QTDE_E", 1}});
        auto other = openAnother();
        {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QString::fromUtf8(c.seatB));
            tr.commit();
        }
        const int headers = count("MOVENTREGA");
        if (*c.refusal)
            prompts->expectInformation(QString::fromUtf8(c.refusal));
        const OsSaveResult r = OsSave(db()).save(input(OsSaveMode::NewDelivery, c.modC));
        EXPECT_EQ(r.saved, !*c.refusal);
        EXPECT_EQ(count("MOVENTREGA"), headers + (r.saved ? 1 : 0));
        EXPECT_DOUBLE_EQ(item(c.item, "QTDE_E").toDouble(), c.delivered);
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), r.saved ? 0 : 3);
    }
}

// Seat A loaded O.S. 40 to make a delivery or installation order; seat B
// saved the O.S. meanwhile. An order from A's copy would carry an item the
// O.S. no longer has, or has otherwise: refused, nothing written, A's rows
// kept. What production or the inspector wrote on the items, and the
// status of the header, let it through.
TEST_F(OsSaveTwoSeats, AnOrderFromACopyAnotherSeatChangedIsRefused)
{
    struct Case {
        OsSaveMode mode;
        bool modC;  // item 502 marked with one piece
        const char* seatB;
        bool refused;
    };
    const Case cases[] = {
        {OsSaveMode::NewDelivery, false, "delete from MOVENTREGA1 where I_VENDAS = 502", true},
        {OsSaveMode::NewDelivery, false, "update MOVENTREGA1 set DESCRICAO = 'SOLEIRA' where I_VENDAS = 502", true},
        {OsSaveMode::NewDelivery, true, "update MOVENTREGA1 set AMBIENTE = 'SALA' where I_VENDAS = 502", true},
        {OsSaveMode::NewDelivery, true,
         "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO) "
         "values (504, 40, '1', '3', 1, 'FURO')",
         true},
        {OsSaveMode::NewInstallation, false, "delete from MOVENTREGA1 where I_VENDAS = 502", true},
        {OsSaveMode::NewDelivery, false,
         "update MOVENTREGA1 set DT_CONCLUSAO = '2025-03-09', PARCIAL = 'C', QUALICOME = 'OK' where I_VENDAS = 502",
         false},
        {OsSaveMode::NewDelivery, true, "update MOVENTREGA set LIBERA = '1', PCP = 'PCP' where CODIGO = 40", false},
        {OsSaveMode::NewInstallation, false, "update MOVENTREGA1 set MARCA = 'APROVADO' where I_VENDAS = 502", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seatB);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("delete from X_MOVITEMP");
        storeOrder();
        if (c.modC)
            mark(502, {{"QTDE_E", 1}, {"COMPRIMENTO_E", 2.0}, {"LARGURA_E", 0.6}, {"QTDE_M2_E", 1.2}});
        auto other = openAnother();
        {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QString::fromUtf8(c.seatB));
            tr.commit();
        }
        const int headers = count("MOVENTREGA");
        OsSaveResult r;
        try {
            r = OsSave(db()).save(input(c.mode, c.modC));
            EXPECT_FALSE(c.refused) << "saved from the copy";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(e.message(), kit::db::kRowChangedText);
        }
        EXPECT_EQ(r.saved, !c.refused);
        EXPECT_EQ(count("MOVENTREGA"), headers + (c.refused ? 0 : 1));
        if (c.refused) {
            EXPECT_EQ(count("MOVENTREGA", "where TIPO_V = '2'"), 0);
            EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and LIQUIDACAO = 'E'"), 1);
            EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
        }
    }
}

// Two seats prepared an installation order from O.S. 40; the second save
// makes none.
TEST_F(OsSaveTwoSeats, AnInstallationOrderIsMadeOnce)
{
    storeOrder();
    auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update MOVENTREGA set TIPO_V = '2' where CODIGO = 40"));
        tr.commit();
    }
    prompts->expectInformation(kInstalacaoJaGerada);
    EXPECT_FALSE(OsSave(db()).save(input(OsSaveMode::NewInstallation, false)).saved);
    EXPECT_EQ(count("MOVENTREGA"), 2);
    EXPECT_EQ(count("MOVENTREGA", "where TIPO_V = '1'"), 0);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
}

}  // namespace

namespace {

// Two seats making delivery orders of order 1532 at once: each save takes the
// order before its O.S., as every path that writes an order's O.S.s does.
class DeliveryNumberTwoSeats : public OsSaveTest {
protected:
    void SetUp() override
    {
        OsSaveTest::SetUp();
        insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"VALOR", 400.0}, {"VALOR_PGTO", 0.0}});
    }
    // This seat's "Gravar" of a delivery order from O.S. 40 (3 pieces of
    // item 501), run while `meanwhile` holds what the other seat wrote and
    // has not committed; the other seat commits a moment later.
    OsSaveResult saveWhile(kit::db::Transaction& meanwhile)
    {
        mark(501, {{"QTDE_E", 3}});
        const OsSaveInput in = input(OsSaveMode::NewDelivery, true);
        OsSaveResult r;
        QString failure;
        std::thread seat([&] {
            try {
                r = OsSave(db()).save(in);
            } catch (const kit::db::DbError& e) {
                failure = e.message();
            }
        });
        QThread::msleep(300);  // this seat waits for the order
        meanwhile.commit();
        seat.join();
        EXPECT_EQ(failure, QString());
        return r;
    }
};

// The other seat's delivery order from the order's second O.S. (41), as its
// save writes it: the order taken, the O.S. held, the next number read
// (1532/2) and its header written. This seat's delivery order from O.S. 40
// waits for it and is 1532/3; both were 1532/2.
TEST_F(DeliveryNumberTwoSeats, ASecondOsOfTheOrderDeliveredAtOnceTakesTheNextNumber)
{
    storeOrder();
    storeOs(41, 1532, 2);
    auto other = openAnother();
    kit::db::Transaction b(*other, kit::db::EndAction::Rollback);
    b.start();
    kit::db::takeRows(b, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = 1532"));
    kit::db::execute(b, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = 41"));
    const int next = kit::db::scalar(b, QStringLiteral("select coalesce(max(SEQUENCIA), 0) + 1 from MOVENTREGA "
                                                       "where N_VENDA = 1532 and TIPO = '2'"))
                         .toInt();
    ASSERT_EQ(next, 2);
    kit::db::execute(b,
                     QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM) "
                                    "values (90, '2', 1532, :s, '1532/2')"),
                     {{QStringLiteral("s"), next}});
    const OsSaveResult a = saveWhile(b);
    ASSERT_TRUE(a.saved);
    EXPECT_EQ(a.orcOrigem, QStringLiteral("1532/3"));
    EXPECT_EQ(scalar("select SEQUENCIA from MOVENTREGA where CODIGO = :c", {{"c", a.codigo}}).toInt(), 3);
    EXPECT_EQ(count("MOVENTREGA", "where N_VENDA = 1532 and TIPO = '2' and SEQUENCIA = 2"), 1);
}

// The order's own "&Gravar" at the other seat, as it writes: the order taken,
// then its authorised O.S.s. This seat's delivery order from O.S. 40 waits
// for the order and is then made (1532/2, its items raised), where it used to
// wait on the O.S. and fail when that save committed.
TEST_F(DeliveryNumberTwoSeats, ADeliveryOrderSavedWhileTheOrderIsSavedWaitsForIt)
{
    storeOrder();
    exec("update MOVENTREGA set LIBERA = '1', AUTORIZA = '1' where CODIGO = 40");
    exec("delete from X_MOVITEMP where USUARIO = 7");
    load();
    auto other = openAnother();
    kit::db::Transaction b(*other, kit::db::EndAction::Rollback);
    b.start();
    kit::db::takeRows(b, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = 1532"));
    sales::takeAuthorisedServiceOrders(b, 1532);
    const OsSaveResult a = saveWhile(b);
    ASSERT_TRUE(a.saved);
    EXPECT_EQ(a.orcOrigem, QStringLiteral("1532/2"));
    EXPECT_DOUBLE_EQ(item(501, "QTDE_E").toDouble(), 5);
}

}  // namespace
