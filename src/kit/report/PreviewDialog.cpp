/*
 * Shows a generated Document one page at a time and sends it to a printer, a PDF file or the
 * report's spreadsheet callback. The dialog owns the document, while PageView borrows a pointer to
 * it. Page buttons, zoom choices and a reprint all end in refresh(), which brings the label, the
 * buttons and the view into line with page_ and zoom_. The report is held by reference and must
 * outlive the dialog, because printing runs it again and the exports read its file name and
 * callback.
 */
#include "kit/report/PreviewDialog.h"

#include "ui_PreviewDialog.h"

#include "kit/report/Preview.h"
#include "kit/report/Renderer.h"
#include "kit/report/Report.h"
#include "kit/report/Units.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include "kit/ui/EnterNavigation.h"

namespace kit::report {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    // Qt then leaves the background alone before a paint, so paintEvent must fill the whole widget
    // itself, even with no document.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The document is borrowed and must live until another call replaces it. This name hides
// QWidget::show(), and it does not make the widget visible. An index outside the document keeps
// the former size, and the renderer then draws nothing on the white paper.
void PageView::show(const Document* doc, int index, double scale)
{
    doc_ = doc;
    index_ = index;
    scale_ = scale;
    if (doc_ && index_ >= 0 && index_ < doc_->pages.size())
        resize((doc_->pages[index_].size * scale_).toSize());
    update();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!doc_)
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    // The painter's device is the screen; a report pixel is `scale_` pixels.
    Renderer(*doc_).paint(p, index_, scale_);
}

namespace {
// Negative, so that they share the combo box's item data with the percentages and zoomChosen can
// tell them apart by sign.
enum : int { kFitPage = -1, kFitWidth = -2 };
}

