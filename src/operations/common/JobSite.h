// The job site of an order as the sheets taken to it print it.
#pragma once

#include <QString>
#include <QVariantMap>

namespace operations {

// The postcode under the job site's address: the order's own CEP, typed
// with the site, which may lie in another district than the client's home;
// the client's CLI_CEP only when the order has none.
inline QString jobSitePostcode(const QVariantMap& order, const QVariantMap& client)
{
    const QString own = order.value(QStringLiteral("CEP")).toString().trimmed();
    return own.isEmpty() ? client.value(QStringLiteral("CLI_CEP")).toString() : own;
}

}  // namespace operations
