// The seat's local work tables (alias TMP_M): six tables of the seat's own,
// kept in an embedded Firebird file, TMP_M.FDB, in the folder of the seat
// setting tabelasLocais/TMP_M. A seat whose folder has no file yet gets one
// with the six tables the first time the file is opened.
//
// "Reconstrução de Arquivos Temporários" drops and creates again each table's
// indexes: the primary key on its counter field, then its secondary indexes,
// each case-insensitive on its text fields. A table missing from the file is
// passed over. Each table's indexes are committed when that table is done:
// a failure stops the run there and the tables before it keep their new
// indexes.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kit::db {
class Database;
}

namespace admin::localtables {

struct LocalIndex {
    QString name;  // as the shop named it ("iNome")
    QStringList fields;
};

struct LocalTable {
    int number;       // 1..6, as the rebuild counts them
    QString file;     // "Ambiente", the name the status bar shows with ".DB"
    QString table;    // AMBIENTE
    QString counter;  // the autoincrement field of the primary key
    QString columns;  // the column list of "create table"
    QVector<LocalIndex> indexes;
    int firstStep;  // the progress bar's positions while the table is done
    int lastStep;
};

const QVector<LocalTable>& localTables();

// The file of the local tables.
QString localTablesFile();

// Opens the file (creating it, with the six tables, when the folder has
// none). Throws std::runtime_error when the folder does not exist.
void openLocalTables(kit::db::Database& db);

// What the rebuild tells as it goes: the table (status bar texts "No.1",
// "Arquivo: Ambiente.DB") and each position of the progress bar.
struct RebuildProgress {
    std::function<void(const QString& number, const QString& file)> table;
    std::function<void(int position)> step;
};

// Drops and creates the indexes of every table there is, in order. Returns
// the tables rebuilt.
int rebuildIndexes(kit::db::Database& db, const RebuildProgress& progress = {});

}  // namespace admin::localtables
