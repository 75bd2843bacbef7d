// The module save and the module load: numbers from the generators, every
// item naming the title and the first seller, the kind kept in TIPO_ITEM; an
// alteration replacing every item and keeping the module's number and
// picture; a failure leaving everything as it was; and the load giving the
// stored items back column for column.
#include "ModuleFixture.h"

#include "sales/modules/ModuleLoad.h"
#include "sales/modules/ModuleSave.h"
#include "sales/modules/ModuleTexts.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"

#include <functional>

namespace {

using namespace moduletest;
using sales::modules::ModuleSave;
using sales::modules::ModuleSaveInput;

// Each test puts scratch rows and, where needed, a stored module into the database, runs the save
// or the load, and reads the tables back with plain SQL. User 7 ties the parts together:
// scratchItem() writes rows under it and input() saves under it. An alteration also carries the
// version that input() reads when it is called. So a test must store the module before calling
// input(), and a change made after that call counts as made since the load.
class ModuleSaveTest : public ModuleTest {
protected:
    // A scratch item of the user, as the editor's confirmation leaves it.
    void scratchItem(int cod1, const char* product, const char* kind, double total)
    {
        // PRECO_UNIT has a third decimal on purpose: 2.675 must come back as 2.68 once stored.
        // MARCA is left out so that a test can check it stays null.
        insert(QStringLiteral("X_MOVITEMP"), {{"COD1", cod1},
                                              {"USUARIO", 7},
                                              {"COD_PRODUTO", product},
                                              {"DESCRICAO", QStringLiteral("ITEM %1").arg(product)},
                                              {"LINHA", kind},
                                              {"QTDE", 2.0},
                                              {"QTDE_M2", 1.8},
                                              {"COMPRIMENTO", 1.5},
                                              {"LARGURA", 0.6},
                                              {"PRECO_UNIT", 2.675},
                                              {"TOTAL_VISTA", total},
                                              {"ITEM_SERV", 4},
                                              {"UM", "M2"}});
    }

    // An alteration of `code` as the module stands now, as its load keeps it.
    ModuleSaveInput input(bool newModule, int code = 0)
    {
        // For an alteration the module must already be stored, because its version is read here. A
        // new module has no version to compare, so loadedVersion keeps its default and code stays
        // 0.
        ModuleSaveInput in;
        in.newModule = newModule;
        in.code = code;
        if (!newModule) {
            // The transaction lives only inside this block, so it has ended before the caller
            // starts the save.
            kit::db::Transaction tr(db());
            in.loadedVersion = sales::modules::storedModuleVersion(tr, code);
        }
        in.titleCode = QStringLiteral("3");
        in.name = QStringLiteral("BANCADA COZINHA");
        in.remarks = QStringLiteral("Com frontão");
        in.seller = QStringLiteral("ANTONIO");
        in.user = 7;
        return in;
    }

