// The registers of the register walks: every window of the register
// pattern, with what a save of a new row asks for and how the window is
// brought onto a row of its own, so each walk types and finds rows the way
// the shop does. A register window missing from the table fails the walks.
#pragma once

#include "operations/installation/U_Cpinst.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace registerwalk {

struct Register {
    const char* form;
    QVariantMap required;          // the columns a save asks for, as typed
    QVariantMap searched;          // columns of the searched row only a valid choice shows
    const char* choice = nullptr;  // the button chosen before "Incluir" (the catalogue's kind)
    // Columns a new row numbers from the rows stored (the next account of
    // the plan), not from a box.
    QStringList numbered = {};
    // Boxes no column is bound to that a save asks for, as typed.
    QVariantMap typed = {};
    // How the window lists the searched row where no search does (leaving
    // the box that lists), before a click on it.
    void (*list)(QDialog&) = nullptr;
    // The window opens over the client register's current client (the
    // work sites), whose key the searched row takes in `CODCLI`.
    bool overClient = false;
};

inline const Register kRegisters[] = {
    {"TF_Grupos", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_Ambientes", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_Marcas", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_Localidades", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_Transporte", {{"NOME", "WALK"}}, {}},
    {"TF_Majora", {}, {}},
    {"TF_Pedreiro", {{"NOME", "WALK"}}, {}},
    {"TF_Contatos", {{"NOME", "WALK"}}, {}},
    {"TF_Servico", {{"DESCRICAO", "WALK"}, {"UM", "M2"}, {"INDICE", 1}}, {}},
    {"TF_Tmodulo", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_Funcionarios",
     {{"NOME", "WALK"}, {"DTADM", QDate(2026, 1, 5)}},
     {{"SETOR", "2"}, {"TIPO", "1"}, {"TBES", "S"}, {"EST_CIVIL", "CASADO"}, {"GR_ESC", "CURSO SUPERIOR"}}},
    {"TF_Arquiteto", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_Tabrt", {}, {}},
    {"TF_Clientes",
     {{"CLI_TIPO", 1},
      {"CLI_NOME", "WALK"},
      {"CLI_CPF", "111.444.777-35"},
      {"CLI_ENDERECO", "RUA A"},
      {"CLI_END_COB", "RUA A"},
      {"CLI_CEP", "88000-000"},
      {"CLI_CEP_COB", "88000-000"},
      {"CLI_TELEFONE", "4833330000"}},
     {{"CLI_TIPO", 1}, {"T_ESP", "X"}, {"CLI_CPF", "529.982.247-25"}}},
    {"TF_Fornecedores", {{"RAZAO", "WALK"}, {"TIPO", "2"}, {"CGC", "11.444.777/0001-61"}}, {{"TIPO", "2"}}},
    // the cheques of the instalment the window was opened for (none, from
    // the menu)
    {"TF_Cheques", {{"DATA", QDate(2026, 1, 5)}, {"DTVEN", QDate(2026, 2, 5)}, {"VALOR", 10.0}}, {{"CLIENTE", 0}}},
    {"TF_Comprodu", {{"NOME", "WALK"}}, {}},
    {"TF_Conta", {{"CONTA", "7"}, {"DESCRI", "WALK"}}, {}},
    // the complements of the order typed in "PEDIDO:"
    {"TF_Cpinst",
     {{"DESCRI", "WALK"}},
     {{"PEDIDO", 15}},
     nullptr,
     {},
     {{"Edit1", "15"}},
     [](QDialog& f) { static_cast<operations::installation::TF_Cpinst&>(f).Edit1Exit(); }},
    {"TF_Fpgto", {{"DESCRI", "WALK"}}, {{"PLCON", "X"}, {"PLCONC", "X"}, {"PLCONH", "X"}}},
    {"TF_Patrimonio", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_PlconD", {{"DESCRI", "WALK"}}, {}, nullptr, {"PLCON"}},
    {"TF_PlconDG", {{"DESCRICAO", "WALK"}}, {}},
    {"TF_PlconR", {{"DESCRI", "WALK"}}, {}, nullptr, {"PLCON"}},
    {"TF_Terceiros", {{"NOME", "WALK"}}, {}},
    {"TF_Produto",
     {{"DESCRICAO", "WALK"}, {"UN", "M2"}},
     {{"LINHA", "1"}, {"ORIGEM", "2"}, {"APLICACAO", "X"}},
     "RadioButton1"},
    {"TF_Cadobra", {{"OBRA", "WALK"}}, {}, nullptr, {}, {}, nullptr, true},
};

inline const Register* entryOf(const QString& form)
{
    for (const Register& r : kRegisters)
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

}  // namespace registerwalk
