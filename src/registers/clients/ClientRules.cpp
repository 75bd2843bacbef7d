/*
 * Holds the client rules as free functions. Some judge a text or a row without the database,
 * others query or lock inside the transaction the caller passes, and the rest fill columns or
 * compose history texts. Rows are only filled here, so saving them stays with the caller. The two
 * CEP look-ups are layered: the newer dialog's tests for missing digits first, then hands over to
 * consultaCep, which checks the shape before the shell's look-up runs.
 */
#include "registers/clients/ClientRules.h"

#include "registers/clients/TaxNumberBox.h"
#include "registers/pattern/History.h"
#include "registers/pattern/RowHold.h"

#include "kit/db/Query.h"
#include "kit/ui/Prompts.h"
#include "shell/routines/DocumentChecks.h"

namespace registers::clients {

using kit::db::DataSet;

namespace {

QString text(const DataSet& row, const QString& field)
{
    return row.field(field).asString();
}

}  // namespace

std::optional<TypeLook> typeLook(const QString& typeText)
{
    // Blanks around the code do not matter: " 1 " is still a person.
    const QString t = typeText.trimmed();
    // In a Qt input mask, 0 allows a digit without demanding it and ";_" shows the gaps as
    // underscores, so the mask alone does not stop a half-typed number.
    if (t == QLatin1String("1"))
        return TypeLook{QStringLiteral("Nome"), QStringLiteral("CPF:"), QStringLiteral("RG:"),
                        QStringLiteral("000.000.000-00;_"), true};
    if (t == QLatin1String("2"))
        return TypeLook{QStringLiteral("Razão Soc."), QStringLiteral("CNPJ:"), QStringLiteral("Insc.:"),
                        QStringLiteral("00.000.000/0000-00;_"), false};
    return std::nullopt;
}

QString saveRefusal(const DataSet& row)
{
    if (taxBoxEmpty(text(row, QStringLiteral("CLI_CPF"))))
        return QStringLiteral("É obrigatório informar o CPF/CNPJ");
    // A missing street is reported only after both CEP checks. A row holding just the tax number
    // is thus asked for the client's CEP first, and the billing street is demanded only once there
    // is a street.
    const bool street = !text(row, QStringLiteral("CLI_ENDERECO")).isEmpty();
    if (street && text(row, QStringLiteral("CLI_END_COB")).isEmpty())
        return QStringLiteral("É obrigatório informar o endereço de entrega");
    if (text(row, QStringLiteral("CLI_CEP")).isEmpty())
        return QStringLiteral("É obrigatório informar o CEP no endereço do cliente");
    if (text(row, QStringLiteral("CLI_CEP_COB")).isEmpty())
        return QStringLiteral("É obrigatório informar o CEP no endereço de cobrança");
    if (!street)
        return QStringLiteral("É obrigatório informar o endeereço");
    if (text(row, QStringLiteral("CLI_TELEFONE")).isEmpty())
        return QStringLiteral("É obrigatório informar o telefone");
    return {};
}

bool cepWellTyped(const QString& cep)
{
    // Only length and hyphen are tested, not digits: "12345678" and "12345-678" pass, "1234-5678"
    // fails because its hyphen is at index 4, and eight letters pass.
    if (cep.size() == 8)
        return !cep.contains(u'-');
    return cep.size() == 9 && cep.indexOf(u'-') == 5 && cep.count(u'-') == 1;
}

std::optional<shell::LookupOutcome> consultaCep(const QString& cep, shell::TResultCEP& found)
{
    if (!cepWellTyped(cep)) {
        kit::ui::prompts().information(kCepBadlyTyped);
        return std::nullopt;
    }
    return shell::consultaCEP(cep, found);
}

std::optional<shell::LookupOutcome> consultaCepOfNewerDialog(const QString& cep, shell::TResultCEP& found)
{
    // The search wants digits: an empty box is told so rather than how to
    // type the hyphen, and so is a CEP of blanks or letters of the right size.
    if (cep.trimmed().isEmpty() || (cepWellTyped(cep) && shell::soNumeros(cep).isEmpty())) {
        kit::ui::prompts().error(kCepRequired);
        return std::nullopt;
    }
    // A partly typed CEP such as "1234" is neither empty nor well typed, so it arrives here and
    // gets the message about the hyphen.
    return consultaCep(cep, found);
}

void copyAddressToBilling(DataSet& row, BillingStreet how)
{
    QString street =
        text(row, QStringLiteral("CLI_ENDERECO")) + QStringLiteral(", ") + text(row, QStringLiteral("CLI_NUM"));
    const QString complement = text(row, QStringLiteral("CLI_COMPLEMENTO"));
    // "Rua A", "10" and "Sala 2" give "Rua A, 10, Sala 2" here and "Rua A, 10" without the
    // complement; a blank complement adds no trailing comma.
    if (how == BillingStreet::WithComplement && !complement.trimmed().isEmpty())
        street += QStringLiteral(", ") + complement;
    row.setValue(QStringLiteral("CLI_END_COB"), street);
    row.setValue(QStringLiteral("CLI_BAIRRO_COB"), row.value(QStringLiteral("CLI_BAIRRO")));
    row.setValue(QStringLiteral("CLI_CIDADE_COB"), row.value(QStringLiteral("CLI_CIDADE")));
    row.setValue(QStringLiteral("CLI_UF_COB"), row.value(QStringLiteral("CLI_UF")));
    row.setValue(QStringLiteral("CLI_CEP_COB"), row.value(QStringLiteral("CLI_CEP")));
}

// RDB$DATABASE is Firebird's one-row system table, so the query yields a single 1 or no row at
// all, and a null scalar means no document was found.
bool hasMovement(kit::db::Transaction& tr, qint64 clientNumber)
{
    // A document sent to the dead archive comes back whole when restored,
    // with its receivables and commissions, which stayed: it names the
    // client as a live one does.
    return !kit::db::scalar(tr,
                            QStringLiteral("select first 1 1 from RDB$DATABASE "
                                           "where exists (select 1 from MOVIMENTO where CODCLI = :c) "
                                           "or exists (select 1 from MOVIMENTO_M where CODCLI = :c)"),
                            {{QStringLiteral("c"), QString::number(clientNumber)}})
                .isNull();
}

bool takeClientForDocument(kit::db::Transaction& tr, qint64 clientNumber)
{
    // The order matters: || stops at the first document found, so holdRow runs only for a client
    // without any.
    return hasMovement(tr, clientNumber) ||
           holdRow(tr, QStringLiteral("CLIENTES"), QStringLiteral("CLI_NUMERO"), clientNumber);
}

std::optional<QString> holderOf(kit::db::Transaction& tr, const QString& taxNumber)
{
    // The match is on the exact text, so the caller must pass the number in its stored form. If
    // several clients share it, the first by CLI_NUMERO is named.
    kit::db::Query q(tr, QStringLiteral("select CLI_NOME from CLIENTES where CLI_CPF = :cpf "
                                        "order by CLI_NUMERO"));
    q.bind(QStringLiteral("cpf"), taxNumber);
    q.open();
    // No value means no holder, which keeps that case apart from a holder whose name is empty.
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("CLI_NOME")).asString();
}

