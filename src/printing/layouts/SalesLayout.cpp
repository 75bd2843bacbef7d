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

void SalesLayout::preprintedPaper(Band* header, Band* footer, Image* logo, Label* company, Memo* address) const
{
    if (!c_.on(14))
        return;
    header->color = Qt::white;
    footer->color = Qt::white;
    logo->enabled = false;
    company->enabled = false;
    address->enabled = false;
    header->height = SalesPrintContext::number(c_.param, QStringLiteral("NVIAS"));
}

void SalesLayout::loadLogo(Image* logo) const
{
    const QString path = logoPath(c_);
    if (QFile::exists(path))
        logo->loadFile(path);
    else
        logo->clear();
}

}  // namespace printing::layouts
