/*
 * Carries values both ways between a form's widgets and the current row of one data set. The data
 * set's signals lead to refresh(), which fills the bound widgets through show() and then sets what
 * may be typed into. A widget's own change signal leads to widgetChanged(), which reads the value
 * through widgetValue(), puts the row in edit if it must and writes the field. The flags filling_
 * and writing_ keep one direction from setting off the other. A check run before each post stops a
 * row whose date box holds no acceptable date.
 */
#include "kit/ui/DataLink.h"
#include "kit/ui/FieldLabels.h"

#include "kit/db/Error.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kit::ui {

using kit::db::DataSet;

namespace {
const int kDefaultMaxLength = 32767;  // QLineEdit's own default
}

// The data set must not be null: the post check is registered on it at once.
DataLink::DataLink(DataSet* ds, QObject* parent) : QObject(parent), ds_(ds), alive_(ds)
{
    // A date box holding no date (typed halfway, or impossible) writes
    // nothing into its field; a post then refuses, so the date is never
    // dropped without a word.
    postCheck_ = ds_->addPostCheck([this](DataSet&) { checkBeforePost(); });
    connect(ds_, &DataSet::opened, this, [this] { refresh(); });
    connect(ds_, &DataSet::closed, this, [this] { refresh(); });
    connect(ds_, &DataSet::scrolled, this, [this] { refresh(); });
    connect(ds_, &DataSet::rowsChanged, this, [this] { refresh(); });
    // Carries a row number, so changes to other rows can be passed over.
    connect(ds_, &DataSet::rowValueChanged, this, &DataLink::rowChanged);
    // A cancel puts the old values back; edit/append change what is writable.
    connect(ds_, &DataSet::stateChanged, this, [this] { refresh(); });
}

DataLink::~DataLink()
{
    // The check registered in the constructor captures this link, so it must go before the link
    // does. A data set destroyed first leaves nothing to remove it from.
    if (alive_)
        alive_->removePostCheck(postCheck_);
}

void DataLink::checkBeforePost()
{
    // Stops at the first date box that refuses. A show-only box is passed over, since its content
    // is not written to the field.
    for (const Binding& b : std::as_const(bindings_)) {
        if (b.kind != Kind::Date || b.showOnly || !b.widget)
            continue;
        auto* e = static_cast<DateEdit*>(b.widget.data());
        if (e->isAcceptable())
            continue;
        // Only a box the user can reach takes the focus; one hidden or disabled still refuses the
        // post.
        if (e->isVisible() && e->isEnabled())
            e->setFocus(Qt::OtherFocusReason);
        throw std::invalid_argument(e->refusal().toStdString());
    }
}

// The kind chosen here decides the static_cast used on the widget later, so the two must agree.
// DateEdit and RealEdit are line edits too and have to be tested before QLineEdit, or they would
// be bound as plain text.
void DataLink::bind(QWidget* w, const QString& field)
{
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        bindCheck(box, field);
        return;
    }
    Binding b{w, field, Kind::Line, {}, {}, false};
    if (auto* de = qobject_cast<DateEdit*>(w)) {
        b.kind = Kind::Date;
        connect(de, &QLineEdit::textChanged, this, [this, de] { widgetChanged(de); });
    } else if (auto* re = qobject_cast<RealEdit*>(w)) {
        b.kind = Kind::Real;
        connect(re, &RealEdit::valueChanged, this, [this, re] { widgetChanged(re); });
    } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
        b.kind = Kind::Line;
        connect(le, &QLineEdit::textChanged, this, [this, le] { widgetChanged(le); });
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        b.kind = Kind::Memo;
        connect(pe, &QPlainTextEdit::textChanged, this, [this, pe] { widgetChanged(pe); });
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        b.kind = Kind::RichMemo;
        connect(te, &QTextEdit::textChanged, this, [this, te] { widgetChanged(te); });
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        b.kind = Kind::Combo;
        connect(cb, &QComboBox::currentTextChanged, this, [this, cb] { widgetChanged(cb); });
    } else if (auto* iv = qobject_cast<ImageView*>(w)) {
        b.kind = Kind::Image;
        connect(iv, &ImageView::bytesChanged, this, [this, iv] { widgetChanged(iv); });
    } else {
        throw std::invalid_argument("DataLink: cannot bind a widget of class " +
                                    std::string(w ? w->metaObject()->className() : "null"));
    }
    add(std::move(b));
}

