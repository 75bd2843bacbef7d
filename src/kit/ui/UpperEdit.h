// A line edit that holds its text in capitals, accents too ("ação" becomes
// "AÇÃO"), for names and codes kept that way: what is typed or pasted is
// upper-cased as it comes, and so is text set by code, as the old upper-case
// edits did. Usable as a promoted widget in Designer.
#pragma once

#include <QLineEdit>

namespace kit::ui {

class UpperEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit UpperEdit(QWidget* parent = nullptr);
};

}  // namespace kit::ui
