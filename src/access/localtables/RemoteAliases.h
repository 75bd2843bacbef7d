// The alias under which each user's seat reaches the local work tables when
// working remotely (USUARIOS.ALIAS_REMOTO), as "Informar - Alias ( Acesso
// Remoto )" sets it, one user at a time. Only that column is read with the
// code and the name, and only that column is written.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

namespace admin::localtables {

class RemoteAliases {
public:
    explicit RemoteAliases(kit::db::Database& db);

    void open();
    void close();
    // "&Alterar": the selected user's row in editing.
    void alterar();
    // "&Grava": the typed alias (its first 10 characters); an empty one gives
    // a user without an alias "TMP_M" and leaves a stored one. Commits; false
    // after "Houve erro na gravação!". Throws when no row is in editing.
    bool grava(const QString& typed);

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Query1;
};

}  // namespace admin::localtables
