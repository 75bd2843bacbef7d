/*
 * Bulk data repairs that are each a function of their own, sharing nothing but the shape of their
 * work. A repair reads all its input into memory first, then writes row by row through one
 * prepared statement, and commits as its last database step, so an exception on the way leaves the
 * tables as they were. The return value counts the rows handled, and the import returns none when
 * the list is not readable.
 */
#include "access/console/ConsoleRepairs.h"

#include "access/console/ClientListFile.h"

#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"
#include "kit/ui/Prompts.h"
#include "shell/TableKeys.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QVector>
#include <stdexcept>

namespace admin::console {

namespace {

const QString kReceipt = QStringLiteral("PEDIDO Nº ");
const QString kReversal = QStringLiteral("ESTORNO DO RECEBIMENTO DO PEDIDO Nº ");

}  // namespace

// Only the first word decides which prefix applies; the rest of the prefix is skipped by its
// length, not compared. "PEDIDO Nº 1234-ANA" starts reading at 10, stops at the hyphen at 14 and
// gives 1234. A reversal starts at 36.
std::optional<int> orderCodeInHistory(const QString& hist)
{
    int at = -1;
    if (hist.startsWith(QLatin1String("ESTORNO")))
        at = int(kReversal.size());
    else if (hist.startsWith(QLatin1String("PEDIDO")))
        at = int(kReceipt.size());
    // Covers both a text with neither opening word (-1) and one that ends with its prefix or
    // sooner, so the reads below stay inside the string.
    if (at < 0 || at >= hist.size())
        return std::nullopt;
    while (at < hist.size() && hist.at(at) == QLatin1Char(' '))
        ++at;
    // the whole code, up to the hyphen before the name: a code of seven
    // digits is never read as another order's six
    int end = at;
    while (end < hist.size() && hist.at(end).isDigit())
        ++end;
    // toInt fails on an empty run of digits as well as on a number too large for int; both mean
    // "no code", so the row keeps its PEDIDO.
    bool ok = false;
    const int code = hist.mid(at, end - at).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

int backfillOrderCodes(kit::db::Database& db, const Progress& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    // The rows are held in memory so that the reading query is gone before the first update, and
    // so that the total for the progress is known.
    QVector<std::pair<QVariant, QString>> rows;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, HIST, PEDIDO from LANCRE order by CODIGO"));
        for (q.open(); !q.eof(); q.next())
            rows.append({q.field(0).value(), q.field(1).asString()});
    }
    // "is distinct from" also compares null, so an empty PEDIDO is filled, while a row that
    // already holds the code is not written or counted. A second run over unchanged rows returns
    // 0.
    kit::db::Query write(tr, QStringLiteral("update LANCRE set PEDIDO = :pedido where CODIGO = :codigo and "
                                            "PEDIDO is distinct from :pedido"));
    int written = 0, done = 0;
    for (const auto& [key, hist] : rows) {
        if (const std::optional<int> code = orderCodeInHistory(hist))
            written += write.bind(QStringLiteral("pedido"), *code).bind(QStringLiteral("codigo"), key).exec();
        // Rows without a code count here too, so the progress reaches the total even when few rows
        // are written.
        if (progress)
            progress(++done, int(rows.size()));
    }
    tr.commit();
    return written;
}

int deliveryDatesFromDeadlines(kit::db::Database& db)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    QVector<std::pair<QVariant, QDate>> orders;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, PRENTREGA from MOVIMENTO where TIPO = '2' and "
                                            "PRENTREGA is not null order by CODIGO"));
        for (q.open(); !q.eof(); q.next()) {
            const QString deadline = q.field(1).asString().trimmed();
            // A text of blanks only is treated like a missing deadline: the order keeps its
            // DT_ENTREGA and is not in the returned count.
            if (deadline.isEmpty())
                continue;
            // throws before anything is written: one order's text stops all
            orders.append({q.field(0).value(), kit::text::strToDate(deadline)});
        }
    }
    kit::db::Query write(tr, QStringLiteral("update MOVIMENTO set DT_ENTREGA = :dia where CODIGO = :codigo"));
    for (const auto& [key, day] : orders)
        write.bind(QStringLiteral("dia"), QDateTime(day, QTime(0, 0))).bind(QStringLiteral("codigo"), key).exec();
    tr.commit();
    return int(orders.size());
}

// Nothing here remembers an earlier cut: a second call takes a quarter of the quarter, 100.00 to
// 25.00 to 6.25. The caller has to prevent the repeat.
int cutArchitectCommissions(kit::db::Database& db)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    // Every commission row is taken before the amounts are read: one another
    // seat changes meanwhile waits for the cut, or the cut waits for it and
    // then cuts what it stored, never the amount read before its change.
    kit::db::takeRows(tr, QStringLiteral("update COMISSOES set COMISSAO_ARQ = COMISSAO_ARQ"));
    QVector<std::pair<QVariant, kit::text::Money>> rows;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, COMISSAO_ARQ from COMISSOES order by CODIGO"));
        // Null amounts are left null and are not in the returned count.
        for (q.open(); !q.eof(); q.next())
            if (!q.field(1).isNull())
                rows.append({q.field(0).value(), q.field(1).money()});
    }
    kit::db::Query write(tr, QStringLiteral("update COMISSOES set COMISSAO_ARQ = :valor where CODIGO = :codigo"));
    for (const auto& [key, amount] : rows) {
        // a quarter of the amount stays
        const kit::text::Money kept = amount - amount.percent(75, kit::text::kMoneyPlaces);
        write.bind(QStringLiteral("valor"), kept).bind(QStringLiteral("codigo"), key).exec();
    }
    tr.commit();
    return int(rows.size());
}

std::optional<int> importClientList(kit::db::Database& db, const QString& fileName, const QDate& today)
{
    // a bare name is looked for in the working folder, which never changes
    const QString path = QDir::current().absoluteFilePath(fileName.trimmed());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(path), f.errorString())
                                     .toStdString());
    // The whole file is read and checked before a transaction exists, so a malformed list ends
    // here with its message and no key taken.
    const std::optional<QVector<ListedClient>> clients = readClientList(f.readAll());
    if (!clients) {
        kit::ui::prompts().information(QStringLiteral("Erro ao importar arquivo."));
        return std::nullopt;
    }
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    kit::db::Query insert(tr, QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_NOME, CLI_TELEFONE, CLI_TIPO, "
                                             "CLI_DATA_CADASTRO, CLI_CPF) values (:n, :nome, :fone, 1, :dia, "
                                             "'000.000.000-00')"));
    // Each client takes its own key inside the same transaction as its insert. Names are cut to 60
    // characters and telephones to 30 before they are bound.
    for (const ListedClient& c : *clients)
        insert.bind(QStringLiteral("n"), static_cast<qint64>(shell::takeKey(tr, shell::kClientesKey)))
            .bind(QStringLiteral("nome"), c.name.left(60))
            .bind(QStringLiteral("fone"), c.telephone.left(30))
            .bind(QStringLiteral("dia"), today)
            .exec();
    tr.commit();
    return int(clients->size());
}

}  // namespace admin::console
