/*
 * Reads and writes the pictures of one service order in PROJETOS. Each method opens its own
 * transaction that ends in a rollback, so a change lasts only when it reaches commit(). The CODIGO
 * that list() and add() hand out is the key replace() and remove() work by.
 */
#include "operations/osside/ProjectPictures.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/report/RowSource.h"

namespace operations::osside {

QVariantMap ProjectPictures::header() const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const QVector<QVariantMap> rows = kit::report::queryRows(
        tr, QStringLiteral("select * from MOVENTREGA where CODIGO = :codigo"), {{QStringLiteral("codigo"), os_}});
    return rows.isEmpty() ? QVariantMap() : rows.constFirst();
}

QVector<ProjectPicture> ProjectPictures::list() const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    // Ordering by CODIGO gives the order of adding, as add() draws each key from a generator.
    kit::db::Query q(tr, QStringLiteral("select CODIGO, DESENHO from PROJETOS where PEDIDO = :pedido order by CODIGO"));
    q.bind(QStringLiteral("pedido"), os_);
    QVector<ProjectPicture> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("DESENHO")).asBytes()});
    return out;
}

int ProjectPictures::add(const QByteArray& bytes, const QString& nomcli)
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    tr.start();
    // The key is drawn before the insert, so it can be returned without reading the row back.
    const int codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_PROJETOS_ID")));
    // One value fills both OS and PEDIDO, the columns the prints and list() search by. A client
    // name of 75 characters is stored as its first 60.
    kit::db::execute(tr,
                     QStringLiteral("insert into PROJETOS (CODIGO, OS, PEDIDO, DESCRICAO, DESENHO) "
                                    "values (:codigo, :os, :os, :descricao, :desenho)"),
                     {{QStringLiteral("codigo"), codigo},
                      {QStringLiteral("os"), os_},
                      {QStringLiteral("descricao"), nomcli.left(60)},
                      {QStringLiteral("desenho"), bytes}});
    tr.commit();
    return codigo;
}

void ProjectPictures::replace(int codigo, const QByteArray& bytes)
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    // A refused update throws past commit(), so the transaction rolls back.
    kit::db::updateOne(tr, QStringLiteral("update PROJETOS set DESENHO = :desenho where CODIGO = :codigo"),
                       {{QStringLiteral("codigo"), codigo}, {QStringLiteral("desenho"), bytes}});
    tr.commit();
}

void ProjectPictures::remove(int codigo)
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    kit::db::updateOne(tr, QStringLiteral("delete from PROJETOS where CODIGO = :codigo"),
                       {{QStringLiteral("codigo"), codigo}});
    tr.commit();
}

}  // namespace operations::osside
