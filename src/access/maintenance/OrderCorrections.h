// The small repairs of the sales documents and their service orders that the
// SQL console's buttons open: the service-order mark of the order items, the
// gaps in the document numbers, the products without a sale price filled
// from the latest price they were sold at. Each run that writes is one
// transaction, committed at its end.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace kit::db {
class Database;
}

namespace admin::maintenance {

using Progress = std::function<void(int done, int total)>;

// The service-order marking run the database refuses: these words, then why;
// no item is marked.
inline const QString kErroGravacaoMarcas = QStringLiteral("Houve erro na gravação!");

// "Informar Itens das Ordens de Serviços nos Pedidos.": the order items the
// listed service-order items come from (their COD_ITEM) get the mark "G"
// when their OS is empty; a mark already there stays. Returns the items
// marked.
int markServiceOrderItems(kit::db::Database& db, const QVariantList& orderItems, const Progress& progress = {});

// "Lista numeros de codigos inexistentes no Movimento": the numbers from
// `start` to `end` with no document, each line the number and how many were
// missing so far ("3  -  1"). A start above the end lists nothing.
QStringList codeGaps(kit::db::Database& db, int start, int end);

// "Correção de Preço Unitario": the user's work rows (X_MOVITEMP, kept apart
// from the user's budget items) rebuilt with one row per product sold since
// 01.01.2019 at the price of its latest item; then every product whose sale
// price is exactly 0 takes that price. Returns the products priced.
int fillZeroPrices(kit::db::Database& db, int userNumber, const Progress& progress = {});

}  // namespace admin::maintenance
