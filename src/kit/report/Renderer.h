// Painting the page model: on screen, into a PDF, onto a printer or into a
// picture. Coordinates stay in report pixels; the painter is scaled to the
// device's resolution, and fonts are sized so that the text lands exactly
// where the page model measured it.
#pragma once

#include "kit/report/PageModel.h"

#include <QImage>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;
class QPagedPaintDevice;

namespace kit::report {

class Renderer {
public:
    explicit Renderer(const Document& doc);
    ~Renderer();

    // Paints page `index`, one report pixel becoming `scale` device pixels
    // (the painter's current transform is kept and scaled).
    void paint(QPainter& painter, int index, double scale);

private:
    const Document& doc_;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A page as a picture (white paper), at `dpi` dots per inch.
QImage renderPage(const Document& doc, int index, double dpi = 96.0);
bool savePng(const Document& doc, int index, const QString& path, double dpi = 150.0);

// A PDF of every page, with its title and creator.
struct PdfInfo {
    QString title;    // empty: the document's title
    QString creator;  // empty: the program's name
};
bool savePdf(const Document& doc, const QString& path, const PdfInfo& info = {});

// Every page, or pages `from` to `to` (1-based, 0 for no limit), onto a
// printer already set up (paper, copies, device).
bool printDocument(const Document& doc, QPrinter& printer, int from = 0, int to = 0);

}  // namespace kit::report
