// The save of a budget derived with updated values: every item priced again
// from the catalogue before its RT and totals are worked out.
#include "sales/save/SalesSave.h"

#include "sales/load/SoldKind.h"
#include "sales/save/Repricing.h"
#include "sales/save/SavePrepared.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"

namespace sales::save {

using kit::db::Query;

void SalesSave::repriceItems(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p)
{
    const SalesParams& sp = params_;
    Money localityIndex;
    if (!doc.locality.trimmed().isEmpty())
        localityIndex = Money::fromVariant(
            kit::db::scalar(tr, QStringLiteral("select first 1 INDICE from LOCALIDADE where DESCRICAO = :d"),
                            {{QStringLiteral("d"), doc.locality.trimmed()}}));
    Query prod(tr, QStringLiteral("select VL_VENDA, PR_VENDA_E, BCFP, CUSTO, PERDA, FRETE, DESCRICAO, LINHA "
                                  "from PRODUTOS where CODIGO = :c"));
    Query group(tr, QStringLiteral("select BNTO, IFP, INDICE, DESC_FRETE, UM from SERVICO where CODIGO = :c"));
    Query row(tr, QStringLiteral("select UM, DESCRICAO, LARGURA, ID_FRETE from X_MOVITEMP where COD1 = :k"));
    Query upd(tr, QStringLiteral("update X_MOVITEMP set PRECO_UNIT = :price, TOTAL_VISTA = :total, ID_FRETE = :frete, "
                                 "PR_CUSTO = :custo, PR_ICMS_D = :perda, PR_FRETE = :prfrete, DESCRICAO = :descr "
                                 "where COD1 = :k"));
    for (Item& i : p.items) {
        bool numeric = false;
        const int code = i.productCode.toInt(&numeric);
        if (!numeric)
            continue;
        prod.bind(QStringLiteral("c"), code);
        prod.open();
        if (prod.eof()) {
            // A product gone from the catalogue: the item stays as it was.
            prod.close();
            continue;
        }
        RepriceFacts f;
        f.vlVenda = prod.field(QStringLiteral("VL_VENDA")).money();
        f.prVendaE = prod.field(QStringLiteral("PR_VENDA_E")).money();
        f.bcfp = prod.field(QStringLiteral("BCFP")).asDouble();
        // A product put out of use since ("5") keeps no record of its kind:
        // the item, sold as a stone, is repriced as one.
        f.kind = catalogueKind(prod.field(QStringLiteral("LINHA")).asString(), i.it.kind);
        const QVariant cost = prod.field(QStringLiteral("CUSTO")).value();
        const QVariant loss = prod.field(QStringLiteral("PERDA")).value();
        const QVariant freight = prod.field(QStringLiteral("FRETE")).value();
        const QString name = prod.field(QStringLiteral("DESCRICAO")).asString();
        prod.close();

        row.bind(QStringLiteral("k"), i.cod1);
        row.open();
        f.itemUnit = row.field(QStringLiteral("UM")).asString();
        f.width = row.field(QStringLiteral("LARGURA")).asDouble();
        const QString description = row.field(QStringLiteral("DESCRICAO")).asString();
        const QVariant storedFreight = row.field(QStringLiteral("ID_FRETE")).value();
        row.close();

        group.bind(QStringLiteral("c"), i.itemServ);
        group.open();
        const bool hasGroup = !group.eof();
        if (hasGroup) {
            f.bnto = group.field(QStringLiteral("BNTO")).money();
            f.ifp = group.field(QStringLiteral("IFP")).asDouble();
            f.groupIndex = group.field(QStringLiteral("INDICE")).asDouble();
            f.descFrete = group.field(QStringLiteral("DESC_FRETE")).asDouble();
            f.groupUnit = group.field(QStringLiteral("UM")).asString();
        }
        group.close();
        f.qty = i.it.qty;
        f.area = i.it.area;
        f.localityIndex = localityIndex;
        f.specialTable = doc.specialTable;
        f.indSer = sp.indSer.trimmed() == QLatin1String("1");
        f.widthRuleF = sp.off1(17);
        f.localityOn = sp.on1(21);

        // Without its service group an item keeps its price (the old rule
        // gave it the previous item's); its cost and name are brought up to date.
        RepriceResult r;
        if (hasGroup)
            r = reprice(f);
        if (r.price)
            i.it.price = r.price->rounded(kit::text::kCents);
        if (r.totalVista)
            i.it.total = r.totalVista->rounded(kit::text::kCents);
        upd.bind(QStringLiteral("price"), i.it.price)
            .bind(QStringLiteral("total"), i.it.total)
            .bind(QStringLiteral("frete"), r.freight ? QVariant(*r.freight) : storedFreight)
            .bind(QStringLiteral("custo"), cost)
            .bind(QStringLiteral("perda"), loss)
            .bind(QStringLiteral("prfrete"), freight)
            .bind(QStringLiteral("descr"),
                  kit::db::shapedCut(repricedDescription(description, name), 60, "MOVIMENTO1", "DESCRICAO"))
            .bind(QStringLiteral("k"), i.cod1);
        upd.exec();
    }
}

}  // namespace sales::save
