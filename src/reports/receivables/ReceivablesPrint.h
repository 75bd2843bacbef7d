// What "Imprimir" of the receivables report writes and prints: the
// special-client marks refreshed, the open amounts per payment form
// (X_MOVDESP1), the report lines (X_RELCTAR, which the spreadsheet export
// reads afterwards) and the rows of the detailed layout. The two variants,
// one salesperson's instalments and the open amount per client, write their
// lines the same way. Each run is one transaction.
#pragma once

#include "reports/receivables/ReceivablesOptions.h"

#include "kit/export/Table.h"
#include "kit/text/Money.h"

#include <QVariantMap>
#include <QVector>
#include <optional>

namespace kit::db {
class Database;
}

namespace reports::receivables {

struct PaymentFormSum {
    QString code;  // TABDESH.CODIGO as text; "9999" for "MANUAL"
    QString name;
    kit::text::Money amount;
};

struct ReceivablesPrintData {
    // One row per instalment, in the report's order, with the columns of
    // CONTASR and, for the layout: CLIENTE_TXT (the name with CONTABIL),
    // DT_COL (the due date, or the settlement day with the period by it),
    // ABERTO_L (the open amount of the layout), FORMA (payment form or
    // "Manual"), EM ("EM" when a boleto or duplicata was issued), VEND (the
    // salesperson of the sales document).
    QVector<QVariantMap> rows;
    // Payment forms whose open sum is above zero, by the text of their code.
    QVector<PaymentFormSum> paymentForms;
};

// The normal print. No instalment: nothing (the summary and the marks are
// kept, the lines of the previous print too).
std::optional<ReceivablesPrintData> runReceivablesPrint(kit::db::Database& db, const ReceivablesOptions& o, int user);

// "Por Vendedor": the salesperson's instalments, without a payment-form
// summary; the lines are exactly the printed instalments.
std::optional<ReceivablesPrintData> runSellerReport(kit::db::Database& db, const ReceivablesOptions& o, int user);

// "Totalizado por Cliente (somente a receber)": per client of the form's
// list, round2(sum VALOR_PA) - round2(sum VALOR_PG) of the open ("0")
// instalments due in the period; a line per client above zero, by name.
// Rows: C_VENDA (client number), CLIENTE, ABERTO.
QVector<QVariantMap> runClientTotals(kit::db::Database& db, const ReceivablesOptions& o, int user);

// The user's lines of X_RELCTAR, in the order written.
QVector<QVariantMap> userReportLines(kit::db::Database& db, int user);

// The lines as the spreadsheet export writes them ("PEDIDO", "DT_VCTO" ...).
kit::xport::Table reportLinesTable(const QVector<QVariantMap>& lines);

inline const QString kSemDados = QStringLiteral("Não há dados à serem impressos...");
// The print's lines (or the marks it refreshes) the database refuses: these
// words, then why; nothing is printed.
inline const QString kErroGravacaoLinhas = QStringLiteral("Houve erro na gravação!");

}  // namespace reports::receivables
