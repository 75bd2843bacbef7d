// The purchase form's pickers: the supplier ("Pesquisa de Fornecedor"), the
// product ("Pesquisa de Produtos") and, in U_Pesqentra, the document search.
// Closing hands over the row the list stands on; an empty list hands over
// nothing, and the purchase form keeps what it had.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Pesqforc;
class TF_Pesqmatf;
}  // namespace Ui

namespace purchasing::purchases {

struct SupplierPick {
    int codigo = 0;
    QString razao;
};

class TF_Pesqforc : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pesqforc(const Context& ctx, QWidget* parent = nullptr);
    ~TF_Pesqforc() override;
    void Edit1Change();
    std::optional<SupplierPick> chosen() const;
    ListGrid& list() { return *list_; }
    std::unique_ptr<Ui::TF_Pesqforc> ui;

private:
    std::unique_ptr<ListGrid> list_;
};

class TF_Pesqmatf : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pesqmatf(const Context& ctx, QWidget* parent = nullptr);
    ~TF_Pesqmatf() override;
    void Edit1Change();
    // The product the list stands on (nullopt: an empty list).
    std::optional<int> chosen() const;
    ListGrid& list() { return *list_; }
    std::unique_ptr<Ui::TF_Pesqmatf> ui;

private:
    std::unique_ptr<ListGrid> list_;
};

}  // namespace purchasing::purchases
