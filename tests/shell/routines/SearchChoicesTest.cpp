// The supplier and chart-of-accounts searches keep the last choice made.
// (The program installs both dialogs: tests/app's SearchChoicesTest.)
#include "shell/routines/SearchChoices.h"

#include <gtest/gtest.h>
#include <deque>

namespace {

// The dialogs as the user works them: each call answers with the next choice
// (nullopt: closed without choosing), and notes what the fields held while
// the dialog was open.
class SearchChoicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSupplier_ = shell::registerSupplierSearch({});
        previousAccount_ = shell::registerAccountSearch({});
    }
    void TearDown() override
    {
        shell::registerSupplierSearch(previousSupplier_);
        shell::registerAccountSearch(previousAccount_);
    }

    shell::SearchChoices dm;

private:
    shell::SupplierSearch previousSupplier_;
    shell::AccountSearch previousAccount_;
};

TEST_F(SearchChoicesTest, SupplierChoiceIsKeptUntilTheNextChoice)
{
    std::deque<std::optional<shell::SupplierChoice>> answers = {
        shell::SupplierChoice{12, QStringLiteral("GRANITOS DO SUL LTDA")},
        std::nullopt,
        shell::SupplierChoice{7, QStringLiteral("MÁRMORES BAHIA")},
    };
    QStringList seenWhileOpen;
    shell::registerSupplierSearch([&]() {
        seenWhileOpen << QString::number(dm.CodFornecedor) + u'|' + dm.NomeFornecedor;
        auto a = answers.front();
        answers.pop_front();
        return a;
    });

    shell::pesquisaFornecedor(dm);
    EXPECT_EQ(dm.CodFornecedor, 12);
    EXPECT_EQ(dm.NomeFornecedor, QStringLiteral("GRANITOS DO SUL LTDA"));
    shell::pesquisaFornecedor(dm);
    EXPECT_EQ(dm.CodFornecedor, 12);
    EXPECT_EQ(dm.NomeFornecedor, QStringLiteral("GRANITOS DO SUL LTDA"));
    shell::pesquisaFornecedor(dm);
    EXPECT_EQ(dm.CodFornecedor, 7);
    EXPECT_EQ(dm.NomeFornecedor, QStringLiteral("MÁRMORES BAHIA"));

    // Nothing is cleared before the dialog opens.
    EXPECT_EQ(seenWhileOpen, QStringList({QStringLiteral("0|"), QStringLiteral("12|GRANITOS DO SUL LTDA"),
                                          QStringLiteral("12|GRANITOS DO SUL LTDA")}));
    EXPECT_TRUE(dm.CodPlanoContas.isEmpty());
}

TEST_F(SearchChoicesTest, AccountChoiceIsKeptUntilTheNextChoice)
{
    std::deque<std::optional<shell::AccountChoice>> answers = {
        shell::AccountChoice{QStringLiteral("3.1.02"), QStringLiteral("ENERGIA ELÉTRICA")},
        std::nullopt,
    };
    QStringList seenWhileOpen;
    shell::registerAccountSearch([&]() {
        seenWhileOpen << dm.CodPlanoContas + u'|' + dm.DescPlanoContas;
        auto a = answers.front();
        answers.pop_front();
        return a;
    });

    shell::pesquisaPlanoContas(dm);
    shell::pesquisaPlanoContas(dm);
    EXPECT_EQ(dm.CodPlanoContas, QStringLiteral("3.1.02"));
    EXPECT_EQ(dm.DescPlanoContas, QStringLiteral("ENERGIA ELÉTRICA"));
    EXPECT_EQ(seenWhileOpen, QStringList({QStringLiteral("|"), QStringLiteral("3.1.02|ENERGIA ELÉTRICA")}));
    EXPECT_EQ(dm.CodFornecedor, 0);
}

}  // namespace
