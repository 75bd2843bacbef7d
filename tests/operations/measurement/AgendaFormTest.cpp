/*
 * Drives the measurement agenda forms and their client and document pickers the way a user would,
 * then compares the boxes on screen with the rows left in the tables. Most tests store bookings,
 * open a form, choose a day with MaskEdit4 and MaskEdit4Exit, and call the button handlers
 * directly. BitBtn1Click starts a new booking (mode "1") and BitBtn3Click an alteration (mode
 * "2"); BitBtn5Click saves and BitBtn4Click abandons the entry. Messages and modal dialogs are
 * scripted, so an expectation has to be queued before the call that raises it. Later tests use a
 * second connection to hold, change or delete the row being edited.
 */
#include "operations/measurement/U_Medicao.h"
#include "operations/measurement/U_Pesqclim.h"
#include "operations/measurement/U_Pesqmed.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Keys.h"

#include "operations/MeasureFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Guarded.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

using namespace operations::measurement;

namespace {

// Adds row builders for bookings and orders to the measurement fixture, plus one fixed date that
// the tests count from, such as day.addDays(-1) or day.addDays(3), so stored dates do not depend
// on when the tests run.
class AgendaFormTest : public measuretest::MeasureTest {
protected:
    // Stores a booking directly, without going through a form. It fills just four columns, with
    // the date as midnight of the day, so a test that needs an order number, architect or
    // marketing adds it with an update afterwards. CODUSU is the user the booking belongs to,
    // which the owner rule looks at.
    void book(int code, const QDate& d, int codusu, const QString& client)
    {
        insertRow("ORDMED",
                  {{"CODIGO", code}, {"DTMARC", QDateTime(d, QTime(0, 0))}, {"CODUSU", codusu}, {"NOMCLI", client}});
        // Moves the generator past the codes the tests pick by hand (1 to 3), so a number drawn
        // from it later cannot collide with them. Each call sets it back to 100, so bookings have
        // to be placed before a form saves one, or after the table has been emptied.
        exec(QStringLiteral("set generator GEN_ORDMED_ID to 100"));
    }
    // Stores a document for the work address picker. The tipo and valor decide where it is listed:
    // "2" with a value appears when the picker opens, "1" with a value is found by the address
    // search, and a zero value is left out of both. The seller, placer and telephone are the same
    // for all of them.
    void order(int code, const QString& tipo, double valor, const QString& client, const QString& address)
    {
        insertRow("MOVIMENTO", {{"CODIGO", code},
                                {"TIPO", tipo},
                                {"VALOR", valor},
                                {"NOMCLI", client},
                                {"ENDERECO", address},
                                {"VENDEDOR", "CARLOS"},
                                {"COLOCADOR", "INTERNET"},
                                {"TELEFONE", "3333-4444"}});
    }
    const QDate day{2026, 12, 15};
};

// TF_Medicao_01 is opened without choosing a date and shows booking 2, the highest code. The two
// owners, 99 and 98, differ, yet "Alterar" and "Excluir" stay enabled under the same switch that
// disables them for another user's booking in TF_Medicao.
TEST_F(AgendaFormTest, WithoutLimitOpensOnTheLastAndAnyUserChangesAnyBooking)
{
    switch1On(72);
    book(1, day, 99, "PRIMEIRO");
    book(2, day, 98, "SEGUNDO");
    TF_Medicao_01 f;
    EXPECT_EQ(f.Edit1->text(), "SEGUNDO");
    EXPECT_TRUE(f.BitBtn3->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    f.BitBtn1Click();
    EXPECT_EQ(f.editMode(), "1");
    EXPECT_TRUE(f.MaskEdit2->isEnabled());
    EXPECT_TRUE(f.MaskEdit2->isEmpty());
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    testsupport::ScriptedPromptsGuard prompts;
    // The new booking starts here with an empty date, so the first save is refused with the blank
    // mask quoted in the message and the table stays at 2 rows. Once a date is given, the same
    // entry saves and makes 3.
    prompts->expectError(QStringLiteral("'  /  /    ' não é uma data válida"));
    f.Edit1->setText("NOVO");
    f.BitBtn5Click();
    EXPECT_EQ(countRows("ORDMED"), 2);
    f.MaskEdit2->setDate(day);
    f.BitBtn5Click();
    EXPECT_EQ(countRows("ORDMED"), 3);
    EXPECT_EQ(f.editMode(), "");
    EXPECT_EQ(f.bookings().field("NOMCLI").asString(), "NOVO");
    // Any user deletes any booking.
    f.bookings().locate("CODIGO", 1);
    // Moving the dataset with locate does not refill the boxes. The cell click does, and "Excluir"
    // acts on the booking the boxes show.
    f.EvDBGrid3D1CellClick();
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    f.BitBtn2Click();
    EXPECT_EQ(countRows("ORDMED", "CODIGO = 1"), 0);
}

TEST_F(AgendaFormTest, LimitRefusesAnOrdinaryUserAndWarnsAMaster)
{
    // With a limit of 2 and two bookings already on the day, the next one would be the third,
    // which is the "n. 3" in the messages.
    exec("update PARAM set LIM_MED = 2");
    book(1, day, 7, "A");
    book(2, day, 7, "B");
    {
        // The inner block ends this form and its scripted prompts before the user becomes a
        // master, so the second half works with a form and a script of its own.
        TF_Medicao f;
        f.MaskEdit4->setDate(day);
        f.MaskEdit4Exit();
        EXPECT_EQ(f.Edit15->text(), "2");
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(
            QStringLiteral("Medição n. 3, Não é possível este agendamento, ultrapassa o limite para esta data"));
        f.BitBtn1Click();
        EXPECT_EQ(f.editMode(), "");
        EXPECT_EQ(countRows("ORDMED"), 2);
    }
    ctx.master = true;
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    testsupport::ScriptedPromptsGuard prompts;
    // A master is told twice, and the messages are matched in this order. Unlike the ordinary
    // user's refusal, neither stops the entry: the mode becomes "1" and the third booking is
    // stored.
    prompts->expectInformation(QStringLiteral("Medição n. 3, Ultrapassa o limite de medição"))
        .expectInformation(QStringLiteral("Medição n. 3, Ultrapassou o limite de medição"));
    f.BitBtn1Click();
    EXPECT_EQ(f.editMode(), "1");
    // In the agenda that lists a day, a new booking takes the chosen day and its date box is
    // locked. TF_Medicao_01 instead leaves the box empty and open for typing.
    EXPECT_FALSE(f.MaskEdit2->isEnabled());
    EXPECT_EQ(f.MaskEdit2->date(), day);
    f.Edit1->setText("C");
    f.BitBtn5Click();
    EXPECT_EQ(countRows("ORDMED"), 3);
}

// An alteration moved onto a full date is refused at "Gravar" and stays as
// typed: another date saves it with everything typed.
TEST_F(AgendaFormTest, ARefusedSaveKeepsTheBookingAsTyped)
{
    // With a limit of 1, the day after is full with booking 1 alone. Moving booking 2 there would
    // make it the second, hence "n. 2" in the refusal.
    exec("update PARAM set LIM_MED = 1");
    const QDate full = day.addDays(1);
    book(1, full, 7, "CHEIO");
    book(2, day, 7, "ANTIGO");
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    f.BitBtn3Click();
    f.Edit1->setText("NOVO NOME");
    // The row came from book(), which fills four columns. Tests that alter such a row set this
    // date before saving, whereas a booking first saved by a form is altered later without setting
    // it again.
    f.MaskEdit1->setDate(day);
    f.MaskEdit2->setDate(full);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(
        QStringLiteral("Medição n. 2, Não é possível este agendamento, ultrapassa o limite para esta data"));
    f.BitBtn5Click();
    EXPECT_EQ(f.editMode(), "2");
    EXPECT_EQ(f.Edit1->text(), "NOVO NOME");
    // The refusal covers the whole save: the new name, which has nothing to do with the limit, is
    // not stored either and lives on only in the box.
    EXPECT_EQ(scalar("select NOMCLI from ORDMED where CODIGO = 2").toString(), "ANTIGO");
    // Back on its own day the booking is the one the limit of 1 already allows. If it were counted
    // as an additional one, 1 + 1 would exceed the limit and this save would be refused too.
    f.MaskEdit2->setDate(day);
    f.BitBtn5Click();
    EXPECT_EQ(f.editMode(), "");
    EXPECT_EQ(scalar("select NOMCLI from ORDMED where CODIGO = 2").toString(), "NOVO NOME");
    EXPECT_EQ(countRows("ORDMED"), 2);
}

TEST_F(AgendaFormTest, StripClickAndTheOrderPrint)
{
    book(1, day, 7, "A");
    exec("update ORDMED set NOMCOL = 'RADIO' where CODIGO = 1");
    TF_Medicao f;
    f.MaskEdit4->setDate(day.addDays(-1));
    f.MaskEdit4Exit();
    EXPECT_EQ(f.Edit15->text(), "0");
    // Qt reports a focus widget only for an active window, so the form has to be shown and
    // activated before the focus check further down can mean anything.
    uitest::showActive(&f);
    f.DBGrid2->setFocus();
    // The argument counts strip columns from 1, starting at the chosen date. The agenda stands on
    // day - 1, so column 1 is that date and column 2 is day, where the count goes from 0 to 1.
    f.DBGrid2CellClick(2);
    EXPECT_EQ(f.MaskEdit4->date(), day);
    EXPECT_EQ(f.Edit15->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), f.Edit15);  // the refresh ran as the date box was left
    testsupport::ScriptedModalsGuard forms;
    // The callback runs while the preview is open, so it has to be registered before BitBtn8Click.
    // It reads the laid-out pages and then closes the dialog itself with reject().
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelNumero").value(0)->text, "Numero: 1");
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelMarketing").value(0)->text, "Marketing:RADIO");
        // The captions keep their accents.
        const QStringList texts = doc.pages[0].texts();
        for (const char* caption : {"Data Anotação", "Data Medição:", "Endereço:", "Motivo da Medição:"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
        d.reject();
    });
    f.BitBtn8Click();
    // Opening the preview and rejecting it writes nothing to this column: it is still null, as
    // book() left it.
    EXPECT_TRUE(scalar("select IE from ORDMED").isNull());
}

// A day without bookings prints the order all the same: its captions with
// empty values.
TEST_F(AgendaFormTest, TheOrderPrintOfAnEmptyDayIsABlankForm)
{
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    // Makes sure the day really has no booking, otherwise the blank values below would prove
    // nothing.
    ASSERT_TRUE(f.bookings().isEmpty());
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        ASSERT_FALSE(doc.pages.isEmpty());
        // The blank after "Numero:" belongs to the caption and stays when the value is empty,
        // while "Marketing:" has none. The filled form reads "Numero: 1" and "Marketing:RADIO" in
        // the same way.
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelNumero").value(0)->text, "Numero: ");
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelMarketing").value(0)->text, "Marketing:");
        const QStringList texts = doc.pages[0].texts();
        for (const char* caption : {"Ordem de Medição", "Cliente:", "Data Marcada:", "Motivo da Medição:"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
        d.reject();
    });
    f.BitBtn8Click();
    // Shows that the preview did open. Without this check, a button that did nothing on an empty
    // day would skip every expectation inside the callback and go unnoticed here.
    EXPECT_TRUE(forms->pending().isEmpty());
}

// The booking belongs to user 99, so "Alterar" and "Excluir" are disabled, but "Incluir" stays
// enabled because a new booking has no other owner. The second half uses that new entry to choose
// a measurer and clear the choice again.
TEST_F(AgendaFormTest, OwnerRuleOnTheListAndEscClearsTheMeasurer)
{
    switch1On(72);
    insertRow("FUNCIONARIOS", {{"CODIGO", 4}, {"NOME", "PEDRO"}, {"SETOR", "6"}, {"DTADM", QDate(2020, 1, 1)}});
    book(1, day, 99, "OUTRO");
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    EXPECT_FALSE(f.BitBtn3->isEnabled());
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    f.BitBtn1Click();
    f.Dbl1->setCurrentIndex(0);
    EXPECT_EQ(f.Dbl1->currentText(), "PEDRO");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key straight to the combo box and returns after it was handled, so
    // the index can be checked at once. In Qt, -1 means that nothing is selected.
    QCoreApplication::sendEvent(f.Dbl1, &esc);
    EXPECT_EQ(f.Dbl1->currentIndex(), -1);
}

// Whatever way a booking becomes current, the boxes show all of it: its
// order number, architect and the architect's telephones too, so "Alterar",
// "Gravar" writes them back as they were.
TEST_F(AgendaFormTest, EveryWayABookingBecomesCurrentShowsItWhole)
{
    switch1On(39);
    insertRow("ARQUITETO", {{"CODIGO", 1}, {"DESCRICAO", "ALICE"}, {"CELULAR", "9111"}, {"TELEFONE", "3111"}});
    insertRow("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNA"}, {"CELULAR", "9222"}, {"TELEFONE", "3222"}});
    // Fills the columns book() leaves out. The two bookings get different values, so a box still
    // holding the other booking's order number or architect is noticed.
    const auto whole = [&](int code, const char* orcped, const char* architect, const char* phones) {
        exec(QStringLiteral("update ORDMED set ORCPED = :o, ARQUITETO = :a, FONE_AR = :f where CODIGO = :c"),
             {{"o", orcped}, {"a", architect}, {"f", phones}, {"c", code}});
    };
    // One way for booking 1 to become current. open builds the form, and reach then acts on it
    // until booking 1 is the one shown; both run afresh for each entry, so no way inherits the
    // state of the one before.
    struct Way {
        const char* name;
        std::function<std::unique_ptr<AgendaForm>()> open;
        std::function<void(AgendaForm&)> reach;  // makes booking 1 current
        // It is false for the opening of TF_Medicao_01, which shows the highest code: with booking
        // 2 in the table it would open on that one and not on booking 1.
        bool second = true;                      // booking 2 stands beside it
    };
    const auto onTheDay = [this] {
        auto f = std::make_unique<TF_Medicao>();
        f->MaskEdit4->setDate(day);
        f->MaskEdit4Exit();
        return f;
    };
    const Way ways[] = {
        {"a date chosen", [] { return std::make_unique<TF_Medicao>(); },
         [&](AgendaForm& f) {
             f.MaskEdit4->setDate(day);
             f.MaskEdit4Exit();
         }},
        // the agenda without a date opens on the highest number
        {"the opening", [] { return std::make_unique<TF_Medicao_01>(); }, [](AgendaForm&) {}, false},
        {"Cancelar", onTheDay,
         [](AgendaForm& f) {
             // Starts a new booking, gives it another order number and architect, and abandons it.
             // Booking 1 must then be shown again with "41" and ALICE, not with what the abandoned
             // entry held.
             f.BitBtn1Click();
             f.Edit14->setText("55");
             f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("BRUNA"));
             // Setting the index from code is not a user's choice: Qt emits its activated signal
             // only for those. The handler is therefore called by hand, as in the other tests that
             // choose an architect.
             f.architectChosen(false);
             f.BitBtn4Click();
         }},
        {"Excluir", onTheDay,
         [](AgendaForm& f) {
             // Selects and deletes the neighbouring booking, so booking 1 becomes current because
             // the other one is gone and not because anyone chose it.
             f.bookings().locate("CODIGO", 2);
             f.EvDBGrid3D1CellClick();
             testsupport::ScriptedPromptsGuard prompts;
             prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
             f.BitBtn2Click();
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        exec("delete from ORDMED");
        book(1, day, 7, "ANA");
        whole(1, "41", "ALICE", "Tel: 9111 / 3111");
        if (w.second) {
            book(2, day, 7, "BIA");
            whole(2, "42", "BRUNA", "Tel: 9222 / 3222");
        }
        const std::unique_ptr<AgendaForm> f = w.open();
        w.reach(*f);
        ASSERT_EQ(f->bookings().field("CODIGO").asInt(), 1);
        EXPECT_EQ(f->Edit1->text(), "ANA");
        EXPECT_EQ(f->Edit14->text(), "41");
        EXPECT_EQ(f->DBLookupComboBox1->currentText(), "ALICE");
        EXPECT_EQ(f->Label19->text(), "Tel: 9111 / 3111");
        f->BitBtn3Click();
        ASSERT_EQ(f->editMode(), "2");
        // Only the observation is altered. The order number, architect and telephones go through
        // the save as the boxes hold them, so one that had not been shown would be lost from the
        // row.
        f->Edit6->setText("OBS NOVA");
        f->MaskEdit1->setDate(day);
        f->BitBtn5Click();
        ASSERT_EQ(f->editMode(), "");
        // In SQL, joining text with a null gives null, so a single lost column empties the whole
        // result. One comparison thus covers all four columns.
        EXPECT_EQ(
            scalar("select OBS || '/' || ORCPED || '/' || ARQUITETO || '/' || FONE_AR from ORDMED where CODIGO = 1")
                .toString(),
            "OBS NOVA/41/ALICE/Tel: 9111 / 3111");
    }
}

