/*
 * Turns sold items into the lines and totals of a production list. The options become one SQL
 * selection, which is read whole and then walked once, either gathering consecutive items of an
 * order or adding them up per product. The sort order of the selection has to match the mode,
 * since both walks only compare neighbouring items. Deleting the old lines and writing the new
 * ones share one transaction, so a database error during the run brings the previous list back.
 * The totals and the view are reset at the start of each run and belong to the latest one.
 */
#include "operations/production/SalesProductionList.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace operations::production {

using kit::db::Query;
using kit::text::Money;

std::optional<KindChoice> kindChoice(const SalesListOptions& o)
{
    const bool m = o.materia, r = o.revenda, s = o.servicos, i = o.maoDeObra;
    if (o.todos || (m && r && s && i))
        return KindChoice{{}, QStringLiteral("Todos os Itens do Pedido")};
    struct Row {
        bool m, r, s, i;
        const char* condition;
        const char* words;
    };
    // An item picked while its product was out of use ("5") is raw material: the conditions
    // that take materials and leave no kind out take it already.
    static const QString materialsOnly = sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"));
    // A condition must begin with the bare column name and use it once, because process puts "i."
    // directly in front of it. A null condition stands for materialsOnly, which is built at run
    // time. In SQL a null TIPO_ITEM satisfies none of the conditions spelled out here.
    static const Row rows[] = {
        {true, true, true, false, "TIPO_ITEM <> '4'", "Materiais, Produtos de Revenda e Serviços do Pedido"},
        {true, true, false, true, "TIPO_ITEM <> '3'", "Materiais, Produtos de Revenda e Mão de Obra do Pedido"},
        {true, false, true, true, "TIPO_ITEM <> '2'", "Materiais, Serviços e Mão de Obra do Pedido"},
        {true, true, false, false, "TIPO_ITEM not in ('3', '4')", "Materiais e Produtos de Revenda do Pedido"},
        {true, false, true, false, "TIPO_ITEM not in ('2', '4')", "Materiais e Serviços"},
        {true, false, false, true, "TIPO_ITEM not in ('2', '3')", "Materiais e Mão de Obra"},
        {true, false, false, false, nullptr, "Materiais do Pedido"},
        {false, true, false, false, "TIPO_ITEM = '2'", "Produtos de Revenda do Pedido"},
        {false, false, true, false, "TIPO_ITEM = '3'", "Serviços do Pedido"},
        {false, false, false, true, "TIPO_ITEM = '4'", "Mão de Obra do Pedido"}};
    for (const Row& row : rows)
        if (row.m == m && row.r == r && row.s == s && row.i == i)
            return KindChoice{row.condition ? QString::fromUtf8(row.condition) : materialsOnly,
                              QString::fromUtf8(row.words)};
    return std::nullopt;
}

// Spaces around the number are accepted. Text such as "12a", zero, a negative number or one too
// large for an int brings the message.
std::optional<int> orderNumberTyped(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n <= 0) {
        kit::ui::prompts().information(QStringLiteral("Informe o número do pedido."));
        return std::nullopt;
    }
    return n;
}

SalesProductionList::SalesProductionList(kit::db::Database& db, int user) : db_(db), user_(user) {}

namespace {

// The figures of one order, per kind.
struct OrderKinds {
    // Index 0 to 3 stands for kinds "1" to "4". Only the sent/not-sent list fills notSent; the
    // other per-order lists add each item's value to sent, whatever its OS.
    std::array<TwoDecimals, 4> qtde, sent, notSent;
    void reset()
    {
        for (int k = 0; k < 4; ++k) {
            qtde[k].reset();
            sent[k].reset();
            notSent[k].reset();
        }
    }
};

struct SoldItem {
    int order = 0;
    // Stays -1 for a kind outside "1" to "4". Such an item still counts in the list totals but
    // must not index the per-kind arrays.
    int kind = -1;
    QString codigo;
    QString descricao;
    QString um;
    double quantity = 0;  // m² for raw material, pieces for the rest
    kit::text::Money value;
    QString os;
    bool hasHeader = false;
    QDateTime headerDate;
    QString nomcli;
};

QString headerText(const SoldItem& it)
{
    return QString::number(it.order) + QStringLiteral(" - ") +
           it.headerDate.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + it.nomcli;
}

}  // namespace

