/*
 * Looks up which form a picker answers to, by caller code, in one shared table that scopes change
 * while they live.
 */
#include "sales/pickers/ItemLine.h"

#include "sales/pickers/SalesItemLine.h"

#include <QHash>

namespace sales::pickers {

namespace {

QHash<QString, ItemLineOpener*>& installedOpeners()
{
    static QHash<QString, ItemLineOpener*> openers;
    return openers;
}

}  // namespace

ItemLineOpener* openerFor(const QString& modo)
{
    if (ItemLineOpener* installed = installedOpeners().value(modo, nullptr))
        return installed;
    return modo == QStringLiteral("1") ? salesItemLine() : nullptr;
}

// The member order matters: modo_ is set first, then the entry in place is saved before the insert
// below replaces it.
OpenerScope::OpenerScope(QString modo, ItemLineOpener* opener)
    : modo_(std::move(modo)), previous_(installedOpeners().value(modo_, nullptr))
{
    installedOpeners().insert(modo_, opener);
}

OpenerScope::~OpenerScope()
{
    if (previous_)
        installedOpeners().insert(modo_, previous_);
    else
        installedOpeners().remove(modo_);
}

}  // namespace sales::pickers
