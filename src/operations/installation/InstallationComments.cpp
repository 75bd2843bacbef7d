/*
 * Keeps the comment history of an order, or of one of its items, as a single text in one row.
 * commentRow() picks the table and keys for both functions, so a note is added to the same row
 * that is read for display. appendComment() locks, reads again, extends and writes inside the
 * caller's transaction, and returns the full new text.
 */
#include "operations/installation/InstallationComments.h"

#include "sales/consult/FollowUpNotes.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

namespace operations::installation {

using kit::db::Query;

namespace {

// The comment row of a target: its table, the condition finding it and the
// values it is found (and created) by.
struct CommentRow {
    QString table, where;
    QVariantMap keys;
};

CommentRow commentRow(const CommentTarget& t)
{
    // An item's row is found by iVendas alone, an order's by its number together with the fixed
    // CPD. The key names must match the placeholders in the condition and in the inserts below.
    if (t.item)
        return {QStringLiteral("OS_COMC"), QStringLiteral("PEDIDO = :pedido"), {{QStringLiteral("pedido"), t.iVendas}}};
    return {QStringLiteral("AC_COLOCA"),
            QStringLiteral("PEDIDO = :pedido and CPD = :cpd"),
            {{QStringLiteral("pedido"), t.order}, {QStringLiteral("cpd"), kCommentCpd}}};
}

}  // namespace

QString loadComments(kit::db::Transaction& tr, const CommentTarget& t)
{
    // Should several rows match, the lowest CODIGO is taken, as in appendComment().
    const CommentRow r = commentRow(t);
    return kit::db::scalar(tr,
                           QStringLiteral("select first 1 TEXTO from ") + r.table + QStringLiteral(" where ") +
                               r.where + QStringLiteral(" order by CODIGO"),
                           r.keys)
        .toString();
}

QString appendComment(kit::db::Transaction& tr, const CommentTarget& t, const QString& userName, const QString& note,
                      const std::optional<EditedHistory>& editedHistory, const QDateTime& when)
{
    // The owner's row is the lock that makes two first notes one row; an
    // owner another seat deleted meanwhile takes no note.
    const QString owner =
        t.item ? itemTable(t.source)
               : (t.source == ItemSource::WorkOrder ? QStringLiteral("MOVENTREGA") : QStringLiteral("MOVIMENTO"));
    const QString ownerKey = t.item ? QStringLiteral("I_VENDAS") : QStringLiteral("CODIGO");
    // Setting the key to itself changes no data, but the database treats it as a write and holds
    // the row until the transaction ends.
    kit::db::updateOne(tr,
                       QStringLiteral("update ") + owner + QStringLiteral(" set ") + ownerKey + QStringLiteral(" = ") +
                           ownerKey + QStringLiteral(" where ") + ownerKey + QStringLiteral(" = :k"),
                       {{QStringLiteral("k"), t.item ? t.iVendas : t.order}});
    const CommentRow r = commentRow(t);
    // Stays invalid when no row is found, which later chooses insert over update.
    QVariant key;
    QString text;
    {
        Query q(tr, QStringLiteral("select first 1 CODIGO, TEXTO from ") + r.table + QStringLiteral(" where ") +
                        r.where + QStringLiteral(" order by CODIGO with lock"));
        for (auto it = r.keys.begin(); it != r.keys.end(); ++it)
            q.bind(it.key(), it.value());
        q.open();
        if (!q.eof()) {
            key = q.value(QStringLiteral("CODIGO"));
            text = q.field(QStringLiteral("TEXTO")).asString();
        }
    }
    // An edited history replaces the stored one only if that is still the text the user read. With
    // no row yet the stored text counts as empty, so asRead must be empty too.
    if (editedHistory) {
        if (text != editedHistory->asRead)
            throw kit::db::RowChangedError(kit::db::kRowChangedText);
        text = editedHistory->text;
    }
    const QString entry = sales::consult::noteEntry(userName, when, note);
    // "A" stored and "B" added give "A", a line break, "B"; an empty history gets no leading
    // break.
    text = text.isEmpty() ? entry : text + QStringLiteral("\r\n") + entry;
    if (key.isValid()) {
        kit::db::execute(tr, QStringLiteral("update ") + r.table + QStringLiteral(" set TEXTO = :t where CODIGO = :k"),
                         {{QStringLiteral("t"), text}, {QStringLiteral("k"), key}});
        return text;
    }
    QVariantMap row = r.keys;
    // Both tables draw their CODIGO from this one generator.
    row.insert(QStringLiteral("k"), QVariant::fromValue(kit::db::nextValue(tr, QStringLiteral("GEN_AC_COLOCA_ID"))));
    row.insert(QStringLiteral("t"), text);
    if (t.item) {
        // PEDIDO holds the item's iVendas here, so the order number goes into N_OS, as text.
        row.insert(QStringLiteral("nos"), QString::number(t.order));
        kit::db::execute(
            tr, QStringLiteral("insert into OS_COMC (CODIGO, PEDIDO, TEXTO, N_OS) values (:k, :pedido, :t, :nos)"),
            row);
    } else {
        kit::db::execute(
            tr, QStringLiteral("insert into AC_COLOCA (CODIGO, PEDIDO, TEXTO, CPD) values (:k, :pedido, :t, :cpd)"),
            row);
    }
    return text;
}

}  // namespace operations::installation
