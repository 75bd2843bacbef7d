// A receipt ("Emissão de Recibos"): a numbered document by which the shop
// declares it received an amount from a client for a stated reason. It is
// typed freely, tied to no order or instalment, and moves no money; it is
// kept as one row of RECIBO with the amount in figures and in words.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace finance::receipts {

using kit::text::Money;

inline const QString kCampoObrigatorio = QStringLiteral("Possui Campo Obrigatório Não Informado");
inline const QString kNaoHaRecibo = QStringLiteral("Não há recibo à imprimir");
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");

// The amount in words as the receipt shows it: upper case, line 1 the first
// 70 characters, line 2 the next 70 (anything past 140 is left out).
struct WordLines {
    QString line1, line2;
};
WordLines wordLines(Money amount);
// The two lines back out of RECIBO.VALORE.
WordLines splitWords(const QString& valore);

// The client's two address lines from a CLIENTES row: street, number and,
// when the complement is not null (even when empty), ", " + complement;
// district - city-state.
struct AddressLines {
    QString line1, line2;
};
AddressLines addressLines(const QVariantMap& client);

// "Cidade-UF, 5 de Março de 2024".
QString placeAndDate(const QString& cidade, const QString& estado, const QDate& date);

// One RECIBO row.
struct Receipt {
    int numero = 0;
    QDate data;
    QString historico;  // the whole reason (HISTORICO1; HISTORICO keeps its first 200)
    QString valore;     // word line 1 followed by word line 2
    Money valor;
    int codcli = 0;
    QString cliente, endereco1, endereco2, emitente, cpfCnpj, usuario, cliCpf;
};

Receipt receiptFromRow(const QVariantMap& row);
std::optional<Receipt> readReceipt(kit::db::Transaction& tr, int numero);

// "Gravar": takes the next number (two seats never share one) and writes the
// row in one transaction, texts cut to their columns. Returns the number, or
// nothing when the save failed ("Houve erro na gravação!" shown, nothing
// written).
std::optional<int> saveReceipt(kit::db::Database& db, Receipt r);

// "Excluir": deletes receipt `numero` in one transaction; false when it
// failed ("Houve erro na exclusão!" shown, with why when another seat
// deleted it meanwhile).
bool deleteReceipt(kit::db::Database& db, int numero);

}  // namespace finance::receipts
