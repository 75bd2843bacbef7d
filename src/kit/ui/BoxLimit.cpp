#include "kit/ui/BoxLimit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QVariant>

namespace kit::ui {

namespace {

constexpr const char* kLimit = "kitBoxLimit";
constexpr const char* kWatched = "kitBoxLimitWatched";

// Keeps the memo within its limit after every change: the characters just
// typed or pasted past it (those before the cursor) are dropped, or, where
// the cursor stands before them (a text set by code), the end is cut.
template <typename Memo>
void keepWithin(Memo* memo)
{
    const int limit = memo->property(kLimit).toInt();
    const QString text = memo->toPlainText();
    if (limit <= 0 || text.size() <= limit)
        return;
    const int excess = int(text.size()) - limit;
    QTextCursor cursor = memo->textCursor();
    const int at = cursor.position();
    if (at >= excess) {
        cursor.setPosition(at - excess);
        cursor.setPosition(at, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(limit);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    // The removal changes the text again, now within the limit: the memo's
    // own listeners (a data link) see the text as it stays.
    cursor.removeSelectedText();
}

template <typename Memo>
void limitMemo(Memo* memo, int limit)
{
    memo->setProperty(kLimit, limit > 0 ? limit : 0);
    if (!memo->property(kWatched).toBool()) {
        memo->setProperty(kWatched, true);
        QObject::connect(memo, &Memo::textChanged, memo, [memo] { keepWithin(memo); });
    }
    keepWithin(memo);
}

}  // namespace

int boxLimit(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->maxLength();
    if (const auto* list = qobject_cast<const QComboBox*>(box))
        return list->lineEdit() ? list->lineEdit()->maxLength() : kNoBoxLimit;
    if (qobject_cast<const QPlainTextEdit*>(box) || qobject_cast<const QTextEdit*>(box)) {
        const int limit = box->property(kLimit).toInt();
        return limit > 0 ? limit : kNoBoxLimit;
    }
    return kNoBoxLimit;
}

void setBoxLimit(QWidget* box, int limit)
{
    const int lineLimit = limit > 0 ? limit : kNoBoxLimit;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setMaxLength(lineLimit);
    else if (auto* list = qobject_cast<QComboBox*>(box)) {
        if (list->lineEdit())
            list->lineEdit()->setMaxLength(lineLimit);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        limitMemo(plain, limit);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        limitMemo(rich, limit);
}

}  // namespace kit::ui
