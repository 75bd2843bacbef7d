// "Relação de Materias/Estoque": the physical and available stock of every
// stock product at the end of a day, valued at cost or sale price, with its
// filters, print and spreadsheet export.
#pragma once

#include "kit/export/Table.h"
#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"

#include "reports/common/GroupedListing.h"

#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Movestoquel;
}

namespace purchasing::stock {

// The value columns the print shows, by the filter boxes ("Est. Fisíco
// Posítivo", "Est. Disponível  Posítivo", "Estoque Negativo").
struct PositionColumns {
    bool physical = true;
    bool available = true;
    bool physicalInAvailablePlace = false;  // the physical pair where the available one stands
};
PositionColumns positionColumns(bool physicalPositive, bool availablePositive, bool negative);

class TF_Movestoquel : public QDialog {
    Q_OBJECT
public:
    explicit TF_Movestoquel(Context ctx, QWidget* parent = nullptr);
    ~TF_Movestoquel() override;

    // Its spreadsheet, through the export dialog with Excel proposed, headed
    // by what the position holds.
    static kit::xport::Options exportOptions(const QString& header = QStringLiteral("Movimentação do Estoque"));

    void Button2Click();  // the product list by the kind boxes
    void Button1Click();  // the position by the filter boxes
    void BitBtn1Click();  // "Executar"
    void BitBtn3Click();  // "Imprimir"
    void BitBtn4Click();  // "Excel"
    reports::ListingSpec printSpec() const;
    // The print's title and day: the last run's kinds, price and day (the
    // title with no day before any run).
    QString heading() const;

    ListGrid& position() { return *position_; }
    std::unique_ptr<Ui::TF_Movestoquel> ui;

private:
    Context ctx_;
    std::unique_ptr<ListGrid> products_;
    std::unique_ptr<ListGrid> position_;
    // What shaped the position shown: the day, the kinds and the price.
    kit::ui::RunSelection run_;
};

}  // namespace purchasing::stock
