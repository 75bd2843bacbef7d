// "Gravar" on the sales form: an item typed and confirmed, the document
// saved, the rows stored and the form showing the saved document; a refusal
// leaves the form in edit.
#include "SalesSaveFixture.h"

#include "sales/consult/ConsultActions.h"
#include "sales/discount/ItemPercent.h"
#include "sales/discount/VendasDiscount.h"
#include "sales/load/DocumentLoader.h"
#include "sales/load/JoinPanel.h"
#include "sales/load/VendasLoad.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/Majoration.h"
#include "sales/save/SaveChecks.h"
#include "sales/save/VendasSave.h"
#include "sales/tools/JobSites.h"
#include "sales/tools/LineDiscount.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/PlanRedo.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/RoomTools.h"
#include "sales/tools/VendasGridTools.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasSiteTools.h"
#include "sales/tools/VendasTools.h"
#include "shell/FormRegistry.h"
#include "ui_MaterialPanel.h"
#include "ui_RoomCopyPanel.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/DbGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

using namespace sales;
using namespace sales::save;
using namespace salessavetest;

namespace {

class VendasSaveFormTest : public SalesSaveTest {
protected:
    // A new budget of one granite kitchen piece, saved through the form:
    // its code (0 when the save did not store it).
    int savedKitchenBudget(TF_Vendas& f)
    {
        startNew();
        include(salesformtest::kGranito);
        measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
        f.BitBtn13Click();
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        return f.ui->Edit1->text().toInt();
    }
};

// What the save's progress panel showed, as it was painted: Label41, Label44
// (when shown) and Label86 at each paint, a repeated picture once; and
// whether Timer2 still ran when it went away.
struct SaveProgressWatch : QObject {
    TF_Vendas& f;
    QStringList painted;
    bool shown = false;
    bool timerAtHide = false;
    explicit SaveProgressWatch(TF_Vendas& form) : f(form) { f.ui->Panel10->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            shown = true;
        if (e->type() == QEvent::Paint) {
            const QString picture = f.ui->Label41->text() + u'|' +
                                    (f.ui->Label44->isVisible() ? f.ui->Label44->text() : QString()) + u'|' +
                                    f.ui->Label86->text();
            if (painted.isEmpty() || painted.back() != picture)
                painted << picture;
        }
        if (e->type() == QEvent::Hide && shown)
            timerAtHide = gridToolsOf(f)->Timer2.isActive();
        return false;
    }
};

// What the form shows of a document: each text box's text, each tick,
// each list's choice, each label's text, whether each can be used and is
// shown, whether each menu command can be used, and each grid's rows, cell
// by cell as shown, with the row it stands on (the item grid, the plan).
QMap<QString, QString> shownOn(const TF_Vendas& f)
{
    QMap<QString, QString> out;
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // Hidden, a widget says so, and a box what it holds; whether a
        // caption or a box nobody sees can be used is nothing shown.
        const bool visible = w->isVisibleTo(&f);
        QString shown;
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            shown = e->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
            shown = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            shown = c->currentText();
        else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
            shown = m->toPlainText();
        else if (const auto* l = qobject_cast<const QLabel*>(w); l && visible)
            shown = l->text();
        else if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QFrame*>(w))
            continue;
        if (!visible)
            out.insert(name, shown + QStringLiteral(" (hidden)"));
        else
            out.insert(name, shown + (w->isEnabled() ? QString() : QStringLiteral(" (off)")));
    }
    for (const QAction* a : f.findChildren<QAction*>()) {
        if (!a->objectName().isEmpty() && !a->isSeparator())
            out.insert(QStringLiteral("menu ") + a->objectName(), a->isEnabled() ? QStringLiteral("on") : "off");
    }
    // The grids: a hidden one over the document's own items or plan shows
    // them as they stand when its panel opens; any other hidden one reads
    // its rows again when its panel opens (the join's lists).
    const QList<const kit::db::DataSet*> document{&f.tMovitemp, &f.tParcetemp, &f.tMpgto};
    for (const kit::ui::DbGrid* g : f.findChildren<kit::ui::DbGrid*>()) {
        kit::db::DataSetModel* model = g->dataSetModel();
        const QString name = QStringLiteral("grid ") + g->objectName();
        if (g->objectName().isEmpty() || !model)
            continue;
        const kit::db::DataSet* ds = model->dataSet();
        if (!g->isVisibleTo(&f) && !document.contains(ds)) {
            out.insert(name, QStringLiteral("(hidden)"));
            continue;
        }
        if (!ds->isActive()) {
            out.insert(name, QStringLiteral("(closed)"));
            continue;
        }
        // every row, also those the grid has not scrolled down to yet
        while (model->canFetchMore({}))
            model->fetchMore({});
        out.insert(name + QStringLiteral(" rows"), QString::number(model->rowCount()));
        out.insert(name + QStringLiteral(" current row"), QString::number(ds->recNo()));
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            // the item's own number in the user's work rows, which every
            // load of a document numbers anew (two loads of one document
            // show it differently)
            for (int column = 0; column < model->columnCount(); ++column)
                if (model->columns().value(column).field != QLatin1String("COD1"))
                    cells << model->displayText(model->dataRow(row), column);
            out.insert(name + QStringLiteral(" row ") + QString::number(row), cells.join(QStringLiteral(" | ")));
        }
    }
    return out;
}

// What differs between two pictures of the form, whichever of them shows it.
QStringList differing(const QMap<QString, QString>& a, const QMap<QString, QString>& b)
{
    QStringList out;
    const auto missing = QStringLiteral("(not there)");
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key(), missing) != it.value())
            out << it.key() + QStringLiteral(": \"") + it.value() + QStringLiteral("\" for \"") +
                       b.value(it.key(), missing) + u'"';
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key()))
            out << it.key() + QStringLiteral(": \"") + missing + QStringLiteral("\" for \"") + it.value() + u'"';
    return out;
}

TEST_F(VendasSaveFormTest, GravarStoresTheBudgetTypedOnTheForm)
{
    TF_Vendas& f = open();
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    ASSERT_TRUE(f.ui->BitBtn2->isEnabled());

    SaveProgressWatch progress(f);
    QApplication::processEvents();  // the window is on the screen
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();

    // Each stage's text painted before its work, then the panel gone with
    // Timer2 stopped.
    const QString waiting = QString(10, u' ') + QStringLiteral("A G U A R D E...") + QString(14, u' ') +
                            QStringLiteral("F I N A L I Z A N D O...");
    EXPECT_EQ(progress.painted, (QStringList{
                                    QStringLiteral("Em preparação...|Processando...|"),
                                    QStringLiteral("Preparação Concluida|Processando...|"),
                                    QStringLiteral("Preparação Concluida|Processando...|") + kAtualizandoMovimento,
                                    QStringLiteral("Preparação Concluida|Processando...|") + kAtualizandoBanco,
                                    QStringLiteral("Preparação Concluida||") + waiting,
                                    QStringLiteral("Preparação Concluida||") + kAtualizandoLancamentos,
                                }));
    EXPECT_FALSE(progress.timerAtHide);
    // Saved: the document may give rise to another budget.
    EXPECT_TRUE(f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->isEnabled());
    EXPECT_FALSE(f.ui->Panel10->isVisible());
    ASSERT_EQ(count("MOVIMENTO"), 1);
    const int code = scalar("select CODIGO from MOVIMENTO").toInt();
    const QVariantMap c{{"c", code}};
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("1"));
    EXPECT_EQ(scalar("select NOMCLI from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(scalar("select VENDEDOR from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("PEDRO"));
    EXPECT_EQ(scalar("select PRENTREGA from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("20 DIAS"));
    EXPECT_DOUBLE_EQ(scalar("select VALOR from MOVIMENTO where CODIGO = :c", c).toDouble(), 900.0);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", c), 1);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", c).toDouble(), 900.0);
    EXPECT_EQ(count("HISTORICO", "where HISTEXTO starting with 'Criação do Orçamento número'"), 1);
    // The form shows the saved document, nothing in edit.
    EXPECT_EQ(f.ui->Edit1->text(), QString::number(code));
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn4->isEnabled());
}

// A line discount belongs to the document it was given on: once that one is
// saved, or cancelled, the next budget stores none and may be majorated.
TEST_F(VendasSaveFormTest, TheLineDiscountDoesNotReachTheNextDocument)
{
    ctx.libera = salesformtest::rightsWithout({136});
    TF_Vendas& f = open();
    const int first = savedKitchenBudget(f);
    ASSERT_GT(first, 0);
    const auto discounted = [&](bool again) {
        ASSERT_TRUE(DocumentLoader(f.Transtemp, f.user()).load(first));
        f.openHeader(first);
        f.documentLoaded();
        f.BitBtn4Click();
        if (again)
            prompts->expectConfirm(kJaFoiRealizadoDesconto, true);
        f.item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1"))->trigger();
        f.ui->RealEdit18->setValue(10);
        prompts->expectConfirm(kConfirmaDescontoLinha, true);
        priceToolsOf(f)->BitBtn20Click();
        ASSERT_EQ(f.ui->RealEdit25->value(), 10.0);
    };
    const auto save = [&] {
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
    };
    const auto labourOf = [&](int code) {
        return scalar("select MAODEOBRAS from MOVIMENTO where CODIGO = :c", {{"c", code}});
    };

    // Saved, then a budget derived from it and saved.
    discounted(false);
    save();
    ASSERT_EQ(labourOf(first).toDouble(), 10.0);
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    save();
    const int derived = f.ui->Edit1->text().toInt();
    ASSERT_NE(derived, first);
    EXPECT_TRUE(labourOf(derived).isNull());
    f.BitBtn4Click();
    f.item(QStringLiteral("MarjorarOramento1"))->trigger();  // not refused
    EXPECT_TRUE(priceToolsOf(f)->Panel22->isVisible());
    priceToolsOf(f)->Panel22->hide();
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();

    // Cancelled, then a new budget.
    discounted(true);
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    const int fresh = savedKitchenBudget(f);
    ASSERT_GT(fresh, derived);
    EXPECT_TRUE(labourOf(fresh).isNull());

    // A save refused after the discount keeps the edit as typed: saved again
    // (as a budget) it stores it; cancelled, another document consulted and
    // altered stores none.
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    switches({30, 38}, {61});
    exec(QStringLiteral("update CLIENTES set CLI_CPF = '000.000.000-00'"));
    const auto consult = [&](int code) {
        prompts->expectInput(kConsultaNumero, QString::number(code));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().toInt(), code);
    };
    const struct {
        const char* name;
        bool another;  // another document consulted after the refusal
        double stored;
    } roads[] = {{"the same document altered again", false, 10}, {"another document consulted", true, 0}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const int doc = savedKitchenBudget(f);
        const int next = savedKitchenBudget(f);
        ASSERT_GT(next, doc);
        consult(doc);
        f.BitBtn4Click();
        f.item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1"))->trigger();
        f.ui->RealEdit18->setValue(10);
        prompts->expectConfirm(kConfirmaDescontoLinha, true);
        priceToolsOf(f)->BitBtn20Click();
        f.ui->RadioButton2->setChecked(true);
        f.ui->RadioButton3->setChecked(true);
        f.ui->BitBtn2->setEnabled(true);
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectInformation(kCadastroCliente);
        f.ui->BitBtn2->click();
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
        const int saved = road.another ? next : doc;
        if (road.another) {
            prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
            f.BitBtn7Click();
            consult(next);
            f.BitBtn4Click();
        } else {
            f.ui->RadioButton1->setChecked(true);
        }
        save();
        EXPECT_EQ(labourOf(saved).toDouble(), road.stored);
        EXPECT_EQ(count("MOVIMENTO", "where MAODEOBRAS <> 0 and CODIGO in (:a, :b)", {{"a", doc}, {"b", next}}),
                  road.another ? 0 : 1);
    }
}

