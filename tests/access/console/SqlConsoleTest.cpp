// The SQL console: the code that unlocks it, each run with its history entry
// in one transaction, the spreadsheet of the result, the repairs and the
// statement builder.
#include "access/AccessFixture.h"

#include "access/console/ClientListFile.h"
#include "access/console/ConsoleRepairs.h"
#include "access/console/StatementBuilder.h"
#include "access/console/U_Sql.h"
#include "kit/db/DataSetModel.h"
#include "kit/export/Export.h"
#include "kit/ui/Keys.h"
#include "support/ZipReader.h"
#include "ui_U_Sql.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace admin::console;

// Drives the console form and the functions behind it against a test database, checking results in
// the widgets, in the prompts and in the tables read back. Run, export and repair buttons start
// disabled, so a form test calls unlock before clicking them; the statement builder needs no
// unlocking. A statement goes from Memo1 through BitBtn1 (a query, shown in DBGrid1) or BitBtn2 (a
// command), and either leaves an entry in PARAM.TEXTO_SQL. Expected prompts are queued before the
// click or call that raises them. The import and most repairs are also called directly with db(),
// so their return values and exceptions can be checked.
class Console : public accesstest::AccessTest {
protected:
    // Setting the text from code moves no focus, so the exit handler is called by hand. The form's
    // run buttons can be clicked once this returns.
    void unlock(TF_Sql& f)
    {
        f.ui->Edit1->setText(QStringLiteral("qwtrz_74"));
        f.Edit1Exit();
    }
    // The select has no where clause, so it relies on PARAM holding a single row, and it returns
    // the whole accumulated text, not the latest entry.
    QString history() { return scalar(QStringLiteral("select TEXTO_SQL from PARAM")).toString(); }

    // A member, so each test gets a fresh script that is in place before its body starts and
    // outlasts every form the body creates.
    testsupport::ScriptedPromptsGuard prompts;
};

TEST_F(Console, TheCodeUnlocksTheRunsAndAWrongOneChangesNothing)
{
    TF_Sql form;
    form.show();
    EXPECT_FALSE(form.ui->BitBtn1->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn11->isEnabled());  // the builder works locked
    // The beginning of the right code is not enough: the whole text has to match before anything
    // is enabled.
    form.ui->Edit1->setText(QStringLiteral("QWTRZ"));
    form.Edit1Exit();
    EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
    unlock(form);  // typed in small letters: the box turns them to capitals
    EXPECT_EQ(form.ui->Edit1->text(), QStringLiteral("QWTRZ_74"));
    for (QPushButton* b :
         {form.ui->BitBtn1, form.ui->BitBtn2, form.ui->BitBtn13, form.ui->Button7, form.ui->Button8, form.ui->Button5,
          form.ui->BitBtn4, form.ui->BitBtn6, form.ui->BitBtn8, form.ui->BitBtn10, form.ui->Button6})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(form.ui->Button4->isEnabled());  // never
    // A wrong code entered after the right one does not lock the form again.
    form.ui->Edit1->setText(QStringLiteral("OUTRO"));
    form.Edit1Exit();
    EXPECT_TRUE(form.ui->BitBtn1->isEnabled());  // stays unlocked
    form.close();
}

