// The rules of the service-group register that hold without its window.
#pragma once

#include <QString>

namespace registers {

inline const QString kIndiceML =
    QStringLiteral("Quando a unidade for = ML, então o indice tem que ser maior que 0-Zero");

// Something measured in linear metres ("ML") is priced as a share of its
// material, so it needs an index above zero (a service group, a module title).
bool linearUnitIndexAccepted(const QString& unit, double index);
// A service group's check, except for the firm whose prices work without the
// index (90.000.002/0001-02).
bool servicoIndexAccepted(const QString& unit, double index, const QString& companyCnpj);

// The history texts of the register (place "Cadastros - Grupos de Serviços").
QString servicoSavedText(const QString& cadastroModo, const QString& code, const QString& description);
QString servicoDeletedText(const QString& codeBox, const QString& indexBox);

}  // namespace registers