// "Incluir" keeps the marketing, order number and architect the user gave
// while browsing (a picker, a choice), never those only shown because they
// belong to the booking current then.
TEST_F(AgendaFormTest, ANewBookingTakesNoOrderNumberOrArchitectOfTheBookingShown)
{
    switch1On(39);
    insertRow("ARQUITETO", {{"CODIGO", 1}, {"DESCRICAO", "ALICE"}, {"CELULAR", "9111"}, {"TELEFONE", "3111"}});
    book(1, day, 7, "ANA");
    exec("update ORDMED set ORCPED = '41', ARQUITETO = 'ALICE', FONE_AR = 'Tel: 9111 / 3111', NOMCOL = 'RADIO'");
    // In the first pass "41" is only shown, and the new booking starts with an empty order number.
    // In the second, "55" replaces it while browsing and is kept. Neither pass saves, so the
    // stored row is the same for both.
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "given while browsing" : "only shown");
        TF_Medicao f;
        f.MaskEdit4->setDate(day);
        f.MaskEdit4Exit();
        ASSERT_EQ(f.Edit14->text(), "41");
        if (given)
            f.Edit14->setText("55");
        f.BitBtn1Click();
        ASSERT_EQ(f.editMode(), "1");
        EXPECT_EQ(f.Edit14->text(), given ? "55" : "");
        // The marketing RADIO was only shown in both passes, so it is dropped even when the order
        // number is kept: each box is judged by itself.
        EXPECT_EQ(f.Edit13->text(), "");
        EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.Label19->text(), "");
    }
}

