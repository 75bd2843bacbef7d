// The supplier registers' own rules (FORNECEDORES), free of widgets: the
// older register's spec and its save, delete and box-exit rules, the newer
// dialog's save checks and duplicate warning, the CNPJ and CEP look-ups, and
// the guard against deleting a supplier with payables.
#pragma once

#include "registers/pattern/RegisterPattern.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"

#include <QString>
#include <optional>

#include "shell/routines/LookupColumns.h"

namespace registers::suppliers {

inline const QString kPlace = QStringLiteral("Cadastros Pessoais - Fornecedores");
inline const QString kHasPayables =
    QStringLiteral("Este Fornecedor Possui Lançamento no Financeiro, Não Pode Ser Excluido");
inline const QString kHasMovement = QStringLiteral("Fornecedor com movimentação no sistema, não é possível Excluir...");
inline const QString kNoneSelected = QStringLiteral("Nenhum Fornecedor selecionado, não é possível Excluir...");
inline const QString kConfirmDeleteNewer = QStringLiteral("Deseja realmente Excluir esse Fornecedor?");
inline const QString kDuplicate = QStringLiteral("Fornecedor cadastrado com o nome de: ");
inline const QString kCnpjRequired = QStringLiteral("É obrigatório informar o CNPJ");
// LIBERA positions: suppliers include, alter, exclude, consult.
constexpr int kRightInclui = 7, kRightAltera = 13, kRightExclui = 19, kRightConsulta = 25;
// PARAM.CONTROLE1: 83 "Cadastrar Fornecedores no modelo 1" (the older register),
// 84 "Colocar endereço sempre em letras maiusculas após pesquisa de CEP ou CNPJ".
constexpr int kOlderRegisterSwitch = 83, kUpperAddressSwitch = 84;
// The firm whose CEP look-ups always write the address in capitals.
inline const QString kUpperAddressFirm = QStringLiteral("90.000.024/0001-24");

// The older register TF_Fornecedores.
RegisterSpec olderSpec();

// The columns the newer supplier grids (the list and the picker) end with:
// address, contact, type and notes.
QVector<kit::db::GridColumn> newerGridTail();

// A payable (CONTASP.CODFOR, the code as text) names the supplier.
bool hasPayables(kit::db::Transaction& tr, qint64 code);
// Called by whatever writes a payable of the supplier, in the write's
// transaction before the payable names it, so the register's delete cannot
// slip in between (RowHold.h). A supplier no payable names yet is taken
// (locked) until the write ends; one that payables name already is left
// free, as its delete is refused anyway. False when the supplier is gone.
bool takeSupplierForPayable(kit::db::Transaction& tr, qint64 code);

// Older register: the name of a supplier already holding this CGC text.
std::optional<QString> holderOf(kit::db::Transaction& tr, const QString& cgc);
// Newer dialog: the name of a supplier whose CGC, without ".", "-" and "/",
// equals these digits.
std::optional<QString> holderOfDigits(kit::db::Transaction& tr, const QString& digits);

// The audit action lines of the older register.
QString insertedLine(const QString& date, const QString& code, const QString& name);
QString alteredLine(const QString& date, const QString& code, const QString& name);
QString deletedLine(const QString& date, const QString& code, const QString& name);

// Newer dialog, "&Salvar": the first refusal's text (the caption of the box
// it concerns comes first), or empty. `taxCaption`/`nameCaption` are the
// labels' captions ("CNPJ"/"CPF", "Razão Social"/"Nome Completo").
enum class SaveRefusal { None, TaxNumber, Name, TaxLength };
SaveRefusal newerSaveRefusal(const kit::db::DataSet& row);
QString refusalText(SaveRefusal r, const QString& taxCaption, const QString& nameCaption);

// Newer dialog, "Pesquisar CNPJ" before the look-up: the message that stops
// it, or empty.
QString cnpjLookupRefusal(const QString& typeText, const QString& box);

// Where the newer dialog's look-ups write (shell::copyCep, shell::copyCnpj):
// the CNPJ's street and number together in ENDERECO.
inline const shell::CnpjColumns kSupplierCnpj{.name = QStringLiteral("RAZAO"),
                                              .tradeName = QStringLiteral("FANTAZIA"),
                                              .email = QStringLiteral("EMAIL"),
                                              .phone = QStringLiteral("TELEFONE"),
                                              .phone2 = QStringLiteral("FAX"),
                                              .cep = QStringLiteral("CEP"),
                                              .street = QStringLiteral("ENDERECO"),
                                              .complement = QStringLiteral("COMPLEMENTO"),
                                              .district = QStringLiteral("BAIRRO"),
                                              .city = QStringLiteral("CIDADE"),
                                              .state = QStringLiteral("UF")};
inline const shell::CepColumns kSupplierCep{.street = QStringLiteral("ENDERECO"),
                                            .district = QStringLiteral("BAIRRO"),
                                            .city = QStringLiteral("CIDADE"),
                                            .state = QStringLiteral("UF")};

// "Pesquisar CNPJ" with a number the service does not know: told, and the
// supplier keeps every field as it is.
inline const QString kCnpjNaoEncontrado = QStringLiteral("CNPJ não encontrado.");

// Writes a CNPJ look-up into the row (the CNPJ box rewritten in its mask).
void applyCnpj(kit::db::DataSet& row, const QString& digits, const shell::TResultCNPJ& found);

}  // namespace registers::suppliers
