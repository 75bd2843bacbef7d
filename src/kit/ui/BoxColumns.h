// A box takes no more than its column holds. A box bound to its field
// (DataLink) takes the width from its data set; a box whose value a save
// binds into an INSERT or UPDATE of its own is listed here, window by window,
// with the column it is written to, and takes that column's width each time
// its window is shown (execModal()). A key past the last character does
// nothing, and a value the form sets is cut there, on the screen: nothing is
// stored shorter than it was shown.
//
//   {"TF_Lanchec", "Edit5", "CHEQUES", "AGENCIA"},   // a row of the table
//
// The walk over every window (tests/app) compares each listed box's limit
// with its column and fails for a text box of a window that is neither
// listed nor known to write no column.
#pragma once

#include <QString>

class QWidget;

namespace kit::db {
class Database;
}

namespace kit::ui {

struct BoxColumn {
    const char* window;  // the form's name (formName())
    const char* box;     // the box's object name in it
    const char* table;
    const char* column;
};

// The table itself (BoxColumns.cpp), in order of window and box.
const BoxColumn* boxColumnsBegin();
const BoxColumn* boxColumnsEnd();

// The database whose columns the listed boxes follow: the program's, set by
// the main window; null (none) leaves the boxes as they are.
void setBoxColumnsDatabase(kit::db::Database* db);
kit::db::Database* boxColumnsDatabase();

// Limits each listed box of window `form`, named `name`, to its column.
void limitBoxesToColumns(QWidget& form, const QString& name);

}  // namespace kit::ui
