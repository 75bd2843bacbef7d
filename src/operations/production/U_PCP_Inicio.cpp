/*
 * Lists production plans, the lines of the plan under the cursor and its postings, and posts work
 * done by an employee on a line. Control runs downwards: a filter reopens the plans through
 * showPlans, which reloads the lines and then the postings, and a move in the plan list does the
 * same from reloadLines on. The two figure boxes belong to the current line, and proposedFor_
 * remembers which line they were last filled for, so that a change of line refills them. Posting,
 * removing and finalising go through PcpPosting, and the lists are read again only when it reports
 * success.
 */
#include "operations/production/U_PCP_Inicio.h"

#include "ui_U_PCP_Inicio.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/FormBits.h"
#include "operations/production/PcpReports.h"
#include "operations/production/U_PesqServico.h"

#include "kit/db/Query.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"

#include <QLineEdit>
#include <QRadioButton>

namespace operations::production {

using kit::db::GridColumn;
using namespace bits;

TF_PCP_Inicio::TF_PCP_Inicio(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_PCP_Inicio>()), ctx_(ctx), tr_(ctx.database())
{
    qyPcp_ = std::make_unique<kit::db::DataSet>(tr_);
    tPcp_ = std::make_unique<kit::db::DataSet>(tr_);
    qyFunciona_ = std::make_unique<kit::db::DataSet>(tr_);
    tPcpmg_ = std::make_unique<kit::db::DataSet>(tr_);
    // These two keep their SQL and get a new plan code bound on each reload, while qyPcp_ receives
    // new SQL with each filter and qyFunciona_ is filled by the staff search.
    tPcp_->setSql(QStringLiteral("select * from PCP1 where CPCP = :cpcp order by CPCP, LINHA"));
    tPcpmg_->setSql(QStringLiteral("select * from PCP_MOV where OP = :op order by CODIGO"));

    ui->setupUi(this);
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    Edit4 = ui->Edit4;
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    MaskEdit3 = ui->MaskEdit3;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    BitBtn5 = ui->BitBtn5;
    BitBtn8 = ui->BitBtn8;
    btnServicoIncluir = ui->btnServicoIncluir;
    RealEdit1 = ui->RealEdit1;
    RealEdit2 = ui->RealEdit2;
    // Whole minutes: BitBtn1Click casts this box to int, which would cut off a fraction.
    RealEdit1->setDecimals(0);
    EvDBGrid3D1 = showIn(ui->EvDBGrid3D1, qyPcp_.get(),
                         {{QStringLiteral("LANCADO"), QStringLiteral("L"), 20},
                          {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                          {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 35},
                          {QStringLiteral("OP"), QStringLiteral("OP"), 60},
                          {QStringLiteral("OPD"), QStringLiteral("OPD"), 90},
                          {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60},
                          {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 250},
                          {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")}});
    EvDBGrid3D2 = showIn(ui->EvDBGrid3D2, tPcp_.get(),
                         {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                          {QStringLiteral("CPCP"), QStringLiteral("CPCP"), 50},
                          {QStringLiteral("LINHA"), QStringLiteral("LINHA"), 40},
                          {QStringLiteral("SERVICO"), QStringLiteral("SERVICO"), 80},
                          {QStringLiteral("DSERVICO"), QStringLiteral("DSERVICO"), 220},
                          {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 70, QStringLiteral("#,##0.00")},
                          {QStringLiteral("TCERRA"), QStringLiteral("QTDE CER."), 70},
                          {QStringLiteral("TACABA"), QStringLiteral("QTDE ACAB."), 70},
                          {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")}});
    EvDBGrid3D3 = showIn(ui->EvDBGrid3D3, qyFunciona_.get(),
                         {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                          {QStringLiteral("NOME"), QStringLiteral("NOME"), 200}});
    EvDBGrid3D4 = showIn(ui->EvDBGrid3D4, tPcpmg_.get(),
                         {{QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                          {QStringLiteral("EXEC"), QStringLiteral("EXEC"), 160},
                          {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 35},
                          {QStringLiteral("QTDE_CERRA"), QStringLiteral("QT. CER."), 65, QStringLiteral("#,##0.00")},
                          {QStringLiteral("TCERRA"), QStringLiteral("T. CER."), 55},
                          {QStringLiteral("QTDE_ACABA"), QStringLiteral("QT. AC."), 65, QStringLiteral("#,##0.00")},
                          {QStringLiteral("TACABA"), QStringLiteral("T. AC."), 55},
                          {QStringLiteral("LINHA"), QStringLiteral("LINHA"), 40},
                          {QStringLiteral("SERVICO"), QStringLiteral("SERVICO"), 80},
                          {QStringLiteral("DSERVICO"), QStringLiteral("DSERVICO"), 180},
                          {QStringLiteral("TEXECUTA"), QStringLiteral("TEXECUTA"), 50},
                          {QStringLiteral("CODEXEC"), QStringLiteral("CODEXEC"), 50},
                          {QStringLiteral("OP"), QStringLiteral("OP"), 50},
                          {QStringLiteral("OPD"), QStringLiteral("OPD"), 80},
                          {QStringLiteral("CPCP"), QStringLiteral("CPCP"), 50}});

    // Wiring.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, one off and one on; acting only on the one
            // switched on loads the plans once.
            if (on)
                filterPlans(true);
        });
    kit::ui::onExit(Edit1, this, &TF_PCP_Inicio::Edit1Exit);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        // filter_ holds nothing but the radio choice and is not written here, so a text typed in
        // this box replaces a condition set from another box. Typing an order and then a client
        // lists the plans by client alone, within the state chosen.
        PlanFilter f = filter_;
        f.pedido = t;
        showPlans(f);
    });
    kit::ui::onEvent(Edit3, &QLineEdit::textEdited, this, [this](const QString& t) {
        PlanFilter f = filter_;
        f.cliente = t;
        showPlans(f);
    });
    kit::ui::onExit(MaskEdit2, this, &TF_PCP_Inicio::MaskEdit2Exit);
    kit::ui::onEvent(Edit4, &QLineEdit::textEdited, this, &TF_PCP_Inicio::Edit4Change);
    kit::ui::onExit(RealEdit2, this, &TF_PCP_Inicio::RealEdit2Exit);
    // The lines and the postings follow the plan under the cursor. The user
    // choosing a row in a grid (either button, a press and a release, a
    // letter, the keys) fills "Metragem/un", the row already current too:
    // the line's remaining comes back after a posting. A filter, a line
    // added or removed or the list moved that makes another line current
    // proposes that line's remaining as well: the figures typed for one line
    // are never posted on another. The opening proposes nothing.
    kit::ui::onEvent(qyPcp_.get(), &kit::db::DataSet::scrolled, this, &TF_PCP_Inicio::reloadLines);
    kit::ui::followChosenRow(*EvDBGrid3D1, this, [this] { planChosen(); });
    kit::ui::followChosenRow(*EvDBGrid3D2, this, [this] { lineChosen(); });
    // Any key let go in a grid, one that moves nothing too, chooses its row.
    kit::ui::onEvent(EvDBGrid3D1, &kit::ui::DbGrid::keyReleased, this, [this] { planChosen(); });
    kit::ui::onEvent(EvDBGrid3D2, &kit::ui::DbGrid::keyReleased, this, [this] { lineChosen(); });
    kit::ui::onClicked(BitBtn1, this, &TF_PCP_Inicio::BitBtn1Click);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
    kit::ui::onClicked(BitBtn3, this, &TF_PCP_Inicio::BitBtn3Click);
    kit::ui::onClicked(BitBtn4, this, &TF_PCP_Inicio::BitBtn4Click);
    kit::ui::onClicked(BitBtn5, this, &TF_PCP_Inicio::BitBtn5Click);
    kit::ui::onClicked(BitBtn8, this, &TF_PCP_Inicio::BitBtn8Click);
    kit::ui::onClicked(btnServicoIncluir, this, &TF_PCP_Inicio::btnServicoIncluirClick);
    kit::ui::installEnterNavigation(this);

    // Opening: the open plans, cursor on the last one.
    const bool manual = ctx_.controle1On(81);
    // Adding a service by hand is offered only when controle1On(81) holds; otherwise the button is
    // hidden as well as disabled.
    btnServicoIncluir->setVisible(manual);
    btnServicoIncluir->setEnabled(manual);
    MaskEdit3->setDate(QDate::currentDate());
    // Run once by hand, since textEdited fires only on typing: without it there would be no staff
    // to choose from until a first key in Edit4.
    Edit4Change();
    filterPlans(true);
    // The line the list opens on counts as already proposed, so lineFollows ignores a later scroll
    // that stays on it.
    if (const std::optional<PcpLine> line = currentLine())
        proposedFor_ = line->codigo;
    // Connected last, because the loads above open tPcp_ before proposedFor_ is set and could
    // otherwise fill the boxes during the opening.
    kit::ui::onEvent(tPcp_.get(), &kit::db::DataSet::scrolled, this, &TF_PCP_Inicio::lineFollows);
}

// Refills the boxes only if the cursor is on another line than the one they were filled for, with
// 0 standing for no line. If proposedFor_ is 15, a scroll that reports code 15 keeps the typed
// figures, while one that reports 16 replaces them through lineChosen.
void TF_PCP_Inicio::lineFollows()
{
    const std::optional<PcpLine> line = currentLine();
    if ((line ? line->codigo : 0) != proposedFor_)
        lineChosen();
}

TF_PCP_Inicio::~TF_PCP_Inicio() = default;

void TF_PCP_Inicio::filterPlans(bool toLast)
{
    // The radio buttons alone; every other filter adds its condition to them.
    PlanFilter f;
    // Starting from an empty PlanFilter, a change of radio button drops a condition on O.S.,
    // order, client or period, although the text stays in its box. Open is the fallback when
    // neither of the other two buttons is checked.
    f.state = RadioButton2->isChecked()   ? PlanFilter::State::Finalised
              : RadioButton3->isChecked() ? PlanFilter::State::All
                                          : PlanFilter::State::Open;
    filter_ = f;
    showPlans(f, toLast);
}

void TF_PCP_Inicio::showPlans(const PlanFilter& f, bool toLast)
{
    QVariantMap params;
    qyPcp_->close();
    // planListSql fills params with the values its SQL needs, so it must run before the bind loop.
    // SQL and parameters are rebuilt together because the conditions differ from filter to filter.
    qyPcp_->setSql(planListSql(f, params));
    for (auto it = params.begin(); it != params.end(); ++it)
        qyPcp_->bind(it.key(), it.value());
    qyPcp_->open();
    if (toLast)
        qyPcp_->last();
    // Called outright rather than left to the scrolled signal, so that lines and postings are
    // reread even if the cursor reports no move. An empty result has to replace what the previous
    // plan showed.
    reloadLines();
}

void TF_PCP_Inicio::Edit1Exit()
{
    const QString text = Edit1->text().trimmed();
    // Leaving the box empty keeps the current list; it does not lift an O.S. condition already
    // applied.
    if (text.isEmpty())
        return;
    bool ok = false;
    const int os = text.toInt(&ok);
    if (!ok) {
        kit::ui::prompts().information(QStringLiteral("Informe um número de O.S. válido."));
        return;
    }
    PlanFilter f = filter_;
    f.os = os;
    showPlans(f);
}

// The period applies when the second date is left, and only with both dates complete and valid;
// otherwise the list stays as it is.
void TF_PCP_Inicio::MaskEdit2Exit()
{
    // A date typed halfway was already told by the box itself.
    if (!MaskEdit1->isAcceptable() || !MaskEdit2->isAcceptable() || !MaskEdit1->date().isValid() ||
        !MaskEdit2->date().isValid())
        return;
    PlanFilter f = filter_;
    f.from = MaskEdit1->date();
    f.to = MaskEdit2->date();
    showPlans(f);
}

void TF_PCP_Inicio::reloadLines()
{
    tPcp_->close();
    // Without a plan under the cursor, 0 is bound in place of its code, so the lines of the plan
    // shown before do not remain.
    tPcp_->bind(QStringLiteral("cpcp"), qyPcp_->isEmpty() ? QVariant(0) : qyPcp_->value(QStringLiteral("CODIGO")));
    tPcp_->open();
    reloadPostings();
}

// The postings listed are those of the plan, not of the line under the cursor, so moving between
// lines needs no reload here.
void TF_PCP_Inicio::reloadPostings()
{
    tPcpmg_->close();
    tPcpmg_->bind(QStringLiteral("op"), qyPcp_->isEmpty() ? QVariant(0) : qyPcp_->value(QStringLiteral("CODIGO")));
    tPcpmg_->open();
}

// Gives nullopt both for a data set not yet open and for a plan without lines; callers take it as
// nothing to act on.
std::optional<PcpLine> TF_PCP_Inicio::currentLine() const
{
    if (!tPcp_->isActive() || tPcp_->isEmpty())
        return std::nullopt;
    return PcpLine::fromRow(*tPcp_);
}

void TF_PCP_Inicio::planChosen()
{
    // Read before reloadLines, whose scroll can already run lineChosen and change the button.
    // Restoring it at the end means that choosing a plan refills the boxes but leaves BitBtn5 as
    // it was.
    const bool manualState = BitBtn5->isEnabled();
    reloadLines();
    lineChosen();
    BitBtn5->setEnabled(manualState);
}

// Proposes what is left to post: for a line of 10 with 4 posted, RealEdit2 gets 6 and RealEdit1
// gets 0. With no line both boxes become 0, BitBtn5 is disabled and proposedFor_ becomes 0, the
// value lineFollows compares with.
void TF_PCP_Inicio::lineChosen()
{
    const std::optional<PcpLine> line = currentLine();
    double remaining = 0;
    if (line) {
        kit::db::Transaction tr(ctx_.database());
        remaining = line->qtde - postedQuantity(tr, *line);
    }
    RealEdit2->setValue(remaining);
    RealEdit1->setValue(0);
    BitBtn5->setEnabled(line && isManualService(line->servico));
    proposedFor_ = line ? line->codigo : 0;
}

void TF_PCP_Inicio::RealEdit2Exit()
{
    const std::optional<PcpLine> line = currentLine();
    if (!line)
        return;
    // The line under the cursor, which a filter may have changed since the
    // last choice.
    kit::db::Transaction tr(ctx_.database());
    const double posted = postedQuantity(tr, *line);
    // A refused quantity is replaced by what is left and the box takes the focus back: on a line
    // of 10 with 4 posted, a refused 8 becomes 6.
    if (!quantityFits(posted, RealEdit2->value(), line->qtde)) {
        kit::ui::prompts().information(kQtdeInvalida);
        RealEdit2->setValue(line->qtde - posted);
        RealEdit2->setFocus();
    }
}

void TF_PCP_Inicio::Edit4Change()
{
    searchProductionStaff(*qyFunciona_, Edit4->text());
}

void TF_PCP_Inicio::BitBtn1Click()
{
    const std::optional<PcpLine> line = currentLine();
    // A line and an employee are both required, and the same message answers for either one
    // missing.
    if (!line || qyFunciona_->isEmpty()) {
        kit::ui::prompts().information(kQtdeTempoInvalida);
        return;
    }
    if (!MaskEdit3->date().isValid()) {
        kit::ui::prompts().information(QStringLiteral("Data inválida."));
        return;
    }
    WorkPosting w;
    // The employee is the current row of the staff list, so a new search in Edit4 can change who
    // the work is posted for.
    w.employee = {qyFunciona_->field(QStringLiteral("CODIGO")).asInt(),
                  qyFunciona_->field(QStringLiteral("NOME")).asString()};
    w.data = MaskEdit3->date();
    w.qtde = RealEdit2->value();
    w.minutes = static_cast<int>(RealEdit1->value());
    PcpPosting rules(ctx_.database());
    // When post refuses, the figures stay in the boxes and nothing is reread.
    if (!rules.post(*line, w))
        return;
    // The refresh comes before the boxes are zeroed: a cursor move during it could run
    // lineFollows, which would put a remaining quantity back into RealEdit2.
    tPcp_->refresh();
    reloadPostings();
    // Both boxes start again from 0, the line re-read or not.
    RealEdit1->setValue(0);
    RealEdit2->setValue(0);
}

void TF_PCP_Inicio::BitBtn4Click()
{
    if (!tPcpmg_->isActive() || tPcpmg_->isEmpty())
        return;  // no posting under the cursor
    // The name passed on comes from the current row of the staff list, not from the posting, and
    // is empty when the search found no one.
    const QString nome = qyFunciona_->isEmpty() ? QString() : qyFunciona_->field(QStringLiteral("NOME")).asString();
    PcpPosting rules(ctx_.database());
    if (rules.removePosting(tPcpmg_->field(QStringLiteral("CODIGO")).asInt(), nome)) {
        tPcp_->refresh();
        reloadPostings();
    }
}

void TF_PCP_Inicio::BitBtn5Click()
{
    const std::optional<PcpLine> line = currentLine();
    if (!line)
        return;
    PcpPosting rules(ctx_.database());
    // Reopening the lines can make another one current, and lineFollows then proposes that line's
    // remaining quantity.
    if (rules.removeManualLine(line->codigo))
        reloadLines();
}

void TF_PCP_Inicio::BitBtn3Click()
{
    if (qyPcp_->isEmpty())
        return;
    PcpPosting rules(ctx_.database());
    // Acts on the whole plan under the cursor, whichever line is current.
    if (rules.finalise(qyPcp_->field(QStringLiteral("CODIGO")).asInt()))
        qyPcp_->refresh();
}

void TF_PCP_Inicio::BitBtn8Click()
{
    if (qyPcp_->isEmpty())
        return;
    // The sheet is built from rows already loaded, the current plan and the lines in tPcp_, so it
    // matches what the grids show.
    TF_Pcp_Planilha sheet(kit::report::rowOf(*qyPcp_, qyPcp_->recNo()), kit::report::rowsOf(*tPcp_),
                          ctx_.controle1On(67));
    kit::report::preview(sheet, this);
}

void TF_PCP_Inicio::btnServicoIncluirClick()
{
    // The dialog starts from a copy of the current line; a plan without lines supplies only its
    // link and client, and with no plan at all the dialog does not open.
    PcpLine from;
    if (const std::optional<PcpLine> line = currentLine()) {
        from = *line;
    } else if (!qyPcp_->isEmpty()) {
        // A plan without lines: the new line takes the plan's own link.
        from.op = qyPcp_->field(QStringLiteral("OP")).asInt();
        from.opd = qyPcp_->field(QStringLiteral("OPD")).asString();
        // A line points to its plan through CPCP, which holds the plan's CODIGO and not its OP: a
        // plan with CODIGO 7 and OP 52 gives cpcp 7 and op 52.
        from.cpcp = qyPcp_->field(QStringLiteral("CODIGO")).asInt();
        from.codcli = qyPcp_->field(QStringLiteral("CODCLI")).asInt();
        from.nomcli = qyPcp_->field(QStringLiteral("NOMCLI")).asString();
    } else {
        return;
    }
    TfrmPesqServico dialog(from, ctx_, this);
    if (kit::ui::execModal(dialog) == QDialog::Accepted)
        reloadLines();
}

}  // namespace operations::production
