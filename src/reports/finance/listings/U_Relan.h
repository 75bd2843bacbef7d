// "Relação de Débito e Crédito" (right 133): the credit postings, the debit
// postings or both of a period, of one client, one supplier or one account,
// printed (TF_Relan1) and, once printed, exported ("Ecxel").
#pragma once

#include "reports/common/ReportContext.h"
#include "reports/finance/listings/JournalListing.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relan;
}
class QTableView;

namespace reports {
class RowsModel;
}

namespace reports::financial {

class TF_Relan : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relan(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relan() override;

    bool cmdImprimirClick();  // "&Imprimir"
    bool BitBtn1Click();      // "Ecxel"
    void searchClients();     // a change of the client search box
    void searchSuppliers();   // a change of the supplier search box

    // What "&Imprimir" lists and how the print is titled.
    std::optional<JournalFilter> filter();
    ListingSpec printSpec(const QVector<QVariantMap>& lines) const;

    std::unique_ptr<Ui::TF_Relan> ui;

private:
    void journalsChosen();
    struct Picker {
        QVector<QVariantMap> rows;
        std::unique_ptr<RowsModel> model;
    };
    void search(Picker& p, QTableView* grid, const QString& sql, const QString& text);
    static const QVariantMap* current(const Picker& p, QTableView* grid);

    ReportContext ctx_;
    Picker clients_;
    Picker suppliers_;
    QString chosenLine_;  // "Cliente : …" or "Fornecedor : …" of the last print
};

}  // namespace reports::financial
