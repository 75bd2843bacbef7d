// The export as the user meets it: the dialog proposes Excel and a file
// named after the listing, the chosen format decides the extension, and the
// exported file is opened, or the user is told nothing could open it.
#include "support/ScriptedPromptsGuard.h"

#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kit::xport;

namespace {

// Scripts the dialog instead of showing it to a person: forms->expect() registers a handler that
// receives the open dialog, and exportWithDialog() then runs it and returns whether an export was
// made. Expected warnings are registered on prompts, also before that call. The handlers reach the
// widgets through the small lookup helpers below, and the two clients built here are the data of
// every test. The last test goes past the dialog and calls exportTo() directly.
Table clients()
{
    Table t;
    t.columns = {{"CODIGO", {}, 0, Qt::AlignRight, {}}, {"NOME", {}, 0, Qt::AlignLeft, {}}};
    t.rows = {{1, QString::fromUtf8("João")}, {2, "Maria"}};
    return t;
}

// Found by object name, so renaming the widget in the dialog gives a null pointer here at run
// time, not a compile error.
QListWidget* formats(QDialog& f)
{
    return f.findChild<QListWidget*>("lwFormats");
}
QLineEdit* file(QDialog& f)
{
    return f.findChild<QLineEdit*>("edFile");
}

void choose(QDialog& f, const QString& formatText)
{
    const auto found = formats(f)->findItems(formatText, Qt::MatchExactly);
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only choose(), not
    // the test that called it.
    ASSERT_EQ(found.size(), 1) << formatText.toStdString();
    formats(f)->setCurrentItem(found.front());
}

}  // namespace

TEST(ExportWithDialog, ProposesExcelAndAFileNamedAfterTheListing)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    Options o;
    o.header = QString::fromUtf8("Relação de Clientes");
    forms->expect("ExportDialog", [](QDialog& f) {
        // The cast holds because the handler is registered for the dialog named ExportDialog.
        auto& d = static_cast<ExportDialog&>(f);
        EXPECT_EQ(d.format(), Format::Xlsx);
        EXPECT_EQ(formats(f)->currentItem()->text(), "Excel");
        QStringList offered;
        for (int i = 0; i < formats(f)->count(); ++i)
            offered << formats(f)->item(i)->text();
        EXPECT_EQ(offered, (QStringList{"HTML", "Excel", "Word", "Texto", "CSV",
                                        QString::fromUtf8("Texto separado por tabulação"), "RTF", "DIF", "SYLK",
                                        QString::fromUtf8("Área de transferência")}));
        EXPECT_EQ(file(f)->text(), QDir::home().filePath(QString::fromUtf8("Relação de Clientes.xlsx")));
        // Another format keeps the name and changes the extension.
        choose(f, "Word");
        EXPECT_EQ(file(f)->text(), QDir::home().filePath(QString::fromUtf8("Relação de Clientes.doc")));
        choose(f, QString::fromUtf8("Área de transferência"));
        // The clipboard needs no file, so the name box is switched off.
        EXPECT_FALSE(file(f)->isEnabled());
        f.reject();
    });
    EXPECT_FALSE(exportWithDialog(clients(), o));
}

TEST(ExportWithDialog, WritesTheChosenFormatAndSaysWhenNothingOpensIt)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    QTemporaryDir dir;
    const QString path = dir.filePath("clientes.csv");
    forms->expect("ExportDialog", [&](QDialog& f) {
        choose(f, "CSV");
        file(f)->setText(path);
        f.findChild<QCheckBox*>("ckOpen")->setChecked(true);
        f.findChild<QPushButton*>("btOk")->click();
    });
    // The test platform has no program for the file.
    prompts->expectWarning(QStringLiteral("Nenhum programa foi encontrado para abrir o arquivo %1.").arg(path));
    EXPECT_TRUE(exportWithDialog(clients(), {}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 mark, and every line ends in CRLF, the last one too. The
    // literal is split after \xBF because the C of CODIGO is a hex digit and would be read as part
    // of the escape.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                      "CODIGO;NOME\r\n1;Jo\xC3\xA3o\r\n2;Maria\r\n"));
}

TEST(ExportWithDialog, AskForAFileNameBeforeAcceptingOne)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    forms->expect("ExportDialog", [&](QDialog& f) {
        file(f)->clear();
        f.findChild<QPushButton*>("btOk")->click();
        // Accepting without a name warns and leaves the dialog open, so the handler has to cancel
        // it to let exportWithDialog() return false.
        EXPECT_TRUE(f.isVisible());
        f.findChild<QPushButton*>("btCancel")->click();
    });
    prompts->expectWarning("Informe o nome do arquivo.");
    EXPECT_FALSE(exportWithDialog(clients(), {}));
}

TEST(ExportWithDialog, AFileThatCannotBeWrittenIsAnExportError)
{
    QTemporaryDir dir;
    // The folders under the fresh temporary directory do not exist, so the file cannot be created.
    const QString path = dir.filePath("nao/existe/lista.csv");
    for (Format f : {Format::Csv, Format::Xlsx}) {
        try {
            exportTo(clients(), f, path);
            ADD_FAILURE() << "no error for " << formatName(f).toStdString();
        } catch (const ExportError& e) {
            // Only the start of the message is compared, up to and including the path; what
            // follows may vary.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo ") + path));
        }
    }
}