TEST_F(Console, EachRunLeavesItsEntryAndARefusedOneNone)
{
    // The history is emptied so that its full text can be compared at the end, and NPARC starts at
    // 1 so that a later 5 can only come from the run.
    exec(QStringLiteral("update PARAM set TEXTO_SQL = null, NPARC = 1"));
    TF_Sql form;
    form.show();
    unlock(form);
    form.ui->Memo1->setPlainText(QStringLiteral("update PARAM set NPARC = 5"));
    prompts->expectInformation(QStringLiteral("Operação realizada com sucesso..."));
    form.ui->BitBtn2->click();
    form.ui->Memo1->setPlainText(QStringLiteral("select CODIGO, NPARC from PARAM"));
    // The rows land in Qy_Sql and the grid takes its columns from the statement: two selected
    // fields, two columns.
    form.ui->BitBtn1->click();
    EXPECT_EQ(form.console().Qy_Sql.recordCount(), 1);
    EXPECT_EQ(form.ui->DBGrid1->model()->columnCount(), 2);

    // Both kinds of run are given a table that does not exist. Each must show the same message and
    // take its own history entry back, leaving the two earlier entries alone.
    form.ui->Memo1->setPlainText(QStringLiteral("update TABELA_QUE_NAO_EXISTE set X = 1"));
    prompts->expectError(QStringLiteral("Houve um erro no banco de dados e a operação não foi concluída."));
    form.ui->BitBtn2->click();
    form.ui->Memo1->setPlainText(QStringLiteral("select X from TABELA_QUE_NAO_EXISTE"));
    prompts->expectError(QStringLiteral("Houve um erro no banco de dados e a operação não foi concluída."));
    form.ui->BitBtn1->click();

    // The first update was committed by its own run, so the failures after it do not undo it.
    EXPECT_EQ(scalar(QStringLiteral("select NPARC from PARAM")).toInt(), 5);
    // An entry is a padded label, a hyphen, the statement and a CR LF pair, oldest first. The
    // refused statements would show here as a third and fourth line.
    EXPECT_EQ(history(), QStringLiteral("SCRIPT  - update PARAM set NPARC = 5\r\n"
                                        "SQL        - select CODIGO, NPARC from PARAM\r\n"));
    // The memo hands its lines back separated by a plain line feed, so the same history is
    // compared without the carriage returns.
    EXPECT_EQ(form.ui->Memo2->toPlainText(), QStringLiteral("SCRIPT  - update PARAM set NPARC = 5\n"
                                                            "SQL        - select CODIGO, NPARC from PARAM\n"));
    form.close();
}

TEST_F(Console, TheResultGoesToASpreadsheetOfTheUsersOwn)
{
    // The dates carry a time of day, so the exported column needs a format that shows both. Two
    // rows also fix the cell addresses checked further down.
    insert(QStringLiteral("HISTORICO"), {{"HISCODIGO", 1},
                                         {"HISDATA", QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
                                         {"HISLOCAL", "Sistema"},
                                         {"USUCODIGO", "00001"}});
    insert(QStringLiteral("HISTORICO"), {{"HISCODIGO", 2},
                                         {"HISDATA", QDateTime(QDate(2024, 3, 6), QTime(8, 5))},
                                         {"HISLOCAL", "Sistema"},
                                         {"USUCODIGO", "00001"}});
    TF_Sql form;
    QString opened;
    // Receives the path of the finished file and reports it as opened. The string it fills is
    // declared before it, so it is still alive whenever the callback runs.
    const kit::xport::OpenerScope catcher([&](const QString& path) {
        opened = path;
        return true;
    });
    form.show();
    unlock(form);
    form.ui->Memo1->setPlainText(QStringLiteral("select HISCODIGO, HISDATA from HISTORICO order by HISCODIGO"));
    form.ui->BitBtn1->click();
    // The export works on the result already open in the grid, so the query has to be run first.
    form.ui->BitBtn13->click();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened, form.exportedFile());
    const QFileInfo file(opened);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.suffix(), QStringLiteral("xlsx"));
    // Masking leaves only the two read bits of group and others. An empty result means that
    // neither may read the exported data.
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(form.exportProgress, 2);  // the progress window counted both rows

    QFile f(opened);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Cells are looked up by address. The title is in row 1, the headings in row 3 and the data
    // from row 4, so two records fill rows 4 and 5, with the statement in row 7 and the export
    // time in row 8.
    const testsupport::Sheet sheet = testsupport::readFirstSheet(f.readAll());
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A1")), QStringLiteral("SQL"));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("B3")), QStringLiteral("HISDATA"));
    EXPECT_EQ(sheet.formats.value(QStringLiteral("B4")), QStringLiteral("hh:mm dd/mm/yyyy"));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A7")),
              QStringLiteral("select HISCODIGO, HISDATA from HISTORICO order by HISCODIGO"));
    EXPECT_TRUE(sheet.cells.value(QStringLiteral("A8")).startsWith(QStringLiteral("Exportado em ")));
    EXPECT_EQ(sheet.pageFooter, QStringLiteral("&P"));
    EXPECT_NEAR(sheet.columnWidths.value(1), 22, 1);
    // The export is not written into a folder of the test's own, so it is removed by hand. It is
    // closed first because some platforms refuse to delete an open file.
    f.close();
    QFile::remove(opened);
    form.close();
}

