// The operations windows: the installation comments, the occurrence
// reports, the O.S. notes, the production screens of an order and of the
// initial model, the romaneio.
#include "Walker.h"

#include "operations/production/initial/U_Ordentr.h"
#include "operations/production/initial/U_Ordprod.h"
#include "operations/production/perorder/U_Medicao_Tolmar.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/romaneio/U_Consped_and.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "sales/consult/U_Consped.h"

#include "kit/db/DataSet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <memory>

namespace boxsavewalk {

namespace {

// Order 500 with an installation item (5001); its service order 90 of
// 1540/1 with one (901), of an order no other driver's O.S. belongs to; the
// installer ZECA.
void installation(Walker& w)
{
    w.exec(QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, NOMCLI) values (500, '2', 'ANA')"));
    w.exec(QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, NOMCLI) values (1540, '2', 'ANA')"));
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO_ITEM, DESCRICAO, QTDE, PR_CUSTO) "
                       "values (5001, 500, '4', 'COLOCACAO', 10, 25)"));
    w.exec(
        QStringLiteral("update or insert into MOVENTREGA (CODIGO, N_VENDA, SEQUENCIA, TIPO, ORC_ORIGEM, NOMCLI) "
                       "values (90, 1540, 1, '1', '1540/1', 'ANA')"));
    w.exec(
        QStringLiteral("update or insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO_ITEM, DESCRICAO, AMBIENTE, QTDE, "
                       "PR_CUSTO) values (901, 90, '4', 'COLOCACAO', 'SALA', 10, 25)"));
    w.exec(QStringLiteral("update or insert into TERCERIZADO (CODIGO, NOME) values (1, 'ZECA')"));
}

// The comments of an installation entry (`button` of the entry window of
// `opens`, over `order`): the history edited by the master where the
// window lets him, a note typed, "Gravar".
Driver comments(const char* window, const char* opens, const char* order, const char* button)
{
    const QString name = QLatin1String(window);
    return {window, installation,
            [name, order, button](Walker& w, QDialog& f) {
                w.setText(f, "Edit1", QLatin1String(order));
                w.leave(f, "Edit1");
                w.forms.scripts.insert(name, [&w](QDialog& d) {
                    auto* history = d.findChild<QWidget*>(QStringLiteral("Memo2"));
                    if (history && history->property("readOnly").toBool() == false)
                        w.type(d, "Memo2");
                    w.type(d, "Memo1");
                    EXPECT_TRUE(w.click(d, "BitBtn1"));
                    return int(QDialog::Accepted);
                });
                ASSERT_TRUE(w.click(f, button)) << w.prompts.shown.join(u'|').toStdString();
                ASSERT_TRUE(w.forms.opened.contains(name)) << w.prompts.shown.join(u'|').toStdString();
            },
            opens};
}

