// The kit's prompts in a program with no windows (Qt's core application: a
// benchmark, a tool): nothing can be shown, so each prompt refuses cleanly,
// the question with its cautious answer, and what it would have said goes
// to the log, instead of the program ending on a box it cannot open.
#include "kit/ui/Prompts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QStringList>

namespace {

QStringList logged;

void keep(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logged << text;
}

TEST(PromptsWithoutWindows, EachRefusesWithItsCautiousAnswerAndIsLogged)
{
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    kit::ui::Prompts& p = kit::ui::prompts();
    p.information(QStringLiteral("Registro gravado!"));
    p.timedInformation(QStringLiteral("Aguarde..."), 1000);
    p.warning(QStringLiteral("Nenhum registro encontrado!"));
    p.error(QStringLiteral("Houve erro na gravação!"));
    p.errorWithDetail(QStringLiteral("Houve erro na gravação!"), QStringLiteral("lock conflict"));
    const bool confirmed = p.confirm(QStringLiteral("Confirma a gravação?"));
    const kit::ui::Answer chosen = p.choice(QStringLiteral("Salvar as alterações?"));
    QString typed = QStringLiteral("00001");
    const bool entered = p.inputQuery(QStringLiteral("Senha"), QStringLiteral("Informe a senha:"), typed);
    qInstallMessageHandler(previous);

    EXPECT_FALSE(confirmed);
    EXPECT_EQ(chosen, kit::ui::Answer::Cancel);
    EXPECT_FALSE(entered);
    EXPECT_EQ(typed, QStringLiteral("00001"));
    const QString all = logged.join(u'\n');
    for (const char* said : {"Registro gravado!", "Aguarde...", "Nenhum registro encontrado!", "lock conflict",
                             "Confirma a gravação?", "Salvar as alterações?", "Informe a senha:"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(said))) << said << " not in:\n" << all.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
