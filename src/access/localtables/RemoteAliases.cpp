#include "access/localtables/RemoteAliases.h"

#include "kit/db/Error.h"
#include "kit/ui/CommitOrTell.h"

namespace admin::localtables {

RemoteAliases::RemoteAliases(kit::db::Database& db)
    : IBTransaction1(db, kit::db::EndAction::Rollback), Query1(IBTransaction1)
{
    Query1.setSql(QStringLiteral("select CODIGO, NOME, ALIAS_REMOTO from USUARIOS order by CODIGO"));
    Query1.setUpdateTable(QStringLiteral("USUARIOS"), {QStringLiteral("CODIGO")});
    // the grid's other columns of the row saved show what is stored
    Query1.setReadsBackItsRow(true);
}

void RemoteAliases::open()
{
    Query1.open();
}

void RemoteAliases::close()
{
    if (Query1.isEditing())
        Query1.cancel();
    Query1.close();
}

void RemoteAliases::alterar()
{
    if (Query1.isActive() && !Query1.isEmpty() && !Query1.isEditing())
        Query1.edit();
}

bool RemoteAliases::grava(const QString& typed)
{
    if (!Query1.isEditing())
        throw kit::db::DbError(QStringLiteral("O registro não está em edição."));
    kit::db::DataSet::TypedEdit typedRow;
    try {
        if (!typed.isEmpty())
            Query1.setValue(QStringLiteral("ALIAS_REMOTO"), typed.left(10));
        else if (Query1.value(QStringLiteral("ALIAS_REMOTO")).isNull())
            Query1.setValue(QStringLiteral("ALIAS_REMOTO"), QStringLiteral("TMP_M"));
        typedRow = Query1.typedEdit();
        Query1.post();
    } catch (...) {
        if (Query1.isEditing())
            Query1.cancel();
        throw;
    }
    // Refused at the commit: the alias typed stays in editing over the row
    // as stored, and the next "Grava" stores it.
    if (kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::No))
        return true;
    Query1.reopenEdit(typedRow);
    return false;
}

}  // namespace admin::localtables
