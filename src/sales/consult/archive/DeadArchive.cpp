#include "sales/consult/archive/DeadArchive.h"

#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "registers/pattern/RowHold.h"

#include <optional>
#include <set>
#include <vector>

namespace sales::consult {

namespace {

// Every column of `source` (CODG, the archive's own row key, aside), in the
// target's order. A target without one of them (a database whose start could
// not yet add it) refuses the move: the document would come back without
// its value.
QString copiedColumns(kit::db::Transaction& tr, const QString& target, const QString& source)
{
    kit::db::Query q(tr, QStringLiteral("select trim(s.RDB$FIELD_NAME), t.RDB$FIELD_POSITION "
                                        "from RDB$RELATION_FIELDS s "
                                        "left join RDB$RELATION_FIELDS t on t.RDB$RELATION_NAME = :target "
                                        "and t.RDB$FIELD_NAME = s.RDB$FIELD_NAME "
                                        "where s.RDB$RELATION_NAME = :source and s.RDB$FIELD_NAME <> 'CODG' "
                                        "order by t.RDB$FIELD_POSITION, s.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("target"), target).bind(QStringLiteral("source"), source);
    QStringList columns;
    for (q.open(); !q.eof(); q.next()) {
        const QString column = q.field(0).asString();
        if (q.field(1).isNull())
            throw kit::db::DbError(QStringLiteral("A tabela %1 não tem a coluna %2: nada foi movido. Feche o sistema "
                                                  "nas outras estações e abra-o de novo para atualizar o banco de "
                                                  "dados.")
                                       .arg(target, column));
        columns << kit::db::checkedIdentifier(column);
    }
    return columns.join(QStringLiteral(", "));
}

struct ArchiveDocument {
    int key = 0;     // CODIGO of a live header, CODG of an archived one
    int codigo = 0;  // the document's number, which its items carry
    QString client;  // CODCLI, the client's number as text
};

// The client and the products an archived document names, taken in the
// restore's transaction before it comes back: a delete of one of them at
// another seat waits for the restore and then finds the document live. One
// already gone (deleted while only the archive named it, before its
// register looked there) refuses the restore: the document would come back
// naming nobody, and its sale, receivables and commissions with it.
// Taken by their rows alone: the register's "is it named?" answers yes for
// the very document being restored, and would let a gone one through.
class ArchivedNames {
public:
    explicit ArchivedNames(kit::db::Transaction& tr)
        : tr_(tr),
          products_(tr, QStringLiteral("select distinct trim(COD_PRODUTO) from MOVIMENTO1_M "
                                       "where N_VENDAS = :c and COD_PRODUTO is not null"))
    {}
    void takeOrRefuse(const ArchiveDocument& d)
    {
        QStringList gone;
        bool numeric = false;
        const qint64 client = d.client.trimmed().toLongLong(&numeric);
        if (numeric && !registers::holdRow(tr_, QStringLiteral("CLIENTES"), QStringLiteral("CLI_NUMERO"), client))
            gone << QStringLiteral("cliente %1").arg(client);
        std::set<qint64> codes;
        products_.bind(QStringLiteral("c"), d.codigo);
        for (products_.open(); !products_.eof(); products_.next()) {
            const qint64 code = products_.field(0).asString().toLongLong(&numeric);
            if (numeric)
                codes.insert(code);
        }
        products_.close();
        for (qint64 code : codes)
            if (!registers::holdRow(tr_, QStringLiteral("PRODUTOS"), QStringLiteral("CODIGO"), code))
                gone << QStringLiteral("produto %1").arg(code);
        if (!gone.isEmpty())
            throw kit::db::DbError(restoreRefusedText(d.codigo, gone));
    }

private:
    kit::db::Transaction& tr_;
    kit::db::Query products_;
};

// The statements that move documents one way, prepared once per command.
class DocumentMover {
public:
    DocumentMover(kit::db::Transaction& tr, bool send)
        : lock_(tr), copyHeader_(tr), copyItems_(tr), deleteItems_(tr), deleteHeader_(tr)
    {
        const QString live = QStringLiteral("MOVIMENTO"), liveItems = QStringLiteral("MOVIMENTO1");
        const QString dead = QStringLiteral("MOVIMENTO_M"), deadItems = QStringLiteral("MOVIMENTO1_M");
        const QString from = send ? live : dead, fromItems = send ? liveItems : deadItems;
        const QString to = send ? dead : live, toItems = send ? deadItems : liveItems;
        const QString key = send ? QStringLiteral("CODIGO") : QStringLiteral("CODG");
        const QString headerCols = copiedColumns(tr, to, from), itemCols = copiedColumns(tr, toItems, fromItems);
        // A new archive row takes a new CODG; a restored one its own number.
        const QString newHeaderKey = send ? QStringLiteral("CODG, ") : QString();
        const QString newHeaderValue = send ? QStringLiteral("gen_id(GEN_MOVIMENTO_M_ID, 1), ") : QString();
        const QString newItemValue = send ? QStringLiteral("gen_id(GEN_MOVIMENTO1_M_ID, 1), ") : QString();
        // The document is held against another seat from its copy to its
        // deletion, and one gone meanwhile is noticed.
        lock_.setSql(QStringLiteral("select CODIGO, NOMCLI, CODCLI from %1 where %2 = :k with lock").arg(from, key));
        copyHeader_.setSql(QStringLiteral("insert into %1 (%2%3) select %4%3 from %5 where %6 = :k")
                               .arg(to, newHeaderKey, headerCols, newHeaderValue, from, key));
        copyItems_.setSql(QStringLiteral("insert into %1 (%2%3) select %4%3 from %5 where N_VENDAS = :c "
                                         "order by I_VENDAS")
                              .arg(toItems, newHeaderKey, itemCols, newItemValue, fromItems));
        deleteItems_.setSql(QStringLiteral("delete from %1 where N_VENDAS = :c").arg(fromItems));
        deleteHeader_.setSql(QStringLiteral("delete from %1 where %2 = :k").arg(from, key));
    }

    ArchiveDocument take(int key, QString* client = nullptr)
    {
        lock_.bind(QStringLiteral("k"), key);
        lock_.open();
        if (lock_.eof())
            throw kit::db::RowChangedError(kit::db::kRowGoneText);
        ArchiveDocument d{key, lock_.field(0).asInt(), lock_.field(2).asString()};
        if (client)
            *client = lock_.field(1).asString();
        lock_.close();
        return d;
    }
    void copy(const ArchiveDocument& d)
    {
        copyHeader_.bind(QStringLiteral("k"), d.key).exec();
        copyItems_.bind(QStringLiteral("c"), d.codigo).exec();
    }
    void remove(const ArchiveDocument& d)
    {
        deleteItems_.bind(QStringLiteral("c"), d.codigo).exec();
        deleteHeader_.bind(QStringLiteral("k"), d.key).exec();
    }

private:
    kit::db::Query lock_, copyHeader_, copyItems_, deleteItems_, deleteHeader_;
};

QString day(const QDateTime& when)
{
    return when.date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString restoreRefusedText(int codigo, const QStringList& gone)
{
    return QStringLiteral(
               "O Orçamento/Pedido N° %1 não pode ser restaurado, pois cita o que não está mais "
               "cadastrado: %2. Nada foi restaurado.")
        .arg(codigo)
        .arg(gone.join(QStringLiteral(", ")));
}

void DeadArchive::sendOne(int codigo, const QDateTime& when)
{
    move(Way::Send, {codigo}, true, when);
}

void DeadArchive::sendAll(const QVector<int>& codigos, const QDateTime& when)
{
    move(Way::Send, codigos, false, when);
}

void DeadArchive::restoreOne(int codg, const QDateTime& when)
{
    move(Way::Restore, {codg}, true, when);
}

void DeadArchive::restoreAll(const QVector<int>& codgs, const QDateTime& when)
{
    move(Way::Restore, codgs, false, when);
}

void DeadArchive::move(Way way, const QVector<int>& keys, bool single, const QDateTime& when)
{
    if (keys.isEmpty())
        return;
    const bool send = way == Way::Send;
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    tr.start();
    DocumentMover mover(tr, send);
    std::optional<ArchivedNames> names;
    if (!send)
        names.emplace(tr);
    std::vector<ArchiveDocument> docs;
    docs.reserve(keys.size());
    QString client;
    for (int key : keys) {
        docs.push_back(mover.take(key, single ? &client : nullptr));
        if (names)
            names->takeOrRefuse(docs.back());
        mover.copy(docs.back());
    }
    // Deleted only once every document is copied.
    for (const ArchiveDocument& d : docs)
        mover.remove(d);

    QString header, action;
    if (single) {
        header = send ? shell::audit::kExportacaoArquivoMorto : shell::audit::kRestauracaoOrcamentos;
        action = (send ? QStringLiteral(" - EXPORTAÇÃO DO ORÇAMENTO/PEDIDO N° ")
                       : QStringLiteral(" - RESTAURAÇÃO DO ORÇAMENTO/PEDIDO N° ")) +
                 QString::number(docs.front().codigo) + QStringLiteral("-") + client + QStringLiteral("   EM ") +
                 day(when);
    } else if (send) {
        header = shell::audit::kExportacaoArquivoMorto;
        action = QStringLiteral(" - EXPORTAÇÃO DOS ORÇAMENTO/PEDIDO SELECIONADOS EM") + day(when);
    } else {
        header = shell::audit::kRestauracaoSelecionados;
        action = QStringLiteral(" - RESTAURAÇÃO DE TODOS OS ORÇAMENTOS/PEDIDOS SELECIONADOS    EM ") + day(when);
    }
    shell::appendAuditEntry(tr, shell::AuditUser{ctx_.userCode, ctx_.userName}, header, action, when);
    tr.commit();
}

}  // namespace sales::consult
