#include "../FinanceFixture.h"

#include "finance/manualrec/ManualReceivable.h"
#include "finance/manualrec/U_Lanrec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Lanrec.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace financetest {

using namespace finance::manualrec;

class ManualReceivableTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        client(1, "ANA", "529.982.247-25");
        client(2, "BRUNO", "111.444.777-35");
        insert("MOVIMENTO", {{"CODIGO", 700}, {"TIPO", "2"}, {"CODCLI", "1"}, {"NOMCLI", "ANA"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'N');
        ctx.master = false;
    }
    void client(int code, const char* name, const char* cpf)
    {
        insert("CLIENTES", {{"CLI_NUMERO", code},
                            {"CLI_TIPO", 1},
                            {"CLI_NOME", name},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", cpf}});
    }
    // A receivable row as it stands in CONTASR.
    void row(int codigo, int cVenda, int cliente, const char* nome, double pa, double pg = 0, int sequ = 0,
             const char* tipo = "0")
    {
        insert("CONTASR", {{"CODIGO", codigo},
                           {"C_VENDA", cVenda},
                           {"C_CLIENTE", cliente},
                           {"CLIENTE", nome},
                           {"DTLAN", QDate(2026, 11, 1)},
                           {"DTVEN", QDate(2026, 12, 1)},
                           {"VALOR_PA", pa},
                           {"VALOR_PG", pg},
                           {"HIST_PGTO", "0"},
                           {"CONTABIL", "ANTIGO"},
                           {"SEQU", sequ},
                           {"TIPO", tipo}});
    }
    // The user clicks the row of `codigo` in the list.
    // A click on the row of `codigo`, as the user makes it.
    void select(TF_Lanrec& f, int codigo)
    {
        ASSERT_TRUE(f.Qy_Contasr().locate("CODIGO", codigo));
        f.show();
        QAbstractItemView& grid = *f.ui->EvDBGrid3D1;
        const QPointF at = grid.visualRect(grid.currentIndex()).center();
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &e);
        }
    }
    registers::Context ctx;
};

TEST_F(ManualReceivableTest, ANewEntryIsAnOpenManualRowOfTheClient)
{
    TF_Lanrec f(nullptr, ctx);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->RealEdit1->isEnabled());
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    EXPECT_EQ(f.ui->Label3->text(), "ANA");
    ASSERT_TRUE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());  // the client has no rows yet
    f.BitBtn1Click();
    EXPECT_EQ(f.cadastroModo(), "1");
    EXPECT_TRUE(f.ui->SpeedButton1->isEnabled());
    f.ui->MaskEdit1->setDate(QDate(2026, 12, 10));
    f.ui->MaskEdit2->setDate(QDate(2027, 1, 10));
    f.ui->RealEdit1->setMoney(Money::fromCents(150050));
    f.ui->Edit3->setText("Conserto de pia");  // kept as typed
    f.BitBtn5Click();
    EXPECT_EQ(f.cadastroModo(), "");
    EXPECT_FALSE(f.ui->SpeedButton1->isEnabled());
    EXPECT_EQ(count("CONTASR",
                    "C_VENDA = 0 and C_CLIENTE = 1 and CLIENTE = 'ANA' and DTLAN = '2026-12-10' and "
                    "DTVEN = '2027-01-10' and VALOR_PA = 1500.50 and VALOR_PG = 0 and HIST_PGTO = '0' and "
                    "SEQU = 0 and TIPO = '0' and CONTABIL = 'Conserto de pia'"),
              1);
    EXPECT_TRUE(scalar("select TEXTO from ARQLOG")
                    .toString()
                    .contains(" - INCLUSÃO DE CONTAS A RECEBER, MANUALMENTE =  - DATA = 10/12/2026 - CLIENTE = 1-ANA "
                              "- VENCIMENTO 10/01/2027 - VALOR R$ 1.500,50."));
    EXPECT_EQ(f.Qy_Contasr().recordCount(), 1);
}

