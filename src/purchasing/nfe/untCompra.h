// "Compras": the received NF-e purchases, searched by period, issuer and
// number. The menu group that opens it stays hidden, and so do its buttons
// but "Visualizar" and "Fechar"; their handlers stand ready.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmCompra;
}

namespace purchasing::nfe {

class TfrmCompra : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCompra(Context ctx, QWidget* parent = nullptr);
    ~TfrmCompra() override;

    void btnPesquisarClick();
    void btnAdicionarClick();
    void btnEditarClick();
    void btnVisualizarClick();
    void btnExcluirClick();
    void btnImportarXMLClick();

    ListGrid& list() { return *list_; }
    std::unique_ptr<Ui::TfrmCompra> ui;

private:
    int ordem() const;
    void openDialog(std::optional<int> codigo, bool editable);

    Context ctx_;
    std::unique_ptr<ListGrid> list_;
    // "Novo"/"Alterar": the purchase the dialog edits; the list and its
    // search wait until it closes.
    kit::ui::EditHold hold_{this, QStringLiteral("frmCompra")};
};

}  // namespace purchasing::nfe
