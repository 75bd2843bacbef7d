/*
 * Decides the colours of a production list's cells and installs the delegate that paints them. For
 * each cell the delegate works out the line's kind from the data set, asks for a style by kind and
 * field, and applies it over the view's own options. The style functions know nothing of the view,
 * so colour rules can change without touching the painting.
 */
#include "operations/production/ListGrid.h"

#include "kit/db/DataSetModel.h"

#include <QStyledItemDelegate>
#include <QTableView>

namespace operations::production {

// The client is tested first, so a line that has one is a header whatever its VALOR_U holds.
ProductionLineKind productionLineKind(const QString& cliente, bool valorUIsNull)
{
    if (!cliente.isEmpty())
        return ProductionLineKind::OrderHeader;
    return valorUIsNull ? ProductionLineKind::Item : ProductionLineKind::KindSubtotal;
}

ProductionLineKind productionLineKind(const kit::db::DataSet& ds, int row)
{
    return productionLineKind(ds.fieldAt(row, QStringLiteral("CLIENTE")).asString(),
                              ds.fieldAt(row, QStringLiteral("VALOR_U")).isNull());
}

namespace {

std::optional<CellStyle> lineStyle(ProductionLineKind kind, const QString& field, bool sent, bool salesList)
{
    // The sales list leaves its two figure columns in the grid's own colours.
    if (salesList && (field == QLatin1String("QTDE") || field == QLatin1String("VALOR_T")))
        return std::nullopt;
    // Tested before the kind, so on the sales list a sent line is yellow whether it is a header,
    // an item or a subtotal.
    if (salesList && sent)
        return CellStyle{QColor(255, 255, 91), QColor(Qt::darkBlue)};
    const CellStyle cream{QColor(255, 255, 217), QColor(Qt::black)};
    switch (kind) {
    case ProductionLineKind::OrderHeader: return CellStyle{QColor(209, 209, 165), QColor(Qt::darkBlue)};
    case ProductionLineKind::Item: return cream;
    case ProductionLineKind::KindSubtotal:
        // The subtotal's label and figures stand out; its order columns stay cream.
        if (field == QLatin1String("CLIENTE") || field == QLatin1String("CODPRO"))
            return cream;
        return CellStyle{QColor(64, 128, 128), QColor(Qt::white)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<CellStyle> productionCellStyle(ProductionLineKind kind, const QString& field, bool sent, bool salesList)
{
    // Only the text colour is replaced, and only where a style exists; the background remains that
    // of the line.
    std::optional<CellStyle> style = lineStyle(kind, field, sent, salesList);
    // The sales list's "OS" mark reads in bold red on whatever its line is.
    if (salesList && style && field == QLatin1String("GERADO"))
        style->text = QColor(Qt::red);
    return style;
}

namespace {

class ProductionLineDelegate : public QStyledItemDelegate {
public:
    ProductionLineDelegate(bool salesList, QObject* parent) : QStyledItemDelegate(parent), salesList_(salesList) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set before the early returns, so the selection looks the same on cells that get no
        // style.
        option->palette.setColor(QPalette::Highlight, QColor(0, 128, 255));
        option->palette.setColor(QPalette::HighlightedText, QColor(Qt::white));
        // The cast gives null for any other model, a proxy included, and the cell then keeps its
        // default drawing.
        const auto* model = qobject_cast<const kit::db::DataSetModel*>(index.model());
        if (!model || !model->dataSet() || index.column() >= model->columns().size())
            return;
        const kit::db::DataSet& ds = *model->dataSet();
        // GERADO is read only for the sales list; elsewhere sent is simply false.
        const bool sent =
            salesList_ && ds.fieldAt(index.row(), QStringLiteral("GERADO")).asString() == QLatin1String("G");
        const auto style = productionCellStyle(productionLineKind(ds, index.row()),
                                               model->columns().at(index.column()).field, sent, salesList_);
        if (!style)
            return;
        option->backgroundBrush = style->background;
        option->palette.setColor(QPalette::Text, style->text);
        option->font.setBold(style->bold);
    }

private:
    bool salesList_;
};

}  // namespace

void colourProductionLines(QTableView& view, bool salesList)
{
    // The view does not take ownership of a delegate, so it is made the parent to have it deleted.
    view.setItemDelegate(new ProductionLineDelegate(salesList, &view));
}

}  // namespace operations::production
