// The search of the payables list ("Contas a Pagar"): a period on the entry,
// due or payment date, text filters that match anywhere, the state, the
// classification, the payment form and the order. Every value typed or
// chosen is a bound parameter.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace finance::payablesc {

enum class PagarData { Lancamento, Vencimento, Pagamento };
enum class PagarSituacao { Todas, Pagas, Abertas };
enum class PagarOrdem { Lancamento, Vencimento, Pagamento, Fornecedor };

// CONTASP.FORPGTO keeps the first 20 characters of the form's name.
inline constexpr int kForPgtoWidth = 20;

struct PagarSearch {
    PagarData tipoData = PagarData::Vencimento;
    QDate dataIni;
    QDate dataFim;
    QString nomeFornecedor;
    QString documento;
    QString observacao;
    QString competencia;
    QString formaPgto;  // empty: "Todos"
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
