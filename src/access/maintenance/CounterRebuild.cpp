/*
 * Sets the counters in the first row of CODIFICADOR from the highest keys found in the tables they
 * number. storedCounters reads that row; rebuildCounters takes the ticked boxes and the typed
 * values, locks the row, gathers one value for each counter concerned and writes them in a single
 * update. The list of sources ties box numbers to counters, tables and keys by position, so its
 * order is part of the interface.
 */
#include "access/maintenance/CounterRebuild.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace admin::maintenance {

namespace {

CounterSource source(const char* caption, QStringList counters, QStringList tables, QStringList keys)
{
    return {QString::fromUtf8(caption), std::move(counters), std::move(tables), std::move(keys)};
}

QVariant firstCounterKey(kit::db::Transaction& tr)
{
    // The same order as in storedCounters, so the row read there is the row written here; null
    // when the table is empty.
    return kit::db::scalar(tr, QStringLiteral("select first 1 CODIGO from CODIFICADOR order by CODIGO"));
}

qint64 highest(kit::db::Transaction& tr, const QString& table, const QString& key)
{
    // An empty table gives 0. Table and field names cannot be bound as parameters, so they are
    // checked and put into the text.
    return kit::db::scalar(tr, QStringLiteral("select coalesce(max(%1), 0) from %2")
                                   .arg(kit::db::checkedIdentifier(key), kit::db::checkedIdentifier(table)))
        .toLongLong();
}

}  // namespace

const QVector<CounterSource>& counterSources()
{
    // Box n is entry n - 1 of this list, and box 13 (Vendas) is also named by number in
    // rebuildCounters, so a new entry belongs at the end. Within an entry the three lists run in
    // step: COMPRAS1 comes from the highest SEQUENCIA of MOVCOMPRA1.
    static const QVector<CounterSource> all{
        source("Codificação do Arquivo de Arquitetos", {"ARQUITETO"}, {"ARQUITETO"}, {"CODIGO"}),
        source("Codificação do Arquivo de Clientes", {"CLIENTES"}, {"CLIENTES"}, {"CLI_NUMERO"}),
        source("Codificação do Arquivo de Fornecedores", {"FORNECEDORES"}, {"FORNECEDORES"}, {"CODIGO"}),
        source("Codificação do Arquivo de Funcionários", {"FUNCIONARIOS"}, {"FUNCIONARIOS"}, {"CODIGO"}),
        source("Codificação do Arquivo de Grupo de Produtos", {"G_PRODUTO"}, {"GRUPOS"}, {"CODIGO"}),
        source("Codificação do Arquivo de Grupo de Serviços", {"G_SERVICO"}, {"SERVICO"}, {"CODIGO"}),
        source("Codificação do Arquivo de Grupo de Ambientes", {"G_AMBIENTE"}, {"AMBIENTES"}, {"CODIGO"}),
        source("Codificação do Arquivo de Marcas", {"MARCAS"}, {"MARCAS"}, {"CODIGO"}),
        source("Codificação do Arquivo de Pedreiros/Mestre de Obras", {"PEDREIRO"}, {"PEDREIRO"}, {"CODIGO"}),
        source("Codificação do Arquivo de Patrimonio", {"PATRIMONIO"}, {"PATRIMONIO"}, {"CODIGO"}),
        source("Codificação do Arquivo de Produtos", {"PRODUTOS"}, {"PRODUTOS"}, {"CODIGO"}),
        source("Codificação do Arquivo de Colocação", {"COLOCACAO"}, {"COLOCACAO"}, {"CODIGO"}),
        source("Codificação do Arquivo de Vendas", {"VENDAS", "VENDAS1"}, {"MOVIMENTO", "MOVIMENTO1"},
               {"CODIGO", "I_VENDAS"}),
        source("Codificação do Arquivo de Compras", {"COMPRAS", "COMPRAS1"}, {"MOVCOMPRA", "MOVCOMPRA1"},
               {"SEQUENCIA", "SEQUENCIA"}),
        source("Codificação do Arquivo de Contatos", {"CONTATOS"}, {"CONTATOS"}, {"CODIGO"}),
        source("Codificação do Arquivo de Agenda", {"AGENDA"}, {"AGENDA_I"}, {"CODIGO"}),
    };
    return all;
}