// An order refused for the client's incomplete record ("000.000.000-00")
// keeps the alteration as typed: the discount, remarks and term stay with
// the altered items, so once the record is completed "&Gravar" stores what
// was typed, not a mixture of the stored header and the altered items.
TEST_F(VendasSaveFormTest, AClientRecordRefusalKeepsTheAlterationAsTyped)
{
    switches({30, 38}, {61});
    param(QStringLiteral("LIMITE_C"), 50);
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    exec(QStringLiteral("update CLIENTES set CLI_CPF = '000.000.000-00'"));
    ASSERT_TRUE(DocumentLoader(f.Transtemp, f.user()).load(code));
    f.openHeader(code);
    f.documentLoaded();
    f.BitBtn4Click();
    u.RealEdit13->setMoney(Money(90));
    discountOf(f)->RealEdit13Enter();
    discountOf(f)->RealEdit13Exit();
    ASSERT_EQ(u.RealEdit11->money(), Money(810));
    u.Memo1->setPlainText(QStringLiteral("ENTREGAR SÁBADO"));
    u.Edit16->setText(QStringLiteral("30 DIAS"));
    u.RadioButton2->click();
    u.RadioButton3->click();
    TF_Vendas::choose(u.ComboBox3, QStringLiteral("DINHEIRO"));
    planOf(f)->Button3Click();
    prompts->expectInformation(kCadastroCliente);
    u.BitBtn2->click();

    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    EXPECT_EQ(u.RealEdit13->money(), Money(90));
    EXPECT_EQ(u.RealEdit11->money(), Money(810));
    EXPECT_EQ(u.Memo1->toPlainText(), QStringLiteral("ENTREGAR SÁBADO"));
    EXPECT_EQ(u.Edit16->text(), QStringLiteral("30 DIAS"));
    EXPECT_TRUE(u.RadioButton2->isChecked());
    EXPECT_TRUE(u.BitBtn2->isEnabled());

    // The record completed, "&Gravar" again.
    exec(QStringLiteral("update CLIENTES set CLI_CPF = '529.982.247-25'"));
    prompts->expectConfirm(QStringLiteral("30 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
    const QVariantMap c{{"c", code}};
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(money("select DESCONTO from MOVIMENTO where CODIGO = :c", c), 90.0);
    EXPECT_EQ(scalar("select OBS from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("ENTREGAR SÁBADO"));
    EXPECT_EQ(scalar("select PRENTREGA from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("30 DIAS"));
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 810.0);
}

// After "&Gravar" the form shows the document as a load shows it: the
// remarks from OBS1 when it holds text (print model 7 keeps them there),
// else from OBS; a budget with no way of payment ticked. So the next
// "&Alterar", "&Gravar" starts from what is stored, and under another model
// the save that writes OBS empties OBS1.
TEST_F(VendasSaveFormTest, AfterASaveTheFormShowsTheDocumentAsALoadShowsIt)
{
    const QString remarks = QStringLiteral("LEVAR AMOSTRA DO GRANITO ANTES DA MEDICAO");
    const auto stored = [&](int code) {
        return scalar("select coalesce(OBS, '-') || '|' || coalesce(OBS1, '-') from MOVIMENTO where CODIGO = :c",
                      {{"c", code}})
            .toString();
    };

    // print model 7: typed, saved into OBS1, shown, and kept by the next save
    param(QStringLiteral("N_DIAS_LIM"), 7);
    TF_Vendas& g = open();
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    g.BitBtn13Click();
    g.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    g.ui->Memo1->setPlainText(remarks);
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    g.ui->BitBtn2->click();
    const int code = g.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    EXPECT_EQ(stored(code), QStringLiteral("-|") + remarks);
    EXPECT_EQ(g.ui->Memo1->toPlainText(), remarks);
    EXPECT_FALSE(g.ui->RadioButton3->isChecked());
    EXPECT_FALSE(g.ui->RadioButton4->isChecked());
    ASSERT_TRUE(DocumentLoader(g.Transtemp, g.user()).load(code));
    g.openHeader(code);
    g.documentLoaded();
    g.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    g.ui->BitBtn2->click();
    EXPECT_EQ(stored(code), QStringLiteral("-|") + remarks);

    // another model: the remarks shown are written into OBS, and OBS1 goes
    param(QStringLiteral("N_DIAS_LIM"), 2);
    TF_Vendas& h = open();
    ASSERT_TRUE(DocumentLoader(h.Transtemp, h.user()).load(code));
    h.openHeader(code);
    h.documentLoaded();
    EXPECT_EQ(h.ui->Memo1->toPlainText(), remarks);
    h.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    h.ui->BitBtn2->click();
    EXPECT_EQ(stored(code), remarks + QStringLiteral("|-"));
    EXPECT_EQ(h.ui->Memo1->toPlainText(), remarks);
}

// An item alteration left open by "&Gravar" ends with the save: in the next
// document loaded, "Inc&luir" adds an item and overwrites none.
TEST_F(VendasSaveFormTest, AnItemAlterationEndsWithTheSave)
{
    TF_Vendas& f = open();
    const int first = savedKitchenBudget(f);
    const int second = savedKitchenBudget(f);
    ASSERT_GT(second, first);
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    const auto consult = [&](int code) {
        prompts->expectInput(kConsultaNumero, QString::number(code));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().toInt(), code);
    };
    consult(first);
    f.BitBtn4Click();
    f.tMovitemp.first();
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    ASSERT_EQ(U_Vendas.ItemModo, QStringLiteral("3"));
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    EXPECT_TRUE(U_Vendas.ItemModo.isEmpty());
    EXPECT_TRUE(U_Vendas.ItemEmEdicao.isEmpty());
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());

    consult(second);
    f.BitBtn4Click();
    include(salesformtest::kCuba);
    measure(QStringLiteral("SALA"), 1);
    f.BitBtn13Click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and COD_PRODUTO = '10' and AMBIENTE = 'COZINHA'"), 1);
}

// A granite of 2 pieces of 0,80 x 0,50 (0,80 m² at 500,00) sold, then put
// out of use in the register: the budget consulted and its item altered
// stays a stone, priced by its area, and "&Gravar" stores the 400,00 the
// line showed, never 2 x 500,00.
TEST_F(VendasSaveFormTest, AStonePutOutOfUseStaysAStoneWhenItsItemIsAltered)
{
    TF_Vendas& f = open();
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 0.8, 0.5);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    ASSERT_DOUBLE_EQ(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", {{"c", code}}), 400);

    exec("update PRODUTOS set LINHA = '5' where CODIGO = :p", {{"p", salesformtest::kGranito}});
    TF_Vendas& g = open();
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    prompts->expectInput(kConsultaNumero, QString::number(code));
    g.ui->BitBtn5->click();
    ASSERT_EQ(g.ui->Edit1->text().toInt(), code);
    g.BitBtn4Click();
    g.tMovitemp.first();
    g.DBGrid1CellClick();
    g.BitBtn15Click();
    ASSERT_TRUE(g.ui->RealEdit2->isEnabled());
    g.BitBtn13Click();
    EXPECT_EQ(scalar("select LINHA from X_MOVITEMP where USUARIO = 7").toString(), QStringLiteral("1"));
    EXPECT_EQ(g.ui->RealEdit10->money(), Money(400));
    g.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    g.ui->BitBtn2->click();
    EXPECT_EQ(scalar("select TIPO_ITEM from MOVIMENTO1 where N_VENDAS = :c", {{"c", code}}).toString(),
              QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", {{"c", code}}), 400);
}

// A budget derived from a stored one is a new document: the header still
// open is its origin's, and the billing client chosen on it does not go
// into the origin.
TEST_F(VendasSaveFormTest, ADerivedBudgetLeavesItsOriginsBillingClientAlone)
{
    TF_Vendas& f = open();
    const int first = savedKitchenBudget(f);
    ASSERT_GT(first, 0);
    exec("update MOVIMENTO set COD_COLO = 1 where CODIGO = :c", {{"c", first}});
    f.openHeader(first);
    f.documentLoaded();

    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    f.item(QStringLiteral("GerarEndereodeCobrana1"))->trigger();
    EXPECT_TRUE(f.ui->Label78->text().isEmpty());
    f.ui->Label78->setText(QStringLiteral("2"));
    prompts->expectConfirm(kConfirmaEnderecoCobranca, true)
        .expectInformation(QStringLiteral("Não há orçamento ou pedido gravado carregado"));
    siteToolsOf(f)->BitBtn27Click();
    EXPECT_EQ(scalar("select COD_COLO from MOVIMENTO where CODIGO = :c", {{"c", first}}).toInt(), 1);
}

TEST_F(VendasSaveFormTest, RefusedSaveLeavesTheFormInEdit)
{
    switches({}, {61});
    TF_Vendas& f = open();
    startNew();
    include(salesformtest::kCuba);
    measure(QStringLiteral("COZINHA"), 1);
    f.BitBtn13Click();
    ASSERT_EQ(count("X_MOVITEMP"), 1);
    ASSERT_TRUE(f.ui->BitBtn2->isEnabled());
    f.ui->RadioButton2->setChecked(true);
    f.ui->RadioButton3->setChecked(true);
    // "Pedido" holds "Gravar" back until the payment plan is confirmed.
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    f.ui->BitBtn2->setEnabled(true);
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    SaveProgressWatch progress(f);
    prompts->expectInformation(kEnderecoObra);
    f.ui->BitBtn2->click();
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(count("MOVIMENTO"), 0);
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    EXPECT_TRUE(f.ui->Panel12->isVisible());
    EXPECT_EQ(f.ui->Panel12->x(), 285);
}

}  // namespace

namespace {

TEST_F(VendasSaveFormTest, MajorationFirmMarksUpTheBudgetAndSavesItAgain)
{
    ctx.companyCnpj = QStringLiteral("90.000.001/0001-01");
    switches({30}, {61, 28});
    insert("REAJUSTE", {{"CODIGO", 1}, {"NV1", 5000}, {"NV2", 20000}, {"INDICE", 10}});
    TF_Vendas& f = open();
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 1, 5, 4);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));

    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true)
        .expectConfirm(QStringLiteral("ORÇAMENTO NÃO MAJORADO - Confirma a Majoração Deste Orçamento"), true);
    f.ui->BitBtn2->click();

    ASSERT_EQ(count("MOVIMENTO"), 1);
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO")}};
    EXPECT_DOUBLE_EQ(money("select IND_MJ from MOVIMENTO where CODIGO = :c", c), 10.0);
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 11000.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c", c), 550.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT_M from X_MOVITEMP"), 500.0);
    EXPECT_EQ(f.ui->Label111->text(), QStringLiteral("MJ = 10,00"));
    EXPECT_EQ(count("HISTORICO", "where HISTEXTO starting with 'Alteração do Orçamento número'"), 1);
}

