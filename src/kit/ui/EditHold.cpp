#include "kit/ui/EditHold.h"

#include <QWidget>
#include <algorithm>

namespace kit::ui {

namespace {

std::vector<const EditHold*>& holdsAlive()
{
    static std::vector<const EditHold*> all;
    return all;
}

}  // namespace

EditHold::EditHold(QWidget* window, const QString& name) : window_(window)
{
    name_ = name;
    if (name_.isEmpty() && window)
        name_ = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                               : window->objectName();
    if (const EditWindow* w = editWindow(name_))
        form_ = w->form;
    holdsAlive().push_back(this);
}

EditHold::~EditHold()
{
    auto& all = holdsAlive();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void EditHold::begin(const QVariant& key, std::initializer_list<QWidget*> movers)
{
    begin(key, std::vector<QWidget*>(movers));
}

void EditHold::begin(const QVariant& key, const std::vector<QWidget*>& movers)
{
    if (active_)
        end();
    active_ = true;
    key_ = key;
    movers_.clear();
    turnedOff_.clear();
    for (QWidget* w : movers)
        takeOff(w);
}

void EditHold::hold(std::initializer_list<QWidget*> movers)
{
    if (!active_)
        return;
    for (QWidget* w : movers)
        takeOff(w);
}

void EditHold::takeOff(QWidget* w)
{
    if (!w)
        return;
    movers_.emplace_back(w);
    if (form_ != EditForm::Held || !w->isEnabled())
        return;
    w->setEnabled(false);
    turnedOff_.emplace_back(w);
}

void EditHold::retarget(const QVariant& key)
{
    if (active_)
        key_ = key;
}

void EditHold::end()
{
    for (const QPointer<QWidget>& w : turnedOff_)
        if (w && !w->isEnabled())
            w->setEnabled(true);
    turnedOff_.clear();
    movers_.clear();
    active_ = false;
    key_ = QVariant();
}

std::vector<QWidget*> EditHold::movers() const
{
    std::vector<QWidget*> out;
    for (const QPointer<QWidget>& w : movers_)
        if (w)
            out.push_back(w);
    return out;
}

std::vector<const EditHold*> EditHold::alive()
{
    return holdsAlive();
}

}  // namespace kit::ui
