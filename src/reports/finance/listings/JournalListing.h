// The listings of the credit and debit journals of a period: "Relação de
// Lançamentos de Créditos e Débitos" (credits, debits or both, for one
// client, one supplier or one account) with its export lines, and the
// credits grouped by salesperson. The listed rows are the user's X_RECTEMP
// lines, the export's the user's X_CREDEB lines; neither journal is changed.
#pragma once

#include "finance/ledger/OneAction.h"
#include "reports/common/GroupedListing.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::financial {

inline const QString kSemLancamentos = QStringLiteral("Não possui dados a serem impressos");
// The amounts of the listings and of their export.
inline const QString kListingAmount = QStringLiteral("#########,0.00");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");

enum class Journals { Both, Credits, Debits };

struct JournalFilter {
    QDate from;
    QDate to;
    Journals journals = Journals::Both;
    std::optional<int> client;    // "Por Cliente": LANCRE.CODFOR (credits only)
    std::optional<int> supplier;  // "Por Fornecedor": LANDEB.CODFOR (debits only)
    QString account;              // "Por n. da Conta"; empty: every account
};

// X_RECTEMP lines: the credits in posting-date order, then the debits.
// C_VENDA the posting, HIST1 its account, DTVEN its date, FORNEC its
// history, VALOR_PA the credit, VALOR_PG the debit, VENDEDOR its cheque,
// PARC the debit's RECUR.
QVector<QVariantMap> journalLines(kit::db::Transaction& tr, const JournalFilter& f);

// The period's credits, of one salesperson when given: VENDEDOR and CODVEN
// of the posting instead of the cheque.
QVector<QVariantMap> sellerLines(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                 std::optional<int> seller);

// Replaces the user's X_RECTEMP lines, all or nothing ("Houve erro na
// exclusão!" keeps the previous ones).
::finance::ledger::ActionEnd writeLines(kit::db::Database& db, int user, const QVector<QVariantMap>& lines);
// The user's lines in the order they were written.
QVector<QVariantMap> storedLines(kit::db::Transaction& tr, int user);
// What a listing prints: nothing when there are no lines ("Não possui
// dados a serem impressos") or when they could not be written; otherwise
// the user's lines as written.
std::optional<QVector<QVariantMap>> storedForPrint(kit::db::Database& db, int user, const QVector<QVariantMap>& lines);

// The export line of a listed line (X_CREDEB): a history beginning with
// "PEDIDO" gives the order number (the digits of its first 20 characters
// before its first "-") and the text after that "-".
QVariantMap exportLine(const QVariantMap& listed);
::finance::ledger::ActionEnd writeExport(kit::db::Database& db, int user, const QVector<QVariantMap>& lines);
// The user's export rows by date (then as written).
QVector<QVariantMap> storedExport(kit::db::Transaction& tr, int user);

// The salesperson groups: in the order each first appears, a posting
// without salesperson in group 0; lines by date with the group's running
// total in "TOTAL".
QVector<ListingGroup> sellerGroups(const QVector<QVariantMap>& lines);

}  // namespace reports::financial
