// The cash-book listings: "Seleciona Movimentação Financeira" (the period's
// postings within a range of amounts, on the debit, the credit or either
// column) and "Relação de Lançamentos de Créditos" (the period's postings of
// one revenue code, receipts and payments alike).
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace finance::maintenance {

enum class AmountSide { Either, Debit, Credit };

struct AmountRange {
    kit::text::Money low;
    kit::text::Money high;
};

// Both bounds typed as amounts ("1.234,56"); otherwise the refusal.
inline const QString kInformeFaixa = QStringLiteral("Informe a faixa de valores (De e Até).");
std::optional<AmountRange> parseAmountRange(const QString& low, const QString& high);

// :d1, :d2, :lo, :hi.
QString amountListSql(AmountSide side);
QVariantMap amountListParams(const QDate& from, const QDate& to, const AmountRange& r);

// The revenue code of a description of TABREC; nothing when none has it.
inline const QString kReceitaInexistente = QStringLiteral("Receita não encontrada.");
std::optional<QString> revenueCode(kit::db::Transaction& tr, const QString& descri);
// :d1, :d2, :p.
inline const QString kRevenuePostingsSql =
    QStringLiteral("select * from CAIXA where DTLAN >= :d1 and DTLAN <= :d2 and PLCON = :p order by DTLAN, CODIGO");

}  // namespace finance::maintenance
