// A band's design as data: one row per control with its name, place, size,
// fixed text and font, as the layouts' forms carry them. Captions print as
// they stand; named controls are filled and shown or hidden by the set-up
// and the band handlers, which find them by these names.
#pragma once

#include <QString>
#include <span>

namespace kit::report {
class Band;
class Control;
}  // namespace kit::report

namespace printing::layouts::customer {

enum SpecFlag : unsigned {
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kRight = 8,       // right-aligned (autosized text keeps its right edge)
    kCenter = 16,     // centred
    kWrap = 32,       // breaks into lines at its width
    kStretch = 64,    // grows downwards with its lines, and its band with it
    kFixed = 128,     // keeps its width (no auto size)
    kDisabled = 256,  // switched off in the design
    kNarrow = 512,    // a narrow face (Arial Narrow)
    kShrink = 1024,   // a caption wider than its box prints whole, smaller
};

struct Spec {
    enum Kind : unsigned char {
        Text,     // a label: fixed text, or filled by a handler
        Memo,     // several lines
        Image,    // a picture, stretched to its box
        HLine,    // a horizontal rule across the box
        VLine,    // a vertical rule down the box
        Frame,    // a rectangle
        Rich,     // formatted text (the terms box)
        SysDate,  // the printing date
        SysTime,  // the printing time
        SysPage,  // the page number
    };
    Kind kind;
    const char* name;  // "" for a caption nobody changes
    double x, y, w, h;
    const char* text = nullptr;
    double pt = 8;
    unsigned flags = 0;
};

// Adds the controls to the band in the layout's face ("Arial", or the
// monospaced face of the dot-matrix layouts); `dx` moves every control right
// (a block anchored to a wider paper's right edge).
void buildDesign(kit::report::Band& band, std::span<const Spec> specs, const QString& family, double dx = 0);
kit::report::Control* buildControl(kit::report::Band& band, const Spec& spec, const QString& family, double dx = 0);

}  // namespace printing::layouts::customer
