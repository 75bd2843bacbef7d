#include "operations/production/ServiceOrderAnalysis.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace operations::production {

using kit::db::Query;
using kit::text::Money;
using Option = AnalysisOptions::Option;

double discountPercent(Money valor, Money desconto)
{
    const Money gross = (valor + desconto).rounded(kit::text::kCents);
    if (gross.isZero())
        return 0;
    return kit::text::roundHalfUp(100.0 - valor / gross * 100.0, 2);
}

QString analysisTitle(Option option, int kind)
{
    static const char* const production[3][5] = {
        {"Relação de Materiais, Prod. Revenda, Serviços e Mão de Obra em Produção", "Relação de Materiais em Produção",
         "Relação de Prod. Revenda em Produção", "Relação de Serviços em Produção",
         "Relação de Mão de Obra em Produção"},
        {"Relação de Materiais, Prod. Revenda, Serviços e Mão de Obra Produzidos", "Relação de Materiais Produzidos",
         "Relação de Prod. Revenda Produzidos", "Relação de Serviços Produzidos", "Relação de Mão de Obra Produzidos"},
        {"Relação de Materiais, Prod. Revenda, Serviços e Mão de Obra em Produção e Produzidos",
         "Relação de Materiais em Produção e Produzidos", "Relação de Prod. Revenda em Produção e Produzidos",
         "Relação de Serviços em Produção e Produzidos", "Relação de Mão de Obra em Produção e Produzidos"}};
    static const char* const delivery[3][3] = {
        {"Relação de Materiais, Prod. Revenda a Entregar", "Relação de Materiais a Entregar",
         "Relação de Prod. Revenda a Entregar"},
        {"Relação de Materiais, Prod. Revenda Entregues", "Relação de Materiais Entregues",
         "Relação de Prod. Revenda Engregues"},
        {"Relação de Materiais, Prod. Revenda Entregues e a Entregar", "Relação de Materiais Entregues e a Entregar",
         "Relação de Prod. Revenda Engregues e a Entregar"}};
    const int o = static_cast<int>(option);
    if (kind < 0 || kind > 4)
        return {};
    if (o < 3)
        return QString::fromUtf8(production[o][kind]);
    return kind <= 2 ? QString::fromUtf8(delivery[o - 3][kind]) : QString();
}

ServiceOrderAnalysis::ServiceOrderAnalysis(kit::db::Database& db, int user) : db_(db), user_(user) {}

