/*
 * Builds the program's data module: one database connection, the queries that share it, and the
 * history writer. The constructor binds the queries to the single transaction shared_, gives them
 * their SQL, hooks and, where they write, their table, and then publishes the object as dm. For a
 * module with its own database, DataModuleCreate has to run next, since it reads the settings
 * files and opens the connection. A post of a new row runs its key hook first and the commit hook
 * afterwards. gravaHistorico works on shared_ too, so its commit or rollback also ends whatever
 * the shared queries have pending there.
 */
#include "shell/Dm.h"

#include "shell/HistoryRow.h"
#include "shell/TableKeys.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "schema/Schema.h"
#include "shell/ConfigFiles.h"
#include "shell/FirstRun.h"
#include "shell/Session.h"
#include "shell/routines/SeatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

using kit::db::DataSet;

// Empty lines that hold places in a query's text. They leave the SQL unchanged but fix the index
// of the lines after them: qrFornecedor has three lines, four blanks and then its order by at
// index 7, counted from 0. Changing a count moves the later lines for code that replaces them by
// index.
QStringList blanks(int n)
{
    return QStringList(n, QString());
}

// The purchase list's query: 29 lines; the list replaces lines 20, 24, 28.
QStringList compraLines()
{
    // The indexes count from 0: the select is 0, the blanks are 1 to 17, "from Compra" is 18 and
    // the join 19. That puts the date condition at 20, the name condition at 21, the next blanks
    // at 22 to 27 (24 is one of them) and the order by at 28.
    QStringList l;
    l << QStringLiteral("select compra.*, pessoa.pesNome") << blanks(17);
    l << QStringLiteral("from Compra")
      << QStringLiteral("left outer join pessoa on pessoa.pesDocumento = compra.pesDocumento")
      << QStringLiteral("where comDataEmissaoNFe between :xDataIni and :xDataFim")
      << QStringLiteral("   and pessoa.pesNome like :xNomePessoa") << blanks(6)
      << QStringLiteral("order by compra.comData");
    return l;
}

// A key given to a new row just before it is posted (never on an edit).
void keySetter(DataSet& ds, std::function<void(DataSet&)> setKey)
{
    // The hook is assigned, not added, so a second keySetter call on the same query replaces the
    // first. Whatever else a new row needs before its post must go into the same setKey, as the
    // registration dates of qrCliente and qrFornecedor do. The state test keeps an edited row from
    // getting a new key, which would cut it off from rows that refer to it.
    ds.beforePost = [setKey = std::move(setKey)](DataSet& d) {
        if (d.state() == DataSet::State::Insert)
            setKey(d);
    };
}

// Tables the shop numbered by their largest key plus one: the key comes from
// the table's generator, kept above the rows already there.
void tableKey(DataSet& ds, const TableKey& key)
{
    // The key description is captured by value because the hook runs long after this call has
    // returned. The number is taken on the query's own transaction, the one the insert then uses.
    keySetter(ds, [key](DataSet& d) { d.setValue(key.column, takeKey(d.transaction(), key)); });
}

// For tables numbered by a generator alone: the next value is used as it comes, without the table
// description that tableKey hands to takeKey. The hook overwrites any key the form has put in a
// new row.
void generatorKey(DataSet& ds, const QString& generator, const QString& key)
{
    keySetter(
        ds, [generator, key](DataSet& d) { d.setValue(key, qint64(kit::db::nextValue(d.transaction(), generator))); });
}

// Rows posted or deleted through a shared query are committed at once.
void autoCommit(DataSet& ds)
{
    // The queries share one transaction, so this ends the pending work of them all, not just that
    // of the query that posted. Code that needs several posts to succeed or fail together can't
    // get that from the shared queries and needs a transaction of its own.
    ds.afterPost = [](DataSet& d) { d.transaction().commitOrUndo(false); };
    ds.afterDelete = [](DataSet& d) { d.transaction().commitOrUndo(false); };
}

}  // namespace

// Delegates to the other constructor with a new database, so both kinds of module are set up by
// the same code.
Tdm::Tdm(QObject* parent) : Tdm(*new kit::db::Database, parent)
{
    // Ownership is taken once the other constructor has finished. A filled ownDb_ is also what
    // tells closeDatabase that the connection is this module's to close; for a database handed in
    // it stays null.
    ownDb_.reset(&db_);
}

