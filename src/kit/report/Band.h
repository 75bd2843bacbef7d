// A band: a strip of the page that prints at a moment of the report (every
// page's header, once per row, once at the end ...). It holds controls and a
// before-print handler, run just before the band prints, that may change
// anything (its own or another band's controls, its height, its `enabled`)
// or skip this one printing by setting `print` to false.
//
// A disabled band is neither printed nor given its handler. A band that
// disables itself in its own handler does not print; its child band still
// gets its turn.
#pragma once

#include "kit/report/Controls.h"
#include "kit/report/Shading.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit::report {

enum class BandKind {
    Title,          // once, on the first page under its page header
    PageHeader,     // top of every page
    ColumnHeader,   // under the page header (and the title) on every page
    Detail,         // once per row of a section's source
    SectionHeader,  // before a sub-detail's rows
    SectionFooter,  // after a sub-detail's rows
    GroupHeader,    // when a group's key changes, before the row
    GroupFooter,    // after the last row of a group
    Summary,        // once, after the last row
    PageFooter,     // bottom of every page
    Child,          // right after its parent's turn
    PageOverlay,    // controls standing on the page itself, on every page
};

class Band {
public:
    Band(BandKind kind, double height, QString name = {});
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return kind_; }

    QString name;
    double height;  // report pixels; stretching controls may make it taller
    bool enabled = true;
    bool forceNewPage = false;  // starts a new page before it prints
    QColor color;               // background; invalid: none
    // A listing's lines alternating their background (sets `color` before
    // each turn); none: the band keeps its own.
    std::optional<Shading> shading;
    // Paper whose heading is already printed, or a row of labels on its
    // stock: the band is exactly this tall (0 included), whatever its design,
    // its handlers or its controls say, nothing of it prints below that
    // height and no value goes on to more lines. None: as designed.
    std::optional<double> fixedHeight;
    // With a fixed height, the band keeps its place and prints nothing.
    bool blank = false;
    struct Frame {
        bool top = false, bottom = false, left = false, right = false;
        double width = 1.0;
        QColor color = Qt::black;
    } frame;

    using BeforePrint = std::function<void(Band& band, bool& print)>;
    using AfterPrint = std::function<void(Band& band, bool printed)>;
    BeforePrint beforePrint;
    AfterPrint afterPrint;

    // Handlers as methods of the layout class.
    template <class T>
    void onBeforePrint(T* layout, void (T::*fn)(Band&, bool&))
    {
        beforePrint = [layout, fn](Band& b, bool& p) { (layout->*fn)(b, p); };
    }
    template <class T>
    void onAfterPrint(T* layout, void (T::*fn)(Band&, bool))
    {
        afterPrint = [layout, fn](Band& b, bool printed) { (layout->*fn)(b, printed); };
    }

    // Adds a control the band owns: band->add<Label>(QRectF(...), "Nome:").
    template <class T, class... Args>
    T* add(Args&&... args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        controls_.push_back(std::move(c));
        return raw;
    }
    Label* addLabel(const QRectF& r, const QString& caption, const QFont& font = reportFont());
    Shape* addLine(const QRectF& r);   // a horizontal rule across r
    Shape* addFrame(const QRectF& r);  // a rectangle outline
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // A control by name (nullptr when none).
    Control* control(const QString& controlName) const;

    // The band printed right after this one's turn.
    Band* addChild(double childHeight, const QString& childName = {});
    Band* child() const { return child_.get(); }

private:
    BandKind kind_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Band> child_;
};

}  // namespace kit::report
