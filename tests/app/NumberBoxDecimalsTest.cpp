// A figure the user did not touch is stored as it was. A number box keeps
// its value as the text it shows, so a box that shows a stored row's figure
// and writes it back when the row is altered must show as many decimals as
// the column keeps: a width of 0,333 shown in a box of two decimals came
// back as 0,33 from an alteration of the quantity alone, and its m² with it.
//
// Two kinds of box do this. A box bound to its field (the kit's DataLink)
// writes only what is typed in it: a figure finer than it shows stays as
// stored while the box is not typed in. The walk finds every such box with
// fewer decimals than its column over every window, and each must be listed
// with the reason it is left so (a box not listed fails). A box the form
// fills from the row and reads back into it at "&Confirma" is listed below
// with the stored column its figure comes from and goes back to, and must
// show the decimals that column keeps (a double column keeps any: the work
// tables are bounded by the stored item).
#include "EveryWindow.h"

#include "kit/db/DataSet.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/RealEdit.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cstdlib>
#include <exception>

namespace numberboxdecimals {
namespace {

struct LoadedBox {
    const char* window;
    const char* box;
    const char* table;
    const char* column;
};

// The item editors: the row clicked fills the boxes, item "Alterar" and
// "&Confirma" write them back into the work row, "Gravar" into the item.
const LoadedBox kLoadedBoxes[] = {
    {"TF_Vendas", "RealEdit1", "MOVIMENTO1", "QTDE"},
    {"TF_Vendas", "RealEdit2", "MOVIMENTO1", "COMPRIMENTO"},
    {"TF_Vendas", "RealEdit3", "MOVIMENTO1", "LARGURA"},
    {"TF_Vendas", "RealEdit4", "MOVIMENTO1", "TOTAL_PRAZO"},
    {"TF_Vendas", "RealEdit5", "MOVIMENTO1", "PRECO_UNIT"},
    {"TF_Vendas", "RealEdit7", "MOVIMENTO1", "TOTAL_VISTA"},
    {"TF_Vendas_and", "RealEdit1", "MOVENTREGA1", "QTDE"},
    {"TF_Vendas_and", "RealEdit2", "MOVENTREGA1", "COMPRIMENTO"},
    {"TF_Vendas_and", "RealEdit3", "MOVENTREGA1", "LARGURA"},
    {"TF_Vendas_and", "RealEdit5", "MOVENTREGA1", "PRECO_UNIT"},
    {"TF_Vendas_and", "RealEdit7", "MOVENTREGA1", "TOTAL_VISTA"},
    {"TF_Vendas_mod", "RealEdit1", "MODULO1", "QTDE"},
    {"TF_Vendas_mod", "RealEdit2", "MODULO1", "COMPRIMENTO"},
    {"TF_Vendas_mod", "RealEdit3", "MODULO1", "LARGURA"},
    {"TF_Vendas_rm", "RealEdit1", "MOVENTREGA1", "QTDE"},
    {"TF_Vendas_rm", "RealEdit2", "MOVENTREGA1", "COMPRIMENTO"},
    {"TF_Vendas_rm", "RealEdit3", "MOVENTREGA1", "LARGURA"},
    {"TF_Vendas_rm", "RealEdit5", "MOVENTREGA1", "PRECO_UNIT"},
    {"TF_Vendas_rm", "RealEdit7", "MOVENTREGA1", "TOTAL_VISTA"},
    {"TF_Vendas_rm", "RealEdit9", "MOVENTREGA1", "TOTAL_PRAZO"},
    // the delivered-quantity panel: the item's own sizes, proposed for its
    // pieces and written as what they carry
    {"TF_Vendas_rm", "RealEdit6", "MOVENTREGA1", "COMPRIMENTO"},
    {"TF_Vendas_rm", "RealEdit8", "MOVENTREGA1", "LARGURA"},
    {"TF_Vendas_rmd", "RealEdit1", "MOVENTREGA1", "QTDE"},
    {"TF_Vendas_rmd", "RealEdit2", "MOVENTREGA1", "COMPRIMENTO"},
    {"TF_Vendas_rmd", "RealEdit3", "MOVENTREGA1", "LARGURA"},
    {"TF_Vendas_rmd", "RealEdit5", "MOVENTREGA1", "PRECO_UNIT"},
    {"TF_Vendas_rmd", "RealEdit7", "MOVENTREGA1", "TOTAL_VISTA"},
    {"TF_Vendas_rmd", "RealEdit9", "MOVENTREGA1", "TOTAL_PRAZO"},
    {"TF_Vendas_rmd", "RealEdit6", "MOVENTREGA1", "COMPRIMENTO"},
    {"TF_Vendas_rmd", "RealEdit8", "MOVENTREGA1", "LARGURA"},
};

// Bound boxes that show fewer decimals than their column keeps, and why
// that is left so (they write only what is typed in them).
struct BoundFewer {
    const char* window;
    const char* box;
    const char* why;
};

const BoundFewer kBoundFewer[] = {
    {"TF_Produto", "DBEditSALDO_M2",
     "the stock in the register's own format, its cents; what the stock movements leave at four decimals stays as "
     "stored unless the balance is typed over"},
    {"TF_Produto", "DBEditSALDO_MINIMO", "the minimum stock as the register shows it; kept as stored unless typed"},
};

class NumberBoxDecimalsTest : public testsupport::DbTest {
protected:
    // The decimals a column keeps; -1 for a column of floating point (any).
    int scaleOf(const QString& table, const QString& column)
    {
        const QVariant scale =
            scalar(QStringLiteral("select f.RDB$FIELD_SCALE from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                  "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :t and "
                                  "r.RDB$FIELD_NAME = :c and f.RDB$FIELD_TYPE in (7, 8, 16)"),
                   {{QStringLiteral("t"), table}, {QStringLiteral("c"), column}});
        return scale.isNull() ? -1 : std::abs(scale.toInt());
    }
};

TEST_F(NumberBoxDecimalsTest, ABoxThatWritesBackAStoredFigureShowsItWhole)
{
    QStringList faults;
    QHash<QString, QList<const LoadedBox*>> byWindow;
    for (const LoadedBox& b : kLoadedBoxes)
        byWindow[QLatin1String(b.window)] << &b;
    QSet<QString> boundNamed;
    QHash<QString, const BoundFewer*> boundKnown;
    for (const BoundFewer& b : kBoundFewer)
        boundKnown.insert(QLatin1String(b.window) + u'.' + QLatin1String(b.box), &b);

    apptest::EveryWindow walk(db());
    QSet<QString> seen;
    walk.visitEverything([&](const QString& name, QDialog& form) {
        // the listed boxes, against every column they reach
        for (const LoadedBox* b : byWindow.value(name)) {
            const QString at = name + u'.' + QLatin1String(b->box);
            seen << at + u'.' + QLatin1String(b->column);
            auto* box = form.findChild<kit::ui::RealEdit*>(QLatin1String(b->box));
            if (!box) {
                faults << at + QStringLiteral(": no such number box");
                continue;
            }
            const int scale = scaleOf(QLatin1String(b->table), QLatin1String(b->column));
            if (scale > box->decimals())
                faults << at + QStringLiteral(" shows %1 decimals of %2.%3, which keeps %4")
                                   .arg(box->decimals())
                                   .arg(QLatin1String(b->table), QLatin1String(b->column))
                                   .arg(scale);
        }
        // the bound boxes, found by the kit's links
        for (const kit::ui::DataLink* link : form.findChildren<kit::ui::DataLink*>()) {
            for (const kit::ui::RealEdit* box : form.findChildren<kit::ui::RealEdit*>()) {
                if (!link->binds(box) || !link->dataSet())
                    continue;
                // a register shown empty has not read its set yet: its
                // columns come with the first read
                kit::db::DataSet& set = *link->dataSet();
                if (!set.isActive()) {
                    try {
                        set.open();
                    } catch (const std::exception&) {
                        continue;
                    }
                }
                // the column the field comes from; a register shown empty
                // reads its key alone, its fields being its table's columns
                const kit::db::ColumnInfo* info = set.columnInfo(link->fieldOf(box));
                QString table = info ? info->relation : QString(), column = info ? info->column : QString();
                if (table.isEmpty()) {
                    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+(\\w+)"),
                                                         QRegularExpression::CaseInsensitiveOption);
                    table = from.match(set.sql()).captured(1).toUpper();
                    column = link->fieldOf(box).toUpper();
                }
                if (table.isEmpty())
                    continue;
                const int scale = scaleOf(table, column);
                if (scale <= box->decimals())
                    continue;
                const QString at = name + u'.' + box->objectName();
                boundNamed << at;
                if (!boundKnown.contains(at))
                    faults << at + QStringLiteral(" (bound) shows %1 decimals of %2.%3, which keeps %4")
                                       .arg(box->decimals())
                                       .arg(table, column)
                                       .arg(scale);
            }
        }
    });
    for (const LoadedBox& b : kLoadedBoxes) {
        const QString at = QLatin1String(b.window) + u'.' + QLatin1String(b.box) + u'.' + QLatin1String(b.column);
        if (!seen.contains(at))
            faults << at + QStringLiteral(": its window was not walked");
    }
    for (auto it = boundKnown.cbegin(); it != boundKnown.cend(); ++it)
        if (!boundNamed.contains(it.key()))
            faults << it.key() + QStringLiteral(": listed as bound with fewer decimals, and is not");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace numberboxdecimals
