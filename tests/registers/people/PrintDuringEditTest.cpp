// The prints of a register read a copy of its rows: printing in the middle of
// "Alterar" shows the row as typed (the service groups' list: as saved) and
// leaves the change pending, with no save question, no history line and
// nothing written, the register on the same row; "Sim" to the save question
// afterwards writes it as usual.
#include "../PatternFixture.h"

#include "registers/catalogue/U_Servico.h"
#include "registers/people/U_Funcionarios.h"

#include "kit/db/Query.h"
#include "kit/report/PreviewDialog.h"
#include "shell/CallerCodes.h"

#include <QAbstractButton>
#include <QDate>
#include <memory>

namespace {

using namespace patterntest;
using registers::RegisterForm;

struct PrintDuringEdit {
    const char* form;
    const char* table;
    const char* nameField;
    const char* search;
    const char* print;  // the print button's handler, for the trace
    void (*click)(RegisterForm&);
    QVariantMap extra = {};
    // the name the print shows for the row being altered: as typed, or as
    // saved (the service groups' list prints saved rows only)
    const char* printed = "NOME NOVO";
};

const PrintDuringEdit kPrintsDuringEdit[] = {
    {"TF_Funcionarios",
     "FUNCIONARIOS",
     "NOME",
     "TF_Pesqfun",
     "Rel. Exames",
     [](RegisterForm& f) { static_cast<registers::TF_Funcionarios&>(f).BitBtn1Click(); },
     {{"DTADM", QDate(2020, 3, 2)}}},
    {"TF_Funcionarios",
     "FUNCIONARIOS",
     "NOME",
     "TF_Pesqfun",
     "Imprimir (ficha)",
     [](RegisterForm& f) { static_cast<registers::TF_Funcionarios&>(f).SpeedButton3Click(); },
     {{"DTADM", QDate(2020, 3, 2)}}},
    {"TF_Servico",
     "SERVICO",
     "DESCRICAO",
     "TF_Pesqserv",
     "Imprimir",
     [](RegisterForm& f) { static_cast<registers::TF_Servico&>(f).SpeedButton1Click(); },
     {},
     "NOME 2"},
};

TEST_F(PatternTest, PrintingDuringAnAlterationLeavesItPendingAndWritesNothing)
{
    shell::PesqfunModo = QStringLiteral("1");
    for (const PrintDuringEdit& c : kPrintsDuringEdit) {
        SCOPED_TRACE(c.print);
        const QString table = QLatin1String(c.table);
        const QString nameField = QLatin1String(c.nameField);
        exec(QStringLiteral("delete from ") + table);
        exec(QStringLiteral("delete from HISTORICO"));
        for (int key : {1, 2, 3}) {
            QVariantMap row = c.extra;
            row.insert(QStringLiteral("CODIGO"), key);
            row.insert(nameField, QStringLiteral("NOME %1").arg(key));
            insert(table, row);
        }
        std::unique_ptr<RegisterForm> f;
        if (QLatin1String(c.form) == QLatin1String("TF_Funcionarios"))
            f = std::make_unique<registers::TF_Funcionarios>();
        else
            f = std::make_unique<registers::TF_Servico>();
        f->show();
        forms->expect(QLatin1String(c.search), chooseAndClose(2));
        ASSERT_TRUE(f->bt_pesquisaClick());
        ASSERT_TRUE(f->bt_alterarClick());
        f->query().setValue(nameField, QStringLiteral("NOME NOVO"));
        const int row = f->query().recNo();

        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            QStringList names;
            for (const auto& page : static_cast<kit::report::PreviewDialog&>(d).document().pages)
                for (const auto* item : page.itemsNamed(nameField))
                    names << item->text;
            EXPECT_TRUE(names.contains(QLatin1String(c.printed))) << names.join(u',').toStdString();
            d.accept();
        });
        c.click(*f);

        EXPECT_EQ(f->query().state(), kit::db::DataSet::State::Edit);
        EXPECT_EQ(f->query().recNo(), row);
        EXPECT_TRUE(f->buttons().grava->isEnabled());
        // Not even the register's own transaction holds the change.
        const QString stored = QStringLiteral("select %1 from %2 where CODIGO = 2").arg(nameField, table);
        EXPECT_EQ(kit::db::scalar(f->query().transaction(), stored).toString(), QStringLiteral("NOME 2"));
        EXPECT_EQ(count(QStringLiteral("HISTORICO")), 0);

        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        EXPECT_TRUE(f->bt_gravaClick());
        f->close();
        EXPECT_EQ(scalar(stored).toString(), QStringLiteral("NOME NOVO"));
    }
}

}  // namespace
