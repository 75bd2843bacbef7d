/*
 * Builds and runs the SQL over the scratch tables, each statement limited to one user by the bound
 * :usuario. factsOf() ties a table to its key and generator, and the other functions take the
 * names from there. The open functions follow one sequence: close, set the text, bind the user,
 * make writable, open. A row added later draws its key just before it is posted.
 */
#include "sales/form/ScratchTables.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"

namespace sales {

namespace {

struct ScratchTableFacts {
    const char* table;
    const char* key;
    const char* generator;
};

ScratchTableFacts factsOf(ScratchTable t)
{
    switch (t) {
    case ScratchTable::Items: return {"X_MOVITEMP", "COD1", "GEN_X_MOVITEMP_ID"};
    case ScratchTable::Items1: return {"X_MOVITEMP1", "COD1", "GEN_X_MOVITEMP1_ID"};
    case ScratchTable::Items2: return {"X_MOVITEMP2", "COD1", "GEN_X_MOVITEMP2_ID"};
    case ScratchTable::Items3: return {"X_MOVITEMP3", "COD1", "GEN_X_MOVITEMP3_ID"};
    case ScratchTable::Rooms: return {"X_AMBIENTE", "COD1", "GEN_X_AMBIENTE_ID"};
    case ScratchTable::Instalments: return {"X_PARCETEMP", "COD1", "GEN_X_PARCETEMP_ID"};
    case ScratchTable::RoomTexts: return {"X_HIST_AMBIENTE", "CODIGO", "GEN_X_HIST_AMBIENTE_ID"};
    }
    // Reached only by a value outside the enum, which is then treated as the items table.
    return {"X_MOVITEMP", "COD1", "GEN_X_MOVITEMP_ID"};
}

const QString kUsuario = QStringLiteral("usuario");

}  // namespace

QString ScratchTables::tableName(ScratchTable t)
{
    return QString::fromLatin1(factsOf(t).table);
}

void ScratchTables::clear(ScratchTable t)
{
    // run at every print and save: kept prepared
    kit::db::execute(tr_, QStringLiteral("delete from %1 where USUARIO = :usuario").arg(tableName(t)),
                     {{kUsuario, user_}}, kit::db::Reuse::Keep);
}

void ScratchTables::clearOnClose()
{
    // The room texts are not in this list, so closing the form leaves the user's X_HIST_AMBIENTE
    // rows.
    for (ScratchTable t : {ScratchTable::Items, ScratchTable::Items1, ScratchTable::Items2, ScratchTable::Items3,
                           ScratchTable::Rooms, ScratchTable::Instalments})
        clear(t);
}

int ScratchTables::count(ScratchTable t) const
{
    return kit::db::scalar(tr_, QStringLiteral("select count(*) from %1 where USUARIO = :usuario").arg(tableName(t)),
                           {{kUsuario, user_}})
        .toInt();
}

QString ScratchTables::itemsSql(ItemOrder order)
{
    // With COD1 desc, the highest key leads among rows of equal room and COD2: keys 11 and 12 are
    // read as 12, 11.
    QString by;
    switch (order) {
    case ItemOrder::ByRoom: by = QStringLiteral("AMBIENTE, COD2"); break;
    case ItemOrder::ByRoomNewestFirst: by = QStringLiteral("AMBIENTE, COD2, COD1 desc"); break;
    case ItemOrder::ByRoomJoint: by = QStringLiteral("AMBIENTE, JUNTA, COD1"); break;
    case ItemOrder::ByKey: by = QStringLiteral("COD1"); break;
    }
    return QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by ") + by;
}

void ScratchTables::writable(kit::db::DataSet& ds, ScratchTable t)
{
    const ScratchTableFacts f = factsOf(t);
    const QString key = QString::fromLatin1(f.key);
    const QString generator = QString::fromLatin1(f.generator);
    ds.setUpdateTable(QString::fromLatin1(f.table), {key});
    // The hook holds copies of both names, because it runs long after this call has returned.
    ds.beforePost = [key, generator](kit::db::DataSet& d) {
        // An edited row keeps its key, and so does an inserted row that was given one beforehand;
        // no generator number is spent on either.
        if (d.state() == kit::db::DataSet::State::Insert && d.value(key).isNull())
            d.setValue(key, QVariant::fromValue<qint64>(kit::db::nextValue(d.transaction(), generator)));
    };
}

void ScratchTables::openItems(kit::db::DataSet& ds, ItemOrder order) const
{
    // The order of the steps matters: the user code is bound to the new text, so setSql() comes
    // before bind(), and both before open().
    ds.close();
    ds.setSql(itemsSql(order));
    ds.bind(kUsuario, user_);
    writable(ds, ScratchTable::Items);
    ds.open();
}

void ScratchTables::openInstalments(kit::db::DataSet& ds) const
{
    ds.close();
    ds.setSql(QStringLiteral("select * from X_PARCETEMP where USUARIO = :usuario order by PARCELA"));
    ds.bind(kUsuario, user_);
    writable(ds, ScratchTable::Instalments);
    ds.open();
}

void ScratchTables::openRoomTexts(kit::db::DataSet& ds) const
{
    ds.close();
    ds.setSql(QStringLiteral("select * from X_HIST_AMBIENTE where USUARIO = :usuario order by AMBIENTE"));
    ds.bind(kUsuario, user_);
    writable(ds, ScratchTable::RoomTexts);
    ds.open();
}

}  // namespace sales
