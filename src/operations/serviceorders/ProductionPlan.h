// "Gerar - P C P": the production plan of a loaded service order, one PCP
// header with its PCP1 lines (sawing of the raw material, the services to
// execute) built from the user's scratch items. The O.S. is marked "PCP"
// first, in the same transaction as the plan: a second seat generating the
// same plan meets that row's lock and is refused; a failure leaves neither
// the mark nor the plan. Under that lock the O.S.'s items must still be
// what the editor loaded: a plan built from a copy another seat's save
// changed since would miss an added service or plan a removed one.
#pragma once

#include "operations/serviceorders/OsVersion.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>

namespace operations::serviceorders {

inline const QString kPcpJaGerado = QStringLiteral("Já foi gerado PCP para esta O.S.");
inline const QString kConfirmaPcp = QStringLiteral("Confirma Gerar o PCP?");
inline const QString kPcpGerado = QStringLiteral("PCP Gerado com sucesso");

enum class PlanOutcome { Generated, AlreadyThere, Declined };

struct PlanResult {
    PlanOutcome outcome = PlanOutcome::Declined;
    int pcp = 0;    // PCP.CODIGO
    int lines = 0;  // PCP1 rows
};

// The sawing quantity of a raw-material piece: its area, or with
// CONTROLE1 67 the edge metres (COMPRIMENTO × 2 + LARGURA × 2) × QTDE.
double sawingQuantity(double qtde, double qtdeM2, double comprimento, double largura, bool linearMetres);

// SERVICO of a service line: the product code as a number, an added item's
// without its "99999" prefix; null when it is no number that fits.
QVariant serviceCodeOf(const QString& codProduto);

class ProductionPlan {
public:
    explicit ProductionPlan(registers::Context ctx) : ctx_(std::move(ctx)) {}
    // `loaded`: the O.S. as stored when the editor loaded it. Refused with
    // kit::db::RowChangedError, writing nothing, when its items changed
    // since, or when the O.S. is gone.
    PlanResult generate(int codigo, int user, const QDate& today, const OsVersion& loaded);

private:
    registers::Context ctx_;
};

}  // namespace operations::serviceorders
