#include "kit/db/Numbers.h"

#include "kit/db/Error.h"
#include "kit/db/LockWait.h"
#include "kit/db/Query.h"

namespace kit::db {

namespace {

// How many times a key is looked for when rows other programs wrote stand in
// the way; each time the generator has jumped past them, so a few are plenty.
constexpr int kKeyTries = 20;

std::int64_t generatorStep(Transaction& tr, const QString& generator, std::int64_t step)
{
    // The step is a number of ours, never text from outside.
    return scalar(tr, QStringLiteral("select gen_id(%1, %2) from RDB$DATABASE")
                          .arg(checkedIdentifier(generator), QString::number(step)))
        .toLongLong();
}

std::int64_t largestKey(Transaction& tr, const QString& table, const QString& column)
{
    return maxPlusOne(tr, table, column) - 1;
}

bool keyTaken(Transaction& tr, const QString& table, const QString& column, std::int64_t key)
{
    return !scalar(tr,
                   QStringLiteral("select 1 from %1 where %2 = :k")
                       .arg(checkedIdentifier(table), checkedIdentifier(column)),
                   {{QStringLiteral("k"), QVariant::fromValue(qint64(key))}})
                .isNull();
}

}  // namespace

std::int64_t takeCounter(Transaction& tr, const QString& column, Reuse reuse)
{
    const QString col = checkedIdentifier(column);
    // The table has one row; "rows 1" keeps to the first, as every reader does.
    const QString sql = QStringLiteral("update CODIFICADOR set %1 = coalesce(%1, 0) + 1 rows 1 returning %1").arg(col);
    // A seat that waited for another seat's save takes the next number once
    // that save commits.
    return againWhileLocked(tr, [&] {
        Query q(tr, sql);
        q.setReuse(reuse);
        q.open();
        if (q.eof())
            throw DbError(QStringLiteral("Tabela CODIFICADOR sem registro."));
        return q.field(0).asInt64();
    });
}

std::int64_t takeCounterAtOnce(Database& db, const QString& column)
{
    Transaction own(db, EndAction::Rollback);
    const std::int64_t n = takeCounter(own, column);
    own.commit();
    return n;
}

std::int64_t takeKeyAbove(Transaction& tr, const QString& generator, const QString& table, const QString& column)
{
    // Looking the value up by its key costs one index read; the table's
    // largest key is read only when the value is taken, and the jump past
    // it is one step of the generator, so no other seat can get the same.
    std::int64_t key = generatorStep(tr, generator, 1);
    for (int attempt = 1; attempt <= kKeyTries; ++attempt) {
        if (!keyTaken(tr, table, column, key))
            return key;
        const std::int64_t top = largestKey(tr, table, column);
        key = generatorStep(tr, generator, top >= key ? top - key + 1 : 1);
    }
    throw DbError(QStringLiteral("Não foi possível obter um código novo para a tabela %1.").arg(table));
}

bool raiseGenerator(Transaction& tr, const QString& generator, std::int64_t value)
{
    const std::int64_t current = generatorStep(tr, generator, 0);
    if (current >= value)
        return false;
    // A step, not "set generator": a seat that took a number meanwhile
    // only pushes the result further up.
    generatorStep(tr, generator, value - current);
    return true;
}

std::int64_t largestKeyAbove(Transaction& tr, const QString& generator, const QString& table, const QString& column)
{
    const std::int64_t current = generatorStep(tr, generator, 0);
    const QVariant top = scalar(
        tr,
        QStringLiteral("select max(%1) from %2 where %1 > :g").arg(checkedIdentifier(column), checkedIdentifier(table)),
        {{QStringLiteral("g"), QVariant::fromValue(qint64(current))}});
    return top.isNull() ? current : top.toLongLong();
}

bool raiseGeneratorToTable(Transaction& tr, const QString& generator, const QString& table, const QString& column)
{
    return raiseGenerator(tr, generator, largestKeyAbove(tr, generator, table, column));
}

}  // namespace kit::db
