/*
 * Answers queries on laid-out pages and writes them as a text listing. The queries walk the items
 * in stored order and hand back copies of texts or pointers into the page itself. The listing goes
 * page by page, looks fonts up in the document's shared table and turns report pixels into
 * millimetres through small formatting helpers.
 */
#include "kit/report/PageModel.h"

#include "kit/report/Units.h"

#include <QTextStream>

namespace kit::report {

QStringList Page::texts() const
{
    QStringList out;
    for (const Item& it : items)
        if (it.kind == ItemKind::Text)
            out << it.text;
    return out;
}

// Rich text is searched too, although texts() leaves it out. The pointer leads into `items`, so it
// holds only until that vector changes or the page goes away.
const Item* Page::findText(const QString& needle) const
{
    for (const Item& it : items)
        if ((it.kind == ItemKind::Text || it.kind == ItemKind::RichText) && it.text.contains(needle))
            return &it;
    return nullptr;
}

// The pointers last as long as those of findText. An empty name finds the items that carry none.
QVector<const Item*> Page::itemsNamed(const QString& name) const
{
    QVector<const Item*> out;
    for (const Item& it : items)
        if (it.name == name)
            out << &it;
    return out;
}

QVector<const Item*> Page::itemsOfKind(ItemKind kind) const
{
    QVector<const Item*> out;
    for (const Item& it : items)
        if (it.kind == kind)
            out << &it;
    return out;
}

QStringList Document::allTexts() const
{
    QStringList out;
    for (const Page& p : pages)
        out << p.texts();
    return out;
}

namespace {

QString num(double px)
{
    // One decimal hides tiny layout differences: 96 pixels print as 25.4.
    return QString::number(toMm(px), 'f', 1);
}

QString box(const QRectF& r)
{
    return num(r.left()) + QLatin1Char(' ') + num(r.top()) + QLatin1Char(' ') + num(r.width()) + QLatin1Char('x') +
           num(r.height());
}

QString fontText(const QFont& f)
{
    QString s = f.family() + QLatin1Char(' ') + QString::number(f.pointSizeF());
    if (f.bold())
        s += QStringLiteral(" B");
    if (f.italic())
        s += QStringLiteral(" I");
    if (f.underline())
        s += QStringLiteral(" U");
    return s;
}

// Only the horizontal flags count; left is what remains when no other is set.
QString alignText(int a)
{
    if (a & Qt::AlignRight)
        return QStringLiteral("R");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("C");
    if (a & Qt::AlignJustify)
        return QStringLiteral("J");
    return QStringLiteral("L");
}

QString quoted(QString s)
{
    // Backslashes are doubled before breaks are escaped, or the backslash of each new "\n" would
    // be doubled as well. Escaping the breaks keeps an item on one line of the listing.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

}  // namespace

QString Document::dump() const
{
    QString out;
    QTextStream ts(&out);
    for (const Page& p : pages) {
        ts << "== página " << p.number << " de " << pages.size() << " (" << num(p.size.width()) << 'x'
           << num(p.size.height()) << " mm)\n";
        for (const Item& it : p.items) {
            switch (it.kind) {
            case ItemKind::Text:
                // A text item needs a valid font index by now; the default of -1 lies outside the
                // table.
                ts << "texto  " << box(it.rect) << ' ' << fontText(fonts[it.font]) << ' ' << alignText(it.align);
                // Black is left unsaid, so a colour shows up only where it differs from the
                // default.
                if (it.color != Qt::black)
                    ts << ' ' << it.color.name();
                ts << ' ' << quoted(it.text);
                break;
            case ItemKind::Line: ts << "linha  " << box(it.rect) << " pena " << it.penWidth; break;
            case ItemKind::Rect:
                ts << "quadro " << box(it.rect) << " pena " << it.penWidth;
                if (it.fill.isValid())
                    ts << " fundo " << it.fill.name();
                break;
            case ItemKind::Image:
                // The box is in millimetres, but the size after it is the picture's own in pixels.
                ts << "imagem " << box(it.rect) << ' ' << it.image.width() << 'x' << it.image.height();
                break;
            case ItemKind::Barcode:
                // Bars are only counted, so one that moves without changing the count does not
                // show here.
                ts << "barras " << box(it.rect) << ' ' << quoted(it.text) << ' ' << it.bars.size() << " barras";
                break;
            case ItemKind::RichText: ts << "rico   " << box(it.rect) << ' ' << quoted(it.text); break;
            }
            if (!it.name.isEmpty())
                ts << "  [" << it.name << ']';
            ts << '\n';
        }
    }
    return out;
}

}  // namespace kit::report
