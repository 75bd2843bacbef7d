// What a window's grids cut at the size they open with: a column narrower
// than its title in the header's normal weight, or than the widest value its
// kind shows (a date, an amount of nine integer digits in the column's
// pattern), and a header that turns its titles bold on the selected row's
// columns, where they no longer fit.
//
//   EXPECT_EQ(testsupport::cutGridColumns(form), QStringList{});
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// One line per cut column: the grid, the title, what it needs and what it has
// ("DBGrid1 \"VENCIMENTO\" value \"28/12/2028\": needs 74 px, has 60").
QStringList cutGridColumns(const QWidget& window);

}  // namespace testsupport
