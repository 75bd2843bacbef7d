// A shop that installs a newer program keeps its database, made by whatever
// version came before. At every start the database is held against what the
// schema scripts make now (schema/Shape.h) and given what it lacks:
//
// - a missing table is made by its statements (its generator, indexes and
//   triggers with it), empty;
// - a missing column is added as its script line writes it, less "not null"
//   (the rows already there have no value for it);
// - a text column narrower than the script's is widened to it, and so is
//   an exact number (numeric, decimal) with fewer digits, where none of its
//   decimals nor of its whole part is lost;
// - an index is made when no index of the table holds its columns, in its
//   order and direction (and unique when it must be), whatever its name;
// - a seat's own table (global temporary, rows kept to the connection's
//   end) gets its missing columns and its wider texts as any table does,
//   with "alter", which Firebird takes while other seats have rows in it;
//   one that is still a plain table, or loses its rows at every commit, is
//   made again as the script makes it, empty: its rows live only while a
//   form works on them.
//
// Nothing else is touched: a column is never dropped, narrowed or retyped,
// rows are never written, generators of tables already there are kept by
// keepTableKeysAbove (TableKeys.h). The catalogue's columns and indexes are
// read once each, so a database already up to date costs two reads.
//
// Each change goes through changeSchemaUnlessInUse, alone: one that another
// seat's work holds up, or the database refuses (a unique index over
// repeated values), changes nothing, is reported and the start goes on; the
// next start tries it again. A change refused is read again first: a
// table, index or column another seat starting at the same moment made is
// there, and no refusal. A column added or widened is the exception
// (`column`): the program reads and writes it as the scripts make it, so
// while another seat's change of it holds it up the start tries again,
// within the lock time-out, and only a start that finds it still missing or
// narrower refuses to go on (DatabaseCheck.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kit::db {
class Database;
}

namespace schema {
struct Shapes;
}

namespace shell {

struct SchemaUpgradeStep {
    QString what;  // "MOVIMENTO_M.IND_MJ", "X_EXCEL", "index UQ_CA_CAIXA_DTABE"...
    QStringList statements;
    bool applied = false;
    bool column = false;  // a column added or widened
    QString refusal;      // the database's message when not applied
};

// Brings the database to what the scripts make now; returns every change it
// tried (none on a database already up to date). Throws kit::db::DbError
// only when the catalogue cannot be read.
QList<SchemaUpgradeStep> upgradeSchema(kit::db::Database& db);
// The same against `today`, the shape of another version of the scripts.
QList<SchemaUpgradeStep> upgradeSchema(kit::db::Database& db, const schema::Shapes& today);

}  // namespace shell
