// "Alterar Lançamentos de Caixa" (master users): a cash-book posting's date,
// histories and document are corrected, or the posting is moved to another
// account. Neither touches the journals, the amounts, the chart code or a
// balance: after a move the balance correction utility sets both accounts'
// balances from their postings.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kit::db {
class DataSet;
}

namespace finance::maintenance {

enum class CashSearch { Hist, Hist1, Numd };
enum class CashOrder { Data, Codigo, Banco, Conta, Documento, PlanoContas };

// The postings of the period (:d1, :d2) whose searched column holds the
// text (:N, upper-cased between "%"), or every one of the period when the
// text is blank; in the chosen order.
QString cashListSql(CashSearch in, bool withText, CashOrder order);
QVariantMap cashListParams(const QDate& from, const QDate& to, const QString& text);

// The new values; an empty one leaves its column as it is.
struct CashCorrection {
    QDate dtlan;
    QString hist;
    QString hist1;
    QString numd;
};

// Puts the current row of `ds` in editing with the new values; the caller
// posts and commits.
void applyCorrection(kit::db::DataSet& ds, const CashCorrection& c);
void applyAccount(kit::db::DataSet& ds, const QString& banco, const QString& conta);

// "Confirma" of an account move with no account picked in "Para Conta:".
inline const QString kEscolhaConta = QStringLiteral("Selecione a conta em \"Para Conta:\".");

inline const QString kCorrecaoSaldos =
    QStringLiteral("É necessário ir na opção Utilitários -> Correção de Saldos\nExecute a operação");

}  // namespace finance::maintenance
