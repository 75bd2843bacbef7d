/*
 * Turns each prompt into one tagged line on the error output; the questions also return their
 * declining answer at once, so no caller waits for a click.
 */
#include "app/HeadlessPrompts.h"

#include <QGuiApplication>
#include <cstdio>

namespace app {

namespace {
void say(const char* kind, const QString& text)
{
    std::fprintf(stderr, "[%s] %s\n", kind, text.toUtf8().constData());
    std::fflush(stderr);
}
}  // namespace

bool isHeadless()
{
    // The platform name is known only once the application object exists, so this must be asked
    // after its construction.
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void HeadlessPrompts::information(const QString& text, const QString&)
{
    say("informação", text);
}
void HeadlessPrompts::timedInformation(const QString& text, int, const QString&)
{
    say("informação", text);
}
void HeadlessPrompts::warning(const QString& text)
{
    say("atenção", text);
}
void HeadlessPrompts::error(const QString& text, const QString&)
{
    say("erro", text);
}

bool HeadlessPrompts::confirm(const QString& text, const QString&)
{
    say("pergunta (Não)", text);
    return false;
}

kit::ui::Answer HeadlessPrompts::choice(const QString& text, const QString&)
{
    say("pergunta (Cancelar)", text);
    return kit::ui::Answer::Cancel;
}

bool HeadlessPrompts::inputQuery(const QString& caption, const QString& prompt, QString&)
{
    say("pergunta (Cancelar)", caption + QStringLiteral(": ") + prompt);
    // The caller's value is left as it was, so only the false tells that nothing was entered.
    return false;
}

}  // namespace app
