/*
 * Builds the select over Moventrega for each way of listing service orders and opens nothing
 * itself. The status lists go through one helper, which adds the order where asked and marks the
 * cursor for the last row; the text and period searches put their statements together themselves
 * and leave that mark off. No state is kept between calls: the result follows from the arguments,
 * and the params carry the names the statement uses, which are nome, N, or d1 and d2.
 */
#include "operations/serviceorders/OsSearch.h"

namespace operations::serviceorders {

namespace {

// The leading newline parts this from the text before it, so it can follow a where clause or the
// bare table name.
const QString kOrder = QStringLiteral("\nOrder By Codigo");

// `where` brings its own leading space and the word Where, or is empty for the whole table. The
// closing true is cursorOnLast.
OsSearchQuery listOf(const QString& where, bool ordered, QVariantMap params = {})
{
    return OsSearchQuery{QStringLiteral("Select * from Moventrega") + where + (ordered ? kOrder : QString()),
                         std::move(params), true};
}

// The status part of the text searches (the seller plays no part there).
QString textStatusPart(OsStatus s)
{
    switch (s) {
    case OsStatus::EmProducao: return QStringLiteral("TIPO = '1' and DT_CONCLUSAO IS NULL AND ");
    case OsStatus::AEntregar: return QStringLiteral("TIPO = '2' AND DT_ENTREGA IS NULL AND ");
    case OsStatus::Entregues: return QStringLiteral("TIPO = '2' and NOT DT_ENTREGA IS NULL AND ");
    case OsStatus::Concluidas: return QStringLiteral("TIPO = '1' and NOT DT_CONCLUSAO IS NULL AND ");
    case OsStatus::ProdConcl: return QStringLiteral("TIPO = '1' AND ");
    case OsStatus::Todos: return {};
    // The O.S. still without a plan, searched like the others.
    case OsStatus::NaoGeradoPcp: return QStringLiteral("TIPO = '1' and PCP IS NULL AND ");
    }
    return {};
}

}  // namespace

bool isDeliveryList(OsStatus s)
{
    return s == OsStatus::AEntregar || s == OsStatus::Entregues || s == OsStatus::Todos;
}

std::optional<OsSearchQuery> initialList(bool mayList)
{
    if (!mayList)
        return std::nullopt;
    // The same statement statusList gives for EmProducao with allDocuments set and
    // onlyUnauthorised off.
    return listOf(QStringLiteral(" Where TIPO = '1' and DT_CONCLUSAO IS NULL"), true);
}

std::optional<OsSearchQuery> statusList(OsStatus s, const OsSearchFacts& f)
{
    // No statement in this branch names a seller, so none binds one. Of these statuses only
    // EmProducao looks at onlyUnauthorised.
    if (f.allDocuments) {
        switch (s) {
        case OsStatus::EmProducao:
            return listOf(f.onlyUnauthorised
                              ? QStringLiteral(" Where TIPO = '1' and AUTORIZA IS NULL and DT_CONCLUSAO IS NULL")
                              : QStringLiteral(" Where TIPO = '1' and DT_CONCLUSAO IS NULL"),
                          true);
        case OsStatus::Concluidas:
            return listOf(QStringLiteral(" Where TIPO = '1' and NOT DT_CONCLUSAO IS NULL"), true);
        case OsStatus::ProdConcl: return listOf(QStringLiteral(" Where TIPO = '1'"), true);
        case OsStatus::AEntregar: return listOf(QStringLiteral(" Where TIPO = '2' and DT_ENTREGA IS NULL"), true);
        case OsStatus::Entregues: return listOf(QStringLiteral(" Where TIPO = '2' and NOT DT_ENTREGA IS NULL"), true);
        case OsStatus::Todos: return listOf({}, true);
        case OsStatus::NaoGeradoPcp: return listOf(QStringLiteral(" Where TIPO = '1' and PCP IS NULL"), true);
        }
        return std::nullopt;
    }
    // Without allDocuments each list is held to the rows whose Vendedor equals userName; the key
    // must stay spelled as the :nome in the statements below.
    QVariantMap own;
    own.insert(QStringLiteral("nome"), f.userName);
    switch (s) {
    case OsStatus::EmProducao:
        return listOf(QStringLiteral(" Where TIPO = '1' and Vendedor = :nome and DT_CONCLUSAO IS NULL"), false, own);
    case OsStatus::Concluidas:
        return listOf(QStringLiteral(" Where TIPO = '1' and Vendedor = :nome and NOT DT_CONCLUSAO IS NULL"), false,
                      own);
    case OsStatus::ProdConcl: return listOf(QStringLiteral(" Where TIPO = '1' and Vendedor = :nome"), false, own);
    // The seller's own delivery orders keep their delivery-date terms.
    case OsStatus::AEntregar:
        return listOf(QStringLiteral(" Where TIPO = '2' and Vendedor = :nome and DT_ENTREGA IS NULL"), true, own);
    case OsStatus::Entregues:
        return listOf(QStringLiteral(" Where TIPO = '2' and Vendedor = :nome and NOT DT_ENTREGA IS NULL"), true, own);
    case OsStatus::Todos: return listOf(QStringLiteral(" Where Vendedor = :nome"), true, own);
    case OsStatus::NaoGeradoPcp: return std::nullopt;
    }
    return std::nullopt;
}

OsSearchQuery textSearch(OsStatus s, OsSearchKey key, const QString& typed)
{
    QVariantMap n;
    // Upper case here and UPPER() on the column make the match blind to case, and the percent
    // signs let it fall anywhere in the value: "silva" binds %SILVA%. Empty text binds %%, which
    // still leaves out rows where the column is null.
    n.insert(QStringLiteral("N"), QString(QLatin1Char('%') + typed.toUpper() + QLatin1Char('%')));
    const QString status = textStatusPart(s);
    if (key == OsSearchKey::Numero)
        return OsSearchQuery{QStringLiteral("SELECT * FROM MOVENTREGA\nWHERE ") + status +
                                 QStringLiteral("UPPER(ORC_ORIGEM) LIKE :N\nOrder By ORC_ORIGEM"),
                             n, false};
    // Only Cidade picks the city column; Cliente, and Data too if it is passed, search NOMCLI. The
    // name is chosen from fixed text because a column can't be a bound value.
    const QString column = key == OsSearchKey::Cidade ? QStringLiteral("CIDADE") : QStringLiteral("NOMCLI");
    return OsSearchQuery{QStringLiteral("Select * From Moventrega\nWHERE ") + status + QStringLiteral("UPPER(") +
                             column + QStringLiteral(") LIKE :N"),
                         n, false};
}

OsSearchQuery periodSearch(OsStatus s, const QDate& from, const QDate& to, bool onlyUnauthorised, bool deliveredByDate)
{
    QVariantMap p{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to}};
    // The day's documents of the last date count: the limit is the next day.
    p.insert(QStringLiteral("d2"), to.addDays(1));
    // The upper limit is exclusive, so a time of day on the last date still counts. For 1 to 31
    // March, d2 is 1 April: 31 March 15:00 is listed, 1 April 00:00 is not.
    QString where = QStringLiteral(" Where Data >= :d1 and Data < :d2");
    switch (s) {
    case OsStatus::EmProducao:
        where += onlyUnauthorised ? QStringLiteral(" and Tipo = '1' and AUTORIZA IS NULL and DT_CONCLUSAO IS NULL")
                                  : QStringLiteral(" and Tipo = '1' and DT_CONCLUSAO IS NULL");
        break;
    case OsStatus::Concluidas: where += QStringLiteral(" and Tipo = '1' and NOT DT_CONCLUSAO IS NULL"); break;
    case OsStatus::ProdConcl:
        where += onlyUnauthorised ? QStringLiteral(" and Tipo = '1' and AUTORIZA IS NULL and DT_CONCLUSAO IS NULL")
                                  : QStringLiteral(" and Tipo = '1'");
        break;
    case OsStatus::AEntregar: where += QStringLiteral(" and Tipo = '2' and DT_ENTREGA IS NULL"); break;
    case OsStatus::Entregues:
        // The other branch assigns instead of appending: the period moves from Data to DT_ENTREGA,
        // and both texts keep :d1 and :d2, so the same params serve either.
        if (deliveredByDate)
            where += QStringLiteral(" and Tipo = '2' and NOT DT_ENTREGA IS NULL");
        else
            where = QStringLiteral(
                " Where DT_ENTREGA >= :d1 and DT_ENTREGA < :d2 and Tipo = '2' and NOT DT_ENTREGA IS NULL");
        break;
    case OsStatus::Todos: break;
    case OsStatus::NaoGeradoPcp: where += QStringLiteral(" and Tipo = '1' and PCP is null"); break;
    }
    return OsSearchQuery{QStringLiteral("Select * from Moventrega") + where + kOrder, p, false};
}

}  // namespace operations::serviceorders
