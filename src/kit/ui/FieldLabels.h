// A field is named to the user as the window shows it. A required column the
// database found empty ("Informe o campo CLI_NOME: ...") is told by the label
// of the box the user types it in ("Informe o campo "Razão Soc.": ..."): the
// box bound to the column (a data-aware box, or one the window's save writes
// into it, BoxColumns), then the label that names that box (the label given
// it as buddy, else the one beside it on its left, else the one just above
// it). One map for every window: the failures a window tells through
// commitOrTell/writeOrTell and the guarded actions are named so.
#pragma once

#include <QString>

class QWidget;

namespace kit::db {
class DataSet;
class DbError;
}  // namespace kit::db

namespace kit::ui {

// Marks `box` as the box of `column` of `rows` (DataLink::bind does it for
// every box it binds): the table the column is read from tells it apart from
// a column of the same name of another table.
void markBoundColumn(QWidget* box, const QString& column, kit::db::DataSet* rows = nullptr);

// The box of `window` that shows `column` (of `table`, when a listed box of
// the window's save names one); null when none does.
QWidget* boxOfColumn(QWidget& window, const QString& table, const QString& column);

// The label that names `box` on its window, as the user reads it (without
// its "&" and its closing ":"); empty when none stands beside it. A label
// counts when it is shown with the box: on a tab page not shown, the box is
// named by the label on its own page, never by one of the page shown.
QString labelOfBox(const QWidget& box);

// `e` naming an empty required field by the label of its box on the window
// the user works in (the active one first, then every window on screen); `e`
// as it is for any other error, or when no window shows the column. The
// first window with a box of the column names it: a window behind never
// lends its label to a box in front that has none.
kit::db::DbError namedAsShown(const kit::db::DbError& e);

}  // namespace kit::ui
