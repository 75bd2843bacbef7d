// Entering a payable in the newer screen ("Adicionar Contas a Pagar"): N
// monthly instalments of the value typed, each one CONTASP row, each linked
// to the cost centres chosen for it; and the change of one instalment
// ("Dados da Conta a Pagar"). Each save is one transaction: all of it is
// written or none.
#pragma once

#include "finance/payables/Title.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QList>
#include <optional>

namespace finance::ledger {
class EditedRow;
}

namespace finance::payablesc {

using kit::text::Money;

inline const QString kFornecedorObrigatorio = QStringLiteral("O Campo Fornecedor é obrigatório");
inline const QString kPlanoObrigatorio = QStringLiteral("O Campo Plano de Contas é obrigatório");
inline const QString kValorMaiorZero = QStringLiteral("O Valor deve ser maior do que 0 (Zero)");
inline const QString kParcelasMinimo = QStringLiteral("A quantidade de parcelas deve ser igual ou superior a 1 (Um)");
inline const QString kCompetenciaFormato = QStringLiteral("A competência deve ser mês e ano (mm/aaaa)");
inline const QString kCentroCustoExcluido = QStringLiteral(
    "Um Centro de Custo escolhido foi excluído em outra estação; escolha os Centros de Custo novamente.");
// Two chosen centres that another seat has put on one level since they were
// chosen: "Os Centros de Custo OBRA A e LOJA escolhidos estão agora no mesmo
// Nível 2; escolha os Centros de Custo novamente."
inline QString centrosMesmoNivel(const QString& um, const QString& outro, int nivel)
{
    return QStringLiteral(
               "Os Centros de Custo %1 e %2 escolhidos estão agora no mesmo Nível %3; "
               "escolha os Centros de Custo novamente.")
        .arg(um, outro)
        .arg(nivel);
}

struct FormaPgto {
    int codigo = 0;
    QString descri;
};

struct NovaConta {
    QString documento;
    QString competencia;
    QString classificacao = QStringLiteral("NORMAL");
    int codFornecedor = 0;
    QString nomeFornecedor;
    QString plcon;
    QString planoDescricao;
    std::optional<FormaPgto> formaPgto;
    QDate emissao;              // invalid: stored as null
    std::optional<int> pedido;  // empty "Pedido": null
    int parcelas = 1;
    QDate vencimento;  // the first due date
    Money valor;       // of each instalment
    QString observacao;
    QString comentarios;
    QDate hoje;  // DTLAN
};

// Which box a refusal sends the focus to.
enum class Campo { Nenhum, Fornecedor, Plano, Valor, Parcelas, Competencia };

struct Recusa {
    QString texto;  // empty: none
    Campo campo = Campo::Nenhum;
};

// The first refusal, in the order the dialog tests them.
Recusa recusaEntrada(const NovaConta& c);
// "mm/aaaa" when typed: 7 characters with "/" third; empty passes.
bool competenciaValida(const QString& typed);

// Writes the instalments and their links to the chosen centres (the
// connection's chosen list) in one transaction. Returns their keys; throws
// on a failure (nothing written).
QList<int> gravarEntrada(kit::db::Transaction& tr, const NovaConta& c, const QList<int>& centros);

// What "Alterar" may change of an unpaid instalment.
struct Alteracao {
    QDate dtlan;
    QString documento;
    QString competencia;
    std::optional<int> pedido;
    QDate emissao;
    QDate vencimento;
    Money valor;
    std::optional<FormaPgto> formaPgto;
    QString historico;    // HIST1
    QString comentarios;  // HISTORICO
};

// "Alteração de Conta a Pagar - Número: ... - Valor R$ 100."
QString alteracaoText(const payables::Title& t);

// Inside `conta.run()`: locks and reads the instalment again (refused when
// another seat deleted or paid it, or for a value not above zero), writes
// the boxes changed over the instalment as the dialog read it (`conta`: a
// column another seat changed meanwhile and changed here too refuses it)
// and the history line.
void gravarAlteracao(kit::db::Transaction& tr, const registers::Context& ctx, ledger::EditedRow& conta,
                     const Alteracao& a);

}  // namespace finance::payablesc
