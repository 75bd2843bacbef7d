/*
 * Covers receipts from the amount in words through the entry window and its search dialog to the
 * printed page. The fixture sets up a company, one client and a user with full rights; tests then
 * either work the window or store receipts straight away with saveReceipt(). The window's buttons
 * depend on what its boxes show: a new receipt is typed and saved, and a receipt saved or found
 * can be printed or deleted. Dialogs are scripted beforehand, questions and messages on prompts
 * and whole windows on forms, so a script has to be queued before the press that opens its dialog.
 */
#include "../FinanceFixture.h"

#include "finance/receipts/AmountInWords.h"
#include "finance/receipts/Receipt.h"
#include "finance/receipts/U_Pesqrec.h"
#include "finance/receipts/U_Recibos.h"
#include "finance/receipts/U_Recibos1.h"
#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Pesqrec.h"
#include "ui_U_Recibos.h"

#include <QBuffer>
#include <QImage>

namespace financetest {

using namespace finance::receipts;

// The company data gives the window its issuer and the page its heading, and client 1 is the one
// the client search finds. ctx is ready after SetUp; a test that wants other rights changes it
// before building the window.
class ReceiptsTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        exec(
            "update EMPRESA set NOME1 = 'MARMORARIA PEDRA BELA', CNPJ = '12.345.678/0001-90', "
            "ENDERECO = 'RUA DAS PEDRAS, 10', BAIRRO = 'CENTRO', CIDADE = 'Campinas', ESTADO = 'SP', "
            "TELEFONE = '(19) 3333-4444'");
        insert("CLIENTES", {{"CLI_NUMERO", 1},
                            {"CLI_TIPO", 1},
                            {"CLI_NOME", "ANA SOUZA"},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", "529.982.247-25"},
                            {"CLI_ENDERECO", "RUA A"},
                            {"CLI_NUM", "12"},
                            {"CLI_BAIRRO", "JARDIM"},
                            {"CLI_CIDADE", "CAMPINAS"},
                            {"CLI_UF", "SP"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
    }
    // Builds a receipt without going through the window, for tests that only need stored rows. The
    // number is left out because saveReceipt() gives it, and the words are the two lines joined,
    // as VALORE holds them.
    Receipt typed(qint64 cents, const QString& client = QStringLiteral("ANA SOUZA"))
    {
        Receipt r;
        r.data = QDate(2024, 3, 5);
        r.historico = QStringLiteral("SINAL DA BANCADA");
        r.valor = Money::fromCents(cents);
        const WordLines w = wordLines(r.valor);
        r.valore = w.line1 + w.line2;
        r.codcli = 1;
        r.cliente = client;
        r.emitente = QStringLiteral("MARMORARIA PEDRA BELA");
        r.usuario = QStringLiteral("MARIA");
        return r;
    }
    registers::Context ctx;
};

TEST_F(ReceiptsTest, WordsAreUpperCaseInTwoLinesOfSeventyCutAt140)
{
    // Money(3) counts whole reais while Money::fromCents(150) counts cents, so the two forms are
    // not interchangeable.
    EXPECT_EQ(wordLines(Money(3)).line1, QString::fromUtf8("TRÊS REAIS"));
    EXPECT_EQ(wordLines(Money(1000)).line1, "MIL REAIS");
    EXPECT_EQ(wordLines(Money::fromCents(150)).line1, "UM REAL E CINQUENTA CENTAVOS");
    EXPECT_EQ(wordLines(Money(-10)).line1, "MENOS DEZ REAIS");
    EXPECT_TRUE(wordLines(Money(-10)).line2.isEmpty());

    // 777.777.777.777,77: words far longer than 140 characters.
    const Money big = Money::fromCents(77777777777777);
    const QString all = amountInWords(big).toUpper();
    // Guards the test itself: with words of 140 characters or fewer the cut would not be
    // exercised.
    ASSERT_GT(all.size(), 140);
    const WordLines w = wordLines(big);
    EXPECT_EQ(w.line1, all.left(70));
    EXPECT_EQ(w.line2, all.mid(70, 70));
    // The stored text is the two lines joined without a separator, so splitting it at 70 again has
    // to give back the same second line, or a reprint would differ from the receipt first saved.
    EXPECT_EQ(splitWords(w.line1 + w.line2).line2, w.line2);
}

TEST_F(ReceiptsTest, AddressLinesAndThePlaceAndDateLine)
{
    QVariantMap client{{"CLI_ENDERECO", "RUA A"},  {"CLI_NUM", "12"}, {"CLI_BAIRRO", "JARDIM"},
                       {"CLI_CIDADE", "CAMPINAS"}, {"CLI_UF", "SP"},  {"CLI_COMPLEMENTO", QVariant()}};
    EXPECT_EQ(addressLines(client).line1, "RUA A, 12");  // a null complement
    EXPECT_EQ(addressLines(client).line2, "JARDIM - CAMPINAS-SP");
    client["CLI_COMPLEMENTO"] = QString("");
    EXPECT_EQ(addressLines(client).line1, "RUA A, 12, ");  // an empty one still takes its ", "
    client["CLI_COMPLEMENTO"] = QString("APTO 3");
    EXPECT_EQ(addressLines(client).line1, "RUA A, 12, APTO 3");

    // The day has no leading zero, and the month is written out in Portuguese with a capital.
    EXPECT_EQ(placeAndDate("Campinas", "SP", QDate(2024, 3, 5)), QString::fromUtf8("Campinas-SP, 5 de Março de 2024"));
    EXPECT_EQ(placeAndDate("Campinas", "SP", QDate(2024, 12, 25)), "Campinas-SP, 25 de Dezembro de 2024");
}

TEST_F(ReceiptsTest, IncluirChooseTheClientAndGravarWritesReceiptOne)
{
    TF_Recibos f(nullptr, ctx);
    // Already filled by the constructor from EMPRESA, before any button is pressed.
    EXPECT_EQ(f.ui->Edit5->text(), "MARMORARIA PEDRA BELA");
    EXPECT_EQ(f.ui->Edit6->text(), "12.345.678/0001-90");
    EXPECT_FALSE(f.ui->BitBtn5->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn8->isEnabled());
    f.BitBtn1Click();
    EXPECT_TRUE(f.ui->SpeedButton1->isEnabled());
    // Searching is off while a receipt is being typed, so a found one cannot replace it halfway.
    EXPECT_FALSE(f.ui->BitBtn7->isEnabled());

    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqclir", [](QDialog& d) {
        auto& s = static_cast<registers::SearchDialog&>(d);
        s.searchBox()->setText("ana");
        // setText() does not emit textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand to start the search.
        Q_EMIT s.searchBox()->textEdited("ana");
        d.accept();
    });
    f.SpeedButton1Click();
    EXPECT_EQ(f.ui->Edit1->text(), "1");
    EXPECT_EQ(f.ui->Label9->text(), "RUA A, 12");
    EXPECT_EQ(f.ui->Label11->text(), "529.982.247-25");

