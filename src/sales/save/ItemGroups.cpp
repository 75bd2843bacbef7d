// The group each item is stored under. An item keeps the group it was
// entered with. A group renamed in its register while the document was open
// (its products and stored items took the new name then; this seat's work
// table could not) names no group now: the item takes the group its product
// names, when that one is a group, so the sales by group find it with the
// others. The scratch row takes the group too, so the form, its summaries and
// the prints from the work rows show after the save what a load shows.
//
// Worked out once per save: the register's names read once, each product's
// group with the rest of its row (read by its key in readItems).
#include "sales/save/SalesSave.h"

#include "sales/save/SavePrepared.h"

#include "kit/db/Query.h"

#include <QSet>

#include <algorithm>

namespace sales::save {

namespace {

// A name as the database compares it: trailing blanks do not count.
QString compared(const QString& name)
{
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == u' ')
        --end;
    return name.left(end);
}

bool blank(const QVariant& group)
{
    return group.isNull() || compared(group.toString()).trimmed().isEmpty();
}

}  // namespace

void SalesSave::settleItemGroups(kit::db::Transaction& tr, Prepared& p)
{
    const bool anyGroup = std::any_of(p.items.begin(), p.items.end(), [](const Item& i) { return !blank(i.group); });
    if (!anyGroup)
        return;
    QSet<QString> groups;
    {
        kit::db::Query q(tr, QStringLiteral("select DESCRICAO from GRUPOS"));
        for (q.open(); !q.eof(); q.next())
            groups.insert(compared(q.field(0).asString()));
    }
    const auto isGroup = [&groups](const QVariant& g) {
        return !g.isNull() && groups.contains(compared(g.toString()));
    };
    kit::db::Query write(tr, QStringLiteral("update X_MOVITEMP set GRUPO = :g where COD1 = :k"));
    for (Item& i : p.items) {
        if (blank(i.group) || isGroup(i.group))
            continue;
        // The product by the code the item names as written (a code with a
        // leading zero or sign names no product).
        const SaveProduct* product = p.productOf(i);
        if (!product || i.productCode != QString::number(i.productCode.toInt()) || !isGroup(product->group))
            continue;
        i.group = product->group;
        write.bind(QStringLiteral("g"), i.group).bind(QStringLiteral("k"), i.cod1);
        write.exec();
    }
}

}  // namespace sales::save
