#include "kit/ui/RealEdit.h"

#include "kit/text/Format.h"
#include "kit/ui/EnterNavigation.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace kit::ui {

RealEdit::RealEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    static const QRegularExpression typed(QStringLiteral(R"(\s*-?[0-9.]*(,[0-9]*)?\s*)"));
    setValidator(new QRegularExpressionValidator(typed, this));
    connect(this, &QLineEdit::textChanged, this, &RealEdit::textWasChanged);
    setValue(0.0);
}

namespace {

// The number in an edit's text: blanks, "R$" and thousands dots dropped.
QString realEditNumber(const QString& text)
{
    QString t = text;
    t.remove(QStringLiteral("R$"));
    t.remove(QLatin1Char('.'));
    static const QRegularExpression blanks(QStringLiteral(R"(\s)"));
    t.remove(blanks);
    return t;
}

QString realEditPattern(int decimals)
{
    QString pattern = QStringLiteral("#,##0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return pattern;
}

}  // namespace

void RealEdit::setDecimals(int decimals)
{
    // The value as read now; of up to four decimals, kept exactly whatever
    // its digits.
    if (decimals_ <= kit::text::Money::kDecimals)
        if (const auto m = kit::text::Money::parse(realEditNumber(text()))) {
            const kit::text::Money read = m->rounded(decimals_);
            decimals_ = qMax(0, decimals);
            setMoney(read);
            return;
        }
    const double v = value();
    decimals_ = qMax(0, decimals);
    setValue(v);
}

double RealEdit::parse(const QString& text, int decimals)
{
    // "" and "-" are no number, and read 0 as any other.
    const auto v = kit::text::parseFloat(realEditNumber(text));
    return v ? kit::text::roundHalfUp(*v, decimals) : 0.0;
}

QString RealEdit::format(double v, int decimals)
{
    return kit::text::formatFloat(realEditPattern(decimals), v);
}

kit::text::Money RealEdit::parseMoney(const QString& text, int decimals)
{
    const auto m = kit::text::Money::parse(realEditNumber(text));
    return m ? m->rounded(std::min(decimals, kit::text::Money::kDecimals)) : kit::text::Money();
}

QString RealEdit::format(kit::text::Money m, int decimals)
{
    return kit::text::formatFloat(realEditPattern(decimals), m);
}

double RealEdit::value() const
{
    return parse(text(), decimals_);
}

void RealEdit::setValue(double v)
{
    setText(format(v, decimals_));
}

kit::text::Money RealEdit::money() const
{
    return parseMoney(text(), decimals_);
}

void RealEdit::setMoney(kit::text::Money m)
{
    setText(format(m, decimals_));
}

void RealEdit::textWasChanged()
{
    const double v = value();
    if (v == last_)
        return;
    last_ = v;
    Q_EMIT valueChanged(v);
}

void RealEdit::reformat()
{
    const QString shown = format(value(), decimals_);
    if (shown != text())
        setText(shown);
}

void RealEdit::focusOutEvent(QFocusEvent* e)
{
    reformat();
    QLineEdit::focusOutEvent(e);
}

void RealEdit::keyPressEvent(QKeyEvent* e)
{
    // The keypad's decimal key types the decimal comma.
    if (e->key() == Qt::Key_Period && (e->modifiers() & Qt::KeypadModifier)) {
        insert(QStringLiteral(","));
        return;
    }
    if (isEnterKey(e))
        reformat();
    QLineEdit::keyPressEvent(e);
}

}  // namespace kit::ui