    f.ui->RealEdit1->setText("1.000,00");
    // Setting the text from code does not leave the box; the handler that puts the amount into
    // words is called in its place.
    f.RealEdit1Exit();
    EXPECT_EQ(f.ui->Label4->text(), "MIL REAIS");
    f.ui->Memo1->setPlainText("SINAL DA BANCADA\nCOZINHA");
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 5));
    f.ui->Edit5->setText("MARMORARIA PEDRA BELA COMERCIO DE MARMORES LTDA");  // 47 characters
    f.BitBtn5Click();

    // The first receipt of an empty table gets number 1. The line break of the memo is stored as
    // character 10, and the issuer typed above is cut to what the column takes instead of making
    // the save fail.
    EXPECT_EQ(count("RECIBO",
                    "NUMERO = 1 and DATA = '2024-03-05' and HISTORICO = 'SINAL DA BANCADA' || ascii_char(10) "
                    "|| 'COZINHA' and VALORE = 'MIL REAIS' and VALOR = 1000 and CODCLI = 1 and "
                    "CLIENTE = 'ANA SOUZA' and ENDERECO1 = 'RUA A, 12' and "
                    "ENDERECO2 = 'JARDIM - CAMPINAS-SP' and EMITENTE = 'MARMORARIA PEDRA BELA COMERCIO '"
                    " and CPF_CNPJ = '12.345.678/0001-90' and USUARIO = 'MARIA' and "
                    "CLI_CPF = '529.982.247-25' and CODEMP is null"),
              1);
    // Once saved, the receipt can be printed but not saved a second time.
    EXPECT_TRUE(f.ui->BitBtn8->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn5->isEnabled());

    // The print right after shows the receipt as stored.
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
        EXPECT_EQ(page.itemsNamed("QRLabel5")[0]->text, "1");
        EXPECT_NE(page.findText("1.000,00"), nullptr);
        EXPECT_NE(page.findText("MIL REAIS"), nullptr);
        // The page joins the two stored address lines with " - ".
        EXPECT_NE(page.findText("RUA A, 12 - JARDIM - CAMPINAS-SP"), nullptr);
        EXPECT_NE(page.findText(QString::fromUtf8("Campinas-SP, 5 de Março de 2024")), nullptr);
        EXPECT_EQ(page.itemsNamed("QRLabel21")[0]->text.trimmed(), "MARMORARIA PEDRA BELA COMERCIO");  // as stored
        EXPECT_EQ(page.itemsNamed("QRLabel24")[0]->text, "MARIA");
        EXPECT_NE(page.findText("MARMORARIA PEDRA BELA"), nullptr);  // the heading's NOME1
        d.accept();
    });
    f.BitBtn8Click();
}

