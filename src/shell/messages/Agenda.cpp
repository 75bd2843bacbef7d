/*
 * Stores, lists and marks messages through one transaction shared by the message list and the user
 * list, while the unread check runs in a transaction of its own. The book must be opened before
 * the list is read or a message marked. Sending checks the recipient first and only then adds a
 * row, so a refusal for the recipient leaves the list untouched. The user list serves two
 * statements, all users or a single one, and each method that needs one sets it again.
 */
#include "shell/messages/Agenda.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"

namespace shell {

const QString AgendaBook::kNoRecipient = QStringLiteral("Informe no campo \"Para:\" o código do usuário de destino.");
const QString AgendaBook::kUnknownRecipient = QStringLiteral("Não existe usuário com o código informado em \"Para:\".");

namespace {

// USUARIOS.CODIGO: a longer text is no user's code.
constexpr int kUserCodeWidth = 5;

}  // namespace

bool hasUnreadMessages(kit::db::Database& db, const QString& userCode)
{
    // Each check begins its own transaction and commits it after the read, so repeated checks
    // leave none open.
    kit::db::Transaction tr(db);
    // One row is enough to answer, so the query stops at the first; a null result means no unread
    // message.
    const QVariant any = kit::db::scalar(
        tr, QStringLiteral("select first 1 CODIGO from AGENDA_I where DESTINO = :destino and LIDO is null"),
        {{QStringLiteral("destino"), userCode}});
    tr.commit();
    return !any.isNull();
}

AgendaBook::AgendaBook(kit::db::Database& db, QString userCode, QString userName)
    : tr_(db), Qy_Agenda(tr_), Qy_Usuario(tr_), userCode_(std::move(userCode)), userName_(std::move(userName))
{
    Qy_Agenda.setSql(
        QStringLiteral("select * from AGENDA_I where ORIGEM = :usuario or DESTINO = :usuario\n"
                       "order by CODIGO"));
    Qy_Agenda.setUpdateTable(QStringLiteral("AGENDA_I"), {QStringLiteral("CODIGO")});
    // The key is drawn only for a new row. Marking a message read posts through this same hook and
    // must keep the CODIGO it has.
    Qy_Agenda.beforePost = [this](kit::db::DataSet& ds) {
        if (ds.state() == kit::db::DataSet::State::Insert)
            ds.setValue(QStringLiteral("CODIGO"),
                        QVariant::fromValue(kit::db::nextValue(tr_, QStringLiteral("GEN_AGENDA_I_ID"))));
    };
    Qy_Usuario.setSql(QStringLiteral("select CODIGO, NOME from USUARIOS"));
}

void AgendaBook::open()
{
    // A recipient lookup leaves the list narrowed to one user, so the full statement is set again
    // before opening.
    Qy_Usuario.setSql(QStringLiteral("select CODIGO, NOME from USUARIOS"));
    Qy_Usuario.open();
    Qy_Agenda.close();
    Qy_Agenda.bind(QStringLiteral("usuario"), userCode_);
    Qy_Agenda.open();
    Qy_Agenda.last();
}

void AgendaBook::close()
{
    Qy_Agenda.close();
    Qy_Usuario.close();
}

QString AgendaBook::recipientName(const QString& code)
{
    Qy_Usuario.close();
    Qy_Usuario.setSql(QStringLiteral("select CODIGO, NOME from USUARIOS\nwhere CODIGO = :codigo"));
    // A code over five characters, such as "123456", is not passed on; a null string is bound in
    // its place and the query still runs.
    Qy_Usuario.bind(QStringLiteral("codigo"), code.size() > kUserCodeWidth ? QString() : code);
    Qy_Usuario.open();
    return Qy_Usuario.isEmpty() ? QString() : Qy_Usuario.field(QStringLiteral("NOME")).asString();
}

QString AgendaBook::send(const QString& to, const QDate& date, const QString& time, const QString& text)
{
    // A message nobody can receive is refused rather than stored.
    const QString code = to.trimmed();
    if (code.isEmpty())
        return kNoRecipient;
    if (code.size() > kUserCodeWidth)
        return kUnknownRecipient;
    // A query apart from Qy_Usuario, so sending does not move or narrow the user list on screen.
    kit::db::Query q(tr_, QStringLiteral("select CODIGO, NOME from USUARIOS where CODIGO = :codigo"));
    q.bind(QStringLiteral("codigo"), code);
    q.open();
    if (q.eof())
        return kUnknownRecipient;
    // Both values are taken before the query closes. The code stored is the one the table holds,
    // not the text typed.
    const QString destino = q.field(QStringLiteral("CODIGO")).asString();
    const QString destinoNome = q.field(QStringLiteral("NOME")).asString();
    q.close();

    // a message a refused "Enviar" left pending is started over, never sent as well
    Qy_Agenda.appendAnew();
    Qy_Agenda.setValue(QStringLiteral("ORIGEM"), userCode_);
    Qy_Agenda.setValue(QStringLiteral("ORIGEM_NOM"), userName_);
    Qy_Agenda.setValue(QStringLiteral("DESTINO"), destino);
    Qy_Agenda.setValue(QStringLiteral("DESTINO_NOM"), destinoNome);
    Qy_Agenda.setValue(QStringLiteral("DATA"), date);
    // "14:05:37" is stored as "14:05".
    Qy_Agenda.setValue(QStringLiteral("HORA"), time.left(5));
    Qy_Agenda.setValue(QStringLiteral("MENSAGEM"), text);
    // a message the database refuses is dropped, never sent by a later post
    Qy_Agenda.postOrDrop();
    return {};
}

bool AgendaBook::markCurrentRead()
{
    if (!Qy_Agenda.isActive() || Qy_Agenda.isEmpty())
        return false;
    // Sent messages and those already marked cause no write; a message the user sent to himself
    // counts as received.
    if (Qy_Agenda.field(QStringLiteral("DESTINO")).asString() != userCode_ ||
        Qy_Agenda.field(QStringLiteral("LIDO")).asString() == QLatin1String("X"))
        return false;
    Qy_Agenda.edit();
    Qy_Agenda.setValue(QStringLiteral("LIDO"), QStringLiteral("X"));
    try {
        Qy_Agenda.post();
    } catch (const kit::db::RowChangedError&) {
        // The same user read it on another seat meanwhile: it is read.
        Qy_Agenda.cancel();
        // The edit is cancelled first, then the row is read again so that the list shows the mark
        // stored by the other seat.
        Qy_Agenda.reloadRow(QStringLiteral("select * from AGENDA_I where CODIGO = :CODIGO"));
        return false;
    } catch (...) {
        // Any other refusal ends the mark with its message; the dialog goes on
        // listing and sending.
        Qy_Agenda.cancel();
        throw;
    }
    return true;
}

}  // namespace shell
