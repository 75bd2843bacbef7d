// "C&onsultar" without the consultation window: the typed number loads the
// stored document into the user's scratch copy (items in their stored order,
// kind "5" back as "1", the production mark, the multiplier), the room texts
// and the payment plan rebuilt from the receivables (down payment apart,
// SEQU 99 never, PARCELA zero-padded so plans of ten or more keep their
// order); a number that names nothing loads nothing.
#include "LoadFixture.h"

#include "sales/consult/ConsultForms.h"
#include "sales/consult/U_Consped.h"
#include "sales/load/Derivations.h"
#include "sales/load/DocumentLoader.h"
#include "ui_U_Consped.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>

using namespace sales;
using namespace salesloadtest;

namespace {

// Checks what a consultation puts on the sales form and in the user's scratch tables. A test
// stores documents with the LoadTest helpers, opens the form, consults, and compares the scratch
// rows, the widgets and the shared U_Vendas state with what was stored. The document comes in by a
// typed number, through a plain dialog registered in the window's place, or through the real
// consultation window. Stored rows must be there before the consultation, and expected prompts and
// dialogs are queued before the click that raises them. Some tests consult twice on one form, so
// that leftovers of the first document would show.
class ConsultTest : public LoadTest {};

// The items go in with keys 12, 11 and 13, so the expected order (11, 12, 13) matches neither the
// order of insertion nor the alphabetical order of the descriptions.
TEST_F(ConsultTest, AnOrderComesBackWithItsItemsRoomTextsAndPlan)
{
    storeHeader(50, "2",
                {{"TIPO_V", "2"},
                 {"TIPO_PGTO", "1"},
                 {"OBS1", "OBS NOVA"},
                 {"C_ESP", "X"},
                 {"COMISSAO_ARQ", 30},
                 {"COMISSAO_VEN", 12},
                 {"OBRA", "CASA DA PRAIA"},
                 {"ARQUITETO", "CLARA"}});
    storeItem(50, 12, "SALA", "CUBA INOX", 100, {{"TIPO_ITEM", "2"}});
    // This item carries the columns that change name or value on the way. Kind 5 arrives as LINHA
    // 1, OS "G" as TIPO_ITEM "G", DESCONTO 2 as FATOR 2 and QTDE_E 3 as VALOR_I 3, while MAODEOBRA
    // 9 arrives as 0.
    storeItem(50, 11, "COZINHA", "GRANITO PRETO", 400,
              {{"TIPO_ITEM", "5"}, {"OS", "G"}, {"DESCONTO", 2}, {"QTDE_E", 3}, {"MAODEOBRA", 9}});
    storeItem(50, 13, "SALA", "PISO", 50);
    insert("HIST_AMBIENTE", {{"CODIGO", 1}, {"PEDIDO", 50}, {"AMBIENTE", "SALA"}, {"TEXTO", "RODAPÉ INCLUSO"}});
    storeReceivable(50, 0, 200, QDate(2026, 1, 5));
    // Eleven instalments cross the step from one digit to two, where a plan sorted as text would
    // lose its order without padding. They fall due monthly from 5 February to 5 December 2026.
    for (int sequ = 1; sequ <= 11; ++sequ)
        storeReceivable(50, sequ, 100, QDate(2026, 1, 5).addMonths(sequ));
    // The odd value 999 makes this row easy to spot: loaded by mistake, it would add a twelfth
    // instalment to the eleven expected below.
    storeReceivable(50, 99, 999, QDate(2026, 1, 5));
    // What the user had before goes; another user's rows stay.
    insert("X_MOVITEMP", {{"COD1", 900}, {"USUARIO", 7}, {"DESCRICAO", "VELHO"}});
    insert("X_MOVITEMP", {{"COD1", 901}, {"USUARIO", 8}, {"DESCRICAO", "DO JOSE"}});
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));

    TF_Vendas& f = open();
    consult(QStringLiteral("50"));

    EXPECT_EQ(scratchColumn("X_MOVITEMP", "DESCRICAO", "COD2"), (QStringList{"GRANITO PRETO", "CUBA INOX", "PISO"}));
    // The column name is put into the SQL text because a bound parameter can stand for a value but
    // not for a column. The key 11 picks the granite item, the one with the converted columns.
    auto loadedItem = [&](const char* column) {
        return scalar(
            QStringLiteral("select %1 from X_MOVITEMP where USUARIO = 7 and I_VENDAS = 11").arg(QLatin1String(column)));
    };
    EXPECT_EQ(loadedItem("LINHA").toString(), QStringLiteral("1"));
    EXPECT_EQ(loadedItem("TIPO_ITEM").toString(), QStringLiteral("G"));
    EXPECT_EQ(loadedItem("FATOR").toDouble(), 2.0);
    EXPECT_EQ(loadedItem("VALOR_I").toDouble(), 3.0);
    EXPECT_EQ(loadedItem("MAODEOBRA").toDouble(), 0.0);
    EXPECT_EQ(loadedItem("PEDIDO").toInt(), 50);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 8"), 1);
    EXPECT_EQ(scratchColumn("X_HIST_AMBIENTE", "TEXTO", "AMBIENTE"), QStringList{"RODAPÉ INCLUSO"});

    // Builds "01" to "11". PARCELA is text, so unpadded numbers would sort as 1, 10, 11, 2 and the
    // comparison would fail.
    QStringList expected;
    for (int i = 1; i <= 11; ++i)
        expected << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(scratchColumn("X_PARCETEMP", "PARCELA", "PARCELA"), expected);
    EXPECT_EQ(scratchColumn("X_PARCETEMP", "FPGTO", "PARCELA").first(), QStringLiteral("BOLETO"));
    // The receivable with SEQU 0 is the down payment: its 200 stands in its own box and is left
    // out of the 11 instalments. The first due date shown is therefore that of SEQU 1, one month
    // after 5 January.
    EXPECT_EQ(f.ui->RealEdit15->money(), kit::text::Money(200));
    EXPECT_EQ(f.ui->RealEdit14->value(), 11);
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate(2026, 2, 5));
    EXPECT_EQ(f.ui->BitBtn10->text(), QStringLiteral("Fechar"));

    EXPECT_EQ(f.ui->Edit1->text(), QStringLiteral("50"));
    EXPECT_EQ(f.ui->Edit18->text(), QStringLiteral("CASA DA PRAIA"));
    EXPECT_EQ(f.ui->Memo1->toPlainText(), QStringLiteral("OBS NOVA"));
    EXPECT_TRUE(f.ui->RadioButton2->isChecked());
    EXPECT_TRUE(f.ui->RadioButton4->isChecked());
    EXPECT_TRUE(f.ui->CheckBox32->isChecked());
    EXPECT_EQ(f.ui->RealEdit8->money(), kit::text::Money(12));
    // The architect's 30 goes to the shared state and the seller's 12 to RealEdit8, so exchanging
    // the two columns would fail here. VendaModo stays empty because a consulted document is
    // shown, not yet being edited.
    EXPECT_EQ(U_Vendas.RTAcumulada, kit::text::Money(30));
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(f.ui->BitBtn63->text(), QStringLiteral("Consulta RT"));
    EXPECT_EQ(f.windowTitle(), kManutencaoCaption);
    EXPECT_TRUE(f.item(QStringLiteral("GerarRomaneiodeEntrega1"))->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn4->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn5->isEnabled());
}

