/*
 * Reads and writes the job sites of a client in END_OBRA and turns client rows into site fields
 * and billing labels. One table of columns drives the parameters of an insert, the comparison in
 * an alteration and the merge of box texts with whole ones. Texts pass through stored() on their
 * way to END_OBRA, so they are cut to the column's width before they are compared or written. Each
 * write runs in its own transaction and counts only once the commit at its end is reached.
 */
#include "sales/tools/JobSites.h"

#include "schema/Shape.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/report/RowSource.h"

#include <QStringList>

namespace sales {

namespace {

// Null converts to an empty string, so null and empty both give the mark, while a text of blanks
// is kept.
QString orDash(const QVariant& v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QStringLiteral("-.-") : s;
}

QString text(const QVariantMap& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

// The site's columns as the panel names them, each with its parameter.
struct Column {
    const char* name;
    const char* param;
    // A pointer to member lets one loop read or write each field in turn, as f.*c.field.
    QString JobSiteFields::*field;
};

// The parameter names must match the placeholders spelled out in the insert of add(). alter()
// builds its SQL from the column names with numbered parameters, so a new column needs an entry
// here and a place in that insert.
const Column kColumns[] = {
    {"OBRA", "obra", &JobSiteFields::obra},
    {"ENDERECO", "end", &JobSiteFields::endereco},
    {"COMPLEMENTO", "comp", &JobSiteFields::complemento},
    {"BAIRRO", "bai", &JobSiteFields::bairro},
    {"CIDADE", "cid", &JobSiteFields::cidade},
    {"UF", "uf", &JobSiteFields::uf},
    {"TELEFONE", "tel", &JobSiteFields::telefone},
    {"CEP", "cep", &JobSiteFields::cep},
    {"RESPONSAVEL", "resp", &JobSiteFields::responsavel},
    {"EMAIL", "mail", &JobSiteFields::email},
    {"REFERENCIA", "ref", &JobSiteFields::referencia},
};

// A field as END_OBRA keeps it. The panel's boxes take what the client's
// register holds (the client's-address button copies it), and the columns
// hold as much: the width is the table's own, so a box a little wider than
// its column never writes more than the column keeps.
QString stored(const JobSiteFields& f, const Column& c)
{
    // Looked up on the first call and kept for the later ones.
    static const schema::TableShape* table = schema::shapes().table(QStringLiteral("END_OBRA"));
    const schema::ColumnShape* column = table ? table->column(QLatin1String(c.name)) : nullptr;
    const QString& value = f.*c.field;
    // Without a known column or a positive width there is no limit to apply, and the text goes
    // through whole.
    if (!column || column->width <= 0 || value.size() <= column->width)
        return value;
    // With a width of 40, a text of 45 characters is recorded as 45 against 40 and its first 40
    // are returned.
    kit::db::recordCut(
        kit::db::Cut{QStringLiteral("END_OBRA"), QLatin1String(c.name), int(value.size()), column->width});
    return value.left(column->width);
}

QVariantMap jobSiteParams(int client, const JobSiteFields& f)
{
    QVariantMap p{{QStringLiteral("cli"), client}};
    for (const Column& c : kColumns)
        p.insert(QLatin1String(c.param), stored(f, c));
    return p;
}

}  // namespace

JobSiteFields JobSiteFields::fromRow(const QVariantMap& r)
{
    // Filled by position: the order must be that of the members' declaration. All are texts, so
    // the compiler would accept two swapped ones.
    return {text(r, "OBRA"),        text(r, "ENDERECO"), text(r, "COMPLEMENTO"), text(r, "BAIRRO"),
            text(r, "CIDADE"),      text(r, "UF"),       text(r, "TELEFONE"),    text(r, "CEP"),
            text(r, "RESPONSAVEL"), text(r, "EMAIL"),    text(r, "REFERENCIA")};
}

JobSiteFields JobSiteFields::fromClient(const QVariantMap& c)
{
    JobSiteFields f;
    f.obra = text(c, "CLI_NOME");
    const QString street = text(c, "CLI_ENDERECO");
    // "Rua A" with number 12 gives "Rua A, 12"; a null number leaves the street alone, and without
    // a street the number is dropped too.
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

// Called on the typed fields. One that equals what its box showed was not touched and takes the
// whole text; one that differs stays as typed. If the box showed "Rua Lon" for "Rua Longa",
// leaving it alone gives back "Rua Longa".
JobSiteFields JobSiteFields::overWhole(const JobSiteFields& boxes, const JobSiteFields& whole) const
{
    JobSiteFields f = *this;
    for (const Column& c : kColumns)
        if (f.*c.field == boxes.*c.field)
            f.*c.field = whole.*c.field;
    return f;
}

// Tests emptiness alone, so the "-.-" that fromClient puts in for an absent value counts as
// filled. The other six fields may be empty.
bool JobSiteFields::completeForOrder() const
{
    for (const QString* s : {&obra, &endereco, &bairro, &cidade, &uf})
        if (s->isEmpty())
            return false;
    return true;
}

BillingLabels BillingLabels::fromClient(const QVariantMap& c)
{
    // The address labels stay when their values are empty: a row without billing data gives ",
    // Bairro: , Cidade: -".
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
    // Drawn before the insert so that it can be returned. A generator is not rolled back, so a
    // failed insert leaves a gap in the codes.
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

void JobSites::alter(int code, int client, const JobSiteFields& shown, const JobSiteFields& typed) const
{
    // Two updates share this transaction. The first changes nothing but needs the row to exist,
    // which tells a deleted site from one whose fields changed; the second has its own message for
    // that case.
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    // Deleted meanwhile: there is nothing to alter.
    kit::db::updateOne(tr, QStringLiteral("update END_OBRA set CODIGO = CODIGO where CODIGO = :code"),
                       {{QStringLiteral("code"), code}});
    // Only the fields the user changed are written, and only over what they
    // showed: a field another seat changed meanwhile refuses the alteration,
    // and a field left as shown never puts back what that seat replaced.
    QStringList sets{QStringLiteral("CODCLI = :cli")}, asShown;
    QVariantMap p{{QStringLiteral("code"), code}, {QStringLiteral("cli"), client}};
    int i = 0;
    for (const Column& c : kColumns) {
        // Each compared whole, as the column keeps it.
        const QString now = stored(typed, c), was = stored(shown, c);
        // Counted before the skip, so a number belongs to a column's place in the table and not to
        // the count of changes.
        ++i;
        if (now == was)
            continue;
        const QString column = QLatin1String(c.name);
        sets << QStringLiteral("%1 = :n%2").arg(column).arg(i);
        // A null column must match a box shown empty, and in SQL null = '' does not hold.
        asShown << QStringLiteral("coalesce(%1, '') = :o%2").arg(column).arg(i);
        p.insert(QStringLiteral("n%1").arg(i), now);
        p.insert(QStringLiteral("o%1").arg(i), was);
    }
    // CODCLI is in the list from the start, so the statement stays valid when no field changed.
    // With just the telephone altered it reads set CODCLI = :cli, TELEFONE = :n7, with
    // coalesce(TELEFONE, '') = :o7 added to the condition.
    QString sql = QStringLiteral("update END_OBRA set %1 where CODIGO = :code").arg(sets.join(QStringLiteral(", ")));
    if (!asShown.isEmpty())
        sql += QStringLiteral(" and ") + asShown.join(QStringLiteral(" and "));
    kit::db::updateOne(tr, sql, p, kit::db::kRowChangedText);
    tr.commit();
}

QVariantMap JobSites::client(int number) const
{
    kit::db::Transaction tr(db_);
    const QVector<QVariantMap> rows = kit::report::queryRows(
        tr, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :n"), {{QStringLiteral("n"), number}});
    // An unknown number gives an empty map, from which both fromClient functions read empty texts
    // without failing.
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

void JobSites::storeBillingClient(int document, int client) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    // Deleted meanwhile by another seat: refused, nothing is said stored.
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set COD_COLO = :c where CODIGO = :d"),
                       {{QStringLiteral("c"), client}, {QStringLiteral("d"), document}});
    tr.commit();
}

}  // namespace sales