TEST(ClientListFile, LinesSplitAtTheSeparator)
{
    // Quotes around a field are dropped, a separator inside them is ordinary text, and a doubled
    // quote stands for one. Empty fields are kept: ANA@@9 gives three fields and ANA@ gives two,
    // while ANA alone gives one.
    struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"JOSE DA SILVA@(19) 3232-1010", {"JOSE DA SILVA", "(19) 3232-1010"}},
        {"\"JOSE DA SILVA\"@3232", {"JOSE DA SILVA", "3232"}},
        {"\"SILVA @ FILHOS\"@3232", {"SILVA @ FILHOS", "3232"}},
        {"\"O \"\"BOM\"\" PEDREIRO\"@1", {"O \"BOM\" PEDREIRO", "1"}},
        {"ANA@@9", {"ANA", "", "9"}},
        {"ANA@", {"ANA", ""}},
        {"ANA", {"ANA"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitClientLine(QString::fromUtf8(c.line)), c.fields) << c.line;

    // Blanks and tabs around a name are trimmed, and lines may end in CR LF.
    const auto list = readClientList(QByteArrayLiteral("  MARIA JOSE SOUZA \t@111\r\nPEDRO@222"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2);  // the last line without its line break
    EXPECT_EQ(list->at(0).name, QStringLiteral("MARIA JOSE SOUZA"));
    EXPECT_EQ(list->at(1).telephone, QStringLiteral("222"));
    // A line break at the very end does not add a third, empty client.
    EXPECT_EQ(readClientList(QByteArrayLiteral("A@1\nB@2\n"))->size(), 2);
    // One line without the separator rejects the whole list, so the caller gets no value instead
    // of the two good lines.
    EXPECT_FALSE(readClientList(QByteArrayLiteral("A@1\nSEM ARROBA\nC@3")).has_value());
    // An empty file is a valid list with no clients, which differs from the missing value a
    // malformed file gives.
    EXPECT_TRUE(readClientList(QByteArray())->isEmpty());
    // the shop's older files are Latin-1
    EXPECT_EQ(readClientList(QByteArray("CONCEI\xC7\xC3O@1"))->at(0).name, QStringLiteral("CONCEIÇÃO"));
}

TEST_F(Console, TheClientListIsImportedWholeOrNotAtAll)
{
    QTemporaryDir dir;
    // The file object is destroyed on return, which flushes and closes it, so the importer reads
    // complete contents from the returned path.
    const auto file = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    // A client already on file makes the unchanged count 1 instead of 0, and gives the imported
    // clients a number they must not reuse.
    insert(QStringLiteral("CLIENTES"), {{"CLI_NUMERO", 40},
                                        {"CLI_TIPO", 1},
                                        {"CLI_DATA_CADASTRO", QDate(2020, 1, 1)},
                                        {"CLI_NOME", "ANTIGO"},
                                        {"CLI_CPF", "1"}});
    // A malformed list is told to the user and returns no value. The two good lines before the bad
    // one are not stored either.
    prompts->expectInformation(QStringLiteral("Erro ao importar arquivo."));
    EXPECT_FALSE(importClientList(db(), file("sem.txt", "A@1\nB@2\nSEM ARROBA\n")).has_value());
    EXPECT_EQ(count(QStringLiteral("CLIENTES")), 1);

    // a failure of the third line's insert: no client either
    exec(QStringLiteral("create exception E_TESTE 'falhou'"));
    // The terminator is switched to ^ so that the semicolons inside the trigger body do not end
    // the statement early, and is switched back afterwards.
    db().executeScript(
        QStringLiteral("set term ^ ;\ncreate trigger CLIENTES_TESTE for CLIENTES before insert as begin "
                       "if (new.CLI_NOME = 'FALHA') then exception E_TESTE; end^\nset term ; ^"));
    // A and B are valid and come before the failing line, so a count still at 1 shows that they
    // were undone with it.
    EXPECT_THROW(importClientList(db(), file("falha.txt", "A@1\nB@2\nFALHA@3\n")), std::exception);
    EXPECT_EQ(count(QStringLiteral("CLIENTES")), 1);

    EXPECT_EQ(importClientList(db(), file("ok.txt", "JOAO PEDRO ALVES@(11) 5555-0000\n\"ANA\"@2"), QDate(2024, 5, 2)),
              2);
    // The file supplies only name and telephone. Type, the CPF filler and the registration date
    // are filled in by the import, the date from its last argument.
    EXPECT_EQ(count(QStringLiteral("CLIENTES"), QStringLiteral("where CLI_NUMERO <> 40 and CLI_TIPO = 1 and "
                                                               "CLI_CPF = '000.000.000-00' and CLI_DATA_CADASTRO = "
                                                               "'2024-05-02'")),
              2);
    // Three clients with three distinct numbers: the new ones clash neither with 40 nor with each
    // other.
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct CLI_NUMERO) from CLIENTES")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select CLI_TELEFONE from CLIENTES where CLI_NOME = 'JOAO PEDRO ALVES'")),
              QStringLiteral("(11) 5555-0000"));
    // A file that cannot be opened throws, unlike a malformed one, which is told and returns no
    // value.
    EXPECT_THROW(importClientList(db(), dir.filePath(QStringLiteral("nao-existe.txt"))), std::runtime_error);
}