// What the agenda lets be given while a booking is only shown ("N. Pedido"
// typed, a marketing modality or an architect chosen, a client's address
// brought by its picker) is the booking's once "Alterar", "Gravar" follow.
TEST_F(AgendaFormTest, WhatIsGivenWhileBrowsingIsSavedByTheNextAlteration)
{
    switch1On(39);
    insertRow("ARQUITETO", {{"CODIGO", 1}, {"DESCRICAO", "ALICE"}, {"CELULAR", "9111"}, {"TELEFONE", "3111"}});
    insertRow("AMBIENTES", {{"CODIGO", 1}, {"DESCRICAO", "RADIO"}});
    insertRow("CLIENTES", {{"CLI_NUMERO", 1},
                           {"CLI_NOME", "BRUNO"},
                           {"CLI_TIPO", 1},
                           {"CLI_DATA_CADASTRO", QDate(2024, 1, 1)},
                           {"CLI_CPF", "529.982.247-25"},
                           {"CLI_ENDERECO", "RUA B"}});
    // Each road gives one thing while the form is still browsing. column is the SQL expression to
    // read afterwards and stored the text it must yield, so a road that fills two columns joins
    // them into one.
    const struct {
        const char* road;
        std::function<void(AgendaForm&)> give;
        const char* column;
        const char* stored;
    } roads[] = {
        {"\"N. Pedido\" typed", [](AgendaForm& f) { uitest::type(f.Edit14, QStringLiteral("1520")); }, "ORCPED",
         "1520"},
        {"a marketing modality chosen",
         [](AgendaForm& f) {
             // Opens the list of marketing modalities, moves to its first row, the RADIO stored
             // above, and chooses it with a double click.
             f.SpeedButton2Click();
             f.DBGrid1->setCurrentRow(0);
             f.DBGrid1DblClick();
         },
         "NOMCOL", "RADIO"},
        {"an architect chosen",
         [](AgendaForm& f) {
             // Choosing the architect also composes the telephones: the mobile number 9111 and the
             // telephone 3111 become "Tel: 9111 / 3111", which is saved in a column of its own.
             f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("ALICE"));
             f.architectChosen(false);
         },
         "ARQUITETO || ' ' || FONE_AR", "ALICE Tel: 9111 / 3111"},
        {"a client's address by its picker",
         [](AgendaForm& f) {
             // The picker is tied to the form and accepted without a search, so it returns the
             // client it stands on, the one stored above.
             TF_Pesqclim p(&f, "TF_Pesqclim");
             p.accept();
         },
         "NOMCLI || ' ' || ENDERECO", "BRUNO RUA B"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        exec("delete from ORDMED");
        book(1, day, 7, "ANA");
        TF_Medicao f;
        f.MaskEdit4->setDate(day);
        f.MaskEdit4Exit();
        r.give(f);
        // The alteration starts after the value was given. Entering mode "2" must not read the
        // stored row over the boxes, or what was given while browsing would be lost before the
        // save.
        f.BitBtn3Click();
        ASSERT_EQ(f.editMode(), "2");
        f.MaskEdit1->setDate(day);
        // Nothing is queued because this save should raise no message.
        testsupport::ScriptedPromptsGuard prompts;
        f.BitBtn5Click();
        ASSERT_EQ(f.editMode(), "");
        EXPECT_EQ(
            scalar(QStringLiteral("select %1 from ORDMED where CODIGO = 1").arg(QLatin1String(r.column))).toString(),
            QLatin1String(r.stored));
    }
}

