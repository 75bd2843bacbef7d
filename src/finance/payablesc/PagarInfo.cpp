/*
 * Reads one payable from CONTASP for the settlement and reversal, fills their account list and
 * checks their date boxes. The row for the boxes and the title itself come from separate reads,
 * each in its own transaction, and either one throws RowChangedError when the code finds no row.
 * The two date checks warn, put the focus back in the box and return false, leaving it to the
 * caller to stop.
 */
#include "finance/payablesc/PagarInfo.h"

#include "finance/costcentres/CostCentres.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

namespace finance::payablesc {

QVariantMap payableRow(kit::db::Database& db, int codigo)
{
    kit::db::Transaction tr(db);
    // "Forma Pagto." shows the form the title names by its code, whole: the
    // title keeps only 20 characters of its name, which two forms may share.
    kit::db::Query q(tr, QStringLiteral("select P.*, F.DESCRI as FORMA from CONTASP P "
                                        "left join TABDESH F on F.CODIGO = P.COD_FPGTO where P.CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    QVariantMap row;
    for (const QString& f :
         {QStringLiteral("CODIGO"), QStringLiteral("DTLAN"), QStringLiteral("DATAD"), QStringLiteral("COMPETENCIA"),
          QStringLiteral("PLCONH"), QStringLiteral("PEDIDO"), QStringLiteral("HIST"), QStringLiteral("NOMFOR"),
          QStringLiteral("FORPGTO"), QStringLiteral("NUMD"), QStringLiteral("PARC"), QStringLiteral("PRED"),
          QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("DTPAG"), QStringLiteral("CONTA")}) {
        // The order of the tests matters: DEBIT also starts with D, so the amounts are picked out
        // before the date test. DTLAN, DATAD and DTPAG then count as dates by their first letter
        // and PRED by its name; the rest, CODIGO included, become text. A new field starting with
        // D would be read as a date.
        const auto v = q.field(f);
        row.insert(f, v.isNull()                                                   ? QVariant()
                      : f == QLatin1String("DEBIT") || f == QLatin1String("CREDI") ? QVariant(v.money())
                      : f.startsWith(u'D') || f == QLatin1String("PRED")           ? QVariant(v.asDate())
                                                                                   : QVariant(v.asString()));
    }
    // The left join leaves FORMA null when the title has no form code or its code has no form; the
    // name stored in the title then stays.
    if (const auto forma = q.field(QStringLiteral("FORMA")); !forma.isNull())
        row.insert(QStringLiteral("FORPGTO"), forma.asString());
    return row;
}

payables::Title currentTitle(kit::db::Database& db, int codigo)
{
    kit::db::Transaction tr(db);
    const std::optional<payables::Title> t = payables::readTitle(tr, codigo, false);
    if (!t)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    return *t;
}

bool dateGiven(kit::ui::DateEdit* box, const QLabel* caption)
{
    if (box->date().isValid())
        return true;
    kit::ui::prompts().warning(costcentres::requiredField(caption->text()));
    box->setFocus();
    return false;
}

bool dateOrNone(kit::ui::DateEdit* box)
{
    if (box->isAcceptable())
        return true;
    kit::ui::prompts().warning(box->refusal());
    box->setFocus();
    return false;
}

void fillAccounts(kit::db::Database& db, QComboBox* box, const QString& conta)
{
    box->clear();
    box->addItem(QString(), QString());
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("select CONTA, DESCRI from CONTAS order by CONTA"));
    for (q.open(); !q.eof(); q.next()) {
        const QString c = q.field(QStringLiteral("CONTA")).asString();
        box->addItem(c + QStringLiteral(" - ") + q.field(QStringLiteral("DESCRI")).asString(), c);
        // An empty or unknown account selects nothing here, so the blank first item stays.
        if (c == conta.trimmed() && !c.isEmpty())
            box->setCurrentIndex(box->count() - 1);
    }
}

}  // namespace finance::payablesc
