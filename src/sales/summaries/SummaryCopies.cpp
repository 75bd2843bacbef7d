/*
 * Fills the user's scratch copies for the printed summaries and the measurement sheet. A simple
 * summary first checks that scratch items exist, then turns its kind into a mode text, that text
 * into line options, and has writeProductLines write the rows with them. The room list instead
 * walks the items once and writes one row per distinct room. The two builders open their own
 * transaction and commit last, while rebuildRoomList works in its caller's and leaves the commit
 * to it.
 */
#include "sales/summaries/SummaryCopies.h"

#include "sales/form/ScratchTables.h"
#include "sales/summaries/ProductLines.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QSet>

namespace sales {

using kit::db::Query;
using kit::db::Transaction;

namespace {

void insertSummaryRoomRow(Transaction& tr, int user, const QVariant& name)
{
    kit::db::execute(tr,
                     QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) "
                                    "values (gen_id(GEN_X_AMBIENTE_ID, 1), :nome, :u)"),
                     {{QStringLiteral("nome"), name}, {QStringLiteral("u"), user}});
}

}  // namespace

QString resumoModoOf(SimpleSummary kind)
{
    switch (kind) {
    case SimpleSummary::Simple: return QStringLiteral("2");
    case SimpleSummary::MaterialsWithLoss: return QStringLiteral("3");
    case SimpleSummary::WithoutSaleValues: return QStringLiteral("4");
    case SimpleSummary::InstallationWithDiscount: break;
    }
    // InstallationWithDiscount breaks out of the switch to here, so "5" is also the answer for a
    // value outside the enum.
    return QStringLiteral("5");
}

ProductLineOptions summaryLineOptions(const QString& resumoModo, double discountPercent)
{
    ProductLineOptions options;
    // The mode text is compared, so a caller that holds just the text gets the same options. "2",
    // "4" and unknown texts keep the defaults, and the discount is then ignored.
    if (resumoModo == resumoModoOf(SimpleSummary::InstallationWithDiscount)) {
        options.installationOnly = true;
        options.discountPercent = discountPercent;
        options.kindRows = ProductKindRows::InstallationAlways;
    } else if (resumoModo == resumoModoOf(SimpleSummary::MaterialsWithLoss)) {
        options.withLoss = true;
        options.kindRows = ProductKindRows::MaterialsHeld;
    }
    return options;
}

ToolOutcome SummaryCopies::buildSimpleSummary(SimpleSummary kind, double discountPercent) const
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    ScratchTables scratch(tr, user_);
    if (scratch.count(ScratchTable::Items) == 0)
        return ToolOutcome::refuse(kSemOrcamentoParaResumo);

    const int lines = writeProductLines(tr, user_, scratchProductItems(tr, user_),
                                        summaryLineOptions(resumoModoOf(kind), discountPercent));
    tr.commit();
    return ToolOutcome::wrote(lines);
}

int SummaryCopies::rebuildRoomList(Transaction& tr, int user)
{
    ScratchTables scratch(tr, user);
    scratch.clear(ScratchTable::Rooms);
    Query q(tr, ScratchTables::itemsSql(ItemOrder::ByRoomJoint));
    q.bind(QStringLiteral("usuario"), user);
    QSet<QString> seen;
    // Null is tracked apart from the texts, so a null room and an empty one count as two. Items in
    // Sala, null, Sala and sala give three rows, as the set tells case apart.
    bool sawNoRoom = false;
    int rooms = 0;
    for (q.open(); !q.eof(); q.next()) {
        const kit::db::Field room = q.field(QStringLiteral("AMBIENTE"));
        if (room.isNull() ? sawNoRoom : seen.contains(room.asString()))
            continue;
        if (room.isNull())
            sawNoRoom = true;
        else
            seen.insert(room.asString());
        insertSummaryRoomRow(tr, user, room.value());
        ++rooms;
    }
    return rooms;
}

ToolOutcome SummaryCopies::buildMeasurementRooms() const
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    const int rooms = rebuildRoomList(tr, user_);
    ScratchTables(tr, user_).clear(ScratchTable::Items2);
    tr.commit();
    return ToolOutcome::wrote(rooms);
}

}  // namespace sales
