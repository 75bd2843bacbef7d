// The sales windows: the follow-up notes of a document, from the
// consultation and from the sales form; the module editor.
#include "Walker.h"

#include "kit/db/DataSet.h"
#include "registers/pattern/SearchDialog.h"
#include "sales/consult/U_Consped.h"
#include "sales/form/U_Vendas.h"
#include "sales/modules/U_Consped_mdf.h"
#include "sales/modules/U_Pespro_md.h"
#include "sales/modules/U_Vendas_mod.h"
#include "sales/pickers/U_Pestroca.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/VendasRoomTools.h"
#include "sales/tools/VendasTools.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <memory>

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
// (`MODULO1.CODCLI` 10); a stone and a group of the longest names
// (`PRODUTOS.DESCRICAO` 120, `SERVICO.DESCRICAO` 40) it is priced in, so
// the item's text, the group's name, ", " and the stone's, runs past what
// the item keeps (`MODULO1.DESCRICAO` 60).
void moduleRows(Walker& w)
{
    salesRows(w);
    w.exec(QStringLiteral("update or insert into MODULO_TIT (CODIGO, DESCRICAO) values (1234567890, 'BANCADAS')"));
    w.exec(QStringLiteral("update or insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (1, :d, 'M2', "
                          "20)"),
           {{"d", Walker::textOf(40)}});
    w.exec(QStringLiteral("update or insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA, GRUPO) "
                          "values (13, :d, '1', 'M2', '1', 500, 'GRANITOS')"),
           {{"d", Walker::textOf(120)}});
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
        static_cast<sales::modules::TF_Pespro_md&>(d).lists().standOn(13, 1);
        d.close();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    w.picked("Edit5", QStringLiteral("1234567890"));
    w.type(f, "Edit2");
    ASSERT_TRUE(w.click(f, "cmdNovo"));
    // the item's text, unit and group unit, as the picker gives them: the
    // text as far as the box shows it
    const QString item = w.scalar(QStringLiteral("select s.DESCRICAO || ', ' || p.DESCRICAO from SERVICO s, "
                                                 "PRODUTOS p where s.CODIGO = 1 and p.CODIGO = 13"))
                             .toString();
    const QString shown = f.findChild<QLineEdit*>(QStringLiteral("Edit3"))->text();
    ASSERT_EQ(shown, item.left(60));
    w.picked("Edit3", shown);
    w.picked("Edit4", QStringLiteral("M2"));
    w.picked("Edit17", QStringLiteral("M2"));
    w.type(f, "Edit6");
    ASSERT_TRUE(w.click(f, "BitBtn13")) << w.prompts.shown.join(u'|').toStdString();
    w.type(f, "Memo1");
    ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from MODULO1")).toInt(), 1)
        << w.prompts.shown.join(u'|').toStdString();
}

// A new budget of client 1 with one item of the granite in `room`, by the
// sales form's own item entry.
void budgetWithItem(Walker& w, QDialog& f, const QString& room)
{
    auto& v = static_cast<sales::TF_Vendas&>(f);
    salesPickers(w);
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    sales::TF_Vendas::choose(f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")), QStringLiteral("PEDRO"));
    v.cmdNovoClick();
    w.setText(f, "Edit15", room);
    for (auto [box, exit] : {std::pair{"RealEdit1", &sales::TF_Vendas::RealEdit1Exit},
                             std::pair{"RealEdit2", &sales::TF_Vendas::RealEdit2Exit},
                             std::pair{"RealEdit3", &sales::TF_Vendas::RealEdit3Exit}}) {
        w.setValue(f, box, 1);
        (v.*exit)();
    }
    v.BitBtn13Click();
    ASSERT_EQ(v.tMovitemp.recordCount(), 1) << w.prompts.shown.join(u'|').toStdString();
}

// "Copiar Ambiente" with "Substituir somente o nome do Ambiente": the room
// of a budget's item, and its text, renamed to the name typed; "&Gravar".
void roomRenamed(Walker& w, QDialog& f)
{
    auto& v = static_cast<sales::TF_Vendas&>(f);
    budgetWithItem(w, f, QStringLiteral("SALA"));
    sales::roomToolsOf(v)->SpeedButton12Click();
    f.findChild<QPlainTextEdit*>(QStringLiteral("Memo4"))->setPlainText(QStringLiteral("PISO POLIDO"));
    sales::roomToolsOf(v)->BitBtn37Click();
    action(f, "CopiarAmbiente1")->trigger();
    sales::RoomCopyPanel* panel = sales::roomCopyPanelOf(v);
    panel->findChild<QLineEdit*>(QStringLiteral("Edit21"))->setText(QStringLiteral("SALA"));
    panel->Edit21Exit();
    w.type(f, "Edit22");
    panel->Edit22Exit();
    panel->findChild<QCheckBox*>(QStringLiteral("CheckBox41"))->setChecked(true);
    panel->BitBtn14Click();
    panel->BitBtn19Click();
    // read while the work tables stand
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from X_HIST_AMBIENTE where AMBIENTE = :r"),
                       {{"r", w.typed.value(QStringLiteral("Edit22"))}})
                  .toInt(),
              1)
        << w.prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
}

// The stored budget 50 and a stone whose description (`MaterialDescription`)
// "Substituir Material" gives its item.
void budgetAndStone(Walker& w)
{
    storedBudget(w);
    w.exec(QStringLiteral("update or insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA, GRUPO) "
                          "values (11, :d, '1', 'M2', '1', 600, 'GRANITOS')"),
           {{"d", Walker::textOf(60)}});
}

