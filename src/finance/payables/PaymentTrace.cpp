#include "finance/payables/PaymentTrace.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <optional>
#include <vector>

namespace finance::payables {

namespace {

// One marked row a payment wrote in the cash book or the debit journal.
struct MarkedRow {
    int key = 0;
    QString mark;
    Money debit;
    QString cheque;  // the own cheque number it carries
};

// Where a payment's rows lie: the title's document, chart code and label
// (the older windows keep none) on one account and date, optionally one
// own cheque number.
struct RowsAt {
    QString conta;
    QDate date;
    std::optional<QString> cheque;
};

// The live marked rows (not given back yet) of one book, newest first.
std::vector<MarkedRow> liveRows(kit::db::Transaction& tr, const Title& t, bool journal, const RowsAt& at)
{
    QString sql = QStringLiteral(
                      "select CODIGO, PC, DEBIT, N_CHEQUE from %1 where PC in ('S', 'N') and DEBIT > 0 "
                      "and NUMD is not distinct from :numd and PLCON is not distinct from :plcon "
                      "and CONTA = :conta and DTLAN = :dtpag")
                      .arg(journal ? QStringLiteral("LANDEB") : QStringLiteral("CAIXA"));
    sql += journal ? QStringLiteral(
                         " and (RECUR is null or RECUR is not distinct from :parc) "
                         "and CODFOR is not distinct from :codfor")
                   : QStringLiteral(" and (PARC is null or PARC is not distinct from :parc)");
    if (at.cheque)
        sql += QStringLiteral(" and N_CHEQUE = :cheque");
    sql += QStringLiteral(" order by CODIGO desc");
    kit::db::Query q(tr, sql);
    q.bind(QStringLiteral("numd"), t.numd);
    q.bind(QStringLiteral("plcon"), t.plcon);
    q.bind(QStringLiteral("parc"), t.parc);
    q.bind(QStringLiteral("conta"), at.conta);
    q.bind(QStringLiteral("dtpag"), at.date);
    if (journal)
        q.bind(QStringLiteral("codfor"), t.codfor.trimmed().isEmpty() ? QVariant() : t.codfor.trimmed().toInt());
    if (at.cheque)
        q.bind(QStringLiteral("cheque"), at.cheque->left(10));
    std::vector<MarkedRow> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("PC")).asString(),
                        q.field(QStringLiteral("DEBIT")).money(),
                        q.field(QStringLiteral("N_CHEQUE")).asString().trimmed()});
    return rows;
}

// The newest live payment at one place: its cash-book row and its journal
// row, each with what the older live payments there still hold.
struct LivePayment {
    std::vector<MarkedRow> cash;
    std::vector<MarkedRow> journal;

    bool found() const { return !cash.empty() || !journal.empty(); }
    const MarkedRow& newest() const { return cash.empty() ? journal.front() : cash.front(); }
    // What the older live payments of the title there hold still paid.
    Money older() const
    {
        Money sum;
        const std::vector<MarkedRow>& rows = cash.empty() ? journal : cash;
        for (std::size_t i = 1; i < rows.size(); ++i)
            sum += rows[i].debit;
        return sum;
    }
};

LivePayment livePayment(kit::db::Transaction& tr, const Title& t, const RowsAt& at)
{
    return {liveRows(tr, t, false, at), liveRows(tr, t, true, at)};
}

void markReversed(kit::db::Transaction& tr, const std::vector<MarkedRow>& rows, bool journal, bool all)
{
    const QString sql = journal ? QStringLiteral("update LANDEB set PC = :m where CODIGO = :c")
                                : QStringLiteral("update CAIXA set PC = :m where CODIGO = :c");
    for (std::size_t i = 0; i < rows.size() && (all || i == 0); ++i)
        kit::db::execute(tr, sql, {{QStringLiteral("m"), kPaymentReversed}, {QStringLiteral("c"), rows[i].key}});
}

