#include "shell/check/DatabaseCheck.h"

#include "kit/db/Error.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"
#include "shell/BuiltInCodes.h"
#include "shell/CallerCodes.h"
#include "shell/Passwords.h"
#include "shell/TableKeys.h"
#include "shell/check/SchemaUpgrade.h"

namespace shell {

namespace {

const QString kColumnsNotChanged = QStringLiteral(
    "O banco de dados não pôde ser atualizado para esta versão do sistema (%1).\n"
    "O sistema será fechado. Feche o sistema nos demais terminais e entre novamente; "
    "persistindo a mensagem, entre em contato com o suporte.");

// Room for a password hash.
constexpr int kPasswordColumnWidth = 128;

class Steps {
public:
    explicit Steps(const CheckDisplay& d) : d_(d) {}
    void progress(int v) const
    {
        if (d_.progress)
            d_.progress(v);
    }
    void status(const QString& s) const
    {
        if (d_.status)
            d_.status(s);
    }
    // Every entry but the first comes after a line holding a single blank.
    void log(const QString& line, bool blankBefore = true) const
    {
        if (!d_.log)
            return;
        if (blankBefore)
            d_.log(QStringLiteral(" "));
        d_.log(line);
    }
    // A step the start could not take: the check window closes a second
    // after the check, so the line also goes to the seat's log, where the
    // support finds it.
    void refused(const QString& line) const
    {
        qWarning("%s", qPrintable(line));
        log(line);
    }

private:
    const CheckDisplay& d_;
};

bool isPasswordHash(const QString& value)
{
    return value.trimmed().startsWith(QLatin1String("$argon2"));
}

// Width of PARAM.SENHAMASTER in characters, or 0 when the column is missing.
int passwordColumnWidth(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    const QVariant width =
        kit::db::scalar(tr,
                        QStringLiteral("select coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) "
                                       "from RDB$RELATION_FIELDS rf "
                                       "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                       "where rf.RDB$RELATION_NAME = :tabela and rf.RDB$FIELD_NAME = :coluna"),
                        {{QStringLiteral("tabela"), QStringLiteral("PARAM")},
                         {QStringLiteral("coluna"), QStringLiteral("SENHAMASTER")}});
    tr.commit();
    return width.isNull() ? 0 : width.toInt();
}

void runDdl(kit::db::Database& db, const QString& sql)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr, sql);
    tr.commit();
}

}  // namespace

