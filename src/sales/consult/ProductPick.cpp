/*
 * Composes the product searches over PRODUTOS, a whole kind or a typed text within a kind, ordered
 * by description and with the typed text left to a bound :N.
 */
#include "sales/consult/ProductPick.h"

namespace sales::consult {

namespace {

QString kindTerm(PickKind kind)
{
    switch (kind) {
    case PickKind::MateriaPrima: return QStringLiteral("LINHA = '1'");
    case PickKind::Insumos: return QStringLiteral("LINHA = '2'");
    case PickKind::Servicos: return QStringLiteral("LINHA = '3'");
    case PickKind::Any: break;
    }
    return {};
}

const QString kPickColumns = QStringLiteral("select CODIGO, DESCRICAO, MARCA, UN, VL_VENDA, LINHA from PRODUTOS");

}  // namespace

PickQuery wholeKind(PickKind kind)
{
    const QString term = kindTerm(kind);
    return {kPickColumns + (term.isEmpty() ? QString() : QStringLiteral(" where ") + term) +
                QStringLiteral(" order by DESCRICAO"),
            {}};
}

PickQuery pickSearch(PickKind kind, PickBy by, const QString& text)
{
    // Indexed by the value of PickBy, so the entries must keep the order Codigo, Descricao, Marca;
    // a new enumerator needs its column here. Two are upper-cased to match the upper-cased text
    // bound below.
    static const char* const columns[] = {"cast(CODIGO as varchar(12))", "upper(DESCRICAO)", "upper(MARCA)"};
    QString sql =
        kPickColumns + QStringLiteral(" where ") + QLatin1String(columns[int(by)]) + QStringLiteral(" like :N");
    const QString term = kindTerm(kind);
    if (!term.isEmpty())
        sql += QStringLiteral(" and ") + term;
    sql += QStringLiteral(" order by DESCRICAO");
    return {sql, {{QStringLiteral("N"), QString(QStringLiteral("%") + text.toUpper() + QStringLiteral("%"))}}};
}

}  // namespace sales::consult
