/*
 * Writes, changes and deletes rows of CHEQUES and decides which of them may still be touched.
 * saveCheque() and deleteCheque() each run a whole action; the smaller functions work inside the
 * caller's open transaction, so what they answer can be relied on only until it ends. A save takes
 * the counter guard, looks for a duplicate and only then writes; a change or a deletion also holds
 * the cheque's row before chequeKept() judges it. Refusals are thrown as ledger::Refused from
 * inside the transaction.
 */
#include "finance/cheques/ChequeRegister.h"

#include "finance/ledger/EditedRow.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Error.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace finance::cheques {

namespace {

// The cash-book history of a cheque posted on entry.
QString receiptHistory(const QString& documento, const QDate& dtven)
{
    // Both values go in with a single arg() call, so a percent sign and digit inside the number is
    // not taken for a marker. chequeKept() rebuilds this text to find cash-book rows by exact
    // match: with other wording here, rows already posted would no longer be found.
    return QStringLiteral("Inclusão do Cheque n. %1 vcto = %2").arg(documento, kit::text::formatDate(dtven));
}

}  // namespace

// Reads the row without testing that there is one: saveCheque() calls it only after its own update
// has found and held the cheque.
ChequeFigures storedFigures(kit::db::Transaction& tr, int codigo)
{
    kit::db::Query q(tr, QStringLiteral("select VALOR, DOCUMENTO from CHEQUES where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    return {q.field(QStringLiteral("VALOR")).money(), q.field(QStringLiteral("DOCUMENTO")).asString()};
}

// Works on the cut and trimmed numbers, so "12345678901" typed over a stored "1234567890" is no
// change. The cash book is consulted only when the value or number really differs, which lets
// every other correction through without asking whether the cheque is kept.
bool keptFiguresChanged(kit::db::Transaction& tr, int codigo, const ChequeFigures& before, const ChequeFigures& after)
{
    // the number as the column keeps it (ten characters)
    const bool changed =
        before.valor != after.valor || before.documento.left(10).trimmed() != after.documento.left(10).trimmed();
    return changed && chequeKept(tr, codigo);
}

bool isDuplicate(kit::db::Transaction& tr, const QString& banco, const QString& documento, std::optional<int> except)
{
    // Without an exception the code compared is -1, so the last condition sets aside no cheque
    // with a positive code. On a change it sets aside the cheque itself.
    const QVariant v = kit::db::scalar(
        tr, QStringLiteral("select count(*) from CHEQUES where BANCO = :b and DOCUMENTO = :d and CODIGO <> :c"),
        {{QStringLiteral("b"), banco}, {QStringLiteral("d"), documento}, {QStringLiteral("c"), except.value_or(-1)}});
    return v.toInt() > 0;
}

void guardChequeNumbers(kit::db::Transaction& tr)
{
    // The cheque's number is typed and its code comes from GEN_CHEQUES_ID; this call is made for
    // the counter row it holds, which a second save has to wait for.
    kit::db::takeCounter(tr, QStringLiteral("CHEQUE"));
}

// Goes from the cheapest evidence to the dearest and stops at the first that decides: the marks on
// the cheque, then the cash-book row it is linked to, then a search of the cash book by text.
bool chequeKept(kit::db::Transaction& tr, int codigo)
{
    kit::db::Query q(tr, QStringLiteral("select BX, PRED, CODCAIXA, DOCUMENTO, DTVEN from CHEQUES where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return false;
    if (!q.field(QStringLiteral("BX")).asString().trimmed().isEmpty() ||
        !q.field(QStringLiteral("PRED")).asString().trimmed().isEmpty())
        return true;
    // A link settles the matter by itself: the cheque is kept while that CAIXA row exists and free
    // once it is gone, and the search by history below is not tried.
    const QVariant caixa = q.field(QStringLiteral("CODCAIXA")).value();
    if (!caixa.isNull())
        return kit::db::scalar(tr, QStringLiteral("select first 1 1 from CAIXA where CODIGO = :k"),
                               {{QStringLiteral("k"), caixa}})
            .isValid();
    // A cheque posted before its cash-book row was kept with it: found by
    // the history its posting wrote, on entry here or by the collection
    // screen's cheque panel (a receipt on the cheque's due date).
    const QString documento = q.field(QStringLiteral("DOCUMENTO")).asString();
    const QDate dtven = q.field(QStringLiteral("DTVEN")).asDate();
    // The first search wants the exact history receiptHistory() builds, along with the number; the
    // second matches only the start of the history, since more text follows the dash, and uses the
    // due date to narrow it. Either one finding a row is enough, and the second runs only when the
    // first finds none.
    return kit::db::scalar(
               tr,
               QStringLiteral("select first 1 1 from CAIXA where PLCON = :p and NUMD = :d and HIST = :h and CREDI > 0"),
               {{QStringLiteral("p"), ledger::kPlconReceipts},
                {QStringLiteral("d"), documento},
                {QStringLiteral("h"), receiptHistory(documento, dtven)}})
               .isValid() ||
           kit::db::scalar(tr,
                           QStringLiteral("select first 1 1 from CAIXA where PLCON = :p and HIST starting with :h and "
                                          "DTLAN = :dt and CREDI > 0"),
                           {{QStringLiteral("p"), ledger::kPlconReceipts},
                            {QStringLiteral("h"), QStringLiteral("Recebimento do Ch. %1 - ").arg(documento)},
                            {QStringLiteral("dt"), dtven}})
               .isValid();
}

// The order matters: the row is held first and judged after, so the marks and the cash-book link
// read by chequeKept() cannot be changed by another seat before the caller deletes.
bool holdForDeletion(kit::db::Transaction& tr, int codigo)
{
    // Setting CODIGO to itself changes no data, but it locks the row until the transaction ends,
    // and a count of zero shows that the cheque is gone.
    if (kit::db::execute(tr, QStringLiteral("update CHEQUES set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}}) == 0)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    return !chequeKept(tr, codigo);
}

bool deleteCheque(const registers::Context& ctx, int codigo)
{
    return ledger::runAction(
               ctx.database(),
               [&](kit::db::Transaction& tr) {
                   // The hold, the test and the delete share one transaction; throwing here leaves
                   // it before the delete is reached.
                   if (!holdForDeletion(tr, codigo))
                       throw ledger::Refused(kChequeNaoExclui);
                   kit::db::execute(tr, QStringLiteral("delete from CHEQUES where CODIGO = :c"),
                                    {{QStringLiteral("c"), codigo}});
               },
               QStringLiteral("Houve erro na exclusão!")) == ledger::ActionEnd::Committed;
}

// The date and client code are filled in first, then the seven texts in one arg() call, so a "%5"
// inside a client's name stays as typed. The head is joined outside arg() for the same reason. A
// cheque without an order leaves that place blank.
QString chequeAuditLine(const QString& head, const ReceivedCheque& c, const QString& clientName)
{
    return head +
           QStringLiteral(
               "%1 - EMITENTE = %2-%3 - PEDIDO = %4 - BANCO = %5-%6 - AGENCIA = %7 C/C = %8 - N° CHEQUE = %9")
               .arg(kit::text::formatDate(QDate::currentDate()))
               .arg(c.client)
               .arg(clientName, c.pedido ? QString::number(*c.pedido) : QString(), c.banco, c.nBanco, c.agencia,
                    c.conta, c.documento) +
           QStringLiteral(" - VENCIMENTO = %1 - VALOR = %2")
               .arg(kit::text::formatDate(c.dtven), kit::text::money(c.valor));
}

// The two branches differ in who runs the transaction: a change goes through EditedRow::run(),
// while a new cheque opens its own and handles its own failures. `postTo` is read only for a new
// cheque.
bool saveCheque(const registers::Context& ctx, ledger::EditedRow* changing, const ReceivedCheque& c,
                const std::optional<QString>& postTo)
{
    // Tested before any transaction is opened, for both branches.
    if (!chequeValueValid(c.valor)) {
        kit::ui::prompts().information(kValorCheque);
        return false;
    }
    if (changing) {
        const int codigo = changing->asRead(QStringLiteral("CODIGO")).toInt();
        return changing->run([&](kit::db::Transaction& tr) {
            // The number is checked again under the guard, just before the write.
            guardChequeNumbers(tr);
            // The cheque's own code is set aside; otherwise saving it with its number unchanged
            // would find itself as the duplicate.
            if (isDuplicate(tr, c.banco, c.documento, codigo))
                throw ledger::Refused(kDocumentoIncluido);
            // Deleted by another seat meanwhile: told, never reported saved.
            if (kit::db::execute(tr, QStringLiteral("update CHEQUES set CODIGO = CODIGO where CODIGO = :c"),
                                 {{QStringLiteral("c"), codigo}}) == 0)
                throw ledger::Refused(kit::db::kRowDeletedText);
            // A cheque already handed over, written off or whose receipt
            // stands in the cash book keeps the value and number those rows
            // were written with; the rest may still be corrected.
            if (keptFiguresChanged(tr, codigo, storedFigures(tr, codigo), {c.valor, c.documento}))
                throw ledger::Refused(kChequeNaoAltera);
            // Texts are cut to the same widths as in the insert below. DATA takes today's date on
            // a change too, and it is the column chequesByPeriod() searches for any criterion
            // other than Vencimento.
            changing->write({{QStringLiteral("CLIENTE"), c.client},
                             {QStringLiteral("PEDIDO"), c.pedido ? QVariant(*c.pedido) : QVariant()},
                             {QStringLiteral("EMITENTE"), c.emitente.left(kEmitenteWidth)},
                             {QStringLiteral("BANCO"), c.banco.left(5)},
                             {QStringLiteral("N_BANCO"), c.nBanco.left(30)},
                             {QStringLiteral("AGENCIA"), c.agencia.left(5)},
                             {QStringLiteral("CONTA"), c.conta.left(10)},
                             {QStringLiteral("DOCUMENTO"), c.documento.left(10)},
                             {QStringLiteral("VALOR"), QVariant(c.valor)},
                             {QStringLiteral("DATA"), QDate::currentDate()},
                             {QStringLiteral("DTVEN"), c.dtven}});
        }) == ledger::ActionEnd::Committed;
    }
    kit::db::Transaction tr(ctx.database());
    QVariantMap v{{QStringLiteral("cli"), c.client},
                  {QStringLiteral("pedido"), c.pedido ? QVariant(*c.pedido) : QVariant()},
                  {QStringLiteral("emit"), c.emitente.left(kEmitenteWidth)},
                  {QStringLiteral("banco"), c.banco.left(5)},
                  {QStringLiteral("nbanco"), c.nBanco.left(30)},
                  {QStringLiteral("ag"), c.agencia.left(5)},
                  {QStringLiteral("conta"), c.conta.left(10)},
                  {QStringLiteral("doc"), c.documento.left(10)},
                  {QStringLiteral("valor"), c.valor},
                  {QStringLiteral("hoje"), QDate::currentDate()},
                  {QStringLiteral("dtven"), c.dtven}};
    try {
        // The number is checked again under the guard, just before the write.
        guardChequeNumbers(tr);
        if (isDuplicate(tr, c.banco, c.documento))
            throw ledger::Refused(kDocumentoIncluido);
        // The code is fetched ahead of the insert because the update that links the cash-book row
        // needs it again.
        const int novo = int(kit::db::nextValue(tr, QStringLiteral("GEN_CHEQUES_ID")));
        v.insert(QStringLiteral("c"), novo);
        kit::db::execute(tr,
                         QStringLiteral("insert into CHEQUES (CODIGO, CLIENTE, PEDIDO, EMITENTE, BANCO, N_BANCO, "
                                        "AGENCIA, CONTA, DOCUMENTO, VALOR, DATA, DTVEN) values (:c, :cli, :pedido, "
                                        ":emit, :banco, :nbanco, :ag, :conta, :doc, :valor, :hoje, :dtven)"),
                         v);
        if (postTo) {
            ledger::Posting p;
            p.conta = *postTo;
            p.date = QDate::currentDate();
            p.amount = c.valor;
            p.plcon = ledger::kPlconReceipts;
            // This history, with the receipts account and the number, is what chequeKept()
            // searches for when a cheque has no link to its row.
            p.hist = p.hist1 = receiptHistory(c.documento, c.dtven);
            p.numd = c.documento;
            p.guardCashDay = false;
            p.journal = ledger::Journal::Credit;
            // The cheque keeps its receipt's row: it is never deleted
            // while that row stands.
            kit::db::execute(tr, QStringLiteral("update CHEQUES set CODCAIXA = :k where CODIGO = :c"),
                             {{QStringLiteral("k"), ledger::post(tr, p).caixa}, {QStringLiteral("c"), novo}});
        }
    } catch (const ledger::Refused& r) {
        // Rolled back before the message is shown, so the counter row is not held, with other
        // saves waiting, while the user reads it.
        tr.rollback();
        kit::ui::prompts().information(r.text());
        return false;
    } catch (const kit::db::DbError& e) {
        tr.rollback();
        kit::ui::prompts().information(kit::ui::failureText(kit::ui::kSaveFailed, e));
        return false;
    }
    // Reached only when the cheque and any posting were written without a refusal or database
    // error; until this commit nothing is final.
    return kit::ui::commitOrTell(tr);
}

}  // namespace finance::cheques
