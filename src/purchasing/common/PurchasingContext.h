// What the purchasing, stock and price forms read of the session: the
// registers' context (database, user, rights, switches, company) and the
// seat's day. Tests install their own through the registers' provider and
// set `today` themselves.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDate>

namespace purchasing {

struct Context : registers::Context {
    QDate today;
    int user() const { return userCode.toInt(); }
};

Context currentContext();

// The rights refusal of the purchasing forms.
inline const QString kNaoAutorizado = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
// A refused write: the text, then the reason (kit::ui::writeOrTell).
inline const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");
inline const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");
inline const QString kSemDadosImpressao = QStringLiteral("Não possui dados para serem impressos");

// A date typed in a masked edit, parsed before any statement: nullopt (and a
// message) when it is empty or no date.
std::optional<QDate> typedDate(const QString& text);

}  // namespace purchasing
