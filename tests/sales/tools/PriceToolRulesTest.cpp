// The price tools as rules: the line discount, the majoration and its undo,
// the zero values and deletions by kind, the material substitution.
#include "sales/save/SaveRules.h"
#include "sales/tools/KindCommands.h"
#include "sales/tools/LineDiscount.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/MaterialSubstitution.h"

#include "ItemToolsFixture.h"

namespace {

using itemtoolstest::kOther;
using itemtoolstest::kSeller;
using kit::text::Money;
using namespace sales;

// Runs the pricing tools in two ways: pure rules are called with values or hand-filled structs,
// while the tools that write are built over db() for one user, run on rows the test has just
// inserted, and checked by reading single columns back. priced() returns the row's code and at()
// takes that code, so a test holds plain ints. GoogleTest builds a new fixture object for each
// test, so each one inserts its own rows before it acts.
class PriceToolRulesTest : public itemtoolstest::ItemToolsTest {
protected:
    // The parameter hides the inherited column(), so the call needs this-> to reach it.
    double at(int cod1, const char* column) { return this->column(cod1, QString::fromLatin1(column)).toDouble(); }
    // The product code is fixed at "12" and no quantity or measures are set, so the amounts to
    // watch are the three passed in: unit goes to PRECO_UNIT, pending to TOTAL_PRAZO and total to
    // TOTAL_VISTA. Passing kOther makes a row that a tool built for kSeller must not touch.
    int priced(const QString& room, const char* kind, double unit, double pending, double total, int user = kSeller)
    {
        return item(user, room, QStringLiteral("12"),
                    {{"LINHA", kind},
                     {"MARCA", "CASA"},
                     {"PRECO_UNIT", unit},
                     {"TOTAL_PRAZO", pending},
                     {"TOTAL_VISTA", total}});
    }
};

// The rows are inserted as a, b, c, d, but the expected lists put the COZINHA rows before the SALA
// one, so the order of chosenRows() is part of what is checked. QList equality compares position
// by position.
TEST_F(PriceToolRulesTest, LineDiscountChoosesRowsAndKeepsTheBrand)
{
    const int a = priced(QStringLiteral("COZINHA"), "1", 33.33, 10, 343.30);
    const int b = priced(QStringLiteral("SALA"), "3", 100, 0, 100);
    const int c = priced(QStringLiteral("COZINHA"), "3", 100, 0, 100);
    const int d = priced(QStringLiteral("COZINHA"), "5", 100, 0, 100);
    // Same kind and room as row a, but another user's: it must be missing from each list below and
    // from the count of rows discounted.
    priced(QStringLiteral("COZINHA"), "1", 100, 0, 100, kOther);
    const LineDiscount tool(db(), kSeller);

    // "Todos" takes every kind; a kind box one kind; a room too. A stone
    // picked out of use ("5" until the document is loaded again) is a stone.
    EXPECT_EQ(tool.chosenRows({QStringLiteral("T"), std::nullopt, {}}), (QList<qint64>{a, c, d, b}));
    // Row d has LINHA "5" and still answers to kind "1".
    EXPECT_EQ(tool.chosenRows({QStringLiteral("1"), std::nullopt, {}}), (QList<qint64>{a, d}));
    EXPECT_EQ(tool.chosenRows({QStringLiteral("3"), QStringLiteral("COZINHA"), {}}), (QList<qint64>{c}));
    // No box: the marked rows, in every room.
    EXPECT_EQ(tool.chosenRows({QString(), QStringLiteral("COZINHA"), {b, d}}), (QList<qint64>{d, b}));

    // At 10 % each of the three amounts is multiplied by 0.9 and rounded to the cent: 33.33 gives
    // 29.997, stored as 30.00, 10 gives 9, and 343.30 gives 308.97. The total is discounted by
    // itself, not rebuilt from the new unit price.
    const ToolOutcome out = tool.apply({QStringLiteral("1"), std::nullopt, {}}, 10);
    EXPECT_EQ(out.rows, 2);
    EXPECT_DOUBLE_EQ(at(d, "PRECO_UNIT"), 90.00);
    EXPECT_DOUBLE_EQ(at(a, "PRECO_UNIT"), 30.00);
    EXPECT_DOUBLE_EQ(at(a, "TOTAL_PRAZO"), 9);
    EXPECT_DOUBLE_EQ(at(a, "TOTAL_VISTA"), 308.97);
    // The discount writes prices only; a column it has no business with, such as the brand, must
    // come through unchanged.
    EXPECT_EQ(column(a, QStringLiteral("MARCA")).toString(), QStringLiteral("CASA"));
    // Nothing chosen: nothing written.
    EXPECT_EQ(tool.apply({QString(), std::nullopt, {}}, 10).rows, 0);
}

// One opening struct is changed step by step, so each expectation depends on the assignments
// before it. Moving or removing a line changes which condition is the first to refuse.
TEST_F(PriceToolRulesTest, LineDiscountOpeningAndTheIncreaseOnlyRight)
{
    LineDiscountOpening o;
    o.rightIncreaseOnly = true;
    o.vendaModo = QStringLiteral("2");
    EXPECT_EQ(lineDiscountOpening(o).gate, LineDiscountGate::Open);
    // A majoration in force closes the line discount even to a user who was let in one line
    // earlier. It goes back to 0 below so that the next refusal comes from the missing rights
    // alone.
    o.majoration = 10;
    EXPECT_EQ(lineDiscountOpening(o).refusal, kFoiFeitoMajoracao);
    o.majoration = 0;
    o.rightIncreaseOnly = false;
    EXPECT_EQ(lineDiscountOpening(o).refusal, kOpcaoNaoAutorizadaLinha);
    o.rightLine = true;
    // A positive value here means a discount was already given, so the gate asks before another
    // one instead of refusing.
    o.maoDeObras = 3.5;
    EXPECT_EQ(lineDiscountOpening(o).gate, LineDiscountGate::AskAnother);
    o.maoDeObras = -3.5;  // an increase asks nothing
    // Without the sale mode the document counts as out of editing, and the refusal comes back
    // although the user still has the right.
    o.vendaModo.clear();
    EXPECT_EQ(lineDiscountOpening(o).refusal, kLinhaOrcamentoForaDeEdicao);

    // Right 136 alone: 5 is refused, -5 (an increase) goes.
    EXPECT_TRUE(lineDiscountPercentRefused(true, 5));
    // Zero is refused too: with the increase-only right the percentage must be strictly negative.
    EXPECT_TRUE(lineDiscountPercentRefused(true, 0));
    EXPECT_FALSE(lineDiscountPercentRefused(true, -5));
    EXPECT_FALSE(lineDiscountPercentRefused(false, 5));
}

// Follows one set of rows through raise, undo and a second raise. The second raise starts from the
// restored values, so it would give other numbers if the undo had left anything behind.
TEST_F(PriceToolRulesTest, MajorationRaisesChosenKindsKeepsOldValuesAndUndoes)
{
    const int raw = priced(QStringLiteral("COZINHA"), "1", 33.33, 0, 66.66);
    const int service = priced(QStringLiteral("COZINHA"), "3", 50, 5, 55);
    // A credit line: its amounts are negative, so the raise must move them away from zero (-20 to
    // -22), and the undo must not take "greater than zero" as the sign of a kept value.
    const int credit = priced(QStringLiteral("SALA"), "1", -20, -2, -40);
    const int other = priced(QStringLiteral("COZINHA"), "1", 33.33, 0, 66.66, kOther);
    const MajorationTool tool(db(), kSeller);

    // The index is valid here, so the refusal can only come from having no kind marked.
    MajorationChoice none;
    none.index = 10;
    EXPECT_EQ(tool.execute(none).refusal, kMarcarUmaOpcao);
    MajorationChoice c;
    // kinds is indexed from 0 while LINHA starts at "1": kinds[0] stands for "1" and kinds[2] for
    // "3". The index is still at its default, which is refused just as -1 is below.
    c.kinds[0] = true;
    EXPECT_EQ(tool.execute(c).refusal, kIndiceMajoracaoInvalido);
    c.index = -1;
    EXPECT_EQ(tool.execute(c).refusal, kIndiceMajoracaoInvalido);

    c.index = 10;
    // Two rows are raised, raw and credit; service is of another kind and the last row belongs to
    // another user. Price and total are raised separately and rounded to the cent: 33.33 x 1.1 =
    // 36.663 gives 36.66, and 66.66 x 1.1 = 73.326 gives 73.33, not twice 36.66.
    EXPECT_EQ(tool.execute(c).rows, 2);
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);
    EXPECT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), 0);
    EXPECT_DOUBLE_EQ(at(raw, "TOTAL_VISTA"), 73.33);
    // The _M columns hold the amounts from before the raise; undo() depends on them to restore the
    // exact cents, which dividing by 1.1 would not guarantee.
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT_M"), 33.33);
    EXPECT_DOUBLE_EQ(at(raw, "TOTAL_VISTA_M"), 66.66);
    EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 50);
    EXPECT_DOUBLE_EQ(at(credit, "PRECO_UNIT"), -22);
    EXPECT_DOUBLE_EQ(at(other, "PRECO_UNIT"), 33.33);

    // Undo: every kept value back, the credit line's negative ones too.
    tool.undo();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
    EXPECT_DOUBLE_EQ(at(raw, "TOTAL_VISTA"), 66.66);
    // The undo also clears the kept value, so a later undo has no old price to bring back.
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT_M"), 0);
    EXPECT_DOUBLE_EQ(at(credit, "PRECO_UNIT"), -20);
    EXPECT_DOUBLE_EQ(at(credit, "TOTAL_PRAZO"), -2);
    EXPECT_DOUBLE_EQ(at(credit, "TOTAL_VISTA"), -40);

    // By room, two kinds.
    MajorationChoice room;
    room.kinds[0] = room.kinds[2] = true;
    room.byRoom = true;
    room.room = QStringLiteral("COZINHA");
    room.index = 10;
    // The two rows are raw and service, both in COZINHA. The credit line has a marked kind but
    // stands in SALA, so it keeps its restored -20.
    EXPECT_EQ(tool.execute(room).rows, 2);
    EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 55);
    EXPECT_DOUBLE_EQ(at(credit, "PRECO_UNIT"), -20);
}

