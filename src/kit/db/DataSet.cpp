#include "kit/db/DataSet.h"

#include "kit/db/BusyCursor.h"
#include "kit/db/Cuts.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Statement.h"
#include "kit/text/Format.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kit::db {

namespace {
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    return a == b || a.toString() == b.toString();
}

int compareValues(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    if (o == QPartialOrdering::Equivalent)
        return 0;
    return QString::localeAwareCompare(a.toString(), b.toString());
}
}  // namespace

DataSet::DataSet(Transaction& tr, QObject* parent) : QObject(parent), tr_(tr) {}

DataSet::~DataSet() = default;

void DataSet::setSql(const QString& sql)
{
    settleEditBeforeReList();
    if (isActive())
        close();
    sql_ = sql;
}

DataSet& DataSet::bind(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
    return *this;
}

DataSet& DataSet::bindAll(const QVariantMap& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        bind(it.key(), it.value());
    return *this;
}

QVariant DataSet::param(const QString& name) const
{
    return params_.value(name.toUpper());
}

void DataSet::setUpdateTable(const QString& table, const QStringList& keyFields)
{
    updTable_ = checkedIdentifier(table).toUpper();
    updKeys_.clear();
    for (const QString& k : keyFields)
        updKeys_ << k.toUpper();
    if (keyFields_.isEmpty())
        keyFields_ = updKeys_;
}

void DataSet::setUpdateSql(const QString& insertSql, const QString& updateSql, const QString& deleteSql)
{
    insSql_ = insertSql;
    updSql_ = updateSql;
    delSql_ = deleteSql;
}

bool DataSet::isReadOnly() const
{
    return updTable_.isEmpty() && insSql_.isEmpty() && updSql_.isEmpty() && delSql_.isEmpty();
}

// ---- open / close ------------------------------------------------------------

void DataSet::open()
{
    // the hourglass from the statement to the first rows read, not over
    // what the window does once the list is open
    settleEditBeforeReList();
    std::optional<BusyCursor> busy(std::in_place);
    if (isActive())
        close();
    if (master_) {
        for (const auto& link : masterLinks_)
            params_.insert(link.first.toUpper(),
                           master_->isActive() && !master_->isEmpty() ? master_->value(link.second) : QVariant());
    }
    auto st = std::make_unique<Statement>(tr_, sql_);
    QVariantList values;
    for (const QString& n : st->paramNames()) {
        if (!params_.contains(n))
            throw DbError(QStringLiteral("Parâmetro sem valor: %1").arg(n));
        values << params_.value(n);
    }
    cols_ = st->columns();
    ++generation_;
    rows_.reset(int(cols_.size()));
    view_.clear();
    keysWritten_.clear();
    blobReader_.reset();
    findKeyAndBlobColumns();
    if (st->returnsRows()) {
        // Opened while the transaction writes, the cursor reads in the
        // read-write part, which the owner may end at any moment: every row
        // is read now.
        const bool all = tr_.isActive();
        st->deferBlobs(blobCols_);
        st->openCursor(values);
        cursor_ = std::move(st);
        try {
            while (cursor_ && (all || view_.size() < kFirstRows))
                readRows(all ? kFetchRows : kFirstRows);
        } catch (...) {
            rows_.reset(int(cols_.size()));
            view_.clear();
            throw;
        }
    } else {
        st->execute(values);
        if (st->hasSingletonRow())
            rows_.append(st->singletonRow());
        rebuildView();
    }
    busy.reset();
    state_ = State::Browse;
    setCursor(view_.isEmpty() ? -1 : 0, false);
    Q_EMIT opened();
    Q_EMIT rowsChanged();
    Q_EMIT stateChanged(state_);
    if (afterOpen)
        afterOpen(*this);
    Q_EMIT scrolled();
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::settleEditBeforeReList()
{
    if (!isEditing())
        return;
    if (!gridEditor_)
        throw DbError(kEditInProgress);
    post();
}

void DataSet::close()
{
    if (state_ == State::Inactive)
        return;
    endCursor();
    blobReader_.reset();
    ++generation_;
    rows_.reset(0);
    view_.clear();
    editBuf_.clear();
    editRaw_ = -1;
    cur_ = -1;
    eof_ = bof_ = true;
    state_ = State::Inactive;
    Q_EMIT closed();
    Q_EMIT rowsChanged();
    Q_EMIT stateChanged(state_);
}

void DataSet::refresh()
{
    if (!isActive()) {
        open();
        return;
    }
    settleEditBeforeReList();
    QVariantList keys;
    const int oldRow = cur_;
    if (!keyFields_.isEmpty() && cur_ >= 0)
        for (const QString& k : keyFields_)
            keys << value(k);
    open();
    if (!keys.isEmpty() && locate(keyFields_, keys))
        return;
    if (oldRow >= 0 && oldRow < recordCount())
        moveTo(oldRow);
}

QVariantList DataSet::keysOf(const QVector<QVariant>& row) const
{
    QVariantList keys;
    if (keyCols_.isEmpty() || keyCols_.size() != keyFields_.size())
        return keys;
    for (int c : keyCols_) {
        if (row.value(c).isNull())
            return {};
        keys << row.value(c);
    }
    return keys;
}

void DataSet::readAgainAfterRefusedCommit()
{
    const QVariantList keys = std::exchange(lastWritten_, {});
    readingAgain_ = true;
    try {
        refresh();
        if (!keys.isEmpty())
            locate(keyFields_, keys);
    } catch (...) {
        readingAgain_ = false;
        throw;
    }
    readingAgain_ = false;
}

bool DataSet::reloadRow(const QString& rowSql)
{
    if (!isActive() || isEditing() || cur_ < 0)
        return false;
    const int raw = rawIndex(cur_);
    Statement st(tr_, rowSql);
    QVariantList values;
    for (const QString& n : st.paramNames()) {
        const int c = colIndex(n);
        if (c < 0 || c >= cols_.size())
            throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(n));
        values << cell(raw, c);
    }
    st.openCursor(values);
    QVector<QVariant> read;
    const bool found = st.fetch(read);
    st.closeCursor();
    if (!found)
        return false;
    QVector<QVariant> row;
    for (int c = 0; c < cols_.size(); ++c)
        row << cell(raw, c);  // a blob not read yet is read now, not copied as its id
    const QVector<ColumnInfo>& given = st.columns();
    for (int i = 0; i < given.size() && i < read.size(); ++i) {
        const int c = colIndex(given[i].name);
        if (c >= 0 && c < row.size())
            row[c] = read[i];
    }
    rows_.replace(raw, row);
    Q_EMIT rowValueChanged(cur_);
    return true;
}