// The header does store a TIPO_V, yet neither payment button may be checked, since that choice is
// shown for orders. ENTREGA is set as in the order test, so the document's kind is what keeps the
// production command off.
TEST_F(ConsultTest, ABudgetHasNoWayOfPaymentAndShowsItsMarkup)
{
    storeHeader(60, "1", {{"TIPO_V", "1"}, {"IND_MJ", 10}, {"DESCONTO", 25}});
    storeItem(60, 1, "SALA", "CUBA INOX", 100);
    storeItem(60, 2, "SALA", "PISO", 400);
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));
    TF_Vendas& f = open();
    consult(QStringLiteral("60"));
    EXPECT_TRUE(f.ui->RadioButton1->isChecked());
    EXPECT_FALSE(f.ui->RadioButton3->isChecked());
    EXPECT_FALSE(f.ui->RadioButton4->isChecked());
    EXPECT_EQ(f.ui->Label111->text(), QStringLiteral("MJ = 10,00"));
    EXPECT_EQ(f.ui->Memo1->toPlainText(), QStringLiteral("OBS VELHA"));
    EXPECT_EQ(f.ui->RealEdit9->value(), 5.0);  // 25 of 500
    EXPECT_EQ(f.ui->RealEdit15->money(), kit::text::Money(0));
    // With no receivables there is no due date to show, so the box falls back to today and the
    // down payment to zero.
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate::currentDate());
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 0);
    EXPECT_FALSE(f.item(QStringLiteral("GerarRomaneiodeEntrega1"))->isEnabled());
    EXPECT_EQ(f.ui->BitBtn63->text(), QStringLiteral("Inclusão de Arquitetos"));
}

