/*
 * Writes the cheques that pay an order. storedOrderFacts() reads the order and its open
 * receivables back from the database, and generateOrderCheques() turns those facts and the first
 * number typed into rows of CHEQUES, asking formTakesCheques() which payment forms are paid by
 * cheque. Both work in the caller's transaction and leave the commit to it. The bank helpers take
 * apart the list items, whose fixed layout they depend on.
 */
#include "finance/cheques/OrderCheques.h"

#include "finance/cheques/ChequeRegister.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QHash>

namespace finance::cheques {

// Every item is three digits, " - " and the name; bankCode() and bankName() cut by position, so a
// new item must keep that form.
QStringList bankList()
{
    return {QStringLiteral("001 - Banco do Brasil S.A."),
            QStringLiteral("003 - Banco da Amazônia S.A."),
            QStringLiteral("004 - Banco do Nordeste do Brasil S.A."),
            QStringLiteral("033 - Santander S.A."),
            QStringLiteral("070 - BRB - Banco de Brasília S.A"),
            QStringLiteral("104 - Caixa Econômica Federal"),
            QStringLiteral("136 - Banco Unicred"),
            QStringLiteral("151 - Nossa Caixa S.A."),
            QStringLiteral("215 - Sudameris S.A."),
            QStringLiteral("237 - Bradesco S.A."),
            QStringLiteral("318 - BMG S.A."),
            QStringLiteral("341 - Banco Itaú S.A."),
            QStringLiteral("356 - Banco Real S.A."),
            QStringLiteral("389 - Banco Mercantil do Brasil S.A."),
            QStringLiteral("399 - HSBC"),
            QStringLiteral("409 - UNIBANCO"),
            QStringLiteral("422 - Banco Safra S.A."),
            QStringLiteral("600 - Banco Luso Brasileiro S.A."),
            QStringLiteral("745 - Citibank S.A."),
            QStringLiteral("748 - Sicredi S.A."),
            QStringLiteral("756 - BANCOOB")};
}

QString bankCode(const QString& item)
{
    return item.left(3);
}

QString bankName(const QString& item)
{
    // The name starts at position 6, after the code and " - ". It is cut to the 30 characters
    // N_BANCO is written with: "Banco do Nordeste do Brasil S.A." has 32 and loses its last two.
    return item.mid(6, 40).left(30);
}

// An empty name, a form not in TABDESH and a mark other than exactly "X" all mean no.
bool formTakesCheques(kit::db::Transaction& tr, const QString& descri)
{
    if (descri.isEmpty())
        return false;
    const QVariant v = kit::db::scalar(tr, QStringLiteral("select first 1 PLCONC from TABDESH where DESCRI = :d"),
                                       {{QStringLiteral("d"), descri}});
    return v.toString() == QLatin1String("X");
}

// When the order is not found, the result carries only its number and everything else keeps its
// default.
OrderFacts storedOrderFacts(kit::db::Transaction& tr, int order)
{
    OrderFacts o;
    o.order = order;
    {
        kit::db::Query h(tr, QStringLiteral("select CODCLI, NOMCLI, TIPO_V, VALOR, DATA from MOVIMENTO "
                                            "where CODIGO = :c"));
        h.bind(QStringLiteral("c"), order);
        h.open();
        if (h.eof())
            return o;
        o.client = h.field(QStringLiteral("CODCLI")).asString().trimmed().toInt();
        o.clientName = h.field(QStringLiteral("NOMCLI")).asString();
        o.term = h.field(QStringLiteral("TIPO_V")).asString().trimmed() == QLatin1String("2");
        o.total = h.field(QStringLiteral("VALOR")).money();
        o.date = h.field(QStringLiteral("DATA")).asDate();
    }
    // The receivables name their payment form by its code (as text); the
    // cheque rule reads it by name.
    QHash<QString, QString> names;
    {
        kit::db::Query t(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH"));
        for (t.open(); !t.eof(); t.next())
            names.insert(t.field(QStringLiteral("CODIGO")).asString().trimmed(),
                         t.field(QStringLiteral("DESCRI")).asString());
    }
    // Only the receivables the save just wrote, still open: an order
    // returned to budget and saved as an order again keeps what was received
    // on it, which no cheque is asked for again (and whose down payment is
    // not the one just typed).
    kit::db::Query q(tr, QStringLiteral("select SEQU, DTVEN, VALOR_PA, FPGTO from CONTASR "
                                        "where C_VENDA = :c and SEQU <> 99 and coalesce(VALOR_PG, 0) = 0 "
                                        "and coalesce(HIST_PGTO, '0') = '0' order by SEQU"));
    q.bind(QStringLiteral("c"), order);
    for (q.open(); !q.eof(); q.next()) {
        // A code missing from TABDESH gives an empty name, which formTakesCheques() answers with
        // no, so such a receivable gets no cheque.
        const QString form = names.value(q.field(QStringLiteral("FPGTO")).asString().trimmed());
        const Money value = q.field(QStringLiteral("VALOR_PA")).money();
        // Sequence 0 is the down payment and stays out of the plan; the other rows become
        // instalments in order of SEQU, which is also the order their cheques are numbered in.
        if (q.field(QStringLiteral("SEQU")).asInt() == 0) {
            o.downPayment = value;
            o.downPaymentForm = form;
            continue;
        }
        o.plan.append({form, q.field(QStringLiteral("DTVEN")).asDate(), value});
    }
    return o;
}

// An order not on term gives one cheque for its total, due today, with no look at the payment
// form. On term, a down payment above zero and then each instalment get a cheque if their form
// takes one. Returns how many were written, which may be none.
int generateOrderCheques(kit::db::Transaction& tr, const OrderFacts& o, const ChequeTyped& t, const QDate& today)
{
    bool ok = false;
    const QString typed = t.firstNumber.trimmed();
    qlonglong number = typed.toLongLong(&ok);
    // Refused before the first insert, so a bad number leaves no cheque behind.
    if (!ok)
        throw ledger::Refused(kNumeroInvalido);
    // The first cheque keeps the number as typed ("000123"), the next ones
    // follow it at the same width ("000124"), so a search by the printed
    // number finds each of them.
    const qlonglong first = number;
    const auto documento = [&] {
        // Padding only widens: after "0099" comes "0100", but after "99" comes "100", one digit
        // longer.
        return number == first ? typed : QString::number(number).rightJustified(int(typed.size()), QLatin1Char('0'));
    };

    kit::db::Query insert(
        tr, QStringLiteral("insert into CHEQUES (CODIGO, CLIENTE, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, "
                           "DOCUMENTO, DATA, DTVEN, VALOR, PEDIDO) values (gen_id(GEN_CHEQUES_ID, 1), :cli, "
                           ":banco, :nbanco, :ag, :conta, :emit, :doc, :data, :dtven, :valor, :pedido)"));
    int written = 0;
    // One statement is bound again for every cheque, so each run has to set all its parameters.
    // The number moves on only after the insert, and only for cheques actually written: a form
    // that takes none leaves no gap in the sequence.
    auto cheque = [&](const QDate& due, const Money& value, bool nextNumber) {
        insert.bind(QStringLiteral("cli"), o.client)
            .bind(QStringLiteral("banco"), t.banco.left(5))
            .bind(QStringLiteral("nbanco"), t.nBanco.left(30))
            .bind(QStringLiteral("ag"), t.agencia.left(5))
            .bind(QStringLiteral("conta"), t.conta.left(10))
            .bind(QStringLiteral("emit"), t.emitente.left(kEmitenteWidth))
            .bind(QStringLiteral("doc"), documento().left(10))
            .bind(QStringLiteral("data"), o.date)
            .bind(QStringLiteral("dtven"), due)
            .bind(QStringLiteral("valor"), value)
            .bind(QStringLiteral("pedido"), o.order);
        insert.exec();
        ++written;
        if (nextNumber)
            ++number;
    };
    if (!o.term) {
        cheque(today, o.total, false);
        return written;
    }
    if (o.downPayment > Money(0) && formTakesCheques(tr, o.downPaymentForm))
        cheque(today, o.downPayment, true);
    for (const OrderFacts::Instalment& i : o.plan)
        if (formTakesCheques(tr, i.form))
            cheque(i.due, i.value, true);
    return written;
}

}  // namespace finance::cheques
