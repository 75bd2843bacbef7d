// The sales windows: the follow-up notes of a document, from the
// consultation and from the sales form.
#include "Walker.h"

#include "sales/consult/U_Consped.h"
#include "sales/form/U_Vendas.h"

#include <QAbstractButton>
#include <QAction>
#include <QRadioButton>

namespace boxsavewalk {

namespace {

// A follow-up note typed and saved ("Gravar").
int followUpNote(Walker& w, QDialog& d)
{
    w.type(d, "Memo1");
    EXPECT_TRUE(w.click(d, "BitBtn5")) << w.prompts.shown.join(u'|').toStdString();
    return int(QDialog::Accepted);
}

// The consultation standing on the stored budget 50.
void consultBudget(QDialog& f)
{
    auto& c = static_cast<sales::consult::TF_Consped&>(f);
    ASSERT_TRUE(c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
}

}  // namespace

std::vector<Driver> salesDrivers()
{
    return {
        {"TF_Acompanhamento", storedBudget,
         [](Walker& w, QDialog& f) {
             consultBudget(f);
             w.forms.scripts.insert(QStringLiteral("TF_Acompanhamento"),
                                    [&w](QDialog& d) { return followUpNote(w, d); });
             action(f, "Acompanhamento1")->trigger();
             ASSERT_TRUE(w.forms.opened.contains(QStringLiteral("TF_Acompanhamento")));
         },
         "TF_Consped"},
        // the budget loaded into the sales form through its consultation
        {"TF_Acompanhamento1", storedBudget,
         [](Walker& w, QDialog& f) {
             w.forms.scripts.insert(QStringLiteral("TF_Consped"), [](QDialog& d) {
                 auto& c = static_cast<sales::consult::TF_Consped&>(d);
                 if (c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50))
                     c.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
                 return int(QDialog::Accepted);
             });
             ASSERT_TRUE(w.click(f, "BitBtn5"));
             w.forms.scripts.insert(QStringLiteral("TF_Acompanhamento1"),
                                    [&w](QDialog& d) { return followUpNote(w, d); });
             action(f, "Acompanhamento1")->trigger();
             ASSERT_TRUE(w.forms.opened.contains(QStringLiteral("TF_Acompanhamento1")));
         },
         "TF_Vendas"},
    };
}

}  // namespace boxsavewalk
