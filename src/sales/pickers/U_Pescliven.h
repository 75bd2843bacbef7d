// "Pesquisa de Clientes" of the sales form: the client of the document. It
// lists the clients of the document's price table and searches them as the
// user types a name or a CPF/CNPJ; closing it, however it closes, gives the
// document the client under the cursor (F_Vendas: Edit5 and Edit2, the
// "Tabela Especial" mark, Qy_Cliente on the client).
// Apart from TF_Pescliven1 (they share ChoosingDialog and ClientChoice): its
// list, searches and write-back are the document's client, not billing data.
#pragma once

#include "sales/pickers/ChoosingDialog.h"
#include "sales/pickers/ClientChoice.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Pescliven;
}
namespace kit::ui {
class DataLink;
}

namespace sales::pickers {

class TF_Pescliven;
inline kit::ui::FormGlobal<TF_Pescliven> F_Pescliven;

class TF_Pescliven : public ChoosingDialog {
    Q_OBJECT
public:
    explicit TF_Pescliven(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pescliven() override;

    ClientChoice& choice() { return *choice_; }
    void BitBtn1Click();  // "&Pesquisa"

    std::unique_ptr<Ui::TF_Pescliven> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void FormShow() override { choice_->open(salesFormFacts()); }
    void afterShow() override;
    void FormClose() override;
    void closeLists() override { choice_->close(); }

private:
    ClientChoiceFacts salesFormFacts() const;

    std::unique_ptr<ClientChoice> choice_;
    kit::ui::DataLink* detail_ = nullptr;
    kit::ui::FormGlobalBinding<TF_Pescliven> global_{F_Pescliven, this};
};

}  // namespace sales::pickers