namespace {

// The header columns a copy carries over unchanged.
const QStringList kCopiedColumns = {
    QStringLiteral("CODIGO"),       QStringLiteral("TIPO"),           QStringLiteral("TIPO_V"),
    QStringLiteral("CODCLI"),       QStringLiteral("NOMCLI"),         QStringLiteral("VENDEDOR"),
    QStringLiteral("REP_COM"),      QStringLiteral("ARQUITETO"),      QStringLiteral("TIPO_ATEND"),
    QStringLiteral("ENTREGA"),      QStringLiteral("DT_ENTREGA"),     QStringLiteral("CT_ENTREGA"),
    QStringLiteral("OBS"),          QStringLiteral("DESCONTO"),       QStringLiteral("MAODEOBRA"),
    QStringLiteral("COMISSAO_ARQ"), QStringLiteral("COMISSAO_VEN"),   QStringLiteral("DATA_PGTO"),
    QStringLiteral("VALOR_PGTO"),   QStringLiteral("HIST_PGTO"),      QStringLiteral("TIPO_PGTO"),
    QStringLiteral("IND_COMARQ"),   QStringLiteral("DATA_COLOCACAO"), QStringLiteral("N_VENDA"),
    QStringLiteral("SEQUENCIA")};

// The item columns step 2 reads, in this order (read by position). The
// item's date only orders the items: it is read as its text
// ("2024-03-05 10:00:00.0000"), which orders as the date does and costs far
// less to read than a date, and the items are ordered here rather than by
// the server.
const QString kItemColumns = QStringLiteral(
    "i.N_VENDAS, i.I_VENDAS, cast(i.DATA as varchar(24)), i.TIPO_ITEM, i.COD_PRODUTO, i.DESCRICAO, i.UM, i.QTDE, "
    "i.QTDE_M2, i.TOTAL_VISTA, i.DT_CONCLUSAO, i.TIPO");
enum ItemColumn {
    cNVendas,
    cIVendas,
    cData,
    cTipoItem,
    cCodProduto,
    cDescricao,
    cUm,
    cQtde,
    cQtdeM2,
    cTotal,
    cConclusion,
    cTipo
};

// An item of a listed order.
struct Item {
    int key = 0;
    QString data;  // as text; empty for null, which the lists order first
    QString tipoItem;
    bool tipoItemNull = true;
    int kind = -1;
    QString codProduto, descricao, um;
    QDateTime conclusion;
    double quantity = 0;  // QTDE_M2 for raw material, QTDE otherwise
    Money total;
};

Item itemOf(const Query& q)
{
    Item r;
    r.key = q.field(cIVendas).asInt();
    r.data = q.field(cData).asString();
    // An item picked while its product was out of use (kind "5") is
    // listed, ordered, filtered and totalled as raw material, as it was sold.
    const kit::db::Field kind = q.field(cTipoItem);
    r.tipoItemNull = kind.isNull();
    r.tipoItem = sales::soldKind(kind.asString());
    r.kind = kindIndex(r.tipoItem);
    r.codProduto = q.field(cCodProduto).asString().trimmed();
    r.descricao = q.field(cDescricao).asString();
    r.um = q.field(cUm).asString();
    r.conclusion = q.field(cConclusion).asDateTime();
    r.quantity = r.kind == 0 ? q.field(cQtdeM2).asDouble() : q.field(cQtde).asDouble();
    r.total = q.field(cTotal).money();
    return r;
}

// An order's items in the list's order: by date, kind and key (per-order
// list) or by date and key (per-product list).
void sortItems(QVector<Item>& items, bool byKind)
{
    std::sort(items.begin(), items.end(), [byKind](const Item& a, const Item& b) {
        if (const int d = a.data.compare(b.data))
            return d < 0;
        if (byKind && (a.tipoItemNull != b.tipoItemNull || a.tipoItem != b.tipoItem))
            return a.tipoItemNull != b.tipoItemNull ? a.tipoItemNull : a.tipoItem < b.tipoItem;
        return a.key < b.key;
    });
}

// Step 1's passes: which rows cause a copy and which header date it takes.
struct CopyPass {
    QString sql;         // header CODIGO with the causing item's I_DT_CONCLUSAO
    QString dateColumn;  // header column that dates the copy
};

QList<CopyPass> passesOf(Option option)
{
    // Items name their header by N_VENDAS; the header itself is read by the
    // copy, on the server.
    const QString byItem = QStringLiteral(
        "select i.N_VENDAS as CODIGO, i.DT_CONCLUSAO as I_DT_CONCLUSAO from MOVENTREGA1 i where %1 "
        "order by i.N_VENDAS, i.DATA, i.I_VENDAS");
    // A delivery order copied by its header takes the conclusion date of its
    // first item by date.
    const QString byHeader = QStringLiteral(
        "select e.CODIGO, (select first 1 f.DT_CONCLUSAO from MOVENTREGA1 f where f.N_VENDAS = e.CODIGO order by "
        "f.DATA, f.I_VENDAS) as I_DT_CONCLUSAO from MOVENTREGA e where %1 and exists (select 1 from MOVENTREGA1 x "
        "where x.N_VENDAS = e.CODIGO) order by e.CODIGO");
    const CopyPass notProduced{
        byItem.arg(QStringLiteral("i.TIPO = '1' and i.DATA >= :de and i.DATA < :ate and i.DT_CONCLUSAO is null")),
        QStringLiteral("DATA")};
    const CopyPass produced{
        byItem.arg(QStringLiteral("i.TIPO = '1' and i.DT_CONCLUSAO >= :de and i.DT_CONCLUSAO < :ate")),
        QStringLiteral("DT_CONCLUSAO")};
    switch (option) {
    case Option::NotProduced: return {notProduced};
    case Option::Produced: return {produced};
    case Option::AllProduction: return {notProduced, produced};
    case Option::ToDeliver:
        return {{byHeader.arg(QStringLiteral("e.TIPO = '2' and e.DATA >= :de and e.DATA < :ate and e.DT_ENTREGA is "
                                             "null")),
                 QStringLiteral("DATA")}};
    case Option::Delivered:
        return {{byHeader.arg(QStringLiteral("e.TIPO = '2' and e.DT_ENTREGA >= :de and e.DT_ENTREGA < :ate")),
                 QStringLiteral("DT_ENTREGA")}};
    case Option::AllDelivery: break;
    }
    return {{byItem.arg(QStringLiteral("i.TIPO = '2' and i.DATA >= :de and i.DATA < :ate and i.DTENTREGA is null")),
             QStringLiteral("DATA")},
            {byItem.arg(QStringLiteral("i.TIPO = '2' and i.DTENTREGA >= :de and i.DTENTREGA < :ate")),
             QStringLiteral("DT_ENTREGA")}};
}

// The per-order lists of "Não Produzidos" and "Produzidos" list the items
// that caused the copies (by their own state and dates), with the other
// items of those orders in the same state: step 1's one read serves both.
// Empty for the lists that take every item of a kept order.
QString itemStateCondition(const AnalysisOptions& o)
{
    if (o.perProduct)
        return {};
    if (o.option == Option::NotProduced)
        return QStringLiteral("i.DATA >= :de and i.DATA < :ate and i.DT_CONCLUSAO is null");
    if (o.option == Option::Produced)
        return QStringLiteral("i.DT_CONCLUSAO >= :de and i.DT_CONCLUSAO < :ate");
    return {};
}

// Step 2: the copies an option keeps (the copies are "x").
QString keptCondition(Option option)
{
    switch (option) {
    case Option::NotProduced:
        return QStringLiteral("x.TIPO = '1' and x.DATA >= :de and x.DATA < :ate and x.DT_CONCLUSAO is null");
    case Option::Produced: return QStringLiteral("x.TIPO = '1' and x.DT_CONCLUSAO >= :de and x.DT_CONCLUSAO < :ate");
    case Option::AllProduction: return QStringLiteral("x.TIPO = '1' and x.DATA >= :de and x.DATA < :ate");
    case Option::ToDeliver:
        return QStringLiteral("x.TIPO = '2' and x.DATA >= :de and x.DATA < :ate and x.DT_ENTREGA is null");
    case Option::Delivered: return QStringLiteral("x.TIPO = '2' and x.DT_ENTREGA >= :de and x.DT_ENTREGA < :ate");
    case Option::AllDelivery: break;
    }
    return QStringLiteral("x.TIPO = '2' and x.DATA >= :de and x.DATA < :ate");
}

// A kept copy, in the list's order.
struct Header {
    int codigo = 0, nVenda = 0;
    QString sequencia, nomcli;
    QDateTime data;
};

}  // namespace

