// The purchasing windows: the stock correction.
#include "Walker.h"

#include "kit/ui/RealEdit.h"
#include "purchasing/stock/U_Movestoque.h"

#include <QAbstractButton>

namespace boxsavewalk {

namespace {

// "Ajuste do Estoque Disponível": the opening card of the granite, its
// physical stock corrected by five under the history typed, "Confirma".
void stockCorrection(Walker& w, QDialog& f)
{
    auto& m = static_cast<purchasing::stock::TF_Movestoque&>(f);
    m.BitBtn4Click();
    f.findChild<QAbstractButton*>(QStringLiteral("RadioButton1"))->setChecked(true);
    const double physical = f.findChild<kit::ui::RealEdit*>(QStringLiteral("RealEdit1"))->value();
    w.setValue(f, "RealEdit2", physical + 5);
    w.setDate(f, "MaskEdit3", QDate::currentDate());
    w.type(f, "Edit4");
    m.Button1Click();
    ASSERT_GT(w.scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 0)
        << w.prompts.shown.join(u'|').toStdString();
}

}  // namespace

std::vector<Driver> purchasingDrivers()
{
    return {
        {"TF_Movestoque", salesRows, stockCorrection},
    };
}

}  // namespace boxsavewalk
