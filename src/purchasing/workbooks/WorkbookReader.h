// The first sheet of a supplier's workbook, its used range from A1, as cells
// that know whether the workbook stored a number or a text: .xlsx through
// QuaZip and the sheet's XML, .xls through FreeXL.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace purchasing::workbooks {

struct Cell {
    QString text;         // a text cell as stored; a number as pt-BR text ("12,5")
    bool number = false;  // the workbook stored a number
    double value = 0;     // that number
};
using Sheet = QVector<QVector<Cell>>;  // rows from row 1, columns from A

class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Throws WorkbookError with a Portuguese message for a file that is missing,
// of another kind, broken, or larger than the reader takes.
Sheet readWorkbook(const QString& path);

// A cell's number: the stored number, or the text read as pt-BR ("12.5" is
// 125 there). nullopt: empty or no number.
std::optional<double> cellNumber(const QString& stagedText);

// The widest cell a row may hold (the server's widest text).
inline constexpr int kMaxCellLength = 32767;

}  // namespace purchasing::workbooks
