#include "finance/payables/PaymentTrace.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <optional>

namespace finance::payables {

namespace {

// The newest marked rows of the payment: the title's document, chart code,
// account and payment date; the older windows keep no instalment label.
struct MarkedRows {
    QString mark;  // empty: the payment carries none
    bool cash = false;
    bool journal = false;
    QString cheque;  // the own cheque number they carry
};

MarkedRows markedRows(kit::db::Transaction& tr, const Title& t)
{
    const QString match = QStringLiteral(
        "PC in ('S', 'N') and DEBIT > 0 and NUMD is not distinct from :numd and PLCON is not distinct from :plcon "
        "and CONTA = :conta and DTLAN = :dtpag");
    const QVariantMap keys{{QStringLiteral("numd"), t.numd},
                           {QStringLiteral("plcon"), t.plcon},
                           {QStringLiteral("parc"), t.parc},
                           {QStringLiteral("conta"), t.conta},
                           {QStringLiteral("dtpag"), t.dtpag}};
    MarkedRows rows;
    const auto read = [&](kit::db::Query& q, bool& found) {
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            q.bind(it.key(), it.value());
        q.open();
        if (q.eof())
            return;
        found = true;
        if (rows.mark.isEmpty())
            rows.mark = q.field(QStringLiteral("PC")).asString();
        if (rows.cheque.isEmpty())
            rows.cheque = q.field(QStringLiteral("N_CHEQUE")).asString().trimmed();
    };
    kit::db::Query cash(tr, QStringLiteral("select first 1 PC, N_CHEQUE from CAIXA where ") + match +
                                QStringLiteral(" and (PARC is null or PARC is not distinct from :parc) "
                                               "order by CODIGO desc"));
    read(cash, rows.cash);
    kit::db::Query journal(tr, QStringLiteral("select first 1 PC, N_CHEQUE from LANDEB where ") + match +
                                   QStringLiteral(" and (RECUR is null or RECUR is not distinct from :parc) "
                                                  "and CODFOR is not distinct from :codfor order by CODIGO desc"));
    journal.bind(QStringLiteral("codfor"), t.codfor.trimmed().isEmpty() ? QVariant() : t.codfor.trimmed().toInt());
    read(journal, rows.journal);
    return rows;
}

struct IssuedCheque {
    int key = 0;
    Money valor;
    bool cleared = false;
};

// The own cheque the payment issued itself: by its payee, account and date,
// and by its number when the payment's rows keep it.
std::optional<IssuedCheque> paymentCheque(kit::db::Transaction& tr, const Title& t, const QString& number)
{
    kit::db::Query q(tr, QStringLiteral("select first 1 CODIGO, VALOR, BAIXA from PRED where PRED = :mark and "
                                        "EMITENTE = :emit and CONTA = :conta and DATA = :dtpag%1 "
                                        "order by CODIGO desc")
                             .arg(number.isEmpty() ? QString() : QStringLiteral(" and DOCUMENTO = :doc")));
    q.bind(QStringLiteral("mark"), kPaymentCheque);
    q.bind(QStringLiteral("emit"), t.nomfor.left(40));
    q.bind(QStringLiteral("conta"), t.conta);
    q.bind(QStringLiteral("dtpag"), t.dtpag);
    if (!number.isEmpty())
        q.bind(QStringLiteral("doc"), number.left(10));
    q.open();
    if (q.eof())
        return std::nullopt;
    return IssuedCheque{q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("VALOR")).money(),
                        q.field(QStringLiteral("BAIXA")).asString() != QLatin1String("0")};
}

}  // namespace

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
    const MarkedRows rows = markedRows(tr, t);
    if (rows.mark == kBalanceMoved) {
        // the money left the account: all of it comes back
        reversal.writeCashBook = true;
        reversal.moveBalance = true;
        reversal.journal = ledger::Journal::Debit;
        ledger::post(tr, reversal);
        return true;
    }
    // paid by an own cheque (its rows say so), or by one only issued
    const std::optional<IssuedCheque> cheque = paymentCheque(tr, t, rows.mark.isEmpty() ? QString() : rows.cheque);
    if (rows.mark.isEmpty() && !cheque)
        return false;
    if (cheque) {
        if (cheque->cleared)
            throw ledger::Refused(kChequeCompensado);
        if (cheque->valor != reversal.amount)
            throw ledger::Refused(kEstornoCheque);
        kit::db::execute(tr, QStringLiteral("delete from PRED where CODIGO = :c"),
                         {{QStringLiteral("c"), cheque->key}});
    }
    reversal.moveBalance = false;
    reversal.writeCashBook = rows.cash;
    if (!rows.journal)
        reversal.journal = ledger::Journal::None;
    if (reversal.writeCashBook || reversal.journal != ledger::Journal::None)
        ledger::post(tr, reversal);
    return true;
}

}  // namespace finance::payables