// A missing client or amount is told and the entry stays as typed: the
// dates, order and note are completed, not typed again.
TEST_F(ManualReceivableTest, AnEntryWithoutClientOrValueKeepsWhatWasTypedAndWritesNothing)
{
    struct Case {
        const char* client;
        qint64 cents;
        QString message;
    };
    for (const Case& c : {Case{"", 1000, kClienteNaoInformado}, Case{"1", 0, kValorInvalido}}) {
        SCOPED_TRACE(c.message.toStdString());
        TF_Lanrec f(nullptr, ctx);
        f.ui->Edit1->setText("1");
        f.Edit1Exit();
        f.BitBtn1Click();
        f.ui->Edit1->setText(c.client);
        f.ui->MaskEdit2->setDate(QDate(2027, 1, 10));
        f.ui->Edit3->setText("Conserto de pia");
        f.ui->RealEdit1->setMoney(Money::fromCents(c.cents));
        prompts->expectInformation(c.message);
        f.BitBtn5Click();
        EXPECT_EQ(f.cadastroModo(), "1");
        EXPECT_TRUE(f.ui->BitBtn5->isEnabled());
        EXPECT_EQ(f.ui->MaskEdit2->date(), QDate(2027, 1, 10));
        EXPECT_EQ(f.ui->Edit3->text(), "Conserto de pia");
        EXPECT_EQ(count("CONTASR"), 0);

        f.ui->Edit1->setText("1");
        f.ui->RealEdit1->setMoney(Money(10));
        f.BitBtn5Click();
        EXPECT_EQ(f.cadastroModo(), "");
        EXPECT_EQ(
            count("CONTASR", "DTVEN = '2027-01-10' and CONTABIL = 'Conserto de pia' and VALOR_PA = :v", {{"v", 10.0}}),
            1);
        exec("delete from CONTASR");
    }
}

TEST_F(ManualReceivableTest, ANegativeValueIsACreditAndAnUnknownClientIsRefused)
{
    Entry e{.clientText = "9",
            .clientName = "ANA",
            .dtlan = QDate(2026, 12, 1),
            .dtven = QDate(2026, 12, 1),
            .value = Money(-10)};
    prompts->expectInformation(kClienteNaoEncontrado);
    EXPECT_EQ(save(ctx, nullptr, e), Result::Refused);
    e.clientText = "1";
    EXPECT_EQ(save(ctx, nullptr, e), Result::Saved);
    EXPECT_EQ(count("CONTASR", "VALOR_PA = -10 and CONTABIL is null"), 1);
}

TEST_F(ManualReceivableTest, ARowWithMoneyReceivedIsNeitherChangedNorDeleted)
{
    row(1, 0, 1, "ANA", 300, 100);
    ctx.master = true;
    TF_Lanrec f(nullptr, ctx);
    select(f, 1);
    prompts->expectInformation(kRecebidoNaoAltera);
    f.BitBtn2Click();
    EXPECT_EQ(f.cadastroModo(), "");
    prompts->expectConfirm(kConfirmaExclusao, true);
    prompts->expectInformation(kRecebidoNaoExclui);
    f.BitBtn3Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 1 and VALOR_PA = 300"), 1);
    EXPECT_EQ(count("ARQLOG"), 0);
}

// A row closed with a discount alone holds no money received, yet it is
// settled: a change would write it open again and the debt would come back.
TEST_F(ManualReceivableTest, ARowSettledByADiscountIsNotOpenedAgainByAChange)
{
    row(1, 0, 1, "ANA", 300);
    exec("update CONTASR set HIST_PGTO = '1', CARTORIO = 300 where CODIGO = 1");
    row(2, 0, 1, "ANA", 200);
    TF_Lanrec f(nullptr, ctx);
    select(f, 1);
    prompts->expectInformation(kRecebidoNaoAltera);
    f.BitBtn2Click();
    EXPECT_EQ(f.cadastroModo(), "");

    // Settled by another seat while the change was typed.
    select(f, 2);
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    exec("update CONTASR set HIST_PGTO = '1', CARTORIO = 200 where CODIGO = 2");
    f.ui->RealEdit1->setMoney(Money(250));
    prompts->expectInformation(kRecebidoNaoAltera);
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "HIST_PGTO = '1' and VALOR_PA = CARTORIO"), 2);
    EXPECT_EQ(count("ARQLOG"), 0);
}

