/*
 * Rebuilds one user's summary rows and class list from that user's print work rows. The old
 * results are deleted, the rows of the wanted classes are read and folded in memory into one map
 * per run of a product code, and the maps are then written out. The classes met while writing
 * decide which class rows follow. Everything shares one transaction, so the deletes and the new
 * rows are committed together.
 */
#include "operations/serviceorders/comparison/ClassSummary.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QSet>

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

// Columns of a summary row: taken from each row of the product, summed, or
// the last row's.
const char* const kSummaryCopied[] = {"TIPO",         "DATA",        "VENDEDOR",   "CODCLI", "COND_PGTO",
                                      "N_FABRICANTE", "COD_PRODUTO", "DESCRICAO1", "MARCA",  "UM",
                                      "AMBIENTE",     "GRUPO",       "LINHA"};
const char* const kSummarySummed[] = {"QTDE", "QTDE_M2", "QTDE_E", "QTDE_M2_E", "COMPRIMENTO", "LARGURA"};
// Amounts, summed exactly.
const char* const kSummaryMoney[] = {"GL", "TOTAL_VISTA"};
const char* const kSummaryLast[] = {
    "ICMS",     "TOTAL_ICMS", "PRECO_UNIT",        "PRECO_VISTA",   "PRECO_PRAZO",      "DESCONTO",     "MAODEOBRA",
    "PR_FRETE", "PR_ICMS_D",  "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO"};

}  // namespace

int buildClassSummary(kit::db::Database& db, int user, bool materialsOnly)
{
    // With no source rows the deletes are still committed, so an earlier summary does not linger,
    // and the result is 0.
    Transaction tr(db);
    const QVariantMap u{{QStringLiteral("u"), user}};
    kit::db::execute(tr, QStringLiteral("delete from X_AMBIENTE where USUARIO = :u"), u);
    kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP1 where USUARIO = :u"), u);

    // A stone added out of use ("5") is summed with the stones, in their class.
    QVector<QVariantMap> rows =
        kit::report::queryRows(tr,
                               QStringLiteral("select * from X_MOVITEMP2 where USUARIO = :u and %1 < :l and LINHA > '' "
                                              "order by AMBIENTE, COD_PRODUTO, COD1")
                                   .arg(sales::soldKindOf(QStringLiteral("LINHA"))),
                               {{QStringLiteral("u"), user},
                                {QStringLiteral("l"), materialsOnly ? QStringLiteral("2") : QStringLiteral("4")}});
    // LINHA is rewritten in memory because the class list below knows only "1" to "4": a row left
    // at "5" would get a summary row but no class to print under.
    for (QVariantMap& r : rows)
        r.insert(QStringLiteral("LINHA"), sales::soldKind(r.value(QStringLiteral("LINHA")).toString()));

    // One summary row per run of the same product code.
    QVector<QVariantMap> summary;
    QVariant lastCode;
    // The flag makes the first row open a group even when its code compares equal to the still
    // unset lastCode; without it summary.last() could be called on an empty vector.
    bool first = true;
    // Rows come sorted by room before product, so a code can return in a later run: codes 10, 10,
    // 20, 10 give three summary rows, not two.
    for (const QVariantMap& r : rows) {
        const QVariant code = r.value(QStringLiteral("COD_PRODUTO"));
        if (first || code != lastCode) {
            QVariantMap s;
            for (const char* c : kSummarySummed)
                s.insert(QString::fromLatin1(c), 0.0);
            // The amounts start as a Money value so that the additions below stay in Money and
            // never pass through a double.
            for (const char* c : kSummaryMoney)
                s.insert(QString::fromLatin1(c), QVariant(Money()));
            summary.append(s);
        }
        first = false;
        lastCode = code;
        QVariantMap& s = summary.last();
        // Both this loop and the next overwrite on each row, so the value left in the summary is
        // the one of the run's last row.
        for (const char* c : kSummaryCopied)
            s.insert(QString::fromLatin1(c), r.value(QString::fromLatin1(c)));
        for (const char* c : kSummaryLast)
            s.insert(QString::fromLatin1(c), r.value(QString::fromLatin1(c)));
        for (const char* c : kSummarySummed) {
            const QString k = QString::fromLatin1(c);
            s.insert(k, s.value(k).toDouble() + r.value(k).toDouble());
        }
        for (const char* c : kSummaryMoney) {
            const QString k = QString::fromLatin1(c);
            s.insert(k, QVariant(Money::fromVariant(s.value(k)) + Money::fromVariant(r.value(k))));
        }
        // DESCRICAO is in none of the four column lists, so this check keeps the text of the run's
        // first row.
        if (!s.contains(QStringLiteral("DESCRICAO")))
            s.insert(QStringLiteral("DESCRICAO"), r.value(QStringLiteral("DESCRICAO")));
    }

    // Prepared once and reopened per summary row; the loop closes it after each lookup so that the
    // next code can be bound.
    Query product(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"));
    // One list gives the column names, the parameter names and the later binds. A column added to
    // one of the arrays therefore reaches the insert by itself, but it must exist in both
    // X_MOVITEMP2 and X_MOVITEMP1.
    QStringList columns{QStringLiteral("DESCRICAO")};
    for (const char* c : kSummaryCopied)
        columns << QString::fromLatin1(c);
    for (const char* c : kSummarySummed)
        columns << QString::fromLatin1(c);
    for (const char* c : kSummaryMoney)
        columns << QString::fromLatin1(c);
    for (const char* c : kSummaryLast)
        columns << QString::fromLatin1(c);
    QStringList params;
    for (const QString& c : columns)
        params << u':' + c;
    Query ins(tr, QStringLiteral("insert into X_MOVITEMP1 (COD1, USUARIO, %1) values (gen_id(GEN_X_MOVITEMP1_ID, 1), "
                                 ":usuario, %2)")
                      .arg(columns.join(u','), params.join(u',')));
    QSet<QString> classes;
    for (QVariantMap& s : summary) {
        // The catalogue's name of the product; one it lacks keeps the row's
        // printed line whole (description and complement).
        bool numeric = false;
        // Only a code that reads wholly as a number is looked up: " 120 " is searched as 120,
        // while "A120" skips the catalogue.
        const qint64 code = s.value(QStringLiteral("COD_PRODUTO")).toString().trimmed().toLongLong(&numeric);
        if (numeric) {
            product.bind(QStringLiteral("c"), code);
            product.open();
            if (!product.eof())
                s.insert(QStringLiteral("DESCRICAO"), product.field(0).value());
            product.close();
        }
        ins.bind(QStringLiteral("usuario"), user);
        for (const QString& c : std::as_const(columns))
            ins.bind(c, s.value(c));
        ins.exec();
        // Collected from the rows actually written, so a class row has at least one summary row
        // behind it.
        classes.insert(s.value(QStringLiteral("LINHA")).toString());
    }
    // The classes that have rows, in class order.
    Query room(tr, QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) values (gen_id(GEN_X_AMBIENTE_ID, 1), "
                                  ":nome, :u)"));
    for (const char* c : {"1", "2", "3", "4"}) {
        if (!classes.contains(QString::fromLatin1(c)))
            continue;
        room.bind(QStringLiteral("nome"), QString::fromLatin1(c)).bind(QStringLiteral("u"), user);
        room.exec();
    }
    tr.commit();
    return summary.size();
}

}  // namespace operations::serviceorders
