// A number box of any window says when it cannot take a key: a decimal past
// its places is refused with a warning, and the box keeps what it showed and
// the focus (a quote once read "0,0017122026" as 0,00 without a word); and a
// box the window gives the focus is typed over.
#include "EveryWindow.h"
#include "kit/ui/Keys.h"
#include "kit/ui/RealEdit.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace numberboxtest {
namespace {

class NumberBoxTest : public testsupport::DbTest {};

// A figure typed into the number box the focus stands in, the moment the
// window gave it: what is wrong, or nothing when the box holds the figure.
QString figureTypedInto(kit::ui::RealEdit* box, apptest::EveryWindow& walk)
{
    walk.takeAsked();
    const QString figure = box->decimals() > 0 ? QStringLiteral("6,1") : QStringLiteral("6");
    QPointer<kit::ui::RealEdit> alive(box);
    uitest::type(box, figure);
    const QStringList asked = walk.takeAsked();
    if (!alive || box->text() == figure)
        return {};
    return QStringLiteral("shows ") + box->text() + QStringLiteral(" after ") + figure + QStringLiteral(" typed") +
           (asked.isEmpty() ? QString() : QStringLiteral(", asking ") + asked.join(u';'));
}

QPushButton* buttonOf(QDialog& form, const QString& text)
{
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST_F(NumberBoxTest, EveryNumberBoxSaysWhenItCannotTakeADecimal)
{
    QStringList faults;
    int boxes = 0;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (kit::ui::RealEdit* found : form.findChildren<kit::ui::RealEdit*>()) {
            QPointer<kit::ui::RealEdit> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled() || box->isReadOnly())
                continue;
            const QString at = name + u'.' + box->objectName();
            box->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() != box)
                continue;  // a box the window gives no focus now
            walk.takeAsked();
            // Up to its places with zeros, which change no value and wake no
            // rule, then one digit more.
            box->setCursorPosition(int(box->text().size()));
            if (!box->text().contains(u','))
                uitest::type(box, QStringLiteral(","));
            while (box && box->text().section(u',', 1).size() < box->decimals())
                uitest::type(box, QStringLiteral("0"));
            if (!box || !alive)
                continue;
            ++boxes;
            const QString shown = box->text();
            uitest::type(box, QStringLiteral("1"));
            const QStringList asked = walk.takeAsked();
            if (!alive || !box)
                continue;
            const QString told =
                QStringLiteral("warning: ") + kit::ui::RealEdit::refusalOf(shown + u'1', box->decimals());
            if (asked != QStringList{told})
                faults << at + QStringLiteral(": typed past its places, it asked ") +
                              (asked.isEmpty() ? QStringLiteral("nothing") : asked.join(QStringLiteral("; ")));
            if (box->text() != shown)
                faults << at + QStringLiteral(": shows ") + box->text() + QStringLiteral(" after ") + shown +
                              QStringLiteral(" and a refused key");
            if (QApplication::focusWidget() != box)
                faults << at + QStringLiteral(": the focus left it");
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(boxes, 50);
}

// Wherever the window puts the focus in a number box, the figure typed at
// once replaces what the box showed: "6,1" over "0,00" is 6,1, never "0,006"
// refused and the quote lost. Here every number box is given the focus as a
// window's own move gives it; the windows' openings and the commands that
// give the focus (a refusal's message standing meanwhile) are the tests below.
TEST_F(NumberBoxTest, AFigureTypedAsTheWindowGivesTheFocusIsHeld)
{
    QStringList faults;
    int boxes = 0;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (kit::ui::RealEdit* found : form.findChildren<kit::ui::RealEdit*>()) {
            QPointer<kit::ui::RealEdit> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled() || box->isReadOnly())
                continue;
            const QString at = name + u'.' + box->objectName();
            box->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() != box)
                continue;  // a box the window gives no focus now
            walk.takeAsked();
            const QString figure = box->decimals() > 0 ? QStringLiteral("6,1") : QStringLiteral("6");
            uitest::type(box, figure);
            const QStringList asked = walk.takeAsked();
            if (!alive || !box)
                continue;
            ++boxes;
            if (box->text() != figure)
                faults << at + QStringLiteral(": shows ") + box->text() + QStringLiteral(" after ") + figure +
                              QStringLiteral(" typed") +
                              (asked.isEmpty() ? QString() : QStringLiteral(", asking ") + asked.join(u';'));
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(boxes, 50);
}

