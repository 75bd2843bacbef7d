// Qt's own windows (file dialogs, printer dialogs, the print preview, the
// buttons of message boxes) in Brazilian Portuguese, as the rest of the
// program: Qt's translation from the system's Qt translations folder, and
// the pt-BR locale for the dates, numbers and paper sizes they show.
//
//   kit::ui::preparePortugueseLocale();   // before the application object
//   QApplication app(argc, argv);
//   kit::ui::installPortuguese(app);
#pragma once

class QCoreApplication;

namespace kit::ui {

// The dates Qt's dialogs take from the system (the file dialog's "Modified"
// column) in Brazilian form: sets LC_TIME to pt_BR.UTF-8 when the machine has
// that locale (Debian: package "locales", pt_BR.UTF-8 generated) and the
// seat forces no locale of its own with LC_ALL. Numbers are left to the
// system, so no library that reads them changes its decimal point. To call
// before the application object is made.
void preparePortugueseLocale();

// Installs Qt's Portuguese translation into `app` and makes pt-BR the default
// locale. Returns false (after a warning in the log) when the translation
// is not installed on the machine: the dialogs then stay in English.
bool installPortuguese(QCoreApplication& app);

}  // namespace kit::ui
