// The catalogue register: lists by kind, new rows, the change log, kind
// changes, the sold-item guard, the save checks and the price tools.
#include "../CatalogueFixture.h"
#include "../SeatAtTheQuestion.h"

#include "registers/products/ProductChangeLog.h"
#include "registers/products/ProductRegister.h"
#include "registers/products/ProductUse.h"
#include "registers/products/U_Produto.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DbNavigator.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDate>
#include <QRadioButton>
#include <QToolButton>

namespace {

using registers::CostCurrency;
using registers::ProductKind;
using registers::ProductRegister;
using registers::RegisterCore;

constexpr std::initializer_list<int> kAllRights{37, 38, 39, 40};

class ProductRegisterTest : public testsupport::CatalogueTest {
protected:
    void open(std::initializer_list<int> rights = kAllRights)
    {
        core = std::make_unique<RegisterCore>(context(rights), ProductRegister::spec());
        reg = std::make_unique<ProductRegister>(*core);
        core->open();
        reg->open();
    }
    void TearDown() override
    {
        if (core)
            core->close();
        reg.reset();
        core.reset();
        CatalogueTest::TearDown();
    }

    kit::db::DataSet& q() { return core->query(); }
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < q().recordCount(); ++i)
            out << q().fieldAt(i, QStringLiteral("DESCRICAO")).asString();
        return out;
    }
    // Incluir, the boxes typed, Grava answered Sim.
    void include(const QString& description, const QString& unit = QStringLiteral("UN"))
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(registers::kConfirmSave, true);
        ASSERT_TRUE(reg->inclui());
        q().setValue(QStringLiteral("DESCRICAO"), description);
        q().setValue(QStringLiteral("UN"), unit);
        ASSERT_TRUE(reg->grava());
    }

    std::unique_ptr<RegisterCore> core;
    std::unique_ptr<ProductRegister> reg;
};

TEST_F(ProductRegisterTest, NothingButSairUntilAKindIsChosenThenTheKindIsListedInDescriptionOrder)
{
    product(1, "2", "PIA INOX",
            {{"GRUPO", "CUBAS"},
             {"CUSTO", 12.345},
             {"ORIGEM", "2"},
             {"APLICACAO", "X"},
             {"IMAGEM", QByteArray("jpeg bytes")}});
    product(2, "1", "GRANITO PRETO");
    product(3, "2", "CUBA LOUCA");
    open();
    EXPECT_EQ(reg->toolBar(), (registers::ToolBarState{.sai = true}));

    reg->chooseKind(ProductKind::Revenda);
    EXPECT_EQ(listed(), (QStringList{"CUBA LOUCA", "PIA INOX"}));
    EXPECT_TRUE(reg->toolBar().inclui && reg->toolBar().altera && reg->toolBar().pesquisa);

    q().next();
    reg->showRow();
    EXPECT_EQ(reg->boxes.grupo, "CUBAS");
    EXPECT_DOUBLE_EQ(reg->boxes.custo, 12.35);  // the cost box keeps two decimals
    EXPECT_EQ(reg->boxes.currency, CostCurrency::Dolar);
    EXPECT_TRUE(reg->boxes.naoUsarIndice);
    EXPECT_EQ(reg->picture(), QByteArray("jpeg bytes"));
}

TEST_F(ProductRegisterTest, ANewResaleProductStoresZeroedTermsAndTheCurrencyLeftCheckedByTheLastRowShown)
{
    for (const QString origem : {"1", "2"}) {
        SCOPED_TRACE(origem.toStdString());
        exec("delete from PRODUTOS");
        exec("delete from HISTORICO");
        product(900, "2", "PIA INOX", {{"ORIGEM", origem}, {"FRETE", 9.0}});  // keyed apart from the generator
        open();
        reg->chooseKind(ProductKind::Revenda);
        include("CUBA NOVA");
        const int code = q().value("CODIGO").toInt();
        EXPECT_GT(code, 0);
        EXPECT_EQ(column(code, "LINHA"), "2");
        EXPECT_EQ(column(code, "C_FABRICANTE"), "0");
        EXPECT_EQ(column(code, "ORIGEM"), origem);
        EXPECT_EQ(column(code, "DTCAD").toDateTime().date(), QDate::currentDate());
        EXPECT_EQ(column(code, "DTALT").toDateTime().date(), QDate::currentDate());
        for (const QString& col : registers::columnsZeroedOnInclude() + QStringList{"CUSTO"})
            EXPECT_EQ(column(code, col).toDouble(), 0.0) << col.toStdString();
        EXPECT_EQ(history(), QStringList{"Cadastros - Tabela de Produtos | Inclusão no cadastro de produtos - "
                                         "Produto incluido: " +
                                         QString::number(code) + " - CUBA NOVA."});
        core->close();
    }
}