// "Materiais" takes a stone picked out of use ("5", until the budget is
// loaded again) with the stones: raised as its twin in use, and undone.
TEST_F(PriceToolRulesTest, MajorationRaisesAStonePickedOutOfUse)
{
    // The two rows differ only in LINHA, so comparing them column by column shows that the kind
    // makes no difference to the amounts raised or kept.
    const int inUse = priced(QStringLiteral("COZINHA"), "1", 33.33, 0, 66.66);
    const int outOfUse = priced(QStringLiteral("COZINHA"), "5", 33.33, 0, 66.66);
    const MajorationTool tool(db(), kSeller);
    MajorationChoice c;
    c.kinds[0] = true;
    c.index = 10;
    EXPECT_EQ(tool.execute(c).rows, 2);
    for (const char* column : {"PRECO_UNIT", "TOTAL_VISTA", "PRECO_UNIT_M", "TOTAL_VISTA_M"})
        EXPECT_DOUBLE_EQ(at(outOfUse, column), at(inUse, column)) << column;
    EXPECT_DOUBLE_EQ(at(outOfUse, "PRECO_UNIT"), 36.66);
    tool.undo();
    EXPECT_DOUBLE_EQ(at(outOfUse, "PRECO_UNIT"), 33.33);
}

// A majorated budget given a zero: "Desfazer" of the majoration leaves what
// was given away at zero, for every command, and brings back the rest.
TEST_F(PriceToolRulesTest, AZeroGivenOnAMajoratedBudgetStaysAfterTheUndo)
{
    struct Case {
        ZeroCommand command;
        bool priceZeroed;     // the raw material's price and total
        bool additionZeroed;  // its increment
    };
    // The first two commands clear price and total but leave the increment; the third does the
    // reverse. Undo must therefore treat each column on its own, not the row as a whole.
    const Case cases[] = {
        {ZeroCommand::RawMaterial, true, false},
        {ZeroCommand::SelectedMaterial, true, false},
        {ZeroCommand::MaterialIncrements, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.command));
        // The table is emptied for each case, because the count of 1 asserted below would
        // otherwise include the rows of earlier cases.
        exec(QStringLiteral("delete from X_MOVITEMP"));
        const int raw = priced(QStringLiteral("COZINHA"), "1", 100, 20, 220);
        const MajorationTool tool(db(), kSeller);
        MajorationChoice c;
        c.kinds[0] = true;
        c.index = 10;
        // The raise takes 100, 20 and 220 to 110, 22 and 242 and keeps the old amounts. ASSERT
        // stops the test here, since zeroing and undoing mean nothing if no row was raised.
        ASSERT_EQ(tool.execute(c).rows, 1);
        // The order raise, zero, undo is the point of the test: zeroing only the current amount
        // would let undo() put the old one back from its _M column.
        KindCommands(db(), kSeller).zero(k.command, QStringLiteral("12"));
        tool.undo();
        EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), k.priceZeroed ? 0 : 100);
        EXPECT_DOUBLE_EQ(at(raw, "TOTAL_VISTA"), k.priceZeroed ? 0 : 220);
        // After a price command the increment returns from 22 to 20. After MaterialIncrements it
        // stays 0, while the total still returns to 220, because undo restores the kept total and
        // does not recompute it.
        EXPECT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), k.additionZeroed ? 0 : 20);
        for (const char* kept : {"PRECO_UNIT_M", "TOTAL_VISTA_M", "TOTAL_PRAZO_M"})
            EXPECT_DOUBLE_EQ(at(raw, kept), 0) << kept;
    }
}

