/*
 * Adds up quantities per product for one room in the table X_QRT, under the user's number.
 * startRoom empties the user's rows, add inserts or increases one row per product code, and lines
 * reads them back. All three go through guarded on one shared transaction, so the first database
 * error ends the summary without stopping the print.
 */
#include "printing/layouts/customer/StoneSummary.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace printing::layouts::customer {

StoneSummary::StoneSummary(kit::db::Database& db, int user, std::function<void()> onError)
    : db_(db),
      user_(user),
      onError_(std::move(onError)),
      tr_(std::make_unique<kit::db::Transaction>(db, kit::db::EndAction::Commit))
{}

StoneSummary::~StoneSummary() = default;

// Catches DbError only; other exceptions reach the caller. Once failed_ is set, later calls return
// at once, so onError_ is not called again for them.
template <class Fn>
void StoneSummary::guarded(Fn fn)
{
    if (failed_)
        return;
    try {
        fn();
    } catch (const kit::db::DbError&) {
        // This print's rows go; the pages print without their summary.
        failed_ = true;
        rowOfProduct_.clear();
        // The rollback can fail too, for instance on a lost connection; swallowing that error lets
        // onError_ still run.
        try {
            tr_->rollback();
        } catch (const kit::db::DbError&) {}
        if (onError_)
            onError_();
    }
}

void StoneSummary::startRoom()
{
    // The map must be emptied along with the table: a key left over would make add update a
    // deleted row, and the quantity would be lost.
    rowOfProduct_.clear();
    guarded([this] {
        kit::db::Query q(*tr_, QStringLiteral("delete from X_QRT where USUARIO = :u"));
        q.bind(QStringLiteral("u"), user_);
        q.exec();
    });
}

void StoneSummary::add(int code, const QString& descricao, double qtdeM2)
{
    guarded([&] {
        // A product added with 1.5 and then 2.0 ends as one row of 3.5, with the description from
        // the last call.
        const auto row = rowOfProduct_.constFind(code);
        if (row != rowOfProduct_.cend()) {
            kit::db::Query q(*tr_, QStringLiteral("update X_QRT set DESCRICAO = :d, QTDE_M2 = QTDE_M2 + :m, "
                                                  "USUARIO = :u, CODPRO = :c where COD1 = :k"));
            q.bind(QStringLiteral("d"), descricao);
            q.bind(QStringLiteral("m"), qtdeM2);
            q.bind(QStringLiteral("u"), user_);
            q.bind(QStringLiteral("c"), code);
            q.bind(QStringLiteral("k"), *row);
            q.exec();
            return;
        }
        const int key = int(kit::db::nextValue(*tr_, QStringLiteral("GEN_X_QRT_ID")));
        kit::db::Query q(*tr_, QStringLiteral("insert into X_QRT (COD1, DESCRICAO, QTDE_M2, USUARIO, CODPRO) "
                                              "values (:k, :d, :m, :u, :c)"));
        q.bind(QStringLiteral("k"), key);
        q.bind(QStringLiteral("d"), descricao);
        q.bind(QStringLiteral("m"), qtdeM2);
        q.bind(QStringLiteral("u"), user_);
        q.bind(QStringLiteral("c"), code);
        q.exec();
        // Recorded only after the insert succeeds, so a key in the map stands for a row that was
        // written.
        rowOfProduct_.insert(code, key);
    });
}

// Returns an empty list once an earlier call has failed. A repeated product keeps the place of its
// first add.
QVector<StoneLine> StoneSummary::lines()
{
    QVector<StoneLine> out;
    guarded([&] {
        // The keys follow the order the rows were added in.
        kit::db::Query q(*tr_, QStringLiteral("select DESCRICAO, QTDE_M2 from X_QRT where USUARIO = :u order by COD1"));
        q.bind(QStringLiteral("u"), user_);
        for (q.open(); !q.eof(); q.next())
            out.push_back(
                {q.field(QStringLiteral("DESCRICAO")).asString(), q.field(QStringLiteral("QTDE_M2")).asDouble()});
    });
    return out;
}

}  // namespace printing::layouts::customer
