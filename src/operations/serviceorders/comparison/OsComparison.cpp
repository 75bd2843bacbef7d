/*
 * Sets an order's sold items against the items of its service orders and turns the outcome into
 * text lines and totals. OsComparison::run reads both sides and the order's header in one
 * transaction, hands them to compareOrder, then stores the rooms and lines in the user's work
 * tables. compareOrder uses no database: it walks the rooms and feeds a ComparisonBuilder, which
 * appends lines and keeps the running sums. comparisonTotals reads those sums last, so it must run
 * after every room and after sumUnmatched.
 */
#include "operations/serviceorders/comparison/OsComparison.h"

#include "operations/serviceorders/OsDocument.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QSet>
#include <algorithm>

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

const QString kItemMask = QStringLiteral("##########,0.00");
const QString kTotalMask = QStringLiteral("###########,0.00");

QString comparisonCell(double v)
{
    return kit::text::formatFloat(kItemMask, v);
}
QString comparisonCell(Money v)
{
    return kit::text::formatFloat(kItemMask, v);
}
QString comparisonTotalCell(Money v)
{
    return kit::text::formatFloat(kTotalMask, v);
}

// A cell the line shows only for a positive figure.
QString comparisonPositive(double v)
{
    return v > 0 ? comparisonCell(v) : QString();
}
QString comparisonPositive(Money v)
{
    return v.sign() > 0 ? comparisonCell(v) : QString();
}

QString comparisonItemText(const QString& code, const QString& description)
{
    return QStringLiteral("      ") + code + QStringLiteral(" - ") + description;
}

// The lines and running sums of one pass.
class ComparisonBuilder {
public:
    // The options are held by reference and must outlive the builder.
    explicit ComparisonBuilder(const ComparisonOptions& o) : o_(o) {}

    // The returned reference points into the growing line vector, so the cells must be filled
    // before the next add, which may move the lines. The three side vectors grow here too, which
    // keeps index i the same line in all of them.
    ComparisonLine& add(const QString& historico, const char* cd1, const char* cd3)
    {
        ComparisonLine l;
        l.historico = historico;
        l.cd1 = QString::fromLatin1(cd1);
        l.cd3 = QString::fromLatin1(cd3);
        r_.lines.append(l);
        // Which value cells a line shows decides what counts as "not sent"
        // and "not in the order": the sold value without an executed one,
        // or the other way round.
        soldShown_.append(false);
        osShown_.append(false);
        lineValue_.append(Money());
        return r_.lines.last();
    }
    // Marks the line added last, so it has to be called before another line is added.
    void markSold(Money v)
    {
        soldShown_.last() = true;
        lineValue_.last() = v;
    }
    void markExecuted(Money v)
    {
        osShown_.last() = true;
        lineValue_.last() = v;
    }

    // Clears only the room's sums; the order-wide totals in r_ run on. Without this call a room's
    // balance would include the rooms before it.
    void startRoom()
    {
        roomBalance_ = Money();
        roomSoldM2_ = Money();
        roomOsM2_ = Money();
    }

    // The whole sold value stays open as balance: an item sold for 300.00 adds 300.00 to the room,
    // to the order's balance and, through markSold, to the "not sent" sum.
    void soldNotSent(const ComparisonSoldItem& s)
    {
        ComparisonLine& l = add(comparisonItemText(s.codProduto, s.descricao), "", "4");
        l.cp[0] = comparisonPositive(s.qtde);
        l.cp[1] = comparisonPositive(s.qtdeM2);
        l.cp[2] = comparisonPositive(s.total);
        l.cp[6] = comparisonCell(s.total);
        if (s.total.sign() > 0)
            markSold(s.total);
        roomBalance_ += s.total;
        r_.totals.balance += s.total;
        roomSoldM2_ += Money::fromDouble(s.qtdeM2);
    }

