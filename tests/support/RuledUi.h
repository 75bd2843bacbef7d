// Prompts answered by a rule and pickers that choose by themselves, for the
// walks that open many windows and cannot script each question beforehand:
//
//   testsupport::ScriptedPromptsGuard prompts;
//   testsupport::ScriptedModalsGuard forms;
//   prompts->answerOthersBy(testsupport::sayYes);     // every question "Sim"
//   forms->openOthersBy(testsupport::Pickers{}.choose("TF_PesqCli", 1));
//   ... press buttons ...
//   prompts->shown();                                  // what was asked
//
// What was queued still comes first and must match; what nobody queued is
// answered by the rule and recorded.
#pragma once

#include "kit/ui/ScriptedModals.h"
#include "kit/ui/ScriptedPrompts.h"

#include <QHash>

class QAbstractItemView;

namespace testsupport {

// Every question "Sim" and every input query confirmed as it opened (its
// initial text, or `typed` when the query starts empty).
kit::ui::ScriptedPrompts::Reply sayYes(const kit::ui::PromptRecord& asked, const QString& initialText);
// Every question "Não", every input query cancelled.
kit::ui::ScriptedPrompts::Reply sayNo(const kit::ui::PromptRecord& asked, const QString& initialText);

// The list a picker chooses from: its first visible list holding rows (the
// widest, when several do).
QAbstractItemView* listOf(QDialog& form);

// A picker that chooses by itself: it stands on row `row` of its list and
// chooses it as the user does (a double click on the row; where the form is
// still open, its choosing button: "OK", "Confirma", "Selecionar"...). With
// no such row, or nothing to choose it with, it is closed unchosen.
kit::ui::ScriptedModals::Script pickRow(int row = 0);

// The pickers of a walk by form name; any other form closes at once
// unchosen (the user's "Cancelar"/"Sair").
class Pickers {
public:
    Pickers& choose(const QString& formName, int row = 0);
    Pickers& with(const QString& formName, kit::ui::ScriptedModals::Script script);
    void operator()(QDialog& form) const;

private:
    QHash<QString, kit::ui::ScriptedModals::Script> byName_;
};

}  // namespace testsupport
