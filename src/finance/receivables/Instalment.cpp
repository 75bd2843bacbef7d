/*
 * Reads one CONTASR row into an Instalment value and compares two such values. readInstalment
 * works inside the caller's transaction and can hold the row first through lockRow. sameState and
 * sameOnPanel each cover a different group of columns, so a caller who must know that nothing
 * relevant moved between two reads needs both.
 */
#include "finance/receivables/Instalment.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::receivables {

void lockRow(kit::db::Transaction& tr, const QString& table, int codigo)
{
    // A table name cannot be a bound parameter, so it is placed in the SQL text and goes through
    // checkedIdentifier first; the code is bound.
    kit::db::execute(
        tr, QStringLiteral("update %1 set CODIGO = CODIGO where CODIGO = :c").arg(kit::db::checkedIdentifier(table)),
        {{QStringLiteral("c"), codigo}});
}

std::optional<Instalment> readInstalment(kit::db::Transaction& tr, int codigo, Lock lock)
{
    // The hold comes before the select, so the values read cannot be changed by another
    // transaction between reading and use.
    if (lock == Lock::Yes)
        lockRow(tr, QStringLiteral("CONTASR"), codigo);
    kit::db::Query q(tr, QStringLiteral("select * from CONTASR where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    auto s = [&](const char* f) { return q.field(QLatin1String(f)).asString(); };
    auto m = [&](const char* f) { return q.field(QLatin1String(f)).money(); };
    Instalment i;
    i.codigo = codigo;
    i.cVenda = q.field(QStringLiteral("C_VENDA")).asInt();
    i.cCliente = q.field(QStringLiteral("C_CLIENTE")).asInt();
    i.cliente = s("CLIENTE");
    i.dtlan = q.field(QStringLiteral("DTLAN")).asDate();
    i.dtven = q.field(QStringLiteral("DTVEN")).asDate();
    i.dtpgto = q.field(QStringLiteral("DTPGTO")).asDate();
    i.valorPa = m("VALOR_PA");
    i.valorPg = m("VALOR_PG");
    i.juros = m("JUROS");
    i.multa = m("MULTA");
    i.tarifa = m("TARIFA");
    i.cartorio = m("CARTORIO");
    i.quitado = m("QUITADO");
    i.aposQuitado = m("APOS_QUITADO");
    i.sequ = q.field(QStringLiteral("SEQU")).asInt();
    i.tipo = s("TIPO");
    i.histPgto = s("HIST_PGTO");
    i.ieB = s("IE_B");
    i.ieD = s("IE_D");
    i.conta = s("CONTA");
    i.fpgto = s("FPGTO");
    i.historico = s("HISTORICO");
    i.comentario = s("COMENTARIO");
    return i;
}

bool sameState(const Instalment& a, const Instalment& b)
{
    // COMENTARIO is in neither comparison, so a comment stored elsewhere does not count as a
    // change.
    return a.valorPa == b.valorPa && a.valorPg == b.valorPg && a.cartorio == b.cartorio && a.histPgto == b.histPgto &&
           a.tipo == b.tipo && a.ieB == b.ieB && a.ieD == b.ieD && a.cCliente == b.cCliente && a.cVenda == b.cVenda &&
           a.sequ == b.sequ;
}

bool sameOnPanel(const Instalment& a, const Instalment& b)
{
    return a.dtven == b.dtven && a.fpgto == b.fpgto && a.juros == b.juros && a.multa == b.multa &&
           a.tarifa == b.tarifa && a.conta == b.conta;
}

}  // namespace finance::receivables
