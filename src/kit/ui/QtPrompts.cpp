#include "kit/ui/QtPrompts.h"

#include "kit/ui/FailureText.h"
#include "kit/ui/ScriptedPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kit::ui {

namespace {

// A program under Qt's core application (a benchmark, a tool) has no windows
// to show a box in.
bool windowsCanShow()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// What a prompt would have said, in the log, when no window can show it.
void logUnshown(PromptKind kind, const QString& caption, const QString& text, const QString& detail = {})
{
    QString line = describe(kind) + QStringLiteral(" sem janela");
    if (!caption.isEmpty())
        line += QStringLiteral(" (") + caption + QLatin1Char(')');
    line += QStringLiteral(": ") + text;
    if (!detail.isEmpty())
        line += QStringLiteral(" / ") + detail;
    qWarning("%s", qPrintable(line));
}

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon qtIcon(PromptKind kind)
{
    switch (iconOf(kind)) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The Portuguese labels of the buttons a box may carry.
void translateButtons(QMessageBox& box)
{
    const struct {
        QMessageBox::StandardButton button;
        const char* label;
    } labels[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Yes, "Sim"},
        {QMessageBox::No, "Não"},
        {QMessageBox::Cancel, "Cancelar"},
    };
    for (const auto& l : labels)
        if (QAbstractButton* b = box.button(l.button))
            b->setText(QString::fromUtf8(l.label));
}

int showBox(PromptKind kind, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton escape, int autoCloseMsec = 0, const QString& detail = {})
{
    // Without windows the box cannot open: what it says goes to the log and
    // the question gets its cautious answer.
    if (!windowsCanShow()) {
        logUnshown(kind, caption, text, detail);
        return escape;
    }
    // A box with an icon and nothing to read is refused: the slip goes to the
    // log and the question gets its cautious answer. A failure is still told,
    // in the kit's own sentence, so the user knows the action did not end.
    if (text.trimmed().isEmpty()) {
        qWarning("Mensagem sem texto (%s) recusada.", qPrintable(describe(kind)));
        if (kind != PromptKind::Error)
            return escape;
        return showBox(kind, caption, unexpectedFailureText(), buttons, escape, autoCloseMsec, detail);
    }
    QMessageBox box(qtIcon(kind), caption, text, buttons, dialogParent());
    translateButtons(box);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.setEscapeButton(escape);
    if (autoCloseMsec > 0)
        QTimer::singleShot(autoCloseMsec, &box, [&box] { box.done(QMessageBox::Ok); });
    return box.exec();
}

}  // namespace

void QtPrompts::information(const QString& text, const QString& caption)
{
    showBox(PromptKind::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::timedInformation(const QString& text, int msec, const QString& caption)
{
    showBox(PromptKind::TimedInformation, caption, text, QMessageBox::Ok, QMessageBox::Ok, msec);
}

void QtPrompts::warning(const QString& text)
{
    showBox(PromptKind::Warning, kWarningCaption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::error(const QString& text, const QString& caption)
{
    showBox(PromptKind::Error, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::errorWithDetail(const QString& text, const QString& detail)
{
    showBox(PromptKind::Error, {}, text, QMessageBox::Ok, QMessageBox::Ok, 0, detail);
}

bool QtPrompts::confirm(const QString& text, const QString& caption)
{
    return showBox(PromptKind::Confirm, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

Answer QtPrompts::choice(const QString& text, const QString& caption)
{
    switch (showBox(PromptKind::Choice, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

bool QtPrompts::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (!windowsCanShow()) {
        logUnshown(PromptKind::Input, caption, prompt);
        return false;
    }
    QInputDialog dlg(dialogParent());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    value = dlg.textValue();
    return true;
}

}  // namespace kit::ui
