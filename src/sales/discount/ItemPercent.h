// A percentage pushed into the item rows themselves (X_MOVITEMP of the
// user): the document's discount spread over every item ("Preparação"), or
// a discount or surcharge for every row of one material. The unit price is
// kept to the cent, as the box it passed through kept it; the item total and
// the service surcharge are lowered (a negative percentage raises them).
#pragma once

#include <QList>
#include <QString>

namespace kit::db {
class Transaction;
}

namespace sales {

inline const QString kConfirmaRatear =
    QStringLiteral("Confirma ratear o desconto para todos os itens (ESTA OPERAÇÃO É IRREVERSÍVEL)");
inline const QString kConfirmaDescontoMaterial =
    QStringLiteral("Confirma efetuar o desconto/acréscimo [PARA ESTE MATERIAL]");

// Every item of the user whose kind sorts before "5". Not committed.
// Returns the rows changed.
int spreadDiscount(kit::db::Transaction& tr, int user, double percent);

// Every item of the user whose product code is `productCode`; their brand
// (MARCA) is kept. Not committed. Returns the rows changed.
int materialPercent(kit::db::Transaction& tr, int user, const QString& productCode, double percent);

// The items of the user with the keys (COD1) given. Not committed. Returns
// the rows changed.
int keyedItemsPercent(kit::db::Transaction& tr, int user, const QList<qint64>& keys, double percent);

}  // namespace sales
