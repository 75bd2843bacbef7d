#include "finance/ledger/EditedRow.h"

#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Money.h"

#include <QDate>

namespace finance::ledger {

namespace {

using kit::text::Money;

// An invalid date from an empty date box is a NULL.
QVariant normalized(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate && !v.toDate().isValid())
        return {};
    return v;
}

// Whether `typed` leaves the column as it was read: a box the user did not
// change is no change, whatever form its value takes on the way here.
bool sameAsRead(const QVariant& read, const QVariant& typed, const kit::db::ColumnInfo* column)
{
    if (Money::isHeldBy(typed))
        return !read.isNull() && Money::fromVariant(read) == Money::fromVariant(typed);
    if (typed.typeId() == QMetaType::QString) {
        QString t = typed.toString();
        if (column && column->charLength > 0)
            t = t.left(column->charLength);
        // A text box shows NULL as empty.
        return (read.isNull() ? QString() : read.toString()) == t;
    }
    if (read.isNull() || typed.isNull())
        return read.isNull() == typed.isNull();
    return read == typed || read.toString() == typed.toString();
}

}  // namespace

EditedRow::EditedRow(kit::db::Database& db, const QString& table, const QString& keyColumn, const QVariant& key)
    : own_(std::make_unique<kit::db::Transaction>(db, kit::db::EndAction::Rollback)), tr_(own_.get())
{
    open(table, keyColumn, key);
}

EditedRow::EditedRow(kit::db::Transaction& tr, const QString& table, const QString& keyColumn, const QVariant& key)
    : tr_(&tr)
{
    open(table, keyColumn, key);
}

void EditedRow::open(const QString& table, const QString& keyColumn, const QVariant& key)
{
    row_ = std::make_unique<kit::db::DataSet>(*tr_);
    row_->setSql(QStringLiteral("select * from %1 where %2 = :k").arg(table, keyColumn));
    row_->bind(QStringLiteral("k"), key);
    row_->setUpdateTable(table, {keyColumn});
    row_->open();
}

EditedRow::~EditedRow() = default;

bool EditedRow::found() const
{
    return !row_->isEmpty();
}

const kit::db::DataSet& EditedRow::row() const
{
    return *row_;
}

QVariant EditedRow::asRead(const QString& column) const
{
    return row_->oldValue(column);
}

void EditedRow::undone()
{
    if (posted_)
        spent_ = true;
}

ActionEnd EditedRow::run(const std::function<void(kit::db::Transaction&)>& body, const QString& failure)
{
    posted_ = false;
    const ActionEnd end = runAction(*tr_, body, failure);
    // Written, then undone with the rest of the action: the set now holds
    // values that are not stored, so it no longer knows the row as read.
    if (end != ActionEnd::Committed)
        undone();
    return end;
}

void EditedRow::write(const QVariantMap& values)
{
    if (spent_)
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    if (!found())
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    if (!row_->isEditing())
        row_->edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant read = row_->oldValue(it.key());
        const QVariant typed = normalized(it.value());
        // Unchanged boxes keep the value read, also after a refused save
        // typed over.
        row_->setValue(it.key(), sameAsRead(read, typed, row_->columnInfo(it.key())) ? read : typed);
    }
    row_->post();
    posted_ = true;
}

}  // namespace finance::ledger
