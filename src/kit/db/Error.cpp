/*
 * Turns a Firebird failure into one exception with a kind, a sentence for the user and the
 * server's text as detail. fromServer picks the kind from the status codes, and the sentence
 * follows from the kind unless the failure allows a more precise one. The missing column and table
 * are not stored but read again from the detail when asked for. The methods that add or reword
 * text return a new error and keep the kind and codes.
 */
#include "kit/db/Error.h"

#include "kit/db/ErrorSentences.h"

#include <ibase.h>

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace kit::db {

namespace {

bool hasAny(const std::vector<long>& codes, std::initializer_list<long> wanted)
{
    return std::any_of(codes.begin(), codes.end(),
                       [&](long c) { return std::find(wanted.begin(), wanted.end(), c) != wanted.end(); });
}

// The first of `codes` that is one of `wanted`, or 0.
long firstOf(const std::vector<long>& codes, std::initializer_list<long> wanted)
{
    // The order of `codes` decides, not that of `wanted`: a status with isc_deadlock before
    // isc_update_conflict gives isc_deadlock. Callers test the result as a condition, so 0 must
    // stay free to mean none.
    for (long c : codes)
        if (std::find(wanted.begin(), wanted.end(), c) != wanted.end())
            return c;
    return 0;
}

constexpr std::initializer_list<long> kLockCodes = {isc_lock_conflict, isc_update_conflict, isc_deadlock,
                                                    isc_lock_timeout};
constexpr std::initializer_list<long> kKeyCodes = {isc_unique_key_violation, isc_no_dup};
constexpr std::initializer_list<long> kTooLongCodes = {isc_string_truncation, isc_numeric_out_of_range};
constexpr std::initializer_list<long> kUnreachableCodes = {isc_net_connect_err, isc_net_lookup_err};
constexpr std::initializer_list<long> kLostCodes = {isc_network_error,      isc_net_read_err,        isc_net_write_err,
                                                    isc_lost_db_connection, isc_conn_lost,           isc_shutdown,
                                                    isc_att_shutdown,       isc_net_server_shutdown, isc_bad_db_handle};

// The column a "validation error for column "T"."C", value "*** null ***""
// names, or "" when the refused value was not an empty one.
QRegularExpressionMatch emptyColumnMatch(const QString& serverText)
{
    // For column "PEDIDO"."CLIENTE" the first capture is PEDIDO and the second CLIENTE. The quotes
    // around the names are optional, but the value must be the null marker, so other refused
    // values do not match.
    static const char* const pattern =
        R"re(validation error for column "?([^".]+)"?\."?([^",]+)"?, value "\*\*\* null \*\*\*")re";
    static const QRegularExpression re(QString::fromLatin1(pattern));
    return re.match(serverText);
}

QString emptyColumnOf(const QString& serverText)
{
    const QRegularExpressionMatch m = emptyColumnMatch(serverText);
    return m.hasMatch() ? m.captured(2) : QString();
}

QString missingSentence(const QString& field)
{
    // namingMissingAs finds this sentence in a message by building it again, so both sides must
    // get it from here.
    return QStringLiteral("Informe o campo %1: ele não pode ficar em branco.").arg(field);
}

// Only lock and key codes get a kind of their own here; 0 and the other codes stay Own, which
// leaves the caller's message as given.
DbError::Kind kindOfCode(long code)
{
    if (firstOf({code}, kLockCodes))
        return DbError::Kind::LockConflict;
    if (firstOf({code}, kKeyCodes))
        return DbError::Kind::KeyViolation;
    return DbError::Kind::Own;
}

}  // namespace

DbError::DbError(const QString& message, long gdsCode, int sqlCode)
    : DbError(kindOfCode(gdsCode), message, QString(), gdsCode, sqlCode)
{}

// what() carries the message and, on the next line, the detail if there is one. The kind is taken
// as passed, so copies made by the other methods do not lose it.
DbError::DbError(Kind kind, const QString& message, const QString& detail, long gdsCode, int sqlCode)
    : std::runtime_error((detail.isEmpty() ? message : message + QLatin1Char('\n') + detail).toStdString()),
      kind_(kind),
      message_(message),
      detail_(detail),
      gdsCode_(gdsCode),
      sqlCode_(sqlCode)
{}

QString sentenceOf(DbError::Kind kind)
{
    using Kind = DbError::Kind;
    switch (kind) {
    case Kind::LockConflict: return kRowHeldElsewhere;
    case Kind::KeyViolation:
        return QStringLiteral("Este registro já existe: um código ou valor que não pode se repetir já está gravado.");
    case Kind::ForeignKey:
        return QStringLiteral("Este registro não pode ser excluído: há outros registros ligados a ele.");
    case Kind::MissingValue: return QStringLiteral("Um campo que não pode ficar em branco não foi informado.");
    case Kind::ValueTooLong: return QStringLiteral("Um valor digitado é maior do que o campo permite.");
    case Kind::Unreachable:
        return QStringLiteral(
            "Não foi possível conectar ao banco de dados. Verifique a rede e se o servidor está ligado.");
    case Kind::ConnectionLost:
        return QStringLiteral(
            "A conexão com o banco de dados foi perdida. Verifique a rede e o servidor, "
            "feche o sistema e entre novamente.");
    // These two have no sentence of their own and fall to the general one below the switch.
    case Kind::Own:
    case Kind::General: break;
    }
    return kServerRefused;
}

DbError DbError::fromServer(const QString& serverText, const std::vector<long>& codes, int sqlCode)
{
    // A status lists the general code first and the precise ones after it
    // (a lock conflict, then the update conflict): the kind is decided by
    // the most telling code anywhere in it.
    Kind kind = Kind::General;
    // When no group matches, the first code stays with kind General; isRowErased relies on this to
    // see isc_random.
    long code = codes.empty() ? 0 : codes.front();
    QString sentence;
    // The order of these tests is the priority when a status holds codes of several groups: a lock
    // code wins over a key code, wherever each stands.
    if (long c = firstOf(codes, kLockCodes)) {
        kind = Kind::LockConflict;
        code = c;
    } else if (long k = firstOf(codes, kKeyCodes)) {
        kind = Kind::KeyViolation;
        code = k;
    } else if (hasAny(codes, {isc_foreign_key})) {
        kind = Kind::ForeignKey;
        code = isc_foreign_key;
        // isc_foreign_key comes both for a delete that is held back and for a reference to a
        // missing row; the second code tells them apart.
        if (hasAny(codes, {isc_foreign_key_target_doesnt_exist}))
            sentence = QStringLiteral("O valor informado não existe no cadastro a que se refere.");
    } else if (const QString column = emptyColumnOf(serverText);
               !column.isEmpty() && hasAny(codes, {isc_not_valid, isc_not_valid_for})) {
        // A required field left empty: the user is told which one to fill.
        kind = Kind::MissingValue;
        // Either code may come with the null text; isc_not_valid is preferred when both are there.
        code = hasAny(codes, {isc_not_valid}) ? isc_not_valid : isc_not_valid_for;
        sentence = missingSentence(column);
    } else if (long t = firstOf(codes, kTooLongCodes)) {
        kind = Kind::ValueTooLong;
        code = t;
    } else if (long u = firstOf(codes, kUnreachableCodes)) {
        kind = Kind::Unreachable;
        code = u;
    } else if (long l = firstOf(codes, kLostCodes)) {
        kind = Kind::ConnectionLost;
        code = l;
    }
    // The server's text goes in whole as the detail, because missingColumn, missingTable and
    // isRowErased search it later.
    return DbError(kind, sentence.isEmpty() ? sentenceOf(kind) : sentence, serverText, code, sqlCode);
}

QString DbError::missingColumn() const
{
    // The pattern is searched anywhere in the detail, so text added by withDetail does not hide
    // the column.
    return isMissingValue() ? emptyColumnOf(detail_) : QString();
}

QString DbError::missingTable() const
{
    const QRegularExpressionMatch m = emptyColumnMatch(detail_);
    return isMissingValue() && m.hasMatch() ? m.captured(1) : QString();
}

DbError DbError::namingMissingAs(const QString& shown) const
{
    const QString column = missingColumn();
    if (column.isEmpty() || shown.isEmpty())
        return *this;
    QString message = message_;
    // Only the sentence is replaced, so a lead put before it by withLead survives. With column
    // NOME and shown Nome, "Informe o campo NOME: ..." becomes "Informe o campo "Nome": ...". The
    // detail is untouched, so missingColumn still answers NOME.
    message.replace(missingSentence(column), missingSentence(QLatin1Char('"') + shown + QLatin1Char('"')));
    return DbError(kind_, message, detail_, gdsCode_, sqlCode_);
}

bool DbError::isRowErased() const
{
    // isc_random is a general code that carries free text, so the code alone proves nothing and
    // the wording is checked too.
    return kind_ == Kind::General && gdsCode_ == isc_random &&
           detail_.contains(QLatin1String("erased record"), Qt::CaseInsensitive);
}

DbError DbError::withDetail(const QString& more) const
{
    // The new text goes after the old, so the server's own words stay first.
    const QString detail = detail_.isEmpty() ? more : detail_ + QLatin1Char('\n') + more;
    return DbError(kind_, message_, detail, gdsCode_, sqlCode_);
}

DbError DbError::withLead(const QString& lead) const
{
    // The lead goes on a line before the sentence, or stands alone when the message is empty.
    const QString message = message_.isEmpty() ? lead : lead + QLatin1Char('\n') + message_;
    return DbError(kind_, message, detail_, gdsCode_, sqlCode_);
}

}  // namespace kit::db
