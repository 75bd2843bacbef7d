// The searches of the windows that pick stored documents one by one to act
// on them: the deletion ("Exclusão de Orçamento/Pedidos") over the live
// headers, the dead archive's send over the live headers and its restore
// over the archived ones. Each window lists a kind of document and narrows
// it by client name, by number (the digits anywhere in the code: 5 finds 5,
// 15, 50 and 105) or by period; every typed value is bound, and a period is
// read as dates before it is searched, its last day counted whole.
//
//   const DocumentSearch s = clientSearch(DocumentTable::Live, DocumentKind::Pedido, "silva");
//   headers.setSql(s.sql); for (auto [k, v] : s.params) headers.bind(k, v); headers.open();
//   s.standOnLast ? headers.last() : headers.first();
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace sales::consult {

enum class DocumentTable { Live, Archive };  // MOVIMENTO / MOVIMENTO1, MOVIMENTO_M / MOVIMENTO1_M
enum class DocumentKind { Orcamento, Pedido, Cancelados, Descartados, Todos };
// The period search of the send lists by date; the deletion's and the
// restore's by number.
enum class PeriodOrder { ByDate, ByCode };

struct DocumentSearch {
    QString sql;
    QVariantMap params;
    bool standOnLast = true;  // the list opens on its last row, else on its first
};

// The whole kind, by number.
DocumentSearch kindList(DocumentTable table, DocumentKind kind);
// The client's name containing the typed text (a "%" typed is a wildcard).
DocumentSearch clientSearch(DocumentTable table, DocumentKind kind, const QString& typed);
// The number containing the typed digits.
DocumentSearch numberSearch(DocumentTable table, DocumentKind kind, const QString& typed);
// The documents dated from `from` to `to`, both days whole.
DocumentSearch periodSearch(DocumentTable table, DocumentKind kind, const QDate& from, const QDate& to,
                            PeriodOrder order);

// The items of the header `:codigo` of the table.
QString documentItemsSql(DocumentTable table);

}  // namespace sales::consult
