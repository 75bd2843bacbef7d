/*
 * Builds the production plan of a service order: a PCP row with one PCP1 row for each plan line.
 * The items come from the user's scratch rows in X_MOVITEMP, the header from the stored O.S., so
 * the stored O.S. must still match what was loaded before either is used. Rows are gathered into
 * lines in memory, sawing first and services after, and only then written. The mark on the O.S.,
 * the plan and its lines share one transaction, committed at the end.
 */
#include "operations/serviceorders/ProductionPlan.h"

#include "sales/load/SoldKind.h"

#include "operations/serviceorders/OsDocument.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Money.h"
#include "kit/ui/Prompts.h"

#include <QVariant>
#include <limits>

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

// Codes from 999000000 up are the lines typed by hand in production.
constexpr qint64 kManualLineCodes = 999000000;

// A plan line while it is being summed: qtde and valor grow with each scratch row of its run, and
// the whole becomes one PCP1 row.
struct PlanLine {
    QString linha;
    QVariant servico;
    QString dservico;
    double qtde = 0;
    Money valor;
};

// An item without a group gives an empty text, with no query made.
QString groupDescription(Transaction& tr, const QVariant& group)
{
    if (group.isNull())
        return {};
    return kit::db::scalar(tr, QStringLiteral("select DESCRICAO from SERVICO where CODIGO = :c"),
                           {{QStringLiteral("c"), group}})
        .toString()
        .trimmed();
}

// A code that does not convert to a number gives an empty text, which the insert stores as null.
QString productDescription(Transaction& tr, const QString& codProduto)
{
    bool ok = false;
    const qint64 code = productCodeOf(codProduto, 7).toLongLong(&ok);
    if (!ok)
        return {};
    return kit::db::scalar(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"),
                           {{QStringLiteral("c"), code}})
        .toString()
        .trimmed();
}

}  // namespace

// The linear measure is the perimeter times the pieces: 2 pieces of 3 by 0.5 give (6 + 1) * 2 =
// 14. Otherwise qtdeM2 is taken as it stands, not multiplied by qtde.
double sawingQuantity(double qtde, double qtdeM2, double comprimento, double largura, bool linearMetres)
{
    return linearMetres ? (comprimento * 2 + largura * 2) * qtde : qtdeM2;
}

// Null for a text that is no number and for a hand-typed line: 998999999 is kept, 999000000 is
// not. That upper limit lies below the largest int, so with the lower check the cast loses
// nothing.
QVariant serviceCodeOf(const QString& codProduto)
{
    bool ok = false;
    const qint64 code = productCodeOf(codProduto, 10).toLongLong(&ok);
    if (!ok || code < std::numeric_limits<int>::min() || code >= kManualLineCodes)
        return {};
    return static_cast<int>(code);
}

