// The stone of a sale delivered by a delivery order made from its service
// order (one piece of two, 1,75 of 3,5 m²) before or after that O.S. is
// authorised, with the switch that sends the stock to the authorisation
// (CONTROLE1 11) turned between the user's steps: each m² sold stays held
// by one row while the sale stands (the order's item, the O.S. item or the
// delivery line), and the cancel gives the stock back whole.
#include "SalesSaveFixture.h"

#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsVersion.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/romaneio/RomaneioSearch.h"
#include "sales/consult/ConsultActions.h"
#include "sales/save/StockMovement.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"

#include <vector>

using namespace sales;
using namespace sales::save;
using namespace salessavetest;
namespace os = operations::serviceorders;

namespace {

// The user's steps.
enum class Do {
    SwitchOn,   // CONTROLE1 11 turned on
    SwitchOff,  // and off
    LossOn,     // CONTROLE 49: the stock lowered with the stone's loss (10 %)
    Sell,       // the budget saved, then made an order
    Authorise,  // "Autorizado" on document `doc`
    StepBack,   // "Retornar O.S. Autorizada p/ Liberada" on `doc`
    Alter,      // "Gravar" of the authorised O.S. `doc` in its editor
    Return,     // "Retornar Pedido para Orçamento"
    SellAgain,  // the budget saved as an order again
    Cancel,     // the cancel with "Atualizar o Saldo de Estoque"
    OutOfUse,   // "Desativar" on the product sold (its kind becomes "5")
    AsStone,    // "Ativar" on it as "Materia Prima" (its kind becomes "1")
    AsResale,   // "Ativar" on it as "Produto Revenda" (its kind becomes "2")
    Unkept,     // O.S. `doc`'s item as authorised before it kept what it took
    Exchange,   // "Alterar Pedido": the item exchanged for stone `doc` (the budget opened shows it)
    Install,    // "Gerar Ordem de Instalação" from O.S. A and "Gravar": installation order `doc`, conferred
    Deliver,    // the romaneio search's "Informar a Data da Entrega" on `doc`
    Undeliver,  // and on delivered `doc`, answered "Estornar"
};

struct RoadStep {
    Do what;
    int doc = 0;
    double stone = -1;  // the stone's stock after the step (-1: not checked)
    double other = -1;  // the other stone's (11)
};

class DeliveryOrderHoldTest : public SalesSaveTest {
protected:
    static constexpr int kOsA = 40, kOsB = 41, kDelivery = 50, kSecondDelivery = 51;
    static constexpr int kEditor = 8;  // the O.S. editor's user (own scratch rows)
    static constexpr int kOtherStone = 11;
    static constexpr int kInstallation = 60;
    static constexpr int kLabour = 12;  // the installation labour of the stone's service group

    void SetUp() override
    {
        SalesSaveTest::SetUp();
        product(kOtherStone, "1", "GRANITO BRANCO", "M2", 400, 3);
        product(kLabour, "4", "INSTALACAO DE PIA", "M2", 50, 0);
    }

