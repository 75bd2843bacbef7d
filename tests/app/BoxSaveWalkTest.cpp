// What is typed is what is stored, through every column the kit's box table
// names. For each window of the table a driver opens it as the menu does,
// types into each box it reaches exactly what the box takes (its limit, or
// 400 characters where it has none, ending in a marker of its own), saves
// through the window's own buttons (and, where the table names a column a
// later action copies the text into, takes that action too), and then every
// column the table lists for the box is read back: each holds the text as
// the box showed it, whole (no two boxes of a run are typed alike, the
// shortest included; a value a picker gave, which other rows may hold too,
// counts only in the row the save wrote). Work tables are read while their
// rows stand.
// The walk runs under the default records, the customer firm whose
// observations are longer and print model 7.
//
// A row of the table that no driver reaches fails the walk.
#include "boxwalk/Walker.h"

#include "EveryWindow.h"
#include "support/DbFixture.h"

#include "../kit/ui/Keys.h"

#include "access/params/U_Textoorc.h"
#include "finance/costcentres/untCentroCustoDados.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/BoxLimit.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "registers/pattern/RegisterForm.h"
#include "sales/consult/U_Consped.h"
#include "sales/consult/archive/DeadArchive.h"
#include "sales/form/U_Vendas.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/tools/QuickEntryPanel.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/VendasJointTools.h"
#include "sales/tools/VendasRoomTools.h"
#include "sales/tools/VendasTools.h"
#include "shell/U_Abertura.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QValidator>
#include <functional>

