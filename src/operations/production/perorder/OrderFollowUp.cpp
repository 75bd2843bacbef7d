/*
 * Keeps the follow-up of a sales order: the measurements of its rooms, the projects that finished
 * measurements lead to, and its pendings. Functions that take a Database run in a transaction of
 * their own and commit it; those that take a list write in the list's transaction and leave its
 * end to the caller. A list has to be opened by its open function before the matching save,
 * because opening sets the update table that the save posts through. The row colours at the end
 * are worked out from states alone, without the database.
 */
#include "operations/production/perorder/OrderFollowUp.h"

#include "kit/db/DataSet.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/ui/Colours.h"

#include <QMap>
#include <QStringList>

namespace operations::production {

using kit::db::Transaction;

namespace {

// An invalid date becomes a null QVariant, so an empty date field is stored as NULL.
QVariant day(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The generator gives CODIGO inside the insert, so the new number is not known to the caller.
// Neither insert helper commits: the row stands or falls with the caller's transaction.
void insertMeasurement(Transaction& tr, int order, const QDate& date, const QString& room)
{
    kit::db::execute(
        tr,
        QStringLiteral("insert into MEDICAO (CODIGO, PEDIDO, DATA, AMBIENTE) values (gen_id(GEN_MEDICAO_ID, "
                       "1), :p, :d, :a)"),
        {{QStringLiteral("p"), order}, {QStringLiteral("d"), day(date)}, {QStringLiteral("a"), room}});
}

void insertProject(Transaction& tr, int order, const QDate& date, const QString& room)
{
    kit::db::execute(tr,
                     QStringLiteral("insert into PROJETOS_TOLMAR (CODIGO, PEDIDO, DATA, AMBIENTE) values "
                                    "(gen_id(GEN_PROJETOS_TOLMAR_ID, 1), :p, :d, :a)"),
                     {{QStringLiteral("p"), order}, {QStringLiteral("d"), day(date)}, {QStringLiteral("a"), room}});
}

// Stands the list on row `codigo` and edits it (a save refused before left
// it in editing, as typed): its update table writes the changed columns.
void editShown(kit::db::DataSet& list, int codigo)
{
    // A list already in editing is taken as it stands, without comparing its row with `codigo`;
    // the caller must have it on the right row.
    if (list.isEditing())
        return;
    // The row may have gone since the list was opened; the error stops the save before any value
    // is set on another row.
    if (!list.locate(QStringLiteral("CODIGO"), codigo))
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    list.edit();
}

}  // namespace

// Makes one measurement for each distinct room among the order's items, dated today, and returns
// how many it made. An order that already has a measurement gets none and returns 0, so calling it
// again adds nothing.
int generateMeasurements(kit::db::Database& db, int order, const QDate& today)
{
    Transaction tr(db);
    tr.start();
    // The order's row is held first: of two seats that open an order without
    // measurements, only the first makes its table.
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :p"),
                     {{QStringLiteral("p"), order}});
    if (kit::db::scalar(tr, QStringLiteral("select count(*) from MEDICAO where PEDIDO = :p"),
                        {{QStringLiteral("p"), order}})
            .toInt() > 0) {
        // Nothing is to be kept here; the rollback also lets go of the order's row held above.
        tr.rollback();
        return 0;
    }
    QStringList rooms;
    {
        // The sort by AMBIENTE puts equal rooms side by side, which the comparison with only the
        // previous room depends on. Items in Cozinha, Cozinha and Sala give two rooms.
        kit::db::Query q(tr, QStringLiteral("select AMBIENTE from MOVIMENTO1 where N_VENDAS = :p order by AMBIENTE"));
        q.bind(QStringLiteral("p"), order);
        QString previous;
        for (q.open(); !q.eof(); q.next()) {
            // Whole rooms: two that differ only past a width are two
            // measurements. The walk starts with no room: roomless items
            // make none.
            const QString room = q.field(QStringLiteral("AMBIENTE")).asString();
            if (room != previous)
                rooms << room;
            previous = room;
        }
    }
    for (const QString& room : rooms)
        insertMeasurement(tr, order, today, room);
    // One commit covers all the rooms, so the order gets its whole set or none, and the row stays
    // held until then.
    tr.commit();
    return rooms.size();
}

void addMeasurement(kit::db::Database& db, int order, const QString& room, const QDate& today)
{
    Transaction tr(db);
    insertMeasurement(tr, order, today, room);
    tr.commit();
}

void openMeasurements(kit::db::DataSet& list, int order)
{
    list.close();
    list.setSql(QStringLiteral("select * from MEDICAO where PEDIDO = :p order by AMBIENTE, PEDIDO"));
    // CODIGO is the key by which an edited row finds its record when the list is posted.
    list.setUpdateTable(QStringLiteral("MEDICAO"), {QStringLiteral("CODIGO")});
    list.bind(QStringLiteral("p"), order);
    list.open();
}

// Writes the edited measurement through the list and, when it passes to done, adds a project with
// the same date and room. Both go in the list's transaction, which is not committed here, so the
// caller's commit or rollback takes them together.
void saveMeasurement(kit::db::DataSet& list, int order, const Measurement& m)
{
    Transaction& tr = list.transaction();
    tr.start();
    // The measurement as stored, held until this save ends: a measurement
    // another seat already finished opens no second project for its room.
    bool wasDone = false;
    {
        kit::db::Query q(tr, QStringLiteral("select OCORRENCIA from MEDICAO where CODIGO = :c with lock"));
        q.bind(QStringLiteral("c"), m.codigo);
        q.open();
        wasDone = !q.eof() && q.field(QStringLiteral("OCORRENCIA")).asString() == kMeasurementDone;
    }
    // Only the step from not done to done opens a project; saving a done measurement again, say to
    // correct its date, adds none.
    if (m.ocorrencia == kMeasurementDone && !wasDone)
        insertProject(tr, order, m.data, m.ambiente);
    editShown(list, m.codigo);
    list.setValue(QStringLiteral("DATA"), day(m.data));
    // Texts are cut to 40, 80 and 50 characters, the same limits setMeasurementColumn applies.
    list.setValue(QStringLiteral("RESPONSAVEL"), m.responsavel.left(40));
    list.setValue(QStringLiteral("OCORRENCIA"), m.ocorrencia.left(80));
    list.setValue(QStringLiteral("AMBIENTE"), m.ambiente.left(50));
    list.post();
}

// Writes a single column of a measurement directly, not through a list. Setting OCORRENCIA to done
// this way opens no project; only saveMeasurement does that.
void setMeasurementColumn(kit::db::Database& db, int measurement, const QString& column, const QVariant& value)
{
    // Width 0 marks the date column; the others give the longest text kept.
    static const QMap<QString, int> widths{{QStringLiteral("DATA"), 0},
                                           {QStringLiteral("RESPONSAVEL"), 40},
                                           {QStringLiteral("OCORRENCIA"), 80},
                                           {QStringLiteral("AMBIENTE"), 50}};
    // A column name cannot be a bound parameter and is joined into the SQL, so only the names in
    // this map get through; another name is ignored without an error.
    if (!widths.contains(column))
        return;
    const int width = widths.value(column);
    const QVariant v = width ? QVariant(value.toString().left(width)) : day(value.toDate());
    Transaction tr(db);
    kit::db::updateOne(tr, QStringLiteral("update MEDICAO set ") + column + QStringLiteral(" = :v where CODIGO = :c"),
                       {{QStringLiteral("v"), v}, {QStringLiteral("c"), measurement}});
    tr.commit();
}

void addProject(kit::db::Database& db, int order, const QDate& date, const QString& room)
{
    Transaction tr(db);
    insertProject(tr, order, date, room);
    tr.commit();
}

void setProjectColumn(kit::db::Database& db, int project, const QString& column, const QVariant& value)
{
    static const QStringList allowed{QStringLiteral("EXECUCAO"),   QStringLiteral("APROVACAO"),
                                     QStringLiteral("APROVADO"),   QStringLiteral("RESPONSAVEL"),
                                     QStringLiteral("OCORRENCIA"), QStringLiteral("AMBIENTE")};
    if (!allowed.contains(column))
        return;
    QVariant v = value;
    // Text is cut by column: a room of 60 characters keeps 50, an OCORRENCIA up to 80, the rest
    // 40. An invalid date becomes NULL, and values of other types pass unchanged.
    if (v.typeId() == QMetaType::QString)
        v = v.toString().left(column == QLatin1String("OCORRENCIA") ? 80
                              : column == QLatin1String("AMBIENTE") ? 50
                                                                    : 40);
    else if (v.typeId() == QMetaType::QDate && !v.toDate().isValid())
        v = QVariant();
    Transaction tr(db);
    kit::db::updateOne(
        tr, QStringLiteral("update PROJETOS_TOLMAR set ") + column + QStringLiteral(" = :v where CODIGO = :c"),
        {{QStringLiteral("v"), v}, {QStringLiteral("c"), project}});
    tr.commit();
}

void deleteProject(kit::db::Database& db, int project)
{
    Transaction tr(db);
    kit::db::updateOne(tr, QStringLiteral("delete from PROJETOS_TOLMAR where CODIGO = :c"),
                       {{QStringLiteral("c"), project}});
    tr.commit();
}

void openPendings(kit::db::DataSet& list, int order)
{
    list.close();
    list.setSql(QStringLiteral("select * from PENDENCIAS where PEDIDO = :p order by DATA"));
    list.setUpdateTable(QStringLiteral("PENDENCIAS"), {QStringLiteral("CODIGO")});
    list.bind(QStringLiteral("p"), order);
    list.open();
}

// Code 0 means a new pending; another code edits that row through the list. Returns the pending's
// code in both cases and leaves the commit to the caller.
int savePending(kit::db::DataSet& list, int order, const Pending& p)
{
    Transaction& tr = list.transaction();
    if (p.codigo != 0) {
        editShown(list, p.codigo);
        list.setValue(QStringLiteral("DATA"), day(p.data));
        list.setValue(QStringLiteral("DESCRICAO"), p.descricao.left(50));
        list.setValue(QStringLiteral("SOLUCAO"), p.solucao.left(20));
        list.setValue(QStringLiteral("DTSOLUCAO"), day(p.dtsolucao));
        list.post();
        return p.codigo;
    }
    // The number is drawn before the insert, so that it can be returned to the caller.
    const int code = int(kit::db::nextValue(tr, QStringLiteral("GEN_PENDENCIAS_ID")));
    kit::db::execute(tr,
                     QStringLiteral("insert into PENDENCIAS (CODIGO, PEDIDO, DATA, DESCRICAO, SOLUCAO, DTSOLUCAO) "
                                    "values (:c, :p, :d, :ds, :s, :dt)"),
                     {{QStringLiteral("c"), code},
                      {QStringLiteral("p"), order},
                      {QStringLiteral("d"), day(p.data)},
                      {QStringLiteral("ds"), p.descricao.left(50)},
                      {QStringLiteral("s"), p.solucao.left(20)},
                      {QStringLiteral("dt"), day(p.dtsolucao)}});
    return code;
}

void deletePending(kit::db::Database& db, int codigo)
{
    Transaction tr(db);
    kit::db::updateOne(tr, QStringLiteral("delete from PENDENCIAS where CODIGO = :c"), {{QStringLiteral("c"), codigo}});
    tr.commit();
}

RowColors measurementColors(const QString& ocorrencia)
{
    return ocorrencia == kMeasurementDone ? RowColors{kit::ui::colour::green, Qt::white}
                                          : RowColors{Qt::yellow, Qt::black};
}

RowColors projectColors(bool approved)
{
    return approved ? RowColors{kit::ui::colour::green, Qt::white} : RowColors{Qt::yellow, Qt::black};
}

// Authorised orders are green once concluded and yellow until then; an unauthorised one still open
// is red.
std::optional<RowColors> workOrderColors(bool authorised, bool concluded)
{
    if (authorised)
        return concluded ? RowColors{kit::ui::colour::green, Qt::white} : RowColors{Qt::yellow, Qt::black};
    if (!concluded)
        return RowColors{Qt::red, Qt::white};
    // Concluded without authorisation has no colours of its own, and the caller gets an empty
    // result.
    return std::nullopt;
}

}  // namespace operations::production