// A client with the longest name and address the register takes: the name,
// the complement and the district reach the receipt whole, in the face of
// the receipt's other lines.
TEST_F(ReceiptsTest, TheLongestClientAndAddressPrintWholeInTheReceiptsFace)
{
    const QString name = QStringLiteral("MARIA APARECIDA DOS SANTOS ALBUQUERQUE CAVALCANTI E MEDEIROS");
    const QString street = QStringLiteral("AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIR");
    // The sizes are asserted because the test means something only at the longest values; a
    // shortened literal would let it pass for nothing.
    ASSERT_EQ(name.size(), 60);
    ASSERT_EQ(street.size(), 50);
    insert("CLIENTES", {{"CLI_NUMERO", 2},
                        {"CLI_TIPO", 1},
                        {"CLI_NOME", name},
                        {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                        {"CLI_CPF", "111.444.777-35"},
                        {"CLI_ENDERECO", street},
                        {"CLI_NUM", "1234567890"},
                        {"CLI_COMPLEMENTO", "BLOCO B APTO 1502 TORRE NORTE"},
                        {"CLI_BAIRRO", "JARDIM DAS PALMEIRAS DO NORTE"},
                        {"CLI_CIDADE", "SAO JOSE DOS CAMPOS"},
                        {"CLI_UF", "SP"}});
    // 93 characters: 50 of street, 12 for the number with its comma and space, 31 for the
    // complement with its own. The second line has 54.
    const QString line1 = street + ", 1234567890, BLOCO B APTO 1502 TORRE NORTE";
    const QString line2 = "JARDIM DAS PALMEIRAS DO NORTE - SAO JOSE DOS CAMPOS-SP";

    TF_Recibos f(nullptr, ctx);
    f.BitBtn1Click();
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqclir", [](QDialog& d) {
        auto& s = static_cast<registers::SearchDialog&>(d);
        s.searchBox()->setText("maria");
        Q_EMIT s.searchBox()->textEdited("maria");
        d.accept();
    });
    f.SpeedButton1Click();
    f.ui->RealEdit1->setText("10,00");
    f.RealEdit1Exit();
    f.BitBtn5Click();
    // Checked in the table first, so that a text cut on the page can be told from one cut by the
    // save.
    EXPECT_EQ(count("RECIBO", "CLIENTE = :n and ENDERECO1 = :a1 and ENDERECO2 = :a2",
                    {{"n", name}, {"a1", line1}, {"a2", line2}}),
              1);

    forms->expect("PreviewDialog", [&](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        const auto& page = doc.pages[0];
        EXPECT_EQ(page.itemsNamed("QRLabel10")[0]->text, name);
        const auto* caption = page.itemsNamed("QRLabel13")[0];
        QString address;
        // The address may be laid out as several items of one name. Their texts are put together,
        // and each one has to use the caption's font and must not be clipped.
        for (const auto* it : page.itemsNamed("QRLabel14")) {
            address += it->text;
            EXPECT_EQ(doc.fontOf(*it), doc.fontOf(*caption));
            EXPECT_FALSE(it->clip);
        }
        // Breaks made by wrapping are turned into spaces, and simplified() evens out the spacing
        // on both sides, so only the words are compared.
        address.replace(u'\n', u' ');
        EXPECT_EQ(address.simplified(), QString(line1 + " - " + line2).simplified());
        d.accept();
    });
    f.BitBtn8Click();
}

