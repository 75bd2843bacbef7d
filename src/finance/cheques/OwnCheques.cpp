#include "finance/cheques/OwnCheques.h"

#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/History.h"

namespace finance::cheques {

using kit::db::Transaction;
using kit::text::Money;
using kit::ui::prompts;

namespace {

struct OwnCheque {
    QString banco, conta, documento, emitente, destino, baixa;
    QVariant cliente;
    Money valor;
    QDate dtestorno;  // the day a reversal gave its value back to the cash book
};

std::optional<OwnCheque> readOwnCheque(Transaction& tr, int codigo, bool lock)
{
    if (lock)
        kit::db::execute(tr, QStringLiteral("update PRED set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}});
    kit::db::Query q(tr, QStringLiteral("select * from PRED where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    auto s = [&](const char* f) { return q.field(QLatin1String(f)).asString(); };
    return OwnCheque{s("BANCO"),
                     s("CONTA"),
                     s("DOCUMENTO"),
                     s("EMITENTE"),
                     s("DESTINO"),
                     s("BAIXA"),
                     q.field(QStringLiteral("CLIENTE")).value(),
                     q.field(QStringLiteral("VALOR")).money(),
                     q.field(QStringLiteral("DTESTORNO")).asDate()};
}

// The cash-book row of a cheque's value on its account, leaving the
// balance: a receipt unless told otherwise.
ledger::Posting ownChequePosting(const OwnCheque& c, const QDate& date)
{
    ledger::Posting p;
    p.conta = c.conta;
    p.date = date;
    p.amount = c.valor;
    p.direction = ledger::Direction::Receipt;
    p.moveBalance = false;
    p.hist = QStringLiteral("Cliente: ") + (c.cliente.isNull() ? QString() : c.cliente.toString());
    p.numd = c.documento;
    p.nCheque = c.documento;
    return p;
}

QString ownChequeHistoryTail(const OwnCheque& c)
{
    return c.documento + QStringLiteral(" - Emitente: ") + c.emitente + QStringLiteral(" - Valor: ") +
           kit::text::formatFloat(QStringLiteral("##########,0.00"), c.valor) + u'.';
}

}  // namespace

QString valueAlreadyGivenBack(const QDate& on)
{
    return QStringLiteral("O valor deste cheque já voltou ao caixa no estorno de %1; nada foi lançado de novo.")
        .arg(kit::text::formatDate(on));
}

OwnChequeQuery ownChequeList(OwnChequeState state, const QDate& from, const QDate& to,
                             const std::optional<QString>& conta)
{
    OwnChequeQuery q;
    q.sql = QStringLiteral("Select * From PRED Where DTVEN >= :ini and DTVEN <= :fim");
    q.params = {{QStringLiteral("ini"), from}, {QStringLiteral("fim"), to}};
    if (state == OwnChequeState::Cleared)
        q.sql += QStringLiteral(" and BAIXA = '1'");
    else if (state == OwnChequeState::Open)
        q.sql += QStringLiteral(" and BAIXA <> '1'");
    if (conta) {
        q.sql += QStringLiteral(" and CONTA = :conta");
        q.params.insert(QStringLiteral("conta"), *conta);
    }
    q.sql += QStringLiteral(" Order By DTVEN, CODIGO");
    return q;
}

bool toggleClearing(const registers::Context& ctx, int codigo, const QDate& date)
{
    std::optional<OwnCheque> seen;
    {
        Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
        seen = readOwnCheque(tr, codigo, false);
    }
    if (!seen)
        return false;
    const bool clearing = seen->baixa == QLatin1String("0");
    // "Data da Baixa" is read before the question: a "Sim" is never answered
    // for nothing.
    if (!date.isValid()) {
        prompts().information(kit::text::notADate(QString()));
        return false;
    }
    if (!prompts().confirm(clearing ? kConfirmaBaixaCheque : kConfirmaEstornoBaixa))
        return false;
    QDate givenBackOn;  // a reversal that found the value already given back
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        const std::optional<OwnCheque> now = readOwnCheque(tr, codigo, true);
        if (!now || now->baixa != seen->baixa)
            throw kit::db::RowChangedError(kit::db::kRowChangedText);
        if (clearing) {
            kit::db::execute(tr, QStringLiteral("update PRED set BAIXA = '1', DTBAIXA = :d where CODIGO = :c"),
                             {{QStringLiteral("d"), date}, {QStringLiteral("c"), codigo}});
            // A clearing undone and made again leaves the cash book as one
            // clearing would: the credit the undo gave is taken back, the
            // balance untouched as the undo left it.
            if (now->dtestorno.isValid()) {
                kit::db::execute(tr, QStringLiteral("update PRED set DTESTORNO = null where CODIGO = :c"),
                                 {{QStringLiteral("c"), codigo}});
                ledger::Posting p = ownChequePosting(*now, date);
                p.direction = ledger::Direction::Payment;
                p.hist1 = QStringLiteral("Baixa de cheque - ") + now->destino;
                ledger::post(tr, p);
            }
            return;
        }
        kit::db::execute(tr, QStringLiteral("update PRED set BAIXA = '0', DTBAIXA = null where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}});
        const QString lanc =
            kit::db::scalar(tr, QStringLiteral("select first 1 LANCCHEQUECAIXA from PARAM")).toString();
        if (lanc == QLatin1String("X"))
            return;
        // The cheque's value goes back to the cash book once: a cheque
        // cleared and reversed again (here or on another seat) has had it
        // already, and the mark read under the row's lock says so.
        if (now->dtestorno.isValid()) {
            givenBackOn = now->dtestorno;
            return;
        }
        kit::db::execute(tr, QStringLiteral("update PRED set DTESTORNO = :d where CODIGO = :c"),
                         {{QStringLiteral("d"), date}, {QStringLiteral("c"), codigo}});
        // The balance never saw the value leave, so it stays.
        ledger::Posting p = ownChequePosting(*now, date);
        p.hist1 = QStringLiteral("Estorno de cheque - ") + now->destino;
        ledger::post(tr, p);
    });
    if (end != ledger::ActionEnd::Committed)
        return false;
    if (givenBackOn.isValid())
        prompts().information(valueAlreadyGivenBack(givenBackOn));
    Transaction tr(ctx.database());
    registers::writeHistory(tr, ctx, clearing ? kHistoricoBaixa : kHistoricoEstorno,
                            (clearing ? QStringLiteral("Baixa do Cheque - Número: ")
                                      : QStringLiteral("Estorno de Baixa do Cheque - Número: ")) +
                                ownChequeHistoryTail(*seen));
    kit::ui::commitOrTell(tr);
    return true;
}

bool deleteOwnCheque(const registers::Context& ctx, int codigo)
{
    if (!prompts().confirm(QStringLiteral("Excluir registro?")))
        return false;
    return ledger::runAction(
               ctx.database(),
               [&](Transaction& tr) {
                   // One another seat deleted meanwhile is told, never reported deleted.
                   kit::db::updateOne(tr, QStringLiteral("delete from PRED where CODIGO = :c"),
                                      {{QStringLiteral("c"), codigo}});
               },
               QStringLiteral("Houve erro na exclusão!")) == ledger::ActionEnd::Committed;
}

}  // namespace finance::cheques
