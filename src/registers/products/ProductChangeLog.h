// The history of a changed catalogue item lists every composition value with
// what it held before and after the change, one line each, in a fixed order,
// changed or not, so whoever reads the history sees the whole price at once.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace registers {

// `before` and `after` give a column's stored and new value (null = none).
QString productChangeList(const std::function<QVariant(const QString&)>& before,
                          const std::function<QVariant(const QString&)>& after);

// The whole history texts of the catalogue register.
QString productIncludedText(const QString& code, const QString& description);
QString productChangedText(const QString& code, const QString& description, const QString& changeList);
QString productDeletedText(const QString& code, const QString& description);

inline const QString kHistProdutos = QStringLiteral("Cadastros - Tabela de Produtos");

}  // namespace registers
