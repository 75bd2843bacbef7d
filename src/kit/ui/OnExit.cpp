/*
 * Runs a handler when a box loses the focus, by means of an event filter that is a child of the
 * box and is destroyed with it. The filters are found again by object name among the box's
 * children, which is how exitRuns() adds up their counts. One table of hold counts per receiver,
 * shared by all boxes, silences a receiver's handlers while it has an entry there.
 */
#include "kit/ui/OnExit.h"

#include "kit/ui/Guarded.h"

#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace kit::ui {

namespace {

const char* const kExitWatchName = "kit_exit_watch";

// The receivers whose leaving handlers are held, with how many holds each.
QHash<const QObject*, int>& heldExits()
{
    static QHash<const QObject*, int> h;
    return h;
}

class ExitWatch : public QObject {
public:
    ExitWatch(QWidget* box, QObject* receiver, std::function<void()> run)
        : QObject(box), receiver_(receiver), run_(std::move(run))
    {
        setObjectName(QLatin1String(kExitWatchName));
        box->installEventFilter(this);
    }

    int runs() const { return runs_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::FocusOut || !receiver_ || heldExits().contains(receiver_))
            return false;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return false;
        const ExitsHeld running(receiver_);
        ++runs_;
        // the handler may release the box, and this watch with it
        const std::function<void()> run = run_;
        guarded(run);
        return false;
    }

private:
    QPointer<QObject> receiver_;
    std::function<void()> run_;
    int runs_ = 0;
};

}  // namespace

namespace exit_detail {

void watch(QWidget* box, QObject* receiver, std::function<void()> run)
{
    new ExitWatch(box, receiver, std::move(run));
}

}  // namespace exit_detail

namespace {

QList<ExitWatch*> exitWatchesOf(const QWidget* box)
{
    QList<ExitWatch*> out;
    // A null box gives an empty list, hence no handler and 0 runs.
    if (box)
        for (QObject* o : box->children())
            if (o->objectName() == QLatin1String(kExitWatchName))
                out << static_cast<ExitWatch*>(o);
    return out;
}

}  // namespace

bool hasExitHandler(const QWidget* box)
{
    return !exitWatchesOf(box).isEmpty();
}

int exitRuns(const QWidget* box)
{
    int runs = 0;
    for (const ExitWatch* w : exitWatchesOf(box))
        runs += w->runs();
    return runs;
}

ExitsHeld::ExitsHeld(const QObject* receiver) : receiver_(receiver)
{
    // Holds nest: a second one makes the count 2, and handlers stay silent until both are gone.
    // The pointer is only a key and is never dereferenced.
    ++heldExits()[receiver_];
}

ExitsHeld::~ExitsHeld()
{
    auto it = heldExits().find(receiver_);
    // The entry must go at zero, because the filter tests only whether the key is present.
    if (--it.value() == 0)
        heldExits().erase(it);
}

}  // namespace kit::ui