// A window that opens with the focus in a number box: the figure typed at
// once replaces what the box shows.
TEST_F(NumberBoxTest, AFigureTypedAsTheWindowOpensIsHeld)
{
    QStringList faults;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        auto* box = qobject_cast<kit::ui::RealEdit*>(QApplication::focusWidget());
        if (box && form.isAncestorOf(box) && box->isEnabled() && !box->isReadOnly())
            if (const QString fault = figureTypedInto(box, walk); !fault.isEmpty())
                faults << name + u'.' + box->objectName() + QStringLiteral(": ") + fault;
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The commands that put the focus in a number box: the quote windows'
// "&Incluir" and "&Alterar", and "&Grava" refusing the "0,00" left in
// "Valor:" with a message that stands over the window (another window active
// while it is on the screen, the quote window given back only after it has
// gone). The figure typed next replaces what the box showed.
TEST_F(NumberBoxTest, AFigureTypedAfterACommandThatGivesTheFocusIsHeld)
{
    exec(QStringLiteral("insert into DOLAR (CODIGO, DATA, VALOR) values (1, '2024-03-05', 5.20)"));
    exec(QStringLiteral("insert into EURO (CODIGO, DATA, VALOR) values (1, '2024-03-05', 6.10)"));
    enum class Road { Incluir, Alterar, GravaRefused };
    struct Case {
        const char* window;
        Road road;
        const char* told;  // what "&Grava" says over "0,00"
    };
    const Case cases[] = {
        {"TF_Dolar", Road::Incluir, ""},
        {"TF_Dolar", Road::Alterar, ""},
        {"TF_Dolar", Road::GravaRefused, "O valor da cotação do dólar deve ser maior que 0,00."},
        {"TF_Euro", Road::Incluir, ""},
        {"TF_Euro", Road::Alterar, ""},
        {"TF_Euro", Road::GravaRefused, "O valor da cotação do euro deve ser maior que 0,00."},
    };
    QStringList faults;
    apptest::EveryWindow walk(db());
    for (const Case& c : cases) {
        const QString at = QString::fromLatin1(c.window) + (c.road == Road::Incluir ? QStringLiteral(" \"&Incluir\"")
                                                            : c.road == Road::Alterar
                                                                ? QStringLiteral(" \"&Alterar\"")
                                                                : QStringLiteral(" \"&Grava\" refused over 0,00"));
        walk.open(QString::fromLatin1(c.window), [&](const QString&, QDialog& form) {
            QPushButton* command =
                buttonOf(form, c.road == Road::Alterar ? QStringLiteral("&Alterar") : QStringLiteral("&Incluir"));
            ASSERT_TRUE(command) << at.toStdString();
            command->click();
            if (c.road == Road::GravaRefused) {
                uitest::pressEnter(QApplication::focusWidget());  // "Valor:" at 0,00, on to "&Grava"
                QPushButton* grava = buttonOf(form, QStringLiteral("&Grava"));
                ASSERT_EQ(QApplication::focusWidget(), grava) << at.toStdString();
                testsupport::ScriptedPromptsGuard prompts;
                uitest::StandingMessage message;
                prompts->expectInformation(QString::fromUtf8(c.told)).meanwhile([&] { message.show(); });
                uitest::pressEnter(grava);
                message.goBackTo(&form);
            }
            auto* box = qobject_cast<kit::ui::RealEdit*>(QApplication::focusWidget());
            if (!box) {
                faults << at + QStringLiteral(": the focus is in no number box");
                return;
            }
            if (const QString fault = figureTypedInto(box, walk); !fault.isEmpty())
                faults << at + QStringLiteral(": ") + fault;
            if (QPushButton* cancel = buttonOf(form, QStringLiteral("&Cancelar")))
                cancel->click();
        });
    }
    EXPECT_TRUE(walk.notOpened().isEmpty()) << walk.notOpened().join(u',').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace numberboxtest
