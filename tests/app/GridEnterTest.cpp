// Enter in a grid of any window moves on to the next control: it never runs
// what a double click on the row does (a mark flipped, an item undone, a
// question asked), and the arrows stay in the grid. Only the searches whose
// users choose a row with Enter take it, and choose.
#include "EveryWindow.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Keys.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <functional>

namespace {

class GridEnterTest : public testsupport::DbTest {
public:
    // A row of each kind the named grids show: a supplier, a service of
    // the production picker, an active service group, a module with an
    // item, an order with an installation item scheduled to an installer.
    void addRows()
    {
        for (const char* sql : {
                 "insert into FORNECEDORES (CODIGO, RAZAO, FANTAZIA) values (1, 'PEDREIRA SUL', 'PEDREIRA')",
                 "insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA) values "
                 "(30, '3', 'POLIMENTO DE BORDA', 'ML', 80)",
                 "insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA) values "
                 "(20, '2', 'CUBA INOX', 'PC', 50)",
                 "insert into SERVICO (CODIGO, DESCRICAO, ATIVO) values (4, 'PIA', 'X')",
                 "insert into MODULO_TIT (CODIGO, DESCRICAO) values (1, 'COZINHAS')",
                 "insert into MODULO (CODIGO, DESCRICAO, CODTIT) values (8, 'PIA COMPLETA', 1)",
                 "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI) "
                 "values (1, 8, '2', '20', 'CUBA', 1, 'PC', '1')",
                 "insert into MOVIMENTO (CODIGO, TIPO, NOMCLI) values (700, '2', 'CLIENTE')",
                 "insert into TERCERIZADO (CODIGO, NOME) values (1, 'ANTONIO')",
                 "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO_ITEM, DESCRICAO, QTDE, OC, CODCOL, NOMCOL) "
                 "values (1, 700, '4', 'COLOCAÇÃO', 3, 'X', 1, 'ANTONIO')",
             })
            exec(QString::fromUtf8(sql));
    }

