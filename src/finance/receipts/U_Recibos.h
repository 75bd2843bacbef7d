// "Emissão de Recibos": issue, find, delete and print numbered receipts.
// The rules (number, words, address lines, the row) are in Receipt.h; the
// form holds the boxes and the state: idle (Incluir, Pesquisar, Sair) or
// typing a receipt (Cancelar, Gravar and the client search).
#pragma once

#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Recibos;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::receipts {

struct Receipt;

class TF_Recibos;
inline kit::ui::FormGlobal<TF_Recibos> F_Recibos;

class TF_Recibos : public QDialog {
    Q_OBJECT
public:
    explicit TF_Recibos(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Recibos() override;

    std::unique_ptr<Ui::TF_Recibos> ui;
    kit::db::DataSet& Qy_Recibo() { return *Qy_Recibo_; }

    void RealEdit1Exit();
    void SpeedButton1Click();
    void BitBtn1Click();  // Incluir
    void BitBtn2Click();  // Excluir
    void BitBtn4Click();  // Cancelar
    void BitBtn5Click();  // Gravar
    void BitBtn7Click();  // Pesquisar
    void BitBtn8Click();  // Imprimir

private:
    void clearBoxes();
    void typing(bool on);
    void reopen(std::optional<int> numero);
    void load(const Receipt& r);
    std::optional<Receipt> boxes();
    std::optional<int> current() const;
    void showing(std::optional<int> numero);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Recibo_;
    std::optional<int> shown_;    // the receipt found or saved that the boxes show
    QString issuer_, issuerDoc_;  // the company issuing a new receipt, as read at opening
    // A new receipt is typed: "Pesquisar", which would load another, is off.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Recibos")};
    kit::ui::FormGlobalBinding<TF_Recibos> global_{F_Recibos, this};
};

}  // namespace finance::receipts
