#include "operations/production/ServiceOrderAnalysis.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

namespace operations::production {

using kit::db::Query;
using kit::text::Money;
using Option = AnalysisOptions::Option;

double discountPercent(double valor, double desconto)
{
    const double gross = kit::text::roundHalfUp(valor + desconto, 2);
    if (gross == 0)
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

// Step 1's passes: which rows cause a copy and which header date it takes.
struct CopyPass {
    QString sql;         // rows of headers (e.*) with the causing item's I_DT_CONCLUSAO
    QString dateColumn;  // header column that dates the copy
};

QString headerColumns()
{
    QStringList c;
    for (const QString& col : kCopiedColumns)
        c << QStringLiteral("e.") + col;
    c << QStringLiteral("e.DATA") << QStringLiteral("e.DT_CONCLUSAO") << QStringLiteral("e.VALOR");
    return c.join(QStringLiteral(", "));
}

QList<CopyPass> passesOf(Option option)
{
    const QString cols = headerColumns();
    const QString byItem = QStringLiteral(
                               "select %1, i.DT_CONCLUSAO as I_DT_CONCLUSAO from MOVENTREGA1 i "
                               "join MOVENTREGA e on e.CODIGO = i.N_VENDAS where %2 "
                               "order by i.N_VENDAS, i.DATA, i.I_VENDAS")
                               .arg(cols);
    // A delivery order copied by its header takes the conclusion date of its
    // first item by date.
    const QString byHeader = QStringLiteral(
                                 "select %1, (select first 1 f.DT_CONCLUSAO from MOVENTREGA1 f where f.N_VENDAS = "
                                 "e.CODIGO order by f.DATA, f.I_VENDAS) as I_DT_CONCLUSAO from MOVENTREGA e where %2 "
                                 "and exists (select 1 from MOVENTREGA1 x where x.N_VENDAS = e.CODIGO) "
                                 "order by e.CODIGO")
                                 .arg(cols);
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

// Step 2: the copies an option keeps.
QString keptCondition(Option option)
{
    switch (option) {
    case Option::NotProduced:
        return QStringLiteral("TIPO = '1' and DATA >= :de and DATA < :ate and DT_CONCLUSAO is null");
    case Option::Produced: return QStringLiteral("TIPO = '1' and DT_CONCLUSAO >= :de and DT_CONCLUSAO < :ate");
    case Option::AllProduction: return QStringLiteral("TIPO = '1' and DATA >= :de and DATA < :ate");
    case Option::ToDeliver: return QStringLiteral("TIPO = '2' and DATA >= :de and DATA < :ate and DT_ENTREGA is null");
    case Option::Delivered: return QStringLiteral("TIPO = '2' and DT_ENTREGA >= :de and DT_ENTREGA < :ate");
    case Option::AllDelivery: break;
    }
    return QStringLiteral("TIPO = '2' and DATA >= :de and DATA < :ate");
}

struct KeptHeader {
    int codigo = 0;
    int nVenda = 0;
    int sequencia = 0;
    QDateTime data;
    QString nomcli;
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
        out.clear();
        kit::db::execute(tr, QStringLiteral("delete from X_MOVENTREGA where USUARIO1 = :u"),
                         {{QStringLiteral("u"), user_}});

        // Step 1: each header once, checked in memory.
        QStringList insertCols = kCopiedColumns;
        insertCols << QStringLiteral("DATA") << QStringLiteral("VALOR") << QStringLiteral("DT_CONCLUSAO")
                   << QStringLiteral("USUARIO1");
        QStringList insertParams;
        for (const QString& c : insertCols)
            insertParams << QStringLiteral(":") + c;
        Query copy(tr, QStringLiteral("insert into X_MOVENTREGA (COD1, %1) values (gen_id(GEN_X_MOVENTREGA_ID, 1), %2)")
                           .arg(insertCols.join(QStringLiteral(", ")), insertParams.join(QStringLiteral(", "))));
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
                pct = discountPercent(order.field(QStringLiteral("VALOR")).asDouble(),
                                      order.field(QStringLiteral("DESCONTO")).asDouble());
            order.close();
            percentOf.insert(nVenda, pct);
            return pct;
        };
        QSet<int> seen;
        for (const CopyPass& pass : passesOf(o.option)) {
            Query q(tr, pass.sql);
            q.bindAll(period);
            for (q.open(); !q.eof(); q.next()) {
                const int codigo = q.field(QStringLiteral("CODIGO")).asInt();
                if (seen.contains(codigo))
                    continue;
                seen.insert(codigo);
                for (const QString& c : kCopiedColumns)
                    copy.bind(c, q.field(c).value());
                copy.bind(QStringLiteral("DATA"), q.field(pass.dateColumn).value());
                double valor = q.field(QStringLiteral("VALOR")).asDouble();
                if (o.consDesc)
                    valor -= percent(q.field(QStringLiteral("N_VENDA")).asInt()) * valor / 100.0;
                copy.bind(QStringLiteral("VALOR"), valor);
                copy.bind(QStringLiteral("DT_CONCLUSAO"), q.field(QStringLiteral("I_DT_CONCLUSAO")).value());
                copy.bind(QStringLiteral("USUARIO1"), user_);
                copy.exec();
                ++copied_;
            }
        }

        // Step 2: the copies the option keeps.
        QString keptSql = QStringLiteral(
                              "select CODIGO, N_VENDA, SEQUENCIA, DATA, NOMCLI from X_MOVENTREGA where "
                              "USUARIO1 = :u and ") +
                          keptCondition(o.option);
        QVariantMap keptParams = period;
        keptParams.insert(QStringLiteral("u"), user_);
        if (o.pedido) {
            keptSql += QStringLiteral(" and N_VENDA = :pedido");
            keptParams.insert(QStringLiteral("pedido"), *o.pedido);
        }
        QVector<KeptHeader> kept;
        {
            Query q(tr, keptSql + QStringLiteral(" order by DATA, COD1"));
            q.bindAll(keptParams);
            for (q.open(); !q.eof(); q.next())
                kept.push_back({q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("N_VENDA")).asInt(),
                                q.field(QStringLiteral("SEQUENCIA")).asInt(),
                                q.field(QStringLiteral("DATA")).asDateTime(),
                                q.field(QStringLiteral("NOMCLI")).asString()});
        }

        const QString kindCondition =
            o.kind >= 1 && o.kind <= 4 ? QStringLiteral(" and TIPO_ITEM = '%1'").arg(o.kind) : QString();
        if (o.perProduct) {
            Query items(tr, QStringLiteral("select COD_PRODUTO, DESCRICAO, UM, TIPO_ITEM, QTDE, QTDE_M2, TOTAL_VISTA "
                                           "from MOVENTREGA1 where N_VENDAS = :c") +
                                kindCondition + QStringLiteral(" order by DATA, I_VENDAS"));
            Query desc(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"));
            QVector<ProductionLine> products;
            QHash<QString, int> byCode;
            for (const KeptHeader& h : kept) {
                items.bind(QStringLiteral("c"), h.codigo);
                for (items.open(); !items.eof(); items.next()) {
                    const QString code = items.field(QStringLiteral("COD_PRODUTO")).asString().trimmed();
                    const int k = kindIndex(items.field(QStringLiteral("TIPO_ITEM")).asString());
                    auto it = byCode.find(code);
                    if (it == byCode.end()) {
                        ProductionLine l;
                        l.codpro = productCode(code);
                        l.descri = items.field(QStringLiteral("DESCRICAO")).asString();
                        if (l.codpro) {
                            desc.bind(QStringLiteral("c"), *l.codpro);
                            desc.open();
                            if (!desc.eof())
                                l.descri = desc.field(QStringLiteral("DESCRICAO")).asString();
                            desc.close();
                        }
                        l.qtde = 0.0;
                        l.valorT = 0.0;
                        products.push_back(l);
                        it = byCode.insert(code, static_cast<int>(products.size() - 1));
                    }
                    ProductionLine& l = products[*it];
                    l.un = items.field(QStringLiteral("UM")).asString();
                    l.pedido = k + 1;
                    const double quantity = k == 0 ? items.field(QStringLiteral("QTDE_M2")).asDouble()
                                                   : items.field(QStringLiteral("QTDE")).asDouble();
                    const double value = items.field(QStringLiteral("TOTAL_VISTA")).asDouble();
                    l.qtde = *l.qtde + quantity;
                    l.valorT = *l.valorT + value;
                    (k == 0 ? totals_.qtdeM2 : totals_.qtdeOutros).add(quantity);
                    totals_.valorTotal.add(value);
                }
                items.close();
            }
            for (const ProductionLine& l : products)
                out.write(l);
        } else {
            QString itemSql = QStringLiteral(
                                  "select COD_PRODUTO, DESCRICAO, UM, TIPO_ITEM, QTDE, QTDE_M2, TOTAL_VISTA, "
                                  "DT_CONCLUSAO from MOVENTREGA1 where N_VENDAS = :c") +
                              kindCondition;
            if (o.option == Option::NotProduced)
                itemSql += QStringLiteral(" and DATA >= :de and DATA < :ate and DT_CONCLUSAO is null");
            else if (o.option == Option::Produced)
                itemSql += QStringLiteral(" and DT_CONCLUSAO >= :de and DT_CONCLUSAO < :ate");
            const bool dated = o.option == Option::NotProduced || o.option == Option::Produced;
            Query items(tr, itemSql + QStringLiteral(" order by DATA, N_VENDAS, TIPO_ITEM, I_VENDAS"));
            for (const KeptHeader& h : kept) {
                items.bind(QStringLiteral("c"), h.codigo);
                if (dated)
                    items.bindAll(period);
                items.open();
                if (items.eof()) {
                    items.close();
                    continue;
                }
                const QDateTime when =
                    o.option == Option::Produced ? items.field(QStringLiteral("DT_CONCLUSAO")).asDateTime() : h.data;
                ProductionLine head;
                head.pedido = h.codigo;
                head.cliente = QString::number(h.nVenda) + QStringLiteral("/") + QString::number(h.sequencia) +
                               QStringLiteral(" - ") + when.date().toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(" - ") + h.nomcli;
                out.write(head);
                const double pct = o.consDesc ? percent(h.nVenda) : 0.0;
                std::array<TwoDecimals, 4> qtde, value;
                for (; !items.eof(); items.next()) {
                    const int k = kindIndex(items.field(QStringLiteral("TIPO_ITEM")).asString());
                    const double quantity = k == 0 ? items.field(QStringLiteral("QTDE_M2")).asDouble()
                                                   : items.field(QStringLiteral("QTDE")).asDouble();
                    Money v = items.field(QStringLiteral("TOTAL_VISTA")).money();
                    if (pct > 0)
                        v -= v.percent(pct);
                    ProductionLine l;
                    l.codpro = productCode(items.field(QStringLiteral("COD_PRODUTO")).asString());
                    l.descri = items.field(QStringLiteral("DESCRICAO")).asString();
                    l.un = items.field(QStringLiteral("UM")).asString();
                    l.qtde = quantity;
                    l.valorT = v.toDouble();
                    out.write(l);
                    (k == 0 ? totals_.qtdeM2 : totals_.qtdeOutros).add(quantity);
                    totals_.valorTotal.add(v);
                    if (k >= 0) {
                        qtde[k].add(quantity);
                        value[k].add(v);
                    }
                }
                items.close();
                for (int k = 0; k < 4; ++k)
                    if (qtde[k].value() > 0)
                        out.write({.pedido = 0,
                                   .descri = kKindLabels[k],
                                   .qtde = qtde[k].value(),
                                   .valorU = 0.0,
                                   .valorT = value[k].value()});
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
