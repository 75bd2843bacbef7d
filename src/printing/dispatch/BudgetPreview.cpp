/*
 * Turns a budget's items into the printed preview's lines and stores them per user in X_ORCAMENTO.
 * The service groups are read first, then one pass over the items adds room and group headings and
 * closes them with totals, and the finished lines are inserted in that order. The pass only
 * compares neighbouring items, so the caller must hand them over already sorted by room and group.
 */
#include "printing/dispatch/BudgetPreview.h"

#include "printing/dispatch/PrintWorkTables.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace printing {

using kit::text::Money;

// Cuts at the first bracket and trims what is left, so "PIA [2]" gives "PIA". Without a bracket
// the text comes back untouched, outer spaces included.
QString previewGroupHeading(const QString& description)
{
    const qsizetype bracket = description.indexOf(u'[');
    return bracket < 0 ? description : description.left(bracket).trimmed();
}

namespace {

const QString kTotalItem = QString(24, u' ') + QStringLiteral("TOTAL DO ITEM:");
const QString kTotalAmbiente = QString(24, u' ') + QStringLiteral("TOTAL DO AMBIENTE:");

PreviewLine totalLine(const char* v1, const QString& text, Money value)
{
    PreviewLine l;
    l.v1 = QString::fromLatin1(v1);
    l.descricao = text;
    l.vlTotal = value;
    l.hasTotal = true;
    return l;
}

}  // namespace

// V_1 tells the line kinds apart: 0 group heading, 1 item, 2 room heading, 3 group total, 4 room
// total. Two items of 100,00 and 50,00 in one room, each opening a group, give 2, 0, 1, 3
// (100,00), 0, 1, 3 (50,00), 4 (150,00).
QVector<PreviewLine> budgetPreviewLines(const QVector<QVariantMap>& items, const QHash<int, ServiceGroup>& groups)
{
    QVector<PreviewLine> out;
    Money groupSum, roomSum;
    QString previousRoom;
    // A run whose items add up to something closes with its total, a run
    // of returns (below zero) too, so the rooms' totals add up to the
    // document's "Sub-Total"; one of 0,00 has nothing to close.
    const auto closeGroup = [&] {
        if (!groupSum.isZero())
            out.append(totalLine("3", kTotalItem, groupSum));
        groupSum = {};
    };
    const auto closeRoom = [&] {
        if (!roomSum.isZero())
            out.append(totalLine("4", kTotalAmbiente, roomSum));
        roomSum = {};
    };
    for (const QVariantMap& item : items) {
        const auto text = [&item](const char* c) { return item.value(QString::fromLatin1(c)).toString(); };
        // 1.
        const QString room = text("AMBIENTE");
        // The group closes before the room, so its total prints above the room's. previousRoom
        // starts empty, so leading items without a room get no room heading.
        if (room != previousRoom) {
            closeGroup();
            closeRoom();
            PreviewLine heading;
            heading.v1 = QStringLiteral("2");
            heading.descricao = room;
            out.append(heading);
        }
        // 2.
        const QVariant code = item.value(QStringLiteral("ITEM_SERV"));
        // A null code must not reach toInt(), which would turn it into 0 and could match a service
        // with that code.
        const auto group = code.isNull() ? groups.constEnd() : groups.constFind(code.toInt());
        // An item whose service opens no heading stays in the running group and adds to its total.
        if (group != groups.constEnd() && group->opensHeading) {
            closeGroup();
            PreviewLine heading;
            heading.v1 = QStringLiteral("0");
            heading.descricao = QStringLiteral("  ") + previewGroupHeading(group->description);
            out.append(heading);
        }
        // 3.
        PreviewLine l;
        l.v1 = QStringLiteral("1");
        const QString d1 = text("DESCRICAO1");
        l.descricao = QString(5, u' ') + text("DESCRICAO") + (d1.isEmpty() ? QString() : QStringLiteral(", ") + d1);
        l.qtde = item.value(QStringLiteral("QTDE"));
        // Measures are filled in only for items with LINHA "1"; on the others they stay unset.
        if (text("LINHA") == QLatin1String("1")) {
            l.comp = item.value(QStringLiteral("COMPRIMENTO"));
            l.larg = item.value(QStringLiteral("LARGURA"));
            l.qtdeM2 = item.value(QStringLiteral("QTDE_M2"));
        }
        l.um = text("UN").isEmpty() ? text("UM") : text("UN");
        l.un = text("UM");
        l.vlUnit = item.value(QStringLiteral("PRECO_UNIT"));
        l.vlTotal = Money::fromVariant(item.value(QStringLiteral("TOTAL_VISTA")));
        l.hasTotal = true;
        // Only item lines carry the room here; headings and totals leave it empty, which is stored
        // as null.
        l.ambiente = room;
        out.append(l);
        groupSum += l.vlTotal;
        roomSum += l.vlTotal;
        // 4.
        previousRoom = room;
    }
    // No later item closes the last group and room, so it is done here.
    closeGroup();
    closeRoom();
    return out;
}

