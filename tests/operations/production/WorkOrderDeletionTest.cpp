/*
 * Deletes service and delivery orders through WorkOrderDeletion, directly or from the
 * TF_Excluped_rm window, and checks what is left in the database. A refused, declined or failed
 * deletion must leave document, items, production marks and audit log as they were; a completed
 * one removes the document and clears the marks that no other service order holds. The two-seat
 * tests change the data over a second connection, some while the question is open, so the checks
 * made before the question have to hold again after it. Expected prompts are scripted before each
 * call.
 */
#include "ProductionFixture.h"

#include "operations/production/U_Excluped_rm.h"
#include "operations/production/WorkOrderDeletion.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Keys.h"
#include "kit/ui/ScriptedPrompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <utility>

using namespace operations::production;

namespace {

class WorkOrderDeletionTest : public productiontest::ProductionTest {
protected:
    // Sets up sales order 1520 with three items, each marked 'G' as sent to production. Service
    // order 900 holds items 11 and 12, delivery order 901 holds 13, and a plan row refers to 900.
    // The counts in the tests below start from these figures.
    void SetUp() override
    {
        ProductionTest::SetUp();
        for (int item : {11, 12, 13})
            insert(QStringLiteral("MOVIMENTO1"), {{QStringLiteral("I_VENDAS"), item},
                                                  {QStringLiteral("N_VENDAS"), 1520},
                                                  {QStringLiteral("OS"), QStringLiteral("G")}});
        document(900, QStringLiteral("1"), {11, 12});
        document(901, QStringLiteral("2"), {13});
        plan(10, 900);
    }
    // Stores a header and its items. Item keys follow from the document number, so 900 gets 9001
    // and 9002, which some tests address directly; beyond ten items the keys would run into those
    // of the next document. COD_ITEM points back to the sold item whose mark the deletion clears.
    void document(int codigo, const QString& tipo, const QList<int>& items)
    {
        insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), codigo},
                                              {QStringLiteral("TIPO"), tipo},
                                              {QStringLiteral("N_VENDA"), 1520},
                                              {QStringLiteral("NOMCLI"), QStringLiteral("JOSE")}});
        int key = codigo * 10;
        for (int item : items)
            insert(QStringLiteral("MOVENTREGA1"), {{QStringLiteral("I_VENDAS"), ++key},
                                                   {QStringLiteral("N_VENDAS"), codigo},
                                                   {QStringLiteral("COD_ITEM"), item}});
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_F(WorkOrderDeletionTest, AnAuthorisedDocumentIsNotDeleted)
{
    exec(QStringLiteral("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 900"));
    // Only the refusal is scripted, with no question before it: an authorised document is turned
    // down before the user is asked anything.
    prompts->expectInformation(kOsAutorizada);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(900), WorkOrderDeletionResult::NotDeleted);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA1 where N_VENDAS = 900")), 2);
}

// An O.S. with items on a delivery order keeps its items' production marks:
// deleting it would let goods already delivered go to production again. A
// delivery order's own items carry what they deliver and are deleted.
TEST_F(WorkOrderDeletionTest, AnOsWithDeliveredItemsIsNotDeleted)
{
    // Each state alone is enough to refuse: partly delivered, fully delivered, or a delivered
    // quantity with no LIQUIDACAO set. The last one shows that the quantity is checked in its own
    // right.
    const char* states[] = {"LIQUIDACAO = 'P', QTDE_E = 1", "LIQUIDACAO = 'E', QTDE_E = 2", "QTDE_E = 0.5"};
    for (const char* state : states) {
        SCOPED_TRACE(state);
        // Resets all items so that a state left by the previous pass cannot cause the refusal.
        // Only item 9002 is then changed, so one delivered item out of two blocks the whole
        // document.
        exec(QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = null, QTDE_E = 0"));
        exec(QStringLiteral("update MOVENTREGA1 set %1 where I_VENDAS = 9002").arg(QLatin1String(state)));
        prompts->expectInformation(kOsComEntrega);
        EXPECT_EQ(WorkOrderDeletion(ctx).remove(900), WorkOrderDeletionResult::NotDeleted);
        EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA1 where N_VENDAS = 900")), 2);
        EXPECT_EQ(count(QStringLiteral("select count(*) from MOVIMENTO1 where OS = 'G'")), 3);
        EXPECT_EQ(count(QStringLiteral("select count(*) from ARQLOG")), 0);
    }
    // The same marks on a delivery order do not block it, so here the question is asked and the
    // deletion goes through.
    exec(QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = 1 where N_VENDAS = 901"));
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(901), WorkOrderDeletionResult::Deleted);
}

TEST_F(WorkOrderDeletionTest, DeletionClearsTheMarksKeepsThePlanAndLogsBothInOneRow)
{
    // Answering no comes first, while both documents still exist, to show that a declined question
    // changes nothing.
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), false);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(900), WorkOrderDeletionResult::NotDeleted);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA")), 2);

    // Two answers are queued at once because two deletions follow, one question each.
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true)
        .expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(900), WorkOrderDeletionResult::Deleted);
    // Deleting 900 frees items 11 and 12; item 13 keeps its mark until 901 goes, which brings the
    // count to 3. The plan row of 900 outlives its document.
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVIMENTO1 where OS is null")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PCP where OP = 900")), 1);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(901), WorkOrderDeletionResult::Deleted);  // a delivery order
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVIMENTO1 where OS is null")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA1")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ARQLOG")), 1);
    // Both deletions share a single log row, so reading one TEXTO value is enough to find both
    // numbers in it.
    const QString text = scalar(QStringLiteral("select TEXTO from ARQLOG")).toString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("EXCLUSÃO DA ORDEM DE PRODUÇÃO/ENTREGA N ° 900   - PEDIDO N°  1520-JOSE")));
    EXPECT_TRUE(text.contains(QStringLiteral("N ° 901")));
}

