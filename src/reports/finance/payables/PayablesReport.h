// "Relação de Contas Pagas e a Pagar": the payables (or the cash postings)
// of a period, under the expense account of the chart or under their due
// date, with the flat copy the spreadsheet export reads (X_RELCTAP).
//
// One run is one transaction: the user's lines (X_RECTEMP), due-date heads
// (X_CARTA1) and spreadsheet rows (X_RELCTAP) are replaced together or not
// at all. The account heads are kept in memory: the mailing labels' X_CARTA
// rows of the same user are left alone.
#pragma once

#include "kit/export/Table.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::payables {

enum class Status { APagar, Pagas, Todas, None };
enum class PeriodBy { Vencimento, Lancamento, Pagamento, Competencia };
enum class Scope { Todas, Informada, Fixo };

struct PayablesOptions {
    QDate from;
    QDate to;
    QString fromText;  // as typed, for the titles
    QString toText;
    Status status = Status::APagar;
    PeriodBy period = PeriodBy::Vencimento;
    Scope scope = Scope::Todas;
    QString account;          // PLCON of the account under the grid's cursor
    bool bySupplier = false;  // "Relação Por Fornecedor"
    int supplierCode = 0;
    QString supplierName;
    bool byForm = false;  // "Por Forma:"
    QString form;         // "NORMAL" / "ESPECIAL"
    // A user held to one classification (the firm's lock) gets it in the
    // supplier's listing too.
    bool formLocked = false;
    bool cash = false;    // "Movimento de Lançamentos no Caixa"
    bool simple = false;  // "Simples"
    bool orderByDescription = false;
    bool invertTitle = false;
    bool continuous = false;  // "Contínuo" (spreadsheet copy)
    bool byDueDate = false;   // "Por Data De Vencimento"
    bool zebra = false;
};

struct BoundStatement {
    QString sql;
    QVariantMap params;
};

// The statement of the chosen source; none for a status and period that
// have no listing (e.g. "Pagas" by due date).
std::optional<BoundStatement> payablesStatement(const PayablesOptions& o);

inline const QString kSemCombinacao = QStringLiteral("Combinação de situação e período não disponível.");

struct PayablesHead {
    QString code;  // account code, or the due date "dd/mm/yyyy"
    QString name;  // account description (empty for a due date)
    QDate due;     // the due date of a due-date head
};

struct PayablesListing {
    QVector<PayablesHead> heads;  // in print order
    // One per title or posting, as written to X_RECTEMP: CODIGO, C_VENDA,
    // C_CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG (Money), DTPGTO, HIST1,
    // FORNEC, TIPO, PARC, FORFPGTO; and HEAD: the code of its head (empty
    // when its account has none).
    QVector<QVariantMap> lines;
    int spreadsheetRows = 0;  // X_RELCTAP rows this run wrote
};

// Writes the listing of `user` in `tr`, which the caller commits (or rolls
// back: the previous rows stay). Throws on a combination without a listing.
PayablesListing writePayablesReport(kit::db::Transaction& tr, const PayablesOptions& o, int user);

// The rows the layout prints, in order, each with GRP_CODE and GRP_NAME of
// its head: grouped, the lines of every head by due date; "Simples", every
// line by due date under one group.
QVector<QVariantMap> printedLines(const PayablesListing& l, const PayablesOptions& o);

// Titles of the layout.
QString relctapTitle(const PayablesOptions& o);
QString relctapSubtitle(const PayablesOptions& o);

// The user's spreadsheet copy and the table the export writes of it.
QVector<QVariantMap> spreadsheetRows(kit::db::Database& db, int user);
kit::xport::Table spreadsheetTable(const QVector<QVariantMap>& rows);

}  // namespace reports::payables