// The majoration's save refused: the budget stays as the first save stored
// it, its items not raised, not majorated and not in edit; the next
// "Alterar" and "Gravar" ask again and raise the items once.
TEST_F(VendasSaveFormTest, ARefusedMajorationLeavesTheBudgetAsTheFirstSaveStoredIt)
{
    ctx.companyCnpj = QStringLiteral("90.000.001/0001-01");
    switches({30}, {61, 28});
    insert("REAJUSTE", {{"CODIGO", 1}, {"NV1", 5000}, {"NV2", 20000}, {"INDICE", 10}});
    exec(QStringLiteral("create exception E_FALHA_MJ 'majoracao recusada'"));
    exec(
        QStringLiteral("create trigger T_FALHA_MJ for MOVIMENTO before update as begin "
                       "if (new.IND_MJ > 0) then exception E_FALHA_MJ; end"));
    TF_Vendas& f = open();
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 1, 5, 4);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true)
        .expectConfirm(kConfirmaMajoracao, true)
        .expectInformation(kErroGravacaoVenda + QLatin1Char('\n') + kit::db::kServerRefused);
    f.ui->BitBtn2->click();

    ASSERT_EQ(count("MOVIMENTO"), 1);
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO")}};
    EXPECT_DOUBLE_EQ(money("select coalesce(IND_MJ, 0) from MOVIMENTO where CODIGO = :c", c), 0.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from X_MOVITEMP"), 500.0);
    EXPECT_EQ(scalar("select PRECO_UNIT_M from X_MOVITEMP"), QVariant());
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_FALSE(f.ui->Label111->isVisible());

    exec(QStringLiteral("drop trigger T_FALHA_MJ"));
    f.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true).expectConfirm(kConfirmaMajoracao, true);
    f.ui->BitBtn2->click();
    EXPECT_DOUBLE_EQ(money("select IND_MJ from MOVIMENTO where CODIGO = :c", c), 10.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c", c), 550.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT_M from X_MOVITEMP"), 500.0);
    EXPECT_EQ(f.ui->Label111->text(), QStringLiteral("MJ = 10,00"));
}

}  // namespace

namespace {

TEST_F(VendasSaveFormTest, BudgetAlteredIntoAnOrderGetsItsContractAndReceivables)
{
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);

    // Rule items stored on the budget meanwhile: a save that never opened
    // their panel keeps them.
    exec(QStringLiteral("update MOVIMENTO set SERVICO = 'Rodapé de 10 cm' where CODIGO = :c"), {{"c", code}});
    f.openHeader(code);

    // "Alterar", "Pedido", "A Prazo" and a plan of two (the plan's own
    // screen writes these rows and enables "Gravar" again).
    f.BitBtn4Click();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    f.ui->RadioButton2->setChecked(true);
    f.ui->RadioButton4->setChecked(true);
    planRow(1, QDate(2027, 1, 10), 450);
    planRow(2, QDate(2027, 2, 10), 450);
    f.ui->BitBtn2->setEnabled(true);
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();

    const QVariantMap c{{"c", code}};
    EXPECT_EQ(count("MOVIMENTO"), 1);
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select CONTRATO from MOVIMENTO where CODIGO = :c", c).toInt(), 1);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c and TIPO = '0'", c), 2);
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c", c), 2);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 900.0);
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(scalar("select SERVICO from MOVIMENTO where CODIGO = :c", c).toString(),
              QStringLiteral("Rodapé de 10 cm"));
    EXPECT_TRUE(f.ui->RadioButton2->isChecked());
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
}

}  // namespace

namespace {

// A form picked under "A Vista" stays in its box after the switch to "A
// Prazo": the down payment is still stored with the one chosen for it.
TEST_F(VendasSaveFormTest, TheDownPaymentKeepsTheFormChosenForIt)
{
    switches({30}, {61, 49});
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);

    f.BitBtn4Click();
    f.ui->RadioButton2->click();
    VendasPlan& plan = *planOf(f);
    f.ui->RadioButton3->click();
    ASSERT_TRUE(f.ui->Panel17->isVisible());
    TF_Vendas::choose(f.ui->ComboBox3, QStringLiteral("DINHEIRO"));
    plan.Button3Click();
    f.ui->RadioButton4->click();
    f.ui->RealEdit15->setValue(200);
    plan.RealEdit15Exit();
    TF_Vendas::choose(f.ui->ComboBox1, QStringLiteral("BOLETO"));
    plan.ComboBox1Exit();
    planRow(1, QDate(2027, 1, 10), 700);
    f.ui->BitBtn2->setEnabled(true);
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();

    const QVariantMap c{{"c", code}};
    ASSERT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU = 0", c), 1);
    EXPECT_EQ(scalar("select FPGTO from CONTASR where C_VENDA = :c and SEQU = 0", c).toString().trimmed(),
              QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(money("select VALOR_PA from CONTASR where C_VENDA = :c and SEQU = 0", c), 200.0);
}

}  // namespace

namespace {

// The job site typed on a client's first order is registered with the
// client: on the next order the panel offers it when the client's name is
// left and again when "Gravar" finds the address incomplete; "Con&firma"
// copies it and the order is saved with it.
TEST_F(VendasSaveFormTest, TheNextOrderOfAClientOffersItsSavedJobSite)
{
    switches({}, {61, 25});
    exec(QStringLiteral("delete from END_OBRA"));
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    VendasSiteTools& sites = *siteToolsOf(f);
    // After the client search the form is active again, on the client's
    // name; the focus moves on to the seller.
    auto leaveClientName = [&] {
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), u.Edit2);
        u.DBLookupComboBox1->setFocus();
        QApplication::processEvents();
    };
    // A budget of one sink, saved, then "Alterar", "Pedido" and "A Vista".
    auto budgetMadeOrder = [&] {
        include(salesformtest::kCuba);
        measure(QStringLiteral("COZINHA"), 1);
        f.BitBtn13Click();
        u.Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        u.BitBtn2->click();
        const int code = u.Edit1->text().toInt();
        f.BitBtn4Click();
        u.RadioButton2->click();
        u.RadioButton3->click();
        TF_Vendas::choose(u.ComboBox3, QStringLiteral("DINHEIRO"));
        planOf(f)->Button3Click();
        return code;
    };
    auto gravar = [&] {
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        u.BitBtn2->click();
    };
    const QString obra = QStringLiteral("RESIDÊNCIA MARIA");

    // First order: the site typed and registered ("Novo").
    startNew();
    leaveClientName();
    ASSERT_TRUE(u.Panel12->isVisible());
    EXPECT_TRUE(f.Qy_Obra.isEmpty());
    u.Edit18->setText(obra);
    u.Edit10->setText(QStringLiteral("RUA DAS FLORES, 10"));
    u.Edit11->setText(QStringLiteral("CENTRO"));
    u.Edit12->setText(QStringLiteral("SÃO CARLOS"));
    u.Edit13->setText(QStringLiteral("SP"));
    u.Edit14->setText(QStringLiteral("1633330000"));
    prompts->expectConfirm(kConfirmaInclusaoObra, true);
    sites.BitBtn38->click();
    ASSERT_EQ(count("END_OBRA", "where CODCLI = 1"), 1);
    sites.BitBtn17->click();
    const int first = budgetMadeOrder();
    gravar();
    EXPECT_EQ(scalar("select OBRA from MOVIMENTO where CODIGO = :c", {{"c", first}}).toString(), obra);

    // Second order: the panel offers the site on leaving the name.
    startNew();
    EXPECT_TRUE(u.Edit18->text().isEmpty());
    leaveClientName();
    ASSERT_TRUE(u.Panel12->isVisible());
    ASSERT_EQ(f.Qy_Obra.recordCount(), 1);
    EXPECT_EQ(f.Qy_Obra.field(QStringLiteral("OBRA")).asString(), obra);
    // The seller goes on without it; the order's save asks for it and
    // offers the client's site again.
    sites.BitBtn17->click();
    const int second = budgetMadeOrder();
    prompts->expectInformation(kEnderecoObra);
    u.BitBtn2->click();
    ASSERT_TRUE(u.Panel12->isVisible());
    ASSERT_EQ(f.Qy_Obra.recordCount(), 1);
    u.BitBtn39->click();
    EXPECT_EQ(u.Edit18->text(), obra);
    EXPECT_EQ(u.Edit12->text(), QStringLiteral("SÃO CARLOS"));
    sites.BitBtn17->click();
    u.BitBtn2->setEnabled(true);
    gravar();
    ASSERT_NE(second, first);
    const QVariantMap c{{"c", second}};
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select OBRA from MOVIMENTO where CODIGO = :c", c).toString(), obra);
    EXPECT_EQ(scalar("select CIDADE from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("SÃO CARLOS"));
}

// The client's address taken into the job-site panel ("? End.Cliente:") and
// "Incluir": the site keeps the client's whole telephone (the number the
// measurer calls) and complement, the order saved with it keeps them, and
// so does the order loaded, altered and saved again.
TEST_F(VendasSaveFormTest, AJobSiteFromTheClientKeepsItsWholePhoneAndComplement)
{
    switches({}, {61, 25});
    exec(QStringLiteral("delete from END_OBRA"));
    const QString phone = QStringLiteral("(48) 3333-0000 / 99999-0000 R"), complement = QString(59, u'C') + u'#';
    exec(QStringLiteral("update CLIENTES set CLI_TELEFONE = :t, CLI_COMPLEMENTO = :c, CLI_ENDERECO = 'RUA A', "
                        "CLI_BAIRRO = 'CENTRO', CLI_CIDADE = 'SERRA', CLI_UF = 'ES' where CLI_NUMERO = 1"),
         {{"t", phone}, {"c", complement}});
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    VendasSiteTools& sites = *siteToolsOf(f);
    startNew();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    u.DBLookupComboBox1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(u.Panel12->isVisible());
    sites.BitBtn25Click();
    EXPECT_EQ(u.Edit14->text(), phone);
    EXPECT_EQ(u.Edit32->text(), complement);
    prompts->expectConfirm(kConfirmaInclusaoObra, true);
    sites.BitBtn38->click();
    const QString site = QStringLiteral("select TELEFONE || '|' || COMPLEMENTO from END_OBRA where CODCLI = 1");
    EXPECT_EQ(scalar(site).toString(), phone + u'|' + complement);
    sites.BitBtn17->click();
    include(salesformtest::kCuba);
    measure(QStringLiteral("COZINHA"), 1);
    f.BitBtn13Click();
    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const int code = u.Edit1->text().toInt();
    ASSERT_GT(code, 0);
    const QString order = QStringLiteral("select TELEFONE || '|' || COMPLEMENTO from MOVIMENTO where CODIGO = :c");
    EXPECT_EQ(scalar(order, {{"c", code}}).toString(), phone + u'|' + complement);

    // "C&onsultar" with the number typed, "Alterar", "Gravar".
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    u.Edit14->clear();
    u.Edit32->clear();
    prompts->expectInput(sales::kConsultaNumero, QString::number(code));
    u.BitBtn5->click();
    EXPECT_EQ(u.Edit1->text(), QString::number(code));
    EXPECT_EQ(u.Edit14->text(), phone);
    EXPECT_EQ(u.Edit32->text(), complement);
    f.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    EXPECT_EQ(scalar(order, {{"c", code}}).toString(), phone + u'|' + complement);
}

}  // namespace

