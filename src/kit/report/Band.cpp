/*
 * Builds a band's controls through the owning `add` template and hands back plain pointers for
 * further setup, which stay good while the band lives.
 */
#include "kit/report/Band.h"

namespace kit::report {

Band::Band(BandKind kind, double h, QString n) : name(std::move(n)), height(h), kind_(kind) {}

Band::~Band() = default;

Label* Band::addLabel(const QRectF& r, const QString& caption, const QFont& font)
{
    Label* l = add<Label>(r, caption);
    l->font = font;
    return l;
}

Shape* Band::addLine(const QRectF& r)
{
    return add<Shape>(r, Shape::Kind::HorzLine);
}

Shape* Band::addFrame(const QRectF& r)
{
    return add<Shape>(r, Shape::Kind::Rectangle);
}

Control* Band::control(const QString& controlName) const
{
    // The first match in the order added wins.
    for (const auto& c : controls_)
        if (c->name == controlName)
            return c.get();
    return nullptr;
}

Band* Band::addChild(double childHeight, const QString& childName)
{
    // A second call destroys the earlier child, and pointers to it dangle.
    child_ = std::make_unique<Band>(BandKind::Child, childHeight, childName);
    return child_.get();
}

}  // namespace kit::report
