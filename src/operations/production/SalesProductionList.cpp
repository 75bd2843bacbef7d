#include "operations/production/SalesProductionList.h"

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
    static const Row rows[] = {
        {true, true, true, false, "TIPO_ITEM <> '4'", "Materiais, Produtos de Revenda e Serviços do Pedido"},
        {true, true, false, true, "TIPO_ITEM <> '3'", "Materiais, Produtos de Revenda e Mão de Obra do Pedido"},
        {true, false, true, true, "TIPO_ITEM <> '2'", "Materiais, Serviços e Mão de Obra do Pedido"},
        {true, true, false, false, "TIPO_ITEM not in ('3', '4')", "Materiais e Produtos de Revenda do Pedido"},
        {true, false, true, false, "TIPO_ITEM not in ('2', '4')", "Materiais e Serviços"},
        {true, false, false, true, "TIPO_ITEM not in ('2', '3')", "Materiais e Mão de Obra"},
        {true, false, false, false, "TIPO_ITEM = '1'", "Materiais do Pedido"},
        {false, true, false, false, "TIPO_ITEM = '2'", "Produtos de Revenda do Pedido"},
        {false, false, true, false, "TIPO_ITEM = '3'", "Serviços do Pedido"},
        {false, false, false, true, "TIPO_ITEM = '4'", "Mão de Obra do Pedido"}};
    for (const Row& row : rows)
        if (row.m == m && row.r == r && row.s == s && row.i == i)
            return KindChoice{QString::fromUtf8(row.condition), QString::fromUtf8(row.words)};
    return std::nullopt;
}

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
    int kind = -1;
    QString codigo;
    QString descricao;
    QString um;
    double quantity = 0;  // m² for raw material, pieces for the rest
    double value = 0;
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