    QVariant item(int cod1, const char* column)
    {
        // A column name cannot be a bound parameter, so it is spliced into the text and only the
        // key is bound. Pass nothing but literal column names.
        return scalar(QStringLiteral("select %1 from MODULO1 where COD1 = :k").arg(QLatin1String(column)),
                      {{"k", cod1}});
    }
};

// Checks numbering, column mapping, progress and the clearing of the scratch tables in a single
// save of three items.
TEST_F(ModuleSaveTest, ANewModuleTakesItsNumbersFromTheGeneratorsInTheOrderOfTheScratchItems)
{
    // A generator hands out the value after the one set here, so the module becomes 41 and its
    // items start at 101.
    exec(QStringLiteral("set generator Gen_MODULO_ID to 40"));
    exec(QStringLiteral("set generator Gen_MODULO1_ID to 100"));
    // The keys go in as 9, 5, 7, so neither insertion order nor its reverse gives the expected
    // result. In key order 5 becomes 101, 7 becomes 102 and 9 becomes 103.
    scratchItem(9, "30", "3", 80);
    scratchItem(5, "10", "1", 500);
    scratchItem(7, "20", "0", 0);
    insert(QStringLiteral("X_PARCETEMP"), {{"COD1", 1}, {"USUARIO", 7}, {"PARCELA", "01"}});
    ModuleSave save(db());
    QList<int> steps;
    // Packs both arguments into one number: item 1 of 3 gives 1 * 10 + 3 = 13, then 23 and 33. The
    // list therefore proves one call per item, in rising order.
    save.progress = [&](int done, int total) { steps << done * 10 + total; };
    ASSERT_EQ(save.save(input(true)), 41);
    EXPECT_EQ(steps, (QList<int>{13, 23, 33}));

    // In SQL a null operand makes the whole concatenation null, so a column the save forgot would
    // fail this check too.
    EXPECT_EQ(scalar(QStringLiteral("select CODTIT || '|' || DESCRICAO || '|' || OBS from MODULO where CODIGO = 41"))
                  .toString(),
              QStringLiteral("3|BANCADA COZINHA|Com frontão"));
    // Rising keys in COD1 order of the scratch rows; the kind moves to
    // TIPO_ITEM, LINHA stays empty; the title and the first seller on each.
    const QString rows = scalar(QStringLiteral("select list(COD1 || ':' || COD_PRODUTO || ':' || TIPO_ITEM || ':' || "
                                               "coalesce(LINHA, '-') || ':' || CODCLI || ':' || VENDEDOR, ' ') "
                                               "from (select * from MODULO1 where N_VENDAS = 41 order by COD1)"))
                             .toString();
    // Item 102 has kind 0 and total 0; it must be stored like the others, with the 0 written out
    // and not taken for a missing kind.
    EXPECT_EQ(rows, QStringLiteral("101:10:1:-:3:ANTONIO 102:20:0:-:3:ANTONIO 103:30:3:-:3:ANTONIO"));
    // Numbers as the stored NUMERIC keeps them.
    EXPECT_EQ(item(101, "PRECO_UNIT").toString(), QStringLiteral("2.68"));
    EXPECT_EQ(item(101, "QTDE_M2").toDouble(), 1.8);
    EXPECT_TRUE(item(101, "MARCA").isNull());
    // The module is stored: the user's scratch rows are gone.
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP")), 0);
    EXPECT_EQ(count(QStringLiteral("X_PARCETEMP")), 0);
}

// The altered module starts with two items and ends with one, so rows left behind or merely
// updated in place would show.
TEST_F(ModuleSaveTest, AnAlterationReplacesEveryItemAndKeepsTheNumberAndThePicture)
{
    module(8, "ANTIGO", 2);
    // input() sets neither of these columns, so a save that rewrote the whole row from its input
    // would lose them.
    exec(QStringLiteral("update MODULO set IMAGEM = :i, COMPRI = 1.5 where CODIGO = 8"), {{"i", QByteArray("JPEG")}});
    moduleItem(8, 1, "1", "10", "VELHO 1");
    moduleItem(8, 2, "2", "20", "VELHO 2");
    // Belongs to module 9, to show that the replacement removes items by N_VENDAS and not more
    // widely.
    moduleItem(9, 3, "2", "20", "DE OUTRO MODULO");
    // The replacing item takes a fresh key, 50 + 1 = 51, and does not reuse 1 or 2 from the old
    // items.
    exec(QStringLiteral("set generator Gen_MODULO1_ID to 50"));
    scratchItem(1, "40", "4", 90);

    ASSERT_EQ(ModuleSave(db()).save(input(false, 8)), 8);
    EXPECT_EQ(count(QStringLiteral("MODULO")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || CODTIT from MODULO where CODIGO = 8")).toString(),
              QStringLiteral("BANCADA COZINHA|3"));
    EXPECT_EQ(scalar(QStringLiteral("select IMAGEM from MODULO where CODIGO = 8")).toByteArray(), QByteArray("JPEG"));
    EXPECT_EQ(scalar(QStringLiteral("select COMPRI from MODULO where CODIGO = 8")).toDouble(), 1.5);
    // A list of exactly 51 proves both that the old items 1 and 2 are gone and that the new one
    // went in once.
    EXPECT_EQ(scalar(QStringLiteral("select list(COD1) from MODULO1 where N_VENDAS = 8")).toString(),
              QStringLiteral("51"));
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 9")), 1);
}

// The refusal comes after two items have been accepted, so the test passes only if the work
// already done is undone with it.
TEST_F(ModuleSaveTest, AFailureAtTheThirdItemLeavesTheModuleAndTheScratchItemsAsTheyWere)
{
    module(8, "ANTIGO", 2);
    moduleItem(8, 1, "1", "10", "VELHO 1");
    scratchItem(1, "10", "1", 100);
    scratchItem(2, "20", "2", 100);
    scratchItem(3, "99", "3", 100);
    // Makes the server refuse product 99, which is the scratch row with the highest key and so the
    // last one the save reaches.
    failInsertWhen(QStringLiteral("MODULO1"), QStringLiteral("COD_PRODUTO"), QStringLiteral("99"));

    // The message appears while the save is running, so it has to be expected beforehand.
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(ModuleSave(db()).save(input(false, 8)));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from MODULO where CODIGO = 8")).toString(),
              QStringLiteral("ANTIGO"));
    // Only the old item may be left: products 10 and 20 were accepted before the refusal and must
    // not remain.
    EXPECT_EQ(scalar(QStringLiteral("select list(DESCRICAO) from MODULO1")).toString(), QStringLiteral("VELHO 1"));
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP")), 3);

    // The three scratch rows survived the first failure, so the same refusal now hits a new
    // module. Its MODULO row must not stay behind without items, hence the count of 1.
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(ModuleSave(db()).save(input(true)));
    EXPECT_EQ(count(QStringLiteral("MODULO")), 1);
}

// Stores item 7 before item 3 and gives them different optional columns, so both the order and the
// column mapping are put to the test.
TEST_F(ModuleSaveTest, TheLoadGivesTheStoredItemsBackColumnForColumnWithTheKindInLinha)
{
    module(8, "PIA", 2);
    const QDateTime when(QDate(2024, 5, 6), QTime(10, 0));
    // The description ends in a comma and a space, which must come back untrimmed. QTDE_M2 has
    // three decimals, so rounding to two would show.
    moduleItem(8, 7, "1", "10", "PIA, ",
               {{"QTDE", 2},
                {"QTDE_M2", 1.234},
                {"PRECO_UNIT", 99.9},
                {"DATA", when},
                {"ITEM_SERV", 4},
                {"TOTAL_PRAZO", 12.5},
                {"JUNTA", "A1"}});
    moduleItem(8, 3, "3", "30", "RECORTE", {{"UM", "PC"}});
    moduleItem(9, 4, "3", "30", "DE OUTRO");
    kit::db::Transaction tr(db());
    // The arguments are module 8 and user 7. The result counts the items copied: 2, since the
    // third belongs to module 9.
    EXPECT_EQ(sales::modules::loadModuleItems(tr, 8, 7), 2);
    tr.commit();
    // The separator is a bar because one description contains a comma, the default separator of
    // list().
    const QString rows = scalar(QStringLiteral("select list(COD_PRODUTO || ':' || DESCRICAO || ':' || LINHA || ':' || "
                                               "coalesce(TIPO_ITEM, '-') || ':' || UM || ':' || USUARIO, '|') "
                                               "from (select * from X_MOVITEMP order by COD1)"))
                             .toString();
    // Product 30 comes first because its stored key 3 is below 7. The kind is back in LINHA, and
    // TIPO_ITEM reads as a dash because it is null.
    EXPECT_EQ(rows, QStringLiteral("30:RECORTE:3:-:PC:7|10:PIA, :1:-:M2:7"));
    EXPECT_EQ(scalar(QStringLiteral("select QTDE_M2 from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 1.234);
    EXPECT_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 99.9);
    EXPECT_EQ(scalar(QStringLiteral("select TOTAL_PRAZO from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 12.5);
    EXPECT_EQ(scalar(QStringLiteral("select DATA from X_MOVITEMP where COD_PRODUTO = '10'")).toDate(), when.date());
    // JUNTA "A1" followed by ITEM_SERV 4 reads "A14".
    EXPECT_EQ(scalar(QStringLiteral("select JUNTA || ITEM_SERV from X_MOVITEMP where COD_PRODUTO = '10'")).toString(),
              QStringLiteral("A14"));
}

// Adds a view of the stored module that still gives an answer after the module has been deleted.
class ModuleSaveTwoSeats : public ModuleSaveTest {
protected:
    // The module's name, then its items' products, as stored.
    QString stored(int code)
    {
        // RDB$DATABASE holds a single row, so the query returns one even when the module is gone;
        // a deleted module reads "-|".
        return scalar(QStringLiteral("select coalesce((select DESCRICAO from MODULO where CODIGO = :c), '-') || '|' || "
                                     "coalesce((select list(COD_PRODUTO) from MODULO1 where N_VENDAS = :c), '') "
                                     "from RDB$DATABASE"),
                      {{"c", code}})
            .toString();
    }
};

// This seat loaded the module and altered it; another seat, meanwhile, saved
// the module again, renamed it or deleted it. This seat's copy written over
// it would undo that seat's work: the save is refused, the module stays as
// the other seat left it and this seat's items stay for the user to decide.
TEST_F(ModuleSaveTwoSeats, AModuleChangedElsewhereSinceItsLoadIsNotWrittenOver)
{
    std::unique_ptr<kit::db::Database> other = openAnother();
    // Commits before returning, so this seat's save meets a finished change and not one still
    // pending.
    const auto elsewhere = [&](const QString& sql, int code) {
        kit::db::Transaction t(*other);
        kit::db::execute(t, sql, {{QStringLiteral("c"), code}});
        t.commit();
    };
    // Each case gives the change made between this seat's load and its save, the message expected,
    // and what must be stored afterwards.
    const struct {
        const char* what;
        std::function<void(int)> meanwhile;
        QString told;
        QString stored;
    } cases[] = {
        {"saved again with another item",
         [&](int code) {
             // Nothing has changed since this seat's load, so the version read here is still
             // current and the other seat's save goes through. User 9 makes it take its own
             // scratch row.
             ModuleSaveInput theirs = input(false, code);
             theirs.user = 9;
             // the other seat's own scratch row, on its own attachment
             kit::db::Transaction t(*other);
             kit::db::execute(t, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, LINHA) "
                                                "values (900, 9, '77', 'RECORTE', '3')"));
             t.commit();
             // ASSERT needs a function returning void and leaves only this lambda; the test itself
             // would run on.
             ASSERT_TRUE(ModuleSave(*other).save(theirs));
         },
         kit::db::kRowChangedText, QStringLiteral("BANCADA COZINHA|77")},
        {"renamed",
         [&](int code) { elsewhere(QStringLiteral("update MODULO set DESCRICAO = 'PIA' where CODIGO = :c"), code); },
         kit::db::kRowChangedText, QStringLiteral("PIA|10")},
        {"deleted",
         [&](int code) {
             elsewhere(QStringLiteral("delete from MODULO1 where N_VENDAS = :c"), code);
             elsewhere(QStringLiteral("delete from MODULO where CODIGO = :c"), code);
         },
         kit::db::kRowDeletedText, QStringLiteral("-|")},
    };
    // Each case gets its own module, 21 to 23, with item keys 210, 220 and 230, so nothing left by
    // one case meets the next.
    int code = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++code;
        module(code, "ANTIGO", 2);
        moduleItem(code, code * 10, "1", "10", "VELHO");
        // The refused save of the previous case kept its scratch row, which would otherwise upset
        // the count of 1 at the end.
        exec(QStringLiteral("delete from X_MOVITEMP"));
        scratchItem(1, "40", "4", 90);
        // Must come before the other seat's change: this is the load whose version has to be out
        // of date when the save runs.
        const ModuleSaveInput mine = input(false, code);
        c.meanwhile(code);
        const QString before = stored(code);

        prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + c.told);
        EXPECT_FALSE(ModuleSave(db()).save(mine));
        // The first check shows that the refused save wrote nothing; the second that the other
        // seat's change really took place, without which the first would prove little.
        EXPECT_EQ(stored(code), before);
        EXPECT_EQ(stored(code), c.stored);
        EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where USUARIO = 7")), 1);
    }
}

}  // namespace
