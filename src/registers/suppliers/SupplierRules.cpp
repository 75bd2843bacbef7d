/*
 * Holds the suppliers' queries, checks and message texts. The functions keep no state: queries run
 * in the transaction the caller hands in, and the checks return a refusal or a text instead of
 * showing it. For the newer dialog's save, newerSaveRefusal picks the reason and refusalText words
 * it; cnpjLookupRefusal comes before a CNPJ look-up and applyCnpj writes what was found.
 */
#include "registers/suppliers/SupplierRules.h"

#include "registers/pattern/RowHold.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "shell/routines/DocumentChecks.h"
#include "shell/routines/WebLookups.h"

namespace registers::suppliers {

using kit::db::DataSet;

RegisterSpec olderSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("FORNECEDORES");
    s.listSql = QStringLiteral("select * from Fornecedores");
    s.rights = {kRightInclui, kRightAltera, kRightExclui};
    // The list begins closed and is closed again after a delete or a cancel, so code reading the
    // query has to test isActive first.
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

QVector<kit::db::GridColumn> newerGridTail()
{
    return {{QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 200, {}},
            {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 120, {}},
            {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 120, {}},
            {QStringLiteral("CEP"), QStringLiteral("CEP"), 80, {}},
            {QStringLiteral("UF"), QStringLiteral("UF"), 30, {}},
            {QStringLiteral("CONTATO"), QStringLiteral("Contato"), 120, {}},
            {QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 110, {}},
            {QStringLiteral("EMAIL"), QStringLiteral("e-mail"), 160, {}},
            {QStringLiteral("SITE"), QStringLiteral("Site"), 140, {}},
            {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 35, {}},
            {QStringLiteral("OBS"), QStringLiteral("Observação"), 200, {}}};
}

bool hasPayables(kit::db::Transaction& tr, qint64 code)
{
    // One payable is enough, so the query stops at the first; no match comes back as null. The
    // code is bound as text: 42 goes as "42".
    return !kit::db::scalar(tr, QStringLiteral("select first 1 1 from CONTASP where CODFOR = :c"),
                            {{QStringLiteral("c"), QString::number(code)}})
                .isNull();
}

bool takeSupplierForPayable(kit::db::Transaction& tr, qint64 code)
{
    // The order matters: when a payable is found, holdRow is not called, so the supplier row is
    // neither locked nor looked for and the answer is true.
    return hasPayables(tr, code) || holdRow(tr, QStringLiteral("FORNECEDORES"), QStringLiteral("CODIGO"), code);
}

std::optional<QString> holderOf(kit::db::Transaction& tr, const QString& cgc)
{
    // CGC is matched as stored, punctuation included. Among several holders the lowest CODIGO
    // gives the name.
    const QVariant v =
        kit::db::scalar(tr, QStringLiteral("select first 1 RAZAO from FORNECEDORES where CGC = :cgc order by CODIGO"),
                        {{QStringLiteral("cgc"), cgc}});
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<QString> holderOfDigits(kit::db::Transaction& tr, const QString& digits)
{
    // Only the column is stripped here, so the caller must pass bare digits. A stored
    // 00.000.000/0000-00 is compared as its 14 digits.
    const QVariant v = kit::db::scalar(
        tr,
        QStringLiteral("select first 1 RAZAO from FORNECEDORES "
                       "where replace(replace(replace(CGC, '.', ''), '-', ''), '/', '') = :d order by CODIGO"),
        {{QStringLiteral("d"), digits}});
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

namespace {

// For an inclusion with code 12 and name ABC the line ends in "FORNECEDOR INCLUIDO = 12-ABC."
QString auditLine(const QString& action, const QString& date, const QString& what, const QString& code,
                  const QString& name)
{
    return QStringLiteral(" - ") + action + QStringLiteral(" NO CADASTRO DE FORNECEDORES  - DATA = ") + date +
           QStringLiteral(" - FORNECEDOR ") + what + QStringLiteral(" = ") + code + u'-' + name + u'.';
}

}  // namespace

QString insertedLine(const QString& date, const QString& code, const QString& name)
{
    return auditLine(QStringLiteral("INCLUSÃO"), date, QStringLiteral("INCLUIDO"), code, name);
}

QString alteredLine(const QString& date, const QString& code, const QString& name)
{
    return auditLine(QStringLiteral("ALTERAÇÃO"), date, QStringLiteral("ALTERADO"), code, name);
}

QString deletedLine(const QString& date, const QString& code, const QString& name)
{
    return auditLine(QStringLiteral("EXCLUSÃO"), date, QStringLiteral("EXCLUIDO"), code, name);
}

SaveRefusal newerSaveRefusal(const DataSet& row)
{
    const QString type = row.field(QStringLiteral("TIPO")).asString().trimmed();
    const QString cgc = row.field(QStringLiteral("CGC")).asString();
    // Type "1" is tested as a CPF and "2" as a CNPJ. Any other type skips this test and can only
    // be stopped by the name or the length.
    if ((type == QLatin1String("1") && !shell::validaCPF(cgc)) ||
        (type == QLatin1String("2") && !shell::validaCNPJ(cgc)))
        return SaveRefusal::TaxNumber;
    if (row.field(QStringLiteral("RAZAO")).asString().trimmed().isEmpty())
        return SaveRefusal::Name;
    // Ten characters are refused and eleven pass, the length of a CPF without punctuation.
    if (cgc.trimmed().size() <= 10)
        return SaveRefusal::TaxLength;
    return SaveRefusal::None;
}

QString refusalText(SaveRefusal r, const QString& taxCaption, const QString& nameCaption)
{
    switch (r) {
    case SaveRefusal::TaxNumber: return taxCaption + QStringLiteral(" inválido, preencha corretamente...");
    case SaveRefusal::Name:
        return QStringLiteral("Campo ") + nameCaption + QStringLiteral(", deve ser preenchido obrigatoriamente...");
    case SaveRefusal::TaxLength:
        return QStringLiteral("Campo ") + taxCaption + QStringLiteral(", deve ser preenchido obrigatoriamente...");
    case SaveRefusal::None: break;
    }
    return {};
}

QString cnpjLookupRefusal(const QString& typeText, const QString& box)
{
    if (typeText.trimmed() == QLatin1String("1"))
        return QStringLiteral("A Consulta esta disponível somente para CNPJ");
    QString digits = box;
    // Punctuation goes before counting, so a full mask of 18 characters counts as 14. The length
    // is tested before the check digits, so a short number gets the message about its length.
    digits.remove(u'.').remove(u'-').remove(u'/');
    digits = digits.trimmed();
    if (digits.size() < 14)
        return QStringLiteral("CNPJ inválido, verifique a quantidade de dígitos...");
    if (!shell::validaCNPJ(box))
        return QStringLiteral("CNPJ inválido, preencha corretamente...");
    return {};
}

void applyCnpj(DataSet& row, const QString& digits, const shell::TResultCNPJ& found)
{
    // kSupplierCnpj names no column for the number itself, so CGC is set here and the look-up's
    // columns by copyCnpj.
    row.setValue(QStringLiteral("CGC"), kit::text::maskCnpj(digits));
    shell::copyCnpj(row, found, kSupplierCnpj);
}

}  // namespace registers::suppliers
