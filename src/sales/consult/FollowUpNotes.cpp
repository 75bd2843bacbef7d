/*
 * Keeps a document's follow-up log as a single growing text in BOLETIM. Reading takes the
 * document's first note row; appending locks the document's row, then the note's, joins the new
 * entry to the text just read and writes it back before committing. That order matters, because
 * text read before the locks could miss another seat's entry.
 */
#include "sales/consult/FollowUpNotes.h"

#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

namespace sales::consult {

namespace {
const QString kNoteLineBreak = QStringLiteral("\r\n");
}

QString noteEntry(const QString& userName, const QDateTime& when, const QString& remark)
{
    // The three stamped values are filled in by one arg call, so a "%2" inside a user name is not
    // taken for a placeholder. The remark is joined on afterwards and its own percent signs stay
    // as typed.
    return QStringLiteral("*%1 - %2 hr: %3")
               .arg(userName, when.date().toString(QStringLiteral("dd/MM/yyyy")),
                    when.time().toString(QStringLiteral("HH:mm:ss"))) +
           kNoteLineBreak + QStringLiteral(" - ") + remark + QStringLiteral(".");
}

QString FollowUpNotes::load(int pedido)
{
    kit::db::Transaction tr(db_);
    return kit::db::scalar(tr,
                           QStringLiteral("select first 1 TEXTO from BOLETIM where PEDIDO = :p and CPD = :cpd "
                                          "order by CODIGO"),
                           {{QStringLiteral("p"), pedido}, {QStringLiteral("cpd"), kNoteCpd}})
        .toString();
}

QString FollowUpNotes::append(int pedido, const QString& userName, const QString& remark, const QDateTime& when)
{
    kit::db::Transaction tr(db_);
    try {
        const QVariantMap p{{QStringLiteral("p"), pedido}, {QStringLiteral("cpd"), kNoteCpd}};
        // The document's row is the lock that makes two first notes one; a
        // document deleted meanwhile gets no note nobody would read.
        kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :p"),
                           {{QStringLiteral("p"), pedido}});
        // Stays invalid when the document has no note row yet, which is what later chooses between
        // insert and update.
        QVariant key;
        QString text;
        {
            // The lowest CODIGO is taken, as in load, so both work on the same row. The lock lasts
            // until the transaction ends, and the inner block closes the query before the row is
            // written.
            kit::db::Query q(tr, QStringLiteral("select first 1 CODIGO, TEXTO from BOLETIM where PEDIDO = :p and "
                                                "CPD = :cpd order by CODIGO with lock"));
            q.bind(QStringLiteral("p"), pedido).bind(QStringLiteral("cpd"), kNoteCpd);
            q.open();
            if (!q.eof()) {
                key = q.value(QStringLiteral("CODIGO"));
                text = q.field(QStringLiteral("TEXTO")).asString();
            }
        }
        const QString entry = noteEntry(userName, when, remark);
        // The first entry stands alone; later ones start on a new line, without a blank line
        // between them.
        text = text.isEmpty() ? entry : text + kNoteLineBreak + entry;
        if (key.isValid()) {
            kit::db::execute(tr, QStringLiteral("update BOLETIM set TEXTO = :t where CODIGO = :k"),
                             {{QStringLiteral("t"), text}, {QStringLiteral("k"), key}});
        } else {
            // Only a first note draws a key from the generator, and it carries the same CPD that
            // the lookups filter on.
            kit::db::execute(
                tr, QStringLiteral("insert into BOLETIM (CODIGO, PEDIDO, TEXTO, CPD) values (:k, :p, :t, :cpd)"),
                {{QStringLiteral("k"), QVariant::fromValue(kit::db::nextValue(tr, QStringLiteral("GEN_BOLETIM_ID")))},
                 {QStringLiteral("p"), pedido},
                 {QStringLiteral("t"), text},
                 {QStringLiteral("cpd"), kNoteCpd}});
        }
        tr.commit();
        return text;
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

}  // namespace sales::consult