// ---- reading the rows ----------------------------------------------------------

void DataSet::setKeyFields(const QStringList& keys)
{
    keyFields_.clear();
    for (const QString& k : keys)
        keyFields_ << k.toUpper();
}

void DataSet::findKeyAndBlobColumns()
{
    keyCols_.clear();
    blobCols_.clear();
    for (const QString& k : std::as_const(keyFields_)) {
        const int c = colIndex(k);
        if (c < 0 || c >= cols_.size()) {
            keyCols_.clear();
            return;
        }
        keyCols_ << c;
    }
    if (keyCols_.isEmpty())
        return;
    // A blob is read by the key of its own table: every key column must come
    // from that table.
    const QString table = cols_[keyCols_.first()].relation;
    if (table.isEmpty())
        return;
    for (int k : std::as_const(keyCols_))
        if (cols_[k].relation != table || cols_[k].column.isEmpty())
            return;
    for (int c = 0; c < cols_.size(); ++c)
        if (cols_[c].sqlType == SQL_BLOB && cols_[c].relation == table && !cols_[c].column.isEmpty())
            blobCols_ << c;
}

namespace {
// The key columns' values as one text; null when one of them is NULL.
template <class ValueOf>
QString keyOf(const QVector<int>& keyCols, ValueOf valueOf)
{
    QString key;
    for (int c : keyCols) {
        const QVariant v = valueOf(c);
        if (v.isNull() || !v.isValid())
            return {};
        key += v.toString();
        key += QChar(0x1f);
    }
    return key;
}
}  // namespace

QString DataSet::keyText(const QVector<QVariant>& row) const
{
    return keyOf(keyCols_, [&](int c) { return row.value(c); });
}

QString DataSet::keyText(int raw) const
{
    return keyOf(keyCols_, [&](int c) { return rows_.value(raw, c); });
}

int DataSet::readRows(int rows)
{
    if (!cursor_)
        return 0;
    const int before = int(view_.size());
    try {
        const BusyCursor busy;
        for (int n = 0; n < rows;) {
            if (!cursor_->fetch(rows_)) {
                endCursor();
                break;
            }
            const int raw = rows_.size() - 1;
            // A row this set wrote while its cursor read is held already (or
            // was deleted): the read-committed cursor may meet it again once
            // the write is committed.
            if (!keysWritten_.isEmpty() && keysWritten_.contains(keyText(raw))) {
                rows_.removeLast();
                continue;
            }
            ++n;
            if (!filter_ || filter_(*this, raw))
                view_ << raw;
        }
    } catch (...) {
        endCursor();
        throw;
    }
    const int added = int(view_.size()) - before;
    if (added > 0 && isActive())
        Q_EMIT rowsFetched(before, int(view_.size()) - 1);
    return added;
}

void DataSet::endCursor() noexcept
{
    cursor_.reset();
    keysWritten_.clear();
}

int DataSet::fetchedCount() const
{
    return isActive() ? int(view_.size()) : 0;
}

void DataSet::fetchMore(int rows)
{
    // At least one row the filter lets through, so a grid asking for more
    // always gets more or learns there is no more.
    while (cursor_ && readRows(std::max(1, rows)) == 0) {}
}

void DataSet::fetchAll()
{
    while (cursor_)
        readRows(kFetchRows * 5);
}