// A protested title leaves the protest only by a master's hand in the
// collection screen: a change of its due date keeps it protested, also
// when the protest came from another seat while the change was typed.
TEST_F(ManualReceivableTest, AChangeKeepsAProtest)
{
    for (const bool meanwhile : {false, true}) {
        SCOPED_TRACE(meanwhile ? "protested while typing" : "protested before");
        exec("delete from CONTASR");
        row(1, 0, 1, "ANA", 300);
        if (!meanwhile)
            exec("update CONTASR set HIST_PGTO = '3' where CODIGO = 1");
        TF_Lanrec f(nullptr, ctx);
        select(f, 1);
        f.BitBtn2Click();
        ASSERT_EQ(f.cadastroModo(), "2");
        if (meanwhile)
            exec("update CONTASR set HIST_PGTO = '3' where CODIGO = 1");
        f.ui->MaskEdit2->setDate(QDate(2027, 2, 10));
        f.BitBtn5Click();
        EXPECT_EQ(count("CONTASR", "CODIGO = 1 and DTVEN = '2027-02-10' and HIST_PGTO = '3'"), 1);
    }
}

TEST_F(ManualReceivableTest, AnOrdersRowIsDeletedByNobodyAndChangedByAMasterOnly)
{
    row(1, 700, 1, "ANA", 500, 0, 3, "0");
    for (bool master : {false, true}) {
        ctx.master = master;
        TF_Lanrec f(nullptr, ctx);
        f.ui->Edit1->setText("1");
        f.Edit1Exit();
        select(f, 1);
        prompts->expectInformation(kLancamentosRelacionados);
        f.BitBtn3Click();
        EXPECT_EQ(count("CONTASR", "CODIGO = 1"), 1);
        if (!master)
            prompts->expectInformation(kLancamentosRelacionados);
        f.BitBtn2Click();
        EXPECT_EQ(f.cadastroModo(), master ? "2" : "");
        if (!master)
            continue;
        f.ui->RealEdit1->setMoney(Money(550));
        f.ui->Edit3->clear();  // an emptied note keeps the row's own
        f.BitBtn5Click();
    }
    EXPECT_EQ(count("CONTASR",
                    "CODIGO = 1 and C_VENDA = 700 and VALOR_PA = 550 and SEQU = 3 and TIPO = '0' and "
                    "CONTABIL = 'ANTIGO'"),
              1);
}

// The boxes are the user's until a row is clicked: neither the opening nor
// the list of every row read again after the box is emptied fills them.
TEST_F(ManualReceivableTest, OnlyAClickedRowFillsTheBoxes)
{
    row(1, 0, 2, "BRUNO", 80);
    TF_Lanrec f(nullptr, ctx);
    ASSERT_EQ(f.Qy_Contasr().recordCount(), 1);
    EXPECT_EQ(f.ui->Edit1->text(), "");
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(0));
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    f.ui->Edit1->clear();
    f.Edit1Exit();
    ASSERT_EQ(f.Qy_Contasr().recordCount(), 1);
    EXPECT_EQ(f.ui->Edit1->text(), "");
    EXPECT_EQ(f.ui->Label3->text(), "");
    select(f, 1);
    EXPECT_EQ(f.ui->Edit1->text(), "2");
    EXPECT_EQ(f.ui->Label3->text(), "BRUNO");
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(80));
}

TEST_F(ManualReceivableTest, AManualRowIsChangedAndDeleted)
{
    row(1, 0, 1, "ANA", 300);
    row(2, 0, 2, "BRUNO", 80);
    TF_Lanrec f(nullptr, ctx);
    // The list of every manual row: each selected row shows its own client.
    select(f, 1);
    EXPECT_EQ(f.ui->Label3->text(), "ANA");
    select(f, 2);
    EXPECT_EQ(f.ui->Edit1->text(), "2");
    EXPECT_EQ(f.ui->Label3->text(), "BRUNO");
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(80));
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    f.ui->RealEdit1->setMoney(Money(90));
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 2 and C_CLIENTE = 2 and CLIENTE = 'BRUNO' and VALOR_PA = 90"), 1);
    select(f, 1);
    prompts->expectConfirm(kConfirmaExclusao, false);
    f.BitBtn3Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 1"), 1);
    prompts->expectConfirm(kConfirmaExclusao, true);
    f.BitBtn3Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 1"), 0);
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'EXCLUSÃO DE CONTAS A RECEBER, MANUALMENTE'"), 1);
    EXPECT_EQ(f.Qy_Contasr().recordCount(), 1);
}