TEST(LancreBackfill, TheWholeCodeUpToTheHyphen)
{
    // The code may have any of several lengths, so 1234567 must not be cut to six digits. A number
    // without the order mark gives nothing, and a mark with no digits before the hyphen gives
    // nothing instead of zero.
    struct {
        const char* hist;
        std::optional<int> code;
    } cases[] = {
        {"PEDIDO Nº 123456-JOAO DA SILVA", 123456}, {"PEDIDO Nº 1234-JOAO", 1234},
        {"PEDIDO Nº 1234567-JOAO", 1234567},        {"ESTORNO DO RECEBIMENTO DO PEDIDO Nº 987-ANA", 987},
        {"ESTORNO DO RECEBIMENTO", std::nullopt},   {"PAGAMENTO 123", std::nullopt},
        {"PEDIDO Nº -JOAO", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orderCodeInHistory(QString::fromUtf8(c.hist)), c.code) << c.hist;
}

TEST_F(Console, TheBackfillShowsTheJournalItWorksOn)
{
    // One entry names an order and the other does not, so the repair has a row to fill and a row
    // to leave empty.
    insert(QStringLiteral("LANCRE"), {{"CODIGO", 1}, {"HIST", "PEDIDO Nº 12-ANA"}, {"DTLAN", QDate(2024, 3, 5)}});
    insert(QStringLiteral("LANCRE"), {{"CODIGO", 2}, {"HIST", "DEPOSITO"}, {"CREDI", 10.0}});
    TF_Sql form;
    form.show();
    unlock(form);
    const auto* grid = static_cast<const kit::db::DataSetModel*>(form.ui->DBGrid2->model());
    ASSERT_NE(grid, nullptr);
    // The addresses are compared: the grid must show the very dataset the repair walks through,
    // not a second one with the same rows.
    EXPECT_EQ(grid->dataSet(), &form.console().Qy_Lancre);
    QStringList fields;
    for (const kit::db::GridColumn& c : grid->columns())
        fields << c.field;
    EXPECT_EQ(fields, (QStringList{"CODIGO", "DTLAN", "HIST", "DEBIT", "CREDI", "PEDIDO"}));
    EXPECT_GT(grid->columns().at(2).width, 2 * grid->columns().at(1).width);  // the history is wide
    // shown while the repair runs, on the row being worked
    int rowsShown = 0, lastRow = -1;
    // Each cursor move overwrites both values, so after the run they describe the last move.
    // Record numbers count from zero, so the second of two rows is 1.
    QObject::connect(&form.console().Qy_Lancre, &kit::db::DataSet::scrolled, [&] {
        rowsShown = grid->rowCount();
        lastRow = form.console().Qy_Lancre.recNo();
    });
    // while the end is told, the grid shows the codes just written
    QStringList codesShown;
    // The grid is read while the message is still up, because the dataset is already closed when
    // the click returns. Column 5 is PEDIDO.
    prompts->expectInformation(QStringLiteral("Operação Concluida")).meanwhile([&] {
        for (int row = 0; row < grid->rowCount(); ++row)
            codesShown << grid->data(grid->index(row, 5)).toString();
    });
    form.ui->BitBtn6->click();
    EXPECT_EQ(codesShown, (QStringList{"12", ""}));
    EXPECT_EQ(rowsShown, 2);
    EXPECT_EQ(lastRow, 1);
    EXPECT_FALSE(form.ui->Panel2->isVisible());
    EXPECT_FALSE(form.console().Qy_Lancre.isActive());
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 1")).toInt(), 12);
    form.close();
}

TEST_F(Console, TheRepairsWriteAllOrNothing)
{
    insert(QStringLiteral("LANCRE"), {{"CODIGO", 1}, {"HIST", "PEDIDO Nº 1234567-JOAO"}, {"PEDIDO", 5}});
    insert(QStringLiteral("LANCRE"), {{"CODIGO", 2}, {"HIST", "DEPOSITO"}, {"PEDIDO", 5}});
    // Only the entry whose text holds an order code is counted. Its old 5 is replaced by 1234567,
    // while the deposit keeps its 5.
    EXPECT_EQ(backfillOrderCodes(db()), 1);
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 1")).toInt(), 1234567);
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 2")).toInt(), 5);

    // Only the first of these qualifies: the second has another TIPO and the third has no
    // deadline, so the count is 1 and the other two dates stay null.
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 1}, {"TIPO", "2"}, {"PRENTREGA", "15/03/2024"}});
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 2}, {"TIPO", "1"}, {"PRENTREGA", "20/03/2024"}});
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 3}, {"TIPO", "2"}});
    EXPECT_EQ(deliveryDatesFromDeadlines(db()), 1);
    EXPECT_EQ(scalar(QStringLiteral("select DT_ENTREGA from MOVIMENTO where CODIGO = 1")).toDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(scalar(QStringLiteral("select DT_ENTREGA from MOVIMENTO where CODIGO = 2")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select DT_ENTREGA from MOVIMENTO where CODIGO = 3")).isNull());
    // The first movement now has a new valid deadline and the fourth one that is no date. The
    // exception must leave the first at 15 March; 18 March would mean a partial write.
    exec(QStringLiteral("update MOVIMENTO set PRENTREGA = '18/03/2024' where CODIGO = 1"));
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 4}, {"TIPO", "2"}, {"PRENTREGA", "30 DIAS"}});
    EXPECT_THROW(deliveryDatesFromDeadlines(db()), std::invalid_argument);
    EXPECT_EQ(scalar(QStringLiteral("select DT_ENTREGA from MOVIMENTO where CODIGO = 1")).toDate(), QDate(2024, 3, 15));

    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 1}, {"COMISSAO_ARQ", 100.0}});
    TF_Sql form;
    form.show();
    unlock(form);
    // The first click cuts 100 to a quarter, 25. A second cut would leave 6.25, so the repair has
    // to recognise what it has already cut.
    form.ui->Button8->click();
    form.ui->Button8->click();  // again: nothing more
    EXPECT_EQ(scalar(QStringLiteral("select COMISSAO_ARQ from COMISSOES")).toDouble(), 25.0);
    form.close();
}

