/*
 * Drives the receivables list and the step from it to the collection screen, called "Baixa". Rows
 * are put into CONTASR, the form is shown and its handlers are called directly, then the tests
 * read the form's dataset, which holds the result of the last search. The statement builder and
 * the refusal rules are also tested without the form. The collection screen is reached through a
 * callback in the context, so most tests replace it with a lambda and one uses the real opener.
 */
#include "finance/lists/ReceberSearch.h"
#include "finance/lists/untReceber.h"

#include "finance/receivables/OpenRecebimento.h"
#include "finance/receivables/U_Recebimento.h"
#include "registers/pattern/RegisterContext.h"

#include "ui_U_Recebimento.h"
#include "ui_untReceber.h"

#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <functional>

using namespace finance::lists;

namespace {

// With seven days to each side, the opening search runs from 13 to 27 May, both ends included.
const QDate kListToday(2024, 5, 20);

class ReceberListTest : public testsupport::DbTest {
protected:
    // The paid amount is always 0 here, and the last two columns are null unless a test fills
    // them.
    void row(int codigo, int venda, const QString& cliente, const QDate& venc, double pa, const char* tipo,
             const QVariant& hist = QStringLiteral("0"), const QVariant& ieB = {}, const QVariant& ieD = {})
    {
        exec(QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, CLIENTE, DTVEN, VALOR_PA, VALOR_PG, TIPO, "
                            "HIST_PGTO, IE_B, IE_D) values (:c, :v, :n, :d, :pa, 0, :t, :h, :b, :e)"),
             {{"c", codigo},
              {"v", venda},
              {"n", cliente},
              {"d", venc},
              {"pa", pa},
              {"t", QString::fromLatin1(tipo)},
              {"h", hist},
              {"b", ieB},
              {"e", ieD}});
    }
    // Walks the dataset to its end and so loses the current row; a test that cares about the
    // position must read it before calling this. The codes keep the dataset's order.
    static QList<int> codes(kit::db::DataSet& ds)
    {
        QList<int> out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(QStringLiteral("CODIGO")).asInt();
        return out;
    }
};

// The expected lists follow the due date, not the order of insertion: 1 on 13 May, 4 on the 20th,
// 5 on the 21st and 2 on the 27th.
TEST_F(ReceberListTest, OpensOnTheFortnightAroundTodayAndFiltersByStateAndValue)
{
    row(1, 10, "ANA", kListToday.addDays(-7), 100, "0");
    row(2, 10, "ANA", kListToday.addDays(7), 250, "2");
    row(3, 11, "BIA", kListToday.addDays(-8), 100, "0");  // outside
    row(4, 12, "CAIO", kListToday, 300, "1");             // down payment: only under "Todas"
    row(5, 13, "DANI", kListToday.addDays(1), 900, "3");  // cash order: only under "Todas"

    TfrmReceber form(db(), ReceberContext{kListToday});
    form.FormShow();
    EXPECT_EQ(codes(form.qrReceber), (QList<int>{1, 4, 5, 2}));

    form.ui->rbAbertas->setChecked(true);
    form.btnPesquisarClick();
    EXPECT_EQ(codes(form.qrReceber), (QList<int>{1}));

    // Both limits count as inside: 250 and 300 stay, 100 and 900 drop out.
    form.ui->rbTodas->setChecked(true);
    form.ui->edtValorIni->setText(QStringLiteral("200"));
    form.ui->edtValorFim->setText(QStringLiteral("300"));
    form.btnPesquisarClick();
    EXPECT_EQ(codes(form.qrReceber), (QList<int>{4, 2}));

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(kValorFinalMenor);
    // 301 is above the final value of 300, so the search must warn instead of running with an
    // empty range.
    form.ui->edtValorIni->setText(QStringLiteral("301"));
    form.btnPesquisarClick();
}

