// Qt's own dialogs speak Portuguese once the program installs Qt's
// translation, and dates they show follow the pt-BR locale.
#include "kit/ui/Translations.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QTranslator>

namespace {

// The translation goes in before a dialog is built, because Qt's dialogs take their texts as they
// are set up. The locale is checked first, by a date written with the default QLocale.
TEST(Translations, QtsOwnDialogsSpeakPortuguese)
{
    ASSERT_TRUE(kit::ui::installPortuguese(*QCoreApplication::instance()))
        << "Qt's Portuguese translation (Debian package qt6-translations-l10n) is missing";
    EXPECT_EQ(QLocale().toString(QDate(2024, 12, 14), QStringLiteral("d MMM")), QStringLiteral("14 dez."));

    QFileDialog files(nullptr, QStringLiteral("Abrir"));
    // A native dialog would not show Qt's own labels, which are looked up below by their object
    // names.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QStringList labels;
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        labels << files.findChild<QLabel*>(QLatin1String(name))->text();
    EXPECT_EQ(labels, (QStringList{"Procurar em:", "&Nome do arquivo:", "Arquivos do tipo:"}));

    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    QStringList actions;
    // Separators and actions that only hold a widget have no text and are left out, so a failure
    // lists readable names.
    for (QAction* a : preview.findChild<QToolBar*>()->actions())
        if (!a->text().isEmpty())
            actions << a->text();
    EXPECT_TRUE(actions.contains(QStringLiteral("Imprimir"))) << actions.join(", ").toStdString();
}

}  // namespace