class ConsoleTwoSeats : public Console {};

// Another seat changes a commission while the cut runs: the cut waits for it
// and cuts what it stored, so the change is never overwritten with the cut
// of the amount read before it.
TEST_F(ConsoleTwoSeats, ACommissionChangedMeanwhileIsCutFromWhatWasStored)
{
    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 1}, {"COMISSAO_ARQ", 100.0}});
    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 2}, {"COMISSAO_ARQ", 40.0}});
    // A second connection, used by the thread alone. It is declared outside the thread and so
    // stays open until after the join.
    auto other = openAnother();
    // Raised only after the update has been executed, so the cut starts when the other transaction
    // already holds the row.
    std::atomic<bool> holding{false};
    std::thread seat([&] {
        kit::db::Transaction theirs(*other);
        kit::db::execute(theirs, QStringLiteral("update COMISSOES set COMISSAO_ARQ = 200 where CODIGO = 1"));
        holding = true;
        // The uncommitted change is held for half a second so that the cut meets it and has to
        // wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        theirs.commit();
    });
    while (!holding)
        std::this_thread::yield();
    int cut = 0;
    // An exception must not leave the test here: destroying a thread that has not been joined ends
    // the whole program. The macro records the failure and lets the join below run.
    EXPECT_NO_THROW(cut = cutArchitectCommissions(db()));
    seat.join();
    EXPECT_EQ(cut, 2);
    // A quarter of the stored 200 is 50. A result of 25 would come from the 100 read before the
    // other seat's change.
    EXPECT_EQ(scalar(QStringLiteral("select COMISSAO_ARQ from COMISSOES where CODIGO = 1")).toDouble(), 50.0);
    EXPECT_EQ(scalar(QStringLiteral("select COMISSAO_ARQ from COMISSOES where CODIGO = 2")).toDouble(), 10.0);
}