void DataLink::bindCheck(QCheckBox* box, const QString& field, const QString& checkedValue,
                         const QString& uncheckedValue)
{
    connect(box, &QCheckBox::toggled, this, [this, box] { widgetChanged(box); });
    add({box, field, Kind::Check, checkedValue, uncheckedValue, false});
}

void DataLink::add(Binding b)
{
    markBoundColumn(b.widget, b.field, ds_);
    bindings_.push_back(std::move(b));
    // The first fill fires the widget's change signal, which filling_ makes widgetChanged()
    // ignore; otherwise binding alone could put the row in edit. The former value is put back
    // rather than false, so a call made during another fill does not end that one's protection.
    const bool wasFilling = std::exchange(filling_, true);
    show(bindings_.back());
    filling_ = wasFilling;
    updateReadOnly();
}

// A show-only widget is still filled from the row, but it is kept read-only or disabled and its
// changes are not written.
void DataLink::setShowOnly(QWidget* w, bool on)
{
    if (Binding* b = find(w))
        b->showOnly = on;
    updateReadOnly();
}

// With auto edit on, typing into a row being browsed starts the edit; with it off, the widgets
// stay locked until the form calls edit or append.
void DataLink::setAutoEdit(bool on)
{
    autoEdit_ = on;
    updateReadOnly();
}

QString DataLink::fieldOf(const QWidget* w) const
{
    for (const Binding& b : bindings_)
        if (b.widget == w)
            return b.field;
    return {};
}

bool DataLink::binds(const QWidget* w) const
{
    return std::any_of(bindings_.begin(), bindings_.end(), [w](const Binding& b) { return b.widget == w; });
}

// The first match wins, so a widget bound to two fields would write only the first.
DataLink::Binding* DataLink::find(QWidget* w)
{
    for (Binding& b : bindings_)
        if (b.widget == w)
            return &b;
    return nullptr;
}

void DataLink::refresh()
{
    const bool wasFilling = std::exchange(filling_, true);
    // The widget being written is left out: putting a row in edit or setting its field can bring
    // the data set's signals back here while the user types, and refilling the box would disturb
    // its text and cursor. Other widgets bound to the same field do follow the change.
    for (const Binding& b : bindings_)
        if (b.widget && b.widget != writing_)
            show(b);
    filling_ = wasFilling;
    updateReadOnly();
}

void DataLink::rowChanged(int row)
{
    if (row == ds_->recNo())
        refresh();
}

void DataLink::clearWidget(const Binding& b)
{
    QWidget* w = b.widget;
    switch (b.kind) {
    case Kind::Line: static_cast<QLineEdit*>(w)->clear(); break;
    case Kind::Date: static_cast<DateEdit*>(w)->setDate({}); break;
    case Kind::Real: static_cast<RealEdit*>(w)->clear(); break;
    case Kind::Memo: static_cast<QPlainTextEdit*>(w)->clear(); break;
    case Kind::RichMemo: static_cast<QTextEdit*>(w)->clear(); break;
    case Kind::Check: static_cast<QCheckBox*>(w)->setChecked(false); break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        // A list that cannot be typed into has no text to erase, so it goes to index -1, no
        // choice.
        if (c->isEditable())
            c->setEditText(QString());
        else
            c->setCurrentIndex(-1);
        break;
    }
    case Kind::Image: static_cast<ImageView*>(w)->clear(); break;
    }
}

