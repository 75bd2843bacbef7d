// "Dados da Compra": one COMPRA row seen (view mode, the data group
// disabled) or entered and changed ("&Salvar", one transaction with its
// history line).
#pragma once

#include "purchasing/common/PurchasingContext.h"
#include "purchasing/nfe/PurchaseRegister.h"

#include <QDialog>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace Ui {
class TfrmCompraDados;
}

namespace purchasing::nfe {

class TfrmCompraDados : public QDialog {
    Q_OBJECT
public:
    // `codigo` empty: a new purchase.
    TfrmCompraDados(Context ctx, std::optional<int> codigo, bool editable, QWidget* parent = nullptr);
    ~TfrmCompraDados() override;

    void btnFornecedorPesqClick();
    void tipoChanged();
    // Checks the typed values, saves and closes; false (and a message) when
    // a value is refused.
    bool btnSalvarClick();

    std::optional<int> codigo() const { return codigo_; }
    std::unique_ptr<Ui::TfrmCompraDados> ui;

private:
    void load();
    std::optional<QVariantMap> typedValues();

    Context ctx_;
    std::optional<int> codigo_;
    QVariantMap row_;                         // as stored (columns the dialog does not show kept)
    std::unique_ptr<PurchaseRecord> record_;  // a stored purchase: written by the columns changed
    QVector<int> formas_;                     // FPGCODIGO of each payment-form item
};

}  // namespace purchasing::nfe
