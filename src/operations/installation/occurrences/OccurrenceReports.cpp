#include "operations/installation/occurrences/OccurrenceReports.h"

#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include <QDateTime>

namespace operations::installation {

QString defaultOccurrenceStatement()
{
    return QStringLiteral(
               "         A Empresa se responsabiliza a solucionar o problema sem nenhum prejuízo para o \n") +
           QStringLiteral(
               "cliente, e executar o serviço conforme combinado, e pedimos desculpa pela falta de critério \n") +
           QStringLiteral(
               "na colocação por parte dos prestadores de serviço estes terceirizados  que não cumpriram \n") +
           QStringLiteral("suas obrigações corretamente conforme combinado.");
}

QString occurrenceStatement(kit::db::Transaction& tr)
{
    const QVariant v = kit::db::scalar(tr, QStringLiteral("select first 1 BOLETIM from TEXTOS"));
    return v.isNull() ? defaultOccurrenceStatement() : v.toString();
}

QString checkOccurrence(const OccurrenceReport& r)
{
    if (r.ocorrencia.trimmed().isEmpty())
        return kNeedOccurrence;
    if (r.colocador.isEmpty())
        return kNeedInstaller;
    if (r.vistoriador.isEmpty())
        return kNeedInspector;
    return {};
}

void saveOccurrence(kit::db::Transaction& tr, OccurrenceReport& r)
{
    const bool fresh = r.codigo == 0;
    if (fresh)
        r.codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_BOLETIM_ID")));
    const QVariantMap p{{QStringLiteral("codigo"), r.codigo},
                        {QStringLiteral("pedido"), r.pedido},
                        {QStringLiteral("data"), QDateTime(r.data, QTime(0, 0))},
                        {QStringLiteral("codcli"), r.codcli},
                        {QStringLiteral("cliente"), r.cliente.left(50)},
                        {QStringLiteral("endereco"), r.endereco.left(200)},
                        {QStringLiteral("vendedor"), r.vendedor.left(30)},
                        {QStringLiteral("ocorrencia"), r.ocorrencia},
                        {QStringLiteral("texto"), r.texto},
                        {QStringLiteral("codcol"), r.codcol},
                        {QStringLiteral("colocador"), r.colocador.left(30)},
                        {QStringLiteral("codven"), r.codven},
                        {QStringLiteral("vistoriador"), r.vistoriador.left(30)},
                        {QStringLiteral("cpd"), kReportCpd}};
    const int written = kit::db::execute(
        tr,
        fresh ? QStringLiteral("insert into BOLETIM (CODIGO, PEDIDO, DATA, CODCLI, CLIENTE, ENDERECO, VENDEDOR, "
                               "OCORRENCIA, TEXTO, CODCOL, COLOCADOR, CODVEN, VISTORIADOR, CPD) values (:codigo, "
                               ":pedido, :data, :codcli, :cliente, :endereco, :vendedor, :ocorrencia, :texto, :codcol, "
                               ":colocador, :codven, :vistoriador, :cpd)")
              : QStringLiteral("update BOLETIM set PEDIDO = :pedido, DATA = :data, CODCLI = :codcli, CLIENTE = "
                               ":cliente, ENDERECO = :endereco, VENDEDOR = :vendedor, OCORRENCIA = :ocorrencia, "
                               "TEXTO = :texto, CODCOL = :codcol, COLOCADOR = :colocador, CODVEN = :codven, "
                               "VISTORIADOR = :vistoriador, CPD = :cpd where CODIGO = :codigo"),
        p);
    // A report another seat deleted while it was being altered: nothing is
    // saved, the alteration stays on screen.
    if (written == 0)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
}

void deleteOccurrence(kit::db::Transaction& tr, int codigo)
{
    kit::db::execute(tr, QStringLiteral("delete from BOLETIM where CODIGO = :c and CPD <> 9"),
                     {{QStringLiteral("c"), codigo}});
}

std::optional<OccurrenceReport> loadOccurrence(kit::db::Transaction& tr, int codigo)
{
    kit::db::Query q(tr,
                     QStringLiteral("select b.*, c.CLI_TELEFONE, c.CLI_CELULAR, c.CLI_NUMERO from BOLETIM b left "
                                    "join CLIENTES c on c.CLI_NUMERO = b.CODCLI where b.CODIGO = :c and b.CPD <> 9"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    auto s = [&q](const char* f) { return q.field(QLatin1String(f)).asString(); };
    OccurrenceReport r;
    r.codigo = codigo;
    r.pedido = q.field(QStringLiteral("PEDIDO")).asInt();
    r.data = q.field(QStringLiteral("DATA")).asDate();
    r.codcli = q.field(QStringLiteral("CODCLI")).asInt();
    r.cliente = s("CLIENTE");
    r.endereco = s("ENDERECO");
    r.vendedor = s("VENDEDOR");
    r.ocorrencia = s("OCORRENCIA");
    r.texto = s("TEXTO");
    r.codcol = q.field(QStringLiteral("CODCOL")).asInt();
    r.colocador = s("COLOCADOR");
    r.codven = q.field(QStringLiteral("CODVEN")).asInt();
    r.vistoriador = s("VISTORIADOR");
    if (!q.field(QStringLiteral("CLI_NUMERO")).isNull())
        r.telefones = s("CLI_TELEFONE") + QStringLiteral(" / ") + s("CLI_CELULAR");
    return r;
}

}  // namespace operations::installation
