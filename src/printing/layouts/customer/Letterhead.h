// The letterhead of the layouts that print a firm's own artwork at the top
// of every page: a neutral picture of the artwork's size (a thin frame and a
// rule), stored with the layout, which loads nothing into it.
#pragma once

#include <QImage>
#include <QSize>

namespace printing::layouts::customer {

QImage neutralLetterhead(QSize size);

}  // namespace printing::layouts::customer
