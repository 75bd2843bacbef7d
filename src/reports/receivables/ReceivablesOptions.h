// What the receivables report form asks: the period and the date column
// that defines it, the condition of the instalments, one client, job site or
// payment form, the kinds of client, the order of the lines, and the two
// variants (one salesperson, totals per client).
#pragma once

#include <QDate>
#include <QString>

namespace reports::receivables {

// The date column of the period.
enum class PeriodBy { Vencimento, Lancamento, Pagamento, Realizacao };
enum class Condition { AReceber, Liquidadas, Todas, Recebidas, Protestados };
enum class Selection { None, Cliente, Obra, FormaPagamento };

struct ReceivablesOptions {
    QDate from;
    QDate to;
    PeriodBy period = PeriodBy::Vencimento;
    Condition condition = Condition::AReceber;
    Selection selection = Selection::None;
    // CLI_NUMERO of the client, CODIGO of the job site or of the payment form
    int selectionCode = 0;
    bool special = true;           // "Cliente Especial"
    bool standard = true;          // "Cliente Padrao"
    bool orderByDue = true;        // "Data de Vencimento", else "Data de Lançamento"
    bool orderByClient = false;    // "Ordenar por Cliente"
    bool perSeller = false;        // "Por Vendedor"
    QString seller;                // the salesperson's NOME
    bool perClientTotals = false;  // "Totalizado por Cliente (somente a receber)"
    // The text of the client search: the clients the form lists ("" = all).
    QString clientSearch;
    // Texts of the period as typed, for the titles.
    QString fromText;
    QString toText;
};

// The column of `CONTASR` that the period is taken on.
QString periodColumn(PeriodBy p);

}  // namespace reports::receivables
