// The bands around the item lines: the page header's document labels, the
// page footer's address forms, the client and job-site block of each group
// and the room header under a room text.
#include "CustomerFixture.h"

#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

#include <gtest/gtest.h>

using namespace customertest;
using kit::report::Document;
using namespace printing::layouts::customer;

namespace {

class CustomerBandsTest : public CustomerTest {};

// ---- page header ----------------------------------------------------------------

TEST_F(CustomerBandsTest, AnOrderPrintedAsABudgetWhenTheShopSaysSo)
{
    for (Member m : kOrderMembers) {
        SCOPED_TRACE(memberName(m));
        setSwitch("CONTROLE", 32, u'F');
        Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel66"), QStringList{"PEDIDO"});
        EXPECT_EQ(textsOf(doc, "QRLabel74"), QStringList{"Contrato.: 321"});
        EXPECT_EQ(textsOf(doc, "QRLabel68"), QStringList{"Numero.: 1234"});
        setSwitch("CONTROLE", 32, u'V');
        EXPECT_EQ(textsOf(print(m), "QRLabel66"), QStringList{"*ORÇAMENTO*"});
    }
}

TEST_F(CustomerBandsTest, ModelSevenNamesTheBudgetMakerForOneFirm)
{
    EXPECT_EQ(textsOf(print(Member::Ma), "QRLabel50"), QStringList{"Digitador: MARIA"});
    ctx.empresa.insert("CNPJ", "90.000.013/0001-13");
    EXPECT_EQ(textsOf(print(Member::Ma), "QRLabel50"), QStringList{"Orçamentista: MARIA"});
    EXPECT_EQ(textsOf(print(Member::BrenolBudget), "QRLabel50"), QStringList{"Digitador: MARIA"});
}

TEST_F(CustomerBandsTest, HidingTheNumberByMember)
{
    ctx.CheckBox23 = true;
    struct Case {
        Member m;
        QStringList hidden, shown;
    };
    const Case cases[] = {
        {Member::ImBudget, {}, {"QRLabel2", "QRLabel3", "QRLabel4"}},
        {Member::Ma, {"QRLabel2", "QRLabel3"}, {"QRLabel4"}},
        {Member::BrenolBudget, {"QRLabel2", "QRLabel3"}, {"QRLabel4"}},
        {Member::VsnBudget, {"QRLabel2", "QRLabel3"}, {"QRLabel4"}},
        {Member::QrtBudget, {"QRLabel2"}, {"QRLabel3", "QRLabel4"}},
        {Member::ImOrder, {"QRLabel66", "QRLabel68", "QRLabel74"}, {"QRLabel63"}},
        {Member::BrenolOrder, {"QRLabel66", "QRLabel68", "QRLabel74"}, {"QRLabel63"}},
        {Member::QrtOrder, {"QRLabel66", "QRLabel68", "QRLabel74"}, {"QRLabel63"}},
        {Member::VsnOrder, {"QRLabel66", "QRLabel68", "QRLabel74"}, {"QRLabel63"}},
        {Member::Lum, {"QRLabel66", "QRLabel68", "QRLabel74"}, {"QRLabel63"}},
    };
    for (const Case& c : cases) {
        const Document doc = print(c.m);
        for (const QString& n : c.hidden)
            EXPECT_FALSE(printed(doc, n)) << memberName(c.m) << " " << n.toStdString();
        for (const QString& n : c.shown)
            EXPECT_TRUE(printed(doc, n)) << memberName(c.m) << " " << n.toStdString();
    }
    EXPECT_EQ(textsOf(print(Member::QrtBudget), "QRLabel3"), QStringList{"1234"});
}

// ---- page footer ----------------------------------------------------------------

TEST_F(CustomerBandsTest, TheFooterFormsLeaveOutWhatTheCompanyLacks)
{
    // Form B: no complement, site or Whatsapp, and no separators for them.
    ctx.empresa.insert("SITE", "  ");
    ctx.empresa.insert("WHATSAPP", "");
    for (Member m : {Member::ImOrder, Member::Lum})
        EXPECT_EQ(textsOf(print(m), "qrLblEndereco"),
                  QStringList{"RUA DAS PEDRAS, 100, CENTRO, CAMPINAS-SP, CEP: 13000-000 - contato@modelo.com.br\n"
                              "Fone: (19) 3333-4444"})
            << memberName(m);
    // Forms F and G test the Whatsapp for null: a blank one prints its caption.
    EXPECT_EQ(footerFormFG(ctx),
              "RUA DAS PEDRAS - Fone: (19) 3333-4444 - Whatsapp:  CEP: 13000-000 - CENTRO - "
              "CAMPINAS-sp - contato@modelo.com.br");
    // Null: form D itself, as the brenol layouts print it.
    ctx.empresa.remove("WHATSAPP");
    const QString formD =
        "RUA DAS PEDRAS - Fone: (19) 3333-4444 CEP: 13000-000 - CENTRO - CAMPINAS-sp - contato@modelo.com.br";
    EXPECT_EQ(footerFormFG(ctx), formD);
    EXPECT_EQ(footerFormDE(ctx), formD);
    EXPECT_EQ(textsOf(print(Member::BrenolOrder), "QRLabel31").join(u' '), formD);
    ctx.empresa.insert("WHATSAPP", "(19) 97777-0000");
    EXPECT_EQ(footerFormFG(ctx),
              "RUA DAS PEDRAS - Fone: (19) 3333-4444 - Whatsapp: (19) 97777-0000 CEP: 13000-000 - "
              "CENTRO - CAMPINAS-sp - contato@modelo.com.br");
    // The seller's branch (CONTROLE 25): form G puts the Whatsapp at the end.
    setSwitch("CONTROLE", 25, u'V');
    ctx.vendedor.insert("END_EMP", "AV. FILIAL, 9");
    ctx.vendedor.insert("BAIRRO_EMP", "VILA");
    ctx.vendedor.insert("CIDADE_EMP", "JUNDIAI");
    ctx.vendedor.insert("CEP_EMP", "13200-000");
    ctx.vendedor.insert("TELE_EMP", "(11) 4444-5555");
    EXPECT_EQ(footerFormFG(ctx),
              "AV. FILIAL, 9 Bairro: VILA - CEP: 13200-000 - JUNDIAI - Fone: (11) 4444-5555 - "
              "Whatsapp: (19) 97777-0000");
    // Form C: the Whatsapp (tested for blank) and the site on lines of their own.
    ctx.empresa.insert("SITE", "www.modelo.com.br");
    EXPECT_EQ(textsOf(print(Member::Lum), "qrLblEndereco"),
              QStringList{"AV. FILIAL, 9 Bairro: VILA - JUNDIAI - CEP: 13200-000 - Fone: (11) 4444-5555\n - Whatsapp: "
                          "(19) 97777-0000\n - www.modelo.com.br"});
    // The dot-matrix order keeps the company's address (form B) all the same.
    EXPECT_EQ(textsOf(print(Member::ImOrder), "qrLblEndereco"),
              QStringList{"RUA DAS PEDRAS, 100, CENTRO, CAMPINAS-SP, CEP: 13000-000 - contato@modelo.com.br\n"
                          "www.modelo.com.br - Fone: (19) 3333-4444 - Whatsapp: (19) 97777-0000"});
}

TEST_F(CustomerBandsTest, TheMarketingLineByMember)
{
    setSwitch("CONTROLE1", 38, u'V');
    // The qrt layouts have no marketing line: their client's name only narrows.
    const std::pair<Member, bool> cases[] = {
        {Member::ImBudget, false},    {Member::ImOrder, false},    {Member::Ma, true},
        {Member::BrenolBudget, true}, {Member::BrenolOrder, true}, {Member::QrtBudget, false},
        {Member::QrtOrder, false},    {Member::VsnBudget, true},   {Member::VsnOrder, true},
        {Member::Lum, true},
    };
    for (const auto& [m, marketing] : cases) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel104"), marketing ? QStringList{"Marketing: INDICACAO"} : QStringList{});
        EXPECT_EQ(doc.pages[0].findText(QStringLiteral("Marketing:")) != nullptr, marketing);
    }
}

