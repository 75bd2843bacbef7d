// The follow-up notes of a service order (OS_COM, found by the O.S. number,
// or by the sales order for notes written before they were tied to a number)
// and the notes shared by every O.S. of a sales order (OS_COMI, found by the
// order's number as text). A note is only ever appended: a stamp line with
// the user and the moment, the note itself, a blank line.
//
// Two seats may write to the same notes at once: "Gravar" re-reads the
// history under a row lock in the same transaction that writes it, so a note
// written meanwhile by the other seat is kept, never overwritten.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace operations::osside {

// "Gravar" with no O.S. under the search's cursor.
inline const QString kSemOrdemServico = QStringLiteral("Não possui Ordem de Serviço selecionada");

enum class NotesScope {
    OrdemServico,  // OS_COM
    Global,        // OS_COMI
};

class FollowUpNotes {
public:
    // nVenda, orcOrigem: the O.S. row's N_VENDA and ORC_ORIGEM.
    FollowUpNotes(kit::db::Database& db, NotesScope scope, const QVariant& nVenda, QString orcOrigem);

    // Whether the notes belong to an O.S.: an empty search has none under
    // its cursor, and a note written then would belong to nothing.
    bool hasOs() const { return !nVenda_.isNull() || !orcOrigem_.isEmpty(); }

    // The stored history (empty when the O.S. has no notes, or there is no O.S.).
    QString history() const;

    // Appends the note and returns the history as stored. One transaction;
    // throws on a database failure (nothing written). Without an O.S.
    // nothing is written.
    QString append(kit::db::Transaction& tr, const QString& note, const QString& userName, const QDateTime& when);

    // The three lines a note adds (CR LF ended).
    static QString entry(const QString& note, const QString& userName, const QDateTime& when);

private:
    // The key of the notes row of this O.S., or null when it has none.
    QVariant findKey(kit::db::Transaction& tr) const;
    QString table() const;

    kit::db::Database& db_;
    NotesScope scope_;
    QVariant nVenda_;
    QString orcOrigem_;
};

}  // namespace operations::osside
