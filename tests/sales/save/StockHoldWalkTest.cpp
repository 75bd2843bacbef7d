// A seeded walk over who holds a sale's stone. From a fixed list of seeds (or
// the one given in STOCK_WALK_SEED, with STOCK_WALK_STEPS steps;
// STOCK_WALK_TRACE prints every walk) it sells an order of two or three
// items of two stones with a loss (10 %) across one or two service orders,
// then picks one command at a time: CONTROLE1 11 (the stock leaving at the
// O.S.'s authorisation), CONTROLE 49 (the loss) and CONTROLE1 27 (a delivery
// order from an O.S. not yet authorised) turned; "Conferido" and
// "Autorizado" of an O.S. or a delivery order, "Retornar O.S. Autorizada p/
// Liberada", its "Gravar" in the O.S. editor (models B/C) or in the romaneio
// editor (model A), "Informar a Data da Entrega" and its reversal (model A),
// "Gerar Ordem de Entrega" ("Mod. B" every open row, "Mod. C" one piece) and
// the deletion of an O.S. or a delivery order; "Retornar Pedido para
// Orçamento", the budget saved as an order again, "Alterar Pedido" with an
// item exchanged for the other stone, and "Cancelamento" with the stock,
// after which a new sale begins. Every question is answered "Sim"; a step
// the program refuses (a message) must change nothing.
//
// After every step, for each stone:
//  (a) what the stock lacks from its start is what the rows that stand keep
//      (QTDE_BAIXA of the items of an order that stands, of the items of an
//      authorised O.S. and of the lines of an authorised delivery order); a
//      row that does not stand keeps nothing; one that stands keeps a
//      figure;
//  (b) the stone of an order that stands is held once, by the rule its last
//      save went by: saved with the stock leaving at the save, each item
//      keeps its stone (its area, with or without the loss) and no
//      authorised O.S. or delivery line of the sale keeps any of a stone the
//      items sell; saved with it leaving at the authorisation, the items
//      keep nothing, each item of an authorised O.S. keeps what it carries,
//      and each line of an authorised delivery order what it delivered
//      while its O.S. is not authorised, nothing once it is;
//  (c) after the cancel, the stock is back at its start and no row of the
//      sale keeps anything.
// Some seeds sell an order whose items were stored before they kept what
// they took (their figure emptied after the save): the program then guesses
// by the switches as they stand and by what the order's authorised O.S.s
// keep, which tells only where those O.S.s were authorised under the switch
// the order was saved with. So while such items stand the walk turns no
// loss, turns CONTROLE1 11 away from the save's only when every O.S. of the
// sale is authorised, deletes no O.S., and, while the switch is turned
// away, authorises, steps back and deletes nothing.
// A failure prints the seed and the steps to replay it.
#include "SalesSaveFixture.h"

#include "operations/production/WorkOrderDeletion.h"
#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsVersion.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/romaneio/Romaneio.h"
#include "operations/serviceorders/romaneio/RomaneioSearch.h"
#include "sales/consult/ConsultActions.h"
#include "support/RuledUi.h"
#include "support/Seeded.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QHash>
#include <QMap>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace sales;
using namespace salessavetest;
namespace os = operations::serviceorders;
namespace prod = operations::production;

using testsupport::Seeded;

constexpr int kOtherStone = 11;
constexpr int kStones[] = {kGranito, kOtherStone};
constexpr double kStart = 20;
constexpr double kLoss = 10;  // % of both stones
constexpr int kEditor = 8;    // the O.S. and romaneio editors' user (own scratch rows)
constexpr double kEps = 0.00005;
// Seeds above this sell the white granite while it is out of use
// ("Desativar" wrote "5" over its kind; it still has stock).
constexpr std::uint64_t kOutOfUseSeeds = 1000;

// A document of the sale the walk made: an O.S. of the fixture, or a
// delivery order made from one.
struct Doc {
    int code = 0;
    bool delivery = false;
    int source = 0;  // a delivery order's O.S.
};

