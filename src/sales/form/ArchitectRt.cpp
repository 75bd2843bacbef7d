#include "sales/form/ArchitectRt.h"

#include "sales/form/ShowConfig.h"

#include "shell/Passwords.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"

#include <algorithm>
#include <cmath>

namespace sales {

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
    const std::optional<QString> code = shell::findUserByPassword(tr, typed);
    if (!code)
        return RtRelease::Unknown;
    const QString master = kit::db::scalar(tr, QStringLiteral("select MASTER from USUARIOS where CODIGO = :codigo"),
                                           {{QStringLiteral("codigo"), *code}})
                               .toString()
                               .trimmed();
    return master == QLatin1String("S") ? RtRelease::Kept : RtRelease::AskZero;
}

bool ArchitectRt::addAccepted(double total, double launched, double index)
{
    return kit::text::roundHalfUp(launched + index, 2) <= kit::text::roundHalfUp(total, 2);
}

}  // namespace sales
