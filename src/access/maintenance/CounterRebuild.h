// "Atualizar todas as Codificaçoes": each counter of CODIFICADOR set to the
// highest key in use in the table it numbers, so the next number handed out
// is one above it.
//
// One run is one transaction: the counter row is locked first, so no seat
// takes a number while the keys are read, the keys are read then (rows added
// by other seats since the form opened count), and the row is written and
// committed at the end. VENDAS, the next contract number, is never left below
// the highest contract in use (MOVIMENTO.CONTRATO), or the sales save would
// hand out a contract number that an order already has.
#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kit::db {
class Database;
}

namespace admin::maintenance {

// One box of the form: its caption, the counters it rebuilds and the tables
// and key columns they are taken from.
struct CounterSource {
    QString caption;
    QStringList counters;
    QStringList tables;
    QStringList keys;
};

// Ck1 .. Ck16, in order.
const QVector<CounterSource>& counterSources();
// The eighteen counters the form shows and writes (ARQUITETO .. CONTATOS).
const QStringList& formCounters();

// The counter row as stored (column -> value).
QMap<QString, QVariant> storedCounters(kit::db::Database& db);

// Runs the rebuild for the ticked boxes (1-based numbers). `typed` are the
// counters typed by hand in their boxes: they are written with the row when
// a ticked box writes it (a counter rebuilt by a ticked box takes the
// rebuilt value). Nothing is written when no box is ticked. Returns the
// counters written.
QMap<QString, qint64> rebuildCounters(kit::db::Database& db, const QSet<int>& ticked,
                                      const QMap<QString, qint64>& typed = {});

}  // namespace admin::maintenance