// "DATA LANÇAMENTO" stays live while a row is only shown: the entry date
// typed there is the row's once "&Alterar", "&Gravar" follow.
TEST_F(ManualReceivableTest, AnEntryDateTypedWhileBrowsingIsSavedByTheChange)
{
    row(1, 0, 1, "ANA", 300);
    TF_Lanrec f(nullptr, ctx);
    select(f, 1);
    ASSERT_TRUE(f.ui->MaskEdit1->isEnabled());
    f.ui->MaskEdit1->setDate(QDate(2026, 11, 20));
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate(2026, 11, 20));
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 1 and DTLAN = '2026-11-20' and VALOR_PA = 300"), 1);
}

TEST_F(ManualReceivableTest, MoneyReceivedByAnotherSeatWhileTypingStopsTheChange)
{
    row(1, 0, 1, "ANA", 300);
    TF_Lanrec f(nullptr, ctx);
    select(f, 1);
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    const auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        tr.start();
        kit::db::execute(tr, "update CONTASR set VALOR_PG = 300, HIST_PGTO = '1' where CODIGO = 1");
        tr.commit();
    }
    f.ui->RealEdit1->setMoney(Money(10));
    prompts->expectInformation(kRecebidoNaoAltera);
    f.BitBtn5Click();
    EXPECT_EQ(f.cadastroModo(), "2");  // the entry stays as typed
    EXPECT_EQ(count("CONTASR", "CODIGO = 1 and VALOR_PA = 300 and VALOR_PG = 300 and HIST_PGTO = '1'"), 1);
    EXPECT_EQ(count("ARQLOG"), 0);
}

// "&Alterar" open on a row another seat changes meanwhile: "&Gravar" writes
// only the boxes changed here, over the row as read. Another seat's change
// to another column stays; one to the value changed here refuses the save,
// keeping that seat's value and the boxes as typed.
class ManualReceivableTwoSeats : public ManualReceivableTest {};

TEST_F(ManualReceivableTwoSeats, AChangeKeepsWhatAnotherSeatChangedMeanwhile)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        bool refused;
        const char* stored;  // VALOR_PA/DTVEN after "&Gravar"
    };
    const Case cases[] = {
        {"another column", "update CONTASR set DTVEN = '2026-12-20'", false, "90/2026-12-20"},
        {"the same column", "update CONTASR set VALOR_PA = 70", true, "70/2026-12-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASR");
        row(1, 0, 1, "ANA", 300);
        TF_Lanrec f(nullptr, ctx);
        select(f, 1);
        f.BitBtn2Click();
        ASSERT_EQ(f.cadastroModo(), "2");
        f.ui->RealEdit1->setMoney(Money(90));
        {
            const auto other = openAnother();
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QString::fromLatin1(c.elsewhere));
            tr.commit();
        }
        if (c.refused)
            prompts->expectInformation(kErroGravacao + u'\n' + kit::db::kRowChangedText);
        f.BitBtn5Click();
        EXPECT_EQ(scalar("select cast(VALOR_PA as integer) || '/' || DTVEN from CONTASR").toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(f.cadastroModo(), c.refused ? "2" : "");
        if (c.refused) {
            EXPECT_EQ(f.ui->RealEdit1->money(), Money(90));
        }
    }
}

TEST_F(ManualReceivableTest, ABadBoxStopsTheSaveAndKeepsTheEntry)
{
    TF_Lanrec f(nullptr, ctx);
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    f.BitBtn1Click();
    f.ui->Edit2->setText("12A");
    f.ui->RealEdit1->setMoney(Money(10));
    prompts->expectInformation("Número de pedido inválido!");
    f.BitBtn5Click();
    EXPECT_EQ(f.cadastroModo(), "1");
    EXPECT_EQ(count("CONTASR"), 0);
}

TEST_F(ManualReceivableTest, AUserHeldToTodayEntersToday)
{
    ctx.libera[133] = u'S';
    TF_Lanrec f(nullptr, ctx);
    EXPECT_FALSE(f.ui->MaskEdit1->isEnabled());
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    f.BitBtn1Click();
    f.ui->RealEdit1->setMoney(Money(10));
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "DTLAN = :d", {{"d", QDate::currentDate()}}), 1);
}