const QStringList& formCounters()
{
    // The same eighteen counters as in the sources; a counter added there belongs here too, or its
    // typed value is dropped.
    static const QStringList all{
        QStringLiteral("ARQUITETO"),    QStringLiteral("CLIENTES"),  QStringLiteral("FORNECEDORES"),
        QStringLiteral("FUNCIONARIOS"), QStringLiteral("G_PRODUTO"), QStringLiteral("G_SERVICO"),
        QStringLiteral("G_AMBIENTE"),   QStringLiteral("MARCAS"),    QStringLiteral("PEDREIRO"),
        QStringLiteral("PATRIMONIO"),   QStringLiteral("PRODUTOS"),  QStringLiteral("COLOCACAO"),
        QStringLiteral("VENDAS"),       QStringLiteral("VENDAS1"),   QStringLiteral("COMPRAS"),
        QStringLiteral("COMPRAS1"),     QStringLiteral("AGENDA"),    QStringLiteral("CONTATOS"),
    };
    return all;
}

QMap<QString, QVariant> storedCounters(kit::db::Database& db)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select first 1 * from CODIFICADOR order by CODIGO"));
    QMap<QString, QVariant> row;
    q.open();
    // With no row in the table the map stays empty.
    if (!q.eof())
        for (const QString& c : formCounters())
            row.insert(c, q.field(c).value());
    return row;
}

QMap<QString, qint64> rebuildCounters(kit::db::Database& db, const QSet<int>& ticked,
                                      const QMap<QString, qint64>& typed)
{
    QMap<QString, qint64> values;
    // With no box ticked nothing is written, typed values included.
    if (ticked.isEmpty())
        return values;
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    const QVariant row = firstCounterKey(tr);
    if (row.isNull())
        throw kit::db::DbError(QStringLiteral("A tabela de codificação (CODIFICADOR) não tem registro."));
    // the counter row first: from here no seat hands out a number until the
    // rebuild ends
    kit::db::execute(tr, QStringLiteral("update CODIFICADOR set CODIGO = CODIGO where CODIGO = :c"),
                     {{QStringLiteral("c"), row}});
    // Typed values go in first, so a ticked box replaces its own: MARCAS typed as 50 with box 8
    // ticked and a highest CODIGO of 37 is stored as 37. Names outside formCounters are passed
    // over.
    for (auto it = typed.begin(); it != typed.end(); ++it)
        if (formCounters().contains(it.key()))
            values.insert(it.key(), it.value());
    const QVector<CounterSource>& sources = counterSources();
    for (int box = 1; box <= sources.size(); ++box) {
        if (!ticked.contains(box))
            continue;
        const CounterSource& s = sources.at(box - 1);
        for (int i = 0; i < s.counters.size(); ++i)
            values.insert(s.counters.at(i), highest(tr, s.tables.at(i), s.keys.at(i)));
    }
    // The VENDAS counter has to cover CONTRATO as well as CODIGO, so the higher one counts: CODIGO
    // up to 500 and CONTRATO up to 512 give 512.
    if (ticked.contains(13))
        values.insert(QStringLiteral("VENDAS"),
                      qMax(values.value(QStringLiteral("VENDAS")),
                           highest(tr, QStringLiteral("MOVIMENTO"), QStringLiteral("CONTRATO"))));
    QStringList sets;
    QVariantMap params{{QStringLiteral("c"), row}};
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Each parameter bears its column's name, as in MARCAS = :MARCAS; c stays free for the
        // row's key.
        sets << kit::db::checkedIdentifier(it.key()) + QStringLiteral(" = :") + it.key();
        params.insert(it.key(), it.value());
    }
    kit::db::execute(tr, QStringLiteral("update CODIFICADOR set %1 where CODIGO = :c").arg(sets.join(u',')), params);
    tr.commit();
    return values;
}

}  // namespace admin::maintenance
