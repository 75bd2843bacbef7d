// Enter from a box moves to the next box, never onto the speed button beside
// it (the "?" of a search, "T", "+", "..."), where the value typed next
// would go nowhere and the next Enter would press it; a look-up button the
// window gives no place in the Enter path ("Pesquisar CNPJ", "Pesquisar CEP")
// is passed over too. Where the window sends Enter to a push button
// ("&Salvar"), Enter still reaches it.
#include "EveryWindow.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Keys.h"
#include "kit/ui/SpeedButtons.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPointer>
#include <QSet>

namespace speedbuttons {

class SpeedButtonsTest : public testsupport::DbTest {};

// The windows' own places: Enter in `box` goes past `passed` to `reaches`,
// the three enabled as while a record or an item is typed.
struct EnterRow {
    const char* form;
    const char* box;
    const char* passed;   // the button Enter must not stop on; "" for none
    const char* reaches;  // the control Enter reaches; "" for any but `passed`
};
const EnterRow kRows[] = {
    {"TF_Clientes", "Edit1", "SpeedButton1", "DBEdit6"},        // the seller and its "?"
    {"TF_Clientes", "DBEdit15", "SpeedButton6", "DBEdit16"},    // "Cidade" and its "?"
    {"TF_Clientes", "DBEdit17", "btnPesquisaCEP", "DBEdit29"},  // the CEP and "Pesquisar CEP"
    {"TF_Vendas", "Edit15", "SpeedButton12", "Edit3"},          // "Ambiente" and "T"
    {"TF_Vendas", "RealEdit1", "SpeedButton10", ""},            // "Qtde" and "+"
    {"TF_Recibos", "Edit1", "SpeedButton1", "Edit2"},           // the client's code and "..."
    {"TfrmFornecedorDados", "edtCGC", "btnPesquisaCNPJ", "edtInscricao"},
    {"TfrmFornecedorDados", "edtCEP", "btnPesquisaCEP", "edtEndereco"},
    {"TfrmClienteDados", "edtCNPJ", "btnPesqCNPJ", "edtVendedor"},
    {"TfrmClienteDados", "edtCEP", "btnPesqCEP", "edtEndereco"},
    // Enter in "Obs" goes to "&Salvar"
    {"TfrmClienteDados", "edtObs", "", "btnSalvar"},
    {"TfrmFornecedorDados", "edtObs", "", "btnSalvar"},
};

QString nameOf(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("nothing");
}

TEST_F(SpeedButtonsTest, EnterFromABoxNeverStopsOnTheButtonBesideIt)
{
    QStringList faults;
    QSet<QString> met;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        // every box of the window, in its tab order
        QList<QPointer<QWidget>> boxes;
        for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
            if (form.isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() && kit::ui::isTypingBox(w) &&
                (w->focusPolicy() & Qt::TabFocus))
                boxes << w;
        for (const QPointer<QWidget>& box : boxes) {
            if (!alive || !form.isVisible())
                return;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled())
                continue;
            box->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(box);
            if (alive && kit::ui::isSpeedButton(form.focusWidget()))
                faults << name + u'.' + box->objectName() + QStringLiteral(": Enter stopped on ") +
                              nameOf(form.focusWidget());
        }
        walk.takeAsked();

        for (const EnterRow& row : kRows) {
            if (!alive || name != QLatin1String(row.form))
                continue;
            const QString at = name + u'.' + QLatin1String(row.box);
            auto* box = form.findChild<QWidget*>(QLatin1String(row.box));
            auto* passed = *row.passed ? form.findChild<QWidget*>(QLatin1String(row.passed)) : nullptr;
            auto* reaches = *row.reaches ? form.findChild<QWidget*>(QLatin1String(row.reaches)) : nullptr;
            if (!box || (*row.passed && !passed) || (*row.reaches && !reaches)) {
                faults << at + QStringLiteral(": no such box or button");
                continue;
            }
            met << at;
            for (QWidget* w : {box, passed, reaches})
                if (w)
                    w->setEnabled(true);
            box->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(box);
            QWidget* focus = form.focusWidget();
            if (passed && focus == passed)
                faults << at + QStringLiteral(": Enter stopped on ") + nameOf(passed);
            else if (reaches && focus != reaches)
                faults << at + QStringLiteral(": Enter reached ") + nameOf(focus) + QStringLiteral(", not ") +
                              QLatin1String(row.reaches);
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const EnterRow& row : kRows)
        EXPECT_TRUE(met.contains(QLatin1String(row.form) + u'.' + QLatin1String(row.box)))
            << "not walked: " << row.form << '.' << row.box;
}

}  // namespace speedbuttons
