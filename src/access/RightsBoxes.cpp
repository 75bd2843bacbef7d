#include "access/RightsBoxes.h"

#include "kit/text/Format.h"

namespace admin {

namespace {
constexpr int kLineDiscount = 129;
constexpr int kMarkupOnly = 136;
constexpr int kDashboard = 191;
constexpr int kDashboardFinance = 192;
constexpr int kDashboardExpenses = 193;
constexpr int kDashboardSales = 194;

bool uncheckedByMaster(int p)
{
    return p == 131 || p == 135 || p == 136 || p == 137 || p == 138;
}
bool keptByMaster(int p)
{
    return p == 162 || p == 184 || p == 198;
}
}  // namespace

RightsBoxes::RightsBoxes() = default;

void RightsBoxes::set(int position, bool on)
{
    if (boxes_.at(position - 1) == on)
        return;
    boxes_[position - 1] = on;
    if (changed)
        changed(position, on);
}

void RightsBoxes::setBox(int position, bool on)
{
    if (box(position) == on)
        return;  // no change, no rule
    set(position, on);
    if (on && position == kLineDiscount)
        setBox(kMarkupOnly, false);
    if (on && position == kMarkupOnly)
        setBox(kLineDiscount, false);
    if (position == kDashboardFinance)
        setBox(kDashboard, box(kDashboardFinance) || box(kDashboardExpenses) || box(kDashboardSales));
}

void RightsBoxes::setMaster(bool on)
{
    if (master_ == on)
        return;
    master_ = on;
    if (changed)
        changed(0, on);
    if (!on)
        return;
    for (int p = 1; p <= shell::kRightsPositions; ++p) {
        if (keptByMaster(p))
            continue;
        setBox(p, !uncheckedByMaster(p));
    }
}

void RightsBoxes::clearAll()
{
    for (int p = 1; p <= shell::kRightsPositions; ++p)
        set(p, false);
}

void RightsBoxes::load(const QString& libera, const QString& master)
{
    // The stored rights as they are: a rule run while loading would take the
    // boxes of the user shown before into account (191 follows 192 before
    // 193 and 194 are loaded, "MASTER" ticked over another user's boxes) and
    // show, and then save, rights nobody gave or took.
    for (int p = 1; p <= shell::kRightsPositions; ++p)
        set(p, kit::text::charAt(libera, p) == QLatin1Char('S'));
    const bool on = master == QLatin1String("S");
    if (master_ != on) {
        master_ = on;
        if (changed)
            changed(0, on);
    }
}

QString RightsBoxes::libera() const
{
    QString s;
    s.reserve(shell::kRightsPositions);
    for (bool on : boxes_)
        s += on ? QLatin1Char('S') : QLatin1Char('N');
    return s;
}

}  // namespace admin
