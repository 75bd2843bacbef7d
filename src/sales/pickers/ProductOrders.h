// The orders panel of the product pickers: the order lines (MOVIMENTO1 of
// documents saved as orders, TIPO "2") that sold one product, in date order,
// with the area and amount they add up to.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/text/Money.h"

#include <QDate>
#include <memory>

namespace sales::pickers {

inline const QString kDataInvalida = QStringLiteral("Data Inválida...");

class ProductOrders {
public:
    explicit ProductOrders(kit::db::Transaction& tr);
    ~ProductOrders();

    kit::db::DataSet& list() { return *list_; }

    // "OK": the lines of the period typed as dd/mm/yyyy, both days included.
    // A period that is not two dates shows "Data Inválida..." and lists
    // nothing. Sums "Qtde M2" and "Vlr. Total".
    bool listPeriod(const QVariant& product, const QString& from, const QString& to);
    // Every line of the product, standing on the last.
    void listAll(const QVariant& product);
    void close();

    double totalM2() const { return totalM2_; }
    kit::text::Money totalValue() const { return totalValue_; }

private:
    std::unique_ptr<kit::db::DataSet> list_;
    double totalM2_ = 0;
    kit::text::Money totalValue_;
};

}  // namespace sales::pickers