bool SalesProductionList::process(const SalesListOptions& o)
{
    totals_ = {};
    view_ = LineView::Written;
    kit::db::Transaction tr(db_);
    ProductionLineWriter out(tr, user_);
    out.clear();

    const bool partial = o.radio == SalesListOptions::Radio::Partial;
    std::optional<KindChoice> kinds = partial ? KindChoice{} : kindChoice(o);
    if (!kinds) {
        tr.commit();  // the old lines are gone, as the user asked for a new list
        kit::ui::prompts().information(QStringLiteral("Não existe esta combinação"));
        return false;
    }

    QString sql = QStringLiteral(
        "select i.N_VENDAS, i.TIPO_ITEM, i.COD_PRODUTO, i.DESCRICAO, i.UM, i.QTDE, i.QTDE_M2, i.TOTAL_VISTA, i.OS, "
        "m.CODIGO as M_CODIGO, m.DATA as M_DATA, m.NOMCLI as M_NOMCLI "
        "from MOVIMENTO1 i left join MOVIMENTO m on m.CODIGO = i.N_VENDAS where i.TIPO = '2'");
    QVariantMap p;
    if (o.pedido) {
        sql += QStringLiteral(" and i.N_VENDAS = :pedido");
        p.insert(QStringLiteral("pedido"), *o.pedido);
    } else {
        sql += QStringLiteral(" and i.DATA >= :de and i.DATA < :ate");
        p.insert(QStringLiteral("de"), o.from.startOfDay());
        p.insert(QStringLiteral("ate"), o.to.addDays(1).startOfDay());
        if (o.radio == SalesListOptions::Radio::NotSent)
            sql += QStringLiteral(" and i.OS is null");
        else if (o.radio == SalesListOptions::Radio::Sent)
            sql += QStringLiteral(" and i.OS is not null");
        if (!kinds->condition.isEmpty())
            sql += QStringLiteral(" and i.") + kinds->condition;
    }
    sql += o.perProduct ? QStringLiteral(" order by i.TIPO_ITEM, i.COD_PRODUTO, i.I_VENDAS")
                        : QStringLiteral(" order by i.DATA, i.N_VENDAS, i.TIPO_ITEM, i.I_VENDAS");

    QVector<SoldItem> items;
    {
        Query q(tr, sql);
        q.bindAll(p);
        for (q.open(); !q.eof(); q.next()) {
            SoldItem it;
            it.order = q.field(QStringLiteral("N_VENDAS")).asInt();
            const QString tipo = q.field(QStringLiteral("TIPO_ITEM")).asString();
            it.kind = kindIndex(tipo);
            it.codigo = q.field(QStringLiteral("COD_PRODUTO")).asString();
            it.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
            it.um = q.field(QStringLiteral("UM")).asString();
            it.quantity = it.kind == 0 ? q.field(QStringLiteral("QTDE_M2")).asDouble()
                                       : q.field(QStringLiteral("QTDE")).asDouble();
            it.value = q.field(QStringLiteral("TOTAL_VISTA")).asDouble();
            it.os = q.field(QStringLiteral("OS")).asString().trimmed();
            it.hasHeader = !q.field(QStringLiteral("M_CODIGO")).isNull();
            it.headerDate = q.field(QStringLiteral("M_DATA")).asDateTime();
            it.nomcli = q.field(QStringLiteral("M_NOMCLI")).asString();
            items.push_back(it);
        }
    }
    if (items.isEmpty()) {
        tr.commit();
        kit::ui::prompts().information(QStringLiteral("Dados não encontrados"));
        return false;
    }

    auto addTotals = [&](const SoldItem& it) {
        (it.kind == 0 ? totals_.qtdeM2 : totals_.qtdeOutros).add(it.quantity);
        totals_.valorTotal.add(it.value);
    };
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
    auto headerLine = [&](const SoldItem& it) {
        ProductionLine l;
        l.pedido = it.order;
        l.cliente = headerText(it);
        out.write(l);
    };
    auto kindSubtotals = [&](const OrderKinds& k) {
        for (int i = 0; i < 4; ++i)
            if (k.qtde[i].value() > 0)
                out.write({.pedido = 0,
                           .descri = kKindLabels[i],
                           .qtde = k.qtde[i].value(),
                           .valorU = 0.0,
                           .valorT = k.sent[i].value()});
    };
    // Per order: whether any of its items (any date) are marked "G" and any
    // unmarked, and its pending value per kind.
    auto orderState = [&](int order) {
        struct State {
            bool anyGenerated = false, anyUnsent = false;
            std::array<Money, 4> pending{};
        } s;
        Query q(tr, QStringLiteral("select TIPO_ITEM, OS, TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :n"));
        q.bind(QStringLiteral("n"), order);
        for (q.open(); !q.eof(); q.next()) {
            const QString os = q.field(QStringLiteral("OS")).asString().trimmed();
            const bool unsent = q.field(QStringLiteral("OS")).isNull();
            s.anyGenerated = s.anyGenerated || os == QLatin1String("G");
            s.anyUnsent = s.anyUnsent || unsent;
            const int k = kindIndex(q.field(QStringLiteral("TIPO_ITEM")).asString());
            if (unsent && k >= 0)
                s.pending[k] += q.field(QStringLiteral("TOTAL_VISTA")).money();
        }
        return s;
    };

    try {
        OrderKinds k;
        if (o.perProduct) {
            std::optional<ProductionLine> current;
            QString currentCode;
            Query desc(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"));
            TwoDecimals qtde;
            for (const SoldItem& it : items) {
                if (!current || it.codigo != currentCode) {
                    if (current)
                        out.write(*current);
                    current = ProductionLine{};
                    currentCode = it.codigo;
                    current->codpro = productCode(it.codigo);
                    current->descri = it.descricao;
                    if (current->codpro) {
                        desc.bind(QStringLiteral("c"), *current->codpro);
                        desc.open();
                        if (!desc.eof())
                            current->descri = desc.field(QStringLiteral("DESCRICAO")).asString();
                        desc.close();
                    }
                    current->un = it.um;
                    current->qtde = 0.0;
                    current->valorT = 0.0;
                    current->pedido = it.kind + 1;
                }
                current->qtde = *current->qtde + it.quantity;
                current->valorT = *current->valorT + it.value;
                current->gerado = it.os;
                addTotals(it);
            }
            if (current)
                out.write(*current);
            view_ = LineView::ByProduct;
        } else if (partial) {
            for (int i = 0; i < items.size();) {
                const int order = items[i].order;
                int end = i;
                while (end < items.size() && items[end].order == order)
                    ++end;
                const auto state = orderState(order);
                if (state.anyGenerated && state.anyUnsent) {
                    headerLine(items[i]);
                    k.reset();
                    for (int j = i; j < end; ++j) {
                        const SoldItem& it = items[j];
                        if (!it.os.isEmpty())
                            continue;
                        itemLine(it, false);
                        addTotals(it);
                        if (it.kind >= 0) {
                            k.qtde[it.kind].add(it.quantity);
                            k.sent[it.kind].add(it.value);
                        }
                    }
                    kindSubtotals(k);
                }
                i = end;
            }
        } else if (o.sentSplit) {
            for (int i = 0; i < items.size();) {
                const int order = items[i].order;
                int end = i;
                while (end < items.size() && items[end].order == order)
                    ++end;
                if (!o.onlyPending && items[i].hasHeader)
                    headerLine(items[i]);
                k.reset();
                for (int j = i; j < end; ++j) {
                    const SoldItem& it = items[j];
                    totals_.valorTotal.add(it.value);
                    if (it.kind < 0)
                        continue;
                    k.qtde[it.kind].add(it.quantity);
                    (it.os == QLatin1String("G") ? k.sent : k.notSent)[it.kind].add(it.value);
                }
                std::array<Money, 4> pending{};
                if (o.onlyPending) {
                    pending = orderState(order).pending;
                    bool any = false;
                    for (const Money& m : pending)
                        any = any || m > Money{};
                    if (any && items[i].hasHeader)
                        headerLine(items[i]);
                }
                for (int n = 0; n < 4; ++n) {
                    if (!(k.qtde[n].value() > 0 || k.notSent[n].value() > 0))
                        continue;
                    ProductionLine l;
                    l.descri = kKindLabels[n];
                    l.qtde = k.qtde[n].value();
                    l.valorU = k.notSent[n].value();
                    l.valorT = k.sent[n].value();
                    if (!o.onlyPending || k.notSent[n].value() > 0)
                        l.pedido = 0;
                    out.write(l);
                }
                i = end;
            }
        } else {
            for (int i = 0; i < items.size();) {
                const int order = items[i].order;
                int end = i;
                while (end < items.size() && items[end].order == order)
                    ++end;
                if (items[i].hasHeader)
                    headerLine(items[i]);
                k.reset();
                for (int j = i; j < end; ++j) {
                    const SoldItem& it = items[j];
                    itemLine(it, true);
                    addTotals(it);
                    if (it.kind >= 0) {
                        k.qtde[it.kind].add(it.quantity);
                        k.sent[it.kind].add(it.value);
                    }
                }
                kindSubtotals(k);
                i = end;
            }
        }
        tr.commit();
    } catch (const kit::db::DbError& e) {
        tr.rollback();
        totals_ = {};
        kit::ui::prompts().errorWithDetail(QStringLiteral("Houve erro na gravação!"), e.detail());
        return false;
    }
    return true;
}

}  // namespace operations::production
