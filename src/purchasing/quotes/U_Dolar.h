// "Cotação do Dolar": the dollar quotes, and the prices recomputed from the
// chosen one (imported stone) or raised by an index (special table).
#pragma once

#include "purchasing/common/PurchasingContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Dolar;
}
namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

namespace purchasing::quotes {

class TF_Dolar : public QDialog {
    Q_OBJECT
public:
    explicit TF_Dolar(Context ctx, QWidget* parent = nullptr);
    ~TF_Dolar() override;

    void BitBtn1Click();  // "&Incluir"
    void BitBtn2Click();  // "&Alterar"
    void BitBtn3Click();  // "&Excluir"
    void BitBtn4Click();  // "&Grava"
    void BitBtn5Click();  // "&Cancelar"
    void BitBtn7Click();  // "&Calc.Vlr." (imported stone)
    void BitBtn8Click();  // "&Calc.Vlr." (special table)

    kit::db::DataSet& quotes() { return *quotes_; }
    std::unique_ptr<Ui::TF_Dolar> ui;

private:
    void reopen(std::optional<int> standOn = std::nullopt);
    void setEditing(bool on);
    void progress(int done, int total);

    Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> quotes_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    // The edit: the quote being altered, or none for a new one. The grid is
    // off until "&Grava" or "&Cancelar", so the boxes never show another row.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Dolar")};
};

}  // namespace purchasing::quotes
