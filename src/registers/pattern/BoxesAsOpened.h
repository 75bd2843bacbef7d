// What the boxes of a register window that no column is bound to (ticks,
// radios, lists, memos, plain boxes) held when the window was made: the
// state a new row starts from. The register pattern puts them back at every
// "Incluir", quietly (no rule of the box runs, as when a row is loaded).
#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

namespace registers {

class BoxesAsOpened {
public:
    BoxesAsOpened() = default;
    // Takes what `boxes` hold now.
    explicit BoxesAsOpened(const QList<QWidget*>& boxes);

    // Every box back to what it held when taken.
    void restore() const;
    const QList<QWidget*>& boxes() const { return boxes_; }

    // What a box holds, as one value (the walks compare them).
    static QVariant valueOf(const QWidget* box);
    static void setValue(QWidget* box, const QVariant& value);

private:
    QList<QWidget*> boxes_;
    QList<QVariant> values_;
};

}  // namespace registers