// The quote in the name would end an SQL literal early if it were written into the statement. The
// text must not hold the name, and the statement run with its bound values must still find D'AVILA
// from the start of the name.
TEST_F(ReceberListTest, NameTypedIntoTheSearchIsBoundNotWritten)
{
    row(1, 10, "D'AVILA", kListToday, 100, "0");
    ReceberSearch s;
    s.nomeCliente = QStringLiteral("D'AV");
    s.dataIni = kListToday;
    s.dataFim = kListToday;
    const ReceberStatement st = receberStatement(s);
    EXPECT_FALSE(st.sql.contains(QLatin1String("D'AV")));
    kit::db::Transaction tr(db());
    kit::db::DataSet ds(tr);
    ds.setSql(st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        ds.bind(it.key(), it.value());
    ds.open();
    EXPECT_EQ(codes(ds), (QList<int>{1}));
}

// The order of refusal is no record, protested, no open cash day, document already printed. The
// cases overlap on purpose: a protested row without an open day is refused as protested, and a
// printed one without an open day is refused for the day.
TEST_F(ReceberListTest, BaixaRefusesInOrderThenOpensTheCollectionOnTheOrder)
{
    struct Case {
        std::optional<BaixaRow> row;
        BaixaRules rules;
        QString refusal;
    };
    const BaixaRow open{"0", "", ""};
    const BaixaRow protestedPrinted{"3", "1", ""};
    const BaixaRow printed{"0", "", "1"};
    const Case cases[] = {
        {std::nullopt, {true, false, true}, kBaixaSemRegistro},
        {protestedPrinted, {true, false, true}, kBaixaProtestado},
        {printed, {true, false, true}, kBaixaSemCaixa},
        {printed, {true, true, true}, kBaixaDocumentoEmitido},
        {printed, {false, false, false}, QString()},  // the printed test only for holders of the right
        {open, {true, true, true}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(baixaRefusal(c.row, c.rules), c.refusal);

    row(1, 77, "ANA", kListToday, 100, "0");
    exec(QStringLiteral("insert into CA_CAIXA (CODIGO, DTABE) values (1, :d)"), {{"d", kListToday}});
    int opened = 0;
    // The callback notes the order it is given: 77 comes from C_VENDA, while the row's own code is
    // 1.
    ReceberContext ctx{kListToday, true, true, [&opened](QWidget*, int order) { opened = order; }};
    TfrmReceber form(db(), ctx);
    form.FormShow();
    form.btnBaixarClick();
    EXPECT_EQ(opened, 77);

    exec(QStringLiteral("update CA_CAIXA set DTFEC = :d"), {{"d", kListToday}});
    // Back to 0, or the 77 of the first click would hide whether the refused click called the
    // collection.
    opened = 0;
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(kBaixaSemCaixa);
    form.btnBaixarClick();
    EXPECT_EQ(opened, 0);
}

// After "Baixa" the list is the last search as it was run, whatever the boxes
// hold since, showing what the collection screen received, and stands on the
// instalment received.
TEST_F(ReceberListTest, AfterBaixaTheListIsTheLastSearchOnTheInstalmentReceived)
{
    row(1, 77, "ANA", kListToday.addDays(-2), 100, "0");
    row(2, 78, "BIA", kListToday.addDays(3), 200, "0");
    row(3, 79, "CAIO", kListToday.addDays(30), 300, "0");  // after the fortnight
    // Plays the collection screen by paying the order in full, which gives the list something new
    // to show when it is read again.
    ReceberContext ctx{
        kListToday, false, false, [this](QWidget*, int order) {
            exec(QStringLiteral("update CONTASR set VALOR_PG = VALOR_PA where C_VENDA = :v"), {{"v", order}});
        }};
    testsupport::ScriptedPromptsGuard prompts;
    // Each entry changes a box without searching. Were the boxes read again, the later end date
    // would let in row 3, due on 19 June, and "abc" would give no value to search by.
    const std::function<void(TfrmReceber&)> typedOver[] = {
        [](TfrmReceber& f) { f.ui->edtDataFim->setDate(kListToday.addDays(60)); },
        [](TfrmReceber& f) { f.ui->edtValorIni->setText(QStringLiteral("abc")); },  // no number
    };
    for (const auto& typeOver : typedOver) {
        // The pass before left order 78 paid, so the amounts go back to 0.
        exec(QStringLiteral("update CONTASR set VALOR_PG = 0"));
        TfrmReceber form(db(), ctx);
        form.FormShow();
        ASSERT_EQ(codes(form.qrReceber), (QList<int>{1, 2}));
        // Standing on the second row matters: a list that merely went back to its top would show
        // 1.
        ASSERT_TRUE(form.qrReceber.locate(QStringLiteral("CODIGO"), 2));
        typeOver(form);
        form.btnBaixarClick();
        EXPECT_EQ(form.qrReceber.field(QStringLiteral("CODIGO")).asInt(), 2);
        EXPECT_EQ(form.qrReceber.field(QStringLiteral("VALOR_PG")).money(), kit::text::Money(200));
        EXPECT_EQ(codes(form.qrReceber), (QList<int>{1, 2}));
    }
}

// Uses the real opener, which needs a context provider for the database and the user. The provider
// is global, so the former one is put back at the end.
TEST_F(ReceberListTest, BaixaTakesTheOrderToTheCollectionScreen)
{
    row(1, 77, "ANA", kListToday, 100, "0");
    registers::Context rc;
    rc.db = &db();
    rc.userCode = QStringLiteral("00001");
    const auto previous = registers::setContextProvider([rc] { return rc; });
    ReceberContext ctx{kListToday, false, false, &finance::receivables::openRecebimento};
    TfrmReceber form(db(), ctx);
    form.FormShow();
    testsupport::ScriptedModalsGuard forms;
    QString order;
    // Copies the order out while the screen exists, then rejects it so that the click can return.
    forms->expect(QStringLiteral("TF_Recebimento"), [&order](QDialog& f) {
        order = static_cast<finance::receivables::TF_Recebimento&>(f).ui->Edit2->text();
        f.reject();
    });
    form.btnBaixarClick();
    EXPECT_EQ(order, "77");
    registers::setContextProvider(previous);
}

}  // namespace
