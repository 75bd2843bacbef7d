// The data module (instance `dm`): the database connection every form uses,
// the queries the newer forms share, the history writer and the connection
// files.
//
// One attachment serves the three roles the shop's program kept apart:
//   - the older forms' connection: each older form opens its own
//     kit::db::Transaction on database() and commits as its rules say;
//   - the shared queries of the newer forms (qrCliente, qrPagar ...), which
//     run on one shared transaction committed after every post or delete
//     (they behave as auto-commit);
//   - the sales document's connection, whose parameters Connect.ini holds
//     (conexaoParams(); it reaches the same database).
#pragma once

#include "kit/db/Database.h"
#include "kit/db/Location.h"
#include "kit/db/Transaction.h"
#include "shell/SharedQuery.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

namespace shell {

class Session;

class Tdm : public QObject {
    Q_OBJECT
public:
    // The program's data module, with a database of its own, opened by
    // DataModuleCreate().
    explicit Tdm(QObject* parent = nullptr);
    // Over a database that is already open (tests, tools).
    explicit Tdm(kit::db::Database& db, QObject* parent = nullptr);
    ~Tdm() override;

    // Start-up: Connect.ini (written after asking for the server when it is
    // missing), CONFIG.INI, and the connection. A database that does not
    // exist yet is created from the schema (first run; on a server, once the
    // user agrees: see FirstRun.h). Throws kit::db::DbError or
    // std::runtime_error with the reason.
    void DataModuleCreate(const QString& folder);

    kit::db::Database& database() { return db_; }
    // The end of the run: what the shared transaction still holds is
    // committed and the connection closed (every other transaction must have
    // ended by then).
    void closeDatabase();
    // The transaction of the shared queries (committed after each post).
    kit::db::Transaction& sharedTransaction() { return shared_; }

    // The next value of a generator, taken at once ("select gen_id(...)").
    int AutoIncremento(const QString& generator);

    // Writes one history row (place, text) for the session user, committed
    // at once. Throws kit::db::DbError (no user in the session, a refused
    // insert).
    void GravaHistorico(const QString& place, const QString& text);
    // The same for a given user code (the session's writer uses it).
    void gravaHistorico(const QString& userCode, const QString& place, const QString& text);

    // The session whose user the history rows carry (set by the Session).
    void attachSession(const Session* s) { session_ = s; }

    // Connect.ini's section name (empty: RUDEROR), the file name of the
    // database its Database value names, and its accepted parameters.
    QString SecaoConexao;
    QString ArquivoBanco;
    const QMap<QString, QString>& conexaoParams() const { return conexaoParams_; }
    // The server part of CONFIG.INI's first line (host empty for a local
    // database file).
    const kit::db::Location& bcoDados() const { return bcoDados_; }

private:
    void setUpSharedQueries();

    std::unique_ptr<kit::db::Database> ownDb_;
    kit::db::Database& db_;
    kit::db::Transaction shared_;
    const Session* session_ = nullptr;
    QMap<QString, QString> conexaoParams_;
    kit::db::Location bcoDados_;

public:
    // ---- shared queries (open, filter and close them from the forms) -----
    SharedQuery qrAux;
    SharedQuery qrCliente;
    SharedQuery qrFornecedor;
    SharedQuery qrCentroCustoConta;
    SharedQuery qrCentroCusto;
    SharedQuery qrTempCentroCusto;
    SharedQuery qrPagar;
    SharedQuery qrPagarCentroCusto;
    SharedQuery qrFormaPgto;
    SharedQuery qrPlanoContas;
    SharedQuery qrServico;
    SharedQuery qrBanco;
    SharedQuery qrReceber;
    SharedQuery qrCA_Caixa;
    SharedQuery qrFuncionario;
    SharedQuery qrCaixa;
    SharedQuery qrContas;
    SharedQuery qrLanDeb;
    SharedQuery qrChequePre;
    SharedQuery qrCheques;
    SharedQuery qrParam;
    SharedQuery qrEmpresa;
    SharedQuery qrHistorico;
    SharedQuery qrCompra;
    SharedQuery qrUsuario;
    SharedQuery qrPessoa;
};

// The data module of the running program (null before it exists).
inline Tdm* dm = nullptr;

}  // namespace shell
