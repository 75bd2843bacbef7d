// Passwords of the users. The login identifies the user by the password alone,
// so it is never kept in clear: USUARIOS.SENHA_HASH holds a salted Argon2id
// hash (libsodium) and USUARIOS.SENHA stays empty. The password boxes take
// capitals; the typed text is upper-cased the same way before it is hashed or
// checked, so a password typed in lower case finds a user whose password was
// saved in capitals.
//
// The login has no user name to go by, so it checks the typed password
// against every user's hash until one matches: the checks run on a few
// threads at once, as many as the hashes' memory allows together.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace shell {

// The width of USUARIOS.SENHA: the login's box and the register's take no
// more, so a password typed at the register is the one the login finds.
constexpr int kPasswordLength = 6;

// New hashes: Argon2id with 19 MiB and 2 passes, the least that current
// guidance on password storage accepts. Each stored hash names its own
// parameters, so a hash of other ones (the older 64 MiB) still verifies and
// is replaced at its owner's next login.
constexpr unsigned long long kHashPasses = 2;
constexpr std::size_t kHashMemory = std::size_t(19) * 1024 * 1024;
// What the checks of one search may hold at once, all threads together: the
// whole program stays under 200 MB at the login.
constexpr std::size_t kSearchMemory = std::size_t(96) * 1024 * 1024;

// What the password boxes make of the typed text (capitals, accents too).
QString normalisePassword(const QString& typed);

// A new salted hash of the (already normalised) password. Throws
// std::runtime_error when the hash cannot be computed (out of memory).
QString hashPassword(const QString& password);
// Does the password match the stored hash? A null or empty hash never does.
bool verifyPassword(const QString& hash, const QString& password);
// Is the stored hash of other parameters than new hashes get?
bool needsRehash(const QString& hash);

// How many threads check `hashes`: the machine's cores, no more than the
// hashes to check, and no more than kSearchMemory holds at the memory the
// lightest of them names (at least one). Each check also waits for its own
// hash's memory, so the checks running at once never hold more than
// kSearchMemory together.
int searchThreads(const QStringList& hashes);
// The position of the first of `hashes`, in their order, that the (already
// normalised) password matches, or -1. The same answer as checking them one
// by one in order; empty hashes cost nothing.
int firstMatchingHash(const QStringList& hashes, const QString& password);

// After a match of `hash` with `password`: when the hash is of other
// parameters, a new hash of the password is written by `update` (its :h the
// new hash, its :velho the matched one, so a password changed meanwhile at
// another seat stays as it is; the keys in `params`) in a short transaction
// of its own. Its failure leaves the old hash, which still verifies; it never
// stops what called it.
void refreshHash(kit::db::Database& db, const QString& hash, const QString& password, const QString& update,
                 const QVariantMap& params = {});

// The user whose password is `typed` (normalised here), in code order, or
// nullopt. Reads every user's hash; the password never goes into SQL.
std::optional<QString> findUserByPassword(kit::db::Transaction& tr, const QString& typed);

// Does a user other than `exceptCode` already have this password?
bool passwordTaken(kit::db::Transaction& tr, const QString& typed, const QString& exceptCode = {});

// Hashes the passwords of a database that still keeps them in clear in
// USUARIOS.SENHA (an older database, or one changed by hand): each non-empty
// SENHA becomes the user's hash, exactly as stored, and SENHA is emptied.
// Each user is written and committed on its own; a user another seat is
// hashing at the same moment is left to it. Returns how many were hashed.
int hashClearPasswords(kit::db::Database& db);

}  // namespace shell
