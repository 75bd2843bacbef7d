/*
 * Recreates the databases of earlier program versions from their kept scripts and fills them with
 * a fixed set of rows. earlierDatabase() reads a version's scripts, compares their stamp with the
 * one stored beside the file, and calls makeEarlier only when the file is missing or the stamps
 * differ. Finished paths are remembered per version for the rest of the process, while a lock file
 * keeps other processes out during the check and the build. earlierStatements() reads the same
 * scripts but runs nothing.
 */
#include "support/EarlierDatabase.h"
#include "support/BuildPaths.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <mutex>

namespace testsupport {

namespace {

QString earlierScriptsDir(const QString& version)
{
    return QString::fromUtf8(testSourceDir()) + QStringLiteral("/shell/check/earlier/") + version;
}

// Scripts come in file name order, which is the order they are applied in, so a name must sort
// after the scripts it depends on. A version without a folder gives an empty list.
QStringList earlierScriptTexts(const QString& version)
{
    QStringList texts;
    const QDir dir(earlierScriptsDir(version));
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(f.readAll());
    }
    return texts;
}

// What a shop had written before it installed the newer program: only
// columns every kept version has.
const char* const kEarlierRows[] = {
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
    "values (7, 1, '2024-01-10', 'ANA SOUZA', '123.456.789-09')",
    "insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, OBS, SERVICO) "
    "values (101, '2', '7', 'ANA SOUZA', '2024-02-01 10:00:00', 'JOAO', 1234.56, 'ENTREGAR CEDO', 'NORMAS')",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, PRECO_UNIT, "
    "AMBIENTE, COMPRIMENTO, LARGURA) values (1011, 101, '2', 'G1', 'GRANITO', 2, 2.345, 106.93, 'COZINHA', 1.234, 1.9)",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, COD_PRODUTO, DESCRICAO, QTDE, PRECO_UNIT, AMBIENTE) "
    "values (1012, 101, '2', 'C1', 'CUBA', 1, 100, 'SALA')",
    "insert into MOVIMENTO_M (CODG, CODIGO, TIPO, NOMCLI, DATA, VALOR) "
    "values (1, 55, '1', 'BRUNO', '2020-05-04 09:00:00', 80.5)",
    "insert into MOVIMENTO1_M (CODG, I_VENDAS, N_VENDAS, DESCRICAO, QTDE) values (1, 551, 55, 'SOLEIRA', 3)",
    "set generator GEN_MOVIMENTO_M_ID to 1",
    "set generator GEN_MOVIMENTO1_M_ID to 1",
    "insert into CONTASP (CODIGO, NOMFOR, DEBIT, DTLAN) values (9, 'PEDREIRA SUL', 300, '2024-03-05')",
    "insert into CA_CAIXA (CODIGO, DTABE) values (1, '2024-03-04')",
    "insert into X_AMX_ENTRADA1 (CODIGO, USUARIO, PLCON_D) values (1, 1, 'DESPESAS G')",
    "insert into X_MOVPRAZO1 (COD1, USUARIO, AMBIENTE) values (1, 1, 'COZINHA DA CASA DE PRAIA')",
};

// The rows are hashed along with the scripts, so editing kEarlierRows also makes the kept
// databases out of date.
QByteArray earlierStamp(const QStringList& texts)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& t : texts)
        h.addData(t.toUtf8());
    for (const char* row : kEarlierRows)
        h.addData(QByteArray(row));
    return h.result().toHex();
}

QByteArray storedStamp(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The transaction starts after the scripts so that the new tables are there for the rows. On
// return it is destroyed before the database, as it was declared later, and the caller renames the
// file only after that.
void makeEarlier(const QString& path, const QStringList& texts)
{
    kit::db::Database::create(path, QString(), QStringLiteral("SYSDBA"), false);
    kit::db::Database db;
    db.open(path, QString());
    for (const QString& text : texts)
        db.executeScript(text);
    kit::db::Transaction tr(db);
    for (const char* row : kEarlierRows)
        kit::db::execute(tr, QString::fromUtf8(row));
    tr.commit();
}

}  // namespace

// Each name is also a folder under earlier/ and part of a file name, so "first" leads to
// earlier-first.fdb.
std::vector<QString> earlierVersions()
{
    return {QStringLiteral("first"), QStringLiteral("before-excel-line")};
}

QStringList earlierStatements(const QString& version)
{
    QStringList statements;
    for (const QString& text : earlierScriptTexts(version))
        statements << kit::db::Database::splitScript(text);
    return statements;
}

QString earlierDatabase(const QString& version)
{
    static std::mutex mutex;
    static QMap<QString, QString> made;
    // Held through the whole build, so a second thread asking for the same version waits and then
    // finds it in the map. A build that throws adds nothing, and the next call starts over.
    const std::lock_guard<std::mutex> guard(mutex);
    if (made.contains(version))
        return made.value(version);
    const QString dir = QString::fromUtf8(testDataDir());
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/earlier-%1.fdb").arg(version);
    const QStringList texts = earlierScriptTexts(version);
    const QByteArray wanted = earlierStamp(texts);
    QLockFile lock(path + QStringLiteral(".lock"));
    // No lock expires by age, however long the scripts take to run.
    lock.setStaleLockTime(0);
    lock.lock();
    if (!QFile::exists(path) || storedStamp(path + QStringLiteral(".stamp")) != wanted) {
        // A leftover of an interrupted run may lie here; the final path only ever receives a
        // completed build.
        const QString tmp = path + QStringLiteral(".new");
        QFile::remove(tmp);
        makeEarlier(tmp, texts);
        QFile::remove(path);
        QFile::rename(tmp, path);
        // Written after the rename, so a stop in between leads to another build instead of a stamp
        // that vouches for the old file.
        QFile s(path + QStringLiteral(".stamp"));
        if (s.open(QIODevice::WriteOnly | QIODevice::Truncate))
            s.write(wanted);
    }
    made.insert(version, path);
    return path;
}

}  // namespace testsupport
