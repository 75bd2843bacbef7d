#include "finance/payables/PaymentRecord.h"

#include "finance/payables/PaymentTrace.h"
#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace finance::payables {

using kit::db::Transaction;

namespace {

struct Standing {
    int key = 0;
    Money valor;
    Money estornado;
    bool moved = true;
    QString conta;
    QDate data;
    int caixa = 0;
    int landeb = 0;
    int pred = 0;
    bool cleared = false;  // its own cheque
    Money cheques;         // the received cheques it handed over
    int titulo = 0;
    QVariant numdBefore;  // the document it wrote the cheque number over

    Money left() const { return valor - estornado; }
};

// Takes the own cash-book rows of the title's recorded payments (the title
// locked by the caller holds its records still). A master's correction
// takes that row alone before it moves it: one in progress on another seat
// is waited for, and the account read next is where it left the row, never
// the one it moved the money from. A row gone takes nothing: the account
// recorded is read.
void takeCashRows(Transaction& tr, int titulo)
{
    QList<int> rows;
    {
        kit::db::Query q(tr, QStringLiteral("select CODCAIXA from BAIXAPAGAR where CODCONTASP = :t and CODCAIXA is "
                                            "not null order by CODCAIXA"));
        q.bind(QStringLiteral("t"), titulo);
        for (q.open(); !q.eof(); q.next())
            rows << q.field(0).asInt();
    }
    for (int row : rows)
        kit::db::takeRows(tr, QStringLiteral("update CAIXA set CODIGO = CODIGO where CODIGO = :c"),
                          {{QStringLiteral("c"), row}});
}

// The title's recorded payments still standing, newest first. Each one's
// account and day are those of its own cash-book row as it stands now (a
// master may have moved it to another account or day in "Alterar
// Lançamentos do Caixa", which moved its money along), the ones recorded
// where it has none or it is gone.
std::vector<Standing> standing(Transaction& tr, int titulo)
{
    kit::db::Query q(
        tr, QStringLiteral("select b.CODIGO, b.VALOR, b.ESTORNADO, b.SALDO, coalesce(x.CONTA, b.CONTA), "
                           "coalesce(x.DTLAN, b.DATA), b.CODCAIXA, b.CODLANDEB, "
                           "b.CODPRED, (select coalesce(sum(c.VALOR), 0) from BAIXAPAGARCHEQUE l join CHEQUES c on "
                           "c.CODIGO = l.CODCHEQUE where l.CODBAIXA = b.CODIGO), (select p.BAIXA from PRED p where "
                           "p.CODIGO = b.CODPRED), b.NUMD from BAIXAPAGAR b left join CAIXA x on x.CODIGO = b.CODCAIXA "
                           "where b.CODCONTASP = :t order by b.CODIGO desc"));
    q.bind(QStringLiteral("t"), titulo);
    std::vector<Standing> out;
    for (q.open(); !q.eof(); q.next()) {
        Standing s;
        s.key = q.field(0).asInt();
        s.valor = q.field(1).money();
        s.estornado = q.field(2).money();
        s.moved = q.field(3).asString() != kBalanceKept;
        s.conta = q.field(4).asString();
        s.data = q.field(5).asDate();
        s.caixa = q.field(6).asInt();
        s.landeb = q.field(7).asInt();
        s.pred = q.field(8).asInt();
        s.cheques = q.field(9).money();
        s.cleared = !q.field(10).isNull() && q.field(10).asString() != QLatin1String("0");
        s.titulo = titulo;
        s.numdBefore = q.field(11).value();
        if (s.left() > Money())
            out.push_back(s);
    }
    return out;
}

// The payment is given back whole: its rows read as given back, its
// received cheques in hand again as they were, its record gone.
void closePayment(Transaction& tr, const Standing& s)
{
    if (s.caixa)
        kit::db::execute(tr, QStringLiteral("update CAIXA set PC = :m where CODIGO = :c"),
                         {{QStringLiteral("m"), kPaymentReversed}, {QStringLiteral("c"), s.caixa}});
    if (s.landeb)
        kit::db::execute(tr, QStringLiteral("update LANDEB set PC = :m where CODIGO = :c"),
                         {{QStringLiteral("m"), kPaymentReversed}, {QStringLiteral("c"), s.landeb}});
    std::vector<std::pair<int, QVariant>> handed;
    {
        kit::db::Query q(tr, QStringLiteral("select CODCHEQUE, DESTINO from BAIXAPAGARCHEQUE where CODBAIXA = :k"));
        q.bind(QStringLiteral("k"), s.key);
        for (q.open(); !q.eof(); q.next())
            handed.push_back({q.field(0).asInt(), q.field(1).value()});
    }
    for (const auto& [cheque, destino] : handed) {
        kit::db::execute(tr,
                         QStringLiteral("update CHEQUES set BX = null, PRED = null, DESTINO = :d where CODIGO = :c"),
                         {{QStringLiteral("d"), destino}, {QStringLiteral("c"), cheque}});
        // A cheque of the cash desk's panel whose receipt was given back in
        // money while the supplier held it comes back as the shop's, paid
        // for with that money: no longer linked to what it paid.
        kit::db::execute(
            tr,
            QStringLiteral("delete from RECEBECHEQUE where CODCHEQUE = :c and (select coalesce(sum(r.VALOR), "
                           "0) from RECEBECHEQUE r where r.CODCHEQUE = :c) <= 0"),
            {{QStringLiteral("c"), cheque}});
    }
    kit::db::execute(tr, QStringLiteral("delete from BAIXAPAGARCHEQUE where CODBAIXA = :k"),
                     {{QStringLiteral("k"), s.key}});
    // The title's own document comes back (a paid title is neither altered
    // nor marked again, so it still carries the cheque number).
    if (!s.numdBefore.isNull()) {
        const QString numd = s.numdBefore.toString();
        kit::db::execute(tr, QStringLiteral("update CONTASP set NUMD = :n where CODIGO = :t"),
                         {{QStringLiteral("n"), numd.trimmed().isEmpty() ? QVariant() : QVariant(numd)},
                          {QStringLiteral("t"), s.titulo}});
    }
    kit::db::execute(tr, QStringLiteral("delete from BAIXAPAGAR where CODIGO = :k"), {{QStringLiteral("k"), s.key}});
}

// An own cheque taken away whose value had come back to the cash book when
// its clearing was undone: that credit, on the cheque's account.
struct GivenBack {
    QString conta;
    Money valor;
    QString documento;
};

// Takes away the own cheque a payment issued, given back whole; what its
// clearing's undo had given back to the cash book, if anything. A cheque
// deleted from the control meanwhile is gone already.
std::optional<GivenBack> takeOwnCheque(Transaction& tr, const Standing& s, const Money& amount)
{
    kit::db::execute(tr, QStringLiteral("update PRED set CODIGO = CODIGO where CODIGO = :c"),
                     {{QStringLiteral("c"), s.pred}});
    kit::db::Query q(tr,
                     QStringLiteral("select BAIXA, DTESTORNO, CONTA, VALOR, DOCUMENTO from PRED where CODIGO = :c"));
    q.bind(QStringLiteral("c"), s.pred);
    q.open();
    if (q.eof())
        return std::nullopt;
    if (q.field(0).asString() != QLatin1String("0"))
        throw ledger::Refused(kChequeCompensado);
    if (amount != s.left())
        throw ledger::Refused(kEstornoCheque);
    std::optional<GivenBack> givenBack;
    if (!q.field(1).isNull())
        givenBack = GivenBack{q.field(2).asString(), q.field(3).money(), q.field(4).asString()};
    q.close();
    kit::db::execute(tr, QStringLiteral("delete from PRED where CODIGO = :c"), {{QStringLiteral("c"), s.pred}});
    return givenBack;
}

}  // namespace

