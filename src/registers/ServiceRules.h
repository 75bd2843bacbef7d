// The rules of the service-group register that hold without its window.
#pragma once

#include <QString>

namespace registers {

inline const QString kIndiceML =
    QStringLiteral("Quando a unidade for = ML, então o indice tem que ser maior que 0-Zero");

// A group measured in linear metres ("ML") needs an index above zero, except
// for the firm whose prices work without it (90.000.002/0001-02).
bool servicoIndexAccepted(const QString& unit, double index, const QString& companyCnpj);

// The history texts of the register (place "Cadastros - Grupos de Serviços").
QString servicoSavedText(const QString& cadastroModo, const QString& code, const QString& description);
QString servicoDeletedText(const QString& codeBox, const QString& indexBox);

}  // namespace registers
