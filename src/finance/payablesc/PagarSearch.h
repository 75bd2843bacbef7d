// The search of the payables list ("Contas a Pagar"): a period on the entry,
// due or payment date, text filters that match anywhere, the state, the
// classification, the payment form and the order. Every value typed or
// chosen is a bound parameter.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace finance::payablesc {

enum class PagarData { Lancamento, Vencimento, Pagamento };
enum class PagarSituacao { Todas, Pagas, Abertas };
enum class PagarOrdem { Lancamento, Vencimento, Pagamento, Fornecedor };

struct PagarSearch {
    PagarData tipoData = PagarData::Vencimento;
    QDate dataIni;
    QDate dataFim;
    QString nomeFornecedor;
    QString documento;
    QString observacao;
    QString competencia;
    // The payment form chosen, by its code; its name finds the titles
    // stored without a code. Empty: "Todos".
    std::optional<int> codFormaPgto;
    QString formaPgto;
    PagarSituacao situacao = PagarSituacao::Todas;
    QString classificacao;  // "NORMAL", "ESPECIAL"; empty: "Todos"
    PagarOrdem ordem = PagarOrdem::Vencimento;
};

struct PagarStatement {
    QString sql;
    QVariantMap params;
};

PagarStatement pagarStatement(const PagarSearch& s);

// The column the list's report groups by, for the list's order.
QString groupField(PagarOrdem ordem);

}  // namespace finance::payablesc
