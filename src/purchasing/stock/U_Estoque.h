// "Manutenção e Acerto de Estoque": the stock products with their available
// stock and minimum; "Acerto do Estoque" recomputes the available stock of
// the products listed.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Estoque;
}

namespace purchasing::stock {

inline const QString kConfirmaAtualizacao = QStringLiteral("Confirma a atualização automatíca do saldo?");

class TF_Estoque : public QDialog {
    Q_OBJECT
public:
    explicit TF_Estoque(Context ctx, QWidget* parent = nullptr);
    ~TF_Estoque() override;

    void Edit1Change();
    void kindFilter(const QString& linha);
    void BitBtn6Click();  // "Acerto do Estoque"

    ListGrid& list() { return *list_; }
    std::unique_ptr<Ui::TF_Estoque> ui;

private:
    Context ctx_;
    std::unique_ptr<ListGrid> list_;
};

// The codes of a list's products.
QVector<int> listedProducts(kit::db::DataSet& set);

}  // namespace purchasing::stock