// A sold item two service orders carry (made in two parts, or linked to
// both) stays sent to production while one of them still holds it: only
// the deletion of the last one frees it to be produced again.
TEST_F(WorkOrderDeletionTest, AnItemAnotherServiceOrderHoldsKeepsItsMark)
{
    // Item 11 is now held by 900 and 902, item 12 by 900 alone. Deleting 900 must therefore free
    // 12 at once but 11 only after 902 is deleted too.
    document(902, QStringLiteral("1"), {11});
    const char* question = "Tem certeza que deseja excluir este lançamento?";
    prompts->expectConfirm(QString::fromUtf8(question), true);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(900), WorkOrderDeletionResult::Deleted);
    EXPECT_EQ(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 11")).toString(), "G");
    EXPECT_TRUE(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 12")).isNull());
    prompts->expectConfirm(QString::fromUtf8(question), true);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(902), WorkOrderDeletionResult::Deleted);
    EXPECT_TRUE(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 11")).isNull());
    // Item 13 belongs to delivery order 901, which neither deletion touched.
    EXPECT_EQ(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 13")).toString(), "G");
}

TEST_F(WorkOrderDeletionTest, AFailureAtTheHeaderLeavesEverything)
{
    exec(QStringLiteral("create exception E_TESTE_EXCLUSAO 'recusado'"));
    // The trigger makes the database refuse the header's deletion. Items, marks and log must then
    // be unchanged, which holds only if all the steps share one transaction that is rolled back
    // when the exception leaves remove().
    exec(
        QStringLiteral("create trigger T_TESTE_EXCLUSAO for MOVENTREGA before delete as begin "
                       "exception E_TESTE_EXCLUSAO; end"));
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true);
    EXPECT_ANY_THROW(WorkOrderDeletion(ctx).remove(900));
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA1 where N_VENDAS = 900")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVIMENTO1 where OS = 'G'")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ARQLOG")), 0);
}

// The list opens on its last document, as a kind or a period lists it; a
// typed client or number lists its matches from the first, the one
// "Excluir" then acts on.
TEST_F(WorkOrderDeletionTest, ATypedTextListsFromTheFirstMatch)
{
    document(902, QStringLiteral("1"), {});
    // Gives each document a number that starts with 1520/, so the typed number matches all three,
    // as "jo" matches the client JOSE in each.
    exec(QStringLiteral("update MOVENTREGA set ORC_ORIGEM = '1520/' || CODIGO"));
    TF_Excluped_rm f;
    uitest::showActive(&f);
    EXPECT_EQ(f.documents().field(QStringLiteral("CODIGO")).asInt(), 902);
    struct Case {
        const char* what;
        QRadioButton* key;
        QLineEdit* box;
        const char* typed;
    };
    const Case cases[] = {{"Cliente:", f.RadioButton1, f.Edit1, "jo"}, {"Número:", f.RadioButton2, f.Edit2, "1520"}};
    for (const Case& k : cases) {
        // The radio button chooses which search applies, so it is clicked before its box is typed
        // into.
        k.key->click();
        uitest::type(k.box, QString::fromLatin1(k.typed));
        // All three documents match the text, yet two are expected: the typed text is not the only
        // filter on the list. The current record has to be 900, the first, although the window
        // opened on 902.
        EXPECT_EQ(f.documents().recordCount(), 2) << k.what;
        EXPECT_EQ(f.documents().field(QStringLiteral("CODIGO")).asInt(), 900) << k.what;
    }
    f.rbTodos->click();
    EXPECT_EQ(f.documents().field(QStringLiteral("CODIGO")).asInt(), 902);
}

// Another seat authorises the O.S. while the deletion's question is on
// screen: the deletion is refused and leaves everything.
class WorkOrderDeletionTwoSeats : public WorkOrderDeletionTest {};