void DataLink::show(const Binding& b)
{
    // With the data set closed or on no row, the widgets are emptied so that they do not go on
    // showing the last row.
    if (!ds_->isActive() || ds_->recNo() < 0) {
        clearWidget(b);
        return;
    }
    if (!ds_->hasField(b.field)) {
        qWarning("DataLink: the data set has no field %s", qPrintable(b.field));
        clearWidget(b);
        return;
    }
    const kit::db::Field f = ds_->field(b.field);
    QWidget* w = b.widget;
    switch (b.kind) {
    case Kind::Line: {
        auto* e = static_cast<QLineEdit*>(w);
        // As the old data-aware edits: no more can be typed than the column holds.
        const kit::db::ColumnInfo* info = ds_->columnInfo(b.field);
        // Only a box still at Qt's default takes the column's width: for a column of 40 characters
        // the box goes from 32767 to 40, while a box the form limited to 20 stays at 20. This
        // comes before setText(), which cuts to the limit in force.
        if (info && info->charLength > 0 && e->maxLength() == kDefaultMaxLength)
            e->setMaxLength(info->charLength);
        // Setting an equal text again would still move the cursor to the end and drop the undo
        // history.
        if (e->text() != f.asString())
            e->setText(f.asString());
        break;
    }
    case Kind::Date: static_cast<DateEdit*>(w)->setDate(f.asDate()); break;
    case Kind::Real: {
        auto* e = static_cast<RealEdit*>(w);
        // A null number shows as an empty box, not as zero.
        if (f.isNull())
            e->clear();
        else
            e->setValue(f.asDouble());
        break;
    }
    case Kind::Memo: {
        auto* e = static_cast<QPlainTextEdit*>(w);
        if (e->toPlainText() != f.asString())
            e->setPlainText(f.asString());
        break;
    }
    case Kind::RichMemo: {
        auto* e = static_cast<QTextEdit*>(w);
        // Compared and set as plain text: formatting is neither read from the field nor written to
        // it.
        if (e->toPlainText() != f.asString())
            e->setPlainText(f.asString());
        break;
    }
    case Kind::Check:
        // Blanks around the stored value and its case do not count: "s " ticks a box whose checked
        // value is "S". Any value other than the checked one leaves it unticked, not just the
        // unchecked value.
        static_cast<QCheckBox*>(w)->setChecked(f.asString().trimmed().compare(b.checkedValue, Qt::CaseInsensitive) ==
                                               0);
        break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        // A value missing from a fixed list gives findText() -1, so the list shows no choice
        // rather than a wrong one.
        if (c->isEditable())
            c->setEditText(f.asString());
        else
            c->setCurrentIndex(c->findText(f.asString()));
        break;
    }
    case Kind::Image: {
        auto* v = static_cast<ImageView*>(w);
        const QByteArray bytes = f.asBytes();
        if (v->bytes() != bytes)
            v->setBytes(bytes);
        break;
    }
    }
}

