// Measurement bookings (ORDMED, and the street agenda's ORDMEDR): the daily
// limit, who may alter or delete a booking, the 15-day count strip and the
// save. Widget-free, so the agendas' rules are driven directly by tests.
//
// The limit is checked where the booking is written: the save counts the
// booked date and writes the row in one transaction that first locks the
// parameter row, so two seats booking the same day one after the other each
// count what the other saved (a seat that met a conflict starts again).
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace kit::db {
class Database;
class ShownRow;
class Transaction;
}  // namespace kit::db

namespace operations::measurement {

// Which agenda: the measurement agenda (ORDMED, LIM_MED) or the street one
// (ORDMEDR, LIM_MEDR). They never share bookings, counts or limits.
enum class Agenda { Ordinary, Street };

QString bookingTable(Agenda a);
QString bookingGenerator(Agenda a);

inline const QString kConfirmDelete = QStringLiteral("Confirma a exclusão?");
inline const QString kSaveError = QStringLiteral("Houve erro na gravação!");
inline const QString kAuditHeader = QStringLiteral("-ROTINA DIARIA - ORDEM DE MEDIÇÃO");

// ---- the daily limit -----------------------------------------------------
// The limit of the agenda as the parameter record holds it now (null: none).
std::optional<int> readLimit(kit::db::Database& db, Agenda a);

enum class LimitVerdict { Pass, Warn, Refuse };
// count = bookings already on the date (without the one being altered).
// Over the limit when count + 1 > limit; a master user or one holding right
// 188 is warned and goes on, any other is refused. No limit: Pass.
LimitVerdict limitVerdict(std::optional<int> limit, int count, const registers::Context& ctx);

enum class LimitStage { Incluir, Gravar };
// "Medição n. <count + 1>" and the text of the verdict at that stage.
QString limitMessage(LimitVerdict v, LimitStage stage, int count);

// Bookings of the agenda on `day`, leaving out `except` (a booking being
// altered) when given.
int countOn(kit::db::Transaction& tr, Agenda a, const QDate& day, std::optional<int> except = std::nullopt);

// ---- who may alter or delete -------------------------------------------------
// With CONTROLE1 position 72 on, only a master user, right 189 or the user
// who last saved the booking (CODUSU); with it off, everybody.
bool mayChange(const registers::Context& ctx, const QVariant& codusu);

// ---- the strip ---------------------------------------------------------------
struct StripDay {
    QDate date;
    QString title;  // "dd/mm-SAB"
    QColor color;   // black Monday to Friday, blue Saturday, red Sunday
    int count = 0;
};
QString stripTitle(const QDate& d);
QColor stripColor(const QDate& d);
// The 15 days from `first` with their bookings, and the user's X_NMED row
// rebuilt with them (one row per user), in one transaction.
QVector<StripDay> rebuildStrip(kit::db::Database& db, Agenda a, const QDate& first, const QString& userCode);

// ---- the save ----------------------------------------------------------------
struct BookingInput {
    QString nomcli, endereco, complemento, bairro, cidade, fone, celular, referencia;
    std::optional<int> codmed;  // written only when a measurer is chosen
    QString nomedi;
    std::optional<int> codven;  // written only when a seller is chosen
    QString nomven;
    QString nomcol;
    QDate dtanot, dtmarc;
    QString obs, motmed;
    QString codper, perfil;
    QString arquiteto, foneAr;
    QString orcped;
    QString obsC;
};

struct SaveOutcome {
    bool saved = false;
    int code = 0;   // the booking's CODIGO
    int count = 0;  // bookings on the booked date before this one
};

// The columns of a booking as the boxes of `in` give them (texts cut to
// their columns): what the agenda's save writes, and what it compares.
QVariantMap bookingColumns(const BookingInput& in);

// Writes the booking (a new one when `code` is empty, else that one) with
// CODUSU/USUARIO of the user. With `checkLimit` the booked date is counted
// in the same transaction (the booking itself left out) and an ordinary
// user over the limit gets nothing written (saved = false). Then the audit
// line of the day, in its own transaction. Throws kit::db::DbError when the
// database refuses the booking (nothing written then). An alteration gives
// `shown`, the booking as the agenda showed it from the store (its
// bookingColumns() and its stored row): only the boxes changed since are
// written, what was given while the booking was only shown included, and a
// column another seat changed meanwhile refuses the save (RowChangedError,
// kRowChangedText).
SaveOutcome saveBooking(kit::db::Database& db, Agenda a, const registers::Context& ctx, std::optional<int> code,
                        const BookingInput& in, bool checkLimit, const kit::db::ShownRow* shown = nullptr);

// The audit line of a saved booking.
QString auditAction(int code, const QString& client, const QDate& today);

// Deletes one booking in its own transaction.
void deleteBooking(kit::db::Database& db, Agenda a, int code);

}  // namespace operations::measurement
