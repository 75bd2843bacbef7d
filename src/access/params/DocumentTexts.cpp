/*
 * Keeps one updatable dataset over TEXTOS, in a transaction of its own, and works on its current
 * row. open() comes before save(); save() appends or edits the row, posts it and commits. Whenever
 * the save fails the dataset is read again, so text() goes back to what is stored.
 */
#include "access/params/DocumentTexts.h"

#include "kit/db/Query.h"
#include "kit/ui/CommitOrTell.h"

namespace admin::params {

DocumentTexts::DocumentTexts(kit::db::Database& db)
    : transaction(db, kit::db::EndAction::Rollback), Qy_Textos(transaction)
{
    Qy_Textos.setSql(QStringLiteral("select * from TEXTOS order by CODIGO"));
    Qy_Textos.setUpdateTable(QStringLiteral("TEXTOS"), {QStringLiteral("CODIGO")});
    // the boxes show the texts as stored after a save, another seat's included
    Qy_Textos.setReadsBackItsRow(true);
}

const QStringList& DocumentTexts::columns()
{
    static const QStringList c{
        QStringLiteral("PEDIDO"),  QStringLiteral("ORCAMENTO"), QStringLiteral("BOLETIM"),   QStringLiteral("NORMAS"),
        QStringLiteral("ENTREGA"), QStringLiteral("COLOCACAO"), QStringLiteral("COND_PGTO"), QStringLiteral("UNIDADE"),
    };
    return c;
}

void DocumentTexts::open()
{
    Qy_Textos.open();
}

void DocumentTexts::close()
{
    // The dataset closes first, because the rollback ends the transaction it reads in.
    Qy_Textos.close();
    if (transaction.isActive())
        transaction.rollback();
}

QString DocumentTexts::text(const QString& column) const
{
    // The isActive test lets a caller ask before open() or after close().
    if (!Qy_Textos.isActive() || Qy_Textos.isEmpty())
        return {};
    return Qy_Textos.field(column).asString();
}

bool DocumentTexts::save(const QMap<QString, QString>& texts)
{
    try {
        // Only a new row is given a CODIGO; an edited one keeps its own.
        if (Qy_Textos.isEmpty()) {
            Qy_Textos.append();
            Qy_Textos.setValue(QStringLiteral("CODIGO"),
                               static_cast<qint64>(kit::db::maxPlusOne(transaction, QStringLiteral("TEXTOS"),
                                                                       QStringLiteral("CODIGO"))));
        } else {
            Qy_Textos.edit();
        }
        // Keys outside columns() are passed over, and a column absent from the map is not set.
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (columns().contains(it.key()))
                Qy_Textos.setValue(it.key(), it.value());  // the column's width cuts the unit to 15
        Qy_Textos.post();
    } catch (...) {
        // The pending row is dropped before the rollback and the refresh; the exception then goes
        // on to the caller.
        if (Qy_Textos.isEditing())
            Qy_Textos.cancel();
        if (transaction.isActive())
            transaction.rollback();
        Qy_Textos.refresh();
        throw;
    }
    if (kit::ui::commitOrTell(transaction, kit::ui::KeepOpen::No))
        return true;
    Qy_Textos.refresh();
    return false;
}

}  // namespace admin::params