namespace boxsavewalk {

namespace {

// ---- the drivers ----------------------------------------------------------

// The measurement agendas: a booking of today, every box typed.
Driver agenda(const char* window)
{
    return {window, nullptr, [](Walker& w, QDialog& f) {
                w.setDate(f, "MaskEdit4", QDate::currentDate());
                w.leave(f, "MaskEdit4");
                ASSERT_TRUE(w.click(f, "BitBtn1"));
                w.typeAll(f, {"Edit1", "Edit2", "Edit10", "Edit3", "Edit4", "Edit5", "Edit11", "Edit12", "Edit6",
                              "Edit7", "Edit14", "Memo2"});
                w.setDate(f, "MaskEdit1", QDate::currentDate());
                w.setDate(f, "MaskEdit2", QDate::currentDate());
                ASSERT_TRUE(w.click(f, "BitBtn5"));
            }};
}

// The payments of commission and RT: a payee, an account, an expense.
Driver commissionPayment(const char* window, const char* payee)
{
    return {window,
            [payee](Walker& w) {
                account(w);
                expense(w);
                w.exec(
                    QStringLiteral("update or insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR) values "
                                   "(5, 'PEDRO', '2020-01-01', '1')"));
                w.exec(QStringLiteral("update or insert into ARQUITETO (CODIGO, DESCRICAO) values (5, 'CLARA')"));
                Q_UNUSED(payee);
            },
            [](Walker& w, QDialog& f) {
                w.setText(f, "Edit3", QStringLiteral("5"));
                w.leave(f, "Edit3");
                w.choose(f, "DBLookupComboBox1");
                w.choose(f, "DBLookupComboBox2");
                w.leave(f, "DBLookupComboBox2");
                w.setDate(f, "MaskEdit1", QDate::currentDate());
                w.setValue(f, "RealEdit1", 50);
                w.typeAll(f, {"Edit2", "Edit1"});
                ASSERT_TRUE(w.click(f, "BitBtn1")) << w.prompts.shown.join(u'|').toStdString();
            }};
}

// The manual postings: an account, a plan account, a value.
Driver manualPosting(const char* window, bool credit)
{
    return {window,
            [credit](Walker& w) {
                account(w);
                credit ? revenue(w) : expense(w);
            },
            [](Walker& w, QDialog& f) {
                w.choose(f, "DBLookupComboBox1");
                w.choose(f, "DBLookupComboBox2");
                w.setDate(f, "MaskEdit1", QDate::currentDate());
                w.setValue(f, "RealEdit1", 50);
                w.typeAll(f, {"Edit1", "Edit2"});
                ASSERT_TRUE(w.click(f, "BitBtn1"));
            }};
}

// A cash-book posting of its own day on account 100, with its debit journal
// row.
const QDate kPostingDay(2020, 1, 15);
void posting(Walker& w)
{
    account(w);
    expense(w);
    w.exec(
        QStringLiteral("update or insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD) "
                       "values (900, '341', '100', 10, '2020-01-15', 'H', 'H1', '6010', 'D')"));
    w.exec(
        QStringLiteral("update or insert into LANDEB (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, "
                       "NUMD) values (900, '341', '100', 10, '2020-01-15', 'H', 'H1', '6010', 'D')"));
}

const Driver kMoreDrivers[] = {
    {"TF_Pginstal",
     [](Walker& w) {
         account(w);
         expense(w);
         w.exec(QStringLiteral("update or insert into TERCERIZADO (CODIGO, NOME) values (5, 'JOSE')"));
     },
     [](Walker& w, QDialog& f) {
         w.choose(f, "DBLookupComboBox1");
         w.choose(f, "DBLookupComboBox2");
         w.choose(f, "DBLookupComboBox3");
         w.setDate(f, "MaskEdit1", QDate::currentDate());
         w.typeAll(f, {"Edit1", "Edit2"});
         // last: leaving the installer's list proposes the balance
         w.setValue(f, "RealEdit1", 50);
         ASSERT_TRUE(w.click(f, "BitBtn1")) << w.prompts.shown.join(u'|').toStdString();
     }},
    {"TF_Textoorc", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "bt_alterar"));
         w.typeAll(f, {"mmPedido", "mmOrcamento", "mmBoletim", "mmNormas", "mmEntrega", "mmColocacao", "mmCondPgto",
                       "edtUnidade"});
         ASSERT_TRUE(w.click(f, "bt_grava"));
     },
     nullptr,
     // from the parameter editor's button
     [](Walker&, QWidget* owner) {
         admin::params::TF_Textoorc d(owner);
         kit::ui::execModal(d);
     }},
    {"TF_Agenda_IN", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.setText(f, "Edit1", QStringLiteral("00001"));
         w.leave(f, "Edit1");
         w.type(f, "Memo1");
         ASSERT_TRUE(w.click(f, "BitBtn5"));
     }},
    {"TF_Altcaixa", posting,
     [](Walker& w, QDialog& f) {
         w.setDate(f, "MaskEdit1", kPostingDay);
         w.setDate(f, "MaskEdit2", kPostingDay);
         w.leave(f, "MaskEdit2");
         w.setDate(f, "MaskEdit3", kPostingDay);
         w.typeAll(f, {"Edit2", "Edit3", "Edit4"});
         ASSERT_TRUE(w.click(f, "BitBtn1"));
     }},
    {"TF_Modlanc",
     posting,
     [](Walker& w, QDialog& f) {
         w.setDate(f, "MaskEdit1", kPostingDay);
         w.setDate(f, "MaskEdit2", kPostingDay);
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         ASSERT_TRUE(w.click(f, "BitBtn2"));
         w.typeAll(f, {"Edit1", "Edit2"});
         ASSERT_TRUE(w.click(f, "BitBtn5"));
     },
     nullptr,
     nullptr,
     // a debit's correction: a credit's writes its own journal alike
     {QStringLiteral("LANCRE.HIST"), QStringLiteral("LANCRE.HIST1")}},
    {"TF_Transfere",
     [](Walker& w) {
         account(w);
         w.exec(
             QStringLiteral("update or insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values "
                            "('200', '001', 'BANCO', 0) matching (CONTA)"));
     },
     [](Walker& w, QDialog& f) {
         w.setText(f, "Edit1", QStringLiteral("100"));
         w.leave(f, "Edit1");
         w.setText(f, "Edit2", QStringLiteral("200"));
         w.leave(f, "Edit2");
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.setValue(f, "RealEdit1", 50);
         w.typeAll(f, {"Edit3", "Edit4"});
         ASSERT_TRUE(w.click(f, "BitBtn3"));
     }},
    {"TF_Recibos", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.setText(f, "Edit1", QStringLiteral("1"));
         w.typeAll(f, {"Edit2", "Edit5", "Edit6", "Memo1"});
         w.setValue(f, "RealEdit1", 100);
         ASSERT_TRUE(w.click(f, "BitBtn5"));
     }},
    {"TF_Remoto", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "bt_alterar"));
         w.type(f, "Edit1");
         ASSERT_TRUE(w.click(f, "bt_grava"));
     }},
    // a cheque of a third party, new, then altered in its due date only
    {"TF_Cadcheq", account,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "Incluir"));
         ASSERT_TRUE(w.click(f, "CheckBox1"));
         w.typeAll(f, {"Edit3", "Edit4", "Edit2", "Edit5", "Edit6", "Edit7"});
         w.setValue(f, "RealEdit2", 100);
         // received into the cash book at once
         ASSERT_TRUE(w.click(f, "CheckBox2"));
         w.choose(f, "ComboBox2");
         ASSERT_TRUE(w.click(f, "Confirmar")) << w.prompts.shown.join(u'|').toStdString();
         ASSERT_TRUE(w.click(f, "Alterar"));
         w.setDate(f, "DateTimePicker1", QDate::currentDate().addDays(30));
         ASSERT_TRUE(w.click(f, "Confirmar"));
     }},
};

