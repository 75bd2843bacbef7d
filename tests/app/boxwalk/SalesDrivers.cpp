// The sales windows: the follow-up notes of a document, from the
// consultation and from the sales form; the module editor.
#include "Walker.h"

#include "kit/db/DataSet.h"
#include "registers/pattern/SearchDialog.h"
#include "sales/consult/U_Consped.h"
#include "sales/form/U_Vendas.h"
#include "sales/modules/U_Pespro_md.h"
#include "sales/modules/U_Vendas_mod.h"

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

// A module title of the longest code a module's item keeps
// (`MODULO1.CODCLI` 10); the granite and the group BANCADA it is priced in.
void moduleRows(Walker& w)
{
    salesRows(w);
    w.exec(QStringLiteral("update or insert into MODULO_TIT (CODIGO, DESCRICAO) values (1234567890, 'BANCADAS')"));
    w.exec(
        QStringLiteral("update or insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (1, 'BANCADA', 'M2', "
                       "20)"));
}

// "Módulos": the title chosen and the module's name typed over, an item of
// the granite in the group (its note typed), the observations, "Gravar".
void moduleEditor(Walker& w, QDialog& f)
{
    w.forms.scripts.insert(QStringLiteral("TF_Pesqtmd"), [](QDialog& d) {
        static_cast<registers::SearchDialog&>(d).list().locate(QStringLiteral("CODIGO"), 1234567890);
        d.close();
        return int(QDialog::Accepted);
    });
    w.forms.scripts.insert(QStringLiteral("TF_Pespro_md"), [](QDialog& d) {
        static_cast<sales::modules::TF_Pespro_md&>(d).lists().standOn(10, 1);
        d.close();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    w.picked("Edit5", QStringLiteral("1234567890"));
    w.type(f, "Edit2");
    ASSERT_TRUE(w.click(f, "cmdNovo"));
    // the item's text, unit and group unit, as the picker gives them
    w.picked("Edit3", QStringLiteral("BANCADA, GRANITO PRETO"));
    w.picked("Edit4", QStringLiteral("M2"));
    w.picked("Edit17", QStringLiteral("M2"));
    w.type(f, "Edit6");
    ASSERT_TRUE(w.click(f, "BitBtn13")) << w.prompts.shown.join(u'|').toStdString();
    w.type(f, "Memo1");
    ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from MODULO1")).toInt(), 1)
        << w.prompts.shown.join(u'|').toStdString();
}

}  // namespace

std::vector<Driver> salesDrivers()
{
    return {
        {"TF_Vendas_mod", moduleRows, moduleEditor},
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
