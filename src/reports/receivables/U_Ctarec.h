// "Relatório de Contas a Receber e Recebidas": the receivables of a period by
// due, entry, payment or settlement date, in a condition, for one client,
// job site or payment form, special or standard clients; the totals panel,
// the detailed print, the salesperson and per-client variants and the
// spreadsheet export of the last print's lines.
#pragma once

#include "reports/receivables/ReceivablesOptions.h"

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
namespace Ui {
class TF_Ctarec;
}

namespace reports::receivables {

struct CtarecContext {
    int user = 0;  // the session user's code, owner of the scratch rows
    QDate today;
};

class TF_Ctarec : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the lists read through it

public:
    TF_Ctarec(kit::db::Database& db, CtarecContext ctx, QWidget* parent = nullptr);
    ~TF_Ctarec() override;

    // Its spreadsheet, written to a temporary file and opened at once.
    static kit::xport::Options exportOptions(const QString& title);

    void FormShow();
    void BitBtn1Click();      // "Processar"
    void cmdImprimirClick();  // "Imprimir"
    void BitBtn3Click();      // "Gerar Arquivo para Excel"
    void BitBtn2Click();      // "Sair"

    // The options the controls describe (dates as typed; invalid when not dates).
    ReceivablesOptions options() const;

    kit::db::DataSet Qy_Cliente;
    kit::db::DataSet Qy_Fpgto;
    kit::db::DataSet Qy_Movimento;  // job sites
    kit::db::DataSet Qy_Vend;
    std::unique_ptr<Ui::TF_Ctarec> ui;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CheckBox1Click(bool on);
    void CheckBox2Click(bool on);
    void CheckBox3Click(bool on);
    void Edit1Change();
    void Edit2Change();
    void periodChanged();
    bool periodTyped(QDate& from, QDate& to);
    // false when there was nothing to print or the run's writes were refused
    bool print(const ReceivablesOptions& o);
    QString obraLine(const ReceivablesOptions& o);
    void buttonsBack();
    void closingSteps();

    kit::db::Database& db_;
    CtarecContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> clientes_;
    std::unique_ptr<kit::db::DataSetModel> formas_;
    std::unique_ptr<kit::db::DataSetModel> obras_;
    std::unique_ptr<kit::db::DataSetModel> vendedores_;
    bool shown_ = false;
};

}  // namespace reports::receivables
