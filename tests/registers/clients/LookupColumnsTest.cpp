// What a CEP or CNPJ look-up writes into the client and supplier rows: each
// register's columns, the supplier's street and number in one column, the
// capitals switch, and an answer the service did not know.
#include "registers/clients/ClientRules.h"
#include "registers/suppliers/SupplierRules.h"

#include <gtest/gtest.h>

namespace {

// Each pair becomes COLUMN=value and the pairs are joined with a bar in the order the container
// gives them, so one string comparison checks the columns, their order and their values. A column
// written empty still shows, as "CEP=", while a column not written at all is absent from the
// string.
QString written(const shell::ColumnValues& values)
{
    QStringList out;
    for (const auto& [column, value] : values)
        out << column + u'=' + value;
    return out.join(u'|');
}

// The answer keeps accents and small letters so that the capitals case has something to change:
// "Praça da Sé" must come out as "PRAÇA DA SÉ". IBGE is the value the client cases expect in
// CLI_CODMUN.
shell::TResultCEP se()
{
    shell::TResultCEP r;
    r.Cep = QStringLiteral("01001-000");
    r.Logradouro = QStringLiteral("Praça da Sé");
    r.Complemento = QStringLiteral("lado ímpar");
    r.Bairro = QStringLiteral("Sé");
    r.Localidade = QStringLiteral("São Paulo");
    r.UF = QStringLiteral("SP");
    r.IBGE = QStringLiteral("3550308");
    return r;
}

// The two telephones differ so that a swap of the supplier's TELEFONE and FAX would show, and
// street and number stay apart here because the supplier joins them as "RUA DAS PEDRAS, 100" while
// the client does not.
shell::TResultCNPJ firm(bool withMunicipalityCode)
{
    shell::TResultCNPJ r;
    r.RazaoSocial = QStringLiteral("PEDRAS DO SUL LTDA");
    r.NomeFantasia = QStringLiteral("PEDRAS");
    r.Email = QStringLiteral("a@b.com");
    r.Telefone1 = QStringLiteral("4833330000");
    r.Telefone2 = QStringLiteral("4833331111");
    r.Cep = QStringLiteral("88000000");
    r.Logradouro = QStringLiteral("RUA DAS PEDRAS");
    r.Numero = QStringLiteral("100");
    r.Complemento = QStringLiteral("SALA 2");
    r.Bairro = QStringLiteral("CENTRO");
    r.Municipio = QStringLiteral("FLORIANOPOLIS");
    r.UF = QStringLiteral("SC");
    // Without the flag the code stays as constructed, and the last case then expects no CLI_CODMUN
    // pair at all. That differs from an unknown CEP or CNPJ, whose columns are listed with empty
    // values and so overwrite what was there.
    if (withMunicipalityCode)
        r.CodigoMunicipio = QStringLiteral("4205407");
    return r;
}

TEST(LookupColumns, EachRegisterWritesTheAnswerIntoItsOwnColumns)
{
    using namespace registers;
    using shell::LookupCase;
    // The values are worked out while the table is being built, so the loop below only compares. A
    // new column in one of the registers' lists has to be added to the expected string at the same
    // place in the order.
    struct {
        const char* name;
        shell::ColumnValues values;
        QString expected;
    } cases[] = {
        {"client address", shell::cepValues(se(), clients::kClientCep),
         "CLI_ENDERECO=Praça da Sé|CLI_BAIRRO=Sé|CLI_CIDADE=São Paulo|CLI_UF=SP|CLI_CODMUN=3550308"},
        {"newer dialog's client address", shell::cepValues(se(), clients::kClientCepWithComplement),
         "CLI_ENDERECO=Praça da Sé|CLI_COMPLEMENTO=lado ímpar|CLI_BAIRRO=Sé|CLI_CIDADE=São Paulo|CLI_UF=SP|"
         "CLI_CODMUN=3550308"},
        {"billing address", shell::cepValues(se(), clients::cepColumns(clients::AddressOf::Billing)),
         "CLI_END_COB=Praça da Sé|CLI_BAIRRO_COB=Sé|CLI_CIDADE_COB=São Paulo|CLI_UF_COB=SP"},
        {"supplier address in capitals", shell::cepValues(se(), suppliers::kSupplierCep, LookupCase::Capitals),
         "ENDERECO=PRAÇA DA SÉ|BAIRRO=SÉ|CIDADE=SÃO PAULO|UF=SP"},
        {"unknown CEP empties the address", shell::cepValues({}, suppliers::kSupplierCep),
         "ENDERECO=|BAIRRO=|CIDADE=|UF="},
        {"supplier firm: street and number together", shell::cnpjValues(firm(true), suppliers::kSupplierCnpj),
         "RAZAO=PEDRAS DO SUL LTDA|FANTAZIA=PEDRAS|EMAIL=a@b.com|TELEFONE=4833330000|FAX=4833331111|CEP=88000000|"
         "ENDERECO=RUA DAS PEDRAS, 100|COMPLEMENTO=SALA 2|BAIRRO=CENTRO|CIDADE=FLORIANOPOLIS|UF=SC"},
        {"unknown CNPJ empties the supplier", shell::cnpjValues({}, suppliers::kSupplierCnpj),
         "RAZAO=|FANTAZIA=|EMAIL=|TELEFONE=|FAX=|CEP=|ENDERECO=|COMPLEMENTO=|BAIRRO=|CIDADE=|UF="},
        {"client firm: number apart, municipality code when given", shell::cnpjValues(firm(true), clients::kClientCnpj),
         "CLI_NOME=PEDRAS DO SUL LTDA|CLI_EMAIL=a@b.com|CLI_TELEFONE=4833330000|CLI_CEP=88000000|"
         "CLI_ENDERECO=RUA DAS PEDRAS|CLI_NUM=100|CLI_COMPLEMENTO=SALA 2|CLI_BAIRRO=CENTRO|"
         "CLI_CIDADE=FLORIANOPOLIS|CLI_UF=SC|CLI_CODMUN=4205407"},
        {"client firm without a municipality code keeps the one there",
         shell::cnpjValues(firm(false), clients::kClientCnpj),
         "CLI_NOME=PEDRAS DO SUL LTDA|CLI_EMAIL=a@b.com|CLI_TELEFONE=4833330000|CLI_CEP=88000000|"
         "CLI_ENDERECO=RUA DAS PEDRAS|CLI_NUM=100|CLI_COMPLEMENTO=SALA 2|CLI_BAIRRO=CENTRO|"
         "CLI_CIDADE=FLORIANOPOLIS|CLI_UF=SC"},
    };
    // EXPECT_EQ goes on after a failure, so one run reports each case that differs, and the name
    // streamed after it tells which row of the table it was.
    for (const auto& c : cases)
        EXPECT_EQ(written(c.values), c.expected) << c.name;
}

}  // namespace
