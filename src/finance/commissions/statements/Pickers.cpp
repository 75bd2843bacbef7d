/*
 * Builds the descriptions of the two search dialogs in which a payee is chosen. Each function
 * starts from the shared simple search with the query that fills the list, then sets a second
 * query for typed text and the button's caption. Both queries carry the same row filter, so typing
 * cannot bring up a row that the list leaves out.
 */
#include "finance/commissions/statements/Pickers.h"

namespace finance::commissions::statements {

registers::SearchSpec pesqvenSearch(const QString& mode)
{
    // Only "2" selects sector 6; any other mode, an empty one included, falls back to sector 1.
    const QString setor = mode == QStringLiteral("2") ? QStringLiteral("6") : QStringLiteral("1");
    registers::SearchSpec spec = registers::simpleSearch(
        QStringLiteral("TF_Pesqven"), QStringLiteral("Pesquisa de Vendedor"), QStringLiteral("FUNCIONARIOS"),
        QStringLiteral("NOME"), QStringLiteral("NOME"),
        QStringLiteral("Select * from Funcionarios Where Setor = '%1' Order By NOME").arg(setor),
        {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
         {QStringLiteral("NOME"), QStringLiteral("NOME"), 300}});
    // setor is captured by value because the lambda is kept in the returned spec after this
    // function ends. Only %1 is filled in here; :N stays a query parameter.
    spec.typedSql = [setor](int) {
        return QStringLiteral("SELECT * FROM FUNCIONARIOS WHERE SETOR = '%1' AND UPPER(NOME) LIKE :N Order By NOME")
            .arg(setor);
    };
    spec.searchButton = QStringLiteral("&Pesquisa");
    return spec;
}

registers::SearchSpec pesqarqui1Search()
{
    registers::SearchSpec spec =
        registers::simpleSearch(QStringLiteral("TF_Pesqarqui1"), QStringLiteral("Pesquisa de Arquiteto"),
                                QStringLiteral("ARQUITETO"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("Select * from Arquiteto where INATIVO is null Order By Descricao"),
                                {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                                 {QStringLiteral("DESCRICAO"), QStringLiteral("NOME"), 300}});
    spec.typedSql = [](int) {
        // A row counts as active only while INATIVO is null, so any stored value hides the
        // architect.
        return QStringLiteral(
            "SELECT * FROM ARQUITETO WHERE UPPER(DESCRICAO) LIKE :N and INATIVO is null Order By DESCRICAO");
    };
    spec.searchButton = QStringLiteral("&Pesquisa");
    return spec;
}

}  // namespace finance::commissions::statements
