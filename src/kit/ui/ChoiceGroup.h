// Radio buttons that are one choice: an exclusive group, whatever their
// parents and layouts, so a click on the ticked one keeps it ticked and
// buttons of one parent that belong to another choice are not drawn in.
// Nothing is ticked until code or the user ticks one.
//
//   auto* kinds = kit::ui::choiceGroup(this, {ui->RadioButton4, ui->RadioButton5, ui->RadioButton6});
//   kit::ui::clearChoice(*kinds);   // none ticked again
#pragma once

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QObject;

namespace kit::ui {

QButtonGroup* choiceGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons);

// Unticks every button of the group (an exclusive group refuses to untick its
// last button by itself); their toggled rules run as for any change.
void clearChoice(QButtonGroup& group);

}  // namespace kit::ui