QString insertedText(const QString& number, const QString& name)
{
    return historyText(QStringLiteral("Inclusão no cadastro de clientes - Cliente Incluído: "), number, name);
}

QString alteredText(const QString& number, const QString& name)
{
    return historyText(QStringLiteral("Alteração no cadastro de clientes - Cliente Alterado: "), number, name);
}

QString deletedText(const QString& number, const QString& name)
{
    return historyText(QStringLiteral("Exclusão no cadastro de clientes - Cliente Excluído: "), number, name);
}

void prefillWorkSite(DataSet& site, const DataSet& client)
{
    // This links the site to its client: kWorkSitesSql lists sites by CODCLI.
    site.setValue(QStringLiteral("CODCLI"), client.value(QStringLiteral("CLI_NUMERO")));
    site.setValue(QStringLiteral("OBRA"), client.value(QStringLiteral("CLI_NOME")));
    site.setValue(QStringLiteral("ENDERECO"), client.value(QStringLiteral("CLI_ENDERECO")));
    site.setValue(QStringLiteral("COMPLEMENTO"), client.value(QStringLiteral("CLI_COMPLEMENTO")));
    // These columns have the same name in both tables apart from the prefix, so CEP is filled from
    // CLI_CEP; a column named differently needs its own line above.
    for (const char* c : {"BAIRRO", "CIDADE", "UF", "TELEFONE", "CELULAR", "CEP"})
        site.setValue(QLatin1String(c), client.value(QStringLiteral("CLI_") + QLatin1String(c)));
}

}  // namespace registers::clients