namespace {

class VendasSaveFormTwoSeats : public VendasSaveFormTest {};

// Another seat holds the budget's row while this one turns it into an
// order: the save tells the form's words, then why, and writes nothing; the
// form stays in edit with the plan as typed.
TEST_F(VendasSaveFormTwoSeats, ASaveRefusedTellsTheFormsWordsThenWhyAndWritesNothing)
{
    db().setLockTimeout(1);
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    f.BitBtn4Click();
    f.ui->RadioButton2->setChecked(true);
    f.ui->RadioButton4->setChecked(true);
    planRow(1, QDate(2027, 1, 10), 450);
    planRow(2, QDate(2027, 2, 10), 450);
    f.ui->BitBtn2->setEnabled(true);

    const QVariantMap c{{"c", code}};
    const std::unique_ptr<kit::db::Database> other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO set VALOR = VALOR where CODIGO = %1").arg(code));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    prompts->expectInformation(kErroGravacaoVenda + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    f.ui->BitBtn2->click();
    seat.rollback();

    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("1"));
    EXPECT_EQ(scalar("select coalesce(CONTRATO, 0) from MOVIMENTO where CODIGO = :c", c).toInt(), 0);
    EXPECT_EQ(count("CONTASR"), 0);
    EXPECT_EQ(count("COMISSOES"), 0);
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
}

}  // namespace

namespace {

// A line discount given before the order's plan: "Total Geral:" follows the
// items, the plan is made for what they add up to, and the order is stored
// with receivables of its own value. Once the plan is confirmed, neither
// "&Excluir" nor "COLOCAÇÃO:" may change the value it was made for.
TEST_F(VendasSaveFormTest, APlanAfterALineDiscountIsForTheDiscountedItems)
{
    ctx.libera = salesformtest::rightsWithout({136});
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    Ui::TF_Vendas& u = *f.ui;
    f.BitBtn4Click();
    f.item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1"))->trigger();
    u.RealEdit18->setValue(10);
    prompts->expectConfirm(kConfirmaDescontoLinha, true);
    priceToolsOf(f)->BitBtn20Click();
    EXPECT_EQ(u.RealEdit11->money(), Money(810));

    f.DBGrid1CellClick();  // a row clicked while still a budget
    u.RadioButton2->click();
    u.RadioButton4->click();
    VendasPlan& plan = *planOf(f);
    plan.Button1Click();
    u.RealEdit14->setValue(2);
    plan.RealEdit14Exit();
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
    plan.BitBtn8Click();
    plan.BitBtn10Click();
    ASSERT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_FALSE(u.cmdExcluir->isEnabled());
    EXPECT_FALSE(u.RealEdit26->isEnabled());

    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 810.0);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 810.0);
}

// An RT typed on the budget before the order's plan: "Total Geral:" shows
// the items as the save prices them with it, and the plan is made for that.
TEST_F(VendasSaveFormTest, APlanAfterANewRtIsForTheItemsWithTheirRt)
{
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    Ui::TF_Vendas& u = *f.ui;
    f.BitBtn4Click();
    TF_Vendas::choose(u.DBLookupComboBox2, QStringLiteral("CLARA"));
    f.SpeedButton3Click();
    u.RealEdit16->setValue(10);
    f.RealEdit16Exit();
    EXPECT_EQ(u.RealEdit11->money(), Money(1000));

    u.RadioButton2->click();
    u.RadioButton4->click();
    VendasPlan& plan = *planOf(f);
    plan.Button1Click();
    u.RealEdit14->setValue(2);
    plan.RealEdit14Exit();
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
    plan.BitBtn8Click();
    plan.BitBtn10Click();
    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 1000.0);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 1000.0);
}

// A budget whose seller no longer sells, or whose architect is out of use,
// still shows them when loaded, and an alteration saves them and the RT as
// stored; a new document is not offered them.
TEST_F(VendasSaveFormTest, ASellerOrArchitectNoLongerListedStaysTheBudgetsThroughAnAlteration)
{
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    f.BitBtn4Click();
    TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
    f.SpeedButton3Click();
    f.ui->RealEdit16->setValue(10);
    f.RealEdit16Exit();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const QVariantMap c{{"c", code}};
    const auto header = [&] {
        return scalar(
                   "select coalesce(VENDEDOR, '-') || '|' || coalesce(ARQUITETO, '-') || '|' || "
                   "cast(IND_COMARQ as integer) || '|' || cast(COMISSAO_ARQ * 100 as integer) "
                   "from MOVIMENTO where CODIGO = :c",
                   c)
            .toString();
    };
    const QString stored = header();
    ASSERT_TRUE(stored.startsWith(QStringLiteral("PEDRO|CLARA|10|"))) << stored.toStdString();
    ASSERT_FALSE(stored.endsWith(QStringLiteral("|0")));

    exec(QStringLiteral("update ARQUITETO set INATIVO = 'X' where DESCRICAO = 'CLARA'"));
    exec(QStringLiteral("update FUNCIONARIOS set SETOR = '7' where NOME = 'PEDRO'"));
    TF_Vendas& g = open();
    Ui::TF_Vendas& u = *g.ui;
    ASSERT_TRUE(DocumentLoader(g.Transtemp, g.user()).load(code));
    g.openHeader(code);
    g.documentLoaded();
    EXPECT_EQ(g.seller(), QStringLiteral("PEDRO"));
    EXPECT_EQ(g.architect(), QStringLiteral("CLARA"));
    g.BitBtn4Click();
    EXPECT_EQ(g.seller(), QStringLiteral("PEDRO"));
    EXPECT_EQ(g.architect(), QStringLiteral("CLARA"));
    u.Edit16->setText(QStringLiteral("30 DIAS"));
    prompts->expectConfirm(QStringLiteral("30 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(header(), stored);

    // A new document: neither is offered any more.
    startNew();
    EXPECT_LT(u.DBLookupComboBox1->findText(QStringLiteral("PEDRO")), 0);
    EXPECT_LT(u.DBLookupComboBox2->findText(QStringLiteral("CLARA")), 0);
    EXPECT_TRUE(g.architect().isEmpty());
}

// A seller who only sees his own documents sells as himself: a new budget
// shows and stores his name though the sellers' list does not name him (an
// employee of another sector), so the consultation of his own documents
// finds it.
TEST_F(VendasSaveFormTest, ASellerWhoSeesOnlyHisOwnDocumentsSellsAsHimselfOutsideTheList)
{
    ctx.libera = salesformtest::rightsWithout({76});
    insert("FUNCIONARIOS", {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "MARIA"}, {"SETOR", "4"}});
    TF_Vendas& f = open();
    ASSERT_LT(f.ui->DBLookupComboBox1->findText(QStringLiteral("MARIA")), 0);
    forms->expect("TF_Pescliven", [](QDialog& d) {
        F_Vendas->ui->Edit5->setText(QStringLiteral("1"));
        F_Vendas->ui->Edit2->setText(QStringLiteral("ANA"));
        F_Vendas->openClient(QStringLiteral("1"));
        d.accept();
    });
    f.BitBtn1Click();
    EXPECT_EQ(f.seller(), QStringLiteral("MARIA"));
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    EXPECT_EQ(scalar("select VENDEDOR || '|' || REP_COM from MOVIMENTO where CODIGO = :c", {{"c", code}}).toString(),
              QStringLiteral("MARIA|MARIA"));
}

// A user who sells without being in the employees' register at all (the
// owner, the office) sees only his own documents: his budget is stored under
// the name the seller box shows, on the header and on every item, so the
// consultation of his own documents finds it.
TEST_F(VendasSaveFormTest, ASellerOutsideTheEmployeesRegisterIsStoredByHisName)
{
    ctx.libera = salesformtest::rightsWithout({76});
    TF_Vendas& f = open();
    forms->expect("TF_Pescliven", [](QDialog& d) {
        F_Vendas->ui->Edit5->setText(QStringLiteral("1"));
        F_Vendas->ui->Edit2->setText(QStringLiteral("ANA"));
        F_Vendas->openClient(QStringLiteral("1"));
        d.accept();
    });
    f.BitBtn1Click();
    EXPECT_EQ(f.seller(), QStringLiteral("MARIA"));
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    EXPECT_EQ(scalar("select VENDEDOR || '|' || REP_COM from MOVIMENTO where CODIGO = :c", {{"c", code}}).toString(),
              QStringLiteral("MARIA|MARIA"));
    EXPECT_EQ(
        scalar("select count(*) from MOVIMENTO1 where N_VENDAS = :c and VENDEDOR = 'MARIA'", {{"c", code}}).toInt(), 1);
}

// A plan left behind by the items is refused by the save, which opens the
// payment panel again and writes nothing.
TEST_F(VendasSaveFormTest, AStalePlanIsRefusedAndThePaymentPanelOpensAgain)
{
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    Ui::TF_Vendas& u = *f.ui;
    f.BitBtn4Click();
    u.RadioButton2->click();
    u.RadioButton4->click();
    planRow(1, QDate(2027, 1, 10), 500);
    planRow(2, QDate(2027, 2, 10), 500);
    U_Vendas.BaseParcelas = Money(1000);  // generated before the items fell to 900
    u.BitBtn2->setEnabled(true);
    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true).expectInformation(kValorMudouParcelas);
    u.BitBtn2->click();
    EXPECT_TRUE(u.Panel4->isVisible());
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    const QVariantMap c{{"c", code}};
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("1"));
    EXPECT_EQ(count("CONTASR"), 0);
}

// A budget derived from a stored one shows the totals of its own items: the
// other budget's joined to them, or the catalogue's prices of today.
TEST_F(VendasSaveFormTest, ADerivedBudgetShowsTheTotalOfItsItems)
{
    TF_Vendas& f = open();
    const int first = savedKitchenBudget(f);
    const int second = savedKitchenBudget(f);
    ASSERT_GT(second, first);
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    const auto consult = [&](int code) {
        prompts->expectInput(kConsultaNumero, QString::number(code));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().toInt(), code);
    };

    consult(first);
    f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->trigger();
    JoinPanel* panel = joinPanelOf(f);
    panel->Edit56->setText(QString::number(second));
    Edit56Exit(f);
    panel->BitBtn59->click();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    EXPECT_EQ(f.ui->RealEdit11->money(), Money(1800));
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();

    // The granite, of the polishing group, costs 600,00 now.
    exec(QStringLiteral("update MOVIMENTO1 set ITEM_SERV = 1"));
    exec(QStringLiteral("update PRODUTOS set VL_VENDA = 600 where CODIGO = :p"), {{"p", salesformtest::kGranito}});
    consult(first);
    f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->trigger();
    ASSERT_EQ(U_Vendas.ValoresAtualizados, QStringLiteral("1"));
    EXPECT_EQ(f.ui->RealEdit11->money(), Money(1080));
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    EXPECT_EQ(Money::fromVariant(
                  scalar("select VALOR from MOVIMENTO where CODIGO = :c", {{"c", f.ui->Edit1->text().toInt()}})),
              Money(1080));
}

