/*
 * Runs a dialog of four chart tabs, each described by a Tab record holding its year list, month
 * buttons, chart host and redraw method. Showing a tab refills its lists and redraws it; ticking a
 * year or toggling a month calls the same redraw method. That method reads the filters through
 * choice(), queries and builds a chart specification, and passes it to draw(). draw() keeps the
 * specification in charts, which is what the print buttons use. The tab number links tabs_, charts
 * and the pages of the tab widget, so their order must agree.
 */
#include "finance/dashboard/untDashboard.h"

#include "ui_untDashboard.h"

#include "kit/report/Preview.h"
#include "kit/report/Report.h"
#include "kit/report/Units.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QListWidget>

namespace finance::dashboard {

namespace {

// A selected month is blue with white text, one left out white with black.
const QString kMonthStyle = QStringLiteral(
    "QPushButton { background: white; color: black; }"
    "QPushButton:checked { background: blue; color: white; }");

// The chart on a landscape page, as the chart pack's print preview showed it.
class ChartPrint : public kit::report::Report {
public:
    explicit ChartPrint(const kit::report::ChartSpec& spec)
    {
        using namespace kit::report;
        title = spec.title;
        page = PageSetup::a4Landscape();
        // The band is 180 mm high and the chart box 178 mm, so the box fits inside it.
        Band* b = addBand(BandKind::Title, mm(180));
        b->add<ChartBox>(QRectF(0, 0, mm(277), mm(178)), spec)->name = QStringLiteral("Grafico");
    }
};

}  // namespace

TfrmDashboard::TfrmDashboard(kit::db::Database& db, DashboardContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDashboard>()), db_(db), ctx_(ctx)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDashboard"));
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    // Gives each tab its twelve buttons as a fixed array. They must be listed from January to
    // December, because choice() takes the month number from the position, and more than twelve
    // would write past the array.
    const auto months = [](std::initializer_list<QAbstractButton*> l) {
        std::array<QAbstractButton*, 12> a{};
        std::copy(l.begin(), l.end(), a.begin());
        return a;
    };
    // The records have to be filled before the loop below, which connects the signals from them.
    // Each index is also the page number that tabShown receives and the number given to
    // printChart.
    tabs_[0] = {ui->filtroAno,
                months({ui->mesJan, ui->mesFev, ui->mesMar, ui->mesAbr, ui->mesMai, ui->mesJun, ui->mesJul, ui->mesAgo,
                        ui->mesSet, ui->mesOut, ui->mesNov, ui->mesDez}),
                ui->dbGraficoFinanc, &TfrmDashboard::AtualizaFinanceiro};
    tabs_[1] = {ui->filtroGastosAno,
                months({ui->mesGastosJan, ui->mesGastosFev, ui->mesGastosMar, ui->mesGastosAbr, ui->mesGastosMai,
                        ui->mesGastosJun, ui->mesGastosJul, ui->mesGastosAgo, ui->mesGastosSet, ui->mesGastosOut,
                        ui->mesGastosNov, ui->mesGastosDez}),
                ui->dbGraficoGastos, &TfrmDashboard::AtualizaGastos};
    tabs_[2] = {ui->filtroComercialAno,
                months({ui->mesComercialJan, ui->mesComercialFev, ui->mesComercialMar, ui->mesComercialAbr,
                        ui->mesComercialMai, ui->mesComercialJun, ui->mesComercialJul, ui->mesComercialAgo,
                        ui->mesComercialSet, ui->mesComercialOut, ui->mesComercialNov, ui->mesComercialDez}),
                ui->dbGraficoComercialTotVendas, &TfrmDashboard::AtualizaComercial};
    tabs_[3] = {ui->filtroComercialGastosAno,
                months({ui->mesComercialGastosJan, ui->mesComercialGastosFev, ui->mesComercialGastosMar,
                        ui->mesComercialGastosAbr, ui->mesComercialGastosMai, ui->mesComercialGastosJun,
                        ui->mesComercialGastosJul, ui->mesComercialGastosAgo, ui->mesComercialGastosSet,
                        ui->mesComercialGastosOut, ui->mesComercialGastosNov, ui->mesComercialGastosDez}),
                ui->dbGraficoComercialGastos, &TfrmDashboard::AtualizaComercialGastos};
    for (const Tab& t : tabs_) {
        // The member pointer is copied into the handlers, so each control redraws its own tab
        // without looking up which one is open.
        const auto redraw = t.redraw;
        for (QAbstractButton* m : t.months) {
            m->setStyleSheet(kMonthStyle);
            kit::ui::onEvent(m, &QAbstractButton::toggled, this, [this, redraw] { (this->*redraw)(); });
        }
        kit::ui::onEvent(t.years, &QListWidget::itemChanged, this, [this, redraw] { (this->*redraw)(); });
    }
    kit::ui::onEvent(ui->filtroGastosContas, &QListWidget::itemChanged, this, [this] { AtualizaGastos(); });
    // the spending tab's date choice redraws the first tab's chart, as it always did
    for (QAbstractButton* rb : std::initializer_list<QAbstractButton*>{
             ui->grupoPagarVencimento, ui->grupoPagarPagamento, ui->grupoReceberVencimento, ui->grupoReceberPagamento,
             ui->grupoGastosVencimento, ui->grupoGastosPagamento})
        kit::ui::onEvent(rb, &QAbstractButton::toggled, this, [this](bool on) {
            // When one button of a pair goes on and the other off, both emit toggled. Acting only
            // on the one switched on gives a single redraw, made when the new choice is in place.
            if (on)
                AtualizaFinanceiro();
        });
    kit::ui::onClicked(ui->btnFechar, this, &TfrmDashboard::btnFecharClick);
    kit::ui::onClicked(ui->btnFinanceiroImp, this, [this] { printChart(0); });
    kit::ui::onClicked(ui->btnGastosImprimir, this, [this] { printChart(1); });
    kit::ui::onClicked(ui->btnComercialTotVendas, this, [this] { printChart(2); });
    kit::ui::onClicked(ui->btnComercialCustoVendas, this, [this] { printChart(3); });
    kit::ui::onEvent(ui->controle, &QTabWidget::currentChanged, this, [this](int i) { tabShown(i); });
}

