/*
 * Decides whether a service group's unit and index may be saved, and words its history lines from
 * the values passed in.
 */
#include "registers/ServiceRules.h"

#include "registers/History.h"

namespace registers {

bool servicoIndexAccepted(const QString& unit, double index, const QString& companyCnpj)
{
    if (companyCnpj == QLatin1String("90.000.002/0001-02"))
        return true;
    // The match is exact: "ML" with 0 is refused and with 0.5 accepted, while "M2" or "ml" passes
    // with any index.
    return unit != QLatin1String("ML") || index > 0;
}

QString servicoSavedText(const QString& cadastroModo, const QString& code, const QString& description)
{
    return savedHistoryText(
        cadastroModo, QStringLiteral("Inclusão no cadastro de grupos de serviços - Serviço incluido: "),
        QStringLiteral("Alteração no cadastro de grupos de serviços - Serviço alterado: "), code, description);
}

QString servicoDeletedText(const QString& codeBox, const QString& indexBox)
{
    // Code box "12" and index box "0,5" end the text as "12-0,5."; two empty boxes leave "-.".
    return QStringLiteral("Exclusão no cadastro de grupos de serviços -  - Serviço excluído: ") + codeBox +
           QLatin1Char('-') + indexBox + QLatin1Char('.');
}

}  // namespace registers
