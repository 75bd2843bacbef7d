// Small tools over the sales tables: the correction of item dates to their
// order's date, the pieces sold per counted service group, the slabs sold
// from one batch.
#pragma once

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::sales {

// Sets the DATA of every item of an order to the order's date wherever one
// item disagrees (every item is checked, not only the first). Returns one
// line per corrected order: "Pedido n.: ... -  DATA MOV: ... - DATA ITENS ...
// - DESCR.: ...". One transaction. `walking`, when given, is told of every
// order as it is walked: how many so far, how many in all, its date.
using OrderWalk = std::function<void(int done, int total, const QDate& orderDate)>;
QStringList correctItemDates(kit::db::Database& db, const OrderWalk& walking = {});

// Pieces sold per service group marked "X", in code order (rows SERVICO,
// QTDE); groups with no item in the period get no row. No marked group:
// nothing and `noGroups` set.
QVector<QVariantMap> piecesPerService(kit::db::Transaction& tr, const QDate& from, const QDate& to, bool& noGroups);

// The slabs and offcuts of a batch sold in the period (STATUS "2").
QVector<QVariantMap> slabsSold(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& batch);

inline const QString kSemServicos = QStringLiteral("A Tabela de Serviços não Foi Atualizada");
inline const QString kLoteObrigatorio =
    QStringLiteral("O preenchimento do Número do Lote é obrigatório para pesquisa...");
inline const QString kLoteInvalido = QStringLiteral("Informe o Número do Lote com algarismos.");
inline const QString kRelatorioSemDados = QStringLiteral("Relatório sem dados, efetue uma Pesquisa primeiro...");

}  // namespace reports::sales