// Members are initialised in the order the class declares them, not in the order written here.
// shared_ needs db_ and each query needs shared_, so the declarations must keep that order. No SQL
// line is checked against the database at this point by the module itself, which may still be
// unopened.
Tdm::Tdm(kit::db::Database& db, QObject* parent)
    : QObject(parent),
      db_(db),
      shared_(db),
      qrAux(shared_, {}),
      qrCliente(shared_, {QStringLiteral("select *"), QStringLiteral("from clientes"),
                          QStringLiteral("where cli_nome like :xNome"), QStringLiteral("order by cli_nome")}),
      qrFornecedor(shared_, QStringList{QStringLiteral("select * "), QStringLiteral("from fornecedores"),
                                        QStringLiteral("where Razao like :xRazao")}
                                << blanks(4) << QStringLiteral("order by Razao")),
      qrCentroCustoConta(shared_, {QStringLiteral("select * "), QStringLiteral("from CentroCusto"),
                                   QStringLiteral("where ccuDescricao like :xDescricao"),
                                   QStringLiteral("  and ccuNivel = 0"), QStringLiteral("order by ccuDescricao")}),
      qrCentroCusto(shared_,
                    {QStringLiteral("select * "), QStringLiteral("from CentroCusto"),
                     QStringLiteral("where ccuDescricao like :xDescricao"), QString(),
                     QStringLiteral("  and ccuNivel >= 1"), QStringLiteral("order by ccuNivel, ccuDescricao")}),
      qrTempCentroCusto(shared_, {QStringLiteral("select * "), QStringLiteral("from TempCentroCusto"),
                                  QStringLiteral("where ccuNivel >= 1"), QString(),
                                  QStringLiteral("order by ccuNivel, ccuDescricao")}),
      qrPagar(shared_, QStringList{QStringLiteral("select * "), QStringLiteral("from ContasP"),
                                   QStringLiteral("where dtlan between :xDataIni and :xDataFim")}
                           << blanks(7) << QStringLiteral("order by dtlan")),
      qrPagarCentroCusto(
          shared_, {QStringLiteral("select PagarCentroCusto.pccCodigo, PagarCentroCusto.pagCodigo, "
                                   "PagarCentroCusto.ccuCodigo, CentroCusto.ccuDescricao, CentroCusto.ccuNivel"),
                    QStringLiteral("from PagarCentroCusto"),
                    QStringLiteral("inner join ContasP on PagarCentroCusto.pagCodigo = ContasP.Codigo"),
                    QStringLiteral("inner join CentroCusto on PagarCentroCusto.ccuCodigo = CentroCusto.ccuCodigo"),
                    QStringLiteral("where CentroCusto.ccuNivel > 0"), QStringLiteral("order by CentroCusto.ccuNivel")}),
      qrFormaPgto(shared_,
                  {QStringLiteral("select *"), QStringLiteral("from tabdesh"), QStringLiteral("order by Descri")}),
      qrPlanoContas(shared_,
                    {QStringLiteral("select *"), QStringLiteral("from tabdes"), QStringLiteral("order by Descri")}),
      qrServico(shared_, {QStringLiteral("select *"), QStringLiteral("from Produtos"),
                          QStringLiteral("where Descricao like :xDescricao"), QStringLiteral("  and Linha = '3'"),
                          QStringLiteral("order by Descricao")}),
      qrBanco(shared_, {QStringLiteral("select * "), QStringLiteral("from banco"),
                        QStringLiteral("where banNome like :xBanco"), QStringLiteral("order by banNome")}),
      qrReceber(shared_, QStringList{QStringLiteral("select * "), QStringLiteral("from ContasR"),
                                     QStringLiteral("where Cliente like :xNomeCliente"),
                                     QStringLiteral("  and dtVen between :xDataIni and :xDataFim")}
                             << blanks(6) << QStringLiteral("order by dtVen")),
      qrCA_Caixa(shared_, {QStringLiteral("select * "), QStringLiteral("from CA_CAIXA "),
                           QStringLiteral("where dtAbe = :xData"), QStringLiteral("   and dtFec is null")}),
      qrFuncionario(shared_,
                    {QStringLiteral("select *"), QStringLiteral("from Funcionarios"), QStringLiteral("order by Nome")}),
      qrCaixa(shared_, {QStringLiteral("select * "), QStringLiteral("from caixa")}),
      qrContas(shared_, {QStringLiteral("select * "), QStringLiteral("from contas")}),
      qrLanDeb(shared_,
               {QStringLiteral("select * "), QStringLiteral("from LanDeb"), QStringLiteral("order by Codigo")}),
      qrChequePre(shared_,
                  {QStringLiteral("select * "), QStringLiteral("from PreD"), QStringLiteral("order by Codigo")}),
      qrCheques(shared_, {QStringLiteral("select * "), QStringLiteral("from Cheques")}),
      qrParam(shared_, {QStringLiteral("select *"), QStringLiteral("from param")}),
      qrEmpresa(shared_, {QStringLiteral("select *"), QStringLiteral("from empresa")}),
      qrHistorico(
          shared_,
          {QStringLiteral("select Historico.hisCodigo, Historico.hisData, "),
           QStringLiteral("          Historico.hisLocal, Historico.hisTexto,"),
           QStringLiteral("          Historico.usuCodigo, Usuarios.Nome"), QStringLiteral("from Historico"),
           QStringLiteral("inner join Usuarios on Historico.usuCodigo = Usuarios.Codigo"),
           QStringLiteral("where upper( Historico.hisTexto ) like :xTexto"), QStringLiteral("   "), QStringLiteral(" "),
           QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("order by Historico.hisData")}),
      qrCompra(shared_, compraLines()),
      qrUsuario(shared_,
                {QStringLiteral("select *"), QStringLiteral("from Usuarios"), QStringLiteral("order by Nome")}),
      qrPessoa(shared_, QStringList{QStringLiteral("select * "), QStringLiteral("from Pessoa")}
                            << blanks(7) << QStringLiteral("order by pesNome"))
{
    // The hooks are in place before dm is set, so code that goes through dm finds the queries
    // complete. If a second module is built, dm moves to it.
    setUpSharedQueries();
    dm = this;
}

