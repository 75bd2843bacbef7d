#include "finance/ClientSearch.h"

namespace finance {

registers::SearchSpec clientSearch(const QString& formName, bool withCpf)
{
    QVector<kit::db::GridColumn> columns{{QStringLiteral("CLI_NUMERO"), QStringLiteral("CODIGO"), 70},
                                         {QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 300}};
    if (withCpf)
        columns.append({QStringLiteral("CLI_CPF"), QStringLiteral("CPF/CNPJ"), 130});
    registers::SearchSpec spec = registers::simpleSearch(
        formName, QStringLiteral("Pesquisa de Clientes"), QStringLiteral("CLIENTES"), QStringLiteral("Cli_Nome"),
        QStringLiteral("CLI_NOME"), QStringLiteral("Select * from clientes Order By CLI_NOME"), columns);
    spec.keyField = QStringLiteral("CLI_NUMERO");
    return spec;
}

}  // namespace finance