const Driver kDocumentDrivers[] = {
    // A budget typed whole (its job site registered for the client too),
    // saved; then, made an order, its production order.
    {"TF_Vendas",
     [](Walker& w) {
         salesRows(w);
         // the group "Montagem Direta" prices its item in
         w.exec(
             QStringLiteral("update or insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (1, 'BANCADA', "
                            "'M2', 20)"));
         // every item but labour goes to the production order
         w.exec(QStringLiteral("update PARAM set ENTREGA = '1'"));
     },
     [](Walker& w, QDialog& f) {
         auto& v = static_cast<sales::TF_Vendas&>(f);
         salesPickers(w);
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         sales::TF_Vendas::choose(f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")),
                                  QStringLiteral("PEDRO"));
         // the client's name as the document keeps it
         w.type(f, "Edit2");
         w.typeAll(f, {"Edit18", "Edit10", "Edit32", "Edit11", "Edit12", "Edit13", "Edit31", "Edit14", "Edit19",
                       "Edit20", "Edit33", "Edit36"});
         // the site registered for the client ("Novo" of the panel)
         ASSERT_TRUE(w.click(f, "BitBtn38"));
         v.cmdNovoClick();
         w.typeAll(f, {"Edit3", "Edit6", "Edit15"});
         w.setValue(f, "RealEdit1", 1);
         v.RealEdit1Exit();
         w.setValue(f, "RealEdit2", 1);
         v.RealEdit2Exit();
         w.setValue(f, "RealEdit3", 1);
         v.RealEdit3Exit();
         // the measures' sum typed over, three pieces added ("+": kept
         // from its fourth line on)
         ASSERT_TRUE(w.click(f, "SpeedButton10"));
         w.type(f, "Memo3");
         for (int piece = 0; piece < 3; ++piece)
             ASSERT_TRUE(w.click(f, "btSomaMais"));
         ASSERT_TRUE(w.click(f, "btSomaConcluir"));
         v.BitBtn13Click();
         // the joint's mark of the item (list "5")
         ASSERT_TRUE(w.click(f, "CheckBox17"));
         w.type(f, "Edit23");
         sales::jointToolsOf(v)->Button2Click();
         sales::jointToolsOf(v)->BitBtn23Click();
         // a second item by "Montagem Direta", in the room typed there
         auto* direct = f.findChild<QCheckBox*>(QStringLiteral("CheckBox48"));
         direct->setChecked(true);
         v.cmdNovoClick();
         sales::QuickEntryPanel* quick = sales::quickEntryOf(v);
         ASSERT_NE(quick, nullptr);
         w.setText(f, "Edit43", QStringLiteral("1"));
         ASSERT_TRUE(quick->Edit43Exit());
         quick->Edit46->setText(QStringLiteral("10"));
         ASSERT_TRUE(quick->Edit46Exit());
         for (kit::ui::RealEdit* e : {quick->RealEdit62, quick->RealEdit63, quick->RealEdit64})
             e->setValue(1);
         w.type(f, "Edit47");
         ASSERT_TRUE(quick->BitBtn47Click()) << w.prompts.shown.join(u'|').toStdString();
         quick->close();
         direct->setChecked(false);
         // the text of the current item's room ("Gravar Texto")
         sales::roomToolsOf(v)->SpeedButton12Click();
         w.type(f, "Memo4");
         sales::roomToolsOf(v)->BitBtn37Click();
         // that room copied into another ("Copiar Ambiente")
         action(f, "CopiarAmbiente1")->trigger();
         sales::RoomCopyPanel* copy = sales::roomCopyPanelOf(v);
         copy->findChild<QLineEdit*>(QStringLiteral("Edit21"))
             ->setText(f.findChild<QLineEdit*>(QStringLiteral("Edit15"))->text());
         copy->Edit21Exit();
         w.type(f, "Edit22");
         copy->Edit22Exit();
         copy->BitBtn14Click();
         copy->BitBtn19Click();
         w.typeAll(f, {"Memo1", "Edit16"});
         ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
         const int code = w.scalar(QStringLiteral("select max(CODIGO) from MOVIMENTO")).toInt();
         ASSERT_GT(code, 0) << w.prompts.shown.join(u'|').toStdString();

         // made an order, consulted, and its production order generated
         w.exec(QStringLiteral("update MOVIMENTO set TIPO = '2' where CODIGO = :c"), {{"c", code}});
         w.forms.scripts.insert(QStringLiteral("TF_Consped"), [code](QDialog& d) {
             auto& c = static_cast<sales::consult::TF_Consped&>(d);
             c.findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->click();
             QCoreApplication::processEvents();
             if (c.Qy_Movimento.locate(QStringLiteral("CODIGO"), code))
                 c.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
             return int(QDialog::Accepted);
         });
         ASSERT_TRUE(w.click(f, "BitBtn5"));
         sales::GerarRomaneiodeEntrega1Click(v);
         ASSERT_TRUE(sales::generateProductionOrder(v)) << w.prompts.shown.join(u'|').toStdString();
         // sent to the dead archive it is kept there whole, and comes back
         sales::consult::DeadArchive archive(registers::currentContext());
         archive.sendOne(code);
         EXPECT_EQ(w.scalar(QStringLiteral("select count(*) from MOVIMENTO1_M where DESCRICAO1 = :v"),
                            {{"v", w.typed.value(QStringLiteral("Edit6"))}})
                       .toInt(),
                   1);
         if (w.scalar(QStringLiteral("select first 1 N_DIAS_LIM from PARAM")).toInt() != 7) {
             EXPECT_EQ(w.scalar(QStringLiteral("select count(*) from MOVIMENTO_M where OBS = :v"),
                                {{"v", w.typed.value(QStringLiteral("Memo1"))}})
                           .toInt(),
                       1);
         }
         archive.restoreOne(w.scalar(QStringLiteral("select max(CODG) from MOVIMENTO_M")).toInt());
     },
     nullptr,
     nullptr,
     // the archive's copies are read above, before the order came back; the
     // receivables of an order are written by its own save, which this
     // budget made an order by hand does not run; a room copied takes no
     // text (its rename, walked apart, does)
     {QStringLiteral("MOVIMENTO_M.OBS"), QStringLiteral("MOVIMENTO1_M.DESCRICAO1"), QStringLiteral("CONTASR.CLIENTE"),
      QStringLiteral("X_HIST_AMBIENTE.AMBIENTE"), QStringLiteral("HIST_AMBIENTE.AMBIENTE")}},
    {"TF_Consped",
     storedBudget,
     [](Walker& w, QDialog& f) {
         auto& c = static_cast<sales::consult::TF_Consped&>(f);
         ASSERT_TRUE(c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
         action(f, "AlterarObsFormadePagamento1")->trigger();
         w.type(f, "Memo1");
         ASSERT_TRUE(w.click(f, "BitBtn13"));
         ASSERT_TRUE(w.click(f, "BitBtn5"));
         w.type(f, "Edit3");
         ASSERT_TRUE(w.click(f, "BitBtn3"));
         action(f, "AlterarResponsvelpelaObra1")->trigger();
         ASSERT_TRUE(w.click(f, "Button1"));
         w.typeAll(f, {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6", "DBEdit7", "DBEdit8"});
         ASSERT_TRUE(w.click(f, "BitBtn17")) << w.prompts.shown.join(u'|').toStdString();
     },
     nullptr,
     nullptr,
     // the address reaches the production orders made after it
     {QStringLiteral("MOVENTREGA.ENDERECO")}},
};

// The service-order editors: the order consulted, altered (its item's
// texts, its header and observations), saved; its tombstone text stored.
Driver serviceOrderEditor(const char* window)
{
    return {window, storedServiceOrder, [](Walker& w, QDialog& f) {
                auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
                const auto choose40 = [](QDialog& d) {
                    auto& s = static_cast<operations::serviceorders::TF_Consped_rm&>(d);
                    if (s.search().list().locate(QStringLiteral("CODIGO"), 40))
                        s.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
                    return int(QDialog::Accepted);
                };
                w.forms.scripts.insert(QStringLiteral("TF_Consped_rm"), choose40);
                w.forms.scripts.insert(QStringLiteral("TF_Consped_rmd"), choose40);
                e.BitBtn5Click();
                ASSERT_TRUE(e.loaded()) << w.prompts.shown.join(u'|').toStdString() << " "
                                        << w.forms.opened.join(u'|').toStdString();
                e.BitBtn4Click();
                ASSERT_TRUE(e.tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
                e.BitBtn15Click();
                w.typeAll(f, {"Edit3", "Edit6", "Edit15", "Edit4"});
                // the group's unit, kept from the row
                w.picked("Edit17", QStringLiteral("UN#9"));
                e.BitBtn13Click();
                w.type(f, "Edit2");
                w.type(f, "Edit5", true);
                // the plate of the carrier chosen, typed over
                w.choose(f, "DBLookupComboBox3", QStringLiteral("TRANSLOG"));
                w.type(f, "Edit10");
                w.type(f, "Memo2");
                e.BitBtn2Click();
                ASSERT_FALSE(e.loaded()) << w.prompts.shown.join(u'|').toStdString();
                // the tombstone text of the O.S. consulted again
                e.BitBtn5Click();
                w.type(f, "Memo3");
                e.Button1Click();
            }};
}

// A register of the pattern: "Incluir", the columns a save asks for, the
// boxes typed, "Grava".
Driver registerRow(const char* window, QVariantMap required, std::initializer_list<const char*> boxes)
{
    std::vector<const char*> typed(boxes);
    return {window, nullptr, [required, typed](Walker& w, QDialog& f) {
                auto& reg = static_cast<registers::RegisterForm&>(f);
                reg.buttons().inclui->click();
                ASSERT_TRUE(reg.query().isEditing());
                for (auto it = required.begin(); it != required.end(); ++it)
                    reg.query().setValue(it.key(), it.value());
                for (const char* b : typed)
                    w.type(f, b);
                reg.buttons().grava->click();
                EXPECT_FALSE(reg.query().isEditing()) << w.prompts.shown.join(u'|').toStdString();
            }};
}

// Client 1, account 100: the advances and the manual receivables.
void clientAndAccount(Walker& w)
{
    salesRows(w);
    account(w);
}

const Driver kEditorDrivers[] = {
    serviceOrderEditor("TF_Vendas_rm"),
    serviceOrderEditor("TF_Vendas_rmd"),
    registerRow("TF_Funcionarios", {{"NOME", "WALK"}, {"DTADM", QDate(2026, 1, 5)}}, {"ComboBox1", "ComboBox2"}),
    registerRow("TF_Comprodu", {{"NOME", "WALK"}}, {"ComboBox1"}),
    registerRow("TF_Clientes",
                {{"CLI_TIPO", 1},
                 {"CLI_NOME", "WALK"},
                 {"CLI_CPF", "529.982.247-25"},
                 {"CLI_ENDERECO", "RUA A"},
                 {"CLI_END_COB", "RUA A"},
                 {"CLI_CEP", "88000-000"},
                 {"CLI_CEP_COB", "88000-000"},
                 {"CLI_TELEFONE", "4833330000"}},
                {"Edit1"}),
    {"TF_Lanrea", clientAndAccount,
     [](Walker& w, QDialog& f) {
         w.setText(f, "Edit1", QStringLiteral("1"));
         w.leave(f, "Edit1");
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.choose(f, "DBLookupComboBox1", QStringLiteral("100"));
         w.type(f, "Edit3");
         w.setValue(f, "RealEdit1", 50);
         ASSERT_TRUE(w.click(f, "BitBtn3")) << w.prompts.shown.join(u'|').toStdString();
     }},
    {"TF_Lanrec", clientAndAccount,
     [](Walker& w, QDialog& f) {
         w.setText(f, "Edit1", QStringLiteral("1"));
         w.leave(f, "Edit1");
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.type(f, "Edit3");
         w.setValue(f, "RealEdit1", 50);
         ASSERT_TRUE(w.click(f, "BitBtn5")) << w.prompts.shown.join(u'|').toStdString();
     }},
    {"TF_Destch",
     [](Walker& w) {
         w.exec(
             QStringLiteral("update or insert into CHEQUES (CODIGO, CLIENTE, BANCO, DOCUMENTO, VALOR, DTVEN) values "
                            "(7000, 1, '341', '7000', 10, '2020-01-15')"));
     },
     [](Walker& w, QDialog& f) {
         w.setDate(f, "MaskEdit1", QDate(2020, 1, 15));
         w.setDate(f, "MaskEdit2", QDate(2020, 1, 15));
         w.leave(f, "MaskEdit2");
         w.type(f, "Edit1");
         w.leave(f, "Edit1");
     }},
};

// The parameter editors: "&Alterar", the texts typed, "&Grava".
Driver parameters(const char* window)
{
    return {window, nullptr, [](Walker& w, QDialog& f) {
                ASSERT_TRUE(w.click(f, "bt_alterar"));
                w.typeAll(f, {"edtDOCIE", "edtFRASE", "edtHIST_COB1", "edtHIST_COB2", "edtHIST_COB3", "edtHIST_COB4",
                              "edtTITULO_COB", "edtSKIN"});
                ASSERT_TRUE(w.click(f, "bt_grava")) << w.prompts.shown.join(u'|').toStdString();
            }};
}

const Driver kParameterDrivers[] = {
    parameters("TF_Parametro"),
    parameters("frmConfig"),
    {"frmCentroCustoDados", nullptr,
     [](Walker& w, QDialog& f) {
         w.type(f, "edtDescricao");
         ASSERT_TRUE(w.click(f, "btnSalvar")) << w.prompts.shown.join(u'|').toStdString();
     },
     nullptr,
     // "Adicionar" of the cost centres' list: a new centre of level 1
     [](Walker& w, QWidget* owner) {
         finance::costcentres::Centre c;
         c.nivel = 1;
         finance::costcentres::TfrmCentroCustoDados d(w.test.db(), c, true, owner);
         kit::ui::execModal(d);
     }},
};

const Driver kDrivers[] = {
    agenda("TF_Medicao"),
    agenda("TF_Medicao_01"),
    agenda("TF_Medicaor_01"),
    commissionPayment("TF_Pgvende", "FUNCIONARIOS"),
    commissionPayment("TF_Pgarqui", "ARQUITETO"),
    manualPosting("TF_Lancre", true),
    manualPosting("TF_Landeb", false),
};

// The records of a run, as the box table's conditions read them.
struct Records {
    const char* name;
    const char* change;
};
const Records kRecords[] = {
    {"Default", nullptr},
    {"Firm19", "update EMPRESA set CNPJ = '90.000.019/0001-19'"},
    {"PrintModel7", "update PARAM set N_DIAS_LIM = 7"},
};

bool isWorkTable(const QString& table)
{
    return table.startsWith(QLatin1String("X_"));
}

}  // namespace

class BoxSaveWalk : public BoxSaveWalkTest {
protected:
    // The column holds the text whole: equal to it, or (a memo of notes
    // appended to) holding it.
    bool holds(const QString& table, const QString& column, const QString& text, bool memo)
    {
        const QString where =
            memo ? QStringLiteral("%1 containing :v") : QStringLiteral("%1 = cast(:v as varchar(4000))");
        return scalar(QStringLiteral("select count(*) from %1 where ").arg(table) + where.arg(column), {{"v", text}})
                   .toInt() > 0;
    }
    // A value a picker gave holds in the row the save wrote: one that also
    // holds, in another column, a box typed in the same window (the picked
    // values stand in other rows too: the catalogue's, the row altered).
    bool pickedInRowSaved(const Walker& w, const char* window, const QString& table, const QString& column,
                          const QString& text)
    {
        QStringList typedThere;
        QVariantMap params{{"v", text}};
        for (auto it = w.typed.cbegin(); it != w.typed.cend(); ++it) {
            if (w.pickedBoxes.contains(it.key()))
                continue;
            for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
                if (QLatin1String(c->window) != QLatin1String(window) || QLatin1String(c->box) != it.key() ||
                    QLatin1String(c->table) != table || !kit::ui::boxColumnHolds(db(), *c))
                    continue;
                const QString p = QStringLiteral("t%1").arg(params.size());
                const QString other = QLatin1String(c->column);
                typedThere << (isMemo(table, other) ? QStringLiteral("%1 containing :%2")
                                                    : QStringLiteral("%1 = cast(:%2 as varchar(4000))"))
                                  .arg(other, p);
                params.insert(p, it.value());
            }
        }
        if (typedThere.isEmpty()) {
            ADD_FAILURE() << window << ": no box typed in " << table.toStdString() << " tells the row that "
                          << column.toStdString() << " was picked into";
            return false;
        }
        return scalar(QStringLiteral("select count(*) from %1 where %2 = cast(:v as varchar(4000)) and (%3)")
                          .arg(table, column, typedThere.join(QStringLiteral(" or "))),
                      params)
                   .toInt() > 0;
    }
    bool isMemo(const QString& table, const QString& column)
    {
        return scalar(QStringLiteral("select f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                                     "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                     "where rf.RDB$RELATION_NAME = :t and rf.RDB$FIELD_NAME = :c"),
                      {{"t", table}, {"c", column}})
                   .toInt() == 261;
    }
};

TEST_P(BoxSaveWalk, WhatIsTypedIsReadBackWholeFromEveryColumn)
{
    const Records* records = nullptr;
    for (const Records& r : kRecords)
        if (QLatin1String(r.name) == QLatin1String(GetParam()))
            records = &r;
    ASSERT_NE(records, nullptr);
    if (records->change)
        exec(QString::fromLatin1(records->change));
    // A master holding every right but the consultation without values
    // (184), which leaves the documents' commands off.
    QString libera(198, u'S');
    libera[183] = u'N';
    Walker::startRun();
    apptest::EveryWindow everyWindow(db(), libera);
    walk = &everyWindow;
    QStringList faults;
    QSet<QString> reached;  // window.box
    int windows = 0;
    std::vector<const Driver*> drivers;
    for (const Driver& d : kDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kMoreDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kDocumentDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kEditorDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kParameterDrivers)
        drivers.push_back(&d);
    std::vector<Driver> areas;
    for (auto more : {financeDrivers, operationsDrivers, purchasingDrivers, salesDrivers})
        for (Driver& d : more())
            areas.push_back(std::move(d));
    for (const Driver& d : areas)
        drivers.push_back(&d);
    for (const Driver* dp : drivers) {
        const Driver& d = *dp;
        Walker w(*this, QLatin1String(d.window));
        if (d.before)
            d.before(w);
        bool opened = false;
        // The work tables are read while the window stands, the stored
        // columns once it is closed (what its transaction committed).
        const auto readBack = [&](bool workTables) {
            for (auto it = w.typed.cbegin(); it != w.typed.cend(); ++it) {
                const QString box = it.key();
                reached << QLatin1String(d.window) + u'.' + box;
                for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
                    if (QLatin1String(c->window) != QLatin1String(d.window) || QLatin1String(c->box) != box ||
                        !kit::ui::boxColumnHolds(db(), *c))
                        continue;
                    const QString table = QLatin1String(c->table), column = QLatin1String(c->column);
                    if (isWorkTable(table) != workTables || d.notHere.contains(table + u'.' + column))
                        continue;
                    if (workTables && scalar(QStringLiteral("select count(*) from ") + table).toInt() == 0)
                        continue;
                    if (w.pickedBoxes.contains(box) ? !pickedInRowSaved(w, d.window, table, column, it.value())
                                                    : !holds(table, column, it.value(), isMemo(table, column)))
                        faults << QLatin1String(d.window) + u'.' + box +
                                      QStringLiteral(" (%1 characters): ").arg(it.value().size()) + table + u'.' +
                                      column + QStringLiteral(" does not hold it whole") +
                                      (w.prompts.shown.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" [") + w.prompts.shown.join(u'|') + u']');
                }
            }
        };
        const auto check = [&](QDialog& form) {
            opened = true;
            ++windows;
            kit::ui::Prompts* prompts = kit::ui::installPrompts(&w.prompts);
            kit::ui::ModalHandler* modals = kit::ui::installModalHandler(&w.forms);
            d.save(w, form);
            readBack(true);
            kit::ui::installModalHandler(modals);
            kit::ui::installPrompts(prompts);
        };
        const int notOpened = int(everyWindow.notOpened().size());
        if (d.open)
            everyWindow.openWith(
                QLatin1String(d.window), [&] { d.open(w, &everyWindow.mainWindow()); },
                [&](const QString&, QDialog& form) { check(form); });
        else
            everyWindow.open(QLatin1String(d.opens ? d.opens : d.window),
                             [&](const QString&, QDialog& form) { check(form); });
        if (!opened)
            faults << QLatin1String(d.window) + QStringLiteral(": the window did not open ") +
                          everyWindow.notOpened().mid(notOpened).join(u'|');
        else if (everyWindow.notOpened().size() > notOpened)
            // the driver stopped on an error the window did not catch
            faults << QLatin1String(d.window) + QStringLiteral(": ") +
                          everyWindow.notOpened().mid(notOpened).join(u'|');
        else
            readBack(false);
    }
    // every row of the table holding now is reached
    QStringList notReached;
    for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
        const QString where = QLatin1String(c->window) + u'.' + QLatin1String(c->box);
        if (!reached.contains(where) && kit::ui::boxColumnHolds(db(), *c))
            notReached << where;
    }
    notReached.removeDuplicates();
    RecordProperty("windows", windows);
    RecordProperty("boxes", int(reached.size()));
    EXPECT_EQ(faults, QStringList{}) << faults.join(u'\n').toStdString();
    EXPECT_EQ(notReached, QStringList{}) << "boxes no driver reaches:\n" << notReached.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Records, BoxSaveWalk, ::testing::Values("Default", "Firm19", "PrintModel7"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace boxsavewalk