Tdm::~Tdm()
{
    // Only the module that dm points to clears it; destroying an earlier one leaves a later one
    // published.
    if (dm == this)
        dm = nullptr;
    // members go in reverse order: the queries, then the shared transaction,
    // then (declared first) the database this module owns
}

void Tdm::closeDatabase()
{
    // The commit has to come before the close, while the connection that carries the transaction
    // is still open. It runs for a borrowed database as well.
    shared_.commit();
    // a database handed in (tests, tools) is its owner's to close
    if (ownDb_)
        db_.close();
}

void Tdm::setUpSharedQueries()
{
    // The update table names where edits go and the column that identifies the row. Queries that
    // get no key hook in this method, such as qrServico, qrBanco and qrPessoa, rely on the
    // inserting code or the database for the key of a new row.
    qrCliente.setUpdateTable(QStringLiteral("CLIENTES"), {QStringLiteral("CLI_NUMERO")});
    // Key and registration date share one hook because the query holds only one beforePost. The
    // date is filled in only when the field is null, so a date entered by hand is kept; an edit
    // never reaches this code.
    keySetter(qrCliente, [](DataSet& d) {
        d.setValue(kClientesKey.column, takeKey(d.transaction(), kClientesKey));
        if (d.field(QStringLiteral("CLI_DATA_CADASTRO")).isNull())
            d.setValue(QStringLiteral("CLI_DATA_CADASTRO"), QDate::currentDate());
    });

    qrFornecedor.setUpdateTable(QStringLiteral("FORNECEDORES"), {QStringLiteral("CODIGO")});
    // Works as for qrCliente: a new key each time, today's date only when DTCAD is still null.
    keySetter(qrFornecedor, [](DataSet& d) {
        d.setValue(kFornecedoresKey.column, takeKey(d.transaction(), kFornecedoresKey));
        if (d.field(QStringLiteral("DTCAD")).isNull())
            d.setValue(QStringLiteral("DTCAD"), QDate::currentDate());
    });

    // Both queries write CENTROCUSTO and differ in the rows they show: ccuNivel = 0 in the first,
    // 1 and above in the second. They must draw from the same key, or a row added through one
    // could get the number of a row added through the other.
    for (SharedQuery* q : {&qrCentroCustoConta, &qrCentroCusto}) {
        q->setUpdateTable(QStringLiteral("CENTROCUSTO"), {QStringLiteral("CCUCODIGO")});
        tableKey(*q, kCentroCustoKey);
    }
    // This table gets no key hook, unlike CENTROCUSTO: the CCUCODIGO of a new row is not chosen
    // here.
    qrTempCentroCusto.setUpdateTable(QStringLiteral("TEMPCENTROCUSTO"), {QStringLiteral("CCUCODIGO")});

    qrPagar.setUpdateTable(QStringLiteral("CONTASP"), {QStringLiteral("CODIGO")});
    generatorKey(qrPagar, QStringLiteral("GEN_CONTASP_ID"), QStringLiteral("CODIGO"));

    // The select joins three tables, but only PAGARCENTROCUSTO is written. Its key PCCCODIGO is in
    // the select list, which lets an edit find its row.
    qrPagarCentroCusto.setUpdateTable(QStringLiteral("PAGARCENTROCUSTO"), {QStringLiteral("PCCCODIGO")});
    tableKey(qrPagarCentroCusto, kPagarCentroCustoKey);

    qrFormaPgto.setUpdateTable(QStringLiteral("TABDESH"), {QStringLiteral("CODIGO")});
    tableKey(qrFormaPgto, kFormaPgtoKey);
    qrPlanoContas.setUpdateTable(QStringLiteral("TABDES"), {QStringLiteral("CODIGO")});
    tableKey(qrPlanoContas, kPlanoContasKey);

    qrServico.setUpdateTable(QStringLiteral("PRODUTOS"), {QStringLiteral("CODIGO")});
    qrBanco.setUpdateTable(QStringLiteral("BANCO"), {QStringLiteral("BANCODIGO")});
    qrReceber.setUpdateTable(QStringLiteral("CONTASR"), {QStringLiteral("CODIGO")});
    qrFuncionario.setUpdateTable(QStringLiteral("FUNCIONARIOS"), {QStringLiteral("CODIGO")});

    qrCaixa.setUpdateTable(QStringLiteral("CAIXA"), {QStringLiteral("CODIGO")});
    generatorKey(qrCaixa, QStringLiteral("GEN_CAIXA_ID"), QStringLiteral("CODIGO"));
    qrContas.setUpdateTable(QStringLiteral("CONTAS"), {QStringLiteral("CONTA")});
    qrLanDeb.setUpdateTable(QStringLiteral("LANDEB"), {QStringLiteral("CODIGO")});
    generatorKey(qrLanDeb, QStringLiteral("GEN_LANDEB_ID"), QStringLiteral("CODIGO"));
    qrChequePre.setUpdateTable(QStringLiteral("PRED"), {QStringLiteral("CODIGO")});
    generatorKey(qrChequePre, QStringLiteral("GEN_PRED_ID"), QStringLiteral("CODIGO"));
    qrCheques.setUpdateTable(QStringLiteral("CHEQUES"), {QStringLiteral("CODIGO")});
    qrParam.setUpdateTable(QStringLiteral("PARAM"), {QStringLiteral("CODIGO")});
    // qrEmpresa, qrCA_Caixa and qrAux are read only

    qrHistorico.setUpdateTable(QStringLiteral("HISTORICO"), {QStringLiteral("HISCODIGO")});
    // The select also brings Usuarios.Nome from the joined table; the key and the update table
    // concern HISTORICO alone.
    tableKey(qrHistorico, kHistoricoKey);

    qrCompra.setUpdateTable(QStringLiteral("COMPRA"), {QStringLiteral("COMCODIGO")});
    tableKey(qrCompra, kCompraKey);

    qrUsuario.setUpdateTable(QStringLiteral("USUARIOS"), {QStringLiteral("CODIGO")});
    qrPessoa.setUpdateTable(QStringLiteral("PESSOA"), {QStringLiteral("PESDOCUMENTO")});

    // Each shared query is listed, the read-only ones too, where the hooks simply have no post to
    // follow. A new shared query must be added here: otherwise its posts would stay pending on
    // shared_ until another query, a history row or closeDatabase commits them.
    for (SharedQuery* q : {&qrAux,         &qrCliente,         &qrFornecedor,  &qrCentroCustoConta,
                           &qrCentroCusto, &qrTempCentroCusto, &qrPagar,       &qrPagarCentroCusto,
                           &qrFormaPgto,   &qrPlanoContas,     &qrServico,     &qrBanco,
                           &qrReceber,     &qrCA_Caixa,        &qrFuncionario, &qrCaixa,
                           &qrContas,      &qrLanDeb,          &qrChequePre,   &qrCheques,
                           &qrParam,       &qrEmpresa,         &qrHistorico,   &qrCompra,
                           &qrUsuario,     &qrPessoa})
        autoCommit(*q);
}

