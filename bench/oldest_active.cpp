// How far an idle client register holds the database back. One seat opens
// the client register and leaves it open (idle after the list is shown, or
// after it saved one change); a second seat then makes 10,000 updates, each
// committed. The oldest active transaction (OAT) of the database is printed
// from the MON$ tables before and after: while a read-write transaction stays
// open on the first seat, the OAT cannot move past it and the server keeps
// every back version of the 10,000 updates.
//
//   oldest_active [updates]
#include "BenchSize.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"
#include "registers/clients/ClientRegister.h"
#include "registers/pattern/RegisterContext.h"
#include "registers/pattern/RegisterPattern.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Answers every question with "Sim" and prints what the register shows.
class YesPrompts : public kit::ui::Prompts {
public:
    void information(const QString& text, const QString&) override { show(text); }
    void timedInformation(const QString& text, int, const QString&) override { show(text); }
    void warning(const QString& text) override { show(text); }
    void error(const QString& text, const QString&) override { show(text); }
    bool confirm(const QString&, const QString&) override { return true; }
    kit::ui::Answer choice(const QString&, const QString&) override { return kit::ui::Answer::Yes; }
    // Returns true and leaves the third argument untouched, so a caller sees its own initial text
    // accepted as the answer.
    bool inputQuery(const QString&, const QString&, QString&) override { return true; }

private:
    // The pointer from qPrintable is valid only until the end of this statement, which is long
    // enough for printf but not for keeping it in a variable.
    static void show(const QString& text) { std::printf("  [mensagem] %s\n", qPrintable(text)); }
};

// One reading of the server's transaction counters. marks() fills it by position, so the fields
// must stay in the column order of its SELECT.
struct Marks {
    qint64 oit = 0, oat = 0, ost = 0, next = 0;
};

Marks marks(kit::db::Database& db)
{
    // Each reading takes a new transaction, because Firebird freezes what the MON$ tables show at
    // their first use within a transaction. Nothing is written, so it ends by rollback.
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select MON$OLDEST_TRANSACTION, MON$OLDEST_ACTIVE, MON$OLDEST_SNAPSHOT, "
                                        "MON$NEXT_TRANSACTION from MON$DATABASE"));
    q.open();
    return {q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asInt64(), q.field(3).asInt64()};
}

void print(const char* when, const Marks& m)
{
    // The last figure is the gap to watch: with OAT held at 50 and next at 10050 it prints 10000.
    std::printf("  %-40s OIT %7lld  OAT %7lld  OST %7lld  next %7lld  (next - OAT = %lld)\n", when,
                static_cast<long long>(m.oit), static_cast<long long>(m.oat), static_cast<long long>(m.ost),
                static_cast<long long>(m.next), static_cast<long long>(m.next - m.oat));
}

// Clients are numbered 1 to 200 without gaps. updates() and the lookup of client 150 in scenario()
// both rely on that range.
void seed(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    kit::db::Query ins(tr, QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, "
                                          "CLI_CPF, CLI_TELEFONE, CLI_ENDERECO, CLI_END_COB, CLI_CEP, CLI_CEP_COB) "
                                          "values (:n, 1, current_date, :nome, '111.444.777-35', '0', 'RUA A', "
                                          "'RUA A', '01001-000', '01001-000')"));
    for (int i = 1; i <= 200; ++i) {
        ins.bind(QStringLiteral("n"), i);
        ins.bind(QStringLiteral("nome"), QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')));
        ins.exec();
    }
    tr.commit();
}

void updates(kit::db::Database& other, int count)
{
    // One transaction per update, so that each takes a transaction number of its own and moves the
    // next one on. The client number cycles: i = 0 gives 1, i = 199 gives 200, i = 200 gives 1
    // again. With 10,000 updates each client is changed 50 times.
    for (int i = 0; i < count; ++i) {
        kit::db::Transaction tr(other);
        kit::db::execute(tr, QStringLiteral("update CLIENTES set CLI_TELEFONE = :f where CLI_NUMERO = :n"),
                         {{QStringLiteral("f"), QString::number(i)}, {QStringLiteral("n"), 1 + i % 200}});
        tr.commit();
    }
}

void scenario(const QString& path, bool saveFirst, int count)
{
    // Two separate connections play the two seats. They are declared before the register's objects
    // and so outlive them.
    kit::db::Database seatA, seatB;
    seatA.open(path, QString());
    seatB.open(path, QString());
    // The lambda holds a reference to the local seatA, so the context may be asked for only while
    // this scenario runs. The next scenario installs its own provider before using it.
    registers::setContextProvider([&seatA] {
        registers::Context c;
        c.db = &seatA;
        c.userCode = QStringLiteral("00001");
        c.userName = QStringLiteral("ADMIN");
        c.libera = QString(200, QLatin1Char('S'));
        c.master = true;
        return c;
    });
    std::printf("%s\n", saveFirst ? "Cadastro de clientes aberto, uma alteração gravada, parado:"
                                  : "Cadastro de clientes aberto e parado:");
    // Every reading goes through seatB, so that measuring adds no activity to the idle seatA.
    print("antes de abrir o cadastro", marks(seatB));
    {
        // The block destroys the register and its core before the last reading; clients goes
        // first, being built on core.
        registers::RegisterCore core(registers::currentContext(), registers::ClientRegister::spec());
        registers::ClientRegister clients(core);
        core.open();
        if (saveFirst) {
            // The cursor must stand on the client before alterar() starts the edit, and the value
            // is set between alterar() and gravar(). The outcome is printed because a refused save
            // would turn this into the plain idle scenario.
            core.query().locate(QStringLiteral("CLI_NUMERO"), 150);
            clients.alterar();
            core.query().setValue(QStringLiteral("CLI_TELEFONE"), QStringLiteral("(11) 5555-0000"));
            const bool saved = clients.gravar();
            std::printf("  alteração gravada: %s\n", saved ? "sim" : "não");
        }
        print("cadastro aberto", marks(seatB));
        updates(seatB, count);
        print(qPrintable(QStringLiteral("após %1 atualizações no outro posto").arg(count)), marks(seatB));
        core.close();
    }
    // Taken once the register is gone, to compare with the reading before it.
    print("cadastro fechado", marks(seatB));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0, which runs the scenarios without updates.
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchrun::sized(10000, 200);
    YesPrompts yes;
    kit::ui::installPrompts(&yes);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/marmoraria-oat-XXXXXX"));
    // Each scenario gets a database file of its own, so the second starts without the transactions
    // of the first.
    for (bool saveFirst : {false, true}) {
        const QString path = dir.filePath(saveFirst ? QStringLiteral("b.fdb") : QStringLiteral("a.fdb"));
        schema::createDatabase(path, QString(), false);
        {
            // The seeding connection ends with this block, before the two seats connect.
            kit::db::Database db;
            db.open(path, QString());
            seed(db);
        }
        scenario(path, saveFirst, count);
    }
    // The prompts object is a local of main, so it is uninstalled before it goes out of scope.
    kit::ui::installPrompts(nullptr);
    return 0;
}