PlanResult ProductionPlan::generate(int codigo, int user, const QDate& today, const OsVersion& loaded)
{
    auto& p = kit::ui::prompts();
    PlanResult r;
    Transaction tr(ctx_.database());
    // Asked twice, before the question and again once the O.S. row is held.
    auto planExists = [&] {
        return kit::db::scalar(tr, QStringLiteral("select count(*) from PCP where OP = :c"),
                               {{QStringLiteral("c"), codigo}})
                   .toInt() > 0;
    };
    if (planExists()) {
        p.information(kPcpJaGerado);
        r.outcome = PlanOutcome::AlreadyThere;
        return r;
    }
    if (!p.confirm(kConfirmaPcp))
        return r;
    // The mark first: it holds the O.S. row until the plan is committed (an
    // O.S. another seat deleted meanwhile is refused).
    kit::db::updateOne(tr, QStringLiteral("update MOVENTREGA set PCP = 'PCP' where CODIGO = :c"),
                       {{QStringLiteral("c"), codigo}});
    // The first answer dates from before the question, which may have stood on screen for long.
    // With the row now held, a second seat cannot pass this point for the same O.S. until this
    // transaction ends.
    if (planExists()) {
        tr.rollback();
        p.information(kPcpJaGerado);
        r.outcome = PlanOutcome::AlreadyThere;
        return r;
    }
    // Must come before the scratch rows are read, since the lines are built from them; a mismatch
    // throws with nothing committed.
    refusePlanIfChangedSince(tr, loaded, codigo);
    const std::optional<OsHeader> h = readOsHeader(tr, codigo);
    if (!h)
        return r;
    // Splits the sawing by service group and also decides the TIPO stored in PCP.
    const bool detailed = ctx_.controle1On(33);
    const bool linear = ctx_.controle1On(67);

    QList<PlanLine> lines;
    // Sawing of the raw material: one line, or one per run of a service group.
    // A stone added to the O.S. while out of use (kind "5") is sawn with the
    // stones of its group.
    {
        // The order by N_SERV puts rows of one group side by side, which the comparison with the
        // previous row relies on.
        Query q(tr, QStringLiteral("select * from X_MOVITEMP where USUARIO = :u and %1 order by N_SERV")
                        .arg(sales::soldAsRawMaterial(QStringLiteral("LINHA"))));
        q.bind(QStringLiteral("u"), user);
        QVariant previous;
        bool first = true;
        for (q.open(); !q.eof(); q.next()) {
            const QVariant group = q.value(QStringLiteral("N_SERV"));
            // Groups 4, 4, 7 give two lines when detailed and one otherwise. The first row opens a
            // line in both cases, so lines.last() below has one to return; with no rows no line is
            // added.
            if (first || (detailed && group != previous)) {
                PlanLine l;
                l.linha = QStringLiteral("1");
                l.servico = group;
                if (detailed) {
                    const QString d = groupDescription(tr, group);
                    l.dservico = d.isEmpty() ? QString() : QStringLiteral("SERRADA DE ") + d;
                } else {
                    l.dservico = QStringLiteral("SERRADA DE MATERIA PRIMA");
                }
                lines << l;
                first = false;
            }
            previous = group;
            PlanLine& l = lines.last();
            l.servico = group;
            l.qtde += sawingQuantity(q.field(QStringLiteral("QTDE")).asDouble(),
                                     q.field(QStringLiteral("QTDE_M2")).asDouble(),
                                     q.field(QStringLiteral("COMPRIMENTO")).asDouble(),
                                     q.field(QStringLiteral("LARGURA")).asDouble(), linear);
            l.valor += q.field(QStringLiteral("TOTAL_VISTA")).money();
        }
    }
    // The services: one line per run of the same product code.
    {
        Query q(tr,
                QStringLiteral("select * from X_MOVITEMP where USUARIO = :u and LINHA = '3' order by LINHA, N_SERV"));
        q.bind(QStringLiteral("u"), user);
        bool first = true;
        QString previous;
        for (q.open(); !q.eof(); q.next()) {
            // Runs are told apart by the code as stored: an added item of the
            // same product is a line of its own.
            const QString cod = q.field(QStringLiteral("COD_PRODUTO")).asString().trimmed();
            // Only neighbouring rows are joined: codes A, A, B, A in reading order give three
            // lines.
            if (first || cod != previous) {
                PlanLine l;
                l.linha = QStringLiteral("3");
                l.servico = serviceCodeOf(cod);
                l.dservico = productDescription(tr, cod);
                lines << l;
                first = false;
            }
            previous = cod;
            PlanLine& l = lines.last();
            l.qtde += q.field(QStringLiteral("QTDE")).asDouble();
            l.valor += q.field(QStringLiteral("TOTAL_VISTA")).money();
        }
    }

    // Drawn before the inserts because each PCP1 row carries it in CPCP.
    r.pcp = static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_PCP_ID")));
    bool numeric = false;
    const int client = h->codcli.toInt(&numeric);
    // A client code that is not a number is stored as null in both tables.
    const QVariant codcli = numeric ? QVariant(client) : QVariant();
    // The client's name and each line's text whole (the columns take the
    // O.S.'s name and a product's description).
    const QString nomcli = h->nomcli.left(60);
    kit::db::execute(tr,
                     QStringLiteral("insert into PCP (CODIGO, TIPO, OP, OPD, CODCLI, NOMCLI, DATA) "
                                    "values (:k, :t, :op, :opd, :cli, :nom, :d)"),
                     {{QStringLiteral("k"), r.pcp},
                      {QStringLiteral("t"), detailed ? QStringLiteral("1") : QStringLiteral("2")},
                      {QStringLiteral("op"), codigo},
                      {QStringLiteral("opd"), h->orcOrigem},
                      {QStringLiteral("cli"), codcli},
                      {QStringLiteral("nom"), nomcli},
                      {QStringLiteral("d"), today}});
    // Prepared once and run for each line, so every parameter is bound anew on each pass.
    Query ins(
        tr, QStringLiteral("insert into PCP1 (CODIGO, OP, OPD, CPCP, CODCLI, NOMCLI, DATA, LINHA, SERVICO, "
                           "DSERVICO, QTDE, VALOR) values (:k, :op, :opd, :pcp, :cli, :nom, :d, :l, :s, :ds, :q, :v)"));
    for (const PlanLine& l : lines) {
        ins.bind(QStringLiteral("k"), static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_PCP1_ID"))))
            .bind(QStringLiteral("op"), codigo)
            .bind(QStringLiteral("opd"), h->orcOrigem)
            .bind(QStringLiteral("pcp"), r.pcp)
            .bind(QStringLiteral("cli"), codcli)
            .bind(QStringLiteral("nom"), nomcli)
            .bind(QStringLiteral("d"), today)
            .bind(QStringLiteral("l"), l.linha)
            .bind(QStringLiteral("s"), l.servico)
            .bind(QStringLiteral("ds"), l.dservico.isEmpty() ? QVariant() : QVariant(l.dservico.left(120)))
            .bind(QStringLiteral("q"), l.qtde)
            .bind(QStringLiteral("v"), l.valor.toDouble());
        ins.exec();
        ++r.lines;
    }
    // Committed before the message, so the O.S. row is not held while the user reads it.
    tr.commit();
    r.outcome = PlanOutcome::Generated;
    p.information(kPcpGerado);
    return r;
}

}  // namespace operations::serviceorders
