// What a control prints into: the page being built, the document's font
// table, the metrics every measurement uses, and the print facts (page
// number, page count, print date and time) that system fields show.
#pragma once

#include "kit/report/Fonts.h"
#include "kit/report/PageModel.h"

#include <QDateTime>
#include <QHash>

namespace kit::report {

class Canvas {
public:
    Canvas(Document& doc, FontMetricsCache& metrics) : doc_(doc), metrics_(metrics) {}

    FontMetricsCache& metrics() { return metrics_; }
    int fontIndex(const QFont& font);
    void add(Item item);
    // A pass that only counts pages keeps no items.
    void setDiscard(bool on) { discard_ = on; }
    bool discards() const { return discard_; }
    // Tells canvases apart, for controls that keep what they looked up.
    quint64 serial() const { return serial_; }
    void setPage(Page* page) { page_ = page; }
    Page* page() const { return page_; }
    // What is added while on marks itself as printed by a line of a list.
    void setListLine(bool on) { listLine_ = on; }

    int pageNumber = 0;
    int pageCount = 0;  // known in the second of two passes; 0 before
    QDateTime printed;

private:
    Document& doc_;
    FontMetricsCache& metrics_;
    QHash<QFont, int> fonts_;
    Page* page_ = nullptr;
    bool discard_ = false;
    bool listLine_ = false;
    quint64 serial_ = nextSerial();
    static quint64 nextSerial();
};

}  // namespace kit::report
