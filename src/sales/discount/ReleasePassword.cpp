/*
 * Turns a typed password into a release decision: the password picks the user, and that user's
 * MASTER and LIBERA columns decide between Granted and Refused.
 */
#include "sales/discount/ReleasePassword.h"

#include "shell/Passwords.h"
#include "shell/Rights.h"

#include "kit/db/Query.h"

namespace sales {

Release checkRelease(kit::db::Transaction& tr, const QString& typed, int right)
{
    const std::optional<QString> code = shell::findUserByPassword(tr, typed);
    if (!code)
        return Release::Unknown;
    kit::db::Query q(tr, QStringLiteral("select LIBERA, MASTER from USUARIOS where CODIGO = :codigo"));
    q.bind(QStringLiteral("codigo"), *code);
    q.open();
    if (q.eof())
        return Release::Unknown;
    const shell::Rights rights(q.field(QStringLiteral("LIBERA")).asString(),
                               q.field(QStringLiteral("MASTER")).asString().trimmed());
    // kSomenteMaster is tested before the lookup, so 0 is not asked for as a LIBERA position and a
    // non-master is refused.
    const bool granted = rights.isMaster() || (right != kSomenteMaster && rights.granted(right));
    return granted ? Release::Granted : Release::Refused;
}

}  // namespace sales