// A reversal that gives back all that is left of the newest payment (at
// once or in its last part) marks that payment's rows, so that no later
// reversal reads them again; one that leaves the title with nothing paid
// marks every live payment of it there.
void closeWhenGivenBack(kit::db::Transaction& tr, const Title& t, const LivePayment& p, const Money& amount)
{
    const bool all = !(t.credi - amount > Money());
    Money left = t.credi - p.older();
    if (p.newest().debit < left)
        left = p.newest().debit;
    if (!all && amount < left)
        return;
    markReversed(tr, p.cash, false, all);
    markReversed(tr, p.journal, true, all);
}

struct IssuedCheque {
    int key = 0;
    Money valor;
    bool cleared = false;
    QString documento;
    QString conta;
    QDate data;
    bool givenBack = false;  // its value already came back to the cash book when its clearing was reversed
};

// The own cheques issued by payments ("P"): those that carry the title, or
// those from before the cheque carried it, of the title's payee, account and
// payment date. Newest first.
std::vector<IssuedCheque> paymentCheques(kit::db::Transaction& tr, const Title& t, bool titled)
{
    kit::db::Query q(tr,
                     titled ? QStringLiteral("select CODIGO, VALOR, BAIXA, DOCUMENTO, CONTA, DATA, DTESTORNO from PRED "
                                             "where PRED = :mark and CODCONTASP = :titulo order by CODIGO desc")
                            : QStringLiteral("select CODIGO, VALOR, BAIXA, DOCUMENTO, CONTA, DATA, DTESTORNO from PRED "
                                             "where PRED = :mark and CODCONTASP is null and EMITENTE = :emit "
                                             "and CONTA = :conta and DATA = :dtpag order by CODIGO desc"));
    q.bind(QStringLiteral("mark"), kPaymentCheque);
    if (titled) {
        q.bind(QStringLiteral("titulo"), t.codigo);
    } else {
        q.bind(QStringLiteral("emit"), t.nomfor.left(40));
        q.bind(QStringLiteral("conta"), t.conta);
        q.bind(QStringLiteral("dtpag"), t.dtpag);
    }
    std::vector<IssuedCheque> found;
    for (q.open(); !q.eof(); q.next())
        found.push_back({q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("VALOR")).money(),
                         q.field(QStringLiteral("BAIXA")).asString() != QLatin1String("0"),
                         q.field(QStringLiteral("DOCUMENTO")).asString().trimmed(),
                         q.field(QStringLiteral("CONTA")).asString(), q.field(QStringLiteral("DATA")).asDate(),
                         !q.field(QStringLiteral("DTESTORNO")).isNull()});
    return found;
}

void takeCheque(kit::db::Transaction& tr, const IssuedCheque& c, const Money& amount)
{
    if (c.cleared)
        throw ledger::Refused(kChequeCompensado);
    if (c.valor != amount)
        throw ledger::Refused(kEstornoCheque);
    kit::db::execute(tr, QStringLiteral("delete from PRED where CODIGO = :c"), {{QStringLiteral("c"), c.key}});
}

// Gives back what an own-cheque payment wrote besides its cheque (`taken`,
// if any): its cash-book and journal rows, never the balance it left alone.
// A cheque whose value already came back to the cash book, when its
// clearing was reversed, gets no second cash-book credit; without a
// cash-book row of the payment, that credit is taken back.
void postKeptBalance(kit::db::Transaction& tr, const LivePayment& p, ledger::Posting reversal,
                     const IssuedCheque* taken)
{
    const bool givenBack = taken && taken->givenBack;
    reversal.moveBalance = false;
    reversal.writeCashBook = !p.cash.empty() && !givenBack;
    if (p.journal.empty())
        reversal.journal = ledger::Journal::None;
    if (reversal.writeCashBook || reversal.journal != ledger::Journal::None)
        ledger::post(tr, reversal);
    if (givenBack && p.cash.empty())
        takeBackUndoneClearing(tr, reversal, taken->conta, taken->valor, taken->documento);
}

template <typename Pred>
const IssuedCheque* findCheque(const std::vector<IssuedCheque>& cheques, Pred pred)
{
    for (const IssuedCheque& c : cheques)
        if (pred(c))
            return &c;
    return nullptr;
}

}  // namespace

