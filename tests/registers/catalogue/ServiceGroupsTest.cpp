// The service-group register: the index rule of linear-metre groups, the
// one-click marks, its history and its printed list; and the search dialog
// the pattern registers share.
#include "../PatternFixture.h"

#include "registers/catalogue/ServiceRules.h"
#include "registers/catalogue/U_Grupos.h"
#include "registers/catalogue/U_Servico.h"
#include "registers/listings/U_Relserv.h"
#include "registers/people/U_Contatos.h"

#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "support/RuledUi.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "kit/ui/RealEdit.h"

namespace {

using namespace patterntest;

struct IndexCase {
    const char* unit;
    double index;
    const char* cnpj;
    bool accepted;
};

const IndexCase kIndexCases[] = {
    {"ML", 0.0, "11.222.333/0001-81", false},
    {"ML", 0.5, "11.222.333/0001-81", true},
    {"ML", 0.0, "90.000.002/0001-02", true},  // the firm that prices without it
    {"M2", 0.0, "11.222.333/0001-81", true},
};

class IndexRuleTest : public PatternTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexRuleTest, ALinearMetreGroupNeedsAnIndex)
{
    const IndexCase& c = GetParam();
    ctx.companyCnpj = QLatin1String(c.cnpj);
    registers::TF_Servico f;
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("POLIMENTO"));
    f.query().setValue(QStringLiteral("UM"), QLatin1String(c.unit));
    f.query().setValue(QStringLiteral("INDICE"), c.index);
    if (c.accepted)
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    else
        prompts->expectInformation(registers::kIndiceML);
    EXPECT_EQ(f.bt_gravaClick(), c.accepted);
    EXPECT_EQ(f.query().isEditing(), !c.accepted);
    EXPECT_EQ(count(QStringLiteral("SERVICO")), c.accepted ? 1 : 0);
    if (c.accepted) {  // a new group is told by the key the generator gave it
        EXPECT_EQ(
            scalar(QStringLiteral("select HISTEXTO from HISTORICO where HISLOCAL = 'Cadastros - Grupos de Serviços'"))
                .toString(),
            QStringLiteral("Inclusão no cadastro de grupos de serviços - Serviço incluido: %1 - POLIMENTO.")
                .arg(scalar(QStringLiteral("select CODIGO from SERVICO")).toInt()));
    }
}

INSTANTIATE_TEST_SUITE_P(Units, IndexRuleTest, ::testing::ValuesIn(kIndexCases));

// "Não" to "Cancelar a edição?" keeps the change a change: its save writes
// the change's history row.
TEST_F(PatternTest, NoToCancelKeepsTheServiceGroupsHistoryRow)
{
    insert(QStringLiteral("SERVICO"), {{"CODIGO", 4}, {"DESCRICAO", QStringLiteral("POLIMENTO")}, {"UM", "M2"}});
    registers::TF_Servico f;
    f.show();
    f.core().searched(4);
    ASSERT_TRUE(f.bt_alterarClick());
    f.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("POLIMENTO FINO"));
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false);
    EXPECT_FALSE(f.bt_cancelaClick());
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar(QStringLiteral("select HISTEXTO from HISTORICO where HISLOCAL = 'Cadastros - Grupos de Serviços'"))
                  .toString(),
              QStringLiteral("Alteração no cadastro de grupos de serviços - Serviço alterado: 4 - POLIMENTO FINO."));
}

class ServiceMarksTest : public PatternTest {
protected:
    void SetUp() override
    {
        PatternTest::SetUp();
        for (int i = 1; i <= 7; ++i)
            insert(QStringLiteral("SERVICO"), {{"CODIGO", i}, {"DESCRICAO", QStringLiteral("G%1").arg(i)}});
    }
    QVariant column(const char* col, int key)
    {
        return scalar(QStringLiteral("select %1 from SERVICO where CODIGO = :k").arg(QLatin1String(col)),
                      {{QStringLiteral("k"), key}});
    }
};

