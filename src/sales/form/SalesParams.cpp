/*
 * Copies the PARAM row into a plain record that no longer needs the data set. Short codes are
 * trimmed; CONTROLE and CONTROLE1 are not, because on(), on1() and off1() count positions in them.
 */
#include "sales/form/SalesParams.h"

#include "kit/db/DataSet.h"

namespace sales {

SalesParams SalesParams::fromRow(const kit::db::DataSet& param)
{
    SalesParams p;
    // A closed or empty data set gives the defaults, so on() answers false at every position.
    if (!param.isActive() || param.isEmpty())
        return p;
    auto text = [&](const char* f) { return param.field(QLatin1String(f)).asString(); };
    auto number = [&](const char* f) { return param.field(QLatin1String(f)).asDouble(); };
    p.controle = text("CONTROLE");
    p.controle1 = text("CONTROLE1");
    p.indSer = text("IND_SER").trimmed();
    p.cl = text("CL").trimmed();
    p.rt = text("RT").trimmed();
    p.entrega = text("ENTREGA").trimmed();
    p.verComissao = text("VERCOMISSAO").trimmed();
    p.verRt = text("VERRT").trimmed();
    p.romaneio = text("ROMANEIO").trimmed();
    p.nDiasLim = param.field(QStringLiteral("N_DIAS_LIM")).asInt();
    p.diasEntrega = param.field(QStringLiteral("DIAS_ENTREGA")).asInt();
    // Kept apart from the number so that a stored 0 differs from null.
    p.pzEntregaSet = !param.field(QStringLiteral("PZ_ENTREGA")).isNull();
    p.pzEntrega = param.field(QStringLiteral("PZ_ENTREGA")).asInt();
    p.limiRt = number("LIMIRT");
    p.ipi = number("IPI");
    p.indFrete = number("INDFRETE");
    return p;
}

}  // namespace sales
