// The statements of the settlement windows' title lists: a due-date period
// with the list state ("Em Aberto", "Baixados", "Todos"), the typed searches
// (document, history, supplier) and the order a column title asks for. Every
// value is bound; the order is one of the list's own columns.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace finance::payables {

enum class ListState { Open, Paid, All, NotPaid };  // NotPaid: after "Finalizar" and a batch
enum class SearchKind { Period, Document, History, Supplier };

struct ListQuery {
    QString sql;
    QVariantMap params;
};

struct ListRequest {
    ListState state = ListState::Open;
    SearchKind kind = SearchKind::Period;
    QDate from, to;  // the period of due dates, both days included
    QString text;    // the typed search
    QString orderBy = QStringLiteral("PRED");
    // A sort by a column title keeps the period for every search kind; a
    // typed document search alone looks at every date and state.
    bool sorting = false;
    // Titles a settlement just acted on stay in view with their new values
    // (until the next load), whatever their state now.
    QList<int> keep;
};

ListQuery titleList(const ListRequest& r);

// The titles of the entry window's current title: the same document and a
// history that contains its history, in any state and with any due date.
ListQuery titlesLike(const QString& hist1, const QString& numd);

}  // namespace finance::payables
