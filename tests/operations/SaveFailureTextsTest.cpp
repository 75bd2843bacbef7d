// A write refused because another seat holds its rows, in every window of
// production, delivery and installation that has its own words for it: the
// message starts with the window's text and says why; nothing is written.
#include "operations/installation/U_Lancol.h"
#include "operations/installation/U_Lancolos.h"
#include "operations/osside/QualityColours.h"
#include "operations/osside/U_Consped_cq.h"
#include "operations/production/U_Excluped_rm.h"
#include "operations/production/initial/DeliveryOrders.h"
#include "operations/production/initial/ProductionOrders.h"
#include "operations/production/initial/U_Ordentr.h"
#include "operations/production/initial/U_Ordprod.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsStatusActions.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/ProductionPlan.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Consped_rmd.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/U_Vendas_rmd.h"
#include "operations/serviceorders/comparison/ClassSummary.h"
#include "operations/serviceorders/comparison/OsComparison.h"
#include "operations/serviceorders/romaneio/U_Consped_and.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "ui_U_Consped_and.h"
#include "ui_U_Consped_cq.h"
#include "ui_U_Consped_rm.h"
#include "ui_U_Vendas_and.h"
#include "ui_U_Vendas_rm.h"

#include "serviceorders/OsFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/RealEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace {

using namespace operations;
using kit::text::Money;

// Runs one parameterised test over a table of window writes, each refused because a second
// transaction holds a row it needs. For each entry the test body calls ready, which stores rows
// and brings a window up to its write, reads the rows query, lets the holding transaction run its
// update, queues the expected message and runs the returned press. The same query after the
// rollback must give the same value. Preparation comes before the lock because it writes too, and
// prompts are queued before the press that raises them. The fixture's helpers build the starting
// points that several entries share.
class SaveFailureTextsTwoSeats;

// One entry of the table. The forward declaration above breaks a cycle: ready takes the fixture by
// reference, while the fixture is itself parameterised on this struct.
struct HeldWrite {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    QString text;  // the window's own words for the failure
    // Fills the rows, opens the window up to the write, queues its
    // questions; returns the press that writes.
    std::function<std::function<void()>(SaveFailureTextsTwoSeats&)> ready;
    // Run as SQL in the holding transaction. The row lock is what counts, not the new value, which
    // is why some entries merely assign a column to itself, as in FINAL = FINAL.
    const char* held;  // what the other seat changes and keeps uncommitted
    // Must yield a single value, since scalar reads it before and after the press. Several rows or
    // tables are therefore folded into one string with list() and '/', and nulls are given a
    // visible substitute where they would swallow the rest of a concatenation.
    const char* rows;  // one line of the rows the write would change
    // Told as an error: the grid whose cursor could not leave the row.
    bool inTheGrid = false;
};

// The using declarations make these inherited members public here: the lambdas in the table are
// not members of the class and reach the database, the prompts and the storing helpers through a
// reference to it.
class SaveFailureTextsTwoSeats : public ostest::OsTest, public ::testing::WithParamInterface<HeldWrite> {
public:
    using OsTest::ctx;
    using OsTest::db;
    using OsTest::exec;
    using OsTest::insert;
    using OsTest::kUser;
    using OsTest::prompts;
    using OsTest::scalar;
    using OsTest::storeItem;
    using OsTest::storeOs;

    void SetUp() override
    {
        OsTest::SetUp();
        // The holder's rollback comes after the press on the same thread, so a write that waited
        // for the lock without limit would never return. The short timeout turns the wait into the
        // error under test. It is set after the base set-up because it needs the test's database.
        db().setLockTimeout(1);
    }

    // Sales order 1532 with a production order of one item, 2 pieces of
    // 1,50 x 0,60, sent to delivery; returns the production order.
    int sentToDelivery()
    {
        insert("MOVIMENTO", {{"CODIGO", 1532},
                             {"TIPO", "2"},
                             {"DATA", QDateTime(QDate(2024, 3, 1), QTime(9, 0))},
                             {"NOMCLI", "JOSE DA SILVA"}});
        insert("MOVIMENTO1", {{"I_VENDAS", 1},
                              {"N_VENDAS", 1532},
                              {"TIPO_ITEM", "1"},
                              {"COD_PRODUTO", "101"},
                              {"DESCRICAO", "PEDRA 1"},
                              {"AMBIENTE", "COZINHA"},
                              {"QTDE", 2.0},
                              {"TOTAL_VISTA", 500.0}});
        // Picks item 1 as 2 pieces of 1.5 by 0.6, 1.8 in area. It must come before the generation
        // below, which is told only the sales order and a date and so relies on the item being
        // picked already.
        production::pickItem(db(), 1, 2, 1.5, 0.6);
        const int code = production::generateProductionOrder(db(), 1532, QDate(2024, 3, 10)).codigo;
        // The step from production to delivery is written straight into the table, with no window
        // driven for it, so the delivery entries don't depend on the production window working.
        exec(QStringLiteral("update MOVIPRO set FINAL = '1', DATA_PRODUCAO = '2024-03-11', DATA_PREVISAO = "
                            "'2024-04-01' where CODIGO = %1")
                 .arg(code));
        return code;
    }
    // sentToDelivery stores one item, so the lowest code is that item's. On an empty table min
    // gives null, which toInt turns into 0.
    int productionItem() { return scalar(QStringLiteral("select min(CODIGO) from MOVIPRO1")).toInt(); }
    // TF_Ordprod on order 1532 (the same order as above), its production
    // order shown.
    std::shared_ptr<production::TF_Ordprod> productionWindow()
    {
        sentToDelivery();
        // Shared ownership lets the press capture the window and keep it alive after ready has
        // returned.
        auto f = std::make_shared<production::TF_Ordprod>(nullptr, ctx);
        f->VisualizarClick();
        return f;
    }
    // The same, its item confirmed and gathered into a delivery order.
    int deliveryOrder()
    {
        const int code = sentToDelivery();
        // Confirmed in pieces, 2 being the whole quantity of the item. The order of the calls
        // matters: the generation that follows names no item and gathers what is already
        // confirmed.
        production::confirmDelivery(db(), productionItem(), production::DeliveryUnit::Pieces, 2);
        production::generateDeliveryOrder(db(), code, QDate(2024, 4, 2));
        // This is the production order's code, not the delivery order's; an entry that needs the
        // latter reads it from MOVIENTR.
        return code;
    }

