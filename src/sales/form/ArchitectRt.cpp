/*
 * Decides on the architect's RT without touching the form: each method turns the values it is
 * given into an answer that the caller carries out. Only release() reads the database, through
 * checkRelease().
 */
#include "sales/form/ArchitectRt.h"

#include "sales/discount/ReleasePassword.h"
#include "sales/form/ShowConfig.h"

#include "shell/Passwords.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"

#include <algorithm>
#include <cmath>

namespace sales {

// The first rule that applies ends the check, and done is set only when none did. The required
// percentage and the limit are looked at only while editing.
RtCheck ArchitectRt::checkPercent(double percent, const SalesParams& p, const QString& companyCnpj,
                                  const QList<double>& tabRt, bool editing, bool noRtArchitect)
{
    RtCheck r;
    if (percent < 0) {
        r.refusal = kRtNegativo;
        r.zero = true;
        return r;
    }
    if (companyCnpj == firms::kTabRt && percent > 0) {
        // Compared with a tolerance, as doubles seldom match exactly: 7.504 matches a listed 7.50,
        // 7.51 does not.
        const bool listed =
            std::any_of(tabRt.begin(), tabRt.end(), [percent](double i) { return std::abs(i - percent) < 0.005; });
        if (!listed) {
            r.refusal = kRtNaoEncontrado;
            return r;
        }
    }
    if (editing) {
        if (p.on1(22) && percent == 0 && !noRtArchitect) {
            r.refusal = kRtObrigatorio;
            return r;
        }
        // A limit of zero or less means no limit. Both sides are rounded: with a limit of 10,
        // 10.004 passes and 10.01 asks for a release.
        if (p.limiRt > 0 && kit::text::roundHalfUp(percent, 2) > kit::text::roundHalfUp(p.limiRt, 2)) {
            r.release = true;
            return r;
        }
    }
    r.done = true;
    return r;
}

RtRelease ArchitectRt::release(kit::db::Transaction& tr, const QString& typed)
{
    // only a master releases an RT above the limit; the same check as the
    // discount's and the instalment grid's release
    switch (checkRelease(tr, typed, kSomenteMaster)) {
    case Release::Unknown: return RtRelease::Unknown;
    case Release::Refused: return RtRelease::AskZero;
    case Release::Granted: break;
    }
    return RtRelease::Kept;
}

bool ArchitectRt::addAccepted(double total, double launched, double index)
{
    // A share below zero would take commission from the architect at the
    // document's save.
    if (index < 0)
        return false;
    // Rounding keeps binary residue in the sum from refusing an exact fit: with 7.50 launched of
    // 10.00, 2.50 is accepted and 2.51 refused.
    return kit::text::roundHalfUp(launched + index, 2) <= kit::text::roundHalfUp(total, 2);
}

bool ArchitectRt::removeAllowed(const QVariant& rowDocument, const QString& numberBox)
{
    if (rowDocument.isNull() || rowDocument.toInt() == 0)
        return true;
    bool numbered = false;
    const int document = numberBox.trimmed().toInt(&numbered);
    // An empty or non-numeric box matches no saved row, so the removal is refused.
    return numbered && document == rowDocument.toInt();
}

}  // namespace sales
