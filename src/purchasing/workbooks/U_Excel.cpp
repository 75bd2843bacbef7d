/*
 * Runs a two-mode dialog in which a workbook goes from file to sheet_, from there into a staging
 * table, and from the table into the catalogue. RadioButton1 sets the mode: when it is checked,
 * rows are staged in X_EXCEL for the cost update, otherwise in X_EXCELS as new products. The two
 * write steps take the staged rows and not sheet_, so reading another workbook must empty both
 * tables. A refused import arrives as ImportRefused and is shown as a warning, while a false
 * result from writeOrTell just ends the handler.
 */
#include "purchasing/workbooks/U_Excel.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Excel.h"

#include "purchasing/workbooks/SheetImport.h"
#include "purchasing/workbooks/U_ExcelShape.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

namespace purchasing::workbooks {

TF_Excel::TF_Excel(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Excel>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::readableTitles(*ui->StringGrid1);
    // The staged rows of each mode, shown once staged.
    prices_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{{QStringLiteral("MATERIAL"), QStringLiteral("MATERIAL"), 150},
                                     {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100}});
    products_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid2,
        QVector<kit::db::GridColumn>{{QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), 100},
                                     {QStringLiteral("C_FABRICANTE"), QStringLiteral("C_FABRICANTE"), 100},
                                     {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 240},
                                     {QStringLiteral("UN"), QStringLiteral("UN"), 40},
                                     {QStringLiteral("NCM"), QStringLiteral("NCM"), 80},
                                     {QStringLiteral("CUSTO"), QStringLiteral("CUSTO"), 80}});
    kit::ui::installEnterNavigation(this);
    // The grids must exist by now, as showStaged reopens both, and rows left in this connection's
    // tables by an earlier dialog must be gone before they are shown.
    emptyStaged();
    showStaged();
    kit::ui::onToggled(ui->RadioButton1, this, [this] { modeChanged(); });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Excel::BitBtn1Click);
    kit::ui::onClicked(ui->Button2, this, &TF_Excel::Button2Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Excel::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Excel::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn3, this, [this] {
        printMemo(ctx_.companyName, QStringLiteral("RELAÇÃO DE PRODUTOS DA PLANILHA NÃO ENCONTRADOS NO BANCO DE DADOS"),
                  ui->Memo1->toPlainText(), this);
    });
    kit::ui::onClicked(ui->BitBtn6, this, [this] {
        printMemo(ctx_.companyName,
                  QStringLiteral("RELAÇÃO DOS PRODUTOS DO BANCO DE DADOS QUE NÃO CONSTAM DA PLANILHA"),
                  ui->Memo2->toPlainText(), this);
    });
    // Sets the first visibility by hand, since the toggled handler runs only when the radio button
    // changes.
    modeChanged();
}

// Defaulted here because the header only forward-declares Ui::TF_Excel, and the unique_ptr needs
// the whole type to delete it.
TF_Excel::~TF_Excel() = default;

void TF_Excel::modeChanged()
{
    // Changes visibility alone: rows staged in either mode stay in their table when the user
    // switches back and forth.
    const bool update = ui->RadioButton1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn2, ui->DBGrid1, ui->Label3, ui->Edit4, ui->Label4,
                                                      ui->Memo1, ui->BitBtn3, ui->Label5, ui->Memo2, ui->BitBtn6})
        w->setVisible(update);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn5, ui->DBGrid2, ui->Label6, ui->Memo3})
        w->setVisible(!update);
}

void TF_Excel::BitBtn1Click()
{
    try {
        // A throw here comes before the assignment, so after a failed read the old sheet, grid and
        // staged rows all stand.
        sheet_ = readWorkbook(ui->Edit1->text().trimmed());
    } catch (const WorkbookError& e) {
        kit::ui::prompts().error(QString::fromStdString(e.what()));
        return;
    }
    showSheet(sheet_, ui->StringGrid1);
    // The rows staged so far are the last workbook's: "Calcular" and
    // "Incluir" would take them while this one is on screen.
    emptyStaged();
    showStaged();
    // Nothing staged is left to include, and the last workbook's lists
    // would print under this one.
    ui->BitBtn5->setEnabled(false);
    ui->Memo1->clear();
    ui->Memo2->clear();
    ui->Memo3->clear();
    ui->Edit4->clear();
}

