/*
 * Turns rows of constants into live controls on a report band. buildDesign walks the rows in order
 * and passes each to buildControl, which picks the control class by the row's kind and sets place,
 * font and alignment. Names and texts are copied into the controls, so the name is the link by
 * which a control is found later.
 */
#include "printing/layouts/customer/Design.h"

#include "kit/report/Band.h"

namespace printing::layouts::customer {

using namespace kit::report;

namespace {

template <class T, class... Args>
T* placed(Band& band, const Spec& s, double dx, Args&&... args)
{
    T* c = band.add<T>(QRectF(s.x + dx, s.y, s.w, s.h), std::forward<Args>(args)...);
    c->name = QString::fromLatin1(s.name);
    c->enabled = !(s.flags & kDisabled);
    return c;
}

void styleText(TextControl& t, const Spec& s, const QString& family)
{
    // Arial Narrow's twin; the monospaced face has no narrow cut.
    const QString face =
        (s.flags & kNarrow) && family == QLatin1String("Arial") ? QStringLiteral("Liberation Sans Narrow") : family;
    t.font = reportFont(s.pt, s.flags & kBold, s.flags & kItalic, s.flags & kUnderline, face);
    // With both flags set, right alignment wins over centring.
    if (s.flags & kRight)
        t.alignment = Qt::AlignRight;
    else if (s.flags & kCenter)
        t.alignment = Qt::AlignHCenter;
    t.wordWrap = s.flags & kWrap;
    t.autoStretch = s.flags & kStretch;
    // Wrapping needs a width that stays put, so kWrap switches auto size off just as kFixed does.
    // Without either flag the control keeps its class's default.
    if (s.flags & (kFixed | kWrap))
        t.autoSize = false;
    if (s.flags & kShrink)
        t.overflow = TextControl::Overflow::Shrink;
}

}  // namespace

Control* buildControl(Band& band, const Spec& s, const QString& family, double dx)
{
    switch (s.kind) {
    case Spec::Text: {
        auto* l = placed<Label>(band, s, dx);
        l->caption = s.text ? QString::fromUtf8(s.text) : QString();
        styleText(*l, s, family);
        return l;
    }
    case Spec::Memo: {
        auto* m = placed<Memo>(band, s, dx);
        if (s.text)
            m->setText(QString::fromUtf8(s.text));
        else
            m->lines.clear();
        styleText(*m, s, family);
        // Must follow styleText, which sets wordWrap from kWrap: a memo wraps unless kFixed is
        // given, whether or not its row carries kWrap.
        m->wordWrap = !(s.flags & kFixed);
        return m;
    }
    case Spec::Image: return placed<Image>(band, s, dx);
    case Spec::HLine: return placed<Shape>(band, s, dx, Shape::Kind::HorzLine);
    case Spec::VLine: return placed<Shape>(band, s, dx, Shape::Kind::VertLine);
    case Spec::Frame: return placed<Shape>(band, s, dx, Shape::Kind::Rectangle);
    case Spec::Rich: {
        auto* r = placed<RichText>(band, s, dx);
        r->font = reportFont(s.pt, s.flags & kBold, false, false, family);
        r->autoStretch = s.flags & kStretch;
        if (s.text)
            r->setPlainText(QString::fromUtf8(s.text));
        return r;
    }
    case Spec::SysDate:
    case Spec::SysTime:
    case Spec::SysPage: {
        const SysData::Kind k = s.kind == Spec::SysDate   ? SysData::Kind::Date
                                : s.kind == Spec::SysTime ? SysData::Kind::Time
                                                          : SysData::Kind::PageNumber;
        auto* d = band.add<SysData>(QRectF(s.x + dx, s.y, s.w, s.h), k, s.text ? QString::fromUtf8(s.text) : QString());
        d->name = QString::fromLatin1(s.name);
        styleText(*d, s, family);
        return d;
    }
    }
    // Reached only by a kind outside the enum; buildDesign ignores the result.
    return nullptr;
}

void buildDesign(Band& band, std::span<const Spec> specs, const QString& family, double dx)
{
    for (const Spec& s : specs)
        buildControl(band, s, family, dx);
}

}  // namespace printing::layouts::customer