TEST_F(ReceiptsTest, MissingFieldsOrAnAmountOfZeroWriteNothing)
{
    TF_Recibos f(nullptr, ctx);
    f.BitBtn1Click();
    // The boxes are filled directly, so no client search is needed and the code can be made
    // invalid further down.
    f.ui->Edit1->setText("1");
    f.ui->Edit2->setText("ANA SOUZA");
    prompts->expectInformation(kCampoObrigatorio);
    f.BitBtn5Click();  // amount 0
    // The amount is now acceptable and the client's name is missing, so the same message is raised
    // by the other condition.
    f.ui->RealEdit1->setText("-10,00");
    f.ui->Edit2->clear();
    prompts->expectInformation(kCampoObrigatorio);
    f.BitBtn5Click();
    f.ui->Edit2->setText("ANA SOUZA");
    // With the required boxes filled, the save gets as far as reading the client code as a number,
    // and "1A" is told by its own text.
    f.ui->Edit1->setText("1A");
    prompts->expectInformation(QString::fromUtf8("'1A' não é um valor inteiro válido"));
    f.BitBtn5Click();
    EXPECT_EQ(count("RECIBO"), 0);
    // A refusal keeps the window in entry, which is what lets the corrected receipt be saved
    // below.
    EXPECT_TRUE(f.ui->BitBtn5->isEnabled());  // still typing

    f.ui->Edit1->setText("1");
    // Only zero counts as a missing amount. RealEdit1Exit() was not called in this test, yet
    // VALORE is right, so the words do not depend on leaving the box.
    f.BitBtn5Click();  // a negative amount is accepted
    EXPECT_EQ(count("RECIBO", "VALOR = -10 and VALORE = 'MENOS DEZ REAIS'"), 1);
}

TEST_F(ReceiptsTest, CancelarEmptiesTheBoxesAndTheDateIncluirPutsTodayBack)
{
    TF_Recibos f(nullptr, ctx);
    f.BitBtn1Click();
    f.ui->Edit1->setText("1");
    f.ui->Edit2->setText("ANA SOUZA");
    f.ui->RealEdit1->setText("10,00");
    f.ui->Memo1->setPlainText("SERVICO");
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 5));
    f.ui->BitBtn4->click();
    EXPECT_TRUE(f.ui->Edit1->text().isEmpty());
    EXPECT_TRUE(f.ui->Edit2->text().isEmpty());
    EXPECT_EQ(f.ui->RealEdit1->money(), Money());
    EXPECT_TRUE(f.ui->Memo1->toPlainText().isEmpty());
    // The date is left empty rather than set to today; it is the next "Incluir" that fills it in.
    EXPECT_TRUE(f.ui->MaskEdit1->isEmpty());
    EXPECT_FALSE(f.ui->BitBtn5->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->BitBtn1->click();
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate::currentDate());
    EXPECT_EQ(count("RECIBO"), 0);
}

// "Cancelar" empties the boxes: "Excluir" no longer reaches the receipt the
// list still stands on, which nobody sees.
TEST_F(ReceiptsTest, AfterCancelarNoReceiptUnseenIsDeletedOrPrinted)
{
    ASSERT_TRUE(saveReceipt(db(), typed(1000)));
    ASSERT_TRUE(saveReceipt(db(), typed(2000)));
    TF_Recibos f(nullptr, ctx);
    testsupport::ScriptedModalsGuard forms;
    // Accepted untouched, the search returns the receipt it opens on.
    forms->expect("TF_Pesqrec", [](QDialog& d) { d.accept(); });  // receipt 2, the last
    f.BitBtn7Click();
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(20));
    ASSERT_TRUE(f.ui->BitBtn2->isEnabled());
    // "Incluir" followed by "Cancelar" is the way from a receipt shown to empty boxes while the
    // list has not moved.
    f.ui->BitBtn1->click();
    f.ui->BitBtn4->click();
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn8->isEnabled());
    // A disabled button ignores click(), and no question is queued, so a delete starting here
    // would show up as an unexpected prompt as well as in the count.
    f.ui->BitBtn2->click();
    EXPECT_EQ(count("RECIBO"), 2);
}