// Covers a well-formed number with no document, text that is not a number, and a question that was
// cancelled. The second starts with 60, which is stored, so reading just the leading digits would
// load a document and fail the test.
TEST_F(ConsultTest, ANumberThatNamesNoDocumentLoadsNothing)
{
    storeHeader(60, "1");
    storeItem(60, 1, "SALA", "CUBA INOX", 100);
    struct Case {
        const char* typed;
        bool ok;
        const char* message;  // null: none
    };
    for (const Case& c : {Case{"999", true, "Não possui dados..."},
                          Case{"60' or 1=1", true, "Número de orçamento inválido"}, Case{"", false, nullptr}}) {
        SCOPED_TRACE(c.typed);
        // An old scratch row is planted in each round, so the count of zero below means the user's
        // rows were cleared and not just that nothing was added. This holds for the cancelled
        // question too.
        insert("X_MOVITEMP", {{"COD1", 900}, {"USUARIO", 7}, {"DESCRICAO", "VELHO"}});
        TF_Vendas& f = open();
        // The third argument is how the question ends: true for confirmed, false for cancelled. A
        // cancelled question expects no message afterwards.
        prompts->expectInput(kConsultaNumero, QString::fromUtf8(c.typed), c.ok);
        if (c.message)
            prompts->expectInformation(QString::fromUtf8(c.message));
        f.ui->BitBtn5->click();
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
        EXPECT_TRUE(f.QY_MOVIMENTO.isEmpty());
        EXPECT_TRUE(f.ui->BitBtn5->isEnabled());
        // Drops the form so that the next case begins on a newly opened one and takes over no
        // state from this round.
        form.reset();
    }
}

// HIST_PGTO "1" marks the budget as one that had been an order. Unlike a budget never sold, it
// shows the amount received and the commissions already recorded for it.
TEST_F(ConsultTest, ABudgetReturnedFromAnOrderShowsWhatItsRowsAlreadyHold)
{
    switches({}, {14});
    storeHeader(60, "1", {{"HIST_PGTO", "1"}, {"TIPO_V", "2"}});
    storeItem(60, 1, "SALA", "CUBA INOX", 300);
    storeReceivable(60, 1, 100, QDate(2026, 2, 1));
    storeReceivable(60, 2, 200, QDate(2026, 3, 1));
    // Pays the first instalment in full and leaves the second open, so the received amount must be
    // 100, not the plan's total of 300.
    exec(QStringLiteral("update CONTASR set VALOR_PG = VALOR_PA where SEQU = 1"));
    insert("COMISSOES", {{"CODIGO", 1}, {"C_VENDA", 60}, {"COMISSAO_ARQ", 4.5}});
    insert("COMIARQ", {{"CODIGO", 1}, {"C_VENDA", 60}, {"COMISSAO_ARQ", 7}});
    TF_Vendas& f = open();
    consult(QStringLiteral("60"));
    EXPECT_TRUE(f.ui->RealEdit27->isVisible());
    EXPECT_EQ(f.ui->RealEdit27->money(), kit::text::Money(100));
    // The two commissions differ (4.5 from COMISSOES, 7 from COMIARQ), so reading both boxes from
    // one table would be caught.
    EXPECT_EQ(f.ui->RealEdit28->money(), kit::text::Money::fromDouble(4.5));
    EXPECT_EQ(f.ui->RealEdit29->money(), kit::text::Money(7));
    // A budget keeps its plan rows but no way of payment.
    EXPECT_EQ(scratchColumn("X_PARCETEMP", "PARCELA", "PARCELA"), (QStringList{"01", "02"}));
    EXPECT_FALSE(f.ui->RadioButton4->isChecked());
}

