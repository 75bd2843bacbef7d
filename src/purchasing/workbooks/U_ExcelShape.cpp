/*
 * Runs one import dialog for three sheet shapes and holds the grid and print helpers that the
 * TF_Excel dialog uses too. The shape, fixed at construction, decides which inputs are visible,
 * which of them options() reads and which staging table is used. Button states keep the order of
 * work: reading a workbook enables Button2, staging enables BitBtn2, and a finished import or a
 * newly read workbook disables BitBtn2 again. The import takes its rows from the staging table, so
 * sheet_ matters only until staging is done.
 */
#include "purchasing/workbooks/U_ExcelShape.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_ExcelShape.h"

#include "reports/common/GroupedListing.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

#include <QApplication>
#include <QTableWidget>

namespace purchasing::workbooks {

void showSheet(const Sheet& sheet, QTableWidget* grid)
{
    // Rows can differ in length, so the widest one sets the column count, with 10 as the least: a
    // widest row of 3 cells gives 10 columns, one of 14 gives 14.
    int cols = 0;
    for (const auto& r : sheet)
        cols = std::max(cols, int(r.size()));
    grid->clear();
    grid->setRowCount(int(sheet.size()));
    grid->setColumnCount(std::max(cols, 10));
    // Only the grid's copy is cut to 200 characters; the sheet keeps the full text for staging.
    // The grid owns the items and deletes them on the next clear().
    for (int r = 0; r < sheet.size(); ++r)
        for (int c = 0; c < sheet[r].size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(sheet[r][c].text.left(200)));
}

void printMemo(const QString& company, const QString& title, const QString& text, QWidget* parent)
{
    reports::ListingSpec s;
    s.windowTitle = title;
    s.company = company;
    s.heading = title;
    s.columns = {{QString(), QStringLiteral("L"), 0, 190}};
    QVector<QVariantMap> rows;
    // Empty text still splits into one empty line, so an empty memo gives a list with one blank
    // row.
    for (const QString& l : text.split(QLatin1Char('\n')))
        rows << QVariantMap{{QStringLiteral("L"), l}};
    s.groups << reports::ListingGroup{{}, {}, rows};
    reports::GroupedListing layout(s);
    kit::report::preview(layout, parent);
}

TF_ExcelShape::TF_ExcelShape(Context ctx, Shape shape, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_ExcelShape>()), ctx_(std::move(ctx)), shape_(shape)
{
    ui->setupUi(this);
    kit::ui::readableTitles(*ui->StringGrid1);
    kit::ui::installEnterNavigation(this);
    const bool kv = shape == Shape::Kv;
    const bool s = shape == Shape::S;
    // These feed st and importado, which options() fills for Kv alone.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label2, ui->RealEdit6, ui->CheckBox4})
        w->setVisible(kv);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label8, ui->Edit4})
        w->setVisible(s);
    // options() skips these inputs for QD, so their values never reach the import.
    if (shape == Shape::QD) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->CheckBox1, ui->CheckBox2, ui->Label3, ui->RealEdit1,
                                                          ui->Label4, ui->RealEdit2, ui->Label5, ui->RealEdit3,
                                                          ui->Label6, ui->RealEdit4, ui->Label7, ui->RealEdit5})
            w->setVisible(false);
    }
    if (s) {
        // RealEdit1 has two meanings: options() passes it as the frete amount for S and as
        // fretePorTon for Kv, so label and reading must change together.
        ui->Label3->setText(QStringLiteral("Frete:"));
        ui->Label7->setText(QStringLiteral("Desconto:(%)"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label9, ui->Memo2, ui->BitBtn4})
        w->setVisible(s);
    {
        // The inner scope ends this read transaction before emptyStaged opens its own.
        kit::db::Transaction tr(ctx_.database());
        kit::db::Query q(tr, QStringLiteral("select RAZAO from FORNECEDORES order by RAZAO"));
        for (q.open(); !q.eof(); q.next())
            ui->DB_For->addItem(q.field("RAZAO").asString());
    }
    staged_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{{QStringLiteral("C_FABRICANTE"), QStringLiteral("C_FABRICANTE"), 100},
                                     {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 280},
                                     {QStringLiteral("UN"), QStringLiteral("UN"), 40},
                                     {QStringLiteral("CUSTO"), QStringLiteral("CUSTO"), 80}});
    // The table belongs to the connection and may hold rows from an earlier dialog. The staged_
    // grid stays unopened until Button2Click has filled the table.
    emptyStaged();
    kit::ui::onClicked(ui->BitBtn1, this, &TF_ExcelShape::BitBtn1Click);
    kit::ui::onClicked(ui->Button2, this, &TF_ExcelShape::Button2Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_ExcelShape::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_ExcelShape::BitBtn4Click);
}

TF_ExcelShape::~TF_ExcelShape() = default;