// ---- client block ----------------------------------------------------------------

TEST_F(CustomerBandsTest, ThePlaceholderDocumentsEachGroupRecognises)
{
    // Which layouts print the typed name for each placeholder.
    struct Case {
        const char* cpf;
        std::vector<Member> typed;
    };
    const Case cases[] = {
        {"000.000.000-00",
         {Member::ImBudget, Member::Ma, Member::BrenolBudget, Member::QrtBudget, Member::VsnBudget, Member::BrenolOrder,
          Member::QrtOrder, Member::VsnOrder, Member::Lum}},
        {"111.111.111-11", {Member::VsnBudget, Member::VsnOrder, Member::Lum}},
        {"00.000.000/0000-00", {Member::BrenolOrder, Member::QrtOrder, Member::VsnOrder, Member::Lum}},
        {"529.982.247-25", {}},
    };
    for (const Case& c : cases) {
        ctx.cliente.insert("CLI_CPF", c.cpf);
        for (Member m : kAllMembers) {
            const bool typed = std::find(c.typed.begin(), c.typed.end(), m) != c.typed.end();
            EXPECT_EQ(clientNameFor(m, ctx), typed ? QStringLiteral("CLIENTE DO BALCAO") : QStringLiteral("ANA SOUZA"))
                << c.cpf << " " << memberName(m);
        }
    }
    // And on paper.
    ctx.cliente.insert("CLI_CPF", "111.111.111-11");
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel18"), QStringList{"CLIENTE DO BALCAO"});
    EXPECT_EQ(textsOf(print(Member::BrenolOrder), "QRLabel18"), QStringList{"ANA SOUZA"});
}

