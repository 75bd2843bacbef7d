// The prints of a register while a row is typed: a print of the row shown
// (a record card, the billing sheet) is off, the row not being a record yet;
// a list of the register's rows prints the saved rows, an altered one as
// stored. Printing in the middle of "Alterar" leaves the change pending,
// with no save question, no history line and nothing written, the register
// on the same row; "Sim" to the save question afterwards writes it as usual.
#include "../PatternFixture.h"

#include "registers/catalogue/U_Servico.h"
#include "registers/clients/U_Clientes.h"
#include "registers/people/U_Funcionarios.h"

#include "kit/db/Query.h"
#include "kit/report/PreviewDialog.h"
#include "shell/CallerCodes.h"

#include <QAbstractButton>
#include <QDate>
#include <algorithm>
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
    // the name the print shows for the row being altered: as saved
    const char* printed = "NOME 2";
};

const PrintDuringEdit kPrintsDuringEdit[] = {
    {"TF_Funcionarios",
     "FUNCIONARIOS",
     "NOME",
     "TF_Pesqfun",
     "Rel. Exames",
     [](RegisterForm& f) { static_cast<registers::TF_Funcionarios&>(f).BitBtn1Click(); },
     {{"DTADM", QDate(2020, 3, 2)}},
     "NOME 2"},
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
            EXPECT_FALSE(names.contains(QStringLiteral("NOME NOVO"))) << names.join(u',').toStdString();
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

// ---- every print of a register while a row is typed ------------------------

enum class WhileTyped {
    SavedRows,  // a list: prints the saved rows, an altered one as stored
    Off,        // a print of the row shown: off until the edit ends
};

struct RegisterPrint {
    const char* form;
    const char* button;
    WhileTyped whileTyped;
};

struct RegisterOf {
    const char* form;
    const char* table;
    const char* keyField;
    const char* nameField;
    const char* search;
    QVariantMap (*extra)(int key);
};

const RegisterOf kRegisters[] = {
    {"TF_Funcionarios", "FUNCIONARIOS", "CODIGO", "NOME", "TF_Pesqfun",
     [](int) {
         return QVariantMap{{"DTADM", QDate(2020, 3, 2)}};
     }},
    {"TF_Servico", "SERVICO", "CODIGO", "DESCRICAO", "TF_Pesqserv", [](int) { return QVariantMap{}; }},
    {"TF_Clientes", "CLIENTES", "CLI_NUMERO", "CLI_NOME", "TF_Pesqcli",
     [](int key) {
         return QVariantMap{{"CLI_TIPO", 1},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", QStringLiteral("000.000.000-0%1").arg(key)}};
     }},
};

const RegisterPrint kRegisterPrints[] = {
    {"TF_Funcionarios", "SpeedButton3", WhileTyped::Off},   // "&Imprimir", the record card
    {"TF_Funcionarios", "BitBtn1", WhileTyped::SavedRows},  // "Rel. Exames"
    {"TF_Servico", "SpeedButton1", WhileTyped::SavedRows},  // "&Imprimir", the list
    {"TF_Clientes", "SpeedButton3", WhileTyped::Off},       // "&Imprimir", the record card
    {"TF_Clientes", "BitBtn8", WhileTyped::Off},            // the buyers' "Imprimir", the billing sheet
};

std::unique_ptr<RegisterForm> makeRegister(const QString& form)
{
    if (form == QLatin1String("TF_Funcionarios"))
        return std::make_unique<registers::TF_Funcionarios>();
    if (form == QLatin1String("TF_Clientes"))
        return std::make_unique<registers::TF_Clientes>();
    return std::make_unique<registers::TF_Servico>();
}

TEST_F(PatternTest, WhileARowIsTypedEveryPrintPrintsWhatIsStoredOrIsOff)
{
    shell::PesqfunModo = QStringLiteral("1");
    for (const RegisterPrint& p : kRegisterPrints) {
        const RegisterOf& r = *std::find_if(std::begin(kRegisters), std::end(kRegisters), [&](const RegisterOf& x) {
            return QLatin1String(x.form) == QLatin1String(p.form);
        });
        const QString table = QLatin1String(r.table);
        const QString keyField = QLatin1String(r.keyField);
        const QString nameField = QLatin1String(r.nameField);
        for (const char* begins : {"Incluir", "Alterar"}) {
            SCOPED_TRACE(std::string(p.form) + " " + p.button + " during " + begins);
            exec(QStringLiteral("delete from ") + table);
            for (int key : {1, 2, 3}) {
                QVariantMap row = r.extra(key);
                row.insert(keyField, key);
                row.insert(nameField, QStringLiteral("NOME %1").arg(key));
                insert(table, row);
            }
            auto f = makeRegister(QLatin1String(p.form));
            f->show();
            auto* button = child<QAbstractButton>(*f, p.button);
            ASSERT_NE(button, nullptr);
            const auto search = [&] {
                forms->expect(QLatin1String(r.search), [&](QDialog& d) {
                    static_cast<registers::SearchDialog&>(d).list().locate(keyField, 2);
                    d.close();
                });
                ASSERT_TRUE(f->bt_pesquisaClick());
            };
            search();
            ASSERT_TRUE(button->isEnabled());
            ASSERT_TRUE(QLatin1String(begins) == QLatin1String("Incluir") ? f->bt_incluiClick() : f->bt_alterarClick());
            ASSERT_TRUE(f->query().isEditing());
            f->query().setValue(nameField, QStringLiteral("NOME NOVO"));

            if (p.whileTyped == WhileTyped::Off) {
                EXPECT_FALSE(button->isEnabled());
            } else {
                QStringList names;
                forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
                    for (const auto& page : static_cast<kit::report::PreviewDialog&>(d).document().pages)
                        for (const auto* item : page.itemsNamed(nameField))
                            names << item->text;
                    d.accept();
                });
                button->click();
                names.sort();
                EXPECT_EQ(names, (QStringList{"NOME 1", "NOME 2", "NOME 3"}));
                EXPECT_TRUE(f->query().isEditing());
            }

            prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
            EXPECT_TRUE(f->bt_cancelaClick());
            // Once the edit ends, the print is live again on a row shown.
            search();
            EXPECT_TRUE(button->isEnabled());
            f->close();
        }
    }
}

}  // namespace
