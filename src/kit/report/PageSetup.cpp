/*
 * Builds page set-ups from millimetre sizes and converts them for the layout code and for Qt's
 * printing classes. Orientation is not stored: it follows from the paper's width and height, so
 * both must be given as the page is read.
 */
#include "kit/report/PageSetup.h"

#include <QPageSize>
#include <QRectF>

namespace kit::report {

namespace {
PageSetup make(QSizeF mmSize, double margin, const QString& name)
{
    PageSetup p;
    p.paperMm = mmSize;
    p.marginsMm = QMarginsF(margin, margin, margin, margin);
    p.paperName = name;
    return p;
}
}  // namespace

PageSetup PageSetup::a4(double margin)
{
    return make({210.0, 297.0}, margin, QStringLiteral("A4"));
}
PageSetup PageSetup::a4Landscape(double margin)
{
    return make({297.0, 210.0}, margin, QStringLiteral("A4"));
}
PageSetup PageSetup::a4Small(double margin)
{
    return make({210.0, 297.0}, margin, QStringLiteral("A4"));
}
PageSetup PageSetup::letter(double margin)
{
    return make({215.9, 279.4}, margin, QStringLiteral("Letter"));
}
PageSetup PageSetup::custom(double widthMm, double heightMm, double margin)
{
    return make({widthMm, heightMm}, margin, QStringLiteral("Custom"));
}

// Replaces all four margins and returns the same object, so calls can be chained.
PageSetup& PageSetup::margins(double left, double top, double right, double bottom)
{
    marginsMm = QMarginsF(left, top, right, bottom);
    return *this;
}

QRectF PageSetup::printableRect() const
{
    const QSizeF s = pageSize();
    // Built from two corners: A4 with margins of 10 leaves 190 x 277 mm, in report pixels.
    return QRectF(QPointF(mm(marginsMm.left()), mm(marginsMm.top())),
                  QPointF(s.width() - mm(marginsMm.right()), s.height() - mm(marginsMm.bottom())));
}

QPageLayout PageSetup::pageLayout() const
{
    const bool land = isLandscape();
    // QPageLayout turns the size itself for Landscape, so it needs the upright one: 297 x 210 goes
    // in as 210 x 297.
    const QSizeF portrait = land ? paperMm.transposed() : paperMm;
    QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // For these two names Qt's standard size replaces the measured one, while the orientation
    // still comes from paperMm.
    if (paperName == QLatin1String("A4"))
        size = QPageSize(QPageSize::A4);
    else if (paperName == QLatin1String("Letter"))
        size = QPageSize(QPageSize::Letter);
    return QPageLayout(size, land ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

}  // namespace kit::report
