#include "finance/cashday/CashDay.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <QDebug>

namespace finance::cashday {

using kit::db::Transaction;
using kit::ui::prompts;

QString openDayMessage(const QDate& open)
{
    return QStringLiteral("Possui caixa aberto do dia  %1  É necessário fechar este caixa")
        .arg(kit::text::formatDate(open));
}

Money balanceOf(Transaction& tr, const QDate& day)
{
    const QVariant v = kit::db::scalar(
        tr, QStringLiteral("select coalesce(sum(CREDI), 0) - coalesce(sum(DEBIT), 0) from CAIXA where DTLAN <= :d"),
        {{QStringLiteral("d"), day}});
    return Money::fromVariant(v);
}

bool CashDay::open(const QDate& day, const ShowBalance& show)
{
    Transaction tr(ctx_.database());
    const QVariantMap d{{QStringLiteral("d"), day}};
    if (kit::db::scalar(tr, QStringLiteral("select count(*) from CA_CAIXA where DTABE = :d"), d).toInt() > 0) {
        prompts().information(kPossuiCaixa);
        return false;
    }
    const QVariant open = kit::db::scalar(tr, QStringLiteral("select first 1 DTABE from CA_CAIXA where DTFEC is null"));
    if (open.isValid() && !open.isNull()) {
        prompts().information(openDayMessage(open.toDate()));
        return false;
    }
    const Money balance = balanceOf(tr, day);
    if (show)
        show(balance);
    if (!prompts().confirm(kConfirmaAbertura))
        return false;
    try {
        // Another seat may have opened a day while the question was open:
        // only one day stands open.
        ledger::holdCashDayOpenings(tr);
        const QVariant opened =
            kit::db::scalar(tr, QStringLiteral("select first 1 DTABE from CA_CAIXA where DTFEC is null"));
        if (opened.isValid() && !opened.isNull()) {
            tr.rollback();
            prompts().information(openDayMessage(opened.toDate()));
            return false;
        }
        kit::db::execute(tr,
                         QStringLiteral("insert into CA_CAIXA (CODIGO, DATA, DTABE, SALDOA, CODUSU) values "
                                        "(gen_id(GEN_CA_CAIXA_ID, 1), :hoje, :d, :s, :u)"),
                         {{QStringLiteral("hoje"), QDate::currentDate()},
                          {QStringLiteral("d"), day},
                          {QStringLiteral("s"), balance},
                          {QStringLiteral("u"), ctx_.userCode.toInt()}});
    } catch (const kit::db::DbError& e) {
        // Another seat opened the same day a moment ago.
        tr.rollback();
        if (!e.isKeyViolation())
            throw;
        prompts().information(kPossuiCaixa);
        return false;
    }
    return kit::ui::commitOrTell(tr);
}

bool CashDay::close(const QDate& day, const ShowBalance& show)
{
    Transaction tr(ctx_.database());
    const QVariant key =
        kit::db::scalar(tr, QStringLiteral("select first 1 CODIGO from CA_CAIXA where DTABE = :d and DTFEC is null"),
                        {{QStringLiteral("d"), day}});
    if (!key.isValid() || key.isNull()) {
        prompts().information(kSemFechamento);
        return false;
    }
    const Money balance = balanceOf(tr, day);
    if (show)
        show(balance);
    if (!prompts().confirm(kConfirmaFechamento))
        return false;
    Money closing;
    try {
        // Another seat may have closed it meanwhile: only an open day is
        // closed. A posting of the day holds the day's row until it commits,
        // so the close waits for it, and none is written into the day after.
        if (!ledger::holdOpenCashDay(tr, day)) {
            tr.rollback();
            prompts().information(kSemFechamento);
            return false;
        }
        // the balance kept is the day's as closed, postings that committed
        // since the question included
        closing = balanceOf(tr, day);
        kit::db::execute(tr, QStringLiteral("update CA_CAIXA set DTFEC = :d, SALDOB = :s where CODIGO = :c"),
                         {{QStringLiteral("d"), day}, {QStringLiteral("s"), closing}, {QStringLiteral("c"), key}});
    } catch (const kit::db::DbError& e) {
        qWarning().noquote() << e.message() << e.detail();
        tr.rollback();
        prompts().information(kit::ui::failureText(kit::ui::kSaveFailed, e));
        return false;
    }
    if (!kit::ui::commitOrTell(tr))
        return false;
    // the box ends on the balance the day was closed with
    if (show && closing != balance)
        show(closing);
    return true;
}

}  // namespace finance::cashday
