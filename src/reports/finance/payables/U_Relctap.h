// "Relação de Contas Pagas e a Pagar": the options of the payables report
// (status, the date the period is taken on, the accounts, one supplier or
// classification, the cash postings instead of the payables, the grouping),
// "Imprimir" to the preview and the spreadsheet copy of the last run.
#pragma once

#include "reports/finance/payables/PayablesReport.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"

#include <QDate>
#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
class DataSetModel;
}  // namespace kit::db
namespace reports {
class RowsModel;
}
namespace Ui {
class TF_Relctap;
}

namespace reports::payables {

struct RelctapContext {
    int user = 0;  // owner of the scratch rows
    QString company;
    QDate today;
    // The firm that holds its non-master users to one classification.
    bool formLocked = false;
    bool competencia = false;  // "Dt. Competência" offered (CONTROLE1 78)
};

inline const QString kFirmaClassificacao = QStringLiteral("90.000.008/0001-08");

class TF_Relctap : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the lists read through it

public:
    TF_Relctap(kit::db::Database& db, RelctapContext ctx, QWidget* parent = nullptr);
    ~TF_Relctap() override;

    // Its spreadsheet, written to a temporary file and opened at once.
    static kit::xport::Options exportOptions(const QString& title);

    void FormShow();
    void BitBtn1Click();  // "Imprimir"
    void BitBtn4Click();  // "Gerar dados para Excel"
    void SpeedButton1Click();

    // The options the controls describe (dates as typed).
    PayablesOptions options() const;

    kit::db::DataSet Qy_Tabdes;
    std::unique_ptr<Ui::TF_Relctap> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Edit1Change();
    void CheckBox1Click(bool on);
    void CheckBox5Click(bool on);
    void CheckBox9Click(bool on);
    void RadioButton2Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton11Click();
    void allAccounts();
    void setPeriodRadiosEnabled(bool on);

    kit::db::Database& db_;
    RelctapContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> contas_;
    std::unique_ptr<RowsModel> excel_;
    bool shown_ = false;
};

}  // namespace reports::payables