// After "&Gravar" the form shows the stored document as "C&onsultar" shows
// it: "Total Geral:" with the IPI the save added, and the IPI in its box,
// so a print made at once prints what is stored; and likewise the freight
// of the firms that type it, and an order "A Prazo" with its down payment
// and its form, its plan, its job site and its installation. The form is
// compared with another one opened afresh and brought to the document by
// its own "C&onsultar", the menu commands included.
TEST_F(VendasSaveFormTest, AfterGravarTheFormShowsWhatALoadOfTheDocumentShows)
{
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    const struct {
        const char* name;
        const char* firm;  // empty: the shop's own
        double ipi;        // PARAM.IPI
        double freight;    // typed in the freight box
        double stored;     // the total stored
        bool termOrder;    // made an order "A Prazo" and saved again
    } cases[] = {{"PARAM.IPI 10", "", 10, 0, 990, false},
                 {"freight firm 14", "90.000.014/0001-14", 0, 50, 950, false},
                 {"freight firm 15", "90.000.015/0001-15", 0, 50, 950, false},
                 {"an order on terms", "", 0, 0, 980, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.companyCnpj = QString::fromLatin1(c.firm);
        param(QStringLiteral("IPI"), c.ipi);
        if (c.termOrder) {
            switches({2}, {61, 25});  // the job-site panel with its list
            exec(
                QStringLiteral("update END_OBRA set ENDERECO = 'RUA A, 5', BAIRRO = 'CENTRO', CIDADE = 'SANTOS', "
                               "UF = 'SP', TELEFONE = '1333334444' where CODIGO = 5"));
        }
        TF_Vendas& f = open();
        Ui::TF_Vendas& u = *f.ui;
        startNew();
        include(salesformtest::kGranito);
        measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
        f.BitBtn13Click();
        if (c.termOrder) {
            include(salesformtest::kInstalar);
            measure(QStringLiteral("COZINHA"), 1);
            f.BitBtn13Click();
        }
        if (c.freight > 0)
            u.RealEdit23->setValue(c.freight);
        u.Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        u.BitBtn2->click();
        const int code = u.Edit1->text().toInt();
        ASSERT_GT(code, 0);
        if (c.termOrder) {
            f.BitBtn4Click();
            f.readClientSites();
            ASSERT_TRUE(f.Qy_Obra.locate(QStringLiteral("CODIGO"), 5));
            siteToolsOf(f)->DBGrid8CellClick();
            ASSERT_EQ(u.Edit38->text(), QStringLiteral("5"));
            u.RadioButton2->click();
            u.RadioButton4->click();
            VendasPlan& plan = *planOf(f);
            u.RealEdit15->setValue(250);
            plan.RealEdit15Exit();
            TF_Vendas::choose(u.ComboBox1, QStringLiteral("DINHEIRO"));
            plan.ComboBox1Exit();
            if (!u.Panel4->isVisible())
                plan.Button1Click();
            u.RealEdit14->setValue(2);
            plan.RealEdit14Exit();
            u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
            u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
            plan.BitBtn8Click();
            plan.BitBtn10Click();
            u.BitBtn2->setEnabled(true);
            prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
            u.BitBtn2->click();
            ASSERT_EQ(u.Edit1->text().toInt(), code);
            const QVariantMap k{{"c", code}};
            ASSERT_EQ(scalar("select TIPO || TIPO_V from MOVIMENTO where CODIGO = :c", k).toString(),
                      QStringLiteral("22"));
            ASSERT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU = 0", k), 1);
            ASSERT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU between 1 and 98", k), 2);
            ASSERT_EQ(scalar("select COD_COLO from MOVIMENTO where CODIGO = :c", k).toInt(), 5);
        }
        EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVIMENTO where CODIGO = :c", {{"c", code}})),
                  Money::fromDouble(c.stored));
        EXPECT_EQ(u.RealEdit11->money(), Money::fromDouble(c.stored));
        if (!c.termOrder) {
            EXPECT_EQ(u.RealEdit23->money(), Money::fromDouble(c.stored - 900));
        }
        const QMap<QString, QString> saved = shownOn(f);
        form.reset();
        TF_Vendas& again = open();
        prompts->expectInput(kConsultaNumero, QString::number(code));
        again.ui->BitBtn5->click();
        ASSERT_EQ(again.ui->Edit1->text().toInt(), code);
        EXPECT_EQ(differing(saved, shownOn(again)), QStringList());
        form.reset();
    }
}

// A budget derived from a stored one ("Gerar Um Orçamento a Partir Deste",
// "… Com Valores Atualizados", "Gerar Orçamento de Instalação", "Criar Novo
// Juntando Este a Outro") and saved shows what a load of the new budget
// shows: compared with another form opened afresh and brought to it by its
// own "C&onsultar", the menu commands, the item grid's rows and the row it
// stands on, and the plan's rows included. The source carries an IPI
// and an installation group, so each derivation has something to carry.
TEST_F(VendasSaveFormTest, ADerivedBudgetSavedShowsWhatALoadOfItShows)
{
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    // the granite's group is installed as labour
    exec(QStringLiteral("update SERVICO set CODCOL = :p where CODIGO = 1"), {{"p", salesformtest::kInstalar}});
    const struct {
        const char* command;  // the menu command's name
        const char* firm;     // empty: the shop's own, with PARAM.IPI 10
        bool installation;
        bool join;
        double indFrete = 0;  // PARAM.INDFRETE: the firm whose freight is an index of the items
    } cases[] = {{"GerarUmOramentoaPartirDeste1", "", false, false},
                 {"GerarumOramentoaPartirDesteComValoresAtualizados1", "", false, false},
                 {"GerarOramentodeInstalao1", "", true, false},
                 {"CriarNovoJuntandoEsteaOutro1", "", false, true},
                 {"GerarUmOramentoaPartirDeste1", "90.000.014/0001-14", false, false},
                 {"GerarumOramentoaPartirDesteComValoresAtualizados1", "90.000.014/0001-14", false, false},
                 {"GerarumOramentoaPartirDesteComValoresAtualizados1", "90.000.015/0001-15", false, false},
                 {"GerarOramentodeInstalao1", "90.000.014/0001-14", true, false},
                 {"GerarumOramentoaPartirDesteComValoresAtualizados1", "90.000.009/0001-09", false, false, 5},
                 {"CriarNovoJuntandoEsteaOutro1", "90.000.015/0001-15", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.firm);
        const bool freightFirm = *c.firm != '\0';
        ctx.companyCnpj = QString::fromLatin1(c.firm);
        param(QStringLiteral("IPI"), freightFirm ? 0 : 10);
        param(QStringLiteral("INDFRETE"), c.indFrete);
        TF_Vendas& f = open();
        Ui::TF_Vendas& u = *f.ui;
        // a kitchen budget, its freight typed where the firm types it
        const auto saved = [&] {
            startNew();
            include(salesformtest::kGranito);
            measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
            f.BitBtn13Click();
            if (freightFirm)
                u.RealEdit23->setValue(50);
            u.Edit16->setText(QStringLiteral("20 DIAS"));
            prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
            u.BitBtn2->click();
            return u.Edit1->text().toInt();
        };
        const int source = saved();
        ASSERT_GT(source, 0);
        const int other = c.join ? saved() : 0;
        exec(QStringLiteral("update MOVIMENTO1 set ITEM_SERV = 1"));
        // the budget it comes from has a discount of 10 %: only the copy at
        // today's prices keeps it, and with it its share of the IPI
        exec(QStringLiteral("update MOVIMENTO set DESCONTO = (select sum(TOTAL_VISTA) / 10 from MOVIMENTO1 "
                            "where N_VENDAS = :c) where CODIGO = :c"),
             {{"c", source}});
        const bool keepsDiscount = std::string(c.command) == "GerarumOramentoaPartirDesteComValoresAtualizados1";
        prompts->expectInput(kConsultaNumero, QString::number(source));
        u.BitBtn5->click();
        ASSERT_EQ(u.Edit1->text().toInt(), source);
        if (c.installation)
            prompts->expectConfirm(kConfirmaInstalacao, true);
        f.item(QLatin1String(c.command))->trigger();
        if (c.join) {
            JoinPanel* panel = joinPanelOf(f);
            panel->Edit56->setText(QString::number(other));
            Edit56Exit(f);
            panel->BitBtn59->click();
        }
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
        u.Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        u.BitBtn2->click();
        const int code = u.Edit1->text().toInt();
        ASSERT_GT(code, std::max(source, other));
        const QVariantMap k{{"c", code}};
        ASSERT_EQ(scalar("select N_ORIGEM from MOVIMENTO where CODIGO = :c", k).toInt(), source);
        // its IPI is taken on its stones as stored (the freight typed on the
        // budget it came from, where the firm types it), and its total is
        // its items' with it
        const Money stones = Money::fromVariant(
            scalar("select coalesce(sum(TOTAL_VISTA), 0) from MOVIMENTO1 where N_VENDAS = :c and TIPO_ITEM = '1'", k));
        const Money items =
            Money::fromVariant(scalar("select coalesce(sum(TOTAL_VISTA), 0) from MOVIMENTO1 where N_VENDAS = :c", k));
        const Money discount =
            Money::fromVariant(scalar("select coalesce(DESCONTO, 0) from MOVIMENTO where CODIGO = :c", k));
        EXPECT_EQ(discount.isZero(), !keepsDiscount);
        const Money ownIpi = stones.percent(10).rounded(kit::text::kCents);
        const Money ipi = c.indFrete > 0  ? items.percent(c.indFrete).rounded(kit::text::kCents)
                          : freightFirm   ? Money(50)
                          : keepsDiscount ? ownIpi - ownIpi.percent(10).rounded(kit::text::kCents)
                                          : ownIpi;
        EXPECT_EQ(Money::fromVariant(scalar("select coalesce(IPI, 0) from MOVIMENTO where CODIGO = :c", k)), ipi);
        EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVIMENTO where CODIGO = :c", k)),
                  items - discount + ipi);
        const QMap<QString, QString> shown = shownOn(f);
        form.reset();
        TF_Vendas& again = open();
        prompts->expectInput(kConsultaNumero, QString::number(code));
        again.ui->BitBtn5->click();
        ASSERT_EQ(again.ui->Edit1->text().toInt(), code);
        EXPECT_EQ(differing(shown, shownOn(again)), QStringList());
        form.reset();
    }
}

