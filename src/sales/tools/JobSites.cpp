#include "sales/tools/JobSites.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace sales {

namespace {

QString orDash(const QVariant& v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QStringLiteral("-.-") : s;
}

QString text(const QVariantMap& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

QVariantMap jobSiteParams(int client, const JobSiteFields& f)
{
    // The columns are narrower than the panel lets type in places: the
    // column's width holds.
    return {{QStringLiteral("cli"), client},
            {QStringLiteral("obra"), f.obra.left(60)},
            {QStringLiteral("end"), f.endereco.left(90)},
            {QStringLiteral("comp"), f.complemento.left(30)},
            {QStringLiteral("bai"), f.bairro.left(40)},
            {QStringLiteral("cid"), f.cidade.left(40)},
            {QStringLiteral("uf"), f.uf.left(2)},
            {QStringLiteral("tel"), f.telefone.left(20)},
            {QStringLiteral("cep"), f.cep.left(10)},
            {QStringLiteral("resp"), f.responsavel.left(60)},
            {QStringLiteral("mail"), f.email.left(60)},
            {QStringLiteral("ref"), f.referencia.left(60)}};
}

}  // namespace

JobSiteFields JobSiteFields::fromRow(const QVariantMap& r)
{
    return {text(r, "OBRA"),        text(r, "ENDERECO"), text(r, "COMPLEMENTO"), text(r, "BAIRRO"),
            text(r, "CIDADE"),      text(r, "UF"),       text(r, "TELEFONE"),    text(r, "CEP"),
            text(r, "RESPONSAVEL"), text(r, "EMAIL"),    text(r, "REFERENCIA")};
}

JobSiteFields JobSiteFields::fromClient(const QVariantMap& c)
{
    JobSiteFields f;
    f.obra = text(c, "CLI_NOME");
    const QString street = text(c, "CLI_ENDERECO");
    const QVariant number = c.value(QStringLiteral("CLI_NUM"));
    if (street.isEmpty())
        f.endereco = QStringLiteral("-.-");
    else
        f.endereco = number.isNull() ? street : street + QStringLiteral(", ") + number.toString();
    f.complemento = orDash(c.value(QStringLiteral("CLI_COMPLEMENTO")));
    f.bairro = orDash(c.value(QStringLiteral("CLI_BAIRRO")));
    f.cidade = orDash(c.value(QStringLiteral("CLI_CIDADE")));
    f.cep = orDash(c.value(QStringLiteral("CLI_CEP")));
    f.uf = orDash(c.value(QStringLiteral("CLI_UF")));
    f.telefone = orDash(c.value(QStringLiteral("CLI_TELEFONE")));
    f.email = orDash(c.value(QStringLiteral("CLI_EMAIL")));
    f.referencia = orDash(c.value(QStringLiteral("CLI_REFERENCIA")));
    f.responsavel = QStringLiteral("-.-");
    return f;
}

bool JobSiteFields::completeForOrder() const
{
    for (const QString* s : {&obra, &endereco, &bairro, &cidade, &uf})
        if (s->isEmpty())
            return false;
    return true;
}

BillingLabels BillingLabels::fromClient(const QVariantMap& c)
{
    return {text(c, "CLI_NUMERO"),
            text(c, "CLI_NOME"),
            text(c, "CLI_END_COB") + QStringLiteral(", Bairro: ") + text(c, "CLI_BAIRRO_COB") +
                QStringLiteral(", Cidade: ") + text(c, "CLI_CIDADE_COB") + u'-' + text(c, "CLI_UF_COB"),
            text(c, "CLI_CEP_COB"),
            text(c, "CLI_TELEFONE"),
            text(c, "CLI_CPF")};
}

QVector<QVariantMap> JobSites::ofClient(int client) const
{
    kit::db::Transaction tr(db_);
    return kit::report::queryRows(tr, QStringLiteral("select * from END_OBRA where CODCLI = :c order by OBRA"),
                                  {{QStringLiteral("c"), client}});
}

int JobSites::add(int client, const JobSiteFields& f) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const int code = int(kit::db::nextValue(tr, QStringLiteral("GEN_END_OBRA_ID")));
    QVariantMap p = jobSiteParams(client, f);
    p.insert(QStringLiteral("code"), code);
    kit::db::execute(
        tr,
        QStringLiteral("insert into END_OBRA (CODIGO, CODCLI, OBRA, ENDERECO, COMPLEMENTO, BAIRRO, CIDADE, "
                       "UF, TELEFONE, CEP, RESPONSAVEL, EMAIL, REFERENCIA) values (:code, :cli, :obra, "
                       ":end, :comp, :bai, :cid, :uf, :tel, :cep, :resp, :mail, :ref)"),
        p);
    tr.commit();
    return code;
}

void JobSites::alter(int code, int client, const JobSiteFields& f) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    QVariantMap p = jobSiteParams(client, f);
    p.insert(QStringLiteral("code"), code);
    kit::db::execute(tr,
                     QStringLiteral("update END_OBRA set CODCLI = :cli, OBRA = :obra, ENDERECO = :end, COMPLEMENTO = "
                                    ":comp, BAIRRO = :bai, CIDADE = :cid, UF = :uf, TELEFONE = :tel, CEP = :cep, "
                                    "RESPONSAVEL = :resp, EMAIL = :mail, REFERENCIA = :ref where CODIGO = :code"),
                     p);
    tr.commit();
}

QVariantMap JobSites::client(int number) const
{
    kit::db::Transaction tr(db_);
    const QVector<QVariantMap> rows = kit::report::queryRows(
        tr, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :n"), {{QStringLiteral("n"), number}});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

void JobSites::storeBillingClient(int document, int client) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO set COD_COLO = :c where CODIGO = :d"),
                     {{QStringLiteral("c"), client}, {QStringLiteral("d"), document}});
    tr.commit();
}

}  // namespace sales
