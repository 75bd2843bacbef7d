// The stone of each room, as the qrt layouts list it under the room: one
// line per raw material of the register with the square metres the room's
// items take of it, in the order the products first appear in the room.
//
// The lines live in the user's rows of X_QRT, rebuilt for every room (the
// user's rows deleted, a row per product added or summed, read back by the
// user's code), in a transaction of the layout's own, committed when the
// layout closes. Another user's rows are never touched. A database error
// rolls back this print's rows and is reported once: `onError` runs inside
// the handler that caught it (kit::ui::showCurrentFailure shows it); the
// print goes on without summary lines.
//
//   StoneSummary s(db, user, [] { kit::ui::showCurrentFailure(); });
//   s.startRoom(); s.add(12, "GRANITO PRETO", 2.5); s.lines();
#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace printing::layouts::customer {

struct StoneLine {
    QString descricao;
    double qtdeM2 = 0;
};

class StoneSummary {
public:
    StoneSummary(kit::db::Database& db, int user, std::function<void()> onError);
    ~StoneSummary();
    StoneSummary(const StoneSummary&) = delete;
    StoneSummary& operator=(const StoneSummary&) = delete;

    // A room starts: the user's rows deleted.
    void startRoom();
    // An item of product `code` (a raw material of the register) adds its
    // square metres to the product's row.
    void add(int code, const QString& descricao, double qtdeM2);
    // The room's lines, read back by the user's code.
    QVector<StoneLine> lines();
    bool failed() const { return failed_; }

private:
    template <class Fn>
    void guarded(Fn fn);

    kit::db::Database& db_;
    int user_;
    std::function<void()> onError_;
    std::unique_ptr<kit::db::Transaction> tr_;
    QHash<int, int> rowOfProduct_;  // CODPRO -> COD1 of the room being printed
    bool failed_ = false;
};

}  // namespace printing::layouts::customer
