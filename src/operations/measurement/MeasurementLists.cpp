/*
 * Selects the bookings for the lists, names the sheets that print them and keeps the printed mark.
 * The mark closes the circle: markPrinted sets IE to 'X', unmarkPrinted sets it back to null, and
 * selectBookings filters on exactly those two states.
 */
#include "operations/measurement/MeasurementLists.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

namespace operations::measurement {

// The SQL and its parameters grow together, one condition per filter given. Both ends are bound at
// midnight, as bookings are stored, so the last day is included. PrintedFilter::All adds no
// condition.
void selectBookings(kit::db::DataSet& ds, Agenda a, const ListFilter& f)
{
    QString sql =
        QStringLiteral("Select * from ") + bookingTable(a) + QStringLiteral(" Where DTMARC >= :de and DTMARC <= :ate");
    QVariantMap p{{QStringLiteral("de"), QDateTime(f.from, QTime(0, 0))},
                  {QStringLiteral("ate"), QDateTime(f.to, QTime(0, 0))}};
    if (f.measurer) {
        sql += QStringLiteral(" and CODMED = :med");
        p.insert(QStringLiteral("med"), *f.measurer);
    }
    if (f.seller) {
        sql += QStringLiteral(" and CODVEN = :ven");
        p.insert(QStringLiteral("ven"), *f.seller);
    }
    if (f.printed == PrintedFilter::NotPrinted)
        sql += QStringLiteral(" and IE IS NULL");
    else if (f.printed == PrintedFilter::Printed)
        sql += QStringLiteral(" and IE = 'X'");
    sql += QStringLiteral(" Order By DTMARC, CODIGO");
    // The parameters belong to the new text, so they are bound after setSql and before open.
    ds.close();
    ds.setSql(sql);
    for (auto it = p.begin(); it != p.end(); ++it)
        ds.bind(it.key(), it.value());
    ds.open();
    ds.fetchAll();
}

// Options add up: CONTROLE 40 with CONTROLE1 39 gives TF_Impmed3, then TF_Impmed6.
// MeasurementSheet compares these exact names.
QStringList sheetLayouts(const registers::Context& ctx, Agenda a)
{
    if (a == Agenda::Street)
        return {QStringLiteral("TF_Impmedr1")};
    QStringList names;
    if (ctx.controleOn(40))
        names << QStringLiteral("TF_Impmed3");
    if (ctx.controleOn(42))
        names << QStringLiteral("TF_Impmed4");
    if (ctx.controle1On(39))
        names << QStringLiteral("TF_Impmed6");
    if (names.isEmpty())
        names << QStringLiteral("TF_Impmed1");
    return names;
}

void markPrinted(kit::db::Database& db, Agenda a, const QList<int>& codes)
{
    kit::db::Transaction tr(db);
    const QString sql = QStringLiteral("update ") + bookingTable(a) + QStringLiteral(" set IE = 'X' where CODIGO = :c");
    for (int c : codes)
        kit::db::execute(tr, sql, {{QStringLiteral("c"), c}});
    tr.commit();
}

void unmarkPrinted(kit::db::Database& db, Agenda a, int code)
{
    kit::db::Transaction tr(db);
    // The mark must return to null, not to an empty text, because the list of unprinted bookings
    // tests IS NULL.
    kit::db::updateOne(tr,
                       QStringLiteral("update ") + bookingTable(a) + QStringLiteral(" set IE = null where CODIGO = :c"),
                       {{QStringLiteral("c"), code}});
    tr.commit();
}

}  // namespace operations::measurement
