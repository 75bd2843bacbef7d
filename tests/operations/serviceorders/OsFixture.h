// A database of the test's own with a logged-in user whose rights and
// switches the test chooses, and helpers that store service orders, their
// items and the user's scratch rows as the editor leaves them.
#pragma once

#include "operations/serviceorders/OsVersion.h"
#include "registers/pattern/RegisterContext.h"
#include "sales/SalesForms.h"
#include "shell/FormRegistry.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormLaunch.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QMouseEvent>
#include <QVariantMap>

namespace ostest {

inline QString osAllRights()
{
    return QString(198, u'S');
}

class OsTest : public testsupport::DbTest {
protected:
    static constexpr int kUser = 7;

    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = osAllRights();
        ctx.controle = QString(50, u'F');
        ctx.controle1 = QString(100, u'F');
        previous_ = registers::setContextProvider([this] { return ctx; });
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
    }
    void TearDown() override
    {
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

    static QString switchesOn(std::initializer_list<int> on, int width)
    {
        QString s(width, u'F');
        for (int p : on)
            s[p - 1] = u'V';
        return s;
    }
    void switches(std::initializer_list<int> controle, std::initializer_list<int> controle1)
    {
        ctx.controle = switchesOn(controle, 50);
        ctx.controle1 = switchesOn(controle1, 100);
    }

    // A service order of `order` (number order/seq).
    void storeOs(int codigo, int order, int seq, const QVariantMap& more = {})
    {
        QVariantMap row{{"CODIGO", codigo},
                        {"TIPO", "1"},
                        {"N_VENDA", order},
                        {"SEQUENCIA", seq},
                        {"ORC_ORIGEM", QStringLiteral("%1/%2").arg(order).arg(seq)},
                        {"CODCLI", "1"},
                        {"NOMCLI", "ANA"},
                        {"VENDEDOR", "PEDRO"},
                        {"DATA", QDate(2025, 3, 1)},
                        {"OBRA", "EDIFICIO SOL"},
                        {"CIDADE", "CAMPINAS"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("MOVENTREGA"), row);
    }
    void storeItem(int key, int os, const char* kind, double qtde, const QVariantMap& more = {})
    {
        QVariantMap row{{"I_VENDAS", key},        {"N_VENDAS", os},      {"TIPO", "1"},         {"TIPO_ITEM", kind},
                        {"QTDE", qtde},           {"DESCRICAO", "PECA"}, {"COD_PRODUTO", "10"}, {"AMBIENTE", "COZINHA"},
                        {"COD_ITEM", key + 1000}, {"ITEM_SERV", 1},      {"TOTAL_VISTA", 100.0}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("MOVENTREGA1"), row);
    }
    // A scratch row of the user (COD1 `key`).
    void scratch(int key, const QVariantMap& values)
    {
        QVariantMap row{{"COD1", key}, {"USUARIO", kUser}, {"COD2", key}, {"AMBIENTE", "COZINHA"}};
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("X_MOVITEMP"), row);
    }

    // O.S. `codigo` as stored now, as the editor keeps it at the load.
    operations::serviceorders::OsVersion storedVersion(int codigo)
    {
        kit::db::Transaction tr(db());
        const auto h = operations::serviceorders::readOsHeader(tr, codigo);
        return h ? operations::serviceorders::keepOsVersion(tr, *h) : operations::serviceorders::OsVersion{};
    }

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : u' ' + where),
                      params)
            .toInt();
    }

    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;

private:
    registers::ContextProvider previous_;
};

// A stand-in for a sales product picker while it lives: an empty dialog of
// the picker's name, for the test's script to fill the item line through.
// The sales area's own pickers come back after it, where they were there.
class PickerStandIn {
public:
    explicit PickerStandIn(QString name) : name_(std::move(name)), had_(shell::isFormRegistered(name_))
    {
        shell::registerForm(name_, shell::LaunchStyle::Modal, [name = name_](QWidget* owner) {
            auto d = std::make_unique<QDialog>(owner);
            d->setObjectName(name);
            return kit::ui::execAndRelease(std::move(d));
        });
    }
    ~PickerStandIn()
    {
        shell::unregisterForm(name_);
        if (had_)
            sales::registerForms();
    }
    PickerStandIn(const PickerStandIn&) = delete;
    PickerStandIn& operator=(const PickerStandIn&) = delete;

private:
    QString name_;
    bool had_;
};

// A left click on a grid's cell, pressed and released as the mouse does it.
inline void clickCell(QAbstractItemView* grid, const QModelIndex& cell)
{
    const QPointF at = grid->visualRect(cell).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
}

}  // namespace ostest
