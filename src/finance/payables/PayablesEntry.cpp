/*
 * Writes, changes and deletes the titles of CONTASP, the accounts payable. A typed entry is
 * checked for required fields, confirmed by the user, then written inside one ledger action, where
 * the names stored beside its codes are looked up in the same transaction. Changing and deleting
 * rest on one rule: a title whose CREDI is above zero is refused, and the test runs again inside
 * the action because the title may have been paid since it was first read. Audit entries of
 * inclusions, changes and deletions follow the commit, so a write that was rolled back leaves
 * none.
 */
#include "finance/payables/PayablesEntry.h"

#include "finance/ledger/EditedRow.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/suppliers/SupplierRules.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"
#include "shell/routines/MonthDates.h"

namespace finance::payables {

// Gives the text FORPGTO holds for a payment form. It can be shorter than the form's full
// description, so compare the column with this result and not with the description itself.
QString payFormKept(const QString& descri)
{
    return kit::db::shapedCut(descri, kPayFormKeptWidth, "CONTASP", "FORPGTO");
}

using kit::db::Transaction;
using kit::text::formatDate;
using kit::ui::prompts;

namespace {

// Names looked up from the codes of an entry. They are read in the writing transaction, and nomfor
// is used once more after the commit, for the audit text.
struct EntryNames {
    QString hist;    // the chart account's description
    QString nomfor;  // the supplier's name, as the title keeps it
    QString titul;   // the supplier's name in full
    QString recur;   // the group of the shop's first account
};

// Throws ledger::Refused when the chart account or the supplier is not found, which leaves the
// caller's action before anything of the title is written. An inclusion passes no current title,
// so a supplier that is not found refuses it; a change may fall back on the names the title
// already has.
EntryNames readEntryNames(Transaction& tr, const TitleEntry& e, const std::optional<Title>& current)
{
    EntryNames n;
    {
        kit::db::Query q(tr, QStringLiteral("select first 1 DESCRI from TABDES where PLCON = :p"));
        q.bind(QStringLiteral("p"), e.plcon);
        q.open();
        if (q.eof())
            throw ledger::Refused(kPlanoNaoLocalizado);
        n.hist = q.field(QStringLiteral("DESCRI")).asString();
    }
    bool ok = false;
    const int code = e.codfor.trimmed().toInt(&ok);
    // The supplier is taken before the title names it: a delete of the
    // supplier on another seat at this moment and this write exclude each
    // other. One gone meanwhile is not found below.
    if (ok)
        registers::suppliers::takeSupplierForPayable(tr, code);
    kit::db::Query q(tr, QStringLiteral("select RAZAO from FORNECEDORES where CODIGO = :c"));
    // toInt gives 0 for text that is not a number; -1 is bound instead, so such text is not looked
    // up as code 0.
    q.bind(QStringLiteral("c"), ok ? code : -1);
    q.open();
    if (!q.eof()) {
        n.titul = q.field(QStringLiteral("RAZAO")).asString();
        n.nomfor = kit::db::shapedCut(n.titul, 45, "CONTASP", "NOMFOR");
    } else if (current && current->codfor == e.codfor) {
        // A title whose supplier left the register keeps the names it has.
        n.titul = current->titul;
        n.nomfor = current->nomfor;
    } else {
        throw ledger::Refused(kFornecedorNaoLocalizado);
    }
    q.close();
    // The form offers no account; the group comes from the shop's first
    // account, as the old form's account list stood on it.
    n.recur = kit::db::scalar(tr, QStringLiteral("select first 1 RECUR from CONTAS order by CONTA")).toString();
    return n;
}

// The columns an inclusion and a change write alike.
QVariantMap entryColumns(const TitleEntry& e, const EntryNames& n)
{
    // Typed texts are cut here to fixed lengths: a NUMD of "NF-000123456", 12 characters, is
    // stored as "NF-0001234". An invalid competencia is stored as null.
    QVariantMap v{
        {QStringLiteral("CODFOR"), e.codfor.trimmed().left(5)},
        {QStringLiteral("NOMFOR"), n.nomfor},
        {QStringLiteral("RECUR"), n.recur},
        {QStringLiteral("PLCON"), e.plcon},
        {QStringLiteral("HIST"), n.hist},
        {QStringLiteral("DTLAN"), e.dtlan},
        {QStringLiteral("DATACH"), e.competencia.isValid() ? QVariant(e.competencia) : QVariant()},
        {QStringLiteral("NUMD"), e.numd.left(10)},
        {QStringLiteral("DEBIT"), e.valor},
        {QStringLiteral("HIST1"), e.hist1.left(50)},
        {QStringLiteral("PLCONH"), e.classificacao.left(10)},
        {QStringLiteral("HISTORICO"), e.comentarios},
    };
    // With no payment form, or no order below, the columns are left out of the map and not set to
    // null. A change therefore keeps what is stored, and alter has to add the nulls itself when
    // the form was emptied.
    if (e.payForm) {
        v.insert(QStringLiteral("FORPGTO"), payFormKept(e.payForm->descri));
        v.insert(QStringLiteral("COD_FPGTO"), e.payForm->codigo);
    }
    if (e.pedido)
        v.insert(QStringLiteral("PEDIDO"), *e.pedido);
    return v;
}

// Builds the insert from the map's own keys, each serving as column name and parameter name:
// CODIGO and DEBIT give "(CODIGO,DEBIT) values (:CODIGO,:DEBIT)". The keys go into the SQL text as
// they are, so they must be column names fixed in the code; the values are bound by the caller.
QString titleInsertSql(const QVariantMap& v)
{
    QStringList cols, params;
    for (auto it = v.begin(); it != v.end(); ++it) {
        cols << it.key();
        params << u':' + it.key();
    }
    return QStringLiteral("insert into CONTASP (%1) values (%2)").arg(cols.join(u','), params.join(u','));
}

}  // namespace

// Gives one date a month from the first, or an empty list when the first is invalid or the count
// is below 1. Each date is computed from the first and not from the one before, so a day adjusted
// in one month does not carry into the next.
QList<QDate> instalmentDueDates(const QDate& first, int count, FirstDue rule)
{
    QList<QDate> dates;
    if (!first.isValid())
        return dates;
    for (int k = 0; k < count; ++k) {
        // Under AsTyped the first date skips montaData; under the other rule it goes through it
        // like the rest.
        if (k == 0 && rule == FirstDue::AsTyped) {
            dates << first;
            continue;
        }
        // Months are counted from zero so that the year carries over. From 30/11/2024, k = 2 gives
        // 10 + 2 = 12: 12 % 12 + 1 is January and 12 / 12 adds one year, 2025.
        const int months = first.month() - 1 + k;
        dates << shell::montaData(first.day(), months % 12 + 1, first.year() + months / 12);
    }
    return dates;
}

PayablesEntry::PayablesEntry(registers::Context ctx) : ctx_(std::move(ctx)) {}

// Returns the message of the first required field that is missing, or an empty text when the entry
// may go on. Blanks alone count as empty, and only a value of exactly zero is refused.
QString PayablesEntry::missing(const TitleEntry& e)
{
    if (e.plcon.trimmed().isEmpty())
        return kSemPlano;
    if (e.codfor.trimmed().isEmpty())
        return kSemFornecedor;
    if (e.valor.isZero())
        return kValorIgualZero;
    return {};
}

// Takes the database and not the action's transaction, so call it only once the action has
// committed.
void PayablesEntry::audit(const QString& action)
{
    shell::appendAuditEntry(ctx_.database(), {ctx_.userCode, ctx_.userName}, shell::audit::kFinanceiroContasAPagar,
                            action);
}

// Writes one title per instalment, all in one action, so either the whole series is stored or none
// of it. `written` receives the new codes in instalment order, and only after a commit.
Outcome PayablesEntry::include(const TitleEntry& e, QList<int>* written)
{
    if (const QString m = missing(e); !m.isEmpty()) {
        prompts().information(m);
        return Outcome::Refused;
    }
    if (!prompts().confirm(registers::kConfirmSave))
        return Outcome::NotConfirmed;
    // A count below 1 ends here as done, with no row, no audit entry and `written` untouched.
    if (e.parcelas < 1)
        return Outcome::Done;
    // The message quotes the text as typed, since an invalid QDate no longer holds it.
    if (!e.vencimento.isValid()) {
        prompts().information(kit::text::notADate(e.vencimentoTyped));
        return Outcome::Refused;
    }
    const QList<QDate> due = instalmentDueDates(e.vencimento, e.parcelas, FirstDue::ByMonthRule);
    QList<int> keys;
    EntryNames names;
    const ledger::ActionEnd end = ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        names = readEntryNames(tr, e, std::nullopt);
        // The value is not divided: 3 instalments of 100,00 give three rows of 100,00 with PARC
        // 1/3, 2/3 and 3/3. k counts from 1 and the due dates from 0, hence k - 1.
        for (int k = 1; k <= e.parcelas; ++k) {
            QVariantMap v = entryColumns(e, names);
            const int key = int(kit::db::nextValue(tr, QStringLiteral("GEN_CONTASP_ID")));
            v.insert(QStringLiteral("CODIGO"), key);
            v.insert(QStringLiteral("CONTA"), QStringLiteral(" "));
            v.insert(QStringLiteral("TITUL"), names.titul.left(52));
            v.insert(QStringLiteral("PRED"), due.at(k - 1));
            // Nothing is paid at the start; this is the column that later allows or refuses a
            // change or a deletion.
            v.insert(QStringLiteral("CREDI"), kit::text::Money());
            v.insert(QStringLiteral("PC"), QStringLiteral("0"));
            v.insert(QStringLiteral("NPAR"), e.parcelas);
            v.insert(QStringLiteral("NSEQ"), k);
            v.insert(QStringLiteral("PARC"), QStringLiteral("%1/%2").arg(k).arg(e.parcelas));
            kit::db::execute(tr, titleInsertSql(v), v);
            keys << key;
        }
    });
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    for (int k = 1; k <= e.parcelas; ++k)
        audit(QStringLiteral(" - INCLUSÃO DE CONTAS A PAGAR, PLANO DE CONTAS = ") + e.plcon +
              QStringLiteral(" - DATA = ") + formatDate(e.dtlan) + QStringLiteral(" - FORNECEDOR = ") + names.nomfor +
              QStringLiteral(" - VENCIMENTO ") + formatDate(due.at(k - 1)) +
              QStringLiteral(" - PARC. %1/%2").arg(k).arg(e.parcelas) + QStringLiteral(" - VALOR R$ ") +
              kit::text::money(e.valor) + u'.');
    if (written)
        *written = keys;
    return Outcome::Done;
}

