/*
 * Works everything from one list of six table descriptions: the create statements, the index names
 * and the progress positions. Opening takes the path from the seat settings and, when no file is
 * there, creates the database, then each table followed by its indexes. Rebuilding walks the same
 * list over an open database, dropping each table's key and indexes before creating them again. An
 * existing file keeps the columns it was created with, so a column changed in the list reaches new
 * files only.
 */
#include "access/localtables/LocalTables.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "shell/routines/SeatSettings.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace admin::localtables {

namespace {

// Text fields compare without regard to case, as the indexes of the shop's
// local tables did.
QString text(int n)
{
    return QStringLiteral("varchar(%1) collate UNICODE_CI").arg(n);
}

// Gives MOVITEMP and MOVITEMP1 one column list, so a column added here goes to both.
QString itemColumns(bool withCosts)
{
    // The six texts replace %1 to %6 in one pass, so a marker may stand many times: TIPO %1 is one
    // character wide and VENDEDOR %2 thirty. numeric(18,11) keeps eleven decimals out of eighteen
    // digits, which leaves seven before the point.
    QString c = QStringLiteral(
                    "COD1 integer not null, N_VENDAS integer, TIPO %1, DATA date, VENDEDOR %2, CODCLI %3, "
                    "COND_PGTO %1, N_FABRICANTE %4, COD_PRODUTO %3, DESCRICAO %5, DESCRICAO1 %5, MARCA %2, "
                    "QTDE numeric(18,11), QTDE_M2 numeric(18,11), UM %6, ICMS numeric(18,11), "
                    "TOTAL_ICMS numeric(18,11), PRECO_UNIT numeric(18,11), PRECO_VISTA numeric(18,11), "
                    "PRECO_PRAZO numeric(18,11), DESCONTO numeric(18,11), TOTAL_VISTA numeric(18,11), "
                    "TOTAL_PRAZO numeric(18,11), COMISSAO_VISTA numeric(18,11), COMISSAO_PRAZO numeric(18,11), "
                    "COMPRIMENTO numeric(18,11), LARGURA numeric(18,11), AMBIENTE %2, MAODEOBRA numeric(18,11), "
                    "GRUPO %2, TIPO_TEM %1, I_VENDAS integer, LINHA %1")
                    .arg(text(1), text(30), text(10), text(15), text(60), text(5));
    if (withCosts)
        c += QStringLiteral(
            ", GL numeric(18,11), PR_FRETE numeric(18,11), PR_ICMS_D numeric(18,11), "
            "PR_CUSTO_PRODUCAO numeric(18,11), PR_CUSTO_FIXO numeric(18,11), "
            "PR_CUSTO_INSUMOS numeric(18,11), PR_GANHO_LIQ numeric(18,11), PR_CUSTO numeric(18,11)");
    return c;
}

QVector<LocalTable> makeTables()
{
    // Tables are created and rebuilt in this order, and the last two numbers of each entry are bar
    // positions, which must not fall from one table to the next. The counter field is declared not
    // null because a primary key is put on it.
    return {
        {1,
         QStringLiteral("Ambiente"),
         QStringLiteral("AMBIENTE"),
         QStringLiteral("COD1"),
         QStringLiteral("COD1 integer not null, NOME %1").arg(text(30)),
         {{QStringLiteral("iNome"), {QStringLiteral("NOME")}}},
         1,
         20},
        {2,
         QStringLiteral("Movitemp"),
         QStringLiteral("MOVITEMP"),
         QStringLiteral("COD1"),
         itemColumns(true),
         {{QStringLiteral("iAmbiente"), {QStringLiteral("AMBIENTE"), QStringLiteral("COD1")}},
          {QStringLiteral("iCod_produto"), {QStringLiteral("COD_PRODUTO")}},
          {QStringLiteral("iLinha"), {QStringLiteral("LINHA")}},
          {QStringLiteral("iDescricao"), {QStringLiteral("DESCRICAO")}},
          {QStringLiteral("iCodcli"), {QStringLiteral("CODCLI")}}},
         21,
         40},
        {3,
         QStringLiteral("Movitemp1"),
         QStringLiteral("MOVITEMP1"),
         QStringLiteral("COD1"),
         itemColumns(true),
         {{QStringLiteral("iAmbiente"), {QStringLiteral("AMBIENTE")}},
          {QStringLiteral("iCod_produto"), {QStringLiteral("COD_PRODUTO")}},
          {QStringLiteral("iLinha"), {QStringLiteral("LINHA")}}},
         41,
         60},
        {4,
         QStringLiteral("Movcompra"),
         QStringLiteral("MOVCOMPRA"),
         QStringLiteral("COD1"),
         QStringLiteral("COD1 integer not null, N_PEDIDO integer, N_PRODUTO integer, N_FABRICANTE %1, "
                        "DESCRICAO %2, MARCA %3, QTDE numeric(18,6), IPI numeric(18,6), UN %4, "
                        "VL_CUSTO numeric(18,11), DATA_ENTREGA date, SITUACAO %5")
             .arg(text(25), text(40), text(30), text(3), text(25)),
         {},
         61,
         80},
        {5,
         QStringLiteral("Carta"),
         QStringLiteral("CARTA"),
         QStringLiteral("COD"),
         QStringLiteral("COD integer not null, CODCLI %1, NOME %2, ENDER %2, BAIRRO %3, CIDADE %3, ESTADO %4, "
                        "CEP %5, TIPO %4, EMAIL %2, FONE %6, CELULAR %6, IE %7, DTNAS date")
             .arg(text(7), text(40), text(30), text(2), text(10), text(12), text(1)),
         {{QStringLiteral("Indtipo"), {QStringLiteral("TIPO")}},
          {QStringLiteral("Icodcli"), {QStringLiteral("CODCLI")}}},
         80,
         90},
        {6,
         QStringLiteral("Rectemp"),
         QStringLiteral("RECTEMP"),
         QStringLiteral("COD1"),
         QStringLiteral("COD1 integer not null, CODIGO integer, C_VENDA integer, C_CLIENTE integer, DTLAN date, "
                        "DTVEN date, VALOR_PA numeric(18,11), VALOR_PG numeric(18,11), DTPGTO date, SEQU integer, "
                        "TIPO %1, HIST_PGTO %1, HIST1 %2, FORNEC %3")
             .arg(text(1), text(40), text(52)),
         {{QStringLiteral("Ic_venda"), {QStringLiteral("C_VENDA")}}},
         91,
         92},
    };
}

// Index names are the database's, not the table's: the table's name goes
// before the shop's ("MOVITEMP1_IAMBIENTE").
QString indexName(const LocalTable& t, const LocalIndex& i)
{
    // Upper case, because Firebird stores unquoted names that way and dropIndexes looks for an
    // exact match: Indtipo of CARTA becomes CARTA_INDTIPO.
    return kit::db::checkedIdentifier(t.table + QLatin1Char('_') + i.name.toUpper());
}

QString primaryKeyName(const LocalTable& t)
{
    // Named here so that dropIndexes can find the constraint again; left unnamed, Firebird would
    // make up a name.
    return QStringLiteral("PK_") + t.table;
}

bool exists(kit::db::Transaction& tr, const QString& sql, const QString& name)
{
    // The queries passed in select the constant 1, so a null result can only mean that no row has
    // the name.
    return !kit::db::scalar(tr, sql, {{QStringLiteral("n"), name}}).isNull();
}

// Expects the table committed and free of these names. The key and each index are committed one by
// one, so a failure keeps those already made.
void createIndexes(kit::db::Database& db, const LocalTable& t)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::execute(
        tr,
        QStringLiteral("alter table %1 add constraint %2 primary key (%3)").arg(t.table, primaryKeyName(t), t.counter));
    tr.commit();
    for (const LocalIndex& i : t.indexes) {
        kit::db::Transaction idx(db, kit::db::EndAction::Rollback);
        // iAmbiente of MOVITEMP gives: create index MOVITEMP_IAMBIENTE on MOVITEMP
        // (AMBIENTE,COD1).
        kit::db::execute(
            idx, QStringLiteral("create index %1 on %2 (%3)").arg(indexName(t, i), t.table, i.fields.join(u',')));
        idx.commit();
    }
}