bool DataSet::hasRow(int row) const
{
    if (row < 0 || !isActive())
        return false;
    while (row >= view_.size() && cursor_)
        readRowsOf(std::max(kFetchRows, row + 1 - int(view_.size())));
    return row < view_.size();
}

QVariant DataSet::cell(int raw, int col) const
{
    if (rows_.isUnreadBlob(raw, col))
        readBlobs(raw);
    return rows_.value(raw, col);
}

void DataSet::readBlobs(int raw) const
{
    RowStore& rows = const_cast<DataSet*>(this)->rows_;
    if (std::none_of(blobCols_.begin(), blobCols_.end(), [&](int c) { return rows.isUnreadBlob(raw, c); }))
        return;
    if (!blobReader_) {
        QStringList cols, where;
        for (int c : blobCols_)
            cols << checkedIdentifier(cols_[c].column);
        for (int i = 0; i < keyCols_.size(); ++i)
            where << QStringLiteral("%1 = :K%2").arg(checkedIdentifier(cols_[keyCols_[i]].column)).arg(i);
        blobReader_ = std::make_unique<Query>(
            tr_, QStringLiteral("select %1 from %2 where %3")
                     .arg(cols.join(QStringLiteral(", ")), checkedIdentifier(cols_[keyCols_.first()].relation),
                          where.join(QStringLiteral(" and "))));
    }
    for (int i = 0; i < keyCols_.size(); ++i)
        blobReader_->bind(QStringLiteral("K%1").arg(i), rows.value(raw, keyCols_[i]));
    blobReader_->open();
    // A row another seat deleted meanwhile shows no picture.
    for (int j = 0; j < blobCols_.size(); ++j)
        rows.setReadBlob(raw, blobCols_[j], blobReader_->eof() ? QVariant() : blobReader_->field(j).value());
    blobReader_->close();
}

// ---- view and cursor ---------------------------------------------------------

void DataSet::rebuildView(int keepRaw)
{
    view_.clear();
    for (int i = 0; i < rows_.size(); ++i)
        if (!filter_ || i == editRaw_ || filter_(*this, i))
            view_ << i;
    if (keepRaw >= 0) {
        const int at = view_.indexOf(keepRaw);
        cur_ = at;
    }
}

int DataSet::rawIndex(int visibleRow) const
{
    if (visibleRow < 0 || visibleRow >= view_.size())
        return -1;
    return view_.at(visibleRow);
}

int DataSet::recordCount() const
{
    if (!isActive())
        return 0;
    const_cast<DataSet*>(this)->fetchAll();
    return int(view_.size());
}

void DataSet::setCursor(int row, bool signal)
{
    const int n = int(view_.size());
    const int old = cur_;
    if (n == 0) {
        cur_ = -1;
        eof_ = bof_ = true;
    } else {
        cur_ = std::clamp(row, 0, n - 1);
    }
    if (signal && old != cur_) {
        Q_EMIT scrolled();
        if (afterScroll)
            afterScroll(*this);
    }
}

void DataSet::first()
{
    if (isEditing())
        post();
    setCursor(0);
    eof_ = view_.isEmpty();
    bof_ = true;
}

void DataSet::last()
{
    if (isEditing())
        post();
    fetchAll();
    setCursor(int(view_.size()) - 1);
    eof_ = view_.isEmpty();
    bof_ = view_.isEmpty();
}

void DataSet::next()
{
    if (isEditing())
        post();
    if (!hasRow(cur_ + 1)) {
        eof_ = true;
        return;
    }
    bof_ = false;
    setCursor(cur_ + 1);
}

void DataSet::prior()
{
    if (isEditing())
        post();
    if (cur_ <= 0) {
        bof_ = true;
        return;
    }
    eof_ = false;
    setCursor(cur_ - 1);
}

void DataSet::moveTo(int row)
{
    if (row == cur_)
        return;
    if (isEditing())
        post();
    hasRow(row);
    eof_ = view_.isEmpty();
    bof_ = view_.isEmpty();
    setCursor(row);
}