    // Sums the service-order rows of one sold item into a single line. Sold at 500.00 with rows of
    // 200.00 and 250.00, it shows 450.00 executed and a balance of 50.00. The rows must not be
    // empty, since the last one supplies the letter.
    void soldAndExecuted(const ComparisonSoldItem& s, const QVector<const ComparisonOsItem*>& rows)
    {
        double qtde = 0, m2 = 0;
        Money value;
        for (const ComparisonOsItem* r : rows) {
            qtde += r->qtde;
            m2 += r->qtdeM2;
            value += r->value;
            roomOsM2_ += Money::fromDouble(r->qtdeM2);
        }
        ComparisonLine& l = add(comparisonItemText(s.codProduto, s.descricao), "", "4");
        l.cp[0] = comparisonPositive(s.qtde);
        l.cp[1] = comparisonPositive(s.qtdeM2);
        l.cp[2] = comparisonPositive(s.total);
        l.cp[3] = comparisonPositive(qtde);
        l.cp[4] = comparisonPositive(m2);
        l.cp[5] = comparisonPositive(value);
        // Unlike the other figures the balance is printed even at zero or below, so a settled item
        // is visible as such.
        l.cp[6] = comparisonCell(s.total - value);
        // One letter stands for all the rows: the last in the order they were read, by service
        // order and then item.
        l.cp[7] = rows.last()->letter;
        const bool soldShown = s.total.sign() > 0, osShown = value.sign() > 0;
        // Only one of the two values shown: the line counts for that side.
        if (soldShown && !osShown)
            markSold(s.total);
        else if (osShown && !soldShown)
            markExecuted(value);
        r_.totals.executed += value;
        roomBalance_ += s.total - value;
        r_.totals.balance += s.total - value;
        roomSoldM2_ += Money::fromDouble(s.qtdeM2);
    }

    // The mirror case: the value is subtracted from the balances, so 120.00 executed without a
    // sale shows -120.00. Its figures are printed even when zero, and the line is always marked as
    // executed.
    void executedNotSold(const ComparisonOsItem& r)
    {
        ComparisonLine& l = add(comparisonItemText(r.codProduto, r.descricao), "", "4");
        l.cp[3] = comparisonCell(r.qtde);
        l.cp[4] = comparisonCell(r.qtdeM2);
        l.cp[5] = comparisonCell(r.value);
        l.cp[6] = comparisonCell(-r.value);
        l.cp[7] = r.letter;
        markExecuted(r.value);
        r_.totals.executed += r.value;
        roomBalance_ -= r.value;
        r_.totals.balance -= r.value;
        roomOsM2_ += Money::fromDouble(r.qtdeM2);
    }

    // Closes a room with the sums gathered since startRoom. Rooms found only in service orders
    // pass false, as they have no sold area to show.
    void roomBalance(bool withSoldM2)
    {
        ComparisonLine& l = add(kRoomBalance, "4", "1");
        if (o_.roomBalanceM2) {
            if (withSoldM2)
                l.cp[1] = comparisonCell(roomSoldM2_);
            l.cp[4] = comparisonCell(roomOsM2_);
        }
        l.cp[6] = comparisonCell(roomBalance_);
    }

    // Step 11 of the pass: the values of the lines that show one side only.
    void sumUnmatched()
    {
        // A line showing both values has neither mark and is skipped, so a price difference on a
        // matched item enters the balance but neither of these sums.
        for (int i = 0; i < r_.lines.size(); ++i) {
            if (soldShown_[i])
                r_.totals.notSent += lineValue_[i];
            else if (osShown_[i])
                r_.totals.notSold += lineValue_[i];
        }
    }

    ComparisonResult& result() { return r_; }

private:
    const ComparisonOptions& o_;
    ComparisonResult r_;
    QVector<bool> soldShown_, osShown_;
    QVector<Money> lineValue_;
    Money roomBalance_, roomSoldM2_, roomOsM2_;
};

// The order's net value after its discount percentage, to the cent.
Money comparisonNet(Money gross, double pct)
{
    // The discount is taken from the sum and rounded once, not line by line: 1000.00 at 10 percent
    // gives 900.00.
    return (gross - gross.percent(pct)).rounded(kit::text::kCents);
}

QString comparisonPercent(double v)
{
    return kit::text::formatFloat(kItemMask, v) + u'%';
}