// A double click on the client search's text box closes it and hands back
// its current row, as one on its grid does.
TEST_F(ManualReceivableTest, ADoubleClickOnTheSearchBoxChoosesTheClientFound)
{
    TF_Lanrec f(nullptr, ctx);
    f.BitBtn1Click();
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqclira", [](QDialog& d) {
        auto& s = static_cast<registers::SearchDialog&>(d);
        s.searchBox()->setText("bru");
        Q_EMIT s.searchBox()->textEdited("bru");
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(s.searchBox(), &twice);
        EXPECT_FALSE(d.isVisible());
    });
    f.SpeedButton1Click();
    EXPECT_EQ(f.ui->Edit1->text(), "2");
    EXPECT_EQ(f.ui->Label3->text(), "BRUNO");
}

// While an entry is typed the list is off, and "&Gravar" writes the row
// "&Alterar" opened even after the client box listed another client's rows.
TEST_F(ManualReceivableTest, TheListIsOffWhileAnEntryIsTypedAndTheRowAlteredIsKept)
{
    row(1, 0, 1, "ANA", 300);
    row(2, 0, 2, "BRUNO", 80);
    TF_Lanrec f(nullptr, ctx);
    select(f, 2);
    f.BitBtn2Click();
    EXPECT_FALSE(f.ui->EvDBGrid3D1->isEnabled());
    EXPECT_TRUE(f.ui->Edit1->isEnabled());
    f.ui->Edit1->setText("1");
    f.Edit1Exit();  // ANA's rows listed, on her last one
    ASSERT_EQ(f.Qy_Contasr().value("CODIGO").toInt(), 1);
    f.ui->RealEdit1->setMoney(Money(95));
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 2 and C_CLIENTE = 1 and VALOR_PA = 95"), 1);
    EXPECT_EQ(count("CONTASR", "CODIGO = 1 and VALOR_PA = 300"), 1);
    EXPECT_TRUE(f.ui->EvDBGrid3D1->isEnabled());
    f.BitBtn1Click();
    EXPECT_FALSE(f.ui->EvDBGrid3D1->isEnabled());
    f.BitBtn4Click();
    EXPECT_TRUE(f.ui->EvDBGrid3D1->isEnabled());
}

}  // namespace financetest

namespace financetest {

// After "&Gravar" the boxes show the row as stored, as a second window
// brought to it by a click shows it: a "HISTÓRICO" erased keeps the row's
// note, and the box shows it again.
TEST_F(ManualReceivableTest, AfterGravarTheBoxesShowTheRowAsStored)
{
    row(1, 0, 1, "ANA", 300);
    row(2, 0, 2, "BRUNO", 80);
    TF_Lanrec f(nullptr, ctx);
    select(f, 2);
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    f.ui->Edit3->clear();
    f.ui->RealEdit1->setMoney(Money(90));
    f.BitBtn5Click();
    ASSERT_TRUE(f.cadastroModo().isEmpty());
    EXPECT_EQ(scalar("select CONTABIL from CONTASR where CODIGO = 2").toString(), "ANTIGO");
    EXPECT_EQ(count("CONTASR", "CODIGO = 2 and VALOR_PA = 90"), 1);
    ASSERT_EQ(f.Qy_Contasr().field("CODIGO").asInt(), 2);

    TF_Lanrec fresh(nullptr, ctx);
    select(fresh, 2);
    for (const char* name : {"Edit1", "Label3", "MaskEdit1", "MaskEdit2", "Edit2", "Edit3", "RealEdit1"}) {
        const auto shown = [name](QDialog& w) {
            if (auto* e = w.findChild<QLineEdit*>(QLatin1String(name)))
                return e->text();
            if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
                return l->text();
            return QStringLiteral("(none)");
        };
        EXPECT_EQ(shown(f), shown(fresh)) << name;
    }
    EXPECT_EQ(f.ui->Edit3->text(), "ANTIGO");
}

}  // namespace financetest

