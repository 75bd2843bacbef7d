/*
 * Dialog that turns a period and an optional employee into productivity rows, for a printed report
 * or an exported table. The staff grid runs on the dialog's own transaction and is narrowed by the
 * search box; its current row names the employee when the limiting box is ticked. Printing and
 * exporting both start at rows(), which checks the dates and queries again on each call, so
 * neither depends on the other having run first.
 */
#include "operations/production/U_PCP_Rela.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_PCP_Rela.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/FormBits.h"
#include "operations/production/PcpReports.h"

#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QLineEdit>

namespace operations::production {

using namespace bits;

TF_PCP_Rela::TF_PCP_Rela(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_PCP_Rela>()), ctx_(ctx), tr_(ctx.database())
{
    funciona_ = std::make_unique<kit::db::DataSet>(tr_);
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    Edit4 = ui->Edit4;
    CheckBox1 = ui->CheckBox1;
    BitBtn8 = ui->BitBtn8;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    EvDBGrid3D1 = showIn(ui->EvDBGrid3D1, funciona_.get(),
                         {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                          {QStringLiteral("NOME"), QStringLiteral("NOME"), 240}});
    MaskEdit1->setDate(QDate::currentDate());
    MaskEdit2->setDate(QDate::currentDate());
    // Fills the grid at opening with an empty search text. Later searches hang on textEdited,
    // which Qt emits for the user's typing and not for a setText from code.
    searchProductionStaff(*funciona_, {});
    kit::ui::onEvent(Edit4, &QLineEdit::textEdited, this,
                     [this](const QString& t) { searchProductionStaff(*funciona_, t); });
    kit::ui::onClicked(BitBtn8, this, &TF_PCP_Rela::BitBtn8Click);
    kit::ui::onClicked(BitBtn1, this, &TF_PCP_Rela::BitBtn1Click);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
}

TF_PCP_Rela::~TF_PCP_Rela() = default;

// Three outcomes for the callers to tell apart: nullopt when the period is not usable, an empty
// vector when nothing matches, otherwise the rows.
std::optional<QVector<QVariantMap>> TF_PCP_Rela::rows()
{
    if (!periodTyped(MaskEdit1, MaskEdit2))
        return std::nullopt;
    // Left unset, it puts no employee limit on the query; with the box ticked and code 12 under
    // the cursor it holds 12.
    std::optional<int> who;
    if (CheckBox1->isChecked()) {
        // Limited to the employee under the cursor: with nobody listed there,
        // nobody's postings.
        if (funciona_->isEmpty())
            return QVector<QVariantMap>{};
        who = funciona_->field(QStringLiteral("CODIGO")).asInt();
    }
    // A transaction for this one query, apart from the grid's; the rows are returned by value and
    // outlive it.
    kit::db::Transaction tr(ctx_.database());
    return productivityRows(tr, MaskEdit1->date(), MaskEdit2->date(), who);
}

void TF_PCP_Rela::BitBtn8Click()
{
    const auto r = rows();
    if (!r)
        return;
    // Only the empty result is announced here, since rows() has already told the user about a
    // missing date.
    if (r->isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui dados para impressão"));
        return;
    }
    TF_PCP_Rela1 layout(*r, MaskEdit1->date(), MaskEdit2->date(), ctx_.controle1On(67));
    kit::report::preview(layout, this);
}

void TF_PCP_Rela::BitBtn1Click()
{
    const auto r = rows();
    // Both a missing date and an empty result end the export here, before the dialog opens.
    if (!r || r->isEmpty())
        return;
    using kit::xport::Column;
    // Each name is the key looked up in the row maps, and the order here is the column order of
    // the table.
    const QStringList fields = {
        QStringLiteral("OP"),         QStringLiteral("OPD"),        QStringLiteral("CPCP"),
        QStringLiteral("DATA"),       QStringLiteral("CODEXEC"),    QStringLiteral("EXEC"),
        QStringLiteral("SERVICO"),    QStringLiteral("DSERVICO"),   QStringLiteral("QTDE_CERRA"),
        QStringLiteral("QTDE_ACABA"), QStringLiteral("QTDE_SE_UN"), QStringLiteral("TCERRA"),
        QStringLiteral("TACABA"),     QStringLiteral("TEXECUTA"),   QStringLiteral("VALOR")};
    kit::xport::Table t;
    // Only the heading of QTDE_SE_UN differs from its key; the lookup below still uses the field
    // name.
    for (const QString& f : fields)
        t.columns.push_back({f == QLatin1String("QTDE_SE_UN") ? QStringLiteral("SERV UN") : f});
    for (const QVariantMap& row : *r) {
        QVector<QVariant> cells;
        // Walking the same list as the headings keeps cells and columns aligned: a key absent from
        // the row gives an empty QVariant, not a shifted row.
        for (const QString& f : fields)
            cells.push_back(row.value(f));
        t.rows.push_back(cells);
    }
    kit::xport::exportWithDialog(t, exportOptions(), this, kit::xport::Format::Xlsx);
}

kit::xport::Options TF_PCP_Rela::exportOptions()
{
    kit::xport::Options o;
    // Capital MM is the month in Qt patterns (mm is minutes), so 5 March 2024 is written
    // 05/03/2024.
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    return o;
}

}  // namespace operations::production