// Works out the totals first and appends the closing lines after them. Needs sold, executed,
// balance, notSent and notSold to be final.
void comparisonTotals(ComparisonBuilder& b, const ComparisonOrder& order, const ComparisonOptions& o)
{
    ComparisonTotals& t = b.result().totals;
    const double pct = order.found ? order.valorPgto : 0;
    const bool withoutInstallation = !o.considerInstallation && !o.noInstallationData;
    // What the extra stores is worked out at every run; the boxes only
    // decide which lines show it.
    const Money soldNet = comparisonNet(t.sold, pct);
    // With installation left out, the order's stored value would still contain it, so the
    // discounted sum of the compared items is used instead. An order that was not found counts as
    // zero.
    t.orderValue = withoutInstallation ? soldNet : (order.found ? order.valor : Money());
    t.executedNet = comparisonNet(t.executed, pct);
    // Positive when the order is worth more than was executed: 900.00 against 810.00 gives 90.00.
    t.difference = t.orderValue - t.executedNet;
    if (o.hideTotals)
        return;

    // The index, percentage and value cells need a header that was found; otherwise the lines are
    // still added with those cells empty.
    const bool figures = o.discountIndex && order.found;
    const QString pctText = kit::text::formatFloat(kTotalMask, order.valorPgto) + u'%';
    if (t.notSent.sign() > 0)
        b.add(QStringLiteral("VALOR DOS ITENS DO PEDIDO NÃO ENVIADOS PARA O.S.:  "), "8", "2").cp[2] =
            comparisonCell(t.notSent);
    if (t.notSold.sign() > 0)
        b.add(QStringLiteral("VALOR DOS ITENS DA O.S. QUE NÃO CONSTÃO NO PEDIDO:  "), "8", "2").cp[5] =
            comparisonCell(t.notSold);

    ComparisonLine& saldo =
        b.add(QStringLiteral("SALDO ENTRE VALOR DO PEDIDO E VALOR DAS ORDENS DE SERVIÇOS:  "), "5", "2");
    // This balance is taken before the discount percentage: it equals t.sold less t.executed,
    // while t.difference works with net values.
    saldo.cp[6] = comparisonCell(t.balance);
    if (figures) {
        saldo.cp[3] = QStringLiteral("Ind. Desc.:");
        // An order worth nothing has no discount index.
        const Money gross = order.valor + order.desconto;
        // With a value of 900.00 and a discount of 100.00 the gross is 1000.00 and the index 10%.
        if (!gross.isZero())
            saldo.cp[4] = comparisonPercent(order.desconto / gross * 100.0);
    }
    b.add({}, "", "");

    ComparisonLine& total = b.add(QStringLiteral("VALOR TOTAL DO PEDIDO"), "5", "1");
    if (figures) {
        // IPI is deducted only when the option says it stands outside: value 1050.00, IPI 50.00
        // and discount 100.00 print 1100.00 before and 1000.00 after the discount.
        const Money ipi = o.ipiOutside ? order.ipi : Money();
        total.cp[0] = comparisonTotalCell(order.valor - ipi + order.desconto);
        total.cp[1] = pctText;
        total.cp[2] = comparisonTotalCell(order.valor - ipi);
    }
    if (withoutInstallation) {
        ComparisonLine& l = b.add(QStringLiteral("VLR. DO PEDIDO SEM MÃO DE OBRA DE INSTALAÇÃO:   "), "5", "1");
        if (figures) {
            l.cp[0] = comparisonTotalCell(t.sold);
            l.cp[1] = pctText;
            l.cp[2] = comparisonTotalCell(soldNet);
        }
    }
    ComparisonLine& res = b.add(QStringLiteral("RESULTADO ORDEM DE SERVIÇOS & PEDIDO: "), "5", "2");
    if (figures) {
        res.cp[0] = comparisonTotalCell(t.executed);
        res.cp[1] = pctText;
        res.cp[2] = comparisonTotalCell(t.executedNet);
        res.cp[4] = QStringLiteral(" Dif. ");
        // Measured from the net of the compared items, not from t.orderValue, so it can differ
        // from t.difference when installation is included.
        res.cp[5] = comparisonCell(soldNet - t.executedNet);
        // Without an order value the share executed is not defined.
        if (!soldNet.isZero())
            res.cp[6] = comparisonPercent(100.0 - t.executedNet / soldNet * 100.0);
    }
    b.add({}, "", "2");
}

}  // namespace

