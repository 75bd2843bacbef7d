/*
 * Moves received cheques between accounts in two stages. add() copies a cheque and its two
 * accounts into X_CHEQUES, where remove(), clear() and total() work on the waiting rows; confirm()
 * then posts them, marks the cheques and empties the list in one transaction. The object itself
 * keeps only the context: the list lives in the database under the user's code, so it outlasts the
 * object, and two windows with the same user code share it.
 */
#include "finance/cheques/ChequeTransfer.h"

#include "finance/cheques/ChequePicks.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace finance::cheques {

using kit::db::Transaction;
using kit::text::Money;
using kit::ui::prompts;

namespace {

// The bank and description of an account, which add() copies into the waiting row.
struct TransferAccount {
    QString banco, descri;
};

// An empty account number and one not in CONTAS give the same empty result. add() turns it into a
// message that says which of the two accounts was wrong.
std::optional<TransferAccount> transferAccount(Transaction& tr, const QString& conta)
{
    if (conta.isEmpty())
        return std::nullopt;
    kit::db::Query q(tr, QStringLiteral("select BANCO, DESCRI from CONTAS where CONTA = :c"));
    q.bind(QStringLiteral("c"), conta);
    q.open();
    if (q.eof())
        return std::nullopt;
    return TransferAccount{q.field(0).asString(), q.field(1).asString()};
}

}  // namespace

ChequeTransfer::ChequeTransfer(registers::Context ctx) : ctx_(std::move(ctx)) {}

int ChequeTransfer::user() const
{
    // Marks whose rows are whose in X_CHEQUES: each statement here filters on it or writes it. A
    // code that is not a number becomes 0.
    return ctx_.userCode.toInt();
}

// Checks both accounts, the cheque and the list before inserting; the first failure refuses with
// its own message. The cheque in CHEQUES is only read, so until confirm() it stays unmarked.
bool ChequeTransfer::add(int cheque, const QString& debited, const QString& credited, const QDate& date)
{
    return ledger::runAction(ctx_.database(), [&](Transaction& tr) {
               const std::optional<TransferAccount> from = transferAccount(tr, debited);
               if (!from)
                   throw ledger::Refused(kContaDebitadaInvalida);
               const std::optional<TransferAccount> to = transferAccount(tr, credited);
               if (!to)
                   throw ledger::Refused(kContaCreditadaInvalida);
               kit::db::Query c(tr, QStringLiteral("select VALOR, DOCUMENTO, DTVEN, EMITENTE from CHEQUES "
                                                   "where CODIGO = :c"));
               c.bind(QStringLiteral("c"), cheque);
               c.open();
               if (c.eof())
                   throw ledger::Refused(QStringLiteral("Nenhum registro encontrado!"));
               const QString documento = c.field(QStringLiteral("DOCUMENTO")).asString();
               // The list is searched by the cheque's number among this user's rows only; another
               // user's list is not looked at.
               const QVariant already =
                   kit::db::scalar(tr,
                                   QStringLiteral("select first 1 1 from X_CHEQUES where USUARIO = :u and "
                                                  "DOCUMENTO = :d"),
                                   {{QStringLiteral("u"), user()}, {QStringLiteral("d"), documento}});
               if (!already.isNull())
                   throw ledger::Refused(kChequeJaLancado);
               // The keys are both the column names and the placeholders of the insert below, so a
               // new column has to be added to this map and to both lists there. PEDIDO carries
               // the cheque's code, not an order number, and confirm() reads it back as such. An
               // invalid date is stored as null, which does no harm to the transfer, as confirm()
               // posts with the date it is given.
               const QVariantMap row{
                   {QStringLiteral("CODIGO"), int(kit::db::nextValue(tr, QStringLiteral("GEN_X_CHEQUES_ID")))},
                   {QStringLiteral("BANCO"), from->banco},
                   {QStringLiteral("N_BANCO"), from->descri},
                   {QStringLiteral("CONTA"), debited},
                   {QStringLiteral("BANCO1"), to->banco},
                   {QStringLiteral("N_BANCO1"), to->descri},
                   {QStringLiteral("CONTA1"), credited},
                   {QStringLiteral("VALOR"), c.field(QStringLiteral("VALOR")).money()},
                   {QStringLiteral("DOCUMENTO"), documento},
                   {QStringLiteral("DTVEN"), c.field(QStringLiteral("DTVEN")).value()},
                   {QStringLiteral("EMITENTE"), c.field(QStringLiteral("EMITENTE")).asString()},
                   {QStringLiteral("DATA"), date.isValid() ? QVariant(date) : QVariant()},
                   {QStringLiteral("PEDIDO"), cheque},
                   {QStringLiteral("USUARIO"), user()},
               };
               c.close();
               kit::db::execute(tr,
                                QStringLiteral("insert into X_CHEQUES (CODIGO, BANCO, N_BANCO, CONTA, BANCO1, "
                                               "N_BANCO1, CONTA1, VALOR, DOCUMENTO, DTVEN, EMITENTE, DATA, PEDIDO, "
                                               "USUARIO) values (:CODIGO, :BANCO, :N_BANCO, :CONTA, :BANCO1, "
                                               ":N_BANCO1, :CONTA1, :VALOR, :DOCUMENTO, :DTVEN, :EMITENTE, :DATA, "
                                               ":PEDIDO, :USUARIO)"),
                                row);
           }) == ledger::ActionEnd::Committed;
}