TEST_F(Console, TheBuilderWritesTheStatementsAndTheGenerator)
{
    StatementBuilder b;
    EXPECT_TRUE(b.kindLeft(db(), true).contains(QStringLiteral("X_MOVITEMP")));
    EXPECT_FALSE(b.kindLeft(db(), true).contains(QStringLiteral("CLIENTES")));
    EXPECT_TRUE(StatementBuilder::columnsOf(db(), QStringLiteral("CLIENTES")).contains(QStringLiteral("CLI_NOME")));
    b.kind = QStringLiteral("Select");
    // The trailing blanks are deliberate: the name must be trimmed before it goes into the
    // statement.
    b.table = QStringLiteral("CLIENTES  ");
    b.tableLeft();
    b.where = true;
    b.column = QStringLiteral("CLI_NOME");
    b.op = QStringLiteral("Like");
    b.value = QStringLiteral("SILVA");
    // Like puts the value between percent signs and, as text, in quotes: SILVA becomes '%SILVA%'.
    // Leaving the box again with nothing changed must not append the condition a second time.
    b.conditionLeft();
    b.conditionLeft();  // twice: written once
    b.order = true;
    b.orderColumn = QStringLiteral("CLI_NOME");
    b.orderOk();
    EXPECT_EQ(b.editor, QStringLiteral("Select * from CLIENTES\n Where CLI_NOME Like '%SILVA%'\n Order By CLI_NOME"));
    b.op = QStringLiteral("=");
    // With varchar off the value is written bare, as 7 and not '7'.
    b.varchar = false;
    b.value = QStringLiteral("7");
    b.addCondition();
    EXPECT_TRUE(b.editor.endsWith(QStringLiteral("\n and CLI_NOME = 7")));
    // The chosen table survives the clearing: the Update below names CLIENTES without its being
    // set again.
    b.clear();
    b.kind = QStringLiteral("Update");
    b.setColumn = QStringLiteral("CLI_NOME");
    b.newValue = QStringLiteral("ANA");
    // Quoting changes the value held by the builder, so it has to come before newValueLeft, which
    // writes that value into the statement.
    b.quoteNewValue();
    b.newValueLeft();
    EXPECT_EQ(b.editor, QStringLiteral("Update CLIENTES set CLI_NOME = 'ANA'"));
    EXPECT_EQ(StatementBuilder::generatorText(QStringLiteral("CLIENTES   "), 500),
              QStringLiteral("SET GENERATOR GEN_CLIENTES_ID TO 500"));

    // on the form, locked: the number typed and the box left (it then shows
    // a thousands dot) gives the plain number the database reads
    TF_Sql form;
    form.show();
    form.ui->ComboBox1->setCurrentText(QStringLiteral("CLIENTES"));
    const struct {
        const char* typed;
        const char* shown;
        const char* statement;
    } cases[] = {
        {"500", "500", "SET GENERATOR GEN_CLIENTES_ID TO 500"},
        {"1500", "1.500", "SET GENERATOR GEN_CLIENTES_ID TO 1500"},
        {"1000000", "1.000.000", "SET GENERATOR GEN_CLIENTES_ID TO 1000000"},
    };
    for (const auto& c : cases) {
        // The form is shared by all cases, so the previous number must be removed before the next
        // one is typed.
        form.ui->RealEdit1->clear();
        uitest::type(form.ui->RealEdit1, QString::fromLatin1(c.typed));
        uitest::pressEnter(form.ui->RealEdit1);
        EXPECT_EQ(form.ui->RealEdit1->text(), QString::fromLatin1(c.shown));
        // The button only writes the statement into Memo1 and replaces what was there, which is
        // why each case can compare the whole text.
        form.ui->BitBtn12->click();
        EXPECT_EQ(form.ui->Memo1->toPlainText(), QString::fromLatin1(c.statement)) << c.typed;
    }
    form.close();
}

