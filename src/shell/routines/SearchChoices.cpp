/*
 * Keeps one replaceable function per search and runs it on request, copying a choice into the
 * caller's SearchChoices. Registration hands back the previous function, so it can be put back
 * later.
 */
#include "shell/routines/SearchChoices.h"

#include "kit/ui/Prompts.h"

#include <utility>

namespace shell {

namespace {

// A local static is built at the first call, so registering does not depend on the order in which
// globals are initialised.
SupplierSearch& supplierSearch()
{
    static SupplierSearch s;
    return s;
}

AccountSearch& accountSearch()
{
    static AccountSearch s;
    return s;
}

void notYetAvailable()
{
    kit::ui::prompts().information(QStringLiteral("Função ainda não disponível nesta versão."));
}

}  // namespace

SupplierSearch registerSupplierSearch(SupplierSearch search)
{
    return std::exchange(supplierSearch(), std::move(search));
}

AccountSearch registerAccountSearch(AccountSearch search)
{
    return std::exchange(accountSearch(), std::move(search));
}

void pesquisaFornecedor(SearchChoices& choices)
{
    if (!supplierSearch()) {
        notYetAvailable();
        return;
    }
    // The first call fetches the stored function, the second shows the dialog.
    if (const auto chosen = supplierSearch()()) {
        choices.CodFornecedor = chosen->codigo;
        choices.NomeFornecedor = chosen->razao;
    }
}

void pesquisaPlanoContas(SearchChoices& choices)
{
    if (!accountSearch()) {
        notYetAvailable();
        return;
    }
    if (const auto chosen = accountSearch()()) {
        choices.CodPlanoContas = chosen->plcon;
        choices.DescPlanoContas = chosen->descri;
    }
}

}  // namespace shell
