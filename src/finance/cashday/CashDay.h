// The cash day (CA_CAIXA): opened before the day's postings and closed after
// them where the installation works with it. One row per date (a unique key
// keeps two seats from opening the same day twice) and at most one day open.
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace finance::cashday {

using kit::text::Money;

inline const QString kPossuiCaixa = QStringLiteral("Possui caixa para este dia");
inline const QString kConfirmaAbertura = QStringLiteral("Confirma a abertura deste caixa?");
inline const QString kSemFechamento = QStringLiteral("Não possui fechamento para esta data");
inline const QString kConfirmaFechamento = QStringLiteral("Confirma o fechamento deste caixa?");
// "Possui caixa aberto do dia  dd/mm/yyyy  É necessário fechar este caixa"
QString openDayMessage(const QDate& open);

// The whole cash book up to and including `day`, every account together:
// the credits less the debits (transfers cancel out).
Money balanceOf(kit::db::Transaction& tr, const QDate& day);

class CashDay {
public:
    explicit CashDay(registers::Context ctx) : ctx_(std::move(ctx)) {}
    // Shows the day's balance: called once the checks pass, before the
    // question, so the user confirms the figure on screen.
    using ShowBalance = std::function<void(const Money&)>;
    // "Confirma" of the opening. True when the day was opened.
    bool open(const QDate& day, const ShowBalance& show = {});
    // "Confirma" of the closing.
    bool close(const QDate& day, const ShowBalance& show = {});

private:
    registers::Context ctx_;
};

}  // namespace finance::cashday
