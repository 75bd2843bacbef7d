/*
 * Builds the search specifications for the two payee pickers, each with its columns, its listing
 * query and its query for a typed name. The chosen row goes back to PaymentForm::pickPayee, which
 * reads CODIGO and then NOME or DESCRICAO, so those column names must stay in step with it.
 */
#include "finance/commissions/payment/PayeePickers.h"

namespace finance::commissions {

registers::SearchSpec pesqfun1()
{
    registers::SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqfun1");
    s.title = QStringLiteral("Pesquisa de Vendedor");
    s.columns = {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                 {QStringLiteral("NOME"), QStringLiteral("NOME"), 300}};
    // The sector filter stands in both queries; without it in one of them, that one would also
    // offer employees who are not sellers.
    s.listSql = [](int) { return QStringLiteral("SELECT * FROM FUNCIONARIOS WHERE SETOR = '1'"); };
    s.typedSql = [](int) {
        return QStringLiteral("SELECT * FROM FUNCIONARIOS WHERE UPPER(NOME) LIKE :N and SETOR = '1' Order By NOME");
    };
    s.searchButton = QStringLiteral("&Pesquisa");
    return s;
}

registers::SearchSpec pesqarqui()
{
    registers::SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqarqui");
    s.title = QStringLiteral("Pesquisa de Arquiteto");
    s.columns = {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("NOME"), 300}};
    s.listSql = [](int) { return QStringLiteral("Select * from Arquiteto Order By Descricao"); };
    s.typedSql = [](int) {
        return QStringLiteral("SELECT * FROM ARQUITETO WHERE UPPER(DESCRICAO) LIKE :N Order By DESCRICAO");
    };
    s.searchButton = QStringLiteral("&Pesquisa");
    return s;
}

}  // namespace finance::commissions
