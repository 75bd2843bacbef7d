// A fresh database with the data module and a session over it, and the rows
// the session tests need: users (with hashed passwords), scratch rows.
#pragma once

#include "kit/db/Query.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "shell/Session.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <memory>

namespace testsupport {

class SessionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dm = std::make_unique<shell::Tdm>(db());
        session = std::make_unique<shell::Session>(*dm);
    }
    void TearDown() override
    {
        session.reset();
        dm.reset();
        DbTest::TearDown();
    }

    // A user whose password is stored as the register stores it (hashed).
    void addUser(const QString& code, const QString& name, const QString& password,
                 const QString& libera = QString(198, QLatin1Char('N')), const QString& master = QStringLiteral("N"))
    {
        exec(QStringLiteral(
                 "insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) values (:c, :n, :h, :l, :m)"),
             {{QStringLiteral("c"), code},
              {QStringLiteral("n"), name},
              {QStringLiteral("h"), shell::hashPassword(shell::normalisePassword(password))},
              {QStringLiteral("l"), libera},
              {QStringLiteral("m"), master}});
    }

    // A row of a scratch table for `user` (null: a row of nobody); the
    // table's other required columns get a fresh number.
    void addScratchRow(const QString& table, const QVariant& user)
    {
        kit::db::Transaction tr(db());
        kit::db::Query cols(
            tr,
            QStringLiteral("select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf "
                           "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "where rf.RDB$RELATION_NAME = :t and coalesce(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) = 1"));
        cols.bind(QStringLiteral("t"), table);
        QStringList names{QStringLiteral("USUARIO")};
        QStringList marks{QStringLiteral(":u")};
        QVariantMap params{{QStringLiteral("u"), user}};
        for (cols.open(); !cols.eof(); cols.next()) {
            const QString c = cols.field(0).asString();
            names << c;
            marks << QStringLiteral(":") + c;
            params.insert(c, ++nextKey_);
        }
        kit::db::execute(tr,
                         QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                         params);
        tr.commit();
    }
    // The scratch rows this seat's connection holds (committed): another
    // seat has rows of its own, even under the same user.
    int scratchRows(const QString& table, const QString& condition)
    {
        return scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, condition)).toInt();
    }

    // Reads a value from a new attachment: what another seat sees (committed).
    QVariant committed(const QString& sql, const QVariantMap& params = {})
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        return kit::db::scalar(tr, sql, params);
    }
    int committedCount(const QString& sql, const QVariantMap& params = {}) { return committed(sql, params).toInt(); }

    int nextKey_ = 1000;
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::Session> session;
};

}  // namespace testsupport
