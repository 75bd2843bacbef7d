/*
 * Collects the format, the file and the wish to open it; the caller reads them after the dialog
 * closes and does the export. The current row of the list is the only record of the format. A
 * change of row or a new file name leads to formatChanged, which enables the file controls and
 * brings the extension into line.
 */
#include "kit/export/ExportDialog.h"

#include "ui_ExportDialog.h"

#include "kit/ui/Prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include "kit/ui/EnterNavigation.h"

namespace kit::xport {

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ExportDialog>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    for (Format f : allFormats()) {
        auto* item = new QListWidgetItem(formatName(f), ui->lwFormats);
        // The item carries the format's value, so format() doesn't depend on the order of the
        // rows.
        item->setData(Qt::UserRole, int(f));
    }
    connect(ui->lwFormats, &QListWidget::currentRowChanged, this, &ExportDialog::formatChanged);
    connect(ui->btBrowse, &QPushButton::clicked, this, &ExportDialog::browse);
    connect(ui->btOk, &QPushButton::clicked, this, &ExportDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the connections, so that this first selection already runs formatChanged.
    setFormat(Format::Xlsx);
}

// Defined here because the header only declares Ui::ExportDialog, and unique_ptr needs the full
// type to delete it.
ExportDialog::~ExportDialog() = default;

Format ExportDialog::format() const
{
    const QListWidgetItem* item = ui->lwFormats->currentItem();
    return item ? Format(item->data(Qt::UserRole).toInt()) : Format::Xlsx;
}

void ExportDialog::setFormat(Format f)
{
    ui->lwFormats->setCurrentRow(int(allFormats().indexOf(f)));
}

QString ExportDialog::fileName() const
{
    return ui->edFile->text().trimmed();
}

void ExportDialog::setFileName(const QString& path)
{
    ui->edFile->setText(path);
    // Called directly, since the row hasn't changed: the path given takes the extension of the
    // selected format.
    formatChanged();
}

bool ExportDialog::openAfter() const
{
    return ui->ckOpen->isChecked();
}

void ExportDialog::setOpenAfter(bool on)
{
    ui->ckOpen->setChecked(on);
}

void ExportDialog::formatChanged()
{
    const Format f = format();
    const bool toFile = f != Format::Clipboard;
    ui->edFile->setEnabled(toFile);
    ui->btBrowse->setEnabled(toFile);
    ui->ckOpen->setEnabled(toFile);
    // The file keeps its name and takes the format's extension.
    const QString path = ui->edFile->text().trimmed();
    if (toFile && !path.isEmpty()) {
        const QFileInfo fi(path);
        // With Xlsx selected, "/tmp/rel.v2.csv" becomes "/tmp/rel.v2.xlsx": only the last suffix
        // is replaced. A bare "rel.csv" has "." as its path and stays without a folder.
        const QString base = fi.path() == QLatin1String(".") && !path.contains(QLatin1Char('/'))
                                 ? fi.completeBaseName()
                                 : fi.path() + QLatin1Char('/') + fi.completeBaseName();
        ui->edFile->setText(base + QLatin1Char('.') + extension(f));
    }
}

void ExportDialog::browse()
{
    const Format f = format();
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar para"), fileName(), fileFilter(f));
    // Empty means the user cancelled; the name already typed stays.
    if (!path.isEmpty())
        setFileName(path);
}

void ExportDialog::accept()
{
    // fileName() is trimmed, so a name of blanks counts as missing. The dialog stays open for
    // another try.
    if (format() != Format::Clipboard && fileName().isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Informe o nome do arquivo."));
        return;
    }
    QDialog::accept();
}

}  // namespace kit::xport
