#include "sales/summaries/SummaryCopies.h"

#include "sales/form/ScratchTables.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Money.h"

#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace sales {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

// Taken from the item the line last merged (the line shows the last item's
// room, price and composition).
const QStringList& summaryCopiedColumns()
{
    static const QStringList columns = {
        QStringLiteral("TIPO"),
        QStringLiteral("DATA"),
        QStringLiteral("VENDEDOR"),
        QStringLiteral("CODCLI"),
        QStringLiteral("COND_PGTO"),
        QStringLiteral("N_FABRICANTE"),
        QStringLiteral("COD_PRODUTO"),
        QStringLiteral("DESCRICAO1"),
        QStringLiteral("MARCA"),
        QStringLiteral("UM"),
        QStringLiteral("ICMS"),
        QStringLiteral("TOTAL_ICMS"),
        QStringLiteral("PRECO_UNIT"),
        QStringLiteral("PRECO_VISTA"),
        QStringLiteral("PRECO_PRAZO"),
        QStringLiteral("DESCONTO"),
        QStringLiteral("AMBIENTE"),
        QStringLiteral("MAODEOBRA"),
        QStringLiteral("GRUPO"),
        QStringLiteral("LINHA"),
        QStringLiteral("PR_FRETE"),
        QStringLiteral("PR_ICMS_D"),
        QStringLiteral("PR_CUSTO_PRODUCAO"),
        QStringLiteral("PR_CUSTO_FIXO"),
        QStringLiteral("PR_CUSTO_INSUMOS"),
        QStringLiteral("PR_GANHO_LIQ"),
        QStringLiteral("PR_CUSTO"),
    };
    return columns;
}

// Added up over the items of one product.
const QStringList& summarySummedColumns()
{
    static const QStringList columns = {
        QStringLiteral("QTDE"), QStringLiteral("QTDE_M2"),     QStringLiteral("QTDE_E"),  QStringLiteral("QTDE_M2_E"),
        QStringLiteral("GL"),   QStringLiteral("COMPRIMENTO"), QStringLiteral("LARGURA"),
    };
    return columns;
}

constexpr int kSummaryDescriptionWidth = 60;  // X_MOVITEMP1.DESCRICAO

struct SummaryLine {
    QVariantMap copied;
    QVariantMap sums;  // column -> double
    Money total;
    QString description;
};

// The catalogue's description of a product; empty when it is not there.
QString catalogueDescription(Transaction& tr, const QString& productCode)
{
    bool numeric = false;
    const int code = productCode.trimmed().toInt(&numeric);
    if (!numeric)
        return {};
    return kit::db::scalar(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"),
                           {{QStringLiteral("c"), code}})
        .toString();
}

std::vector<SummaryLine> summaryLines(Transaction& tr, int user, SimpleSummary kind, double discountPercent)
{
    const bool installation = kind == SimpleSummary::InstallationWithDiscount;
    // In product-code order, equal codes meet; the key keeps the order of
    // equal codes (and so whose room the line shows) the same at every print.
    Query q(tr, QStringLiteral("select * from X_MOVITEMP where USUARIO = :u%1 order by COD_PRODUTO, COD1")
                    .arg(installation ? QStringLiteral(" and LINHA = '4'") : QString()));
    q.bind(QStringLiteral("u"), user);
    std::vector<SummaryLine> lines;
    QString previousProduct;  // the product of the item before, while the copy is built
    bool first = true;
    for (q.open(); !q.eof(); q.next()) {
        const QString product = q.field(QStringLiteral("COD_PRODUTO")).asString();
        if (first || product != previousProduct) {
            lines.emplace_back();
            lines.back().description = catalogueDescription(tr, product).left(kSummaryDescriptionWidth);
        }
        first = false;
        previousProduct = product;
        SummaryLine& line = lines.back();
        for (const QString& c : summaryCopiedColumns())
            line.copied.insert(c, q.value(c));
        for (const QString& c : summarySummedColumns())
            line.sums.insert(c, line.sums.value(c).toDouble() + q.field(c).asDouble());
        Money total = q.field(QStringLiteral("TOTAL_VISTA")).money();
        if (installation)
            total = total - total.percent(discountPercent);
        line.total = line.total + total;
    }
    return lines;
}

void insertSummaryLine(Transaction& tr, int user, const SummaryLine& line)
{
    QStringList columns, params;
    QVariantMap bound;
    auto add = [&](const QString& column, const QVariant& value) {
        columns << column;
        params << QLatin1Char(':') + column;
        bound.insert(column, value);
    };
    for (auto it = line.copied.begin(); it != line.copied.end(); ++it)
        add(it.key(), it.value());
    for (auto it = line.sums.begin(); it != line.sums.end(); ++it)
        add(it.key(), it.value());
    add(QStringLiteral("TOTAL_VISTA"), line.total);
    // A product no longer in the catalogue keeps no description, as before.
    if (!line.description.isEmpty())
        add(QStringLiteral("DESCRICAO"), line.description);
    add(QStringLiteral("USUARIO"), user);
    kit::db::execute(tr,
                     QStringLiteral("insert into X_MOVITEMP1 (COD1, %1) values (gen_id(GEN_X_MOVITEMP1_ID, 1), %2)")
                         .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                     bound);
}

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
    return kind == SimpleSummary::WithoutSaleValues ? QStringLiteral("4") : QStringLiteral("5");
}

ToolOutcome SummaryCopies::buildSimpleSummary(SimpleSummary kind, double discountPercent) const
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    ScratchTables scratch(tr, user_);
    if (scratch.count(ScratchTable::Items) == 0)
        return ToolOutcome::refuse(kSemOrcamentoParaResumo);

    scratch.clear(ScratchTable::Items1);
    scratch.clear(ScratchTable::Rooms);
    const std::vector<SummaryLine> lines = summaryLines(tr, user_, kind, discountPercent);
    QSet<QString> kindsHeld;
    for (const SummaryLine& line : lines) {
        insertSummaryLine(tr, user_, line);
        kindsHeld.insert(line.copied.value(QStringLiteral("LINHA")).toString());
    }
    // The layout groups the lines under their kind: a kind without a line
    // prints no group. The installation summary always shows its one group,
    // even empty, so the client sees there is no installation to charge.
    if (kind == SimpleSummary::WithoutSaleValues) {
        for (const char* k : {"1", "2", "3", "4"})
            if (kindsHeld.contains(QString::fromLatin1(k)))
                insertSummaryRoomRow(tr, user_, QString::fromLatin1(k));
    } else {
        insertSummaryRoomRow(tr, user_, QStringLiteral("4"));
    }
    tr.commit();
    return ToolOutcome::wrote(static_cast<int>(lines.size()));
}

int SummaryCopies::rebuildRoomList(Transaction& tr, int user)
{
    ScratchTables scratch(tr, user);
    scratch.clear(ScratchTable::Rooms);
    Query q(tr, ScratchTables::itemsSql(ItemOrder::ByRoomJoint));
    q.bind(QStringLiteral("usuario"), user);
    QSet<QString> seen;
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
