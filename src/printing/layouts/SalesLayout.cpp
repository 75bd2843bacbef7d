#include "printing/layouts/SalesLayout.h"

#include "printing/layouts/LayoutSkeleton.h"

#include <QFile>

namespace printing::layouts {

using namespace kit::report;

Label* SalesLayout::label(Band* b, const QString& name, const QRectF& r, const QString& caption, const QFont& font)
{
    Label* l = b->addLabel(r, caption, font);
    l->name = name;
    return l;
}

QString SalesLayout::item(const char* field) const
{
    const QVariant v = tMovitemp.value(QString::fromLatin1(field));
    return v.isNull() ? QString() : v.toString();
}

double SalesLayout::itemNumber(const char* field) const
{
    return tMovitemp.value(QString::fromLatin1(field)).toDouble();
}

void SalesLayout::preprintedPaper()
{
    if (!c_.on(14))
        return;
    QRBand1->color = Qt::white;
    QRBand2->color = Qt::white;
    QRImage1->enabled = false;
    lbEmpresa->enabled = false;
    mmEndereco->enabled = false;
    QRBand1->height = SalesPrintContext::number(c_.param, QStringLiteral("NVIAS"));
}

void SalesLayout::loadLogo()
{
    const QString path = logoPath(c_);
    if (QFile::exists(path))
        QRImage1->loadFile(path);
    else
        QRImage1->clear();
}

}  // namespace printing::layouts