// Opens a title for changing and hands its ownership to the caller, who passes it to alter. A null
// result means the user has already been told why.
std::unique_ptr<ledger::EditedRow> PayablesEntry::beginAlter(int codigo)
{
    auto title = std::make_unique<ledger::EditedRow>(ctx_.database(), QStringLiteral("CONTASP"),
                                                     QStringLiteral("CODIGO"), codigo);
    if (!title->found()) {
        prompts().information(kit::db::kRowGoneText);
        return nullptr;
    }
    if (Money::fromVariant(title->asRead(QStringLiteral("CREDI"))) > Money()) {
        prompts().information(kBaixaNaoAltera);
        return nullptr;
    }
    return title;
}

Outcome PayablesEntry::alter(ledger::EditedRow& title, const TitleEntry& e)
{
    if (const QString m = missing(e); !m.isEmpty()) {
        prompts().information(m);
        return Outcome::Refused;
    }
    if (!prompts().confirm(registers::kConfirmSave))
        return Outcome::NotConfirmed;
    if (!e.vencimento.isValid()) {
        prompts().information(kit::text::notADate(e.vencimentoTyped));
        return Outcome::Refused;
    }
    // The code comes from the row that was opened, so the test below and the write concern the
    // same title.
    const int codigo = title.asRead(QStringLiteral("CODIGO")).toInt();
    EntryNames names;
    const ledger::ActionEnd end = title.run([&](Transaction& tr) {
        const std::optional<Title> t = readTitle(tr, codigo, true);
        if (!t)
            throw ledger::Refused(QStringLiteral("Nenhum registro encontrado!"));
        if (t->credi > Money())
            throw ledger::Refused(kBaixaNaoAltera);
        names = readEntryNames(tr, e, t);
        QVariantMap v = entryColumns(e, names);
        // The due date is stored as typed here, without the month rule an inclusion applies.
        v.insert(QStringLiteral("PRED"), e.vencimento);
        // A form the title showed and the user emptied goes, its name too,
        // which would otherwise still list and total the title under it. A
        // form the list could not show was not emptied and stays as stored.
        if (!e.payForm && e.payFormWasShown) {
            v.insert(QStringLiteral("FORPGTO"), QVariant());
            v.insert(QStringLiteral("COD_FPGTO"), QVariant());
        }
        title.write(v);
    });
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    audit(QStringLiteral(" - ALTERAÇÃO DE CONTAS A PAGAR, PLANO DE CONTAS = ") + e.plcon +
          QStringLiteral(" - DATA = ") + formatDate(e.dtlan) + QStringLiteral(" - FORNECEDOR = ") + names.nomfor +
          QStringLiteral(" - VENCIMENTO ") + formatDate(e.vencimento) + QStringLiteral(" - DOCUMENTO = ") + e.numd +
          QStringLiteral(" - VALOR R$ ") + kit::text::money(e.valor) + u'.');
    return Outcome::Done;
}

