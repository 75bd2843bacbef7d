// Paper and margins of a report, in millimetres as the layouts give them.
#pragma once

#include "kit/report/Units.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

namespace kit::report {

struct PageSetup {
    QSizeF paperMm{210.0, 297.0};                 // width x height as the page is read
    QMarginsF marginsMm{10.0, 10.0, 10.0, 10.0};  // left, top, right, bottom
    QString paperName = QStringLiteral("A4");

    static PageSetup a4(double margin = 10.0);
    static PageSetup a4Landscape(double margin = 10.0);
    // The old "A4Small": A4 paper; its smaller printable area is the margins.
    static PageSetup a4Small(double margin = 10.0);
    static PageSetup letter(double margin = 10.0);
    // A label or any other paper cut to size.
    static PageSetup custom(double widthMm, double heightMm, double margin = 2.0);

    PageSetup& margins(double left, double top, double right, double bottom);

    bool isLandscape() const { return paperMm.width() > paperMm.height(); }
    // In report pixels.
    QSizeF pageSize() const { return {mm(paperMm.width()), mm(paperMm.height())}; }
    QRectF printableRect() const;
    // The same page for QPrinter / QPdfWriter (the margins stay in the page
    // content, so the device's own margins are zero).
    QPageLayout pageLayout() const;
};

}  // namespace kit::report
