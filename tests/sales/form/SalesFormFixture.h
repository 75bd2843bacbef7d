// A database of the test's own with a seller, a client, an architect, a
// product of each kind and a service group; a logged-in user whose rights
// and switches the test chooses; scripted prompts and forms; and stand-ins
// for the pickers the sales form opens by name, which the tests script as
// the pickers write into the form.
#pragma once

#include "sales/SalesForms.h"
#include "sales/form/U_Vendas.h"
#include "sales/load/SoldKind.h"
#include "ui_U_Vendas.h"

#include "shell/FormRegistry.h"

#include "kit/db/Query.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>
#include <QDialog>
#include <QVariantMap>
#include <memory>

namespace salesformtest {

// Every right of a seller: all positions but 184, the consult-only user
// who sees no values.
inline QString allRights()
{
    QString s(198, u'S');
    s[183] = u'N';
    return s;
}

inline QString rightsWithout(std::initializer_list<int> refused)
{
    QString s = allRights();
    for (int p : refused)
        s[p - 1] = u'N';
    return s;
}

// The products of the fixture's catalogue.
enum SalesFixtureProduct {
    kGranito = 10,   // raw material by m², 500,00, commission 3 %
    kCuba = 20,      // resale, 100,00, commission 5 %
    kPiso = 30,      // resale sold in boxes of 2,5, 10,00
    kInstalar = 40,  // installation labour, 80,00
};

class SalesFormTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = allRights();
        ctx.master = false;
        previous_ = registers::setContextProvider([this] { return ctx; });
        sales::U_Vendas = sales::SalesState{};
        for (const char* name : kPickers) {
            const QString n = QString::fromLatin1(name);
            hadPickers_ = hadPickers_ || shell::isFormRegistered(n);
            shell::registerForm(n, shell::LaunchStyle::Modal, [n](QWidget* owner) {
                auto d = std::make_unique<QDialog>(owner);
                d->setObjectName(n);
                return kit::ui::execAndRelease(std::move(d));
            });
        }
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        insert("USUARIOS", {{"CODIGO", "00008"}, {"NOME", "JOSE"}, {"MASTER", "N"}});
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        insert("CLIENTES", {{"CLI_NUMERO", 1},
                            {"CLI_TIPO", 1},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_NOME", "ANA"},
                            {"CLI_CPF", "529.982.247-25"}});
        insert("ARQUITETO", {{"CODIGO", 1}, {"DESCRICAO", "CLARA"}});
        insert("SERVICO", {{"CODIGO", 1}, {"DESCRICAO", "POLIDO"}, {"UM", "M2"}, {"INDICE", 0}});
        product(kGranito, "1", "GRANITO PRETO", "M2", 500, 3, {{"GANHO_LIQ", 20}, {"CUSTO", 150}});
        product(kCuba, "2", "CUBA INOX", "UN", 100, 5);
        product(kPiso, "2", "PISO", "M2", 10, 0, {{"UNM2", 2.5}});
        product(kInstalar, "4", "INSTALACAO", "UN", 80, 0);
    }

    void TearDown() override
    {
        form.reset();
        for (const char* name : kPickers)
            shell::unregisterForm(QString::fromLatin1(name));
        // The real pickers come back for the tests that open them.
        if (hadPickers_)
            sales::registerForms();
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), bound);
    }

    void product(int code, const char* kind, const char* name, const char* unit, double price, double commission,
                 const QVariantMap& more = {})
    {
        QVariantMap row{{"CODIGO", code},    {"LINHA", kind},          {"DESCRICAO", name},
                        {"UN", unit},        {"VL_VENDA", price},      {"COMISSAO1", commission},
                        {"GRUPO", "PEDRAS"}, {"C_FABRICANTE", "0001"}, {"MARCA", "CASA"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("PRODUTOS"), row);
    }

    // Sets switch positions of the parameter record ("V" on).
    void switches(std::initializer_list<int> controle, std::initializer_list<int> controle1)
    {
        QString c(50, u'F'), c1(100, u'F');
        for (int p : controle)
            c[p - 1] = u'V';
        for (int p : controle1)
            c1[p - 1] = u'V';
        exec(QStringLiteral("update PARAM set CONTROLE = :c, CONTROLE1 = :c1"), {{"c", c}, {"c1", c1}});
    }
    void param(const QString& column, const QVariant& value)
    {
        exec(QStringLiteral("update PARAM set %1 = :v").arg(column), {{"v", value}});
    }

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : u' ' + where),
                      params)
            .toInt();
    }

    // The form, shown (its show configures it and opens its lists).
    sales::TF_Vendas& open()
    {
        form = std::make_unique<sales::TF_Vendas>(nullptr, ctx);
        form->show();
        return *form;
    }

    // "Novo" with the client search choosing client 1, as the picker does.
    void startNew()
    {
        forms->expect("TF_Pescliven", [](QDialog& f) {
            sales::F_Vendas->ui->Edit5->setText(QStringLiteral("1"));
            sales::F_Vendas->ui->Edit2->setText(QStringLiteral("ANA"));
            sales::F_Vendas->openClient(QStringLiteral("1"));
            f.accept();
        });
        form->BitBtn1Click();
        sales::TF_Vendas::choose(form->ui->DBLookupComboBox1, QStringLiteral("PEDRO"));
    }

    // "Inc&luir" with the product picker choosing a product, as it writes
    // the item line.
    void include(int code, const QString& group = {})
    {
        forms->expect("TF_Pespro", [code, group](QDialog& f) {
            sales::TF_Vendas& v = *sales::F_Vendas;
            v.Qy_Produtos.locate(QStringLiteral("CODIGO"), code);
            v.ui->Edit3->setText(v.Qy_Produtos.field(QStringLiteral("DESCRICAO")).asString());
            v.ui->Edit4->setText(v.Qy_Produtos.field(QStringLiteral("UN")).asString());
            v.ui->RealEdit5->setValue(v.Qy_Produtos.field(QStringLiteral("VL_VENDA")).asDouble());
            v.ui->Label69->setText(group);
            v.ui->Edit34->setText(group);
            const bool raw =
                sales::soldKind(v.Qy_Produtos.field(QStringLiteral("LINHA")).asString()) == QLatin1String("1");
            v.ui->RealEdit1->setEnabled(true);
            v.ui->RealEdit2->setEnabled(raw);
            v.ui->RealEdit3->setEnabled(raw);
            f.accept();
        });
        form->cmdNovoClick();
    }

    // Types the measures and leaves them as the user tabs through.
    void measure(const QString& room, double qty, double length = 0, double width = 0)
    {
        form->ui->Edit15->setText(room);
        form->ui->RealEdit1->setValue(qty);
        form->RealEdit1Exit();
        if (form->ui->RealEdit2->isEnabled()) {
            form->ui->RealEdit2->setValue(length);
            form->RealEdit2Exit();
            form->ui->RealEdit3->setValue(width);
            form->RealEdit3Exit();
        }
    }

    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    std::unique_ptr<sales::TF_Vendas> form;

private:
    static constexpr const char* kPickers[] = {"TF_Pescliven", "TF_Pespro", "TF_Provenda"};
    registers::ContextProvider previous_;
    bool hadPickers_ = false;
};

}  // namespace salesformtest
