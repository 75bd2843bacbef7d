// The masked date edit "dd/mm/yyyy". Its text keeps the separators and shows
// blanks as spaces, so an empty edit reads "  /  /    " (what the forms test
// for "no date"); while typing the blanks show as '_'.
#pragma once

#include <QDate>
#include <QLineEdit>

namespace kit::ui {

class DateEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // "dd/mm/yyyy", blanks as spaces; "  /  /    " when empty. (Hides
    // QLineEdit::text(), which would drop the blanks.)
    QString text() const;
    // Sets the text through the mask; "" or "  /  /    " empties the edit.
    void setText(const QString& text);
    bool isEmpty() const;

    // The typed date; an invalid QDate when empty or not a date.
    QDate date() const;
    // An invalid date (or the zero date 30/12/1899) empties the edit.
    void setDate(const QDate& d);
};

}  // namespace kit::ui
