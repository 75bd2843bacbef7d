#include "shell/TableKeys.h"

#include "kit/db/Error.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"

#include <QSet>

namespace shell {

namespace {

bool generatorExists(kit::db::Database& db, const QString& generator)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    return !kit::db::scalar(tr, QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :g"),
                            {{QStringLiteral("g"), generator.toUpper()}})
                .isNull();
}

// The generators the database has, in one read of the catalogue.
QSet<QString> generatorNames(kit::db::Database& db)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select trim(RDB$GENERATOR_NAME) as N from RDB$GENERATORS "
                                        "where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    QSet<QString> names;
    for (q.open(); !q.eof(); q.next())
        names.insert(q.field(QStringLiteral("N")).asString());
    return names;
}

void createGenerator(kit::db::Database& db, const QString& generator)
{
    try {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::execute(tr, QStringLiteral("create generator %1").arg(kit::db::checkedIdentifier(generator)));
        tr.commit();
    } catch (const kit::db::DbError&) {
        // another seat starting at the same moment made it first
        if (!generatorExists(db, generator))
            throw;
    }
}

}  // namespace

const QList<TableKey>& numberedTables()
{
    static const QList<TableKey> all{kClientesKey,  kFornecedoresKey, kCentroCustoKey,  kPagarCentroCustoKey,
                                     kFormaPgtoKey, kPlanoContasKey,  kPlanoReceitaKey, kHistoricoKey,
                                     kCompraKey,    kReciboKey};
    return all;
}

qint64 takeKey(kit::db::Transaction& tr, const TableKey& key)
{
    return kit::db::takeKeyAbove(tr, key.generator, key.table, key.column);
}

void keepTableKeysAbove(kit::db::Database& db)
{
    const QSet<QString> existing = generatorNames(db);
    for (const TableKey& key : numberedTables())
        if (!existing.contains(key.generator.toUpper()))
            createGenerator(db, key.generator);
    // The generators stand at their tables' largest keys at every start but
    // the first: each table's key index is read only above its generator.
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    const kit::db::Transaction::ReadTogether reading(tr);
    for (const TableKey& key : numberedTables())
        kit::db::raiseGeneratorToTable(tr, key.generator, key.table, key.column);
    tr.commit();
}

}  // namespace shell
