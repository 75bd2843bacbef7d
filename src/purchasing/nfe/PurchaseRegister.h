// The purchases register of received NF-e ("Compras"): one COMPRA row per
// supplier invoice, no items. The list's search, and the dialog's save and
// the list's deletion, each one transaction with its history line.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace kit::db {
class Database;
class DataSet;
class Transaction;
}  // namespace kit::db

namespace purchasing::nfe {

inline const QString kHistoricoCompras = QStringLiteral("Compras");

struct PurchaseSearch {
    int tipoData = 0;  // 0 "Data NFe" (also nothing chosen), 1 "Lançamento"
    QDate de, ate;
    QString fornecedor;  // part of the issuer's name
    QString documento;   // the NF-e number, as typed
    int ordem = 0;       // "Pesquisa Organizada por"
};

struct Statement {
    QString sql;
    QVariantMap params;
};

// The list's statement. The document must be a whole number: nullopt
// otherwise (the form tells the user).
std::optional<Statement> searchStatement(const PurchaseSearch& s);

// Saves the dialog's columns (COMPRA's own names): a new row when `codigo`
// is empty (its key taken atomically), else the row of that key. The history
// line is written in the same transaction, after the row. Returns the key.
int savePurchase(kit::db::Database& db, const QString& user, std::optional<int> codigo, const QVariantMap& values);

// A stored purchase as the dialog read it, altered by the columns changed
// over the row as read: another seat's change to a column not typed here is
// kept, and one to a column typed here refuses the save (RowChangedError,
// "Este registro foi alterado por outro usuário..."), as does a row deleted
// meanwhile; nothing is written then, and the next save is refused the same
// way until the dialog is opened again. Nothing is held while the user types.
class PurchaseRecord {
public:
    PurchaseRecord(kit::db::Database& db, int codigo);
    ~PurchaseRecord();
    // Writes `values` (the dialog's columns) and the history line in one
    // transaction.
    void save(const QString& user, const QVariantMap& values);

private:
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> row_;
    int codigo_;
};

// Deletes the row with its history line, in one transaction.
void deletePurchase(kit::db::Database& db, const QString& user, int codigo);

// The columns the dialog edits (everything but the key).
const QStringList& editableColumns();

}  // namespace purchasing::nfe
