// "Contas a Pagar": the payable instalments by period and filters, and every
// operation on them: new payables in N instalments, change, view,
// settlement, reversal, the support mode's "Quitar", deletion, the receipt,
// the listing and the cost-centre report.
#pragma once

#include "finance/payablesc/PagarActions.h"
#include "finance/payablesc/PagarSearch.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/RunSelection.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QDialog>
#include <memory>

namespace kit::db {
class DataSetModel;
}
namespace Ui {
class TfrmPagar;
}

namespace finance::payablesc {

struct PagarContext {
    QDate today;
    bool supportMode = false;  // the running program's support mode: "Quitar" shown
};

class TfrmPagar : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the list reads through it

public:
    TfrmPagar(const registers::Context& ctx, PagarContext pc, QWidget* parent = nullptr);
    ~TfrmPagar() override;

    void FormShow();
    void btnPesquisarClick();
    void btnAdicionarClick();
    void btnEditarClick();
    void btnVisualizarClick();
    void btnBaixarClick();
    void btnEstornarClick();
    void btnQuitarClick();
    void btnExcluirClick();
    void btnReciboClick();
    void btnRelatorioClick();
    void btnCentroCustoRelatorioClick();
    void btnFecharClick();

    PagarSearch search() const;

    kit::db::DataSet qrPagar;
    std::unique_ptr<Ui::TfrmPagar> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool hasRow() const;
    int currentKey() const;
    std::vector<QWidget*> movers() const;
    // The current payable, when "Baixar" or "Estornar" may open on it (else
    // the refusal is shown).
    std::optional<Title> mayOpen(QString (*refusal)(const std::optional<Title>&, const CashDayRule&));

    registers::Context ctx_;
    PagarContext pc_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    bool shown_ = false;
    // What the last search was run for (the dates as typed, which date, the
    // order it groups by): the listing names and groups the rows by it.
    kit::ui::RunSelection run_;
    // A payable typed in its dialog: the list waits behind it.
    kit::ui::EditHold hold_{this, QStringLiteral("frmPagar")};
};

}  // namespace finance::payablesc