// Deleting the day's last booking leaves nothing of it on screen, and the
// day's count drops at once.
TEST_F(AgendaFormTest, TheDaysLastBookingDeletedLeavesNothingOfIt)
{
    switch1On(39);
    insertRow("ARQUITETO", {{"CODIGO", 1}, {"DESCRICAO", "ALICE"}, {"CELULAR", "9111"}, {"TELEFONE", "3111"}});
    // The agenda without a limit lists every booking: its "Data Marcada:" is
    // the booking's own and goes with the last one.
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited agenda" : "agenda without a limit");
        exec("delete from ORDMED");
        book(1, day, 7, "ANA");
        book(2, day, 7, "BIA");
        // There is no condition, so both bookings carry the same order number, architect and
        // marketing. Whichever is deleted last, a leftover of either would show in the checks
        // below.
        exec("update ORDMED set ORCPED = '41', ARQUITETO = 'ALICE', FONE_AR = 'Tel: 9111 / 3111', NOMCOL = 'RADIO'");
        std::unique_ptr<AgendaForm> f;
        if (limited) {
            f = std::make_unique<TF_Medicao>();
            f->MaskEdit4->setDate(day);
            f->MaskEdit4Exit();
            ASSERT_EQ(f->Edit15->text(), "2");
        } else {
            f = std::make_unique<TF_Medicao_01>();
            // This agenda opens on the highest code, so it is moved to booking 1 first. Both
            // passes then delete ANA, go on to BIA and end with an empty table.
            f->bookings().first();
            f->EvDBGrid3D1CellClick();
        }
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
        f->BitBtn2Click();
        if (limited) {
            EXPECT_EQ(f->Edit15->text(), "1");
        }
        EXPECT_EQ(f->Edit1->text(), "BIA");
        // Each deletion asks again, so the second confirmation is queued separately, just before
        // the click that needs it.
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
        f->BitBtn2Click();
        EXPECT_EQ(countRows("ORDMED"), 0);
        if (limited) {
            EXPECT_EQ(f->Edit15->text(), "0");
            EXPECT_EQ(f->MaskEdit2->date(), day);  // the day's, as chosen
        } else {
            EXPECT_FALSE(f->MaskEdit2->date().isValid());
        }
        EXPECT_EQ(f->Edit1->text(), "");
        EXPECT_EQ(f->Edit13->text(), "");
        EXPECT_EQ(f->Edit14->text(), "");
        EXPECT_EQ(f->DBLookupComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->Label19->text(), "");
        // a new booking after it takes none of them either
        f->BitBtn1Click();
        EXPECT_EQ(f->Edit14->text(), "");
        EXPECT_EQ(f->Edit13->text(), "");
    }
}

// The day's count follows a save as it follows a deletion: the first
// booking of an empty day saved, "Qtde de Medição" reads 1 and keeps
// counting.
TEST_F(AgendaFormTest, TheDaysCountFollowsItsFirstBookingSaved)
{
    // The limit of 5 leaves room for the single booking, so no limit message comes up during the
    // save.
    exec("update PARAM set LIM_MED = 5");
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    ASSERT_EQ(f.Edit15->text(), "0");
    f.BitBtn1Click();
    f.Edit1->setText(QStringLiteral("ANA"));
    f.BitBtn5Click();
    ASSERT_EQ(countRows("ORDMED"), 1);
    // Read right after the save, with no wait for the timer, so the save itself has to refresh the
    // count.
    EXPECT_EQ(f.Edit15->text(), "1");
    EXPECT_TRUE(f.Timer1.isActive());
}

// The strip the user books by shows what the day's count shows: its
// columns follow a save, an alteration moving a booking to another of its
// days, and a deletion.
TEST_F(AgendaFormTest, TheStripsColumnOfTheDayFollowsASaveAndADeletion)
{
    exec("update PARAM set LIM_MED = 5");
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    // Reads a strip column by its index from 0, counted in days from the chosen date: column(2) is
    // day + 2. DBGrid2CellClick counts from 1, so the same day is clicked as 3.
    const auto column = [&](int k) { return f.DBGrid2->item(0, k)->text(); };
    ASSERT_EQ(column(0), "0");
    f.BitBtn1Click();
    f.Edit1->setText(QStringLiteral("ANA"));
    f.BitBtn5Click();
    ASSERT_EQ(f.Edit15->text(), "1");
    EXPECT_EQ(column(0), "1");

    // The booking just saved is still the current one, so it can be altered without selecting it
    // again. Moving it two days on takes it out of column 0 and puts it in column 2.
    f.BitBtn3Click();
    f.MaskEdit2->setDate(day.addDays(2));
    f.BitBtn5Click();
    ASSERT_EQ(scalar("select cast(DTMARC as date) from ORDMED").toDate(), day.addDays(2));
    EXPECT_EQ(column(0), "0");
    EXPECT_EQ(column(2), "1");

    f.DBGrid2CellClick(3);
    ASSERT_EQ(f.Edit1->text(), "ANA");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    f.BitBtn2Click();
    ASSERT_EQ(countRows("ORDMED"), 0);
    EXPECT_EQ(column(0), "0");
}

