// The exchange picker's list (TF_Pestroca), without widgets: the catalogue by
// description, a kind at a time or all of it, searched as the user types by
// code, description or brand within the chosen kind.
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "registers/products/ProductKind.h"
#include "registers/products/ProductSearch.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <memory>

namespace sales::pickers {

class ExchangeSearch {
public:
    explicit ExchangeSearch(const registers::Context& ctx);
    ~ExchangeSearch();

    // Every item of the catalogue, by description.
    void open();
    void close();
    kit::db::DataSet& list() { return *list_; }

    // A kind radio: the whole kind.
    void setKind(registers::ProductKind k);
    void setSearchBy(registers::SearchBy by) { by_ = by; }
    // Every change of the text ("Nenhum registro encontrado!" when nothing
    // matches); returns whether something did.
    bool search(const QString& text);

    // The current item's code and its description without the finish; on
    // an empty list code 0 and an empty description.
    QString chosenCode() const;
    QString chosenDescription() const;

private:
    void run(const QString& condition, const QVariantMap& params);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> list_;
    QString columns_;
    registers::ProductKind kind_ = registers::ProductKind::MateriaPrima;
    registers::SearchBy by_ = registers::SearchBy::Descricao;
};

}  // namespace sales::pickers
