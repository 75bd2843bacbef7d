/*
 * Lets the user search the product catalogue and hands the current row to the callback given at
 * construction. The dialog opens on the whole catalogue, each change of the typed text replaces
 * the query, and the grid shows its rows through a model over Query1. Closing leads to done(),
 * which reads the row before it closes the query.
 */
#include "printing/labels/U_Pesqproe.h"

#include "printing/labels/LooseLabels.h"

#include "ui_U_Pesqproe.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace printing {

TF_Pesqproe::TF_Pesqproe(QWidget* parent, Chosen chosen, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Pesqproe>()),
      IBTransaction1(ctx.database()),
      Query1(IBTransaction1),
      chosen_(std::move(chosen))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    auto* model = new kit::db::DataSetModel(&Query1, this);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70, {}},
                       {QStringLiteral("C_FABRICANTE"), QStringLiteral("COD. FAB."), 90, {}},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 360, {}},
                       {QStringLiteral("UN"), QStringLiteral("UN"), 40, {}},
                       {QStringLiteral("VL_VENDA"), QStringLiteral("VALOR"), 100, QStringLiteral("##########,0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(model);
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    // Refreshes the query first, because done() takes the product's values from the current row as
    // the dialog closes.
    kit::ui::onClicked(ui->BitBtn1, this, [this] {
        Query1.refresh();
        close();
    });
    // If the catalogue cannot be opened, Query1 is not active and done() hands back an empty
    // product.
    kit::ui::guarded([this] {
        Query1.setSql(labelCatalogueSql());
        Query1.open();
    });
    ui->Edit1->setFocus();
}

TF_Pesqproe::~TF_Pesqproe() = default;

// Runs at each change of the text, not when a radio button is switched: a newly chosen column
// counts from the next change on. With none of the three tested buttons checked, the search is by
// description.
void TF_Pesqproe::Edit1Change()
{
    const LabelSearchBy by = ui->RadioButton1->isChecked()   ? LabelSearchBy::Codigo
                             : ui->RadioButton3->isChecked() ? LabelSearchBy::Marca
                             : ui->RadioButton4->isChecked() ? LabelSearchBy::Fabricante
                                                             : LabelSearchBy::Descricao;
    Query1.close();
    Query1.setSql(labelSearchSql(by));
    Query1.bind(QStringLiteral("N"), labelSearchPattern(ui->Edit1->text()));
    Query1.open();
    if (Query1.isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

// Double click, button, Escape and the window's own close all end here, and the result is not
// looked at: dismissing the dialog also hands over the current row.
void TF_Pesqproe::done(int result)
{
    // Set before the callback runs, so a second call to done() neither delivers again nor reads a
    // closed query.
    if (!closed_) {
        closed_ = true;
        // A search that found nothing hands back an empty product (no code,
        // no description, a value of 0,00), so the label keeps nothing of
        // the product chosen before.
        if (chosen_)
            chosen_(Query1.isActive() && !Query1.isEmpty() ? kit::report::rowOf(Query1, Query1.recNo())
                                                           : QVariantMap{});
        Query1.close();
    }
    QDialog::done(result);
}

}  // namespace printing
