// Rules of the employee and architect registers that hold without a window:
// the sector and pay-kind codes, the firms whose sellers carry their own
// commission index, and the history texts.
#pragma once

#include <QString>
#include <QStringList>

namespace registers {

// SETOR codes in the order of the register's buttons: "1" Vendas ... "7"
// Inativo, "A" Frota ... "D" Operacional.
const QStringList& setorCodes();
const QStringList& setorCaptions();
// TIPO: "1" Mensalista, "2" Comissionado.
inline const QString kMensalista = QStringLiteral("1");
inline const QString kComissionado = QStringLiteral("2");
// The employee saved without an admission date.
inline const QString kInformeAdmissao = QStringLiteral("Informe a data de admissão.");

// The firms whose sales save uses each seller's own commission index
// (IDCOMI), and the one that also keeps a majoration index per seller (MJ).
bool commissionIndexFirm(const QString& companyCnpj);
bool majorationIndexFirm(const QString& companyCnpj);

// History texts, place "Cadastros Pessoais - Funcionários". A delete is told
// by the code and the job title the boxes show.
QString funcionarioSavedText(const QString& cadastroModo, const QString& code, const QString& name);
QString funcionarioDeletedText(const QString& code, const QString& funcao);

// History texts, place "Cadastros Pessoais - Arquiteto". A delete is told by
// the code and the state (UF).
QString arquitetoSavedText(const QString& cadastroModo, const QString& code, const QString& name);
QString arquitetoDeletedText(const QString& code, const QString& uf);

}  // namespace registers
