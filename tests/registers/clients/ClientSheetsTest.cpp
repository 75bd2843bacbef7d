// The client's two printed sheets with long values: each value stays in its
// cell, clear of the next caption, and on the paper.
#include "registers/clients/U_Printcli.h"

#include "printing/layouts/PageInk.h"

#include <gtest/gtest.h>
#include <QDate>
#include <initializer_list>

namespace {

// Both sheets are generated from overlong values and must come back with four empty lists of
// layout faults; the card is then built again with a realistic name, which must not be cut.
TEST(ClientSheets, LongValuesStayInTheirCellsAndOnThePaper)
{
    // Each value repeats a letter or digit of its own, so a text on the page can be traced to its
    // field.
    QVariantMap client{{"CLI_NUMERO", 12},
                       {"CLI_NOME", QString(60, u'N')},
                       {"CLI_CPF", QString(20, u'9')},
                       {"CLI_RG", QString(20, u'8')},
                       {"CLI_TELEFONE", QString(30, u'7')},
                       {"CLI_FAX", QString(15, u'6')},
                       {"CLI_CELULAR", QString(15, u'5')},
                       {"CLI_BAIRRO_COB", QString(30, u'B')},
                       {"CLI_CIDADE_COB", QString(30, u'C')},
                       {"CONTATO1", QString(60, u'P')},
                       {"C1_CARGO", QString(30, u'G')},
                       {"C1_FONE", QString(20, u'4')}};
    const registers::CompanyLines company{QString(40, u'M'), QStringLiteral("90.000.001/0001-01"),
                                          QStringLiteral("CAMPINAS"), QStringLiteral("SP")};
    registers::TF_Printcli card(client);
    registers::TF_Dfaturamento sheet(client, company, QString(30, u'V'), QDate(2024, 3, 5));
    // The element type is spelled out because the two pointers have different classes and could
    // not be deduced as one list.
    for (kit::report::Report* layout : std::initializer_list<kit::report::Report*>{&card, &sheet}) {
        SCOPED_TRACE(layout->title.toStdString());
        const kit::report::Document doc = layout->generate();
        // EXPECT rather than ASSERT lets the remaining checks and the second sheet still run after
        // a failure.
        EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{});
        EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});
        EXPECT_EQ(layouttest::textsPastTheMargins(doc), QStringList{});
        EXPECT_EQ(layouttest::valuesCutBesideRoom(doc), QStringList{});
    }
    // A name of 45 letters has the line's room on the card: it prints whole.
    const QString name = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA FERNANDES");
    ASSERT_EQ(name.size(), 45);
    // Replaces the 60-letter name under the same key; the other long values stay around it.
    client.insert("CLI_NOME", name);
    registers::TF_Printcli named(client);
    const kit::report::Document doc = named.generate();
    const auto items = doc.pages.front().itemsNamed("CLI_NOME");
    // Must stop here on a miss, since front() needs an item.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.front()->text, name);
    // The item's text can be whole while its drawing is clipped, so both are checked.
    EXPECT_FALSE(items.front()->clip);
}

}  // namespace