// Reduces three fields to one status letter, testing in a fixed order. All null gives "N" and only
// autoriza set gives "A". With autoriza set, "E" in liquidacao wins over "C" in parcial; any other
// combination, such as parcial set without autoriza, gives an empty text.
QString comparisonLetter(const QVariant& autoriza, const QVariant& liquidacao, const QVariant& parcial)
{
    const bool a = !autoriza.isNull(), l = !liquidacao.isNull(), p = !parcial.isNull();
    if (!a && !l && !p)
        return QStringLiteral("N");
    if (!a)
        return {};
    if (!l && !p)
        return QStringLiteral("A");
    if (l && liquidacao.toString() == QLatin1String("E"))
        return QStringLiteral("E");
    if (p && parcial.toString() == QLatin1String("C"))
        return QStringLiteral("C");
    return {};
}

ComparisonResult compareOrder(const QVector<ComparisonSoldItem>& sold, const QVector<ComparisonOsItem>& executed,
                              const ComparisonOrder& order, const ComparisonOptions& o)
{
    ComparisonBuilder b(o);
    // The two heading lines are filled one after the other, h1 completely before h2 is added,
    // because adding may move the first.
    ComparisonLine& h1 = b.add({}, "1", "1");
    const char* titles1[] = {"Qtde", "Qtde M2", "Valor", "Qtde", "Qtde M2", "Valor"};
    for (int i = 0; i < 6; ++i)
        h1.cp[i] = QString::fromLatin1(titles1[i]);
    ComparisonLine& h2 = b.add(QStringLiteral("AMBIENTE\\DESCRIÇAO     "), "1", "1");
    h2.cp[0] = h2.cp[1] = h2.cp[2] = QStringLiteral("Pedido");
    h2.cp[3] = h2.cp[4] = h2.cp[5] = QStringLiteral("O.S.");
    h2.cp[6] = QStringLiteral("Saldo");

    // The rooms of the order, then the rooms only the service orders have,
    // each set in name order.
    QStringList orderRooms, osRooms;
    // Room names are compared exactly, so a difference in case or spacing makes a separate room.
    for (const ComparisonSoldItem& s : sold)
        if (!orderRooms.contains(s.ambiente))
            orderRooms << s.ambiente;
    for (const ComparisonOsItem& r : executed)
        if (!orderRooms.contains(r.ambiente) && !osRooms.contains(r.ambiente))
            osRooms << r.ambiente;
    std::sort(orderRooms.begin(), orderRooms.end());
    std::sort(osRooms.begin(), osRooms.end());

    for (const QString& room : std::as_const(orderRooms)) {
        b.add(room, "2", "2");
        b.startRoom();
        // Holds the keys sold in this room only; a set for the whole order would drop the rows
        // executed in another room than the one sold.
        QSet<int> soldKeys;
        for (const ComparisonSoldItem& s : sold) {
            if (s.ambiente != room)
                continue;
            soldKeys.insert(s.iVendas);
            b.result().totals.sold += s.total;
            QVector<const ComparisonOsItem*> rows;
            for (const ComparisonOsItem& r : executed)
                if (r.pedido == s.iVendas && r.ambiente == room)
                    rows << &r;
            if (rows.isEmpty())
                b.soldNotSent(s);
            else
                b.soldAndExecuted(s, rows);
        }
        // Runs after the sold items so that soldKeys is complete; the rows already paired above
        // are passed over and not counted twice.
        for (const ComparisonOsItem& r : executed)
            if (r.ambiente == room && !soldKeys.contains(r.pedido))
                b.executedNotSold(r);
        b.roomBalance(true);
    }
    // Model D.A. reads these rows by I_VENDAS, which the comparison leaves
    // empty: they come in the order they were written, as B/C reads them.
    for (const QString& room : std::as_const(osRooms)) {
        // The mark goes into the printed title only; the rows below are still matched by the plain
        // room name.
        b.add(room + QStringLiteral("(*)"), "7", "2");
        b.startRoom();
        for (const ComparisonOsItem& r : executed)
            if (r.ambiente == room)
                b.executedNotSold(r);
        b.roomBalance(false);
    }
    b.add({}, "", "2");
    // Must come before comparisonTotals, which prints the two sums made here, and after the last
    // item line.
    b.sumUnmatched();
    comparisonTotals(b, order, o);
    return std::move(b.result());
}

