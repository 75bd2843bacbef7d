// "Relação de Produtos Vendidos por Cliente": every client that bought in a
// period, the largest first, with the products sold to it.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Proven;
}

namespace reports::sales {

class TF_Proven : public QDialog {
    Q_OBJECT
public:
    explicit TF_Proven(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Proven() override;

    void BitBtn6Click();  // "&Imprimir"
    // The print of the typed period (false: the period was refused).
    bool printSpec(ListingSpec& spec);

    std::unique_ptr<Ui::TF_Proven> ui;

private:
    ReportContext ctx_;
};

}  // namespace reports::sales