void ChequeTransfer::remove(int chosenRow)
{
    ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        // The user's code in the condition keeps a row code belonging to someone else's list from
        // being deleted.
        kit::db::execute(tr, QStringLiteral("delete from X_CHEQUES where CODIGO = :c and USUARIO = :u"),
                         {{QStringLiteral("c"), chosenRow}, {QStringLiteral("u"), user()}});
    });
}

void ChequeTransfer::clear()
{
    ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        kit::db::execute(tr, QStringLiteral("delete from X_CHEQUES where USUARIO = :u"),
                         {{QStringLiteral("u"), user()}});
    });
}

Money ChequeTransfer::total()
{
    // Only reads, so the transaction is ended with a rollback. An empty list leaves the sum at its
    // starting value.
    Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    Money t;
    kit::db::Query q(tr, QStringLiteral("select VALOR from X_CHEQUES where USUARIO = :u"));
    q.bind(QStringLiteral("u"), user());
    for (q.open(); !q.eof(); q.next())
        t += q.field(0).money();
    return t;
}

// Tests what can be told without writing, an empty list or a bad date, before starting the action.
// The accounts, value and number posted are those add() copied into each row.
bool ChequeTransfer::confirm(const QString& historico, const QDate& date)
{
    bool none = true;
    {
        // The inner block ends this reading transaction before a message can be shown, so none
        // stays open while the user answers it.
        Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
        none = kit::db::scalar(tr, QStringLiteral("select first 1 1 from X_CHEQUES where USUARIO = :u"),
                               {{QStringLiteral("u"), user()}})
                   .isNull();
    }
    if (none) {
        prompts().information(kSemChequesTransferir);
        return false;
    }
    if (!date.isValid()) {
        prompts().information(kit::text::notADate(QString()));
        return false;
    }
    const ledger::ActionEnd end = ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        kit::db::Query rows(tr, QStringLiteral("select * from X_CHEQUES where USUARIO = :u order by CODIGO"));
        rows.bind(QStringLiteral("u"), user());
        struct Chosen {
            QString conta, conta1, nBanco1, documento;
            Money valor;
            int cheque;
        };
        // The rows are copied to memory and the query closed before the loop that writes, which
        // also deletes from the same table at its end. Ordering by CODIGO posts the cheques in the
        // order their codes were given out.
        QList<Chosen> chosen;
        for (rows.open(); !rows.eof(); rows.next())
            chosen << Chosen{
                rows.field(QStringLiteral("CONTA")).asString(),    rows.field(QStringLiteral("CONTA1")).asString(),
                rows.field(QStringLiteral("N_BANCO1")).asString(), rows.field(QStringLiteral("DOCUMENTO")).asString(),
                rows.field(QStringLiteral("VALOR")).money(),       rows.field(QStringLiteral("PEDIDO")).asInt()};
        rows.close();
        // Each cheque gets its own pair of postings rather than one for the sum: cheques of 100,00
        // and 250,00 make two transfers, each under its own number. Posting and marking share the
        // transaction, so a cheque refused late in the list also undoes the ones before it.
        for (const Chosen& c : chosen) {
            ledger::Posting leg;
            leg.date = date;
            leg.amount = c.valor;
            leg.hist = historico;
            leg.hist1 = historico;
            leg.numd = c.documento;
            leg.guardCashDay = false;
            ledger::postTransfer(tr, leg, c.conta, c.conta1);
            ChequeUse use;
            use.destino = QStringLiteral("Transferencia para conta = ") + c.conta1 + QStringLiteral(" - ") + c.nBanco1;
            // The PRED mark is one of those chequeKept() looks for: once transferred, the cheque
            // can no longer be deleted or have its value or number changed.
            use.markPred = true;
            use.dtbx = date;
            useCheques(tr, {c.cheque}, use);
        }
        // Emptied in the same transaction as the postings; a separate delete that failed would
        // leave the cheques listed for a second transfer.
        kit::db::execute(tr, QStringLiteral("delete from X_CHEQUES where USUARIO = :u"),
                         {{QStringLiteral("u"), user()}});
    });
    // Any other end of the action leaves the list as it was, and the success message is not shown.
    if (end != ledger::ActionEnd::Committed)
        return false;
    prompts().information(kTransferenciaRealizada);
    return true;
}

}  // namespace finance::cheques
