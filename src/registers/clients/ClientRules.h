// The client register's own rules (CLIENTES and the work sites END_OBRA),
// free of widgets: the look of a person or a firm, the save checks in their
// order, the CEP rules and look-up, the copy of the address, the guards and
// the texts of the history rows.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "shell/routines/LookupColumns.h"
#include "shell/routines/WebLookups.h"

#include <QString>
#include <optional>

namespace registers::clients {

inline const QString kPlace = QStringLiteral("Cadastros Pessoais - Clientes");
inline const QString kWrongType = QStringLiteral("Codificação Errada...");
inline const QString kHasMovement = QStringLiteral("Este Cliente Possui Movimento, Não Pode Ser Excluido");
inline const QString kDuplicate = QStringLiteral("Cliente cadastrado com o nome de: ");
inline const QString kCepBadlyTyped = QStringLiteral("O CEP deve ser digitado corretamente, usando ou não o hífen");
inline const QString kCepRequired = QStringLiteral("CEP é obrigatório e deve ser informado!");
inline const QString kSpecialRefused = QStringLiteral("Usuario não Autorizado...");
// LIBERA positions: clients include, alter, exclude, consult; the special table box.
constexpr int kRightInclui = 5, kRightAltera = 11, kRightExclui = 17, kRightConsulta = 23, kRightSpecial = 154;
// PARAM.CONTROLE1 position 25: "Trabalhar com Cadastro de Obra".
constexpr int kWorkSitesSwitch = 25;

// How the form shows a person ("1") or a firm ("2").
struct TypeLook {
    QString nameLabel;  // "Nome" / "Razão Soc."
    QString taxLabel;   // "CPF:" / "CNPJ:"
    QString idLabel;    // "RG:" / "Insc.:"
    QString mask;       // the tax box's input mask
    bool personBoxes;   // birth date, birthplace and nationality enabled
};
// nullopt for anything but "1" and "2" ("Codificação Errada...").
std::optional<TypeLook> typeLook(const QString& typeText);

// The save checks, in order, on the row being edited: the first refusal's
// text, or an empty text when the row may be saved.
QString saveRefusal(const kit::db::DataSet& row);

// A CEP the look-up accepts: eight characters without a hyphen, or nine with
// the hyphen in sixth place.
bool cepWellTyped(const QString& cep);

// The CEP look-up as the client and supplier forms start it: a CEP not well
// typed is refused with kCepBadlyTyped and nothing is looked up (nullopt);
// otherwise the data module's look-up fills `found` and says how it went.
std::optional<shell::LookupOutcome> consultaCep(const QString& cep, shell::TResultCEP& found);
// The newer dialog's CEP search: as consultaCep, except that a CEP with no
// digits at all (an empty box, or blanks that pass for a well typed one) is
// refused by the search itself with kCepRequired, and nothing is looked up.
std::optional<shell::LookupOutcome> consultaCepOfNewerDialog(const QString& cep, shell::TResultCEP& found);

// Which address a CEP look-up fills.
enum class AddressOf { Client, Billing };
// Where a CEP look-up writes (shell::copyCep): the client's street,
// neighbourhood, city, state and IBGE code (the newer dialog the complement
// too), or the billing street, neighbourhood, city and state.
inline const shell::CepColumns kClientCep{.street = QStringLiteral("CLI_ENDERECO"),
                                          .district = QStringLiteral("CLI_BAIRRO"),
                                          .city = QStringLiteral("CLI_CIDADE"),
                                          .state = QStringLiteral("CLI_UF"),
                                          .ibge = QStringLiteral("CLI_CODMUN")};
inline const shell::CepColumns kClientCepWithComplement{.street = QStringLiteral("CLI_ENDERECO"),
                                                        .complement = QStringLiteral("CLI_COMPLEMENTO"),
                                                        .district = QStringLiteral("CLI_BAIRRO"),
                                                        .city = QStringLiteral("CLI_CIDADE"),
                                                        .state = QStringLiteral("CLI_UF"),
                                                        .ibge = QStringLiteral("CLI_CODMUN")};
inline const shell::CepColumns kBillingCep{.street = QStringLiteral("CLI_END_COB"),
                                           .district = QStringLiteral("CLI_BAIRRO_COB"),
                                           .city = QStringLiteral("CLI_CIDADE_COB"),
                                           .state = QStringLiteral("CLI_UF_COB")};
inline const shell::CepColumns& cepColumns(AddressOf which)
{
    return which == AddressOf::Client ? kClientCep : kBillingCep;
}
// Where the newer dialog's CNPJ consultation writes (no trade name, second
// telephone or state registration; the municipality code when given).
inline const shell::CnpjColumns kClientCnpj{.name = QStringLiteral("CLI_NOME"),
                                            .email = QStringLiteral("CLI_EMAIL"),
                                            .phone = QStringLiteral("CLI_TELEFONE"),
                                            .cep = QStringLiteral("CLI_CEP"),
                                            .street = QStringLiteral("CLI_ENDERECO"),
                                            .number = QStringLiteral("CLI_NUM"),
                                            .complement = QStringLiteral("CLI_COMPLEMENTO"),
                                            .district = QStringLiteral("CLI_BAIRRO"),
                                            .city = QStringLiteral("CLI_CIDADE"),
                                            .state = QStringLiteral("CLI_UF"),
                                            .ibge = QStringLiteral("CLI_CODMUN")};

// What the billing street takes of the client's address.
enum class BillingStreet {
    StreetAndNumber,  // the older register's copy
    WithComplement,   // the newer dialog's: ", " + complement when there is one
};

// "O Endereço de Cobrança é o Mesmo do Cliente" (and the newer dialog's
// "Copiar End. Cliente"): billing street = street + ", " + number (+ the
// complement); neighbourhood, city, state and CEP the client's. The billing
// street is as wide as the longest it composes, so the house number and the
// complement always arrive whole.
void copyAddressToBilling(kit::db::DataSet& row, BillingStreet street = BillingStreet::StreetAndNumber);

// A sales document names the client, live or in the dead archive
// (MOVIMENTO.CODCLI, MOVIMENTO_M.CODCLI hold the number as text).
bool hasMovement(kit::db::Transaction& tr, qint64 clientNumber);
// Called by whatever writes a document for the client, in the write's
// transaction before the document names it, so the register's delete cannot
// slip in between (RowHold.h). A client no stored document names yet is
// taken (locked) until the write ends; one that documents name already is
// left free, as its delete is refused anyway: two seats saving documents of
// one client do not wait for each other. False when the client is gone.
bool takeClientForDocument(kit::db::Transaction& tr, qint64 clientNumber);

// The name of a client already holding this CPF/CNPJ text, if any.
std::optional<QString> holderOf(kit::db::Transaction& tr, const QString& taxNumber);

// The history texts of a saved or deleted client.
QString insertedText(const QString& number, const QString& name);
QString alteredText(const QString& number, const QString& name);
QString deletedText(const QString& number, const QString& name);

// A new work site starts with the client's name, address, telephones and CEP.
void prefillWorkSite(kit::db::DataSet& site, const kit::db::DataSet& client);

// The client's work sites, by code.
inline const QString kWorkSitesSql = QStringLiteral("Select * from END_OBRA where CODCLI = :cli Order by CODIGO");

// The municipality picker of the client's city.
inline const QString kMunicipiosSql = QStringLiteral("Select * from TAB_MUNICIPIOS order by NOME");
inline const QString kMunicipiosTypedSql =
    QStringLiteral("SELECT * FROM TAB_MUNICIPIOS WHERE UPPER(NOME) LIKE :N Order By NOME");

}  // namespace registers::clients
