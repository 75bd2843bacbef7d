/*
 * Decides whether a payable may be settled or reversed, and carries out its deletion or forced
 * settlement. The refusal functions only look at the title and cash-day state handed to them and
 * return a message, empty meaning go ahead. The two writes start from the title as the caller read
 * it, lock it again inside the transaction and use that fresh copy for both the SQL and the
 * history text. They return true only when the transaction ended as committed.
 */
#include "finance/payablesc/PagarActions.h"

#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "registers/pattern/History.h"

namespace finance::payablesc {

QString baixarRefusal(const std::optional<Title>& t, const CashDayRule& r)
{
    if (!t)
        return kBaixarSemRegistro;
    // Tested before the paid state, so with the switch on and the day closed even a paid title
    // answers kSemCaixaAberto. With the switch off, cashDayOpen is ignored.
    if (r.cashDaySwitch && !r.cashDayOpen)
        return kSemCaixaAberto;
    if (t->paid())
        return kJaBaixada;
    return {};
}

QString estornarRefusal(const std::optional<Title>& t, const CashDayRule& r)
{
    if (!t)
        return kNaoBaixada;
    // Without cash-day control the amount paid decides; with it, the PC flag does. A title with PC
    // "1" and nothing paid, as quitPayable can leave it, is refused here but passes the last test
    // when the day is open.
    if (!r.cashDaySwitch)
        return t->credi > kit::text::Money() ? QString() : kNaoBaixada;
    if (!r.cashDayOpen)
        return kSemCaixaAberto;
    return t->pc == QLatin1String("0") ? kNaoBaixada : QString();
}

QString plainDate(const QDate& d)
{
    // An invalid date becomes empty text, so the history line keeps its label with nothing after
    // it.
    return d.isValid() ? kit::text::formatDate(d) : QString();
}

QString plainAmount(const kit::text::Money& m)
{
    return m.toString();
}

QString exclusaoText(const Title& t)
{
    return QStringLiteral("Exclusão de Conta a Pagar - Plano de Contas: ") + t.plcon + QStringLiteral(" - Data: ") +
           plainDate(t.dtlan) + QStringLiteral(" - Fornecedor: ") + t.nomfor + QStringLiteral(" - Vencimento: ") +
           plainDate(t.pred) + QStringLiteral(" - Parcela: ") + t.parc + QStringLiteral(" - Documento: ") + t.numd +
           QStringLiteral(" - Valor R$ ") + plainAmount(t.debit) + u'.';
}

bool removePayable(const registers::Context& ctx, const TitleAsRead& seen)
{
    return ledger::runAction(
               ctx.database(),
               [&](kit::db::Transaction& tr) {
                   const Title t = payables::lockAsRead(tr, seen, false);
                   // Checked on the locked row, since a payment may have come in after the list
                   // was read. The throw comes before either delete, so nothing has been removed
                   // by then.
                   if (t.credi > kit::text::Money())
                       throw ledger::Refused(kExcluirComBaixa);
                   // the links go with the payable, so its centres can be deleted later
                   kit::db::execute(tr, QStringLiteral("delete from PAGARCENTROCUSTO where PAGCODIGO = :c"),
                                    {{QStringLiteral("c"), t.codigo}});
                   kit::db::execute(tr, QStringLiteral("delete from CONTASP where CODIGO = :c"),
                                    {{QStringLiteral("c"), t.codigo}});
                   // The text is built from the copy in t, which is why it can still describe the
                   // title after its row is deleted.
                   registers::writeHistory(tr, ctx, kHistPagar, exclusaoText(t));
               },
               QStringLiteral("Houve erro na exclusão!")) == ledger::ActionEnd::Committed;
}

bool quitPayable(const registers::Context& ctx, const TitleAsRead& seen)
{
    return ledger::runAction(ctx.database(), [&](kit::db::Transaction& tr) {
               const Title t = payables::lockAsRead(tr, seen, false);
               // Only the flag changes: DEBIT and CREDI stay as they were, so the amount paid does
               // not show that the title was settled this way.
               kit::db::execute(tr, QStringLiteral("update CONTASP set PC = '1' where CODIGO = :c"),
                                {{QStringLiteral("c"), t.codigo}});
               // Unlike exclusaoText, this line also records HIST and HIST1 and writes the value
               // with two decimals.
               registers::writeHistory(tr, ctx, kHistQuitar,
                                       QStringLiteral("Quitação de Conta a Pagar, Acesso Suporte - Data: ") +
                                           plainDate(t.dtlan) + QStringLiteral(" - Fornecedor: ") + t.nomfor +
                                           QStringLiteral(" - Vencimento: ") + plainDate(t.pred) +
                                           QStringLiteral(" - Parcela: ") + t.parc + QStringLiteral(" - Documento: ") +
                                           t.numd + QStringLiteral(" - Histórico: ") + t.hist + QStringLiteral(" - ") +
                                           t.hist1 + QStringLiteral(" - Valor R$ ") +
                                           kit::text::formatFloat(QStringLiteral("##########,0.00"), t.debit) + u'.');
           }) == ledger::ActionEnd::Committed;
}

}  // namespace finance::payablesc
