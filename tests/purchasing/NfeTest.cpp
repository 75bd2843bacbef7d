/*
 * Runs the NF-e purchasing code against a test database, from the XML bytes a supplier sends to
 * the rows and dialogs that come of them. The nfe() builder makes one small note that tests parse
 * directly or write to a temporary file; importIssuer then turns the parsed note into a person and
 * a supplier, and savePurchase and deletePurchase work on COMPRA and log to HISTORICO. The
 * two-seat tests open a second connection and hold or change rows there while this one works.
 * Scripted prompts have to be queued before the action that raises them.
 */
#include "purchasing/nfe/NfeImport.h"
#include "purchasing/nfe/NfeReader.h"
#include "purchasing/nfe/PurchaseRegister.h"
#include "purchasing/nfe/untCompra.h"
#include "purchasing/nfe/untCompraDados.h"
#include "purchasing/nfe/untCompraImportaXML.h"

#include "ui_untCompra.h"
#include "ui_untCompraDados.h"
#include "ui_untCompraImportaXML.h"

#include "PurchasingFixture.h"

#include "purchasing/common/ImportTurn.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include "kit/ui/Guarded.h"
#include "support/ScriptedPromptsGuard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

using namespace purchasing::nfe;

namespace {

// A well-formed key has 44 digits, and this one carries the default issuer's CNPJ, 12345678000190,
// from its seventh digit on. The import test cuts it to 40 to get the refusal for a bad key.
const QString kKey44 = QStringLiteral("35240312345678000190550010000012341000012345");

// An NF-e as a supplier sends it (the parts the import reads).
QByteArray nfe(const QString& key = kKey44, const QString& cnpj = QStringLiteral("12345678000190"),
               const char* root = "nfeProc")
{
    // The two values go in through one arg(key, cnpj) call, which replaces %1 and %2 in a single
    // pass, so nothing inside the key can be taken for a placeholder.
    const QString body =
        QStringLiteral(
            "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"4.00\">"
            "<ide><nNF>1234</nNF><dhEmi>2024-03-04T10:15:00-03:00</dhEmi></ide>"
            "<emit><CNPJ>%2</CNPJ><xNome>PEDREIRA DO VALE LTDA</xNome><xFant>VALE</xFant>"
            "<enderEmit><xLgr>RUA DAS PEDRAS</xLgr><nro>120</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
            "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01310100</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
            "<fone>1133334444</fone></enderEmit><IE>123456789</IE></emit>"
            "<dest><CNPJ>99999999000199</CNPJ><xNome>MARMORARIA</xNome></dest>"
            "<total><ICMSTot><vBC>1000.00</vBC><vICMS>180.00</vICMS><vNF>1234.56</vNF></ICMSTot></total>"
            "</infNFe></NFe>")
            .arg(key, cnpj);
    // The comparison goes through QByteArray because root is a plain char pointer and == on two of
    // those would compare addresses. Only "NFe" gives the bare note; another value, whatever it
    // is, gets the nfeProc wrapper.
    if (QByteArray(root) == "NFe")
        return body.toUtf8();
    return (QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + body +
            QStringLiteral("</nfeProc>"))
        .toUtf8();
}

// Gives each test its own folder for XML files along with the database of the purchasing fixture.
class NfeTest : public purchasingtest::PurchasingTest {
protected:
    // Deleted with its files when the fixture goes, so a path returned by file() is good only
    // within the test that asked for it.
    QTemporaryDir dir;
    // Writes the bytes unchanged, which lets a test store broken encodings, and returns the full
    // path. The QFile closes as the function returns, so the data is flushed before the caller
    // opens the path. The open is checked with EXPECT because ASSERT can't be used in a function
    // that returns a value.
    QString file(const char* name, const QByteArray& data)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    }
    // The table name is joined into the SQL, since an identifier can't be a bound parameter; pass
    // literals only.
    int count(const char* table) { return scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
};

TEST_F(NfeTest, ReadsNfeProcAndBareNfe)
{
    // The same note is read with and without the nfeProc wrapper and must give the same fields.
    // The CEP is compared as text because its leading zero would be lost in a number.
    for (const char* root : {"nfeProc", "NFe"}) {
        const Nfe n = parseNfe(nfe(kKey44, QStringLiteral("12345678000190"), root));
        EXPECT_EQ(n.chave, kKey44);
        EXPECT_EQ(n.nNF, QStringLiteral("1234"));
        EXPECT_EQ(n.emissao.date(), QDate(2024, 3, 4));
        EXPECT_EQ(n.cep, QStringLiteral("01310100"));
        EXPECT_DOUBLE_EQ(n.vNF, 1234.56);
    }
    // The preview is made for people: street and number are joined into one address, and
    // 2024-03-04 in the XML is shown as 04/03/2024.
    const QStringList lines = previewLines(parseNfe(nfe()));
    EXPECT_TRUE(lines.contains(QStringLiteral("Endereço: RUA DAS PEDRAS, 120")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Data de Emissão: 04/03/2024")));
}

// Each case spoils the good note in one way, so a refusal can be put down to that one change. The
// files go through readNfe, which takes a path, to cover the reading from disk as well as the
// parsing.
TEST_F(NfeTest, BrokenAndForeignFilesRefused)
{
    const QByteArray good = nfe();
    // The entity is declared but the note never refers to it, so the refusal has to come from the
    // declaration itself and not from a failed expansion.
    QByteArray doctype = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + good;
    QByteArray foreign = good;
    // Replaces both occurrences, the one on nfeProc and the one on NFe, so no element is left in
    // the expected namespace while the element names stay right.
    foreign.replace("http://www.portalfiscal.inf.br/nfe", "http://example.com/other");
    // Thirteen digits where the default has fourteen.
    QByteArray shortCnpj = nfe(kKey44, QStringLiteral("1234567800019"));
    QByteArray noInf = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe/></nfeProc>";
    QByteArray latin1 = nfe();
    // 0xC7 opens a two-byte UTF-8 sequence, but 0xC3 isn't a continuation byte, so the text can't
    // be decoded.
    latin1.replace("PEDREIRA", "PEDREIRA \xc7\xc3");  // Latin-1 bytes in a UTF-8 file
    QByteArray huge = good;
    // Still well-formed XML: the trade name is swapped for 10 MiB of filler, and size is all that
    // sets this file apart from the good one.
    huge.replace("VALE</xFant>", QByteArray(QByteArray(10 * 1024 * 1024, 'x') + "</xFant>"));
    const std::pair<const char*, QByteArray> cases[] = {
        {"doctype.xml", doctype},         {"estrangeiro.xml", foreign}, {"cnpj.xml", shortCnpj}, {"seminf.xml", noInf},
        {"truncado.xml", good.left(300)}, {"codificacao.xml", latin1},  {"grande.xml", huge},
    };
    for (const auto& [name, data] : cases) {
        // Names the file in the failure message, as the assertion below is shared by the whole
        // table.
        SCOPED_TRACE(name);
        EXPECT_THROW(readNfe(file(name, data)), NfeError);
    }
}

// First the refusals, which must leave no person behind, then one real import checked column by
// column, then the same file again, which must add nothing.
TEST_F(NfeTest, ImportRegistersTheIssuerOnce)
{
    const QString path = file("nota.xml", nfe());
    EXPECT_THROW(importIssuer(db(), std::nullopt, QDate(2024, 3, 5)), NfeError);
    // The try block is used in place of EXPECT_THROW because the message matters too: a key of 40
    // digits has to be refused with the text for an invalid key. ADD_FAILURE is reached only when
    // nothing was thrown.
    try {
        importIssuer(db(), parseNfe(nfe(kKey44.left(40))), QDate(2024, 3, 5));
        ADD_FAILURE();
    } catch (const NfeError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), kChaveInvalida);
    }
    EXPECT_EQ(count("PESSOA"), 0);

    const QStringList log = importIssuer(db(), readNfe(path), QDate(2024, 3, 5));
    EXPECT_TRUE(log.contains(QStringLiteral("Pessoa adicionada.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Fornecedor adicionado.")));
    EXPECT_EQ(count("PESSOA"), 1);
    EXPECT_EQ(count("FORNECEDORES"), 1);
    EXPECT_EQ(scalar(QStringLiteral("select PESCEP from PESSOA")).toString(), QStringLiteral("01310100"));
    // The XML holds bare digits and the supplier table the punctuated form: 12345678000190 becomes
    // 12.345.678/0001-90.
    EXPECT_EQ(scalar(QStringLiteral("select CGC from FORNECEDORES")).toString(), QStringLiteral("12.345.678/0001-90"));
    EXPECT_EQ(scalar(QStringLiteral("select ENDERECO from FORNECEDORES")).toString(),
              QStringLiteral("RUA DAS PEDRAS, 120"));
    EXPECT_EQ(scalar(QStringLiteral("select CEP from FORNECEDORES")).toString(), QStringLiteral("01310100"));

    const QStringList again = importIssuer(db(), readNfe(path), QDate(2024, 3, 5));
    // Comparing the whole list shows that neither "adicionada" nor "adicionado" was logged. The
    // person is named by the bare digits and the supplier by the punctuated CNPJ.
    EXPECT_EQ(again, (QStringList{QStringLiteral("Importação iniciada."), QStringLiteral(" "),
                                  QStringLiteral("Pessoa: 12345678000190"), QStringLiteral(" "),
                                  QStringLiteral("Fornecedor: 12.345.678/0001-90")}));
    EXPECT_EQ(count("PESSOA"), 1);
    EXPECT_EQ(count("FORNECEDORES"), 1);
}

// The import itself writes the CNPJ with punctuation, but a supplier may already be stored with
// digits alone. The lookup has to recognise both forms, or this import would leave two rows for
// one company.
TEST_F(NfeTest, SupplierStoredAsDigitsIsNotAddedAgain)
{
    supplier(3, "PEDREIRA DO VALE", "12345678000190");
    importIssuer(db(), parseNfe(nfe()), QDate(2024, 3, 5));
    EXPECT_EQ(count("FORNECEDORES"), 1);
    EXPECT_EQ(count("PESSOA"), 1);
}

// The same supplier's note imported on two seats at once (its person kept
// from before, the supplier not yet registered): the second seat waits for
// the first import and finds the supplier it registered.
class NfeTwoSeats : public NfeTest {};

TEST_F(NfeTwoSeats, TheSameIssuerImportedOnTwoSeatsIsRegisteredOnce)
{
    // A full import followed by deleting the supplier leaves just the person, so the supplier is
    // the only thing the second seat could still add.
    importIssuer(db(), parseNfe(nfe()), QDate(2024, 3, 5));
    exec(QStringLiteral("delete from FORNECEDORES"));
    auto other = openAnother();
    // The first seat in the middle of its import: its supplier written, not
    // yet committed.
    kit::db::Transaction first(db(), kit::db::EndAction::Rollback);
    // The turn belongs to this transaction and lasts until it ends, which is what makes the second
    // import wait. The row inserted next isn't visible to the other connection before the commit,
    // so without the turn that seat would find no supplier and add its own.
    purchasing::takeImportTurn(first);
    kit::db::execute(first, QStringLiteral("insert into FORNECEDORES (CODIGO, CGC, RAZAO) values (1, "
                                           "'12.345.678/0001-90', 'PEDREIRA DO VALE LTDA')"));
    QStringList log;
    QString failure;
    // The thread has a connection of its own and writes log and failure by reference; they are
    // read only after join. The exception is caught inside because one that leaves a thread
    // function ends the program.
    std::thread seat([&] {
        try {
            log = importIssuer(*other, parseNfe(nfe()), QDate(2024, 3, 5));
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    });
    // Gives the seat time to reach the wait. If it starts later than this, it simply finds the
    // committed supplier and the test still passes, so a slow machine causes no false failure.
    QThread::msleep(300);  // the second seat waits for the first import
    // Has to come before join: the seat is waiting for this transaction, and joining first would
    // leave each side waiting for the other.
    first.commit();
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_FALSE(log.contains(QStringLiteral("Fornecedor adicionado.")));
    EXPECT_EQ(count("FORNECEDORES"), 1);
}

// "&Importar os dados" pressed again while another seat's import holds its
// turn past the wait: the refusal is told and the log shows no more than the
// start, never the lines of the press before.
TEST_F(NfeTwoSeats, AnImportRefusedLeavesNoEarlierLogStanding)
{
    testsupport::ScriptedPromptsGuard prompts;
    TfrmCompraImportaXML f(context());
    f.abrir(file("nota.xml", nfe()));
    f.ui->btnImportar->click();
    // ASSERT, because the test means nothing unless the first press has left lines in the log that
    // the second must clear.
    ASSERT_TRUE(f.ui->memStatus->toPlainText().contains(QStringLiteral("Fornecedor adicionado.")));
    // With the supplier gone, a second import that wrongly went through would add it again and
    // show up in the final count.
    exec(QStringLiteral("delete from FORNECEDORES"));
    auto other = openAnother();
    kit::db::Transaction held(*other, kit::db::EndAction::Rollback);
    purchasing::takeImportTurn(held);
    // Shortens the wait on this connection, the one the form uses, so the refusal comes soon; the
    // other seat keeps its turn until the test ends.
    db().setLockTimeout(1);
    prompts->expectError(kit::db::kRowHeldElsewhere);
    f.ui->btnImportar->click();
    EXPECT_EQ(f.ui->memStatus->toPlainText(), QStringLiteral("Importação iniciada."));
    EXPECT_EQ(count("FORNECEDORES"), 0);
}

// The purchase deleted is the one asked about: another seat deleted it while
// the question waited and the list was read again, so the list stands on the
// next purchase; that one stays.
TEST_F(NfeTwoSeats, TheDeleteAskedAboutAPurchaseDeletedElsewhereTouchesNoOther)
{
    // Registers the issuer whose CNPJ the purchases below carry in PESDOCUMENTO.
    importIssuer(db(), parseNfe(nfe()), QDate(2024, 3, 5));
    QVariantMap v{{"COMNUMERONFE", 1234},
                  {"COMDATAEMISSAONFE", QDateTime(QDate(2024, 3, 4), QTime(10, 0))},
                  {"PESDOCUMENTO", QStringLiteral("12345678000190")},
                  {"COMNOTATOTALNFE", 100.0}};
    // Without a code savePurchase inserts and returns the new code. The second purchase differs
    // only in its number, so both stand in the list.
    const int a = savePurchase(db(), QStringLiteral("7"), std::nullopt, v);
    v.insert("COMNUMERONFE", 1235);
    const int b = savePurchase(db(), QStringLiteral("7"), std::nullopt, v);
    testsupport::ScriptedPromptsGuard prompts;
    purchasing::Context ctx = context();
    // Sets the list's day to the notes' issue date so that both purchases fall within the period
    // it opens with.
    ctx.today = QDate(2024, 3, 4);
    TfrmCompra list(ctx);
    ASSERT_TRUE(list.list().set().locate(QStringLiteral("COMCODIGO"), a));
    auto other = openAnother();
    // The callback runs while the question is open: the other seat deletes the purchase, and the
    // search reads the list again, which moves the current row. The code to delete must therefore
    // be taken before asking, not from the current row after the answer.
    prompts->expectConfirm(QStringLiteral("Deseja realmente Excluir esse Lançamento?"), true).meanwhile([&] {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from COMPRA where COMCODIGO = :a"), {{"a", a}});
        seat.commit();
        list.btnPesquisarClick();
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    list.btnExcluirClick();
    // list() joins the remaining codes into one value, so equality with b alone proves both that a
    // is gone and that b was spared.
    EXPECT_EQ(scalar(QStringLiteral("select list(COMCODIGO) from COMPRA")).toString(), QString::number(b));
}

// A purchase's data altered on two seats: this seat writes only the boxes it
// changed, over the row as it read it. Another seat's change to another
// column stays; one to a column changed here refuses the save, keeping the
// other seat's value.
TEST_F(NfeTwoSeats, APurchaseAlteredOnTwoSeatsKeepsWhatTheOtherSeatChanged)
{
    // One row per kind of clash: the SQL the other seat runs, whether the save here must be
    // refused, and the columns expected afterwards.
    struct Case {
        const char* name;
        const char* elsewhere;
        bool refused;
        const char* stored;  // COMDOCUMENTO/COMEMITENTEBAIRRO after the save here
    };
    const Case cases[] = {
        {"another column", "update COMPRA set COMEMITENTEBAIRRO = 'CENTRO'", false, "DOC A/CENTRO"},
        {"the same column", "update COMPRA set COMDOCUMENTO = 'DOC B'", true, "DOC B/-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The updates in the table have no where clause, so there must be just one purchase for
        // them to hit.
        exec(QStringLiteral("delete from COMPRA"));
        const int codigo =
            savePurchase(db(), QStringLiteral("7"), std::nullopt, {{"COMNUMERONFE", 1234}, {"COMNOTATOTALNFE", 100.0}});
        testsupport::ScriptedPromptsGuard prompts;
        // Opened before the other seat writes, so the dialog holds the row as it was; the order of
        // these steps is what creates the conflict.
        TfrmCompraDados d(context(), codigo, true);
        d.ui->edtCOMDOCUMENTO->setText(QStringLiteral("DOC A"));
        {
            // The inner block commits and closes the other seat before the save, so what is tested
            // is a changed row and not a lock still held.
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.elsewhere));
            seat.commit();
        }
        if (c.refused)
            prompts->expectError(kit::db::kRowChangedText);
        kit::ui::guarded([&] { d.btnSalvarClick(); });
        // In SQL joining a null to text gives null, so each column falls back to '-'. A save that
        // wrote all its boxes would lose 'CENTRO' in the first case.
        EXPECT_EQ(scalar(QStringLiteral("select coalesce(COMDOCUMENTO, '-') || '/' || "
                                        "coalesce(COMEMITENTEBAIRRO, '-') from COMPRA"))
                      .toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO where HISTEXTO starting 'Alteração'")).toInt(),
                  c.refused ? 0 : 1);
        // The next case counts history rows again, and the one logged by a successful save would
        // spoil its expected zero.
        exec(QStringLiteral("delete from HISTORICO"));
    }
}

// Follows the dialog through its states: nothing loaded, a file refused, a good file. A refused
// file must leave the preview empty and the import button still asking for an XML.
TEST_F(NfeTest, ImportDialogShowsThePreviewAndTheLog)
{
    testsupport::ScriptedPromptsGuard prompts;
    TfrmCompraImportaXML f(context());
    prompts->expectWarning(kLeiaXml);
    f.btnImportarClick();
    prompts->expectError(QStringLiteral("O arquivo não é uma NF-e válida: sem o grupo infNFe."));
    f.abrir(file("vazia.xml", "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"));
    EXPECT_TRUE(f.ui->memoDados->toPlainText().isEmpty());
    prompts->expectWarning(kLeiaXml);
    f.btnImportarClick();
    EXPECT_EQ(count("PESSOA"), 0);
    f.abrir(file("nota.xml", nfe()));
    EXPECT_TRUE(f.ui->memoDados->toPlainText().contains(QStringLiteral("Número da NFe: 1234")));
    f.btnImportarClick();
    EXPECT_TRUE(f.ui->memStatus->toPlainText().startsWith(QStringLiteral("Importação iniciada.")));
    EXPECT_EQ(count("FORNECEDORES"), 1);
}

// Goes through one purchase's life: saved, listed, searched, deleted, then altered and deleted
// again by its old code.
TEST_F(NfeTest, PurchaseListSearchesSavesAndDeletesWithHistory)
{
    importIssuer(db(), parseNfe(nfe()), QDate(2024, 3, 5));
    const QVariantMap v{{"COMNUMERONFE", 1234},
                        {"COMDATAEMISSAONFE", QDateTime(QDate(2024, 3, 4), QTime(23, 59, 30))},
                        {"PESDOCUMENTO", QStringLiteral("12345678000190")},
                        {"COMNOTATOTALNFE", 1234.56}};
    const int a = savePurchase(db(), QStringLiteral("7"), std::nullopt, v);
    // The same values saved twice make two purchases: savePurchase doesn't merge by note number.
    const int b = savePurchase(db(), QStringLiteral("7"), std::nullopt, v);
    EXPECT_NE(a, b);
    EXPECT_EQ(
        scalar(QStringLiteral("select HISTEXTO from HISTORICO where HISTEXTO starting 'Inclus' rows 1")).toString(),
        QStringLiteral("Inclusão da Compra - Data: 04/03/2024 - Fornecedor: PEDREIRA DO VALE LTDA"));

    testsupport::ScriptedPromptsGuard prompts;
    purchasing::Context ctx = context();
    ctx.today = QDate(2024, 3, 4);
    TfrmCompra list(ctx);
    // the frames' titles keep their blanks
    EXPECT_EQ(list.ui->GroupBox1->title(), QStringLiteral("  Pesquisa  "));
    EXPECT_EQ(list.ui->grOrdem->title(), QStringLiteral("  Pesquisa Organizada por   "));
    // the end day counts whole (a note stamped 23:59:30 is in)
    EXPECT_EQ(list.list().set().recordCount(), 2);
    // The quote and the SQL words must be matched as part of a name. No row comes back, and the
    // later search finding two shows the table is still there.
    list.ui->edtNomeFornecedor->setText(QStringLiteral("'; drop table COMPRA; --"));
    list.btnPesquisarClick();
    EXPECT_EQ(list.list().set().recordCount(), 0);
    list.ui->edtNomeFornecedor->setText(QStringLiteral("vale"));
    // The document box takes a number, so "12a" is answered with a warning.
    list.ui->edtDocumento->setText(QStringLiteral("12a"));
    prompts->expectWarning(QStringLiteral("Informe o número da NFe em \"Documento\"."));
    list.btnPesquisarClick();
    list.ui->edtNomeFornecedor->setText(QStringLiteral("VALE"));
    list.ui->edtDocumento->setText(QStringLiteral("1234"));
    list.btnPesquisarClick();
    EXPECT_EQ(list.list().set().recordCount(), 2);

    prompts->expectConfirm(QStringLiteral("Deseja realmente Excluir esse Lançamento?"), true);
    list.btnExcluirClick();
    EXPECT_EQ(count("COMPRA"), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO where HISLOCAL = 'Compras' and HISTEXTO "
                                    "starting 'Exclusão da Compra - Código: '"))
                  .toInt(),
              1);

    // the deleted one altered on a seat that still showed it: refused, no history of an alteration
    const int deleted = scalar(QStringLiteral("select COMCODIGO from COMPRA")).toInt() == a ? b : a;
    EXPECT_THROW(savePurchase(db(), QStringLiteral("7"), deleted, v), kit::db::RowChangedError);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO where HISTEXTO starting 'Alteração'")).toInt(), 0);
    // and deleted again there: refused, its deletion logged once
    EXPECT_THROW(deletePurchase(db(), QStringLiteral("7"), deleted), kit::db::RowChangedError);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO where HISTEXTO starting 'Exclusão'")).toInt(), 1);
}

}  // namespace
