/*
 * Writes and reads the installation marks kept in MOVIMENTO1, where OC null means not scheduled.
 * The three writing functions each open a transaction of their own and commit it as the last step,
 * so callers must not expect the marks to belong to a transaction they hold. readInstallationOrder
 * instead reads within the caller's transaction. The optional installer decides both the SET
 * clause and the parameters, and the two must be kept in step.
 */
#include "operations/installation/scheduling/InstallationSchedule.h"

#include "registers/pattern/History.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/report/RowSource.h"

#include <QDateTime>

namespace operations::installation {

namespace {

QVariant installerCode(const std::optional<Installer>& installer)
{
    return installer ? QVariant(installer->code) : QVariant();
}

// "CODCOL = :codcol" when an installer is chosen, nothing otherwise.
QString installerSet(const std::optional<Installer>& installer, bool withName)
{
    if (!installer)
        return {};
    // Begins with a comma because it is appended after another assignment. The caller binds
    // :codcol exactly when an installer is given, and :nomcol as well when withName is true.
    return withName ? QStringLiteral(", CODCOL = :codcol, NOMCOL = :nomcol") : QStringLiteral(", CODCOL = :codcol");
}

QVariantMap firstRow(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    const QVector<QVariantMap> rows = kit::report::queryRows(tr, sql, params);
    // No row becomes an empty map, whose value() gives invalid variants, so readers get empty text
    // or 0 without a check of their own.
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

}  // namespace

QString checkPlannedDate(const QDate& planned, const QDate& today)
{
    // An empty string means the date is accepted. With today at 10 March, 9 March returns the
    // message, while 10 and 11 March return nothing.
    return planned < today ? kDataInvalida : QString();
}

void scheduleItem(kit::db::Database& db, const registers::Context& ctx, int iVendas,
                  const std::optional<Installer>& installer, const QDate& planned, const QString& typedDate)
{
    kit::db::Transaction tr(db);
    // DTCOL receives the planned day at midnight; the time of day carries no information.
    QVariantMap p{{QStringLiteral("d"), QDateTime(planned, QTime(0, 0))}, {QStringLiteral("i"), iVendas}};
    if (installer) {
        p.insert(QStringLiteral("codcol"), installer->code);
        // cut on purpose to the 40 the item keeps its installer in
        p.insert(QStringLiteral("nomcol"), kit::db::shapedCut(installer->name, 40, "MOVIMENTO1", "NOMCOL"));
    }
    kit::db::updateOne(tr,
                       QStringLiteral("update MOVIMENTO1 set OC = 'X', DTCOL = :d") + installerSet(installer, true) +
                           QStringLiteral(" where I_VENDAS = :i"),
                       p);
    registers::writeHistory(tr, ctx, kHistPlaceSchedule, QStringLiteral("Agendamento de colocação para ") + typedDate);
    tr.commit();
}

void toggleScheduled(kit::db::Database& db, int iVendas, const std::optional<Installer>& installer)
{
    kit::db::Transaction tr(db);
    // The item is taken before its mark is read: another seat's toggle is
    // not undone, and an item deleted meanwhile is refused.
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO1 set OC = OC where I_VENDAS = :i"),
                       {{QStringLiteral("i"), iVendas}});
    // The test is for null, not for 'X', so another value in OC would count as scheduled too.
    const bool scheduled = !kit::db::scalar(tr, QStringLiteral("select OC from MOVIMENTO1 where I_VENDAS = :i"),
                                            {{QStringLiteral("i"), iVendas}})
                                .isNull();
    if (scheduled) {
        // The installer goes with the mark and is not remembered. An item with CODCOL 7 toggled
        // twice ends with 12 if installer 12 is chosen at the second toggle, and with null if none
        // is.
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set OC = null, CODCOL = null where I_VENDAS = :i"),
                         {{QStringLiteral("i"), iVendas}});
    } else {
        QVariantMap p{{QStringLiteral("i"), iVendas}};
        if (installer)
            p.insert(QStringLiteral("codcol"), installerCode(installer));
        kit::db::execute(tr,
                         QStringLiteral("update MOVIMENTO1 set OC = 'X'") + installerSet(installer, false) +
                             QStringLiteral(" where I_VENDAS = :i"),
                         p);
    }
    tr.commit();
}

void scheduleAll(kit::db::Database& db, int order, const std::optional<Installer>& installer)
{
    kit::db::Transaction tr(db);
    QVariantMap p{{QStringLiteral("o"), order}};
    if (installer)
        p.insert(QStringLiteral("codcol"), installerCode(installer));
    // Items already marked are updated as well: a chosen installer replaces theirs, and without
    // one their CODCOL stays. An order without such items simply updates no row.
    kit::db::execute(tr,
                     QStringLiteral("update MOVIMENTO1 set OC = 'X'") + installerSet(installer, false) +
                         QStringLiteral(" where N_VENDAS = :o and TIPO_ITEM = '4'"),
                     p);
    tr.commit();
}

InstallationOrderData readInstallationOrder(kit::db::Transaction& tr, int order)
{
    InstallationOrderData d;
    d.order = firstRow(tr, QStringLiteral("select * from MOVIMENTO where CODIGO = :o"), {{QStringLiteral("o"), order}});
    // The client number comes from the header row just read, so this must follow it. CODCLI is
    // taken as text and trimmed: " 152 " looks up 152, while a missing order or a text that is not
    // a number looks up 0.
    d.client = firstRow(tr, QStringLiteral("select first 1 * from CLIENTES where CLI_NUMERO = :c"),
                        {{QStringLiteral("c"), d.order.value(QStringLiteral("CODCLI")).toString().trimmed().toInt()}});
    // Sorted by I_VENDAS like the item list in the scheduling dialog, so paper and screen agree in
    // order.
    d.items = kit::report::queryRows(tr,
                                     QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :o and TIPO_ITEM = '4' "
                                                    "and OC = 'X' order by I_VENDAS"),
                                     {{QStringLiteral("o"), order}});
    d.terms = kit::db::scalar(tr, QStringLiteral("select first 1 COLOCACAO from TEXTOS")).toString();
    d.company = firstRow(tr, QStringLiteral("select first 1 * from EMPRESA"), {});
    return d;
}

}  // namespace operations::installation