void TF_Excel::emptyStaged()
{
    // One transaction covers both tables, so a single commit clears the two modes together.
    kit::db::Transaction tr(ctx_.database());
    kit::db::execute(tr, QStringLiteral("delete from X_EXCEL"));
    kit::db::execute(tr, QStringLiteral("delete from X_EXCELS"));
    tr.commit();
}

void TF_Excel::Button2Click()
{
    try {
        if (!kit::ui::writeOrTell([&] { stageExcel(ctx_.database(), ui->RadioButton1->isChecked(), sheet_); },
                                  kErroGravacao))
            return;
    } catch (const ImportRefused& e) {
        kit::ui::prompts().warning(QString::fromStdString(e.what()));
        return;
    }
    // staged without a word: the grid shows the rows
    showStaged();
    // New products staged: "Incluir" takes them once.
    if (ui->RadioButton2->isChecked())
        ui->BitBtn5->setEnabled(true);
}

void TF_Excel::showStaged()
{
    // Both grids are reopened whatever the mode, so the hidden one is current when modeChanged
    // shows it.
    prices_->reopen(QStringLiteral("select * from X_EXCEL order by LINHA"));
    products_->reopen(QStringLiteral("select * from X_EXCELS order by CODIGO"));
}

namespace {

// Ends the hold on every way out of a handler, early returns and exceptions included. It keeps a
// reference, so it must not outlive the dialog's hold_.
struct EndsHold {
    kit::ui::EditHold& hold;
    ~EndsHold() { hold.end(); }
};

}  // namespace

void TF_Excel::holdStaged()
{
    // The caller must pair this with an EndsHold, or the hold on these controls would outlast the
    // write.
    hold_.begin(QVariant(), {ui->RadioButton1, ui->RadioButton2, ui->Edit1, ui->BitBtn1, ui->Button2});
}

void TF_Excel::BitBtn2Click()
{
    holdStaged();
    const EndsHold ends{hold_};
    ui->Memo1->clear();
    ui->Memo2->clear();
    // Filled inside the lambda and read only once writeOrTell has returned true, so a failed run
    // shows no half-made lists.
    CalcResult r;
    try {
        if (!kit::ui::writeOrTell([&] { r = calcularExcel(ctx_.database(), ui->CheckBox1->isChecked()); },
                                  kErroGravacao))
            return;
    } catch (const ImportRefused& e) {
        kit::ui::prompts().warning(QString::fromStdString(e.what()));
        return;
    }
    ui->Edit4->setText(r.lastGroup);
    ui->Memo1->setPlainText(r.notFound.join(QLatin1Char('\n')));
    ui->Memo2->setPlainText(r.notInSheet.join(QLatin1Char('\n')));
    kit::ui::prompts().information(QStringLiteral("Calculo concluido"));
}

void TF_Excel::BitBtn5Click()
{
    holdStaged();
    const EndsHold ends{hold_};
    ui->Memo1->clear();
    ui->Memo2->clear();
    ui->Memo3->clear();
    IncludeResult r;
    try {
        // A false result or a refusal returns before BitBtn5 is disabled below, so the user can
        // press it again.
        if (!kit::ui::writeOrTell([&] { r = incluirExcel(ctx_.database(), ctx_.today); }, kErroGravacao))
            return;
    } catch (const ImportRefused& e) {
        kit::ui::prompts().warning(QString::fromStdString(e.what()));
        return;
    }
    // Included once: "Incluir" waits for the next "Exportar".
    ui->BitBtn5->setEnabled(false);
    ui->Memo3->setPlainText(r.existing.join(QLatin1Char('\n')));
    kit::ui::prompts().information(QStringLiteral("Inclusão concluida"));
}

}  // namespace purchasing::workbooks
