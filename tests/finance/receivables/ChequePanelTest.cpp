#include "ReceivablesFixture.h"

#include "finance/cheques/ChequeDestination.h"
#include "finance/cheques/ChequeRegister.h"
#include "finance/cheques/ScratchCheques.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

namespace financetest {

using namespace finance::receivables;
using finance::cheques::ScratchCheque;

using ChequePanelTest = ReceivablesTest;

TEST_F(ChequePanelTest, ChequesPayTheClientsOpenRowsInListOrder)
{
    order(12);
    const int a = instalment(12, 1, due1, "200", 1);
    const int b = instalment(12, 2, due1.addMonths(1), "200", 1);
    const int c = instalment(12, 3, due1.addMonths(2), "200", 1);
    insert("CONTASR", {{"CODIGO", 90},
                       {"C_VENDA", 77},
                       {"C_CLIENTE", 2},
                       {"CLIENTE", "BIA"},
                       {"VALOR_PA", 50},
                       {"VALOR_PG", 0},
                       {"HIST_PGTO", "0"},
                       {"SEQU", 1},
                       {"TIPO", "0"}});
    ScratchCheque ch;
    ch.client = 1;
    ch.banco = "341";
    ch.emitente = "ANA";
    ch.documento = "10";
    ch.valor = Money(300);
    ch.dtven = QDate(2027, 1, 15);
    finance::cheques::addScratchCheque(db(), 7, ch);
    ch.documento = "11";
    ch.valor = Money(200);
    finance::cheques::addScratchCheque(db(), 7, ch);
    ch.valor = Money(999);
    finance::cheques::addScratchCheque(db(), 8, ch);  // another user's

    Collection col(ctx);
    prompts->expectInformation(kSemConta);
    EXPECT_EQ(col.saveChequePanel({90, a, b, c}, 1, "", 7), Outcome::Refused);
    prompts->expectConfirm(kConfirmaCheques, false);
    EXPECT_EQ(col.saveChequePanel({90, a, b, c}, 1, "CX", 7), Outcome::Refused);
    EXPECT_EQ(count("CHEQUES"), 0);

    prompts->expectConfirm(kConfirmaCheques, true);
    EXPECT_EQ(col.saveChequePanel({90, a, b, c}, 1, "CX", 7), Outcome::Done);
    EXPECT_EQ(field(a, "HIST_PGTO"), "1");
    EXPECT_EQ(field(b, "HIST_PGTO"), "1");
    EXPECT_EQ(field(c, "HIST_PGTO"), "0");
    EXPECT_EQ(paid(c), Money(100));
    EXPECT_EQ(paid(90), Money(0));  // another client's row stays
    // The panel leaves each row's kind as it was.
    EXPECT_EQ(field(a, "TIPO"), "0");
    EXPECT_EQ(field(c, "TIPO"), "0");
    EXPECT_EQ(released(12, 1), 2);
    EXPECT_EQ(released(12, 3), 0);
    EXPECT_EQ(count("CHEQUES"), 2);
    EXPECT_EQ(
        count("CAIXA", "DTLAN = '2027-01-15' and HIST = 'Recebimento do Ch. 10 - ANA' and HIST1 = 'PEDIDO Nº 12- ANA'"),
        1);
    EXPECT_EQ(count("LANCRE", "HIST1 = 'Recebimento do Ch. 11 - ANA' and CREDI = 200"), 1);
    EXPECT_EQ(saldo().toDouble(), 500.0);
}

// A cheque of nothing or a negative one is never registered nor posted:
// the save is refused whole.
TEST_F(ChequePanelTest, AChequeNotAboveZeroIsRefusedWhole)
{
    order(12);
    const int a = instalment(12, 1, due1, "200", 1);
    for (const char* bad : {"0", "-50"}) {
        SCOPED_TRACE(bad);
        finance::cheques::clearScratchCheques(db(), 7);
        ScratchCheque ch;
        ch.client = 1;
        ch.documento = "10";
        ch.valor = Money(200);
        ch.dtven = QDate(2027, 1, 15);
        finance::cheques::addScratchCheque(db(), 7, ch);
        ch.documento = "11";
        ch.valor = Money::parse(bad).value();
        finance::cheques::addScratchCheque(db(), 7, ch);
        prompts->expectConfirm(kConfirmaCheques, true).expectInformation(kChequeSemValor);
        EXPECT_EQ(Collection(ctx).saveChequePanel({a}, 1, "CX", 7), Outcome::Refused);
        EXPECT_EQ(paid(a), Money(0));
        EXPECT_EQ(count("CHEQUES") + count("CAIXA") + count("LANCRE"), 0);
    }
}

// A cheque the panel posted stands in the cash book as received: no
// register window deletes it or alters its value or number under that
// receipt, also for a cheque saved before its cash-book row was kept with it.
TEST_F(ChequePanelTest, ACheckPostedByThePanelIsKeptByTheRegister)
{
    order(12);
    const int a = instalment(12, 1, due1, "300", 1);
    ScratchCheque ch;
    ch.client = 1;
    ch.banco = "341";
    ch.emitente = "ANA";
    ch.documento = "123";
    ch.valor = Money(300);
    ch.dtven = QDate(2027, 1, 15);
    finance::cheques::addScratchCheque(db(), 7, ch);
    prompts->expectConfirm(kConfirmaCheques, true);
    ASSERT_EQ(Collection(ctx).saveChequePanel({a}, 1, "CX", 7), Outcome::Done);
    const int codigo = scalar("select CODIGO from CHEQUES").toInt();

    for (const bool keyKept : {true, false}) {
        SCOPED_TRACE(keyKept ? "key kept" : "saved before the key was kept");
        if (!keyKept)
            exec("update CHEQUES set CODCAIXA = null");
        prompts->expectInformation(finance::cheques::kChequeNaoExclui);
        EXPECT_FALSE(finance::cheques::deleteCheque(ctx, codigo));
        EXPECT_EQ(count("CHEQUES"), 1);
        kit::db::Transaction tr(db());
        const finance::cheques::ChequeFigures stored = finance::cheques::storedFigures(tr, codigo);
        EXPECT_TRUE(finance::cheques::keptFiguresChanged(tr, codigo, stored, {Money(3000), "123"}));
        EXPECT_TRUE(finance::cheques::keptFiguresChanged(tr, codigo, stored, {Money(300), "124"}));
    }
}

// Giving back what the panel's cheques paid gives a cheque back only whole:
// a cheque leaves the register (the client takes it back) when one reversal
// gives back all it paid, while it is in hand. A part given back goes back
// as money out of the account, and the cheque it came from is then the
// shop's, paid for with that money: it stays in hand, also once it pays
// nothing more. Whatever the road, the cheques one reversal hands back are
// never worth more than it gives back. Cheques of 300,00 and 200,00 over
// three instalments of 200,00: the first pays the first instalment and half
// the second, the other the rest; each is given back in parts.
TEST_F(ChequePanelTest, ReversalsGiveBackTheChequesThatPaidNothingMore)
{
    order(12);
    const int a = instalment(12, 1, due1, "200", 1);
    const int b = instalment(12, 2, due1.addMonths(1), "200", 1);
    const int c = instalment(12, 3, due1.addMonths(2), "200", 1);
    ScratchCheque ch;
    ch.client = 1;
    ch.banco = "341";
    ch.emitente = "ANA";
    ch.dtven = QDate(2027, 1, 15);
    for (const auto& [doc, valor] : {std::pair{"10", 300}, std::pair{"11", 200}}) {
        ch.documento = QString::fromLatin1(doc);
        ch.valor = Money(valor);
        finance::cheques::addScratchCheque(db(), 7, ch);
    }
    prompts->expectConfirm(kConfirmaCheques, true);
    ASSERT_EQ(Collection(ctx).saveChequePanel({a, b, c}, 1, "CX", 7), Outcome::Done);
    ASSERT_EQ(count("CHEQUES"), 2);
    const auto inHand = [&] {
        QStringList docs;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select DOCUMENTO from CHEQUES where BX is null and PRED is null "
                                            "order by DOCUMENTO"));
        for (q.open(); !q.eof(); q.next())
            docs << q.field(0).asString();
        return docs.join(u' ');
    };
    const struct {
        int instalment;
        int amount;
        const char* inHand;
    } steps[] = {
        {a, 200, "10 11"},  // cheque 10 still pays half the second instalment
        {b, 50, "10 11"},   // what cheque 11 paid of it goes back first
        {b, 150, "10 11"},  // cheque 10 pays nothing more: 200,00 of it went back as money
        {c, 100, "10 11"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(QStringLiteral("estorno de %1 da parcela %2").arg(s.amount).arg(s.instalment).toStdString());
        const Money before = money("select coalesce(sum(VALOR), 0) from CHEQUES");
        prompts->expectConfirm(kConfirmaEstorno, true);
        ASSERT_EQ(Collection(ctx).reverse(s.instalment, QDate(2026, 12, 15), Money(s.amount), "CX"), Outcome::Done);
        EXPECT_EQ(inHand(), QString::fromLatin1(s.inHand));
        EXPECT_LE(before - money("select coalesce(sum(VALOR), 0) from CHEQUES"), Money(s.amount));
    }
    EXPECT_EQ(paid(a) + paid(b) + paid(c), Money());
    EXPECT_EQ(saldo().toDouble(), 0.0);

    // Saved again and the cheque deposited: the reversal gives the money
    // back and the cheque stays where it went.
    ch.documento = QStringLiteral("12");
    ch.valor = Money(200);
    finance::cheques::addScratchCheque(db(), 7, ch);
    prompts->expectConfirm(kConfirmaCheques, true);
    ASSERT_EQ(Collection(ctx).saveChequePanel({a}, 1, "CX", 7), Outcome::Done);
    exec("update CHEQUES set BX = '1', DTBX = '2026-12-16' where DOCUMENTO = '12'");
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(Collection(ctx).reverse(a, QDate(2026, 12, 17), Money(200), "CX"), Outcome::Done);
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '12' and BX = '1'"), 1);
    // and its write-off is not undone into hand: its money went back
    prompts->expectInformation(finance::cheques::kChequeDevolvido);
    EXPECT_FALSE(finance::cheques::toggleWriteOff(
        ctx, scalar("select CODIGO from CHEQUES where DOCUMENTO = '12'").toInt(), QDate(2026, 12, 18)));
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '12' and BX = '1'"), 1);
}

