// Cost centres and categorisation accounts (CENTROCUSTO): level 0 holds the
// categorisation accounts, levels 1, 2, ... the cost centres, each level one
// independent way of classifying a payable (a payable carries at most one
// centre per level, through PAGARCENTROCUSTO). The registers list, save and
// delete them here; every typed value is a bound parameter.
#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace finance::costcentres {

enum class Kind {
    Account,  // "Conta de Categorização", level 0
    Centre,   // "Centro de Custo", level 1 and above
};

inline const QString kUsadaConta =
    QStringLiteral("Conta de Categorização usada em Lançamento, não é possível Excluir...");
inline const QString kUsadoCentro = QStringLiteral("Centro de Custo usado em Lançamento, não é possível Excluir...");
inline const QString kExcluirConta = QStringLiteral("Deseja realmente Excluir esse Lançamento?");
inline const QString kExcluirCentro = QStringLiteral("Deseja realmente Excluir essa Conta?");
inline const QString kNadaSelecionado = QStringLiteral("Nenhum Lançamento selecionado, não é possível Excluir...");

// "Campo Descrição, deve ser preenchido obrigatoriamente..."
QString requiredField(const QString& caption);

struct CentreSearch {
    Kind kind = Kind::Centre;
    QString descricao;           // contained anywhere
    std::optional<int> nivel;    // "Nível" ticked: only that level
    bool byDescription = false;  // "Descrição" instead of "Nível + Descrição"
};

struct Statement {
    QString sql;
    QVariantMap params;
};

Statement listStatement(const CentreSearch& s);

// The largest level in the table (0 when there is no cost centre).
int largestLevel(kit::db::Database& db);

struct Centre {
    int codigo = 0;  // 0: a new row
    QString descricao;
    int nivel = 0;
};

// "Não é possível mudar o Nível: a Conta a Pagar de ACME - Documento: NF1 -
// Parcela: 1/2 já tem o Centro de Custo LOJA no Nível 2..."
QString levelTaken(int nivel, const QString& fornecedor, const QString& documento, const QString& parcela,
                   const QString& outro);

// Writes the row in one transaction: a new one takes its key from the
// table's generator (never the largest key read and written back).
// Returns the key. A changed level that a payable carrying the centre
// already has through another centre is refused (ledger::Refused with
// levelTaken), nothing written.
int save(kit::db::Database& db, const Centre& c);

// Whether a payable that still exists is linked to the centre.
bool inUse(kit::db::Transaction& tr, int codigo);
bool inUse(kit::db::Database& db, int codigo);

// Deletes the centre unless a payable carries it by then (checked in the
// deleting statement itself); false when it was in use.
bool remove(kit::db::Database& db, int codigo);

}  // namespace finance::costcentres
