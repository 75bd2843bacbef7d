/*
 * Keeps a table from form name to opener, filled by registerForm at start and searched by openForm
 * when a menu asks for a form.
 */
#include "shell/FormRegistry.h"

#include "kit/ui/Prompts.h"

#include <QDialog>
#include <QHash>

namespace shell {

namespace {

struct Entry {
    LaunchStyle style;
    FormOpener open;
};

QHash<QString, Entry>& registry()
{
    // Built on first use, so it exists whichever caller comes first.
    static QHash<QString, Entry> r;
    return r;
}

}  // namespace

void registerForm(const QString& name, LaunchStyle style, FormOpener open)
{
    // Registering a name again replaces its earlier entry.
    registry().insert(name, {style, std::move(open)});
}

void unregisterForm(const QString& name)
{
    registry().remove(name);
}

bool isFormRegistered(const QString& name)
{
    return registry().contains(name);
}

QStringList registeredForms()
{
    // QHash keeps no order, hence the sort.
    QStringList names = registry().keys();
    names.sort();
    return names;
}

int openForm(const QString& name, QWidget* owner)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd()) {
        kit::ui::prompts().information(QStringLiteral("Função ainda não disponível nesta versão."));
        return QDialog::Rejected;
    }
    return it->open(owner);
}

}  // namespace shell