// A budget derived from an order "A Prazo" (its down payment on its form,
// its plan, its job site, its installation) and saved, by each derivation of
// one document, is a budget of its own, with no plan, and shows what a load
// of it shows, box by box and grid row by grid row.
TEST_F(VendasSaveFormTest, ABudgetDerivedFromAnOrderSavedShowsWhatALoadOfItShows)
{
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    param(QStringLiteral("IPI"), 10);
    switches({2}, {61, 25});  // the job-site panel with its list
    exec(
        QStringLiteral("update END_OBRA set ENDERECO = 'RUA A, 5', BAIRRO = 'CENTRO', CIDADE = 'SANTOS', "
                       "UF = 'SP', TELEFONE = '1333334444' where CODIGO = 5"));
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    include(salesformtest::kInstalar);
    measure(QStringLiteral("COZINHA"), 1);
    f.BitBtn13Click();
    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const int order = u.Edit1->text().toInt();
    ASSERT_GT(order, 0);
    f.BitBtn4Click();
    f.readClientSites();
    ASSERT_TRUE(f.Qy_Obra.locate(QStringLiteral("CODIGO"), 5));
    siteToolsOf(f)->DBGrid8CellClick();
    u.RadioButton2->click();
    u.RadioButton4->click();
    VendasPlan& plan = *planOf(f);
    u.RealEdit15->setValue(250);
    plan.RealEdit15Exit();
    TF_Vendas::choose(u.ComboBox1, QStringLiteral("DINHEIRO"));
    plan.ComboBox1Exit();
    if (!u.Panel4->isVisible())
        plan.Button1Click();
    u.RealEdit14->setValue(2);
    plan.RealEdit14Exit();
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
    plan.BitBtn8Click();
    plan.BitBtn10Click();
    u.BitBtn2->setEnabled(true);
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", {{"c", order}}).toString(), QStringLiteral("2"));

    // the granite's group is installed as labour, so the installation
    // budget has stones to install
    exec(QStringLiteral("update SERVICO set CODCOL = :p where CODIGO = 1"), {{"p", salesformtest::kInstalar}});
    exec(QStringLiteral("update MOVIMENTO1 set ITEM_SERV = 1 where N_VENDAS = :c"), {{"c", order}});
    form.reset();
    for (const auto& [command, installation] : {std::pair{"GerarUmOramentoaPartirDeste1", false},
                                                std::pair{"GerarumOramentoaPartirDesteComValoresAtualizados1", false},
                                                std::pair{"GerarOramentodeInstalao1", true}}) {
        SCOPED_TRACE(command);
        TF_Vendas& g = open();
        prompts->expectInput(kConsultaNumero, QString::number(order));
        g.ui->BitBtn5->click();
        ASSERT_EQ(g.ui->Edit1->text().toInt(), order);
        if (installation)
            prompts->expectConfirm(kConfirmaInstalacao, true);
        g.item(QLatin1String(command))->trigger();
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
        g.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        g.ui->BitBtn2->click();
        const int code = g.ui->Edit1->text().toInt();
        ASSERT_GT(code, order);
        const QVariantMap k{{"c", code}};
        EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", k).toString(), QStringLiteral("1"));
        EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", k), 0);
        const QMap<QString, QString> shown = shownOn(g);
        form.reset();
        TF_Vendas& again = open();
        prompts->expectInput(kConsultaNumero, QString::number(code));
        again.ui->BitBtn5->click();
        ASSERT_EQ(again.ui->Edit1->text().toInt(), code);
        EXPECT_EQ(differing(shown, shownOn(again)), QStringList());
        form.reset();
    }
}

// "? End.Cliente:" puts the client's own address over the job site clicked
// before, and "Cancelar" of the panel empties it for an address typed: the
// order stores that address with no site's code, in its header and in each
// of its receivables.
TEST_F(VendasSaveFormTest, TheClientsAddressTakesNoJobSitesCode)
{
    switches({2}, {61, 25});
    exec(
        QStringLiteral("update CLIENTES set CLI_ENDERECO = 'RUA DAS FLORES', CLI_NUM = '10', CLI_CIDADE = 'SANTOS', "
                       "CLI_BAIRRO = 'CENTRO', CLI_UF = 'SP' where CLI_NUMERO = 1"));
    insert("END_OBRA", {{"CODIGO", 6}, {"CODCLI", 1}, {"OBRA", "SITIO"}, {"ENDERECO", "ESTRADA 3"}});
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    const struct {
        const char* road;
        bool typed;  // "Cancelar" and an address typed, or "? End.Cliente:"
        const char* address;
    } roads[] = {{"? End.Cliente:", false, "RUA DAS FLORES, 10"}, {"Cancelar, then typed", true, "AV BRASIL, 200"}};
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const int code = savedKitchenBudget(f);
        ASSERT_GT(code, 0);
        f.BitBtn4Click();
        VendasSiteTools& sites = *siteToolsOf(f);
        f.readClientSites();
        ASSERT_TRUE(f.Qy_Obra.locate(QStringLiteral("CODIGO"), 5));
        sites.DBGrid8CellClick();
        ASSERT_EQ(u.Edit38->text(), QStringLiteral("5"));
        if (r.typed) {
            sites.BitBtn40Click();  // "Cancelar"
            EXPECT_TRUE(u.Edit10->text().isEmpty());
            u.Edit10->setText(QString::fromLatin1(r.address));
            u.Edit11->setText(QStringLiteral("CENTRO"));
            u.Edit12->setText(QStringLiteral("SANTOS"));
            u.Edit13->setText(QStringLiteral("SP"));
            u.Edit14->setText(QStringLiteral("1333334444"));
        } else {
            sites.BitBtn25Click();  // "? End.Cliente:"
        }
        EXPECT_EQ(u.Edit10->text(), QString::fromLatin1(r.address));
        EXPECT_TRUE(u.Edit38->text().isEmpty());
        EXPECT_TRUE(sites.Edit37->text().isEmpty());
        u.RadioButton2->click();
        u.RadioButton3->click();
        TF_Vendas::choose(u.ComboBox3, QStringLiteral("DINHEIRO"));
        planOf(f)->Button3Click();
        u.BitBtn2->setEnabled(true);
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        u.BitBtn2->click();
        const QVariantMap c{{"c", code}};
        ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
        EXPECT_EQ(scalar("select ENDERECO from MOVIMENTO where CODIGO = :c", c).toString(),
                  QString::fromLatin1(r.address));
        EXPECT_TRUE(scalar("select COD_COLO from MOVIMENTO where CODIGO = :c", c).isNull());
        ASSERT_GT(count("CONTASR", "where C_VENDA = :c", c), 0);
        EXPECT_EQ(count("CONTASR", "where C_VENDA = :c and C_OBRA is not null", c), 0);
    }
}

// "? End.Cliente:" takes the client's street with its number and the
// client's reference as wide as the document keeps them, and the order
// stores them whole.
TEST_F(VendasSaveFormTest, TheClientsLongStreetAndReferenceReachTheOrderWhole)
{
    switches({2}, {61, 25});
    const QString street = QStringLiteral("RUA ") + QString(46, u'F');                                // the client's 50
    const QString reference = QStringLiteral("PORTAO AZUL AO LADO DA PADARIA ") + QString(39, u'R');  // 70
    exec(QStringLiteral("update CLIENTES set CLI_ENDERECO = :e, CLI_NUM = '1200', CLI_CIDADE = 'SANTOS', "
                        "CLI_BAIRRO = 'CENTRO', CLI_UF = 'SP', CLI_REFERENCIA = :r where CLI_NUMERO = 1"),
         {{"e", street}, {"r", reference}});
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    f.BitBtn4Click();
    siteToolsOf(f)->BitBtn25Click();  // "? End.Cliente:"
    EXPECT_EQ(u.Edit10->text(), street + QStringLiteral(", 1200"));
    EXPECT_EQ(u.Edit33->text(), reference);
    u.RadioButton2->click();
    u.RadioButton3->click();
    TF_Vendas::choose(u.ComboBox3, QStringLiteral("DINHEIRO"));
    planOf(f)->Button3Click();
    u.BitBtn2->setEnabled(true);
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select ENDERECO from MOVIMENTO where CODIGO = :c", c).toString(),
              street + QStringLiteral(", 1200"));
    EXPECT_EQ(scalar("select REFERENCIA from MOVIMENTO where CODIGO = :c", c).toString(), reference);
}

// "Novo" after a save starts an empty item line: "Und." shows no unit of
// the last item.
TEST_F(VendasSaveFormTest, NovoAfterASaveLeavesNoUnitOnTheItemLine)
{
    TF_Vendas& f = open();
    ASSERT_GT(savedKitchenBudget(f), 0);
    startNew();
    EXPECT_TRUE(f.ui->Edit4->text().isEmpty());
}

// A budget derived at today's prices stores a line discount of 0 (not
// none), so it cannot be majorated; its origin keeps what it stored.
TEST_F(VendasSaveFormTest, ABudgetDerivedAtTodaysPricesStoresNoLineDiscount)
{
    TF_Vendas& f = open();
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    const struct {
        const char* name;
        QVariant origin;
    } cases[] = {{"an origin without a line discount", QVariant()}, {"an origin with one of 10 %", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int origin = savedKitchenBudget(f);
        ASSERT_GT(origin, 0);
        exec(QStringLiteral("update MOVIMENTO set MAODEOBRAS = :m where CODIGO = :c"),
             {{"m", c.origin}, {"c", origin}});
        prompts->expectInput(kConsultaNumero, QString::number(origin));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().toInt(), origin);
        f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->trigger();
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        const int derived = f.ui->Edit1->text().toInt();
        ASSERT_GT(derived, origin);
        const QVariant stored = scalar("select MAODEOBRAS from MOVIMENTO where CODIGO = :c", {{"c", derived}});
        EXPECT_FALSE(stored.isNull());
        EXPECT_EQ(stored.toDouble(), 0.0);
        const QVariant kept = scalar("select MAODEOBRAS from MOVIMENTO where CODIGO = :c", {{"c", origin}});
        EXPECT_EQ(kept.isNull(), c.origin.isNull());
        EXPECT_EQ(kept.toDouble(), c.origin.toDouble());
        f.BitBtn4Click();
        prompts->expectInformation(kFoiRealizadoDescontoLinha);
        f.item(QStringLiteral("MarjorarOramento1"))->trigger();
        prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
        f.BitBtn7Click();
    }
}