// Looks each name up first, so a table with some or all of its indexes missing can still be
// rebuilt. The drops share one transaction: they take effect together or not at all.
void dropIndexes(kit::db::Database& db, const LocalTable& t)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    for (const LocalIndex& i : t.indexes)
        if (exists(tr, QStringLiteral("select 1 from rdb$indices where rdb$index_name = :n"), indexName(t, i)))
            kit::db::execute(tr, QStringLiteral("drop index ") + indexName(t, i));
    // The index behind the primary key cannot be dropped by itself; it goes with its constraint.
    if (exists(tr, QStringLiteral("select 1 from rdb$relation_constraints where rdb$constraint_name = :n"),
               primaryKeyName(t)))
        kit::db::execute(tr, QStringLiteral("alter table %1 drop constraint %2").arg(t.table, primaryKeyName(t)));
    tr.commit();
}

}  // namespace

const QVector<LocalTable>& localTables()
{
    static const QVector<LocalTable> all = makeTables();
    return all;
}

QString localTablesFile()
{
    return QDir(shell::seat::text(shell::seat::kLocalTablesFolder)).filePath(QStringLiteral("TMP_M.FDB"));
}

void openLocalTables(kit::db::Database& db)
{
    const QString file = localTablesFile();
    const QString folder = QFileInfo(file).absolutePath();
    // Checked before the file, since a missing folder also makes the file look absent and would
    // lead on to creating it.
    if (!QFileInfo(folder).isDir())
        throw std::runtime_error(QStringLiteral("A pasta dos arquivos temporários não existe: %1")
                                     .arg(QDir::toNativeSeparators(folder))
                                     .toStdString());
    if (QFileInfo::exists(file)) {
        db.open(file, QString());
        return;
    }
    // a seat's first use: the six tables, with their indexes
    kit::db::Database::create(file);
    db.open(file, QString());
    for (const LocalTable& t : localTables()) {
        // The table is committed before createIndexes, whose own transactions would not see it
        // otherwise.
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::execute(tr, QStringLiteral("create table %1 (%2)").arg(t.table, t.columns));
        tr.commit();
        createIndexes(db, t);
    }
}

int rebuildIndexes(kit::db::Database& db, const RebuildProgress& progress)
{
    int rebuilt = 0;
    for (const LocalTable& t : localTables()) {
        if (progress.table)
            progress.table(QStringLiteral("No.%1").arg(t.number),
                           QStringLiteral("Arquivo: ") + t.file + QStringLiteral(".DB"));
        // The table's positions are all sent before its work begins: for MOVITEMP 21 to 40, then
        // the drop. A table passed over moves the bar too.
        if (progress.step)
            for (int p = t.firstStep; p <= t.lastStep; ++p)
                progress.step(p);
        if (!db.hasTable(t.table))
            continue;  // a table the seat does not have is passed over
        dropIndexes(db, t);
        createIndexes(db, t);
        ++rebuilt;
    }
    // The list ends at position 92, so the last step to 100 is sent here, once the whole list is
    // through.
    if (progress.step)
        progress.step(100);
    return rebuilt;
}

}  // namespace admin::localtables
