// A client's city comes back exactly as it went in, accents and case
// included, in both client registers: typed in the box, as the CEP service
// answers it, or as the municipality picker's row names it. Each is saved,
// the window closed and the client opened again. A CEP look-up that fails
// leaves the address alone; one the service does not know, or that has no
// CEP to ask, is answered by each CEP button, the supplier dialog's too, as
// its register does.
#include "../PeopleFixture.h"

#include "registers/clients/ClientRules.h"
#include "registers/clients/U_Clientes.h"
#include "registers/clients/U_Pesqcli.h"
#include "registers/clients/untCliente.h"
#include "registers/clients/untClienteDados.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/suppliers/untFornecedor.h"
#include "registers/suppliers/untFornecedorDados.h"
#include "ui_U_Clientes.h"
#include "ui_untClienteDados.h"
#include "ui_untFornecedorDados.h"

#include "kit/core/Settings.h"
#include "kit/ui/DbGrid.h"
#include "shell/Dm.h"
#include "support/FakeWebService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace registers;
using namespace peopletest;

namespace {

// The CEP service's answer for 13560-000, as it spells the city.
const QByteArray kSaoCarlos = QByteArrayLiteral(
    "{\n  \"cep\": \"13560-000\",\n  \"logradouro\": \"Rua Episcopal\",\n  \"complemento\": \"\",\n"
    "  \"bairro\": \"Centro\",\n  \"localidade\": \"São Carlos\",\n  \"uf\": \"SP\",\n  \"ibge\": \"3548906\"\n}");

// Its answer for a CEP it does not know, to the byte.
const QByteArray kUnknownCep = QByteArrayLiteral("{\n  \"erro\": true\n}");

enum class Way { Typed, Cep, Picker };

// Types `text` into the box key by key, as the keyboard sends it.
void type(QWidget* box, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &release);
    }
}

struct CityCase {
    const char* name;
    Way way;
    QString city;  // what the column and the box hold afterwards
};

class CityRoundTripTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        QSettings& s = kit::settings();
        s.setValue(QStringLiteral("web/timeoutMs"), 5000);
        s.setValue(QStringLiteral("web/cepUrl"), service.baseUrl());
        service.answer(200, kSaoCarlos);
        insert("TAB_MUNICIPIOS", {{"ID", "3548906"}, {"IDUF", "35"}, {"NOME", "SÃO CARLOS"}, {"UF", "SP"}});
    }
    void TearDown() override
    {
        kit::settings().remove(QStringLiteral("web"));
        PeopleTest::TearDown();
    }
    QString stored() { return scalar("select CLI_CIDADE from CLIENTES").toString(); }

    FakeWebService service;
};

const CityCase kCases[] = {
    {"typed in capitals", Way::Typed, QStringLiteral("SÃO CARLOS")},
    {"as the CEP service answers", Way::Cep, QStringLiteral("São Carlos")},
    {"the municipality picker's row", Way::Picker, QStringLiteral("SÃO CARLOS")},
};

TEST_F(CityRoundTripTest, TheClientRegisterKeepsTheCityAsItCame)
{
    for (const CityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        exec("delete from CLIENTES");
        {
            TF_Clientes form(nullptr, ctx);
            form.show();
            Ui::TF_Clientes& u = *form.ui;
            ASSERT_TRUE(form.bt_incluiClick());
            u.DBEdit2->setText(QStringLiteral("1"));
            u.DBEdit6->setText(QStringLiteral("ANA SOUZA"));
            u.DBEdit7->setText(QStringLiteral("529.982.247-25"));
            u.DBEdit13->setText(QStringLiteral("RUA A"));
            u.DBEdit18->setText(QStringLiteral("RUA A, 1"));
            u.DBEdit17->setText(QStringLiteral("13560-000"));
            u.DBEdit21->setText(QStringLiteral("13560-000"));
            u.DBEdit23->setText(QStringLiteral("1633330000"));
            switch (c.way) {
            case Way::Typed: type(u.DBEdit15, c.city); break;
            case Way::Cep: u.btnPesquisaCEP->click(); break;
            case Way::Picker:
                u.SpeedButton6->click();
                u.Edit2->setText(QStringLiteral("carlos"));
                u.BitBtn3->click();
                break;
            }
            ASSERT_EQ(u.DBEdit15->text(), c.city);
            prompts->expectConfirm(kConfirmSave, true);
            ASSERT_TRUE(form.bt_gravaClick());
        }
        EXPECT_EQ(stored(), c.city);

        TF_Clientes again(nullptr, ctx);
        again.show();
        forms->expect("TF_Pesqcli", [](QDialog& f) { f.reject(); });
        ASSERT_TRUE(again.bt_pesquisaClick());
        EXPECT_EQ(again.ui->DBEdit15->text(), c.city);
    }
}

