// The tables, columns and indexes the schema scripts make, read from the
// scripts themselves: what a database made by any version of this program is
// held against at start, so that whatever the scripts add reaches an older
// database without a list of changes kept beside them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace schema {

struct ColumnShape {
    QString name;        // upper case
    QString definition;  // its line as the script writes it, less "not null"
    QString textType;    // "VARCHAR" or "CHAR" for a text column, else empty
    int width = 0;       // characters of a text column
    // An exact number ("numeric" or "decimal"): its type word, digits and
    // decimals; else empty and 0.
    QString numberType;
    int precision = 0;
    int scale = 0;
};

struct IndexShape {
    QString name;
    QString table;        // upper case
    QStringList columns;  // upper case, in the index's order
    bool unique = false;
    bool descending = false;
    QString statement;
};

struct TableShape {
    QString name;          // upper case
    bool perSeat = false;  // a global temporary table: each connection's own rows
    QList<ColumnShape> columns;
    // What makes it on a database without it, in the scripts' order: the
    // table, then its indexes and triggers.
    QStringList statements;
    QString generator;  // GEN_<table>_ID when the scripts make one, else empty

    const ColumnShape* column(const QString& columnName) const;
};

struct Shapes {
    QList<TableShape> tables;
    QList<IndexShape> indexes;  // every index the scripts make, in their order

    const TableShape* table(const QString& name) const;
};

// What these statements make (the split statements of one or more scripts).
Shapes shapesOf(const QStringList& statements);

// What this program's scripts make, read once.
const Shapes& shapes();

}  // namespace schema
