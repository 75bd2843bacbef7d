/*
 * Gives each distinct font one index in the document's table and appends items to the current
 * page, dropping them when there is none.
 */
#include "kit/report/Canvas.h"

namespace kit::report {

int Canvas::fontIndex(const QFont& font)
{
    auto it = fonts_.constFind(font);
    if (it != fonts_.constEnd())
        return *it;
    doc_.fonts.append(font);
    const int i = int(doc_.fonts.size() - 1);
    fonts_.insert(font, i);
    return i;
}

void Canvas::add(Item item)
{
    if (!page_ || discard_)
        return;
    // Only ever sets the mark; one the caller set stays.
    if (listLine_)
        item.listLine = true;
    page_->items.append(std::move(item));
}

quint64 Canvas::nextSerial()
{
    // Counts from 1, so 0 is no canvas's serial.
    static quint64 n = 0;
    return ++n;
}

}  // namespace kit::report