// The value a widget holds for its field; nullopt when it holds none that can
// be written yet (a half-typed date).
std::optional<QVariant> DataLink::widgetValue(const Binding& b) const
{
    // A text typed and erased is no text: into a column that must hold one
    // it goes as nothing (NULL), so the save is refused as if it had never
    // been typed, instead of storing an empty name.
    // A number's plain box erased holds no number: it goes as nothing too,
    // never as an empty text the column cannot take (the post failed with
    // the database's conversion error).
    const auto text = [&](const QString& t) -> QVariant {
        const kit::db::ColumnInfo* info = ds_->columnInfo(b.field);
        // Clearing the lowest bit lets types 520 and 521 pass alike.
        const bool textColumn = info && (info->charLength > 0 || ((info->sqlType & ~1) == 520 && info->subType == 1));
        // Blanks typed into a text column that accepts NULL are kept as typed; in a required
        // column, or one that is not text, they become NULL. Trimming serves only the test: other
        // text is returned with its blanks. Without column information the text goes through
        // unchanged.
        if (info && (!info->nullable || !textColumn) && t.trimmed().isEmpty())
            return QVariant();
        return t;
    };
    QWidget* w = b.widget;
    switch (b.kind) {
    case Kind::Line: return text(static_cast<QLineEdit*>(w)->text());
    case Kind::Date: {
        auto* e = static_cast<DateEdit*>(w);
        if (e->isEmpty())
            return QVariant();  // no date: NULL
        const QDate d = e->date();
        // An empty box means NULL, but a date typed halfway means no value yet: the field keeps
        // its old date, and checkBeforePost() refuses the post while the box stays so.
        if (!d.isValid())
            return std::nullopt;
        return QVariant(d);
    }
    case Kind::Real: return static_cast<RealEdit*>(w)->value();
    case Kind::Memo: return text(static_cast<QPlainTextEdit*>(w)->toPlainText());
    case Kind::RichMemo: return text(static_cast<QTextEdit*>(w)->toPlainText());
    case Kind::Check: return static_cast<QCheckBox*>(w)->isChecked() ? b.checkedValue : b.uncheckedValue;
    case Kind::Combo: return text(static_cast<QComboBox*>(w)->currentText());
    case Kind::Image: return static_cast<ImageView*>(w)->bytes();
    }
    return std::nullopt;
}

void DataLink::widgetChanged(QWidget* w)
{
    if (filling_ || writing_)
        return;
    Binding* b = find(w);
    if (!b || b->showOnly || !ds_->isActive() || ds_->isReadOnly())
        return;
    // Read before the row is touched, so a date typed halfway does not even put the row in edit.
    const std::optional<QVariant> v = widgetValue(*b);
    if (!v)
        return;
    if (!ds_->isEditing() && !autoEdit_)
        return;
    // Set before edit() or append(), whose state change can call refresh() while the old value is
    // still in the field.
    writing_ = w;
    try {
        if (!ds_->isEditing()) {
            // With no row to edit, the first change typed starts a new one.
            if (ds_->isEmpty())
                ds_->append();
            else
                ds_->edit();
        }
        ds_->setValue(b->field, *v);
    } catch (const kit::db::DbError& e) {
        failed(e.message());
        return;
    } catch (const std::exception& e) {
        failed(QString::fromUtf8(e.what()));
        return;
    }
    writing_ = nullptr;
}

// The row could not be put in edit (another seat holds it, ...): the user is
// told why, and the widget shows the field's value again instead of a value
// that was not written.
void DataLink::failed(const QString& message)
{
    // Cleared first, or refresh() would pass over the very widget whose value was refused. The
    // message comes last, so the field's value is already back on the screen while the user reads
    // it.
    writing_ = nullptr;
    refresh();
    prompts().error(message);
}

bool DataLink::writable(const Binding& b) const
{
    return ds_->isActive() && !ds_->isReadOnly() && !b.showOnly && (autoEdit_ || ds_->isEditing());
}

void DataLink::updateReadOnly()
{
    for (const Binding& b : bindings_) {
        if (!b.widget)
            continue;
        // Worked out anew at each refresh, so a read-only or enabled state the form sets by itself
        // on a bound widget is overwritten; setShowOnly() is the way to keep one locked.
        const bool ro = !writable(b);
        switch (b.kind) {
        case Kind::Line:
        case Kind::Date:
        case Kind::Real: static_cast<QLineEdit*>(b.widget.data())->setReadOnly(ro); break;
        case Kind::Memo: static_cast<QPlainTextEdit*>(b.widget.data())->setReadOnly(ro); break;
        case Kind::RichMemo: static_cast<QTextEdit*>(b.widget.data())->setReadOnly(ro); break;
        // Check boxes and lists have no read-only mode in Qt, so they are disabled instead.
        case Kind::Check:
        case Kind::Combo: b.widget->setEnabled(!ro); break;
        case Kind::Image: break;  // nothing to type into
        }
    }
}

}  // namespace kit::ui
