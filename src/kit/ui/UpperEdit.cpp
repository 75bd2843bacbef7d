#include "kit/ui/UpperEdit.h"

#include <QValidator>

namespace kit::ui {

namespace {
// A validator may rewrite the text before the edit takes it (typed, pasted
// or set); this one only upper-cases, so every text stays acceptable.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const qsizetype before = input.size();
        input = input.toUpper();
        pos = int(qBound<qsizetype>(0, pos + input.size() - before, input.size()));  // "ß" becomes "SS"
        return Acceptable;
    }
};
}  // namespace

UpperEdit::UpperEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new UpperCaseValidator(this));
}

}  // namespace kit::ui
