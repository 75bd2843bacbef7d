/*
 * Turns the booking rules into SQL and verdicts for both agendas, with the Agenda value choosing
 * the table, the generator and the limit column. A save goes through saveBooking, which repeats
 * writeOnce on a lock conflict; writeOnce locks, counts, asks limitVerdict and writes in one
 * transaction. Only after that commit is the audit line attempted. The strip is counted from the
 * same tables and stored again for the user. Nothing is kept between calls, so the database holds
 * all the state.
 */
#include "operations/measurement/BookingRules.h"

#include "shell/audit/ArqLog.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/ShownRow.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"

#include <QDateTime>

namespace operations::measurement {

using kit::db::Query;
using kit::db::Transaction;

// A table name cannot be a bound parameter, so callers join this text into their SQL. It comes
// from the enum alone, never from typed input.
QString bookingTable(Agenda a)
{
    return a == Agenda::Street ? QStringLiteral("ORDMEDR") : QStringLiteral("ORDMED");
}

QString bookingGenerator(Agenda a)
{
    return a == Agenda::Street ? QStringLiteral("GEN_ORDMEDR_ID") : QStringLiteral("GEN_ORDMED_ID");
}

namespace {

// Booked dates are stored and searched through this same helper. countOn compares DTMARC by
// equality, so a value saved with a time of day would not be counted.
QDateTime midnight(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The null keeps a string type, so the parameter is bound as a text column's null rather than as
// an untyped value.
QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(midnight(d)) : QVariant(QMetaType(QMetaType::QDateTime));
}

// A seat that met another seat's booking of the same moment starts again:
// by then that booking is committed and counted.
constexpr int kSaveAttempts = 5;

}  // namespace

// A null or invalid value means no limit, which differs from a stored 0: with 0 the first booking
// of the day is already over.
std::optional<int> readLimit(kit::db::Database& db, Agenda a)
{
    Transaction tr(db);
    const QVariant v = kit::db::scalar(tr, a == Agenda::Street ? QStringLiteral("select LIM_MEDR from PARAM")
                                                               : QStringLiteral("select LIM_MED from PARAM"));
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toInt();
}

// The new booking is counted in. With a limit of 10, a count of 9 gives 10 <= 10 and passes; a
// count of 10 gives 11 and is over, so the user's rights decide between Warn and Refuse.
LimitVerdict limitVerdict(std::optional<int> limit, int count, const registers::Context& ctx)
{
    if (!limit || count + 1 <= *limit)
        return LimitVerdict::Pass;
    if (ctx.master || ctx.granted(188))
        return LimitVerdict::Warn;
    return LimitVerdict::Refuse;
}

// The number shown is that of the booking being made: a count of 10 reads "Medição n. 11". A
// refusal has the same text at both stages, and Pass gives an empty string.
QString limitMessage(LimitVerdict v, LimitStage stage, int count)
{
    const QString head = QStringLiteral("Medição n. ") + QString::number(count + 1);
    if (v == LimitVerdict::Refuse)
        return head + QStringLiteral(", Não é possível este agendamento, ultrapassa o limite para esta data");
    if (v == LimitVerdict::Warn)
        return head + (stage == LimitStage::Incluir ? QStringLiteral(", Ultrapassa o limite de medição")
                                                    : QStringLiteral(", Ultrapassou o limite de medição"));
    return {};
}

// Without the exception a booking would count against itself. On a day holding 10 of 10, saving
// one of those again counts the other 9 and still passes.
int countOn(Transaction& tr, Agenda a, const QDate& day, std::optional<int> except)
{
    QString sql = QStringLiteral("select count(*) from ") + bookingTable(a) + QStringLiteral(" where DTMARC = :d");
    QVariantMap p{{QStringLiteral("d"), midnight(day)}};
    if (except) {
        sql += QStringLiteral(" and CODIGO <> :c");
        p.insert(QStringLiteral("c"), *except);
    }
    return kit::db::scalar(tr, sql, p).toInt();
}

// With the switch on, a booking whose CODUSU is null belongs to nobody: an ordinary user is
// refused.
bool mayChange(const registers::Context& ctx, const QVariant& codusu)
{
    if (!ctx.controle1On(72) || ctx.master || ctx.granted(189))
        return true;
    return !codusu.isNull() && codusu.toInt() == ctx.userCode.toInt();
}

// dayOfWeek() runs from 1 (Monday) to 7 (Sunday), so Saturday 1 June takes index 5 and gives
// "01/06-SAB". The date must be valid: an invalid one gives day 0, outside the table.
QString stripTitle(const QDate& d)
{
    static const char* const kDays[] = {"-SEG", "-TER", "-QUA", "-QUI", "-SEX", "-SAB", "-DOM"};
    return d.toString(QStringLiteral("dd/MM")) + QLatin1String(kDays[d.dayOfWeek() - 1]);
}

QColor stripColor(const QDate& d)
{
    if (d.dayOfWeek() == 6)
        return QColor(Qt::blue);
    if (d.dayOfWeek() == 7)
        return QColor(Qt::red);
    return QColor(Qt::black);
}

// One grouped query counts the whole period, and the result serves both the returned days and the
// stored row. The end, first + 14, is included, which makes 15 days.
QVector<StripDay> rebuildStrip(kit::db::Database& db, Agenda a, const QDate& first, const QString& userCode)
{
    QVector<StripDay> days;
    Transaction tr(db);
    tr.start();
    Query q(tr, QStringLiteral("select DTMARC, count(*) as N from ") + bookingTable(a) +
                    QStringLiteral(" where DTMARC >= :a and DTMARC <= :b group by DTMARC"));
    q.bind(QStringLiteral("a"), midnight(first)).bind(QStringLiteral("b"), midnight(first.addDays(14)));
    // Days without bookings bring no row, and counts.value() gives 0 for them. The sum merges rows
    // of the same day should DTMARC values differ only in their time.
    QHash<QDate, int> counts;
    for (q.open(); !q.eof(); q.next())
        counts[q.field(QStringLiteral("DTMARC")).asDateTime().date()] += q.field(QStringLiteral("N")).asInt();
    q.close();
    QString cols, params;
    QVariantMap p;
    for (int k = 0; k < 15; ++k) {
        const QDate d = first.addDays(k);
        days.append({d, stripTitle(d), stripColor(d), counts.value(d)});
        // The columns are numbered from 1 with two digits: k = 0 fills N01 and k = 14 fills N15.
        // Name, placeholder and value are added together, so the three stay in step.
        const QString n = QStringLiteral("N%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        cols += QStringLiteral(", ") + n;
        params += QStringLiteral(", :") + n;
        p.insert(n, counts.value(d));
    }
    p.insert(QStringLiteral("u"), userCode.toInt());
    // The old row goes in the same transaction as the new one, which keeps a single row per user
    // and never commits the deletion alone.
    kit::db::execute(tr, QStringLiteral("delete from X_NMED where USUARIO = :u"),
                     {{QStringLiteral("u"), userCode.toInt()}});
    p.insert(QStringLiteral("k"), static_cast<qint64>(kit::db::nextValue(tr, QStringLiteral("GEN_X_MESDEP_ID"))));
    kit::db::execute(tr,
                     QStringLiteral("insert into X_NMED (CODIGO, USUARIO") + cols + QStringLiteral(") values (:k, :u") +
                         params + QLatin1Char(')'),
                     p);
    tr.commit();
    return days;
}

QString auditAction(int code, const QString& client, const QDate& today)
{
    return QStringLiteral(" - INCLUSÃO DE ORDEM DE MEDIÇÃO N° ") + QString::number(code) +
           QStringLiteral("   -  CLIENTE:  ") + client + QStringLiteral("   EM ") + kit::text::formatDate(today);
}

// Comparison and writing must both use these cut values. An observation of 60 characters becomes
// its first 50 here; compared uncut, it would look changed without anybody touching it. Blank
// dates, codes and ORCPED become nulls, while the other empty texts stay empty strings.
QVariantMap bookingColumns(const BookingInput& in)
{
    QVariantMap p{{QStringLiteral("NOMEDI"), in.nomedi.left(30)},
                  {QStringLiteral("NOMVEN"), in.nomven.left(30)},
                  {QStringLiteral("ORCPED"), textOrNull(in.orcped.left(10))},
                  {QStringLiteral("DTANOT"), dateOrNull(in.dtanot)},
                  {QStringLiteral("DTMARC"), dateOrNull(in.dtmarc)},
                  {QStringLiteral("OBS"), in.obs.left(50)},
                  {QStringLiteral("NOMCLI"), in.nomcli.left(60)},
                  {QStringLiteral("ENDERECO"), in.endereco.left(62)},
                  {QStringLiteral("FONE"), in.fone.left(30)},
                  {QStringLiteral("BAIRRO"), in.bairro.left(30)},
                  {QStringLiteral("CIDADE"), in.cidade.left(30)},
                  {QStringLiteral("MOTMED"), in.motmed.left(120)},
                  {QStringLiteral("CODPER"), in.codper.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::Int))
                                                                           : QVariant(in.codper.trimmed().toInt())},
                  {QStringLiteral("PERFIL"), in.perfil.left(60)},
                  {QStringLiteral("COMPLEMENTO"), in.complemento.left(60)},
                  {QStringLiteral("REFERENCIA"), in.referencia.left(100)},
                  {QStringLiteral("CELULAR"), in.celular.left(20)},
                  {QStringLiteral("NOMCOL"), in.nomcol},
                  {QStringLiteral("ARQUITETO"), in.arquiteto.left(50)},
                  {QStringLiteral("FONE_AR"), in.foneAr},
                  {QStringLiteral("OBS_C"), in.obsC}};
    // A measurer or seller cleared (Esc) leaves no code behind with the name
    // gone: the lists by measurer would still count the booking as theirs.
    const QVariant none(QMetaType(QMetaType::Int));
    p.insert(QStringLiteral("CODMED"), in.codmed ? QVariant(*in.codmed) : none);
    p.insert(QStringLiteral("CODVEN"), in.codven ? QVariant(*in.codven) : none);
    return p;
}

