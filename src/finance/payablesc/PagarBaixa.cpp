#include "finance/payablesc/PagarBaixa.h"

#include "finance/cheques/ChequePicks.h"
#include "finance/ledger/Posting.h"
#include "finance/payables/PaymentRecord.h"
#include "finance/payables/PaymentTrace.h"
#include "finance/payables/Settlement.h"
#include "finance/payablesc/PagarActions.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "registers/pattern/History.h"

namespace finance::payablesc {

namespace {

using payables::Title;

const QString kAuditAmount = QStringLiteral("##########,0.00");

enum class LancCheque { X, Blank, Null };

LancCheque lancChequeCaixa(kit::db::Transaction& tr)
{
    const QVariant v = kit::db::scalar(tr, QStringLiteral("select first 1 LANCCHEQUECAIXA from PARAM"));
    if (v.isNull())
        return LancCheque::Null;
    return v.toString() == QLatin1String("X") ? LancCheque::X : LancCheque::Blank;
}

ledger::Posting titlePosting(const Title& t, const QString& conta, const QDate& date, const Money& amount)
{
    ledger::Posting p;
    p.conta = conta;
    p.date = date;
    p.amount = amount;
    p.plcon = t.plcon;
    p.numd = t.numd;
    p.parc = t.parc;
    p.journalRecur = t.parc;
    // the screen opens only with today's cash day open; the payment itself
    // may carry an earlier date
    p.guardCashDay = false;
    return p;
}

QString historyTail(const Title& t)
{
    return QStringLiteral(" - Vencimento: ") + plainDate(t.pred) + QStringLiteral(" - Parcela: ") + t.parc +
           QStringLiteral(" - Documento: ") + t.numd + QStringLiteral(" - Histórico: ") + t.hist +
           QStringLiteral(" - ") + t.hist1 + QStringLiteral(" - Valor R$ ");
}

}  // namespace

QString recusaPagamento(const Pagamento& p)
{
    if (p.conta.trimmed().isEmpty())
        return kSemConta;
    if (p.valor <= Money())
        return kBaixaZero;
    if (p.valor > p.lido.debit - p.lido.credi)
        return kBaixaMaior;
    // the cheques marked go to the supplier whole: a smaller amount typed
    // after marking them would hand over more than the payable is credited
    if (p.chequesTotal > p.valor)
        return kChequesMaior;
    return {};
}

bool quita(const Pagamento& p)
{
    return p.lido.debit <= p.lido.credi + p.valor;
}

void gravarPagamento(kit::db::Transaction& tr, const registers::Context& ctx, const Pagamento& p)
{
    Title t = payables::lockAsRead(tr, p.lido);
    // the list let the dialog open on today's open cash day; another seat
    // may have closed it since
    ledger::checkCashDay(tr, p.hoje);
    // another seat may have paid part of it meanwhile: never past its value
    if (t.credi + p.valor > t.debit)
        throw ledger::Refused(kBaixaMaior);
    t.credi += p.valor;
    t.pc = t.debit <= t.credi ? QStringLiteral("1") : QStringLiteral("0");
    kit::db::execute(tr,
                     QStringLiteral("update CONTASP set DTPAG = :d, CONTA = :conta, CREDI = :credi, PC = :pc "
                                    "where CODIGO = :c"),
                     {{QStringLiteral("d"), p.data},
                      {QStringLiteral("conta"), p.conta},
                      {QStringLiteral("credi"), QVariant(t.credi)},
                      {QStringLiteral("pc"), t.pc},
                      {QStringLiteral("c"), t.codigo}});

    const LancCheque lcc = lancChequeCaixa(tr);
    const bool cheque = !p.cheque.trimmed().isEmpty();
    int pred = 0;
    if (cheque && lcc != LancCheque::X)
        pred = payables::writePreCheque(
            tr, {p.conta, t.nomfor, p.data, p.vencimentoCheque, p.valor, p.cheque, true, t.codigo});

    ledger::Posting post = titlePosting(t, p.conta, p.data, p.valor);
    post.direction = ledger::Direction::Payment;
    post.nCheque = p.cheque;
    const payables::TitleHistories cash = payables::cashBookHistories(t);
    const payables::TitleHistories journal = payables::journalHistories(t);
    post.hist = cash.hist;
    post.hist1 = cash.hist1;
    post.journalHist = journal.hist;
    post.journalHist1 = journal.hist1;
    post.writeCashBook = !cheque || lcc != LancCheque::Blank;
    post.moveBalance = !cheque;
    if (!cheque || lcc == LancCheque::X) {
        post.journal = ledger::Journal::Debit;
        post.debit = {payables::supplierNumber(t), t.nomfor};
    }
    ledger::PostingKeys keys;
    if (post.writeCashBook || post.journal != ledger::Journal::None) {
        keys = ledger::post(tr, post);
        payables::markPayment(tr, keys, post.moveBalance);
    }

    // the cheques marked pay part of the amount, never more than it, as
    // they stand under their locks
    std::vector<cheques::UsedCheque> handed;
    if (!p.cheques.isEmpty())
        handed = cheques::useCheques(tr, p.cheques,
                                     {.destino = t.nomfor, .markPred = false, .dtbx = std::nullopt, .paying = p.valor});
    payables::recordPayment(tr, {t.codigo, p.valor, post.moveBalance, p.conta, p.data, keys, pred}, handed);

    registers::writeHistory(tr, ctx, kHistPagamento,
                            QStringLiteral("Pagamento de Conta a Pagar, Sistema Padrão - Data: ") + plainDate(t.dtlan) +
                                QStringLiteral(" - Fornecedor: ") + t.nomfor + historyTail(t) +
                                kit::text::formatFloat(kAuditAmount, t.debit) + u'.');
}

QString recusaEstorno(const Estorno& e)
{
    if (e.valor <= Money())
        return kEstornoZero;
    if (e.lido.credi < e.valor)
        return kEstornoMaior;
    if (e.conta.trimmed().isEmpty())
        return kSemConta;
    return {};
}

namespace {

// A payment from before the mark: what it wrote is guessed from the rows
// found, the newest of each (its cash-book row, its journal row, its own
// cheque); nothing found (an older program's payment) gets the full posting.
void undoUnmarkedPayment(kit::db::Transaction& tr, const Title& t, ledger::Posting post)
{
    const QVariantMap keys{{QStringLiteral("numd"), t.numd},
                           {QStringLiteral("plcon"), t.plcon},
                           {QStringLiteral("parc"), t.parc},
                           {QStringLiteral("conta"), t.conta},
                           {QStringLiteral("dtpag"), t.dtpag}};
    kit::db::Query c(tr, QStringLiteral("select first 1 CODIGO, DEBIT, N_CHEQUE from CAIXA where DEBIT > 0 "
                                        "and NUMD is not distinct from :numd and PLCON is not distinct from :plcon "
                                        "and PARC is not distinct from :parc and CONTA = :conta and DTLAN = :dtpag "
                                        "order by CODIGO desc"));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        c.bind(it.key(), it.value());
    c.open();
    const bool hadCash = !c.eof();
    const QString cashCheque = hadCash ? c.field(QStringLiteral("N_CHEQUE")).asString().trimmed() : QString();
    c.close();
    const QVariantMap jkeys{{QStringLiteral("numd"), t.numd},   {QStringLiteral("plcon"), t.plcon},
                            {QStringLiteral("parc"), t.parc},   {QStringLiteral("conta"), t.conta},
                            {QStringLiteral("dtpag"), t.dtpag}, {QStringLiteral("codfor"), t.codfor.trimmed().toInt()}};
    kit::db::Query j(tr, QStringLiteral("select first 1 CODIGO, N_CHEQUE from LANDEB where DEBIT > 0 "
                                        "and NUMD is not distinct from :numd and PLCON is not distinct from :plcon "
                                        "and RECUR is not distinct from :parc and CONTA = :conta and DTLAN = :dtpag "
                                        "and CODFOR = :codfor order by CODIGO desc"));
    for (auto it = jkeys.cbegin(); it != jkeys.cend(); ++it)
        j.bind(it.key(), it.value());
    j.open();
    const bool hadJournal = !j.eof();
    const QString journalCheque = hadJournal ? j.field(QStringLiteral("N_CHEQUE")).asString().trimmed() : QString();
    j.close();
    QString ownCheque = !cashCheque.isEmpty() ? cashCheque : journalCheque;

    // the cheque by its payee, account and date, and by its number when the
    // cash book or the journal kept it
    kit::db::Query pr(tr, QStringLiteral("select first 1 CODIGO, VALOR, BAIXA, DOCUMENTO, DTESTORNO from PRED "
                                         "where EMITENTE = :emit and CONTA = :conta and DATA = :dtpag "
                                         "and CODCONTASP is null%1 "
                                         "order by CODIGO desc")
                              .arg(ownCheque.isEmpty() ? QString() : QStringLiteral(" and DOCUMENTO = :doc")));
    pr.bind(QStringLiteral("emit"), t.nomfor.left(40));
    pr.bind(QStringLiteral("conta"), t.conta);
    pr.bind(QStringLiteral("dtpag"), t.dtpag);
    if (!ownCheque.isEmpty())
        pr.bind(QStringLiteral("doc"), ownCheque.left(10));
    pr.open();
    const bool hadPred = !pr.eof() && (!ownCheque.isEmpty() || (!hadCash && !hadJournal));
    std::optional<int> predKey;
    // the cheque's value already came back to the cash book when its
    // clearing was reversed: no second credit for it
    bool givenBack = false;
    Money chequeValue;
    if (hadPred) {
        givenBack = !pr.field(QStringLiteral("DTESTORNO")).isNull();
        chequeValue = pr.field(QStringLiteral("VALOR")).money();
        if (pr.field(QStringLiteral("BAIXA")).asString() != QLatin1String("0"))
            throw ledger::Refused(kChequeCompensado);
        if (pr.field(QStringLiteral("VALOR")).money() != post.amount)
            throw ledger::Refused(kEstornoCheque);
        predKey = pr.field(QStringLiteral("CODIGO")).asInt();
        if (ownCheque.isEmpty())
            ownCheque = pr.field(QStringLiteral("DOCUMENTO")).asString();
    }
    pr.close();
    if (predKey)
        kit::db::execute(tr, QStringLiteral("delete from PRED where CODIGO = :c"), {{QStringLiteral("c"), *predKey}});

    const bool found = hadCash || hadJournal || hadPred;
    post.writeCashBook = (!found || hadCash) && !givenBack;
    post.moveBalance = !found || (hadCash && ownCheque.isEmpty());
    if (found && !hadJournal)
        post.journal = ledger::Journal::None;
    if (post.writeCashBook || post.journal != ledger::Journal::None)
        ledger::post(tr, post);
    if (givenBack && !hadCash)
        payables::takeBackUndoneClearing(tr, post, t.conta, chequeValue, ownCheque);
}

}  // namespace

void gravarEstorno(kit::db::Transaction& tr, const registers::Context& ctx, const Estorno& e)
{
    Title t = payables::lockAsRead(tr, e.lido, false);
    ledger::checkCashDay(tr, e.hoje);
    if (t.credi < e.valor)
        throw ledger::Refused(kEstornoMaior);
    const Title paid = t;  // its account and date find the payment's rows

    t.credi -= e.valor;
    // part still paid keeps the date and the account of what stays paid
    const bool whole = !(t.credi > Money());
    kit::db::execute(tr,
                     QStringLiteral("update CONTASP set CREDI = :credi, PC = '0'%1 where CODIGO = :c")
                         .arg(whole ? QStringLiteral(", DTPAG = null, CONTA = null") : QString()),
                     {{QStringLiteral("credi"), QVariant(whole ? Money() : t.credi)}, {QStringLiteral("c"), t.codigo}});

    // everything given back: the cash book, the journal and the balance;
    // the payment's own rows say how much of it to write
    ledger::Posting post = titlePosting(t, e.conta, e.data, e.valor);
    post.direction = ledger::Direction::Receipt;
    post.parc = t.parc;
    post.hist = kHistEstorno;
    post.hist1 = kHistEstorno;
    post.journalDebit = -e.valor;
    post.journal = ledger::Journal::Debit;
    if (!t.nomfor.isEmpty())
        post.debit = {payables::supplierNumber(t), t.nomfor};
    if (!payables::undoRecordedPayments(tr, paid, post) && !payables::undoMarkedPayment(tr, paid, post))
        undoUnmarkedPayment(tr, paid, post);

    registers::writeHistory(tr, ctx, kHistPagamentos,
                            QStringLiteral("Estorno de Conta - Fornecedor: ") + t.nomfor + historyTail(t) +
                                kit::text::formatFloat(kAuditAmount, e.valor) + u'.');
}

}  // namespace finance::payablesc