// The day's only booking moved to another day by its own save, or a new
// booking cancelled: what that entry typed ends with it, and the next new
// booking starts without it.
TEST_F(AgendaFormTest, WhatAnEntryTypedEndsWithItOnADayLeftEmpty)
{
    // The first pass empties the day by moving its only booking away, the second abandons a new
    // booking on a day that had none. Both leave no booking to refill the boxes, so the typed
    // "1532" has to be cleared explicitly.
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "moved off the day" : "cancelled");
        exec("delete from ORDMED");
        if (moved)
            book(1, day, 7, "ANA");
        TF_Medicao f;
        f.MaskEdit4->setDate(day);
        f.MaskEdit4Exit();
        if (moved) {
            f.BitBtn3Click();
            f.Edit14->setText("1532");
            f.MaskEdit2->setDate(day.addDays(3));
            f.MaskEdit1->setDate(day);
            f.BitBtn5Click();
            ASSERT_EQ(f.editMode(), "");
        } else {
            f.BitBtn1Click();
            f.Edit14->setText("1532");
            f.BitBtn4Click();
        }
        EXPECT_EQ(f.Edit14->text(), "");
        // A new booking keeps an order number given while browsing. A leftover "1532" would be
        // taken for one of those and carried into an unrelated booking.
        f.BitBtn1Click();
        EXPECT_EQ(f.Edit14->text(), "");
    }
}

// A booking moved to another day leaves the day's list: the booking then
// current is the one shown, and "Excluir" deletes the booking shown.
TEST_F(AgendaFormTest, AfterABookingIsMovedAwayTheBookingShownIsTheOneActedOn)
{
    book(1, day, 7, "ANA");
    book(2, day, 7, "BIA");
    book(3, day, 7, "CAIO");
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    f.bookings().locate("CODIGO", 2);
    f.EvDBGrid3D1CellClick();
    ASSERT_EQ(f.Edit1->text(), "BIA");
    f.BitBtn3Click();
    f.MaskEdit1->setDate(day);
    f.MaskEdit2->setDate(day.addDays(3));
    f.BitBtn5Click();
    ASSERT_EQ(f.editMode(), "");
    EXPECT_EQ(scalar("select cast(DTMARC as date) from ORDMED where CODIGO = 2").toDate(), day.addDays(3));
    // Booking 2 has left the list, so the form falls back to ANA and shows her date, not the new
    // date just typed for BIA.
    EXPECT_EQ(f.Edit1->text(), "ANA");
    EXPECT_EQ(f.MaskEdit2->date(), day);
    // the list moved on without the boxes: the buttons stay with the booking shown
    f.bookings().locate("CODIGO", 3);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    f.BitBtn2Click();
    // The dataset stood on booking 3 while the boxes still showed booking 1. The one shown is
    // deleted, so a user does not lose a booking that was not on screen.
    EXPECT_EQ(countRows("ORDMED", "CODIGO = 1"), 0);
    EXPECT_EQ(countRows("ORDMED", "CODIGO = 3"), 1);
}

// Three documents cover the picker's rules: 10 is listed on opening, 11 is added by the address
// search, and 12 has no value and stays out. The booking carries order number 10, so that document
// is the one with bookings to show.
TEST_F(AgendaFormTest, WorkAddressPickerListsOrdersAndSearchesValuedDocuments)
{
    order(10, "2", 100, "ANA", "RUA DAS FLORES");
    order(11, "1", 50, "ANA MARIA", "AV. RUA NOVA");
    order(12, "1", 0, "ANA ZERO", "RUA ZERO");
    book(1, day, 7, "X");
    exec("update ORDMED set ORCPED = '10'");
    TF_Medicao_01 f;
    {
        TF_Pesqmed p(&f, "TF_Pesqmed1_01");
        EXPECT_EQ(p.documents().recordCount(), 1);  // "Somente Pedido"
        // isHidden reports an explicit hide. isVisible would be false for any button here, since
        // the picker itself is not shown.
        EXPECT_TRUE(p.BitBtn2->isHidden());
        // Lower case "rua" finds "RUA DAS FLORES" and also "AV. RUA NOVA", so the search ignores
        // case and matches in the middle of the address. It ends on the last row, document 11,
        // which is why first() is needed to reach 10.
        p.searchByAddress("rua");
        EXPECT_EQ(p.documents().recordCount(), 2);  // a budget too, never a zero value
        EXPECT_EQ(p.documents().field("CODIGO").asInt(), 11);
        p.documents().first();
        // Moving the dataset is not yet a choice. This call loads what belongs to document 10, and
        // its booking makes the button appear.
        p.documentChosen();
        EXPECT_FALSE(p.BitBtn2->isHidden());
        // The three lists show every column the shop's screen had.
        EXPECT_EQ(p.EvDBGrid3D1->dataSetModel()->columnCount(), 17);
        EXPECT_EQ(p.EvDBGrid3D1->dataSetModel()->columns().back().field, "DATA_PGTO");
        EXPECT_EQ(p.DBGrid2->dataSetModel()->columns().back().title, "COD. CLIENTE");
        EXPECT_EQ(p.DBGrid2->dataSetModel()->columnCount(), 27);
        EXPECT_EQ(p.DBGrid1->dataSetModel()->columnCount(), 24);
        EXPECT_EQ(p.DBGrid1->dataSetModel()->columns().back().field, "FONE_AR");
        p.accept();
    }
    EXPECT_EQ(f.Edit1->text(), "ANA");
    EXPECT_EQ(f.Edit2->text(), "RUA DAS FLORES");
    // On accept, the document's placer goes to the marketing box and its code to the order number
    // box, replacing what the form showed before.
    EXPECT_EQ(f.Edit13->text(), "INTERNET");
    EXPECT_EQ(f.Edit14->text(), "10");
}

