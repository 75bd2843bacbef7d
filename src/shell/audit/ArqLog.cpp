/*
 * Keeps one growing text per user and day in ARQLOG and appends an entry to it for each audited
 * action. The gravaArqlog functions take the user from the current session and lead to the
 * appendAuditEntry that works in a given transaction. That one locks the day's row, reads its
 * text, adds the new entry and writes the whole text back. The lock has to come before the read,
 * or two seats could start from the same old text.
 */
#include "shell/audit/ArqLog.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/Dm.h"
#include "shell/Session.h"
#include "shell/UserRowGuard.h"

namespace shell {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The user's row of the day is taken before its text is read: the text then
// read is the last one stored, and no other seat of the same user appends
// to it until this entry is committed, so neither entry is lost.
int takeDayRow(kit::db::Transaction& tr, const QDate& day, int codusu)
{
    // The update gives CODUSU its own value, so it serves only to hold the row; a result of 0
    // tells the caller that the day has no row yet.
    return kit::db::takeRows(
        tr, QStringLiteral("update ARQLOG set CODUSU = CODUSU where DATA = :data and CODUSU = :codusu"),
        {{QStringLiteral("data"), day}, {QStringLiteral("codusu"), codusu}});
}

}  // namespace

QString appendAuditText(const QString& previous, const QString& header, const QString& userName, const QDateTime& when,
                        const QString& action)
{
    // With header "Clientes", user "Ana" and action "Novo", the entry is the line "Clientes", then
    // "*Ana - 05/03/2024 hr: 14:07:09", then "Novo", each ended by CR LF. An empty action adds no
    // line.
    const QString entry = header + kCrLf +
                          QStringLiteral("*%1 - %2 hr: %3")
                              .arg(userName, when.date().toString(QStringLiteral("dd/MM/yyyy")),
                                   when.time().toString(QStringLiteral("HH:mm:ss"))) +
                          kCrLf + (action.isEmpty() ? QString() : action + kCrLf);
    // The earlier text already ends in CR LF, so the one added here leaves a blank line between
    // entries.
    return previous.isEmpty() ? entry : previous + kCrLf + entry;
}

void appendAuditEntry(kit::db::Transaction& tr, const AuditUser& user, const QString& header, const QString& action,
                      const QDateTime& when)
{
    const int codusu = user.codigo.toInt();
    // No row yet today: another seat of the same user may be writing the
    // first one; with the user's row taken, this one waits and appends to it.
    if (takeDayRow(tr, when.date(), codusu) == 0) {
        takeUserRow(tr, user.codigo);
        // The count is not needed this time: the query below finds out whether another seat has
        // written the row meanwhile.
        takeDayRow(tr, when.date(), codusu);
    }
    kit::db::Query q(tr, QStringLiteral("select CODIGO, TEXTO from ARQLOG where DATA = :data and CODUSU = :codusu"));
    q.bind(QStringLiteral("data"), when.date());
    q.bind(QStringLiteral("codusu"), codusu);
    q.open();
    const bool found = !q.eof();
    const QVariant key = found ? q.value(QStringLiteral("CODIGO")) : QVariant();
    const QString previous = found ? q.field(QStringLiteral("TEXTO")).asString() : QString();
    q.close();

    QVariantMap row{
        {QStringLiteral("data"), when.date()},
        {QStringLiteral("texto"), appendAuditText(previous, header, user.nome, when, action)},
        {QStringLiteral("codusu"), codusu},
        {QStringLiteral("usuario"), user.nome.left(40)},
    };
    // The row found is rewritten by its own key; a number is drawn from the generator only when a
    // row is inserted.
    if (found) {
        row.insert(QStringLiteral("codigo"), key);
        kit::db::execute(tr,
                         QStringLiteral("update ARQLOG set DATA = :data, TEXTO = :texto, CODUSU = :codusu, "
                                        "USUARIO = :usuario where CODIGO = :codigo"),
                         row);
    } else {
        row.insert(QStringLiteral("codigo"),
                   QVariant::fromValue(kit::db::nextValue(tr, QStringLiteral("GEN_ARQLOG_ID"))));
        kit::db::execute(tr,
                         QStringLiteral("insert into ARQLOG (CODIGO, DATA, TEXTO, CODUSU, USUARIO) "
                                        "values (:codigo, :data, :texto, :codusu, :usuario)"),
                         row);
    }
}

bool appendAuditEntry(kit::db::Database& db, const AuditUser& user, const QString& header, const QString& action,
                      const QDateTime& when)
{
    // A transaction of its own commits the entry apart from any work the caller has open.
    kit::db::Transaction Arqlog(db, kit::db::EndAction::Rollback);
    appendAuditEntry(Arqlog, user, header, action, when);
    return kit::ui::commitOrTell(Arqlog);
}

AuditUser sessionAuditUser()
{
    const Session* s = currentSession();
    if (!s || s->userCode().isEmpty())
        throw kit::db::DbError(QStringLiteral("Nenhum usuário conectado para gravar o arquivo de LOG."));
    return {s->userCode(), s->userName()};
}

bool gravaArqlog(const QString& header, const QString& action)
{
    const AuditUser user = sessionAuditUser();
    if (!dm)
        throw kit::db::DbError(QStringLiteral("Nenhum usuário conectado para gravar o arquivo de LOG."));
    return appendAuditEntry(dm->database(), user, header, action);
}

void gravaArqlog(kit::db::Transaction& tr, const QString& header, const QString& action)
{
    // Nothing is committed here: the entry is stored or undone with the caller's transaction,
    // which also holds the day's row until it ends.
    appendAuditEntry(tr, sessionAuditUser(), header, action);
}

}  // namespace shell
