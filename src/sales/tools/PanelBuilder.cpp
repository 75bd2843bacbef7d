/*
 * Creates the frames and controls of the tool panels at fixed positions and names them for lookup.
 * Each control is a child of the widget passed in, which owns and deletes it. A panel starts
 * hidden as a frame, is filled with controls, and is brought up by showAt.
 */
#include "sales/tools/PanelBuilder.h"

#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sales::panels {

QFrame* frame(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    f->setGeometry(x, y, w, h);
    // Hidden explicitly, so showing the parent form does not show the panel with it.
    f->hide();
    return f;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    // A width of 0 or less means measured: the text's own width plus 6 pixels.
    const int width = w > 0 ? w : l->fontMetrics().horizontalAdvance(text) + 6;
    l->setGeometry(x, y, width, 22);
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, int x, int y, int w, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 22);
    // With 0 the field keeps Qt's default limit; setting 0 would let nothing be typed.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

kit::ui::RealEdit* real(QWidget* parent, const QString& name, int x, int y, int w, int decimals)
{
    auto* e = new kit::ui::RealEdit(parent);
    e->setObjectName(name);
    e->setDecimals(decimals);
    e->setValue(0);
    e->setGeometry(x, y, w, 22);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // In a dialog, an auto-default button could be pressed by Enter typed in another field.
    b->setAutoDefault(false);
    b->setGeometry(x, y, w, h);
    return b;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& text, int x, int y, int w)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 22);
    return c;
}

kit::ui::DbGrid* grid(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* g = new kit::ui::DbGrid(parent);
    g->setObjectName(name);
    g->setGeometry(x, y, w, h);
    return g;
}

QPlainTextEdit* memo(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setGeometry(x, y, w, h);
    return m;
}

void showAt(QWidget* panel, int left)
{
    // Only the left changes; the top stays as given to frame.
    panel->move(left, panel->y());
    panel->show();
    panel->raise();
}

}  // namespace sales::panels