// Kind "3" checks the same button as an order. An attempt to alter it raises the refusal and must
// leave VendaModo empty, which shows that no edit was begun.
TEST_F(ConsultTest, ACancelledDocumentLoadsAsAnOrderAndCannotBeAlteredIntoABudget)
{
    switches({}, {14, 21});
    insert("LOCALIDADE", {{"CODIGO", 1}, {"DESCRICAO", "CENTRO"}});
    insert("LOCALIDADE", {{"CODIGO", 2}, {"DESCRICAO", "PRAIA"}});
    // Stored under the locality's old name: found by its code.
    storeHeader(60, "3", {{"LOCAL_COD", 2}, {"LOCAL_NOM", "CENTRO"}});
    storeItem(60, 1, "SALA", "CUBA INOX", 300);
    TF_Vendas& f = open();
    consult(QStringLiteral("60"));
    EXPECT_TRUE(f.ui->RadioButton2->isChecked());
    // The stored name says CENTRO but code 2 now belongs to PRAIA. The code decides, so a renamed
    // locality shows its present name.
    EXPECT_EQ(f.ui->DBLookupComboBox4->currentText(), QStringLiteral("PRAIA"));
    // Nothing was received on it: no "Recebido:".
    EXPECT_FALSE(f.ui->RealEdit27->isVisibleTo(&f));
    prompts->expectInformation(kPedidoNaoAltera);
    f.BitBtn4Click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());

    // A budget never sold shows no "Recebido:" either.
    storeHeader(61, "1");
    storeItem(61, 2, "SALA", "CUBA INOX", 300);
    // Consults again on the same form, so the box must also stay hidden when a budget follows a
    // cancelled document. isVisibleTo asks whether the box would show along with the form, so the
    // answer does not depend on the form being on screen.
    consult(QStringLiteral("61"));
    EXPECT_TRUE(f.ui->RadioButton1->isChecked());
    EXPECT_FALSE(f.ui->RealEdit27->isVisibleTo(&f));
}

// When TF_Consped is registered, BitBtn5 opens that window instead of asking for a number. The
// planted instalment "07" must be gone before the window runs.
TEST_F(ConsultTest, TheConsultationWindowLoadsWhenRegisteredAndTheFormCompletesThePlan)
{
    storeHeader(50, "2", {{"TIPO_V", "2"}});
    storeItem(50, 1, "SALA", "CUBA INOX", 300);
    storeReceivable(50, 1, 300, QDate(2026, 2, 1));
    insert("X_PARCETEMP", {{"COD1", 800}, {"USUARIO", 7}, {"PARCELA", "07"}, {"VALOR", 1}});
    // A bare QDialog takes the window's place. Its object name is the one the expectation below is
    // queued under.
    shell::registerForm(QStringLiteral("TF_Consped"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        auto d = std::make_unique<QDialog>(owner);
        d->setObjectName(QStringLiteral("TF_Consped"));
        return kit::ui::execAndRelease(std::move(d));
    });
    // Unregisters in a destructor, so the registration is undone even when an ASSERT leaves the
    // test early. Otherwise later tests that type a number would get a window instead.
    struct UnregisterConsped {
        ~UnregisterConsped() { shell::unregisterForm(QStringLiteral("TF_Consped")); }
    } unregister;
    TF_Vendas& f = open();
    forms->expect("TF_Consped", [this](QDialog& d) {
        // The window finds the user's rows already gone, and loads.
        EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 0);
        TF_Vendas& v = *F_Vendas;
        // The handler does the window's work in order: fill the scratch rows, open the header on
        // the form, then announce the document, and accept last. A failed ASSERT here leaves just
        // the handler, not the whole test.
        ASSERT_TRUE(DocumentLoader(v.Transtemp, v.user()).load(50));
        v.openHeader(50);
        v.documentLoaded();
        d.accept();
    });
    f.ui->BitBtn5->click();
    // Nothing in the handler writes the plan directly; the row "01" comes from the stored
    // receivable with SEQU 1, and the old "07" has not come back.
    EXPECT_EQ(scratchColumn("X_PARCETEMP", "PARCELA", "PARCELA"), QStringList{"01"});
    EXPECT_TRUE(f.ui->RadioButton4->isChecked());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
}

