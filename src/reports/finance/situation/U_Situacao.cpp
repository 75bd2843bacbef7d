/*
 * Shows the financial situation in a dialog and hands what is shown to the printed layout. A table
 * built in the constructor ties each value label and its gauge to a field of SituationFigures;
 * processing resets the table's widgets, computes the figures, then fills them and the two result
 * blocks. Printing computes nothing: it collects the labels' texts by name and reads the result
 * colours back from their style sheets. The style sheet text is therefore state shared by the two
 * buttons.
 */
#include "reports/finance/situation/U_Situacao.h"

#include "ui_U_Situacao.h"

#include "reports/finance/situation/U_Situacao1.h"
#include "reports/receivables/ReceivablesTotals.h"

#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"

namespace reports::situation {

namespace {
const QString kFigure = QStringLiteral("###########,0.00");
const QString kResult = QStringLiteral("##########,0.00");
}  // namespace

TF_Situacao::TF_Situacao(SituacaoContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Situacao>()), ctx_(std::move(ctx))
{
    // Creates the widgets; the table and the button connections below take their pointers from
    // `ui`, so this has to come first.
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    kit::ui::installEnterNavigation(this);
    setWindowTitle(QStringLiteral("Situação Financeira  de: ") + ctx_.fromText + QStringLiteral(" Até ") + ctx_.toText);
    using S = SituationFigures;
    // Each row holds a pointer to member, not a value, so the table can be built before there are
    // figures and applied to a fresh SituationFigures on each run. A new figure needs its label,
    // gauge and field in one row here.
    figures_ = {{ui->LabelRAVencerPeriodo, ui->Gauge1, &S::rAVencerPeriodo},
                {ui->LabelRVencidasPeriodo, ui->Gauge2, &S::rVencidasPeriodo},
                {ui->LabelRJurosPeriodo, ui->Gauge3, &S::rJurosPeriodo},
                {ui->LabelRCartorioPeriodo, ui->Gauge4, &S::rCartorioPeriodo},
                {ui->LabelRTarifasPeriodo, ui->Gauge5, &S::rTarifasPeriodo},
                {ui->LabelRMultasPeriodo, ui->Gauge6, &S::rMultasPeriodo},
                {ui->LabelRRecebidasPeriodo, ui->Gauge7, &S::rRecebidasPeriodo},
                {ui->LabelRTotalAReceber, ui->Gauge8, &S::rTotalAReceber},
                {ui->LabelRTotalAVencer, ui->Gauge9, &S::rTotalAVencer},
                {ui->LabelRTotalVencidas, ui->Gauge10, &S::rTotalVencidas},
                {ui->LabelRTotalJuros, ui->Gauge11, &S::rTotalJuros},
                {ui->LabelRTotalCartorio, ui->Gauge12, &S::rTotalCartorio},
                {ui->LabelRTotalTarifas, ui->Gauge13, &S::rTotalTarifas},
                {ui->LabelRTotalMultas, ui->Gauge14, &S::rTotalMultas},
                {ui->LabelRTotalRecebidas, ui->Gauge15, &S::rTotalRecebidas},
                {ui->LabelRTotalGeral, ui->Gauge16, &S::rTotalGeral},
                {ui->LabelPAVencerPeriodo, ui->Gauge17, &S::pAVencerPeriodo},
                {ui->LabelPVencidasPeriodo, ui->Gauge18, &S::pVencidasPeriodo},
                {ui->LabelPPagasPeriodo, ui->Gauge19, &S::pPagasPeriodo},
                {ui->LabelPTotalAPagar, ui->Gauge20, &S::pTotalAPagar},
                {ui->LabelPTotalAVencer, ui->Gauge21, &S::pTotalAVencer},
                {ui->LabelPTotalVencidas, ui->Gauge22, &S::pTotalVencidas},
                {ui->LabelPTotalPagas, ui->Gauge23, &S::pTotalPagas},
                {ui->LabelPTotalGeral, ui->Gauge24, &S::pTotalGeral}};
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Situacao::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Situacao::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
}

// Defined here because the header only forward-declares Ui::TF_Situacao, and the unique_ptr needs
// the complete type to delete it.
TF_Situacao::~TF_Situacao() = default;

void TF_Situacao::BitBtn1Click()
{
    // The reset comes before anything that can throw, so after a failure these labels show zeros
    // and not the figures of an earlier run.
    for (const Figure& f : figures_) {
        f.gauge->setRange(0, 1000);
        f.gauge->setValue(0);
        f.label->setText(QStringLiteral("0.00"));
    }
    if (!ctx_.db)
        throw std::runtime_error("Sem conexão com o banco de dados.");
    const SituationFigures s =
        computeSituation(*ctx_.db, ctx_.from, ctx_.to, ctx_.today, receivables::parametroJuros(*ctx_.db));
    // The gauge jumps from 0 to its maximum of 1000 as a sign that the figure is done; it does not
    // show a proportion.
    for (const Figure& f : figures_) {
        f.label->setText(kit::text::formatFloat(kFigure, s.*f.value));
        f.gauge->setValue(f.gauge->maximum());
    }
    // Fills one result block: labels 0 to 4 take the five terms in the order given, label 5 the
    // result. The two lists must therefore run in parallel.
    const auto block = [](const std::array<QLabel*, 6>& labels, const std::array<Money, 5>& values,
                          const Money& result) {
        for (int i = 0; i < 5; ++i)
            labels[i]->setText(kit::text::formatFloat(kResult, values[i]));
        labels[5]->setText(kit::text::formatFloat(kResult, result));
        // Zero counts as positive and shows blue; -0.01 shows red. BitBtn2Click searches this text
        // for the colour words, so a change of notation here must be made there too.
        labels[5]->setStyleSheet(result.sign() >= 0 ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    };
    // The payable terms are shown with their own sign and subtracted only in the result: 500 + 100
    // - 300 - 50 + 200 gives 450.
    block({ui->LabelAVencerReceberPeriodo, ui->LabelVencidasReceberPeriodo, ui->LabelAVencerPagarPeriodo,
           ui->LabelVencidasPagarPeriodo, ui->LabelSaldoContasPeriodo, ui->LabelResultadoPeriodo},
          {s.rAVencerPeriodo, s.rVencidasPeriodo, s.pAVencerPeriodo, s.pVencidasPeriodo, s.saldoContas},
          s.resultadoPeriodo());
    block({ui->LabelAVencerReceberGeral, ui->LabelVencidasReceberGeral, ui->LabelAVencerPagarGeral,
           ui->LabelVencidasPagarGeral, ui->LabelSaldoContasGeral, ui->LabelResultadoGeral},
          {s.rTotalAVencer, s.rTotalVencidas, s.pTotalAVencer, s.pTotalVencidas, s.saldoContas}, s.resultadoGeral());
}

QMap<QString, QString> TF_Situacao::shownTexts() const
{
    QMap<QString, QString> out;
    // The search goes through nested children too. Only labels whose object name starts with
    // "Label" are kept, and those names are the keys by which the print layout finds its values,
    // so renaming one in the form breaks the link.
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("Label")))
            out.insert(l->objectName(), l->text());
    return out;
}

void TF_Situacao::BitBtn2Click()
{
    // A label with neither word in its style sheet prints black.
    const auto colour = [](const QLabel* l) {
        return l->styleSheet().contains(QLatin1String("red"))    ? QColor(Qt::red)
               : l->styleSheet().contains(QLatin1String("blue")) ? QColor(Qt::blue)
                                                                 : QColor(Qt::black);
    };
    TF_Situacao1 layout(shownTexts(), windowTitle(), ctx_.company, colour(ui->LabelResultadoPeriodo),
                        colour(ui->LabelResultadoGeral), ctx_.preprintedHeader);
    kit::report::preview(layout, this);
}

}  // namespace reports::situation