TEST_F(WorkOrderDeletionTwoSeats, AnOsAuthorisedMeanwhileIsNotDeleted)
{
    // Changes the data from the other connection inside confirm(), then gives the scripted answer.
    // The commit comes before the return, so the deletion meets the finished change as soon as it
    // goes on.
    struct AuthoriseWhileAsking : kit::ui::ScriptedPrompts {
        kit::db::Database* other = nullptr;
        bool confirm(const QString& text, const QString& caption) override
        {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 900"));
            tr.commit();
            return ScriptedPrompts::confirm(text, caption);
        }
    } asking;
    const std::unique_ptr<kit::db::Database> other = openAnother();
    asking.other = other.get();
    asking.expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true)
        .expectInformation(kOsAutorizada);
    // Replaces the fixture's prompts for this one call and puts them back before the checks, since
    // asking is a local object.
    kit::ui::Prompts* previous = kit::ui::installPrompts(&asking);
    const WorkOrderDeletionResult removed = WorkOrderDeletion(ctx).remove(900);
    kit::ui::installPrompts(previous);
    EXPECT_EQ(removed, WorkOrderDeletionResult::NotDeleted);
    // Nothing pending means that both the question and the refusal were shown, so the document was
    // refused after the yes and not before it.
    EXPECT_TRUE(asking.pending().isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA1 where N_VENDAS = 900")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVIMENTO1 where OS = 'G'")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ARQLOG")), 0);
}

// A delivery order made from the O.S. by another seat while the question is
// on screen: the deletion is refused under the O.S.'s lock.
TEST_F(WorkOrderDeletionTwoSeats, AnOsDeliveredMeanwhileIsNotDeleted)
{
    const std::unique_ptr<kit::db::Database> other = openAnother();
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true)
        .meanwhile([&] {
            kit::db::Transaction tr(*other);
            // Writes the header without changing it, so this transaction holds the row of the O.S.
            // before touching its items. The commit releases it before the question is answered;
            // otherwise the deletion would meet a row still held by the other seat.
            kit::db::execute(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = 900"));
            kit::db::execute(
                tr, QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = 'P', QTDE_E = 1 where I_VENDAS = 9001"));
            tr.commit();
        })
        .expectInformation(kOsComEntrega);
    EXPECT_EQ(WorkOrderDeletion(ctx).remove(900), WorkOrderDeletionResult::NotDeleted);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVENTREGA1 where N_VENDAS = 900")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from MOVIMENTO1 where OS = 'G'")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ARQLOG")), 0);
}

// Another seat deletes the document the window still lists, before the click
// or while the question is on screen: "Excluir" says it is gone, writes no
// audit line and the list lets it go.
TEST_F(WorkOrderDeletionTwoSeats, ADocumentDeletedMeanwhileIsToldAndLeavesTheList)
{
    const std::unique_ptr<kit::db::Database> other = openAnother();
    // Removes a document the way another seat would: items first, then the header, committed
    // together so that the window finds either all of it or nothing.
    const auto deleteElsewhere = [&other](int codigo) {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA1 where N_VENDAS = :c"),
                         {{QStringLiteral("c"), codigo}});
        kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}});
        tr.commit();
    };
    struct DeleteWhileAsking : kit::ui::ScriptedPrompts {
        // Work to do at the next question only. The exchange empties it before running it, so a
        // later question does not repeat the deletion.
        std::function<void()> meanwhile;
        bool confirm(const QString& text, const QString& caption) override
        {
            if (meanwhile)
                std::exchange(meanwhile, {})();
            return ScriptedPrompts::confirm(text, caption);
        }
    } asking;
    kit::ui::Prompts* previous = kit::ui::installPrompts(&asking);
    TF_Excluped_rm f;
    uitest::showActive(&f);
    f.rbTodos->click();
    ASSERT_EQ(f.documents().recordCount(), 2);

    // Before the click: the window still shows 901, the last.
    ASSERT_EQ(f.documents().field(QStringLiteral("CODIGO")).asInt(), 901);
    deleteElsewhere(901);
    // No question is scripted here: the document is already gone at the click, so the user is only
    // told. The list then drops from two rows to one.
    asking.expectInformation(kOrdemJaExcluida);
    f.BitBtn2->click();
    EXPECT_EQ(f.documents().recordCount(), 1);

    // While the question is on screen.
    ASSERT_EQ(f.documents().field(QStringLiteral("CODIGO")).asInt(), 900);
    // This time the document still exists at the click, so the question is asked; it disappears
    // before the yes is returned, and the message follows the answer.
    asking.meanwhile = [&] { deleteElsewhere(900); };
    asking.expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true)
        .expectInformation(kOrdemJaExcluida);
    f.BitBtn2->click();
    EXPECT_TRUE(f.documents().isEmpty());
    kit::ui::installPrompts(previous);
    EXPECT_TRUE(asking.pending().isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from ARQLOG")), 0);
}

}  // namespace
