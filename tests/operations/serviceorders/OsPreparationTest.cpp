// Preparing an installation order and saving it; the correction of an
// over-delivered item; the refusals of a delivery order.
#include "OsFixture.h"

#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"

using namespace operations::serviceorders;

namespace {

// Fixture with one authorised O.S., 40, holding three items of which only 501 is delivered. The
// tests load it into the user's scratch rows, run a preparation step on them and check both the
// scratch rows and the stored ones.
class OsInstallation : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        // Authorised, because an installation is refused without it. The fixture builds ORC_ORIGEM
        // from these numbers as 1532/2, the text the installation order must carry too.
        storeOs(40, 1532, 2, {{"AUTORIZA", "1"}});
        // Service 1 leads through CODCOL to product 50, sold by the metre at 12.5; service 2 names
        // no product.
        insert("SERVICO", {{"CODIGO", 1}, {"DESCRICAO", "RODAPE"}, {"CODCOL", 50}});
        insert("SERVICO", {{"CODIGO", 2}, {"DESCRICAO", "BRUTO"}});
        insert("PRODUTOS", {{"CODIGO", 50},
                            {"LINHA", "4"},
                            {"DESCRICAO", "INSTALAR RODAPE"},
                            {"UN", "ML"},
                            {"VL_VENDA", 12.5},
                            {"CUSTO", 4}});
        storeItem(501, 40, "1", 2,
                  {{"ITEM_SERV", 1},
                   {"COMPRIMENTO", 1.5},
                   {"LARGURA", 0.1},
                   {"QTDE_M2", 0.3},
                   {"LIQUIDACAO", "E"},
                   {"QTDE_E", 2}});
        storeItem(502, 40, "1", 1, {{"ITEM_SERV", 2}});
        storeItem(503, 40, "2", 1, {{"ITEM_SERV", 9}});
    }
    // Stored rows must be changed before this call, since the scratch rows and loaded_ both copy
    // what is stored now. Both are taken in one transaction so they describe the same state, and
    // the commit keeps the scratch rows for the steps that follow. O.S. 40 must exist, as the
    // header is dereferenced unchecked.
    OsHeader load()
    {
        kit::db::Transaction tr(db());
        const OsHeader h = *readOsHeader(tr, 40);
        loadOsItems(tr, h, kUser);
        loaded_ = keepOsVersion(tr, h);
        tr.commit();
        return h;
    }
    OsVersion loaded_;  // as the editor keeps it at the load
};

TEST_F(OsInstallation, ByTheMetreAndSavedAsAnInstallationOrder)
{
    const OsHeader h = load();
    prompts->expectConfirm(kConfirmaInstalacao, true);
    EXPECT_EQ(OsPreparation(db(), kUser).prepareInstallation(h), InstallationOutcome::Prepared);
    ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    // 2 pieces of 1.5 m make 3.0 m, and 3.0 × 12.5 gives the 37.5 below; the 0.1 width plays no
    // part.
    EXPECT_DOUBLE_EQ(scalar("select QTDE from X_MOVITEMP").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP").toDouble(), 37.5);
    EXPECT_EQ(scalar("select LINHA from X_MOVITEMP").toString(), QStringLiteral("4"));

    OsSaveInput in;
    in.codigo = 40;
    in.mode = OsSaveMode::NewInstallation;
    in.codcli = QStringLiteral("1");
    in.nomcli = QStringLiteral("ANA");
    in.today = in.dateBox = QDate(2025, 3, 10);
    in.user = kUser;
    in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
    // The version from before the preparation: the save compares the stored O.S. with it and
    // refuses if another save changed it.
    in.version = loaded_;
    const OsSaveResult r = OsSave(db()).save(in);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.orcOrigem, QStringLiteral("1532/2"));
    EXPECT_EQ(scalar("select TIPO_V from MOVENTREGA where CODIGO = :c", {{"c", r.codigo}}).toString(),
              QStringLiteral("1"));
    // The source O.S. is marked 2 and the new order 1; the mark on the source is what refuses a
    // second installation below.
    EXPECT_EQ(scalar("select TIPO_V from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select COD_ENT from MOVENTREGA1 where N_VENDAS = :c", {{"c", r.codigo}}).toInt(), 99999);
    // Nothing was delivered by it.
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 501").toDouble(), 2);

    prompts->expectInformation(kInstalacaoJaGerada);
    kit::db::Transaction tr(db());
    // The header is read again because h was read before the save and lacks the new mark.
    EXPECT_EQ(OsPreparation(db(), kUser).prepareInstallation(*readOsHeader(tr, 40)), InstallationOutcome::Refused);
}

// Clearing LIQUIDACAO before the load leaves no item delivered. The question is still asked first,
// and the refusal leaves all three scratch rows, where a success leaves one.
TEST_F(OsInstallation, NeedsADeliveredItem)
{
    exec("update MOVENTREGA1 set LIQUIDACAO = null");
    const OsHeader h = load();
    prompts->expectConfirm(kConfirmaInstalacao, true).expectInformation(kSemEntregaParaInstalar);
    EXPECT_EQ(OsPreparation(db(), kUser).prepareInstallation(h), InstallationOutcome::Refused);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
    EXPECT_EQ(scalar("select N_SERV from X_MOVITEMP where ITEM_IND = 503").toInt(), 0);
}

// The header is changed only in memory, so the refusals follow the header passed in, not the
// stored O.S., which stays authorised.
TEST_F(OsInstallation, RefusalsBeforeAnything)
{
    OsHeader h = load();
    h.autoriza.clear();
    prompts->expectInformation(kOsNaoAutorizadaInstalacao);
    EXPECT_EQ(OsPreparation(db(), kUser).prepareInstallation(h), InstallationOutcome::Refused);
    // Authorised again, so the check on tipoV is the one that refuses.
    h.autoriza = QStringLiteral("1");
    h.tipoV = QStringLiteral("1");
    prompts->expectInformation(kJaEInstalacao);
    EXPECT_EQ(OsPreparation(db(), kUser).prepareInstallation(h), InstallationOutcome::Refused);

    // With the flag true a delivery needs the authorisation, with false it does not; tipo 2 is
    // refused even then.
    EXPECT_EQ(deliveryRefusal(h, true), std::nullopt);
    h.autoriza.clear();
    EXPECT_EQ(deliveryRefusal(h, true), kOsNaoAutorizadaEntrega);
    EXPECT_EQ(deliveryRefusal(h, false), std::nullopt);
    h.tipo = QStringLiteral("2");
    EXPECT_EQ(deliveryRefusal(h, false), kEntregaDeRomaneio);
}

// Item 503 has 1 piece but 3 delivered; the correction brings QTDE_E down to 1 and closes the
// item, in the stored row and the scratch row alike.
TEST_F(OsInstallation, CorrectionSetsTheItemDelivered)
{
    exec("update MOVENTREGA1 set QTDE_E = 3, LIQUIDACAO = 'P' where I_VENDAS = 503");
    load();
    // COD1 is given by the load, so the scratch row is found through the stored item's key.
    const int cod1 = scalar("select COD1 from X_MOVITEMP where ITEM_IND = 503").toInt();
    prompts->expectConfirm(kConfirmaCorrecao, true);
    EXPECT_TRUE(OsPreparation(db(), kUser).correctOverDelivery(cod1, 503));
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 503").toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 503").toDouble(), 1);
    EXPECT_EQ(scalar("select TIPO_ITEM from X_MOVITEMP where COD1 = :k", {{"k", cod1}}).toString(),
              QStringLiteral("E"));
}

}  // namespace