TEST_F(PriceToolRulesTest, MajorationRoundingAndOpening)
{
    // Without rounding to the cent; with it (CONTROLE1 28) the raise goes to
    // whole reais, halves to the even one.
    EXPECT_EQ(majorated(Money::fromDouble(33.33), 10, true), Money::fromDouble(36.33));
    // Only the raise is rounded, not the result. The two halves show the direction: 2.5 goes down
    // to 2 and 3.5 up to 4, where rounding halves upwards would give 28 for the first.
    EXPECT_EQ(majorated(Money(25), 10, true), Money(27));  // 2.5 -> 2
    EXPECT_EQ(majorated(Money(35), 10, true), Money(39));  // 3.5 -> 4
    EXPECT_EQ(majorated(Money::fromDouble(33.33), 10, false), Money::fromDouble(36.66));

    EXPECT_EQ(majorationOpeningRefusal(false, {}, QStringLiteral("2")), kUsuarioNaoAutorizadoMj);
    // The second argument tells "no value" from zero: 0.0 refuses the opening, while {} in the
    // lines below lets it go on.
    EXPECT_EQ(majorationOpeningRefusal(true, 0.0, QStringLiteral("2")), kFoiRealizadoDescontoLinha);
    EXPECT_EQ(majorationOpeningRefusal(true, {}, QStringLiteral("1")), kNaoEstaEmEdicaoMj);
    EXPECT_EQ(majorationOpeningRefusal(true, {}, QStringLiteral("2")), QString());
    EXPECT_EQ(majorationMark(10), QStringLiteral("MJ = 10,00"));
    // With no majoration the mark is empty, not "MJ = 0,00".
    EXPECT_EQ(majorationMark(0), QString());
}

