// Reads one supplier NF-e XML file, shows its issuer, identification and
// totals, and registers the issuer ("&Importar os dados"). Writes no purchase,
// item or stock.
#pragma once

#include "purchasing/common/PurchasingContext.h"
#include "purchasing/nfe/NfeReader.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TfrmCompraImportaXML;
}

namespace purchasing::nfe {

class TfrmCompraImportaXML : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCompraImportaXML(Context ctx, QWidget* parent = nullptr);
    ~TfrmCompraImportaXML() override;

    void btnAbrirXMLClick();
    // The file chosen: read and shown; a broken or foreign file leaves the
    // preview empty and no note read.
    void abrir(const QString& path);
    void btnImportarClick();

    std::unique_ptr<Ui::TfrmCompraImportaXML> ui;

private:
    Context ctx_;
    std::optional<Nfe> note_;
};

}  // namespace purchasing::nfe