// A consultation whose list finds nothing leaves the form emptied: neither
// the earlier document's number and R.T. nor its plan rebuilt.
TEST_F(ConsultTest, AConsultationThatFindsNothingLeavesTheFormEmptied)
{
    storeHeader(50, "1", {{"COMISSAO_ARQ", 30}, {"IND_COMARQ", 3}});
    storeItem(50, 1, "SALA", "CUBA INOX", 300);
    storeReceivable(50, 1, 300, QDate(2026, 2, 1));
    // Registers the real windows, which the static_cast in the handlers below relies on: with
    // another dialog under the same name the cast would be invalid.
    sales::consult::registerConsultForms();
    struct Unregister {
        ~Unregister()
        {
            for (const char* n : {"TF_Consped", "TF_Pesqprod1", "TF_Consvenda", "TF_Acompanhamento",
                                  "TF_Acompanhamento1", "TF_SitFinc", "TF_Sitfin"})
                shell::unregisterForm(QString::fromLatin1(n));
        }
    } unregister;
    TF_Vendas& f = open();
    forms->expect("TF_Consped", [](QDialog& d) {
        auto& w = static_cast<sales::consult::TF_Consped&>(d);
        // Puts the list on document 50 first, because the button takes the document the list
        // stands on.
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
        w.ui->BitBtn1->click();
    });
    f.ui->BitBtn5->click();
    // These are ASSERTs because the checks after the second consultation mean something only if
    // the form was really filled by the first.
    ASSERT_EQ(f.ui->Edit1->text(), QStringLiteral("50"));
    ASSERT_EQ(f.ui->RealEdit17->money(), kit::text::Money(30));
    ASSERT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 1);

    forms->expect("TF_Consped", [](QDialog& d) {
        auto& w = static_cast<sales::consult::TF_Consped&>(d);
        w.ui->RadioButton5->setChecked(true);  // no order stored
        d.reject();
    });
    prompts->expectInformation(kNaoPossuiDados);
    f.ui->BitBtn5->click();
    // Number, commission and plan are checked together: rebuilding the plan from document 50 after
    // the list came up empty would bring back its one instalment.
    EXPECT_TRUE(f.ui->Edit1->text().isEmpty());
    EXPECT_TRUE(f.ui->Edit2->text().isEmpty());
    EXPECT_EQ(f.ui->RealEdit6->money(), kit::text::Money(0));
    EXPECT_EQ(f.ui->Label39->text(), QStringLiteral("0.00"));
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 0);
}