TfrmDashboard::~TfrmDashboard() = default;

void TfrmDashboard::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set first, so hiding and showing the window again does not return the user to the starting
    // tab and drop the ticked years.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TfrmDashboard::FormShow()
{
    ui->controle->setTabVisible(0, ctx_.financeiro);
    ui->controle->setTabVisible(1, ctx_.gastos);
    ui->controle->setTabVisible(2, ctx_.comercial);
    // The fourth page depends on no permission flag, so it can be opened for every user.
    ui->controle->setCurrentIndex(3);
    // setCurrentIndex signals only when the index changes. The direct call makes sure the page is
    // filled even if it was already current.
    tabShown(3);
}

void TfrmDashboard::fillYears(QListWidget* list, const QVector<int>& years)
{
    // Adding items and setting their check state would emit itemChanged, and each signal would run
    // a redraw against a half-filled list.
    const QSignalBlocker quiet(list);
    list->clear();
    for (int y : years) {
        auto* item = new QListWidgetItem(QString::number(y), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfrmDashboard::tabShown(int index)
{
    // Qt reports -1 when no tab is current; the check keeps that from indexing tabs_.
    if (index < 0 || index > 3)
        return;
    // Tabs 0 and 1 take their years from the payables, 2 and 3 from the orders. The list is
    // rebuilt unticked on each visit, so year ticks do not survive a change of tab, while the
    // month buttons keep their state.
    fillYears(tabs_[index].years, index < 2 ? payableYears(db_) : orderYears(db_));
    if (index == 1) {
        // Held quiet for the same reason as the year list, since itemChanged on the accounts also
        // redraws this tab.
        const QSignalBlocker quiet(ui->filtroGastosContas);
        ui->filtroGastosContas->clear();
        for (const QString& a : payableAccounts(db_)) {
            auto* item = new QListWidgetItem(a, ui->filtroGastosContas);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    (this->*tabs_[index].redraw)();
}

// The ticked years and the blue months; false (told) when the list has no
// year at all or every month is left out.
bool TfrmDashboard::choice(const Tab& t, Choice& c) const
{
    // This counts the years listed, not those ticked. With years listed but none ticked the method
    // still returns true and leaves c.years empty; the queries then match nothing and the chart
    // comes out empty. A warning here would otherwise appear on each opening of a tab, as the
    // lists start unticked.
    if (t.years->count() == 0) {
        kit::ui::prompts().warning(kSelecioneAno);
        return false;
    }
    // Position 0 is January, so a checked button at position 2 adds month 3. Values are appended,
    // so c must arrive empty.
    for (int m = 0; m < 12; ++m)
        if (t.months[m]->isChecked())
            c.months << m + 1;
    if (c.months.isEmpty()) {
        kit::ui::prompts().warning(kSelecioneMes);
        return false;
    }
    for (int i = 0; i < t.years->count(); ++i)
        if (t.years->item(i)->checkState() == Qt::Checked)
            c.years << t.years->item(i)->text().toInt();
    return true;
}

void TfrmDashboard::draw(int tab, const kit::report::ChartSpec& spec)
{
    // Stored together with the display, so printing gives the chart on screen. When choice()
    // refuses, draw() is not reached and both keep the previous chart.
    charts[tab] = spec;
    kit::report::showChartIn(tabs_[tab].host, spec);
}

void TfrmDashboard::AtualizaFinanceiro()
{
    Choice c;
    if (!choice(tabs_[0], c))
        return;
    // Due date is the fallback: payment date applies only while its button is checked. The same
    // two values go to the queries and to the chart, so the series names match the dates summed.
    const DateBy pagar = ui->grupoPagarPagamento->isChecked() ? DateBy::Pagamento : DateBy::Vencimento;
    const DateBy receber = ui->grupoReceberPagamento->isChecked() ? DateBy::Pagamento : DateBy::Vencimento;
    draw(0, financeChart(payablesByMonth(db_, c, pagar), receivablesByMonth(db_, c, receber), pagar, receber));
}

void TfrmDashboard::AtualizaGastos()
{
    Choice c;
    if (!choice(tabs_[1], c))
        return;
    // With no account ticked the list stays empty and is still passed on, without a warning.
    QStringList accounts;
    for (int i = 0; i < ui->filtroGastosContas->count(); ++i)
        if (ui->filtroGastosContas->item(i)->checkState() == Qt::Checked)
            accounts << ui->filtroGastosContas->item(i)->text();
    draw(1, spendingChart(spendingByAccount(db_, c, accounts)));
}

void TfrmDashboard::AtualizaComercial()
{
    Choice c;
    if (choice(tabs_[2], c))
        draw(2, salesChart(ordersByMonth(db_, c)));
}

void TfrmDashboard::AtualizaComercialGastos()
{
    Choice c;
    // Uses the same order figures as the sales tab, but with this tab's own years and months, so
    // the two can show different periods.
    if (choice(tabs_[3], c))
        draw(3, salesCostsChart(ordersByMonth(db_, c)));
}

void TfrmDashboard::printChart(int tab)
{
    // Prints from the stored specification without a new query, so records changed since the last
    // redraw do not appear.
    ChartPrint print(charts[tab]);
    kit::report::preview(print, this);
}

void TfrmDashboard::btnFecharClick()
{
    close();
}

}  // namespace finance::dashboard
