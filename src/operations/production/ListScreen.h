// What the two production lists' screens share, the sold items' list
// (TF_Producao) and the analysis of service and delivery orders
// (TF_Produca): the user's X_PRODUCAO lines in the grid and its navigator,
// the three totals under them, and "Imprimir". The screens differ in their
// columns and colours (given here as data) and keep their own options: the
// two lists choose and group their items by different rules.
#pragma once

#include "operations/production/ProductionLines.h"
#include "operations/production/ProductionListPrint.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kit::ui {
class DateEdit;
class DbGrid;
class DbNavigator;
class RealEdit;
}  // namespace kit::ui
namespace registers {
struct Context;
}  // namespace registers

namespace operations::production {

// The period and, with "Por Pedido" ticked, the order number of a run.
struct ListPeriod {
    QDate from, to;
    std::optional<int> pedido;
};

class ProductionListScreen {
public:
    struct Controls {
        kit::ui::DateEdit *from = nullptr, *to = nullptr;  // both start at today
        QCheckBox* byOrder = nullptr;                      // "Por Pedido"
        QLineEdit* orderNumber = nullptr;
        kit::ui::DbGrid* grid = nullptr;
        kit::ui::DbNavigator* navigator = nullptr;
        kit::ui::RealEdit *qtdeOutros = nullptr, *qtdeM2 = nullptr, *valorTotal = nullptr;
        QPushButton* print = nullptr;
    };
    // `salesList`: the sold items' colours (lines sent to production).
    ProductionListScreen(const registers::Context& ctx, const Controls& c, const QVector<kit::db::GridColumn>& columns,
                         bool salesList);
    ~ProductionListScreen();

    kit::db::DataSet& lines() { return *lines_; }
    // The order number (when asked for) and the period as typed; nullopt
    // after telling which is wrong.
    std::optional<ListPeriod> typedPeriod() const;
    void setColumns(const QVector<kit::db::GridColumn>& columns);

    // After "Processar": the run's totals under the grid, and whether its
    // lines are product totals (shown by kind, then description).
    void processed(const ListTotals& totals, bool byProduct);
    void setByProduct(bool byProduct) { byProduct_ = byProduct; }
    // Reads the user's lines again; "Sintético" (`synthetic`) keeps the
    // lines that carry PEDIDO (order headers, kind subtotals, products).
    void reopen(bool synthetic);

    // "Imprimir" is used once per run: false (after telling it) when there
    // is no line to print.
    bool startPrint();
    // Previews `Layout` over the lines in the grid's order, with the
    // company's name and the totals shown.
    template <class Layout>
    void preview(ListPrintSetup s, QWidget* parent)
    {
        completeSetup(s);
        Layout layout(kit::report::rowsOf(*lines_), std::move(s));
        kit::report::preview(layout, parent);
    }

private:
    void completeSetup(ListPrintSetup& s) const;

    Controls c_;
    int user_;
    QString company_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> lines_;
    kit::db::DataSetModel* model_ = nullptr;
    bool byProduct_ = false;
};

}  // namespace operations::production
