// Look-ups on the web that fill a register's fields: an address by CEP from a
// public CEP service, a company's data by CNPJ from the publisher's service.
// Both ask over HTTP(S) and read a JSON object; the caller waits for the
// answer (at most the time limit).
//
// Settings (group "web" of the program's settings file):
//   web/cepUrl     base address of the CEP service; "ws/<CEP>/json" is asked
//                  under it (default https://viacep.com.br/)
//   web/cnpjUrl    base address of the publisher's CNPJ service;
//                  "pesquisaCNPJ.php?cnpj=<14 digits>" is asked under it
//                  (empty until the installation is given one)
//   web/timeoutMs  how long either waits for the whole answer (15000)
#pragma once

#include <QString>

namespace shell {

struct TResultCEP {
    QString Cep;          // "cep"
    QString Logradouro;   // "logradouro"
    QString Complemento;  // "complemento"
    QString Bairro;       // "bairro"
    QString Localidade;   // "localidade"
    QString UF;           // "uf"
    QString IBGE;         // "ibge"

    friend bool operator==(const TResultCEP&, const TResultCEP&) = default;
};

struct TResultCNPJ {
    QString RazaoSocial;      // "razao_social"
    QString NomeFantasia;     // "nome_fantasia"
    QString Email;            // "email"
    QString Telefone1;        // "ddd_telefone_1"
    QString Telefone2;        // "ddd_telefone_2"
    QString Cep;              // "cep"
    QString Logradouro;       // "descricao_tipo_de_logradouro" + " " + "logradouro"
    QString Numero;           // "numero"
    QString Complemento;      // "complemento"
    QString Bairro;           // "bairro"
    QString Municipio;        // "municipio"
    QString UF;               // "uf"
    QString CodigoMunicipio;  // "codigo_municipio"

    friend bool operator==(const TResultCNPJ&, const TResultCNPJ&) = default;
};

enum class LookupOutcome {
    Found,     // the fields are filled
    NotFound,  // the service does not know the number: the record stays empty
    Failed,    // (CNPJ) the user was told why (a warning, "Erro: ..." for a
               // failed request); the record holds what was read before the
               // failure. Leave the form's fields alone.
};

// A JSON value is taken as text whatever its type; null gives an empty field.
//
// CEP: only the digits of `cep` are sent. A failure (no service address, the
// service unreachable or silent past the time limit, an error status, a reply
// that cannot be read) throws std::runtime_error with its reason, which the
// CEP button's guarded action shows; the record holds what was read before.
LookupOutcome consultaCEP(const QString& cep, TResultCEP& result);
// CNPJ: a failure is told here ("Erro: " + the reason) and returns Failed.
LookupOutcome consultaCNPJ(const QString& cnpj, TResultCNPJ& result);

}  // namespace shell
