#include "shell/TableKeys.h"

#include "kit/db/Error.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"

namespace shell {

namespace {

bool generatorExists(kit::db::Database& db, const QString& generator)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    return !kit::db::scalar(tr, QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :g"),
                            {{QStringLiteral("g"), generator.toUpper()}})
                .isNull();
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
    for (const TableKey& key : numberedTables()) {
        if (!generatorExists(db, key.generator))
            createGenerator(db, key.generator);
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::raiseGeneratorToTable(tr, key.generator, key.table, key.column);
        tr.commit();
    }
}

}  // namespace shell
