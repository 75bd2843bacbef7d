// The dead archive: a document sent and restored comes back column by
// column; each command is one transaction with its audit entry, so a failure
// anywhere, or a code already live, leaves the five tables as they were.
#include "../ConsultFixture.h"

#include "ui_U_Arqmorto.h"

#include "sales/consult/archive/DeadArchive.h"
#include "sales/consult/archive/U_Arqmorto.h"

#include "registers/clients/ClientRules.h"
#include "registers/pattern/RowHold.h"
#include "registers/people/RenameCascade.h"
#include "registers/products/ProductUse.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

#include <chrono>
#include <thread>

using namespace sales::consult;
using namespace salesconsulttest;

namespace {

class DeadArchiveTest : public ConsultTest {
protected:
    const QDateTime when{QDate(2026, 3, 9), QTime(10, 0, 0)};

    // A concluded, majorated order with a date left empty and every kind of
    // column filled.
    void storeFilledOrder(int codigo)
    {
        storeHeader(codigo, "2",
                    {{"NOMCLI", "ANA"},
                     {"VALOR", 1234.56},
                     {"COMISSAO_ARQ", 12.34},
                     {"IND_MJ", 12.5},
                     {"MJM", 7.25},
                     {"CONCLUSAO", QDateTime(QDate(2026, 2, 1), QTime(9, 30))},
                     {"DT_ENTREGA", QVariant(QMetaType(QMetaType::QDateTime))},
                     {"OBS1", "linha 1\r\nlinha 2"},
                     {"SERVICO", "normas"},
                     {"LOCAL_COD", 3},
                     {"IND_RT", 1.125},
                     {"C_ESP", "X"}});
        storeItem(codigo, codigo * 10 + 1, "SALA", "GRANITO", 250.75,
                  {{"QTDE_M2", 2.345},
                   {"COMPRIMENTO", 1.234},
                   {"LARGURA", 1.9},
                   {"PRECO_UNIT", 106.93},
                   {"PRECO_UNIT_M", 99.9},
                   {"SOMA", "1,20 + 1,14"},
                   {"FATOR", 1.5},
                   {"VALOR_I", 2.0},
                   {"TIPO", "2"}});
        storeItem(codigo, codigo * 10 + 2, "COZINHA", "CUBA", 100, {{"TIPO", "2"}});
    }
    QVector<QVariantMap> live(int codigo)
    {
        kit::db::Transaction tr(db());
        QVector<QVariantMap> rows = kit::report::queryRows(
            tr, QStringLiteral("select * from MOVIMENTO where CODIGO = :c"), {{QStringLiteral("c"), codigo}});
        rows +=
            kit::report::queryRows(tr, QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :c order by I_VENDAS"),
                                   {{QStringLiteral("c"), codigo}});
        return rows;
    }
    QList<int> tables()
    {
        return {count("MOVIMENTO"), count("MOVIMENTO1"), count("MOVIMENTO_M"), count("MOVIMENTO1_M"), count("ARQLOG")};
    }
    int codgOf(int codigo)
    {
        return scalar(QStringLiteral("select CODG from MOVIMENTO_M where CODIGO = %1").arg(codigo)).toInt();
    }
    QStringList lastEntry()
    {
        const QStringList all = scalar("select TEXTO from ARQLOG where CODUSU = 7").toString().split("\r\n");
        return all.mid(all.size() - 4);
    }
};

TEST_F(DeadArchiveTest, ASentOrderComesBackColumnByColumn)
{
    storeFilledOrder(12);
    const QVector<QVariantMap> before = live(12);
    DeadArchive a(ctx);

    a.sendOne(12, when);
    EXPECT_EQ(tables(), (QList<int>{0, 0, 1, 2, 1}));
    EXPECT_EQ(lastEntry(), (QStringList{shell::audit::kExportacaoArquivoMorto, "*MARIA - 09/03/2026 hr: 10:00:00",
                                        " - EXPORTAÇÃO DO ORÇAMENTO/PEDIDO N° 12-ANA   EM 09/03/2026", ""}));
    const int firstCodg = codgOf(12);

    a.restoreOne(firstCodg, when);
    EXPECT_EQ(tables(), (QList<int>{1, 2, 0, 0, 1}));
    const QVector<QVariantMap> after = live(12);
    ASSERT_EQ(after.size(), before.size());
    for (int r = 0; r < before.size(); ++r)
        for (auto it = before[r].begin(); it != before[r].end(); ++it)
            EXPECT_EQ(after[r].value(it.key()), it.value()) << r << " " << it.key().toStdString();
    EXPECT_TRUE(after[0].value("DT_ENTREGA").isNull());
    EXPECT_EQ(lastEntry(), (QStringList{shell::audit::kRestauracaoOrcamentos, "*MARIA - 09/03/2026 hr: 10:00:00",
                                        " - RESTAURAÇÃO DO ORÇAMENTO/PEDIDO N° 12-ANA   EM 09/03/2026", ""}));

    // Sent again: the same number, a new archive row.
    a.sendOne(12, when);
    EXPECT_NE(codgOf(12), firstCodg);
    EXPECT_EQ(scalar("select CODIGO from MOVIMENTO_M").toInt(), 12);
}

// A document in the archive comes back whole when restored: its client and
// the products of its items stay named, and their registers refuse to
// delete them as for a live document.
TEST_F(DeadArchiveTest, AnArchivedOrderStillNamesItsClientAndProducts)
{
    storeHeader(12, "2", {{"CODCLI", "1"}});
    storeOrderItem(12, 121, 7, 1.5, 1, "1");
    DeadArchive(ctx).sendOne(12, when);
    ASSERT_EQ(tables(), (QList<int>{0, 0, 1, 1, 1}));
    kit::db::Transaction tr(db());
    EXPECT_TRUE(registers::clients::hasMovement(tr, 1));
    EXPECT_TRUE(registers::productSold(tr, 7));
    EXPECT_FALSE(registers::clients::hasMovement(tr, 2));
    EXPECT_FALSE(registers::productSold(tr, 8));
}

// An item as large as the live columns keep it (an area of millions of m²
// typed by mistake) goes to the archive and comes back to its last digit.
TEST_F(DeadArchiveTest, AnItemAsLargeAsTheLiveColumnsHoldGoesAndComesBackWhole)
{
    storeHeader(12, "1");
    storeItem(12, 121, "SALA", "GRANITO", 100,
              {{"QTDE_M2", 3000000.125}, {"COMPRIMENTO", 2500000.5}, {"LARGURA", 2147483.648}});
    const QVector<QVariantMap> before = live(12);
    DeadArchive a(ctx);
    a.sendOne(12, when);
    EXPECT_EQ(tables(), (QList<int>{0, 0, 1, 1, 1}));
    a.restoreOne(codgOf(12), when);
    const QVector<QVariantMap> after = live(12);
    ASSERT_EQ(after.size(), 2);
    for (const char* column : {"QTDE_M2", "COMPRIMENTO", "LARGURA"})
        EXPECT_EQ(after[1].value(QLatin1String(column)), before[1].value(QLatin1String(column))) << column;
    EXPECT_EQ(after[1].value("QTDE_M2").toString(), QStringLiteral("3000000.125"));
}

// An archive that already holds a document whose client or product was
// deleted while only the archive named it (as an older database may): the
// restore is refused naming the document and what is gone, alone or in a
// list, and the five tables stay as they were.
TEST_F(DeadArchiveTest, ADocumentNamingAClientOrProductNoLongerRegisteredIsNotRestored)
{
    const struct {
        const char* what;
        const char* gone;
        QStringList named;
    } cases[] = {
        {"cliente", "delete from CLIENTES where CLI_NUMERO = 2", {"cliente 2"}},
        {"produto", "delete from PRODUTOS where CODIGO = 7", {"produto 7"}},
        {"ambos",
         "delete from CLIENTES where CLI_NUMERO = 2; delete from PRODUTOS where CODIGO = 7",
         {"cliente 2", "produto 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        insert("CLIENTES", {{"CLI_NUMERO", 2},
                            {"CLI_TIPO", 1},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_NOME", "BIA"},
                            {"CLI_CPF", "111.444.777-35"}});
        product(7, "1", "MARMORE", "M2", 300, 3);
        storeHeader(11, "1");
        storeOrderItem(11, 111, salesformtest::kGranito, 1.5, 1, "1");
        storeHeader(12, "1", {{"CODCLI", "2"}, {"NOMCLI", "BIA"}});
        storeOrderItem(12, 121, 7, 1.5, 1, "1");
        storeOrderItem(12, 122, salesformtest::kCuba, 0, 1, "2");
        DeadArchive a(ctx);
        a.sendAll({11, 12}, when);
        for (const QString& statement : QString::fromLatin1(c.gone).split(u';'))
            exec(statement.trimmed());
        const QList<int> before = tables();
        const QString told = restoreRefusedText(12, c.named);
        for (bool single : {true, false}) {
            SCOPED_TRACE(single);
            try {
                if (single)
                    a.restoreOne(codgOf(12), when);
                else
                    a.restoreAll({codgOf(11), codgOf(12)}, when);
                ADD_FAILURE() << "restored naming what is gone";
            } catch (const kit::db::DbError& e) {
                EXPECT_EQ(e.message(), told);
            }
            EXPECT_EQ(tables(), before);
        }
        exec("delete from MOVIMENTO1_M");
        exec("delete from MOVIMENTO_M");
        exec("delete from ARQLOG");
        exec("delete from CLIENTES where CLI_NUMERO = 2");
        exec("delete from PRODUTOS where CODIGO = 7");
    }
    // The window tells it with its own text and keeps the list.
    insert("CLIENTES", {{"CLI_NUMERO", 2},
                        {"CLI_TIPO", 1},
                        {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                        {"CLI_NOME", "BIA"},
                        {"CLI_CPF", "111.444.777-35"}});
    storeHeader(12, "1", {{"CODCLI", "2"}, {"NOMCLI", "BIA"}});
    DeadArchive(ctx).sendOne(12, when);
    exec("delete from CLIENTES where CLI_NUMERO = 2");
    TF_Arqmorto restore(nullptr, ArchiveWindow::Restore, ctx);
    ASSERT_EQ(restore.browser().current("CODIGO").toInt(), 12);
    const QList<int> before = tables();
    prompts->expectConfirm(kConfirmaRestaurar, true)
        .expectInformation(kErroArquivo + QLatin1Char('\n') + restoreRefusedText(12, {"cliente 2"}));
    restore.ui->BitBtn2->click();
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(restore.browser().current("CODIGO").toInt(), 12);
}

// An architect renamed while his order is archived: it comes back under the
// name the register and its RT rows (which stayed live) carry.
TEST_F(DeadArchiveTest, AnOrderArchivedBeforeItsArchitectWasRenamedComesBackUnderTheNewName)
{
    storeHeader(12, "2", {{"ARQUITETO", "CLARA"}});
    exec(
        "insert into COMIARQ (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO, CODVEN, VENDEDOR, ARQUITETO) "
        "values (1, 12, 3, '0', '1', 'CLARA', 'CLARA')");
    DeadArchive a(ctx);
    a.sendOne(12, when);
    {
        kit::db::Transaction tr(db());
        registers::renameArchitect(tr, QStringLiteral("CLARA"), QStringLiteral("CLARA SOUZA"), QStringLiteral("1"));
        tr.commit();
    }
    a.restoreOne(codgOf(12), when);
    EXPECT_EQ(header(12, "ARQUITETO"), QStringLiteral("CLARA SOUZA"));
    EXPECT_EQ(scalar("select ARQUITETO from COMIARQ where CODIGO = 1").toString(), QStringLiteral("CLARA SOUZA"));
}

TEST_F(DeadArchiveTest, AWholeListGoesAndComesBackWithOneEntryEach)
{
    for (int c : {1, 2, 3})
        storeFilledOrder(c);
    DeadArchive a(ctx);
    a.sendAll({1, 2, 3}, when);
    EXPECT_EQ(tables(), (QList<int>{0, 0, 3, 6, 1}));
    EXPECT_EQ(lastEntry().at(2), QStringLiteral(" - EXPORTAÇÃO DOS ORÇAMENTO/PEDIDO SELECIONADOS EM09/03/2026"));
    a.restoreAll({codgOf(1), codgOf(2), codgOf(3)}, when);
    EXPECT_EQ(tables(), (QList<int>{3, 6, 0, 0, 1}));
    EXPECT_EQ(lastEntry().at(0), shell::audit::kRestauracaoSelecionados);
    EXPECT_EQ(lastEntry().at(2),
              QStringLiteral(" - RESTAURAÇÃO DE TODOS OS ORÇAMENTOS/PEDIDOS SELECIONADOS    EM 09/03/2026"));
}

// A failure between the copies and the deletions, or at the third of five
// documents, both ways: nothing of the command stays.
TEST_F(DeadArchiveTest, AFailureMidwayLeavesTheFiveTablesAsTheyWere)
{
    for (int c = 1; c <= 5; ++c)
        storeFilledOrder(c);
    DeadArchive a(ctx);
    const QList<int> allLive{5, 10, 0, 0, 0};

    exec("create exception E_FALHA_TESTE 'falha provocada'");
    exec("create trigger T_FALHA_1 for MOVIMENTO before delete as begin exception E_FALHA_TESTE; end");
    EXPECT_THROW(a.sendOne(1, when), kit::db::DbError);
    EXPECT_THROW(a.sendAll({1, 2, 3, 4, 5}, when), kit::db::DbError);
    EXPECT_EQ(tables(), allLive);
    exec("drop trigger T_FALHA_1");
    exec(
        "create trigger T_FALHA_2 for MOVIMENTO1_M before insert as begin "
        "if (new.N_VENDAS = 3) then exception E_FALHA_TESTE; end");
    EXPECT_THROW(a.sendAll({1, 2, 3, 4, 5}, when), kit::db::DbError);
    EXPECT_EQ(tables(), allLive);
    exec("drop trigger T_FALHA_2");

    a.sendAll({1, 2, 3, 4, 5}, when);
    const QList<int> allArchived{0, 0, 5, 10, 1};
    QVector<int> codgs;
    for (int c = 1; c <= 5; ++c)
        codgs << codgOf(c);
    exec("create trigger T_FALHA_3 for MOVIMENTO_M before delete as begin exception E_FALHA_TESTE; end");
    EXPECT_THROW(a.restoreOne(codgs[0], when), kit::db::DbError);
    EXPECT_EQ(tables(), allArchived);
    exec("drop trigger T_FALHA_3");
    exec(
        "create trigger T_FALHA_4 for MOVIMENTO1 before insert as begin "
        "if (new.N_VENDAS = 3) then exception E_FALHA_TESTE; end");
    EXPECT_THROW(a.restoreAll(codgs, when), kit::db::DbError);
    EXPECT_EQ(tables(), allArchived);
}

TEST_F(DeadArchiveTest, ARestoreOverALiveCodeStopsAtItsKeyAndChangesNothing)
{
    for (int c : {1, 2, 3})
        storeFilledOrder(c);
    DeadArchive a(ctx);
    a.sendAll({1, 2, 3}, when);
    const QVector<int> codgs{codgOf(1), codgOf(2), codgOf(3)};
    storeHeader(3, "1");  // the third number is live again
    try {
        a.restoreAll(codgs, when);
        ADD_FAILURE() << "restored over a live code";
    } catch (const kit::db::DbError& e) {
        EXPECT_TRUE(e.isKeyViolation()) << e.message().toStdString();
    }
    EXPECT_EQ(tables(), (QList<int>{1, 0, 3, 6, 1}));
}

// A database whose start could not yet give the archive a column the live
// tables have: the move is refused with a word, instead of a document that
// comes back without the value.
TEST_F(DeadArchiveTest, AColumnTheOtherSideLacksStopsTheMoveInsteadOfLosingIt)
{
    struct Case {
        const char* ddl;
        const char* undo;  // for the next case
        bool send;
        QString message;
    } cases[] = {
        {"alter table MOVIMENTO_M drop IND_MJ", "alter table MOVIMENTO_M add IND_MJ numeric(15,2)", true,
         QStringLiteral("A tabela MOVIMENTO_M não tem a coluna IND_MJ")},
        {"alter table MOVIMENTO1_M drop SOMA", "alter table MOVIMENTO1_M add SOMA blob sub_type text", true,
         QStringLiteral("A tabela MOVIMENTO1_M não tem a coluna SOMA")},
        {"alter table MOVIMENTO drop C_ESP", "alter table MOVIMENTO add C_ESP varchar(1)", false,
         QStringLiteral("A tabela MOVIMENTO não tem a coluna C_ESP")},
    };
    int codigo = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ddl);
        ++codigo;
        storeFilledOrder(codigo);
        DeadArchive a(ctx);
        if (!c.send)
            a.sendOne(codigo, when);
        const QList<int> before = tables();
        exec(QString::fromLatin1(c.ddl));
        try {
            if (c.send)
                a.sendOne(codigo, when);
            else
                a.restoreOne(codgOf(codigo), when);
            ADD_FAILURE() << "moved without the column";
        } catch (const kit::db::DbError& e) {
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
        }
        EXPECT_EQ(tables(), before);
        exec(QString::fromLatin1(c.undo));
    }
}

