#include "kit/ui/Translations.h"

#include <locale.h>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kit::ui {

void preparePortugueseLocale()
{
    if (!qEnvironmentVariableIsEmpty("LC_ALL"))
        return;
    // Only a locale the C library has: the program's start sets every
    // category from the environment at once, and one it lacks would leave
    // them all at "C".
    const char* const brazil = "pt_BR.UTF-8";
    locale_t probe = newlocale(LC_TIME_MASK, brazil, locale_t(nullptr));
    if (!probe)
        return;
    freelocale(probe);
    qputenv("LC_TIME", brazil);
}

bool installPortuguese(QCoreApplication& app)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* qt = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        qWarning("Tradução do Qt para o português não encontrada em %s: as janelas do Qt ficam em inglês.",
                 qPrintable(folder));
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}

}  // namespace kit::ui
