/*
 * Builds the queries that list advances and writes off what is left of one. The three query
 * builders differ only in the extra condition and the ordering, and share within() for the state
 * filter. writeOffBalance updates the advance first, then checks the amount and adds the movement,
 * all inside one action, and it gives up by throwing.
 */
#include "finance/advances/AdvanceList.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

namespace finance::advances {

namespace {

QString stateCondition(AdvanceState state)
{
    switch (state) {
    case AdvanceState::ComSaldo: return QStringLiteral("VALOR_PA > VALOR_PG");
    case AdvanceState::SemSaldo: return QStringLiteral("VALOR_PA <= VALOR_PG");
    // Leaves the switch to return an empty string, which within() takes as no condition.
    case AdvanceState::Todos: break;
    }
    return {};
}

QString within(AdvanceState state, const QString& more)
{
    QStringList parts;
    if (const QString c = stateCondition(state); !c.isEmpty())
        parts << c;
    if (!more.isEmpty())
        parts << more;
    return parts.isEmpty() ? QString() : QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
}

}  // namespace

QString advanceListSql(AdvanceState state)
{
    return QStringLiteral("Select * from CONTASA") + within(state, {}) + QStringLiteral(" Order By CLIENTE, CODIGO");
}

QString advanceCodeSql(AdvanceState state)
{
    return QStringLiteral("Select * from CONTASA") + within(state, QStringLiteral("CODIGO = :c")) +
           QStringLiteral(" Order By CLIENTE, CODIGO");
}

QString advanceNameSql(AdvanceState state)
{
    return QStringLiteral("Select * From CONTASA") + within(state, QStringLiteral("UPPER(CLIENTE) LIKE :N"));
}

ledger::ActionEnd writeOffBalance(kit::db::Database& db, int advance, const QDate& date, const kit::text::Money& amount,
                                  const QVariant& usedAsRead)
{
    return ledger::runAction(db, [&](kit::db::Transaction& tr) {
        // The update takes the advance's row only as the panel read it: a
        // second seat's write-off, or a use at the cash desk, changed the
        // balance proposed, and this one is refused whole.
        const int changed = kit::db::execute(
            tr,
            QStringLiteral("update CONTASA set VALOR_PG = coalesce(VALOR_PG, 0) + :a where CODIGO = :c and "
                           "coalesce(VALOR_PG, 0) = :pg"),
            {{QStringLiteral("a"), amount},
             {QStringLiteral("c"), advance},
             {QStringLiteral("pg"), usedAsRead.isNull() ? 0.0 : usedAsRead.toDouble()}});
        // No row is updated either when the advance is gone or when its used amount differs from
        // usedAsRead. The second query tells the two apart: it finds 1 for a row that still exists
        // and null for one that does not.
        if (changed != 1) {
            const bool gone = kit::db::scalar(tr, QStringLiteral("select 1 from CONTASA where CODIGO = :c"),
                                              {{QStringLiteral("c"), advance}})
                                  .isNull();
            throw kit::db::RowChangedError(gone ? kit::db::kRowDeletedText : kit::db::kRowChangedText);
        }
        // The update above has already changed VALOR_PG, so the balance is worked out from the
        // amount used before it: a value of 500 with 200 used leaves 300.
        const kit::text::Money balance = kit::text::Money::fromVariant(kit::db::scalar(
                                             tr, QStringLiteral("select VALOR_PA from CONTASA where CODIGO = :c"),
                                             {{QStringLiteral("c"), advance}})) -
                                         kit::text::Money::fromVariant(usedAsRead);
        const kit::text::Money zero;
        // With 300 left, 300 passes but 0 and 301 are refused. With 100 advanced and 150 used the
        // balance is -50, so only amounts from -50 up to just below 0 pass. With a balance of 0 no
        // amount passes.
        const bool within = balance > zero ? amount > zero && amount <= balance : amount < zero && amount >= balance;
        if (!within)
            throw ledger::Refused(kAjusteInvalido);
        // The advance's CODIGO goes into the movement's C_VENDA, the column kAdvanceMovesSql
        // searches, and the advance's own C_VENDA goes into N_PEDIDO. Order and client are copied
        // from the stored row, not from the caller.
        kit::db::execute(
            tr,
            QStringLiteral("insert into CONTASA1 (CODIGO, C_VENDA, N_PEDIDO, CODCLI, NOMCLI, HISTORICO, DATA, DEBIT) "
                           "select gen_id(GEN_CONTASA1_ID, 1), CODIGO, C_VENDA, C_CLIENTE, CLIENTE, :h, :d, :a "
                           "from CONTASA where CODIGO = :c"),
            {{QStringLiteral("h"), kAcertoDeSaldo},
             {QStringLiteral("d"), date},
             {QStringLiteral("a"), amount},
             {QStringLiteral("c"), advance}});
    });
}

}  // namespace finance::advances