    void switchesNow(bool atAuthorisation)
    {
        const auto controle = withLoss_ ? std::initializer_list<int>{30, 49} : std::initializer_list<int>{30};
        switches(controle, atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    }
    double stone() { return money("select SALDO_M2 from PRODUTOS where CODIGO = 10"); }

    // An O.S. of `order` carrying 2 pieces, 3,5 m² of the stone, conferred.
    void serviceOrder(int codigo, int order, int seq)
    {
        insert("MOVENTREGA", {{"CODIGO", codigo},
                              {"TIPO", "1"},
                              {"N_VENDA", order},
                              {"SEQUENCIA", seq},
                              {"LIBERA", "1"},
                              {"CODCLI", "1"},
                              {"NOMCLI", "ANA"},
                              {"VENDEDOR", "PEDRO"}});
        insert("MOVENTREGA1", {{"I_VENDAS", codigo * 10},
                               {"N_VENDAS", codigo},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"AMBIENTE", "COZINHA"},
                               {"QTDE", 2},
                               {"QTDE_M2", 3.5},
                               {"LIQUIDACAO", "P"},
                               {"QTDE_E", 1},
                               {"QTDE_M2_E", 1.75}});
    }
    // A delivery order of one of O.S. A's two pieces, conferred.
    void deliveryOrder(int order, int codigo = kDelivery)
    {
        insert("MOVENTREGA",
               {{"CODIGO", codigo}, {"TIPO", "2"}, {"N_VENDA", order}, {"SEQUENCIA", codigo - 47}, {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", codigo * 10},
                               {"N_VENDAS", codigo},
                               {"TIPO", "2"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"AMBIENTE", "COZINHA"},
                               {"QTDE", 2},
                               {"QTDE_M2", 3.5},
                               {"LIQUIDACAO", "E"},
                               {"QTDE_E", 1},
                               {"QTDE_M2_E", 1.75},
                               {"ITEM_OS", kOsA * 10}});
    }

    // An installation order of O.S. A as its editor's save writes it: the
    // item turned into the labour of its service group (by its m²), kept
    // on its O.S. item.
    void installationOrder(int order, int codigo)
    {
        exec("update MOVENTREGA set TIPO_V = '2' where CODIGO = :c", {{"c", kOsA}});
        insert("MOVENTREGA", {{"CODIGO", codigo},
                              {"TIPO", "1"},
                              {"TIPO_V", "1"},
                              {"N_VENDA", order},
                              {"SEQUENCIA", 1},
                              {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", codigo * 10},
                               {"N_VENDAS", codigo},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "4"},
                               {"COD_PRODUTO", QString::number(kLabour)},
                               {"AMBIENTE", "COZINHA"},
                               {"QTDE", 3.5},
                               {"QTDE_M2", 0},
                               {"COD_ENT", 99999},
                               {"ITEM_OS", kOsA * 10}});
    }

    // "Gravar" of the O.S. loaded in its editor, nothing changed.
    void alter(int codigo)
    {
        exec("delete from X_MOVITEMP where USUARIO = :u", {{"u", kEditor}});
        kit::db::Transaction tr(db());
        const auto h = os::readOsHeader(tr, codigo);
        ASSERT_TRUE(h);
        os::loadOsItems(tr, *h, kEditor);
        const os::OsVersion loaded = os::keepOsVersion(tr, *h);
        tr.commit();
        os::OsSaveInput in;
        in.codigo = codigo;
        in.mode = os::OsSaveMode::Alter;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = QStringLiteral("PEDRO");
        in.repCom = QStringLiteral("PEDRO");
        in.dateBox = QDate(2026, 12, 5);
        in.today = QDate(2026, 12, 5);
        in.when = QDateTime(QDate(2026, 12, 5), QTime(9, 0));
        in.user = kEditor;
        in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
        in.stockAtAuthorisation = ctx.controle1On(11);
        in.stockWithLoss = ctx.controleOn(49);
        in.version = loaded;
        ASSERT_TRUE(os::OsSave(db()).save(in).saved);
    }

    void run(int order, const RoadStep& s)
    {
        switch (s.what) {
        case Do::SwitchOn:
        case Do::SwitchOff: switchesNow(s.what == Do::SwitchOn); break;
        case Do::LossOn:
            withLoss_ = true;
            switchesNow(ctx.controle1On(11));
            break;
        case Do::Sell: break;
        case Do::Authorise:
            prompts->expectConfirm(os::kConfirmaAutorizacao, true);
            ASSERT_EQ(os::OsWorkflow(ctx).authorise(s.doc, QDate(2026, 12, 5)), os::WorkflowOutcome::Done);
            break;
        case Do::StepBack:
            prompts->expectConfirm(os::kConfirmaRetornoLiberado, true);
            ASSERT_EQ(os::OsWorkflow(ctx).backToConferred(s.doc), os::WorkflowOutcome::Done);
            break;
        case Do::Alter: alter(s.doc); break;
        case Do::Return: sales::consult::ConsultActions(ctx).returnToBudget(order); break;
        case Do::SellAgain:
            U_Vendas.VendaModo = QStringLiteral("2");
            ASSERT_TRUE(save(asOrder(budget(), order, true, grand_)).saved);
            break;
        case Do::Cancel: sales::consult::ConsultActions(ctx).cancelOrder(order, false, true); break;
        case Do::OutOfUse:
        case Do::AsStone:
        case Do::AsResale:
            exec("update PRODUTOS set LINHA = :k where CODIGO = :p", {{"k", s.what == Do::OutOfUse  ? "5"
                                                                            : s.what == Do::AsStone ? "1"
                                                                                                    : "2"},
                                                                      {"p", sold_}});
            break;
        case Do::Install: installationOrder(order, s.doc); break;
        case Do::Undeliver:
            prompts->expectConfirm(os::kEstornarEntrega, true);
            ASSERT_EQ(os::markRomaneioDelivery(db(), s.doc, QDate(2026, 12, 6)), os::DeliveryOutcome::Reversed);
            // The delivery order stays one; the others are to deliver again.
            EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = :c", {{"c", s.doc}}).toString(),
                      s.doc == kDelivery ? QStringLiteral("2") : QStringLiteral("1"));
            EXPECT_TRUE(scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = :c", {{"c", s.doc}}).isNull());
            break;
        case Do::Deliver:
            ASSERT_EQ(os::markRomaneioDelivery(db(), s.doc, QDate(2026, 12, 6)), os::DeliveryOutcome::Delivered);
            break;
        case Do::Unkept: exec("update MOVENTREGA1 set QTDE_BAIXA = null where N_VENDAS = :os", {{"os", s.doc}}); break;
        case Do::Exchange: {
            const int item = scalar("select min(I_VENDAS) from MOVIMENTO1 where N_VENDAS = :o", {{"o", order}}).toInt();
            sales::consult::ConsultActions(ctx).exchangeItem(order, {item, QString::number(s.doc), QString()});
            exec("update X_MOVITEMP set COD_PRODUTO = :p where USUARIO = 7", {{"p", QString::number(s.doc)}});
            break;
        }
        }
    }

    Money grand_;
    bool withLoss_ = false;
    int sold_ = kGranito;  // the product the sale's item carries
};

TEST_F(DeliveryOrderHoldTest, EachSoldSquareMetreIsHeldOnceOnEveryRoad)
{
    struct Case {
        const char* road;
        bool twoServiceOrders;  // items of 3,5 m² in O.S. A and B, no delivery order
        std::vector<RoadStep> steps;
        bool secondDelivery = false;  // the other piece delivered too, by its own delivery order
    };
    const Case cases[] = {
        {"entrega antes da O.S.; a O.S. volta com a baixa desligada",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kDelivery, 8.25},
          {Do::Authorise, kOsA, 6.5},
          {Do::SwitchOff},
          {Do::StepBack, kOsA, 8.25},
          {Do::Authorise, kOsA, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::Cancel, 0, 10}}},
        {"entrega depois da O.S.; a O.S. volta, a entrega fica",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::StepBack, kDelivery, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::StepBack, kDelivery, 6.5},
          {Do::Cancel, 0, 10}}},
        {"duas entregas do item, uma antes e outra depois da O.S., com a perda; a O.S. volta",
         false,
         {{Do::SwitchOn},
          {Do::LossOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kDelivery, 8.075},
          {Do::Authorise, kOsA, 6.15},
          {Do::Authorise, kSecondDelivery, 6.15},
          {Do::StepBack, kOsA, 6.15},
          {Do::StepBack, kDelivery, 8.075},
          {Do::Authorise, kOsA, 6.15},
          {Do::StepBack, kSecondDelivery, 6.15},
          {Do::Cancel, 0, 10}},
         true},
        {"O.S. autorizada; item trocado no orçamento; gravado de novo desligada; trocado de volta",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Return, 0, 6.5},
          {Do::Exchange, kOtherStone, 6.5, 10},
          {Do::SwitchOff},
          {Do::SellAgain, 0, 10, 6.5},
          {Do::Alter, kOsA, 10, 6.5},
          {Do::Exchange, 10, 6.5, 10},
          {Do::Cancel, 0, 10, 10}}},
        {"entrega e O.S. autorizadas; cancelado com a baixa desligada",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kDelivery, 8.25},
          {Do::Authorise, kOsA, 6.5},
          {Do::SwitchOff},
          {Do::Cancel, 0, 10}}},
        {"entrega autorizada; gravado de novo desligada; a entrega volta e é autorizada de novo",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kDelivery, 8.25},
          {Do::Return, 0, 8.25},
          {Do::SwitchOff},
          {Do::SellAgain, 0, 6.5},
          {Do::StepBack, kDelivery, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::Cancel, 0, 10}}},
        {"entrega autorizada; gravado de novo desligada; a O.S. é autorizada e alterada",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kDelivery, 8.25},
          {Do::Return, 0, 8.25},
          {Do::SwitchOff},
          {Do::SellAgain, 0, 6.5},
          {Do::Authorise, kOsA, 6.5},
          {Do::Alter, kOsA, 6.5},
          {Do::StepBack, kOsA, 6.5},
          {Do::Cancel, 0, 10}}},
        {"entrega autorizada com a baixa no pedido; gravado de novo ligada",
         false,
         {{Do::SwitchOff},
          {Do::Sell, 0, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::SwitchOn},
          {Do::Return, 0, 10},
          {Do::SellAgain, 0, 8.25},
          {Do::Authorise, kOsA, 6.5},
          {Do::Alter, kOsA, 6.5},
          {Do::Cancel, 0, 10}}},
        {"duas O.S., uma autorizada com a baixa no pedido; gravado de novo ligada; a outra autorizada depois",
         true,
         {{Do::SwitchOff},
          {Do::Sell, 0, 13},
          {Do::Authorise, kOsA, 13},
          {Do::SwitchOn},
          {Do::Return, 0, 20},
          {Do::SellAgain, 0, 16.5},
          {Do::Authorise, kOsB, 13},
          {Do::StepBack, kOsA, 16.5},
          {Do::Authorise, kOsA, 13},
          {Do::Cancel, 0, 20}}},
        {"O.S. autorizada antes de guardar a baixa; entrega depois; a O.S. volta",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Unkept, kOsA},
          {Do::Authorise, kDelivery, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::StepBack, kDelivery, 10},
          {Do::Cancel, 0, 10}}},
        {"entrega antes da O.S. autorizada antes de guardar a baixa, com a perda; a O.S. volta",
         false,
         {{Do::SwitchOn},
          {Do::LossOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kDelivery, 8.075},
          {Do::Authorise, kOsA, 6.15},
          {Do::Unkept, kOsA},
          {Do::StepBack, kOsA, 8.075},
          {Do::Cancel, 0, 10}}},
        {"ordem de instalação autorizada e voltada depois da entrega",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::Install, kInstallation},
          {Do::Deliver, kInstallation, 6.5},
          {Do::Undeliver, kInstallation, 6.5},
          {Do::Authorise, kInstallation, 6.5},
          {Do::StepBack, kInstallation, 6.5},
          {Do::Authorise, kInstallation, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::StepBack, kDelivery, 10},
          {Do::Cancel, 0, 10}}},
        {"entrega estornada na pesquisa de romaneios, depois autorizada; a O.S. volta",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Undeliver, kDelivery},
          {Do::Authorise, kDelivery, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::StepBack, kDelivery, 10},
          {Do::Cancel, 0, 10}}},
        {"entrega autorizada e estornada na pesquisa de romaneios; a O.S. volta",
         false,
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::Undeliver, kDelivery},
          {Do::StepBack, kOsA, 8.25},
          {Do::Cancel, 0, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        withLoss_ = false;
        exec("update PRODUTOS set SALDO_M2 = :s, PERDA = 10 where CODIGO = 10", {{"s", c.twoServiceOrders ? 20 : 10}});
        exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = :c", {{"c", kOtherStone}});
        int order = 0;
        for (const RoadStep& s : c.steps) {
            SCOPED_TRACE(int(&s - c.steps.data()) + 1);
            if (s.what == Do::Sell) {
                item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
                if (c.twoServiceOrders)
                    item("BANHEIRO", kGranito, "1", 2, 3.5, 100, 350);
                U_Vendas.VendaModo = QStringLiteral("1");
                const SaveOutcome o = budgetThenOrder(budget(), true);
                ASSERT_TRUE(o.saved);
                order = o.code;
                grand_ = o.grand;
                serviceOrder(kOsA, order, 1);
                if (c.twoServiceOrders)
                    serviceOrder(kOsB, order, 2);
                else
                    deliveryOrder(order);
                if (c.secondDelivery)
                    deliveryOrder(order, kSecondDelivery);
            } else {
                run(order, s);
            }
            if (HasFatalFailure())
                return;
            if (s.stone >= 0) {
                EXPECT_NEAR(stone(), s.stone, 1e-9);
            }
            if (s.other >= 0) {
                EXPECT_NEAR(money("select SALDO_M2 from PRODUTOS where CODIGO = :c", {{"c", kOtherStone}}), s.other,
                            1e-9);
            }
        }
    }
}

