// The real-number edit of the entry forms. Its value lives in its text,
// formatted with a fixed number of decimals ("1.234,56"), so a value put in
// is rounded half away from zero to those decimals and reading it back parses
// the text: the forms rely on this as a rounding point between steps.
//
//   RealEdit area;  area.setDecimals(3);
//   area.setValue(1.23456);   // shows "1,235"
//   area.value();             // 1.235
//
// Amounts go in and out exactly, never through a double:
//
//   total.setMoney(plan.front());   // "333,34"
//   Money paid = total.money();
//
// Typing takes digits, the comma, thousands dots and a leading minus; a blank
// text or a lone "-" reads as 0. The text is formatted again when the edit
// loses the focus or gets Enter. A key that would give the box more decimals
// than it has, or a number past what it holds, is refused and the box says
// so (a warning through the kit's prompts), keeping the focus and the text it
// had: what the box shows is always what it takes.
#pragma once

#include "kit/text/Money.h"

#include <QLineEdit>

namespace kit::ui {

class RealEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    explicit RealEdit(QWidget* parent = nullptr);

    int decimals() const { return decimals_; }
    // Reformats the current value with the new number of decimals.
    void setDecimals(int decimals);

    double value() const;
    void setValue(double v);
    // The text's amount, read exactly and rounded half away from zero to
    // the edit's decimals (four at most).
    kit::text::Money money() const;
    void setMoney(kit::text::Money m);

    // The value a text stands for in an edit of `decimals` places: blanks,
    // "R$" and thousands dots dropped, comma as decimal point, "" or "-" as 0,
    // anything else that is no number as 0; rounded half away from zero.
    static double parse(const QString& text, int decimals);
    // The text an edit of `decimals` places shows for `v` ("1.234,56").
    static QString format(double v, int decimals);
    // The same two for amounts, exactly.
    static kit::text::Money parseMoney(const QString& text, int decimals);
    static QString format(kit::text::Money m, int decimals);
    // Why an edit of `decimals` places cannot take `text` as typed (more
    // decimals than it has, a number past what it holds), or "" when it can.
    static QString refusalOf(const QString& text, int decimals);

Q_SIGNALS:
    // The value read from the text changed (typed or set).
    void valueChanged(double value);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void textWasChanged();
    void reformat();

    int decimals_ = 2;
    double last_ = 0.0;
    // Why the validator refused the text a key would have made, while the key
    // is handled.
    QString refused_;
    friend class RealEditValidator;
};

}  // namespace kit::ui
