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

void RealEdit::setDecimals(int decimals)
{
    const double v = value();
    decimals_ = qMax(0, decimals);
    setValue(v);
}

double RealEdit::parse(const QString& text, int decimals)
{
    QString t = text;
    t.remove(QStringLiteral("R$"));
    t.remove(QLatin1Char('.'));
    t.remove(QRegularExpression(QStringLiteral(R"(\s)")));
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0.0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? kit::text::roundHalfUp(v, decimals) : 0.0;
}

QString RealEdit::format(double v, int decimals)
{
    QString pattern = QStringLiteral("#,##0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return kit::text::formatFloat(pattern, v);
}

double RealEdit::value() const
{
    return parse(text(), decimals_);
}

void RealEdit::setValue(double v)
{
    setText(format(v, decimals_));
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