TEST_F(ProductRegisterTest, AChangeLogsEveryCompositionValueBeforeAndAfter)
{
    product(5, "1", "GRANITO VERDE",
            {{"PR_COMPRA", 1234.5},
             {"PR_ICMS_C", 12.0},
             {"PR_IPI", 5.0},
             {"PR_OUTROS", 1.0},
             {"FRETE", 10.0},
             {"PERDA", 10.0},
             {"ICMS_D", 12.0},
             {"GANHO", 30.0},
             {"COMISSAO1", 3.0},
             {"AD_DESCONTO", 5.0},
             {"OUTROS", 20.0},
             {"PR_VENDA_E", 476.67},
             {"VL_VENDA", 572.0}});  // COMISSAO left NULL
    open();
    reg->chooseKind(ProductKind::MateriaPrima);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(reg->altera());
    q().setValue("GANHO", 35.0);
    ASSERT_TRUE(reg->grava());

    const QString expected = QStringLiteral(
        "Cadastros - Tabela de Produtos | Alteração no cadastro de produtos - Produto alterado: 5 - GRANITO VERDE\r"
        "Compra: R$ 1.234,50 -> R$ 1.234,50\r"
        "ICM %: 12,00 -> 12,00\r"
        "IPI %: 5,00 -> 5,00\r"
        "Outros %: 1,00 -> 1,00\r"
        "Frete: R$ 10,00 -> 10,00\r"
        "Perdas %: 10,00 -> 10,00\r"
        "Imposto %: 12,00 -> 12,00\r"
        "Ganho %: 30,00 -> 35,00\r"
        "Comissão %: 3,00 -> 3,00\r"
        "Desconto %: 5,00 -> 5,00\r"
        "Margem tab esp %: 20,00 -> 20,00\r"
        "Tab Esp: R$ 476,67 -> 476,67\r"
        "Com Tab Esp %: -- -> --\r"
        "Preço venda: R$ 572,00 -> 572,00");
    EXPECT_EQ(history(), QStringList{expected});
    EXPECT_EQ(column(5, "GANHO").toDouble(), 35.0);
    EXPECT_EQ(column(5, "DTALT").toDateTime().date(), QDate::currentDate());
}

TEST(ProductChangeList, EmptyValuesShowTwoHyphens)
{
    const auto none = [](const QString&) { return QVariant(); };
    const auto ten = [](const QString&) { return QVariant(10.0); };
    const QStringList fromNone = registers::productChangeList(none, ten).split('\r');
    const QStringList toNone = registers::productChangeList(ten, none).split('\r');
    EXPECT_EQ(fromNone.first(), "Compra: R$ --  -> R$ 10,00");
    EXPECT_EQ(toNone.first(), "Compra: R$ 10,00 -> R$ -- ");
    EXPECT_EQ(fromNone[4], "Frete: R$ -- -> 10,00");
    EXPECT_EQ(toNone[7], "Ganho %: 10,00 -> --");
}

struct KindChange {
    const char* name;
    ProductKind from, to;
    QStringList zeroed;
    // Kinds chosen on the way, by mistake, before the one saved.
    std::vector<ProductKind> via = {};
};

class ProductKindChange : public ProductRegisterTest, public ::testing::WithParamInterface<KindChange> {};

