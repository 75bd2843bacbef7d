// "Dashboard": four charts by month and year (payables against receivables,
// spending per chart account, sales totals, costs of sales). The user ticks
// years and toggles months; every change redraws the chart of that tab.
#pragma once

#include "finance/dashboard/Dashboard.h"
#include "kit/ui/EditHold.h"

#include <QDialog>
#include <array>
#include <memory>

class QAbstractButton;
class QListWidget;
namespace kit::db {
class Database;
}
namespace Ui {
class TfrmDashboard;
}

namespace finance::dashboard {

struct DashboardContext {
    bool financeiro = false;  // LIBERA 192: "Financeiro - Pagar x Receber"
    bool gastos = false;      // 193: "Financeiro - Gastos"
    bool comercial = false;   // 194: "Comercial - Total Vendas"
};

class TfrmDashboard : public QDialog {
    Q_OBJECT
public:
    TfrmDashboard(kit::db::Database& db, DashboardContext ctx, QWidget* parent = nullptr);
    ~TfrmDashboard() override;

    void FormShow();
    void btnFecharClick();
    void AtualizaFinanceiro();
    void AtualizaGastos();
    void AtualizaComercial();
    void AtualizaComercialGastos();
    void printChart(int tab);  // the print buttons

    // The chart each tab shows now.
    std::array<kit::report::ChartSpec, 4> charts;
    std::unique_ptr<Ui::TfrmDashboard> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Tab {
        QListWidget* years = nullptr;
        std::array<QAbstractButton*, 12> months{};
        QWidget* host = nullptr;
        void (TfrmDashboard::*redraw)() = nullptr;
    };
    void tabShown(int index);
    bool choice(const Tab& t, Choice& c) const;
    void draw(int tab, const kit::report::ChartSpec& spec);
    void fillYears(QListWidget* list, const QVector<int>& years);

    kit::db::Database& db_;
    DashboardContext ctx_;
    std::array<Tab, 4> tabs_;
    bool shown_ = false;
    // "Novo" and "Alterar" stand on the tool bar and do nothing: no row is
    // ever typed here, and the hold names the window in the table of
    // windows with an edit.
    kit::ui::EditHold hold_{this, QStringLiteral("frmDashboard")};
};

}  // namespace finance::dashboard