PreviewDialog::PreviewDialog(Report& report, Document doc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      report_(report),
      doc_(std::move(doc)),
      ui(std::make_unique<Ui::PreviewDialog>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("PreviewDialog"));
    if (!doc_.title.isEmpty())
        setWindowTitle(doc_.title);
    // The scroll area takes ownership of the view. It must exist before the refresh() that ends
    // this constructor.
    view_ = new PageView;
    ui->scrollArea->setWidget(view_);
    ui->scrollArea->setBackgroundRole(QPalette::Dark);

    ui->cbZoom->addItem(QStringLiteral("Página inteira"), kFitPage);
    ui->cbZoom->addItem(QStringLiteral("Largura da página"), kFitWidth);
    for (int pct : {50, 75, 100, 150, 200})
        ui->cbZoom->addItem(QStringLiteral("%1%").arg(pct), pct);
    // The two fit entries come first, so index 4 is the third percentage. Setting it from code
    // does not emit activated, so zoomChosen does not run and zoom_ keeps its matching 1.0.
    ui->cbZoom->setCurrentIndex(4);  // 100%

    connect(ui->btFirst, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(ui->btPrior, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(ui->btNext, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(ui->btLast, &QPushButton::clicked, this, [this] { showPage(doc_.pageCount() - 1); });
    connect(ui->cbZoom, &QComboBox::activated, this, &PreviewDialog::zoomChosen);
    connect(ui->btPrint, &QPushButton::clicked, this, [this] { printWithDialog(); });
    connect(ui->btPdf, &QPushButton::clicked, this, [this] { saveAsPdf(); });
    ui->btXls->setVisible(bool(report_.spreadsheet));
    connect(ui->btXls, &QPushButton::clicked, this, [this] { saveAsSpreadsheet(); });
    connect(ui->btClose, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

// Defined here, where Ui::PreviewDialog is a complete type, as the unique_ptr needs to delete it.
PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::showPage(int index)
{
    // An empty document is handled apart because std::clamp needs its upper limit not to lie below
    // the lower one, and here it would be -1. Otherwise the clamp absorbs a step past either end.
    if (doc_.pages.isEmpty())
        index = 0;
    else
        index = std::clamp(index, 0, doc_.pageCount() - 1);
    page_ = index;
    refresh();
}

void PreviewDialog::setZoom(double factor)
{
    // The lower limit also catches a zero or negative factor, which zoomChosen can work out when
    // the viewport is tiny.
    zoom_ = std::clamp(factor, 0.1, 8.0);
    refresh();
}

void PreviewDialog::zoomChosen(int index)
{
    const int v = ui->cbZoom->itemData(index).toInt();
    if (v > 0) {
        setZoom(v / 100.0);
        return;
    }
    if (doc_.pages.isEmpty())
        return;
    const QSizeF page = doc_.pages[page_].size;
    const QSize room = ui->scrollArea->viewport()->size() - QSize(4, 4);
    // Fitting the width uses the width ratio alone; the whole page takes the smaller ratio, so 0.9
    // across and 0.6 down give 0.6. It is worked out once, when chosen, and not again when the
    // dialog is resized.
    double z = room.width() / page.width();
    if (v == kFitPage)
        z = std::min(z, room.height() / page.height());
    setZoom(z);
}

void PreviewDialog::refresh()
{
    const int n = doc_.pageCount();
    // An empty document reads 0 of 0. Its n - 1 is -1, which also keeps the next and last buttons
    // disabled.
    ui->lbPage->setText(QStringLiteral("Página %1 de %2").arg(n ? page_ + 1 : 0).arg(n));
    ui->btFirst->setEnabled(page_ > 0);
    ui->btPrior->setEnabled(page_ > 0);
    ui->btNext->setEnabled(page_ < n - 1);
    ui->btLast->setEnabled(page_ < n - 1);
    ui->btPrint->setEnabled(n > 0);
    ui->btPdf->setEnabled(n > 0);
    // At zoom 1.0, kPixelsPerInch report pixels fill one logical inch of the screen.
    view_->show(&doc_, page_, zoom_ * logicalDpiX() / kPixelsPerInch);
}

bool PreviewDialog::printWithDialog()
{
    // With no printer the dialog would offer nothing to print on: the user
    // is told, and the pages stay here to be saved as a PDF.
    if (!printerInstalled()) {
        kit::ui::prompts().warning(kNoPrinterText + QLatin1Char('\n') + kSavePdfInsteadText);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc_.title);
    printer.setPageLayout(report_.page.pageLayout());
    QPrintDialog dlg(&printer, this);
    // The upper limit is at least 1, so the range stays valid for an empty document.
    dlg.setMinMax(1, std::max(1, doc_.pageCount()));
    if (kit::ui::execModal(dlg) != QDialog::Accepted)
        return false;
    // doc_ is replaced only after the new pass succeeds; a failed one leaves the preview with the
    // pages it had.
    std::optional<Document> again = generateOrTell(report_);
    if (!again)
        return false;
    doc_ = std::move(*again);
    // The new pass may have fewer pages, so the current one is clamped again: index 9 of ten pages
    // becomes 7 when only eight come back.
    showPage(page_);
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (!printDocument(doc_, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0)) {
        kit::ui::prompts().error(kPrinterNotStartedText + QLatin1Char('\n') + kSavePdfInsteadText);
        return false;
    }
    return true;
}

QString PreviewDialog::suggestedName() const
{
    QString name = report_.fileName.isEmpty() ? doc_.title : report_.fileName;
    // A title is no path ("Pedidos/Orçamento"), and a title that ends in a
    // dot would leave it before the extension.
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    // One loop strips dots and spaces in whatever mix they end the name: "Pedidos/Maio. ." becomes
    // "Pedidos-Maio". A name with nothing left gets the fixed one below.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("relatorio") : name;
}

QString PreviewDialog::askSaveFile(const QString& objectName, const QString& caption, const QString& file,
                                   const QString& filter)
{
    QFileDialog dialog(this, caption);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.selectFile(file);
    if (kit::ui::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool PreviewDialog::saveAsPdf(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        file = askSaveFile(QStringLiteral("SalvarPdf"), QStringLiteral("Salvar como PDF"),
                           suggestedName() + QStringLiteral(".pdf"), QStringLiteral("Arquivos PDF (*.pdf)"));
        if (file.isEmpty())
            return false;
    }
    // Writes the pages on show, without a new pass. An empty file name lets savePdf fall back to
    // the document's title, and the empty creator to the application's name.
    if (!savePdf(doc_, file, {report_.fileName, {}})) {
        kit::ui::prompts().error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file));
        return false;
    }
    return true;
}

bool PreviewDialog::saveAsSpreadsheet(const QString& path)
{
    if (!report_.spreadsheet)
        return false;
    QString file = path;
    if (file.isEmpty()) {
        file = askSaveFile(QStringLiteral("SalvarPlanilha"), QStringLiteral("Planilha Excel 97-2013"),
                           suggestedName() + QStringLiteral(".xlsx"), QStringLiteral("Planilhas (*.xlsx)"));
        if (file.isEmpty())
            return false;
    }
    // The callback writes the file itself and signals failure by throwing; the exception's text
    // becomes the detail of the message.
    try {
        report_.spreadsheet(file);
    } catch (const std::exception& e) {
        kit::ui::prompts().errorWithDetail(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file),
                                           QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

}  // namespace kit::report
