// "Extrato de Conta Corrente": the statement of one account or of "Caixa
// Geral" over a period (print, grouped by account, spreadsheet), the cash
// flow ("Fluxo de Caixa") and the financial situation ("&Situação").
#pragma once

#include "kit/export/Table.h"
#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Extcon;
}

namespace reports::statement {

struct ExtconContext {
    ReportContext report;
    bool situacao = false;     // rights position 87: "&Situação"
    bool saldoNaData = false;  // PARAM.CONTROLE position 28
};

class TF_Extcon : public QDialog {
    Q_OBJECT

public:
    explicit TF_Extcon(ExtconContext ctx, QWidget* parent = nullptr);
    ~TF_Extcon() override;

    // The statement's sheet: the window's title above and under the lines,
    // the export date, a progress window.
    static kit::xport::Options exportOptions(const QString& title);

    void FormShow();
    void cmdImprimirClick();  // "&Imprimir"
    void BitBtn1Click();      // "&Situação"

    std::unique_ptr<Ui::TF_Extcon> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void run(const QDate& from, const QDate& to);
    void statement(const QDate& from, const QDate& to);
    void cashFlow(const QDate& from, const QDate& to);
    QString chosenAccount() const;

    ExtconContext ctx_;
    bool shown_ = false;
};

}  // namespace reports::statement
