#include "printing/dispatch/BudgetPreviewPanel.h"

#include "printing/dispatch/BudgetPreview.h"
#include "printing/dispatch/FormPrintSupport.h"
#include "printing/dispatch/PrintSteps.h"
#include "printing/dispatch/WorkTransactionGuard.h"

#include "ui_BudgetPreviewPanel.h"
#include "ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/summaries/BudgetPreviewExport.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/RowFollow.h"

#include <QFont>

namespace printing {

namespace {

// The preview's grid: rows coloured by their kind, the headings in bold.
class PreviewGridModel : public kit::db::DataSetModel {
public:
    using DataSetModel::DataSetModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && index.column() == 0) {
            const QString v1 = kindOf(index.row());
            if (v1 == QLatin1String("2") || v1 == QLatin1String("0")) {
                QFont f;
                f.setBold(true);
                if (v1 == QLatin1String("2"))
                    f.setPointSize(10);
                return f;
            }
        }
        return DataSetModel::data(index, role);
    }

    QString kindOf(int row) const
    {
        const kit::db::DataSet* ds = dataSet();
        if (!ds || row < 0 || row >= ds->recordCount())
            return {};
        return ds->fieldAt(row, QStringLiteral("V_1")).asString();
    }
};

struct KindColours {
    QColor background, foreground;
};

KindColours coloursOf(const QString& v1)
{
    if (v1 == QLatin1String("2"))
        return {Qt::white, Qt::black};
    if (v1 == QLatin1String("0"))
        return {QColor(235, 235, 214), QColor(0, 0, 128)};
    if (v1 == QLatin1String("3"))
        return {QColor(191, 255, 191), QColor(0, 0, 128)};
    if (v1 == QLatin1String("4"))
        return {QColor(203, 203, 228), QColor(0, 0, 128)};
    return {QColor(255, 255, 232), QColor(0, 0, 128)};
}

}  // namespace

BudgetPreviewPanel::BudgetPreviewPanel(sales::TF_Vendas& form)
    : QFrame(&form), ui(std::make_unique<Ui::BudgetPreviewPanel>()), form_(form)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("Panel31"));
    hide();
    auto* model = new PreviewGridModel(&form.Qy_Orcatemp, this);
    model->setColumns({
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 360, {}},
        {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#########,0.00"),
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("COMP"), QStringLiteral("COMP"), 70, QStringLiteral("#########,0.000"),
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("LARG"), QStringLiteral("LARG"), 70, QStringLiteral("#########,0.000"),
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 70, QStringLiteral("#########,0.00"),
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("UN"), QStringLiteral("UN"), 40, {}},
        {QStringLiteral("VL_UNIT"), QStringLiteral("VL_UNIT"), 80, QStringLiteral("#########,0.00"),
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("VL_TOTAL"), QStringLiteral("VL_TOTAL"), 90, QStringLiteral("#########,0.00"),
         Qt::AlignRight | Qt::AlignVCenter},
    });
    model->setRowBackground([model](const kit::db::DataSet&, int row) -> std::optional<QColor> {
        return coloursOf(model->kindOf(row)).background;
    });
    model->setRowForeground([model](const kit::db::DataSet&, int row) -> std::optional<QColor> {
        return coloursOf(model->kindOf(row)).foreground;
    });
    model_ = model;
    ui->DBGrid12->setDataSetModel(model);
    kit::ui::onClicked(ui->BitBtn56, this, &BudgetPreviewPanel::BitBtn56Click);
    kit::ui::onClicked(ui->BitBtn57, this, &BudgetPreviewPanel::BitBtn57Click);
    kit::ui::onClicked(ui->BitBtn58, this, &BudgetPreviewPanel::BitBtn58Click);
}

BudgetPreviewPanel::~BudgetPreviewPanel() = default;

BudgetPreviewPanel::Shown BudgetPreviewPanel::documentNow() const
{
    const sales::TF_Vendas& f = form_;
    // The items in the grid's order, as the form holds them: every one of
    // them, also where a tool left the list on some.
    return {f.ui->Edit1->text(), documentItemsOf(f, form_.Transtemp)};
}

void BudgetPreviewPanel::fill(bool toFirstItem)
{
    sales::TF_Vendas& f = form_;
    shown_ = documentNow();
    WorkTransactionGuard guard(f.Transtemp);
    writeBudgetPreview(f.Transtemp, f.user(), shown_.items);
    guard.commit();
    f.Qy_Orcatemp.close();
    f.Qy_Orcatemp.setSql(QStringLiteral("select * from X_ORCAMENTO where USUARIO = :usuario order by COD1"));
    f.Qy_Orcatemp.bind(QStringLiteral("usuario"), f.user());
    f.Qy_Orcatemp.open();
    f.Qy_Orcatemp.first();
    // The items put on the first one: the boxes of the rows the user chose
    // in the item lists show it.
    if (toFirstItem && f.tMovitemp.isActive())
        kit::ui::moveByCode(f.tMovitemp, [&f] { f.tMovitemp.first(); });
}

void BudgetPreviewPanel::bt_OrcamentoClick()
{
    fill(true);
    move(10, y());
    raise();
    show();
    ui->BitBtn56->setFocus();
}

void BudgetPreviewPanel::BitBtn56Click()
{
    // The panel stays over the form while the seller goes on: another
    // document loaded, an item added or changed. The page prints the lines
    // under the form's document, its client and its totals, so lines of the
    // document before are written afresh first.
    if (documentNow() != shown_)
        fill(false);  // the item the seller stands on stays
    const QString cnpj = form_.context().companyCnpj;
    openPrintSheet(form_,
                   cnpj == kQuildes ? QStringLiteral("TF_Impedido_Quildes") : QStringLiteral("TF_Impedido_nuvar"));
}

void BudgetPreviewPanel::BitBtn57Click()
{
    hide();
}

void BudgetPreviewPanel::BitBtn58Click()
{
    // The file takes the document on screen, as "Imprimir" does.
    if (documentNow() != shown_)
        fill(false);
    sales::exportBudgetPreview(*model_, &form_);
}

BudgetPreviewPanel* budgetPreviewPanelOf(const sales::TF_Vendas& form)
{
    return form.findChild<BudgetPreviewPanel*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace printing
