// Every window's radio buttons are choices of one: the user clicks each one
// twice and it is ticked after each click, no other button of its box (its group, else the
// layout or panel holding it) is ticked, and the buttons of the other boxes
// keep their state, unless the window's rule for that click sets them (listed
// below).
#include "EveryWindow.h"
#include "support/DbFixture.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <map>
#include <set>

namespace {

class RadioGroupsTest : public testsupport::DbTest {};

// Clicks whose rule sets radio buttons of another box: (window, button
// clicked) → the buttons it may change.
const std::map<std::pair<QString, QString>, std::set<QString>>& setByTheirRule()
{
    const auto rule = [](const char* window, const char* clicked) {
        return std::pair{QString::fromLatin1(window), QString::fromLatin1(clicked)};
    };
    const std::set<QString> ctarecCondition = {"RadioButton4", "RadioButton5", "RadioButton6", "RadioButton9",
                                               "RadioButton11"};
    const std::set<QString> precosKinds = {"RadioButton3", "RadioButton4", "RadioButton5", "RadioButton14",
                                           "RadioButton15"};
    const std::set<QString> relctapStatus = {"RadioButton1", "RadioButton2", "RadioButton3"};
    static const std::map<std::pair<QString, QString>, std::set<QString>> rules = {
        // receivables report: "Pagamento" and "Data de Realização do Pagamento" tick "Liquidadas"
        {rule("TF_Ctarec", "RadioButton3"), ctarecCondition},
        {rule("TF_Ctarec", "RadioButton10"), ctarecCondition},
        // price table: models (04) and "TABELA DE NCM" select "Produto de Revenda"; "Matéria Prima",
        // "Serviços" and "Mão de Obra" deselect model (04)
        {rule("TF_Precos", "RadioButton13"), precosKinds},
        {rule("TF_Precos", "RadioButton16"), precosKinds},
        {rule("TF_Precos", "RadioButton3"), {"RadioButton13"}},
        {rule("TF_Precos", "RadioButton5"), {"RadioButton13"}},
        {rule("TF_Precos", "RadioButton15"), {"RadioButton13"}},
        // payables report: "Pagas" selects "Dt  Lançamento", "Dt. Vencimento:" deselects "Pagas",
        // "Dt. Competência" selects "Pagas"
        {rule("TF_Relctap", "RadioButton2"), {"RadioButton6", "RadioButton7", "RadioButton8", "RadioButton11"}},
        {rule("TF_Relctap", "RadioButton6"), relctapStatus},
        {rule("TF_Relctap", "RadioButton11"), relctapStatus},
    };
    return rules;
}

// The innermost layout of `layout` that holds `w` itself.
const QLayout* layoutHolding(const QLayout& layout, const QWidget& w)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &w)
            return &layout;
        if (const QLayout* inner = item->layout())
            if (const QLayout* found = layoutHolding(*inner, w))
                return found;
    }
    return nullptr;
}

const QObject* boxOf(const QRadioButton& r)
{
    if (r.group())
        return r.group();
    const QWidget* parent = r.parentWidget();
    if (parent && parent->layout())
        if (const QLayout* l = layoutHolding(*parent->layout(), r))
            return l;
    return parent;
}

QString nameOf(const QRadioButton& r)
{
    return r.objectName().isEmpty() ? r.text() : r.objectName();
}

QStringList clickEachTwice(const QString& window, QDialog& form)
{
    QStringList wrong;
    QPointer<QDialog> alive(&form);
    QList<QPointer<QRadioButton>> radios;
    for (QRadioButton* r : form.findChildren<QRadioButton*>())
        radios << r;
    for (const QPointer<QRadioButton>& clicked : radios) {
        if (!alive || !clicked || !clicked->isVisibleTo(&form) || !clicked->isEnabled())
            continue;
        std::map<QRadioButton*, bool> before;
        for (const QPointer<QRadioButton>& r : radios)
            if (r)
                before[r] = r->isChecked();
        const QString what = window + QStringLiteral(".") + nameOf(*clicked);
        const QObject* box = boxOf(*clicked);
        bool stays = true;
        for (int click = 0; click < 2 && alive && clicked && clicked->isEnabled(); ++click) {
            clicked->click();
            stays = stays && clicked && clicked->isChecked();
        }
        if (!alive || !clicked)
            continue;
        if (!stays)
            wrong << what + QStringLiteral(": not ticked after each click");
        const auto rule = setByTheirRule().find({window, nameOf(*clicked)});
        for (const QPointer<QRadioButton>& r : radios) {
            if (!r || r == clicked || !before.count(r))
                continue;
            if (boxOf(*r) == box) {
                if (r->isChecked())
                    wrong << what + QStringLiteral(": ") + nameOf(*r) + QStringLiteral(" of its box still ticked");
            } else if (r->isChecked() != before[r] &&
                       (rule == setByTheirRule().end() || !rule->second.count(nameOf(*r)))) {
                wrong << what + QStringLiteral(": ") + nameOf(*r) + QStringLiteral(" of another box changed");
            }
        }
    }
    return wrong;
}

}  // namespace

TEST_F(RadioGroupsTest, EveryRadioButtonClickedTwiceIsTheOneChoiceOfItsBox)
{
    apptest::EveryWindow walk(db());
    QStringList wrong;
    walk.visitEverything([&](const QString& name, QDialog& form) { wrong << clickEachTwice(name, form); });
    EXPECT_EQ(wrong, QStringList{});
}