class StockHoldWalkTest : public SalesSaveTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override
    {
        SalesSaveTest::SetUp();
        product(kOtherStone, "1", "GRANITO BRANCO", "M2", 400, 3);
        exec("update PRODUTOS set PERDA = :l, SALDO_M2 = :s where CODIGO in (10, 11)", {{"l", kLoss}, {"s", kStart}});
        prompts->answerOthersBy(testsupport::sayYes);
    }

    // ---- the switches ----------------------------------------------------

    void switchesNow()
    {
        std::vector<int> c{30}, c1{61};
        if (loss_)
            c.push_back(49);
        if (atAuthorisation_)
            c1.push_back(11);
        if (onlyAuthorised_)
            c1.push_back(27);
        QString s(50, u'F'), s1(100, u'F');
        for (int p : c)
            s[p - 1] = u'V';
        for (int p : c1)
            s1[p - 1] = u'V';
        exec("update PARAM set CONTROLE = :c, CONTROLE1 = :c1", {{"c", s}, {"c1", s1}});
        ctx.controle = s;
        ctx.controle1 = s1;
    }

    // ---- the sale ---------------------------------------------------------

    struct Line {
        const char* room;
        int stone;
        double qty, area;
    };

    // A budget of 2 or 3 items made an order, and its O.S.s (conferred) as
    // the order's generation writes them.
    void sell(Seeded& r, QStringList& taken)
    {
        exec("delete from X_MOVITEMP where USUARIO = 7");
        const Line lines[] = {{"COZINHA", kGranito, 2, 3.5},
                              {"BANHEIRO", r.below(2) == 0 ? kGranito : kOtherStone, 1, 1.2},
                              {"SALA", kOtherStone, 1, 2}};
        const int n = 2 + r.below(2);
        const bool twoOs = r.below(2) == 0;
        // An item picked out of use and stored before items kept what they
        // took took nothing at its save (the earlier program moved none for
        // "5"): no such older sale is made here from one the save took for.
        old_ = r.below(4) == 0 && !outOfUse_;
        for (int i = 0; i < n; ++i)
            item(lines[i].room, lines[i].stone, soldAs(lines[i].stone), lines[i].qty, lines[i].area, 100,
                 100 * lines[i].area);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        ASSERT_TRUE(o.saved);
        order_ = o.code;
        grand_ = o.grand;
        savedTaking_ = !atAuthorisation_;
        savedUnder11_ = atAuthorisation_;
        docs_.clear();
        const int first = nextDoc_++;
        const int second = twoOs ? nextDoc_++ : first;
        for (int d : {first, second}) {
            if (docs_.contains(d))
                continue;
            insert("MOVENTREGA", {{"CODIGO", d},
                                  {"TIPO", "1"},
                                  {"N_VENDA", order_},
                                  {"SEQUENCIA", d},
                                  {"LIBERA", "1"},
                                  {"CT_ENTREGA", "0"},
                                  {"CODCLI", "1"},
                                  {"NOMCLI", "ANA"},
                                  {"VENDEDOR", "PEDRO"}});
            docs_.insert(d, Doc{d});
        }
        for (int i = 0; i < n; ++i)
            insert("MOVENTREGA1", {{"I_VENDAS", (i == 0 ? first : second) * 10 + i},
                                   {"N_VENDAS", i == 0 ? first : second},
                                   {"TIPO", "1"},
                                   {"TIPO_ITEM", soldAs(lines[i].stone)},
                                   {"COD_PRODUTO", QString::number(lines[i].stone)},
                                   {"DESCRICAO", QStringLiteral("ITEM %1").arg(lines[i].stone)},
                                   {"AMBIENTE", lines[i].room},
                                   {"QTDE", lines[i].qty},
                                   {"QTDE_M2", lines[i].area},
                                   {"COMPRIMENTO", lines[i].area / lines[i].qty},
                                   {"LARGURA", 1},
                                   {"PRECO_UNIT", 100},
                                   {"TOTAL_VISTA", 100 * lines[i].area}});
        remembered_.clear();
        if (old_) {
            // Stored before the items kept what they took.
            kit::db::Transaction tr(db());
            kit::db::Query q(tr, QStringLiteral("select I_VENDAS, QTDE_BAIXA from MOVIMENTO1 where N_VENDAS = :o"));
            q.bind(QStringLiteral("o"), order_);
            for (q.open(); !q.eof(); q.next())
                remembered_.insert(q.field(0).asInt(), q.field(1).asDouble());
            q.close();
            kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set QTDE_BAIXA = null where N_VENDAS = :o"),
                             {{QStringLiteral("o"), order_}});
            tr.commit();
        }
        taken << QStringLiteral("Venda %1: %2 itens, %3 O.S.%4 (baixa %5, perda %6)")
                     .arg(order_)
                     .arg(n)
                     .arg(twoOs ? 2 : 1)
                     .arg(old_ ? QStringLiteral(", itens sem baixa guardada") : QString())
                     .arg(atAuthorisation_ ? QStringLiteral("na autorização") : QStringLiteral("no pedido"))
                     .arg(loss_ ? QStringLiteral("sim") : QStringLiteral("não"));
    }

    QString orderType()
    {
        return scalar("select TIPO from MOVIMENTO where CODIGO = :o", {{"o", order_}}).toString().trimmed();
    }
    bool authorised(int doc)
    {
        return scalar("select AUTORIZA from MOVENTREGA where CODIGO = :c", {{"c", doc}}).toString().trimmed() ==
               QLatin1String("1");
    }
    bool allServiceOrdersAuthorised()
    {
        for (const Doc& d : std::as_const(docs_))
            if (!d.delivery && !authorised(d.code))
                return false;
        return true;
    }
    bool nullItemsStand()
    {
        return count("MOVIMENTO1", "where N_VENDAS = :o and QTDE_BAIXA is null", {{"o", order_}}) > 0;
    }

    // The budget opened and saved as an order: its stored items as they
    // load.
    bool sellAgain()
    {
        exec("delete from X_MOVITEMP where USUARIO = 7");
        {
            kit::db::Transaction tr(db());
            kit::db::Query q(tr, QStringLiteral("select AMBIENTE, COD_PRODUTO, QTDE, QTDE_M2 from MOVIMENTO1 "
                                                "where N_VENDAS = :o order by I_VENDAS"));
            q.bind(QStringLiteral("o"), order_);
            QList<Line> stored;
            QList<QString> rooms;
            for (q.open(); !q.eof(); q.next()) {
                rooms << q.field(0).asString();
                stored << Line{nullptr, q.field(1).asString().trimmed().toInt(), q.field(2).asDouble(),
                               q.field(3).asDouble()};
            }
            q.close();
            tr.commit();
            for (int i = 0; i < stored.size(); ++i)
                item(rooms[i], stored[i].stone, "1", stored[i].qty, stored[i].area, 100, 100 * stored[i].area);
        }
        U_Vendas.VendaModo = QStringLiteral("2");
        const SaveOutcome o = save(asOrder(budget(), order_, true, grand_));
        if (o.saved) {
            savedTaking_ = !atAuthorisation_;
            savedUnder11_ = atAuthorisation_;
        }
        return o.saved;
    }

    // ---- the O.S. editors ---------------------------------------------------

    os::OsSaveInput editorInput(int codigo, os::OsSaveMode mode, const os::OsVersion& loaded)
    {
        os::OsSaveInput in;
        in.codigo = codigo;
        in.mode = mode;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = QStringLiteral("PEDRO");
        in.repCom = QStringLiteral("PEDRO");
        in.dateBox = in.today = QDate(2026, 12, 5);
        in.when = QDateTime(in.today, QTime(9, 0));
        in.user = kEditor;
        in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
        in.stockAtAuthorisation = ctx.controle1On(11);
        in.stockWithLoss = ctx.controleOn(49);
        in.version = loaded;
        return in;
    }

    std::optional<os::OsHeader> loadInEditor(int codigo, os::OsVersion& loaded)
    {
        exec("delete from X_MOVITEMP where USUARIO = :u", {{"u", kEditor}});
        kit::db::Transaction tr(db());
        auto h = os::readOsHeader(tr, codigo);
        if (h) {
            os::loadOsItems(tr, *h, kEditor);
            loaded = os::keepOsVersion(tr, *h);
        }
        tr.commit();
        return h;
    }

    // "Gravar" of the document in the O.S. editor, nothing changed.
    bool alter(int codigo)
    {
        os::OsVersion loaded;
        if (!loadInEditor(codigo, loaded))
            return false;
        return os::OsSave(db()).save(editorInput(codigo, os::OsSaveMode::Alter, loaded)).saved;
    }

    // "&Alterar", "&Gravar" of the romaneio, nothing changed.
    bool romaneio(int codigo)
    {
        exec("delete from X_MOVITEMP where USUARIO = :u", {{"u", kEditor}});
        os::Romaneio rom(db(), kEditor);
        if (!rom.load(codigo))
            return false;
        if (const auto refusal = rom.alterRefusal(codigo, true)) {
            kit::ui::prompts().information(*refusal);
            return false;
        }
        os::RomaneioSaveInput in{
            codigo,    QStringLiteral("1"), QStringLiteral("ANA"), QStringLiteral("PEDRO"), QStringLiteral("PEDRO"),
            QString(), QDate(2026, 12, 5)};
        in.version = rom.loadedVersion();
        in.stockAtAuthorisation = ctx.controle1On(11);
        in.stockWithLoss = ctx.controleOn(49);
        return rom.save(in).has_value();
    }

    // "Gerar Ordem de Entrega" on O.S. `codigo`, then "Gravar": "Mod. B"
    // every open row whole, "Mod. C" one piece of the first open row.
    int deliver(int codigo, bool modC)
    {
        os::OsVersion loaded;
        const auto h = loadInEditor(codigo, loaded);
        if (!h)
            return 0;
        if (const auto refusal = os::deliveryRefusal(*h, ctx.controle1On(27))) {
            kit::ui::prompts().information(*refusal);
            return 0;
        }
        if (modC)
            exec(
                "update X_MOVITEMP set TIPO_ITEM = 'X', QTDE_E = 1, QTDE_M2_E = QTDE_M2 / QTDE, "
                "COMPRIMENTO_E = COMPRIMENTO, LARGURA_E = LARGURA where COD1 = (select min(COD1) from X_MOVITEMP "
                "where USUARIO = :u and TIPO_ITEM is null)",
                {{"u", kEditor}});
        os::OsSaveInput in = editorInput(codigo, os::OsSaveMode::NewDelivery, loaded);
        in.modC = modC;
        const os::OsSaveResult res = os::OsSave(db()).save(in);
        return res.saved ? res.codigo : 0;
    }

    // ---- what is stored ----------------------------------------------------

    double stock(int stone) { return money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", stone}}); }

    // Everything a step may change, for a step refused.
    QString snapshot()
    {
        QStringList out;
        kit::db::Transaction tr(db());
        for (const char* sql :
             {"select CODIGO, SALDO_M2 from PRODUTOS where CODIGO in (10, 11) order by CODIGO",
              "select CODIGO, TIPO from MOVIMENTO order by CODIGO",
              "select I_VENDAS, N_VENDAS, TIPO, COD_PRODUTO, QTDE_BAIXA from MOVIMENTO1 order by I_VENDAS",
              "select CODIGO, TIPO, LIBERA, AUTORIZA, DT_ENTREGA from MOVENTREGA order by CODIGO",
              "select I_VENDAS, N_VENDAS, COD_PRODUTO, QTDE, QTDE_M2, QTDE_E, QTDE_M2_E, LIQUIDACAO, QTDE_BAIXA "
              "from MOVENTREGA1 order by I_VENDAS"}) {
            kit::db::Query q(tr, QString::fromLatin1(sql));
            for (q.open(); !q.eof(); q.next()) {
                QStringList row;
                for (int i = 0; i < q.fieldCount(); ++i)
                    row << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString());
                out << row.join(u' ');
            }
        }
        return out.join(u'\n');
    }

    struct Kept {
        QString where;  // "item 123 do pedido", "O.S. 40 item 400", ...
        int stone = 0;
        QVariant held;
        bool stands = false;
        double lo = 0, hi = 0;  // what (b) asks it to keep
        bool checked = false;   // (b) asks something of it
    };

    static double withLoss(double area) { return area * (1 + kLoss / 100); }

    // Every row of the sale with what it keeps, whether it stands, and what
    // (b) asks of it.
    QList<Kept> rows()
    {
        QList<Kept> out;
        kit::db::Transaction tr(db());
        const bool standing = kit::db::scalar(tr, QStringLiteral("select TIPO from MOVIMENTO where CODIGO = :o"),
                                              {{QStringLiteral("o"), order_}})
                                  .toString()
                                  .trimmed() == QLatin1String("2");
        QSet<int> sold;
        {
            kit::db::Query q(tr, QStringLiteral("select I_VENDAS, COD_PRODUTO, QTDE_M2, QTDE_BAIXA from MOVIMENTO1 "
                                                "where N_VENDAS = :o order by I_VENDAS"));
            q.bind(QStringLiteral("o"), order_);
            for (q.open(); !q.eof(); q.next()) {
                Kept k;
                const int key = q.field(0).asInt();
                k.where = QStringLiteral("item %1 do pedido").arg(key);
                k.stone = q.field(1).asString().trimmed().toInt();
                k.held = q.field(3).isNull()
                             ? (remembered_.contains(key) ? QVariant(remembered_.value(key)) : QVariant())
                             : q.field(3).value();
                k.stands = standing;
                const double area = q.field(2).asDouble();
                k.checked = standing;
                k.lo = savedTaking_ ? area : 0;
                k.hi = savedTaking_ ? withLoss(area) : 0;
                sold.insert(k.stone);
                out << k;
            }
        }
        QMap<int, bool> authorisedDoc;
        for (const Doc& d : std::as_const(docs_))
            authorisedDoc[d.code] =
                kit::db::scalar(tr, QStringLiteral("select AUTORIZA from MOVENTREGA where CODIGO = :c"),
                                {{QStringLiteral("c"), d.code}})
                    .toString()
                    .trimmed() == QLatin1String("1");
        for (const Doc& d : std::as_const(docs_)) {
            kit::db::Query q(tr, QStringLiteral("select I_VENDAS, COD_PRODUTO, QTDE_M2, QTDE_M2_E, QTDE_BAIXA "
                                                "from MOVENTREGA1 where N_VENDAS = :c order by I_VENDAS"));
            q.bind(QStringLiteral("c"), d.code);
            for (q.open(); !q.eof(); q.next()) {
                Kept k;
                k.where = QStringLiteral("%1 %2 linha %3")
                              .arg(d.delivery ? QStringLiteral("ordem de entrega") : QStringLiteral("O.S."))
                              .arg(d.code)
                              .arg(q.field(0).asInt());
                k.stone = sales::productCodeOf(q.field(1).asString()).toInt();
                k.held = q.field(4).value();
                k.stands = authorisedDoc.value(d.code);
                if (standing && k.stands) {
                    if (savedTaking_) {
                        // The items hold the stone they sell.
                        k.checked = sold.contains(k.stone);
                    } else {
                        k.checked = true;
                        const double area = d.delivery ? (authorisedDoc.value(d.source) ? 0 : q.field(3).asDouble())
                                                       : q.field(2).asDouble();
                        k.lo = area;
                        k.hi = withLoss(area);
                    }
                }
                out << k;
            }
        }
        return out;
    }

    // The invariants after a step ("" when they hold).
    QString fault(bool cancelled)
    {
        const QList<Kept> all = rows();
        QHash<int, double> held;
        for (const Kept& k : all) {
            if (!k.stands) {
                if (!k.held.isNull() && std::abs(k.held.toDouble()) > kEps)
                    return QStringLiteral("%1 não vale e guarda %2").arg(k.where).arg(k.held.toDouble());
                continue;
            }
            if (k.held.isNull())
                return QStringLiteral("%1 vale e não guarda o que tirou").arg(k.where);
            held[k.stone] += k.held.toDouble();
        }
        for (const int stone : kStones) {
            const double lacks = kStart - stock(stone);
            if (std::abs(lacks - held.value(stone)) > kEps)
                return QStringLiteral("pedra %1: faltam %2 no estoque, as linhas que valem guardam %3")
                    .arg(stone)
                    .arg(lacks)
                    .arg(held.value(stone));
            if (cancelled && std::abs(lacks) > kEps)
                return QStringLiteral("pedra %1: cancelado, faltam %2 no estoque").arg(stone).arg(lacks);
        }
        for (const Kept& k : all) {
            if (!k.checked)
                continue;
            const double h = k.held.isNull() ? 0 : k.held.toDouble();
            if (h < k.lo - kEps || h > k.hi + kEps)
                return QStringLiteral("%1 (pedra %2) guarda %3, devia guardar %4%5")
                    .arg(k.where)
                    .arg(k.stone)
                    .arg(h)
                    .arg(k.lo)
                    .arg(k.hi != k.lo ? QStringLiteral(" a %1").arg(k.hi) : QString());
        }
        return {};
    }

    // ---- the walk ---------------------------------------------------------

    QString walk(std::uint64_t seed, int steps, QStringList& taken)
    {
        Seeded r(seed);
        outOfUse_ = seed > kOutOfUseSeeds;
        if (outOfUse_)
            exec("update PRODUTOS set LINHA = '5' where CODIGO = :c", {{"c", kOtherStone}});
        loss_ = r.below(2) == 0;
        atAuthorisation_ = r.below(2) == 0;
        onlyAuthorised_ = r.below(2) == 0;
        const bool modelA = r.below(3) == 0;
        switchesNow();
        taken << QStringLiteral("Modelo %1%2")
                     .arg(modelA ? QStringLiteral("A") : QStringLiteral("B/C"),
                          outOfUse_ ? QStringLiteral(", granito branco fora de uso") : QString());
        sell(r, taken);
        if (::testing::Test::HasFatalFailure())
            return QStringLiteral("a venda não foi gravada");
        QString bad = fault(false);
        for (int step = 0; step < steps && bad.isEmpty(); ++step) {
            const QString before = snapshot();
            const qsizetype told = prompts->shown().size();
            bool done = true;
            bool cancelled = false;
            const QList<int> codes = docs_.keys();
            const int doc = codes.isEmpty() ? 0 : codes.at(r.below(int(codes.size())));
            const bool isOs = doc != 0 && !docs_.value(doc).delivery;
            const bool frozen = old_ && nullItemsStand();
            const QString type = orderType();
            switch (r.below(16)) {
            case 0:
                if (frozen && atAuthorisation_ == savedUnder11_ && !allServiceOrdersAuthorised())
                    continue;
                atAuthorisation_ = !atAuthorisation_;
                switchesNow();
                taken << QStringLiteral("Baixa na autorização: %1").arg(atAuthorisation_ ? "ligada" : "desligada");
                break;
            case 1:
                if (frozen)
                    continue;
                loss_ = !loss_;
                switchesNow();
                taken << QStringLiteral("Perda: %1").arg(loss_ ? "ligada" : "desligada");
                break;
            case 2:
                if (modelA)
                    continue;
                onlyAuthorised_ = !onlyAuthorised_;
                switchesNow();
                taken << QStringLiteral("Entrega só de O.S. autorizada: %1").arg(onlyAuthorised_ ? "sim" : "não");
                break;
            case 3:
            case 4: {
                if (doc == 0)
                    continue;
                if (frozen && atAuthorisation_ != savedUnder11_)
                    continue;
                taken << QStringLiteral("%1 %2: Conferido, Autorizado")
                             .arg(isOs ? QStringLiteral("O.S.") : QStringLiteral("Ordem de entrega"))
                             .arg(doc);
                if (scalar("select LIBERA from MOVENTREGA where CODIGO = :c", {{"c", doc}}).toString().trimmed() !=
                    QLatin1String("1"))
                    os::OsWorkflow(ctx).confer(doc, QDate(2026, 12, 5));
                done = os::OsWorkflow(ctx).authorise(doc, QDate(2026, 12, 5)) == os::WorkflowOutcome::Done;
                break;
            }
            case 5:
            case 6:
                if (doc == 0 || (frozen && atAuthorisation_ != savedUnder11_))
                    continue;
                taken << QStringLiteral("%1 %2: Retornar O.S. Autorizada p/ Liberada")
                             .arg(isOs ? QStringLiteral("O.S.") : QStringLiteral("Ordem de entrega"))
                             .arg(doc);
                done = os::OsWorkflow(ctx).backToConferred(doc) == os::WorkflowOutcome::Done;
                break;
            case 7:
                if (doc == 0)
                    continue;
                if (modelA) {
                    taken << QStringLiteral("Romaneio %1: Alterar, Gravar").arg(doc);
                    done = romaneio(doc);
                } else {
                    taken << QStringLiteral("%1 %2 no editor: Alterar, Gravar")
                                 .arg(isOs ? QStringLiteral("O.S.") : QStringLiteral("Ordem de entrega"))
                                 .arg(doc);
                    done = alter(doc);
                }
                break;
            case 8: {
                if (doc == 0)
                    continue;
                if (modelA) {
                    taken << QStringLiteral("Romaneio %1: Informar a Data da Entrega").arg(doc);
                    done = os::markRomaneioDelivery(db(), doc, QDate(2026, 12, 6)) != os::DeliveryOutcome::Unchanged;
                    break;
                }
                if (!isOs)
                    continue;
                const bool modC = r.below(2) == 0;
                taken << QStringLiteral("O.S. %1: Gerar Ordem de Entrega, %2, Gravar")
                             .arg(doc)
                             .arg(modC ? QStringLiteral("Mod. C uma peça") : QStringLiteral("Mod. B"));
                const int made = deliver(doc, modC);
                done = made != 0;
                if (done) {
                    docs_.insert(made, Doc{made, true, doc});
                    taken.last() += QStringLiteral(" (ordem de entrega %1)").arg(made);
                }
                break;
            }
            case 9: {
                if (doc == 0 || (frozen && (isOs || atAuthorisation_ != savedUnder11_)))
                    continue;
                taken << QStringLiteral("%1 %2: Excluir")
                             .arg(isOs ? QStringLiteral("O.S.") : QStringLiteral("Ordem de entrega"))
                             .arg(doc);
                done = prod::WorkOrderDeletion(ctx).remove(doc) == prod::WorkOrderDeletionResult::Deleted;
                if (done)
                    docs_.remove(doc);
                break;
            }
            case 10:
            case 11:
                if (type == QLatin1String("2")) {
                    taken << QStringLiteral("Retornar Pedido para Orçamento");
                    consult(done, [&] { sales::consult::ConsultActions(ctx).returnToBudget(order_); });
                } else {
                    taken << QStringLiteral("Orçamento gravado como pedido de novo");
                    done = sellAgain();
                }
                break;
            case 12:
            case 13: {
                QList<int> keys;
                {
                    kit::db::Transaction tr(db());
                    kit::db::Query q(tr, QStringLiteral("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :o "
                                                        "order by I_VENDAS"));
                    q.bind(QStringLiteral("o"), order_);
                    for (q.open(); !q.eof(); q.next())
                        keys << q.field(0).asInt();
                }
                if (keys.isEmpty())
                    continue;
                const int key = keys.at(r.below(int(keys.size())));
                const int now = scalar("select COD_PRODUTO from MOVIMENTO1 where I_VENDAS = :i", {{"i", key}})
                                    .toString()
                                    .trimmed()
                                    .toInt();
                const int to = now == kGranito ? kOtherStone : kGranito;
                taken << QStringLiteral("Alterar Pedido: item %1 trocado por %2").arg(key).arg(to);
                consult(done, [&] {
                    sales::consult::ConsultActions(ctx).exchangeItem(order_, {key, QString::number(to), QString()});
                });
                if (done && remembered_.contains(key))
                    remembered_.remove(key);
                break;
            }
            case 14:
            case 15:
                if (r.below(3) != 0)
                    continue;  // seldom: it ends the sale
                taken << QStringLiteral("Cancelamento com o estoque");
                consult(done, [&] { sales::consult::ConsultActions(ctx).cancelOrder(order_, false, true); });
                cancelled = done;
                break;
            }
            if (!done) {
                if (prompts->shown().size() == told)
                    taken.last() += QStringLiteral(" (recusado sem mensagem)");
                else
                    taken.last() += QStringLiteral(" (recusado: %1)").arg(prompts->shown().last().text);
                const QString after = snapshot();
                if (after != before)
                    bad = QStringLiteral("passo recusado mudou o banco:\nantes:\n%1\ndepois:\n%2").arg(before, after);
                continue;
            }
            bad = fault(cancelled);
            if (bad.isEmpty() && cancelled) {
                sell(r, taken);
                if (::testing::Test::HasFatalFailure())
                    return QStringLiteral("a venda não foi gravada");
                bad = fault(false);
            }
        }
        if (qEnvironmentVariableIsSet("STOCK_WALK_TRACE"))
            qInfo().noquote() << taken.join(u'\n');
        return bad;
    }

    // A consultation command: refused (kit::db::DbError) it is told, as the
    // form tells it.
    template <class Fn>
    void consult(bool& done, Fn&& fn)
    {
        try {
            fn();
            done = true;
        } catch (const kit::db::DbError& e) {
            kit::ui::prompts().information(QString::fromStdString(e.what()));
            done = false;
        }
    }

    // The kind a stone is picked as: the white granite, out of use, from
    // "Listar Produtos Inativos".
    QString soldAs(int stone) const
    {
        return outOfUse_ && stone == kOtherStone ? QStringLiteral("5") : QStringLiteral("1");
    }

    bool loss_ = false, atAuthorisation_ = false, onlyAuthorised_ = false, old_ = false, outOfUse_ = false;
    bool savedTaking_ = false, savedUnder11_ = false;
    int order_ = 0, nextDoc_ = 900;
    Money grand_;
    QMap<int, Doc> docs_;
    // What the items stored before they kept it took at their save.
    QHash<int, double> remembered_;
};