// What the form shows of a document: every box, tick and list choice, the
// special-table panel, and which commands are on.
QMap<QString, QString> screenOf(TF_Vendas& f)
{
    QMap<QString, QString> out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Skips widgets without a name, which could not be matched between two snapshots, and the
        // parts inside a combo box, whose text is already taken from the combo itself.
        if (name.isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out.insert(name, e->text());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            out.insert(name, p->toPlainText());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out.insert(name, c->currentText());
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            out.insert(name, b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    const Ui::TF_Vendas& u = *f.ui;
    // An empty text stands for "no", which is also what a lookup of a missing key gives. The
    // suffixes " shown" and " on" keep these entries apart from the widget names.
    out.insert(QStringLiteral("Panel20 shown"), u.Panel20->isVisibleTo(&f) ? QStringLiteral("yes") : QString());
    for (QAbstractButton* b : {u.BitBtn1, u.BitBtn4, u.BitBtn2, u.BitBtn7, u.bt_Orcamento, u.BitBtn6})
        out.insert(b->objectName() + QStringLiteral(" on"), b->isEnabled() ? QStringLiteral("yes") : QString());
    return out;
}

// A consultation closed with nothing chosen, over a document shown with
// every header box filled (seller, architect, marketing, job site, remarks,
// delivery term, installation, IPI, special table, an order in instalments
// with a down payment): the form shows what it shows just opened, and no
// command is left on for the document gone.
TEST_F(ConsultTest, AConsultationClosedWithNothingChosenShowsTheFormAsJustOpened)
{
    switches({}, {8, 21});
    insert("LOCALIDADE", {{"CODIGO", 5}, {"DESCRICAO", "NORTE"}, {"INDICE", 10}});
    // The header is filled widely on purpose: a box left empty here would look the same before and
    // after, and a failure to clear it would go unseen.
    storeHeader(50, "2",
                {{"TIPO_V", "2"},
                 {"TIPO_PGTO", "1"},
                 {"C_ESP", "X"},
                 {"VALOR", 300},
                 {"LOCAL_COD", "5"},
                 {"LOCAL_NOM", "NORTE"},
                 {"ARQUITETO", "CLARA"},
                 {"COLOCADOR", "REVISTA"},
                 {"OBRA", "CASA DA PRAIA"},
                 {"ENDERECO", "RUA DO MAR"},
                 {"CIDADE", "FLORIPA"},
                 {"PRENTREGA", "30 DIAS"},
                 {"TIPO_ATEND", "BALCAO"},
                 {"MAODEOBRA", 40},
                 {"IPI", 25},
                 {"MJM", 3},
                 {"COMISSAO_ARQ", 30},
                 {"IND_COMARQ", 3}});
    storeItem(50, 1, "SALA", "CUBA INOX", 300);
    storeReceivable(50, 0, 100, QDate(2026, 1, 5));
    for (int sequ = 1; sequ <= 3; ++sequ)
        storeReceivable(50, sequ, 100, QDate(2026, 1, 5).addMonths(sequ));
    sales::consult::registerConsultForms();
    struct Unregister {
        ~Unregister()
        {
            for (const char* n : {"TF_Consped", "TF_Pesqprod1", "TF_Consvenda", "TF_Acompanhamento",
                                  "TF_Acompanhamento1", "TF_SitFinc", "TF_Sitfin"})
                shell::unregisterForm(QString::fromLatin1(n));
        }
    } unregister;
    TF_Vendas& f = open();
    // The snapshot is taken before the first consultation, so the form's own opening state is the
    // reference and no list of default values has to be kept here.
    const QMap<QString, QString> opened = screenOf(f);
    forms->expect("TF_Consped", [](QDialog& d) {
        auto& w = static_cast<sales::consult::TF_Consped&>(d);
        w.ui->RadioButton5->setChecked(true);  // the orders
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
        w.ui->BitBtn1->click();
    });
    f.ui->BitBtn5->click();
    // Makes sure the document reached the form; otherwise the two snapshots could agree without
    // anything having been cleared.
    ASSERT_EQ(f.ui->Edit18->text(), QStringLiteral("CASA DA PRAIA"));
    ASSERT_TRUE(f.ui->CheckBox32->isChecked());
    ASSERT_EQ(f.ui->RealEdit14->value(), 3);

    forms->expect("TF_Consped", [](QDialog& d) {
        auto& w = static_cast<sales::consult::TF_Consped&>(d);
        w.ui->RadioButton10->setChecked(true);  // no document cancelled
        d.reject();
    });
    prompts->expectInformation(kNaoPossuiDados);
    f.ui->BitBtn5->click();
    const QMap<QString, QString> after = screenOf(f);
    // Differences are gathered and reported together, as "name: before -> after", so one run shows
    // all the boxes left behind instead of stopping at the first.
    QStringList differ;
    for (auto it = opened.begin(); it != opened.end(); ++it)
        // the item line's quantity stands at 1 for the next item, as "Novo"
        // and "Cancelar" leave it
        if (after.value(it.key()) != it.value() && it.key() != QLatin1String("RealEdit1"))
            differ << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + after.value(it.key());
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
    EXPECT_TRUE(f.QY_MOVIMENTO.isEmpty());
    // BitBtn5 is not among the commands screenOf records, so it is checked here on its own.
    EXPECT_TRUE(f.ui->BitBtn5->isEnabled());
}

// The width is two digits unless given, so 7 with width 3 becomes "007". The last check is the
// reason for padding: as text "09" sorts before "10", while "9" would sort after it.
TEST(InstalmentNumber, KeepsThePlansOrderAsText)
{
    EXPECT_EQ(instalmentNumber(1), QStringLiteral("01"));
    EXPECT_EQ(instalmentNumber(10), QStringLiteral("10"));
    EXPECT_EQ(instalmentNumber(7, 3), QStringLiteral("007"));
    EXPECT_LT(instalmentNumber(9), instalmentNumber(10));
}

}  // namespace