TEST_F(CityRoundTripTest, TheNewerClientDialogKeepsTheCityAsItCame)
{
    shell::Tdm dm(db());
    for (const CityCase& c : kCases) {
        if (c.way == Way::Picker)
            continue;  // the newer dialog has no municipality picker
        SCOPED_TRACE(c.name);
        exec("delete from CLIENTES");
        {
            TfrmCliente list(nullptr, ctx);
            list.pesquisar();
            forms->expect("frmClienteDados", [&c](QDialog& f) {
                auto& dlg = static_cast<TfrmClienteDados&>(f);
                Ui::TfrmClienteDados& u = *dlg.ui;
                u.edtCNPJ->setText(QStringLiteral("12.345.678/0001-90"));
                u.edtRazao->setText(QStringLiteral("PEDRAS SA"));
                u.edtCEP->setText(QStringLiteral("13560-000"));
                if (c.way == Way::Typed)
                    type(u.edtCidade, c.city);
                else
                    dlg.pesquisarCep(false);
                EXPECT_EQ(u.edtCidade->text(), c.city);
                if (!dlg.salvar())
                    dlg.reject();
            });
            list.adicionar();
        }
        EXPECT_EQ(stored(), c.city);

        TfrmCliente list(nullptr, ctx);
        list.pesquisar();
        QString shown;
        forms->expect("frmClienteDados", [&shown](QDialog& f) {
            shown = static_cast<TfrmClienteDados&>(f).ui->edtCidade->text();
            f.reject();
        });
        list.visualizar();
        EXPECT_EQ(shown, c.city);
    }
}

// A CEP the service cannot be asked for is told by the button that asked, in
// the look-up's words, and the address stays as typed.
TEST_F(CityRoundTripTest, ACepLookUpThatFailsIsToldByItsButtonAndLeavesTheAddress)
{
    kit::settings().setValue(QStringLiteral("web/cepUrl"), FakeWebService::deadUrl());
    TF_Clientes form(nullptr, ctx);
    form.show();
    Ui::TF_Clientes& u = *form.ui;
    ASSERT_TRUE(form.bt_incluiClick());
    u.DBEdit13->setText(QStringLiteral("RUA A"));
    u.DBEdit15->setText(QStringLiteral("LAGES"));
    u.DBEdit17->setText(QStringLiteral("13560-000"));
    prompts->expectError(QStringLiteral("Conexão recusada pelo serviço de consulta."));
    u.btnPesquisaCEP->click();
    EXPECT_EQ(u.DBEdit13->text(), QStringLiteral("RUA A"));
    EXPECT_EQ(u.DBEdit15->text(), QStringLiteral("LAGES"));
    EXPECT_TRUE(form.query().isEditing());
    prompts->expectConfirm(kConfirmCancel, true);
    form.bt_cancelaClick();
}

// The older register's buttons and the supplier dialog's copy whatever the
// service answered, so a CEP it does not know empties the address; the newer
// client dialog fills nothing then, and its search wants digits before it
// asks.
enum class CepForm { Register, Newer, Supplier };

struct CepButtonCase {
    const char* name;
    CepForm form;
    bool billing;  // the billing address's button
    QString cep;
    const char* error;        // nullptr: none
    const char* information;  // nullptr: none
    bool emptied;             // street and city emptied, else kept
    const char* focus;        // where the focus goes; nullptr: not checked
};

