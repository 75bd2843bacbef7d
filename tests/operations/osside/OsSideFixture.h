// A database of the test's own for the windows of the service-order search:
// service and delivery orders with their items written as the editor's save
// leaves them, and the search's view filled by hand.
#pragma once

#include "operations/osside/OsSearchView.h"

#include "kit/report/PageModel.h"
#include "support/DbFixture.h"

#include <QDate>
#include <QVariantMap>

namespace ossidetest {

inline constexpr int kOsSideUser = 5;

class OsSideTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        view.db = &db();
        view.user = kOsSideUser;
        view.userName = QStringLiteral("JOAO");
    }

    void insertRow(const QString& table, const QVariantMap& row)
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

    // A MOVENTREGA row; returns it as the search's list holds it.
    QVariantMap order(int codigo, const QVariantMap& cols)
    {
        QVariantMap row{{"CODIGO", codigo},      {"TIPO", "1"},
                        {"N_VENDA", 900},        {"ORC_ORIGEM", QStringLiteral("900/%1").arg(codigo)},
                        {"NOMCLI", "ANA SOUZA"}, {"CODCLI", "12"}};
        for (auto it = cols.begin(); it != cols.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("MOVENTREGA"), row);
        return row;
    }

    void orderItem(int os, const QVariantMap& cols)
    {
        QVariantMap row{{"I_VENDAS", ++itemKey_}, {"N_VENDAS", os}, {"TIPO_ITEM", "1"}, {"QTDE", 1.0}};
        for (auto it = cols.begin(); it != cols.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("MOVENTREGA1"), row);
    }

    operations::osside::OsSearchView view;
    int itemKey_ = 0;
};

inline QStringList osSideTexts(const kit::report::Document& doc, const QString& name)
{
    QStringList out;
    for (const auto& p : doc.pages)
        for (const auto* it : p.itemsNamed(name))
            out << it->text;
    return out;
}

}  // namespace ossidetest