// Each derivation is the one chosen last: a plain copy chosen after the
// copy "Com Valores Atualizados" keeps the origin's prices and may still be
// majorated, and so does a budget for installation chosen after it.
TEST_F(VendasSaveFormTest, TheLastDerivationChosenIsTheOneStored)
{
    // The granite's service group is installed by the installation labour.
    exec(QStringLiteral("update SERVICO set CODCOL = :p where CODIGO = 1"), {{"p", salesformtest::kInstalar}});
    const struct {
        const char* second;
        QString firm;
        double price;  // the derived item's unit price (0: the installation's own)
    } cases[] = {{"GerarUmOramentoaPartirDeste1", QString(), 500},
                 // The firm that derives installation budgets, and asks
                 // whether to majorate each one saved.
                 {"GerarOramentodeInstalao1", firms::kInstalacao, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        ctx.companyCnpj = c.firm;
        TF_Vendas& f = open();
        shell::unregisterForm(QStringLiteral("TF_Consped"));
        const auto save = [&] {
            f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
            prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
            if (!c.firm.isEmpty())
                prompts->expectConfirm(kConfirmaMajoracao, false);
            f.ui->BitBtn2->click();
            return f.ui->Edit1->text().toInt();
        };
        exec(QStringLiteral("update PRODUTOS set VL_VENDA = 500 where CODIGO = :c"), {{"c", salesformtest::kGranito}});
        startNew();
        include(salesformtest::kGranito);
        measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
        f.BitBtn13Click();
        const int origin = save();
        ASSERT_GT(origin, 0);
        exec(QStringLiteral("update MOVIMENTO1 set ITEM_SERV = 1 where N_VENDAS = :c"), {{"c", origin}});
        // The catalogue's prices raised since.
        exec(QStringLiteral("update PRODUTOS set VL_VENDA = VL_VENDA + 100"));
        prompts->expectInput(kConsultaNumero, QString::number(origin));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().toInt(), origin);
        f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->trigger();
        ASSERT_EQ(U_Vendas.ValoresAtualizados, QStringLiteral("1"));
        // The seller changes his mind.
        QAction* second = f.item(QString::fromLatin1(c.second));
        ASSERT_TRUE(second->isEnabled());
        if (!c.firm.isEmpty())
            prompts->expectConfirm(kConfirmaInstalacao, true);
        second->trigger();
        const int derived = save();
        ASSERT_GT(derived, origin);
        if (c.price > 0) {
            EXPECT_EQ(scalar("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c", {{"c", derived}}).toDouble(),
                      c.price);
        }
        EXPECT_TRUE(scalar("select MAODEOBRAS from MOVIMENTO where CODIGO = :c", {{"c", derived}}).isNull());
        exec(QStringLiteral("update PRODUTOS set VL_VENDA = VL_VENDA - 100"));
    }
}

// A plan made from a "Total Geral:" the items had left behind is refused
// once: the payment panel opens again on the items' own total, and the plan
// generated there is stored at the next "&Gravar".
TEST_F(VendasSaveFormTest, APlanRefusedIsMadeAgainForTheItemsAndStored)
{
    TF_Vendas& f = open();
    const int code = savedKitchenBudget(f);
    ASSERT_GT(code, 0);
    Ui::TF_Vendas& u = *f.ui;
    f.BitBtn4Click();
    u.RealEdit11->setMoney(Money(1000));  // left behind: the items add up to 900,00
    u.RadioButton2->click();
    u.RadioButton4->click();
    VendasPlan& plan = *planOf(f);
    const auto generateAndConfirm = [&] {
        if (!u.Panel4->isVisible())
            plan.Button1Click();
        u.RealEdit14->setValue(2);
        plan.RealEdit14Exit();
        u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
        u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
        plan.BitBtn8Click();
        plan.BitBtn10Click();
    };
    generateAndConfirm();
    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true).expectInformation(kValorMudouParcelas);
    u.BitBtn2->click();
    ASSERT_TRUE(u.Panel4->isVisible());
    EXPECT_EQ(u.RealEdit11->money(), Money(900));

    generateAndConfirm();
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 900.0);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 900.0);
}

// The room's multiplier undone on a budget saved and consulted again gives
// back the addition, area and total it took, though the save stores them to
// the cent: an addition of 0,45 by 0,5 is stored 0,23, and dividing it again
// gave 0,46, which the next save stored.
TEST_F(VendasSaveFormTest, TheMultiplierUndoneAfterASaveGivesBackWhatItTook)
{
    TF_Vendas& f = open();
    startNew();
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.ui->RealEdit4->setValue(0.05);  // "Acres." 0,05 % of 900,00
    ASSERT_TRUE(f.RealEdit4Exit());
    f.BitBtn13Click();
    const auto save = [&] {
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
    };
    save();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    const QVariantMap c{{"c", code}};
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    // "C&onsultar" the budget, "&Alterar", the multiplier of its kitchen.
    const auto multiplier = [&]() -> MaterialPanel& {
        prompts->expectInput(kConsultaNumero, QString::number(code));
        f.ui->BitBtn5->click();
        f.BitBtn4Click();
        f.tMovitemp.first();
        f.item(QStringLiteral("SubstituirMaterial1"))->trigger();
        MaterialPanel& m = *materialPanelOf(f);
        m.ui->CheckBox60->setChecked(true);
        return m;
    };
    const auto scratch = [&](const char* column) {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP where USUARIO = 7").arg(QLatin1String(column)))
            .toDouble();
    };
    MaterialPanel& m = multiplier();
    m.ui->RealEdit72->setValue(0.5);
    m.Button6Click();
    ASSERT_DOUBLE_EQ(scratch("QTDE"), 1);
    ASSERT_DOUBLE_EQ(scratch("TOTAL_PRAZO"), 0.225);
    save();
    ASSERT_DOUBLE_EQ(scalar("select TOTAL_PRAZO from MOVIMENTO1 where N_VENDAS = :c", c).toDouble(), 0.23);

    MaterialPanel& again = multiplier();
    ASSERT_EQ(again.ui->Button6->text(), QStringLiteral("Desfazer"));
    again.Button6Click();
    EXPECT_DOUBLE_EQ(scratch("QTDE"), 2);
    EXPECT_DOUBLE_EQ(scratch("QTDE_M2"), 1.8);
    EXPECT_DOUBLE_EQ(scratch("TOTAL_PRAZO"), 0.45);
    save();
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_PRAZO from MOVIMENTO1 where N_VENDAS = :c", c).toDouble(), 0.45);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", c).toDouble(), 900.45);
    EXPECT_DOUBLE_EQ(scalar("select VALOR from MOVIMENTO where CODIGO = :c", c).toDouble(), 900.45);
}

}  // namespace

namespace {

// A tool that changes the items of a budget being altered: "Total Geral:"
// shows at once what the save will store, so the order "A Prazo" planned
// right after is stored at the first "&Gravar" with receivables of its own
// value. The budget: a granite kitchen piece (900,00) and a sink in the
// bathroom (100,00), stored, then "&Alterar".
class ToolThenPlan;
struct ToolRoad {
    const char* name;
    // Switches, parameters, rights and firm, before the form opens.
    std::function<void(ToolThenPlan&)> arrange;
    std::function<void(ToolThenPlan&, TF_Vendas&)> tool;
    double total;  // "Total Geral:" after the tool, the value stored
};

void PrintTo(const ToolRoad& r, std::ostream* os)
{
    *os << r.name;
}

class ToolThenPlan : public VendasSaveFormTest, public ::testing::WithParamInterface<ToolRoad> {
public:
    using VendasSaveFormTest::ctx;
    using VendasSaveFormTest::include;
    using VendasSaveFormTest::measure;
    using VendasSaveFormTest::param;
    using VendasSaveFormTest::prompts;
    using VendasSaveFormTest::switches;

    int savedBudget(TF_Vendas& f)
    {
        startNew();
        include(salesformtest::kGranito);
        measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
        f.BitBtn13Click();
        include(salesformtest::kCuba);
        measure(QStringLiteral("BANHEIRO"), 1);
        f.BitBtn13Click();
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        return f.ui->Edit1->text().toInt();
    }

    // The item grid standing on the item of `room`, clicked.
    static void itemOf(TF_Vendas& f, const char* room)
    {
        ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("AMBIENTE"), QString::fromLatin1(room)));
        f.DBGrid1CellClick();
    }

    static void menu(TF_Vendas& f, const char* name)
    {
        QAction* a = f.item(QString::fromLatin1(name));
        ASSERT_TRUE(a && a->isEnabled()) << name;
        a->trigger();
    }

    // The architect CLARA with an RT of 10 % typed in the RT box.
    void rtTyped(TF_Vendas& f)
    {
        TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
        f.SpeedButton3Click();
        f.ui->RealEdit16->setValue(10);
        f.RealEdit16Exit();
    }

    // The line discount's panel on the kitchen piece, 10 % typed.
    void lineDiscountPanel(TF_Vendas& f)
    {
        menu(f, "EfetuarDescontoparaTotosoItensdoOramento1");
        ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("AMBIENTE"), QStringLiteral("COZINHA")));
        priceToolsOf(f)->DBGrid5CellClick();
        f.ui->RealEdit18->setValue(10);
    }
};

