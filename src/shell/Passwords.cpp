#include "shell/Passwords.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <sodium.h>
#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace shell {

namespace {

void initSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium não pôde ser iniciada");
}

// The memory a stored hash names ("$argon2id$v=19$m=65536,t=2,p=1$..."),
// in bytes; libsodium's largest when it names none it can read, so an odd
// hash never lets more checks run at once than the memory holds.
std::size_t hashMemory(const QString& hash)
{
    const qsizetype at = hash.indexOf(QLatin1String("$m="));
    if (at >= 0) {
        const qsizetype end = hash.indexOf(QLatin1Char(','), at);
        bool ok = false;
        const qulonglong kib = hash.mid(at + 3, end - at - 3).toULongLong(&ok);
        if (ok && kib > 0)
            return std::size_t(kib) * 1024;
    }
    return crypto_pwhash_MEMLIMIT_MAX;
}

struct UserHashes {
    QStringList codes;
    QStringList hashes;
};

UserHashes readUserHashes(kit::db::Transaction& tr)
{
    UserHashes users;
    kit::db::Query q(tr, QStringLiteral("select CODIGO, SENHA_HASH from USUARIOS order by CODIGO"));
    for (q.open(); !q.eof(); q.next()) {
        users.codes << q.field(QStringLiteral("CODIGO")).asString();
        users.hashes << q.field(QStringLiteral("SENHA_HASH")).asString();
    }
    return users;
}

}  // namespace

QString normalisePassword(const QString& typed)
{
    return kit::text::upperAnsi(typed);
}

QString hashPassword(const QString& password)
{
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), kHashPasses,
                          kHashMemory) != 0)
        throw std::runtime_error("Memória insuficiente para proteger a senha.");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    if (hash.trimmed().isEmpty())
        return false;
    initSodium();
    const QByteArray h = hash.trimmed().toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

bool needsRehash(const QString& hash)
{
    initSodium();
    const QByteArray h = hash.trimmed().toLatin1();
    return crypto_pwhash_str_needs_rehash(h.constData(), kHashPasses, kHashMemory) != 0;
}

int searchThreads(const QStringList& hashes)
{
    std::size_t lightest = SIZE_MAX;
    int toCheck = 0;
    for (const QString& h : hashes)
        if (!h.trimmed().isEmpty()) {
            lightest = std::min(lightest, hashMemory(h));
            ++toCheck;
        }
    if (toCheck == 0)
        return 1;
    const auto byMemory = int(std::min<std::size_t>(kSearchMemory / lightest, INT_MAX));
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, std::min({byMemory, cores, toCheck}));
}

namespace {

// The memory the running checks of one search hold together: a check waits
// until its hash's memory is free (a hash heavier than the whole waits for
// all of it), so an older, heavier hash among lighter ones runs beside fewer
// of them instead of slowing every check of the search.
class CheckMemory {
public:
    std::size_t take(std::size_t wanted)
    {
        wanted = std::min(wanted, kSearchMemory);
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return free_ >= wanted; });
        free_ -= wanted;
        return wanted;
    }
    void give(std::size_t taken)
    {
        {
            std::lock_guard lock(mutex_);
            free_ += taken;
        }
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t free_ = kSearchMemory;
};

}  // namespace

