// The follow-up note ("Acompanhamento") of a budget or order: one BOLETIM row
// with CPD 9 per document, a running log of stamped remarks. A remark is
// appended in one transaction with the note locked, to the text as stored at
// that moment: two seats writing at once both keep their entries, and a
// document never gets a second note row.
#pragma once

#include <QDateTime>
#include <QString>

namespace kit::db {
class Database;
}

namespace sales::consult {

inline constexpr int kNoteCpd = 9;

// The two lines of one entry: "*NAME - dd/mm/yyyy hr: hh:mm:ss" and
// " - remark.".
QString noteEntry(const QString& userName, const QDateTime& when, const QString& remark);

class FollowUpNotes {
public:
    explicit FollowUpNotes(kit::db::Database& db) : db_(db) {}
    // The log of document `pedido` (empty when it has none).
    QString load(int pedido);
    // Appends one entry and returns the log as now stored.
    QString append(int pedido, const QString& userName, const QString& remark,
                   const QDateTime& when = QDateTime::currentDateTime());

private:
    kit::db::Database& db_;
};

}  // namespace sales::consult