// Returns the same result it stores, so a caller can use the totals without reading the work
// tables back. The work rows are replaced per user, which keeps the comparisons of different users
// apart.
ComparisonResult OsComparison::run(const ComparisonOptions& o)
{
    Transaction tr(db_);
    const QVariantMap user{{QStringLiteral("u"), o.user}};
    for (const char* t : {"X_MOVCOMPARA", "X_MOVDIA", "X_AMBIENTE"})
        kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(QLatin1String(t)), user);

    // The same condition is put on both queries. Filtering one side only would make the
    // installation items of the other side look unmatched.
    const QString installation = o.considerInstallation ? QString() : QStringLiteral(" and TIPO_ITEM <> '4'");
    QVector<ComparisonSoldItem> sold;
    {
        Query q(tr, QStringLiteral("select I_VENDAS, AMBIENTE, COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, TOTAL_VISTA "
                                   "from MOVIMENTO1 where N_VENDAS = :n") +
                        installation + QStringLiteral(" order by AMBIENTE, I_VENDAS"));
        q.bind(QStringLiteral("n"), o.order);
        for (q.open(); !q.eof(); q.next())
            sold.append({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                         q.field(4).asDouble(), q.field(5).asDouble(), q.field(6).money()});
    }

    QVector<ComparisonOsItem> executed;
    {
        Query q(tr, QStringLiteral(
                        "select e.CODIGO, e.AUTORIZA, i.COD_ITEM, i.COD_PRODUTO, i.DESCRICAO, i.QTDE, i.QTDE_M2, "
                        "i.UM, i.UN, i.PRECO_UNIT, i.PRECO_VISTA, i.TOTAL_VISTA, i.AMBIENTE, i.ITEM_SERV, "
                        "i.LIQUIDACAO, i.PARCIAL "
                        "from MOVENTREGA e join MOVENTREGA1 i on i.N_VENDAS = e.CODIGO "
                        "where e.N_VENDA = :n and e.TIPO = '1'") +
                        (o.considerInstallation ? QString() : QStringLiteral(" and i.TIPO_ITEM <> '4'")) +
                        QStringLiteral(" order by e.CODIGO, i.I_VENDAS"));
        q.bind(QStringLiteral("n"), o.order);
        Query ins(tr,
                  QStringLiteral("insert into X_MOVCOMPARA (COD1, N_VENDAS, PEDIDO, COD_PRODUTO, DESCRICAO, UM, UN, "
                                 "PRECO_UNIT, PRECO_VISTA, AMBIENTE, ITEM_SERV, QTDE, QTDE_M2, PRECO_PRAZO, LIB, "
                                 "COD2, USUARIO) values (gen_id(GEN_X_MOVCOMPARA_ID, 1), :n, :pedido, :cod, :descr, "
                                 ":um, :un, :unit, :vista, :amb, :serv, :qtde, :m2, :valor, :lib, :cod2, :u)"));
        // Order and user are the same for every row, so they are bound once ahead of the loop.
        ins.bind(QStringLiteral("n"), o.order).bind(QStringLiteral("u"), o.user);
        // Numbers the copied rows with a gap at each change of service order: two rows of one
        // order get 1 and 2, and the first row of the next gets 4.
        int cod2 = 0;
        int lastOs = -1;
        for (q.open(); !q.eof(); q.next()) {
            const int os = q.field(0).asInt();
            // The counter also moves once per service order.
            if (lastOs != -1 && os != lastOs)
                ++cod2;
            lastOs = os;
            ComparisonOsItem r;
            r.codProduto = q.field(3).asString();
            // An added item has no line in the order, so its link is set to 0 and it is compared
            // as executed but not sold.
            r.pedido = r.codProduto.startsWith(kAddedItemPrefix) ? 0 : q.field(2).asInt();
            r.descricao = q.field(4).asString();
            r.qtde = q.field(5).asDouble();
            r.qtdeM2 = q.field(6).asDouble();
            r.value = q.field(11).money();
            r.ambiente = q.field(12).asString();
            r.letter = comparisonLetter(q.field(1).value(), q.field(14).value(), q.field(15).value());
            ins.bind(QStringLiteral("pedido"), r.pedido)
                .bind(QStringLiteral("cod"), r.codProduto)
                .bind(QStringLiteral("descr"), r.descricao)
                .bind(QStringLiteral("um"), q.field(7).value())
                .bind(QStringLiteral("un"), q.field(8).value())
                .bind(QStringLiteral("unit"), q.field(9).value())
                .bind(QStringLiteral("vista"), q.field(10).value())
                .bind(QStringLiteral("amb"), q.field(12).value())
                .bind(QStringLiteral("serv"), q.field(13).value())
                .bind(QStringLiteral("qtde"), r.qtde)
                .bind(QStringLiteral("m2"), r.qtdeM2)
                .bind(QStringLiteral("valor"), r.value)
                .bind(QStringLiteral("lib"), r.letter)
                .bind(QStringLiteral("cod2"), ++cod2);
            ins.exec();
            executed.append(r);
            if (items_)
                items_(executed.size(), sold.size());
        }
    }

    // Stays at its defaults when the order has no row; comparisonTotals then uses a zero
    // percentage and leaves the figures out.
    ComparisonOrder order;
    {
        Query q(tr, QStringLiteral("select VALOR, DESCONTO, IPI, VALOR_PGTO from MOVIMENTO where CODIGO = :n"));
        q.bind(QStringLiteral("n"), o.order);
        q.open();
        if (!q.eof())
            order = {true, q.field(0).money(), q.field(1).money(), q.field(2).money(), q.field(3).asDouble()};
    }

    ComparisonResult result = compareOrder(sold, executed, order, o);

    {
        // The rooms as the print and the class summary read them.
        Query room(tr, QStringLiteral("insert into X_AMBIENTE (COD1, NOME, CODSERV, USUARIO) "
                                      "values (gen_id(GEN_X_AMBIENTE_ID, 1), :nome, :serv, :u)"));
        room.bind(QStringLiteral("u"), o.user);
        QSet<QString> seen;
        // Writes a room the first time its name is met. The sold items go first, so a room on both
        // sides gets 1 and a room only in service orders gets 2.
        auto addRoom = [&](const QString& name, int serv) {
            if (seen.contains(name))
                return;
            seen.insert(name);
            room.bind(QStringLiteral("nome"), name).bind(QStringLiteral("serv"), serv);
            room.exec();
        };
        for (const ComparisonSoldItem& s : sold)
            addRoom(s.ambiente, 1);
        for (const ComparisonOsItem& r : executed)
            addRoom(r.ambiente, 2);
        if (rooms_)
            rooms_(seen.size(), seen.size());
    }

    Query line(tr, QStringLiteral("insert into X_MOVDIA (CODIGO, HISTORICO, CP1, CP2, CP3, CP4, CP5, CP6, CP7, CP8, "
                                  "CD1, CD3, USUARIO) values (gen_id(GEN_X_MOVDIA_ID, 1), :h, :c1, :c2, :c3, :c4, "
                                  ":c5, :c6, :c7, :c8, :d1, :d3, :u)"));
    line.bind(QStringLiteral("u"), o.user);
    // Empty texts are stored as null, so blank separator lines hold no empty strings.
    auto orNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    static const QString cells[] = {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"),
                                    QStringLiteral("c4"), QStringLiteral("c5"), QStringLiteral("c6"),
                                    QStringLiteral("c7"), QStringLiteral("c8")};
    // Written in list order, with the generator giving each line a higher CODIGO than the one
    // before, so sorting by CODIGO restores the sequence.
    for (const ComparisonLine& l : std::as_const(result.lines)) {
        line.bind(QStringLiteral("h"), orNull(l.historico))
            .bind(QStringLiteral("d1"), orNull(l.cd1))
            .bind(QStringLiteral("d3"), orNull(l.cd3));
        // Cell i goes to column CP(i+1): the balance in cp[6] lands in CP7 and the status letter
        // in cp[7] in CP8.
        for (int i = 0; i < 8; ++i)
            line.bind(cells[i], orNull(l.cp[i]));
        line.exec();
    }
    // Only now do the cleared tables, copied items, rooms and lines take effect, all together.
    tr.commit();
    return result;
}

}  // namespace operations::serviceorders
