// A fresh database with catalogue rows, and the session context of a user
// whose rights the test chooses.
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Query.h"

#include <QDateTime>
#include <QVariantMap>
#include <initializer_list>

namespace testsupport {

// Sets up rows through the fixture's own connection and reads results back through a second one,
// so the checks see only what the code under test has committed. The context it hands out points
// at the fixture's database and must not outlive the test.
class CatalogueTest : public DbTest {
protected:
    // A user holding exactly the rights listed (positions of LIBERA).
    registers::Context context(std::initializer_list<int> rights = {}, bool master = false)
    {
        // Positions count from 1 while the string counts from 0: right 3 sets index 2. A listed
        // position must lie between 1 and 198.
        QString libera(198, QLatin1Char('N'));
        for (int pos : rights)
            libera[pos - 1] = QLatin1Char('S');
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("7");
        c.userName = QStringLiteral("OPERADOR");
        c.libera = libera;
        c.master = master;
        c.controle = QString(100, QLatin1Char('F'));
        c.controle1 = QString(100, QLatin1Char('F'));
        return c;
    }

    // A catalogue row; `values` adds or replaces columns.
    void product(int code, const QString& linha, const QString& description, const QVariantMap& values = {})
    {
        QVariantMap row{{QStringLiteral("CODIGO"), code},
                        {QStringLiteral("LINHA"), linha},
                        {QStringLiteral("DESCRICAO"), description},
                        {QStringLiteral("UN"), QStringLiteral("M2")},
                        {QStringLiteral("ORIGEM"), QStringLiteral("1")}};
        // Inserting an existing key overwrites it, so passing UN replaces the default M2, while a
        // new key adds a column.
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        QStringList cols, params;
        // Each key serves as column and as parameter name (UN and :UN), which lets the same map be
        // bound unchanged below.
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << QLatin1Char(':') + it.key();
        }
        exec(QStringLiteral("insert into PRODUTOS (%1) values (%2)").arg(cols.join(u','), params.join(u',')), row);
    }

    // A sales item naming the product (as text, as the items keep it).
    void soldItem(int item, int product)
    {
        exec(QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO) values (:i, 1, :p)"),
             {{QStringLiteral("i"), item}, {QStringLiteral("p"), QString::number(product)}});
    }

    // What another seat reads (committed rows only).
    QVariant committed(const QString& sql, const QVariantMap& params = {})
    {
        // The connection is declared before the transaction so that it is destroyed after it, and
        // the rollback still has an open connection.
        auto other = openAnother();
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        return kit::db::scalar(tr, sql, params);
    }

    // The column name is pasted into the SQL, since an identifier cannot be a bound parameter;
    // only the code is bound.
    QVariant column(int code, const QString& col)
    {
        return committed(QStringLiteral("select %1 from PRODUTOS where CODIGO = :c").arg(col),
                         {{QStringLiteral("c"), code}});
    }

    // Committed HISTORICO rows in ascending HISCODIGO, each as "HISLOCAL | HISTEXTO"; the list is
    // empty when there are none.
    QStringList history()
    {
        QStringList out;
        auto other = openAnother();
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        kit::db::Query q(tr, QStringLiteral("select HISLOCAL, HISTEXTO from HISTORICO order by HISCODIGO"));
        for (q.open(); !q.eof(); q.next())
            out << q.field(QStringLiteral("HISLOCAL")).asString() + QStringLiteral(" | ") +
                       q.field(QStringLiteral("HISTEXTO")).asString();
        return out;
    }
};

}  // namespace testsupport
