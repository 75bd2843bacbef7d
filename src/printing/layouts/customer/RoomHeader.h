// The room's header, printed once per room before its item lines: the
// room's name, its text (the layouts that print room texts) and the column
// captions over the item lines, moved under the text and switched off for
// the columns the sales form's "Ocultar:" boxes hide. The room's running
// sums start here.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts::customer {

// Where the captions go under a room text of `lines` lines (1 to 10), and
// the band's height; nothing changes for none (no text row) or past ten.
struct CaptionRow {
    double bandHeight;
    double top;
};
std::optional<CaptionRow> captionRow(int lines);

// The lines of a room text as the memo counts them: parts between line
// breaks (a long line the memo wraps counts once; a closing break adds none).
int roomTextLines(const QString& text);

class RoomHeader : public BandPart {
public:
    explicit RoomHeader(CustomerFrame& frame);

private:
    void beforePrint();
    void hideRules();
    CustomerFrame& f_;
    kit::report::Label* name_ = nullptr;
    kit::report::Memo* text_ = nullptr;
    std::vector<kit::report::Control*> captions_;
};

}  // namespace printing::layouts::customer
