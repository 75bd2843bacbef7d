// "Relatório por Centro de Custo": the payables of a period grouped by the
// cost centres of one level, optionally only those that carry every chosen
// centre, optionally totalled by chart account too.
#pragma once

#include "finance/costcentres/CentreChoice.h"
#include "finance/costcentres/CentreChoiceForm.h"

#include <QDate>

namespace Ui {
class TfrmCentroCustoRelatorio;
}

namespace finance::costcentres {

class TfrmCentroCustoRelatorio : public CentreChoiceForm {
    Q_OBJECT
public:
    // `from`, `to`: the period of the payables list that opens it.
    TfrmCentroCustoRelatorio(kit::db::Database& db, const QDate& from, const QDate& to, QWidget* parent = nullptr);
    ~TfrmCentroCustoRelatorio() override;

    void FormShow();
    void btnImprimirClick();

    // The request the controls describe (the period as read).
    CentreReportRequest request(const QDate& from, const QDate& to);

    std::unique_ptr<Ui::TfrmCentroCustoRelatorio> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool shown_ = false;
};

}  // namespace finance::costcentres