CheckOutcome runDatabaseCheck(kit::db::Database& db, const CheckDisplay& display)
{
    const Steps s(display);
    CheckOutcome out;

    s.progress(5);
    s.status(QStringLiteral("Status: Inicializando o Sistema..."));
    s.log(QStringLiteral("- Inicilizando o Sistema."), false);

    s.status(QStringLiteral("Status: Verificando Banco de Dados..."));
    s.log(QStringLiteral("- Verificando a versão do banco de Dados."));
    s.log(QStringLiteral("- Comparando a Atualização x Versão Banco de Dados."));
    {
        kit::db::Transaction tr(db);
        out.installedVersion = kit::db::scalar(tr, QStringLiteral("select TABDEF from PARAM")).toInt();
        tr.commit();
    }
    if (out.installedVersion < VersaoBanco) {
        // Only a warning: the program starts whatever the version.
        out.outdated = true;
        kit::ui::prompts().warning(
            QStringLiteral("Banco de Dados Desatualizado, entre em contato com a Veltrums para Atualização..."));
        s.log(
            QStringLiteral("- Versão Instalada: %1     - Versão Atual: %2").arg(out.installedVersion).arg(VersaoBanco));
    }

    s.progress(15);
    s.status(QStringLiteral("Status: Verificando o campo de Senha Master do Sistema..."));
    s.log(QStringLiteral("- Verificando a Senha Master do Sistema."));
    const int width = passwordColumnWidth(db);
    try {
        if (width == 0) {
            runDdl(db, QStringLiteral("alter table PARAM add SENHAMASTER varchar(%1)").arg(kPasswordColumnWidth));
            out.columnAdded = true;
        } else if (width < kPasswordColumnWidth) {
            // An older database keeps it in 50 characters: too short for a hash.
            runDdl(db,
                   QStringLiteral("alter table PARAM alter SENHAMASTER type varchar(%1)").arg(kPasswordColumnWidth));
        }
    } catch (const kit::db::DbError& e) {
        // Another seat starting at the same moment changed it first: the
        // change waited for that seat and is refused once it committed, a
        // widening as a lock conflict, an addition as a key violation (the
        // other seat's new column already holds the name in the catalogue).
        // The column read again is as this seat wanted it.
        if ((!e.isLockConflict() && !e.isKeyViolation()) || passwordColumnWidth(db) < kPasswordColumnWidth)
            throw;
        out.columnAdded = false;
    }

    s.status(QStringLiteral("Status: Verificando configuração da Senha Master do Sistema..."));
    s.log(QStringLiteral("- Verificando a Senha Master do Sistema."));
    {
        kit::db::Transaction tr(db);
        // Taken before it is read: another seat starting at the same moment
        // hashes it once, and this one reads the hash that seat stored.
        kit::db::takeRows(tr, QStringLiteral("update PARAM set SENHAMASTER = SENHAMASTER"));
        kit::db::Query q(tr, QStringLiteral("select CODIGO, SENHAMASTER from PARAM"));
        q.open();
        if (!q.eof()) {
            const QVariant key = q.value(QStringLiteral("CODIGO"));
            const QString stored = q.field(QStringLiteral("SENHAMASTER")).asString();
            q.close();
            const QString update = QStringLiteral("update PARAM set SENHAMASTER = :senha where CODIGO = :codigo");
            if (stored.trimmed().isEmpty()) {
                kit::db::execute(tr, update,
                                 {{QStringLiteral("senha"), hashPassword(supportModeDefaultPassword())},
                                  {QStringLiteral("codigo"), key}});
                out.passwordSet = true;
            } else if (!isPasswordHash(stored)) {
                // Kept in clear by an older database: from now on only its hash.
                kit::db::execute(tr, update,
                                 {{QStringLiteral("senha"), hashPassword(stored)}, {QStringLiteral("codigo"), key}});
            }
        }
        tr.commit();
        if (out.passwordSet)
            s.log(QStringLiteral("- Senha Master atualizada."));
    }

    s.progress(35);
    s.status(QStringLiteral("Status: Verificando Chave Primária do Contas a Pagar..."));
    s.log(QStringLiteral("- Verificando Chave Primária do Contas a Pagar."));
    {
        kit::db::Transaction tr(db);
        const QString generator = QStringLiteral("GEN_ContasP_ID");
        // Only the keys above the generator are read (through the key's
        // index), not every payable.
        const qint64 largest =
            kit::db::largestKeyAbove(tr, generator, QStringLiteral("CONTASP"), QStringLiteral("CODIGO"));
        s.log(QStringLiteral("- Verificando Código do Contas a Pagar."));
        // The generator is raised to the largest key, never moved down: a
        // seat already at work may hold the numbers above it in a save not
        // yet committed, and a number once handed out is not handed out
        // again.
        out.generatorRealigned = kit::db::raiseGenerator(tr, generator, largest);
        tr.commit();
    }
    // The tables first: a table of a newer version is there before its key
    // is kept above its rows.
    for (const SchemaUpgradeStep& step : upgradeSchema(db))
        if (!step.applied) {
            s.refused(QStringLiteral("- Atualização do banco não aplicada (%1): %2").arg(step.what, step.refusal));
            if (step.column)
                out.columnsNotChanged << step.what;
        }
    // An index can wait for the next start; a column cannot: the forms read
    // it and write whole values the narrower column would refuse, failing
    // the user's work with the database's error. The start stops instead.
    if (!out.columnsNotChanged.isEmpty()) {
        kit::ui::prompts().error(kColumnsNotChanged.arg(out.columnsNotChanged.join(QStringLiteral(", "))));
        return out;
    }
    keepTableKeysAbove(db);

    s.progress(60);
    s.status(QStringLiteral("Status: Inicialização Completa..."));
    s.log(QStringLiteral("- Inicialização Completa."));
    s.progress(100);
    return out;
}

}  // namespace shell