// An occurrence report of order 99700 (the highest of all), whose client, seller and address fill
// their columns: the order chosen in "Consulta de Vendas", the installer and
// inspector chosen, both memos typed, "Gravar".
Driver occurrenceReport()
{
    struct Order {
        QString name, seller, street, number, complement, district, city;
    };
    auto o = std::make_shared<Order>();
    return {"TF_Boletim",
            [o](Walker& w) {
                *o = {Walker::textOf(60), Walker::textOf(30), Walker::textOf(50), Walker::textOf(10, true),
                      Walker::textOf(60), Walker::textOf(30), Walker::textOf(30)};
                w.exec(QStringLiteral("update or insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, "
                                      "CLI_NOME, CLI_CPF, CLI_ENDERECO, CLI_NUM, CLI_COMPLEMENTO, CLI_BAIRRO, "
                                      "CLI_CIDADE, CLI_UF) values (7, 1, '2026-01-10', :n, '111.444.777-35', :e, "
                                      ":num, :c, :b, :ci, 'SP')"),
                       {{"n", o->name},
                        {"e", o->street},
                        {"num", o->number},
                        {"c", o->complement},
                        {"b", o->district},
                        {"ci", o->city}});
                w.exec(QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, VENDEDOR) "
                                      "values (99700, '2', '7', :n, :s)"),
                       {{"n", o->name}, {"s", o->seller}});
                w.exec(QStringLiteral("update or insert into TERCERIZADO (CODIGO, NOME) values (1, 'ZECA')"));
                w.exec(
                    QStringLiteral("update or insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR) values "
                                   "(5, 'PEDRO', '2020-01-01', '1')"));
            },
            [o](Walker& w, QDialog& f) {
                // the highest order stands chosen when the search closes
                w.forms.scripts.insert(QStringLiteral("TF_Consvenda"), [](QDialog&) { return int(QDialog::Accepted); });
                ASSERT_TRUE(w.click(f, "BitBtn1"));
                w.picked("Edit3", o->name);
                w.picked("Edit4", o->street + QStringLiteral(", ") + o->number + QStringLiteral(" - Compl.: ") +
                                      o->complement + QStringLiteral(" - ") + o->district + QStringLiteral(" - ") +
                                      o->city + QStringLiteral("-SP"));
                w.picked("Edit5", o->seller);
                w.choose(f, "DBLookupComboBox1");
                w.choose(f, "DBLookupComboBox2");
                w.typeAll(f, {"Memo1", "Memo2"});
                ASSERT_TRUE(w.click(f, "BitBtn5")) << w.prompts.shown.join(u'|').toStdString();
            }};
}

// The follow-up notes of O.S. 40 (`window`, by the search's `command`): a
// note typed, "Gravar".
Driver osNotes(const char* window, const char* command)
{
    const QString name = QLatin1String(window);
    return {window, storedServiceOrder,
            [name, command](Walker& w, QDialog& f) {
                auto& s = static_cast<operations::serviceorders::TF_Consped_rm&>(f);
                ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
                w.forms.scripts.insert(name, [&w](QDialog& d) {
                    w.type(d, "Memo1");
                    EXPECT_TRUE(w.click(d, "BitBtn5"));
                    return int(QDialog::Accepted);
                });
                s.item(QLatin1String(command))->trigger();
                ASSERT_TRUE(w.forms.opened.contains(name)) << w.prompts.shown.join(u'|').toStdString();
            },
            nullptr,
            // the service-order search, whose context menu opens them
            [](Walker&, QWidget* owner) {
                operations::serviceorders::TF_Consped_rm search(owner);
                kit::ui::execModal(search);
            }};
}

// The budget 50 consulted, its item in the kitchen: the screens of the
// consultation's "PCP" menu work on it.
void consultedBudget(Walker& w)
{
    storedBudget(w);
    w.exec(QStringLiteral("update MOVIMENTO1 set AMBIENTE = 'COZINHA' where I_VENDAS = 5001"));
}

