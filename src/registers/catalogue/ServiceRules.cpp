/*
 * Checks the index that goes with a unit and words the history of service groups. The check is
 * split so that the plain "ML" rule can also be used without the firm's exception.
 */
#include "registers/catalogue/ServiceRules.h"

#include "registers/pattern/History.h"

namespace registers {

bool linearUnitIndexAccepted(const QString& unit, double index)
{
    // "ML" with 0 is refused, "ML" with 0.01 passes, and another unit passes even with 0.
    return unit != QLatin1String("ML") || index > 0;
}

bool servicoIndexAccepted(const QString& unit, double index, const QString& companyCnpj)
{
    // The firm is tested first, so for it the unit and index are not looked at.
    return companyCnpj == QLatin1String("90.000.002/0001-02") || linearUnitIndexAccepted(unit, index);
}

QString servicoSavedText(const QString& cadastroModo, const QString& code, const QString& description)
{
    return savedHistoryText(
        cadastroModo, QStringLiteral("Inclusão no cadastro de grupos de serviços - Serviço incluido: "),
        QStringLiteral("Alteração no cadastro de grupos de serviços - Serviço alterado: "), code, description);
}

QString servicoDeletedText(const QString& codeBox, const QString& indexBox)
{
    return QStringLiteral("Exclusão no cadastro de grupos de serviços -  - Serviço excluído: ") + codeBox +
           QLatin1Char('-') + indexBox + QLatin1Char('.');
}

}  // namespace registers
