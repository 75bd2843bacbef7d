/*
 * Turns the choices of the receivables search into an SQL statement with its parameters, and
 * decides whether a chosen instalment may be received. The search and settlement rules work only
 * on the values passed in and answer with a refusal text, where empty means allowed; only the
 * cash-day query reads the database.
 */
#include "finance/lists/ReceberSearch.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::lists {

QString receberSearchRefusal(const ReceberSearch& s)
{
    // The bounds are compared only when both are given. Equal bounds pass, and they then find the
    // instalments of exactly that value.
    if (s.valorIni && s.valorFim && *s.valorIni > *s.valorFim)
        return kValorFinalMenor;
    return {};
}

ReceberStatement receberStatement(const ReceberSearch& s)
{
    ReceberStatement st;
    st.sql = QStringLiteral("select * from CONTASR where CLIENTE like :xNomeCliente");
    // An empty name gives "%%", which matches every row whose CLIENTE is not null. A "%" or "_"
    // typed by the user acts as a wildcard too.
    st.params.insert(QStringLiteral("xNomeCliente"),
                     QString(QStringLiteral("%") + s.nomeCliente + QStringLiteral("%")));
    // A row without a DTPGTO is never inside the range, so searching by receipt date leaves out
    // instalments that have no payment date, whatever the state filter says.
    st.sql += s.filtroData == ReceberFiltroData::Recebimento
                  ? QStringLiteral(" and DTPGTO between :xDataIni and :xDataFim")
                  : QStringLiteral(" and DTVEN between :xDataIni and :xDataFim");
    st.params.insert(QStringLiteral("xDataIni"), s.dataIni);
    st.params.insert(QStringLiteral("xDataFim"), s.dataFim);
    switch (s.filtro) {
    case ReceberFiltro::Todas: break;
    case ReceberFiltro::Abertas: st.sql += QStringLiteral(" and TIPO = '0'"); break;
    case ReceberFiltro::Recebidas: st.sql += QStringLiteral(" and TIPO = '2'"); break;
    }
    // The condition and its parameter are added together, because the caller binds every entry of
    // params to the statement.
    if (s.valorIni) {
        st.sql += QStringLiteral(" and VALOR_PA >= :xValorIni");
        st.params.insert(QStringLiteral("xValorIni"), QVariant(*s.valorIni));
    }
    if (s.valorFim) {
        st.sql += QStringLiteral(" and VALOR_PA <= :xValorFim");
        st.params.insert(QStringLiteral("xValorFim"), QVariant(*s.valorFim));
    }
    switch (s.ordem) {
    case ReceberOrdem::Vencimento: st.sql += QStringLiteral(" order by DTVEN"); break;
    case ReceberOrdem::Pagamento: st.sql += QStringLiteral(" order by DTPGTO"); break;
    case ReceberOrdem::Cliente: st.sql += QStringLiteral(" order by CLIENTE"); break;
    }
    return st;
}

// The order of the tests also matters to the caller: TfrmReceber leaves cashDayOpen false, without
// asking the database, for a missing or protested row, and those two cases return before that
// field is read.
QString baixaRefusal(const std::optional<BaixaRow>& row, const BaixaRules& rules)
{
    if (!row)
        return kBaixaSemRegistro;
    if (row->histPgto == QLatin1String("3"))
        return kBaixaProtestado;
    if (rules.cashDaySwitch && !rules.cashDayOpen)
        return kBaixaSemCaixa;
    if (rules.printedRight && (row->ieB == QLatin1String("1") || row->ieD == QLatin1String("1")))
        return kBaixaDocumentoEmitido;
    return {};
}

// Takes no lock, so the answer describes only the moment of the read.
bool cashDayOpen(kit::db::Database& db, const QDate& day)
{
    kit::db::Transaction tr(db);
    return kit::db::scalar(tr, QStringLiteral("select count(*) from CA_CAIXA where DTABE = :xData and DTFEC is null"),
                           {{QStringLiteral("xData"), day}})
               .toInt() > 0;
}

}  // namespace finance::lists
