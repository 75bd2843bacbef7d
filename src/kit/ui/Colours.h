#pragma once

#include <QColor>

// The shop's colour names, as the screens have always drawn them. Qt's own
// names differ: Qt::green is the bright 0,255,0 (here "lime"), and white
// text on it cannot be read; the green of an approved or concluded row is
// the darker 0,128,0. Grids and prints take their named colours from here.
namespace kit::ui::colour {

inline const QColor green{0, 128, 0};
inline const QColor lime{0, 255, 0};
inline const QColor teal{0, 128, 128};
inline const QColor navy{0, 0, 128};
inline const QColor maroon{128, 0, 0};
inline const QColor olive{128, 128, 0};
inline const QColor purple{128, 0, 128};
inline const QColor gray{128, 128, 128};
inline const QColor silver{192, 192, 192};
inline const QColor aqua{0, 255, 255};
inline const QColor fuchsia{255, 0, 255};

}  // namespace kit::ui::colour
