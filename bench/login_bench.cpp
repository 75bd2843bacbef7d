// The login among 20 users, the matching one last by code: the password
// search alone (the release password's search, the same walk as the login's)
// and the whole login of the session ("Entrar" without the window), each
// beside its floor, one check of the matching user's hash, measured in turns.
// Then the first login of a database whose hashes are all of the older,
// heavier parameters (libsodium's interactive limits): the matching user's
// old hash is put back before each login, so each one is a first login.
#include "CoreMain.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "shell/Session.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

namespace {

// The login checks every other user's hash before the last one's: a few in
// a run once, where the older hashes' set-up alone would take a minute.
const int kUsers = benchrun::sized(20, 3);

QString userCode(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

QString password(int n)
{
    return QStringLiteral("SENH%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A hash of the parameters every hash had before the cheaper ones.
QString oldHash(const QString& plain)
{
    const QByteArray utf8 = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory");
    return QString::fromLatin1(out);
}

struct Users : benchsetup::ScratchDatabase {
    QString lastHash;  // the matching user's hash as first stored

    explicit Users(bool old) : ScratchDatabase(old ? QStringLiteral("antigos.fdb") : QStringLiteral("usuarios.fdb"))
    {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium");
        kit::db::Transaction tr(db);
        kit::db::Query q(tr, QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) "
                                            "values (:c, :n, :h, :l, 'S')"));
        for (int n = 1; n <= kUsers; ++n) {
            const QString hash = old ? oldHash(password(n)) : shell::hashPassword(password(n));
            q.bind(QStringLiteral("c"), userCode(n))
                .bind(QStringLiteral("n"), QStringLiteral("USUARIO %1").arg(n))
                .bind(QStringLiteral("h"), hash)
                .bind(QStringLiteral("l"), QString(198, QLatin1Char('S')))
                .exec();
            lastHash = hash;
        }
        tr.commit();
    }

    void restoreLastHash()
    {
        kit::db::Transaction tr(db);
        kit::db::execute(tr, QStringLiteral("update USUARIOS set SENHA_HASH = :h where CODIGO = :c"),
                         {{QStringLiteral("h"), lastHash}, {QStringLiteral("c"), userCode(kUsers)}});
        tr.commit();
    }
};

Users& users(bool old)
{
    static Users current(false);
    static Users older(true);
    return old ? older : current;
}

// The floor: one check of the matching user's hash.
double oneCheck(const QString& hash)
{
    QElapsedTimer clock;
    clock.start();
    if (!shell::verifyPassword(hash, password(kUsers)))
        throw std::runtime_error("the floor's hash does not match");
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_SearchBesideFloor(benchmark::State& st)
{
    Users& u = users(false);
    double oursMs = 0, floorMs = 0;
    for (auto _ : st) {
        QElapsedTimer clock;
        clock.start();
        {
            kit::db::Transaction tr(u.db, kit::db::EndAction::Rollback);
            if (shell::findUserByPassword(tr, password(kUsers)) != userCode(kUsers))
                throw std::runtime_error("the search did not find the last user");
        }
        oursMs += double(clock.nsecsElapsed()) / 1e6;
        floorMs += oneCheck(u.lastHash);
    }
    const double n = double(st.iterations());
    st.counters["ours_ms"] = oursMs / n;
    st.counters["floor_ms"] = floorMs / n;
    st.counters["ratio"] = oursMs / floorMs;
}

// The session's login as "Entrar" runs it: the users read at the start, the
// search, the session record, the login and history rows; then closed.
void BM_LoginBesideFloor(benchmark::State& st, bool old)
{
    Users& u = users(old);
    shell::Tdm dm(u.db);
    double oursMs = 0, floorMs = 0, startMs = 0;
    for (auto _ : st) {
        if (old) {
            st.PauseTiming();
            u.restoreLastHash();
            st.ResumeTiming();
        }
        shell::Session session(dm);
        QElapsedTimer clock;
        clock.start();
        session.start();
        startMs += double(clock.nsecsElapsed()) / 1e6;
        clock.start();
        if (session.login(password(kUsers)) != shell::LoginOutcome::LoggedIn || session.userCode() != userCode(kUsers))
            throw std::runtime_error("the login did not find the last user");
        oursMs += double(clock.nsecsElapsed()) / 1e6;
        session.close();
        floorMs += oneCheck(u.lastHash);
    }
    const double n = double(st.iterations());
    st.counters["ours_ms"] = oursMs / n;
    st.counters["floor_ms"] = floorMs / n;
    st.counters["ratio"] = oursMs / floorMs;
    st.counters["start_ms"] = startMs / n;
}

}  // namespace

BENCHMARK(BM_SearchBesideFloor)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(3));
BENCHMARK_CAPTURE(BM_LoginBesideFloor, current_hashes, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(benchrun::seconds(3));
BENCHMARK_CAPTURE(BM_LoginBesideFloor, first_login_of_old_hashes, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(benchrun::seconds(3));

MARMORARIA_BENCHMARK_MAIN()  // the session needs no window
