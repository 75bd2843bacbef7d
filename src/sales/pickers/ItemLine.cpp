#include "sales/pickers/ItemLine.h"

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
    return installedOpeners().value(modo, nullptr);
}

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
