/*
 * Builds the texts of the printed service-order lists: the number and status of a row, and the
 * title above them. The titles come from one table of caption pairs chosen by status, apart from
 * one caption of the detailed list. The row functions depend on the columns ORC_ORIGEM, CODIGO,
 * TIPO, DT_ENTREGA and DT_CONCLUSAO. The two status functions test TIPO for different values, so a
 * row gets a text from at most one of them.
 */
#include "operations/osside/OsLists.h"

namespace operations::osside {

namespace {

// Both pointers lead to string literals, which live as long as the program, so the pair can be
// returned by value.
struct OsListTitles {
    const char16_t* period;
    const char16_t* plain;
};

OsListTitles titlesOf(OsStatus s)
{
    switch (s) {
    case OsStatus::EmProducao:
        return {u"RELAÇÃO DE ORDENS DE SERVIÇOS EM PRODUÇÃO REF. AO PERÍODO DE: ",
                u"RELAÇÃO DE ORDENS DE SERVIÇOS EM PRODUÇÃO"};
    // "Concluidas" lists the completed orders alone, "Prod/Concl" those in
    // production and the completed ones: each title names what its list holds.
    case OsStatus::Concluidas:
        return {u"RELAÇÃO DE ORDENS DE SERVIÇOS CONCLUIDAS REF. AO PERÍODO DE: ",
                u"RELAÇÃO DE ORDENS DE SERVIÇOS CONCLUIDAS"};
    case OsStatus::ProdConcl:
        return {u"RELAÇÃO DE ORDENS DE SERVIÇOS EM PRODUÇÃO E CONCLUIDAS REF. AO PERÍODO DE: ",
                u"RELAÇÃO DE ORDENS DE SERVIÇOS EM PRODUÇÃO E CONCLUIDAS"};
    case OsStatus::AEntregar:
        return {u"RELAÇÃO DE ORDENS DE SERVIÇOS A ENTREGAR REF. AO PERÍODO DE: ",
                u"RELAÇÃO DE ORDENS DE SERVIÇOS A ENTREGAR"};
    case OsStatus::Entregues:
        return {u"RELAÇÃO DE ORDENS DE SERVIÇOS ENTREGUES REF. AO PERÍODO DE: ",
                u"RELAÇÃO DE ORDENS DE SERVIÇOS ENTREGUES"};
    case OsStatus::Todos:
        return {
            u"RELAÇÃO DE TODAS AS ORDENS DE SERVIÇOS EM PRODUÇÃO, CONCLUIDAS, A ENTREGAR E ENTREGUES REF. AO "
            u"PERÍODO DE: ",
            u"RELAÇÃO DE TODAS AS ORDENS DE SERVIÇOS EM PRODUÇÃO, CONCLUIDAS, A ENTREGAR E ENTREGUES"};
    case OsStatus::NaoGeradoPcp:
        return {u"RELAÇÃO DE ORDENS QUE FORAM GERADOS PCP REF. AO PERÍODO DE: ",
                u"RELAÇÃO DE ORDENS QUE FORAM GERADOS PCP"};
    }
    // The switch has no default, so a compiler can warn of a status without a case; a value
    // outside the enumeration gets empty titles.
    return {u"", u""};
}

QString textOfRow(const QVariantMap& row, const char* column)
{
    // A column absent from the row gives an invalid QVariant, which is null as well, so absent and
    // NULL both read as empty.
    const QVariant v = row.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

QString osListNumber(const QVariantMap& row)
{
    return textOfRow(row, "ORC_ORIGEM") + u'-' + textOfRow(row, "CODIGO");
}

QString osDeliveryStatus(const QVariantMap& row)
{
    // TIPO is compared as text, so a number 2 and the text "2" both match.
    if (textOfRow(row, "TIPO") != QStringLiteral("2"))
        return {};
    return row.value(QStringLiteral("DT_ENTREGA")).isNull() ? QStringLiteral("A Entregar") : QStringLiteral("Entregue");
}

QString osProductionStatus(const QVariantMap& row)
{
    if (textOfRow(row, "TIPO") != QStringLiteral("1"))
        return {};
    return row.value(QStringLiteral("DT_CONCLUSAO")).isNull() ? QStringLiteral("Em Produção")
                                                              : QStringLiteral("Produzido");
}

QString osListTitle(const OsSearchView& view)
{
    const OsListTitles t = titlesOf(view.status);
    // The period caption ends in a colon and a space, so the typed text is joined on directly,
    // unparsed.
    if (view.porData)
        return QString::fromUtf16(t.period) + view.MaskEdit1 + QStringLiteral(" Até ") + view.MaskEdit2;
    return QString::fromUtf16(t.plain);
}

QString osDetailedListTitle(OsStatus status)
{
    // The detailed list keeps its design caption for "Não Gerado PCP".
    if (status == OsStatus::NaoGeradoPcp)
        return QStringLiteral("Relaçao de Ordens de Serviços");
    return QString::fromUtf16(titlesOf(status).plain);
}

}  // namespace operations::osside