bool ServiceOrderAnalysis::process(const AnalysisOptions& o)
{
    totals_ = {};
    copied_ = 0;
    kit::db::Transaction tr(db_);
    const QVariantMap period{{QStringLiteral("de"), o.from.startOfDay()},
                             {QStringLiteral("ate"), o.to.addDays(1).startOfDay()}};
    try {
        ProductionLineWriter out(tr, user_);

        // Step 1: each header once, checked in memory.
        QStringList insertCols = kCopiedColumns;
        insertCols << QStringLiteral("DATA") << QStringLiteral("VALOR") << QStringLiteral("DT_CONCLUSAO")
                   << QStringLiteral("USUARIO1");
        // The header is copied on the server, its columns never travel.
        QStringList sourceCols;
        for (const QString& c : kCopiedColumns)
            sourceCols << QStringLiteral("e.") + c;
        const QString copySql = QStringLiteral(
            "insert into X_MOVENTREGA (COD1, %1) select gen_id(GEN_X_MOVENTREGA_ID, 1), %2, e.%3, "
            "e.VALOR - cast(:pct as double precision) * e.VALOR / 100, cast(:DT_CONCLUSAO as timestamp), "
            "cast(:USUARIO1 as integer) from MOVENTREGA e where "
            "e.CODIGO = :c");
        Query order(tr, QStringLiteral("select VALOR, DESCONTO from MOVIMENTO where CODIGO = :c"));
        QHash<int, double> percentOf;  // sales order -> discount percentage
        auto percent = [&](int nVenda) {
            auto it = percentOf.find(nVenda);
            if (it != percentOf.end())
                return *it;
            double pct = 0;
            order.bind(QStringLiteral("c"), nVenda);
            order.open();
            if (!order.eof())
                pct = discountPercent(order.field(QStringLiteral("VALOR")).money(),
                                      order.field(QStringLiteral("DESCONTO")).money());
            order.close();
            percentOf.insert(nVenda, pct);
            return pct;
        };
        Query salesOrder(tr, QStringLiteral("select N_VENDA from MOVENTREGA where CODIGO = :c"));
        auto salesOrderOf = [&](int codigo) {
            salesOrder.bind(QStringLiteral("c"), codigo);
            salesOrder.open();
            const int n = salesOrder.eof() ? 0 : salesOrder.field(QStringLiteral("N_VENDA")).asInt();
            salesOrder.close();
            return n;
        };
        // The candidates of every pass are read first, so the progress knows
        // its end; a header is copied at its first candidate only.
        struct Candidate {
            int pass;
            int codigo;
            QVariant conclusion;
        };
        const QVector<CopyPass> passes = passesOf(o.option);
        QVector<Candidate> candidates;
        // Step 2's items by order, where step 1's read holds them.
        const QString stateCondition = itemStateCondition(o);
        const QString kindText = o.kind >= 1 && o.kind <= 4 ? QString::number(o.kind) : QString();
        QHash<int, QVector<Item>> itemsOf;
        if (!stateCondition.isEmpty()) {
            // Items of other types on a service order are listed, never copied.
            Query q(tr, QStringLiteral("select %1 from MOVENTREGA1 i where %2 and (i.TIPO = '1' or (i.TIPO is "
                                       "distinct from '1' and exists (select 1 from MOVENTREGA e where e.CODIGO = "
                                       "i.N_VENDAS and e.TIPO = '1')))")
                            .arg(kItemColumns, stateCondition));
            q.bindAll(period);
            struct Caused {
                bool noOrder;
                int codigo;
                QString data;
                int key;
                QVariant conclusion;
            };
            QVector<Caused> caused;
            for (q.open(); !q.eof(); q.next()) {
                const bool noOrder = q.field(cNVendas).isNull();
                if (q.field(cTipo).value().toString() == QLatin1String("1"))
                    caused.push_back({noOrder, q.field(cNVendas).asInt(), q.field(cData).asString(),
                                      q.field(cIVendas).asInt(), q.field(cConclusion).value()});
                if (noOrder)
                    continue;
                Item r = itemOf(q);
                if (kindText.isEmpty() || (!r.tipoItemNull && r.tipoItem == kindText))
                    itemsOf[q.field(cNVendas).asInt()].push_back(std::move(r));
            }
            // The copying items in the pass' order: by order, date and key.
            std::sort(caused.begin(), caused.end(), [](const Caused& a, const Caused& b) {
                if (a.noOrder != b.noOrder)
                    return a.noOrder;
                if (a.codigo != b.codigo)
                    return a.codigo < b.codigo;
                if (const int d = a.data.compare(b.data))
                    return d < 0;
                return a.key < b.key;
            });
            for (const Caused& c : std::as_const(caused))
                candidates.push_back({0, c.codigo, c.conclusion});
        } else {
            for (int n = 0; n < passes.size(); ++n) {
                Query q(tr, passes[n].sql);
                q.bindAll(period);
                for (q.open(); !q.eof(); q.next())
                    candidates.push_back({n, q.field(QStringLiteral("CODIGO")).asInt(),
                                          q.field(QStringLiteral("I_DT_CONCLUSAO")).value()});
            }
        }
        // The user's old copies go after that read, and the old lines after
        // step 2's read: the rows the previous run deleted are still being
        // cleaned away meanwhile.
        kit::db::execute(tr, QStringLiteral("delete from X_MOVENTREGA where USUARIO1 = :u"),
                         {{QStringLiteral("u"), user_}});
        std::vector<std::unique_ptr<Query>> copies;
        for (const CopyPass& pass : passes)
            copies.push_back(
                std::make_unique<Query>(tr, copySql.arg(insertCols.join(QStringLiteral(", ")),
                                                        sourceCols.join(QStringLiteral(", ")), pass.dateColumn)));
        const int total1 = static_cast<int>(candidates.size());
        if (step1_)
            step1_(0, total1);
        QSet<int> seen;
        for (int n = 0; n < total1; ++n) {
            const Candidate& c = candidates[n];
            if (!seen.contains(c.codigo)) {
                seen.insert(c.codigo);
                Query& copy = *copies[c.pass];
                copy.bind(QStringLiteral("c"), c.codigo);
                copy.bind(QStringLiteral("pct"), o.consDesc ? percent(salesOrderOf(c.codigo)) : 0.0);
                copy.bind(QStringLiteral("DT_CONCLUSAO"), c.conclusion);
                copy.bind(QStringLiteral("USUARIO1"), user_);
                copied_ += copy.exec();
            }
            if (step1_)
                step1_(n + 1, total1);
        }

        // Step 2: the copies the option keeps, in their date order, each
        // with its items.
        QVariantMap params = period;
        params.insert(QStringLiteral("u"), user_);
        QString kept = keptCondition(o.option);
        if (o.pedido) {
            kept += QStringLiteral(" and x.N_VENDA = :pedido");
            params.insert(QStringLiteral("pedido"), *o.pedido);
        }
        if (stateCondition.isEmpty()) {
            // Every item of the kept copies, by key.
            Query q(tr, QStringLiteral("select %1 from X_MOVENTREGA x join MOVENTREGA1 i on i.N_VENDAS = x.CODIGO "
                                       "where x.USUARIO1 = :u and %2%3")
                            .arg(kItemColumns, kept,
                                 kindText.isEmpty()
                                     ? QString()
                                     : QStringLiteral(" and %1 = '%2'")
                                           .arg(sales::soldKindOf(QStringLiteral("i.TIPO_ITEM")), kindText)));
            q.bindAll(params);
            for (q.open(); !q.eof(); q.next())
                itemsOf[q.field(cNVendas).asInt()].push_back(itemOf(q));
        }
        QVector<Header> headers;
        {
            Query q(tr, QStringLiteral("select x.CODIGO, x.N_VENDA, x.SEQUENCIA, x.DATA, x.NOMCLI from X_MOVENTREGA x "
                                       "where x.USUARIO1 = :u and %1 order by x.DATA, x.COD1")
                            .arg(kept));
            q.bindAll(params);
            for (q.open(); !q.eof(); q.next())
                if (itemsOf.contains(q.field(0).asInt()))
                    headers.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(),
                                       q.field(4).asString(), q.field(3).asDateTime()});
        }
        out.clear();

        // Step 2 runs over the copies; those the option leaves out are
        // counted at the end.
        int listed = 0;
        if (step2_)
            step2_(0, copied_);

        if (o.perProduct) {
            Query desc(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"));
            QVector<ProductionLine> products;
            // Each line adds its items as the totals do, each to the cent,
            // so the lines printed add up to the totals under them.
            QVector<std::pair<TwoDecimals, TwoDecimals>> sums;
            QHash<QString, int> byCode;
            for (const Header& h : std::as_const(headers)) {
                QVector<Item>& items = itemsOf[h.codigo];
                sortItems(items, false);
                if (step2_)
                    step2_(++listed, copied_);
                for (const Item& r : std::as_const(items)) {
                    auto it = byCode.find(r.codProduto);
                    if (it == byCode.end()) {
                        ProductionLine l;
                        l.codpro = productCode(r.codProduto);
                        l.descri = r.descricao;
                        if (l.codpro) {
                            desc.bind(QStringLiteral("c"), *l.codpro);
                            desc.open();
                            if (!desc.eof())
                                l.descri = desc.field(QStringLiteral("DESCRICAO")).asString();
                            desc.close();
                        }
                        l.qtde = 0.0;
                        l.valorT = Money();
                        products.push_back(l);
                        sums.push_back({});
                        it = byCode.insert(r.codProduto, static_cast<int>(products.size() - 1));
                    }
                    ProductionLine& l = products[*it];
                    auto& [qtde, value] = sums[*it];
                    l.un = r.um;
                    l.pedido = r.kind + 1;
                    qtde.add(r.quantity);
                    value.add(r.total);
                    l.qtde = qtde.value();
                    l.valorT = value.money();
                    (r.kind == 0 ? totals_.qtdeM2 : totals_.qtdeOutros).add(r.quantity);
                    totals_.valorTotal.add(r.total);
                }
            }
            for (const ProductionLine& l : products)
                out.write(l);
        } else {
            std::array<TwoDecimals, 4> qtde, value;
            for (const Header& h : std::as_const(headers)) {
                QVector<Item>& items = itemsOf[h.codigo];
                sortItems(items, true);
                if (step2_)
                    step2_(++listed, copied_);
                const QDateTime when = o.option == Option::Produced ? items.first().conclusion : h.data;
                ProductionLine head;
                head.pedido = h.codigo;
                head.cliente = QString::number(h.nVenda) + QStringLiteral("/") + h.sequencia + QStringLiteral(" - ") +
                               when.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + h.nomcli;
                out.write(head);
                const double pct = o.consDesc ? percent(h.nVenda) : 0.0;
                for (int k = 0; k < 4; ++k) {
                    qtde[k].reset();
                    value[k].reset();
                }
                for (const Item& r : std::as_const(items)) {
                    Money v = r.total;
                    if (pct > 0)
                        v -= v.percent(pct);
                    ProductionLine l;
                    l.codpro = productCode(r.codProduto);
                    l.descri = r.descricao;
                    l.un = r.um;
                    l.qtde = r.quantity;
                    l.valorT = v;
                    out.write(l);
                    (r.kind == 0 ? totals_.qtdeM2 : totals_.qtdeOutros).add(r.quantity);
                    totals_.valorTotal.add(v);
                    if (r.kind >= 0) {
                        qtde[r.kind].add(r.quantity);
                        value[r.kind].add(v);
                    }
                }
                for (int k = 0; k < 4; ++k)
                    if (qtde[k].value() > 0)
                        out.write({.pedido = 0,
                                   .descri = kKindLabels[k],
                                   .qtde = qtde[k].value(),
                                   .valorU = Money(),
                                   .valorT = value[k].money()});
            }
        }
        if (step2_)
            step2_(copied_, copied_);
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
