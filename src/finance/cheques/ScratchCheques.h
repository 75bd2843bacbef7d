// The user's cheques being assembled in the cash desk's cheque panel
// (X_CHEQUES, one user's rows apart from every other's).
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>

namespace kit::db {
class Database;
}

namespace finance::cheques {

struct ScratchCheque {
    int client = 0;
    QString banco, nBanco, agencia, conta, documento, emitente;
    QDate dtven;  // "Para:"
    kit::text::Money valor;
};

void addScratchCheque(kit::db::Database& db, int user, const ScratchCheque& c);
void removeScratchCheque(kit::db::Database& db, int user, int codigo);
void clearScratchCheques(kit::db::Database& db, int user);

}  // namespace finance::cheques
