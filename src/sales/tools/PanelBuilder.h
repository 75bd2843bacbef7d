// Small helpers for the tool panels the sales form draws in code: a raised
// frame hidden until its command opens it, and named controls placed on it.
// A control's object name is its component name, so tests and readers find
// it as they find the form's own.
#pragma once

#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kit::ui {
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace sales::panels {

QFrame* frame(QWidget* parent, const QString& name, int x, int y, int w, int h);
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 0);
QLineEdit* edit(QWidget* parent, const QString& name, int x, int y, int w, int maxLength = 0);
kit::ui::RealEdit* real(QWidget* parent, const QString& name, int x, int y, int w, int decimals = 2);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h = 26);
QCheckBox* check(QWidget* parent, const QString& name, const QString& text, int x, int y, int w);
kit::ui::DbGrid* grid(QWidget* parent, const QString& name, int x, int y, int w, int h);
QPlainTextEdit* memo(QWidget* parent, const QString& name, int x, int y, int w, int h);
// Shows a panel at its left position, above the form's other controls.
void showAt(QWidget* panel, int left);

}  // namespace sales::panels