// The roads of a reversal over the panel's cheques, each on its own order:
// what stays in hand at the end, and at every reversal the cheques handed
// back are worth no more than what it takes out of the account. A cheque
// leaves only the account it came into (CX): a reversal taken from the bank
// pays the client out of the bank, and the cheque stays in the cash drawer,
// the shop's. Each account ends holding what its drawer holds, and no cheque
// left in hand is taken for one whose receipt went back.
TEST_F(ChequePanelTest, AChequeGoesBackToTheClientOnlyWhole)
{
    insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "002"}, {"DESCRI", "BANCO"}, {"TITUL", "LOJA"}, {"RECUR", "GERAL"}});
    const struct {
        const char* road;
        std::vector<int> cheques;                    // their values, saved in this order
        std::vector<int> instalments;                // their values
        std::vector<std::pair<int, int>> reversals;  // (instalment, amount)
        const char* inHand;                          // at the end
        const char* conta = "CX";                    // the reversals' account
    } roads[] = {
        {"um cheque estornado de uma vez", {500}, {500}, {{0, 500}}, ""},
        {"dois cheques numa parcela, de uma vez", {300, 200}, {500}, {{0, 500}}, ""},
        {"um cheque estornado em duas vezes", {500}, {500}, {{0, 200}, {0, 300}}, "1"},
        {"um cheque em duas parcelas", {300}, {200, 100}, {{0, 200}, {1, 100}}, "1"},
        {"parte estornada, depois o cheque inteiro de outra parcela", {300, 200}, {300, 200}, {{1, 50}, {0, 300}}, "2"},
        {"um cheque estornado de uma vez, pelo banco", {500}, {500}, {{0, 500}}, "1", "BB"},
        {"dois cheques numa parcela, pelo banco", {300, 200}, {500}, {{0, 500}}, "1 2", "BB"},
    };
    Money bank;  // what the reversals took out of the bank
    int code = 30;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        ++code;
        order(code);
        QList<int> keys;
        for (std::size_t i = 0; i < r.instalments.size(); ++i)
            keys << instalment(code, int(i) + 1, due1.addMonths(int(i)), QString::number(r.instalments[i]));
        ScratchCheque ch;
        ch.client = 1;
        ch.emitente = "ANA";
        ch.dtven = QDate(2027, 1, 15);
        for (std::size_t i = 0; i < r.cheques.size(); ++i) {
            ch.documento = QStringLiteral("%1-%2").arg(code).arg(i + 1);
            ch.valor = Money(r.cheques[i]);
            finance::cheques::addScratchCheque(db(), 7, ch);
        }
        Money expected = Money::fromVariant(saldo());
        for (int v : r.cheques)
            expected += Money(v);
        prompts->expectConfirm(kConfirmaCheques, true);
        ASSERT_EQ(Collection(ctx).saveChequePanel(keys, 1, "CX", 7), Outcome::Done);
        const QString mine = QStringLiteral("DOCUMENTO starting with '%1-'").arg(code);
        for (const auto& [which, amount] : r.reversals) {
            const Money before = money("select coalesce(sum(VALOR), 0) from CHEQUES where " + mine);
            prompts->expectConfirm(kConfirmaEstorno, true);
            ASSERT_EQ(Collection(ctx).reverse(keys.at(which), QDate(2026, 12, 15), Money(amount), r.conta),
                      Outcome::Done);
            EXPECT_LE(before - money("select coalesce(sum(VALOR), 0) from CHEQUES where " + mine), Money(amount))
                << "estorno de " << amount;
            (QLatin1String(r.conta) == u"CX" ? expected : bank) -= Money(amount);
        }
        QStringList left;
        kit::db::Transaction tr(db());
        kit::db::Query q(
            tr, "select DOCUMENTO from CHEQUES where BX is null and PRED is null and " + mine + " order by DOCUMENTO");
        for (q.open(); !q.eof(); q.next())
            left << q.field(0).asString().mid(QString::number(code).size() + 1);
        EXPECT_EQ(left.join(u' '), QString::fromLatin1(r.inHand));
        EXPECT_EQ(Money::fromVariant(saldo()), expected);
        EXPECT_EQ(Money::fromVariant(saldo("BB")), bank);
        // Every cheque left in hand is the cash drawer's own: none is left
        // linked, at nothing, as if its receipt had gone back with it.
        EXPECT_EQ(count("CHEQUES c",
                        "c.BX is null and c.PRED is null and exists (select 1 from RECEBECHEQUE x "
                        "where x.CODCHEQUE = c.CODIGO) and not exists (select 1 from RECEBECHEQUE x "
                        "where x.CODCHEQUE = c.CODIGO and x.VALOR > 0)"),
                  0);
    }
}