Outcome PayablesEntry::remove(int codigo)
{
    {
        // This first look spares the user a question about a title that cannot be deleted. Its
        // transaction ends with the block, before the question, so none of it stays open while the
        // user decides.
        Transaction tr(ctx_.database());
        const std::optional<Title> t = readTitle(tr, codigo, false);
        if (!t) {
            prompts().information(kit::db::kRowGoneText);
            return Outcome::Refused;
        }
        if (t->credi > Money()) {
            prompts().information(kBaixaNaoExclui);
            return Outcome::Refused;
        }
    }
    if (!prompts().confirm(registers::kConfirmDelete))
        return Outcome::NotConfirmed;
    // Copied inside the action because the audit text needs the title's data after the row is
    // gone.
    Title gone;
    const ledger::ActionEnd end = ledger::runAction(
        ctx_.database(),
        [&](Transaction& tr) {
            const std::optional<Title> t = readTitle(tr, codigo, true);
            if (!t)
                throw ledger::Refused(QStringLiteral("Nenhum registro encontrado!"));
            if (t->credi > Money())
                throw ledger::Refused(kBaixaNaoExclui);
            kit::db::execute(tr, QStringLiteral("delete from CONTASP where CODIGO = :c"),
                             {{QStringLiteral("c"), codigo}});
            gone = *t;
        },
        registers::kDeleteError);
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    audit(QStringLiteral(" - EXCLUSÃO DE CONTAS A PAGAR, PLANO DE CONTAS = ") + gone.plcon +
          QStringLiteral(" - DATA = ") + formatDate(gone.dtlan) + QStringLiteral(" - FORNECEDOR = ") + gone.nomfor +
          QStringLiteral(" - VENCIMENTO ") + formatDate(gone.pred) + QStringLiteral(" - DOCUMENTO = ") + gone.numd +
          QStringLiteral(" - VALOR R$ ") + kit::text::money(gone.debit) + u'.');
    return Outcome::Done;
}

