/*
 * Keeps the choice of cost centres in the table TEMPCENTROCUSTO and builds the queries that list
 * and report on them. A level holds at most one chosen centre: availableStatement hides levels
 * already taken, and choose refuses a second centre for one. The functions that change the choice
 * each commit their own transaction, while chosenCodes reads within the caller's. The codes can
 * then go into a CentreReportRequest, from which centreReportStatement assembles the report's SQL
 * and its parameters together.
 */
#include "finance/costcentres/CentreChoice.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::costcentres {

// Leaves out every centre on a level that already has a choice, not just the chosen centre. An
// empty descricao gives the pattern %%, which matches any description that is not null.
Statement availableStatement(const QString& descricao)
{
    return {QStringLiteral("select CCUCODIGO, CCUDESCRICAO, CCUNIVEL from CENTROCUSTO where CCUNIVEL >= 1 "
                           "and CCUNIVEL not in (select CCUNIVEL from TEMPCENTROCUSTO) "
                           "and CCUDESCRICAO like :xDescricao order by CCUNIVEL, CCUDESCRICAO"),
            {{QStringLiteral("xDescricao"), QString(u'%' + descricao + u'%')}}};
}

Statement chosenStatement()
{
    return {QStringLiteral("select * from TEMPCENTROCUSTO where CCUNIVEL >= 1 order by CCUNIVEL, CCUDESCRICAO"), {}};
}

void clearChoice(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr, QStringLiteral("delete from TEMPCENTROCUSTO"));
    tr.commit();
}

// Copies the centre only if its level is still free. With a level 2 centre already chosen,
// choosing another of level 2 inserts nothing and reports nothing.
void choose(kit::db::Database& db, int codigo)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr,
                     QStringLiteral("insert into TEMPCENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) "
                                    "select CCUCODIGO, CCUDESCRICAO, CCUNIVEL from CENTROCUSTO c where CCUCODIGO = :c "
                                    "and CCUNIVEL >= 1 and not exists (select 1 from TEMPCENTROCUSTO t "
                                    "where t.CCUNIVEL = c.CCUNIVEL)"),
                     {{QStringLiteral("c"), codigo}});
    tr.commit();
}

void unchoose(kit::db::Database& db, int codigo)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr, QStringLiteral("delete from TEMPCENTROCUSTO where CCUCODIGO = :c"),
                     {{QStringLiteral("c"), codigo}});
    tr.commit();
}

// Codes come out in level order, as chosenStatement sorts them.
QList<int> chosenCodes(kit::db::Transaction& tr)
{
    QList<int> out;
    kit::db::Query q(tr, chosenStatement().sql);
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("CCUCODIGO")).asInt();
    return out;
}

// The joins give one row per payable and linked centre; the closing condition on CCUNIVEL keeps
// only the centres of the requested level.
Statement centreReportStatement(const CentreReportRequest& r)
{
    QString date;
    // A column name cannot be a query parameter, so it is picked from fixed names and put into the
    // text.
    switch (r.by) {
    case ReportDate::Lancamento: date = QStringLiteral("DTLAN"); break;
    case ReportDate::Vencimento: date = QStringLiteral("PRED"); break;
    case ReportDate::Pagamento: date = QStringLiteral("DTPAG"); break;
    }
    Statement st;
    st.sql = QStringLiteral(
                 "select p.*, c.CCUNIVEL, c.CCUDESCRICAO from CONTASP p "
                 "join PAGARCENTROCUSTO l on l.PAGCODIGO = p.CODIGO "
                 "join CENTROCUSTO c on c.CCUCODIGO = l.CCUCODIGO "
                 "where p.%1 between :xDataIni and :xDataFim")
                 .arg(date);
    st.params.insert(QStringLiteral("xDataIni"), r.from);
    st.params.insert(QStringLiteral("xDataFim"), r.to);
    // only the payables that carry every chosen centre
    for (int i = 0; i < r.chosen.size(); ++i) {
        // Each centre gets its own parameter and condition: codes 7 and 12 become :xCentro1 = 7
        // and :xCentro2 = 12, and a payable must satisfy both. An empty choice adds no condition.
        const QString p = QStringLiteral("xCentro%1").arg(i + 1);
        st.sql += QStringLiteral(
                      " and exists (select 1 from PAGARCENTROCUSTO x where x.PAGCODIGO = p.CODIGO "
                      "and x.CCUCODIGO = :%1)")
                      .arg(p);
        st.params.insert(p, r.chosen.at(i));
    }
    if (!r.classificacao.isEmpty()) {
        st.sql += QStringLiteral(" and upper(p.PLCONH) = :xClassificacao");
        st.params.insert(QStringLiteral("xClassificacao"), r.classificacao);
    }
    // By account and due date the order is CCUDESCRICAO, HIST, PRED; without the account it is
    // CCUDESCRICAO, PRED.
    st.sql += QStringLiteral(" and c.CCUNIVEL = :xNivel order by c.CCUDESCRICAO, %1p.%2")
                  .arg(r.byAccount ? QStringLiteral("p.HIST, ") : QString(), date);
    st.params.insert(QStringLiteral("xNivel"), r.nivel);
    return st;
}

}  // namespace finance::costcentres
