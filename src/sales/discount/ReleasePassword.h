// The release passwords of the sales form: a discount above PARAM.LIMITE_C,
// the editing of the instalment grid and an RT above PARAM.LIMIRT need a
// password of a user who may grant them. The typed text is matched against
// the users' hashed passwords as the login matches it (it never goes into
// SQL), and the user found grants the release when a master or holding the
// named right. The seller's own session is not changed.
//
//   switch (sales::checkRelease(tr, typed, sales::kDescontoAcimaDoLimite)) ...
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace sales {

// LIBERA positions that release beyond the seller's own limits.
constexpr int kDescontoAcimaDoLimite = 161;  // "Autorizar Efetuar Desconto Acima do Limite"
constexpr int kModificarPagamento = 128;     // "Modificar a forma de pagamento em pedido ..."
// Only a master releases (the RT above its limit).
constexpr int kSomenteMaster = 0;

inline const QString kUsuarioNaoLocalizadoSenha = QStringLiteral("Usuario Não Localizado");

enum class Release {
    Unknown,  // the password of no user
    Refused,  // a user who is neither master nor holds the right
    Granted,
};

// Whose password was typed and whether that user releases: a master always,
// another user when `right` (a LIBERA position; kSomenteMaster: none) is "S".
Release checkRelease(kit::db::Transaction& tr, const QString& typed, int right);

}  // namespace sales