// Keyed by CODIGO; only a CHAVE of exactly "X" makes a service open a heading.
QHash<int, ServiceGroup> previewServiceGroups(kit::db::Transaction& tr)
{
    QHash<int, ServiceGroup> groups;
    for (const QVariantMap& g :
         kit::report::queryRows(tr, QStringLiteral("select CODIGO, DESCRICAO, CHAVE from SERVICO")))
        groups.insert(g.value(QStringLiteral("CODIGO")).toInt(),
                      {g.value(QStringLiteral("DESCRICAO")).toString(),
                       g.value(QStringLiteral("CHAVE")).toString() == QLatin1String("X")});
    return groups;
}

void writeBudgetPreview(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& items)
{
    PrintWorkTables(tr, user).buildRooms(items);
    // Only this user's earlier lines are removed, so other users' previews stay. Without this step
    // the new lines would be added to the old ones.
    kit::db::Query clear(tr, QStringLiteral("delete from X_ORCAMENTO where USUARIO = :usuario"));
    clear.bind(QStringLiteral("usuario"), user);
    clear.exec();
    // COD1 comes from the generator at each insert, so it rises in the order of the lines.
    kit::db::Query q(tr, QStringLiteral("insert into X_ORCAMENTO (COD1, USUARIO, V_1, DESCRICAO, AMBIENTE, QTDE, COMP, "
                                        "LARG, QTDE_M2, UN, UM, VL_UNIT, VL_TOTAL) values (gen_id(GEN_X_ORCAMENTO_ID, "
                                        "1), :usuario, :v1, :descricao, :ambiente, :qtde, :comp, :larg, :m2, :un, "
                                        ":um, :unit, :total)"));
    for (const PreviewLine& l : budgetPreviewLines(items, previewServiceGroups(tr))) {
        q.bind(QStringLiteral("usuario"), user);
        q.bind(QStringLiteral("v1"), l.v1);
        // Texts cut to their columns, as the shop's table keeps them.
        q.bind(QStringLiteral("descricao"), kit::db::shapedCut(l.descricao, 120, "X_ORCAMENTO", "DESCRICAO"));
        q.bind(QStringLiteral("ambiente"), l.ambiente.isEmpty() ? QVariant() : QVariant(l.ambiente.left(50)));
        q.bind(QStringLiteral("qtde"), l.qtde);
        q.bind(QStringLiteral("comp"), l.comp);
        q.bind(QStringLiteral("larg"), l.larg);
        q.bind(QStringLiteral("m2"), l.qtdeM2);
        q.bind(QStringLiteral("un"), l.un.isEmpty() ? QVariant() : QVariant(l.un));
        q.bind(QStringLiteral("um"), l.um.isEmpty() ? QVariant() : QVariant(l.um));
        q.bind(QStringLiteral("unit"), l.vlUnit);
        // A line without a total stores null, not 0,00.
        q.bind(QStringLiteral("total"), l.hasTotal ? QVariant(l.vlTotal) : QVariant());
        q.exec();
    }
}

}  // namespace printing