TEST_P(ProductKindChange, TurningARowIntoAnotherKindZeroesWhatThatKindDoesNotUse)
{
    const KindChange& c = GetParam();
    const QStringList terms{"FRETE",          "PERDA",         "ICMS_D",    "GANHO",     "OUTROS",
                            "COMISSAO1",      "AD_DESCONTO",   "IPI",       "POLIMENTO", "CUSTO_FIXO",
                            "CUSTO_PRODUCAO", "CUSTO_INSUMOS", "PR_COMPRA", "PR_ICMS_C"};
    QVariantMap values;
    for (const QString& t : terms)
        values.insert(t, 7.0);
    product(9, registers::linhaOf(c.from), "ITEM", values);
    open();
    reg->chooseKind(c.from);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(reg->altera());
    for (ProductKind k : c.via)
        reg->chooseKind(k);
    reg->chooseKind(c.to);
    EXPECT_EQ(listed(), QStringList{"ITEM"});  // the list was not reloaded
    ASSERT_TRUE(reg->grava());

    EXPECT_EQ(column(9, "LINHA"), registers::linhaOf(c.to));
    for (const QString& t : terms)
        EXPECT_EQ(column(9, t).toDouble(), c.zeroed.contains(t) ? 0.0 : 7.0) << t.toStdString();
}

