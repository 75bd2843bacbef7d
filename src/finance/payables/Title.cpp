/*
 * Reads CONTASP rows into Title values and guards a write against a row that changed after the
 * window read it. A window takes a TitleAsRead snapshot from its list; the action passes it to
 * lockAsRead in its own transaction, which locks, reads and compares before returning the current
 * row. changedSinceRead makes the same comparison without a lock.
 */
#include "finance/payables/Title.h"

#include "finance/ledger/Posting.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include <stdexcept>

namespace finance::payables {

namespace {

template <class Row>
Title fillTitle(const Row& get)
{
    Title t;
    t.codigo = get("CODIGO").asInt();
    t.conta = get("CONTA").asString();
    t.codfor = get("CODFOR").asString();
    t.nomfor = get("NOMFOR").asString();
    t.titul = get("TITUL").asString();
    t.recur = get("RECUR").asString();
    t.debit = get("DEBIT").money();
    t.credi = get("CREDI").money();
    t.dtlan = get("DTLAN").asDate();
    t.dtpag = get("DTPAG").asDate();
    t.hist = get("HIST").asString();
    t.hist1 = get("HIST1").asString();
    t.plcon = get("PLCON").asString();
    t.numd = get("NUMD").asString();
    t.pred = get("PRED").asDate();
    t.pc = get("PC").asString();
    t.parc = get("PARC").asString();
    return t;
}

}  // namespace

TitleAsRead asRead(const Title& t)
{
    return {t.codigo, t.debit, t.credi, t.pc};
}

Title titleOf(const kit::db::DataSet& list)
{
    return fillTitle([&](const char* f) { return list.field(QLatin1String(f)); });
}

TitleAsRead asRead(const kit::db::DataSet& list)
{
    return asRead(titleOf(list));
}

std::optional<Title> readTitle(kit::db::Transaction& tr, int codigo, bool lock)
{
    // Setting CODIGO to itself changes no value but makes the database hold the row until the
    // transaction ends. It must precede the select, or another seat could write between read and
    // lock.
    if (lock)
        kit::db::execute(tr, QStringLiteral("update CONTASP set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}});
    kit::db::Query q(tr, QStringLiteral("select * from CONTASP where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    return fillTitle([&](const char* f) { return q.field(QLatin1String(f)); });
}

Title lockAsRead(kit::db::Transaction& tr, const TitleAsRead& seen, bool refusePaid)
{
    const std::optional<Title> now = readTitle(tr, seen.codigo, true);
    if (!now)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    // Tested before the comparison, because a title paid meanwhile also differs in its mark and
    // would get the general row-changed message.
    if (refusePaid && now->paid())
        throw ledger::Refused(kParcelaBaixada);
    if (!standsAsRead(*now, seen))
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    return *now;
}

bool standsAsRead(const Title& now, const TitleAsRead& seen)
{
    // Seen with credi 0, a title now at credi 40 no longer stands; a new due date alone does not
    // count.
    return now.debit == seen.debit && now.credi == seen.credi && now.pc == seen.pc;
}

QList<int> changedSinceRead(kit::db::Transaction& tr, const QList<TitleAsRead>& seen)
{
    QList<int> changed;
    for (const TitleAsRead& t : seen) {
        const std::optional<Title> now = readTitle(tr, t.codigo, false);
        if (!now || !standsAsRead(*now, t))
            changed << t.codigo;
    }
    return changed;
}

int supplierNumber(const Title& t)
{
    bool ok = false;
    // Blanks around the code are dropped, so " 42 " gives 42; an empty code fails.
    const int n = t.codfor.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("CONTASP.CODFOR não é um número: " + t.codfor.toStdString());
    return n;
}

}  // namespace finance::payables