TEST_F(AgendaFormTest, TheArrowKeysInTheWorkAddressPickerChooseAsAClickDoes)
{
    order(10, "2", 100, "ANA", "RUA DAS FLORES");
    order(11, "1", 50, "ANA MARIA", "AV. RUA NOVA");
    book(1, day, 7, "X");
    exec("update ORDMED set ORCPED = '10'");
    TF_Medicao f;
    TF_Pesqmed p(&f, "TF_Pesqmed");
    p.show();
    p.searchByAddress("rua");
    ASSERT_EQ(p.documents().field("CODIGO").asInt(), 11);
    EXPECT_TRUE(p.BitBtn2->isHidden());
    // The search leaves document 11 current. Up reaches 10, which has a booking, so the button
    // appears; Down returns to 11, which has none, so the button must be hidden again and the
    // bookings of 10 must go.
    for (const auto& [key, codigo, booked] : {std::tuple{Qt::Key_Up, 10, true}, {Qt::Key_Down, 11, false}}) {
        uitest::press(p.EvDBGrid3D1, key);
        ASSERT_EQ(p.documents().field("CODIGO").asInt(), codigo);
        EXPECT_EQ(p.bookings().isActive() && !p.bookings().isEmpty(), booked) << codigo;
        EXPECT_EQ(!p.BitBtn2->isHidden(), booked) << codigo;
    }
    p.reject();
}

// A document reached by a right-button press is chosen as a click chooses
// it: its bookings and items are the ones shown, and the one returned.
TEST_F(AgendaFormTest, ADocumentReachedByARightClickShowsItsOwnBookings)
{
    order(10, "2", 100, "ANA", "RUA DAS FLORES");
    order(11, "1", 50, "ANA MARIA", "AV. RUA NOVA");
    book(1, day, 7, "X");
    exec("update ORDMED set ORCPED = '10'");
    TF_Medicao f;
    TF_Pesqmed p(&f, "TF_Pesqmed");
    p.show();
    p.searchByAddress("rua");
    ASSERT_EQ(p.documents().field("CODIGO").asInt(), 11);
    kit::ui::DbGrid* grid = p.EvDBGrid3D1;
    int row10 = -1;
    // A grid row need not have the same number as its dataset row, so dataRow translates it before
    // the code is compared.
    for (int i = 0; i < grid->model()->rowCount(); ++i)
        if (p.documents().fieldAt(grid->dataSetModel()->dataRow(i), "CODIGO").asInt() == 10)
            row10 = i;
    // visualRect gives viewport coordinates, so the events are sent to the viewport and not to the
    // grid, with the global position derived from the same point.
    const QPointF at = grid->visualRect(grid->model()->index(row10, 0)).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &down);
    // On a release, Qt lists only the buttons still held down, hence NoButton here, while the
    // press names the right button in both places.
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
    ASSERT_EQ(p.documents().field("CODIGO").asInt(), 10);
    EXPECT_TRUE(p.bookings().isActive() && !p.bookings().isEmpty());
    EXPECT_FALSE(p.BitBtn2->isHidden());
    p.reject();
    // Closing with reject still hands over the document reached. No day was chosen in this agenda,
    // so the "10" comes from the picker.
    EXPECT_EQ(f.Edit14->text(), "10");
}

TEST_F(AgendaFormTest, ClientPickerAddressNumberAndSwitch33)
{
    insertRow("CLIENTES", {{"CLI_NUMERO", 1},
                           {"CLI_NOME", "BRUNO"},
                           {"CLI_TIPO", 1},
                           {"CLI_DATA_CADASTRO", QDate(2024, 1, 1)},
                           {"CLI_CPF", "529.982.247-25"},
                           {"CLI_ENDERECO", "RUA B"},
                           {"CLI_NUM", "120"},
                           {"CLI_CELULAR", "9999"},
                           {"CLI_REFERENCIA", "PERTO"}});
    TF_Medicao_01 f;
    // A recognisable text is put in beforehand, so a box left alone can be told from one
    // overwritten with a blank.
    f.Edit11->setText("antes");
    {
        TF_Pesqclim p(&f, "TF_Pesqclim_01");
        p.accept();
    }
    EXPECT_EQ(f.Edit1->text(), "BRUNO");
    // The house number is appended after a comma. A client stored without one gives just the
    // street, as the "RUA B" of the earlier picker road shows.
    EXPECT_EQ(f.Edit2->text(), "RUA B, 120");
    EXPECT_EQ(f.Edit11->text(), "antes");  // CONTROLE 33 off
    switchOn(33);
    TF_Medicao_01 g;
    {
        TF_Pesqclim p(&g, "TF_Pesqclim_01");
        p.accept();
    }
    EXPECT_EQ(g.Edit11->text(), "9999");
    EXPECT_EQ(g.Edit12->text(), "PERTO");
    // Closed on an empty search: nothing copied.
    g.Edit1->setText("mantido");
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
        // "ZZZ" matches no client, so the message appears and the picker has nothing to stand on.
        // Closing it then leaves the name typed in the form untouched.
        TF_Pesqclim p(&g, "TF_Pesqclim_01");
        p.Edit1Change("ZZZ");
        p.reject();
    }
    EXPECT_EQ(g.Edit1->text(), "mantido");
}

// What the client picker brings reaches the booking as the client register
// keeps it, at its widest: the name (60), the street with the house number
// (50 + ", " + 10), the telephone (30) and the reference point (100). The
// measurer calls the number and finds the house, not their first characters.
TEST_F(AgendaFormTest, WhatTheClientPickerBringsReachesTheBookingWhole)
{
    switchOn(33);
    const QString phones = QStringLiteral("(48) 3333-0000 / (48)3333-0001");
    ASSERT_EQ(phones.size(), 30);
    // The last character differs from the rest, so losing even one at the end changes the text: 59
    // + 1 makes the 60 of the name. The street, reference and complement are built the same way.
    const QString name = QString(59, u'N') + u'Z';
    const QString street = QString(49, u'R') + u'Z';
    const QString number = QStringLiteral("1234567890");
    const QString reference = QString(99, u'P') + u'Z';
    const QString complement = QString(59, u'C') + u'Z';
    insertRow("CLIENTES", {{"CLI_NUMERO", 1},
                           {"CLI_NOME", name},
                           {"CLI_TIPO", 1},
                           {"CLI_DATA_CADASTRO", QDate(2024, 1, 1)},
                           {"CLI_CPF", "529.982.247-25"},
                           {"CLI_ENDERECO", street},
                           {"CLI_NUM", number},
                           {"CLI_REFERENCIA", reference},
                           {"CLI_COMPLEMENTO", complement},
                           {"CLI_TELEFONE", phones}});
    // The longest address is 50 + 2 + 10 = 62 characters, wider than the client's street column
    // alone, so the booking's address needs room for both parts.
    const QString address = street + QStringLiteral(", ") + number;
    for (const bool streetAgenda : {false, true}) {
        SCOPED_TRACE(streetAgenda ? "street agenda" : "agenda");
        std::unique_ptr<AgendaForm> f;
        if (streetAgenda)
            f = std::make_unique<TF_Medicaor_01>();
        else
            f = std::make_unique<TF_Medicao_01>();
        // The street agenda lists one day and needs it chosen before a booking can be added. The
        // other one opens without a date.
        if (streetAgenda) {
            f->MaskEdit4->setDate(day);
            f->MaskEdit4Exit();
        }
        f->BitBtn1Click();
        {
            TF_Pesqclim p(f.get(), streetAgenda ? "TF_Pesqclimr_01" : "TF_Pesqclim_01");
            p.accept();
        }
        f->MaskEdit2->setDate(day);
        f->BitBtn5Click();
        const QString table = streetAgenda ? QStringLiteral("ORDMEDR") : QStringLiteral("ORDMED");
        const struct {
            QLineEdit* box;
            const char* column;
            QString whole;
        } kept[] = {{f->Edit1, "NOMCLI", name},
                    {f->Edit2, "ENDERECO", address},
                    {f->Edit5, "FONE", phones},
                    {f->Edit10, "COMPLEMENTO", complement},
                    {f->Edit12, "REFERENCIA", reference}};
        for (const auto& k : kept) {
            SCOPED_TRACE(k.column);
            // No condition is needed: each pass saves one booking into its own table, ORDMED or
            // ORDMEDR.
            EXPECT_EQ(scalar(QStringLiteral("select %1 from %2").arg(QLatin1String(k.column), table)).toString(),
                      k.whole);
            EXPECT_EQ(k.box->text(), k.whole);  // after the save, as stored
        }
    }
}

