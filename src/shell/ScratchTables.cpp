/*
 * Empties the scratch tables that the program's users share, where USUARIO tells whose a row is.
 * One list of names drives both clean-ups: rows with no user, and the rows of one user. Both run
 * in the caller's transaction and leave the commit to it.
 */
#include "shell/ScratchTables.h"

#include "kit/db/Query.h"

namespace shell {

const QStringList& scratchTables()
{
    static const QStringList tables{
        QStringLiteral("X_AMBIENTE"),    QStringLiteral("X_AMBIENTE1"),    QStringLiteral("X_MOVITEMP"),
        QStringLiteral("X_AMX_ENTRADA"), QStringLiteral("X_AMX_ENTRADA1"), QStringLiteral("X_CARTA"),
        QStringLiteral("X_CONTHRTEMP"),  QStringLiteral("X_HISTEMP"),      QStringLiteral("X_MOVCOMPRA"),
        QStringLiteral("X_MOVDESP1"),    QStringLiteral("X_MOVDESP2"),     QStringLiteral("X_MOVDESP3"),
        QStringLiteral("X_MOVDESP4"),    QStringLiteral("X_MOVITEMP1"),    QStringLiteral("X_MOVITEMP2"),
        QStringLiteral("X_MOVPRAZO1"),   QStringLiteral("X_MOVPRAZO2"),    QStringLiteral("X_MOVPRAZO3"),
        QStringLiteral("X_MOVPRAZO4"),   QStringLiteral("X_MOVPRAZO5"),    QStringLiteral("X_MOVSERVTEMP"),
        QStringLiteral("X_NFE_TMP"),     QStringLiteral("X_PARCETEMP"),    QStringLiteral("X_RECTEMP"),
    };
    return tables;
}

const QStringList& scratchTablesAtStart()
{
    // Built once, at the first call: X_MOVITEMP moves from third place to first and the others
    // keep their order.
    static const QStringList tables = [] {
        QStringList t = scratchTables();
        t.removeOne(QStringLiteral("X_MOVITEMP"));
        t.prepend(QStringLiteral("X_MOVITEMP"));
        return t;
    }();
    return tables;
}

void clearOrphanScratchRows(kit::db::Transaction& tr)
{
    for (const QString& table : scratchTablesAtStart())
        kit::db::execute(tr,
                         QStringLiteral("delete from %1 where USUARIO is null").arg(kit::db::checkedIdentifier(table)));
}

// Deletes the rows under the user's own code and under the second number that apartUserNumber()
// derives from it. A table name cannot be a parameter, so it goes into the text through
// checkedIdentifier(), while both numbers are bound.
void clearUserScratchRows(kit::db::Transaction& tr, int userCode,
                          const std::function<void(const QString& table)>& afterTable)
{
    for (const QString& table : scratchTables()) {
        kit::db::execute(tr,
                         QStringLiteral("delete from %1 where USUARIO = :usuario or USUARIO = :apart")
                             .arg(kit::db::checkedIdentifier(table)),
                         {{QStringLiteral("usuario"), userCode}, {QStringLiteral("apart"), apartUserNumber(userCode)}});
        // Called once per table, after its delete and before the next one; an empty function is
        // skipped.
        if (afterTable)
            afterTable(table);
    }
}

}  // namespace shell