// The seeds CI walks, each on a fresh database; STOCK_WALK_SEED walks only
// the one given (STOCK_WALK_STEPS steps, 60 unless told).
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("STOCK_WALK_SEED"))
        return {qEnvironmentVariable("STOCK_WALK_SEED").toULongLong()};
    // 2, 4 and 12 once met a romaneio given its delivery date that its
    // authorisation read as a delivery order of no O.S. and took nothing
    // for; 54, 89 and 107 an order made again with the stock leaving at its
    // save that left its O.S. holding what it took beyond the items (the
    // loss, or a stone exchanged since); 153, 155, 293 and 303 that part
    // taken again by the O.S.'s alteration or by the item exchanged back.
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t s = 1; s <= 24; ++s)
        seeds.push_back(s);
    for (std::uint64_t s : {54, 89, 107, 153, 155, 293, 303})
        seeds.push_back(s);
    // A stone sold from stock while out of use moves and holds it as any.
    for (std::uint64_t s = kOutOfUseSeeds + 1; s <= kOutOfUseSeeds + 8; ++s)
        seeds.push_back(s);
    return seeds;
}

int walkSteps()
{
    const int steps = qEnvironmentVariableIntValue("STOCK_WALK_STEPS");
    return steps > 0 ? steps : 60;
}

TEST_P(StockHoldWalkTest, EachSoldSquareMetreIsHeldByOneRow)
{
    QStringList taken;
    const QString bad = walk(GetParam(), walkSteps(), taken);
    EXPECT_TRUE(bad.isEmpty()) << "seed " << GetParam() << " after " << taken.size() << " steps: " << bad.toStdString()
                               << "\n  " << taken.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, StockHoldWalkTest, ::testing::ValuesIn(walkSeeds()));

}  // namespace