int recordPayment(Transaction& tr, const PaymentMade& p, const std::vector<cheques::UsedCheque>& handed)
{
    const int key = int(kit::db::nextValue(tr, QStringLiteral("GEN_BAIXAPAGAR_ID")));
    const auto orNull = [](int k) { return k ? QVariant(k) : QVariant(); };
    kit::db::execute(tr,
                     QStringLiteral("insert into BAIXAPAGAR (CODIGO, CODCONTASP, VALOR, ESTORNADO, SALDO, CONTA, DATA, "
                                    "CODCAIXA, CODLANDEB, CODPRED, NUMD) values (:k, :t, :v, 0, :s, :conta, :d, "
                                    ":caixa, :landeb, :pred, :numd)"),
                     {{QStringLiteral("k"), key},
                      {QStringLiteral("t"), p.titulo},
                      {QStringLiteral("v"), p.valor},
                      {QStringLiteral("s"), p.balanceMoved ? kBalanceMoved : kBalanceKept},
                      {QStringLiteral("conta"), p.conta},
                      {QStringLiteral("d"), p.data},
                      {QStringLiteral("caixa"), orNull(p.rows.caixa)},
                      {QStringLiteral("landeb"), orNull(p.rows.journal)},
                      {QStringLiteral("pred"), orNull(p.pred)},
                      {QStringLiteral("numd"), p.numdBefore}});
    for (const cheques::UsedCheque& c : handed)
        kit::db::execute(
            tr, QStringLiteral("insert into BAIXAPAGARCHEQUE (CODBAIXA, CODCHEQUE, DESTINO) values (:k, :c, :d)"),
            {{QStringLiteral("k"), key},
             {QStringLiteral("c"), c.codigo},
             {QStringLiteral("d"), c.destino.isNull() ? QVariant() : QVariant(c.destino)}});
    return key;
}

