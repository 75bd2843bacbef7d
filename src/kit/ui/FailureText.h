// What the user reads of a failure that brings no text of its own: the kit's
// sentence for its kind, never an empty box.
#pragma once

#include <QString>
#include <exception>

namespace kit::ui {

// "Houve um erro inesperado e a operação não foi concluída."
QString unexpectedFailureText();

// The sentence for the exception being handled (call it inside a catch
// block) when its own text is empty.
QString failureTextOfKind(const std::exception_ptr& failure);

}  // namespace kit::ui