const QStringList kOlder{"IPI", "POLIMENTO", "CUSTO_FIXO", "CUSTO_PRODUCAO", "CUSTO_INSUMOS"};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProductKindChange,
    ::testing::Values(KindChange{"raw_material_to_service", ProductKind::MateriaPrima, ProductKind::Servico,
                                 QStringList{"FRETE", "PERDA", "ICMS_D", "GANHO", "OUTROS", "AD_DESCONTO"} + kOlder},
                      KindChange{"raw_material_to_labour", ProductKind::MateriaPrima, ProductKind::MaoDeObra,
                                 QStringList{"FRETE", "PERDA", "ICMS_D", "GANHO", "OUTROS", "AD_DESCONTO"} + kOlder},
                      KindChange{"raw_material_to_resale", ProductKind::MateriaPrima, ProductKind::Revenda,
                                 QStringList{"PERDA", "GANHO", "OUTROS", "COMISSAO1", "AD_DESCONTO"} + kOlder},
                      KindChange{"service_to_raw_material", ProductKind::Servico, ProductKind::MateriaPrima, {}},
                      // A kind chosen by mistake and then the item's own again:
                      // what the mistake zeroed comes back.
                      KindChange{"raw_material_to_service_and_back",
                                 ProductKind::MateriaPrima,
                                 ProductKind::MateriaPrima,
                                 {},
                                 {ProductKind::Servico}},
                      KindChange{"raw_material_to_service_then_resale",
                                 ProductKind::MateriaPrima,
                                 ProductKind::Revenda,
                                 QStringList{"PERDA", "GANHO", "OUTROS", "COMISSAO1", "AD_DESCONTO"} + kOlder,
                                 {ProductKind::Servico}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A kind chosen by mistake clears the margin, whose box stays live: a margin
// typed then is the user's, and the item's own kind chosen again keeps it
// instead of giving back the one the mistake cleared.
TEST_F(ProductRegisterTest, WhatIsTypedUnderAKindChosenByMistakeStaysWhenTheItemsKindComesBack)
{
    product(9, registers::linhaOf(ProductKind::MateriaPrima), "ITEM", {{"GANHO", 30.0}, {"COMISSAO1", 3.0}});
    open();
    reg->chooseKind(ProductKind::MateriaPrima);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(reg->altera());
    reg->chooseKind(ProductKind::Revenda);
    reg->query().setValue(QStringLiteral("GANHO"), 40.0);
    reg->chooseKind(ProductKind::MateriaPrima);
    ASSERT_TRUE(reg->grava());
    EXPECT_EQ(column(9, "GANHO").toDouble(), 40.0);
    EXPECT_EQ(column(9, "COMISSAO1").toDouble(), 3.0);
}

struct DeleteCase {
    const char* name;
    bool soldBeforeOpening;
    bool soldAfterOpening;       // by another seat, while the register is open
    bool soldInArchive = false;  // only in a document sent to the dead archive
};

class ProductDelete : public ProductRegisterTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(ProductDelete, ASoldItemIsRefusedWhenTheDeleteIsAsked)
{
    const DeleteCase& c = GetParam();
    product(4, "3", "POLIMENTO DE BORDA");
    if (c.soldBeforeOpening)
        soldItem(1, 4);
    if (c.soldInArchive)
        exec(QStringLiteral("insert into MOVIMENTO1_M (CODG, I_VENDAS, N_VENDAS, COD_PRODUTO) values (1, 1, 1, '4')"));
    open();
    reg->chooseKind(ProductKind::Servico);
    if (c.soldAfterOpening)
        soldItem(2, 4);
    const bool sold = c.soldBeforeOpening || c.soldAfterOpening || c.soldInArchive;

    testsupport::ScriptedPromptsGuard prompts;
    if (sold)
        prompts->expectInformation(registers::kProdutoVendido);
    else
        prompts->expectConfirm(registers::kConfirmDelete, true);
    EXPECT_EQ(reg->exclui(), !sold);

    EXPECT_EQ(committed("select count(*) from PRODUTOS").toInt(), sold ? 1 : 0);
    EXPECT_EQ(history(), sold ? QStringList{}
                              : QStringList{"Cadastros - Tabela de Produtos | Exclusão no cadastro de Produtos - "
                                            "Produto excluído: 4 - POLIMENTO DE BORDA."});
}

INSTANTIATE_TEST_SUITE_P(Cases, ProductDelete,
                         ::testing::Values(DeleteCase{"sold_before_opening", true, false},
                                           DeleteCase{"sold_by_another_seat_meanwhile", false, true},
                                           DeleteCase{"sold_only_in_an_archived_document", false, false, true},
                                           DeleteCase{"never_sold", false, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Another seat sells the item while "Confirma a exclusão?" is open: the
// delete asks again inside its own transaction and the product stays.
class ProductDeleteTwoSeats : public ProductRegisterTest {};

TEST_F(ProductDeleteTwoSeats, AnItemSoldWhileTheDeleteIsAskedKeepsItsProduct)
{
    product(4, "3", "POLIMENTO DE BORDA");
    open();
    reg->chooseKind(ProductKind::Servico);
    registerstest::SeatAtTheQuestion seat;
    seat.meanwhile = [this] { soldItem(2, 4); };
    seat.expectConfirm(registers::kConfirmDelete, true)
        .expectInformation(registers::kDeleteError + u'\n' + registers::kProdutoVendido);
    EXPECT_FALSE(reg->exclui());
    EXPECT_TRUE(seat.pending().isEmpty());
    EXPECT_EQ(committed("select count(*) from PRODUTOS").toInt(), 1);
    EXPECT_EQ(history(), QStringList{});
}

// A budget's item written on another seat while the delete is under way
// (after its question): the delete has taken the product, so the item's
// write, which takes the product before naming it, is the one refused, and
// no item is left naming a deleted product.
TEST_F(ProductDeleteTwoSeats, AnItemWrittenDuringTheDeleteNeverNamesADeletedProduct)
{
    product(4, "3", "POLIMENTO DE BORDA");
    open();
    reg->chooseKind(ProductKind::Servico);
    bool itemRefused = false;
    const auto withinDelete = core->withinDelete;
    core->withinDelete = [&](kit::db::Transaction& tr) {
        withinDelete(tr);
        auto other = openAnother();
        other->setLockTimeout(0);
        try {
            kit::db::Transaction seat(*other);
            registers::takeProductForItem(seat, 4);
            kit::db::execute(seat, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO) "
                                                  "values (2, 1, '4')"));
            seat.commit();
        } catch (const kit::db::DbError&) {
            itemRefused = true;
        }
    };
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmDelete, true);
    EXPECT_TRUE(reg->exclui());
    EXPECT_TRUE(itemRefused);
    EXPECT_EQ(committed("select count(*) from PRODUTOS").toInt(), 0);
    EXPECT_EQ(committed("select count(*) from MOVIMENTO1 where COD_PRODUTO = '4'").toInt(), 0);
}

TEST_F(ProductRegisterTest, EachButtonTestsItsRightAndARefusalWritesNothing)
{
    product(1, "1", "GRANITO");
    const struct {
        int granted;
        bool (ProductRegister::*button)();
    } cases[] = {{38, &ProductRegister::inclui}, {37, &ProductRegister::altera}, {37, &ProductRegister::exclui}};
    for (const auto& c : cases) {
        open({c.granted, 40});
        reg->chooseKind(ProductKind::MateriaPrima);
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kRefusal);
        EXPECT_FALSE(((*reg).*c.button)());
        EXPECT_FALSE(q().isEditing());
        core->close();
    }
    EXPECT_EQ(committed("select count(*) from PRODUTOS").toInt(), 1);
}

TEST_F(ProductRegisterTest, ASaveWithoutDescriptionOrUnitIsRefusedAndStaysInEditing)
{
    const struct {
        QString description, unit, message;
    } cases[] = {{"", "M2", registers::kDescricaoObrigatoria}, {"GRANITO", "", registers::kUnidadeObrigatoria}};
    open();
    reg->chooseKind(ProductKind::MateriaPrima);
    for (const auto& c : cases) {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(c.message);
        ASSERT_TRUE(reg->inclui());
        q().setValue("DESCRICAO", c.description);
        q().setValue("UN", c.unit);
        EXPECT_FALSE(reg->grava());
        EXPECT_TRUE(q().isEditing());
        q().cancel();
    }
    EXPECT_EQ(committed("select count(*) from PRODUTOS").toInt(), 0);
}

TEST_F(ProductRegisterTest, NoToTheSaveKeepsTheIncludeGoingAndTheLaterSaveLogsIt)
{
    open();
    reg->chooseKind(ProductKind::Servico);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, false).expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(reg->inclui());
    q().setValue("DESCRICAO", "ACABAMENTO");
    q().setValue("UN", "ML");
    EXPECT_FALSE(reg->grava());
    EXPECT_TRUE(q().isEditing());
    EXPECT_TRUE(reg->compositionEnabled());
    EXPECT_FALSE(reg->kindRadiosEnabled());
    EXPECT_TRUE(reg->grava());
    ASSERT_EQ(history().size(), 1);
    EXPECT_TRUE(history().first().contains("Produto incluido:"));
    EXPECT_TRUE(reg->kindRadiosEnabled());
    EXPECT_FALSE(reg->compositionEnabled());
}