TEST_F(DeadArchiveTest, TheWindowsSendTheSelectedAndRestoreTheList)
{
    for (int c : {21, 22, 23})
        storeFilledOrder(c);
    TF_Arqmorto send(nullptr, ArchiveWindow::Send, ctx);
    // Budgets listed at the opening: none, so the commands do nothing.
    send.ui->BitBtn2->click();
    send.ui->BitBtn3->click();
    send.ui->RadioButton5->setChecked(true);
    send.browser().headers().first();
    prompts->expectConfirm(kConfirmaExportar, false);
    send.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVIMENTO_M"), 0);
    prompts->expectConfirm(kConfirmaExportar, true);
    send.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVIMENTO_M", "where CODIGO = 21"), 1);
    // The cursor on the document that followed, its items shown.
    EXPECT_EQ(send.browser().current("CODIGO").toInt(), 22);
    EXPECT_EQ(send.browser().items().recordCount(), 2);
    prompts->expectConfirm(kConfirmaExportarTodos, true);
    send.ui->BitBtn3->click();
    EXPECT_EQ(count("MOVIMENTO"), 0);
    EXPECT_TRUE(send.browser().headers().isEmpty());

    TF_Arqmorto restore(nullptr, ArchiveWindow::Restore, ctx);
    EXPECT_TRUE(restore.ui->RadioButton8->isHidden());  // no "Descartados" in the archive
    restore.ui->RadioButton6->setChecked(true);         // "Todos"
    EXPECT_EQ(restore.browser().headers().recordCount(), 3);
    prompts->expectConfirm(kConfirmaRestaurarTodos, true);
    restore.ui->BitBtn3->click();
    EXPECT_EQ(count("MOVIMENTO"), 3);
    EXPECT_EQ(count("MOVIMENTO1_M"), 0);
}