// A screen of the consultation's menu (`command`) over budget 50, driven by
// `save`.
Driver perOrder(const char* window, const char* command, std::function<void(Walker&, QDialog&)> save)
{
    const QString name = QLatin1String(window);
    return {window, consultedBudget,
            [name, command, save](Walker& w, QDialog& f) {
                auto& c = static_cast<sales::consult::TF_Consped&>(f);
                ASSERT_TRUE(c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
                w.forms.scripts.insert(name, [&w, save](QDialog& d) {
                    save(w, d);
                    return int(QDialog::Accepted);
                });
                action(f, command)->trigger();
                ASSERT_TRUE(w.forms.opened.contains(name)) << w.prompts.shown.join(u'|').toStdString();
            },
            "TF_Consped"};
}

// "Lançamento de Medição": the measurements made from the rooms; one
// typed and saved, then another finished ("Medição OK"), whose room opens
// its project.
void measurements(Walker& w, QDialog& d)
{
    auto& m = static_cast<operations::production::TF_Medicao_Tolmar&>(d);
    ASSERT_TRUE(w.click(d, "BitBtn1"));
    ASSERT_TRUE(w.click(d, "BitBtn6"));  // a second measurement, of no room yet
    const int first = m.measurements().field(QStringLiteral("CODIGO")).asInt();
    ASSERT_TRUE(w.click(d, "BitBtn2"));
    w.setDate(d, "DBEdit2", QDate::currentDate());
    w.typeAll(d, {"DBEdit3", "DBEdit4", "DBEdit5"});
    ASSERT_TRUE(w.click(d, "BitBtn3")) << w.prompts.shown.join(u'|').toStdString();
    m.measurements().first();
    while (m.measurements().field(QStringLiteral("CODIGO")).asInt() == first && !m.measurements().eof())
        m.measurements().next();
    ASSERT_NE(m.measurements().field(QStringLiteral("CODIGO")).asInt(), first);
    ASSERT_TRUE(w.click(d, "BitBtn2"));
    w.setDate(d, "DBEdit2", QDate::currentDate());
    ASSERT_TRUE(w.click(d, "Button1"));
    w.type(d, "DBEdit5");
    ASSERT_TRUE(w.click(d, "BitBtn3")) << w.prompts.shown.join(u'|').toStdString();
}

// "Projetos": a project of the room typed, its responsible and occurrence.
void projects(Walker& w, QDialog& d)
{
    w.type(d, "Edit4");
    ASSERT_TRUE(w.click(d, "Button1"));
    w.type(d, "Edit2");
    ASSERT_TRUE(w.click(d, "Button5"));
    w.type(d, "Edit3");
    ASSERT_TRUE(w.click(d, "Button6"));
}

// "Pendências": a pending item and its solution.
void pendings(Walker& w, QDialog& d)
{
    ASSERT_TRUE(w.click(d, "bt_inclui"));
    w.typeAll(d, {"DBEdit1", "DBEdit2"});
    ASSERT_TRUE(w.click(d, "bt_grava")) << w.prompts.shown.join(u'|').toStdString();
}

// Order 1600 (a piece of granite, one of 1 x 1), not produced yet; its
// production order 1700 of the initial model sent to delivery, with the
// same piece (17001).
void initialModel(Walker& w)
{
    salesRows(w);
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI) values (1600, '2', '1', "
                       "'ANA')"));
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, COD_PRODUTO, DESCRICAO, "
                       "QTDE, COMPRIMENTO, LARGURA, TOTAL_VISTA) values (16001, 1600, '2', '1', '10', 'GRANITO', 1, 1, "
                       "1, 500)"));
    w.exec(
        QStringLiteral("update or insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, FINAL, "
                       "DATA_PRODUCAO, DATA_PREVISAO) values (1700, 1600, 1, 'ANA', '2024-03-10', '1', "
                       "'2024-03-11', '2024-04-01')"));
    w.exec(
        QStringLiteral("update or insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, "
                       "M2_SALDO, M2_LANC, N_ITEM, COMPRIMENTO, LARGURA, JUNTA) values (17001, 1700, 1, 'GRANITO', "
                       "1, 0, 0, 1, 16001, 1, 1, '1')"));
}

// "Manutenção da Ordem de Produção": the item's note ("Obs.:", "Ok"), the
// item picked and its production order generated, which copies the note.
void productionOrder(Walker& w, QDialog& f)
{
    auto& o = static_cast<operations::production::TF_Ordprod&>(f);
    ASSERT_TRUE(o.orders().locate(QStringLiteral("CODIGO"), 1600));
    ASSERT_TRUE(o.items().locate(QStringLiteral("I_VENDAS"), 16001));
    w.type(f, "Edit3");
    ASSERT_TRUE(w.click(f, "BitBtn11"));
    w.setValue(f, "RealEdit1", 1);
    w.setValue(f, "RealEdit2", 1);
    w.setValue(f, "RealEdit3", 1);
    ASSERT_TRUE(w.click(f, "BitBtn2"));
    ASSERT_TRUE(w.click(f, "BitBtn3"));
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from MOVIPRO1 p join MOVIPRO h on h.CODIGO = p.N_VENDA "
                                      "where p.N_ITEM = 16001 and h.CODIGO <> 1700"))
                  .toInt(),
              1)
        << w.prompts.shown.join(u'|').toStdString();
}

