/*
 * Turns a stored exception into user text by rethrowing it and catching it by type.
 */
#include "kit/ui/FailureText.h"

#include "kit/db/ErrorSentences.h"

namespace kit::ui {

QString unexpectedFailureText()
{
    return QStringLiteral("Houve um erro inesperado e a operação não foi concluída.");
}

QString failureTextOfKind(const std::exception_ptr& failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const kit::db::DbError& e) {
        return kit::db::sentenceOf(e.kind());
    } catch (...) {}
    // Reached for a null pointer and for any exception other than DbError.
    return unexpectedFailureText();
}

}  // namespace kit::ui
