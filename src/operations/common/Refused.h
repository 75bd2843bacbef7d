// A rule of the operations area refused an action before writing anything;
// text() is the message the user is shown.
#pragma once

#include <QString>
#include <stdexcept>

namespace operations {

class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace operations