TEST_F(ProductRegisterTest, CancellingTheFirstIncludeOfAnEmptyKindLeavesNoKindChosen)
{
    product(1, "1", "GRANITO");
    open();
    reg->chooseKind(ProductKind::MaoDeObra);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmCancel, true);
    ASSERT_TRUE(reg->inclui());
    ASSERT_TRUE(reg->cancela());
    EXPECT_EQ(reg->kind(), ProductKind::None);
    EXPECT_EQ(reg->toolBar(), (registers::ToolBarState{.sai = true}));
}

TEST_F(ProductRegisterTest, CancellingAChangeListsTheRowsKindAgainFromItsFirstRow)
{
    product(1, "1", "ARDOSIA");
    product(2, "1", "GRANITO");
    open();
    reg->chooseKind(ProductKind::MateriaPrima);
    q().last();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmCancel, true);
    ASSERT_TRUE(reg->altera());
    reg->chooseKind(ProductKind::Servico);
    q().setValue("GANHO", 99.0);
    ASSERT_TRUE(reg->cancela());
    EXPECT_EQ(reg->kind(), ProductKind::MateriaPrima);
    EXPECT_EQ(q().value("DESCRICAO"), "ARDOSIA");
    EXPECT_EQ(core->cadastroModo, "");
    EXPECT_EQ(column(2, "LINHA"), "1");
}

