// What the seller and architect analytics windows share ("Analítico
// Vendedor", "Analítico Arquiteto"): the architects' window does for
// architects what the sellers' does for salespeople. The period, the grid of
// people, "&Processar" (the sold value per person as a chart, the period's
// orders), "Imprimir", the print of each person's commission or RT rows and
// the orders grouped per person. Each window adds its own boxes and the
// prints only it has; `PersonKind` holds where the two read apart.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"
#include "reports/sales/SellerAnalytics.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QProgressBar;

namespace kit::db {
class DataSetModel;
}
namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace reports::sales {

struct PersonKind {
    QString peopleSql;      // the people of the grid
    QString nameColumn;     // their name in that register
    QString rowsTable;      // their commission or RT rows, by CODVEN
    QString ordersColumn;   // the order's column naming them
    QString missingClient;  // an order's client not in the register
    // The form's chart of the totals.
    kit::report::ChartSpec (*formChart)(const QVector<PersonTotal>&) = personChart;
};

class PersonAnalyticsForm : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    ~PersonAnalyticsForm() override;

    void BitBtn2Click();  // "&Processar"
    void BitBtn3Click();  // "Imprimir"
    // The print the options ask for.
    virtual ListingSpec printSpec() const = 0;

    const QVector<PersonTotal>& totals() const { return totals_; }
    const QVector<QVariantMap>& orders() const { return orders_; }
    kit::db::DataSet Qy_Funcionario;

protected:
    PersonAnalyticsForm(ReportContext ctx, PersonKind kind, QWidget* parent);

    struct Widgets {
        kit::ui::DateEdit* from;
        kit::ui::DateEdit* to;
        kit::ui::DbGrid* grid;
        QProgressBar* gauge;
        QWidget* chart;
        QCheckBox* onlyOne;  // print only the person under the grid's cursor
        QAbstractButton* process;
        QAbstractButton* print;
        QAbstractButton* close;
    };
    // After setupUi: the grid, the keys and the buttons.
    void wire(const Widgets& w);

    // The sold value per person of the period, for the chart.
    virtual QVector<PersonTotal> totalsOf(kit::db::Transaction& tr, const QDate& from, const QDate& to) const = 0;

    // What a print reads: the period typed now, and for it the sold value per
    // person (the chart, "Totalizado") and the orders. A print reads the
    // boxes as they stand, rows, orders, totals and chart alike, so its page
    // is one selection throughout.
    struct PrintFigures {
        QDate from;
        QDate to;
        QVector<PersonTotal> totals;
        QVector<QVariantMap> orders;
    };
    PrintFigures printFigures() const;

    // The commission or RT rows print: one group per printed person (also
    // one without rows) with the running total of COMISSAO_ARQ in "_RUN",
    // by DATA_PGTO when `byPayment`, else by DATA; the chart unless only one
    // person is printed; the grand total as the summary.
    ListingSpec rowsPrint(const PrintFigures& f, const QString& windowTitle, const QString& heading,
                          QVector<ListingColumn> columns, bool byPayment) const;
    // The orders prints' frame: "Serviços por funcionarios.", the period, the chart.
    ListingSpec ordersPrint(const PrintFigures& f) const;
    // One printed person's orders of the period, with the running total of
    // VALOR in "_RUN" (`run` ends at the person's total).
    ListingGroup ordersOf(const PrintFigures& f, const QVariantMap& person, kit::text::Money& run) const;

    // Everybody in the grid, or the one under its cursor when so ticked.
    QVector<QVariantMap> printedPeople() const;
    bool onlyOnePrinted() const;
    QString periodText() const;

    ReportContext ctx_;
    PersonKind kind_;

private:
    Widgets w_{};
    std::unique_ptr<kit::db::DataSetModel> model_;
    QVector<PersonTotal> totals_;
    QVector<QVariantMap> orders_;
    RunSelection run_;  // the period of the chart on screen; "Imprimir" only after a run
};

}  // namespace reports::sales
