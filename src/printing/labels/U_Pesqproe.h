// TF_Pesqproe ("Pesquisa de Produtos") of the loose labels: the catalogue by
// code, description (the default), brand or maker's code as the text is
// typed. However it closes, the product under the cursor goes to the label
// it was opened for; a search that found nothing gives nothing.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace Ui {
class TF_Pesqproe;
}

namespace printing {

class TF_Pesqproe : public QDialog {
    Q_OBJECT
public:
    using Chosen = std::function<void(const QVariantMap& product)>;
    TF_Pesqproe(QWidget* parent, Chosen chosen, const registers::Context& ctx = registers::currentContext());
    ~TF_Pesqproe() override;

    std::unique_ptr<Ui::TF_Pesqproe> ui;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Query1;

    void Edit1Change();
    void done(int result) override;

private:
    Chosen chosen_;
    bool closed_ = false;
};

}  // namespace printing