const ToolRoad kToolRoads[] = {
    {"RoomDiscount", [](ToolThenPlan& t) { t.ctx.libera = salesformtest::rightsWithout({136}); },
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.lineDiscountPanel(f);
         t.prompts->expectConfirm(kConfirmaDescontoAmbiente, true);
         priceToolsOf(f)->BitBtn31Click();
     },
     910},
    {"MaterialPercent", [](ToolThenPlan& t) { t.ctx.libera = salesformtest::rightsWithout({136}); },
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.lineDiscountPanel(f);
         t.prompts->expectConfirm(kConfirmaDescontoMaterial, true);
         discountOf(f)->BitBtn61Click();
     },
     910},
    // 166,67 is 16,67 % of the items; spread into each unit price at two
    // decimals it leaves them at 833,30, not 833,33.
    {"Preparacao", [](ToolThenPlan& t) { t.param(QStringLiteral("LIMITE_C"), 50); },
     [](ToolThenPlan& t, TF_Vendas& f) {
         f.ui->RealEdit13->setMoney(Money::fromDouble(166.67));
         discountOf(f)->RealEdit13Enter();
         discountOf(f)->RealEdit13Exit();
         ASSERT_EQ(f.ui->RealEdit11->money(), Money::fromDouble(833.33));
         t.prompts->expectConfirm(kConfirmaRatear, true);
         discountOf(f)->RadioButton8Click();
     },
     833.30},
    {"UnitPriceChange",
     [](ToolThenPlan& t) {
         t.ctx.master = true;
         t.switches({30}, {61, 64});
     },
     [](ToolThenPlan&, TF_Vendas& f) {
         ToolThenPlan::itemOf(f, "COZINHA");
         ToolThenPlan::menu(f, "SubstituirMaterial1");
         MaterialPanel& m = *materialPanelOf(f);
         m.ui->CheckBox57->setChecked(true);
         m.ui->RealEdit70->setValue(600);
         m.Button5Click();
     },
     1180},
    {"QuantityMultiplier", nullptr,
     [](ToolThenPlan&, TF_Vendas& f) {
         ToolThenPlan::itemOf(f, "COZINHA");
         ToolThenPlan::menu(f, "SubstituirMaterial1");
         MaterialPanel& m = *materialPanelOf(f);
         m.ui->CheckBox60->setChecked(true);
         m.ui->RealEdit72->setValue(2);
         m.Button6Click();
     },
     1900},
    {"RoomCopy", nullptr,
     [](ToolThenPlan&, TF_Vendas& f) {
         CopiarAmbiente1Click(f);
         RoomCopyPanel& copy = *roomCopyPanelOf(f);
         copy.ui->Edit21->setText(QStringLiteral("COZINHA"));
         copy.Edit21Exit();
         copy.ui->Edit22->setText(QStringLiteral("SALA"));
         copy.Edit22Exit();
         copy.BitBtn14Click();
         copy.BitBtn19Click();
     },
     1900},
    {"Majoration", nullptr,
     [](ToolThenPlan& t, TF_Vendas& f) {
         ToolThenPlan::menu(f, "MarjorarOramento1");
         VendasPriceTools& p = *priceToolsOf(f);
         p.CheckBox36->setChecked(true);
         p.RealEdit30->setValue(10);
         t.prompts->expectInformation(kOperacaoConcluida);
         p.BitBtn33Click();
     },
     1090},
    {"RawMaterialAtZero", nullptr,
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.prompts->expectConfirm(QStringLiteral("Confirma Alterar o Valor de Todo o Material Para 0.00"), true);
         ToolThenPlan::menu(f, "Alterarpara000MateriaPrima1");
     },
     100},
    {"ResaleDeleted", nullptr,
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.prompts->expectConfirm(QStringLiteral("Confirma Excluir Todos os Produtos de Revenda do Orçamento"), true);
         ToolThenPlan::menu(f, "DeletarTodososProdutosdeServendadoOramento1");
     },
     900},
    {"RoomDeleted", nullptr,
     [](ToolThenPlan& t, TF_Vendas& f) {
         ToolThenPlan::itemOf(f, "BANHEIRO");
         t.prompts->expectConfirm(QStringLiteral("BANHEIRO") + kConfirmaExcluirAmbiente, true);
         ToolThenPlan::menu(f, "ExcluirAmbiente1");
     },
     900},
    // Several architects share an RT of 10 %: the granite carries it.
    {"ArchitectsShare",
     [](ToolThenPlan& t) {
         t.switches({30}, {61, 86});
     },
     [](ToolThenPlan&, TF_Vendas& f) {
         Ui::TF_Vendas& u = *f.ui;
         f.BitBtn63Click();
         u.RealEdit73->setValue(10);
         u.Edit61->setText(QStringLiteral("CLA"));
         f.BitBtn65Click();
         f.BitBtn66Click();
         u.RealEdit75->setValue(10);
         f.SpeedButton19Click();
         EXPECT_EQ(u.RealEdit11->money(), Money(1100));  // "+" alone
         f.BitBtn64Click();
     },
     1100},
    // The line of an installation adds 80,00; the save puts the RT on it
    // too: 88,89.
    {"LabourItemWithRt", nullptr,
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.rtTyped(f);
         t.include(salesformtest::kInstalar);
         t.measure(QStringLiteral("COZINHA"), 1);
         f.BitBtn13Click();
     },
     1188.89},
    // With the RT on resale the line adds 10 % (110,00); the save 111,11.
    {"ResaleItemWithRt", [](ToolThenPlan& t) { t.param(QStringLiteral("RT"), QStringLiteral("X")); },
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.rtTyped(f);
         t.include(salesformtest::kCuba);
         t.measure(QStringLiteral("SALA"), 1);
         f.BitBtn13Click();
     },
     1222.22},
    // The granite's row holds 900,00; with the RT the save priced it 1000,00.
    {"ItemWithRtDeleted", nullptr,
     [](ToolThenPlan& t, TF_Vendas& f) {
         t.rtTyped(f);
         ToolThenPlan::itemOf(f, "COZINHA");
         t.prompts->expectConfirm(kConfirmaExclusao, true);
         f.ui->cmdExcluir->click();
     },
     100},
    // This firm deducts the installation value from the document.
    {"InstallationOfTheDeductingFirm", [](ToolThenPlan& t) { t.ctx.companyCnpj = firms::kFreteDesconto; },
     [](ToolThenPlan&, TF_Vendas& f) {
         f.ui->RealEdit26->setMoney(Money(100));
         gridToolsOf(f)->RealEdit26Exit();
     },
     900},
};

TEST_P(ToolThenPlan, AnOrderOnTermsIsStoredAtTheFirstSave)
{
    const ToolRoad& road = GetParam();
    if (road.arrange)
        road.arrange(*this);
    TF_Vendas& f = open();
    const int code = savedBudget(f);
    ASSERT_GT(code, 0);
    Ui::TF_Vendas& u = *f.ui;
    f.BitBtn4Click();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    road.tool(*this, f);
    if (HasFatalFailure())
        return;
    const Money total = Money::fromDouble(road.total);
    EXPECT_EQ(u.RealEdit11->money(), total);

    u.RadioButton2->click();
    u.RadioButton4->click();
    VendasPlan& plan = *planOf(f);
    if (!u.Panel4->isVisible())
        plan.Button1Click();
    u.RealEdit14->setValue(2);
    plan.RealEdit14Exit();
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
    plan.BitBtn8Click();
    plan.BitBtn10Click();
    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
    u.BitBtn2->click();
    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVIMENTO where CODIGO = :c", c)), total);
    EXPECT_EQ(Money::fromVariant(scalar("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c)), total);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolThenPlan, ::testing::ValuesIn(kToolRoads),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace

namespace {

// An order "A Prazo" of architect CLARA, stored through the form; later the
// form opened again and the order loaded, "Refazer forma de pagamento", a
// new plan of three, "&Gravar". Nothing changed the order since the load, so
// the new plan is stored whatever the architect box shows by then: CLARA
// made inactive in the register (the box lists active architects only, and
// the order's own besides), or,
// with several architects, the order given ELISA from the consultation
// before the load and the architects' panel opened and closed ("Fechar"
// puts its first row, CLARA, in the box). Only another architect given to
// the order since the load refuses the redo. The redone plan's RT rows are
// those of the order's architects as stored (the architects' own rows with
// several, else the header's), not of the name the box shows, even one
// chosen in it during the redo.
TEST_F(VendasSaveFormTest, APlanRedoneIsRefusedForAnArchitectChangedElsewhereOnly)
{
    insert("ARQUITETO", {{"CODIGO", 3}, {"DESCRICAO", "ELISA"}});
    // The RT comes out of the items' price: the order stays at 900.
    param(QStringLiteral("CL"), QStringLiteral("1"));
    const struct {
        const char* road;
        bool several;
        std::function<void(int)> meanwhile;  // before the load
        std::function<void(TF_Vendas&)> look;
        const char* rtRows;  // after the redo: CODVEN:VENDEDOR:ARQUITETO of the order's RT rows
    } roads[] = {
        {"architects' panel closed", true,
         [this](int code) {
             for (const auto& [key, name] : {std::pair{1, "CLARA"}, std::pair{2, "DANI"}})
                 insert("RTPED", {{"CODIGO", 100 * code + key},
                                  {"C_VENDA", code},
                                  {"CODARQ", key},
                                  {"ARQUITETO", name},
                                  {"INDICE", 2.5}});
             sales::consult::ConsultActions(ctx).changeArchitect(code, 3);
         },
         [](TF_Vendas& f) {
             f.BitBtn63Click();
             f.BitBtn64Click();
             ASSERT_EQ(f.ui->DBLookupComboBox2->currentText(), QStringLiteral("CLARA"));
         },
         "1:CLARA:ELISA,2:DANI:ELISA"},
        {"another architect chosen in the box", false, [](int) {},
         [](TF_Vendas& f) { TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("ELISA")); }, "1:CLARA:CLARA"},
        {"architect made inactive", false,
         [this](int) { exec("update ARQUITETO set INATIVO = 'X' where DESCRICAO = 'CLARA'"); },
         // The box lists active architects only, and shows the order's own.
         [](TF_Vendas& f) { ASSERT_EQ(f.ui->DBLookupComboBox2->currentText(), QStringLiteral("CLARA")); },
         "1:CLARA:CLARA"},
    };
    const QString rtRows = QStringLiteral(
        "select list(r) from (select distinct trim(CODVEN) || ':' || trim(VENDEDOR) || ':' || trim(ARQUITETO) r "
        "from COMIARQ where C_VENDA = :c and TIPO = '2' order by 1)");
    const QString openRt = QStringLiteral("select sum(COMISSAO_ARQ) from COMIARQ where C_VENDA = :c and TIPO = '2'");
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        if (r.several)
            switches({30}, {61, 14, 86});
        else
            switches({30}, {61, 14});
        TF_Vendas& first = open();
        startNew();
        TF_Vendas::choose(first.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
        first.SpeedButton3Click();
        first.ui->RealEdit16->setValue(5);
        first.RealEdit16Exit();
        include(salesformtest::kGranito);
        measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
        first.BitBtn13Click();
        first.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        first.ui->BitBtn2->click();
        const int code = first.ui->Edit1->text().toInt();
        ASSERT_GT(code, 0);
        first.BitBtn4Click();
        first.ui->RadioButton2->setChecked(true);
        first.ui->RadioButton4->setChecked(true);
        exec("delete from X_PARCETEMP");
        planRow(1, QDate(2027, 1, 10), 450);
        planRow(2, QDate(2027, 2, 10), 450);
        first.ui->BitBtn2->setEnabled(true);
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        first.ui->BitBtn2->click();
        const QVariantMap c{{"c", code}};
        ASSERT_EQ(scalar("select TIPO || ARQUITETO from MOVIMENTO where CODIGO = :c", c).toString(),
                  QStringLiteral("2CLARA"));
        const double rt = money(openRt, c);
        ASSERT_GT(rt, 0.0);

        r.meanwhile(code);
        TF_Vendas& f = open();
        shell::unregisterForm(QStringLiteral("TF_Consped"));
        prompts->expectInput(kConsultaNumero, QString::number(code));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().toInt(), code);
        prompts->expectConfirm(kConfirmaRefazer, true);
        f.item(QStringLiteral("Refazerformadepagamento1"))->trigger();
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("3"));
        r.look(f);
        exec("delete from X_PARCETEMP");
        for (int i = 1; i <= 3; ++i)
            planRow(i, QDate(2027, 4 + i, 10), 300);
        f.ui->BitBtn2->setEnabled(true);
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
        EXPECT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU <> 99", c), 3);
        EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c and SEQU <> 99", c), 900.0);
        // Nothing was received: the order's whole RT is open again, on the
        // new instalments.
        EXPECT_EQ(scalar(rtRows, c).toString(), QString::fromLatin1(r.rtRows));
        EXPECT_EQ(count("COMIARQ", "where C_VENDA = :c and TIPO = '2' and SEQ > 0", c), r.several ? 6 : 3);
        EXPECT_DOUBLE_EQ(money(openRt, c), rt);

        // Another seat gives the order another architect from the
        // consultation: a plan redone again from this seat's copy is refused,
        // whatever the box shows.
        exec("update MOVIMENTO set ARQUITETO = 'DANI' where CODIGO = :c", c);
        prompts->expectConfirm(kConfirmaRefazer, true);
        f.item(QStringLiteral("Refazerformadepagamento1"))->trigger();
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("3"));
        exec("delete from X_PARCETEMP");
        planRow(1, QDate(2027, 5, 10), 900);
        f.ui->BitBtn2->setEnabled(true);
        prompts->expectConfirm(QStringLiteral("20 DIAS") + kConfirmaPrazo, true)
            .expectInformation(kit::db::kRowChangedText);
        f.ui->BitBtn2->click();
        EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("3"));
        EXPECT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU <> 99", c), 3);
        prompts->expectConfirm(kConfirmaCancelamento, true);
        f.BitBtn7Click();
    }
}

}  // namespace