// The product sold changes in the register between the steps ("Desativar"
// writes "5" over its kind, "Ativar" another kind): the authorisation of an
// O.S. or a delivery order lowers the stock as the item was sold (its kind
// TIPO_ITEM, as the order's save does), and each piece delivered stays
// lowered by its delivery order once the O.S. steps back. A sink (2 pieces,
// no area) is lowered by its pieces; the stone by its m². A stone picked
// while out of use moves stock as the stone it is, at the authorisation as
// at the save.
TEST_F(DeliveryOrderHoldTest, TheStockMovesAsTheItemWasSoldWhateverTheProductBecame)
{
    struct Case {
        const char* road;
        const char* soldAs;  // "1" the stone, "2" the sink (the figures are its stock), "5" the stone out of use
        std::vector<RoadStep> steps;
        bool cutSmaller = false;  // the delivery order carries both pieces, cut to 2 m² together
    };
    const Case cases[] = {
        {"cuba em uso",
         "2",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 8},
          {Do::Authorise, kDelivery, 8},
          {Do::StepBack, kOsA, 9},
          {Do::StepBack, kDelivery, 10}}},
        {"cuba desativada antes do retorno da O.S.",
         "2",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 8},
          {Do::Authorise, kDelivery, 8},
          {Do::OutOfUse},
          {Do::StepBack, kOsA, 9},
          {Do::StepBack, kDelivery, 10}}},
        {"cuba reativada como matéria-prima antes do retorno da O.S.",
         "2",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 8},
          {Do::Authorise, kDelivery, 8},
          {Do::OutOfUse},
          {Do::AsStone},
          {Do::StepBack, kOsA, 9},
          {Do::StepBack, kDelivery, 10}}},
        {"pedra desativada antes do retorno da O.S.",
         "1",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::OutOfUse},
          {Do::StepBack, kOsA, 8.25},
          {Do::StepBack, kDelivery, 10}}},
        {"pedra desativada antes da autorização da O.S.",
         "1",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::OutOfUse},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::StepBack, kDelivery, 10}}},
        {"pedra desativada; a entrega autorizada antes da O.S.",
         "1",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::OutOfUse},
          {Do::Authorise, kDelivery, 8.25},
          {Do::Authorise, kOsA, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::Cancel, 0, 10}}},
        {"cuba desativada antes da autorização da O.S.",
         "2",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::OutOfUse},
          {Do::Authorise, kOsA, 8},
          {Do::Authorise, kDelivery, 8},
          {Do::Cancel, 0, 10}}},
        {"pedra desativada, baixa no pedido; a O.S. autorizada e alterada com a baixa na autorização",
         "1",
         {{Do::SwitchOff},
          {Do::Sell, 0, 6.5},
          {Do::OutOfUse},
          {Do::SwitchOn},
          {Do::Authorise, kOsA, 6.5},
          {Do::Alter, kOsA, 6.5},
          {Do::Cancel, 0, 10}}},
        {"pedra desativada; O.S. autorizada com a baixa no pedido; gravado de novo com a baixa na autorização",
         "1",
         {{Do::SwitchOff},
          {Do::Sell, 0, 6.5},
          {Do::OutOfUse},
          {Do::Authorise, kOsA, 6.5},
          {Do::SwitchOn},
          {Do::Return, 0, 10},
          {Do::SellAgain, 0, 6.5},
          {Do::Cancel, 0, 10}}},
        {"pedra escolhida inativa",
         "5",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::StepBack, kOsA, 8.25},
          {Do::Cancel, 0, 10}}},
        // The delivery went by the stone's m²: the part it keeps too, though
        // the product is counted by its pieces since.
        {"pedra entregue em peças menores, feita revenda antes do retorno da O.S.",
         "1",
         {{Do::SwitchOn},
          {Do::Sell, 0, 10},
          {Do::Authorise, kOsA, 6.5},
          {Do::Authorise, kDelivery, 6.5},
          {Do::OutOfUse},
          {Do::AsResale},
          {Do::StepBack, kOsA, 8},
          {Do::StepBack, kDelivery, 10}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        const bool sink = c.soldAs == std::string("2");
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10, LINHA = :k where CODIGO = :p",
             {{"k", sink ? "1" : c.soldAs}, {"p", kGranito}});
        exec("update PRODUTOS set SALDO_M2 = 10, LINHA = '2' where CODIGO = :p", {{"p", kCuba}});
        withLoss_ = false;
        sold_ = sink ? kCuba : kGranito;
        const double area = sink ? 0 : 3.5;
        int order = 0;
        for (const RoadStep& s : c.steps) {
            SCOPED_TRACE(int(&s - c.steps.data()) + 1);
            if (s.what == Do::Sell) {
                item("COZINHA", sold_, c.soldAs, 2, area, 100, 200);
                U_Vendas.VendaModo = QStringLiteral("1");
                const SaveOutcome o = budgetThenOrder(budget(), true);
                ASSERT_TRUE(o.saved);
                order = o.code;
                grand_ = o.grand;
                serviceOrder(kOsA, order, 1);
                deliveryOrder(order);
                exec("update MOVENTREGA1 set COD_PRODUTO = :p, TIPO_ITEM = :k, QTDE_M2 = :a, QTDE_M2_E = :e",
                     {{"p", QString::number(sold_)}, {"k", c.soldAs}, {"a", area}, {"e", area / 2}});
                if (c.cutSmaller)
                    exec("update MOVENTREGA1 set QTDE_E = 2, QTDE_M2_E = 2 where N_VENDAS = :d", {{"d", kDelivery}});
            } else {
                run(order, s);
            }
            if (HasFatalFailure())
                return;
            if (s.stone >= 0) {
                EXPECT_NEAR(money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", sold_}}), s.stone, 1e-9);
            }
        }
    }
}

