// The masked date edit "dd/mm/yyyy". Its text keeps the separators and shows
// blanks as spaces, so an empty edit reads "  /  /    " (what the forms test
// for "no date"); while typing the blanks show as '_'.
//
// Leaving the edit with a text that is no date (31/02/2026, 99/99/9999, a
// date typed halfway) says so, "'31/02/2026' não é uma data válida", and the
// focus comes back, as the old date boxes did. An empty edit is no date and
// is left freely.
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

    // Empty, or a date: what may be left and written.
    bool isAcceptable() const;
    // The message that refuses the text ("'31/02/2026' não é uma data
    // válida"); empty when the text is acceptable.
    QString refusal() const;

    // A layout keeps room for the whole date "00/00/0000": narrowed below
    // it, the box would scroll and show "1/02/202".
    QSize minimumSizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    // A click in an empty date starts it at the day (MaskedBoxes.h).
    void mousePressEvent(QMouseEvent* e) override;

private:
    void tellIfNotADate();

    bool telling_ = false;
};

// A period typed in two date edits, read before anything is done with it: an
// empty edit is told "Informe o período (dd/mm/aaaa).", a text that is no
// date what the edit itself says ("'31/02/2026' não é uma data válida"), and
// the focus goes to that edit.
inline const QString kInformePeriodo = QStringLiteral("Informe o período (dd/mm/aaaa).");
bool typedPeriod(DateEdit* first, DateEdit* last, QDate& from, QDate& to);

}  // namespace kit::ui