// The booking is stored, then its audit line is refused (another seat of
// the same user holds the day's row): told, and the agenda goes back to
// browsing, so a second "Gravar" stores no second booking.
TEST_F(AgendaFormTest, ARefusedAuditLineLeavesTheSavedBookingBrowsed)
{
    // The user's audit row for today exists already, so there is a row for the other seat to hold
    // when the save comes to write its audit line.
    insertRow("ARQLOG", {{"CODIGO", 1}, {"DATA", QDate::currentDate()}, {"CODUSU", 7}, {"TEXTO", "-"}});
    db().setLockTimeout(1);
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    f.BitBtn1Click();
    f.Edit1->setText("NOVO");
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // Setting the column to itself changes no data but makes this open transaction hold the row.
    // With the short lock timeout above, the save gives up instead of waiting for it.
    kit::db::execute(seat, QStringLiteral("update ARQLOG set TEXTO = TEXTO"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kSaveError + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    kit::ui::guarded([&] { f.BitBtn5Click(); });
    seat.rollback();
    // The booking was stored before the audit line failed, so it stays. The empty mode and the
    // disabled "Gravar" keep the user from storing it a second time.
    EXPECT_EQ(countRows("ORDMED"), 1);
    EXPECT_EQ(f.editMode(), "");
    EXPECT_FALSE(f.BitBtn5->isEnabled());
    EXPECT_EQ(f.bookings().field("NOMCLI").asString(), "NOVO");
}

using AgendaDeletedTwoSeats = AgendaFormTest;

// The booking being changed is deleted on another seat: "Gravar" says so,
// writes nothing (no audit line either) and leaves the alteration as typed.
TEST_F(AgendaDeletedTwoSeats, AnAlterationOfABookingDeletedElsewhereIsNotTakenForSaved)
{
    book(1, day, 7, "ANA");
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    f.BitBtn3Click();
    f.Edit1->setText("BIA");
    f.MaskEdit1->setDate(day);
    auto other = openAnother();
    {
        // The deletion is committed within this block, after the form has read the booking and
        // before it saves. The save thus meets a missing row, not a locked one.
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from ORDMED where CODIGO = 1"));
        seat.commit();
    }
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kSaveError + QLatin1Char('\n') + kit::db::kRowDeletedText);
    f.BitBtn5Click();
    EXPECT_EQ(countRows("ORDMED"), 0);
    EXPECT_EQ(countRows("ARQLOG"), 0);
    EXPECT_EQ(f.editMode(), "2");
    EXPECT_EQ(f.Edit1->text(), "BIA");
}

using AgendaChangedTwoSeats = AgendaFormTest;

// Another seat changes the booking while it is being altered here: "Gravar"
// writes only what was changed here, over what that seat stored; a box both
// changed is refused, the alteration kept as typed.
TEST_F(AgendaChangedTwoSeats, AnAlterationWritesWhatItChangedOverTheOtherSeatsSave)
{
    // Both cases change the name to BIA here. When the other seat changes the observation, the row
    // ends with both changes; when it changes the name, the save is refused and the row keeps
    // CARLA with the original VISITA.
    const struct {
        const char* what;
        const char* theirs;
        bool refused;
        const char* nomcli;  // stored after "Gravar"
        const char* obs;
    } cases[] = {
        {"another box", "update ORDMED set OBS = 'LIGAR ANTES' where CODIGO = 1", false, "BIA", "LIGAR ANTES"},
        {"the same box", "update ORDMED set NOMCLI = 'CARLA' where CODIGO = 1", true, "CARLA", "VISITA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from ORDMED"));
        book(1, day, 7, "ANA");
        exec(QStringLiteral("update ORDMED set OBS = 'VISITA' where CODIGO = 1"));
        TF_Medicao f;
        f.MaskEdit4->setDate(day);
        f.MaskEdit4Exit();
        f.BitBtn3Click();
        f.Edit1->setText("BIA");
        f.MaskEdit1->setDate(day);
        auto other = openAnother();
        {
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.theirs));
            seat.commit();
        }
        testsupport::ScriptedPromptsGuard prompts;
        if (c.refused)
            prompts->expectInformation(kSaveError + QLatin1Char('\n') + kit::db::kRowChangedText);
        f.BitBtn5Click();
        EXPECT_EQ(scalar(QStringLiteral("select NOMCLI from ORDMED where CODIGO = 1")).toString(), c.nomcli);
        EXPECT_EQ(scalar(QStringLiteral("select OBS from ORDMED where CODIGO = 1")).toString(), c.obs);
        EXPECT_EQ(f.editMode(), c.refused ? "2" : "");
        // The box reads BIA in both cases: once because it was saved, once because a refused
        // alteration stays as typed.
        EXPECT_EQ(f.Edit1->text(), "BIA");
    }
}