// "OK" pressed five times fills the loss of five groups in list order,
// starting at the current one, each committed at once.
TEST_F(ServiceMarksTest, OkFillsTheLossOfConsecutiveGroups)
{
    registers::TF_Servico f;
    f.show();
    f.query().moveTo(1);
    child<kit::ui::RealEdit>(f, "RealEdit1")->setValue(3);
    for (int i = 0; i < 5; ++i)
        f.Button1Click();
    for (int key = 1; key <= 7; ++key)
        EXPECT_EQ(column("PERDA", key).toDouble(), key >= 2 && key <= 6 ? 3.0 : 0.0) << key;
}

// A double click on the grid deactivates or reactivates without a question;
// "TITULO" marks the group for the sold-pieces totals. Neither tests a right.
TEST_F(ServiceMarksTest, MarksToggleWithoutAQuestionOrARight)
{
    registers::TF_Servico f;
    f.show();
    f.query().moveTo(0);
    f.DBGrid1DblClick();
    EXPECT_EQ(column("ATIVO", 1).toString(), QStringLiteral("X"));
    f.DBGrid1DblClick();
    EXPECT_TRUE(column("ATIVO", 1).isNull());
    f.Button2Click();
    EXPECT_EQ(column("CHAVE", 1).toString(), QStringLiteral("X"));

    // a user without the service groups' include, alter and exclude rights
    ctx = context({9, 15, 21});
    registers::TF_Servico other;
    other.show();
    other.query().moveTo(0);
    other.Button2Click();
    EXPECT_TRUE(column("CHAVE", 1).isNull());
    other.DBGrid1DblClick();
    EXPECT_EQ(column("ATIVO", 1).toString(), QStringLiteral("X"));
    EXPECT_EQ(count(QStringLiteral("HISTORICO")), 0);
}

