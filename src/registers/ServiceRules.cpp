#include "registers/ServiceRules.h"

namespace registers {

bool servicoIndexAccepted(const QString& unit, double index, const QString& companyCnpj)
{
    if (companyCnpj == QLatin1String("90.000.002/0001-02"))
        return true;
    return unit != QLatin1String("ML") || index > 0;
}

QString servicoSavedText(const QString& cadastroModo, const QString& code, const QString& description)
{
    if (cadastroModo == QLatin1String("1"))
        return QStringLiteral("Inclusão no cadastro de grupos de serviços - Serviço incluido: ") + code
               + QStringLiteral(" - ") + description + QLatin1Char('.');
    if (cadastroModo == QLatin1String("2"))
        return QStringLiteral("Alteração no cadastro de grupos de serviços - Serviço alterado: ") + code
               + QStringLiteral(" - ") + description + QLatin1Char('.');
    return {};
}

QString servicoDeletedText(const QString& codeBox, const QString& indexBox)
{
    return QStringLiteral("Exclusão no cadastro de grupos de serviços -  - Serviço excluído: ") + codeBox
           + QLatin1Char('-') + indexBox + QLatin1Char('.');
}

}  // namespace registers
