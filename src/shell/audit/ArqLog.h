// The audit log ARQLOG: one row per user and day whose text grows by one
// entry for every logged action of the older forms. An entry is three lines,
// each ended by CR LF:
//
//   -FINANCEIRO - PAGAMENTOS                       (the area header)
//   *MARIA - 14/12/2024 hr: 09:15:02               (who and when)
//    - PAGAMENTO DE CONTA  - VALOR = 150,00.       (the action line)
//
// and every entry after the first of the day is set off by an empty line.
// A writing form supplies the header (shell/audit/AuditHeaders.h) and the
// action line:
//
//   shell::gravaArqlog(shell::audit::kFinanceiroPagamentos,
//                      " - PAGAMENTO  - DOCUMENTO = " + doc + ".");
#pragma once

#include <QDateTime>
#include <QString>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace shell {

struct AuditUser {
    QString codigo;  // USUARIOS.CODIGO ("00001"), kept as a number in CODUSU
    QString nome;    // USUARIOS.NOME at the time of writing
};

// The day's text after one more entry (an empty action adds no line).
QString appendAuditText(const QString& previous, const QString& header, const QString& userName, const QDateTime& when,
                        const QString& action);

// Appends one entry to `user`'s row of the day (creating it with a key from
// GEN_ARQLOG_ID), in a transaction of its own, apart from the action it logs.
// When the commit fails the log transaction is rolled back, "Houve erro na
// gravação!" is shown and false returned; the logged action stands.
bool appendAuditEntry(kit::db::Database& db, const AuditUser& user, const QString& header, const QString& action,
                      const QDateTime& when = QDateTime::currentDateTime());

// The same inside the caller's transaction, without committing: the change
// and its audit line are committed (or rolled back) together by the caller.
void appendAuditEntry(kit::db::Transaction& tr, const AuditUser& user, const QString& header, const QString& action,
                      const QDateTime& when = QDateTime::currentDateTime());

// The session user's entry on the program's database (its own transaction).
// Throws kit::db::DbError when nobody is logged in.
bool gravaArqlog(const QString& header, const QString& action);
// The session user's entry in the caller's transaction (not committed).
void gravaArqlog(kit::db::Transaction& tr, const QString& header, const QString& action);

// The session user as the audit log names him; throws kit::db::DbError when
// nobody is logged in.
AuditUser sessionAuditUser();

}  // namespace shell
