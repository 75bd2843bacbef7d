/*
 * Gives a new unit price to a user's scratch items of one material. openingRefusal says beforehand
 * whether the change may be opened, and apply does the work without asking it again. apply reads
 * the product, then gathers the items in memory, works out each one with newUnitPrice from its
 * service group and the shop's settings, and writes it back. All updates share one transaction, so
 * the items change together or not at all.
 */
#include "sales/tools/UnitPriceChange.h"

#include "sales/load/SoldKind.h"
#include "sales/tools/UnitPriceRule.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QHash>
#include <QVariant>
#include <optional>
#include <vector>

namespace sales {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

struct PriceChangeGroup {
    double index = 0;
    QString unit;
    Money addition;
};

// An item as read before any update. Price and total stay QVariant so that a null can be written
// back as null when the rule gives no new value.
struct PriceChangeRow {
    QVariant cod1;
    QVariant itemServ;
    QString unit;
    double length = 0;
    double width = 0;
    double quantity = 0;
    QVariant price;
    QVariant totalPrazo;
    QString kind;  // LINHA, the kind the item was picked as
};

// Empty both for an item without a group code and for a code SERVICO does not have; apply treats
// the two alike.
std::optional<PriceChangeGroup> findPriceChangeGroup(Transaction& tr, const QVariant& code)
{
    if (code.isNull())
        return std::nullopt;
    Query q(tr, QStringLiteral("select INDICE, UM, BNTO from SERVICO where CODIGO = :cod"));
    q.bind(QStringLiteral("cod"), code).open();
    if (q.eof())
        return std::nullopt;
    return PriceChangeGroup{q.field(QStringLiteral("INDICE")).asDouble(), q.field(QStringLiteral("UM")).asString(),
                            q.field(QStringLiteral("BNTO")).money()};
}

}  // namespace

// The switch is tested first, so with it off even a master is refused; with it on, a master skips
// the price test.
QString UnitPriceChange::openingRefusal(const QString& materialCode, bool priceEditSwitch, bool master) const
{
    if (!priceEditSwitch)
        return kOpcaoNaoAutorizada;
    if (master)
        return {};
    Transaction tr(db_);
    // Only the first item in this order is tested, not every item of the material. A price of
    // exactly 6 still passes, 6.01 is refused.
    Query q(tr, QStringLiteral("select first 1 PRECO_UNIT from X_MOVITEMP where USUARIO = :u and COD_PRODUTO = :cod "
                               "order by AMBIENTE, COD2, COD1"));
    q.bind(QStringLiteral("u"), user_).bind(QStringLiteral("cod"), materialCode).open();
    // With no item of the material there is nothing the change could touch.
    if (!q.eof() && q.field(QStringLiteral("PRECO_UNIT")).money() > Money(6))
        return kPrecoNaoPodeSerAlterado;
    return {};
}

