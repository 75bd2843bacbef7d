#include "registers/people/RenameCascade.h"

#include "kit/db/Cuts.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"

namespace registers {

namespace {

// What COMIARQ.VENDEDOR holds.
constexpr int kRtSellerWidth = 30;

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
    const QVariantMap both = names(oldName, newName);
    // The orders first, then what hangs on them, as the sales save, the
    // O.S.s and the dead archive take them: the order, its items, its
    // service and delivery orders and their items. Every copy of the name
    // goes with it: a report or listing that compares the seller's name
    // finds her items, O.S.s, archived documents and clients under the new
    // name only when they all carry it.
    r.movimento = kit::db::execute(
        tr, QStringLiteral("update MOVIMENTO set VENDEDOR = :new, REP_COM = :new where VENDEDOR = :old"), both);
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set VENDEDOR = :new where VENDEDOR = :old"), both);
    kit::db::execute(tr, QStringLiteral("update MOVENTREGA set VENDEDOR = :new, REP_COM = :new where VENDEDOR = :old"),
                     both);
    kit::db::execute(tr, QStringLiteral("update MOVENTREGA1 set VENDEDOR = :new where VENDEDOR = :old"), both);
    // An archived document comes back as it was sent: with the new name.
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO_M set VENDEDOR = :new, REP_COM = :new where VENDEDOR = :old"),
                     both);
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO1_M set VENDEDOR = :new where VENDEDOR = :old"), both);
    r.comissoes = kit::db::execute(
        tr, QStringLiteral("update COMISSOES set VENDEDOR = :new, REP_COM = :new where VENDEDOR = :old"), both);
    // The clients the seller looks after.
    kit::db::execute(tr, QStringLiteral("update CLIENTES set CLI_VENDEDOR = :new where CLI_VENDEDOR = :old"), both);
    return r;
}

CascadeResult renameArchitect(kit::db::Transaction& tr, const QString& oldName, const QString& newName,
                              const QString& code)
{
    CascadeResult r;
    // An order without an architect names nobody, never this one.
    if (oldName.trimmed().isEmpty())
        return r;
    const QVariantMap both = names(oldName, newName);
    r.movimento =
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set ARQUITETO = :new where ARQUITETO = :old"), both);
    // An archived document comes back as it was sent: with the new name,
    // the one its RT rows (which stay live) carry too.
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO_M set ARQUITETO = :new where ARQUITETO = :old"), both);
    // An RT row names the document's architect in ARQUITETO and the
    // professional its share goes to in its seller's column: each takes the
    // new name where it held the old one, so a second architect's share of
    // his document, or a share given to another architect since, keeps its
    // own professional. The seller's column holds 30 characters: the name
    // goes there as the sales save puts it, cut to the column, and whole into
    // ARQUITETO. A share that carries its professional's code is his by the
    // code (two offices may share their first 30 characters); one without a
    // code, by the name.
    QVariantMap rt = both;
    rt.insert(QStringLiteral("oldseller"), oldName.left(kRtSellerWidth));
    rt.insert(QStringLiteral("seller"), kit::db::shapedCut(newName, kRtSellerWidth, "COMIARQ", "VENDEDOR"));
    rt.insert(QStringLiteral("code"), code.trimmed().isEmpty() ? QVariant() : QVariant(code.trimmed()));
    const QString his =
        QStringLiteral("(CODVEN = :code or (coalesce(trim(CODVEN), '') = '' and VENDEDOR = :oldseller))");
    r.comissoes =
        kit::db::execute(tr,
                         QStringLiteral("update COMIARQ set "
                                        "ARQUITETO = case when ARQUITETO = :old then :new else ARQUITETO end, "
                                        "VENDEDOR = case when %1 then :seller else VENDEDOR end "
                                        "where ARQUITETO = :old or %1")
                             .arg(his),
                         rt);
    return r;
}

GroupRenameResult renameProductGroup(kit::db::Transaction& tr, const QString& oldName, const QString& newName)
{
    GroupRenameResult r;
    if (oldName.trimmed().isEmpty() || oldName == newName)
        return r;
    const QVariantMap rename{{QStringLiteral("old"), oldName}, {QStringLiteral("new"), newName}};
    r.produtos = kit::db::execute(tr, QStringLiteral("update PRODUTOS set GRUPO = :new where GRUPO = :old"), rename);
    r.itens = kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set GRUPO = :new where GRUPO = :old"), rename);
    // An archived document comes back as it was sent: under the group's new name.
    r.itens += kit::db::execute(tr, QStringLiteral("update MOVIMENTO1_M set GRUPO = :new where GRUPO = :old"), rename);
    return r;
}

}  // namespace registers