bool undoRecordedPayments(Transaction& tr, const Title& t, ledger::Posting reversal, bool toOwnAccounts)
{
    takeCashRows(tr, t.codigo);
    std::vector<Standing> payments = standing(tr, t.codigo);
    if (payments.empty())
        return false;
    const Money amount = reversal.amount;

    // The payment whose own cheque (not cleared) has the reversal's value is
    // that one; otherwise the newest are given back first.
    std::vector<std::pair<Standing*, Money>> reach;
    const auto byCheque = std::find_if(payments.begin(), payments.end(),
                                       [&](const Standing& s) { return s.pred && !s.cleared && s.left() == amount; });
    if (byCheque != payments.end()) {
        reach.push_back({&*byCheque, amount});
    } else {
        Money rest = amount;
        for (Standing& s : payments) {
            if (!(rest > Money()))
                break;
            const Money part = std::min(rest, s.left());
            reach.push_back({&s, part});
            rest -= part;
        }
        // past the recorded payments, into those made before the record
        if (rest > Money())
            throw ledger::Refused(kPagamentoIncerto);
    }
    // An own cheque left the balance alone, the others lowered it: one
    // reversal cannot give back both.
    if (reach.size() > 1 && std::any_of(reach.begin(), reach.end(), [](const auto& r) { return !r.first->moved; }))
        throw ledger::Refused(kPagamentoIncerto);
    for (const auto& [s, part] : reach)
        if (part != s->left() && s->cheques > s->left() - part)
            throw ledger::Refused(kChequesDoPagamento);

    if (reach.front().first->moved) {
        reversal.moveBalance = true;
        reversal.writeCashBook = true;
        reversal.journal = ledger::Journal::Debit;
        if (!toOwnAccounts) {
            ledger::post(tr, reversal);
        } else {
            // Each payment's part back to the account it came from, one
            // posting per account, in the order the payments are reached.
            std::vector<std::pair<QString, Money>> byAccount;
            for (const auto& [s, part] : reach) {
                const QString conta = s->conta.trimmed().isEmpty() ? reversal.conta : s->conta;
                const auto it =
                    std::find_if(byAccount.begin(), byAccount.end(), [&](const auto& a) { return a.first == conta; });
                if (it == byAccount.end())
                    byAccount.push_back({conta, part});
                else
                    it->second += part;
            }
            for (const auto& [conta, part] : byAccount) {
                ledger::Posting leg = reversal;
                leg.conta = conta;
                leg.amount = part;
                if (leg.journalDebit)
                    leg.journalDebit = Money() - part;
                ledger::post(tr, leg);
            }
        }
    } else {
        // an own cheque's payment gets back only the rows it wrote, never
        // the balance it left alone
        const Standing& s = *reach.front().first;
        if (toOwnAccounts && !s.conta.trimmed().isEmpty())
            reversal.conta = s.conta;
        const std::optional<GivenBack> givenBack = s.pred ? takeOwnCheque(tr, s, amount) : std::nullopt;
        reversal.moveBalance = false;
        reversal.writeCashBook = s.caixa && !givenBack;
        if (!s.landeb)
            reversal.journal = ledger::Journal::None;
        if (reversal.writeCashBook || reversal.journal != ledger::Journal::None)
            ledger::post(tr, reversal);
        if (givenBack && !s.caixa)
            takeBackUndoneClearing(tr, reversal, givenBack->conta, givenBack->valor, givenBack->documento);
    }

    for (const auto& [s, part] : reach) {
        if (part == s->left()) {
            closePayment(tr, *s);
            s->estornado = s->valor;
        } else {
            kit::db::execute(tr, QStringLiteral("update BAIXAPAGAR set ESTORNADO = ESTORNADO + :p where CODIGO = :k"),
                             {{QStringLiteral("p"), part}, {QStringLiteral("k"), s->key}});
            s->estornado += part;
        }
    }

    // What stays paid keeps the date and account of its newest payment.
    if (t.credi - amount > Money()) {
        const auto newest =
            std::find_if(payments.begin(), payments.end(), [](const Standing& s) { return s.left() > Money(); });
        if (newest != payments.end())
            kit::db::execute(tr, QStringLiteral("update CONTASP set DTPAG = :d, CONTA = :conta where CODIGO = :c"),
                             {{QStringLiteral("d"), newest->data},
                              {QStringLiteral("conta"), newest->conta},
                              {QStringLiteral("c"), t.codigo}});
    }
    return true;
}

QString standingAccount(Transaction& tr, int titulo)
{
    const std::vector<Standing> payments = standing(tr, titulo);
    return payments.empty() ? QString() : payments.front().conta.trimmed();
}

QString reversalAccount(Transaction& tr, int titulo, const QString& recorded)
{
    const QString standing = standingAccount(tr, titulo);
    return standing.isEmpty() ? recorded.trimmed() : standing;
}

}  // namespace finance::payables