// "Excluir" and "Imprimir" are on only while the boxes show a receipt found
// or saved: a search that finds nothing leaves them as they were, and with
// empty boxes no receipt is deleted or printed.
TEST_F(ReceiptsTest, ASearchThatFindsNothingLeavesNoReceiptToDeleteOrPrint)
{
    ASSERT_TRUE(saveReceipt(db(), typed(1000)));
    TF_Recibos f(nullptr, ctx);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqrec", [this](QDialog& d) {
        auto& s = static_cast<TF_Pesqrec&>(d);
        // Queued inside the dialog's script because the message is raised by the search typed two
        // lines further on.
        prompts->expectInformation("Nenhum registro encontrado!");
        s.ui->Edit2->setText("ZZZ");
        s.Edit2Change();
        d.reject();
    });
    f.ui->BitBtn7->click();
    EXPECT_TRUE(f.ui->Edit2->text().isEmpty());
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn8->isEnabled());
    // Called past the disabled button: the handler itself has to do nothing when no receipt is
    // shown, and it does so without a question.
    f.BitBtn2Click();
    EXPECT_EQ(count("RECIBO"), 1);
    // Printing with empty boxes, unlike deleting, gives a message.
    prompts->expectInformation(kNaoHaRecibo);
    f.BitBtn8Click();
}

// The receipt shown is the one deleted; when another seat deleted it while
// the question waited, that is told and the boxes keep it.
TEST_F(ReceiptsTest, ExcluirDeletesTheReceiptShownOrTellsItIsGone)
{
    ASSERT_TRUE(saveReceipt(db(), typed(1000)));
    ASSERT_TRUE(saveReceipt(db(), typed(2000)));
    TF_Recibos f(nullptr, ctx);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqrec", [](QDialog& d) { d.accept(); });  // receipt 2, the last
    f.ui->BitBtn7->click();
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(20));
    // The row goes after the question has appeared and before the yes is acted on, so the delete
    // finds nothing to remove and has to report it instead of passing for done.
    prompts->expectConfirm(kConfirmaExclusao, true).meanwhile([&] { exec("delete from RECIBO where NUMERO = 2"); });
    prompts->expectInformation(kErroExclusao + u'\n' + kit::db::kRowGoneText);
    f.ui->BitBtn2->click();
    // Receipt 1 must survive: a delete that fell back on the list's current row could have taken
    // it.
    EXPECT_EQ(count("RECIBO", "NUMERO = 1"), 1);
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(20));
}

TEST_F(ReceiptsTest, WithoutTheRightsNothingStarts)
{
    // ctx is changed before the window is built, with every right refused.
    ctx.libera = QString(200, u'N');
    TF_Recibos f(nullptr, ctx);
    prompts->expectInformation(QString::fromUtf8("Usuário Não Autorizado..."));
    f.BitBtn1Click();
    EXPECT_FALSE(f.ui->BitBtn5->isEnabled());
    // The three refusals differ in accents and dots, so each text is spelled out as its button
    // shows it.
    prompts->expectInformation(QString::fromUtf8("Usuario Não Autorizado"));
    f.BitBtn7Click();
    prompts->expectInformation(QString::fromUtf8("Usuario Não Autorizado..."));
    f.BitBtn2Click();
}

