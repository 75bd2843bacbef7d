// Small routines of the sales unit that other forms use too.
#pragma once

#include <QString>
#include <cstdint>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace sales {

// The next value of a database generator (the header's and the items' keys
// of the sales document). Taken on the server in one step, so two seats
// never get the same value; a value taken for a post that then fails is not
// given back.
std::int64_t AutoIncremento(kit::db::Transaction& tr, const QString& generator);
std::int64_t AutoIncremento(kit::db::Database& db, const QString& generator);

// Lays a digit string over a mask of "9" positions and literal characters
// ("99/99/9999" for a delivery date typed as digits): a literal is put in
// before a digit that stands where the mask has it; a character that is no
// digit where the mask wants one is dropped when the text is one character
// longer than the mask. The text passed in is not changed.
QString Mascara(const QString& value, const QString& mask);

}  // namespace sales