namespace financetest {

// The client box left lists the client's rows on his last one, and the boxes
// show that row, as a click on it does: never a row of the list left behind.
// A list left with no row (the only row deleted) blanks them.
TEST_F(ManualReceivableTest, TheBoxesFollowTheListOfTheClientTyped)
{
    row(1, 0, 1, "ANA", 300);
    row(2, 0, 2, "BRUNO", 80);
    exec("update CONTASR set CONTABIL = 'NOVO', DTVEN = '2026-12-20' where CODIGO = 2");
    TF_Lanrec f(nullptr, ctx);
    select(f, 1);
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(300));
    f.ui->Edit1->setText("2");
    f.Edit1Exit();
    ASSERT_EQ(f.Qy_Contasr().field("CODIGO").asInt(), 2);
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(80));
    EXPECT_EQ(f.ui->Edit3->text(), "NOVO");
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate(2026, 12, 20));
    EXPECT_EQ(f.ui->Label3->text(), "BRUNO");

    // BRUNO's only row deleted: nothing of it stays in the boxes
    select(f, 2);
    prompts->expectConfirm(kConfirmaExclusao, true);
    f.BitBtn3Click();
    ASSERT_EQ(count("CONTASR", "CODIGO = 2"), 0);
    ASSERT_TRUE(f.Qy_Contasr().isEmpty());
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(0));
    EXPECT_EQ(f.ui->Edit3->text(), "");
    EXPECT_EQ(f.ui->Edit2->text(), "");
    EXPECT_EQ(f.ui->Edit1->text(), "2") << "the client listed stays chosen";
}

// "&Incluir" empties the boxes over the row shown; "&Cancelar" of that entry
// shows the row again, as a click on it shows it. Boxes that stood for no row
// (the list of every client's rows as it opens) stay so.
TEST_F(ManualReceivableTest, AnEntryAbandonedShowsTheRowItBeganOver)
{
    row(1, 0, 1, "ANA", 300);
    row(2, 0, 1, "ANA", 80);
    TF_Lanrec f(nullptr, ctx);
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    select(f, 1);
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(300));
    f.BitBtn1Click();
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(0));
    f.BitBtn4Click();
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(300));
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate(2026, 11, 1));
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate(2026, 12, 1));
    EXPECT_EQ(f.ui->Edit3->text(), "ANTIGO");
    EXPECT_EQ(f.ui->Edit1->text(), "1");

    TF_Lanrec opened(nullptr, ctx);
    opened.ui->Edit1->setText("1");
    opened.Edit1Exit();
    opened.ui->Edit1->clear();
    opened.Edit1Exit();
    opened.BitBtn1Click();
    opened.BitBtn4Click();
    EXPECT_EQ(opened.ui->RealEdit1->money(), Money(0)) << "no row was shown before the entry";
    EXPECT_EQ(opened.ui->Edit3->text(), "");
}

// A change cancelled leaves the row as stored, and the next "&Alterar"
// brings back nothing typed in it.
TEST_F(ManualReceivableTest, AChangeCancelledIsNotBroughtBackByTheNextAlterar)
{
    row(1, 0, 1, "ANA", 300);
    TF_Lanrec f(nullptr, ctx);
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    select(f, 1);
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    f.ui->RealEdit1->setMoney(Money(150));
    f.ui->Edit3->setText("CANCELADO");
    f.BitBtn4Click();
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(300));
    EXPECT_EQ(f.ui->Edit3->text(), "ANTIGO");
    f.BitBtn2Click();
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(300));
    EXPECT_EQ(f.ui->Edit3->text(), "ANTIGO");
    f.ui->Edit2->setText("0");
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 1 and VALOR_PA = 300 and CONTABIL = 'ANTIGO'"), 1);
}

// An entry begun over no row, whose client typed during it listed that
// client's rows: "&Cancelar" shows the row the list stands on as stored,
// and the next "&Alterar" and "&Gravar" keep it so.
TEST_F(ManualReceivableTest, AnEntryCancelledAfterItsClientsRowsWereListedLeavesThatClientsLastRowAsStored)
{
    row(1, 0, 1, "ANA", 300);
    row(2, 0, 1, "ANA", 80);
    TF_Lanrec f(nullptr, ctx);
    f.Edit1Exit();  // "CLIENTE:" left empty
    f.BitBtn1Click();
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    f.ui->RealEdit1->setMoney(Money(999));
    f.ui->Edit3->setText("ENTRADA ABANDONADA");
    f.BitBtn4Click();
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(80));
    EXPECT_EQ(f.ui->Edit3->text(), "ANTIGO");
    f.BitBtn2Click();
    ASSERT_EQ(f.cadastroModo(), "2");
    f.BitBtn5Click();
    EXPECT_EQ(count("CONTASR", "CODIGO = 2 and VALOR_PA = 80 and CONTABIL = 'ANTIGO'"), 1);
}

}  // namespace financetest
