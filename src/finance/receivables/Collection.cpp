#include "finance/receivables/Collection.h"

#include "finance/ledger/Posting.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/History.h"
#include "shell/Switches.h"
#include "shell/audit/ArqLog.h"

namespace finance::receivables {

using kit::db::Query;
using kit::db::Transaction;
using kit::ui::prompts;

namespace {

// 0,01: the old screen's tolerance for a receipt that settles.
const Money kTolerance = Money::fromCents(1);

// Instalment switches of CONTROLE1.
constexpr int kNoPartialSwitch = 26;

// The receipt's history line: order and client.
QString receiptHistory(const Instalment& i)
{
    return QStringLiteral("PEDIDO Nº %1- %2").arg(i.cVenda).arg(i.cliente);
}

}  // namespace

Collection::Collection(registers::Context ctx) : ctx_(std::move(ctx)) {}

bool Collection::switchOn(Transaction& tr, int p) const
{
    const QVariant c = kit::db::scalar(tr, QStringLiteral("select first 1 CONTROLE1 from PARAM"));
    return shell::switchOn(c.toString(), p);
}

Outcome Collection::inOneTransaction(const std::function<Outcome(Transaction&)>& body)
{
    Transaction tr(ctx_.database());
    Outcome out = Outcome::Refused;
    try {
        tr.start();
        out = body(tr);
    } catch (const ledger::Refused& r) {
        tr.rollback();
        prompts().information(r.text());
        return Outcome::Refused;
    } catch (const kit::db::DbError& e) {
        tr.rollback();
        // The shop's usual failed save, and why (another seat holds the
        // instalment...).
        prompts().information(kit::ui::failureText(kit::ui::kSaveFailed, e));
        return Outcome::Failed;
    }
    if (out != Outcome::Done && out != Outcome::Partial) {
        tr.rollback();
        return out;
    }
    return kit::ui::commitOrTell(tr) ? out : Outcome::Failed;
}

void Collection::writeHistory(const QString& place, const QString& text)
{
    Transaction tr(ctx_.database());
    registers::writeHistory(tr, ctx_, place, text);
    kit::ui::commitOrTell(tr);
}

Money chequeLimit(const kit::db::DataSet& list, int client)
{
    Money limit;
    if (!list.isActive())
        return limit;
    for (int r = 0; list.hasRow(r); ++r) {
        if (list.fieldAt(r, QStringLiteral("C_CLIENTE")).asInt() != client ||
            list.fieldAt(r, QStringLiteral("HIST_PGTO")).asString() != QLatin1String("0"))
            continue;
        limit += list.fieldAt(r, QStringLiteral("VALOR_PA")).money() -
                 list.fieldAt(r, QStringLiteral("VALOR_PG")).money() -
                 list.fieldAt(r, QStringLiteral("CARTORIO")).money();
    }
    return limit;
}

CommissionRows commissionRows(Transaction& tr, const Instalment& i, bool openOnly)
{
    const QString open = openOnly ? QStringLiteral(" and HIST_PGTO = '0'") : QString();
    const QVariantMap p{{QStringLiteral("v"), i.cVenda}, {QStringLiteral("s"), i.sequ}};
    CommissionRows rows;
    {
        Query q(tr,
                QStringLiteral("select first 1 CODIGO from COMISSOES where C_VENDA = :v and SEQ = :s and TIPO = '2'%1 "
                               "order by SEQ, CODIGO")
                    .arg(open));
        q.bindAll(p);
        q.open();
        if (!q.eof())
            rows.seller = q.field(QStringLiteral("CODIGO")).asInt();
    }
    Query q(tr, QStringLiteral("select CODIGO from COMIARQ where C_VENDA = :v and SEQ = :s and TIPO = '2'%1 "
                               "order by SEQ, CODIGO")
                    .arg(open));
    q.bindAll(p);
    for (q.open(); !q.eof(); q.next())
        rows.rt << q.field(QStringLiteral("CODIGO")).asInt();
    return rows;
}

namespace {

// The rows less those a master released by hand in the manual control: no
// receipt released them, so no reversal of one opens them again.
CommissionRows withoutHandReleased(Transaction& tr, CommissionRows rows)
{
    const auto byHand = [&tr](const QString& table, int codigo) {
        return kit::db::scalar(tr, QStringLiteral("select BAIXA_MANUAL from %1 where CODIGO = :c").arg(table),
                               {{QStringLiteral("c"), codigo}})
                   .toString() == QLatin1String("S");
    };
    if (rows.seller && byHand(QStringLiteral("COMISSOES"), *rows.seller))
        rows.seller.reset();
    rows.rt.removeIf([&](int c) { return byHand(QStringLiteral("COMIARQ"), c); });
    return rows;
}

void forEachRow(Transaction& tr, const CommissionRows& rows, const QString& set, QVariantMap params)
{
    auto run = [&](const QString& table, int codigo) {
        params.insert(QStringLiteral("c"), codigo);
        kit::db::execute(tr, QStringLiteral("update %1 set %2 where CODIGO = :c").arg(table, set), params);
    };
    if (rows.seller)
        run(QStringLiteral("COMISSOES"), *rows.seller);
    for (int c : rows.rt)
        run(QStringLiteral("COMIARQ"), c);
}

}  // namespace

void releaseCommissions(Transaction& tr, const CommissionRows& rows, const QDate& date, const Money& amount)
{
    forEachRow(tr, rows, QStringLiteral("HIST_PGTO = '1', DATA_PGTO = :d, VALOR_PGTO = :v"),
               {{QStringLiteral("d"), QDateTime(date, QTime())}, {QStringLiteral("v"), amount}});
}

namespace {

// A reversal's rows: the paid value of each goes down by the amount, never
// below 0 (a partial receipt never released its rows, so there is less, or
// nothing, to take back), worked out in exact money: two reversals of one
// release leave 0, not what a float subtraction leaves. `reopen`: back to
// "0", no release date.
void lessPaidCommissions(Transaction& tr, const CommissionRows& rows, const Money& amount, bool reopen)
{
    const QString set = reopen ? QStringLiteral("DATA_PGTO = null, VALOR_PGTO = :v, HIST_PGTO = '0'")
                               : QStringLiteral("VALOR_PGTO = :v");
    auto back = [&](const QString& table, int codigo) {
        const QVariant paid =
            kit::db::scalar(tr, QStringLiteral("select VALOR_PGTO from %1 where CODIGO = :c").arg(table),
                            {{QStringLiteral("c"), codigo}});
        QVariant left;
        if (!paid.isNull()) {
            const Money rest = Money::fromVariant(paid) - amount;
            left = rest > Money(0) ? rest : Money();
        }
        kit::db::execute(tr, QStringLiteral("update %1 set %2 where CODIGO = :c").arg(table, set),
                         {{QStringLiteral("v"), left}, {QStringLiteral("c"), codigo}});
    };
    if (rows.seller)
        back(QStringLiteral("COMISSOES"), *rows.seller);
    for (int c : rows.rt)
        back(QStringLiteral("COMIARQ"), c);
}

}  // namespace

OrderSeller orderSeller(Transaction& tr, int order)
{
    OrderSeller s;
    Query q(tr, QStringLiteral("select M.CODIGO, F.CODIGO as CODVEN, F.NOME from MOVIMENTO M "
                               "left join FUNCIONARIOS F on F.NOME = M.VENDEDOR where M.CODIGO = :c"));
    q.bind(QStringLiteral("c"), order);
    q.open();
    if (q.eof())
        return s;
    s.pedido = q.field(QStringLiteral("CODIGO")).asInt();
    if (!q.field(QStringLiteral("CODVEN")).isNull()) {
        s.codven = q.field(QStringLiteral("CODVEN")).asInt();
        s.vendedor = q.field(QStringLiteral("NOME")).asString();
    }
    return s;
}

namespace {

// The credit journal's columns of a receipt of the instalment: its client,
// and its order and seller as the order names them now.
ledger::CreditJournal receiptCredit(const Instalment& i, const OrderSeller& seller)
{
    return {i.cCliente, i.cliente, seller.pedido, seller.codven, seller.vendedor};
}

}  // namespace

namespace {

// Holds the instalment for the rest of the transaction and reads it again:
// what the cashier was asked about must still be what is written.
Instalment lockAsAsked(Transaction& tr, const Instalment& asked)
{
    const std::optional<Instalment> now = readInstalment(tr, asked.codigo, Lock::Yes);
    if (!now)
        throw ledger::Refused(kLancamentoSumiu);
    if (!sameState(asked, *now))
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    return *now;
}

// What of an instalment's receipts came out of one client advance and was
// not given back yet, with the account whose journal took the use.
struct AdvanceShare {
    int advance = 0;
    QString conta;
    Money used;
};

// The shares of the instalment, the latest use first.
QList<AdvanceShare> advanceShares(Transaction& tr, int instalment)
{
    Query q(tr, QStringLiteral("select C_VENDA, CONTA, sum(DEBIT) as USADO, max(CODIGO) as ULTIMO from CONTASA1 "
                               "where C_PARCELA = :i group by C_VENDA, CONTA order by 4 desc"));
    q.bind(QStringLiteral("i"), instalment);
    QList<AdvanceShare> shares;
    for (q.open(); !q.eof(); q.next()) {
        const Money used = q.field(QStringLiteral("USADO")).money();
        if (used > Money(0))
            shares.append(
                {q.field(QStringLiteral("C_VENDA")).asInt(), q.field(QStringLiteral("CONTA")).asString(), used});
    }
    return shares;
}

Money advancePart(const QList<AdvanceShare>& shares, const Money& amount)
{
    Money sum;
    for (const AdvanceShare& s : shares)
        sum += s.used;
    return sum < amount ? sum : amount;
}

// What of a reversal of `amount` goes back to what "Quitar" counted as
// received. A reversal gives back the newest receipts first: what was
// received after the quit (a reversal of part of it opened the instalment
// again), then the quit, which closed the instalment, then what came before.
// It gives back no money.
Money quitPart(const Instalment& i, const Money& amount)
{
    const Money beyond = amount - i.aposQuitado;
    if (beyond <= Money(0) || i.quitado <= Money(0))
        return Money();
    return i.quitado < beyond ? i.quitado : beyond;
}

// What stays received after the quit once a reversal of `amount` gave its
// share back: nothing once no quit stands under it.
Money aposQuitadoLeft(const Instalment& i, const Money& amount, const Money& quitLeft)
{
    if (quitLeft <= Money(0) || amount >= i.aposQuitado)
        return Money();
    return i.aposQuitado - amount;
}

// A receipt of `amount` (money, cheques or an advance) on an instalment
// that still holds part of a quit comes after that quit: a reversal gives it
// back first.
void receivedAfterQuit(Transaction& tr, const Instalment& i, const Money& amount)
{
    if (i.quitado <= Money(0) || amount <= Money(0))
        return;
    kit::db::execute(tr, QStringLiteral("update CONTASR set APOS_QUITADO = :a where CODIGO = :c"),
                     {{QStringLiteral("a"), i.aposQuitado + amount}, {QStringLiteral("c"), i.codigo}});
}

// Gives `part` of a reversal back to the advance that paid it: its used
// value goes down (open again while a balance is left), its journal gets
// the amount back as a negative debit, and the credit journal of its use is
// undone on the same account, moving no cash and no balance.
void giveBackToAdvance(Transaction& tr, const Instalment& i, const AdvanceShare& share, const Money& part,
                       const QDate& date, const OrderSeller& seller)
{
    lockRow(tr, QStringLiteral("CONTASA"), share.advance);
    Query a(tr, QStringLiteral("select VALOR_PA, VALOR_PG, HIST_PGTO from CONTASA where CODIGO = :c"));
    a.bind(QStringLiteral("c"), share.advance);
    a.open();
    if (a.eof())
        throw ledger::Refused(kAdiantamentoSumiu);
    const Money pa = a.field(QStringLiteral("VALOR_PA")).money();
    const Money pg = a.field(QStringLiteral("VALOR_PG")).money() - part;
    const QString hist = pa > pg + kTolerance ? QStringLiteral("0") : a.field(QStringLiteral("HIST_PGTO")).asString();
    a.close();
    kit::db::execute(tr, QStringLiteral("update CONTASA set VALOR_PG = :pg, HIST_PGTO = :h where CODIGO = :c"),
                     {{QStringLiteral("pg"), pg}, {QStringLiteral("h"), hist}, {QStringLiteral("c"), share.advance}});
    const QString text = kEstornoHist.arg(i.cVenda);
    kit::db::execute(tr,
                     QStringLiteral("insert into CONTASA1 (CODIGO, DATA, C_VENDA, N_PEDIDO, CODCLI, NOMCLI, HISTORICO, "
                                    "DEBIT, C_PARCELA, CONTA) values (gen_id(GEN_CONTASA1_ID, 1), :d, :adv, :ped, "
                                    ":cli, :nome, :hist, :v, :parc, :conta)"),
                     {{QStringLiteral("d"), date},
                      {QStringLiteral("adv"), share.advance},
                      {QStringLiteral("ped"), i.cVenda},
                      {QStringLiteral("cli"), i.cCliente},
                      {QStringLiteral("nome"), i.cliente.left(60)},
                      {QStringLiteral("hist"), text.left(60)},
                      {QStringLiteral("v"), -part},
                      {QStringLiteral("parc"), i.codigo},
                      {QStringLiteral("conta"), share.conta.isEmpty() ? QVariant() : QVariant(share.conta)}});
    ledger::Posting p;
    p.conta = share.conta;
    p.date = date;
    p.amount = part;
    p.direction = ledger::Direction::Payment;
    p.plcon = ledger::kPlconReceipts;
    p.hist = text;
    p.hist1 = QStringLiteral("REFERENTE A BAIXA DE ADIANTAMENTOS");
    p.copyHolder = true;
    p.writeCashBook = false;
    p.guardCashDay = false;
    p.journal = ledger::Journal::Credit;
    p.journalCredit = -part;
    p.credit = receiptCredit(i, seller);
    ledger::post(tr, p);
}

}  // namespace

std::optional<Outcome> Collection::beforeTheWrite(const std::function<std::optional<Outcome>(Transaction&)>& body)
{
    // Reads only: nothing of it is held once a statement has read its rows.
    Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    try {
        return body(tr);
    } catch (const ledger::Refused& r) {
        prompts().information(r.text());
        return Outcome::Refused;
    } catch (const kit::db::DbError& e) {
        prompts().information(kit::ui::failureText(kit::ui::kSaveFailed, e));
        return Outcome::Failed;
    }
}

Collection::Settles Collection::settlementVerdict(Transaction& tr, const Instalment& i, const SettlementEntry& e) const
{
    if (i.protested())
        throw ledger::Refused(kProtestado);
    if (ledger::cashDayInUse(tr)) {
        if (!e.date.isValid())
            throw ledger::Refused(ledger::kNoOpenCashDay);
        ledger::checkCashDay(tr, e.date);
    }
    if (switchOn(tr, kNoPartialSwitch) && e.received < i.valorPa)
        throw ledger::Refused(kParcialNaoAutorizada);
    // A negative amount or discount would take back what was received
    // without a reversal's postings and commission rows.
    if (e.received < Money(0) || e.desconto < Money(0) ||
        (i.histPgto == QLatin1String("0") && e.received > i.balance() + e.juros + kTolerance))
        throw ledger::Refused(kBaixaInconsistente);
    if (ctx_.granted(123) && (i.ieB == QLatin1String("1") || i.ieD == QLatin1String("1")))
        throw ledger::Refused(kDocumentoEmitido);
    if (!e.date.isValid())
        throw ledger::Refused(kDataNaoInformada);
    if (i.settled())
        return Settles::AlreadySettled;
    if (e.conta.isEmpty() || (e.received + e.desconto).isZero())
        throw ledger::Refused(kCampoObrigatorio);
    return i.valorPa <= i.valorPg + e.received + e.desconto + kTolerance ? Settles::Full : Settles::Partial;
}

Outcome Collection::settle(const SettlementEntry& e)
{
    std::optional<Instalment> asked;
    bool full = false;
    if (const std::optional<Outcome> end = beforeTheWrite([&](Transaction& tr) -> std::optional<Outcome> {
            asked = readInstalment(tr, e.codigo);
            if (!asked)
                throw ledger::Refused(kLancamentoSumiu);
            switch (settlementVerdict(tr, *asked, e)) {
            case Settles::AlreadySettled: prompts().warning(kJaBaixada); return Outcome::AlreadySettled;
            case Settles::Full: full = true; return std::nullopt;
            case Settles::Partial: break;
            }
            if (!prompts().confirm(kConfirmaParcial)) {
                prompts().warning(kNaoEfetuado);
                return Outcome::Refused;
            }
            prompts().warning(kSemQuitacao);
            return std::nullopt;
        }))
        return *end;

    std::optional<Instalment> done;
    const Outcome out = inOneTransaction([&](Transaction& tr) {
        Instalment i = lockAsAsked(tr, *asked);
        // The row is as asked; the cash day and the switches are read again.
        settlementVerdict(tr, i, e);
        const CommissionRows rows = commissionRows(tr, i, true);
        i.valorPg += e.received;
        if (full)
            i.histPgto = QStringLiteral("1");
        if (i.tipo != QLatin1String("1"))
            i.tipo = QStringLiteral("2");
        kit::db::execute(
            tr,
            QStringLiteral("update CONTASR set DTPGTO = :dtpgto, HIST_PGTO = :hist, VALOR_PG = :pg, TIPO = :tipo, "
                           "JUROS = :juros, MULTA = :multa, TARIFA = :tarifa, CARTORIO = :desc, DATAD = :hoje, "
                           "COMENTARIO = :coment where CODIGO = :c"),
            {{QStringLiteral("dtpgto"), e.date},
             {QStringLiteral("hist"), i.histPgto},
             {QStringLiteral("pg"), i.valorPg},
             {QStringLiteral("tipo"), i.tipo},
             {QStringLiteral("juros"), e.juros},
             {QStringLiteral("multa"), e.multa},
             {QStringLiteral("tarifa"), e.tarifa},
             {QStringLiteral("desc"), e.desconto},
             {QStringLiteral("hoje"), QDate::currentDate()},
             {QStringLiteral("coment"), e.comentario.value_or(i.comentario)},
             {QStringLiteral("c"), i.codigo}});
        if (full)
            releaseCommissions(tr, rows, e.date, e.received);
        receivedAfterQuit(tr, i, e.received);
        if (!e.received.isZero()) {
            const OrderSeller seller = orderSeller(tr, i.cVenda);
            ledger::Posting p;
            p.conta = e.conta;
            p.date = e.date;
            p.amount = e.received;
            p.direction = ledger::Direction::Receipt;
            p.plcon = ledger::kPlconReceipts;
            p.hist = p.hist1 = receiptHistory(i);
            p.copyHolder = true;
            p.journal = ledger::Journal::Credit;
            p.credit = receiptCredit(i, seller);
            ledger::post(tr, p);
        }
        done = i;
        return full ? Outcome::Done : Outcome::Partial;
    });
    if (done && (out == Outcome::Done || out == Outcome::Partial)) {
        const QString facts = QStringLiteral("Cliente = %1-%2 - Vencimento = %3 - Pedido = %4 - Valor Recebido R$ %5.")
                                  .arg(done->cCliente)
                                  .arg(done->cliente, kit::text::formatDate(done->dtven))
                                  .arg(done->cVenda)
                                  .arg(kit::text::money(e.received));
        writeHistory(kHistoryPlace,
                     e.received > Money(0)
                         ? QStringLiteral("Recebimento de contas, sistema padrão: ") + facts
                         : QStringLiteral("Simplesmente zerando o saldo a receber com desconto: ") + facts);
    }
    return out;
}

namespace {

// What the cheque panel's cheques paid of an instalment, cheque by cheque,
// the newest first.
struct ChequeShare {
    int cheque = 0;
    Money paid;
};

QList<ChequeShare> chequeShares(Transaction& tr, int instalment)
{
    Query q(tr, QStringLiteral("select CODCHEQUE, VALOR from RECEBECHEQUE where CODPARCELA = :i and VALOR > 0 "
                               "order by CODCHEQUE desc"));
    q.bind(QStringLiteral("i"), instalment);
    QList<ChequeShare> out;
    for (q.open(); !q.eof(); q.next())
        out.append({q.field(0).asInt(), q.field(1).money()});
    return out;
}

// A reversal gives back `cash` of the money the instalment received
// (`received`: all but what "Quitar" counted and the advances paid): first
// what came in otherwise, then what the panel's cheques paid, the newest
// cheque first. A cheque goes back only whole: when this reversal gives
// back all of it while it is in hand, the client takes it back with the
// reversal's money and it leaves the register, as before it was received
// (one already deposited, used or transferred stays where it went). A part
// of a cheque goes back as money out of the account; handed back later the
// cheque would pay the client that part twice. So a cheque given back in
// parts, or paying several instalments, stays the shop's, bought back with
// that money: once it pays nothing more it is a cheque in hand like any
// other. A cheque leaves only the account it came into (`conta` is the
// reversal's): given back from another account, the money comes out of that
// one and the cheque stays the shop's, in the drawer its receipt credited.
void giveBackCheques(Transaction& tr, const Instalment& i, const Money& received, const Money& cash,
                     const QString& conta)
{
    const QList<ChequeShare> shares = chequeShares(tr, i.codigo);
    if (shares.isEmpty() || cash <= Money(0))
        return;
    Money byCheques;
    for (const ChequeShare& s : shares)
        byCheques += s.paid;
    const Money otherwise = received > byCheques ? received - byCheques : Money();
    Money left = cash > otherwise ? cash - otherwise : Money();
    for (const ChequeShare& s : shares) {
        if (left <= Money(0))
            break;
        const Money part = s.paid < left ? s.paid : left;
        left -= part;
        // The cheque held first: what it still pays is read next, and a
        // cheque paying two instalments may be given back on two seats at
        // once, each reading the other's part as still paid; both would
        // leave it linked at nothing.
        lockRow(tr, QStringLiteral("CHEQUES"), s.cheque);
        kit::db::execute(
            tr, QStringLiteral("update RECEBECHEQUE set VALOR = :v where CODCHEQUE = :c and CODPARCELA = :i"),
            {{QStringLiteral("v"), s.paid - part}, {QStringLiteral("c"), s.cheque}, {QStringLiteral("i"), i.codigo}});
        const Money stillPays =
            Money::fromVariant(kit::db::scalar(tr,
                                               QStringLiteral("select coalesce(sum(VALOR), 0) from RECEBECHEQUE "
                                                              "where CODCHEQUE = :c"),
                                               {{QStringLiteral("c"), s.cheque}}));
        if (stillPays > Money(0))
            continue;
        const Money value = Money::fromVariant(kit::db::scalar(
            tr, QStringLiteral("select VALOR from CHEQUES where CODIGO = :c"), {{QStringLiteral("c"), s.cheque}}));
        // The account whose cash-book row received the cheque; none for a
        // cheque whose row is gone, which goes back as before.
        const QVariant cameInto = kit::db::scalar(
            tr,
            QStringLiteral("select x.CONTA from CHEQUES c join CAIXA x on x.CODIGO = c.CODCAIXA where c.CODIGO = :c"),
            {{QStringLiteral("c"), s.cheque}});
        const bool sameAccount = cameInto.isNull() || cameInto.toString().trimmed() == conta.trimmed();
        if (part != value || !sameAccount) {
            kit::db::execute(tr, QStringLiteral("delete from RECEBECHEQUE where CODCHEQUE = :c"),
                             {{QStringLiteral("c"), s.cheque}});
            continue;
        }
        const int gone = kit::db::execute(
            tr, QStringLiteral("delete from CHEQUES where CODIGO = :c and BX is null and PRED is null"),
            {{QStringLiteral("c"), s.cheque}});
        if (gone > 0)
            kit::db::execute(tr, QStringLiteral("delete from RECEBECHEQUE where CODCHEQUE = :c"),
                             {{QStringLiteral("c"), s.cheque}});
    }
}

}  // namespace

void Collection::checkReversal(Transaction& tr, const Instalment& i, const QDate& date, const Money& amount,
                               const QString& conta, bool* amountRefused) const
{
    // An instalment closed by a discount alone is opened again by a
    // reversal of 0, which gives back no money; 0 is refused on any other.
    const bool nothingBack = amount.isZero() && i.settledWithNothing();
    // Only what is taken out as cash needs an account: not what "Quitar"
    // counted, nor what the advances paid.
    const Money rest = amount - quitPart(i, amount);
    const bool noCash = amount > Money(0) && advancePart(advanceShares(tr, i.codigo), rest) == rest;
    if (conta.isEmpty() && !noCash && !nothingBack)
        throw ledger::Refused(kEstornoSemConta);
    if (amount < Money(0) || (amount.isZero() && !nothingBack)) {
        if (amountRefused)
            *amountRefused = true;
        throw ledger::Refused(kEstornoZero);
    }
    if (!date.isValid())
        throw ledger::Refused(kDataNaoInformada);
}

Outcome Collection::reverse(int codigo, const QDate& date, const Money& amount, const QString& conta,
                            bool* amountRefused)
{
    if (amountRefused)
        *amountRefused = false;
    auto checkDay = [&](Transaction& tr) {
        if (ledger::cashDayInUse(tr)) {
            if (!date.isValid())
                throw ledger::Refused(ledger::kNoOpenCashDay);
            ledger::checkCashDay(tr, date);
        }
    };
    std::optional<Instalment> asked;
    if (const std::optional<Outcome> end = beforeTheWrite([&](Transaction& tr) -> std::optional<Outcome> {
            asked = readInstalment(tr, codigo);
            if (!asked)
                throw ledger::Refused(kLancamentoSumiu);
            checkDay(tr);
            if (amount > asked->valorPg) {
                prompts().warning(kEstornoMaior);
                if (amountRefused)
                    *amountRefused = true;
                return Outcome::Refused;
            }
            if (!prompts().confirm(kConfirmaEstorno))
                return Outcome::Refused;
            checkReversal(tr, *asked, date, amount, conta, amountRefused);
            return std::nullopt;
        }))
        return *end;

    return inOneTransaction([&](Transaction& tr) {
        const Instalment i = lockAsAsked(tr, *asked);
        checkDay(tr);
        checkReversal(tr, i, date, amount, conta, nullptr);

        const OrderSeller seller = orderSeller(tr, i.cVenda);
        const Money fromQuit = quitPart(i, amount);
        Money cash = amount - fromQuit;
        const QList<AdvanceShare> shares = advanceShares(tr, i.codigo);
        Money byAdvances;
        for (const AdvanceShare& share : shares)
            byAdvances += share.used;
        for (const AdvanceShare& share : shares) {
            if (cash <= Money(0))
                break;
            const Money part = share.used < cash ? share.used : cash;
            giveBackToAdvance(tr, i, share, part, date, seller);
            cash -= part;
        }
        giveBackCheques(tr, i, i.valorPg - i.quitado - byAdvances, cash, conta);
        if (cash > Money(0)) {
            ledger::Posting p;
            p.conta = conta;
            p.date = date;
            p.amount = cash;
            p.direction = ledger::Direction::Payment;
            p.plcon = ledger::kPlconReceipts;
            p.hist = p.hist1 = kEstornoHist.arg(i.cVenda);
            p.copyHolder = true;
            // The credit journal keeps the reversal as a negative credit.
            p.journal = ledger::Journal::Credit;
            p.journalCredit = -cash;
            p.credit = receiptCredit(i, seller);
            ledger::post(tr, p);
        }

        const bool whole = amount >= i.valorPg;
        const Money left = i.valorPg - amount;
        const Money quitLeft = i.quitado - fromQuit;
        // Only a closing releases an instalment's rows here: money given
        // back on an open instalment lowers what its open rows were paid
        // and leaves rows released otherwise (by hand) as they are; on a
        // settled one, rows a master released by hand before the closing
        // stay his.
        const CommissionRows rows = withoutHandReleased(tr, commissionRows(tr, i, !i.settled()));
        const Money aposLeft = aposQuitadoLeft(i, amount, quitLeft);
        // What is left received still pays the instalment (the reversal
        // gave back part of its interest): it stays settled and released,
        // with that much less interest.
        if (i.settled() && !whole && i.valorPa <= left + i.cartorio + kTolerance) {
            const Money juros = i.juros > amount ? i.juros - amount : Money();
            kit::db::execute(
                tr,
                QStringLiteral(
                    "update CONTASR set VALOR_PG = :pg, JUROS = :j, QUITADO = :q, APOS_QUITADO = :a where CODIGO = :c"),
                {{QStringLiteral("pg"), left},
                 {QStringLiteral("j"), juros},
                 {QStringLiteral("q"), quitLeft},
                 {QStringLiteral("a"), aposLeft},
                 {QStringLiteral("c"), i.codigo}});
            lessPaidCommissions(tr, rows, amount, false);
            return Outcome::Done;
        }
        // A protested instalment stays protested: the reversal gives back
        // money, it does not settle the dispute. The discount granted stays
        // while part of the receipt stands (the client owes what is left of
        // the instalment less it); only a whole reversal takes it away.
        kit::db::execute(tr,
                         QStringLiteral("update CONTASR set DTPGTO = %1, VALOR_PG = :pg, TIPO = '0', HIST_PGTO = :h, "
                                        "JUROS = 0, MULTA = 0, TARIFA = 0, CARTORIO = %2, DATAD = null, QUITADO = :q, "
                                        "APOS_QUITADO = :a where CODIGO = :c")
                             .arg(whole ? QStringLiteral("null") : QStringLiteral("DTPGTO"),
                                  whole ? QStringLiteral("0") : QStringLiteral("CARTORIO")),
                         {{QStringLiteral("pg"), left},
                          {QStringLiteral("q"), quitLeft},
                          {QStringLiteral("a"), aposLeft},
                          {QStringLiteral("h"), i.protested() ? QStringLiteral("3") : QStringLiteral("0")},
                          {QStringLiteral("c"), i.codigo}});
        lessPaidCommissions(tr, rows, amount, true);
        return Outcome::Done;
    });
}

Outcome Collection::protest(int codigo)
{
    std::optional<Instalment> asked;
    if (const std::optional<Outcome> end = beforeTheWrite([&](Transaction& tr) -> std::optional<Outcome> {
            asked = readInstalment(tr, codigo);
            if (!asked)
                throw ledger::Refused(kLancamentoSumiu);
            // A settled instalment is neither protested nor "taken out of
            // protest": that would open it again with its money still posted.
            if (asked->settled()) {
                prompts().warning(kJaBaixada);
                return Outcome::Refused;
            }
            if (!prompts().confirm(asked->histPgto == QLatin1String("0") ? kConfirmaProtesto : kRetirarProtesto))
                return Outcome::Refused;
            return std::nullopt;
        }))
        return *end;
    return inOneTransaction([&](Transaction& tr) {
        const Instalment i = lockAsAsked(tr, *asked);
        kit::db::execute(
            tr, QStringLiteral("update CONTASR set HIST_PGTO = :h where CODIGO = :c"),
            {{QStringLiteral("h"), i.histPgto == QLatin1String("0") ? QStringLiteral("3") : QStringLiteral("0")},
             {QStringLiteral("c"), codigo}});
        return Outcome::Done;
    });
}

Outcome Collection::quit(int codigo, const Money& received)
{
    // The amount typed is counted as received, without money: above 0 and,
    // with what was received and the discount, reaching the instalment's
    // value, as a receipt that closes it does. A closed instalment has
    // nothing left to count.
    auto check = [&](const Instalment& i) {
        if (i.settled())
            throw ledger::Refused(kJaBaixada);
        if (received <= Money(0))
            throw ledger::Refused(kQuitacaoSemValor);
        if (i.valorPa > i.valorPg + received + i.cartorio + kTolerance)
            throw ledger::Refused(kQuitacaoMenor);
        // Received after an earlier quit that still stands: a second quit
        // on top could not be given back before that money.
        if (i.aposQuitado > Money(0))
            throw ledger::Refused(kQuitacaoAposRecebimento);
    };
    std::optional<Instalment> asked;
    if (const std::optional<Outcome> end = beforeTheWrite([&](Transaction& tr) -> std::optional<Outcome> {
            asked = readInstalment(tr, codigo);
            if (!asked)
                throw ledger::Refused(kLancamentoSumiu);
            if (asked->settled()) {
                prompts().warning(kJaBaixada);
                return Outcome::Refused;
            }
            check(*asked);
            if (!prompts().confirm(kConfirmaQuitacao))
                return Outcome::Refused;
            return std::nullopt;
        }))
        return *end;
    std::optional<Instalment> done;
    const Outcome out = inOneTransaction([&](Transaction& tr) {
        Instalment i = lockAsAsked(tr, *asked);
        check(i);
        const CommissionRows rows = commissionRows(tr, i, true);
        i.valorPg += received;
        // The quit's part is kept apart: a reversal gives it back first,
        // taking no money out of an account it never came into.
        kit::db::execute(
            tr,
            QStringLiteral("update CONTASR set HIST_PGTO = '1', VALOR_PG = :pg, "
                           "QUITADO = coalesce(QUITADO, 0) + :q where CODIGO = :c"),
            {{QStringLiteral("pg"), i.valorPg}, {QStringLiteral("q"), received}, {QStringLiteral("c"), codigo}});
        // Settled: its seller and RT rows are released, as by a receipt.
        releaseCommissions(tr, rows, QDate::currentDate(), received);
        done = i;
        return Outcome::Done;
    });
    if (out == Outcome::Done && done)
        writeHistory(
            QStringLiteral("Recebimento - Quitar"),
            QStringLiteral("Quitação de Conta a Receber, Acesso Suporte - Data: %1 - Cliente: %2 - Vencimento: %3 - "
                           "Venda: %4 - Histórico: %5 - Valor Pago: R$ %6.")
                .arg(kit::text::formatDate(done->dtlan), done->cliente, kit::text::formatDate(done->dtven))
                .arg(done->cVenda)
                .arg(done->historico, kit::text::money(done->valorPg)));
    return out;
}

bool Collection::mayRedate(int codigo)
{
    Transaction tr(ctx_.database());
    if (switchOn(tr, kNoPartialSwitch)) {
        prompts().information(kAlteracaoNaoAutorizada);
        return false;
    }
    if (!ctx_.master && !ctx_.granted(165)) {
        prompts().information(kUsuarioNaoAutorizado);
        return false;
    }
    const std::optional<Instalment> i = readInstalment(tr, codigo);
    if (!i) {
        prompts().information(kLancamentoSumiu);
        return false;
    }
    if (!i->valorPg.isZero()) {
        prompts().information(kPossuiRecebimento);
        return false;
    }
    return true;
}

Outcome Collection::redate(int codigo, const QDate& newDue, const QString& fpgtoCodigo)
{
    return inOneTransaction([&](Transaction& tr) {
        const std::optional<Instalment> i = readInstalment(tr, codigo, Lock::Yes);
        if (!i)
            throw ledger::Refused(kLancamentoSumiu);
        // Another seat may have received on it since the panel opened.
        if (!i->valorPg.isZero())
            throw ledger::Refused(kPossuiRecebimento);
        if (!newDue.isValid())
            throw ledger::Refused(QStringLiteral("Data inválida!"));
        kit::db::execute(tr, QStringLiteral("update CONTASR set DTVEN = :d, FPGTO = :f where CODIGO = :c"),
                         {{QStringLiteral("d"), newDue},
                          {QStringLiteral("f"), fpgtoCodigo.isEmpty() ? QVariant() : QVariant(fpgtoCodigo.left(10))},
                          {QStringLiteral("c"), codigo}});
        // The commission rows keep following their instalment's due date.
        forEachRow(tr, commissionRows(tr, *i, false), QStringLiteral("DATA_VENCIMENTO = :d"),
                   {{QStringLiteral("d"), QDateTime(newDue, QTime())}});
        return Outcome::Done;
    });
}

Money amountToUse(const Money& advanceBalance, const Money& instalmentBalance)
{
    return advanceBalance > instalmentBalance ? instalmentBalance : advanceBalance;
}

Outcome Collection::settleFromAdvance(const AdvanceUse& u)
{
    std::optional<Instalment> done;
    const Outcome out = inOneTransaction([&](Transaction& tr) {
        const std::optional<Instalment> found = readInstalment(tr, u.instalment, Lock::Yes);
        if (!found)
            throw ledger::Refused(kLancamentoSumiu);
        Instalment i = *found;
        lockRow(tr, QStringLiteral("CONTASA"), u.advance);
        Query a(tr, QStringLiteral("select VALOR_PA, VALOR_PG, TIPO, C_CLIENTE from CONTASA where CODIGO = :c"));
        a.bind(QStringLiteral("c"), u.advance);
        a.open();
        if (a.eof())
            throw ledger::Refused(kLancamentoSumiu);
        // A client's advance pays only that client's instalments.
        if (a.field(QStringLiteral("C_CLIENTE")).asInt() != i.cCliente)
            throw ledger::Refused(kAdiantamentoOutroCliente);
        // Nor one already closed (a discount alone leaves nothing received)
        // or protested: the advance would pay a debt no longer owed here.
        if (i.settled())
            throw ledger::Refused(kJaBaixada);
        if (i.protested())
            throw ledger::Refused(kProtestado);
        const Money advPa = a.field(QStringLiteral("VALOR_PA")).money();
        const Money advPg = a.field(QStringLiteral("VALOR_PG")).money();
        const QString advTipo = a.field(QStringLiteral("TIPO")).asString();
        a.close();
        if (advPa - (advPg + u.amount) < Money(0))
            throw ledger::Refused(kAdiantamentoMaior);
        // The client owes what is left less the discount granted: the
        // advance pays no more than that and the discount stands.
        if (i.valorPa - i.valorPg - i.cartorio - u.amount < Money(0))
            throw ledger::Refused(kBaixaMaiorQueDevedor);
        if (!u.date.isValid() || u.amount <= Money(0))
            throw ledger::Refused(kCampoObrigatorio);
        // The journal row names the account: one must be chosen.
        if (u.conta.isEmpty())
            throw ledger::Refused(kInformarConta);

        const QVariantMap common{{QStringLiteral("d"), u.date},
                                 {QStringLiteral("hoje"), QDate::currentDate()},
                                 {QStringLiteral("coment"), u.comentario.value_or(i.comentario)}};
        auto useOn = [&](const QString& table, int codigo, const Money& pa, const Money& pg, const QString& tipo,
                         const Money& discount) {
            QVariantMap p = common;
            p.insert(QStringLiteral("c"), codigo);
            p.insert(QStringLiteral("pg"), pg + u.amount);
            p.insert(QStringLiteral("tipo"), tipo == QLatin1String("1") ? tipo : QStringLiteral("2"));
            p.insert(QStringLiteral("desc"), discount);
            const bool full = pa <= pg + u.amount + discount + kTolerance;
            kit::db::execute(
                tr,
                QStringLiteral("update %1 set DTPGTO = :d, %2 VALOR_PG = :pg, TIPO = :tipo, JUROS = 0, MULTA = 0, "
                               "TARIFA = 0, CARTORIO = :desc, DATAD = :hoje, COMENTARIO = :coment where CODIGO = :c")
                    .arg(table, full ? QStringLiteral("HIST_PGTO = '1',") : QString()),
                p);
            return full;
        };
        useOn(QStringLiteral("CONTASA"), u.advance, advPa, advPg, advTipo, Money());
        kit::db::execute(
            tr,
            QStringLiteral("insert into CONTASA1 (CODIGO, DATA, C_VENDA, N_PEDIDO, CODCLI, NOMCLI, HISTORICO, DEBIT, "
                           "C_PARCELA, CONTA) values (gen_id(GEN_CONTASA1_ID, 1), :d, :adv, :ped, :cli, :nome, :hist, "
                           ":v, :parc, :conta)"),
            {{QStringLiteral("d"), u.date},
             {QStringLiteral("adv"), u.advance},
             {QStringLiteral("ped"), i.cVenda},
             {QStringLiteral("cli"), i.cCliente},
             {QStringLiteral("nome"), i.cliente.left(60)},
             {QStringLiteral("hist"), u.historico.left(60)},
             {QStringLiteral("v"), u.amount},
             {QStringLiteral("parc"), i.codigo},
             {QStringLiteral("conta"), u.conta}});
        const CommissionRows rows = commissionRows(tr, i, true);
        if (useOn(QStringLiteral("CONTASR"), i.codigo, i.valorPa, i.valorPg, i.tipo, i.cartorio))
            releaseCommissions(tr, rows, u.date, u.amount);
        receivedAfterQuit(tr, i, u.amount);

        const OrderSeller seller = orderSeller(tr, i.cVenda);
        ledger::Posting p;
        p.conta = u.conta;
        p.date = u.date;
        p.amount = u.amount;
        p.plcon = ledger::kPlconReceipts;
        p.hist = QStringLiteral("(ADIANTAMENTO) PEDIDO Nº %1- %2").arg(i.cVenda).arg(i.cliente);
        p.hist1 = QStringLiteral("REFERENTE A BAIXA DE ADIANTAMENTOS");
        p.copyHolder = true;
        p.writeCashBook = false;
        p.journal = ledger::Journal::Credit;
        p.credit = receiptCredit(i, seller);
        p.guardCashDay = false;
        ledger::post(tr, p);
        done = i;
        return Outcome::Done;
    });
    if (out == Outcome::Done && done)
        shell::appendAuditEntry(
            ctx_.database(), {ctx_.userCode, ctx_.userName}, QStringLiteral("-FINANCEIRO - RECEBIMENTO"),
            QStringLiteral(" - BAIXA DO CONTAS A RECEBER POR ADIANTAMENTO  - DATA = %1 - CLIENTE = %2-%3 - "
                           "VENCIMENTO %4 PEDIDO = %5 - VALOR RECEBIDO R$ %6.")
                .arg(kit::text::formatDate(u.date))
                .arg(done->cCliente)
                .arg(done->cliente, kit::text::formatDate(done->dtven))
                .arg(done->cVenda)
                .arg(kit::text::money(u.amount)));
    return out;
}

Outcome Collection::saveChequePanel(const QList<int>& listed, int client, const QString& conta, int user)
{
    if (conta.isEmpty()) {
        prompts().information(kSemConta);
        return Outcome::Refused;
    }
    if (!prompts().confirm(kConfirmaCheques))
        return Outcome::Refused;
    return inOneTransaction([&](Transaction& tr) {
        // The user's cheques are held before they are read and leave the
        // list with the save: the same login saving them again on another
        // seat finds none, so no cheque is recorded or paid twice.
        kit::db::execute(tr, QStringLiteral("update X_CHEQUES set CODIGO = CODIGO where USUARIO = :u"),
                         {{QStringLiteral("u"), user}});
        Query q(tr, QStringLiteral("select * from X_CHEQUES where USUARIO = :u order by CODIGO"));
        q.bind(QStringLiteral("u"), user);
        QList<QVariantMap> cheques;
        Money remainder;
        for (q.open(); !q.eof(); q.next()) {
            // "+" wrote the client current then; another client's row
            // clicked since would take cheques not meant for it.
            if (q.field(QStringLiteral("CLIENTE")).asInt() != client)
                throw ledger::Refused(kChequesOutroCliente);
            // A cheque of nothing, or a negative one, would be registered in
            // hand and posted as a receipt that takes money back.
            if (q.field(QStringLiteral("VALOR")).money() <= Money(0))
                throw ledger::Refused(kChequeSemValor);
            QVariantMap r;
            for (const char* f : {"CLIENTE", "BANCO", "N_BANCO", "AGENCIA", "CONTA", "EMITENTE", "DATA", "PRED",
                                  "DTVEN", "VALOR", "DOCUMENTO"})
                r.insert(QLatin1String(f), q.value(QLatin1String(f)));
            remainder += q.field(QStringLiteral("VALOR")).money();
            cheques << r;
        }
        q.close();
        if (cheques.isEmpty())
            return Outcome::Done;
        std::optional<Instalment> last;
        QList<QPair<int, Money>> paid;  // the instalments, with what each took
        for (int codigo : listed) {
            if (remainder <= Money(0))
                break;
            std::optional<Instalment> i = readInstalment(tr, codigo, Lock::Yes);
            // Only the client's open rows take the cheques, each up to what
            // it still owes.
            if (!i || i->cCliente != client || i->histPgto != QLatin1String("0") || i->balance() <= Money(0))
                continue;
            const bool full = remainder >= i->balance();
            const Money applied = full ? i->balance() : remainder;
            const CommissionRows rows = commissionRows(tr, *i, true);
            kit::db::execute(
                tr,
                QStringLiteral("update CONTASR set VALOR_PG = :pg, DTPGTO = :hoje, HIST_PGTO = :h where CODIGO = :c"),
                {{QStringLiteral("pg"), i->valorPg + applied},
                 {QStringLiteral("hoje"), QDate::currentDate()},
                 {QStringLiteral("h"), full ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("c"), codigo}});
            if (full)
                releaseCommissions(tr, rows, QDate::currentDate(), applied);
            receivedAfterQuit(tr, *i, applied);
            remainder -= applied;
            paid.append({codigo, applied});
            last = i;
        }
        // What no instalment takes would sit in the cash book on nothing.
        if (!last || remainder > Money(0))
            throw ledger::Refused(kChequesUltrapassam);
        const OrderSeller seller = orderSeller(tr, last->cVenda);
        QList<QPair<int, Money>> kept;  // each cheque's key, with its value
        for (const QVariantMap& c : cheques) {
            const QString doc = c.value(QStringLiteral("DOCUMENTO")).toString();
            ledger::Posting p;
            p.conta = conta;
            p.date = c.value(QStringLiteral("DTVEN")).toDate();
            p.amount = Money::fromVariant(c.value(QStringLiteral("VALOR")));
            p.plcon = ledger::kPlconReceipts;
            p.hist =
                QStringLiteral("Recebimento do Ch. %1 - %2").arg(doc, c.value(QStringLiteral("EMITENTE")).toString());
            p.hist1 = receiptHistory(*last);
            p.journalHist1 = QStringLiteral("Recebimento do Ch. %1 - %2").arg(doc, last->cliente);
            p.copyHolder = true;
            p.guardCashDay = false;
            p.journal = ledger::Journal::Credit;
            p.credit.codfor = last->cCliente;
            p.credit.nomfor = last->cliente;
            p.credit.pedido = last->cVenda;
            p.credit.codven = seller.codven;
            p.credit.vendedor = seller.vendedor;
            // The cheque keeps its receipt's cash-book row: the register
            // then neither deletes it nor alters its value or number.
            QVariantMap row = c;
            row.insert(QStringLiteral("CODCAIXA"), ledger::post(tr, p).caixa);
            const int key = int(kit::db::nextValue(tr, QStringLiteral("GEN_CHEQUES_ID")));
            row.insert(QStringLiteral("CODIGO"), key);
            kit::db::execute(
                tr,
                QStringLiteral("insert into CHEQUES (CODIGO, CLIENTE, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, DATA, "
                               "PRED, DTVEN, VALOR, DOCUMENTO, CODCAIXA) values (:CODIGO, :CLIENTE, :BANCO, "
                               ":N_BANCO, :AGENCIA, :CONTA, :EMITENTE, :DATA, :PRED, :DTVEN, :VALOR, :DOCUMENTO, "
                               ":CODCAIXA)"),
                row);
            kept.append({key, p.amount});
        }
        // What each cheque paid of each instalment, the cheques taken in
        // their order over the instalments in theirs: a reversal gives back
        // by it.
        qsizetype at = 0;
        Money chequeLeft = kept.isEmpty() ? Money() : kept.first().second;
        for (const auto& [codigo, applied] : paid) {
            Money need = applied;
            while (need > Money(0) && at < kept.size()) {
                const Money part = chequeLeft < need ? chequeLeft : need;
                if (part > Money(0))
                    kit::db::execute(tr,
                                     QStringLiteral("insert into RECEBECHEQUE (CODCHEQUE, CODPARCELA, VALOR) values "
                                                    "(:c, :i, :v)"),
                                     {{QStringLiteral("c"), kept.at(at).first},
                                      {QStringLiteral("i"), codigo},
                                      {QStringLiteral("v"), part}});
                need -= part;
                chequeLeft -= part;
                if (chequeLeft <= Money(0) && ++at < kept.size())
                    chequeLeft = kept.at(at).second;
            }
        }
        kit::db::execute(tr, QStringLiteral("delete from X_CHEQUES where USUARIO = :u"), {{QStringLiteral("u"), user}});
        return Outcome::Done;
    });
}

}  // namespace finance::receivables