// A change that turns raw material A into a service lists the services,
// standing on A: ">" and another change then never store the next raw
// material as a service.
TEST_F(ProductRegisterTest, AChangeOfKindListsThatKindAndTheNextItemKeepsItsOwn)
{
    product(1, "1", "ARDOSIA");
    product(2, "1", "GRANITO");
    open();
    reg->chooseKind(ProductKind::MateriaPrima);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true).expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(reg->altera());
    reg->chooseKind(ProductKind::Servico);
    ASSERT_TRUE(reg->grava());
    EXPECT_EQ(column(1, "LINHA"), "3");
    EXPECT_EQ(reg->kind(), ProductKind::Servico);
    EXPECT_EQ(listed(), QStringList{"ARDOSIA"});
    EXPECT_EQ(q().value("CODIGO").toInt(), 1);

    q().next();
    ASSERT_TRUE(reg->altera());
    ASSERT_TRUE(reg->grava());
    EXPECT_EQ(column(2, "LINHA"), "1");
}

struct CurrencyCase {
    const char* what;
    ProductKind shownKind;  // the kind whose row is shown first
    ProductKind kind;       // the kind of the item saved
    bool change;            // the row shown is changed into `kind`, not a new one
    const char* origem;
};

// A kind with no currency (services, labour) is stored in reais whatever
// currency the row shown before was bought in; a kind bought in a currency
// keeps the one shown.
TEST_F(ProductRegisterTest, AServiceOrLabourIsStoredInReaisWhateverCurrencyWasShown)
{
    const CurrencyCase cases[] = {
        {"a new service after a dollar product", ProductKind::Revenda, ProductKind::Servico, false, "1"},
        {"new labour after a dollar product", ProductKind::Revenda, ProductKind::MaoDeObra, false, "1"},
        {"a dollar product changed into a service", ProductKind::Revenda, ProductKind::Servico, true, "1"},
        {"a new resale product after a dollar one", ProductKind::Revenda, ProductKind::Revenda, false, "2"},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from PRODUTOS");
        product(900, "2", "PIA INOX", {{"ORIGEM", "2"}});
        open();
        reg->chooseKind(c.shownKind);
        ASSERT_EQ(reg->boxes.currency, CostCurrency::Dolar);
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(registers::kConfirmSave, true);
        if (c.change) {
            ASSERT_TRUE(reg->altera());
            reg->chooseKind(c.kind);
        } else {
            reg->chooseKind(c.kind);
            ASSERT_TRUE(reg->inclui());
            q().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("NOVO"));
            q().setValue(QStringLiteral("UN"), QStringLiteral("UN"));
        }
        ASSERT_TRUE(reg->grava());
        EXPECT_EQ(column(q().value("CODIGO").toInt(), "ORIGEM"), c.origem);
        core->close();
    }
}

TEST_F(ProductRegisterTest, TheCompositionUsesTheLatestQuoteAndIsSavedWithTheRow)
{
    exec("insert into DOLAR (CODIGO, DATA, VALOR) values (1, '2024-01-10', 4.1)");
    exec("insert into DOLAR (CODIGO, DATA, VALOR) values (2, '2024-03-01', 4.999)");  // shown 5,00
    exec("insert into DOLAR (CODIGO, DATA, VALOR) values (3, '2024-02-01', 6.0)");
    product(1, "1", "GRANITO IMPORTADO",
            {{"ORIGEM", "2"},
             {"CUSTO", 50.0},
             {"FRETE", 10.0},
             {"PERDA", 10.0},
             {"ICMS_D", 12.0},
             {"GANHO", 30.0},
             {"COMISSAO1", 3.0},
             {"AD_DESCONTO", 5.0},
             {"OUTROS", 20.0}});
    open();
    EXPECT_DOUBLE_EQ(reg->dollarQuote(), 5.0);
    reg->chooseKind(ProductKind::MateriaPrima);
    EXPECT_EQ(reg->currencyLabel(), "US$");
    EXPECT_EQ(reg->convertedLabel(), "R$250,00");

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(reg->altera());
    ASSERT_TRUE(reg->compose());
    ASSERT_TRUE(reg->grava());
    EXPECT_DOUBLE_EQ(column(1, "VL_VENDA").toDouble(), 572.0);
    EXPECT_DOUBLE_EQ(column(1, "PR_VENDA_E").toDouble(), 476.67);
    EXPECT_DOUBLE_EQ(column(1, "GANHO_LIQ").toDouble(), 30.0);
}

