// Every register of the pattern, wherever its area is: outside Incluir and
// Alterar its bound boxes take no typing (what was typed there would be lost
// on "Sair" without a question); Incluir opens them, and what is typed in
// them box after box, Enter after each, is what "Gravar" stores.
#include "EveryWindow.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/ScriptedPrompts.h"
#include "registers/pattern/RegisterForm.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QVector>

namespace {

class RegisterTypingTest : public testsupport::DbTest {};

// The bound boxes of the register that a key would change now.
QStringList typeable(registers::RegisterForm& f)
{
    QStringList open;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!f.link().binds(w) || !w->isVisibleTo(&f) || !w->isEnabled())
            continue;
        const auto* line = qobject_cast<QLineEdit*>(w);
        const auto* plain = qobject_cast<QPlainTextEdit*>(w);
        const auto* rich = qobject_cast<QTextEdit*>(w);
        if ((line && !line->isReadOnly()) || (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly()))
            open << w->objectName();
    }
    open.sort();
    return open;
}

TEST_F(RegisterTypingTest, EveryRegisterTakesTypingOnlyWhileARowIsEdited)
{
    QStringList faults;
    QStringList registersSeen;
    apptest::EveryWindow walk(db());
    walk.visit([&](const QString& name, QDialog& form) {
        auto* f = qobject_cast<registers::RegisterForm*>(&form);
        if (!f)
            return;
        registersSeen << name;
        if (const QStringList open = typeable(*f); !open.isEmpty())
            faults << name + QStringLiteral(" at opening: ") + open.join(QStringLiteral(", "));
        // The boxes of its own (an order number, a search typed in) list
        // other rows; still none of them in editing.
        for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
            if (f->link().binds(box) || !box->isVisibleTo(f) || !box->isEnabled() || box->isReadOnly())
                continue;
            box->setFocus(Qt::OtherFocusReason);
            box->setText(QStringLiteral("1"));
            uitest::pressEnter(box);
            if (!f->isVisible())
                return;
        }
        if (const QStringList open = typeable(*f); !open.isEmpty())
            faults << name + QStringLiteral(" after its own boxes: ") + open.join(QStringLiteral(", "));
        if (!f->buttons().inclui || !f->buttons().inclui->isEnabled())
            return;
        f->bt_incluiClick();
        if (f->query().isEditing() && typeable(*f).isEmpty())
            faults << name + QStringLiteral(": Incluir opens no box");
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* name : {"TF_Cpinst", "TF_PlconD", "TF_PlconDG", "TF_Grupos"})
        EXPECT_TRUE(registersSeen.contains(QLatin1String(name))) << "not walked: " << name;
}

// The bound box the focus is in (an edit inside a combo box is its box).
QWidget* boundBoxOf(registers::RegisterForm& f, QWidget* w)
{
    if (w && !f.link().binds(w) && qobject_cast<QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    return w && f.link().binds(w) ? w : nullptr;
}

// What the box shows, as the user reads it.
QString shown(QWidget* box)
{
    if (const auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (const auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<QTextEdit*>(box))
        return rich->toPlainText();
    if (const auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    return {};
}

// Types into the box what its kind takes: a date, an amount, digits
// elsewhere (a masked box filled). A list is left as it is.
void typeInto(QWidget* box)
{
    auto* line = qobject_cast<QLineEdit*>(box);
    if (qobject_cast<kit::ui::DateEdit*>(box)) {
        line->selectAll();
        uitest::type(line, QStringLiteral("01022025"));
    } else if (qobject_cast<kit::ui::RealEdit*>(box)) {
        line->selectAll();
        uitest::type(line, QStringLiteral("12"));
    } else if (line && !line->isReadOnly()) {
        line->selectAll();
        const bool digits = !line->inputMask().isEmpty();
        // digits: a text column takes them, a number column too
        uitest::type(line, digits                  ? QStringLiteral("12345678901234")
                           : line->maxLength() < 2 ? QStringLiteral("1")
                                                   : QStringLiteral("12"));
    } else if (qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QTextEdit*>(box)) {
        uitest::type(box, QStringLiteral("OBS"));
    }
}

// The registers whose save needs a value no box takes as typed here: there
// only the row still being typed after the last box is checked.
struct NeedsMore {
    const char* form;
    const char* value;
};
const NeedsMore kNeedsMore[] = {
    {"TF_Clientes", "a valid CPF or CNPJ"},
    {"TF_Fornecedores", "a valid CNPJ"},
    {"TF_Cpinst", "the number of an order on record"},
};

TEST_F(RegisterTypingTest, WhatIsTypedBoxAfterBoxWithEnterIsWhatGravarStores)
{
    // a list with rows, where the grid the last box leads to stands on one
    exec(QStringLiteral("insert into TABREC (CODIGO, DESCRI, PLCON) values (1, 'VENDAS', '1010')"));
    exec(QStringLiteral("insert into TABREC (CODIGO, DESCRI, PLCON) values (2, 'JUROS', '1020')"));
    QSet<QString> needsMore;
    for (const NeedsMore& n : kNeedsMore)
        needsMore << QLatin1String(n.form);
    QStringList faults;
    QStringList registersSeen;
    apptest::EveryWindow walk(db());
    walk.visit([&](const QString& name, QDialog& form) {
        auto* f = qobject_cast<registers::RegisterForm*>(&form);
        if (!f || !f->buttons().inclui || !f->buttons().inclui->isEnabled() || !f->buttons().grava)
            return;
        registersSeen << name;
        f->bt_incluiClick();
        if (!f->query().isEditing())
            return;
        QVector<QWidget*> typed;
        for (QWidget* box = boundBoxOf(*f, f->focusWidget()); box && !typed.contains(box);
             box = boundBoxOf(*f, f->focusWidget())) {
            typed << box;
            typeInto(box);
            QWidget* focus = f->focusWidget();
            // a memo keeps Enter for its lines: the user leaves it with Tab
            if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus)) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(f, &tab);
            } else {
                uitest::pressEnter(focus);
            }
        }
        if (!f->query().isEditing()) {
            faults << name + QStringLiteral(": Enter from the last box left the row being typed");
            return;
        }
        if (needsMore.contains(name))
            return;
        QStringList before;
        for (QWidget* box : std::as_const(typed))
            before << shown(box);
        QStringList asked;
        {
            kit::ui::ScriptedPromptsScope prompts([&asked](const QString& m) { asked << m; });
            prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
            f->bt_gravaClick();
        }
        if (f->query().isEditing() || !asked.isEmpty()) {
            faults << name + QStringLiteral(": not stored: ") + asked.join(QStringLiteral("; "));
            return;
        }
        // The boxes show the stored row again.
        f->link().refresh();
        for (qsizetype i = 0; i < typed.size(); ++i)
            if (shown(typed[i]) != before[i])
                faults << name + u'.' + typed[i]->objectName() + QStringLiteral(": typed \"") + before[i] +
                              QStringLiteral("\", stored \"") + shown(typed[i]) + u'"';
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(registersSeen.contains(QStringLiteral("TF_PlconR"))) << "not walked: TF_PlconR";
}

}  // namespace
