// Internal: reading SQL text the way the server does. The statement reader
// (:name parameters) and the script reader (statement terminators) both pass
// over string literals, quoted names and comments with this one scanner, so
// a ':' or ';' inside them never counts.
#pragma once

#include <QString>
#include <QStringList>

namespace kit::db {

struct SqlSkip {
    int end = 0;           // one past the literal or comment; the start when none begins there
    bool comment = false;  // a comment (-- to the end of the line, or /* */)
};

// The string literal ('...'), quoted name ("...") or comment that starts at
// `i`. Doubled quotes stay inside the literal; one left open runs to the end
// of the text.
SqlSkip skipLiteralOrComment(const QString& sql, int i);

// Replaces each :name outside literals and comments by '?', collecting the
// names (upper case) in order.
QString translateParams(const QString& sql, QStringList& names);

}  // namespace kit::db
