/*
 * Keeps, per window, what belongs to the document on screen, so that it can be put away when that
 * document ends. Forms register panels, listings, tick boxes and states; end() closes and clears
 * them and remembers which listings were open, and a later shown() reads those again if the new
 * document is stored. The scope is a child of the window, found again by its object name.
 */
#include "kit/ui/DocumentScope.h"

#include <QAbstractButton>
#include <QWidget>

namespace kit::ui {

namespace {
const QString kName = QStringLiteral("DocumentScope");
}

DocumentScope::DocumentScope(QWidget* window) : QObject(window)
{
    setObjectName(kName);
}

DocumentScope& DocumentScope::install(QWidget* window)
{
    if (DocumentScope* existing = of(window))
        return *existing;
    return *new DocumentScope(window);
}

// Direct children only, so a scope installed on a nested widget is not taken for this window's.
DocumentScope* DocumentScope::of(const QWidget* window)
{
    return window ? window->findChild<DocumentScope*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
}

void DocumentScope::panel(QWidget* panel, std::function<void()> close)
{
    panels_.push_back({panel, std::move(close), {}, false});
}

// A non-empty reread is what marks a listing; without one the entry counts as a plain panel.
void DocumentScope::listing(QWidget* panel, std::function<void()> close, std::function<void()> reread)
{
    panels_.push_back({panel, std::move(close), std::move(reread), false});
}

void DocumentScope::tick(QAbstractButton* box)
{
    ticks_ << box;
}

// Left out of end(), so the box keeps its tick from one document to the next.
void DocumentScope::kept(QAbstractButton* box, const QString& why)
{
    Q_UNUSED(why);  // said where it is registered, for the reader
    kept_ << box;
}

void DocumentScope::state(const QString& name, std::function<void()> clear)
{
    states_.push_back({name, std::move(clear)});
}

void DocumentScope::storedWhen(std::function<bool()> onScreen)
{
    stored_ = std::move(onScreen);
}

// False until storedWhen() has given a test, and then shown() reopens no listing.
bool DocumentScope::storedShown() const
{
    return stored_ && stored_();
}

void DocumentScope::end()
{
    for (Panel& p : panels_) {
        if (!p.widget)
            continue;
        // a load ends the document twice (the search, then the load): the
        // listing open before the first end is still to be read again
        p.reopen = p.reopen || (p.reread && p.widget->isVisible());
        // Must follow the visibility test above, as a closed listing no longer reads as visible.
        // The form's close may also destroy the widget, hence the second test.
        if (p.close)
            p.close();
        if (p.widget)
            p.widget->hide();
    }
    // setChecked() emits toggled when the tick changes, but not clicked. States are cleared last,
    // with the boxes already unticked.
    for (const QPointer<QAbstractButton>& b : ticks_)
        if (b)
            b->setChecked(false);
    for (const State& s : states_)
        if (s.clear)
            s.clear();
}

void DocumentScope::shown()
{
    const bool stored = storedShown();
    for (Panel& p : panels_) {
        if (p.reopen && stored && p.widget)
            p.reread();
        // Dropped even when nothing was reread, so a listing left closed for an unstored document
        // does not reappear with a later one.
        p.reopen = false;
    }
}

QList<QWidget*> DocumentScope::panels() const
{
    QList<QWidget*> out;
    for (const Panel& p : panels_)
        if (p.widget && !p.reread)
            out << p.widget;
    return out;
}

QList<QWidget*> DocumentScope::listings() const
{
    QList<QWidget*> out;
    for (const Panel& p : panels_)
        if (p.widget && p.reread)
            out << p.widget;
    return out;
}

QList<QAbstractButton*> DocumentScope::ticks() const
{
    QList<QAbstractButton*> out;
    for (const QPointer<QAbstractButton>& b : ticks_)
        if (b)
            out << b;
    return out;
}

QList<QAbstractButton*> DocumentScope::keptChoices() const
{
    QList<QAbstractButton*> out;
    for (const QPointer<QAbstractButton>& b : kept_)
        if (b)
            out << b;
    return out;
}

QStringList DocumentScope::states() const
{
    QStringList out;
    for (const State& s : states_)
        out << s.name;
    return out;
}

bool DocumentScope::holds(const QObject* w) const
{
    for (const Panel& p : panels_)
        if (p.widget == w)
            return true;
    for (const QPointer<QAbstractButton>& b : ticks_)
        if (b == w)
            return true;
    for (const QPointer<QAbstractButton>& b : kept_)
        if (b == w)
            return true;
    return false;
}

}  // namespace kit::ui