namespace {

// One attempt, in a transaction of its own, so that saveBooking can run it again from the start.
// It takes one of three ways: changed columns against the shown row, a full update, or an insert
// under a new code.
SaveOutcome writeOnce(kit::db::Database& db, Agenda a, const registers::Context& ctx, std::optional<int> code,
                      const BookingInput& in, bool checkLimit, const kit::db::ShownRow* shown)
{
    SaveOutcome out;
    Transaction tr(db);
    tr.start();
    if (checkLimit) {
        // Every booking of this agenda passes here one at a time: the
        // count below then sees the bookings of the seats before it.
        kit::db::execute(tr, QStringLiteral("update PARAM set CODIGO = CODIGO"));
        const std::optional<int> limit = readLimit(db, a);
        out.count = countOn(tr, a, in.dtmarc, code);
        // Only Refuse stops the save; Warn goes on as Pass does. The rollback releases the
        // parameter row for the next seat, and the caller gets saved = false with the count for
        // its message.
        if (limitVerdict(limit, out.count, ctx) == LimitVerdict::Refuse) {
            tr.rollback();
            return out;
        }
    }
    const QString table = bookingTable(a);
    QVariantMap p = bookingColumns(in);
    const QVariantMap who{{QStringLiteral("CODUSU"), ctx.userCode.toInt()},
                          {QStringLiteral("USUARIO"), ctx.userName.left(30)}};
    // The shown row is used only if it is the very booking being saved. With another key, or none
    // given, the next branch writes all the columns.
    if (code && shown && shown->key() == QVariant(*code)) {
        out.code = *code;
        // Only the boxes changed from the booking as shown are written, each
        // over the value stored then: what another seat saved meanwhile in
        // the other boxes stays, and a box both changed is refused. A booking
        // deleted meanwhile is told, and stays as typed until "Cancelar".
        shown->write(tr, table, QStringLiteral("CODIGO"), p, who);
    } else if (code) {
        out.code = *code;
        p.insert(who);
        QStringList sets;
        // The SET list is built before KEY joins the map; otherwise it would contain "KEY = :KEY",
        // a column that is not meant.
        for (auto it = p.begin(); it != p.end(); ++it)
            sets << it.key() + QStringLiteral(" = :") + it.key();
        p.insert(QStringLiteral("KEY"), *code);
        kit::db::updateOne(tr,
                           QStringLiteral("update ") + table + QStringLiteral(" set ") +
                               sets.join(QStringLiteral(", ")) + QStringLiteral(" where CODIGO = :KEY"),
                           p);
    } else {
        out.code = static_cast<int>(kit::db::nextValue(tr, bookingGenerator(a)));
        p.insert(who);
        p.insert(QStringLiteral("CODIGO"), out.code);
        // Both lists come from the same keys, so each column meets its own placeholder.
        const QStringList cols = p.keys();
        QStringList params;
        for (const QString& c : cols)
            params << QLatin1Char(':') + c;
        kit::db::execute(tr,
                         QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                             cols.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                             params.join(QStringLiteral(", ")) + QLatin1Char(')'),
                         p);
    }
    // saved is set only after the commit, since a commit that throws must not report a stored
    // booking.
    tr.commit();
    out.saved = true;
    return out;
}

}  // namespace

