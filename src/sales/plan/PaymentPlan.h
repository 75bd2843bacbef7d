// The payment plan of a document on terms: the amount left to pay (the grand
// total less what was received and the down payment), with interest by the
// days to the last instalment when the plan has up to twelve, split into N
// instalments due on the same day of successive months. The instalments are
// whole reais, the difference to the amount on the first; with CONTROLE1
// position 13 ("Não fazer o arredondamento das parcelas ...") they are not
// rounded and the difference goes on the last. Exact money throughout.
//
//   PlanRequest r;  r.grandTotal = 1000;  r.count = 3;  r.firstDue = ...;
//   GeneratedPlan p = generatePlan(r);    // 334 + 333 + 333
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <vector>

namespace sales {

inline const QString kSelecioneFormaPagamento = QStringLiteral("Selecione Uma Forma de Pagamento");
inline const QString kVencimentoInvalido = QStringLiteral("Data de vencimento invalida");
inline const QString kVencimentoHoje = QStringLiteral("Data de vencimento igual a data do pedido");
inline const QString kParcelasExcedeu = QStringLiteral("Numero de Parcelas Excedeu o Limite Autorizado");
inline const QString kInformarFormaPagamento = QStringLiteral("É obrigatório Informar a Forma de Pagamento");
inline const QString kFormaPagamentoEntrada = QStringLiteral("É obrigatório informar a forma de pagamento...");
inline const QString kParcelasMenor = QStringLiteral("Valor das parcelas menor que valor vendido");
inline const QString kParcelasMaior = QStringLiteral("Valor das parcelas maior que valor vendido");
inline const QString kGerarParcelas = QStringLiteral("É Obrigatório Gerar as Parcelas");
inline const QString kModificacaoNaoAutorizada = QStringLiteral("Modificação não autorizada para este usuário");
// Guards of this shop's own: a plan of nothing, or of no instalment, would
// leave the save nothing to share the commissions by.
inline const QString kNadaAParcelar =
    QStringLiteral("Não há valor a parcelar: o Total Geral, menos o Recebido e a Entrada, é zero.");
inline const QString kNumeroParcelasInvalido = QStringLiteral("Informe o número de parcelas (de 1 a 120).");
inline const QString kParcelasSemValor = QStringLiteral("A soma das parcelas é zero: gere as parcelas novamente.");

// The largest number of instalments a plan takes.
constexpr int kMaxParcelas = 120;
// The sold value and the plan may differ by this much (a cent).
inline const kit::text::Money kToleranciaParcelas = kit::text::Money::fromCents(1);

struct PlanRequest {
    kit::text::Money grandTotal;   // "Total Geral:"
    kit::text::Money received;     // "Recebido:"
    kit::text::Money downPayment;  // "Entrada:"
    int count = 0;                 // "Nº de Parc.:"
    QDate firstDue;                // "Vcto 1º Parc."
    QDate today;
    bool sameMonth = false;     // "Todas Parc. Vcto. Único"
    bool noRounding = false;    // CONTROLE1 position 13
    double interestPerDay = 0;  // PAR1, percent per day
    double daysFree = 0;        // PAR2, days without interest
};

struct Instalment {
    // PARCELA: "01" … "99"; a plan of 100 or more numbers every instalment
    // with three digits ("001" … "120"), so they read back in order.
    QString number;
    QDate due;
    kit::text::Money value;
};

struct GeneratedPlan {
    kit::text::Money amount;  // what the instalments sum to (interest included)
    std::vector<Instalment> instalments;
};

// The amount left to pay, before interest.
kit::text::Money amountToPay(const PlanRequest& r);

// `amount` with the interest of PAR1 % a day over the days past PAR2 to
// the last due date (D to the first plus 30 a further instalment); plans
// of more than twelve instalments bear none.
kit::text::Money withInterest(kit::text::Money amount, int daysToFirst, int count, double perDay, double daysFree);

// The due dates: the typed day in each month, kept to 28 in February and to
// 30 in April, June, September and November; "Todas Parc. Vcto. Único"
// keeps the month, and the year still turns every twelve instalments.
std::vector<QDate> dueDates(QDate first, int count, bool sameMonth);

// The refusal "Gerar" answers before it changes anything (empty: none).
// `warning` gets "Data de vencimento invalida" for a first due date before
// today, which the shop lets pass. `dateFree`: the user holds right 186 and
// CONTROLE1 position 60 is on; `dueTodayAllowed`: "Vcto. Hoje".
QString checkGenerate(const QString& paymentForm, const PlanRequest& r, bool dateFree, bool dueTodayAllowed,
                      QString* warning);

// The plan (throws std::invalid_argument on a count out of 1 … 120).
GeneratedPlan generatePlan(const PlanRequest& r);

// "Confirmar": the plan against the value sold.
struct PlanConfirmInput {
    kit::text::Money instalments;  // the sum of the user's instalments
    kit::text::Money downPayment;
    kit::text::Money grandTotal;
    kit::text::Money received;
    QString paymentForm;
    bool refuseAbove = false;  // CONTROLE1 position 29 "Não autorizar soma das parc. > pedido"
    bool editing = false;      // a document is being edited (VendaModo set, not "0")
    int rows = 0;              // the user's instalment rows
};
struct PlanConfirmResult {
    QString refusal;          // shown; the panel stays open
    QString warning;          // shown; the confirmation goes on
    bool enableSave = false;  // "&Gravar" enabled, the client fixed
};
PlanConfirmResult checkConfirm(const PlanConfirmInput& in);

}  // namespace sales