void Tdm::DataModuleCreate(const QString& folder)
{
    // The seat's own settings file shows every value that can be changed
    // from the first start on.
    seat::writeDefaults();
    // A missing CONFIG.INI gives an empty optional and is not an error yet. Connect.ini is still
    // handled and its parameters stored before the check further down throws.
    const std::optional<ConfigIni> config = readConfigIni(folder);
    // SecaoConexao has to be set before this method is called to have an effect; left empty, the
    // default section is read.
    const QString section = SecaoConexao.isEmpty() ? kConexaoSection : SecaoConexao;

    // First run: the sales-document connection's file, naming the database
    // that CONFIG.INI names.
    const bool firstStart = !QFileInfo::exists(connectIniPath(folder));
    ensureConnectIni(folder, SecaoConexao, config);
    // Read back from disk even when the file was only just written, so a first start and a later
    // one get their parameters the same way.
    const ConnectIni conexao = readConnectIni(connectIniPath(folder), section);
    conexaoParams_ = conexao.params;
    if (!conexao.ignoredKeys.isEmpty())
        qWarning("Connect.ini: chaves desconhecidas ignoradas: %s",
                 qPrintable(conexao.ignoredKeys.join(QStringLiteral(", "))));
    // Keeps the last part of the path only: a Database value of "/dados/loja.fdb" gives
    // "loja.fdb".
    ArquivoBanco = QFileInfo(QDir::fromNativeSeparators(conexaoParams_.value(QStringLiteral("Database")))).fileName();

    if (!config)
        throw kit::db::DbError(QStringLiteral("Arquivo CONFIG.INI não encontrado na pasta do programa."));
    // Stored before the connection is tried, so bcoDados() names the configured place even if
    // opening fails.
    bcoDados_ = kit::db::Location::parse(config->location);
    // firstStart was worked out before ensureConnectIni, which may create the very file it tests.
    // Tested here instead, a first start could look like a later one and the user would be asked
    // about creating the database.
    openOrCreateDatabase(db_, *config, firstStart);
}

