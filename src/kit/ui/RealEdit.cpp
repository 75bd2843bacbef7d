#include "kit/ui/RealEdit.h"

#include "kit/text/Format.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

namespace kit::ui {

// What the box takes as it is typed: digits, one comma, thousands dots and a
// leading minus (anything else is dropped, as the old edit did), and then no
// more decimals than the box has nor a number past what it holds; that last
// refusal is kept for the key that caused it to tell.
class RealEditValidator : public QValidator {
public:
    explicit RealEditValidator(RealEdit* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int&) const override
    {
        static const QRegularExpression typed(
            QRegularExpression::anchoredPattern(QStringLiteral(R"(\s*-?[0-9.]*(,[0-9]*)?\s*)")));
        if (!typed.match(input).hasMatch())
            return Invalid;
        const QString why = RealEdit::refusalOf(input, box_->decimals());
        if (why.isEmpty())
            return Acceptable;
        box_->refused_ = why;
        return Invalid;
    }

private:
    RealEdit* box_;
};

RealEdit::RealEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new RealEditValidator(this));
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

QString RealEdit::refusalOf(const QString& text, int decimals)
{
    QString t = realEditNumber(text);
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        if (t.size() - comma - 1 > decimals) {
            if (decimals <= 0)
                return QStringLiteral("Este campo aceita só números inteiros.");
            if (decimals == 1)
                return QStringLiteral("Este campo aceita no máximo 1 casa decimal.");
            return QStringLiteral("Este campo aceita no máximo %1 casas decimais.").arg(decimals);
        }
        if (comma == t.size() - 1)
            t.chop(1);  // "12," is being typed
        if (t.startsWith(QLatin1Char(',')) || t.startsWith(QLatin1String("-,")))
            t.insert(t.indexOf(QLatin1Char(',')), QLatin1Char('0'));
    }
    if (t.isEmpty() || t == QLatin1String("-"))
        return {};
    // An amount box holds what the exact amount holds; a box of more
    // decimals, what a number does.
    const bool held = decimals <= kit::text::Money::kDecimals ? kit::text::Money::parse(t).has_value()
                                                              : kit::text::parseFloat(t).has_value();
    return held ? QString() : QStringLiteral("Este número é grande demais para este campo.");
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
    refused_.clear();
    QLineEdit::keyPressEvent(e);
    // A key the box could not take is told, never dropped unseen; the box
    // keeps the focus and the text it had.
    if (!refused_.isEmpty())
        prompts().warning(std::exchange(refused_, QString()));
}

}  // namespace kit::ui
