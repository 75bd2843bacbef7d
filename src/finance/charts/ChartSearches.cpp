/*
 * Describes the two searches of the expense chart and runs them. Each run function builds its
 * specification, lets runSearch show the dialog, and reduces the chosen row to its code and
 * description through accountOf.
 */
#include "finance/charts/ChartSearches.h"

namespace finance::charts {

namespace {

ExpenseAccount accountOf(const registers::SearchDialog& dlg)
{
    // A column absent from the row comes out as an empty text, since QVariantMap::value then gives
    // an invalid QVariant.
    const QVariantMap row = dlg.chosenRow();
    return {row.value(QStringLiteral("PLCON")).toString(), row.value(QStringLiteral("DESCRI")).toString()};
}

}  // namespace

registers::SearchSpec pesplan()
{
    registers::SearchSpec s = registers::simpleSearch(
        QStringLiteral("TF_Pesplan"), QStringLiteral("Pesquisa no Plano de Contas"), QStringLiteral("TABDES"),
        QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), QStringLiteral("Select * from TABDES Order By DESCRI"),
        {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
         {QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 380}});
    return s;
}

registers::SearchSpec pesplano()
{
    registers::SearchSpec s = registers::simpleSearch(
        QStringLiteral("TF_Pesplano"), QStringLiteral("Pesquisa no Plano de Contas"), QStringLiteral("TABDES"),
        QStringLiteral("DESCRI"), QStringLiteral("PLCON"), QStringLiteral("Select * from TABDES Order By PLCON"),
        {{QStringLiteral("PLCON"), QStringLiteral("PLCON"), 70},
         {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 380}});
    // This search is keyed by the account code, so the key field is set to PLCON on top of what
    // simpleSearch fills in; pesplan leaves it as it comes.
    s.keyField = QStringLiteral("PLCON");
    return s;
}

std::optional<ExpenseAccount> runPesplan(const registers::Context& ctx, QWidget* parent)
{
    const auto dlg = registers::runSearch(pesplan(), ctx, parent);
    // Without this check an empty list would look like an account with empty texts; runPesplano
    // does return that.
    if (!dlg->hasChoice())
        return std::nullopt;
    return accountOf(*dlg);
}

ExpenseAccount runPesplano(const registers::Context& ctx, QWidget* parent)
{
    // The dialog is a temporary that lives to the end of this statement, so the texts are copied
    // out before it is destroyed.
    return accountOf(*registers::runSearch(pesplano(), ctx, parent));
}

}  // namespace finance::charts
