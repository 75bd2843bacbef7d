// Sharing an order's percentage out by hand: each sold order carries in
// MOVIMENTO.IND_COMARQ the percentage to be given as RT to architects and as
// commission to sellers, and IND_RT the part already given. A slice is one
// earned row (TIPO "2", SEQ 0) worth index × order value / 100 in COMIARQ or
// COMISSOES, and raises IND_RT by its index; removing it gives the index
// back. Each is one transaction that locks the order and reads IND_RT again,
// so two seats together never pass IND_COMARQ.
#pragma once

#include "finance/commissions/PayeeAccounts.h"
#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QColor>
#include <optional>

namespace finance::commissions {

using kit::text::Money;

inline const QString kIndiceInvalido = QStringLiteral("Indice invalido");
inline const QString kIndiceMaior = QStringLiteral("Indice maior que o permitido");
inline const QString kSemDadosExcluir = QStringLiteral("Não possui dados para excluir");

QString inclusionQuestion(Payee p);  // "Confirma a inclusão desta RT?" / "... desta COMISSÃO?"
QString removalQuestion(Payee p);    // "Confirma a exclusão desta RT?" / "... desta COMISSOES?"

// What is left to share out, as the form shows it (two decimals).
Money remainingIndex(double indComarq, double indRt);

// The colour of an order's row: given out whole (red), in part (yellow),
// nothing given (green); more given than the order holds keeps the grid's.
enum class ShareState { Whole, Part, None, Over };
ShareState shareState(double indComarq, double indRt);

struct Slice {
    Payee payee = Payee::Architect;
    int order = 0;
    QString payeeCode;
    QString payeeName;
    Money index;
    double indRtRead = 0;      // the order's IND_RT as listed
    double indComarqRead = 0;  // and its IND_COMARQ
};

enum class SliceEnd { Done, Refused, NotConfirmed };

// "Incluir": checks, asks, writes the row and raises IND_RT in one action.
SliceEnd addSlice(const registers::Context& ctx, const Slice& s);

// "Excluir": asks, then deletes the row `rowCodigo` and gives its index back;
// no row (none listed) is told "Não possui dados para excluir".
SliceEnd removeSlice(const registers::Context& ctx, Payee p, std::optional<int> rowCodigo);

}  // namespace finance::commissions