void takeBackUndoneClearing(kit::db::Transaction& tr, ledger::Posting reversal, const QString& conta,
                            const Money& valor, const QString& documento)
{
    reversal.conta = conta;
    reversal.amount = valor;
    reversal.direction = ledger::Direction::Payment;
    reversal.moveBalance = false;
    reversal.writeCashBook = true;
    reversal.journal = ledger::Journal::None;
    reversal.journalDebit.reset();
    reversal.nCheque = documento;
    ledger::post(tr, reversal);
}

void markPayment(kit::db::Transaction& tr, const ledger::PostingKeys& keys, bool balanceMoved)
{
    const QVariantMap v{{QStringLiteral("m"), balanceMoved ? kBalanceMoved : kBalanceKept},
                        {QStringLiteral("c"), keys.caixa},
                        {QStringLiteral("j"), keys.journal}};
    if (keys.caixa)
        kit::db::execute(tr, QStringLiteral("update CAIXA set PC = :m where CODIGO = :c"), v);
    if (keys.journal)
        kit::db::execute(tr, QStringLiteral("update LANDEB set PC = :m where CODIGO = :j"), v);
}

bool undoMarkedPayment(kit::db::Transaction& tr, const Title& t, ledger::Posting reversal)
{
    const Money amount = reversal.amount;

    // the newer dialog's own cheque names its title: one of the reversal's
    // value is that payment, with the rows that keep its number
    const std::vector<IssuedCheque> titled = paymentCheques(tr, t, true);
    if (const IssuedCheque* c = findCheque(titled, [&](const IssuedCheque& x) { return x.valor == amount; })) {
        takeCheque(tr, *c, amount);
        const LivePayment p = livePayment(tr, t, {c->conta, c->data, c->documento});
        postKeptBalance(tr, p, reversal, c);
        markReversed(tr, p.cash, false, false);
        markReversed(tr, p.journal, true, false);
        return true;
    }

    const std::vector<IssuedCheque> untitled = paymentCheques(tr, t, false);
    const LivePayment p = livePayment(tr, t, {t.conta, t.dtpag, std::nullopt});
    if (p.found()) {
        const MarkedRow& row = p.newest();
        if (row.mark == kBalanceMoved) {
            // an own cheque of a payment beside these rows: they may be of a
            // payment given back before reversals marked it
            const bool chequeThere =
                findCheque(titled, [&](const IssuedCheque& x) { return x.conta == t.conta && x.data == t.dtpag; });
            if (chequeThere || !untitled.empty())
                throw ledger::Refused(kPagamentoIncerto);
            // past the newest payment, over an older one paid by an own
            // cheque (any day): that one left the balance alone, and a
            // reversal of both cannot tell which part moved it
            Money newestLeft = t.credi - p.older();
            if (row.debit < newestLeft)
                newestLeft = row.debit;
            if (amount > newestLeft && !titled.empty())
                throw ledger::Refused(kPagamentoIncerto);
            reversal.writeCashBook = true;
            reversal.moveBalance = true;
            reversal.journal = ledger::Journal::Debit;
            ledger::post(tr, reversal);
        } else {
            // paid by an own cheque: the one of its number, when issued by it
            const IssuedCheque* taken = nullptr;
            if (!row.cheque.isEmpty()) {
                const auto byNumber = [&](const IssuedCheque& x) { return x.documento == row.cheque; };
                taken = findCheque(titled, byNumber);
                if (!taken)
                    taken = findCheque(untitled, byNumber);
                if (taken)
                    takeCheque(tr, *taken, amount);
            }
            postKeptBalance(tr, p, reversal, taken);
        }
        closeWhenGivenBack(tr, t, p, amount);
        return true;
    }

    // no rows: an own cheque alone paid it (the cash book kept apart)
    if (!titled.empty())
        throw ledger::Refused(kEstornoCheque);
    if (untitled.empty())
        return false;
    std::vector<IssuedCheque> ofValue;
    for (const IssuedCheque& c : untitled)
        if (c.valor == amount)
            ofValue.push_back(c);
    if (ofValue.empty())
        throw ledger::Refused(kEstornoCheque);
    if (ofValue.size() > 1)
        throw ledger::Refused(kPagamentoIncerto);
    takeCheque(tr, ofValue.front(), amount);
    return true;
}

}  // namespace finance::payables
