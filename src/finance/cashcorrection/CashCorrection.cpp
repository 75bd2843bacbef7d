#include "finance/cashcorrection/CashCorrection.h"

#include "access/maintenance/BalanceRecompute.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Cuts.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <QDebug>
#include <stdexcept>

namespace finance::cashcorrection {

namespace {

const QString kCompareRead = QStringLiteral(
    " and BANCO is not distinct from :ob and CONTA is not distinct from :oc and DTLAN is not distinct from :od and "
    "PLCON is not distinct from :op and HIST is not distinct from :oh and HIST1 is not distinct from :oh1");

QVariantMap readParams(const CashRow& r)
{
    return {{QStringLiteral("ob"), r.banco}, {QStringLiteral("oc"), r.conta}, {QStringLiteral("od"), r.dtlan},
            {QStringLiteral("op"), r.plcon}, {QStringLiteral("oh"), r.hist},  {QStringLiteral("oh1"), r.hist1}};
}

QVariantMap newParams(const Correction& c, const QString& plcon)
{
    return {{QStringLiteral("nb"), c.banco}, {QStringLiteral("nc"), c.conta}, {QStringLiteral("nd"), c.dtlan},
            {QStringLiteral("np"), plcon},   {QStringLiteral("nh"), c.hist},  {QStringLiteral("nh1"), c.hist1}};
}

const QString kSetNew = QStringLiteral(
    " set BANCO = :nb, CONTA = :nc, DTLAN = :nd, PLCON = :np, HIST = :nh, HIST1 = :nh1 where CODIGO = :c");

// A posting moved to another account takes its money with it: the old
// account gives back what the posting put in it (CREDI - DEBIT), the new one
// receives it, in the transaction that moves the posting, so no seat reads
// balances that disagree with the cash book while the window stays open.
// Both rows are written in CONTA order, the order every seat writes them in,
// so two moves never wait on each other crosswise. An old account no longer
// registered has no balance to give back; the new one must be there.
void moveAmount(kit::db::Transaction& tr, int codigo, const QString& from, const QString& to)
{
    if (from == to)
        return;
    kit::db::Query q(tr, QStringLiteral("select CREDI, DEBIT from CAIXA where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    const kit::text::Money amount = q.field(QStringLiteral("CREDI")).money() - q.field(QStringLiteral("DEBIT")).money();
    q.close();
    if (amount.isZero())
        return;
    const std::pair<QString, kit::text::Money> moves[] = {{from, -amount}, {to, amount}};
    const bool fromFirst = from < to;
    for (int i = 0; i < 2; ++i) {
        const auto& [conta, delta] = moves[fromFirst ? i : 1 - i];
        kit::db::Query u(tr, QStringLiteral("update CONTAS set SALDO = coalesce(SALDO, 0) + :v where CONTA = :conta"));
        u.bind(QStringLiteral("v"), delta).bind(QStringLiteral("conta"), conta);
        if (u.exec() == 0 && conta == to)
            throw ledger::Refused(QStringLiteral("Conta não encontrada!"));
    }
}

QString codeWritten(const CashRow& asRead, Journal j, const Correction& c)
{
    // The list holds the expense chart only: an expense takes the code chosen
    // there. A receipt keeps the revenue code it was posted under (a rent
    // credited under its own code stays in that code's listings); "1010", the
    // receipts' code, only for a posting that carries none.
    if (j == Journal::Debit)
        return c.plan;
    const QString own = asRead.plconText().trimmed();
    return own.isEmpty() ? kReceita : asRead.plconText();
}

}  // namespace

QString periodSql()
{
    return QStringLiteral(
        "Select * from CAIXA where DTLAN >= :d1 and DTLAN <= :d2 and PLCON <> '0000' Order by DTLAN, CODIGO");
}

Journal journalOf(const QString& plcon)
{
    const int c = QString::compare(plcon, QStringLiteral("5000"));
    return c > 0 ? Journal::Debit : c < 0 ? Journal::Credit : Journal::None;
}

CashRow cashRow(const kit::db::DataSet& caixa)
{
    CashRow r;
    r.codigo = caixa.field(QStringLiteral("CODIGO")).asInt();
    r.banco = caixa.value(QStringLiteral("BANCO"));
    r.conta = caixa.value(QStringLiteral("CONTA"));
    r.dtlan = caixa.value(QStringLiteral("DTLAN"));
    r.plcon = caixa.value(QStringLiteral("PLCON"));
    r.hist = caixa.value(QStringLiteral("HIST"));
    r.hist1 = caixa.value(QStringLiteral("HIST1"));
    r.debit = caixa.value(QStringLiteral("DEBIT"));
    r.credi = caixa.value(QStringLiteral("CREDI"));
    return r;
}

QString journalSql(Journal j, bool ownDateAndCode)
{
    // A posting's journal row carries its date and code too: two payments of
    // the same monthly bill (account, amount and history alike) are told
    // apart by them.
    const QString own = ownDateAndCode ? QStringLiteral(
                                             " and DTLAN is not distinct from :d and PLCON is not "
                                             "distinct from :p order by CODIGO")
                                       : QStringLiteral(" order by CODIGO");
    switch (j) {
    case Journal::Debit:
        return QStringLiteral("Select * from LANDEB where CONTA = :c and DEBIT = :v and HIST = :h") + own;
    case Journal::Credit:
        return QStringLiteral("Select * from LANCRE where CONTA = :c and CREDI = :v and HIST = :h") + own;
    case Journal::None: break;
    }
    return {};
}

QVariantMap journalParams(const CashRow& r, Journal j, bool ownDateAndCode)
{
    // The posting's own amount: a posting without it (a reversal's credit
    // under an expense code) matches no journal row.
    const QVariant amount = j == Journal::Debit ? r.debit : r.credi;
    QVariantMap params{{QStringLiteral("c"), r.conta},
                       {QStringLiteral("v"), amount.isNull() ? QVariant(0.0) : amount},
                       {QStringLiteral("h"), r.hist}};
    if (ownDateAndCode) {
        params.insert(QStringLiteral("d"), r.dtlan);
        params.insert(QStringLiteral("p"), r.plcon);
    }
    return params;
}

QString planShown(const CashRow& r)
{
    // An expense code stays what it is unless the user picks another, the
    // credit of a reversal under it too: "Gravar" writes the list's code on
    // an expense, and a correction of its history alone must not recode it.
    // Any other posting shows the code "Gravar" keeps for it.
    if (journalOf(r.plconText()) == Journal::Debit)
        return r.plconText();
    return codeWritten(r, journalOf(r.plconText()), Correction{});
}

bool planChosen(const CashRow& r)
{
    return journalOf(r.plconText()) == Journal::Debit;
}

std::optional<QDate> typedDate(const QString& text, QString& refusal)
{
    const auto d = kit::text::parseDate(text);
    if (!d || !d->isValid()) {
        refusal = kit::text::notADate(text);
        return std::nullopt;
    }
    return *d;
}

ledger::ActionEnd correct(kit::db::Database& db, const CashRow& asRead, Journal j, std::optional<int> journal,
                          const Correction& c, const Who& who)
{
    return ledger::runAction(
        db,
        [&](kit::db::Transaction& tr) {
            // The posting as read, locked: another seat's change refuses the
            // correction whole.
            QVariantMap lock = readParams(asRead);
            lock.insert(QStringLiteral("c"), asRead.codigo);
            if (kit::db::execute(
                    tr, QStringLiteral("update CAIXA set CODIGO = CODIGO where CODIGO = :c") + kCompareRead, lock) != 1)
                throw kit::db::RowChangedError(kit::db::kRowChangedText);
            kit::db::execute(
                tr,
                QStringLiteral("insert into MOD_CAIXA (CODIGO, BANCO, CONTA, TITUL, RECUR, DEBIT, CREDI, DTLAN, HIST, "
                               "HIST1, PLCON, NUMD, PRED, PC, COD_USUARIO, USUARIO, DATA, STATUS, COD_CAIXA) "
                               "select gen_id(GEN_MOD_CAIXA_ID, 1), BANCO, CONTA, TITUL, RECUR, DEBIT, CREDI, DTLAN, "
                               "HIST, HIST1, PLCON, NUMD, PRED, PC, :uc, :un, :hoje, :st, CODIGO from CAIXA "
                               "where CODIGO = :c"),
                {{QStringLiteral("uc"), who.code},
                 {QStringLiteral("un"), kit::db::shapedCut(who.name, 15, "MOD_CAIXA", "USUARIO")},
                 {QStringLiteral("hoje"), who.today},
                 {QStringLiteral("st"), QString::fromUtf8("Alteração")},
                 {QStringLiteral("c"), asRead.codigo}});
            const QString cashPlan = codeWritten(asRead, j, c);
            QVariantMap cash = newParams(c, cashPlan);
            cash.insert(QStringLiteral("c"), asRead.codigo);
            kit::db::execute(tr, QStringLiteral("update CAIXA") + kSetNew, cash);
            moveAmount(tr, asRead.codigo, asRead.conta.toString(), c.conta);
            if (!journal || j == Journal::None)
                return;
            // The journal row found at loading, still as it was found.
            QVariantMap row = newParams(c, cashPlan);
            row.insert(QStringLiteral("c"), *journal);
            row.insert(QStringLiteral("oc"), asRead.conta);
            row.insert(QStringLiteral("oh"), asRead.hist);
            const QString table = j == Journal::Debit ? QStringLiteral("LANDEB") : QStringLiteral("LANCRE");
            if (kit::db::execute(tr,
                                 QStringLiteral("update ") + table + kSetNew +
                                     QStringLiteral(" and CONTA is not distinct from :oc and HIST is not distinct "
                                                    "from :oh"),
                                 row) != 1)
                throw kit::db::RowChangedError(kit::db::kRowChangedText);
        },
        kErroGravacao);
}

bool recomputeBalancesOnLeaving(kit::db::Database& db)
{
    try {
        return kit::ui::writeOrTell([&] { admin::maintenance::recomputeBalances(db); }, kErroGravacao);
    } catch (const std::exception& e) {
        // the window closes all the same: "Sair" is its only way out
        qWarning().noquote() << e.what();
        kit::ui::prompts().information(kErroGravacao);
        return false;
    }
}

}  // namespace finance::cashcorrection
