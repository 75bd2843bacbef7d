// The console's statement builder: it reads the table and column names from
// the database's catalogue and writes "Select", "Update" and "Delete"
// statements, with their conditions and ordering, into the console's
// editor. It only writes text; the console runs it.
//
// To append a piece: the editor's text becomes its lines, each ended by a
// line break, followed by the piece; a condition's value goes on the line of
// its condition. The builder remembers the first
// condition written (leaving "Chave" again writes nothing until "Limpar" or
// a new kind) and the first assignment (until "Limpar").
#pragma once

#include <QString>
#include <QStringList>

namespace kit::db {
class Database;
}

namespace admin::console {

class StatementBuilder {
public:
    // The console's editor, read and written by the steps below.
    QString editor;

    // What the boxes hold.
    QString kind;  // "Select", "Update", "Delete"
    QString table;
    bool where = false;
    QString column;  // of a condition
    bool varchar = true;
    QString op;     // "=", "<", ">", "<>", "Like", "is Null", "Not", "Not is Null"
    QString value;  // "Chave"
    bool order = false;
    bool desc = false;
    QString orderColumn;
    QString setColumn;  // "Campo a ser Alterado"
    QString newValue;   // "Valor novo"

    // Leaving "SQL": the condition marker cleared, the editor emptied; the
    // names of the tables (only the scratch tables X_... with
    // `onlyScratch`), in the catalogue's order.
    QStringList kindLeft(kit::db::Database& db, bool onlyScratch);
    // The columns of the table in the box.
    static QStringList columnsOf(kit::db::Database& db, const QString& table);
    // Leaving "Tabelas": "Select * from T" or "Delete from T".
    void tableLeft();
    void conditionLeft();  // leaving "Chave"
    void addCondition();   // "+" of the condition
    void orderOk();        // "OK"
    void newValueLeft();   // leaving "Valor novo"
    void quoteNewValue();  // "'"
    void addAssignment();  // "+" of the assignment
    void clear();          // "Limpar"

    // "Numerar Generator": the statement that sets the table's key generator
    // to a plain whole number (the value box shows 1.500; the database reads
    // 1500).
    static QString generatorText(const QString& table, qint64 value);

    bool conditionWritten() const { return !conditionMarker_.isEmpty(); }
    bool assignmentWritten() const { return !assignmentMarker_.isEmpty(); }

private:
    void append(const QString& piece);
    QString valuePiece() const;

    QString conditionMarker_;
    QString assignmentMarker_;
};

}  // namespace admin::console
