// A fresh database with service groups and catalogue items for the pickers,
// the session context of a user whose rights and switches the test chooses,
// and an item line standing for the form that opens a picker.
#pragma once

#include "sales/form/SalesState.h"
#include "sales/pickers/ItemLine.h"

#include "registers/pattern/RegisterContext.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "shell/CallerCodes.h"

#include <QVariantMap>
#include <initializer_list>
#include <vector>

namespace testsupport {

// The item line of an opener: the facts a test sets, and every fill the
// picker writes.
class RecordingItemLine : public sales::pickers::ItemLineOpener {
public:
    sales::pickers::OpenerFacts given;
    std::vector<sales::pickers::ItemLineFill> fills;

    sales::pickers::OpenerFacts facts() const override { return given; }
    void fill(const sales::pickers::ItemLineFill& f) override { fills.push_back(f); }
};

class PickerTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        savedModo_ = shell::PesproModo;
        savedConsulta_ = shell::PesproConsulta;
        savedItemModo_ = sales::U_Vendas.ItemModo;
        sales::U_Vendas.ItemModo.clear();
    }
    void TearDown() override
    {
        shell::PesproModo = savedModo_;
        shell::PesproConsulta = savedConsulta_;
        sales::U_Vendas.ItemModo = savedItemModo_;
        DbTest::TearDown();
    }

    // A user holding exactly the rights listed; CONTROLE "V" at `controleOn`.
    registers::Context context(std::initializer_list<int> rights = {}, bool master = false,
                               std::initializer_list<int> controleOn = {})
    {
        QString libera(198, QLatin1Char('N'));
        for (int pos : rights)
            libera[pos - 1] = QLatin1Char('S');
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("7");
        c.userName = QStringLiteral("OPERADOR");
        c.libera = libera;
        c.master = master;
        c.controle = QString(100, QLatin1Char('F'));
        for (int pos : controleOn)
            c.controle[pos - 1] = QLatin1Char('V');
        c.controle1 = QString(100, QLatin1Char('F'));
        return c;
    }

    static QString switches(std::initializer_list<int> on)
    {
        QString s(100, QLatin1Char('F'));
        for (int p : on)
            s[p - 1] = QLatin1Char('V');
        return s;
    }

    void insertRow(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << QLatin1Char(':') + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
    }

    // A catalogue item; `values` adds or replaces columns.
    void product(int code, const QString& linha, const QString& description, const QVariantMap& values = {})
    {
        QVariantMap row{{QStringLiteral("CODIGO"), code},
                        {QStringLiteral("LINHA"), linha},
                        {QStringLiteral("DESCRICAO"), description},
                        {QStringLiteral("UN"), QStringLiteral("M2")},
                        {QStringLiteral("C_FABRICANTE"), QStringLiteral("0")}};
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("PRODUTOS"), row);
    }

    // A service group.
    void group(int code, const QString& description, const QVariantMap& values = {})
    {
        QVariantMap row{{QStringLiteral("CODIGO"), code}, {QStringLiteral("DESCRICAO"), description}};
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("SERVICO"), row);
    }

private:
    QString savedModo_;
    QString savedConsulta_;
    QString savedItemModo_;
};

}  // namespace testsupport
