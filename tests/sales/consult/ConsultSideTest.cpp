// What the consultation's windows compute: the follow-up note's entries, the
// client's financial situation, the spreadsheet and delivered-material work
// tables and the occurrence report's order look-up.
#include "ConsultFixture.h"

#include "sales/consult/ConsultWorkTables.h"
#include "sales/consult/FinancialSituation.h"
#include "sales/consult/FollowUpNotes.h"
#include "sales/consult/OrderLookup.h"
#include "sales/consult/U_Acompanha.h"
#include "sales/consult/U_Acompanhamento.h"
#include "sales/consult/U_Consvenda.h"
#include "sales/consult/U_SitFinc.h"
#include "sales/form/LifeCycle.h"

#include "kit/report/PageModel.h"
#include "kit/ui/DbGrid.h"

#include "ui_U_Acompanhamento.h"
#include "ui_U_Consvenda.h"
#include "ui_U_SitFinc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

using namespace sales::consult;
using namespace salesconsulttest;
using kit::text::Money;

namespace {

// Runs the follow-up note, the financial situation, the spreadsheet and delivery work tables and
// the order look-up against a database holding documents each test stores itself. A test either
// calls the function behind a window or drives the window's own widgets, then reads back the
// result object, the stored rows or the fields written to a recorder. Work table rows are kept per
// user, and the tests act as user 7. Windows opened from the consultation take their document from
// setCurrentConsultation, so it has to be called before they are built; the fixture clears it
// again in TearDown. A message a step should raise is registered on prompts before that step.
class ConsultSideTest : public ConsultTest {};

TEST_F(ConsultSideTest, TheFirstNoteCreatesTheRowAndEntriesAccumulate)
{
    storeHeader(30, "1");
    FollowUpNotes notes(db());
    EXPECT_TRUE(notes.load(30).isEmpty());
    // A fixed moment keeps the stamp predictable; 9:05:07 also shows that hours, minutes and
    // seconds are padded to two digits.
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
    // A null remark is still filed: the entry is then just the stamp, the separator and the
    // closing full stop.
    QString log = notes.append(30, QStringLiteral("MARIA"), QString(), when);
    EXPECT_EQ(log, QStringLiteral("*MARIA - 14/12/2026 hr: 09:05:07\r\n - ."));
    EXPECT_EQ(count("BOLETIM", "where PEDIDO = 30 and CPD = 9"), 1);
    log = notes.append(30, QStringLiteral("MARIA"), QStringLiteral("LIGAR\nAMANHA"), when);
    // The newer entry goes to the end of the log, and the line break typed inside the remark is
    // kept as it is.
    EXPECT_TRUE(log.endsWith(QStringLiteral(" - LIGAR\nAMANHA.")));
    // What append returns must equal what a fresh load reads, so the caller can show the returned
    // text without loading again.
    EXPECT_EQ(notes.load(30), log);
    EXPECT_EQ(count("BOLETIM", "where PEDIDO = 30"), 1);
}

// A remark is filed under a stored document only: on a document the sales
// form has not stored yet (new, or derived from the one loaded, whose number
// it still shows) "Gravar" refuses, and no other document's log is shown.
TEST_F(ConsultSideTest, ANoteWaitsForTheDocumentToBeStored)
{
    storeHeader(30, "1");
    storeItem(30, 1, "SALA", "CUBA INOX", 100);
    // A note filed under order 0 is the bait: a window that took an unstored document for number 0
    // would show this text or add to it.
    insert("BOLETIM", {{"CODIGO", 1}, {"PEDIDO", 0}, {"CPD", 9}, {"TEXTO", "*JOSE - NOTA PERDIDA"}});
    insert("BOLETIM", {{"CODIGO", 2}, {"PEDIDO", 30}, {"CPD", 9}, {"TEXTO", "*JOSE - LIGAR"}});
    // Returns the log as shown before the remark is typed and saved, so a remark that was accepted
    // does not appear in the result and has to be checked through load.
    const auto note = [&](const char* remark) {
        TF_Acompanhamento w(nullptr, OpenedFrom::SalesForm, ctx);
        w.show();
        const QString shown = w.ui->Memo2->toPlainText();
        w.ui->Memo1->setPlainText(QString::fromUtf8(remark));
        w.ui->BitBtn5->click();
        return shown;
    };
    open();

    startNew();
    prompts->expectInformation(kGraveAntesDoAcompanhamento);
    EXPECT_EQ(note("NOVO"), QString());
    // Giving up the new document asks for confirmation; answering yes releases the form so that
    // document 30 can be consulted next.
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    form->ui->BitBtn7->click();

    consult(QStringLiteral("30"));
    EXPECT_EQ(note("GUARDADO"), QStringLiteral("*JOSE - LIGAR"));
    EXPECT_TRUE(FollowUpNotes(db()).load(30).endsWith(QStringLiteral(" - GUARDADO.")));

    form->item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    // The form still shows number 30 here, so this flag is what tells the derived document from
    // the stored one; without it the refusal below would prove nothing.
    ASSERT_EQ(sales::U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    prompts->expectInformation(kGraveAntesDoAcompanhamento);
    EXPECT_EQ(note("DERIVADO"), QString());
    // Still the two rows inserted at the start: neither refused remark created one, and the
    // accepted one went into the existing row of document 30.
    EXPECT_EQ(count("BOLETIM"), 2);
    EXPECT_EQ(scalar("select TEXTO from BOLETIM where CODIGO = 1").toString(), QStringLiteral("*JOSE - NOTA PERDIDA"));
    EXPECT_FALSE(FollowUpNotes(db()).load(30).contains(QStringLiteral("DERIVADO")));
}

TEST_F(ConsultSideTest, FinancialSituationWithDailyInterest)
{
    // Lateness is counted from this date and not from the clock, so the interest figures below
    // stay the same on whatever day the test runs.
    const QDate today(2026, 12, 14);
    // Every receivable belongs to client 1, the one the request asks for; the code serves as
    // CODIGO and SEQU, and so fixes the row order read back later.
    auto receivable = [&](int code, int venda, double value, const QDate& due, const char* hist, double paid = 0,
                          double juros = 0) {
        insert("CONTASR", {{"CODIGO", code},
                           {"C_VENDA", venda},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"SEQU", code},
                           {"VALOR_PA", value},
                           {"VALOR_PG", paid},
                           {"JUROS", juros},
                           {"DTVEN", due},
                           {"HIST_PGTO", hist}});
    };
    receivable(1, 50, 100, today.addDays(-10), "0");            // 10 days late
    receivable(2, 50, 100, today.addDays(1), "0");              // not due
    receivable(3, 51, 100, today.addDays(-30), "1", 100, 7.5);  // settled with its interest
    receivable(4, 51, 100, today.addDays(-10), "3");            // protested
    SituationRequest r;
    r.client = QStringLiteral("1");
    r.dailyInterest = true;
    // The rate is a percentage per day: 100 at 0.5 for 10 days gives 5.
    r.rate = 0.5;
    r.user = 7;
    r.today = today;
    const SituationTotals t = processSituation(db(), r);
    EXPECT_EQ(t.rows, 4);
    auto row = [&](const char* column, int n) {
        return scalar(QStringLiteral("select %1 from X_PAREC where USUARIO = 7 order by CODIGO rows %2 to %2")
                          .arg(QLatin1String(column))
                          .arg(n))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(row("JUROS", 1), 5);
    EXPECT_DOUBLE_EQ(row("VL_PAGAR", 1), 105);
    EXPECT_DOUBLE_EQ(row("JUROS", 2), 0);
    EXPECT_DOUBLE_EQ(row("VL_PAGAR", 2), 100);
    // A settled receivable keeps the interest stored with it; 30 days at 0.5 per cent would have
    // given 15.
    EXPECT_DOUBLE_EQ(row("JUROS", 3), 7.5);
    EXPECT_DOUBLE_EQ(row("VL_PAGAR", 3), 0);
    // The protested one still earns interest, 5 for its 10 days, but nothing of it counts as
    // payable.
    EXPECT_DOUBLE_EQ(row("JUROS", 4), 5);
    EXPECT_DOUBLE_EQ(row("VL_PAGAR", 4), 0);
    EXPECT_EQ(t.juros, Money::parse("17,5").value());  // the rows' sum
    // Open is the sum of the VL_PAGAR column: 105 + 100 + 0 + 0.
    EXPECT_EQ(t.aberto, Money(205));
    EXPECT_EQ(t.parcela, Money(400));
    EXPECT_EQ(t.pagamento, Money(100));

    // Only the selected document, interest off: no interest, no discount.
    r.onlyDocument = true;
    // Document 50 owns receivables 1 and 2, hence two rows where the client as a whole had four.
    r.document = 50;
    r.dailyInterest = false;
    const SituationTotals d = processSituation(db(), r);
    EXPECT_EQ(d.rows, 2);
    EXPECT_EQ(d.juros, Money(0));
    // With interest off the column is left NULL, not set to 0, although the total is a plain zero.
    EXPECT_TRUE(scalar("select first 1 JUROS from X_PAREC where USUARIO = 7").isNull());
}

// The spreadsheet takes the document's marketing name whole, as the order
// keeps it (50).
TEST_F(ConsultSideTest, TheSpreadsheetKeepsTheWholeMarketingName)
{
    // 49 letters and a different last one make 50 characters, so losing even the final character
    // changes the value.
    const QString name = QString(49, u'M') + QStringLiteral("Z");
    storeHeader(20, "1", {{"VALOR", 10}, {"COLOCADOR", name}});
    FilterResult all;
    all.orderBy = QStringList{QStringLiteral("CODIGO")};
    all.standOnNewest = false;
    EXPECT_EQ(fillSpreadsheet(db(), 7, all, false), 1);
    EXPECT_EQ(scalar("select MARKETING from X_MOVARQ where USUARIO = 7 and PEDIDO = 20").toString(), name);
}

TEST_F(ConsultSideTest, TheSpreadsheetRowsOfTheList)
{
    // The documents cover how OP is derived: 20 keeps its own X, 21 becomes P and 22 becomes C by
    // kind, while 23, marked D, is listed as O like an ordinary document of kind 1.
    storeHeader(20, "1", {{"OP", "X"}, {"VALOR", 10}});
    storeHeader(21, "2", {{"VALOR", 80}, {"DESCONTO", 20}});
    storeHeader(22, "3", {{"VALOR", 5}});
    storeHeader(23, "1", {{"VALOR", 5}, {"OP", "D"}});
    FilterResult all;
    all.orderBy = QStringList{QStringLiteral("CODIGO")};
    all.standOnNewest = false;
    EXPECT_EQ(fillSpreadsheet(db(), 7, all, false), 4);
    // The inner query sorts by PEDIDO, so the letters line up with documents 20, 21, 22 and 23.
    EXPECT_EQ(scalar("select list(OP, '') from (select OP from X_MOVARQ where USUARIO = 7 order by PEDIDO)").toString(),
              QStringLiteral("XPCO"));
    // DESC is a reserved word in SQL, so the column name has to be quoted.
    EXPECT_DOUBLE_EQ(scalar("select \"DESC\" from X_MOVARQ where PEDIDO = 21").toDouble(), 20);
    EXPECT_DOUBLE_EQ(scalar("select \"DESC\" from X_MOVARQ where PEDIDO = 22").toDouble(), 0);

    // The period spreadsheet of "Não Imp. Marcados" with "Prejuízo": no
    // value, not lost, with or without a mark.
    exec("update MOVIMENTO set VALOR = 0");
    FilterControls c;
    c.status = Status::Todos;
    // Asking for all documents without a period is refused; the same controls are accepted once
    // the date is checked and both ends are filled in.
    EXPECT_EQ(periodSpreadsheet(c).refusal, kTodosEData);
    c.dataChecked = true;
    c.prejuizo = true;
    // The period is passed as text in day/month/year form, and covers yesterday and today.
    c.from = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    c.to = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const FilterResult period = periodSpreadsheet(c);
    ASSERT_TRUE(period.refusal.isEmpty());
    EXPECT_EQ(fillSpreadsheet(db(), 7, period, true), 3);
    // Document 20 was written for user 7 by the first fill, so its absence shows two things: the
    // period leaves out a document marked X, and a new fill replaces the user's earlier rows.
    EXPECT_EQ(count("X_MOVARQ", "where USUARIO = 7 and PEDIDO = 20"), 0);
}

TEST_F(ConsultSideTest, TheSpreadsheetRunsOldestFirstAsTheListShows)
{
    // 30 and 32 share a date and 31 is older, so DATA alone cannot settle the order; CODIGO breaks
    // the tie, giving 31, 30, 32.
    storeHeader(30, "1", {{"DATA", QDate(2026, 3, 9)}, {"VALOR", 10}});
    storeHeader(31, "1", {{"DATA", QDate(2026, 3, 5)}, {"VALOR", 10}});
    storeHeader(32, "1", {{"DATA", QDate(2026, 3, 9)}, {"VALOR", 10}});
    FilterResult shown;
    shown.orderBy = QStringList{QStringLiteral("DATA"), QStringLiteral("CODIGO")};
    shown.standOnNewest = true;  // read newest first by the window
    EXPECT_EQ(fillSpreadsheet(db(), 7, shown, false), 3);
    // COD1 carries the sequence of the sheet; sorting by it shows that standOnNewest did not
    // reverse the rows.
    EXPECT_EQ(scalar("select list(PEDIDO, ' ') from (select PEDIDO from X_MOVARQ where USUARIO = 7 order by COD1)")
                  .toString(),
              QStringLiteral("31 30 32"));
}

TEST_F(ConsultSideTest, TheDeliveredMaterialOfAnOrder)
{
    storeHeader(60, "2");
    storeOrderItem(60, 1, salesformtest::kGranito, 2.345, 1, "1");
    storeOrderItem(60, 2, salesformtest::kCuba, 0, 1, "2");
    storeItem(60, 3, "COZINHA", "PIA", 100, {{"TIPO", "2"}, {"TIPO_ITEM", "1"}, {"QTDE_M2", 1}});
    insert("MOVENTREGA", {{"CODIGO", 1}, {"TIPO", "2"}, {"N_VENDA", 60}});
    // N_VENDAS refers to the delivery's CODIGO, 1, and not to order 60; the order is reached
    // through N_VENDA of MOVENTREGA.
    insert("MOVENTREGA1", {{"I_VENDAS", 1}, {"N_VENDAS", 1}, {"AMBIENTE", "SALA"}, {"QTDE_M2", 1.004}, {"COD_ENT", 1}});
    insert("MOVENTREGA1", {{"I_VENDAS", 2}, {"N_VENDAS", 1}, {"AMBIENTE", "SALA"}, {"QTDE_M2", 1.006}, {"COD_ENT", 1}});
    const DeliveryOutcome out = fillDelivery(db(), 7, 60);
    EXPECT_TRUE(out.refusal.isEmpty());
    EXPECT_EQ(out.soldItems, 2);
    // The sold area is rounded to two decimals, 2.345 becoming 2.35.
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2 from X_MOVITEMP4 where USUARIO = 7 and AMBIENTE = 'SALA'").toDouble(),
                     2.35);
    // Both deliveries for SALA add up, 1.004 + 1.006 = 2.01, though they belong to different items
    // of the order.
    EXPECT_DOUBLE_EQ(scalar("select QTDE from X_MOVITEMP4 where USUARIO = 7 and AMBIENTE = 'SALA'").toDouble(), 2.01);
    // A room with nothing delivered keeps NULL, which stays distinct from a delivered quantity of
    // 0.
    EXPECT_TRUE(scalar("select QTDE from X_MOVITEMP4 where USUARIO = 7 and AMBIENTE = 'COZINHA'").isNull());
    EXPECT_EQ(count("X_AMBIENTE2", "where USUARIO = 7"), 2);

    // This delivery row has no COD_ENT, and a single row like it is enough to refuse the whole
    // order.
    insert("MOVENTREGA1", {{"I_VENDAS", 3}, {"N_VENDAS", 1}, {"AMBIENTE", "SALA"}, {"QTDE_M2", 1}});
    EXPECT_EQ(fillDelivery(db(), 7, 60).refusal, kCodificarItens);
}

// Keeps the values in the order the setters are called, so one list comparison checks both content
// and sequence. The order number is written first, which is why the dialog tests look at element
// 0.
class RecordingReportFields : public OccurrenceReportFields {
public:
    QStringList written;
    void setOrderNumber(const QString& s) override { written << s; }
    void setDate(const QDate& d) override { written << d.toString(QStringLiteral("dd/MM/yyyy")); }
    void setClientCode(const QString& s) override { written << s; }
    void setClientName(const QString& s) override { written << s; }
    void setAddress(const QString& s) override { written << s; }
    void setPhones(const QString& s) override { written << s; }
    void setSeller(const QString& s) override { written << s; }
    void focusOrderNumber() override {}
};

TEST_F(ConsultSideTest, TheOrderLookUpWritesTheReportFields)
{
    // The complement is empty on purpose: its label stays in the address, leaving two spaces
    // before the next dash.
    exec(
        "update CLIENTES set CLI_ENDERECO = 'RUA A', CLI_NUM = '5', CLI_BAIRRO = 'CENTRO', CLI_CIDADE = 'SANTOS', "
        "CLI_UF = 'SP', CLI_COMPLEMENTO = '', CLI_TELEFONE = '111', CLI_CELULAR = '222' where CLI_NUMERO = 1");
    storeHeader(55, "2");
    // Client 99 has no row in CLIENTES, so the order is found but its address and phones come back
    // empty.
    storeHeader(56, "2", {{"CODCLI", "99"}, {"NOMCLI", "SEM CADASTRO"}});
    kit::db::Transaction tr(db());
    RecordingReportFields r;
    writeChoice(orderChoice(tr, 55, QDate(2026, 12, 14)), r);
    EXPECT_EQ(r.written, (QStringList{"55", "14/12/2026", "1", "ANA", "RUA A, 5 - Compl.:  - CENTRO - SANTOS-SP",
                                      "111 / 222", "PEDRO"}));
    const OrderChoice none = orderChoice(tr, 56);
    EXPECT_TRUE(none.address.isEmpty());
    EXPECT_TRUE(none.phones.isEmpty());
    // A number with no order behind it is still echoed as text and raises no error.
    EXPECT_EQ(orderChoice(tr, 0).number, QStringLiteral("0"));
}

TEST_F(ConsultSideTest, MovingThroughTheOrderLookUpWithTheKeysShowsEachOrdersItems)
{
    storeHeader(55, "2");
    storeItem(55, 1, "SALA", "GRANITO", 100);
    storeHeader(56, "2");
    storeItem(56, 2, "COZINHA", "CUBA", 50);
    storeItem(56, 3, "COZINHA", "RODAPE", 30);
    RecordingReportFields r;
    TF_Consvenda d(nullptr, &r, ctx);
    d.show();
    // The dialog opens on 56, so a single step up must land on 55.
    ASSERT_EQ(d.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 56);
    kit::ui::DbGrid& grid = *d.ui->EvDBGrid3D1;
    grid.setFocus();
    // A real keystroke is a press followed by a release; sending both exercises the dialog
    // whichever of the two it reacts to.
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent up(t, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(&grid, &up);
    }
    EXPECT_EQ(d.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 55);
    ASSERT_TRUE(d.Qy_Movimento1.isActive());
    // Order 56 has two items and 55 has one, so a list left over from 56 would show in the count.
    EXPECT_EQ(d.Qy_Movimento1.recordCount(), 1);
    EXPECT_EQ(d.Qy_Movimento1.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("GRANITO"));
    d.close();
    EXPECT_EQ(r.written.value(0), QStringLiteral("55"));
}

// The items shown are those of the order the dialog returns, however it
// became current: an order reached by a right-button press shows its own
// items, and closing writes that order.
TEST_F(ConsultSideTest, TheOrderLookUpShowsTheItemsOfAnOrderReachedByARightClick)
{
    storeHeader(55, "2");
    storeItem(55, 1, "SALA", "GRANITO", 100);
    storeHeader(56, "2");
    storeItem(56, 2, "COZINHA", "CUBA", 50);
    RecordingReportFields r;
    TF_Consvenda d(nullptr, &r, ctx);
    d.show();
    kit::ui::DbGrid& grid = *d.ui->EvDBGrid3D1;
    // Item views take mouse events on their viewport, so the position is the cell's centre in
    // viewport coordinates. The release reports no button still held, as Qt does for a real click.
    const auto press = [&](int row, Qt::MouseButton button) {
        const QPointF at = grid.visualRect(grid.model()->index(row, 0)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &up);
    };
    press(1, Qt::LeftButton);  // 56
    // The items of 56 must be on screen first; otherwise the right click could not reveal a list
    // that failed to follow the cursor.
    ASSERT_EQ(d.Qy_Movimento1.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("CUBA"));
    press(0, Qt::RightButton);  // 55
    ASSERT_EQ(d.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 55);
    ASSERT_TRUE(d.Qy_Movimento1.isActive());
    EXPECT_EQ(d.Qy_Movimento1.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("GRANITO"));
    d.close();
    EXPECT_EQ(r.written.value(0), QStringLiteral("55"));
}

TEST_F(ConsultSideTest, TheNotePrintedFromTheConsultationTakesTheSelectedRowsHeader)
{
    exec("update CLIENTES set CLI_TELEFONE = '3333' where CLI_NUMERO = 1");
    Consultation c;
    // No document 30 is stored here, so the printed number, seller and date can only come from
    // this row; the phone alone is looked up, through client code 1.
    c.row = ConsultRow{30, "2", "ANA", "1", "PEDRO", "CLARA", QDate(2026, 11, 3)};
    setCurrentConsultation(c);
    const NoteDocument doc = noteDocument(OpenedFrom::Consultation);
    EXPECT_EQ(doc.phone, QStringLiteral("3333"));
    TF_Acompanha print(doc, ctx.companyName, QStringLiteral("*MARIA - 03/11/2026 hr: 10:00:00\r\n - LIGAR."));
    const kit::report::Document pages = print.generate();
    // Stops the test before pages[0] is read if no page was produced.
    ASSERT_EQ(pages.pageCount(), 1);
    for (const char* text : {"PEDIDO", "Numero.: 30", "Data 03/11/2026", "Vendedor: PEDRO", "Profissional CLARA"})
        EXPECT_NE(pages.pages[0].findText(QString::fromUtf8(text)), nullptr) << text;
}

TEST_F(ConsultSideTest, TheSituationWindowPrintsOnlyAfterAList)
{
    Consultation c;
    c.row = ConsultRow{50, "2", "ANA", "1", "PEDRO", {}, QDate(2026, 11, 3)};
    setCurrentConsultation(c);
    TF_SitFinc w(nullptr, OpenedFrom::Consultation, ctx);
    prompts->expectInformation(kSemDadosImpressao);
    w.Button1Click();
    storeReceivable(50, 1, 100, QDate(2026, 1, 5));
    // The list is drawn up by client, so the receivable has to carry the code of the
    // consultation's client.
    exec("update CONTASR set C_CLIENTE = 1");
    w.BitBtn1Click();
    EXPECT_EQ(w.Qy_Receber.recordCount(), 1);
    EXPECT_EQ(w.totals().aberto, Money(100));
}

// A document whose client is no registered number has no situation to list:
// "Cliente não informado.", and the user's rows of the last list stay.
TEST_F(ConsultSideTest, TheSituationOfADocumentWithoutAClientIsRefused)
{
    // A row left from an earlier list; the refusal must come before the user's rows are cleared.
    insert("X_PAREC", {{"CODIGO", 1}, {"CLIENTE", "ANA"}, {"USUARIO", 7}});
    for (const char* client : {"", "BALCAO"}) {
        SCOPED_TRACE(client);
        Consultation c;
        c.row = ConsultRow{50, "2", "AVULSO", client, "PEDRO", {}, QDate(2026, 11, 3)};
        setCurrentConsultation(c);
        TF_SitFinc w(nullptr, OpenedFrom::Consultation, ctx);
        prompts->expectError(kSemCliente);
        w.ui->BitBtn1->click();
        EXPECT_EQ(count("X_PAREC", "where USUARIO = 7"), 1);
    }
}

// Uses openAnother for a second connection to the same database, standing for another seat.
class FollowUpNotesTwoSeats : public ConsultTest {};

TEST_F(FollowUpNotesTwoSeats, BothSeatsEntriesAreKeptInOneNote)
{
    storeHeader(31, "2");
    auto other = openAnother();
    // Both objects exist before anything is filed, so an append that relied on a log read earlier
    // would lose the other seat's entry.
    FollowUpNotes mine(db()), theirs(*other);
    mine.append(31, QStringLiteral("MARIA"), QStringLiteral("PRIMEIRA"));
    theirs.append(31, QStringLiteral("JOSE"), QStringLiteral("SEGUNDA"));
    mine.append(31, QStringLiteral("MARIA"), QStringLiteral("TERCEIRA"));
    const QString log = mine.load(31);
    for (const char* s : {"PRIMEIRA", "SEGUNDA", "TERCEIRA"})
        EXPECT_TRUE(log.contains(QLatin1String(s))) << s;
    EXPECT_EQ(count("BOLETIM", "where PEDIDO = 31 and CPD = 9"), 1);
}

// A remark on a document another seat deleted meanwhile is refused: no note
// is filed that no document would show.
TEST_F(FollowUpNotesTwoSeats, ANoteOnADocumentDeletedElsewhereIsRefused)
{
    storeHeader(32, "2");
    {
        // The inner block ends the transaction and then the connection, so the deletion is
        // committed before the remark is attempted.
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO where CODIGO = 32"));
        tr.commit();
    }
    try {
        FollowUpNotes(db()).append(32, QStringLiteral("MARIA"), QStringLiteral("LIGAR"));
        ADD_FAILURE() << "not refused";
    } catch (const kit::db::RowChangedError& e) {
        // The message separates a deleted document from one that was merely changed.
        EXPECT_EQ(e.message(), kit::db::kRowDeletedText);
    }
    EXPECT_EQ(count("BOLETIM"), 0);
}

}  // namespace
