/*
 * Holds one Firebird attachment and what hangs on it: a pool of kept preparations, a script runner
 * and look-ups in the catalogue. Opening parses the location, packs the credentials into a
 * parameter block and attaches; the static calls attach only for as long as their own work takes.
 * Statements take a preparation out of the pool and give it back when they end. The pool depends
 * on the attachment, so it is emptied before a detach or a drop.
 */
#include "kit/db/Database.h"

#include "kit/db/Client.h"
#include "kit/db/Location.h"
#include "kit/db/Query.h"
#include "kit/db/SqlText.h"
#include "kit/db/Statement.h"
#include "kit/db/Transaction.h"

#include <list>
#include <unordered_map>
#include <vector>

using namespace Firebird;

namespace kit::db {

namespace {

// Builds the parameter block for an attach or a create. With forcedWrites at -1 the setting is
// left out of the block; 0 or 1 writes it. An empty password is left out too.
QByteArray dpbFor(const QString& user, const QString& password, bool creating, int forcedWrites = -1)
{
    client::Status st;
    return client::guarded([&] {
        client::Ref<IXpbBuilder> dpb(client::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
        if (!password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        if (creating) {
            dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
            dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
            dpb->insertInt(&st, isc_dpb_page_size, 8192);
        }
        if (forcedWrites >= 0)
            dpb->insertInt(&st, isc_dpb_force_write, forcedWrites);
        // QByteArray copies the bytes here, so the result does not depend on the builder's buffer
        // once the lambda returns.
        return QByteArray(reinterpret_cast<const char*>(dpb->getBuffer(&st)), int(dpb->getBufferLength(&st)));
    });
}

}  // namespace

// The kept preparations by text; a few of each text, a bounded number in
// all. When the bound is reached the text used longest ago gives way: the
// texts run at every print stay kept however many others a session runs
// between two prints (a save's header, written by one text for each set of
// columns the document fills, would otherwise fill the pool for good).
struct Database::Kept {
    static constexpr int kLimit = 64;
    struct Same {
        std::vector<std::unique_ptr<PreparedText>> prepared;
        std::list<QString>::iterator at;  // its place in `recent`
    };
    std::unordered_map<QString, Same> byText;
    std::list<QString> recent;  // the texts, the last used first
    // Counts preparations, not texts: two texts with two preparations each make 4.
    int count = 0;

    // Expects a text with no preparation left. The list node goes first, because its iterator is
    // stored in the map entry erased next.
    void forget(std::unordered_map<QString, Same>::iterator it)
    {
        recent.erase(it->second.at);
        byText.erase(it);
    }
    // One preparation of the text used longest ago let go.
    void dropOldest()
    {
        // Needs a pool that is not empty. A listed text has at least one preparation, since the
        // last one to leave takes its text along.
        const auto it = byText.find(recent.back());
        it->second.prepared.back()->release();
        it->second.prepared.pop_back();
        --count;
        if (it->second.prepared.empty())
            forget(it);
    }
};

Database::Database() = default;

Database::~Database()
{
    // An exception leaving a destructor would end the program, so a failing close is swallowed.
    try {
        close();
    } catch (...) {}
}

void Database::open(const QString& location, const QString& password, const QString& user)
{
    // The old attachment goes first. If the parse or the attach then throws, the object stays
    // closed and location_ still holds the earlier text.
    close();
    const QByteArray cs = Location::parse(location).connectString().toUtf8();
    const QByteArray dpb = dpbFor(user, password, false);
    client::Status st;
    att_ = client::guarded([&] {
        return client::provider()->attachDatabase(&st, cs.constData(), unsigned(dpb.size()),
                                                  reinterpret_cast<const unsigned char*>(dpb.constData()));
    });
    location_ = location;
}

void Database::create(const QString& location, const QString& password, const QString& user, bool forcedWrites)
{
    const QByteArray cs = Location::parse(location).connectString().toUtf8();
    const QByteArray dpb = dpbFor(user, password, true, forcedWrites ? 1 : 0);
    client::Status st;
    client::guarded([&] {
        client::Ref<IAttachment> a(client::provider()->createDatabase(
            &st, cs.constData(), unsigned(dpb.size()), reinterpret_cast<const unsigned char*>(dpb.constData())));
        // A successful detach releases the interface itself, so the Ref must forget it or it would
        // be released twice.
        a->detach(&st);
        a.forget();
    });
}

void Database::setForcedWrites(const QString& location, bool on, const QString& password, const QString& user)
{
    const QByteArray cs = Location::parse(location).connectString().toUtf8();
    // The setting travels in the attach's own parameter block, so attaching and detaching is the
    // whole operation.
    const QByteArray dpb = dpbFor(user, password, false, on ? 1 : 0);
    client::Status st;
    client::guarded([&] {
        client::Ref<IAttachment> a(client::provider()->attachDatabase(
            &st, cs.constData(), unsigned(dpb.size()), reinterpret_cast<const unsigned char*>(dpb.constData())));
        a->detach(&st);
        a.forget();
    });
}

// Moves a preparation out to the caller, so two running statements never share one. An empty
// pointer means the caller must prepare the text itself.
std::unique_ptr<PreparedText> Database::takePrepared(const QString& sql)
{
    if (!kept_)
        return {};
    const auto it = kept_->byText.find(sql);
    if (it == kept_->byText.end())
        return {};
    std::unique_ptr<PreparedText> p = std::move(it->second.prepared.back());
    it->second.prepared.pop_back();
    --kept_->count;
    if (it->second.prepared.empty())
        kept_->forget(it);
    return p;
}

void Database::keepPrepared(const QString& sql, std::unique_ptr<PreparedText> prepared)
{
    if (!prepared)
        return;
    if (!att_) {
        prepared->release();
        return;
    }
    if (!kept_)
        kept_ = std::make_unique<Kept>();
    auto it = kept_->byText.find(sql);
    // Checked before the overall limit, so a third preparation of one text is released without
    // pushing out another text.
    if (it != kept_->byText.end() && it->second.prepared.size() >= 2) {
        prepared->release();
        return;
    }
    if (kept_->count >= Kept::kLimit) {
        kept_->dropOldest();
        it = kept_->byText.find(sql);  // the oldest may have been this text
    }
    if (it == kept_->byText.end()) {
        kept_->recent.push_front(sql);
        it = kept_->byText.emplace(sql, Kept::Same{{}, kept_->recent.begin()}).first;
    } else {
        // splice moves the node without invalidating iterators, so the stored `at` stays good.
        kept_->recent.splice(kept_->recent.begin(), kept_->recent, it->second.at);
    }
    it->second.prepared.push_back(std::move(prepared));
    ++kept_->count;
}

void Database::forgetPrepared() noexcept
{
    if (!kept_)
        return;
    for (auto& [text, same] : kept_->byText)
        for (auto& p : same.prepared)
            p->release();
    kept_.reset();
}

void Database::close()
{
    if (!att_)
        return;
    forgetPrepared();
    client::Status st;
    IAttachment* a = att_;
    // Cleared before the detach, so the object counts as closed even when detaching fails.
    att_ = nullptr;
    try {
        a->detach(&st);
    } catch (const FbException&) {
        // A failed detach has not released the interface, so it is done by hand.
        a->release();
    }
}

void Database::drop()
{
    if (!att_)
        return;
    forgetPrepared();
    client::Status st;
    // If this throws, att_ stays set and the database still counts as open, though its kept
    // preparations are already gone.
    client::guarded([&] { att_->dropDatabase(&st); });
    att_ = nullptr;
}

bool Database::isOpen() const
{
    return att_ != nullptr;
}

IAttachment* Database::attachment() const
{
    if (!att_)
        throw DbError(QStringLiteral("O banco de dados não está conectado."));
    return att_;
}

QStringList Database::splitScript(const QString& script)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = script.size();
    int i = 0;
    auto flush = [&] {
        const QString s = cur.trimmed();
        if (!s.isEmpty())
            out << s;
        cur.clear();
    };
    while (i < n) {
        // Comments are left out; literals and quoted names are kept whole.
        const SqlSkip skip = skipLiteralOrComment(script, i);
        // Tested before the terminator, so a ';' inside a literal does not split the statement.
        if (skip.end > i) {
            if (!skip.comment)
                cur += script.mid(i, skip.end - i);
            i = skip.end;
            continue;
        }
        // SET TERM x ;  at the start of a statement
        if (cur.trimmed().isEmpty() && script.mid(i, 8).compare(QStringLiteral("SET TERM"), Qt::CaseInsensitive) == 0) {
            int j = i + 8;
            while (j < n && script.at(j).isSpace())
                ++j;
            int k = j;
            while (k < n && !script.at(k).isSpace())
                ++k;
            // The new terminator runs up to the next space, and the old one still ends this line.
            // After "SET TERM ^ ;" the text splits at "^", and "SET TERM ; ^" turns it back.
            const QString newTerm = script.mid(j, k - j);
            const int end = script.indexOf(term, k);
            i = end < 0 ? n : end + term.size();
            term = newTerm;
            cur.clear();
            continue;
        }
        if (script.mid(i, term.size()) == term) {
            flush();
            i += term.size();
            continue;
        }
        cur += script.at(i);
        ++i;
    }
    // The last statement needs no terminator.
    flush();
    return out;
}

void Database::executeScript(const QString& script)
{
    for (const QString& stmt : splitScript(script)) {
        // One transaction for each statement: a failure leaves the earlier statements committed
        // and stops the script.
        Transaction tr(*this, EndAction::Rollback);
        client::Status st;
        const QByteArray sql = stmt.toUtf8();
        try {
            // Length 0 makes the engine read up to the closing NUL; 3 is the SQL dialect.
            attachment()->execute(&st, tr.writeHandle(), 0, sql.constData(), 3, nullptr, nullptr, nullptr, nullptr);
        } catch (const FbException& e) {
            try {
                // Turns the Firebird exception into a DbError, caught just below to add the first
                // 300 characters of the statement.
                client::rethrow(e);
            } catch (const DbError& err) {
                throw err.withDetail(stmt.left(300));
            }
        }
        tr.commit();
    }
}

bool Database::hasTable(const QString& table)
{
    Transaction tr(*this, EndAction::Rollback);
    // The catalogue stores unquoted names in upper case, hence toUpper; a name created in quotes
    // with small letters is not found. Views are listed in RDB$RELATIONS too.
    return scalar(tr, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :t"),
                  {{QStringLiteral("t"), table.toUpper()}})
               .toInt() > 0;
}

bool Database::hasColumn(const QString& table, const QString& column)
{
    Transaction tr(*this, EndAction::Rollback);
    return scalar(tr,
                  QStringLiteral("select count(*) from RDB$RELATION_FIELDS "
                                 "where RDB$RELATION_NAME = :t and RDB$FIELD_NAME = :c"),
                  {{QStringLiteral("t"), table.toUpper()}, {QStringLiteral("c"), column.toUpper()}})
               .toInt() > 0;
}

}  // namespace kit::db