// With no group listed there is no group to change: "OK", "TITULO" and the
// double click begin no new row and say nothing.
TEST_F(ServiceMarksTest, OnAnEmptyListTheOneClickActionsBeginNoRow)
{
    exec(QStringLiteral("delete from SERVICO"));
    registers::TF_Servico f;
    f.show();
    child<kit::ui::RealEdit>(f, "RealEdit1")->setValue(3);
    f.Button1Click();
    f.Button2Click();
    f.DBGrid1DblClick();
    EXPECT_FALSE(f.query().isEditing());
    EXPECT_FALSE(child<QWidget>(f, "bt_grava")->isEnabled());
    EXPECT_TRUE(child<QWidget>(f, "bt_inclui")->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SERVICO")), 0);
}

TEST_F(ServiceMarksTest, TheListPrintsEveryGroupInListOrder)
{
    exec(QStringLiteral("update SERVICO set UM = 'M2', INDICE = 0, Q_MIN = 0, Q_MAX = 0"));
    exec(QStringLiteral("update SERVICO set UM = 'ML', INDICE = 0.5, Q_MIN = 1.25, Q_MAX = 1234.5 where CODIGO = 3"));
    registers::TF_Servico f;
    f.show();
    registers::TF_Relserv report(f.query());
    const kit::report::Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const kit::report::Page& page = doc.pages.first();
    EXPECT_NE(page.findText(QStringLiteral("RELAÇÃO DE SERVIÇOS")), nullptr);
    QStringList names;
    for (const auto* item : page.itemsNamed(QStringLiteral("DESCRICAO")))
        names << item->text;
    EXPECT_EQ(names, (QStringList{"G1", "G2", "G3", "G4", "G5", "G6", "G7"}));
    QStringList third;
    for (const char* col : {"INDICE", "Q_MIN", "Q_MAX"})
        third << page.itemsNamed(QLatin1String(col)).at(2)->text;
    EXPECT_EQ(third, (QStringList{"0,50", "1,25", "1.234,50"}));
}

// "&Imprimir" while a group is typed prints the groups as saved: a new one
// is not there yet, an altered one prints as it is stored.
TEST_F(ServiceMarksTest, TheListPrintsOnlyWhatIsSavedWhileAGroupIsTyped)
{
    struct Case {
        const char* what;
        const char* begins;
        QStringList printed;
    };
    const Case cases[] = {
        {"\"Incluir\"", "bt_inclui", {"G1", "G2", "G3", "G4", "G5", "G6", "G7"}},
        {"\"Alterar\" on G1", "bt_alterar", {"G1", "G2", "G3", "G4", "G5", "G6", "G7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registers::TF_Servico f;
        f.show();
        f.query().first();
        child<QAbstractButton>(f, c.begins)->click();
        ASSERT_TRUE(f.query().isEditing());
        child<QLineEdit>(f, "DBEdit2")->setText(QStringLiteral("TYPED"));
        QStringList names;
        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            for (const auto* item : doc.pages.first().itemsNamed(QStringLiteral("DESCRICAO")))
                names << item->text;
            d.reject();
        });
        f.SpeedButton1Click();
        EXPECT_EQ(names, c.printed);
        EXPECT_TRUE(f.query().isEditing());
        EXPECT_EQ(child<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("TYPED"));
    }
}

// ---- the search dialog ------------------------------------------------------------

TEST_F(PatternTest, TypingSearchesWithoutCaseAndAnEmptySearchMovesNothing)
{
    for (const auto& [key, name] : {std::pair{1, "GRANITO PRETO"}, {2, "MARMORE"}, {3, "granilite"}})
        insert(QStringLiteral("GRUPOS"), {{"CODIGO", key}, {"DESCRICAO", QString::fromLatin1(name)}});
    registers::TF_Grupos f;
    f.show();
    f.query().locate(QStringLiteral("CODIGO"), 2);
    forms->expect(QStringLiteral("TF_Pesqgru"), [this](QDialog& d) {
        auto& dlg = static_cast<registers::SearchDialog&>(d);
        EXPECT_EQ(dlg.list().recordCount(), 3);
        dlg.searchBox()->setText(QStringLiteral("gran"));
        EXPECT_EQ(dlg.list().recordCount(), 2);
        prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
        dlg.searchBox()->setText(QStringLiteral("granx"));
        EXPECT_EQ(dlg.list().recordCount(), 0);
        dlg.close();
    });
    f.bt_pesquisaClick();
    // Nothing chosen: the register stays on its row, and may alter it.
    EXPECT_EQ(f.query().value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_TRUE(f.core().toolBar().altera);
}

// A group saved with no description: the refusal names the box as the
// window shows it ("Descrição"), never its column.
TEST_F(PatternTest, ABlankDescriptionIsToldByItsLabel)
{
    registers::TF_Grupos f;
    f.show();
    child<QAbstractButton>(f, "bt_inclui")->click();
    ASSERT_TRUE(f.query().isEditing());
    child<QLineEdit>(f, "DBEdit2")->setText(QStringLiteral("X"));
    child<QLineEdit>(f, "DBEdit2")->clear();
    prompts->answerOthersBy(testsupport::sayYes);
    child<QAbstractButton>(f, "bt_grava")->click();
    QStringList told;
    for (const auto& shown : prompts->shown())
        told << shown.text;
    EXPECT_TRUE(
        told.contains(QStringLiteral("Houve erro na gravação!\nInforme o campo \"Descrição\": ele não pode "
                                     "ficar em branco.")))
        << told.join(u'|').toStdString();
    EXPECT_TRUE(f.query().isEditing());
    child<QAbstractButton>(f, "bt_cancela")->click();
}

// ---- the contacts' audit memo --------------------------------------------------------

TEST_F(PatternTest, ContactChangesGrowTheUsersAuditRowOfTheDay)
{
    insert(QStringLiteral("CONTATOS"), {{"CODIGO", 8}, {"NOME", "LOJA ABC"}, {"BAIRRO", "CENTRO"}});
    registers::TF_Contatos f;
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.query().setValue(QStringLiteral("NOME"), QStringLiteral("NOVO"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());

    forms->expect(QStringLiteral("TF_Pesqconta"), chooseAndClose(8));
    f.bt_pesquisaClick();
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    ASSERT_TRUE(f.bt_excluirClick());

    EXPECT_EQ(count(QStringLiteral("ARQLOG")), 1);
    const QStringList lines = scalar(QStringLiteral("select TEXTO from ARQLOG where CODUSU = 7"))
                                  .toString()
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("-CADASTROS PESSOAIS - CONTATOS"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("*MARIA - ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" - INCLUSÃO NO CADASTRO DE CONTATOS  - DATA = ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" - CONTATO INCLUIDO = 1-NOVO."))) << lines[2].toStdString();
    // A deleted contact is told by its code and neighbourhood.
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral(" - CONTATO EXCLUIDO = 8-CENTRO."))) << lines[5].toStdString();
}

}  // namespace
