/*
 * Turns the confirmed rows of a work list into priced items of a sale. For each marked row
 * expandIntoSale() finds the product and the service group in the sale's catalogue, gathers a
 * PricingInput from them and lets priceExpandedItem() work out the price before the new row is
 * filled. The pricing touches no data set, so it can be followed from its input alone. All rows
 * are written in one transaction, and products that are not found are collected for
 * missingProductsText().
 */
#include "sales/modules/ModuleExpansion.h"

#include "sales/form/SalesData.h"
#include "sales/modules/ModuleRows.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

namespace sales::modules {

using kit::text::kCents;

namespace {

// A code of the module's item as the catalogue keys it (null when it names
// none).
QVariant codeOf(const QString& text)
{
    // toInt returns 0 on failure, so `ok` is what keeps an empty or non-numeric text from passing
    // as code 0.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace

ExpandedPrice priceExpandedItem(const PricingInput& in)
{
    // The price is rounded to cents before anything is multiplied, so each total agrees with the
    // unit price stored beside it.
    const Money b = in.base.rounded(kCents);
    if (in.linha.trimmed() != QLatin1String("1"))
        return {b, b.times(in.quantity, kCents)};
    // expandIntoSale() sets hasIndex as soon as the group's row is found, so the test on `indice`
    // is what sends a zero or negative index to the plain price.
    if (!in.indSer || !in.hasIndex || in.indice <= 0)
        return {b, b.times(in.m2, kCents)};
    if (in.um.trimmed() == QLatin1String("ML")) {
        // With a price of 100.00, index 10, quantity 2 and length 3, the unit price is 10.00 and
        // the total 10.00 x 6 = 60.00.
        const Money unit = b.percent(in.indice, kCents);
        return {unit, unit.times(in.quantity * in.length, kCents)};
    }
    // With a price of 100.00, index 10 and 1.5 m², the unit price is 110.00 and the total 165.00.
    const Money unit = (b + b.percent(in.indice, kCents)).rounded(kCents);
    return {unit, unit.times(in.m2, kCents)};
}

ExpansionResult expandIntoSale(const kit::db::DataSet& work, SaleItems& sale, const QString& room,
                               const std::function<void(int done, int total)>& progress)
{
    ExpansionResult result;
    kit::db::DataSet& items = *sale.items;
    kit::db::Transaction& tr = items.transaction();
    // What the sales form wrote so far is its own, apart from this action.
    if (tr.isActive())
        tr.commitRetaining();
    const int total = work.isActive() ? work.recordCount() : 0;
    SalesData& catalogue = *sale.catalogue;
    kit::db::DataSet& products = catalogue.Qy_Produtos;
    kit::db::DataSet& groups = catalogue.Qy_Servico;
    // Shared by the product and group lookups of every row, so it must stay outside the loop.
    SalesData::CatalogueRun run;
    result.written = kit::ui::writeOrTell(
        tr,
        [&] {
            for (int count = 0; count < total; ++count) {
                auto value = [&](const char* c) { return work.fieldAt(count, QLatin1String(c)).value(); };
                // Reported before the row is examined, so skipped rows count too and the progress
                // reaches `total`.
                if (progress)
                    progress(count + 1, total);
                if (work.fieldAt(count, QStringLiteral("MARCA")).asString() != QLatin1String("X"))
                    continue;
                const QString code = work.fieldAt(count, QStringLiteral("COD_PRODUTO")).asString();
                const QVariant productCode = codeOf(code);
                // A code that is not a number is never looked up; the item is listed as missing
                // like one whose product is gone.
                if (productCode.isNull() || !catalogue.standInCatalogue(products, productCode, &run)) {
                    result.missing << code + QStringLiteral(" - ") +
                                          work.fieldAt(count, QStringLiteral("DESCRICAO")).asString();
                    continue;
                }
                // The product's row is read where the lookup left the list,
                // before the group's lookup may read the catalogue again.
                PricingInput in;
                in.linha = products.field(QStringLiteral("LINHA")).asString();
                in.base = products.field(sale.specialClient ? QStringLiteral("PR_VENDA_E") : QStringLiteral("VL_VENDA"))
                              .money();
                const QVariant groupCode = codeOf(work.fieldAt(count, QStringLiteral("ITEM_SERV")).asString());
                // A group that is not found does not stop the item: it is added at the plain
                // price, without an index.
                in.hasIndex = !groupCode.isNull() && catalogue.standInCatalogue(groups, groupCode, &run);
                if (in.hasIndex) {
                    in.indice = groups.field(QStringLiteral("INDICE")).asDouble();
                    in.um = groups.field(QStringLiteral("UM")).asString();
                }
                in.indSer = sale.indSer;
                in.quantity = work.fieldAt(count, QStringLiteral("QTDE")).asDouble();
                in.m2 = work.fieldAt(count, QStringLiteral("QTDE_M2")).asDouble();
                in.length = work.fieldAt(count, QStringLiteral("COMPRIMENTO")).asDouble();
                const ExpandedPrice price = priceExpandedItem(in);

                items.append();
                // The plain copy comes first so that the values set after it win for any column
                // named in both.
                for (const QString& c : expandedItemColumns())
                    items.setValue(c, work.fieldAt(count, c).value());
                const QVariant data = value("DATA");
                items.setValue(QStringLiteral("DATA"), data.isNull() ? QVariant() : QVariant(data.toDateTime().date()));
                // The kind goes back where the sale keeps it.
                items.setValue(QStringLiteral("TIPO_ITEM"), value("LINHA"));
                // Both halves of the exchange are read from `work`, so the first assignment cannot
                // spoil the second.
                items.setValue(QStringLiteral("LINHA"), value("TIPO_ITEM"));
                // This is the row's position in `work`, counting rows left out: if only the first
                // and third are marked, they get 0 and 2.
                items.setValue(QStringLiteral("COD2"), count);
                items.setValue(QStringLiteral("PRECO_UNIT"), price.unitPrice);
                items.setValue(QStringLiteral("PRECO_VISTA"), price.total);
                items.setValue(QStringLiteral("TOTAL_VISTA"), price.total);
                items.setValue(QStringLiteral("AMBIENTE"), room);
                items.setValue(QStringLiteral("USUARIO"), sale.user);
                items.post();
                // Counted at the post, before the commit, so the figure stands for rows in the
                // sale only when `written` is true.
                ++result.added;
            }
        },
        kit::ui::KeepOpen::Yes);
    // A failure between append and post leaves a half-filled row, which is dropped here.
    if (!result.written && items.isEditing())
        items.cancel();
    return result;
}

// Gives one product per line under the heading; an empty list would give the heading alone.
QString missingProductsText(const QStringList& missing)
{
    return QStringLiteral("Produto não encontrado no cadastro; o item não foi incluído:\n") +
           missing.join(QLatin1Char('\n'));
}

}  // namespace sales::modules
