// The one exception type of the database layer.
//
// The user reads a Portuguese sentence that says what happened in the shop's
// words (`message()`): another seat holds the row, the code is already there,
// the connection is gone... Firebird's own text, which names the table,
// column or constraint, is kept as `detail()` for the seat's log and for the
// support, who read it beneath the sentence. Errors the kit raises itself
// (a missing field, a closed data set) are already a sentence and carry no
// detail.
#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

namespace kit::db {

// The sentences of the server's refusals that name no column; screens that
// put their own words first show these after them.
inline const QString kServerRefused = QStringLiteral("Houve um erro no banco de dados e a operação não foi concluída.");
inline const QString kRowHeldElsewhere =
    QStringLiteral("Este registro está sendo alterado em outro terminal. Aguarde um instante e tente novamente.");

class DbError : public std::runtime_error {
public:
    enum class Kind {
        Own,             // raised by the kit or a form, its message as given
        LockConflict,    // another seat holds the row (lock, update conflict, dead-lock, time-out)
        KeyViolation,    // primary key or unique index already holds the value
        ForeignKey,      // a reference forbids the delete, or names a missing row
        ValueTooLong,    // text or number larger than its column
        MissingValue,    // a column that must be filled was left empty
        ConnectionLost,  // the attachment or the network went away during work
        Unreachable,     // no server answers at the database's location
        General,         // anything else the server refused
    };

    // A sentence of the kit or of a form; `gdsCode` only when it stands for
    // a server's code.
    explicit DbError(const QString& message, long gdsCode = 0, int sqlCode = 0);

    // What the server reported: its status codes in order and its own text.
    static DbError fromServer(const QString& serverText, const std::vector<long>& codes, int sqlCode = 0);

    // The same error with more for the detail (e.g. the statement that
    // failed).
    DbError withDetail(const QString& more) const;
    // The same error with a window's own words for the failure before its
    // sentence ("Houve erro na gravação!", then why).
    DbError withLead(const QString& lead) const;

    // What the user reads, in Portuguese.
    QString message() const { return message_; }
    // Firebird's own text ("" for the kit's own errors).
    QString detail() const { return detail_; }
    Kind kind() const { return kind_; }
    // The most telling of the server's codes (0 for the kit's own errors).
    long gdsCode() const { return gdsCode_; }
    int sqlCode() const { return sqlCode_; }

    bool isLockConflict() const { return kind_ == Kind::LockConflict; }
    bool isKeyViolation() const { return kind_ == Kind::KeyViolation; }
    bool isForeignKey() const { return kind_ == Kind::ForeignKey; }
    bool isValueTooLong() const { return kind_ == Kind::ValueTooLong; }
    bool isMissingValue() const { return kind_ == Kind::MissingValue; }
    bool isConnectionLost() const { return kind_ == Kind::ConnectionLost || kind_ == Kind::Unreachable; }
    // The column a MissingValue names ("" for any other error), and its
    // table.
    QString missingColumn() const;
    QString missingTable() const;
    // The same error naming the field left empty as `shown` (the label of
    // the box the user types it in) in place of the column's name.
    DbError namingMissingAs(const QString& shown) const;
    // A write that waited for a row another seat erased and committed: the
    // server answers "cannot update erased record" (its general code, with
    // that text), for an update, a delete or a lock alike.
    bool isRowErased() const;

private:
    DbError(Kind kind, const QString& message, const QString& detail, long gdsCode, int sqlCode);

    Kind kind_;
    QString message_;
    QString detail_;
    long gdsCode_;
    int sqlCode_;
};

}  // namespace kit::db
