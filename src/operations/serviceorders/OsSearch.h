// What the service-order search lists: the status lists, the text searches
// (client, city, number) and the period search, as statement text plus the
// values it binds. Typed text and the seller's name are always bound, never
// written into the statement.
//
//   auto q = statusList(OsStatus::EmProducao, facts);
//   if (q) { ds.setSql(q->sql); for (...) ds.bind(...); ds.open(); }
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace operations::serviceorders {

// The status radio buttons, left to right.
enum class OsStatus { EmProducao, Concluidas, ProdConcl, AEntregar, Entregues, Todos, NaoGeradoPcp };
// What the search fields search by.
enum class OsSearchKey { Cliente, Numero, Data, Cidade };

struct OsSearchQuery {
    QString sql;
    QVariantMap params;
    bool cursorOnLast = false;  // status lists stand on the newest document
};

struct OsSearchFacts {
    bool allDocuments = false;      // right 76: every seller's documents
    QString userName;               // the seller whose documents the others see
    bool onlyUnauthorised = false;  // "Somente não autorizadas"
};

// The delivery statuses ("A Entregar", "Entregues", "Todos") switch off the
// status colours and the conference buttons.
bool isDeliveryList(OsStatus s);

// The list a user starts with: O.S. in production for holders of right 118
// or 135, none for the others.
std::optional<OsSearchQuery> initialList(bool mayList);

// A status radio button. Nullopt: the list stays as it is ("Não Gerado PCP"
// without right 76).
std::optional<OsSearchQuery> statusList(OsStatus s, const OsSearchFacts& f);

// A keystroke in "Cliente:"/"Cidade:" (key Cliente or Cidade) or "Número:".
OsSearchQuery textSearch(OsStatus s, OsSearchKey key, const QString& typed);

// Leaving the second date: both limits inclusive. "Entregues" takes the
// delivery date, or with `deliveredByDate` (model D.A.) the document's date
// like the other statuses.
OsSearchQuery periodSearch(OsStatus s, const QDate& from, const QDate& to, bool onlyUnauthorised,
                           bool deliveredByDate = false);

}  // namespace operations::serviceorders
