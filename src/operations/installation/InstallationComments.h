// Running comments kept while installation is posted: the general comments
// of an order (AC_COLOCA, CPD 9) and the comments of one installation item
// (OS_COMC), each a growing text of stamped notes ("*NAME - dd/mm/yyyy hr:
// hh:mm:ss", " - note."). From the entry form by work order the same tables
// hold the O.S.'s comments and its items'.
//
// A note is written with its owner's row (the order or O.S., the item) and
// the comment row locked and the text read again inside that transaction:
// two seats writing at once both keep their notes, and an order never gets a
// second comment row. A master user may correct the history of an item by
// hand: what he edited is stored whole, the new note after it.
#pragma once

#include "operations/installation/InstallationEntries.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace operations::installation {

inline constexpr int kCommentCpd = 9;

struct CommentTarget {
    bool item = false;  // OS_COMC (an item's) or AC_COLOCA (the order's)
    ItemSource source = ItemSource::Order;
    int order = 0;    // the order's (or O.S.'s) CODIGO
    int iVendas = 0;  // the item's key (item comments)
};

// The stored text (empty when there is none).
QString loadComments(kit::db::Transaction& tr, const CommentTarget& t);

// A master's hand edit of the history: the text he left, and the stored
// text as his window read it (the edit replaces that text, and only that).
struct EditedHistory {
    QString text;
    QString asRead;
};

// Appends `note` signed by `userName` at `when` to the text as stored now,
// or to the edited history when a master edited the history shown; writes
// the row (created on the first note) in `tr`, not committed. Returns the
// text written. An edited history whose text another seat changed since it
// was read (a note added meanwhile) is refused with kit::db::RowChangedError,
// nothing written: the edit would drop that note.
QString appendComment(kit::db::Transaction& tr, const CommentTarget& t, const QString& userName, const QString& note,
                      const std::optional<EditedHistory>& editedHistory,
                      const QDateTime& when = QDateTime::currentDateTime());

}  // namespace operations::installation