TEST_F(PriceToolRulesTest, ZeroValuesAndDeletionsByKind)
{
    struct Case {
        ZeroCommand command;
        const char* question;
        // Indexes 0 to 3 are kinds "1" to "4" with product "12", 4 is kind "1" with product "99",
        // and 5 is kind "5" with product "12". RawMaterial takes 0, 4 and 5 whatever the product;
        // SelectedMaterial leaves 4 out for its code, and 1 to 3 for their kind although they
        // share the code.
        QList<int> zeroedKinds;  // rows (by index below) whose price goes to 0
        bool incrementsOnly = false;
    };
    const Case cases[] = {
        {ZeroCommand::RawMaterial, "Confirma Alterar o Valor de Todo o Material Para 0.00", {0, 4, 5}},
        {ZeroCommand::Resale, "Confirma Alterar o Valor de Todo o Material Para 0.00", {1}},
        {ZeroCommand::Services, "Confirma Alterar o Valor de Todo o Material Para 0.00", {2}},
        {ZeroCommand::Labour, "Confirma Alterar o Valor de Todo o Material Para 0.00", {3}},
        {ZeroCommand::SelectedMaterial, "Confirma Alterar o Valor Deste Material Para 0.00", {0, 5}},
        {ZeroCommand::MaterialIncrements, "Confirma os Acréscimos Para 0.00", {0, 4, 5}, true},
    };
    for (const Case& k : cases) {
        exec(QStringLiteral("delete from X_MOVITEMP"));
        QList<int> rows;
        for (const char* kind : {"1", "2", "3", "4"})
            rows << item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"),
                         {{"LINHA", kind}, {"PRECO_UNIT", 120.0}, {"TOTAL_PRAZO", 30.0}, {"TOTAL_VISTA", 270.0}});
        rows << item(kSeller, QStringLiteral("SALA"), QStringLiteral("99"),
                     {{"LINHA", "1"}, {"PRECO_UNIT", 120.0}, {"TOTAL_PRAZO", 30.0}, {"TOTAL_VISTA", 270.0}});
        // A stone picked out of use ("Listar Produtos Inativos") is a stone.
        rows << item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"),
                     {{"LINHA", "5"}, {"PRECO_UNIT", 120.0}, {"TOTAL_PRAZO", 30.0}, {"TOTAL_VISTA", 270.0}});
        EXPECT_EQ(zeroConfirmation(k.command), QString::fromUtf8(k.question));
        KindCommands(db(), kSeller).zero(k.command, QStringLiteral("12"));
        // Each row is checked for each command, so a command that reaches a wrong kind fails as
        // surely as one that misses its own.
        for (int i = 0; i < rows.size(); ++i) {
            const bool hit = k.zeroedKinds.contains(i);
            SCOPED_TRACE(QStringLiteral("command %1 row %2").arg(int(k.command)).arg(i).toStdString());
            EXPECT_DOUBLE_EQ(at(rows[i], "PRECO_UNIT"), hit && !k.incrementsOnly ? 0 : 120);
            // The commands write only their own columns: clearing the 30 of increment leaves the
            // total at 270, and clearing the price leaves the increment at 30.
            EXPECT_DOUBLE_EQ(at(rows[i], "TOTAL_VISTA"), hit && !k.incrementsOnly ? 0 : 270);
            EXPECT_DOUBLE_EQ(at(rows[i], "TOTAL_PRAZO"), hit && k.incrementsOnly ? 0 : 30);
        }
    }

    // "Materia Prima" at 120 over 2 m² with 30 of increment: after the save
    // prices it again, 30.
    exec(QStringLiteral("delete from X_MOVITEMP"));
    const int row = item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"),
                         {{"LINHA", "1"},
                          {"QTDE", 1.0},
                          {"COMPRIMENTO", 2.0},
                          {"LARGURA", 1.0},
                          {"QTDE_M2", 2.0},
                          {"PRECO_UNIT", 120.0},
                          {"TOTAL_PRAZO", 30.0},
                          {"TOTAL_VISTA", 270.0}});
    KindCommands(db(), kSeller).zero(ZeroCommand::RawMaterial);
    // Only price and increment are read back from the row; the measures are repeated by hand and
    // must match those inserted above. With the price at 0 the total is 0 x 2 + 30 = 30.
    save::SaveItem it;
    it.kind = QStringLiteral("1");
    it.qty = 1;
    it.length = 2;
    it.width = 1;
    it.area = 2;
    it.price = Money::fromDouble(at(row, "PRECO_UNIT"));
    it.addition = Money::fromDouble(at(row, "TOTAL_PRAZO"));
    EXPECT_EQ(save::itemRt(it, save::rtFactor(0, false), {}).total, Money(30));

    // Deletions: the kind's rows only, the other seat's rows untouched.
    exec(QStringLiteral("delete from X_MOVITEMP"));
    for (const char* kind : {"1", "2", "3", "4", "3"})
        item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"), {{"LINHA", kind}});
    item(kOther, QStringLiteral("SALA"), QStringLiteral("12"), {{"LINHA", "3"}});
    const QStringList questions = {QStringLiteral("Confirma Excluir Todos os Materais do Orçamento"),
                                   QStringLiteral("Confirma Excluir Todos os Produtos de Revenda do Orçamento"),
                                   QStringLiteral("Confirma Excluir Todos os Serviços do Orçamento"),
                                   QStringLiteral("Confirma Excluir Todas as Mão de Obras do Orçamento")};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(deleteConfirmation(QString::number(k)), questions[k - 1]);
    // Kind "3" was inserted twice for kSeller and once for kOther, so 2 are deleted and 1 is left.
    // The second call finds nothing and reports 0 rows, not an error.
    EXPECT_EQ(KindCommands(db(), kSeller).deleteKind(QStringLiteral("3")).rows, 2);
    EXPECT_EQ(count(QStringLiteral("LINHA = '3'")), 1);
    EXPECT_EQ(KindCommands(db(), kSeller).deleteKind(QStringLiteral("3")).rows, 0);
    // The seller's rows of kinds "1", "2" and "4" are what remains. The literal 7 has to agree
    // with kSeller.
    EXPECT_EQ(count(QStringLiteral("USUARIO = 7")), 3);
    // The stones go with a stone picked out of use.
    item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"), {{"LINHA", "5"}});
    EXPECT_EQ(KindCommands(db(), kSeller).deleteKind(QStringLiteral("1")).rows, 2);
    EXPECT_EQ(count(QStringLiteral("LINHA in ('1', '5')")), 0);
}

