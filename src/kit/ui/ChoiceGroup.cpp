/*
 * Builds exclusive button groups and empties them again; the owner passed in is the group's parent
 * and deletes it, while the buttons keep their own parents.
 */
#include "kit/ui/ChoiceGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace kit::ui {

QButtonGroup* choiceGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QAbstractButton* b : buttons)
        group->addButton(b);
    return group;
}

void clearChoice(QButtonGroup& group)
{
    group.setExclusive(false);
    for (QAbstractButton* b : group.buttons())
        b->setChecked(false);
    group.setExclusive(true);
}

}  // namespace kit::ui