    // Order 500 with one installation item of 10 at 25,00, and one installer.
    void installationOrder()
    {
        insert("MOVIMENTO", {{"CODIGO", 500}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE DO PEDIDO"}});
        // The one installer stored; the name turns up in the question that
        // TF_Lancol_LancarMarcados expects, so the two texts must change together.
        insert("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        insert("MOVIMENTO1", {{"I_VENDAS", 1},
                              {"N_VENDAS", 500},
                              {"TIPO_ITEM", "4"},
                              {"DESCRICAO", "ITEM 1"},
                              {"QTDE", 10.0},
                              {"PR_CUSTO", 25.0}});
    }
    // Works for any window that has Edit1, Edit1Exit, items and itemSelected, which both
    // installation windows do. The handlers are called by hand, since setting the text from code
    // moves no focus and so fires no exit event. The order goes in first, then the first item is
    // made current, then its selection is handled.
    template <class Form>
    std::shared_ptr<Form> loaded(const char* order)
    {
        auto f = std::make_shared<Form>(nullptr, ctx);
        f->Edit1->setText(QString::fromLatin1(order));
        f->Edit1Exit();
        f->items().first();
        f->itemSelected();
        return f;
    }

    // Romaneio 60 of order 900 with two items, loaded and in alteration.
    std::shared_ptr<serviceorders::TF_Vendas_and> romaneioInAlteration()
    {
        // Stored before the form is built so that the form finds it from the start. The romaneio
        // entries run with '3' here, the service-order editor further down with '2'.
        exec("update PARAM set ENTREGA = '3'");
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        // The header's value of 150 agrees with the totals of the two items stored next, 100 and
        // 50.
        storeOs(60, 900, 1, {{"VALOR", 150.0}});
        storeItem(601, 60, "2", 2, {{"TOTAL_VISTA", 100.0}, {"DESCRICAO", "CUBA"}});
        storeItem(602, 60, "1", 1, {{"TOTAL_VISTA", 50.0}, {"DESCRICAO", "BANCADA"}});
        auto form = std::make_shared<serviceorders::TF_Vendas_and>(nullptr, ctx);
        form->show();
        {
            testsupport::ScriptedModalsGuard forms;
            // BitBtn5Click opens the search as a modal dialog and returns only when it closes, so
            // the script that will answer it is queued first. The guard's own block limits the
            // script to this one opening.
            forms->expect(QStringLiteral("TF_Consped_and"), [](QDialog& d) {
                auto& s = static_cast<serviceorders::TF_Consped_and&>(d);
                // A failed ASSERT leaves only this lambda, not the helper around it; the test body
                // looks for such a failure once ready has returned.
                ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 60));
                s.ui->BitBtn1->click();
            });
            form->BitBtn5Click();
        }
        // Alteration acts on the romaneio the search has just brought in, so this call can't move
        // above the block.
        form->BitBtn4Click();
        return form;
    }
    // The service-order editor (model D.A. for its firm) on O.S. 41 of
    // order 1533 with two open items, the header's `more` values stored
    // with it.
    std::shared_ptr<serviceorders::TF_Vendas_rm> serviceOrderLoaded(const QVariantMap& more = {}, bool modelDA = false)
    {
        exec("update PARAM set ENTREGA = '2'");
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        // A copy, because more is const. The client's name is inserted last and so replaces any
        // NOMCLI that a caller passes in more.
        QVariantMap header = more;
        header.insert(QStringLiteral("NOMCLI"), QStringLiteral("BRUNO"));
        storeOs(41, 1533, 1, header);
        storeItem(411, 41, "2", 2, {{"TOTAL_VISTA", 100.0}, {"DESCRICAO", "CUBA"}});
        storeItem(412, 41, "1", 1, {{"TOTAL_VISTA", 50.0}, {"DESCRICAO", "BANCADA"}});
        // The firm goes into ctx before the window is built, since the constructor is handed ctx.
        // A test that asks for the D.A. model keeps this value in ctx for the rest of its run.
        if (modelDA)
            ctx.companyCnpj = QStringLiteral("90.000.031/0001-31");
        // Both branches convert to a pointer to the base window, so one helper and the same
        // presses serve both models.
        std::shared_ptr<serviceorders::TF_Vendas_rm> form =
            modelDA ? std::make_shared<serviceorders::TF_Vendas_rmd>(nullptr, ctx)
                    : std::make_shared<serviceorders::TF_Vendas_rm>(nullptr, ctx);
        // The window has to be on screen: some presses check isVisible on a panel, and Qt reports
        // that as false while the parent window is hidden.
        form->show();
        {
            testsupport::ScriptedModalsGuard forms;
            // Each model opens a search dialog under its own class name, and the script must
            // expect the right one. Inside, the D.A. search is handled through its base class, so
            // a single lambda does for both.
            forms->expect(QString::fromLatin1(modelDA ? "TF_Consped_rmd" : "TF_Consped_rm"), [](QDialog& d) {
                auto& s = static_cast<serviceorders::TF_Consped_rm&>(d);
                ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 41));
                s.ui->BitBtn1->click();
            });
            form->BitBtn5Click();
        }
        return form;
    }
    // The service-order search on O.S. 41 (the header's `more` values
    // stored with it) and its item 411.
    std::shared_ptr<serviceorders::TF_Consped_rm> serviceOrderSearch(const QVariantMap& more = {})
    {
        storeOs(41, 1533, 1, more);
        storeItem(411, 41, "2", 2, {{"DESCRICAO", "CUBA"}});
        auto s = std::make_shared<serviceorders::TF_Consped_rm>(nullptr, ctx);
        // Shown for the same reason as the editor: the entries that check whether a panel stays
        // open need a visible parent.
        s->show();
        return s;
    }
    // The same, in alteration.
    std::shared_ptr<serviceorders::TF_Vendas_rm> serviceOrderInAlteration(bool modelDA = false)
    {
        auto form = serviceOrderLoaded({}, modelDA);
        // Has to follow the load. It takes the editor into the mode that the Gravar entries later
        // find as "2" in state.OSModo.
        form->BitBtn4Click();
        return form;
    }
};

using installation::TF_Lancol;
using installation::TF_Lancolos;
using production::TF_Ordentr;
using production::TF_Ordprod;

