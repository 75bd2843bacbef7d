/*
 * Reads, checks, stores and deletes occurrence reports in BOLETIM. An alteration runs in two
 * stages: openOccurrence loads the row into a dataset, and saveOccurrence later writes the form's
 * values over that same row, so the first must come before the second. A report with code 0 skips
 * this and is inserted directly. Every read and delete by code filters on CPD, because the table
 * also holds rows that are not reports. Transactions belong to the callers; nothing here commits.
 */
#include "operations/installation/occurrences/OccurrenceReports.h"

#include "kit/db/DataSet.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

#include <QDateTime>

namespace operations::installation {

// The line breaks and leading blanks are part of the text, which comes out as four lines.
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
    // There is no order by, so the choice of row is settled only if TEXTOS holds a single one. A
    // BOLETIM that is empty but not null is returned as it stands.
    const QVariant v = kit::db::scalar(tr, QStringLiteral("select first 1 BOLETIM from TEXTOS"));
    return v.isNull() ? defaultOccurrenceStatement() : v.toString();
}

// The order of the tests decides which message comes first when several things are missing. An
// occurrence of blanks alone is refused, while the two names are tested only for being empty.
// Order number, client and date are not checked here; the form does that itself.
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

void openOccurrence(kit::db::DataSet& shown, int codigo)
{
    shown.close();
    // In SQL a null CPD fails this comparison too, so such a row is not found, any more than one
    // with CPD 9.
    shown.setSql(QStringLiteral("select * from BOLETIM where CODIGO = :c and CPD <> 9"));
    // Names the table and key by which post() finds the row to write back.
    shown.setUpdateTable(QStringLiteral("BOLETIM"), {QStringLiteral("CODIGO")});
    shown.bind(QStringLiteral("c"), codigo);
    shown.open();
    // The memos are read now, with the rest of the row: an alteration is
    // checked against the report as the user saw it.
    if (!shown.isEmpty())
        for (const char* memo : {"OCORRENCIA", "TEXTO"})
            shown.value(QLatin1String(memo));
}

void saveOccurrence(kit::db::DataSet& shown, OccurrenceReport& r)
{
    // One set of values serves both insert and update. CODIGO is left out because an update must
    // not touch the key. Some texts are cut to a fixed length: a client name of 70 characters is
    // stored as its first 60. The date is stored as midnight of that day.
    const QVariantMap values{{QStringLiteral("PEDIDO"), r.pedido},
                             {QStringLiteral("DATA"), QDateTime(r.data, QTime(0, 0))},
                             {QStringLiteral("CODCLI"), r.codcli},
                             {QStringLiteral("CLIENTE"), r.cliente.left(60)},
                             {QStringLiteral("ENDERECO"), r.endereco.left(202)},
                             {QStringLiteral("VENDEDOR"), r.vendedor.left(30)},
                             {QStringLiteral("OCORRENCIA"), r.ocorrencia},
                             {QStringLiteral("TEXTO"), r.texto},
                             {QStringLiteral("CODCOL"), r.codcol},
                             {QStringLiteral("COLOCADOR"), r.colocador},
                             {QStringLiteral("CODVEN"), r.codven},
                             {QStringLiteral("VISTORIADOR"), r.vistoriador.left(30)},
                             {QStringLiteral("CPD"), kReportCpd}};
    if (r.codigo == 0) {
        kit::db::Transaction& tr = shown.transaction();
        // The report takes its number before the insert runs. If the insert then fails, r.codigo
        // is no longer 0 and a second call with the same object would go down the update path, so
        // a retry needs a freshly built report, as TF_Boletim makes on each save.
        r.codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_BOLETIM_ID")));
        QStringList columns{QStringLiteral("CODIGO")}, params{QStringLiteral(":CODIGO")};
        QVariantMap bound = values;
        bound.insert(QStringLiteral("CODIGO"), r.codigo);
        // Names and placeholders are added in the same pass, which keeps them paired. The map is
        // sorted by key, so the statement starts "(CODIGO, CLIENTE, CODCLI, ..." with values
        // "(:CODIGO, :CLIENTE, :CODCLI, ...".
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            params << u':' + it.key();
        }
        kit::db::execute(tr,
                         QStringLiteral("insert into BOLETIM (%1) values (%2)")
                             .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                         bound);
        return;
    }
    // The report as read when it was shown: only what the user changed is
    // written over it. A report another seat deleted meanwhile, or whose
    // changed columns it changed, is refused; the alteration stays on screen.
    if (!shown.isEditing()) {
        // Reached on a first attempt only. After a refused post the row is still in editing, and
        // the retry goes straight to setting the values again. The dataset must hold the report's
        // row, so a closed one is refused like a deleted report.
        if (!shown.isActive() || !shown.locate(QStringLiteral("CODIGO"), r.codigo))
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
        shown.edit();
    }
    // Sets every column, changed or not, including CPD; telling which ones really differ is left
    // to the dataset.
    for (auto it = values.begin(); it != values.end(); ++it)
        shown.setValue(it.key(), it.value());
    shown.post();
}

// Works in the caller's transaction, which the caller must commit. The CPD condition means the
// code of a follow-up note matches no row here.
void deleteOccurrence(kit::db::Transaction& tr, int codigo)
{
    // A report another seat deleted meanwhile is refused, not reported gone.
    kit::db::updateOne(tr, QStringLiteral("delete from BOLETIM where CODIGO = :c and CPD <> 9"),
                       {{QStringLiteral("c"), codigo}});
}

std::optional<OccurrenceReport> loadOccurrence(kit::db::Transaction& tr, int codigo)
{
    // A left join, so a report whose client is no longer registered still loads.
    kit::db::Query q(tr,
                     QStringLiteral("select b.*, c.CLI_TELEFONE, c.CLI_CELULAR, c.CLI_NUMERO from BOLETIM b left "
                                    "join CLIENTES c on c.CLI_NUMERO = b.CODCLI where b.CODIGO = :c and b.CPD <> 9"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    // No row means the code does not exist or belongs to a row the CPD condition shuts out; the
    // caller cannot tell which.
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
    // CLI_NUMERO is the join key, so null means no client matched. Testing the phones instead
    // would confuse that with a registered client who has none. Phones 3333 and 9999 give "3333 /
    // 9999".
    if (!q.field(QStringLiteral("CLI_NUMERO")).isNull())
        r.telefones = s("CLI_TELEFONE") + QStringLiteral(" / ") + s("CLI_CELULAR");
    return r;
}

}  // namespace operations::installation
