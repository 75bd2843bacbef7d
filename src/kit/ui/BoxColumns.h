// A box takes no more than its columns hold. A box bound to its field
// (DataLink) takes the width from its data set; a box whose value a save
// binds into an INSERT or UPDATE of its own is listed here, window by window,
// once for every column its text reaches: the one its save writes, the work
// table it passes through, and each column a later action copies it into
// (the production order made from an order, the cash book of a payment).
// Each time its window is shown (execModal()) a box with no limit of its own
// (or only its field's) takes the width of the narrowest of them (a memo
// column sets none). A box whose form gives it a limit keeps it: the walk
// holds that limit to its columns, so a limit the Part fixes wider than a
// column is met by widening the column, and one wider by mistake is lowered
// where the form sets it.
// A key past the last character does nothing, and a value the form sets is
// cut there, on the screen: nothing is stored shorter than it was shown.
//
//   {"TF_Lanchec", "Edit5", "CHEQUES", "AGENCIA"},   // a row of the table
//   {"TF_Vendas", "Memo1", "MOVIMENTO", "OBS1", "PARAM.N_DIAS_LIM=7"},
//
// A row with a condition holds only while the shop's parameter or company
// record says so ("TABLE.COLUMN=value" or "TABLE.COLUMN<>value", a column of
// the one-row PARAM or EMPRESA): the firm or switch under which the save
// writes that column.
//
// The walk over every window (tests/app) compares each listed box's limit
// with its columns under the default records, a customer firm's and print
// model 7, and fails for a box of text (memos and the text of lists
// included) of a window that is neither bound, listed nor known to write no
// column.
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
    const char* when = nullptr;  // the firm or switch under which it is written; null: always
};

// The table itself (BoxColumns.cpp), in order of window and box.
const BoxColumn* boxColumnsBegin();
const BoxColumn* boxColumnsEnd();

// The database whose columns the listed boxes follow: the program's, set by
// the main window; null (none) leaves the boxes as they are.
void setBoxColumnsDatabase(kit::db::Database* db);
kit::db::Database* boxColumnsDatabase();

// Whether the row's condition holds on `db` now (a row without one holds).
bool boxColumnHolds(kit::db::Database& db, const BoxColumn& c);

// Limits each listed box of window `form`, named `name`, to the narrowest
// of its columns whose rows hold.
void limitBoxesToColumns(QWidget& form, const QString& name);

}  // namespace kit::ui