int Tdm::AutoIncremento(const QString& generator)
{
    // A transaction of its own keeps this commit away from the pending work on shared_. Generators
    // stand outside transaction control in Firebird, so a number taken is used up even if the
    // caller never stores it; gaps are normal.
    kit::db::Transaction tr(db_);
    const auto value = kit::db::nextValue(tr, generator);
    tr.commit();
    return int(value);
}

void Tdm::GravaHistorico(const QString& place, const QString& text)
{
    // No session and a session without a user code are treated alike: the call throws before the
    // database is touched.
    const QString user = session_ ? session_->historyUserCode() : QString();
    if (user.isEmpty())
        throw kit::db::DbError(QStringLiteral("Nenhum usuário na sessão: o histórico não pode ser gravado."));
    gravaHistorico(user, place, text);
}

void Tdm::gravaHistorico(const QString& userCode, const QString& place, const QString& text)
{
    try {
        // Row and commit are in one try block, so a refused insert and a failed commit both end in
        // the rollback.
        writeHistoryRow(shared_, userCode, place, text);
        shared_.commit();
    } catch (...) {
        // Leaves shared_ without the failed row, so the next post by a shared query can't commit
        // it. Anything else pending on shared_ is undone with it. The caller still gets the
        // original exception.
        shared_.rollback();
        throw;
    }
}

}  // namespace shell
