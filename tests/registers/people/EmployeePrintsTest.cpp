// The employee register's two prints, through its buttons: the record card
// and the exams list print their captions and headings with their accents.
#include "../PatternFixture.h"

#include "registers/people/U_Funcionarios.h"

#include "kit/report/PreviewDialog.h"
#include "shell/CallerCodes.h"

#include <QDate>

namespace {

using namespace patterntest;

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
    forms->expect(QStringLiteral("TF_Pesqfun"), chooseAndClose(1));
    ASSERT_TRUE(f.bt_pesquisaClick());

    QStringList card, exams;
    forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
        card = previewTexts(d);
        d.accept();
    });
    f.SpeedButton3Click();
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

}  // namespace
