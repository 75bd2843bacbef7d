// A fresh database, a transaction standing for the sales form's work-row
// transaction, and a sheet context the test fills with the faces it needs:
// the sheets are made straight from it, without the sales form.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "support/DbFixture.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace sheettest {

constexpr int kSheetUser = 7;

class SheetTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        work = std::make_unique<kit::db::Transaction>(db());
        ctx.work = work.get();
        ctx.session.user = kSheetUser;
        ctx.session.company = {{"NOME", "MARMORARIA PEDRA BOA"}, {"CNPJ", "11.222.333/0001-81"}};
        ctx.faces.numero = QStringLiteral("1234");
        ctx.faces.data = QStringLiteral("05/03/2024");
        ctx.faces.cliente = QStringLiteral("ANA SOUZA");
        ctx.faces.pedido = true;
    }

    void TearDown() override
    {
        work.reset();
        DbTest::TearDown();
    }

    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << QLatin1Char(':') + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
    }

    // A work row of the sheet's user, keyed by the table's generator.
    void workRow(const QString& table, QVariantMap row, int user = kSheetUser)
    {
        row.insert(QStringLiteral("COD1"),
                   scalar(QStringLiteral("select gen_id(GEN_%1_ID, 1) from RDB$DATABASE").arg(table)).toInt());
        row.insert(QStringLiteral("USUARIO"), user);
        insert(table, row);
    }

    static QString switchesOn(std::initializer_list<int> positions, int size = 100)
    {
        QString s(size, u'F');
        for (int p : positions)
            s[p - 1] = u'V';
        return s;
    }

    // The texts a control printed, page after page.
    static QStringList textsNamed(const kit::report::Document& doc, const QString& name)
    {
        QStringList out;
        for (const auto& page : doc.pages)
            for (const kit::report::Item* it : page.itemsNamed(name))
                out << it->text;
        return out;
    }

    template <class Layout>
    kit::report::Document print()
    {
        Layout layout(ctx);
        layout.setPrintDateTime(QDateTime(QDate(2024, 3, 6), QTime(9, 15)));
        return layout.generate();
    }

    std::unique_ptr<kit::db::Transaction> work;
    printing::SheetContext ctx;
};

}  // namespace sheettest
