#include "purchasing/stock/U_Movestoque.h"

#include "ui_U_Movestoque.h"

#include "purchasing/stock/U_Estoque.h"

#include "reports/common/GroupedListing.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include <QApplication>
#include <QButtonGroup>

namespace purchasing::stock {

QColor cardColour(const QString& cv1)
{
    if (cv1 == QLatin1String("0"))
        return QColor(133, 133, 133);
    if (cv1 == QLatin1String("1"))
        return QColor(194, 224, 224);
    if (cv1 == QLatin1String("2"))
        return QColor(255, 223, 191);
    if (cv1 == QLatin1String("3"))
        return QColor(193, 193, 132);
    return QColor(247, 247, 238);
}

void paintSelectedCell(QAbstractItemView* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    QPalette selected = grid->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        selected.setColor(g, QPalette::Highlight, QColor(0, 128, 255));
        selected.setColor(g, QPalette::HighlightedText, QColor(Qt::white));
    }
    grid->setPalette(selected);
}

namespace {

const QString kQtyMask = QStringLiteral("#########,0.000");

}  // namespace

TF_Movestoque::TF_Movestoque(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Movestoque>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    // Each balance's "Sim" is a choice of its own: both may be ticked, and
    // once ticked it stays until a "Confirma" has used it.
    physicalSim_ = kit::ui::choiceGroup(this, {ui->RadioButton1});
    availableSim_ = kit::ui::choiceGroup(this, {ui->RadioButton2});
    products_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
            {QStringLiteral("C_FABRICANTE"), QStringLiteral("C_FABRICANTE"), 90},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 240},
            {QStringLiteral("UN"), QStringLiteral("UN"), 40},
            {QStringLiteral("SALDO_M2"), QStringLiteral("EST. DISP."), 80, QStringLiteral("#,##0.00"), kRight}});
    products_->reopen(QStringLiteral("select * from PRODUTOS where LINHA < '3' order by DESCRICAO"));
    // Each line takes its origin's colour, in bold, but for the two running
    // balances, which keep their own: yellow with black text, blue with white.
    const auto col = [](const char* field, int width, const QString& format = {}) {
        kit::db::GridColumn c{QString::fromLatin1(field), QString::fromLatin1(field), width, format};
        if (!format.isEmpty() && format != QLatin1String("dd/MM/yyyy"))
            c.alignment = kRight;
        c.bold = true;
        return c;
    };
    kit::db::GridColumn fisico = col("EST_FISICO", 95, kQtyMask);
    fisico.background = QColor(Qt::yellow);
    fisico.color = QColor(Qt::black);
    kit::db::GridColumn dispo = col("EST_DISPO", 95, kQtyMask);
    dispo.background = QColor(Qt::blue);
    dispo.color = QColor(Qt::white);
    card_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid2,
        QVector<kit::db::GridColumn>{col("DATA", 85, QStringLiteral("dd/MM/yyyy")), col("OE_NFE", 70), col("PV", 60),
                                     col("CLI_FOR", 260), col("ENTRADA", 85, kQtyMask), col("SAIDA", 85, kQtyMask),
                                     fisico, col("VENDA", 85, kQtyMask), dispo});
    card_->model().setRowBackground([](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        return cardColour(ds.fieldAt(row, QStringLiteral("CV1")).asString());
    });
    card_->model().setRowForeground([](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        return ds.fieldAt(row, QStringLiteral("CV1")).asString() == QLatin1String("0") ? QColor(Qt::white)
                                                                                       : QColor(Qt::black);
    });
    paintSelectedCell(ui->DBGrid2);
    ui->BitBtn4->setEnabled(ctx_.master);
    kit::ui::installEnterNavigation(this);
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { search(1); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { search(2); });
    kit::ui::onEvent(ui->Edit3, &QLineEdit::textEdited, this, [this] { search(3); });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Movestoque::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Movestoque::BitBtn3Click);
    kit::ui::onClicked(ui->Button1, this, &TF_Movestoque::Button1Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Movestoque::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Movestoque::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Movestoque::~TF_Movestoque() = default;

void TF_Movestoque::search(int which)
{
    const QLineEdit* e = which == 1 ? ui->Edit1 : which == 2 ? ui->Edit2 : ui->Edit3;
    const QString column = which == 1   ? QStringLiteral("upper(DESCRICAO)")
                           : which == 2 ? QStringLiteral("cast(CODIGO as varchar(20))")
                                        : QStringLiteral("upper(C_FABRICANTE)");
    const QString order = which == 1 ? QStringLiteral("DESCRICAO") : QStringLiteral("CODIGO");
    if (products_->reopen(QStringLiteral("select * from PRODUTOS where ") + column +
                              QStringLiteral(" like :N and LINHA < '3' order by ") + order,
                          {{"N", likeUpper(e->text())}}) == 0)
        kit::ui::prompts().information(kNenhumRegistro);
}

bool TF_Movestoque::period(QDate& from, QDate& to)
{
    const std::optional<QDate> a = typedDate(ui->MaskEdit1->text());
    if (!a) {
        ui->MaskEdit1->setFocus();
        return false;
    }
    const std::optional<QDate> b = typedDate(ui->MaskEdit2->text());
    if (!b) {
        ui->MaskEdit2->setFocus();
        return false;
    }
    from = *a;
    to = *b;
    return true;
}

void TF_Movestoque::clearBalances()
{
    for (kit::ui::RealEdit* e : {ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4})
        e->setValue(0);
    // No card's balances are shown any more: nothing to correct from.
    cardProduct_.reset();
}

void TF_Movestoque::showCard(const Card& c, int product, const QString& descricao, const CardSpec& spec)
{
    ui->RealEdit1->setValue(c.end.physical);
    ui->RealEdit3->setValue(c.end.available);
    cardProduct_ = CardProduct{product, descricao, spec};
    run_.start();
    run_.setPeriod(spec.from, spec.to);
    run_.set(QStringLiteral("produto"), QString(QString::number(product) + QStringLiteral(" - ") + descricao));
    card_->reopen(QStringLiteral("select * from X_MOV_ESTOQUE2 where USUARIO = :u order by DATA nulls first, CODIGO"),
                  {{"u", ctx_.user()}});
}

void TF_Movestoque::BitBtn1Click()
{
    clearBalances();
    if (products_->isEmpty()) {
        kit::ui::prompts().information(kNenhumRegistro);
        return;
    }
    QDate from;
    QDate to;
    if (!period(from, to))
        return;
    const int product = products_->value(QStringLiteral("CODIGO")).toInt();
    const bool raw = products_->value(QStringLiteral("LINHA")).toString() == QLatin1String("1");
    const QString descricao = products_->value(QStringLiteral("DESCRICAO")).toString();
    const CardSpec spec{ctx_.user(), raw, from, to, deliveredRule(ctx_.controle1)};
    const Card c =
        buildCard(ctx_.database(), ctx_.user(), product, raw, from, to, spec.rule, [this](int done, int total) {
            ui->ProgressBar1->setMaximum(total);
            ui->ProgressBar1->setValue(done);
        });
    showCard(c, product, descricao, spec);
}

void TF_Movestoque::BitBtn3Click()
{
    if (card_->isEmpty()) {
        kit::ui::prompts().information(kSemDadosImpressao);
        return;
    }
    reports::ListingSpec s;
    s.windowTitle = QStringLiteral("Movimentação do Estoque por Produto");
    s.company = ctx_.companyName;
    // The card's own product and period, whatever the boxes hold since.
    s.heading = run_.text(QStringLiteral("produto")) + QStringLiteral("   Movimento ref. ao período de: ") +
                run_.periodText(QStringLiteral("%1  Até  %2"));
    s.landscape = true;
    // The card's quantities carry three decimals (m² of stone), as the
    // screen shows them: with two, a balance would not be the one above it
    // plus what came in less what went out.
    const QString m = QStringLiteral("############,0.000");
    s.columns = {{QStringLiteral("DATA"), QStringLiteral("DATA"), 0, 20},
                 {QStringLiteral("OE - NFe"), QStringLiteral("OE_NFE"), 21, 18},
                 {QStringLiteral("PV"), QStringLiteral("PV"), 40, 15},
                 {QStringLiteral("FOR/CLI"), QStringLiteral("CLI_FOR"), 56, 85},
                 {QStringLiteral("ENTRADA"), QStringLiteral("ENTRADA"), 142, 26, m},
                 {QStringLiteral("SAIDA"), QStringLiteral("SAIDA"), 169, 26, m},
                 {QStringLiteral("EST. FÍSICO"), QStringLiteral("EST_FISICO"), 196, 26, m},
                 {QStringLiteral("VENDA"), QStringLiteral("VENDA"), 223, 26, m},
                 {QStringLiteral("E.DISPONÍVEL"), QStringLiteral("EST_DISPO"), 250, 27, m}};
    QVector<QVariantMap> rows;
    kit::db::DataSet& set = card_->set();
    for (int r = 0; set.hasRow(r); ++r) {
        QVariantMap row;
        for (const reports::ListingColumn& c : s.columns)
            row.insert(c.field, set.fieldAt(r, c.field).value());
        row.insert(QStringLiteral("DATA"), kit::text::formatDate(set.fieldAt(r, QStringLiteral("DATA")).asDate()));
        rows << row;
    }
    s.groups << reports::ListingGroup{{}, {}, rows};
    reports::GroupedListing layout(s);
    kit::report::preview(layout, this);
}

void TF_Movestoque::Button1Click()
{
    // The shown balances are a card's: without one there is nothing to
    // correct from, and the difference written would be the typed value.
    if (!cardProduct_) {
        kit::ui::prompts().information(kExecuteOCartao);
        return;
    }
    const bool yes = kit::ui::prompts().confirm(QStringLiteral("Confirma a Alteração?"));
    if (yes && (ui->RadioButton1->isChecked() || ui->RadioButton2->isChecked())) {
        const std::optional<QDate> d = typedDate(ui->MaskEdit3->text());
        if (!d)
            return;
        Adjustment a;
        a.product = cardProduct_->codigo;
        a.nome = cardProduct_->descricao;
        a.data = *d;
        a.historico = ui->Edit4->text();
        if (ui->RadioButton2->isChecked())
            a.available = std::pair{ui->RealEdit3->value(), ui->RealEdit4->value()};
        if (ui->RadioButton1->isChecked())
            a.physical = std::pair{ui->RealEdit1->value(), ui->RealEdit2->value()};
        a.card = cardProduct_->spec;
        if (!kit::ui::writeOrTell([&] { adjust(ctx_.database(), a); }, kErroGravacao))
            return;
        products_->refresh(QStringLiteral("CODIGO"), products_->value(QStringLiteral("CODIGO")));
    }
    // The balances are cleared: the card must be built again before another
    // correction, and each one is ticked anew.
    clearBalances();
    kit::ui::clearChoice(*physicalSim_);
    kit::ui::clearChoice(*availableSim_);
}

void TF_Movestoque::BitBtn4Click()
{
    const QDate tomorrow = ctx_.today.addDays(1);
    ui->MaskEdit1->setDate(tomorrow);
    ui->MaskEdit2->setDate(tomorrow);
    const QVector<int> list = listedProducts(products_->set());
    if (list.isEmpty())
        return;
    clearBalances();
    // The opening balances before tomorrow; the card ends on the last
    // product's opening line. Its physical balance counts deliveries by the
    // card's own rule (position 58 included), as every later card does, so a
    // "Confirma" from it corrects the physical stock those cards show.
    kit::db::DataSet& set = products_->set();
    const int last = int(list.size()) - 1;
    const QString descricao = set.fieldAt(last, QStringLiteral("DESCRICAO")).asString();
    // The card shown is the opening line of a card of tomorrow alone.
    const CardSpec spec{ctx_.user(), set.fieldAt(last, QStringLiteral("LINHA")).asString() == QLatin1String("1"),
                        tomorrow, tomorrow, deliveredRule(ctx_.controle1)};
    Card opening;
    opening.end = recomputeAvailable(
        ctx_.database(), list, tomorrow,
        [this](int d, int t) {
            ui->ProgressBar1->setMaximum(t);
            ui->ProgressBar1->setValue(d);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        ctx_.user(), spec.rule);
    products_->refresh(QStringLiteral("CODIGO"), products_->value(QStringLiteral("CODIGO")));
    showCard(opening, list.back(), descricao, spec);
}

void TF_Movestoque::BitBtn5Click()
{
    if (!ui->RadioButton1->isChecked() || !ui->RadioButton2->isChecked()) {
        kit::ui::prompts().information(kNaoMarcado);
        return;
    }
    if (ui->MaskEdit3->isEmpty()) {
        kit::ui::prompts().information(kSemDataAjuste);
        return;
    }
    if (ui->MaskEdit1->isEmpty() || ui->MaskEdit2->isEmpty()) {
        kit::ui::prompts().information(kSemPeriodo);
        return;
    }
    if (ui->Edit4->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kSemTexto);
        return;
    }
    QDate from;
    QDate to;
    const std::optional<QDate> d = typedDate(ui->MaskEdit3->text());
    if (!d || !period(from, to))
        return;
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?")))
        return;
    kit::db::DataSet& set = products_->set();
    set.fetchAll();
    const int total = set.recordCount();
    // The delivered figure and lines follow the card's own rule, so the card
    // built next shows the physical stock the adjustment wrote.
    const DeliveredRule rule = deliveredRule(ctx_.controle1);
    clearBalances();
    for (int r = 0; set.hasRow(r); ++r) {
        AutoAdjustment a;
        a.product = set.fieldAt(r, QStringLiteral("CODIGO")).asInt();
        a.raw = set.fieldAt(r, QStringLiteral("LINHA")).asString() == QLatin1String("1");
        a.from = from;
        a.to = to;
        a.data = *d;
        a.historico = ui->Edit4->text();
        // The stored stock is read under the product's lock, never from this
        // list: a sale saved on another seat since the list was read counts.
        const Card c = adjustToStored(ctx_.database(), ctx_.user(), a, rule);
        ui->ProgressBar2->setMaximum(total);
        ui->ProgressBar2->setValue(r + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The card shown is titled with the period it was built over.
        if (!set.hasRow(r + 1))
            showCard(c, a.product, set.fieldAt(r, QStringLiteral("DESCRICAO")).asString(),
                     CardSpec{ctx_.user(), a.raw, from, c.to.isValid() ? c.to : to, rule});
    }
    // The adjustment is made: as after "Confirma", the card shown gives no
    // further correction (its balances are those before the adjustment) and
    // each "Sim" is ticked anew, so nothing is written twice.
    clearBalances();
    kit::ui::clearChoice(*physicalSim_);
    kit::ui::clearChoice(*availableSim_);
    products_->refresh(QStringLiteral("CODIGO"), products_->value(QStringLiteral("CODIGO")));
    kit::ui::prompts().information(QStringLiteral("Operação Concluida"));
}

}  // namespace purchasing::stock