TEST_F(CustomerBandsTest, ANullComplementAgainstAnEmptyOne)
{
    ctx.cliente.insert("CLI_ENDERECO", "RUA A");
    ctx.cliente.insert("CLI_NUM", "10");
    ctx.cliente.insert("CLI_BAIRRO", "CENTRO");
    ctx.cliente.insert("CLI_CIDADE", "CAMPINAS");
    ctx.cliente.insert("CLI_UF", "SP");
    ctx.cliente.insert("CLI_CEP", "13000-000");
    ctx.cliente.insert("CLI_COMPLEMENTO", QVariant());
    EXPECT_EQ(clientAddressLine(ClientGroup::Budgets, ctx), "RUA A, 10, CENTRO - CAMPINAS-SP - CEP: 13000-000");
    EXPECT_EQ(clientAddressLine(ClientGroup::VsnOrder, ctx), "RUA A, 10");
    // An empty complement is not a null one: its piece prints, empty.
    ctx.cliente.insert("CLI_COMPLEMENTO", "");
    EXPECT_EQ(clientAddressLine(ClientGroup::Budgets, ctx),
              "RUA A, 10, Compl. , CENTRO - CAMPINAS-SP - CEP: 13000-000");
    EXPECT_EQ(clientAddressLine(ClientGroup::VsnOrder, ctx), "RUA A, 10, Compl.: ");
    EXPECT_EQ(clientAddressLine(ClientGroup::ImOrder, ctx), "RUA A, 10");
    EXPECT_EQ(clientAddressLine(ClientGroup::ImBudget, ctx), "RUA A, 10, CENTRO - CAMPINAS-SP");
    // No number: none of its piece.
    ctx.cliente.insert("CLI_NUM", QVariant());
    EXPECT_EQ(textsOf(print(Member::VsnOrder), "cliEndereco"), QStringList{"RUA A, Compl.: "});
    // The job site's complement is tested for an empty text.
    ctx.header.insert("COMPLEMENTO", "");
    EXPECT_EQ(textsOf(print(Member::VsnOrder), "QRLabel79"), QStringList{"AV. BRASIL, 50"});
    ctx.header.insert("COMPLEMENTO", "BLOCO B");
    for (Member m : kOrderMembers)
        EXPECT_EQ(textsOf(print(m), "QRLabel79"), QStringList{"AV. BRASIL, 50, Compl.: BLOCO B"}) << memberName(m);
}

TEST_F(CustomerBandsTest, TheArchitectOfTheOrders)
{
    ctx.arquiteto = {
        {"DESCRICAO", "CLARA"}, {"CELULAR", "99999-1111"}, {"TELEFONE", "3232-1111"}, {"EMAIL", "clara@arq.com"}};
    // None chosen: the captions print, no values.
    for (Member m : kOrderMembers) {
        const Document doc = print(m);
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("Arquiteto:")), nullptr) << memberName(m);
        EXPECT_FALSE(printed(doc, "QRLabel30")) << memberName(m);
        EXPECT_FALSE(printed(doc, "QRLabel5")) << memberName(m);
        EXPECT_FALSE(printed(doc, "QRLabel6")) << memberName(m);
    }
    ctx.DBLookupComboBox2 = QStringLiteral("CLARA");
    Document doc = print(Member::Lum);
    EXPECT_EQ(textsOf(doc, "QRLabel30"), QStringList{"CLARA"});
    EXPECT_EQ(textsOf(doc, "QRLabel5"), QStringList{"99999-1111"});
    EXPECT_EQ(textsOf(doc, "QRLabel6"), QStringList{"3232-1111"});
    EXPECT_EQ(textsOf(doc, "QRLabel106"), QStringList{"clara@arq.com"});
    doc = print(Member::BrenolOrder);
    EXPECT_EQ(textsOf(doc, "QRLabel6"), QStringList{"3232-1111"});
    // The profile at the top right, unless its box hides it.
    ctx.Edit36 = QStringLiteral("P2");
    EXPECT_EQ(textsOf(print(Member::VsnOrder), "QRLabel97"), QStringList{"Perfil: P2"});
    ctx.CheckBox35 = true;
    EXPECT_FALSE(printed(print(Member::VsnOrder), "QRLabel97"));
}

// ---- room header ----------------------------------------------------------------

