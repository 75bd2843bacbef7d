#pragma once

#include <functional>

namespace kit::db {

// While the database works for the user (a list opening, a command running,
// rows being read), the pointer shows the hourglass, and the user sees the
// window is busy, not hung. Only on the program's own thread and only where
// there is a window system; guards inside guards change the pointer once, and
// the last one out puts it back, whether the work ended or failed.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Called whenever the database starts a piece of work under a guard: for
    // tests that look at the pointer while the work runs.
    static void setWorkObserver(std::function<void()> observer);
    static void workStarts();

private:
    bool changed_ = false;
};

}  // namespace kit::db
