/*
 * Builds the SQL text and bound values of the title lists; nothing is run here. titleList collects
 * conditions, joins them with "and", widens the result with the kept codes and adds the order.
 * Each placeholder in the text needs an entry in params under the same name.
 */
#include "finance/payables/TitleList.h"

#include "kit/db/Query.h"

#include <QStringList>

namespace finance::payables {

namespace {

QString titleStateCondition(ListState s)
{
    switch (s) {
    case ListState::Open: return QStringLiteral("PC < '1'");
    case ListState::Paid: return QStringLiteral("PC = '1'");
    case ListState::NotPaid: return QStringLiteral("PC <> '1'");
    case ListState::All: return {};
    }
    return {};
}

QString titleLikePattern(const QString& text)
{
    // The columns are compared through upper(), so the text is raised too: "abc" becomes "%ABC%".
    // Empty text gives "%%", which matches any value that is not null.
    return QStringLiteral("%") + text.toUpper() + QStringLiteral("%");
}

}  // namespace

ListQuery titleList(const ListRequest& r)
{
    QStringList where;
    ListQuery q;
    const bool documentOnly = r.kind == SearchKind::Document && !r.sorting;
    if (!documentOnly) {
        where << QStringLiteral("PRED >= :ini and PRED <= :fim");
        q.params.insert(QStringLiteral("ini"), r.from);
        q.params.insert(QStringLiteral("fim"), r.to);
        if (const QString s = titleStateCondition(r.state); !s.isEmpty())
            where << s;
    }
    switch (r.kind) {
    case SearchKind::Period: break;
    case SearchKind::Document: where << QStringLiteral("upper(NUMD) like :N"); break;
    case SearchKind::History: where << QStringLiteral("upper(HIST1) like :N"); break;
    case SearchKind::Supplier: where << QStringLiteral("upper(TITUL) like :N"); break;
    }
    if (r.kind != SearchKind::Period)
        q.params.insert(QStringLiteral("N"), titleLikePattern(r.text));
    q.sql = QStringLiteral("select * from CONTASP");
    QString condition = where.join(QStringLiteral(" and "));
    if (!r.keep.isEmpty() && !condition.isEmpty()) {
        // Codes 7 and 9 add "or CODIGO in (:k0,:k1)" with k0 = 7 and k1 = 9, so both stay listed
        // even outside the period or state.
        QStringList keys;
        for (int i = 0; i < r.keep.size(); ++i) {
            keys << QStringLiteral(":k%1").arg(i);
            q.params.insert(QStringLiteral("k%1").arg(i), r.keep.at(i));
        }
        condition = QStringLiteral("(%1) or CODIGO in (%2)").arg(condition, keys.join(u','));
    }
    if (!condition.isEmpty())
        q.sql += QStringLiteral(" where ") + condition;
    // A column name cannot be bound as a value, hence the identifier check; CODIGO orders titles
    // that tie.
    q.sql += QStringLiteral(" order by %1, CODIGO").arg(kit::db::checkedIdentifier(r.orderBy));
    return q;
}

ListQuery titlesLike(const QString& hist1, const QString& numd)
{
    // Null and '' both count as no document; an equality test alone would miss the null rows.
    if (numd.isEmpty())
        return {QStringLiteral("select * from CONTASP where upper(HIST1) like :N and (NUMD is null or NUMD = '') "
                               "order by PRED, CODIGO"),
                {{QStringLiteral("N"), titleLikePattern(hist1)}}};
    return {QStringLiteral("select * from CONTASP where upper(HIST1) like :N and NUMD = :numd order by PRED, CODIGO"),
            {{QStringLiteral("N"), titleLikePattern(hist1)}, {QStringLiteral("numd"), numd}}};
}

}  // namespace finance::payables