using ChequePanelTwoSeats = ReceivablesTest;

// One login on two seats: the cheques typed are saved once, whichever seat
// saves them; the other seat's "Gravar" finds none left to record or pay.
TEST_F(ChequePanelTwoSeats, TheSameChequesSavedFromTwoSeatsAreRecordedOnce)
{
    order(12);
    const int a = instalment(12, 1, due1, "500", 1);
    const int b = instalment(12, 2, due1.addMonths(1), "500", 1);
    ScratchCheque ch;
    ch.client = 1;
    ch.banco = "341";
    ch.emitente = "ANA";
    ch.documento = "10";
    ch.valor = Money(500);
    ch.dtven = QDate(2027, 1, 15);
    finance::cheques::addScratchCheque(db(), 7, ch);
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();

    prompts->expectConfirm(kConfirmaCheques, true);
    EXPECT_EQ(Collection(ctx).saveChequePanel({a, b}, 1, "CX", 7), Outcome::Done);
    prompts->expectConfirm(kConfirmaCheques, true);
    Collection(second).saveChequePanel({a, b}, 1, "CX", 7);
    EXPECT_EQ(field(a, "HIST_PGTO"), "1");
    EXPECT_EQ(paid(b), Money(0));
    EXPECT_EQ(count("CHEQUES"), 1);
    EXPECT_EQ(count("CAIXA"), 1);
    EXPECT_EQ(saldo().toDouble(), 500.0);
}