// Budget 50 loaded, "&Alterar": the order's rules typed ("Inclusão de itens
// nas normas para execução do pedido"), its granite substituted by the stone
// 11 chosen in the substitution's search, "&Gravar".
void budgetAltered(Walker& w, QDialog& f)
{
    auto& v = static_cast<sales::TF_Vendas&>(f);
    w.forms.scripts.insert(QStringLiteral("TF_Consped"), [](QDialog& d) {
        auto& c = static_cast<sales::consult::TF_Consped&>(d);
        if (c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50))
            c.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
        return int(QDialog::Accepted);
    });
    w.forms.scripts.insert(QStringLiteral("TF_Pestroca"), [](QDialog& d) {
        static_cast<sales::pickers::TF_Pestroca&>(d).search().list().locate(QStringLiteral("CODIGO"), 11);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.click(f, "BitBtn5"));
    ASSERT_TRUE(w.click(f, "BitBtn4")) << w.prompts.shown.join(u'|').toStdString();
    action(f, "Inclusodeitensnasnormasparaexecuodopedido1")->trigger();
    w.type(f, "Memo7");
    ASSERT_TRUE(w.click(f, "BitBtn67"));
    action(f, "SubstituirMaterial1")->trigger();
    ASSERT_TRUE(w.click(f, "SpeedButton6"));
    ASSERT_TRUE(w.forms.opened.contains(QStringLiteral("TF_Pestroca")));
    // the stone's code and description, as the search gives them: the
    // description is a text of its own, the code names the stone's row
    w.typed.insert(QStringLiteral("Edit25"), f.findChild<QLineEdit*>(QStringLiteral("Edit25"))->text());
    w.picked("Edit27", f.findChild<QLineEdit*>(QStringLiteral("Edit27"))->text());
    ASSERT_EQ(w.typed.value(QStringLiteral("Edit27")), QStringLiteral("11"));
    sales::materialPanelOf(v)->BitBtn22Click();
    sales::materialPanelOf(v)->BitBtn24Click();
    ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
}

// The stored budget 50 and a product whose code takes the whole of the
// item's code (ten digits, a marker of its own), to exchange its item for.
auto exchangeRows(std::shared_ptr<QString> code)
{
    return [code](Walker& w) {
        storedBudget(w);
        *code = Walker::textOf(10, true);
        w.exec(QStringLiteral("update or insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) "
                              "values (:c, 'QUARTZO BRANCO', '1', 'M2', '1', 700)"),
               {{"c", code->toLongLong()}});
    };
}

// "Alterar Pedido" of budget 50's item: the product's code typed, its
// description typed over the catalogue's, "Confirma", "Sim".
auto itemExchanged(std::shared_ptr<QString> code)
{
    return [code](Walker& w, QDialog& f) {
        auto& c = static_cast<sales::consult::TF_Consped&>(f);
        ASSERT_TRUE(c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
        action(f, "AlterarPedido1")->trigger();
        w.typeText(f, "Edit6", *code);
        c.Edit6Exit();
        ASSERT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Edit7"))->text(), QStringLiteral("QUARTZO BRANCO"));
        w.type(f, "Edit7");
        ASSERT_TRUE(w.click(f, "BitBtn6")) << w.prompts.shown.join(u'|').toStdString();
        ASSERT_TRUE(w.click(f, "BitBtn7"));
    };
}

// Module 1 of one product item, the granite.
void moduleOfGranite(Walker& w)
{
    salesRows(w);
    w.exec(QStringLiteral("update or insert into MODULO (CODIGO, DESCRICAO, CODTIT) values (1, 'LAVATORIO', 1)"));
    w.exec(
        QStringLiteral("update or insert into MODULO1 (COD1, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, UM, LINHA, "
                       "TIPO_ITEM) values (1, 1, '10', 'GRANITO PRETO', 1, 'M2', '2', '2')"));
}

// The sales form's "Módulos" into a new budget: module 1 chosen, its item
// confirmed, the room typed, "&Retornar"; the budget's "&Gravar".
void moduleExpanded(Walker& w, QDialog& f)
{
    auto& v = static_cast<sales::TF_Vendas&>(f);
    salesPickers(w);
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    sales::TF_Vendas::choose(f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")), QStringLiteral("PEDRO"));
    w.forms.scripts.insert(QStringLiteral("TF_Consped_mdf"), [&w](QDialog& d) {
        auto& m = static_cast<sales::modules::TF_Consped_mdf&>(d);
        m.BitBtn11Click();
        m.DBGrid2CellClick();
        m.BitBtn13Click();
        w.type(d, "Edit9");
        m.BitBtn1Click();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.click(f, "BitBtn32"));
    ASSERT_TRUE(w.forms.opened.contains(QStringLiteral("TF_Consped_mdf")));
    ASSERT_EQ(v.tMovitemp.recordCount(), 1) << w.prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
}

}  // namespace

std::vector<Driver> salesDrivers()
{
    const auto exchanged = std::make_shared<QString>();
    return {
        {"TF_Vendas_mod", moduleRows, moduleEditor},
        {"TF_Vendas", salesRows, roomRenamed},
        {"TF_Vendas", budgetAndStone, budgetAltered},
        {"TF_Consped", exchangeRows(exchanged), itemExchanged(exchanged)},
        {"TF_Consped_mdf", moduleOfGranite, moduleExpanded, "TF_Vendas"},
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