// One seat authorises the delivery order while another steps its O.S. back
// from its authorisation: the delivery order would read the O.S. authorised
// (so take nothing) and the step back would read it not yet authorised (so
// hand it nothing). Both take the sale's order first: the authorisation
// waits for the step back, and is refused when it takes too long, and the
// delivered piece stays lowered while the delivery order stands.
class DeliveryOrderHoldTwoSeats : public DeliveryOrderHoldTest {};

TEST_F(DeliveryOrderHoldTwoSeats, ADeliveryOrderAuthorisedWhileItsServiceOrderStepsBackKeepsItsPiece)
{
    exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
    switchesNow(true);
    item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
    const SaveOutcome o = budgetThenOrder(budget(), true);
    ASSERT_TRUE(o.saved);
    serviceOrder(kOsA, o.code, 1);
    deliveryOrder(o.code);
    run(o.code, {Do::Authorise, kOsA});
    ASSERT_NEAR(stone(), 6.5, 1e-9);

    db().setLockTimeout(1);
    auto other = openAnother();
    {
        // The other seat's "Retornar O.S. Autorizada p/ Liberada", as it
        // writes, not yet committed.
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), o.code}});
        kit::db::execute(tr, QStringLiteral("update MOVENTREGA set AUTORIZA = null where CODIGO = 40"));
        sales::stepBackServiceOrderStock(tr, kOsA, {false, true});
        prompts->expectConfirm(os::kConfirmaAutorizacao, true);
        try {
            os::OsWorkflow(ctx).authorise(kDelivery, QDate(2026, 12, 5));
        } catch (const kit::db::DbError&) {
            // Refused: the other seat holds the O.S.
        }
        tr.commit();
    }
    const bool delivered = scalar("select AUTORIZA from MOVENTREGA where CODIGO = 50").toString() == "1";
    EXPECT_NEAR(stone(), delivered ? 8.25 : 10, 1e-9);
    if (delivered)
        run(o.code, {Do::StepBack, kDelivery});
    EXPECT_NEAR(stone(), 10, 1e-9);
}

}  // namespace