// A cheque of 300,00 pays two instalments (200,00 and 100,00) and each is
// given back on its own seat. While the other seat is in the middle of
// giving back its part of the cheque, this seat's reversal of the other
// instalment is told and leaves everything as it was: done at once, each
// would read the other's part as still paid and leave the cheque in hand
// linked at nothing, taken by "Destinação e Baixa" for a cheque whose
// receipt went back, so a deposit of it could not be undone. One after the
// other the cheque ends in hand, the shop's, unlinked, and its deposit is
// undone like any other's.
TEST_F(ChequePanelTwoSeats, TheTwoReversalsOfAChequesInstalmentsGiveItBackOnce)
{
    order(12);
    const int a = instalment(12, 1, due1, "200", 1);
    const int b = instalment(12, 2, due1.addMonths(1), "100", 1);
    ScratchCheque ch;
    ch.client = 1;
    ch.emitente = "ANA";
    ch.documento = "10";
    ch.valor = Money(300);
    ch.dtven = QDate(2027, 1, 15);
    finance::cheques::addScratchCheque(db(), 7, ch);
    prompts->expectConfirm(kConfirmaCheques, true);
    ASSERT_EQ(Collection(ctx).saveChequePanel({a, b}, 1, "CX", 7), Outcome::Done);
    const int cheque = scalar("select CODIGO from CHEQUES").toInt();
    db().setLockTimeout(1);
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();
    {
        // the other seat giving back its instalment's part of the cheque
        kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
        kit::db::execute(seat, QStringLiteral("update CHEQUES set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), cheque}});
        kit::db::execute(seat,
                         QStringLiteral("update RECEBECHEQUE set VALOR = 0 where CODCHEQUE = :c and CODPARCELA = :b"),
                         {{QStringLiteral("c"), cheque}, {QStringLiteral("b"), b}});
        prompts->expectConfirm(kConfirmaEstorno, true)
            .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
        EXPECT_EQ(Collection(ctx).reverse(a, QDate(2026, 12, 15), Money(200), "CX"), Outcome::Failed);
        seat.rollback();
    }
    EXPECT_EQ(paid(a), Money(200));
    EXPECT_EQ(saldo().toDouble(), 300.0);

    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(Collection(ctx).reverse(a, QDate(2026, 12, 15), Money(200), "CX"), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(Collection(second).reverse(b, QDate(2026, 12, 15), Money(100), "CX"), Outcome::Done);
    EXPECT_EQ(count("CHEQUES", "BX is null and PRED is null"), 1);
    EXPECT_EQ(count("RECEBECHEQUE"), 0);
    EXPECT_EQ(saldo().toDouble(), 0.0);
    ASSERT_TRUE(finance::cheques::toggleWriteOff(ctx, cheque, QDate(2026, 12, 16)));
    prompts->expectConfirm(finance::cheques::kConfirmaExtorno, true);
    EXPECT_TRUE(finance::cheques::toggleWriteOff(ctx, cheque, QDate(2026, 12, 17)));
    EXPECT_EQ(count("CHEQUES", "BX is null"), 1);
}

}  // namespace financetest