    QString text(const char* sql) { return scalar(QString::fromUtf8(sql)).toString(); }
};

// The grids whose window puts a row in them before Enter, and what Enter
// must leave as it was (or, where Enter chooses, what it chose).
struct NamedGrid {
    const char* form;
    const char* grid;
    const char* rule;
    std::function<void(QDialog&)> prepare;
    // What went wrong after Enter, or nothing.
    std::function<QString(QDialog&, GridEnterTest&)> fault;
};

template <class T>
T* child(QDialog& form, const char* name)
{
    return form.findChild<T*>(QLatin1String(name));
}

void click(QDialog& form, const char* button)
{
    child<QAbstractButton>(form, button)->click();
}

QString unlessEqual(const QString& was, const QString& is, const char* what)
{
    return was == is ? QString() : QLatin1String(what) + QStringLiteral(" became ") + is;
}

const NamedGrid kNamedGrids[] = {
    {"TF_Consped_mdf", "DBGrid2", "a double click undoes the confirmed item; Enter moves on",
     [](QDialog& f) {
         click(f, "BitBtn11");  // the newest module's items
         auto* items = child<kit::ui::DbGrid>(f, "DBGrid2");
         Q_EMIT items->clicked(items->model()->index(0, 0));
         click(f, "BitBtn13");  // confirmed: marked "X"
         items->setCurrentIndex(items->model()->index(0, 0));
     },
     [](QDialog&, GridEnterTest& t) {
         return unlessEqual(QStringLiteral("X"), t.text("select MARCA from X_MODULO1"), "MARCA");
     }},
    {"TF_Servico",
     "DBGrid1",
     "a double click toggles ATIVO; Enter moves on",
     {},
     [](QDialog&, GridEnterTest& t) {
         return unlessEqual(QStringLiteral("X"), t.text("select ATIVO from SERVICO where CODIGO = 4"), "ATIVO");
     }},
    {"TF_Agencol", "EvDBGrid3D2", "a double click drops the item's scheduling; Enter moves on",
     [](QDialog& f) {
         auto* order = child<QLineEdit>(f, "Edit1");
         order->setFocus();
         order->setText(QStringLiteral("700"));
         uitest::pressEnter(order);  // leaves the order box: its items are listed
     },
     [](QDialog&, GridEnterTest& t) {
         return unlessEqual(QStringLiteral("X|1"),
                            t.text("select OC || '|' || CODCOL from MOVIMENTO1 where I_VENDAS = 1"), "OC|CODCOL");
     }},
    {"TF_Recebimento", "EvDBGrid3D2", "Enter moves on to \"Data:\" and \"Vl. Baixa:\"", {}, {}},
    {"TfrmPesqFornecedor",
     "grdFornecedor",
     "\"&Selecionar\", a double click or Enter in the grid choose and close",
     {},
     [](QDialog& f, GridEnterTest&) { return f.isVisible() ? QStringLiteral("the search stayed open") : QString(); }},
    {"TfrmPesqServico", "gridDados", "a double click or Enter in the grid chooses the service",
     [](QDialog& f) { child<kit::ui::DbGrid>(f, "gridDados")->setCurrentIndex({}); },
     [](QDialog& f, GridEnterTest&) {
         const QString chosen = child<QLabel>(f, "lblServico")->text();
         return chosen == QStringLiteral("Serviço POLIMENTO DE BORDA") ? QString() : QStringLiteral("chose ") + chosen;
     }},
};

// Whether the window has a control besides the grid to move on to.
bool hasAnotherControl(QDialog& form, QWidget* grid)
{
    for (QWidget* w = grid->nextInFocusChain(); w && w != grid; w = w->nextInFocusChain())
        if (form.isAncestorOf(w) && !grid->isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

// The grids where Enter chooses the row, as a double click does.
const char* const kEnterChooses[] = {
    "TfrmPesqFornecedor.grdFornecedor",
    "TfrmPesqPlanoContas.gridDados",
    "TfrmPesqServico.gridDados",
};

TEST_F(GridEnterTest, EnterInAGridWritesNothingAsksNothingAndMovesOn)
{
    addRows();
    QSet<QString> choosers;
    for (const char* c : kEnterChooses)
        choosers << QLatin1String(c);
    QSet<QString> named;
    QStringList faults;
    QSet<QString> seen;

    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        walk.takeAsked();  // what the opening asked
        for (kit::ui::DbGrid* found : form.findChildren<kit::ui::DbGrid*>()) {
            QPointer<kit::ui::DbGrid> grid(found);
            if (!alive || !form.isVisible())
                break;
            const QString pair = name + u'.' + grid->objectName();
            const NamedGrid* row = nullptr;
            for (const NamedGrid& n : kNamedGrids)
                if (pair == QLatin1String(n.form) + u'.' + QLatin1String(n.grid))
                    row = &n;
            if (row && row->prepare && !seen.contains(pair))
                row->prepare(form);
            walk.takeAsked();
            if (!grid || !grid->isVisibleTo(&form) || !grid->isEnabled() || !(grid->focusPolicy() & Qt::TabFocus))
                continue;
            seen << pair;
            const bool chooses = grid->enterChoosesRow();
            if (chooses && !choosers.contains(pair))
                faults << pair + QStringLiteral(": Enter chooses the row where the window's rule moves on");
            grid->setFocus(Qt::OtherFocusReason);
            // leaving the box the window stood on runs that box's own rule
            // (an empty date told as such): only what Enter asks counts
            walk.takeAsked();
            uitest::pressEnter(grid);
            const QStringList asked = walk.takeAsked();
            if (!asked.isEmpty())
                faults << pair + QStringLiteral(": ") + asked.join(QStringLiteral("; "));
            if (row && row->fault) {
                named << pair;
                if (const QString f = row->fault(form, *this); !f.isEmpty())
                    faults << pair + QStringLiteral(": ") + f;
            }
            if (chooses)
                break;  // the search chose and closed, or moved on to its next box
            if (!alive || !form.isVisible())
                faults << pair + QStringLiteral(": the window closed");
            else if (grid && form.focusWidget() == grid && hasAnotherControl(form, grid))
                faults << pair + QStringLiteral(": Enter left the focus in the grid");
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const NamedGrid& n : kNamedGrids) {
        const QString pair = QLatin1String(n.form) + u'.' + QLatin1String(n.grid);
        EXPECT_TRUE(seen.contains(pair)) << "not walked: " << pair.toStdString();
        if (n.fault) {
            EXPECT_TRUE(named.contains(pair)) << "not checked: " << pair.toStdString();
        }
    }
    for (const QString& c : choosers)
        EXPECT_TRUE(seen.contains(c)) << "not walked: " << c.toStdString();
}

}  // namespace