// "Ordem de Entrega": the production item's note, the piece confirmed and
// its delivery order generated, which copies the note.
void deliveryOrder(Walker& w, QDialog& f)
{
    auto& o = static_cast<operations::production::TF_Ordentr&>(f);
    ASSERT_TRUE(o.productionOrders().locate(QStringLiteral("CODIGO"), 1700));
    ASSERT_TRUE(o.items().locate(QStringLiteral("CODIGO"), 17001));
    w.type(f, "Edit3");
    ASSERT_TRUE(w.click(f, "BitBtn7"));
    ASSERT_TRUE(o.items().locate(QStringLiteral("CODIGO"), 17001));
    auto* grid = f.findChild<QAbstractItemView*>(QStringLiteral("DBGrid2"));
    Q_EMIT grid->clicked(grid->currentIndex());
    ASSERT_TRUE(w.click(f, "BitBtn2"));
    ASSERT_TRUE(w.click(f, "BitBtn3"));
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from MOVIENTR1 where COD_PRODUTO = 17001")).toInt(), 1)
        << w.prompts.shown.join(u'|').toStdString();
}

// "Romaneio de Entrega" (model A): O.S. 40 consulted, altered (its item's
// texts, the client's name), saved.
void romaneio(Walker& w, QDialog& f)
{
    auto& r = static_cast<operations::serviceorders::TF_Vendas_and&>(f);
    w.forms.scripts.insert(QStringLiteral("TF_Consped_and"), [](QDialog& d) {
        auto& s = static_cast<operations::serviceorders::TF_Consped_and&>(d);
        if (s.search().list().locate(QStringLiteral("CODIGO"), 40))
            s.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
        return int(QDialog::Accepted);
    });
    r.BitBtn5Click();
    ASSERT_TRUE(r.loaded()) << w.forms.opened.join(u'|').toStdString();
    r.BitBtn4Click();
    ASSERT_TRUE(r.altering()) << w.prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(r.tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    r.BitBtn15Click();
    w.typeAll(f, {"Edit6", "Edit15"});
    r.BitBtn13Click();
    w.type(f, "Edit2");
    r.BitBtn2Click();
    ASSERT_FALSE(r.altering()) << w.prompts.shown.join(u'|').toStdString();
}

}  // namespace

std::vector<Driver> operationsDrivers()
{
    return {
        occurrenceReport(),
        {"TF_Vendas_and", storedServiceOrder, romaneio},
        {"TF_Ordprod",
         initialModel,
         productionOrder,
         nullptr,
         nullptr,
         // its delivery order copies the production item's note, as the
         // delivery window's driver shows
         {QStringLiteral("MOVIENTR1.OBS")}},
        {"TF_Ordentr", initialModel, deliveryOrder},
        perOrder("TF_Medicao_Tolmar", "LanamentodeMedio1", measurements),
        perOrder("TF_Projetos_Tolmar", "Projetos1", projects),
        perOrder("TF_Pendencias", "Pendncias1", pendings),
        osNotes("TF_OS_COM", "AcompanhamentodeOrdemdeServio1"),
        osNotes("TF_OS_COMI", "AcompanhamentoIndividualdaOS1"),
        comments("TF_Coloca1", "TF_Lancol", "500", "BitBtn4"),
        comments("TF_Coloca2", "TF_Lancol", "500", "BitBtn5"),
        comments("TF_Coloca3", "TF_Lancolos", "1540", "BitBtn4"),
        comments("TF_Coloca4", "TF_Lancolos", "1540", "BitBtn5"),
    };
}

}  // namespace boxsavewalk
