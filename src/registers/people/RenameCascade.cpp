#include "registers/people/RenameCascade.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"

namespace registers {

namespace {

QVariantMap names(const QString& oldName, const QString& newName)
{
    // Every order and RT row of the person would name nobody.
    if (newName.trimmed().isEmpty())
        throw kit::db::DbError(kNomeEmBranco);
    return {{QStringLiteral("old"), oldName}, {QStringLiteral("new"), newName}};
}

}  // namespace

CascadeResult renameSeller(kit::db::Transaction& tr, const QString& oldName, const QString& newName)
{
    CascadeResult r;
    // An order without a seller names nobody, never this one.
    if (oldName.trimmed().isEmpty())
        return r;
    r.movimento = kit::db::execute(
        tr, QStringLiteral("update MOVIMENTO set VENDEDOR = :new, REP_COM = :new where VENDEDOR = :old"),
        names(oldName, newName));
    r.comissoes = kit::db::execute(
        tr, QStringLiteral("update COMISSOES set VENDEDOR = :new, REP_COM = :new where VENDEDOR = :old"),
        names(oldName, newName));
    return r;
}

CascadeResult renameArchitect(kit::db::Transaction& tr, const QString& oldName, const QString& newName)
{
    CascadeResult r;
    // An order without an architect names nobody, never this one.
    if (oldName.trimmed().isEmpty())
        return r;
    r.movimento = kit::db::execute(tr, QStringLiteral("update MOVIMENTO set ARQUITETO = :new where ARQUITETO = :old"),
                                   names(oldName, newName));
    r.comissoes = kit::db::execute(
        tr, QStringLiteral("update COMIARQ set VENDEDOR = :new, ARQUITETO = :new where ARQUITETO = :old"),
        names(oldName, newName));
    return r;
}

}  // namespace registers