int firstMatchingHash(const QStringList& hashes, const QString& password)
{
    const int threads = searchThreads(hashes);
    if (threads == 1) {
        for (int i = 0; i < hashes.size(); ++i)
            if (verifyPassword(hashes[i], password))
                return i;
        return -1;
    }
    initSodium();  // before any thread: the checks themselves are thread-safe after it
    std::vector<QByteArray> stored;
    std::vector<std::size_t> memory;
    for (const QString& h : hashes) {
        stored.push_back(h.trimmed().toLatin1());
        memory.push_back(hashMemory(h));
    }
    const QByteArray utf8 = password.toUtf8();

    // Each thread takes the next position in order and stops at one past the
    // best match so far: every position before the final match is checked,
    // so the first match in order wins, whatever thread finds it.
    CheckMemory budget;
    std::atomic<int> next{0};
    std::atomic<int> best{INT_MAX};
    const auto work = [&] {
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= int(stored.size()) || i > best.load())
                return;
            const QByteArray& h = stored[std::size_t(i)];
            if (h.isEmpty())
                continue;
            const std::size_t taken = budget.take(memory[std::size_t(i)]);
            const bool match =
                i <= best.load() && crypto_pwhash_str_verify(h.constData(), utf8.constData(),
                                                             static_cast<unsigned long long>(utf8.size())) == 0;
            budget.give(taken);
            int seen = best.load();
            while (match && i < seen && !best.compare_exchange_weak(seen, i)) {}
        }
    };
    {
        std::vector<std::jthread> pool;
        try {
            for (int t = 1; t < threads; ++t)
                pool.emplace_back(work);
        } catch (const std::system_error&) {
            // no more threads to be had: the ones started and this one finish it
        }
        work();
    }
    return best.load() == INT_MAX ? -1 : best.load();
}

void refreshHash(kit::db::Database& db, const QString& hash, const QString& password, const QString& update,
                 const QVariantMap& params)
{
    try {
        if (!needsRehash(hash))
            return;
        QVariantMap values = params;
        values.insert(QStringLiteral("h"), hashPassword(password));
        values.insert(QStringLiteral("velho"), hash);
        kit::db::Transaction tr(db);
        kit::db::execute(tr, update, values);
        tr.commit();
    } catch (const std::exception&) {
        // the old hash stays and still verifies; the next match tries again
        qWarning("A senha continua protegida pelos parâmetros anteriores.");
    }
}

std::optional<QString> findUserByPassword(kit::db::Transaction& tr, const QString& typed)
{
    const UserHashes users = readUserHashes(tr);
    const int at = firstMatchingHash(users.hashes, normalisePassword(typed));
    if (at < 0)
        return std::nullopt;
    return users.codes[at];
}

bool passwordTaken(kit::db::Transaction& tr, const QString& typed, const QString& exceptCode)
{
    UserHashes users = readUserHashes(tr);
    if (!exceptCode.isEmpty())
        for (int i = 0; i < users.codes.size(); ++i)
            if (users.codes[i] == exceptCode)
                users.hashes[i].clear();
    return firstMatchingHash(users.hashes, normalisePassword(typed)) >= 0;
}

int hashClearPasswords(kit::db::Database& db)
{
    QVector<QPair<QString, QString>> clear;  // code, stored password
    {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::Query q(tr,
                         QStringLiteral("select CODIGO, SENHA from USUARIOS where SENHA is not null and SENHA <> ''"));
        for (q.open(); !q.eof(); q.next())
            clear.append({q.field(QStringLiteral("CODIGO")).asString(), q.field(QStringLiteral("SENHA")).asString()});
    }
    // Several seats may start at once on a database still in clear: each
    // user is written in a short transaction of its own, only while the
    // password is still in clear, and a seat that finds another seat writing
    // the same user leaves it to that seat. The slow hashing is done before
    // any row is touched.
    int hashed = 0;
    for (const auto& [code, password] : clear) {
        const QString hash = hashPassword(password);
        try {
            kit::db::Transaction tr(db);
            hashed += kit::db::execute(
                tr,
                QStringLiteral("update USUARIOS set SENHA_HASH = :h, SENHA = null where CODIGO = :c and SENHA = :s"),
                {{QStringLiteral("h"), hash}, {QStringLiteral("c"), code}, {QStringLiteral("s"), password}});
            tr.commit();
        } catch (const kit::db::DbError&) {
            qWarning("Outro terminal está protegendo a senha de um usuário.");
        }
    }
    return hashed;
}

}  // namespace shell
