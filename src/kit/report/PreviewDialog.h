// The modal preview of a report: its pages with zoom, printing through the
// printer dialog, saving as PDF, and closing. It has no minimise or maximise
// button. Printing generates the pages again, as a print pass of the shop's
// layouts always did (their start handlers reset running sums).
#pragma once

#include "kit/report/PageModel.h"

#include <QDialog>
#include <QWidget>
#include <memory>

namespace Ui {
class PreviewDialog;
}

namespace kit::report {

class Report;

// One page drawn at a zoom.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    void show(const Document* doc, int index, double scale);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Document* doc_ = nullptr;
    int index_ = 0;
    double scale_ = 1.0;
};

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    PreviewDialog(Report& report, Document doc, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    const Document& document() const { return doc_; }
    int currentPage() const { return page_; }  // 0-based
    void showPage(int index);
    // Zoom as a factor of the real size (1.0: 100%).
    void setZoom(double factor);
    double zoom() const { return zoom_; }

    // "Imprimir": the printer dialog, then a new pass straight to the printer.
    bool printWithDialog();
    // "Salvar PDF": asks for the file when `path` is empty.
    bool saveAsPdf(const QString& path = {});
    // "Planilha Excel 97-2013", for a report that offers it: asks for the
    // file when `path` is empty.
    bool saveAsSpreadsheet(const QString& path = {});

private:
    void zoomChosen(int index);
    QString suggestedName() const;
    // The file to save to, asked through a dialog named `objectName` that
    // offers `file`; empty when the user gives up.
    QString askSaveFile(const QString& objectName, const QString& caption, const QString& file, const QString& filter);
    void refresh();

    Report& report_;
    Document doc_;
    std::unique_ptr<Ui::PreviewDialog> ui;
    PageView* view_;
    int page_ = 0;
    double zoom_ = 1.0;
};

}  // namespace kit::report
