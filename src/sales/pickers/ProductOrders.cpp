/*
 * Lists the order lines of one product through a single data set, either for a typed period or in
 * full. Both listings close the set, swap its SQL, bind and reopen it, so each replaces the one
 * before. The period listing also walks its rows to add up area and amount.
 */
#include "sales/pickers/ProductOrders.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace sales::pickers {

namespace {

// Ends inside the WHERE clause, so each caller appends its text with a leading space.
const QString kOrderLines = QStringLiteral(
    "Select I_VENDAS, N_VENDAS, DATA, COD_PRODUTO, DESCRICAO, AMBIENTE, QTDE, QTDE_M2, PRECO_VISTA "
    "from MOVIMENTO1 Where TIPO = '2' And COD_PRODUTO = :P");

// A typed day, or nullopt for a blank or partial mask.
std::optional<QDate> typedDay(const QString& text)
{
    const auto d = kit::text::parseDate(text);
    if (!d || !d->isValid())
        return std::nullopt;
    return d;
}

QString productCode(const QVariant& product)
{
    return product.isNull() ? QString() : product.toString();
}

}  // namespace

ProductOrders::ProductOrders(kit::db::Transaction& tr) : list_(std::make_unique<kit::db::DataSet>(tr)) {}

ProductOrders::~ProductOrders() = default;

bool ProductOrders::listPeriod(const QVariant& product, const QString& from, const QString& to)
{
    // Cleared before the dates are checked, so a refused period shows no old sums.
    totalM2_ = 0;
    totalValue_ = 0;
    const auto first = typedDay(from);
    const auto last = typedDay(to);
    // Only unreadable dates are refused; a first day after the last gives an empty list and still
    // returns true.
    if (!first || !last) {
        list_->close();
        kit::ui::prompts().warning(kDataInvalida);
        return false;
    }
    list_->close();
    list_->setSql(kOrderLines + QStringLiteral(" and DATA >= :D1 and DATA <= :D2 Order By Data"));
    list_->bind(QStringLiteral("P"), productCode(product));
    list_->bind(QStringLiteral("D1"), *first);
    list_->bind(QStringLiteral("D2"), *last);
    list_->open();
    for (list_->first(); !list_->eof(); list_->next()) {
        totalM2_ += list_->field(QStringLiteral("QTDE_M2")).asDouble();
        totalValue_ += list_->field(QStringLiteral("PRECO_VISTA")).money();
    }
    // The summing loop leaves the cursor past the end.
    list_->first();
    return true;
}

void ProductOrders::listAll(const QVariant& product)
{
    list_->close();
    list_->setSql(kOrderLines + QStringLiteral(" Order By Data"));
    list_->bind(QStringLiteral("P"), productCode(product));
    list_->open();
    // Rows are in date order, so this is the latest one.
    list_->last();
}

void ProductOrders::close()
{
    list_->close();
}

}  // namespace sales::pickers
