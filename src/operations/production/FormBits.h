// Small pieces the production screens are built from: named buttons, edits
// and grids over a data set, so each screen reads as its list of controls.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QString>

namespace operations::production::bits {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QPushButton(caption, parent), name);
}

// A read-only grid over `ds` with its columns.
inline kit::ui::DbGrid* grid(QWidget* parent, const char* name, kit::db::DataSet* ds,
                             const QVector<kit::db::GridColumn>& columns)
{
    auto* g = named(new kit::ui::DbGrid(parent), name);
    auto* model = new kit::db::DataSetModel(ds, g);
    model->setColumns(columns);
    g->setDataSetModel(model);
    return g;
}

// "caption" then the widget, side by side in `row`.
inline void labeled(QBoxLayout* row, const QString& caption, QWidget* w)
{
    auto* l = new QLabel(caption);
    l->setBuddy(w);
    row->addWidget(l);
    row->addWidget(w);
}

}  // namespace operations::production::bits
