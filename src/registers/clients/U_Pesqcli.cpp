/*
 * Builds the SQL texts that find clients and describes the client search dialog. Both builders
 * take their optional price-mark condition from one helper and sort by name; the typed one also
 * turns the chosen search column into a field name. The dialog's description carries the builders
 * as callbacks, so the SQL is made on request, and there without a price-mark restriction.
 */
#include "registers/clients/U_Pesqcli.h"

namespace registers {

namespace {

QString column(ClientSearchBy by)
{
    switch (by) {
    case ClientSearchBy::Numero: return QStringLiteral("Cli_Numero");
    case ClientSearchBy::Nome: return QStringLiteral("Cli_Nome");
    case ClientSearchBy::Telefone: return QStringLiteral("Cli_Telefone");
    case ClientSearchBy::Celular: return QStringLiteral("Cli_Celular");
    case ClientSearchBy::Cidade: return QStringLiteral("Cli_Cidade");
    case ClientSearchBy::Cpf: return QStringLiteral("Cli_CPF");
    case ClientSearchBy::Bairro: return QStringLiteral("Cli_BAIRRO");
    }
    // Reached only by a value outside the enum, which a cast from an option number can produce;
    // the name column is then searched.
    return QStringLiteral("Cli_Nome");
}

// Gives the bare condition, without WHERE or AND, since the two builders join it differently; an
// empty text means no restriction.
QString restriction(SpecialTable which)
{
    switch (which) {
    case SpecialTable::Special: return QStringLiteral("T_ESP = 'X'");
    case SpecialTable::Standard: return QStringLiteral("T_ESP IS NULL");
    case SpecialTable::Any: break;
    }
    return {};
}

}  // namespace

QString clientListSql(SpecialTable which)
{
    const QString r = restriction(which);
    return QStringLiteral("Select * from Clientes ") + (r.isEmpty() ? QString() : QStringLiteral("where ") + r + u' ') +
           QStringLiteral("Order By CLI_NOME");
}

QString clientTypedSql(ClientSearchBy by, SpecialTable which)
{
    const QString r = restriction(which);
    // Nome with Special gives: SELECT * FROM CLIENTES WHERE T_ESP = 'X' AND UPPER(Cli_Nome) LIKE
    // :N Order By CLI_NOME.
    return QStringLiteral("SELECT * FROM CLIENTES WHERE ") + (r.isEmpty() ? QString() : r + QStringLiteral(" AND ")) +
           QStringLiteral("UPPER(") + column(by) + QStringLiteral(") LIKE :N Order By CLI_NOME");
}

SearchSpec pesqcliSpec()
{
    SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqcli");
    s.title = QStringLiteral("Pesquisa de Clientes");
    s.label = QStringLiteral("Descrição");
    s.keyField = QStringLiteral("CLI_NUMERO");
    s.columns = {
        {QStringLiteral("CLI_NUMERO"), QStringLiteral("NÚMERO"), 60, {}},
        {QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 240, {}},
        {QStringLiteral("CLI_TELEFONE"), QStringLiteral("TELEFONE"), 100, {}},
        {QStringLiteral("CLI_CELULAR"), QStringLiteral("CELULAR"), 100, {}},
        {QStringLiteral("CLI_CIDADE"), QStringLiteral("CIDADE"), 120, {}},
        {QStringLiteral("CLI_BAIRRO"), QStringLiteral("BAIRRO"), 120, {}},
        {QStringLiteral("CLI_CPF"), QStringLiteral("CPF/CNPJ"), 130, {}},
    };
    // The order must match ClientSearchBy, because typedSql casts the option's index to it: index
    // 5, CPF/CNPJ, becomes Cpf.
    s.options = {QStringLiteral("Número"),  QStringLiteral("Nome"),   QStringLiteral("Telefone"),
                 QStringLiteral("Celular"), QStringLiteral("Cidade"), QStringLiteral("CPF/CNPJ"),
                 QStringLiteral("Bairro")};
    s.initialOption = 1;
    // Choosing another column only changes where the next typing looks.
    s.listOnOption = false;
    s.listSql = [](int) { return clientListSql(); };
    s.typedSql = [](int option) { return clientTypedSql(static_cast<ClientSearchBy>(option)); };
    return s;
}

}  // namespace registers
