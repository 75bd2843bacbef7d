/*
 * Maps the fields of a CEP or CNPJ answer to the columns a register named, as ordered pairs.
 * cepValues and cnpjValues build the list without touching a row; copyCep and copyCnpj build the
 * same list and set it in the row.
 */
#include "shell/routines/LookupColumns.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"

namespace shell {

namespace {

class Values {
public:
    explicit Values(LookupCase how) : how_(how) {}
    void put(const QString& column, const QString& value)
    {
        // The column decides, not the value: an empty value is still listed and so clears its
        // column. Capitals applies to each value put, the e-mail included.
        if (!column.isEmpty())
            out_.append({column, how_ == LookupCase::Capitals ? kit::text::upperAnsi(value) : value});
    }
    // Moves the list out, so this is the last call on the object.
    ColumnValues take() { return std::move(out_); }

private:
    LookupCase how_;
    ColumnValues out_;
};

void write(kit::db::DataSet& row, const ColumnValues& values)
{
    for (const auto& [column, value] : values)
        row.setValue(column, value);
}

}  // namespace

ColumnValues cepValues(const TResultCEP& found, const CepColumns& to, LookupCase how)
{
    Values v(how);
    v.put(to.street, found.Logradouro);
    v.put(to.complement, found.Complemento);
    v.put(to.district, found.Bairro);
    v.put(to.city, found.Localidade);
    v.put(to.state, found.UF);
    v.put(to.ibge, found.IBGE);
    return v.take();
}

ColumnValues cnpjValues(const TResultCNPJ& found, const CnpjColumns& to, LookupCase how)
{
    Values v(how);
    v.put(to.name, found.RazaoSocial);
    v.put(to.tradeName, found.NomeFantasia);
    v.put(to.email, found.Email);
    v.put(to.phone, found.Telefone1);
    v.put(to.phone2, found.Telefone2);
    v.put(to.cep, found.Cep);
    // Without a number column the street takes both: "RUA A" and "12" give "RUA A, 12". With both
    // empty the value is "", not a lone ", ".
    if (!to.number.isEmpty()) {
        v.put(to.street, found.Logradouro);
        v.put(to.number, found.Numero);
    } else {
        const bool street = !found.Logradouro.isEmpty() || !found.Numero.isEmpty();
        v.put(to.street, street ? found.Logradouro + QStringLiteral(", ") + found.Numero : QString());
    }
    v.put(to.complement, found.Complemento);
    v.put(to.district, found.Bairro);
    v.put(to.city, found.Municipio);
    v.put(to.state, found.UF);
    // An exception to the clearing: without a code in the answer, the row keeps the one it has.
    if (!found.CodigoMunicipio.isEmpty())
        v.put(to.ibge, found.CodigoMunicipio);
    return v.take();
}

void copyCep(kit::db::DataSet& row, const TResultCEP& found, const CepColumns& to, LookupCase how)
{
    write(row, cepValues(found, to, how));
}

void copyCnpj(kit::db::DataSet& row, const TResultCNPJ& found, const CnpjColumns& to, LookupCase how)
{
    write(row, cnpjValues(found, to, how));
}

}  // namespace shell
