/*
 * Turns the facts of a document into a print plan without touching the form or the database.
 * planDispatch settles the Corvale firm first, then picks the main layout through chooseLayout and
 * adds the summary and companions under their own switches.
 */
#include "printing/dispatch/LayoutChoice.h"

namespace printing {

std::optional<QString> chooseLayout(std::span<const LayoutRule> table, const DispatchFacts& facts)
{
    for (const LayoutRule& rule : table) {
        bool match = false;
        switch (rule.test) {
        case LayoutRule::Test::Box6: match = facts.box6; break;
        case LayoutRule::Test::Company: match = facts.cnpj == QLatin1String(rule.cnpj); break;
        case LayoutRule::Test::Matrix: match = facts.matrix; break;
        // Both ends count: model 7 matches a row from 1 to 7, while 0 or 8 falls through to the
        // next row.
        case LayoutRule::Test::Model: match = facts.model >= rule.modelFrom && facts.model <= rule.modelTo; break;
        }
        if (match)
            return QString::fromLatin1(rule.layout);
    }
    return std::nullopt;
}

DispatchPlan planDispatch(const DispatchFacts& facts)
{
    DispatchPlan plan;
    // btCorvaleClick clears the CNPJ before planning, so its own call gets past this return and
    // still receives the companions.
    if (facts.cnpj == printfirms::kCorvale) {
        plan.refused = !facts.box6;
        plan.handOff = facts.box6;
        return plan;
    }
    plan.buildTables = facts.pedido;
    if (facts.pedido) {
        // The two tables differ in length, so both are converted to a span to give the choice one
        // type.
        plan.mainLayout = chooseLayout(
            facts.order ? std::span<const LayoutRule>(kOrderLayouts) : std::span<const LayoutRule>(kBudgetLayouts),
            facts);
        plan.checkReport = facts.order && facts.conferencia;
    }
    if (facts.summaryRight && facts.resumo)
        plan.summaryMode = facts.cnpj == printfirms::kResumoSimples ? QStringLiteral("2") : facts.resumoModo;
    if (facts.order) {
        if (facts.checkL && facts.labour)
            plan.companions << QStringLiteral("TF_Check_L");
        if (facts.contrato)
            plan.companions << QStringLiteral("TF_Normas");
        if (facts.forma)
            plan.companions << QStringLiteral("TF_Conven");
        if (facts.odProducao)
            plan.companions << QStringLiteral("TF_Contpro");
    }
    return plan;
}

}  // namespace printing
