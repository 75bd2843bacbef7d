#include "finance/costcentres/CostCentres.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "shell/TableKeys.h"

namespace finance::costcentres {

namespace {

// A link counts only while its payable exists: deleting a payable takes its
// links with it, and links left behind by older programs do not lock a
// centre for ever.
const QString kLinked = QStringLiteral(
    "exists (select 1 from PAGARCENTROCUSTO l join CONTASP p on p.CODIGO = l.PAGCODIGO where l.CCUCODIGO = :c)");

// A payable carrying the centre `codigo` and another centre of level
// `nivel`: a payable has one centre per level, so the centre cannot take
// that level while it stands.
void refuseSharedLevel(kit::db::Transaction& tr, int codigo, int nivel)
{
    kit::db::Query q(tr,
                     QStringLiteral("select first 1 p.NOMFOR, p.NUMD, p.PARC, o.CCUDESCRICAO from PAGARCENTROCUSTO l "
                                    "join CONTASP p on p.CODIGO = l.PAGCODIGO "
                                    "join PAGARCENTROCUSTO m on m.PAGCODIGO = l.PAGCODIGO and m.CCUCODIGO <> :c "
                                    "join CENTROCUSTO o on o.CCUCODIGO = m.CCUCODIGO "
                                    "where l.CCUCODIGO = :c and o.CCUNIVEL = :n order by p.CODIGO"));
    q.bind(QStringLiteral("c"), codigo);
    q.bind(QStringLiteral("n"), nivel);
    q.open();
    if (q.eof())
        return;
    throw ledger::Refused(levelTaken(nivel, q.field(0).asString().trimmed(), q.field(1).asString().trimmed(),
                                     q.field(2).asString().trimmed(), q.field(3).asString().trimmed()));
}

}  // namespace

QString levelTaken(int nivel, const QString& fornecedor, const QString& documento, const QString& parcela,
                   const QString& outro)
{
    return QStringLiteral(
               "Não é possível mudar o Nível: a Conta a Pagar de %1 - Documento: %2 - Parcela: %3 "
               "já tem o Centro de Custo %4 no Nível %5...")
        .arg(fornecedor, documento, parcela, outro)
        .arg(nivel);
}

QString requiredField(const QString& caption)
{
    return QStringLiteral("Campo ") + caption + QStringLiteral(", deve ser preenchido obrigatoriamente...");
}

Statement listStatement(const CentreSearch& s)
{
    Statement st;
    st.sql = QStringLiteral("select * from CENTROCUSTO where CCUDESCRICAO like :xDescricao");
    st.params.insert(QStringLiteral("xDescricao"), QString(u'%' + s.descricao + u'%'));
    if (s.kind == Kind::Account) {
        st.sql += QStringLiteral(" and CCUNIVEL = 0 order by CCUDESCRICAO");
        return st;
    }
    if (s.nivel) {
        st.sql += QStringLiteral(" and CCUNIVEL = :xNivel");
        st.params.insert(QStringLiteral("xNivel"), *s.nivel);
    }
    st.sql += QStringLiteral(" and CCUNIVEL >= 1");
    st.sql +=
        s.byDescription ? QStringLiteral(" order by CCUDESCRICAO") : QStringLiteral(" order by CCUNIVEL, CCUDESCRICAO");
    return st;
}

int largestLevel(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    return kit::db::scalar(tr, QStringLiteral("select coalesce(max(CCUNIVEL), 0) from CENTROCUSTO")).toInt();
}

int save(kit::db::Database& db, const Centre& c)
{
    kit::db::Transaction tr(db);
    int key = c.codigo;
    if (key == 0) {
        key = int(shell::takeKey(tr, shell::kCentroCustoKey));
        kit::db::execute(
            tr, QStringLiteral("insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (:c, :d, :n)"),
            {{QStringLiteral("c"), key}, {QStringLiteral("d"), c.descricao}, {QStringLiteral("n"), c.nivel}});
    } else {
        const QVariant before = kit::db::scalar(
            tr, QStringLiteral("select CCUNIVEL from CENTROCUSTO where CCUCODIGO = :c"), {{QStringLiteral("c"), key}});
        // a centre another seat deleted while it was typed is not "saved"
        // into nothing: the dialog stays open with what was typed
        if (kit::db::execute(
                tr, QStringLiteral("update CENTROCUSTO set CCUDESCRICAO = :d, CCUNIVEL = :n where CCUCODIGO = :c"),
                {{QStringLiteral("c"), key}, {QStringLiteral("d"), c.descricao}, {QStringLiteral("n"), c.nivel}}) == 0)
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
        // Checked under the row just written, in this transaction: the
        // reports by level would count such a payable under both centres.
        if (before.toInt() != c.nivel)
            refuseSharedLevel(tr, key, c.nivel);
    }
    tr.commit();
    return key;
}

bool inUse(kit::db::Transaction& tr, int codigo)
{
    return kit::db::scalar(tr, QStringLiteral("select 1 from RDB$DATABASE where ") + kLinked,
                           {{QStringLiteral("c"), codigo}})
               .isNull() == false;
}

bool inUse(kit::db::Database& db, int codigo)
{
    kit::db::Transaction tr(db);
    return inUse(tr, codigo);
}

bool remove(kit::db::Database& db, int codigo)
{
    kit::db::Transaction tr(db);
    // A payable linked by another seat after the question keeps its centre.
    const int n =
        kit::db::execute(tr, QStringLiteral("delete from CENTROCUSTO where CCUCODIGO = :c and not ") + kLinked,
                         {{QStringLiteral("c"), codigo}});
    if (n == 0 && inUse(tr, codigo)) {
        tr.rollback();
        return false;
    }
    tr.commit();
    return true;
}

}  // namespace finance::costcentres
