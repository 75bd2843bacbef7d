// The user's mailing list (X_CARTA rows carrying the user's code): built from
// clients, architects, suppliers or contacts one by one, or by birthday, and
// printed as address labels or as a birthday report. Every added or removed
// row is committed at once.
//
//   MailingList list(db, userCode);
//   list.choose(MailKind::Clientes);          // empties the user's list
//   list.add(MailKind::Clientes, clientRow);
//   list.birthdays(MailKind::Clientes, 1, 31, 12);
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace registers {

enum class MailKind { Clientes, Arquitetos, Fornecedores, Contatos };

// The source table of a kind, read whole in table order.
QString mailSourceSql(MailKind kind);

// The X_CARTA values of one addressee taken from a source row (without the
// key and the user): names, address, CEP ("00000-000" when there is none;
// always for an architect), e-mail, telephones and birth date.
QVariantMap mailRowFrom(MailKind kind, const QVariantMap& source);

// A birthday range as typed in the window's boxes ("5" and "05" are the same
// day). nullopt when a box does not hold a day or a month.
struct BirthdayRange {
    int firstDay, lastDay, month;
};
std::optional<BirthdayRange> birthdayRange(const QString& first, const QString& last, const QString& month);

class MailingList {
public:
    MailingList(kit::db::Database& db, int userCode);
    ~MailingList();

    // tCarta: the user's rows, by name.
    kit::db::DataSet& list() { return *list_; }
    // The labels listed: the user's rows, those a window opened before
    // left included (what "Imprimir" prints).
    int count() const;

    // Choosing a kind empties the user's whole list.
    void choose(MailKind kind);
    // A double click on a source row. False when the row could not be
    // written ("Houve erro na gravação!" shown).
    bool add(MailKind kind, const QVariantMap& source);
    // A double click on the list: its current row goes.
    bool removeCurrent();
    // "Processar": adds every client (with a birth date and a CPF/CNPJ),
    // architect or supplier (with a birth date) born in the range; contacts
    // have no birth date and select nobody. Returns the rows added. `progress`
    // (done, total) runs after every row read.
    int birthdays(MailKind kind, const BirthdayRange& range, const std::function<void(int, int)>& progress = {});

    // Reads the user's rows again, by name.
    void reopen();
    // What the prints read: the user's rows by name, with a query of their
    // own, so the list on the screen keeps its place.
    QVector<QVariantMap> printRows();

private:
    bool commit();

    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> list_;
    int user_;
};

}  // namespace registers
