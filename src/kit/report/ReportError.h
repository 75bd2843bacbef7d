// A report that cannot be printed as asked (a bar code that does not fit its
// label, a character Code 39 has no bars for). The message is for the user.
#pragma once

#include <QString>
#include <stdexcept>

namespace kit::report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

}  // namespace kit::report
