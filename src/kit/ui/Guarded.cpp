#include "kit/ui/Guarded.h"

#include "kit/db/Error.h"
#include "kit/ui/Prompts.h"

#include <QtGlobal>
#include <exception>

namespace kit::ui {

void showCurrentFailure()
{
    try {
        throw;
    } catch (const kit::db::DbError& e) {
        if (!e.detail().isEmpty())
            qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
        prompts().errorWithDetail(e.message(), e.detail());
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
        prompts().error(QString::fromUtf8(e.what()));
    } catch (...) {
        qWarning("Erro sem descrição numa ação.");
        prompts().error(QStringLiteral("Houve um erro inesperado e a operação não foi concluída."));
    }
}

}  // namespace kit::ui