TEST_F(PriceToolRulesTest, SubstitutedDescriptionKeepsTheWordsBeforeTheComma)
{
    const QString longWord(45, u'A');
    struct Case {
        QString old, replacement, expected;
    };
    // With a comma, the text before it is kept and the replacement follows ", "; without one, the
    // replacement takes the whole place. A comma at the very start, or after 45 characters, leaves
    // the old text as it was, while 40 characters before it are still accepted. The last case
    // would be 30 + 2 + 40 = 72 characters and is cut to 60.
    const Case cases[] = {
        {QStringLiteral("BANCADA, GRANITO CINZA"), QStringLiteral("RUDEROR BRANCO"),
         QStringLiteral("BANCADA, RUDEROR BRANCO")},
        {QStringLiteral("BANCADA"), QStringLiteral("RUDEROR BRANCO"), QStringLiteral("RUDEROR BRANCO")},
        {QStringLiteral("PIA, X"), QStringLiteral("A, B"), QStringLiteral("PIA, A, B")},
        {QStringLiteral(",PIA"), QStringLiteral("NOVO"), QStringLiteral(",PIA")},
        {longWord + QStringLiteral(", B"), QStringLiteral("NOVO"), longWord + QStringLiteral(", B")},
        {QString(40, u'B') + QStringLiteral(", C"), QStringLiteral("NOVO"),
         QString(40, u'B') + QStringLiteral(", NOVO")},
        {QString(30, u'C') + QStringLiteral(", X"), QString(40, u'D'),
         QString(QString(30, u'C') + QStringLiteral(", ") + QString(40, u'D')).left(60)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(substitutedDescription(c.old, c.replacement), c.expected) << c.old.toStdString();
}

// The terms are changed in place from one expectation to the next, so each result depends on the
// fields set earlier in the same block.
TEST_F(PriceToolRulesTest, SubstitutionPriceTables)
{
    SubstitutionTerms t;
    t.groupFound = true;
    t.index = 10;
    t.locality = true;
    t.localityIndex = 5;
    t.vlVenda = 100;
    t.prVendaE = 90;
    t.areaItem = true;
    t.area = 2;
    t.roomScope = true;
    // Room scope: the price is 100 plus 5 % of locality, 105, and the increment is 10 x (100 + 5)
    // x 2 / 100 = 21. The 90 in prVendaE plays no part, as specialTable is not set.
    SubstitutionPrice p = substitutionPrice(t);
    EXPECT_EQ(p.price, Money(105));
    EXPECT_EQ(p.increment, Money(21));
    t.roomScope = false;
    p = substitutionPrice(t);
    // Over the whole document the price stays at 100, yet the increment is still worked out on
    // 105.
    EXPECT_EQ(p.price, Money(100));
    EXPECT_EQ(p.increment, Money(21));
    // Only the room scope keeps the increment to "M2" rows: over the whole
    // document an "ML" row with measures gets idx x (base + loc) x area / 100
    // and a "UN" row without any gets 0, whatever it had.
    t.areaItem = false;
    EXPECT_EQ(substitutionPrice(t).increment, Money(21));
    t.area = 0;
    EXPECT_EQ(substitutionPrice(t).increment, Money(0));
    t.roomScope = true;
    // An absent increment is not the same as Money(0): here there is no amount at all, while the
    // line before gave an explicit zero.
    EXPECT_FALSE(substitutionPrice(t).increment);

    // "ML", width in the price (CONTROLE1 17).
    SubstitutionTerms ml;
    ml.groupFound = true;
    ml.indSer = true;
    ml.index = 40;
    ml.groupUnit = QStringLiteral("ML");
    ml.widthInML = true;
    ml.width = 0.04;
    ml.vlVenda = 500;
    // With the width in the price the result is 500 x 0.04 = 20, and the index of 40 does not show
    // in it. With the flag off it is 500 x 40 / 100 = 200, and the width has no effect.
    EXPECT_EQ(substitutionPrice(ml).price, Money(20));
    ml.widthInML = false;
    EXPECT_EQ(substitutionPrice(ml).price, Money(200));

    // No service group: no index and no amount of another group's.
    SubstitutionTerms lost;
    lost.vlVenda = 100;
    lost.addition = 7;
    lost.index = 10;
    // groupFound is false, so the index of 10 is ignored and the price stays at 100 instead of
    // 110; the addition of 7 does not come back as an increment either.
    EXPECT_EQ(substitutionPrice(lost).price, Money(100));
    EXPECT_FALSE(substitutionPrice(lost).increment);

    // Room scope, IND_SER "1", "M2", no locality, "X" on the special table:
    // the plain sale price.
    SubstitutionTerms x;
    x.roomScope = true;
    x.groupFound = true;
    x.indSer = true;
    x.index = 10;
    x.groupUnit = QStringLiteral("M2");
    x.productX = true;
    x.specialTable = true;
    x.vlVenda = 100;
    x.prVendaE = 80;
    EXPECT_EQ(substitutionPrice(x).price, Money(100));
    x.productX = false;
    EXPECT_EQ(substitutionPrice(x).price, Money(88));  // base 80 + 10 %
}

TEST_F(PriceToolRulesTest, SubstitutionReplacesTheMaterialAndPricesResaleAsTheSave)
{
    // The new product and the service group must exist before apply() runs: the price of 100 and
    // cost of 40 come from PRODUTOS, and the index of 10 from SERVICO, reached through the item's
    // ITEM_SERV of 3.
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 20}, {"LINHA", "1"}, {"VL_VENDA", 100.0}, {"CUSTO", 40.0}});
    insert(QStringLiteral("SERVICO"),
           {{"CODIGO", 3}, {"DESCRICAO", "BANCADA"}, {"UM", "M2"}, {"INDICE", 10.0}, {"BNTO", 0.0}});
    const int kitchen = item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("12"),
                             {{"LINHA", "1"},
                              {"DESCRICAO", "BANCADA, GRANITO CINZA"},
                              {"ITEM_SERV", 3},
                              {"UM", "M2"},
                              {"QTDE", 1.0},
                              {"COMPRIMENTO", 2.0},
                              {"LARGURA", 1.0},
                              {"TOTAL_PRAZO", 9.0},
                              {"TOTAL_VISTA", 1.0}});
    const int resale =
        item(kSeller, QStringLiteral("SALA"), QStringLiteral("12"),
             {{"LINHA", "2"}, {"DESCRICAO", "CUBA"}, {"QTDE", 2.0}, {"TOTAL_PRAZO", 3.0}, {"TOTAL_VISTA", 1.0}});
    // Begins with the code being replaced but is not equal to it; it must keep "12a" and stay out
    // of the count of 2 below.
    const int caseDiffers = item(kSeller, QStringLiteral("SALA"), QStringLiteral("12a"), {{"LINHA", "1"}});

    SubstitutionSettings s;
    s.localityFreight = true;
    s.localityIndex = 5;
    const MaterialSubstitution tool(db(), kSeller);
    // A code not in the catalogue changes nothing.
    EXPECT_EQ(
        tool.apply({QStringLiteral("12"), QStringLiteral("77"), QStringLiteral("X"), std::nullopt, false}, s).rows, 0);
    EXPECT_EQ(tool.apply({QStringLiteral("12"), QString(), QStringLiteral("X"), std::nullopt, false}, s).rows, 0);

    const ToolOutcome out = tool.apply(
        {QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("RUDEROR BRANCO"), std::nullopt, false}, s);
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(column(kitchen, QStringLiteral("COD_PRODUTO")).toString(), QStringLiteral("20"));
    EXPECT_EQ(column(kitchen, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("BANCADA, RUDEROR BRANCO"));
    EXPECT_DOUBLE_EQ(at(kitchen, "PRECO_UNIT"), 100);
    // The old increment of 9 is replaced, not added to: the measures 1 x 2 x 1 give an area of 2,
    // and 10 x 105 x 2 / 100 = 21.
    EXPECT_DOUBLE_EQ(at(kitchen, "TOTAL_PRAZO"), 21);
    EXPECT_DOUBLE_EQ(at(kitchen, "PR_CUSTO"), 40);
    EXPECT_DOUBLE_EQ(at(kitchen, "TOTAL_VISTA"), 1);  // the save prices it again
    // The resale item, which the save leaves alone, is priced here: 2 x 105 + 3.
    EXPECT_DOUBLE_EQ(at(resale, "PRECO_UNIT"), 105);
    EXPECT_DOUBLE_EQ(at(resale, "TOTAL_VISTA"), 213);
    EXPECT_EQ(column(caseDiffers, QStringLiteral("COD_PRODUTO")).toString(), QStringLiteral("12a"));

    // Room scope with "Zerar Adicinais".
    const int again = item(kSeller, QStringLiteral("BANHO"), QStringLiteral("20"),
                           {{"LINHA", "1"}, {"DESCRICAO", "SOLEIRA"}, {"TOTAL_PRAZO", 4.0}});
    EXPECT_EQ(
        tool.apply({QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("NOVO"), QStringLiteral("BANHO"), true},
                   s)
            .rows,
        1);
    EXPECT_DOUBLE_EQ(at(again, "TOTAL_PRAZO"), 0);
    EXPECT_EQ(column(again, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("NOVO"));
}

}  // namespace
