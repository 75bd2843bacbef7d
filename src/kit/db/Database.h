// One attachment to the shared Firebird database.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace Firebird {
class IAttachment;
}

namespace kit::db {

struct PreparedText;

// Whether a statement's preparation is kept for the next statement of the
// same text on the attachment. The print's deletes and inserts on the user's
// work tables (X_...) run at every print: kept, they are prepared once a
// session. Only writes on tables no running program alters are kept (a table
// with a statement kept on it cannot be dropped by another seat), and no
// select: a select kept on a work table slowed the next reads of the rows
// the print had just rewritten. At most 64 are kept on an attachment; past
// that the text used longest ago gives way, so the texts a session runs
// often stay kept whatever else it runs now and then.
enum class Reuse { Once, Keep };

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the database at a CONFIG.INI location (see Location) with the
    // UTF8 connection character set. A local path is opened in-process.
    void open(const QString& location, const QString& password, const QString& user = QStringLiteral("SYSDBA"));
    void close();
    bool isOpen() const;
    QString location() const { return location_; }

    // Creates a new, empty database file (dialect 3, character set UTF8).
    // Without forced writes the engine leaves flushing to the system: much
    // faster for building a schema; turn them on before real use.
    static void create(const QString& location, const QString& password = {},
                       const QString& user = QStringLiteral("SYSDBA"), bool forcedWrites = true);
    // Turns forced (synchronous) writes on or off; nobody else may be attached.
    static void setForcedWrites(const QString& location, bool on, const QString& password = {},
                                const QString& user = QStringLiteral("SYSDBA"));
    // Drops (deletes) an open database.
    void drop();

    // Seconds a transaction waits for a row another seat holds before it
    // fails with a lock conflict. Default 10.
    int lockTimeout() const { return lockTimeout_; }
    void setLockTimeout(int seconds) { lockTimeout_ = seconds; }

    // Runs a script of statements separated by ';' (SET TERM is understood),
    // each DDL statement committed before the next, as isql does.
    void executeScript(const QString& script);
    static QStringList splitScript(const QString& script);

    // Does the table have this column? (catalogue look-up)
    bool hasColumn(const QString& table, const QString& column);
    bool hasTable(const QString& table);

    Firebird::IAttachment* attachment() const;

    // Kept preparations (see Reuse): taken by a new statement of the text,
    // given back when it ends. Let go when the database closes.
    std::unique_ptr<PreparedText> takePrepared(const QString& sql);
    void keepPrepared(const QString& sql, std::unique_ptr<PreparedText> prepared);
    void forgetPrepared() noexcept;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
    Firebird::IAttachment* att_ = nullptr;
    QString location_;
    int lockTimeout_ = 10;
};

}  // namespace kit::db
