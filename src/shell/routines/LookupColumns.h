// Where the answer of a CEP or CNPJ look-up goes in a register's row. Each
// register names its columns once; one piece of code copies the answer. A
// part of the answer whose column is left empty is not written, and an
// answer the service did not know (empty) empties the columns named.
#pragma once

#include "shell/routines/WebLookups.h"

#include <QList>
#include <QString>
#include <utility>

namespace kit::db {
class DataSet;
}

namespace shell {

struct CepColumns {
    QString street;      // Logradouro
    QString complement;  // Complemento
    QString district;    // Bairro
    QString city;        // Localidade
    QString state;       // UF
    QString ibge;        // IBGE
};

struct CnpjColumns {
    QString name;       // RazaoSocial
    QString tradeName;  // NomeFantasia
    QString email;
    QString phone;   // Telefone1
    QString phone2;  // Telefone2
    QString cep;
    QString street;  // Logradouro; "street, number" when `number` is empty
    QString number;
    QString complement;
    QString district;  // Bairro
    QString city;      // Municipio
    QString state;     // UF
    QString ibge;      // CodigoMunicipio, written only when the answer has one
};

// As the service gave it, or in capitals (the shop's switch for addresses).
enum class LookupCase { AsGiven, Capitals };

// The (column, value) pairs the answer writes, in this order.
using ColumnValues = QList<std::pair<QString, QString>>;
ColumnValues cepValues(const TResultCEP& found, const CepColumns& to, LookupCase how = LookupCase::AsGiven);
ColumnValues cnpjValues(const TResultCNPJ& found, const CnpjColumns& to, LookupCase how = LookupCase::AsGiven);

// Writes the answer into the row being edited.
void copyCep(kit::db::DataSet& row, const TResultCEP& found, const CepColumns& to,
             LookupCase how = LookupCase::AsGiven);
void copyCnpj(kit::db::DataSet& row, const TResultCNPJ& found, const CnpjColumns& to,
              LookupCase how = LookupCase::AsGiven);

}  // namespace shell