TEST_F(ReceiptsTest, SearchFindsNumbersAsTextAndExcluirShowsTheLowest)
{
    // Receipts 1 to 11 with amounts from 10,00 to 10,10, so the amount tells which receipt is
    // shown: number n has 999 + n cents. Number 10 is the only one for BRUNO.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(saveReceipt(db(), typed(1000 + i, i == 9 ? QStringLiteral("BRUNO") : QStringLiteral("ANA"))));
    TF_Recibos f(nullptr, ctx);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqrec", [this](QDialog& d) {
        auto& s = static_cast<TF_Pesqrec&>(d);
        EXPECT_EQ(s.chosen(), 11);  // opens on the last receipt
        prompts->expectInformation("Nenhum registro encontrado!");
        s.ui->Edit2->setText("ZZZ");
        s.Edit2Change();
        // With no row found there is no choice at all; the last receipt chosen before must not
        // linger.
        EXPECT_EQ(s.chosen(), std::nullopt);
        s.ui->Edit1->setText("1");
        s.Edit1Change();
        // The number is matched as text, so "1" also brings 10 and 11. The name box still held
        // ZZZ, which does not narrow this search.
        EXPECT_EQ(s.Qy_Recibo().recordCount(), 3);  // 1, 10, 11
        // Of several matches, the highest number is the one chosen.
        EXPECT_EQ(s.chosen(), 11);
        s.ui->Edit2->setText("BRU");
        s.Edit2Change();
        EXPECT_EQ(s.chosen(), 10);
        d.accept();
    });
    f.BitBtn7Click();
    EXPECT_EQ(f.ui->Edit2->text(), "BRUNO");
    EXPECT_EQ(f.ui->RealEdit1->money(), Money::fromCents(1009));
    EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn8->isEnabled());

    prompts->expectConfirm(kConfirmaExclusao, true);
    f.BitBtn2Click();
    EXPECT_EQ(count("RECIBO", "NUMERO = 10"), 0);
    // After the delete the window shows the lowest number left, 10,00 of receipt 1, and not a
    // neighbour such as 9 or 11.
    EXPECT_EQ(f.ui->RealEdit1->money(), Money::fromCents(1000));  // receipt 1
    forms->expect("PreviewDialog", [](QDialog& d) {
        // The print follows the boxes: it has to be receipt 1, not the deleted 10.
        EXPECT_EQ(static_cast<kit::report::PreviewDialog&>(d).document().pages[0].itemsNamed("QRLabel5")[0]->text, "1");
        d.accept();
    });
    f.BitBtn8Click();
}

TEST_F(ReceiptsTest, TheHeadingFollowsTheLogoAndPrePrintedSwitches)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    logo.save(&buf, "JPG");
    exec("update EMPRESA set LOGO = :l", {{"l", bytes}});
    const Receipt r = typed(300);
    struct Case {
        const char* controle;
        bool image, lines;
    };
    // Position 7 of CONTROLE puts the logo in place of the company's lines, and position 14 leaves
    // out both, even with the logo switch on.
    for (const Case& c : {Case{"FFFFFFFFFFFFFF", false, true}, Case{"FFFFFFVFFFFFFF", true, false},
                          Case{"FFFFFFVFFFFFFV", false, false}}) {
        exec("update PARAM set CONTROLE = :c, NVIAS = 30", {{"c", c.controle}});
        // Opened after the update, and anew for each case, so that the heading is read with the
        // switches just set.
        kit::db::Transaction tr(db());
        // The layout is generated directly from a receipt and a heading, without the window or a
        // stored row.
        TF_Recibos1 layout(r, readReceiptHeading(tr));
        const auto doc = layout.generate();
        const auto& page = doc.pages[0];
        EXPECT_EQ(!page.itemsNamed("QRImage1").isEmpty(), c.image) << c.controle;
        EXPECT_EQ(page.findText("RUA DAS PEDRAS, 10") != nullptr, c.lines) << c.controle;
        // The body of the receipt prints whatever the heading does; 300 cents are the three reais
        // looked for.
        EXPECT_EQ(page.findText(QString::fromUtf8("TRÊS REAIS")) != nullptr, true);
        EXPECT_FALSE(page.itemsNamed("QRSysData1").isEmpty());
    }
}

}  // namespace financetest

namespace financetest {

// Groups the receipt tests that work through two connections under a name of their own, with the
// same setup.
class ReceiptsTwoSeats : public ReceiptsTest {};

TEST_F(ReceiptsTwoSeats, TwoSeatsTakeTwoNumbers)
{
    auto other = openAnother();
    EXPECT_EQ(saveReceipt(db(), typed(500)), 1);
    // The second connection has to see the number taken by the first and go on from it; counting
    // per connection would give 1 twice.
    EXPECT_EQ(saveReceipt(*other, typed(700)), 2);
    EXPECT_EQ(count("RECIBO"), 2);
}

}  // namespace financetest
