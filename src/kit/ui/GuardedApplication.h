// The program's last net: an exception that escapes an event handler (a
// paint, a key, a close, a handler connected without the guarded helpers) is
// caught where Qt delivers the event, shown like a failed action through
// prompts(), and the program goes on. The guarded helpers of Actions.h are
// the first net: this one only catches what they did not see.
//
// It also installs the application's key behaviour every window shares: a
// button pressed by its key is pressed as a click presses it (ButtonKeys.h).
#pragma once

#include <QApplication>

namespace kit::ui {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kit::ui
