// "Relação de Materias\Produtos\Serviços\Instalações Vendidos Por Período":
// what was sold of one item kind, product by product, order by order, room
// by room; shown, printed ("Relação de Materiais Vendidos") and exported.
#pragma once

#include "kit/export/Table.h"
#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_RelMatv;
}
namespace reports {
class RowsModel;
}

namespace reports::sales {

class TF_RelMatv : public QDialog {
    Q_OBJECT
public:
    explicit TF_RelMatv(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_RelMatv() override;

    // Its spreadsheet, written to a temporary file and opened at once.
    static kit::xport::Options exportOptions(const QString& title);

    void BitBtn1Click();      // "Processar"
    void cmdImprimirClick();  // "Imprimir"
    void sBitBtn1Click();     // "Excel"
    ListingSpec printSpec() const;

    const QVector<QVariantMap>& lines() const { return lines_; }
    // The lines as the spreadsheet takes them: every figure, a zero too.
    kit::xport::Table exportTable() const;
    std::unique_ptr<Ui::TF_RelMatv> ui;

private:
    QString kind() const;
    ReportContext ctx_;
    std::unique_ptr<RowsModel> model_;
    QVector<QVariantMap> lines_;
    RunSelection run_;  // the period of lines_
};

}  // namespace reports::sales
