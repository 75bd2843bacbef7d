// The texts cut to fit a column. The data sets cut a text longer than its
// column to the column's width (DataSet.h), and a copy whose paper fixes a
// narrower column than its source cuts on purpose (`shapedCut`). Each cut
// is told to the recorder when one is set: the test build sets one, and the
// tests' table of copies fails on a cut it does not name. The program sets
// none, and a cut costs it nothing more.
#pragma once

#include <QString>
#include <functional>

namespace kit::db {

struct Cut {
    QString table;   // the column cut into; empty when the data set's column names none
    QString column;  //
    int given = 0;   // characters of the text given
    int width = 0;   // characters the column holds
};

using CutRecorder = std::function<void(const Cut&)>;

// Sets the recorder (an empty one: none); returns the one it replaces.
CutRecorder setCutRecorder(CutRecorder recorder);
void recordCut(const Cut& cut);

// `text` cut to `width` characters for TABLE.COLUMN, where the copy is
// narrower than its source on purpose; recorded as any cut.
QString shapedCut(const QString& text, int width, const char* table, const char* column);

}  // namespace kit::db