// "Cancelar" after an alteration refused by another seat's change reads the
// booking again, as the message asks: the boxes show what that seat stored,
// and the next alteration of the same box is saved.
TEST_F(AgendaChangedTwoSeats, CancellingARefusedAlterationShowsTheBookingAsStored)
{
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited agenda" : "agenda without a limit");
        exec(QStringLiteral("delete from ORDMED"));
        book(1, day, 7, "ANA");
        std::unique_ptr<AgendaForm> f;
        if (limited) {
            f = std::make_unique<TF_Medicao>();
            f->MaskEdit4->setDate(day);
            f->MaskEdit4Exit();
        } else {
            f = std::make_unique<TF_Medicao_01>();
        }
        f->BitBtn3Click();
        f->Edit1->setText("BIA");
        f->MaskEdit1->setDate(day);
        auto other = openAnother();
        {
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QStringLiteral("update ORDMED set NOMCLI = 'CARLA' where CODIGO = 1"));
            seat.commit();
        }
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(kSaveError + QLatin1Char('\n') + kit::db::kRowChangedText);
        f->BitBtn5Click();
        ASSERT_EQ(f->editMode(), "2");
        f->BitBtn4Click();
        // Cancelling also renews what the next save compares with. If the form still held ANA as
        // the stored name, changing it to DORA would be refused again, since the row says CARLA.
        EXPECT_EQ(f->Edit1->text(), "CARLA");
        f->BitBtn3Click();
        f->Edit1->setText("DORA");
        f->MaskEdit1->setDate(day);
        f->BitBtn5Click();
        // The one queued message was used up by the first save, and none was queued for the
        // second, which must go through quietly.
        EXPECT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(scalar(QStringLiteral("select NOMCLI from ORDMED where CODIGO = 1")).toString(), "DORA");
        EXPECT_EQ(f->editMode(), "");
    }
}

// The measurer a booking names may no longer be in the list of measurers (a
// name changed since): choosing one in the alteration is compared with what
// the booking stores, and saved.
TEST_F(AgendaChangedTwoSeats, AMeasurerChosenOverANameNoLongerListedIsSaved)
{
    insertRow("FUNCIONARIOS", {{"CODIGO", 4}, {"NOME", "PEDRO"}, {"SETOR", "6"}, {"DTADM", QDate(2020, 1, 1)}});
    book(1, day, 7, "ANA");
    // The booking names measurer 9, who is not among the employees stored here, so the combo has
    // nothing to select and stays at -1 although the row has a name.
    exec(QStringLiteral("update ORDMED set CODMED = 9, NOMEDI = 'JOAO VELHO' where CODIGO = 1"));
    TF_Medicao f;
    f.MaskEdit4->setDate(day);
    f.MaskEdit4Exit();
    f.BitBtn3Click();
    ASSERT_EQ(f.Dbl1->currentIndex(), -1);
    f.Dbl1->setCurrentIndex(f.Dbl1->findText("PEDRO"));
    f.MaskEdit1->setDate(day);
    testsupport::ScriptedPromptsGuard prompts;
    f.BitBtn5Click();
    // Both the code and the name are replaced together. Had the save compared the row with the
    // empty combo, the stored JOAO VELHO would have looked like another seat's change.
    EXPECT_EQ(scalar(QStringLiteral("select CODMED || '-' || NOMEDI from ORDMED")).toString(), "4-PEDRO");
    EXPECT_EQ(f.editMode(), "");
}

// A booking another seat holds, in each agenda: "Gravar" and "Excluir" tell
// the agenda's text and then why; the booking stays as it was.
struct HeldBooking {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    std::function<std::unique_ptr<AgendaForm>()> open;
    // The table the agenda stores its bookings in. The test inserts, holds and rereads the row
    // there, so it has to match the form that open builds.
    const char* table;
    // True runs "Excluir", false runs "Alterar" and "Gravar".
    bool remove;
};

// Joins the fixture's database helpers with GoogleTest's parameter access, so one test body serves
// all the agendas listed below.
class AgendaFormTwoSeats : public AgendaFormTest, public ::testing::WithParamInterface<HeldBooking> {};

const HeldBooking kHeldBookings[] = {
    {"TF_Medicao_Gravar", [] { return std::make_unique<TF_Medicao>(); }, "ORDMED", false},
    {"TF_Medicao_Excluir", [] { return std::make_unique<TF_Medicao>(); }, "ORDMED", true},
    {"TF_Medicao_01_Gravar", [] { return std::make_unique<TF_Medicao_01>(); }, "ORDMED", false},
    {"TF_Medicaor_01_Gravar", [] { return std::make_unique<TF_Medicaor_01>(); }, "ORDMEDR", false},
    {"TF_Medicaor_01_Excluir", [] { return std::make_unique<TF_Medicaor_01>(); }, "ORDMEDR", true},
};

TEST_P(AgendaFormTwoSeats, TheAgendasTextThenWhyAndTheBookingAsItWas)
{
    const HeldBooking& c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    // The row is inserted directly because book() writes to ORDMED alone. It also has DTANOT
    // filled, so the alteration below only needs a new name.
    insertRow(table, {{"CODIGO", 1},
                      {"DTANOT", QDateTime(day, QTime(0, 0))},
                      {"DTMARC", QDateTime(day, QTime(0, 0))},
                      {"CODUSU", 7},
                      {"NOMCLI", "ANA"}});
    db().setLockTimeout(1);
    testsupport::ScriptedPromptsGuard prompts;
    const std::unique_ptr<AgendaForm> f = c.open();
    if (!f->bookings().isActive()) {  // an agenda that lists a day
        f->MaskEdit4->setDate(day);
        f->MaskEdit4Exit();
    }
    ASSERT_EQ(f->bookings().field("CODIGO").asInt(), 1);
    // Puts the number of rows and their names into one text, "1/ANA" here, so a lost, added or
    // renamed booking shows in a single comparison.
    const QString rows = QStringLiteral("select count(*) || '/' || list(NOMCLI) from ") + table;
    const QVariant before = scalar(rows);

    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // The row is taken after the form has read it and is held until the rollback, so both the save
    // and the deletion run into it.
    kit::db::execute(seat, QStringLiteral("update ") + table + QStringLiteral(" set NOMCLI = NOMCLI"));
    if (c.remove) {
        // The deletion asks before it touches the row, so the confirmation is queued ahead of the
        // error message. An alteration raises the error alone.
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    } else {
        f->BitBtn3Click();
        f->Edit1->setText(QStringLiteral("BIA"));
    }
    prompts->expectInformation(kSaveError + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    kit::ui::guarded([&] { c.remove ? f->BitBtn2Click() : f->BitBtn5Click(); });
    seat.rollback();
    EXPECT_EQ(scalar(rows), before);
    if (!c.remove) {
        EXPECT_EQ(f->editMode(), "2");  // still being changed, as typed
    }
}

INSTANTIATE_TEST_SUITE_P(Agenda, AgendaFormTwoSeats, ::testing::ValuesIn(kHeldBookings),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
