/*
 * Reads and extends the running text of notes kept for a service order or for a whole sales order.
 * The scope chooses the table, and findKey locates the row for both history and append. history
 * reads in a short transaction of its own, while append works in the caller's, inserting a row for
 * the first note and otherwise adding to the text read under lock. append does not commit, so the
 * note lasts only once the caller does.
 */
#include "operations/osside/FollowUpNotes.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

namespace operations::osside {

namespace {

const QString kNotesCrLf = QStringLiteral("\r\n");

}  // namespace

FollowUpNotes::FollowUpNotes(kit::db::Database& db, NotesScope scope, const QVariant& nVenda, QString orcOrigem)
    : db_(db), scope_(scope), nVenda_(nVenda), orcOrigem_(std::move(orcOrigem))
{}

// append also derives the generator's name from this one, so OS_COM draws its keys from
// GEN_OS_COM_ID.
QString FollowUpNotes::table() const
{
    return scope_ == NotesScope::OrdemServico ? QStringLiteral("OS_COM") : QStringLiteral("OS_COMI");
}

// Where several rows match, the lowest CODIGO wins, so reading and appending settle on the same
// row.
QVariant FollowUpNotes::findKey(kit::db::Transaction& tr) const
{
    const QString t = table();
    if (scope_ == NotesScope::Global) {
        return kit::db::scalar(
            tr, QStringLiteral("select first 1 CODIGO from %1 where N_OS = :n_os order by CODIGO").arg(t),
            {{QStringLiteral("n_os"), nVenda_.isNull() ? QString() : nVenda_.toString()}});
    }
    QVariant key =
        kit::db::scalar(tr, QStringLiteral("select first 1 CODIGO from %1 where N_OS = :n_os order by CODIGO").arg(t),
                        {{QStringLiteral("n_os"), orcOrigem_}});
    if (key.isNull() && !nVenda_.isNull()) {
        // Notes kept for the order before they were tied to an O.S. number.
        key = kit::db::scalar(
            tr,
            QStringLiteral("select first 1 CODIGO from %1 where PEDIDO = :pedido and N_OS is null order by CODIGO")
                .arg(t),
            {{QStringLiteral("pedido"), nVenda_}});
    }
    // When the key came from the sales order, append's update fills N_OS in that row, and the
    // fallback's "N_OS is null" no longer matches it.
    return key;
}

QString FollowUpNotes::history() const
{
    if (!hasOs())
        return {};
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const QVariant key = findKey(tr);
    if (key.isNull())
        return {};
    const QVariant texto =
        kit::db::scalar(tr, QStringLiteral("select TEXTO from %1 where CODIGO = :codigo").arg(table()),
                        {{QStringLiteral("codigo"), key}});
    return texto.isNull() ? QString() : texto.toString();
}

QString FollowUpNotes::entry(const QString& note, const QString& userName, const QDateTime& when)
{
    QString typed = note;
    // Line ends are first reduced to LF and then expanded. Replacing LF directly would turn an
    // existing CR LF into CR CR LF.
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', kNotesCrLf);
    return QStringLiteral("*") + userName + QStringLiteral(" - ") + when.date().toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" hr: ") + when.time().toString(QStringLiteral("HH:mm:ss")) + kNotesCrLf +
           QStringLiteral(" - ") + typed + QStringLiteral(".") + kNotesCrLf + QStringLiteral(" ") + kNotesCrLf;
}

QString FollowUpNotes::append(kit::db::Transaction& tr, const QString& note, const QString& userName,
                              const QDateTime& when)
{
    if (!hasOs())
        return {};
    // Read-write from the start: the history is read under its lock and the
    // key drawn from the generator in the transaction that writes them.
    tr.start();
    const QString t = table();
    // Must follow the same rule as findKey, O.S. number or order number by scope, or the row
    // written would not be found again.
    const QString nOs =
        scope_ == NotesScope::OrdemServico ? orcOrigem_ : (nVenda_.isNull() ? QString() : nVenda_.toString());
    const QVariant key = findKey(tr);
    if (key.isNull()) {
        const QString texto = entry(note, userName, when);
        kit::db::execute(
            tr,
            QStringLiteral("insert into %1 (CODIGO, PEDIDO, TEXTO, N_OS) values (:codigo, :pedido, :texto, :n_os)")
                .arg(t),
            {{QStringLiteral("codigo"),
              QVariant::fromValue(kit::db::nextValue(tr, QStringLiteral("GEN_%1_ID").arg(t)))},
             {QStringLiteral("pedido"), nVenda_},
             {QStringLiteral("texto"), texto},
             {QStringLiteral("n_os"), nOs.left(20)}});
        return texto;
    }
    // The history as stored now, held until the commit: what another seat
    // appended since this window opened stays.
    kit::db::Query q(tr, QStringLiteral("select TEXTO from %1 where CODIGO = :codigo with lock").arg(t));
    // The key was found before the lock was taken, so the row may be gone by now; the eof test
    // below covers that case.
    q.bind(QStringLiteral("codigo"), key);
    q.open();
    QString texto = q.eof() ? QString() : q.field(QStringLiteral("TEXTO")).asString();
    q.close();
    // A stored text without a final line end gets one, so that the new stamp starts on its own
    // line.
    if (!texto.isEmpty() && !texto.endsWith(u'\n'))
        texto += kNotesCrLf;
    texto += entry(note, userName, when);
    // A history another seat deleted meanwhile takes no note.
    kit::db::updateOne(
        tr,
        QStringLiteral("update %1 set PEDIDO = :pedido, N_OS = :n_os, TEXTO = :texto where CODIGO = :codigo").arg(t),
        {{QStringLiteral("pedido"), nVenda_},
         {QStringLiteral("n_os"), nOs.left(20)},
         {QStringLiteral("texto"), texto},
         {QStringLiteral("codigo"), key}});
    return texto;
}

}  // namespace operations::osside
