// User codes: five decimal digits with leading zeros, "00001" upwards, the
// largest code plus one.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace admin {

// The code after `last` ("" for an empty table gives "00001"; "00009" gives
// "00010"). Throws std::invalid_argument when `last` is not a number ("'x'
// não é um valor inteiro válido") or when no five-digit code is left after
// "99999".
QString nextUserCode(const QString& last);
// The next code of USUARIOS (codes compared as text, the last one counts).
QString nextUserCode(kit::db::Transaction& tr);

}  // namespace admin