// Another seat holds the document: the send and the restore tell the
// window's text and then why, and the five tables stay as they were.
using DeadArchiveTwoSeats = DeadArchiveTest;

TEST_F(DeadArchiveTwoSeats, AHeldDocumentIsToldWithTheWindowsTextAndNothingMoves)
{
    storeFilledOrder(31);
    db().setLockTimeout(1);
    auto other = openAnother();
    {
        TF_Arqmorto send(nullptr, ArchiveWindow::Send, ctx);
        send.ui->RadioButton5->setChecked(true);
        ASSERT_EQ(send.browser().current("CODIGO").toInt(), 31);
        const QList<int> before = tables();
        kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
        kit::db::execute(seat, QStringLiteral("update MOVIMENTO set NOMCLI = 'OUTRO TERMINAL' where CODIGO = 31"));
        prompts->expectConfirm(kConfirmaExportar, true)
            .expectInformation(kErroArquivo + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
        send.ui->BitBtn2->click();
        seat.rollback();
        EXPECT_EQ(tables(), before);
    }
    DeadArchive(ctx).sendOne(31, when);
    TF_Arqmorto restore(nullptr, ArchiveWindow::Restore, ctx);
    restore.ui->RadioButton6->setChecked(true);  // "Todos"
    ASSERT_EQ(restore.browser().headers().recordCount(), 1);
    const QList<int> before = tables();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO_M set NOMCLI = 'OUTRO TERMINAL' where CODIGO = 31"));
    prompts->expectConfirm(kConfirmaRestaurarTodos, true)
        .expectInformation(kErroArquivo + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    restore.ui->BitBtn3->click();
    seat.rollback();
    EXPECT_EQ(tables(), before);
}

// The document asked about is deleted by another seat while "EXPORTAR"
// waits: told gone, whether the list still shows it or was read again under
// the question (standing then on the next one, which stays live).
TEST_F(DeadArchiveTwoSeats, ADocumentGoneDuringTheQuestionIsToldAndNoNeighbourMoves)
{
    auto other = openAnother();
    const struct {
        bool listReadAgain;
        QString told;
    } cases[] = {{false, kErroArquivo + QLatin1Char('\n') + kit::db::kRowGoneText}, {true, kit::db::kRowGoneText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listReadAgain);
        for (int codigo : {21, 22})
            storeFilledOrder(codigo);
        TF_Arqmorto send(nullptr, ArchiveWindow::Send, ctx);
        send.ui->RadioButton5->setChecked(true);
        send.browser().headers().first();
        ASSERT_EQ(send.browser().current("CODIGO").toInt(), 21);
        prompts->expectConfirm(kConfirmaExportar, true)
            .meanwhile([&] {
                kit::db::Transaction seat(*other);
                kit::db::execute(seat, QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = 21"));
                kit::db::execute(seat, QStringLiteral("delete from MOVIMENTO where CODIGO = 21"));
                seat.commit();
                if (c.listReadAgain)
                    send.browser().headers().refresh();
            })
            .expectInformation(c.told);
        send.ui->BitBtn2->click();
        EXPECT_EQ(count("MOVIMENTO", "where CODIGO = 22"), 1);
        EXPECT_EQ(count("MOVIMENTO_M"), 0);
        EXPECT_EQ(count("ARQLOG"), 0);
        exec("delete from MOVIMENTO1");
        exec("delete from MOVIMENTO");
        exec("delete from CONTASR");
    }
}

// The restore holds the products its document names until it commits: a
// delete of one at another seat meanwhile waits for it, then finds the
// document live and is refused by the register's own check.
TEST_F(DeadArchiveTwoSeats, AProductDeletedWhileTheRestoreHoldsItWaitsAndFindsTheDocumentLive)
{
    product(7, "1", "MARMORE", "M2", 300, 3);
    storeHeader(12, "1");
    storeOrderItem(12, 121, 7, 1.5, 1, "1");
    DeadArchive(ctx).sendOne(12, when);
    const int codg = codgOf(12);
    auto holder = openAnother();
    auto deleter = openAnother();
    db().setLockTimeout(10);
    deleter->setLockTimeout(10);
    // A third seat is typing number 12 meanwhile: the restore's copy waits
    // for it, holding what it took.
    kit::db::Transaction holding(*holder, kit::db::EndAction::Rollback);
    kit::db::execute(holding, QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, CODCLI) values (12, '1', '1')"));
    bool sawItLive = false, refused = false;
    QString failed;
    std::thread deleting([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        try {
            // What the product register's "Excluir" does: take, then ask.
            kit::db::Transaction tr(*deleter, kit::db::EndAction::Rollback);
            tr.start();
            registers::holdRow(tr, QStringLiteral("PRODUTOS"), QStringLiteral("CODIGO"), 7);
            sawItLive =
                kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO1 where N_VENDAS = 12")).toInt() == 1;
            refused = registers::productSold(tr, 7);
            if (!refused) {
                kit::db::execute(tr, QStringLiteral("delete from PRODUTOS where CODIGO = 7"));
                tr.commit();
            }
        } catch (const kit::db::DbError& e) {
            failed = e.message();
        }
    });
    std::thread releasing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        holding.rollback();
    });
    DeadArchive(ctx).restoreOne(codg, when);
    releasing.join();
    deleting.join();

    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_TRUE(sawItLive);
    EXPECT_TRUE(refused);
    EXPECT_EQ(count("PRODUTOS", "where CODIGO = 7"), 1);
    EXPECT_EQ(tables(), (QList<int>{1, 1, 0, 0, 1}));
}

}  // namespace