// Tells only that the row exists, in a transaction of its own; whether the title was paid is not
// looked at.
bool PayablesEntry::titleStands(int codigo)
{
    Transaction tr(ctx_.database());
    return readTitle(tr, codigo, false).has_value();
}

// Changes a single column of an unpaid title without asking for confirmation. True means the
// change was committed; a refusal and a failure both give false.
bool PayablesEntry::changeItem(int codigo, ItemColumn column, const QVariant& value)
{
    QString col;
    QVariant v = value;
    switch (column) {
    case ItemColumn::Debit: col = QStringLiteral("DEBIT"); break;
    case ItemColumn::Pred: col = QStringLiteral("PRED"); break;
    case ItemColumn::Parc:
        col = QStringLiteral("PARC");
        v = value.toString().left(10);
        break;
    case ItemColumn::Numd:
        col = QStringLiteral("NUMD");
        v = value.toString().left(10);
        break;
    }
    return ledger::runAction(ctx_.database(), [&](Transaction& tr) {
               const std::optional<Title> t = readTitle(tr, codigo, true);
               if (!t)
                   throw ledger::Refused(QStringLiteral("Nenhum registro encontrado!"));
               if (t->credi > Money())
                   throw ledger::Refused(kBaixaNaoAltera);
               // The column name goes into the SQL text and can only be one of the four set in the
               // switch; the value is bound.
               kit::db::execute(tr, QStringLiteral("update CONTASP set %1 = :v where CODIGO = :c").arg(col),
                                {{QStringLiteral("v"), v}, {QStringLiteral("c"), codigo}});
           }) == ledger::ActionEnd::Committed;
}

}  // namespace finance::payables