// An unsupported combination and an empty selection both commit, leaving the user's list empty,
// whereas a database error caught below rolls back and keeps the old lines.
bool SalesProductionList::process(const SalesListOptions& o)
{
    totals_ = {};
    view_ = LineView::Written;
    kit::db::Transaction tr(db_);
    ProductionLineWriter out(tr, user_);

    const bool partial = o.radio == SalesListOptions::Radio::Partial;
    // The partial balance ignores the kind boxes, so its empty choice adds no condition.
    std::optional<KindChoice> kinds = partial ? KindChoice{} : kindChoice(o);
    if (!kinds) {
        out.clear();
        tr.commit();  // the old lines are gone, as the user asked for a new list
        kit::ui::prompts().information(QStringLiteral("Não existe esta combinação"));
        return false;
    }

    QString sql = QStringLiteral(
        "select i.N_VENDAS, i.TIPO_ITEM, i.COD_PRODUTO, i.DESCRICAO, i.UM, i.QTDE, i.QTDE_M2, i.TOTAL_VISTA, i.OS "
        "from MOVIMENTO1 i where i.TIPO = '2'");
    QVariantMap p;
    // A given order number replaces the period, the sent filter and the kind condition. The boxes
    // were still checked above, so an unsupported combination stops this case too.
    if (o.pedido) {
        sql += QStringLiteral(" and i.N_VENDAS = :pedido");
        p.insert(QStringLiteral("pedido"), *o.pedido);
    } else {
        sql += QStringLiteral(" and i.DATA >= :de and i.DATA < :ate");
        p.insert(QStringLiteral("de"), o.from.startOfDay());
        // The end is exclusive at the next midnight: with a last day of 31/03 the limit is 01/04
        // 00:00, which takes in items dated at any time on the 31st.
        p.insert(QStringLiteral("ate"), o.to.addDays(1).startOfDay());
        // All and Partial add no filter here. Partial needs the state of the whole order and is
        // decided in perOrder.
        if (o.radio == SalesListOptions::Radio::NotSent)
            sql += QStringLiteral(" and i.OS is null");
        else if (o.radio == SalesListOptions::Radio::Sent)
            sql += QStringLiteral(" and i.OS is not null");
        if (!kinds->condition.isEmpty())
            sql += QStringLiteral(" and i.") + kinds->condition;
    }
    // By the kind each item was sold as: an item picked while its product was out
    // of use comes with the stones, and with its product's line.
    const QString soldKind = sales::soldKindOf(QStringLiteral("i.TIPO_ITEM"));
    // perOrder needs the items of an order next to each other and perProduct those of a code.
    // I_VENDAS last keeps the order of equal rows fixed from run to run.
    sql += o.perProduct ? QStringLiteral(" order by %1, i.COD_PRODUTO, i.I_VENDAS").arg(soldKind)
                        : QStringLiteral(" order by i.DATA, i.N_VENDAS, %1, i.I_VENDAS").arg(soldKind);

    // Raw material is measured in m² and goes to its own total; the other kinds, an unknown one
    // included, share qtdeOutros.
    auto addTotals = [&](const SoldItem& it) {
        (it.kind == 0 ? totals_.qtdeM2 : totals_.qtdeOutros).add(it.quantity);
        totals_.valorTotal.add(it.value);
    };
    // pedido stays null, which keeps items out of the synthetic view, and so does valorU, by which
    // the print knows a plain line.
    auto itemLine = [&](const SoldItem& it, bool withMark) {
        ProductionLine l;
        l.codpro = productCode(it.codigo);
        l.descri = it.descricao;
        l.un = it.um;
        l.qtde = it.quantity;
        l.valorT = it.value;
        if (withMark)
            l.gerado = it.os;
        out.write(l);
    };
    // The order number puts the line in the synthetic view, and the cliente text makes it a
    // heading in print.
    auto headerLine = [&](const SoldItem& it) {
        ProductionLine l;
        l.pedido = it.order;
        l.cliente = headerText(it);
        out.write(l);
    };
    OrderKinds k;
    // A pedido of 0 is not null, so subtotals appear in the synthetic view. The zero valorU is set
    // for a like reason: the print shades the line as a subtotal and leaves it out of the grat
    // sum. Services of 2 and 3 pieces give one line with 5; a kind without quantity gives none.
    auto kindSubtotals = [&] {
        for (int i = 0; i < 4; ++i)
            if (k.qtde[i].value() > 0)
                out.write({.pedido = 0,
                           .descri = kKindLabels[i],
                           .qtde = k.qtde[i].value(),
                           .valorU = kit::text::Money(),
                           .valorT = k.sent[i].money()});
    };
    // Per order: whether any of its items (any date) are marked "G" and any
    // unmarked, and its pending value per kind.
    struct OrderState {
        bool anyGenerated = false, anyUnsent = false;
        std::array<Money, 4> pending{};
    };
    Query stateQuery(tr, QStringLiteral("select TIPO_ITEM, OS, TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :n"));
    // Reads every item of the order, also those the selection left out. An OS that is neither null
    // nor "G" counts as neither generated nor unsent.
    auto orderState = [&](int order) {
        OrderState s;
        stateQuery.bind(QStringLiteral("n"), order);
        for (stateQuery.open(); !stateQuery.eof(); stateQuery.next()) {
            const bool unsent = stateQuery.field(QStringLiteral("OS")).isNull();
            s.anyGenerated =
                s.anyGenerated || stateQuery.field(QStringLiteral("OS")).asString().trimmed() == QLatin1String("G");
            s.anyUnsent = s.anyUnsent || unsent;
            const int kind = kindIndex(sales::soldKind(stateQuery.field(QStringLiteral("TIPO_ITEM")).asString()));
            if (unsent && kind >= 0)
                s.pending[kind] += stateQuery.field(QStringLiteral("TOTAL_VISTA")).money();
        }
        stateQuery.close();
        return s;
    };

    // The order's header (MOVIMENTO), read once per order of the list.
    Query headerQuery(tr, QStringLiteral("select DATA, NOMCLI from MOVIMENTO where CODIGO = :c"));
    // Works on its own copy of the item, so the group stays unchanged. Only the first item of a
    // group is passed in.
    auto withHeader = [&](SoldItem it) {
        headerQuery.bind(QStringLiteral("c"), it.order);
        headerQuery.open();
        it.hasHeader = !headerQuery.eof();
        if (it.hasHeader) {
            it.headerDate = headerQuery.field(QStringLiteral("DATA")).asDateTime();
            it.nomcli = headerQuery.field(QStringLiteral("NOMCLI")).asString();
        }
        headerQuery.close();
        return it;
    };

    // The lines of one order's selected items, by the mode.
    auto perOrder = [&](const QVector<SoldItem>& group) {
        // front() needs a group with at least one item; both calls below check for that.
        const SoldItem first = withHeader(group.front());
        k.reset();
        if (partial) {
            const OrderState state = orderState(first.order);
            // Only an order with both states is half sent: items "G", "G" and null are listed,
            // while all "G" or all null are skipped.
            if (!(state.anyGenerated && state.anyUnsent))
                return;
            headerLine(first);
            for (const SoldItem& it : group) {
                if (!it.os.isEmpty())
                    continue;
                itemLine(it, false);
                addTotals(it);
                if (it.kind >= 0) {
                    k.qtde[it.kind].add(it.quantity);
                    k.sent[it.kind].add(it.value);
                }
            }
            kindSubtotals();
        } else if (o.sentSplit) {
            if (!o.onlyPending && first.hasHeader)
                headerLine(first);
            for (const SoldItem& it : group) {
                // This mode adds only to the value total; the two quantity totals stay 0. The
                // value is added before the kind test, so an item of unknown kind counts as well.
                totals_.valorTotal.add(it.value);
                if (it.kind < 0)
                    continue;
                k.qtde[it.kind].add(it.quantity);
                (it.os == QLatin1String("G") ? k.sent : k.notSent)[it.kind].add(it.value);
            }
            // The pending values come from the whole order, so a heading can appear even when the
            // selected items are all sent. It is written before the kind lines because the grid
            // keeps the order of writing.
            if (o.onlyPending) {
                bool any = false;
                for (const Money& m : orderState(first.order).pending)
                    any = any || m > Money{};
                if (any && first.hasHeader)
                    headerLine(first);
            }
            for (int n = 0; n < 4; ++n) {
                if (!(k.qtde[n].value() > 0 || k.notSent[n].value() > 0))
                    continue;
                ProductionLine l;
                l.descri = kKindLabels[n];
                l.qtde = k.qtde[n].value();
                // For one kind with an item of 100,00 marked "G" and another of 40,00 without a
                // mark, valorT gets 100,00 and valorU 40,00.
                l.valorU = k.notSent[n].money();
                l.valorT = k.sent[n].money();
                // With "Somente Pendentes" a kind with nothing pending
                // stays out of the synthetic view.
                if (!o.onlyPending || k.notSent[n].value() > 0)
                    l.pedido = 0;
                out.write(l);
            }
        } else {
            if (first.hasHeader)
                headerLine(first);
            for (const SoldItem& it : group) {
                itemLine(it, true);
                addTotals(it);
                if (it.kind >= 0) {
                    k.qtde[it.kind].add(it.quantity);
                    k.sent[it.kind].add(it.value);
                }
            }
            kindSubtotals();
        }
    };

    // Product totals: the selection comes by kind and product code.
    std::optional<ProductionLine> product;
    // The code of the line being added up. That line is written when another code arrives, and the
    // last one after the loop.
    QString productKey;
    // A product line adds its items as the totals do, each to the cent, so
    // the lines printed add up to the totals under them.
    TwoDecimals productQtde, productValue;
    Query desc(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"));
    auto perProduct = [&](const SoldItem& it) {
        // The test for no product yet is needed as well: a first item with an empty code would
        // equal the initial key and reach a line that does not exist.
        if (!product || it.codigo != productKey) {
            if (product)
                out.write(*product);
            product = ProductionLine{};
            productKey = it.codigo;
            product->codpro = productCode(it.codigo);
            product->descri = it.descricao;
            // The description in PRODUTOS takes precedence. The item's own text remains when the
            // code is not a number or has no row there.
            if (product->codpro) {
                desc.bind(QStringLiteral("c"), *product->codpro);
                desc.open();
                if (!desc.eof())
                    product->descri = desc.field(QStringLiteral("DESCRICAO")).asString();
                desc.close();
            }
            product->un = it.um;
            productQtde.reset();
            productValue.reset();
            // Here pedido holds the kind, 1 to 4, or 0 for an unknown one, so that the product
            // view, sorted by PEDIDO then DESCRI, keeps the kinds together.
            product->pedido = it.kind + 1;
        }
        productQtde.add(it.quantity);
        productValue.add(it.value);
        product->qtde = productQtde.value();
        product->valorT = productValue.money();
        // Each item overwrites the mark, so the line ends up with that of its last item.
        product->gerado = it.os;
        addTotals(it);
    };

    try {
        // The selection is read whole first, so the progress knows its end.
        QVector<SoldItem> selection;
        {
            Query q(tr, sql);
            q.bindAll(p);
            for (q.open(); !q.eof(); q.next()) {
                SoldItem it;
                it.order = q.field(QStringLiteral("N_VENDAS")).asInt();
                it.kind = kindIndex(sales::soldKind(q.field(QStringLiteral("TIPO_ITEM")).asString()));
                it.codigo = q.field(QStringLiteral("COD_PRODUTO")).asString();
                it.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
                it.um = q.field(QStringLiteral("UM")).asString();
                // Depends on kind being set just above: raw material is counted by QTDE_M2, the
                // rest by QTDE.
                it.quantity = it.kind == 0 ? q.field(QStringLiteral("QTDE_M2")).asDouble()
                                           : q.field(QStringLiteral("QTDE")).asDouble();
                it.value = q.field(QStringLiteral("TOTAL_VISTA")).money();
                // Trimmed, so a null mark and one of blanks both end up empty and "G" compares
                // equal despite padding.
                it.os = q.field(QStringLiteral("OS")).asString().trimmed();
                selection.push_back(std::move(it));
            }
        }
        // The old lines go after the read: the rows the previous run deleted
        // are still being cleaned away, and the read gives that time.
        out.clear();
        const int selected = static_cast<int>(selection.size());
        if (progress_)
            progress_(0, selected);
        QVector<SoldItem> group;
        group.reserve(64);
        for (int n = 0; n < selected; ++n) {
            SoldItem& it = selection[n];
            // Per product takes precedence over the partial and sent/not-sent modes, which exist
            // only in perOrder.
            if (o.perProduct) {
                perProduct(it);
            } else {
                // The order changes when the next item has another N_VENDAS.
                if (!group.isEmpty() && group.front().order != it.order) {
                    perOrder(group);
                    group.clear();
                }
                group.push_back(std::move(it));
            }
            if (progress_)
                progress_(n + 1, selected);
        }
        // The last order has no following item to trigger its lines, and the last product is still
        // held back in the same way.
        if (!group.isEmpty())
            perOrder(group);
        if (product)
            out.write(*product);
        if (selected == 0) {
            // Committed although nothing was found, so that the old lines do not remain as if they
            // answered the new request.
            tr.commit();
            totals_ = {};
            kit::ui::prompts().information(QStringLiteral("Dados não encontrados"));
            return false;
        }
        tr.commit();
    } catch (const kit::db::DbError& e) {
        // Undoes the deletion together with the new lines. The totals added so far are dropped
        // because no written lines match them any more.
        tr.rollback();
        totals_ = {};
        kit::ui::prompts().errorWithDetail(QStringLiteral("Houve erro na gravação!"), e.detail());
        return false;
    }
    // Set only after a successful commit; a run that stopped earlier leaves the view at Written.
    if (o.perProduct)
        view_ = LineView::ByProduct;
    return true;
}

}  // namespace operations::production
