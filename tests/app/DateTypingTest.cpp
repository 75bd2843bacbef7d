// A date typed in a date box holds in full however the box was entered: as
// the window opens on it, by Enter or Tab from the box before, or by the
// window's own move. The date it held is typed over; with the cursor left
// after its last digit, the mask took none of the new one.
#include "EveryWindow.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPointer>
#include <QSet>

namespace datetyping {

class DateTypingTest : public testsupport::DbTest {};

const QDate kTyped(2025, 2, 1);
const QString kTypedDigits = QStringLiteral("01022025");

// Where windows open: the period first, where a date typed at once must
// hold; the O.S. editor on "Documento:", with "Data:" after it.
struct OpensOn {
    const char* form;
    const char* box;
};
const OpensOn kOpensOn[] = {
    {"TF_Extcon", "MaskEdit1"},      // "Extrato de Conta Corrente"
    {"TF_Result_dre", "MaskEdit1"},  // "Demonstrativo de Resultado"
    {"TF_Entrada", "MaskEdit1"},     // "Manutenção de  Ordem de Compra"
    {"TF_Vendas_rm", "Edit1"},
};

// Where the window's Enter reaches a date box from the box before it.
struct EnterToDate {
    const char* form;
    const char* from;
    const char* date;
};
const EnterToDate kEnterToDates[] = {
    {"TF_Vendas_rm", "Edit1", "MaskEdit1"},  // the O.S. editor: "Documento:", then "Data:"
};

// What `box` reads after the typed date, "" when it holds it.
QString typeDateInto(kit::ui::DateEdit& box)
{
    uitest::type(&box, kTypedDigits);
    if (box.date() == kTyped)
        return {};
    return QStringLiteral("reads \"") + box.text() + u'"';
}

bool typable(QDialog& form, const QWidget* w)
{
    return w && w->isVisibleTo(&form) && w->isEnabled() && !static_cast<const QLineEdit*>(w)->isReadOnly();
}

TEST_F(DateTypingTest, ADateTypedOverTheOneABoxHoldsIsTakenInFull)
{
    QStringList faults;
    QSet<QString> openedOn;
    QSet<QString> entered;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString&, QDialog& form) {
        QPointer<QDialog> alive(&form);
        const QString name = kit::ui::formName(form);
        if (form.focusWidget())
            openedOn << name + u'.' + form.focusWidget()->objectName();
        if (auto* opening = qobject_cast<kit::ui::DateEdit*>(form.focusWidget()); typable(form, opening)) {
            if (const QString fault = typeDateInto(*opening); !fault.isEmpty())
                faults << name + u'.' + opening->objectName() + QStringLiteral(" as the window opens: ") + fault;
        }
        for (const EnterToDate& row : kEnterToDates) {
            if (name != QLatin1String(row.form))
                continue;
            auto* from = form.findChild<QWidget*>(QLatin1String(row.from));
            auto* date = form.findChild<kit::ui::DateEdit*>(QLatin1String(row.date));
            if (!from || !date)
                continue;
            date->setDate(QDate(2024, 3, 15));
            from->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(from);
            if (form.focusWidget() != date) {
                faults << name + u'.' + QLatin1String(row.from) + QStringLiteral(": Enter did not reach ") +
                              QLatin1String(row.date);
                continue;
            }
            entered << name + u'.' + QLatin1String(row.date);
            if (const QString fault = typeDateInto(*date); !fault.isEmpty())
                faults << name + u'.' + date->objectName() + QStringLiteral(" by Enter: ") + fault;
        }
        // every date box, holding a date, entered as Enter and Tab enter it
        // and as the window's own handlers move to it
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
            for (const QPointer<kit::ui::DateEdit> box : form.findChildren<kit::ui::DateEdit*>()) {
                if (!alive || !form.isVisible())
                    return;
                if (!typable(form, box))
                    continue;
                form.setFocus(Qt::OtherFocusReason);
                box->setDate(QDate(2024, 3, 15));
                box->setFocus(reason);
                if (!box || box->hasFocus() == false)
                    continue;
                if (const QString fault = typeDateInto(*box); !fault.isEmpty())
                    faults << name + u'.' + box->objectName() +
                                  (reason == Qt::TabFocusReason ? QStringLiteral(" by Tab: ") : QStringLiteral(": ")) +
                                  fault;
            }
        }
        walk.takeAsked();
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const OpensOn& o : kOpensOn)
        EXPECT_TRUE(openedOn.contains(QLatin1String(o.form) + u'.' + QLatin1String(o.box)))
            << o.form << " does not open on " << o.box;
    for (const EnterToDate& e : kEnterToDates)
        EXPECT_TRUE(entered.contains(QLatin1String(e.form) + u'.' + QLatin1String(e.date)))
            << "not walked: " << e.form << '.' << e.date;
}

}  // namespace datetyping
