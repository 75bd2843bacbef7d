// The employee register's two prints, through its buttons: the record card
// and the exams list print their captions and headings with their accents;
// the card prints the children whole, however many lines they take.
#include "../PatternFixture.h"

#include "registers/people/U_Funcionarios.h"
#include "registers/people/U_Printfun.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "shell/CallerCodes.h"

#include <QDate>

namespace {

using namespace patterntest;

// Flattens the texts of all pages into one list, so a check on it finds an item on any page but
// cannot tell which. The cast is unchecked: the dialog passed in must really be a PreviewDialog,
// which holds here because both callers wait for a dialog of that name.
QStringList previewTexts(QDialog& d)
{
    QStringList texts;
    for (const auto& page : static_cast<kit::report::PreviewDialog&>(d).document().pages)
        texts << page.texts();
    return texts;
}

TEST_F(PatternTest, TheEmployeeCardAndExamsListPrintTheirAccentedCaptions)
{
    shell::PesqfunModo = QStringLiteral("1");
    insert(QStringLiteral("FUNCIONARIOS"),
           {{"CODIGO", 1}, {"NOME", QStringLiteral("JOÃO")}, {"DTADM", QDate(2020, 3, 2)}});
    registers::TF_Funcionarios f;
    f.show();
    // The answer to the search dialog is queued before the click that opens it; it picks the
    // employee inserted above with CODIGO 1.
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(1));
    ASSERT_TRUE(f.bt_pesquisaClick());

    QStringList card, exams;
    // The texts are copied out while the preview is open, so the checks below don't depend on the
    // dialog after it closes. The list starts empty, so a preview that printed nothing fails every
    // caption.
    forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
        card = previewTexts(d);
        d.accept();
    });
    f.SpeedButton3Click();
    // The match is on an item's whole text, colon and accents included; a caption with one wrongly
    // decoded letter is not found.
    for (const char* caption : {"Código:", "Data de Admissão:", "Função:", "Endereço:", "Cônjuge:", "Nº Dependentes:",
                                "Mãe:", "Título de Eleitor:", "Proprietário da Empresa:"})
        EXPECT_TRUE(card.contains(QString::fromUtf8(caption))) << caption;

    forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
        exams = previewTexts(d);
        d.accept();
    });
    f.BitBtn1Click();
    for (const char* heading : {"Função", "Próximo Exame"})
        EXPECT_TRUE(exams.contains(QString::fromUtf8(heading))) << heading;
    f.close();
}

// The children's names print whole, on as many lines as they take, and
// every line of the card under them moves down with its caption: a caption
// stands beside its own value and below the last child.
TEST_F(PatternTest, TheCardsLinesUnderTheChildrenFollowThemDownWithTheirCaptions)
{
    QStringList tenChildren;
    // The second argument is padded to two digits and completes the year: i = 1 gives "FILHO 1 ...
    // 12/03/2010", i = 10 gives "FILHO 10 ... 12/03/2019".
    for (int i = 1; i <= 10; ++i)
        tenChildren << QStringLiteral("FILHO %1 DE MARIA APARECIDA DOS SANTOS - NASCIDO EM 12/03/20%2")
                           .arg(i)
                           .arg(i + 9, 2, 10, QLatin1Char('0'));
    // This text has no line break of its own, so its several lines can come only from wrapping at
    // the box's width, unlike the ten names joined by breaks.
    const QString paragraph =
        QStringLiteral("PEDRO, NASCIDO EM 2010, E ANA, NASCIDA EM 2013, AMBOS NA ESCOLA MUNICIPAL DO BAIRRO; ")
            .repeated(3);
    const struct {
        const char* name;
        QString filhos;
    } cases[] = {{"ten lines", tenChildren.join(QLatin1Char('\n'))}, {"one paragraph", paragraph}};
    // The lines under the children, by caption and column.
    const std::pair<const char*, const char*> under[] = {
        {"Pai:", "PAI"},
        {"Mãe:", "MAE"},
        {"CPF:", "CPF"},
        {"RG:", "RG"},
        {"Celular:", "CELULAR"},
        {"E-Mail:", "EMAIL"},
        {"Proprietário da Empresa:", "PROPRIETARIO"},
        {"Data de Demissão no Ultimo Emprego:", "DATA_DEM_ULT_EMPREGO"}};

    int code = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own row, CODIGO 1 and then 2, and the query below selects by that
        // code, so the second card doesn't print the first case's children.
        insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", ++code},
                                                {"NOME", QStringLiteral("JOÃO")},
                                                {"DTADM", QDate(2020, 3, 2)},
                                                {"FILHOS", c.filhos},
                                                {"PAI", QStringLiteral("JOSÉ")},
                                                {"MAE", QStringLiteral("MARIA")},
                                                {"CPF", QStringLiteral("111.111.111-11")},
                                                {"RG", QStringLiteral("12345")},
                                                {"CELULAR", QStringLiteral("31 99999")},
                                                {"EMAIL", QStringLiteral("joao@exemplo")},
                                                {"PROPRIETARIO", QStringLiteral("CARLOS")},
                                                {"DATA_DEM_ULT_EMPREGO", QDate(2019, 12, 20)}});
        kit::db::Transaction tr(db());
        kit::db::DataSet rows(tr);
        rows.setSql(QStringLiteral("select * from FUNCIONARIOS where CODIGO = :c"));
        rows.bind(QStringLiteral("c"), code);
        rows.open();
        registers::TF_Printfun card(rows);
        const kit::report::Document doc = card.generate();

        // The positions compared below are meaningful only between items of the same page.
        ASSERT_EQ(doc.pageCount(), 1);
        const kit::report::Page& page = doc.pages[0];
        ASSERT_EQ(page.itemsNamed(QStringLiteral("FILHOS")).size(), 1);
        const kit::report::Item& filhos = *page.itemsNamed(QStringLiteral("FILHOS")).first();
        // An item can hold its whole text and still print it cut, so the text comparison alone
        // would not be enough.
        EXPECT_FALSE(filhos.clip);
        // Both sides have line breaks and runs of spaces reduced to single spaces, and the
        // paragraph's trailing space dropped, so only the words and their order count.
        EXPECT_EQ(filhos.text.simplified(), c.filhos.simplified());
        // Guards the test itself: with children that fit on one line, the lines below could pass
        // without having moved.
        EXPECT_GE(filhos.lines().size(), 3);
        for (const auto& [caption, column] : under) {
            SCOPED_TRACE(column);
            const kit::report::Item* cap = nullptr;
            // Captions are looked up by their text, values by their column's name. The pointer
            // refers into the page's own items, so the document must outlive it.
            for (const kit::report::Item& it : page.items)
                if (it.kind == kit::report::ItemKind::Text && it.text == QString::fromUtf8(caption))
                    cap = &it;
            ASSERT_NE(cap, nullptr);
            ASSERT_EQ(page.itemsNamed(QLatin1String(column)).size(), 1);
            const kit::report::Item& value = *page.itemsNamed(QLatin1String(column)).first();
            EXPECT_NEAR(cap->rect.top(), value.rect.top(), 0.5);
            // Tops grow downwards. With the children ending at 100, the value must start at 100 or
            // lower on the page, and its caption, within 0.5 of it, no higher than 99.5.
            EXPECT_GE(value.rect.top(), filhos.rect.bottom());
        }
    }
}

}  // namespace
