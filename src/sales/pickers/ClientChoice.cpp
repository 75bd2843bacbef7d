/*
 * Runs one client list inside one transaction and keeps the cursor that the pickers show and read
 * back. Opening starts the transaction, each search then replaces the statement in the same data
 * set, and closing ends both. The facts given at opening are kept and decide which price table
 * later searches cover. The chosen row leaves as a map with upper-case keys, which the address
 * text at the end looks up by column name.
 */
#include "sales/pickers/ClientChoice.h"

#include "registers/pattern/RegisterPattern.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace sales::pickers {

using registers::ClientSearchBy;
using registers::SpecialTable;

ClientChoice::ClientChoice(const registers::Context& ctx) : ctx_(ctx)
{
    // It has to exist before the data set built on it and, being declared first, it is destroyed
    // after it.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    list_ = std::make_unique<kit::db::DataSet>(*tr_);
}

ClientChoice::~ClientChoice() = default;

SpecialTable ClientChoice::typedTable() const
{
    // facts_.bySeller is left out here: it widens the opening list, while typed searches stay
    // within the document's table.
    if (facts_.newDocument)
        return SpecialTable::Any;
    return facts_.specialTable ? SpecialTable::Special : SpecialTable::Standard;
}

bool ClientChoice::run(const QString& sql, const QString& text, bool reportEmpty)
{
    list_->close();
    list_->setSql(sql);
    // A null text marks a statement without the N parameter, as the opening lists use. An empty
    // but non-null text is still bound, as "%%"; "silva" is bound as "%SILVA%".
    if (!text.isNull())
        list_->bind(QStringLiteral("N"), QString(QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%')));
    list_->open();
    list_->first();
    if (!list_->isEmpty() || !reportEmpty)
        return !list_->isEmpty();
    kit::ui::prompts().information(registers::kNoMatch);
    return false;
}

void ClientChoice::open(const ClientChoiceFacts& facts)
{
    // Kept for typedTable(), so this call has to come before searchName() and searchCpf(); without
    // it they cover the standard table.
    facts_ = facts;
    tr_->start();
    if (facts_.bySeller || facts_.newDocument) {
        run(registers::clientListSql(SpecialTable::Any), QString(), false);
        return;
    }
    run(registers::clientListSql(facts_.specialTable ? SpecialTable::Special : SpecialTable::Standard), QString(),
        false);
    // Text such as " 120 " is trimmed and looked up as 120; text that is no whole number leaves
    // the cursor on the first row, where run() put it.
    if (const auto n = kit::text::parseInt(facts_.client.trimmed()))
        list_->locate(QStringLiteral("CLI_NUMERO"), *n);
}

void ClientChoice::openAll()
{
    tr_->start();
    run(registers::clientListSql(SpecialTable::Any), QString(), false);
}

void ClientChoice::close()
{
    // The list is closed before its transaction ends. The test lets close() be called when no
    // transaction is running.
    list_->close();
    if (tr_->isActive())
        tr_->rollback();
}

bool ClientChoice::searchName(const QString& text)
{
    return run(registers::clientTypedSql(ClientSearchBy::Nome, typedTable()), text, true);
}

bool ClientChoice::searchCpf(const QString& text)
{
    return run(registers::clientTypedSql(ClientSearchBy::Cpf, typedTable()), text, true);
}

bool ClientChoice::searchEveryName(const QString& text)
{
    return run(registers::clientTypedSql(ClientSearchBy::Nome, SpecialTable::Any), text, true);
}

QVariantMap ClientChoice::chosen() const
{
    QVariantMap row;
    // The three tests cover a closed list, an empty one and a cursor that stands on no row; each
    // gives an empty map.
    if (!list_->isActive() || list_->isEmpty() || list_->recNo() < 0)
        return row;
    for (const QString& f : list_->fieldNames())
        row.insert(f.toUpper(), list_->value(f));
    return row;
}

QVector<kit::db::GridColumn> clientGridColumns(bool billingFirst)
{
    const auto col = [](const char* field, const char* title, int width, const QString& format = {}) {
        return kit::db::GridColumn{QString::fromLatin1(field), QString::fromUtf8(title), width, format};
    };
    const QString day = QStringLiteral("dd/MM/yyyy");
    const QVector<kit::db::GridColumn> billing{col("CLI_END_COB", "END. COBRANÇA", 220),
                                               col("CLI_BAIRRO_COB", "BAIRRO COB.", 120),
                                               col("CLI_CIDADE_COB", "CIDADE COB.", 120),
                                               col("CLI_UF_COB", "UF COB.", 50), col("CLI_CEP_COB", "CEP COB.", 80)};
    const QVector<kit::db::GridColumn> contact{col("CLI_CIDADE", "CIDADE", 120), col("CLI_TELEFONE", "TELEFONE", 100),
                                               col("CLI_CELULAR", "CELULAR", 100), col("CLI_CONTATO", "CONTATO", 120)};
    const QVector<kit::db::GridColumn> rest{col("CLI_TIPO", "TIPO", 40),
                                            col("CLI_DATA_CADASTRO", "DT.CADASTRO", 85, day),
                                            col("CLI_VENDEDOR", "VENDEDOR", 120),
                                            col("CLI_SITUACAO", "SITUAÇÃO", 80),
                                            col("CLI_CPF", "CPF", 130),
                                            col("CLI_RG", "RG", 100),
                                            col("CLI_DATA_EXP", "DT.EXP.", 85, day),
                                            col("CLI_COMPLEMENTO", "COMPLEMENTO", 120),
                                            col("CLI_DATA_NASC", "DT.NASC.", 85, day),
                                            col("CLI_LOCAL_NASC", "LOCAL NASC.", 120),
                                            col("CLI_NACIONALIDADE", "NACIONALIDADE", 100),
                                            col("CLI_ENDERECO", "ENDEREÇO", 220),
                                            col("CLI_BAIRRO", "BAIRRO", 120),
                                            col("CLI_UF", "UF", 40),
                                            col("CLI_CEP", "CEP", 80)};
    // Both orders hold the same columns: the number and name come first, the fax, e-mail and
    // reference last, and just the billing block moves.
    QVector<kit::db::GridColumn> out{col("CLI_NUMERO", "CÓDIGO", 60), col("CLI_NOME", "NOME", 260)};
    if (billingFirst)
        out << billing << contact << rest;
    else
        out << contact << rest << billing;
    out << col("CLI_FAX", "FAX", 100) << col("CLI_EMAIL", "E-MAIL", 180) << col("CLI_REFERENCIA", "REFERÊNCIA", 180);
    return out;
}

QString billingAddress(const QVariantMap& client)
{
    // A column missing from the map reads as empty text, so an empty row gives ", Bairro: ,
    // Cidade: -".
    const auto text = [&client](const char* column) { return client.value(QString::fromLatin1(column)).toString(); };
    return text("CLI_END_COB") + QStringLiteral(", Bairro: ") + text("CLI_BAIRRO_COB") + QStringLiteral(", Cidade: ") +
           text("CLI_CIDADE_COB") + QStringLiteral("-") + text("CLI_UF_COB");
}

}  // namespace sales::pickers