TEST_F(CityRoundTripTest, EachCepButtonOnACepItCannotFill)
{
    service.answer(200, kUnknownCep);
    const std::string badlyTyped = clients::kCepBadlyTyped.toStdString();
    const std::string required = clients::kCepRequired.toStdString();
    const CepButtonCase cases[] = {
        {"register, unknown CEP", CepForm::Register, false, QStringLiteral("99999-999"), nullptr, nullptr, true,
         "DBEdit13"},
        {"register, unknown billing CEP", CepForm::Register, true, QStringLiteral("99999999"), nullptr, nullptr, true,
         "DBEdit18"},
        {"register, empty CEP", CepForm::Register, false, QString(), nullptr, badlyTyped.c_str(), false},
        {"supplier dialog, unknown CEP", CepForm::Supplier, false, QStringLiteral("99999-999"), nullptr, nullptr, true},
        {"supplier dialog, empty CEP", CepForm::Supplier, false, QString(), nullptr, badlyTyped.c_str(), false},
        {"newer dialog, unknown CEP", CepForm::Newer, false, QStringLiteral("99999-999"), nullptr, nullptr, false},
        {"newer dialog, unknown billing CEP", CepForm::Newer, true, QStringLiteral("99999999"), nullptr, nullptr,
         false},
        {"newer dialog, empty CEP", CepForm::Newer, false, QString(), required.c_str(), nullptr, false},
        {"newer dialog, billing CEP of blanks", CepForm::Newer, true, QStringLiteral("        "), required.c_str(),
         nullptr, false},
        {"newer dialog, CEP of the wrong size", CepForm::Newer, false, QStringLiteral("9999"), nullptr,
         badlyTyped.c_str(), false},
    };
    shell::Tdm dm(db());
    for (const CepButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error)
            prompts->expectError(QString::fromUtf8(c.error));
        if (c.information)
            prompts->expectInformation(QString::fromUtf8(c.information));
        QString street = QStringLiteral("(not pressed)"), city = street, focus;
        // Types the address and the CEP, presses the button, reads the address.
        auto press = [&](QLineEdit* streetBox, QLineEdit* cityBox, QLineEdit* cepBox, QAbstractButton* button) {
            streetBox->setText(QStringLiteral("RUA A"));
            cityBox->setText(QStringLiteral("LAGES"));
            cepBox->setText(c.cep);
            button->click();
            street = streetBox->text();
            city = cityBox->text();
            if (QWidget* w = button->window()->focusWidget())
                focus = w->objectName();
        };
        if (c.form == CepForm::Supplier) {
            TfrmFornecedor list(nullptr, ctx);
            list.pesquisar();
            forms->expect("frmFornecedorDados", [&](QDialog& f) {
                Ui::TfrmFornecedorDados& u = *static_cast<TfrmFornecedorDados&>(f).ui;
                press(u.edtEndereco, u.edtCidade, u.edtCEP, u.btnPesquisaCEP);
                f.reject();
            });
            list.adicionar();
        } else if (c.form == CepForm::Newer) {
            TfrmCliente list(nullptr, ctx);
            list.pesquisar();
            forms->expect("frmClienteDados", [&](QDialog& f) {
                Ui::TfrmClienteDados& u = *static_cast<TfrmClienteDados&>(f).ui;
                if (c.billing)
                    press(u.edtEnderecoCob, u.edtCidadeCob, u.edtCEPCob, u.btnPesqCEPCob);
                else
                    press(u.edtEndereco, u.edtCidade, u.edtCEP, u.btnPesqCEP);
                f.reject();
            });
            ASSERT_TRUE(list.adicionar());
        } else {
            TF_Clientes form(nullptr, ctx);
            form.show();
            Ui::TF_Clientes& u = *form.ui;
            ASSERT_TRUE(form.bt_incluiClick());
            u.DBEdit2->setText(QStringLiteral("1"));  // a type, or leaving its box says the type is wrong
            if (c.billing)
                press(u.DBEdit18, u.DBEdit19, u.DBEdit21, u.btnPesquisaCEPCob);
            else
                press(u.DBEdit13, u.DBEdit15, u.DBEdit17, u.btnPesquisaCEP);
            prompts->expectConfirm(kConfirmCancel, true);
            form.bt_cancelaClick();
        }
        EXPECT_EQ(street, c.emptied ? QString() : QStringLiteral("RUA A"));
        EXPECT_EQ(city, c.emptied ? QString() : QStringLiteral("LAGES"));
        if (c.focus) {
            EXPECT_EQ(focus, QLatin1String(c.focus));
        }
    }
}

}  // namespace
