// Passwords of the users. The login identifies the user by the password alone,
// so it is never kept in clear: USUARIOS.SENHA_HASH holds a salted Argon2id
// hash (libsodium, interactive limits) and USUARIOS.SENHA stays empty. The
// password boxes take capitals; the typed text is upper-cased the same way
// before it is hashed or checked, so a password typed in lower case finds a
// user whose password was saved in capitals.
#pragma once

#include <QString>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace shell {

// The width of USUARIOS.SENHA: the login's box and the register's take no
// more, so a password typed at the register is the one the login finds.
constexpr int kPasswordLength = 6;

// What the password boxes make of the typed text (capitals, accents too).
QString normalisePassword(const QString& typed);

// A new salted hash of the (already normalised) password. Throws
// std::runtime_error when the hash cannot be computed (out of memory).
QString hashPassword(const QString& password);
// Does the password match the stored hash? A null or empty hash never does.
bool verifyPassword(const QString& hash, const QString& password);

// The user whose password is `typed` (normalised here), in code order, or
// nullopt. Reads every user's hash; the password never goes into SQL.
std::optional<QString> findUserByPassword(kit::db::Transaction& tr, const QString& typed);

// Does a user other than `exceptCode` already have this password?
bool passwordTaken(kit::db::Transaction& tr, const QString& typed, const QString& exceptCode = {});

// Hashes the passwords of a database that still keeps them in clear in
// USUARIOS.SENHA (an older database, or one changed by hand): each non-empty
// SENHA becomes the user's hash, exactly as stored, and SENHA is emptied.
// Runs and commits in its own transaction. Returns how many were hashed.
int hashClearPasswords(kit::db::Transaction& tr);

}  // namespace shell
