/*
 * Maintains the fixed asset register on top of RegisterForm, which is given the table, the search
 * and the boxes through specs and hooks. The boxes are bound to columns, except the date picker:
 * it is loaded from the current row by followRow and written back just before a post. The save and
 * delete hooks pass the asset's description through description_ to the audit line. Re-listing,
 * totals and printing all work on the form's one query, so each sees the rows and the order the
 * last listing left there.
 */
#include "finance/assets/U_Patrimonio.h"

#include "finance/assets/U_Relpatri.h"
#include "finance/charts/ChartForms.h"
#include "kit/db/DataSet.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"
#include "ui_U_Patrimonio.h"

namespace finance::assets {

namespace {
const QString kPatrimonioAmount = QStringLiteral("##########,0.00");
const QString kPatrimonioTotal = QStringLiteral("#########,0.00");
const QString kNaoInformado = QStringLiteral("Não Informado");
const QString kInclusao = QStringLiteral(" - INCLUSÃO NO CADASTRO DE PATRIMONIO DO BEM ");
// A deletion is logged with the wording of a change, as the shop's log always had it.
const QString kAlteracao = QStringLiteral(" - ALTERAÇÃO NO CADASTRO DE PATRIMONIO DO BEM ");
}  // namespace

// Being static, it can be handed to the base class in the constructor's initialiser list, before
// this form's own members exist.
registers::RegisterSpec TF_Patrimonio::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("PATRIMONIO");
    s.listSql = QStringLiteral("select * from Patrimonio Order By Codigo");
    s.generator = QStringLiteral("GEN_PATRIMONIO_ID");
    s.rights = {.inclui = 71, .altera = 72, .exclui = 73};
    return s;
}

// The description box upper-cases only the column, so a stored "Mesa" is compared as "MESA" and
// the bound :N has to be in upper case to match it.
registers::SearchSpec TF_Patrimonio::pespatri()
{
    registers::SearchSpec s;
    s.formName = QStringLiteral("TF_Pespatri");
    s.title = QStringLiteral("Pesquisa de Patrimônio");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    s.columns = {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 260},
                 {QStringLiteral("DATA"), QStringLiteral("DATA"), 80},
                 {QStringLiteral("VALOR_AQUISICAO"), QStringLiteral("VLR. AQUISIÇÃO"), 100, kPatrimonioAmount, right},
                 {QStringLiteral("VALOR_ATUAL"), QStringLiteral("VLR. ATUAL"), 100, kPatrimonioAmount, right},
                 {QStringLiteral("NUMERO_NF"), QStringLiteral("Nº N.F."), 90}};
    // The argument is ignored: the full list comes by description whatever number is passed.
    s.listSql = [](int) { return QStringLiteral("Select * from PATRIMONIO Order By DESCRICAO"); };
    // Two boxes, each searching as it changes; the code is an integer,
    // searched as its text.
    s.boxes = {{QStringLiteral("Pesquisa   Código:"), QStringLiteral("Edit1"),
                QStringLiteral("SELECT * FROM PATRIMONIO WHERE CAST(CODIGO AS VARCHAR(11)) LIKE :N")},
               {QStringLiteral("Descrição:"), QStringLiteral("Edit2"),
                QStringLiteral("SELECT * FROM PATRIMONIO WHERE UPPER(DESCRICAO) LIKE :N Order By DESCRICAO")}};
    return s;
}