// The builder writes on leaving a box. A menu opened over "Chave" (to paste
// its value with the mouse) or another window taking the focus for a moment
// is no leaving: the condition is written once, with the value pasted.
TEST_F(Console, TheBuildersBoxesWriteOnLeavingOnly)
{
    // The event is delivered directly to the box with the chosen reason, so the outcome does not
    // depend on how the window system moves the focus.
    const auto focusOut = [](QWidget* box, Qt::FocusReason why) {
        QFocusEvent out(QEvent::FocusOut, why);
        QApplication::sendEvent(box, &out);
    };
    for (const Qt::FocusReason notLeaving : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        TF_Sql form;
        form.show();
        form.ui->ComboBox3->setCurrentText(QStringLiteral("Select"));
        // The table list is filled when the kind box is left. An empty list shows that this loss
        // of focus did not count; the same event with the Tab reason then does.
        focusOut(form.ui->ComboBox3, notLeaving);
        EXPECT_EQ(form.ui->ComboBox1->count(), 0);
        focusOut(form.ui->ComboBox3, Qt::TabFocusReason);
        form.ui->ComboBox1->setCurrentText(QStringLiteral("CLIENTES"));
        focusOut(form.ui->ComboBox1, notLeaving);
        EXPECT_TRUE(form.ui->Memo1->toPlainText().isEmpty());
        focusOut(form.ui->ComboBox1, Qt::TabFocusReason);
        form.ui->CheckBox2->setChecked(true);
        form.ui->ComboBox2->setCurrentText(QStringLiteral("CLI_NOME"));
        form.ui->ComboBox4->setCurrentText(QStringLiteral("Like"));
        // The condition is complete here except for its value. If this counted as leaving, a Like
        // with nothing to look for would be written before the value arrived.
        focusOut(form.ui->Edit2, notLeaving);
        EXPECT_EQ(form.ui->Memo1->toPlainText(), QStringLiteral("Select * from CLIENTES"));
        form.ui->Edit2->setText(QStringLiteral("SILVA"));
        focusOut(form.ui->Edit2, Qt::TabFocusReason);
        // Comparing the whole text shows that there is exactly one condition and that it holds the
        // value set after the false leaving.
        EXPECT_EQ(form.ui->Memo1->toPlainText(),
                  QStringLiteral("Select * from CLIENTES\n Where CLI_NOME Like '%SILVA%'"))
            << notLeaving;
        form.close();
    }
}

}  // namespace
