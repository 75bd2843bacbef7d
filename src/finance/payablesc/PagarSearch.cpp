#include "finance/payablesc/PagarSearch.h"

#include "finance/payables/PayablesEntry.h"

namespace finance::payablesc {

namespace {

QString contains(const QString& typed)
{
    return u'%' + typed + u'%';
}

}  // namespace

PagarStatement pagarStatement(const PagarSearch& s)
{
    PagarStatement st;
    st.sql = QStringLiteral("select * from CONTASP");
    switch (s.tipoData) {
    case PagarData::Lancamento: st.sql += QStringLiteral(" where DTLAN between :xDataIni and :xDataFim"); break;
    case PagarData::Vencimento: st.sql += QStringLiteral(" where PRED between :xDataIni and :xDataFim"); break;
    case PagarData::Pagamento: st.sql += QStringLiteral(" where DTPAG between :xDataIni and :xDataFim"); break;
    }
    st.params.insert(QStringLiteral("xDataIni"), s.dataIni);
    st.params.insert(QStringLiteral("xDataFim"), s.dataFim);
    const std::pair<const QString*, const char*> texts[] = {
        {&s.nomeFornecedor, " and NOMFOR like :xNomeFor"},
        {&s.documento, " and NUMD like :xDocumento"},
        {&s.observacao, " and HIST1 like :xHistorico"},
        {&s.competencia, " and COMPETENCIA like :xCompetencia"},
    };
    for (const auto& [typed, clause] : texts) {
        if (typed->trimmed().isEmpty())
            continue;
        st.sql += QString::fromLatin1(clause);
        const QString name = QString::fromLatin1(clause).section(u':', 1);
        st.params.insert(name, contains(*typed));
    }
    switch (s.situacao) {
    case PagarSituacao::Todas: break;
    case PagarSituacao::Pagas: st.sql += QStringLiteral(" and PC = '1'"); break;
    case PagarSituacao::Abertas: st.sql += QStringLiteral(" and PC = '0'"); break;
    }
    if (!s.classificacao.isEmpty()) {
        st.sql += QStringLiteral(" and upper(PLCONH) = :xClassificacao");
        st.params.insert(QStringLiteral("xClassificacao"), s.classificacao);
    }
    if (s.codFormaPgto) {
        // A title keeps the form's name cut to its column, which two long
        // names may share: the form is told by its code. Only a title
        // stored without one is looked for by the name as it was kept, and
        // only while no other form bears that name: one both bear is
        // neither's, as the entry shows it under none.
        st.sql += QStringLiteral(
            " and (COD_FPGTO = :xCodFpgto or (COD_FPGTO is null and FORPGTO = :xForPgto and not exists "
            "(select 1 from TABDESH O where O.CODIGO <> :xCodFpgto and left(O.DESCRI, :xKeptWidth) = :xForPgto)))");
        st.params.insert(QStringLiteral("xCodFpgto"), *s.codFormaPgto);
        st.params.insert(QStringLiteral("xForPgto"), payables::payFormKept(s.formaPgto));
        st.params.insert(QStringLiteral("xKeptWidth"), payables::kPayFormKeptWidth);
    }
    st.sql += QStringLiteral(" order by ") + groupField(s.ordem);
    return st;
}

QString groupField(PagarOrdem ordem)
{
    switch (ordem) {
    case PagarOrdem::Lancamento: return QStringLiteral("DTLAN");
    case PagarOrdem::Vencimento: return QStringLiteral("PRED");
    case PagarOrdem::Pagamento: return QStringLiteral("DTPAG");
    case PagarOrdem::Fornecedor: return QStringLiteral("NOMFOR");
    }
    return QStringLiteral("DTLAN");
}

}  // namespace finance::payablesc
