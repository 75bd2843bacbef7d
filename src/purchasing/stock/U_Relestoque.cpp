/*
 * Turns the boxes of the stock dialog into a StockFilter, asks the price listings for the matching
 * stock, and sends the result to the print preview or to a spreadsheet. One button serves both
 * outputs, and CheckBox4 decides between them at the click. filter() reads the widgets on each
 * call, so the dialog keeps no copy of the last choice.
 */
#include "purchasing/stock/U_Relestoque.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Relestoque.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"

namespace purchasing::stock {

TF_Relestoque::TF_Relestoque(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relestoque>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    {
        // Transaction and query live only in this block, gone before the dialog waits for the
        // user; q, declared last, is destroyed before the transaction it reads through.
        kit::db::Transaction tr(ctx_.database());
        tr.start();
        kit::db::Query q(tr, QStringLiteral("select DESCRICAO from GRUPOS order by DESCRICAO"));
        for (q.open(); !q.eof(); q.next())
            ui->DBLookupComboBox1->addItem(q.field(0).asString());
        // Qt makes the first item added to an empty box current; -1 undoes that, so no group
        // counts as chosen until the user picks one.
        ui->DBLookupComboBox1->setCurrentIndex(-1);
    }
    kit::ui::onClicked(ui->CheckBox4, this, [this] {
        ui->BitBtn1->setText(ui->CheckBox4->isChecked() ? QStringLiteral("Exportar Excel")
                                                        : QStringLiteral("Imprimir"));
    });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Relestoque::~TF_Relestoque() = default;

prices::StockFilter TF_Relestoque::filter() const
{
    prices::StockFilter f;
    f.kind = ui->RadioButton1->isChecked() ? 1 : ui->RadioButton2->isChecked() ? 2 : 0;
    f.saldo = ui->RadioButton6->isChecked()   ? 1
              : ui->RadioButton7->isChecked() ? 2
              : ui->RadioButton8->isChecked() ? 3
                                              : 0;
    // The chosen group counts only while CheckBox3 is ticked; otherwise grupo keeps the default of
    // StockFilter.
    if (ui->CheckBox3->isChecked())
        f.grupo = ui->DBLookupComboBox1->currentText();
    f.conferencia = ui->CheckBox1->isChecked();
    return f;
}

void TF_Relestoque::BitBtn1Click()
{
    const std::optional<prices::StockSituation> s = prices::stockSituation(ctx_.database(), ctx_.companyName, filter());
    // No situation means nothing to list: warn and leave before either output is begun.
    if (!s) {
        kit::ui::prompts().warning(prices::kSemItens);
        return;
    }
    if (!ui->CheckBox4->isChecked()) {
        reports::GroupedListing layout(s->spec);
        kit::report::preview(layout, this);
        return;
    }
    kit::xport::Table t;
    const QString money = QStringLiteral("#,##0.00");
    t.columns = {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")},
                 {QStringLiteral("GRUPO"), QStringLiteral("GRUPO")},
                 {QStringLiteral("DESCRIÇÃO"), QStringLiteral("DESCRICAO")},
                 {QStringLiteral("NCM"), QStringLiteral("NCM")},
                 {QStringLiteral("CUSTO"), QStringLiteral("CUSTO"), 0, Qt::AlignRight, money},
                 {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO_M2"), 0, Qt::AlignRight, money},
                 {QStringLiteral("UN"), QStringLiteral("UN")},
                 {QStringLiteral("VL_VENDA"), QStringLiteral("VL_VENDA"), 0, Qt::AlignRight, money}};
    // Cells are picked by field name in the order of t.columns, so a field absent from the row
    // gives an empty cell instead of shifting the ones after it.
    for (const QVariantMap& r : s->rows) {
        QVector<QVariant> row;
        for (const kit::xport::Column& c : t.columns)
            row << r.value(c.field);
        t.rows << row;
    }
    kit::xport::exportToView(t, exportOptions(prices::stockSubtitle(filter())), this);
}

kit::xport::Options TF_Relestoque::exportOptions(const QString& title)
{
    kit::xport::Options o;
    o.header = title;
    o.footer = title;
    o.exportDate = true;
    o.pageFooter = QStringLiteral("&P");
    o.columnWidth = 20;
    return o;
}

}  // namespace purchasing::stock
