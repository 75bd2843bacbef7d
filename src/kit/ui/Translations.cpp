#include "kit/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kit::ui {

void preparePortugueseLocale()
{
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_TIME", "pt_BR.UTF-8");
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
