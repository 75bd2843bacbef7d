/*
 * Supplies ready-made answers for prompts and modal forms that a test did not script. sayYes and
 * sayNo answer prompts; a Pickers object looks a form up by name and runs its script, usually one
 * from pickRow, or rejects the form.
 */
#include "support/RuledUi.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QPointer>

namespace testsupport {

using kit::ui::Answer;
using kit::ui::PromptKind;
using Reply = kit::ui::ScriptedPrompts::Reply;

Reply sayYes(const kit::ui::PromptRecord& asked, const QString& initialText)
{
    Q_UNUSED(asked);
    return {Answer::Yes, initialText};
}

// An input query is not a yes-or-no question, so refusing it means Cancel.
Reply sayNo(const kit::ui::PromptRecord& asked, const QString& initialText)
{
    return {asked.kind == PromptKind::Input ? Answer::Cancel : Answer::No, initialText};
}

QAbstractItemView* listOf(QDialog& form)
{
    QAbstractItemView* best = nullptr;
    for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>()) {
        if (!v->isVisible() || !v->model() || v->model()->rowCount() == 0)
            continue;
        // Strictly wider, so the first of two equally wide lists wins.
        if (!best || v->width() > best->width())
            best = v;
    }
    return best;
}

namespace {

// The captions of the buttons that choose the row a picker stands on.
const QStringList kChoosers = {QStringLiteral("OK"),        QStringLiteral("Ok"),         QStringLiteral("Confirma"),
                               QStringLiteral("Confirmar"), QStringLiteral("Selecionar"), QStringLiteral("Seleciona"),
                               QStringLiteral("Escolher")};

QAbstractButton* chooserOf(QDialog& form)
{
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        // The '&' marks the shortcut key, so "&OK" has to match "OK".
        const QString caption = b->text().remove(u'&').trimmed();
        if (b->isVisible() && b->isEnabled() && kChoosers.contains(caption))
            return b;
    }
    return nullptr;
}

}  // namespace

kit::ui::ScriptedModals::Script pickRow(int row)
{
    return [row](QDialog& form) {
        // The double click or the button may destroy the form, so it is looked at again only
        // through this pointer.
        QPointer<QDialog> alive(&form);
        QAbstractItemView* list = listOf(form);
        // Rows count from 0: row 1 needs at least two rows.
        if (!list || list->model()->rowCount() <= row) {
            form.reject();
            return;
        }
        const QModelIndex at = list->model()->index(row, 0);
        list->setCurrentIndex(at);
        Q_EMIT list->doubleClicked(at);  // a grid chooses its row on it
        if (!alive || !form.isVisible())
            return;
        if (QAbstractButton* ok = chooserOf(form))
            ok->click();
        if (alive && form.isVisible())
            form.reject();
    };
}

Pickers& Pickers::choose(const QString& formName, int row)
{
    return with(formName, pickRow(row));
}

Pickers& Pickers::with(const QString& formName, kit::ui::ScriptedModals::Script script)
{
    // A second script for the same name replaces the first.
    byName_.insert(formName, std::move(script));
    return *this;
}

void Pickers::operator()(QDialog& form) const
{
    const auto it = byName_.constFind(kit::ui::formName(form));
    if (it != byName_.constEnd() && *it)
        (*it)(form);
    else
        form.reject();
}

}  // namespace testsupport