TEST_F(ProductRegisterTest, TheToolsRefuseAndChangeNothingAsTheirMessagesSay)
{
    product(1, "3", "SERVICO",
            {{"CUSTO", 100.0},
             {"ICMS_D", 40.0},
             {"GANHO", 40.0},
             {"COMISSAO1", 10.0},
             {"AD_DESCONTO", 10.0},
             {"VL_VENDA", 1.0}});
    open();
    reg->chooseKind(ProductKind::Servico);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(registers::kSomaIndices).expectInformation(registers::kVendaAbaixoCusto);
    ASSERT_TRUE(reg->altera());
    EXPECT_FALSE(reg->compose());
    reg->boxes.target = 99.0;
    EXPECT_FALSE(reg->fromTarget());
    EXPECT_DOUBLE_EQ(q().value("VL_VENDA").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(q().value("GANHO").toDouble(), 40.0);
}

TEST_F(ProductRegisterTest, ThePurchaseToolCopiesTheCostIntoAnEmptyPurchasePriceOrBuildsTheCost)
{
    product(1, "1", "GRANITO", {{"CUSTO", 80.0}, {"PR_COMPRA", 100.0}, {"PR_ICMS_C", 12.0}, {"PR_IPI", 5.0}});
    open();
    reg->chooseKind(ProductKind::MateriaPrima);
    testsupport::ScriptedPromptsGuard prompts;
    ASSERT_TRUE(reg->altera());
    reg->purchaseCost(QStringLiteral("100,00"));
    EXPECT_DOUBLE_EQ(reg->boxes.custo, 117.0);
    q().setValue("PR_COMPRA", QVariant());
    reg->purchaseCost(QString());
    EXPECT_DOUBLE_EQ(q().value("PR_COMPRA").toDouble(), 117.0);
}

// The navigator of the register's window stands still while a product is
// included or changed: "<" pressed to compare with the row before would post
// the new product bare (no line, group, brand, supplier or cost, no history)
// and leave "Grava" nothing to save.
TEST_F(ProductRegisterTest, TheNavigatorStandsStillWhileAProductIsTyped)
{
    product(101, "2", "CUBA INOX");
    product(102, "2", "TORNEIRA");
    registers::TF_Produto form(nullptr, context(kAllRights));
    form.show();
    auto* revenda = form.findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    auto* navigator = form.findChild<kit::ui::DbNavigator*>(QStringLiteral("DBNavigator2"));
    auto* inclui = form.findChild<QAbstractButton*>(QStringLiteral("bt_inclui"));
    ASSERT_TRUE(revenda && navigator && inclui);
    revenda->click();
    form.query().last();
    ASSERT_TRUE(navigator->isEnabled());
    ASSERT_TRUE(navigator->priorButton()->isEnabled());

    testsupport::ScriptedPromptsGuard prompts;
    inclui->click();
    form.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("VALVULA"));
    EXPECT_FALSE(navigator->isEnabled());
    navigator->priorButton()->click();
    navigator->firstButton()->click();
    EXPECT_EQ(form.query().state(), kit::db::DataSet::State::Insert);
    EXPECT_EQ(committed("select count(*) from PRODUTOS").toInt(), 2);

    form.query().setValue(QStringLiteral("UN"), QStringLiteral("UN"));
    prompts->expectConfirm(registers::kConfirmSave, true);
    form.findChild<QAbstractButton*>(QStringLiteral("bt_grava"))->click();
    EXPECT_FALSE(form.query().isEditing());
    EXPECT_EQ(committed("select LINHA from PRODUTOS where DESCRICAO = 'VALVULA'").toString(), QStringLiteral("2"));
    EXPECT_TRUE(navigator->isEnabled());
    form.close();
}

TEST(ProductBoxes, LeavingACompositionBoxWithATextBelowZeroWritesZero)
{
    const struct {
        QString typed, left;
    } cases[] = {{"-5", "0,00"}, {"", "0,00"}, {",5", "0,00"}, {"0", "0"}, {"12,5", "12,5"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProductRegister::leftCompositionBox(c.typed), c.left) << c.typed.toStdString();
}

}  // namespace