ToolOutcome UnitPriceChange::apply(const QString& materialCode, Money newPrice, const UnitPriceSettings& s) const
{
    // The product is looked up by the trimmed number, while the items are matched and written with
    // the code as given. A code that is no integer ends with 0 rows, not with a refusal.
    bool numeric = false;
    const int productCode = materialCode.trimmed().toInt(&numeric);
    if (!numeric)
        return ToolOutcome::wrote(0);

    Transaction tr(db_, kit::db::EndAction::Rollback);
    Query product(tr, QStringLiteral("select LINHA, APLICACAO, CUSTO from PRODUTOS where CODIGO = :cod"));
    product.bind(QStringLiteral("cod"), productCode).open();
    if (product.eof())
        return ToolOutcome::wrote(0);
    const bool productX = product.field(QStringLiteral("APLICACAO")).asString() == QLatin1String("X");
    const QString productKind = product.field(QStringLiteral("LINHA")).asString();
    // Kept as a QVariant so that a product without a cost writes null into PR_CUSTO, not zero.
    const QVariant cost = product.value(QStringLiteral("CUSTO"));

    // The items are gathered and the cursor closed before the first update, so the loop never
    // reads from the table while it is changing it.
    std::vector<PriceChangeRow> rows;
    Query read(tr, QStringLiteral("select COD1, ITEM_SERV, UM, COMPRIMENTO, LARGURA, QTDE, PRECO_UNIT, TOTAL_PRAZO, "
                                  "LINHA from X_MOVITEMP where USUARIO = :u and COD_PRODUTO = :cod "
                                  "order by AMBIENTE, JUNTA, COD1"));
    read.bind(QStringLiteral("u"), user_).bind(QStringLiteral("cod"), materialCode);
    for (read.open(); !read.eof(); read.next()) {
        rows.push_back({read.value(QStringLiteral("COD1")), read.value(QStringLiteral("ITEM_SERV")),
                        read.field(QStringLiteral("UM")).asString(),
                        read.field(QStringLiteral("COMPRIMENTO")).asDouble(),
                        read.field(QStringLiteral("LARGURA")).asDouble(), read.field(QStringLiteral("QTDE")).asDouble(),
                        read.value(QStringLiteral("PRECO_UNIT")), read.value(QStringLiteral("TOTAL_PRAZO")),
                        read.field(QStringLiteral("LINHA")).asString()});
    }
    read.close();

    // These terms are the same for every item. The object is reused in the loop below, so each
    // term that depends on the item or its group must be set again on every pass, or the previous
    // item's value would carry over.
    UnitPriceTerms terms;
    terms.somenteDoAmbiente = s.somenteDoAmbiente;
    terms.indSer = s.indSer;
    terms.productX = productX;
    terms.localityIndex = s.localityIndex;
    terms.specialTable = s.specialTable;
    terms.widthInML = s.widthInML;
    terms.newPrice = newPrice;

    // Each group is read once however many items share it. A group that was not found is
    // remembered too, as an empty optional, and items without a code share the empty key.
    QHash<QString, std::optional<PriceChangeGroup>> groups;
    Query write(tr, QStringLiteral("update X_MOVITEMP set COD_PRODUTO = :cod, PRECO_UNIT = :preco, "
                                   "TOTAL_PRAZO = :prazo, PR_CUSTO = :custo where COD1 = :cod1"));
    for (const PriceChangeRow& row : rows) {
        const QString groupKey = row.itemServ.isNull() ? QString() : row.itemServ.toString();
        if (!groups.contains(groupKey))
            groups.insert(groupKey, findPriceChangeGroup(tr, row.itemServ));
        // value() returns a copy, whose life this reference extends to the end of the pass.
        const std::optional<PriceChangeGroup>& group = groups.value(groupKey);
        terms.groupFound = group.has_value();
        // Without a group the terms fall back to zero and an empty unit, so nothing of the
        // previous item's group remains.
        terms.groupIndex = group ? group->index : 0;
        terms.groupUnit = group ? group->unit : QString();
        terms.groupAddition = group ? group->addition : Money(0);
        // A stone whose product was put out of use since ("Desativar" writes
        // "5" over its line) keeps the locality freight: the item says what
        // it was sold as.
        terms.locality = s.localityFreight && catalogueKind(productKind, row.kind) == QLatin1String("1");
        terms.itemUnit = row.unit;
        // The area covers the whole quantity: 2.00 by 0.60 with 3 pieces gives 3.60. A zero in any
        // of the three gives 0.
        terms.area = row.length * row.width * row.quantity;
        terms.width = row.width;

        // The rule may leave the price or the total unset, and the item then keeps the value it
        // was read with. The cost is written in either case.
        const UnitPriceResult r = newUnitPrice(terms);
        write.bind(QStringLiteral("cod"), materialCode)
            .bind(QStringLiteral("preco"), r.price ? QVariant(*r.price) : row.price)
            .bind(QStringLiteral("prazo"), r.totalPrazo ? QVariant(*r.totalPrazo) : row.totalPrazo)
            .bind(QStringLiteral("custo"), cost)
            .bind(QStringLiteral("cod1"), row.cod1)
            .exec();
    }
    tr.commit();
    // Counts every item written, including those whose price stayed as it was.
    return ToolOutcome::wrote(int(rows.size()));
}

}  // namespace sales