bool DataSet::locate(const QString& field, const QVariant& value, bool caseInsensitive, bool partial)
{
    const int c = colIndex(field);
    if (c < 0)
        throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(field));
    const QString wanted = value.toString();
    for (int r = 0; hasRow(r); ++r) {
        const QVariant v = fieldAt(r, c).value();
        bool hit;
        if (caseInsensitive || partial) {
            const QString s = v.toString();
            const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            hit = partial ? s.startsWith(wanted, cs) : s.compare(wanted, cs) == 0;
        } else {
            hit = sameValue(v, value);
        }
        if (hit) {
            moveTo(r);
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

bool DataSet::locate(const QStringList& fields, const QVariantList& values)
{
    // Each field found once, not once a row (a field not there still
    // throws only when there is a row to look at).
    QVector<int> cols;
    for (const QString& f : fields)
        cols << colIndex(f);
    for (int r = 0; hasRow(r); ++r) {
        bool all = true;
        for (int i = 0; i < cols.size() && all; ++i)
            all = sameValue((cols[i] >= 0 ? fieldAt(r, cols[i]) : fieldAt(r, fields[i])).value(), values.value(i));
        if (all) {
            moveTo(r);
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

// ---- fields ------------------------------------------------------------------

int DataSet::colIndex(const QString& name) const
{
    const QString up = name.toUpper();
    for (int i = 0; i < cols_.size(); ++i)
        if (cols_[i].name == up)
            return i;
    for (int i = 0; i < calcs_.size(); ++i)
        if (calcs_[i].first == up)
            return int(cols_.size()) + i;
    return -1;
}

QStringList DataSet::fieldNames() const
{
    QStringList out;
    for (const auto& c : cols_)
        out << c.name;
    for (const auto& c : calcs_)
        out << c.first;
    return out;
}

bool DataSet::hasField(const QString& name) const
{
    return colIndex(name) >= 0;
}

const ColumnInfo* DataSet::columnInfo(const QString& name) const
{
    const int c = colIndex(name);
    return c >= 0 && c < cols_.size() ? &cols_[c] : nullptr;
}

Field DataSet::fieldAt(int row, const QString& name) const
{
    const int c = colIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    return fieldAt(row, c);
}

Field DataSet::fieldAt(int row, int c) const
{
    if (c < 0 || c >= cols_.size() + calcs_.size())
        throw DbError(QStringLiteral("Campo %1 não encontrado.").arg(c));
    if (c >= cols_.size())
        return Field(calcs_[c - cols_.size()].second(*this, row));
    const int raw = rawIndex(row);
    if (raw < 0)
        return Field();
    if (isEditing() && raw == editRaw_)
        return Field(editBuf_.value(c));
    return Field(cell(raw, c));
}

Field DataSet::field(const QString& name) const
{
    if (!isActive())
        throw DbError(QStringLiteral("O conjunto de dados '%1' está fechado.").arg(objectName()));
    return fieldAt(cur_, name);
}

QVariant DataSet::rawValue(int rawRow, const QString& name) const
{
    const int c = colIndex(name);
    if (c < 0 || c >= cols_.size() || rawRow < 0 || rawRow >= rows_.size())
        return {};
    return cell(rawRow, c);
}

QVariant DataSet::oldValue(const QString& name) const
{
    const int c = colIndex(name);
    const int raw = rawIndex(cur_);
    if (c < 0 || c >= cols_.size() || raw < 0)
        return {};
    if (state_ == State::Insert && raw == editRaw_)
        return {};
    return cell(raw, c);
}

QVariant DataSet::fitToColumn(int col, const QVariant& v) const
{
    const ColumnInfo& ci = cols_[col];
    if (ci.charLength > 0 && v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.size() > ci.charLength) {
            recordCut(Cut{ci.relation, ci.column, int(s.size()), ci.charLength});
            return QVariant(s.left(ci.charLength));
        }
    }
    return v;
}

void DataSet::setValue(const QString& name, const QVariant& v)
{
    const int c = colIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    if (c >= cols_.size())
        throw DbError(QStringLiteral("O campo '%1' é calculado.").arg(name));
    if (!isEditing())
        throw DbError(QStringLiteral("O registro não está em edição."));
    const QVariant fitted = fitToColumn(c, v);
    if (sameValue(editBuf_[c], fitted) && editBuf_[c].typeId() == fitted.typeId())
        return;
    editBuf_[c] = fitted;
    changed_[c] = true;
    Q_EMIT rowValueChanged(cur_);
}

QVariant DataSet::typedValue(const QString& name, const QString& typed) const
{
    const ColumnInfo* ci = columnInfo(name);
    if (!ci)
        throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    const QString t = typed.trimmed();
    if (t.isEmpty() && ci->sqlType != SQL_TEXT && ci->sqlType != SQL_VARYING)
        return {};
    switch (ci->sqlType) {
    case SQL_TEXT:
    case SQL_VARYING: return typed;
    case SQL_BLOB:
        if (ci->subType != 1)
            throw DbError(QStringLiteral("O campo '%1' não pode ser digitado.").arg(name));
        return typed;
    case SQL_TYPE_DATE: return kit::text::strToDate(t);
    case SQL_TIMESTAMP: {
        for (const char* f : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm"}) {
            const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
            if (dt.isValid())
                return dt;
        }
        return QDateTime(kit::text::strToDate(t), QTime(0, 0));
    }
    case SQL_TYPE_TIME: {
        const QTime time = QTime::fromString(t, t.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        if (!time.isValid())
            throw std::invalid_argument(QStringLiteral("'%1' não é uma hora válida").arg(t).toStdString());
        return time;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (ci->scale == 0) {
            const std::optional<double> v = kit::text::parseFloat(t);
            if (!v || std::floor(*v) != *v)
                throw std::invalid_argument(QStringLiteral("'%1' não é um valor inteiro válido").arg(t).toStdString());
            return static_cast<qint64>(*v);
        }
        [[fallthrough]];
    default: {
        const std::optional<double> v = kit::text::parseFloat(t);
        if (!v)
            throw std::invalid_argument(QStringLiteral("'%1' não é um valor numérico válido").arg(t).toStdString());
        return *v;
    }
    }
}

void DataSet::addCalcField(const QString& name, CalcFn fn)
{
    calcs_ << qMakePair(name.toUpper(), std::move(fn));
}

void DataSet::setFilter(FilterFn fn)
{
    filter_ = std::move(fn);
    if (!isActive())
        return;
    const int keep = rawIndex(cur_);
    rebuildView(keep);
    Q_EMIT rowsChanged();
    setCursor(cur_ < 0 ? 0 : cur_, false);
    Q_EMIT scrolled();
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::sortBy(const QString& name, bool ascending)
{
    sortBy(QList<QPair<QString, bool>>{{name, ascending}});
}

void DataSet::sortBy(const QList<QPair<QString, bool>>& fields)
{
    if (!isActive())
        return;
    QVector<QPair<int, bool>> keys;
    for (const auto& [name, ascending] : fields) {
        const int c = colIndex(name);
        if (c < 0)
            return;
        keys.append({c, ascending});
    }
    fetchAll();  // an order of the rows read so far would be no order
    const int keep = rawIndex(cur_);
    // Texts and numbers, what rows are sorted by, are compared directly:
    // QVariant's own comparison costs more than the rest of a sort.
    auto compare = [](const QVariant& a, const QVariant& b) {
        const int ta = a.typeId(), tb = b.typeId();
        if (ta == QMetaType::QString && tb == QMetaType::QString && !a.isNull() && !b.isNull())
            return QString::compare(*static_cast<const QString*>(a.constData()),
                                    *static_cast<const QString*>(b.constData()));
        const auto integral = [](int t) {
            return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short;
        };
        if (integral(ta) && integral(tb)) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        return compareValues(a, b);
    };
    // Each row's sort values taken out once: the rows keep them packed.
    const int k = int(keys.size());
    std::vector<QVariant> values(std::size_t(rows_.size()) * std::size_t(k));
    for (int raw : std::as_const(view_))
        for (int i = 0; i < k; ++i)
            values[std::size_t(raw) * k + i] = cell(raw, keys[i].first);
    std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
        for (int i = 0; i < k; ++i) {
            const bool ascending = keys[i].second;
            const int r = compare(values[std::size_t(a) * k + i], values[std::size_t(b) * k + i]);
            if (r != 0)
                return ascending ? r < 0 : r > 0;
        }
        return false;
    });
    cur_ = view_.indexOf(keep);
    Q_EMIT rowsChanged();
}

// ---- editing -----------------------------------------------------------------

void DataSet::append()
{
    if (!isActive())
        throw DbError(QStringLiteral("O conjunto de dados está fechado."));
    if (isEditing())
        post();
    rows_.append(QVector<QVariant>(cols_.size()));
    editRaw_ = rows_.size() - 1;
    editBuf_ = QVector<QVariant>(cols_.size());
    changed_ = QVector<bool>(cols_.size(), false);
    view_ << editRaw_;
    state_ = State::Insert;
    // The cursor stands on the new row before anyone hears of it: a grid
    // that makes the first row of an empty list current is not a move that
    // posts the blank row.
    setCursor(int(view_.size()) - 1, false);
    Q_EMIT rowsChanged();
    Q_EMIT stateChanged(state_);
    eof_ = bof_ = false;
    if (onNewRecord)
        onNewRecord(*this);
    Q_EMIT scrolled();
    if (afterScroll)
        afterScroll(*this);
}

void DataSet::appendAnew()
{
    if (state_ == State::Edit)
        cancel();
    if (state_ != State::Insert) {
        append();
        return;
    }
    // Started over in place: nothing moves, so nothing that follows the
    // cursor fills the window's boxes over what the user typed.
    editBuf_ = QVector<QVariant>(cols_.size());
    changed_ = QVector<bool>(cols_.size(), false);
    Q_EMIT rowValueChanged(int(view_.indexOf(editRaw_)));
    if (onNewRecord)
        onNewRecord(*this);
}

void DataSet::postOrDrop()
{
    try {
        post();
    } catch (...) {
        try {
            cancel();
        } catch (const DbError&) {
            // the row is dropped; the list read again is the next read's
        }
        throw;
    }
}

void DataSet::edit()
{
    if (isEditing())
        return;
    rowChanged_ = false;
    if (!isActive() || cur_ < 0)
        throw DbError(QStringLiteral("Não há registro para alterar."));
    editRaw_ = rawIndex(cur_);
    // The row's blobs are read now: the edit starts from them, and the save
    // compares them with what is stored.
    readBlobs(editRaw_);
    editBuf_ = rows_.row(editRaw_);
    changed_ = QVector<bool>(cols_.size(), false);
    state_ = State::Edit;
    Q_EMIT stateChanged(state_);
}

int DataSet::addPostCheck(Hook check)
{
    postChecks_.insert(++nextPostCheck_, std::move(check));
    return nextPostCheck_;
}

void DataSet::removePostCheck(int id)
{
    postChecks_.remove(id);
}

void DataSet::beforeWrite()
{
    // Without a key, a row this set writes could not be told from the same
    // row met again by the cursor: the rest is read first.
    if (cursor_ && keyCols_.isEmpty())
        fetchAll();
}

void DataSet::wroteRow(const QVector<QVariant>& row)
{
    if (!cursor_)
        return;
    const QString key = keyText(row);
    if (!key.isNull())
        keysWritten_.insert(key);
}

template <class Fn>
void DataSet::writing(Fn&& fn)
{
    const bool began = !tr_.isActive();
    try {
        fn();
    } catch (...) {
        if (began) {
            try {
                tr_.rollback();
            } catch (const DbError&) {
                // the connection is gone: nothing is left to undo
            }
        }
        throw;
    }
}

void DataSet::post()
{
    if (!isEditing())
        return;
    for (const Hook& check : std::as_const(postChecks_))
        check(*this);
    beforeWrite();
    try {
        writing([this] {
            if (beforePost)
                beforePost(*this);
            if (state_ == State::Insert) {
                writeInsert();
            } else if (writeUpdate() && readsBackItsRow_) {
                readBackRow();
            }
        });
    } catch (const DbError& e) {
        // A check's own sentence is already the whole message.
        if (refusedText.isEmpty() || e.kind() == DbError::Kind::Own)
            throw;
        throw e.withLead(refusedText);
    }
    tr_.wroteThrough(this);
    lastWritten_ = keysOf(editBuf_);
    wroteRow(rows_.row(editRaw_));
    wroteRow(editBuf_);
    // A key the database gives (a trigger) is unknown here, so the cursor
    // could meet the row again once it is committed: the rest is read now,
    // while the row is still uncommitted and the cursor cannot see it.
    if (cursor_ && !keyCols_.isEmpty() && keyText(editBuf_).isNull())
        fetchAll();
    rows_.replace(editRaw_, editBuf_);
    const int raw = editRaw_;
    editRaw_ = -1;
    editBuf_.clear();
    state_ = State::Browse;
    Q_EMIT stateChanged(state_);
    Q_EMIT rowValueChanged(view_.indexOf(raw));
    if (afterPost)
        afterPost(*this);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    const bool inserting = state_ == State::Insert;
    const int raw = editRaw_;
    editRaw_ = -1;
    editBuf_.clear();
    state_ = State::Browse;
    if (inserting) {
        ++generation_;
        rows_.remove(raw);
        rebuildView();
        Q_EMIT rowsChanged();
        setCursor(std::min<int>(cur_, int(view_.size()) - 1), false);
        if (view_.isEmpty())
            eof_ = bof_ = true;
        Q_EMIT stateChanged(state_);
        Q_EMIT scrolled();
        if (afterScroll)
            afterScroll(*this);
        return;
    }
    Q_EMIT stateChanged(state_);
    Q_EMIT rowValueChanged(cur_);
    // The save was refused because another seat changed the row: the row
    // is read again, so the next edit starts from what is stored now.
    if (std::exchange(rowChanged_, false))
        refresh();
}

DataSet::TypedEdit DataSet::typedEdit() const
{
    if (!isEditing())
        return {};
    return {state_, editRaw_, generation_, editBuf_, changed_, rows_.row(editRaw_)};
}

bool DataSet::reopenEdit(const TypedEdit& edit)
{
    if (isEditing() || !isActive() || edit.state == State::Inactive || edit.typed.size() != cols_.size() ||
        edit.changed.size() != cols_.size())
        return false;
    const bool sameRows =
        edit.generation == generation_ && edit.raw >= 0 && edit.raw < rows_.size() && view_.contains(edit.raw);
    int raw = edit.raw;
    QVector<QVariant> typed = edit.typed;
    if (sameRows) {
        rows_.replace(raw, edit.asRead);
    } else if (edit.state == State::Insert) {
        // Read again since (the refused commit took the new row away): the
        // row is added again, as typed.
        rows_.append(QVector<QVariant>(cols_.size()));
        raw = rows_.size() - 1;
        view_ << raw;
        Q_EMIT rowsChanged();
    } else {
        // Read again since: the same row, found by its key as it was read,
        // as now stored, with the columns typed put back over it; the next
        // post compares them with what is stored, not with a copy the
        // rollback took away.
        const QVariantList keys = keysOf(edit.asRead);
        if (keys.isEmpty() || !locate(keyFields_, keys))
            return false;
        raw = rawIndex(cur_);
        readBlobs(raw);
        const QVector<QVariant> stored = rows_.row(raw);
        for (int c = 0; c < typed.size(); ++c)
            if (!edit.changed[c])
                typed[c] = stored[c];
    }
    editRaw_ = raw;
    editBuf_ = typed;
    changed_ = edit.changed;
    state_ = edit.state;
    const int row = int(view_.indexOf(raw));
    setCursor(row);
    eof_ = bof_ = false;
    Q_EMIT stateChanged(state_);
    Q_EMIT rowValueChanged(row);
    return true;
}

void DataSet::remove()
{
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (!isActive() || cur_ < 0)
        throw DbError(QStringLiteral("Não há registro para excluir."));
    if (isEditing())
        cancel();
    beforeWrite();
    writing([this] {
        if (beforeDelete)
            beforeDelete(*this);
        writeDelete();
    });
    tr_.wroteThrough(this);
    const int raw = rawIndex(cur_);
    lastWritten_ = keysOf(rows_.row(raw));
    wroteRow(rows_.row(raw));
    ++generation_;
    rows_.remove(raw);
    const int keep = cur_;
    rebuildView();
    Q_EMIT rowsChanged();
    cur_ = -2;  // force the scroll signal
    setCursor(std::min<int>(keep, int(view_.size()) - 1));
    if (view_.isEmpty())
        eof_ = bof_ = true;
    if (afterDelete)
        afterDelete(*this);
}

// ---- writing back -------------------------------------------------------------

namespace {
QVariantMap rowParams(const QVector<ColumnInfo>& cols, const QVector<QVariant>& now, const QVector<QVariant>& old)
{
    QVariantMap p;
    for (int i = 0; i < cols.size(); ++i) {
        p.insert(cols[i].name, now.value(i));
        p.insert(QStringLiteral("OLD_") + cols[i].name, old.value(i));
    }
    return p;
}

int runWithRow(Transaction& tr, const QString& sql, const QVariantMap& row)
{
    Query q(tr, sql);
    for (const QString& n : q.paramNames())
        q.bind(n, row.value(n));
    return q.exec();
}
}  // namespace

void DataSet::writeInsert()
{
    if (!insSql_.isEmpty()) {
        runWithRow(tr_, insSql_, rowParams(cols_, editBuf_, {}));
        return;
    }
    if (updTable_.isEmpty())
        throw DbError(QStringLiteral("Este conjunto de dados não pode ser gravado."));
    QStringList names, marks;
    QVariantMap p;
    for (int i = 0; i < cols_.size(); ++i) {
        if (cols_[i].relation != updTable_ || editBuf_[i].isNull())
            continue;  // NULL lets the column's default apply
        names << checkedIdentifier(cols_[i].column);
        const QString param = QStringLiteral("P%1").arg(i);
        marks << QLatin1Char(':') + param;
        p.insert(param, editBuf_[i]);
    }
    if (names.isEmpty())
        throw DbError(QStringLiteral("Registro vazio não pode ser gravado."));
    execute(tr_,
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(updTable_, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            p);
}

QString DataSet::rowCondition(const QVector<QVariant>& old, const QVector<int>& compared, QVariantMap& p) const
{
    QStringList where;
    for (const QString& k : updKeys_) {
        const int c = colIndex(k);
        if (c < 0 || c >= cols_.size())
            throw DbError(QStringLiteral("Campo chave '%1' não encontrado.").arg(k));
        const QString param = QStringLiteral("K%1").arg(c);
        where << checkedIdentifier(cols_[c].column) + QStringLiteral(" = :") + param;
        p.insert(param, old[c]);
    }
    if (where.isEmpty())
        throw DbError(QStringLiteral("Tabela %1 sem campo chave para gravação.").arg(updTable_));
    for (int c : compared) {
        const ColumnInfo& ci = cols_[c];
        const QString col = checkedIdentifier(ci.column);
        const QString param = QStringLiteral("O%1").arg(c);
        const QVariant& was = old[c];
        if (was.isNull() || !was.isValid()) {
            where << col + QStringLiteral(" is null");
            continue;
        }
        p.insert(param, was);
        const bool scaled =
            ci.scale < 0 && (ci.sqlType == SQL_SHORT || ci.sqlType == SQL_LONG || ci.sqlType == SQL_INT64);
        if (scaled) {
            // Read as a double: compared at the column's own scale.
            where << QStringLiteral("%1 = cast(:%2 as numeric(18, %3))").arg(col, param).arg(-ci.scale);
        } else if (ci.sqlType == SQL_TIMESTAMP || ci.sqlType == SQL_TYPE_TIME) {
            // Read to the millisecond: the column may hold a tenth of it more.
            const QString type = ci.sqlType == SQL_TIMESTAMP ? QStringLiteral("timestamp") : QStringLiteral("time");
            where << QStringLiteral("(%1 >= cast(:%2 as %3) and %1 < dateadd(1 millisecond to cast(:%2 as %3)))")
                         .arg(col, param, type);
        } else {
            where << col + QStringLiteral(" = :") + param;
        }
    }
    return where.join(QStringLiteral(" and "));
}

bool DataSet::writeUpdate()
{
    const QVector<QVariant> old = rows_.row(editRaw_);
    if (!updSql_.isEmpty()) {
        // A statement of the window's own that finds no row wrote nothing:
        // another seat deleted the row, or changed what its condition names.
        if (runWithRow(tr_, updSql_, rowParams(cols_, editBuf_, old)) > 0)
            return false;
        rowChanged_ = true;
        throw RowChangedError(kRowChangedText);
    }
    if (updTable_.isEmpty())
        throw DbError(QStringLiteral("Este conjunto de dados não pode ser gravado."));
    QStringList sets;
    QVector<int> changed;
    QVariantMap p;
    for (int i = 0; i < cols_.size(); ++i) {
        if (cols_[i].relation != updTable_ || !changed_[i] || sameValue(editBuf_[i], old[i]))
            continue;
        const QString param = QStringLiteral("P%1").arg(i);
        sets << checkedIdentifier(cols_[i].column) + QStringLiteral(" = :") + param;
        p.insert(param, editBuf_[i]);
        changed << i;
    }
    if (sets.isEmpty())
        return false;  // nothing changed: nothing to write
    // Only the row as this seat read it is written: what another seat saved
    // meanwhile in these columns is never overwritten. No lock was held while
    // the user typed.
    const QString where = rowCondition(old, changed, p);
    const int n = execute(
        tr_, QStringLiteral("update %1 set %2 where %3").arg(updTable_, sets.join(QStringLiteral(", ")), where), p);
    if (n > 0)
        return true;
    QVariantMap keyParams;
    const QString keyOnly = rowCondition(old, {}, keyParams);
    const bool stillThere =
        !scalar(tr_, QStringLiteral("select 1 from %1 where %2").arg(updTable_, keyOnly), keyParams).isNull();
    rowChanged_ = true;
    throw RowChangedError(stillThere ? kRowChangedText : kRowDeletedText);
}

void DataSet::readBackRow()
{
    // The row just written is held by this transaction until its commit, so
    // what is read now is what the commit stores: this seat's columns and
    // those another seat saved since the row was read.
    QStringList names;
    QVector<int> at;
    for (int i = 0; i < cols_.size(); ++i) {
        if (cols_[i].relation != updTable_ || cols_[i].column.isEmpty())
            continue;
        names << checkedIdentifier(cols_[i].column);
        at << i;
    }
    QVariantMap p;
    const QString where = rowCondition(editBuf_, {}, p);
    Query q(tr_, QStringLiteral("select %1 from %2 where %3").arg(names.join(QStringLiteral(", ")), updTable_, where));
    q.bindAll(p);
    q.open();
    if (q.eof())
        return;  // a key changed by a trigger: the row as posted stays
    for (int j = 0; j < at.size(); ++j)
        editBuf_[at[j]] = q.field(j).value();
    q.close();
}

void DataSet::writeDelete()
{
    const int raw = rawIndex(cur_);
    if (!delSql_.isEmpty())
        readBlobs(raw);
    const QVector<QVariant> old = rows_.row(raw);
    // A delete that finds no row did nothing the user asked for: another
    // seat deleted it first. Saying "excluído" would report that seat's work
    // as this one's, and the list would drop a row it never looked at again.
    if (!delSql_.isEmpty()) {
        if (runWithRow(tr_, delSql_, rowParams(cols_, old, old)) == 0)
            throw RowChangedError(kRowGoneText);
        return;
    }
    if (updTable_.isEmpty())
        throw DbError(QStringLiteral("Este conjunto de dados não pode ser excluído."));
    QVariantMap p;
    const QString where = rowCondition(old, {}, p);
    if (execute(tr_, QStringLiteral("delete from %1 where %2").arg(updTable_, where), p) == 0)
        throw RowChangedError(kRowGoneText);
}

// ---- master / detail ------------------------------------------------------------

void DataSet::setMaster(DataSet* master, const QList<QPair<QString, QString>>& links)
{
    if (master_)
        disconnect(master_.data(), nullptr, this, nullptr);
    master_ = master;
    masterLinks_ = links;
    if (!master_)
        return;
    connect(master, &DataSet::scrolled, this, &DataSet::masterMoved);
    connect(master, &DataSet::opened, this, &DataSet::masterMoved);
    // A master closed to be read again (a search that re-lists it) opens an
    // open detail again with it: the detail shows the master row then current.
    connect(master, &DataSet::closed, this, [this] {
        // read again after a refused commit: a row typed here stays (see
        // masterMoved)
        if (master_ && master_->readingAgain_ && isEditing())
            return;
        reopenWithMaster_ = reopenWithMaster_ || isActive();
        close();
    });
}

void DataSet::masterMoved()
{
    if (!master_ || master_->isEditing() || !master_->isActive())
        return;
    // A master read again after a refused commit stands on the same row:
    // a row typed here is neither posted unconfirmed nor dropped.
    if (master_->readingAgain_ && isEditing())
        return;
    if (isActive() || reopenWithMaster_) {
        reopenWithMaster_ = false;
        if (isEditing())
            post();
        open();
    }
}

}  // namespace kit::db