const QString kAskSave = QStringLiteral("Confirma a gravação?");
// The conclusion of the service order and of its item.
const char* const kOsConclusion =
    "select (select coalesce(DT_CONCLUSAO, '-') from MOVENTREGA) || '/' || (select coalesce(DT_CONCLUSAO, '-') "
    "|| ':' || coalesce(PARCIAL, '-') from MOVENTREGA1) from RDB$DATABASE";
// The status and planned delivery of the service order.
const char* const kOsStatus =
    "select coalesce(LIBERA, '-') || ':' || coalesce(DTLIBERA, '-') || ':' || coalesce(AUTORIZA, '-') || ':' || "
    "coalesce(ENTREGA, '-') from MOVENTREGA";

// The values of an entry go in the order name, text, ready, held, rows and the optional grid flag;
// leaving the flag out makes it false. Adding a window means adding an entry here, with no change
// to the test body. The held statement must hit a row that ready has stored, or nothing is locked
// and the press simply succeeds.
const HeldWrite kHeldWrites[] =
    {
        {"TF_Ordprod_Confirma", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // Only the sales order is stored, not the production order that sentToDelivery would
             // make: producing it is the write under test. The rows query therefore reads the
             // item's OS and the number of rows in MOVIPRO1.
             t.insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "JOSE DA SILVA"}});
             t.insert("MOVIMENTO1", {{"I_VENDAS", 1},
                                     {"N_VENDAS", 1532},
                                     {"TIPO_ITEM", "1"},
                                     {"COD_PRODUTO", "101"},
                                     {"DESCRICAO", "PEDRA 1"},
                                     {"QTDE", 2.0}});
             auto f = std::make_shared<TF_Ordprod>(nullptr, t.ctx);
             // The item is made current before its quantity and measures are filled in, 2 pieces
             // of 1.5 by 0.6 as in sentToDelivery.
             f->items().first();
             f->RealEdit1->setValue(2);
             f->RealEdit2->setValue(1.5);
             f->RealEdit3->setValue(0.6);
             // Queued now but answered during the press: the question comes before the write, and
             // only the write meets the lock. Without a yes the window would never reach the
             // refusal.
             t.prompts->expectConfirm(kAskSave, true);
             return [f] { f->ConfirmaClick(); };
         },
         "update MOVIMENTO1 set DESCRICAO = 'OUTRO TERMINAL'",
         "select (select list(coalesce(OS, '-')) from MOVIMENTO1) || '/' || (select count(*) from MOVIPRO1) "
         "from RDB$DATABASE"},
        {"TF_Ordprod_Obs", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto f = t.productionWindow();
             f->items().first();
             // The other seat changes DESCRICAO and this window writes OBS. A lock covers the
             // whole row, so the write is refused although the two columns differ.
             f->Edit3->setText(QStringLiteral("CORTAR COM CUIDADO"));
             return [f] { f->ObsClick(); };
         },
         "update MOVIMENTO1 set DESCRICAO = 'OUTRO TERMINAL'", "select list(coalesce(OBS, '-')) from MOVIMENTO1"},
        {"TF_Ordprod_Previsao", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto f = t.productionWindow();
             // Differs from the forecast sentToDelivery stored, so a write that got through would
             // change the value compared.
             f->MaskEdit5->setDate(QDate(2024, 4, 9));
             return [f] { f->PrevisaoClick(); };
         },
         "update MOVIPRO set FINAL = FINAL", "select list(DATA_PREVISAO) from MOVIPRO"},
        {"TF_Ordprod_GravarMedidor", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto f = t.productionWindow();
             // MEDIDOR is compared in both MOVIPRO and MOVIMENTO although only MOVIPRO is held:
             // the order and its sales order must both stay as they were.
             return [f] { f->GravarClick(); };
         },
         "update MOVIPRO set FINAL = FINAL",
         "select (select list(coalesce(MEDIDOR, '-')) from MOVIPRO) || '/' || (select list(coalesce(MEDIDOR, '-')) "
         "from MOVIMENTO) from RDB$DATABASE"},
        {"TF_Ordentr_Confirma", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.sentToDelivery();
             auto f = std::make_shared<TF_Ordentr>();
             // The full quantity of the item. A confirmation would fill OE and M2_SAIDA, so the
             // rows query reads these two, starting from an unconfirmed item.
             f->RealEdit1->setValue(2);
             t.prompts->expectConfirm(kAskSave, true);
             return [f] { f->ConfirmaClick(); };
         },
         "update MOVIPRO1 set OBS = 'OUTRO TERMINAL'",
         "select list(coalesce(OE, '-') || ':' || coalesce(M2_SAIDA, 0)) from MOVIPRO1"},
        {"TF_Ordentr_DuploCliqueDesfaz", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.sentToDelivery();
             // Confirmed through the function so that the double click finds something to undo.
             // Here the value to be preserved is the confirmed one: a refused undo must leave OE
             // and M2_SAIDA filled.
             production::confirmDelivery(t.db(), t.productionItem(), production::DeliveryUnit::Pieces, 2);
             auto f = std::make_shared<TF_Ordentr>();
             return [f] { f->itemDoubleClick(); };
         },
         "update MOVIPRO1 set OBS = 'OUTRO TERMINAL'",
         "select list(coalesce(OE, '-') || ':' || coalesce(M2_SAIDA, 0)) from MOVIPRO1"},
        {"TF_Ordentr_Obs", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.sentToDelivery();
             auto f = std::make_shared<TF_Ordentr>();
             // This entry compares OBS itself, so the other seat assigns QTDE to itself instead of
             // writing to OBS as the neighbouring entries do.
             f->Edit3->setText(QStringLiteral("ENTREGAR PELA MANHA"));
             return [f] { f->ObsClick(); };
         },
         "update MOVIPRO1 set QTDE = QTDE", "select list(coalesce(OBS, '-')) from MOVIPRO1"},
        {"TF_Ordentr_GerarOrdEntrega", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.sentToDelivery();
             production::confirmDelivery(t.db(), t.productionItem(), production::DeliveryUnit::Pieces, 2);
             auto f = std::make_shared<TF_Ordentr>();
             // Generating a delivery order touches three tables, but only the item in MOVIPRO1 is
             // held. Both counts start at 0, as no delivery order exists yet; a header or line
             // inserted before the refusal and not undone would raise them.
             f->MaskEdit3->setDate(QDate(2024, 4, 2));
             return [f] { f->GerarClick(); };
         },
         "update MOVIPRO1 set OBS = 'OUTRO TERMINAL'",
         "select (select count(*) from MOVIENTR) || '/' || (select count(*) from MOVIENTR1) || '/' || "
         "(select list(OE) from MOVIPRO1) from RDB$DATABASE"},
        {"TF_Ordentr_DataDeEntrega", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.deliveryOrder();
             auto f = std::make_shared<TF_Ordentr>();
             f->VisualizarClick();
             // Another day than the one the delivery order was generated with. DATA_ENTREGA in
             // MOVIENTR and DATA_REMESSA in MOVIPRO are compared together, so a date stored on one
             // side only would show.
             f->MaskEdit4->setDate(QDate(2024, 4, 5));
             return [f] { f->DataEntregaClick(); };
         },
         "update MOVIENTR set DESCRICAO = 'OUTRO TERMINAL'",
         "select (select list(coalesce(DATA_ENTREGA, '-')) from MOVIENTR) || '/' || "
         "(select list(coalesce(DATA_REMESSA, '-')) from MOVIPRO) from RDB$DATABASE"},
        {"TF_Ordentr_Conclusao", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             const int code = t.deliveryOrder();
             // deliveryOrder returns the production order's code, so the delivery's own code is
             // read back; with one delivery stored the query needs no condition.
             const int delivery = t.scalar(QStringLiteral("select CODIGO from MOVIENTR")).toInt();
             // The delivery date is confirmed first, so the conclusion starts from a delivered
             // order, and the date typed below falls a day after it.
             production::confirmDeliveryDate(t.db(), code, delivery, QDate(2024, 4, 5));
             auto f = std::make_shared<TF_Ordentr>();
             f->VisualizarClick();
             f->MaskEdit5->setDate(QDate(2024, 4, 6));
             t.prompts->expectConfirm(kAskSave, true);
             return [f] { f->ConclusaoClick(); };
         },
         "update MOVIENTR set DESCRICAO = 'OUTRO TERMINAL'",
         "select (select list(coalesce(DATA_TERMINO, '-')) from MOVIENTR) || '/' || "
         "(select list(coalesce(DATA_TERMINO, '-')) from MOVIPRO) from RDB$DATABASE"},
        {"TF_Ordentr_Exclusao", kit::ui::kDeleteFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.deliveryOrder();
             auto f = std::make_shared<TF_Ordentr>();
             f->VisualizarClick();
             // The other seat holds the delivery's line in MOVIENTR1, not its header. Whatever the
             // deletion has already removed or reset when it meets that line must come back, hence
             // the counts of both tables together with the item's OE and M2_SAIDA.
             t.prompts->expectConfirm(QStringLiteral("Esta exclusão é irreversível, confirma assim mesmo?"), true);
             return [f] { f->deleteDeliveryClick(); };
         },
         "update MOVIENTR1 set DESCRICAO = 'OUTRO TERMINAL'",
         "select (select count(*) from MOVIENTR) || '/' || (select count(*) from MOVIENTR1) || '/' || "
         "(select list(coalesce(OE, '-') || ':' || M2_SAIDA) from MOVIPRO1) from RDB$DATABASE"},
        {"TF_Excluped_rm_Excluir", kit::ui::kDeleteFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.storeOs(60, 900, 1, {});
             t.storeItem(601, 60, "2", 2, {{"DESCRICAO", "CUBA"}});
             auto f = std::make_shared<production::TF_Excluped_rm>(nullptr, t.ctx);
             // Makes sure the list stands on the document that will be deleted. EXPECT is used
             // because this lambda returns a value, and GoogleTest's ASSERT macros compile only in
             // functions that return void.
             EXPECT_EQ(f->documents().field(QStringLiteral("CODIGO")).asInt(), 60);
             // ARQLOG is counted along with the documents, so a log row left behind by a refused
             // deletion would fail the test as well.
             t.prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true);
             return [f] { f->BitBtn2Click(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'",
         "select (select count(*) from MOVENTREGA) || '/' || (select count(*) from MOVENTREGA1) || '/' || "
         "(select count(*) from ARQLOG) from RDB$DATABASE"},
        {"TF_Lancol_Confirma", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.installationOrder();
             // Order 500 is loaded with its item selected. The query joins the rows of COMICOLO
             // with the item's MAODEOBRA and METRAGEM, so neither a posting without its item nor
             // the reverse goes unnoticed.
             auto f = t.loaded<TF_Lancol>("500");
             t.prompts->expectConfirm(kAskSave, true);
             return [f] { f->ConfirmaClick(); };
         },
         "update MOVIMENTO1 set AMBIENTE = 'OUTRO TERMINAL'",
         "select (select count(*) from COMICOLO) || '/' || (select coalesce(MAODEOBRA, 0) || ':' || "
         "coalesce(METRAGEM, 0) from MOVIMENTO1) from RDB$DATABASE"},
        {"TF_Lancol_LancarMarcados", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.installationOrder();
             // The mark is put straight into the table before the window loads the order, so this
             // entry doesn't rely on the marking that the next two entries test.
             t.exec("update MOVIMENTO1 set ID_COL = 'X'");
             auto f = t.loaded<TF_Lancol>("500");
             // The question carries the installer's name, so a yes here also shows that the window
             // has picked the installer stored by installationOrder.
             t.prompts->expectConfirm(QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?"), true);
             return [f] { f->LancarMarcadosClick(); };
         },
         "update MOVIMENTO1 set AMBIENTE = 'OUTRO TERMINAL'",
         "select (select count(*) from COMICOLO) || '/' || (select coalesce(MAODEOBRA, 0) || ':' || "
         "coalesce(ID_COL, '-') from MOVIMENTO1) from RDB$DATABASE"},
        {"TF_Lancol_DuploCliqueMarca", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.installationOrder();
             auto f = t.loaded<TF_Lancol>("500");
             // Marking is a write of its own to the order's item, made at the double click without
             // a question, so no prompt is queued before it.
             return [f] { f->itemDoubleClick(); };
         },
         "update MOVIMENTO1 set AMBIENTE = 'OUTRO TERMINAL'", "select coalesce(ID_COL, '-') from MOVIMENTO1"},
        {"TF_Lancol_MarcarTodos", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.installationOrder();
             auto f = t.loaded<TF_Lancol>("500");
             // The order has a single item, so marking them all still touches one row and ID_COL
             // can be read without list().
             return [f] { f->MarcarTodosClick(true); };
         },
         "update MOVIMENTO1 set AMBIENTE = 'OUTRO TERMINAL'", "select coalesce(ID_COL, '-') from MOVIMENTO1"},
        {"TF_Lancol_Extorno", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.installationOrder();
             auto f = t.loaded<TF_Lancol>("500");
             t.prompts->expectConfirm(kAskSave, true);
             // This confirmation really writes, since no other seat exists yet: a reversal needs a
             // posting to reverse. The next two calls open the reversal and choose that posting,
             // leaving only its confirmation to the press.
             f->ConfirmaClick();
             f->ExtornoClick();
             f->reversalItemDoubleClick();
             // The lock is on the posting in COMICOLO this time. Posting, reversal row in ESTCOLO
             // and the item's MAODEOBRA are compared as one string, so a reversal carried out by
             // halves would show.
             return [f] { f->ConfirmaExtornoClick(); };
         },
         "update COMICOLO set COPINS = 'OUTRO TERMINAL'",
         "select (select count(*) from COMICOLO) || '/' || (select count(*) from ESTCOLO) || '/' || "
         "(select coalesce(MAODEOBRA, 0) from MOVIMENTO1) from RDB$DATABASE"},
        {"TF_Lancol_Alterar", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.installationOrder();
             auto f = t.loaded<TF_Lancol>("500");
             // The new figures, 30 and 12, differ from the stored cost of 25 and quantity of 10,
             // so either of them getting through would change the value compared.
             f->RealEdit3->setMoney(Money(30));
             f->RealEdit4->setMoney(Money(12));
             return [f] { f->AlterarClick(); };
         },
         "update MOVIMENTO1 set AMBIENTE = 'OUTRO TERMINAL'", "select PR_CUSTO || ':' || QTDE from MOVIMENTO1"},
        {"TF_Lancolos_Confirma", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE DO PEDIDO"}});
             t.insert("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
             // This window takes its items from the service order, so the item lies in MOVENTREGA1
             // and order 1532 gets no line in MOVIMENTO1. That is also why the held row and the
             // compared columns are those of MOVENTREGA1.
             t.storeOs(91, 1532, 1, {{"AUTORIZA", "1"}});
             t.storeItem(911, 91, "4", 4, {{"PR_CUSTO", 50.0}, {"DESCRICAO", "COLOCAÇÃO"}});
             auto f = t.loaded<TF_Lancolos>("1532");
             t.prompts->expectConfirm(kAskSave, true);
             return [f] { f->ConfirmaClick(); };
         },
         "update MOVENTREGA1 set DESCRICAO = 'OUTRO TERMINAL'",
         "select (select count(*) from COMICOLO) || '/' || (select coalesce(MAODEOBRA, 0) || ':' || "
         "coalesce(METRAGEM, 0) from MOVENTREGA1) from RDB$DATABASE"},
        {"TF_Consped_and_InformarEntrega", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             t.storeOs(60, 900, 1, {});
             auto f = std::make_shared<serviceorders::TF_Consped_and>(nullptr, t.ctx);
             f->show();
             // The state is chosen before the romaneio is looked up, because choosing it decides
             // what the list shows. The date panel opened afterwards works on the row found.
             f->stateClicked(serviceorders::RomaneioState::AEntregar);
             EXPECT_TRUE(f->search().list().locate(QStringLiteral("CODIGO"), 60));
             f->InformaraDatadaEntrega1Click();
             f->ui->MaskEdit3->setDate(QDate(2025, 3, 10));
             return [f] { f->BitBtn2Click(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL' where CODIGO = 60",
         "select TIPO || '/' || coalesce(DT_ENTREGA, '-') from MOVENTREGA where CODIGO = 60"},
        {"TF_Vendas_and_Gravar", kit::ui::kSaveFailedCapital,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.romaneioInAlteration();
             // Gives the save a changed name to write. The rows query lists the item codes rather
             // than counting them, so items deleted and stored again under other codes would show
             // too.
             form->ui->Edit2->setText(QStringLiteral("ANA MARIA"));
             return [form] { form->ui->BitBtn2->click(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'",
         "select (select list(I_VENDAS) from MOVENTREGA1) || '/' || (select NOMCLI || ':' || VALOR from MOVENTREGA) "
         "from RDB$DATABASE"},
        {"TF_Vendas_rm_Gravar", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderInAlteration();
             form->ui->Edit2->setText(QStringLiteral("ANA MARIA"));
             return [form] {
                 // The checks that follow run inside the press, so they see the window straight
                 // after the refusal, while the other seat still holds its row.
                 form->ui->BitBtn2->click();
                 // the O.S. stays in alteration with its items to save again
                 EXPECT_EQ(form->state.OSModo, QStringLiteral("2"));
                 EXPECT_EQ(form->tMovitemp.recordCount(), 2);
             };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'",
         "select (select list(I_VENDAS) from MOVENTREGA1) || '/' || (select NOMCLI from MOVENTREGA) || '/' || "
         "(select count(*) from X_MOVITEMP) || '/' || (select count(*) from ARQLOG) from RDB$DATABASE"},
        {"TF_Vendas_rmd_Gravar", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // The D.A. model saves through a window of its own, so it gets the same entry and the
             // same expectations as the plain editor: stored items, client name, work rows and log
             // all unchanged.
             auto form = t.serviceOrderInAlteration(true);
             form->ui->Edit2->setText(QStringLiteral("ANA MARIA"));
             return [form] {
                 form->ui->BitBtn2->click();
                 EXPECT_EQ(form->state.OSModo, QStringLiteral("2"));
                 EXPECT_EQ(form->tMovitemp.recordCount(), 2);
             };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'",
         "select (select list(I_VENDAS) from MOVENTREGA1) || '/' || (select NOMCLI from MOVENTREGA) || '/' || "
         "(select count(*) from X_MOVITEMP) || '/' || (select count(*) from ARQLOG) from RDB$DATABASE"},
        {"TF_Vendas_rm_Atualizar", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderInAlteration();
             // The choice is stored in PARAM, not in the O.S., so PARAM is what the other seat
             // holds. The load stored '2' there, and that value must survive.
             form->ui->RadioButton1->setChecked(true);
             return [form] {
                 // Called through the button's own click, so the real connection from button to
                 // handler is exercised too.
                 form->ui->BitBtn12->click();
                 // the caption goes back to what is stored
                 EXPECT_EQ(form->ui->cmdNovo->text(), QStringLiteral("Desdobrar"));
             };
         },
         "update PARAM set ENTREGA = ENTREGA", "select ENTREGA from PARAM"},
        {"TF_Vendas_rm_Conferido", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // Status changes act on an O.S. that is loaded but not in alteration, so this and the
             // following entries leave out BitBtn4Click.
             auto form = t.serviceOrderLoaded();
             t.prompts->expectConfirm(serviceorders::kConfirmaConferencia, true);
             // the button stays as it stood
             return [form, enabled = form->ui->BitBtn20->isEnabled()] {
                 form->BitBtn20Click();
                 // enabled was captured by value when ready returned, so this compares the button
                 // with its state before the press, whatever that state was.
                 EXPECT_EQ(form->ui->BitBtn20->isEnabled(), enabled);
             };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", kOsStatus},
        {"TF_Vendas_rm_Autorizado", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // LIBERA '1' puts the O.S. one step further than in the entry before: already
             // checked, and so open to authorisation.
             auto form = t.serviceOrderLoaded({{"LIBERA", "1"}});
             t.prompts->expectConfirm(serviceorders::kConfirmaAutorizacao, true);
             // the button stays as it stood
             return [form, enabled = form->ui->BitBtn21->isEnabled()] {
                 form->BitBtn21Click();
                 EXPECT_EQ(form->ui->BitBtn21->isEnabled(), enabled);
             };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", kOsStatus},
        {"TF_Vendas_rm_RetornarConferida", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // The way back from checked to the initial state. LIBERA starts as '1' and has to be
             // '1' still once the return is refused.
             auto form = t.serviceOrderLoaded({{"LIBERA", "1"}});
             t.prompts->expectConfirm(serviceorders::kConfirmaRetornoInicial, true);
             return [form] { form->RetornarConferida(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", kOsStatus},
        {"TF_Vendas_rm_RetornarAutorizada", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // Both marks are set, since an authorised O.S. has been checked first. The status
             // query reads them together, so a return that cleared only one would show.
             auto form = t.serviceOrderLoaded({{"LIBERA", "1"}, {"AUTORIZA", "1"}});
             t.prompts->expectConfirm(serviceorders::kConfirmaRetornoLiberado, true);
             return [form] { form->RetornarAutorizada(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", kOsStatus},
        {"TF_Vendas_rm_PrevisaoAlterar", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderLoaded();
             // The planned delivery is the last part of the status query, ENTREGA, so the same
             // query serves for date changes as for status changes.
             form->ui->MaskEdit3->setDate(QDate(2025, 5, 20));
             return [form] { form->BitBtn17Click(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", kOsStatus},
        {"TF_Vendas_rm_PrevisaoOK", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderLoaded();
             // Two different dates, so the check after the press can tell them apart: had the
             // refused date been copied to the upper box, it would read the 20th instead of the
             // 1st.
             form->ui->MaskEdit3->setDate(QDate(2025, 5, 1));
             form->ui->MaskEdit2->setDate(QDate(2025, 5, 20));
             return [form] {
                 form->BitBtn16Click();
                 // the box above keeps the date stored
                 EXPECT_EQ(form->ui->MaskEdit3->date(), QDate(2025, 5, 1));
             };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", kOsStatus},
        {"TF_Vendas_rm_GerarPCP", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderLoaded();
             // Only the O.S. row is held, so the inserts into PCP and PCP1 could succeed by
             // themselves. Their counts, compared together with the PCP mark on the O.S., show
             // that they are undone with it.
             t.prompts->expectConfirm(serviceorders::kConfirmaPcp, true);
             return [form] { form->Gerar1Click(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'",
         "select (select count(*) from PCP) || '/' || (select count(*) from PCP1) || '/' || "
         "(select coalesce(PCP, '-') from MOVENTREGA) from RDB$DATABASE"},
        {"TF_Vendas_rm_LapideGravar", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderLoaded({{"LAPIDE", "JOSE 1920"}});
             // Another text than the stored one, so the checks can tell what was typed from what
             // is in the table: the first has to stay in the panel, the second in MOVENTREGA.
             form->ui->Memo3->setPlainText(QStringLiteral("MARIA 1931"));
             // Opened directly instead of through the command that leads to it, because the press
             // checks that a refused save leaves the panel open.
             form->ui->Panel4->show();
             return [form] {
                 form->Button1Click();
                 // the text typed stays in the panel
                 EXPECT_TRUE(form->ui->Panel4->isVisible());
                 EXPECT_EQ(form->ui->Memo3->toPlainText(), QStringLiteral("MARIA 1931"));
             };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", "select coalesce(LAPIDE, '-') from MOVENTREGA"},
        {"TF_Vendas_rm_LapideLimpar", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // A text must be stored beforehand: clearing an empty one would leave '-' in the
             // query with or without a refusal.
             auto form = t.serviceOrderLoaded({{"LAPIDE", "JOSE 1920"}});
             form->ui->Panel4->show();
             return [form] { form->Button3Click(); };
         },
         "update MOVENTREGA set OBRA = 'OUTRO TERMINAL'", "select coalesce(LAPIDE, '-') from MOVENTREGA"},
        {"TF_Vendas_rm_ComparativoExecutar", serviceorders::kErroExclusaoComparativo,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderLoaded();
             // a first run leaves the user's result rows
             form->BitBtn9Click();
             form->ui->Panel1->show();
             return [form] {
                 // A new run first has to delete the results of the last one, and that deletion
                 // meets the lock, hence a text about deleting. Without the run made in the
                 // preparation, X_MOVDIA would have no row to hold.
                 form->BitBtn9Click();
                 // the panel stays for another "Executar"
                 EXPECT_TRUE(form->ui->Panel1->isVisible());
                 EXPECT_TRUE(form->ui->BitBtn9->isEnabled());
             };
         },
         "update X_MOVDIA set HISTORICO = 'OUTRO TERMINAL'",
         "select count(*) || '/' || coalesce(max(CODIGO), 0) from X_MOVDIA"},
        {"TF_Vendas_rm_ComparativoModB", serviceorders::kErroExclusaoComparativo,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto form = t.serviceOrderLoaded();
             form->ui->RadioButton1->setChecked(true);  // "Mod. B"
             // the print work rows the editor leaves, summed once already
             t.insert("X_MOVITEMP2", {{"COD1", 1},
                                      {"USUARIO", SaveFailureTextsTwoSeats::kUser},
                                      {"LINHA", "1"},
                                      {"COD_PRODUTO", "10"},
                                      {"QTDE", 2.0}});
             // Run once here so that X_MOVITEMP1 has rows to hold; the command in the press then
             // has to clear them before it can build its own summary.
             serviceorders::buildClassSummary(t.db(), SaveFailureTextsTwoSeats::kUser, true);
             // a refusal prints nothing: no preview is expected
             return [form] { form->Comparativo1Click(); };
         },
         "update X_MOVITEMP1 set DESCRICAO = 'OUTRO TERMINAL'",
         "select (select count(*) || ':' || min(COD1) from X_MOVITEMP1) || '/' || (select list(NOME) from "
         "X_AMBIENTE) from RDB$DATABASE"},
        {"TF_Vendas_rm_GerarInstalacao", kit::ui::kDeleteFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // The service points through CODCOL 50 to the product stored on the next line, which
             // is the installation that belongs to it. The two codes must stay equal.
             t.insert("SERVICO", {{"CODIGO", 1}, {"DESCRICAO", "RODAPE"}, {"CODCOL", 50}});
             t.insert("PRODUTOS", {{"CODIGO", 50}, {"LINHA", "4"}, {"DESCRICAO", "INSTALAR RODAPE"}, {"UN", "ML"}});
             auto form = t.serviceOrderLoaded({{"AUTORIZA", "1"}});
             // Done after the load, which is what fills the work table. Only the work rows change
             // type; the stored items in MOVENTREGA1 keep theirs.
             t.exec("update X_MOVITEMP set TIPO_ITEM = 'E'");
             t.prompts->expectConfirm(serviceorders::kConfirmaInstalacao, true);
             return [form] {
                 form->GerarOrdemdeInstalao1Click();
                 // the editor stays on the O.S., not preparing a document
                 EXPECT_TRUE(form->ui->BitBtn5->isEnabled());
             };
         },
         "update X_MOVITEMP set AMBIENTE = 'OUTRO TERMINAL'",
         "select count(*) || '/' || list(trim(COD_PRODUTO) || ':' || coalesce(N_SERV, '-') || ':' || LINHA) from "
         "X_MOVITEMP"},
        {"TF_Vendas_rm_Corrigir", serviceorders::kErroGravacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // Called only for the rows it stores; the window it returns is dropped at once, as
             // the press works on the database without one.
             t.serviceOrderLoaded();
             // A delivered quantity of 3 against the 2 given to storeItem makes item 411
             // over-delivered. The correction would change these columns, so both are compared.
             t.exec("update MOVENTREGA1 set QTDE_E = 3, LIQUIDACAO = 'P' where I_VENDAS = 411");
             t.prompts->expectConfirm(serviceorders::kConfirmaCorrecao, true);
             return [&t] {
                 // The refusal is reported twice: told to the user and returned as false, so a
                 // caller can stop. Capturing the fixture by reference is sound here because the
                 // press runs within the same test.
                 EXPECT_FALSE(
                     serviceorders::OsPreparation(t.db(), SaveFailureTextsTwoSeats::kUser).correctOverDelivery(0, 411));
             };
         },
         "update MOVENTREGA1 set DESCRICAO = 'OUTRO TERMINAL'",
         "select LIQUIDACAO || '/' || QTDE_E from MOVENTREGA1 where I_VENDAS = 411"},
        {"TF_Consped_rm_ConclusaoOS", serviceorders::kErroGravacaoSituacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             // The conclusion query reads the O.S. and its item in one string, with '-' for null:
             // with nothing concluded at either level it is -/-:-. The lock is on the item alone,
             // so a date already put on the O.S. has to be undone.
             auto s = t.serviceOrderSearch();
             s->InformaraDatadeConclusodaOS1Click();
             s->ui->MaskEdit4->setDate(QDate(2025, 4, 10));
             return [s] {
                 s->BitBtn4Click();
                 // the panel stays on the date typed
                 EXPECT_TRUE(s->ui->Panel4->isVisible());
             };
         },
         "update MOVENTREGA1 set DESCRICAO = 'OUTRO TERMINAL'", kOsConclusion},
        {"TF_Consped_rm_ConclusaoItem", serviceorders::kErroGravacaoSituacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto s = t.serviceOrderSearch();
             // For a single item the date is applied by a double click on the item's row in the
             // grid, not by a button on the panel, so the press calls that handler.
             s->InformarConclusoParcial1Click();
             s->ui->MaskEdit5->setDate(QDate(2025, 4, 10));
             return [s] { s->DBGrid3DblClick(); };
         },
         "update MOVENTREGA1 set DESCRICAO = 'OUTRO TERMINAL'", kOsConclusion},
        {"TF_Consped_rm_DataEntrega", serviceorders::kErroGravacaoSituacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto s = t.serviceOrderSearch({{"TIPO", "2"}});
             // The O.S. was stored with TIPO '2' so that it appears under this choice. The next
             // line checks that it is the current one, as the date is given to whichever O.S. is
             // current.
             s->ui->RadioButton5->setChecked(true);
             EXPECT_EQ(s->search().currentCodigo(), 41);
             s->InformaraDatadaEntrega1Click();
             s->ui->MaskEdit3->setDate(QDate(2025, 4, 10));
             return [s] {
                 s->BitBtn2Click();
                 EXPECT_TRUE(s->ui->Panel2->isVisible());
             };
         },
         "update MOVENTREGA1 set DESCRICAO = 'OUTRO TERMINAL'", "select coalesce(DT_ENTREGA, '-') from MOVENTREGA"},
        {"TF_Consped_rm_AutorizarProjeto", serviceorders::kErroGravacaoSituacao,
         [](SaveFailureTextsTwoSeats& t) -> std::function<void()> {
             auto s = t.serviceOrderSearch();
             s->AutorizaraExecuo1Click();
             // Authorising would store this date and change ENTREGA, so both columns are compared,
             // while the other seat touches only CIDADE in the same row.
             s->ui->MaskEdit6->setDate(QDate(2025, 4, 10));
             return [s] { s->BitBtn6Click(); };
         },
         "update MOVENTREGA set CIDADE = 'OUTRO TERMINAL'",
         "select coalesce(DT_APEXEC, '-') || ':' || coalesce(ENTREGA, '-') from MOVENTREGA"},
        {"TF_Consped_rmd_DataNaLista", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t)
             -> std::
                 function<void()> {
                     // The first switch of controle1 is turned on before the window is built,
                     // since the window receives ctx in its constructor.
                     t.ctx.controle1[0] = u'V';
                     t.storeOs(41, 1533, 1);
                     // A second O.S. is needed so that the cursor has another row to go to; with
                     // one row it could never leave the edited one.
                     t.storeOs(42, 1534, 1);
                     auto s = std::make_shared<serviceorders::TF_Consped_rmd>(nullptr, t.ctx);
                     s->show();
                     auto* model = s->ui->DBGrid1->dataSetModel();
                     int column = 0;
                     // The column is found by its field name, so rearranging the grid doesn't
                     // break the entry.
                     while (model->columns().at(column).field != QLatin1String("PREV_CORTE"))
                         ++column;
                     EXPECT_TRUE(s->search().list().locate(QStringLiteral("CODIGO"), 41));
                     // recNo is used as the grid's row as it stands, so it counts from 0. It is
                     // kept for the press, which checks that the cursor has not left it.
                     const int row = s->search().list().recNo();
                     s->ui->DBGrid1->setCurrentIndex(model->index(row, column));
                     // This only types into the current record; nothing reaches the table until
                     // the cursor leaves the row. That move is therefore the press, and no button
                     // is involved.
                     EXPECT_TRUE(model->setData(model->index(row, column), QStringLiteral("10/04/2025")));
                     // the cursor leaves the row typed in
                     return [s, model, row, column] {
                         // The O.S. may be listed first or second: from row 0 the cursor goes to
                         // row 1, from row 1 to row 0. Either way it leaves the edited row.
                         s->ui->DBGrid1->setCurrentIndex(model->index(row == 0 ? 1 : 0, column));
                         // it stays there, the date as typed
                         EXPECT_EQ(s->search().list().recNo(), row);
                         EXPECT_TRUE(s->search().list().isEditing());
                     };
                 },
         "update MOVENTREGA set CIDADE = 'OUTRO TERMINAL'",
         "select coalesce(PREV_CORTE, '-') from MOVENTREGA where CODIGO = 41", true},
        {"TF_Consped_cq_Veredito", kit::ui::kSaveFailed,
         [](SaveFailureTextsTwoSeats& t) -> std::
                                             function<void()> {
                                                 t.storeOs(41, 1533, 1, {{"AUTORIZA", "1"}});
                                                 t.storeItem(411, 41, "1", 2);
                                                 // The second item is the row the cursor moves to in
                                                 // the press.
                                                 t.storeItem(412, 41, "1", 1);
                                                 auto cq = std::make_shared<osside::TF_Consped_cq>(nullptr, t.ctx);
                                                 cq->show();
                                                 EXPECT_TRUE(cq->search().list().locate(QStringLiteral("CODIGO"), 41));
                                                 auto& model = cq->itemModel();
                                                 // Column 9 is the one that takes the verdict. The
                                                 // number is fixed here and in the press, so a change
                                                 // in the order of the item columns must be carried
                                                 // to both.
                                                 cq->ui->DBGrid2->setCurrentIndex(model.index(0, 9));
                                                 EXPECT_TRUE(model.setData(model.index(0, 9), osside::kAprovado));
                                                 return [cq] {
                                                     // Leaving row 0 is what stores the verdict typed
                                                     // there, so moving to row 1 makes the write that is
                                                     // refused.
                                                     cq->ui->DBGrid2->setCurrentIndex(cq->itemModel().index(1, 9));
                                                 };
                                             },
         "update MOVENTREGA1 set DESCRICAO = 'OUTRO TERMINAL'", "select list(coalesce(MARCA, '-')) from MOVENTREGA1",
         true},
};

TEST_P(SaveFailureTextsTwoSeats, TheWindowsWordsThenWhyAndNothingWritten)
{
    const HeldWrite& c = GetParam();
    // Everything ready stores must be in place before the lock, since many entries write to the
    // very rows that held will take.
    const std::function<void()> press = c.ready(*this);
    // An ASSERT that fails in a helper or a dialog script ends only that function, so the test
    // stops here rather than press a button on a window that is not ready.
    ASSERT_FALSE(HasFatalFailure());
    // Read after ready, so it already includes what the preparation stored, such as a first
    // posting or an earlier confirmation.
    const QVariant before = scalar(QString::fromLatin1(c.rows));

    // A seat's work rows (X_ tables) are its own: no other seat can hold
    // them, only other work of this seat (a transaction of its own).
    const bool workRows = QString::fromLatin1(c.held).contains(QLatin1String(" X_"));
    // Stays null for work rows; *other below is evaluated only when a second connection was
    // opened.
    const std::unique_ptr<kit::db::Database> other = workRows ? nullptr : openAnother();
    // Should the test end early, the transaction rolls back by itself. It is declared after other
    // and so is destroyed first, while its connection is still there.
    kit::db::Transaction seat(workRows ? db() : *other, kit::db::EndAction::Rollback);
    // Left uncommitted on purpose: the row stays locked for as long as this transaction lives,
    // which has to span the whole press.
    kit::db::execute(seat, QString::fromLatin1(c.held));
    // The full message is the window's words, a line break and the reason, so the entry gives only
    // the first part and the reason is the same throughout.
    const QString told = c.text + QLatin1Char('\n') + kit::db::kRowHeldElsewhere;
    if (c.inTheGrid)
        prompts->expectError(told);
    else
        prompts->expectInformation(told);
    // As a button connected through the kit runs it.
    kit::ui::guarded(press);
    // Ended before the last query, so that what is read next is neither held nor touched by the
    // other seat's change.
    seat.rollback();

    // back() below needs at least one prompt, so an empty list has to end the test here instead of
    // merely being noted.
    ASSERT_FALSE(prompts->shown().isEmpty());
    // The last prompt is the one examined: confirmations answered on the way come earlier in the
    // list, so this also shows that nothing was told after the refusal.
    EXPECT_TRUE(prompts->shown().back().text.startsWith(c.text)) << prompts->shown().back().text.toStdString();
    EXPECT_EQ(scalar(QString::fromLatin1(c.rows)), before);
}

// The generator names each case after its entry, so a failure ends in /TF_Lancol_Confirma rather
// than in a number that shifts when entries are added.
INSTANTIATE_TEST_SUITE_P(Windows, SaveFailureTextsTwoSeats, ::testing::ValuesIn(kHeldWrites),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