void TF_ExcelShape::BitBtn1Click()
{
    try {
        sheet_ = readWorkbook(ui->Edit1->text().trimmed());
    } catch (const WorkbookError& e) {
        kit::ui::prompts().error(QString::fromStdString(e.what()));
        return;
    }
    showSheet(sheet_, ui->StringGrid1);
    ui->Button2->setEnabled(true);
    ui->SpeedButton1->setVisible(true);
    // The rows staged so far are the last workbook's: they go, and
    // "Exportar" waits for this one's "Criar Arquivo", or it would import
    // the other again while this one is on screen.
    emptyStaged();
    staged_->close();
    ui->BitBtn2->setEnabled(false);
    ui->SpeedButton2->setVisible(false);
    ui->SpeedButton3->setVisible(false);
}

void TF_ExcelShape::emptyStaged()
{
    // This seat's staging table (one per connection).
    kit::db::Transaction tr(ctx_.database());
    // Kv and QD share X_EXCELKV, while S uses X_EXCELS, the table TF_Excel fills with new
    // products; on the same connection this clears those rows as well.
    kit::db::execute(
        tr, shape_ == Shape::S ? QStringLiteral("delete from X_EXCELS") : QStringLiteral("delete from X_EXCELKV"));
    tr.commit();
}

void TF_ExcelShape::Button2Click()
{
    try {
        if (!kit::ui::writeOrTell([&] { stageSheet(ctx_.database(), shape_, sheet_); }, kErroGravacao))
            return;
    } catch (const ImportRefused& e) {
        kit::ui::prompts().warning(QString::fromStdString(e.what()));
        return;
    }
    // CODIGO is the sheet line, so this order shows the rows as they stand in the workbook.
    staged_->reopen(shape_ == Shape::S ? QStringLiteral("select * from X_EXCELS order by CODIGO")
                                       : QStringLiteral("select * from X_EXCELKV order by CODIGO"));
    ui->BitBtn2->setEnabled(true);
    ui->SpeedButton2->setVisible(true);
}

ShapeOptions TF_ExcelShape::options() const
{
    // Fields the shape does not use keep their defaults, so QD hands over no percentages and no
    // recalculation. With 120 in RealEdit1, Kv gives fretePorTon 120 and frete 0, and S the
    // reverse.
    ShapeOptions o;
    if (shape_ != Shape::QD) {
        o.calcular = ui->CheckBox2->isChecked();
        o.arredondar = ui->CheckBox1->isChecked();
        o.imposto = ui->RealEdit2->value();
        o.ganho = ui->RealEdit3->value();
        o.comissao = ui->RealEdit4->value();
        o.desconto = ui->RealEdit5->value();
    }
    if (shape_ == Shape::Kv) {
        o.importado = ui->CheckBox4->isChecked();
        o.st = ui->RealEdit6->value();
        o.fretePorTon = ui->RealEdit1->value();
    }
    if (shape_ == Shape::S) {
        o.frete = ui->RealEdit1->value();
        if (ui->CheckBox3->isChecked())
            o.fornecedor = ui->DB_For->currentText();
        o.linha = ui->Edit4->text();
    }
    return o;
}

void TF_ExcelShape::BitBtn2Click()
{
    ImportResult r;
    try {
        const bool written = kit::ui::writeOrTell(
            [&] {
                r = importStaged(ctx_.database(), shape_, options(), ctx_.today, [this](int d, int t) {
                    // The maximum goes first, as QProgressBar ignores a value above it: 150 of 400
                    // would be lost while the maximum still stood at 100.
                    ui->ProgressBar1->setMaximum(t);
                    ui->ProgressBar1->setValue(d);
                    // Lets the bar repaint during the long write. User input waits, so a click
                    // cannot start a second import or staging from inside this one.
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
            },
            kErroGravacao);
        if (!written)
            return;
    } catch (const ImportRefused& e) {
        kit::ui::prompts().warning(QString::fromStdString(e.what()));
        return;
    }
    // Imported once: "Exportar" waits for the next "Criar Arquivo".
    ui->BitBtn2->setEnabled(false);
    ui->Memo2->setPlainText(r.existing.join(QLatin1Char('\n')));
    kit::ui::prompts().information(kExportacaoConcluida);
    ui->SpeedButton3->setVisible(true);
}

void TF_ExcelShape::BitBtn4Click()
{
    printMemo(ctx_.companyName, QStringLiteral("REALÇÃO DE PRODUTOS QUE JÁ EXISTEM NO BANCO DE DADOS"),
              ui->Memo2->toPlainText(), this);
}

TF_ExcelKv::TF_ExcelKv(Context ctx, QWidget* parent) : TF_ExcelShape(std::move(ctx), Shape::Kv, parent)
{
    // Set after the base constructor, where setupUi has already run, so this name is the one that
    // lasts.
    setObjectName(QStringLiteral("TF_ExcelKv"));
}
TF_ExcelQD::TF_ExcelQD(Context ctx, QWidget* parent) : TF_ExcelShape(std::move(ctx), Shape::QD, parent)
{
    setObjectName(QStringLiteral("TF_ExcelQD"));
}
TF_Excels::TF_Excels(Context ctx, QWidget* parent) : TF_ExcelShape(std::move(ctx), Shape::S, parent)
{
    setObjectName(QStringLiteral("TF_Excels"));
}

}  // namespace purchasing::workbooks
