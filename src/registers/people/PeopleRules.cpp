/*
 * Holds the sector lists, the tests for particular companies and the history texts of the employee
 * and architect registers. The history functions only supply the wording; savedHistoryText() and
 * historyText() put it together.
 */
#include "registers/people/PeopleRules.h"

#include "registers/pattern/History.h"

namespace registers {

// Runs parallel to setorCaptions(), eleven entries each: code "A" at index 7 is "Frota". An entry
// added, removed or moved in one list must be changed in the other too.
const QStringList& setorCodes()
{
    static const QStringList codes{"1", "2", "3", "4", "5", "6", "7", "A", "B", "C", "D"};
    return codes;
}

const QStringList& setorCaptions()
{
    static const QStringList captions{"Vendas",  "Produção", "Financeiro", "Gerência",   "Colocação",  "Medição",
                                      "Inativo", "Frota",    "Logística",  "Manutenção", "Operacional"};
    return captions;
}

// The text is compared exactly, so the CNPJ must come with its dots, slash and dash; digits alone
// never match.
bool commissionIndexFirm(const QString& companyCnpj)
{
    static const QStringList firms{"90.000.002/0001-02", "90.000.003/0001-03", "90.000.004/0001-04",
                                   "90.000.005/0001-05", "90.000.006/0001-06", "90.000.007/0001-07"};
    return firms.contains(companyCnpj);
}

// This company is also in the list of commissionIndexFirm(), so both tests hold for it.
bool majorationIndexFirm(const QString& companyCnpj)
{
    return companyCnpj == QLatin1String("90.000.005/0001-05");
}

QString funcionarioSavedText(const QString& cadastroModo, const QString& code, const QString& name)
{
    return savedHistoryText(
        cadastroModo, QStringLiteral("Inclusão no cadastro de Funcionários - Inclusão do Funcionário: "),
        QStringLiteral("Alteração no cadastro de Funcionários - Alteração do Funcionário: "), code, name);
}

// Passes funcao where the saved text passes the name.
QString funcionarioDeletedText(const QString& code, const QString& funcao)
{
    return historyText(QStringLiteral("Exclusão no cadastro de funcionários - Funcionário excluído: "), code, funcao);
}

QString arquitetoSavedText(const QString& cadastroModo, const QString& code, const QString& name)
{
    return savedHistoryText(cadastroModo, QStringLiteral("Inclusão no cadastro de Arquiteto - Inclusão do Arquiteto: "),
                            QStringLiteral("Alteração no cadastro de Arquiteto - Alteração do Arquiteto: "), code,
                            name);
}

QString arquitetoDeletedText(const QString& code, const QString& uf)
{
    return historyText(QStringLiteral("Exclusão no cadastro de arquiteto - Arquiteto excluído: "), code, uf);
}

}  // namespace registers
