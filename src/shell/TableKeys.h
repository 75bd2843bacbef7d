// Keys of the tables that the shop's forms numbered as "the largest key plus
// one" (the newer forms, and older programs that may still write into the
// same database). Every seat of this program takes them from a generator,
// atomically, kept above the rows already there, so two seats never take
// the same key and a growing table is never read whole to number a row.
#pragma once

#include <QList>
#include <QString>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace shell {

struct TableKey {
    QString generator;
    QString table;
    QString column;
};

inline const TableKey kClientesKey{QStringLiteral("GEN_CLIENTES_ID"), QStringLiteral("CLIENTES"),
                                   QStringLiteral("CLI_NUMERO")};
inline const TableKey kFornecedoresKey{QStringLiteral("GEN_FORNECEDORES_ID"), QStringLiteral("FORNECEDORES"),
                                       QStringLiteral("CODIGO")};
inline const TableKey kCentroCustoKey{QStringLiteral("GEN_CENTROCUSTO_ID"), QStringLiteral("CENTROCUSTO"),
                                      QStringLiteral("CCUCODIGO")};
inline const TableKey kPagarCentroCustoKey{QStringLiteral("GEN_PAGARCENTROCUSTO_ID"),
                                           QStringLiteral("PAGARCENTROCUSTO"), QStringLiteral("PCCCODIGO")};
inline const TableKey kFormaPgtoKey{QStringLiteral("GEN_TABDESH_ID"), QStringLiteral("TABDESH"),
                                    QStringLiteral("CODIGO")};
inline const TableKey kPlanoContasKey{QStringLiteral("GEN_TABDES_ID"), QStringLiteral("TABDES"),
                                      QStringLiteral("CODIGO")};
inline const TableKey kPlanoReceitaKey{QStringLiteral("GEN_TABREC_ID"), QStringLiteral("TABREC"),
                                       QStringLiteral("CODIGO")};
inline const TableKey kHistoricoKey{QStringLiteral("GEN_HISTORICO_ID"), QStringLiteral("HISTORICO"),
                                    QStringLiteral("HISCODIGO")};
inline const TableKey kCompraKey{QStringLiteral("GEN_COMPRA_ID"), QStringLiteral("COMPRA"),
                                 QStringLiteral("COMCODIGO")};
inline const TableKey kReciboKey{QStringLiteral("GEN_RECIBO_ID"), QStringLiteral("RECIBO"), QStringLiteral("NUMERO")};

// Every table numbered that way.
const QList<TableKey>& numberedTables();

// The next key of the table (kit::db::takeKeyAbove).
qint64 takeKey(kit::db::Transaction& tr, const TableKey& key);

// At the start of the program: each generator exists (a database made by
// an older program lacks the newer ones) and stands at the table's largest
// key, so that no number of a deleted row is handed out again. Generators
// are only ever raised. A missing generator is made in a transaction of its
// own; throws kit::db::DbError.
void keepTableKeysAbove(kit::db::Database& db);

}  // namespace shell
