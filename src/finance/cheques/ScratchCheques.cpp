/*
 * Adds and deletes rows of X_CHEQUES for the user given. Each function opens a transaction of its
 * own and commits it before returning, so the change stands whatever the caller does next, and
 * none of them takes part in a transaction the caller has open.
 */
#include "finance/cheques/ScratchCheques.h"

#include "finance/cheques/ChequeRegister.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::cheques {

void addScratchCheque(kit::db::Database& db, int user, const ScratchCheque& c)
{
    kit::db::Transaction tr(db);
    // Longer texts are cut, not refused: a documento of 12 characters keeps its first 10. CODIGO
    // comes from the generator inside the insert and is not handed back.
    kit::db::execute(
        tr,
        QStringLiteral("insert into X_CHEQUES (CODIGO, CLIENTE, BANCO, N_BANCO, AGENCIA, CONTA, DOCUMENTO, EMITENTE, "
                       "DATA, VALOR, DTVEN, USUARIO) values (gen_id(GEN_X_CHEQUES_ID, 1), :cli, :banco, :nbanco, "
                       ":ag, :conta, :doc, :emit, :data, :valor, :dtven, :u)"),
        {{QStringLiteral("cli"), c.client},
         {QStringLiteral("banco"), c.banco.left(5)},
         {QStringLiteral("nbanco"), c.nBanco.left(30)},
         {QStringLiteral("ag"), c.agencia.left(5)},
         {QStringLiteral("conta"), c.conta.left(10)},
         {QStringLiteral("doc"), c.documento.left(10)},
         {QStringLiteral("emit"), c.emitente.left(kEmitenteWidth)},
         {QStringLiteral("data"), QDate::currentDate()},
         {QStringLiteral("valor"), c.valor},
         {QStringLiteral("dtven"), c.dtven},
         {QStringLiteral("u"), user}});
    tr.commit();
}

void removeScratchCheque(kit::db::Database& db, int user, int codigo)
{
    kit::db::Transaction tr(db);
    // USUARIO belongs in the test: with it, the codigo of another user's cheque matches no row.
    kit::db::execute(tr, QStringLiteral("delete from X_CHEQUES where CODIGO = :c and USUARIO = :u"),
                     {{QStringLiteral("c"), codigo}, {QStringLiteral("u"), user}});
    tr.commit();
}

void clearScratchCheques(kit::db::Database& db, int user)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr, QStringLiteral("delete from X_CHEQUES where USUARIO = :u"), {{QStringLiteral("u"), user}});
    tr.commit();
}

}  // namespace finance::cheques
