// A fresh database, a user whose rights the test chooses, and scripted
// prompts and forms, for the tests of the register pattern and of the
// employee, service-group and architect registers.
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "registers/pattern/SearchDialog.h"

#include "kit/ui/ScriptedModals.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDialog>
#include <QVariantMap>
#include <QWidget>
#include <initializer_list>

namespace patterntest {

// A control of a form by its name (the names the forms' .ui files give).
template <class W>
W* child(QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class PatternTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx = context();
        previous_ = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    // A user holding every right but the positions listed.
    registers::Context context(std::initializer_list<int> refused = {}, bool master = false)
    {
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00007");
        c.userName = QStringLiteral("MARIA");
        c.libera = QString(198, QLatin1Char('S'));
        for (int p : refused)
            c.libera[p - 1] = QLatin1Char('N');
        c.master = master;
        c.companyCnpj = QStringLiteral("11.222.333/0001-81");
        c.companyName = QStringLiteral("MARMORARIA TESTE");
        c.controle = QString(50, QLatin1Char('F'));
        c.controle1 = QString(90, QLatin1Char('F'));
        return c;
    }

    // Inserts a row (column -> value) into `table`, committed.
    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << QLatin1Char(':') + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
    }

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : u' ' + where),
                      params)
            .toInt();
    }

    // A search script: moves the dialog's list to the row whose key is
    // `key` (or stays when 0) and closes it with the close box.
    static kit::ui::ScriptedModals::Script chooseAndClose(int key)
    {
        return [key](QDialog& d) {
            auto& dlg = static_cast<registers::SearchDialog&>(d);
            if (key)
                dlg.list().locate(QStringLiteral("CODIGO"), key);
            dlg.close();
        };
    }

    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    registers::ContextProvider previous_;
};

}  // namespace patterntest