TF_Patrimonio::TF_Patrimonio(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Patrimonio>())
{
    // The boxes exist only after setupUi, so every binding and connection below has to follow it.
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRICAO"));
    link().bind(ui->DBEdit4, QStringLiteral("VALOR_AQUISICAO"));
    link().bind(ui->DBEdit5, QStringLiteral("NUMERO_NF"));
    link().bind(ui->DBEdit6, QStringLiteral("VALOR_ATUAL"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    showInGrid(ui->DBGrid1,
               {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 260},
                {QStringLiteral("DATA"), QStringLiteral("DATA"), 80},
                {QStringLiteral("VALOR_AQUISICAO"), QStringLiteral("VLR. AQUISIÇÃO"), 100, kPatrimonioAmount, right},
                {QStringLiteral("VALOR_ATUAL"), QStringLiteral("VLR. ATUAL"), 100, kPatrimonioAmount, right},
                {QStringLiteral("NUMERO_NF"), QStringLiteral("Nº NF."), 90}});
    useNavigator(ui->DBNavigator1);
    setArrowNavigation(true);
    // Leaving the invoice box blank, or with spaces only, stores "Não Informado". The isEditing
    // test keeps a mere pass through the box while browsing from writing to the row.
    kit::ui::onExit(ui->DBEdit5, this, [this] {
        if (query().isEditing() && ui->DBEdit5->text().trimmed().isEmpty())
            query().setValue(QStringLiteral("NUMERO_NF"), kNaoInformado);
    });

    // The picker has no binding, so this is where its date reaches DATA; without it a changed date
    // would not be stored. The description and the kind of save are noted here too, because
    // afterSave logs from these copies and not from the row. Mode "1" is logged as an inclusion,
    // any other as a change.
    core().fillBeforePost = [this](kit::db::DataSet& row) {
        row.setValue(QStringLiteral("DATA"), ui->DateTimePicker1->date());
        description_ = row.field(QStringLiteral("DESCRICAO")).asString();
        including_ = core().cadastroModo == QLatin1String("1");
    };
    // The audit line is written before the boxes are blanked, from the values kept by
    // fillBeforePost.
    core().afterSave = [this] {
        audit((including_ ? kInclusao : kAlteracao) + description_);
        blankBoxes();
    };
    // The description is taken while the query still stands on the asset being deleted;
    // afterDelete has only this copy to log.
    core().withinDelete = [this](kit::db::Transaction&) {
        description_ = query().field(QStringLiteral("DESCRICAO")).asString();
    };
    core().afterDelete = [this] { audit(kAlteracao + description_); };

    using kit::ui::onClicked;
    onClicked(ui->BitBtn1, this, [this] { listOrderedBy(QStringLiteral("DESCRICAO")); });
    onClicked(ui->BitBtn2, this, [this] { listOrderedBy(QStringLiteral("DATA")); });
    onClicked(ui->BitBtn3, this, [this] { listOrderedBy(QStringLiteral("CODIGO")); });
    onClicked(ui->BitBtn4, this, [this] { calcular(); });
    onClicked(ui->bt_impressao, this, [this] { imprimir(); });

    // DBEdit1 shows the code but is missing from the editable boxes, so it is not opened for
    // typing. The picker is the reverse: editable, yet not among the boxes to blank, as its date
    // follows the row.
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = {ui->DBEdit2, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DateTimePicker1},
                  .blank = {ui->DBEdit1, ui->DBEdit2, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6},
                  .searchBlank = QList<QWidget*>{}});
    // The picker is no column's box: it shows the date of the item made
    // current by any road (a step, a search found or not, a save, a cancel, a
    // delete), so a change saved keeps the item's own date; a new item
    // starts on today.
    ui->DateTimePicker1->setDate(QDate::currentDate());
    declareUnbound({ui->DateTimePicker1}, [this] { followRow(); });
}

TF_Patrimonio::~TF_Patrimonio() = default;

// Extends the base form's list instead of replacing it, so the controls the pattern already holds
// back during an edit stay included. A new button that re-lists or moves the row belongs here too.
std::vector<QWidget*> TF_Patrimonio::editMovers() const
{
    std::vector<QWidget*> out = RegisterForm::editMovers();
    for (QWidget* w : {ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->BitBtn4, ui->bt_impressao})
        out.push_back(w);
    return out;
}

void TF_Patrimonio::followRow()
{
    ui->DateTimePicker1->setDate(query().field(QStringLiteral("DATA")).asDate());
}

// The DATA in the text is the day of logging, not the asset's own DATA. The pieces are joined as
// they come: for "MESA" the line ends "DO BEM MESA- DATA = " and today's date.
void TF_Patrimonio::audit(const QString& action)
{
    shell::appendAuditEntry(context().database(), {context().userCode, context().userName},
                            shell::audit::kFinanceiroPatrimonio,
                            action + QStringLiteral("- DATA = ") + kit::text::formatDate(QDate::currentDate()));
}

// The column becomes part of the statement's text, because an ORDER BY column cannot be a bound
// value. Pass the name of a PATRIMONIO column, as the three order buttons do.
void TF_Patrimonio::listOrderedBy(const QString& column)
{
    kit::ui::guarded(
        [&] { charts::relist(query(), QStringLiteral("SELECT * FROM PATRIMONIO ORDER BY ") + column + u' '); });
    blankBoxes();
    refreshed(true);
}

// Adds up the listed rows by index, in Money and not in floating point: costs of 1000.00 and
// 250.50 give 1250.50. The sums are local, so a second click starts afresh instead of adding to
// the labels. With an empty list the loop body never runs and both labels show the starting sums.
void TF_Patrimonio::calcular()
{
    kit::ui::guarded([this] {
        kit::text::Money aquisicao, atual;
        for (int row = 0; query().hasRow(row); ++row) {
            aquisicao += query().fieldAt(row, QStringLiteral("VALOR_AQUISICAO")).money();
            atual += query().fieldAt(row, QStringLiteral("VALOR_ATUAL")).money();
        }
        ui->Label9->setText(kit::text::formatFloat(kPatrimonioTotal, aquisicao));
        ui->Label10->setText(kit::text::formatFloat(kPatrimonioTotal, atual));
    });
    blankBoxes();
}

// The report takes its rows from the query as last listed or searched, so the order chosen on the
// form is the order printed.
void TF_Patrimonio::imprimir()
{
    kit::ui::guarded([this] {
        // The layout is a local object and ends with this block, so the preview must be finished
        // with it when the call returns.
        TF_Relpatri layout(query(), context().companyName, context().preprintedHeader());
        kit::report::preview(layout, this);
    });
    // A print opens "Alterar" just as a search does, hence the call after the preview.
    core().setAlterEnabled(true);
    refreshed(true);
}

}  // namespace finance::assets