TEST_F(CustomerBandsTest, TheCaptionRowUnderTheRoomText)
{
    EXPECT_FALSE(captionRow(0));
    EXPECT_FALSE(captionRow(11));
    EXPECT_DOUBLE_EQ(captionRow(1)->top, 42);
    EXPECT_DOUBLE_EQ(captionRow(1)->bandHeight, 54);
    EXPECT_DOUBLE_EQ(captionRow(3)->top, 70);
    EXPECT_DOUBLE_EQ(captionRow(10)->top, 169);
    EXPECT_EQ(roomTextLines("um\r\ndois\r\ntres"), 3);
    EXPECT_EQ(roomTextLines("um\n"), 1);
    EXPECT_EQ(roomTextLines(""), 0);

    // On paper: rooms without text, with three lines, with one long line
    // that wraps, with eleven lines, and then one without text again.
    const QString wrapped = QString(60, u'x') + u' ' + QString(60, u'y') + u' ' + QString(300, u'z');
    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("linha %1").arg(i);
    const QString rooms[] = {"A sem texto", "B tres linhas", "C uma longa", "D onze linhas", "E sem texto"};
    const QString texts[] = {{}, "um\ndois\ntres", wrapped, eleven.join(u'\n'), {}};
    item(rooms[0], {{"DESCRICAO", "PISO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    for (int i = 0; i < 5; ++i) {
        room(rooms[i]);
        if (!texts[i].isEmpty())
            insert("X_HIST_AMBIENTE",
                   {{"CODIGO", i + 1}, {"AMBIENTE", rooms[i]}, {"TEXTO", texts[i].toUtf8()}, {"USUARIO", kUser}});
    }
    for (Member m : {Member::VsnOrder, Member::Ma}) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        const auto names = itemsOf(doc, "QRLabel32");
        const auto captions = itemsOf(doc, "QRLabel34");
        ASSERT_EQ(names.size(), 5);
        ASSERT_EQ(captions.size(), 5);
        const auto row = [&](int i) { return captions[i]->rect.top() - (names[i]->rect.top() - 3); };
        EXPECT_NEAR(row(0), 26, 0.01);
        // no text: a header 44 high, the first line right under it
        if (m == Member::VsnOrder) {
            const auto lines = itemsOf(doc, "QRLabel41");
            ASSERT_EQ(lines.size(), 1);
            EXPECT_NEAR(lines[0]->rect.top() - (names[0]->rect.top() - 3), 3 + 44, 0.01);
        }
        EXPECT_NEAR(row(1), 70, 0.01);
        EXPECT_NEAR(row(2), 42, 0.01);
        EXPECT_NEAR(row(3), 42, 0.01);  // as the room before left it
        EXPECT_NEAR(row(4), 26, 0.01);
        EXPECT_EQ(textsOf(doc, "QRMemo1").size(), 3);
    }
    // A first room of eleven lines keeps the design: model 7's 26.
    exec("delete from X_AMBIENTE");
    room("D onze linhas");
    const Document doc = print(Member::Ma);
    EXPECT_NEAR(itemsOf(doc, "QRLabel34")[0]->rect.top() - (itemsOf(doc, "QRLabel32")[0]->rect.top() - 3), 26, 0.01);
}

TEST_F(CustomerBandsTest, TheHideRulesOfTheRoomHeader)
{
    room("Sala");
    ctx.CheckBox10 = true;  // "V.Unit."
    Document doc = print(Member::ImOrder);
    EXPECT_FALSE(printed(doc, "QRLabel54"));
    EXPECT_FALSE(printed(doc, "QRLabel39"));
    // The customer orders print both whatever the box.
    doc = print(Member::VsnOrder);
    EXPECT_TRUE(printed(doc, "QRLabel39"));
    ctx.CheckBox10 = false;
    // "Medidas" ticked with "M2" unticked: no "M2" caption; the reverse keeps
    // the measures' captions and drops "M2".
    ctx.CheckBox9 = true;
    doc = print(Member::Ma);
    EXPECT_FALSE(printed(doc, "QRLabel69"));
    EXPECT_FALSE(printed(doc, "QRLabel37"));
    ctx.CheckBox9 = false;
    ctx.CheckBox20 = true;
    doc = print(Member::Ma);
    EXPECT_FALSE(printed(doc, "QRLabel69"));
    EXPECT_TRUE(printed(doc, "QRLabel37"));
    EXPECT_TRUE(printed(doc, "QRLabel38"));
    // The picture's caption works the other way round.
    EXPECT_FALSE(printed(doc, "QRLabel35"));
    ctx.CheckBox1 = true;
    EXPECT_TRUE(printed(print(Member::Ma), "QRLabel35"));
}

}  // namespace