// Only lock conflicts are retried. Attempts 1 to 4 start again with a new transaction and a new
// count; the fifth conflict, or another kind of database error at once, goes to the caller. A
// refusal by the limit is a normal return and leaves no audit line.
SaveOutcome saveBooking(kit::db::Database& db, Agenda a, const registers::Context& ctx, std::optional<int> code,
                        const BookingInput& in, bool checkLimit, const kit::db::ShownRow* shown)
{
    SaveOutcome out;
    for (int attempt = 1;; ++attempt) {
        try {
            out = writeOnce(db, a, ctx, code, in, checkLimit, shown);
            break;
        } catch (const kit::db::DbError& e) {
            if (!e.isLockConflict() || attempt >= kSaveAttempts)
                throw;
        }
    }
    // The booking is stored whatever becomes of its audit line: a line the
    // database refuses is told, and the booking is not written twice.
    if (out.saved)
        kit::ui::writeOrTell(
            [&] {
                shell::appendAuditEntry(db, {ctx.userCode, ctx.userName}, kAuditHeader,
                                        auditAction(out.code, in.nomcli, QDate::currentDate()));
            },
            kSaveError);
    return out;
}

// Rights are not examined here: mayChange answers that question separately.
void deleteBooking(kit::db::Database& db, Agenda a, int code)
{
    Transaction tr(db);
    kit::db::updateOne(tr, QStringLiteral("delete from ") + bookingTable(a) + QStringLiteral(" where CODIGO = :c"),
                       {{QStringLiteral("c"), code}});
    tr.commit();
}

}  // namespace operations::measurement
