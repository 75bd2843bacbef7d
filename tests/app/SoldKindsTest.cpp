// A stone sold while out of use counts as a stone. A stored item keeps the
// kind it was sold as (MOVIMENTO1.TIPO_ITEM, and the copies of it on the
// O.S. and delivery items); "5" is a stone picked while out of use, priced
// by its area. Every place that sorts, filters, prices or totals stored
// items by that kind reads it through sales::soldKind / soldAsRawMaterial /
// soldKindOf (sales/load/SoldKind.h).
//
// The table lists every file of src/ that names TIPO_ITEM, with how many
// times and how it reads the kind; a search of the source fails on a file or
// a mention the table lacks, so a new reading is looked at. Then one order
// (a granite, a sink and a discount) runs through the readers with the
// granite sold as "5" and as "1": each gives the same figures, and so does a
// module whose stone was put out of use: its editor, the editor's picker and
// the module picker of the sale ("S. Comp.").
//
// The seat's work rows keep the kind as the item was picked (X_MOVITEMP.LINHA
// and its print copies): "5" for a stone picked out of use, until the
// document is loaded again. A second table lists every file that names the
// seat's work rows and reads LINHA in a statement, and the same order runs
// through those readers too (majoration, "Preparação", the prints).
#include "support/BuildPaths.h"
#include "support/DbFixture.h"

#include "operations/production/OrderItemLinks.h"
#include "operations/production/SalesProductionList.h"
#include "operations/serviceorders/comparison/ClassSummary.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "printing/dispatch/BudgetPreview.h"
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/U_Romaneio.h"
#include "printing/layouts/customer/U_Impedido_qrt.h"
#include "purchasing/stock/StockModel.h"
#include "reports/finance/dre/DreSales.h"
#include "reports/sales/ProductSales.h"
#include "reports/sales/SalesDetail.h"
#include "reports/sales/WorkAnalysis.h"
#include "sales/consult/ConsultWorkTables.h"
#include "sales/consult/lists/ServicesToDeliver.h"
#include "sales/discount/ItemPercent.h"
#include "sales/form/ItemEntry.h"
#include "sales/form/ItemPricing.h"
#include "sales/load/SoldKind.h"
#include "sales/modules/ModuleEditor.h"
#include "sales/modules/ModuleWork.h"
#include "sales/pickers/PickerPricing.h"
#include "sales/save/Majoration.h"
#include "sales/summaries/ProductLines.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/UnitPriceChange.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

// How a file reads the kind of a stored item.
enum class How {
    Through,    // through soldKind, soldAsRawMaterial or soldKindOf
    OtherKind,  // compares with "2", "3" or "4" only: a stone, "5" or "1", is neither
    Copied,     // copies it whole into another kind column or a list row shown as stored
    Written,    // writes it (the save, the O.S.'s save of the kind it read)
    NotAKind,   // the column there holds a mark, not a kind (the scratch's production or delivery mark)
    Module,     // a module's item (MODULO1), a product of the module, never a sold item
    Defines,    // the functions themselves, or a comment naming the column
};

struct KindPlace {
    const char* file;  // under src/
    int mentions;      // of TIPO_ITEM in the file
    How how;
    const char* note;
};

const KindPlace kPlaces[] = {
    {"operations/installation/InstallationEntries.cpp", 3, How::OtherKind, "installation labour, '4'"},
    {"operations/installation/U_Cpinst.cpp", 1, How::OtherKind, "installation labour, '4'"},
    {"operations/installation/U_Lancol.cpp", 2, How::OtherKind, "installation labour, '4'"},
    {"operations/installation/scheduling/InstallationSchedule.cpp", 2, How::OtherKind, "installation labour, '4'"},
    {"operations/installation/scheduling/U_Agencol.cpp", 1, How::OtherKind, "installation labour, '4'"},
    {"operations/measurement/U_Pesqmed.cpp", 2, How::Copied, "a grid column showing the stored kind"},
    {"operations/osside/CuttingList.cpp", 1, How::Through, "soldAsRawMaterial"},
    {"operations/osside/DeliveryReport.cpp", 3, How::Through, "soldKindOf; the row copied to the work table"},
    {"operations/osside/U_DOS.cpp", 1, How::Through, "soldKind"},
    {"operations/osside/U_OsBS.cpp", 2, How::Copied, "a grid column showing the stored kind"},
    {"operations/production/OrderItemLinks.cpp", 1, How::Through,
     "soldKind chooses the price rule of \"Voltar Valor de Origem\""},
    {"operations/production/SalesProductionList.cpp", 15, How::Through,
     "soldAsRawMaterial, soldKindOf, soldKind; the other conditions exclude '2', '3' or '4' only"},
    {"operations/production/SalesProductionList.h", 1, How::Defines, "comment"},
    {"operations/production/ServiceOrderAnalysis.cpp", 2, How::Through, "soldKindOf"},
    {"operations/production/analysis/ProductionAnalysis.cpp", 2, How::Through, "soldKind"},
    {"operations/production/initial/ProductionOrders.cpp", 6, How::Through,
     "soldAsRawMaterial, soldKind; labour '4' counted"},
    {"operations/production/initial/U_Ordprod.cpp", 3, How::Through, "soldAsRawMaterial, soldKind"},
    {"operations/serviceorders/ItemDelivery.cpp", 2, How::Through, "deliveredByArea reads soldKind"},
    {"operations/serviceorders/OsDocument.cpp", 7, How::Copied,
     "the O.S. item's kind into the editor's LINHA (the prints read it through soldKind); TIPO_ITEM there is the "
     "delivery mark"},
    {"operations/serviceorders/OsFormBits.cpp", 2, How::NotAKind, "the editor's mark column"},
    {"operations/serviceorders/OsPreparation.cpp", 5, How::NotAKind, "the editor's mark 'E'"},
    {"operations/serviceorders/OsSave.cpp", 7, How::Written,
     "writes back the kind the editor read (LINHA); the other mentions are the editor's mark"},
    {"operations/serviceorders/OsVersion.cpp", 1, How::Copied, "a column of the version kept at the load"},
    {"operations/serviceorders/U_Vendas_rm.cpp", 2, How::NotAKind, "the editor's mark column"},
    {"operations/serviceorders/U_Vendas_rmItems.cpp", 6, How::NotAKind, "the editor's mark"},
    {"operations/serviceorders/comparison/OsComparison.cpp", 2, How::OtherKind, "labour '4' left out"},
    {"operations/serviceorders/romaneio/Romaneio.cpp", 3, How::Copied,
     "the O.S. item's kind into the delivery line; the scratch's mark"},
    {"operations/serviceorders/romaneio/RomaneioSearch.cpp", 1, How::OtherKind, "installation labour, '4'"},
    {"operations/serviceorders/romaneio/U_Vendas_and.cpp", 1, How::NotAKind, "the editor's mark"},
    {"purchasing/stock/StockModel.cpp", 5, How::Through, "soldAsRawMaterial, soldKind, itemTookStock"},
    {"reports/finance/dre/DreSales.cpp", 2, How::Through, "soldKind"},
    {"reports/sales/ProductSales.cpp", 5, How::Through, "soldAsRawMaterial, soldKind; other kinds by their own"},
    {"reports/sales/SalesDetail.cpp", 2, How::Through, "soldKind"},
    {"reports/sales/WorkAnalysis.cpp", 8, How::Through, "soldKind, soldAsRawMaterial; its work table holds it read"},
    {"sales/consult/ConsultWorkTables.cpp", 2, How::Through, "soldKind"},
    {"sales/consult/U_Consvenda.cpp", 1, How::Copied, "a grid column showing the stored kind"},
    {"sales/consult/lists/ServicesToDeliver.cpp", 5, How::Through, "soldAsRawMaterial, soldKind"},
    {"sales/generated/ProductionOrder.cpp", 5, How::NotAKind,
     "the scratch's production mark; the new item's kind written from LINHA read by soldKind"},
    {"sales/generated/VendasGenerated.cpp", 3, How::NotAKind, "the scratch's production mark"},
    {"sales/load/SoldKind.h", 5, How::Defines, "the functions"},
    {"sales/load/StoredItems.cpp", 3, How::Through, "the load reads '5' as '1'; TIPO_ITEM there is the mark"},
    {"sales/load/StoredItems.h", 1, How::Defines, "comment"},
    {"sales/modules/ModuleExpansion.cpp", 2, How::Module, ""},
    {"sales/modules/ModuleLoad.cpp", 1, How::Module, ""},
    {"sales/modules/ModuleLoad.h", 1, How::Module, ""},
    {"sales/modules/ModuleRows.cpp", 1, How::Module, ""},
    {"sales/modules/ModuleRows.h", 2, How::Module, ""},
    {"sales/modules/ModuleSave.cpp", 1, How::Module, ""},
    {"sales/modules/ModuleWork.cpp", 4, How::Through,
     "the module's item kind read through soldKind (currentKind): a stone stored out of use is a stone"},
    {"sales/modules/ModuleWork.h", 1, How::Defines, "comment"},
    {"sales/save/SalesSave.cpp", 2, How::NotAKind,
     "the scratch's production mark; the kind read from LINHA by soldKind"},
    {"sales/save/SavePrepared.h", 1, How::NotAKind, "the scratch's production mark"},
    {"sales/save/SaveWriting.cpp", 1, How::Written, "the item's kind as picked ('5' kept)"},
    {"sales/save/StockMovement.cpp", 11, How::Through,
     "stockKind reads soldKind; soldOutOfUse reads the raw '5' of an item stored by the earlier rule, which took no "
     "stock"},
    {"sales/save/StockMovement.h", 1, How::Defines, "comment"},
    {"sales/save/StoredItemLinks.cpp", 1, How::OtherKind, "installation labour, '4', held before the save reads it"},
};

// The seat's work rows (X_MOVITEMP and its copies) read by the kind as
// picked, LINHA, in a statement: each file, with how many such readings
// (a comparison of LINHA in SQL, or soldKindOf / soldAsRawMaterial of it).
const KindPlace kSeatPlaces[] = {
    {"operations/serviceorders/OsPreparation.cpp", 2, How::Through,
     "soldKindOf for the delivery panel; the labour line written as '4'"},
    {"operations/serviceorders/ProductionPlan.cpp", 2, How::Through,
     "soldAsRawMaterial for the sawing; the services by their own '3'"},
    {"operations/serviceorders/comparison/ClassSummary.cpp", 2, How::Through,
     "soldKindOf below the class asked, each row's class read by soldKind; LINHA > '' leaves out the label rows"},
    {"printing/dispatch/PrintWorkTables.cpp", 1, How::Through, "soldKindOf orders the kinds"},
    {"printing/layouts/U_Comparativo.cpp", 1, How::Through, "soldKindOf"},
    {"printing/layouts/U_Romaneio.cpp", 1, How::Through, "soldKindOf"},
    {"sales/discount/ItemPercent.cpp", 1, How::Through, "soldKindOf: \"Preparação\" spreads over every kind"},
    {"sales/load/Derivations.cpp", 1, How::Written, "the labour line written as '4'"},
    {"sales/save/Majoration.cpp", 1, How::Through, "soldAsRawMaterial: the stones are majorated"},
    {"sales/tools/KindCommands.cpp", 1, How::Through,
     "soldAsRawMaterial: the zero values and deletions of the stones take a stone picked out of use"},
};

QString sourceRoot()
{
    return QDir(QString::fromUtf8(testsupport::testSourceDir())).absoluteFilePath(QStringLiteral("../src"));
}

// Every file of src/ (code, not the schema scripts) that names TIPO_ITEM,
// with how many times.
QMap<QString, int> mentionsInTheSource()
{
    QMap<QString, int> out;
    const QDir root(sourceRoot());
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const int n = int(QString::fromUtf8(f.readAll()).count(QStringLiteral("TIPO_ITEM")));
        if (n > 0)
            out.insert(root.relativeFilePath(path), n);
    }
    return out;
}

TEST(SoldKindsTable, EveryReadingOfAStoredKindIsInTheTable)
{
    const QMap<QString, int> found = mentionsInTheSource();
    ASSERT_FALSE(found.isEmpty()) << sourceRoot().toStdString();
    QMap<QString, int> listed;
    for (const KindPlace& p : kPlaces)
        listed.insert(QString::fromLatin1(p.file), p.mentions);
    QStringList missing, gone;
    for (auto it = found.begin(); it != found.end(); ++it)
        if (listed.value(it.key()) != it.value())
            missing << QStringLiteral("%1: %2 in the source, %3 in the table")
                           .arg(it.key())
                           .arg(it.value())
                           .arg(listed.value(it.key()));
    for (auto it = listed.begin(); it != listed.end(); ++it)
        if (!found.contains(it.key()))
            gone << it.key();
    EXPECT_EQ(missing, QStringList{})
        << "readings of TIPO_ITEM the table does not name (say how each reads the kind):\n"
        << missing.join(u'\n').toStdString();
    EXPECT_EQ(gone, QStringList{}) << "rows of no file naming TIPO_ITEM";
    RecordProperty("places", int(found.size()));
}

// Every file that names the seat's work rows and reads LINHA in a statement
// is in the second table.
TEST(SoldKindsTable, EveryReadingOfTheSeatsKindIsInTheTable)
{
    static const QRegularExpression reading(
        QStringLiteral("\\bLINHA\\s*(<>|<=|>=|=|<|>|not\\s+in|in)\\s*\\(?\\s*'|\\bLINHA\\s*(<>|<=|>=|<|>)\\s*:|"
                       "(soldKindOf|soldAsRawMaterial)\\(QStringLiteral\\(\"(\\w+\\.)?LINHA\"\\)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, int> found;
    const QDir root(sourceRoot());
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        if (!text.contains(QStringLiteral("X_MOVITEMP")))
            continue;
        int n = 0;
        for (auto m = reading.globalMatch(text); m.hasNext(); m.next())
            ++n;
        if (n > 0)
            found.insert(root.relativeFilePath(path), n);
    }
    ASSERT_FALSE(found.isEmpty());
    QMap<QString, int> listed;
    for (const KindPlace& p : kSeatPlaces)
        listed.insert(QString::fromLatin1(p.file), p.mentions);
    EXPECT_EQ(found, listed) << "readings of the seat's LINHA the table does not name, or rows of none (say how each "
                                "reads the kind)";
}

// A raw-material test on a stored kind is made through the functions: no
// statement of src/ compares TIPO_ITEM with "1" itself.
TEST(SoldKindsTable, NoStatementComparesAStoredKindWithOneItself)
{
    static const QRegularExpression bare(QStringLiteral("TIPO_ITEM\\s*(=|<>|!=)\\s*'1'|TIPO_ITEM\\s+in\\s*\\('1'"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QDirIterator it(sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && bare.match(QString::fromUtf8(f.readAll())).hasMatch())
            found << QDir(sourceRoot()).relativeFilePath(path);
    }
    EXPECT_EQ(found, QStringList{});
}

// The seat's own rows (X_MOVITEMP.LINHA) keep "5" for a stone picked out of
// use until the document is loaded again, as the product's line does while
// it is picked: the sales tools that choose rows by that kind, and the quick
// entry that measures and prices the product, read it through the same
// functions.
struct SeatReading {
    const char* file;
    const char* how;
};
const SeatReading kSeatReadings[] = {
    {"sales/tools/KindCommands.cpp", "the zero values and deletions of materials: soldAsRawMaterial"},
    {"sales/tools/LineDiscount.cpp", "the line discount's \"Todos\" and kind boxes: soldKind"},
    {"sales/tools/MajorationTool.cpp", "\"Majorar\" of the kinds ticked: soldKind"},
    {"sales/tools/QuickEntryPricing.cpp", "the quick entry's price of a product out of use: soldKind"},
    {"sales/tools/QuickEntryPanel.cpp", "the quick entry's measures of a product out of use: soldKind"},
};

TEST(SoldKindsTable, TheSalesToolsReadTheSeatsKindAsSold)
{
    static const QRegularExpression through(QStringLiteral("\\b(soldKind|soldAsRawMaterial|soldKindOf)\\("));
    for (const SeatReading& r : kSeatReadings) {
        QFile f(QDir(sourceRoot()).absoluteFilePath(QString::fromLatin1(r.file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.file;
        EXPECT_TRUE(through.match(QString::fromUtf8(f.readAll())).hasMatch()) << r.file << ": " << r.how;
    }
}

// The sales code reads an item's kind in C++ too: the seat's row
// (X_MOVITEMP.LINHA, "5" for a stone picked out of use until the document is
// loaded again) and the product picked (PRODUTOS.LINHA, "5" while it is out
// of use). Every line of src/sales that reads a row's LINHA, or compares a
// kind with "0", "1" or "5" or by order, goes through soldKind /
// soldAsRawMaterial / soldKindOf / catalogueKind on that line, or is listed
// here as written, with why. A comparison with "2", "3" or "4" alone is left:
// a stone, "1" or "5", is none of them. A helper that takes a kind under
// another name (`k`, `sold`) is not searched: its callers hand it the kind
// through soldKind.
struct KindLine {
    const char* file;  // under src/
    const char* text;  // the line as written, trimmed
    const char* why;
};
const KindLine kKindLines[] = {
    // The modules: a module's own products, chosen among those in use.
    {"sales/modules/ModuleEditor.cpp",
     "if (product.kind == QLatin1String(\"5\") && tMovitemp.isActive() && !tMovitemp.isEmpty() &&",
     "the register's \"5\" replaced by the item's kind as sold on the next line (catalogueKind's rule)"},
    {"sales/modules/ModuleExpansion.cpp", "if (in.linha.trimmed() != QLatin1String(\"1\"))",
     "a module's product expanded into the sale, read from the register: the module's stones are in use"},
    {"sales/modules/ModuleExpansion.cpp", "in.linha = products.field(QStringLiteral(\"LINHA\")).asString();",
     "the same product's line"},
    {"sales/modules/ModuleExpansion.cpp", "items.setValue(QStringLiteral(\"TIPO_ITEM\"), value(\"LINHA\"));",
     "copied whole into the module item's kind"},
    {"sales/modules/ModuleItems.cpp", "if (kind == QLatin1String(\"1\"))", "kind read through soldKind above"},
    {"sales/modules/ModuleSave.cpp",
     "row.insert(QStringLiteral(\"TIPO_ITEM\"), item.value(QStringLiteral(\"LINHA\")));",
     "copied whole into the stored module item"},
    {"sales/modules/ModuleWork.cpp", "if (kind != QLatin1String(\"1\")) {", "currentKind reads soldKind"},
    {"sales/modules/ModuleWork.cpp", "if (product.linha == QLatin1String(\"1\"))",
     "the module picker's product, listed among those in use (LINHA < '5')"},
    {"sales/modules/U_Consped_mdf.cpp", "return work_->currentKind() == QLatin1String(\"1\");",
     "currentKind reads soldKind"},
    {"sales/modules/U_Consped_mdf.cpp",
     "!Qy_Produto.isEmpty() && Qy_Produto.field(QStringLiteral(\"LINHA\")).asString() == QLatin1String(\"1\");",
     "the module picker's product, listed among those in use (LINHA < '5')"},
    {"sales/modules/U_Consped_mdf.cpp",
     "product.linha = Qy_Produto.field(QStringLiteral(\"LINHA\")).asString().trimmed();", "the same product's line"},
    {"sales/modules/U_Consped_mdf.cpp", "if (work_->currentKind() == QLatin1String(\"0\")) {",
     "the typed text's kind \"0\"; currentKind reads soldKind"},
    // The production order made from the seat's rows.
    {"sales/generated/ProductionOrder.cpp", "if (item.linha != QLatin1String(\"1\")) {",
     "the line filled from the seat's row (below)"},
    // The load and the shared rule.
    {"sales/load/Derivations.cpp",
     "it.isLabour = q.field(QStringLiteral(\"LINHA\")).asString().trimmed() == QLatin1String(\"4\");",
     "installation labour, \"4\""},
    {"sales/load/SoldKind.h", "return kind == QLatin1String(\"5\") ? QStringLiteral(\"1\") : kind;", "the rule itself"},
    // The item line.
    {"sales/form/ItemEntry.cpp", "s.kind = text(\"LINHA\");", "the line shown again as stored"},
    {"sales/form/ItemEntry.cpp", "if (p.kind == QLatin1String(\"5\"))",
     "the register's \"5\" replaced by the item's kind as sold on the next line (catalogueKind's rule)"},
    {"sales/form/ItemPricing.cpp", "f.kind = text(p, \"LINHA\").trimmed();",
     "the product's kind as picked, kept for the item row"},
    {"sales/form/ItemPricing.cpp", "f.kind = text(i, \"LINHA\").trimmed();", "the item row's kind as picked"},
    // The pickers: the register's rows as listed.
    {"sales/pickers/PickerLists.cpp", "r.linha = p.field(QStringLiteral(\"LINHA\")).asString();",
     "the register's line, kept for the picker's pricing"},
    {"sales/pickers/PickerPricing.cpp", "return linha.trimmed() <= QStringLiteral(\"1\");",
     "kindUpTo1, given the kind by its callers"},
    {"sales/pickers/PickerPricing.cpp", "return linha.trimmed() > QStringLiteral(\"2\");",
     "kindAbove2, given the kind by its callers"},
    {"sales/pickers/PickerPricing.cpp", "return linha.trimmed() == QStringLiteral(\"1\");",
     "kindIs1, given the kind by its callers"},
    {"sales/pickers/U_Pespro.cpp",
     "const QString linha = ds.fieldAt(row, QStringLiteral(\"LINHA\")).asString().trimmed();",
     "the picker list's colours: the register's line, a product out of use shown as such"},
    {"sales/pickers/U_Pespro.cpp", "if (linha == QStringLiteral(\"1\"))", "the same colours"},
    {"sales/pickers/U_Pespro.cpp",
     "const QString linha = ds.fieldAt(row, QStringLiteral(\"LINHA\")).asString().trimmed();",
     "the picker list's text colour, the same"},
    {"sales/pickers/U_Pespro.cpp", "if (linha == QStringLiteral(\"1\") || linha == QStringLiteral(\"3\"))",
     "the same colours"},
    // The sales tools.
    {"sales/tools/KindCommands.cpp", "if (kind == QLatin1String(\"1\"))",
     "the kind the user chose (a box), not a row's: its question"},
    {"sales/tools/KindCommands.cpp", "if (kind == QLatin1String(\"1\"))",
     "the kind chosen, its rows by soldAsRawMaterial on the next line"},
    {"sales/tools/LineDiscount.cpp",
     "take = c.kind == QLatin1String(\"T\") ? kind < QLatin1String(\"5\") : kind == c.kind;",
     "kind read through soldKind above"},
    {"sales/tools/MaterialSubstitution.cpp",
     "const bool rawMaterial = product.field(QStringLiteral(\"LINHA\")).asString().trimmed() == QLatin1String(\"1\");",
     "the substitute's line in the register, for the locality freight"},
    {"sales/tools/MaterialSubstitution.cpp", "q.field(QStringLiteral(\"LINHA\")).asString().trimmed(),",
     "the seat's kind, compared with \"2\" only"},
    {"sales/tools/QuickEntryPanel.cpp",
     "Qy_Prd->field(QStringLiteral(\"LINHA\")).asString().trimmed() == QLatin1String(\"3\");", "services, \"3\""},
    {"sales/tools/QuickEntryPanel.cpp", "in.product.kind = p.field(QStringLiteral(\"LINHA\")).asString().trimmed();",
     "the product's kind as picked; its pricing and measures read soldKind"},
    {"sales/tools/QuickEntryPricing.cpp", "if (kind != QLatin1String(\"1\")) {", "kind read through soldKind above"},
    {"sales/tools/UnitPriceChange.cpp",
     "const QString productKind = product.field(QStringLiteral(\"LINHA\")).asString();",
     "the register's line, read beside the item's own kind through catalogueKind"},
    {"sales/tools/UnitPriceChange.cpp", "read.field(QStringLiteral(\"LINHA\")).asString()});",
     "the seat's row's kind as picked, given to catalogueKind beside the register's line"},
    // The save.
    {"sales/save/Repricing.cpp", "const bool loc = f.localityOn && f.kind == QLatin1String(\"1\");",
     "the kind its callers give"},
    {"sales/save/SalesSave.cpp",
     "const int cCod1 = column(\"COD1\"), cCod2 = column(\"COD2\"), cKind = column(\"LINHA\"), cUn = column(\"UN\"),",
     "the column's place; the kind read through soldKind"},
    {"sales/save/SalesSave.cpp", "found.kind = prod.field(QStringLiteral(\"LINHA\")).asString().trimmed();",
     "the register's line, read with the item's kind as sold by stockKind"},
    {"sales/save/SalesSave.cpp", "const double area = i.it.kind == QLatin1String(\"1\")",
     "it.kind read through soldKind"},
    {"sales/save/SalesSave.cpp",
     "if (freightFirm ? p.pv.indFrete > 0 : (i.it.kind == QLatin1String(\"1\") && p.pv.ipi > 0))",
     "it.kind read through soldKind"},
    {"sales/save/SaveRules.cpp", "if (it.kind != QLatin1String(\"1\")) {", "it.kind read through soldKind"},
    {"sales/save/StockMovement.cpp", "return soldKind.trimmed() == QLatin1String(\"5\");",
     "soldOutOfUse: the raw \"5\" of an item stored by the earlier rule"},
    {"sales/save/StockMovement.cpp",
     "unkeptQuantity(q.field(QStringLiteral(\"LINHA\")).asString(), "
     "q.field(QStringLiteral(\"TIPO_ITEM\")).asString(),",
     "read by stockKind with the item's kind as sold"},
    {"sales/save/StockMovement.cpp", "f.kind = q.field(QStringLiteral(\"LINHA\")).asString().trimmed();",
     "the register's line, read by stockKind"},
    {"sales/save/StockMovement.cpp",
     "stockKind(q.field(QStringLiteral(\"LINHA\")).asString(), q.field(QStringLiteral(\"TIPO_ITEM\")).asString()),",
     "stockKind"},
    // The summaries.
    {"sales/summaries/ProductLines.cpp",
     "if (options.installationOnly && item.value(QStringLiteral(\"LINHA\")).toString() != QLatin1String(\"4\"))",
     "installation labour, \"4\""},
    {"sales/summaries/ProductLines.cpp", "const auto kind = item.find(QStringLiteral(\"LINHA\"));",
     "read through soldKind on the next lines"},
    {"sales/summaries/ProductLines.cpp", "kinds.insert(line.last->value(QStringLiteral(\"LINHA\")).toString());",
     "the lines' kinds, read as sold above"},
};

// Every such line of src/sales, as written (file and trimmed text), each
// once per time it is written.
QMap<QString, int> rawKindLinesOfTheSales()
{
    static const QRegularExpression read(
        QStringLiteral("\\b(field|fieldAt|value|text|find|column)\\s*\\([^;]*\"LINHA\""));
    static const QString kindish = QStringLiteral("\\b\\w*(kind|linha|Kind|Linha)\\w*(\\(\\))?(\\.trimmed\\(\\))?");
    static const QRegularExpression compared(
        kindish + QStringLiteral("\\s*(==|!=)\\s*(QLatin1String|QStringLiteral)\\(\"[015]\"\\)|") + kindish +
        QStringLiteral("\\s*(<=|>=|<|>)\\s*(QLatin1String|QStringLiteral)\\(\"\\w\"\\)|"
                       "(QLatin1String|QStringLiteral)\\(\"[015]\"\\)\\s*(==|!=)\\s*\\w*(kind|linha|Kind|Linha)"));
    static const QRegularExpression shared(
        QStringLiteral("\\b(soldKind|soldAsRawMaterial|soldKindOf|catalogueKind)\\("));
    QMap<QString, int> out;
    const QDir root(sourceRoot());
    QDirIterator it(root.absoluteFilePath(QStringLiteral("sales")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString file = root.relativeFilePath(path);
        for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith(QStringLiteral("//")) || shared.match(line).hasMatch())
                continue;
            if (read.match(line).hasMatch() || compared.match(line).hasMatch())
                ++out[file + QStringLiteral(": ") + line];
        }
    }
    return out;
}

TEST(SoldKindsTable, EveryRawReadingOfAnItemsKindInTheSalesIsListed)
{
    const QMap<QString, int> found = rawKindLinesOfTheSales();
    ASSERT_FALSE(found.isEmpty()) << sourceRoot().toStdString();
    QMap<QString, int> listed;
    for (const KindLine& l : kKindLines)
        ++listed[QString::fromLatin1(l.file) + QStringLiteral(": ") + QString::fromUtf8(l.text)];
    QStringList unlisted, gone;
    for (auto it = found.begin(); it != found.end(); ++it)
        if (listed.value(it.key()) < it.value())
            unlisted << it.key();
    for (auto it = listed.begin(); it != listed.end(); ++it)
        if (found.value(it.key()) < it.value())
            gone << it.key();
    EXPECT_EQ(unlisted, QStringList{}) << "raw readings of an item's kind: read it through soldKind / catalogueKind, "
                                          "or list the line with why:\n"
                                       << unlisted.join(u'\n').toStdString();
    EXPECT_EQ(gone, QStringList{}) << "listed lines no longer written so (remove them):\n"
                                   << gone.join(u'\n').toStdString();
}

// The sales code compares a kind with "1" (a stone) in C++ too: the item
// line, the picker's write-back, the tools and the production order. A kind
// read as picked ("5" for a stone picked out of use, in the seat's rows and
// in the picker's list) or as the catalogue has it now ("5" once "Desativar"
// put the product out of use) is compared through soldKind, catalogueKind or
// ProductFacts::soldAsStone. The search finds every comparison with "1" whose
// operand names a kind or a line (`kind`, `linha`, `LINHA`), and every call of
// the picker's kind tests (kindIs1, kindUpTo1, kindAbove2); one made on the
// kind itself, not through those functions, is listed here as written, with
// why it is sound. (The module editor's readings are the module's own, listed
// in kPlaces; its folder is left out.)
struct KindComparison {
    const char* file;     // under src/sales/
    const char* operand;  // as written, spaces run together
    const char* why;
};
const KindComparison kKindComparisons[] = {
    {"generated/ProductionOrder.cpp", "item.linha", "productionUnitPrice: the kind the writer read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindAbove2(const QString& linha)", "the test itself"},
    {"pickers/PickerPricing.cpp", "kindIs1(const QString& linha)", "the test itself"},
    {"pickers/PickerPricing.cpp", "kindUpTo1(const QString& linha)", "the test itself"},
    {"pickers/PickerPricing.cpp", "linha.trimmed()", "kindIs1's body"},
    {"pickers/PickerPricing.cpp", "linha.trimmed()", "kindUpTo1's body"},
    {"pickers/PickerPricing.cpp", "kindAbove2(kind)", "salesWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindIs1(kind)", "salesWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindUpTo1(kind)", "salesWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindIs1(kind)", "serviceOrderWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindUpTo1(kind)", "serviceOrderWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindIs1(kind)", "moduleWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindIs1(kind)", "moduleWriteBack: the kind read by soldKind"},
    {"pickers/PickerPricing.cpp", "kindUpTo1(kind)", "moduleWriteBack: the kind read by soldKind"},
    {"pickers/U_Pespro.cpp", "linha", "the list's row colour: the catalogue's line as listed"},
    {"pickers/U_Pespro.cpp", "linha", "the list's row colour: the catalogue's line as listed"},
    {"save/Repricing.cpp", "f.kind", "the repricing's kind, read by catalogueKind (SaveRepricing.cpp)"},
    {"save/SalesSave.cpp", "i.it.kind", "the save's item kind, read by soldKind"},
    {"save/SalesSave.cpp", "i.it.kind", "the save's item kind, read by soldKind"},
    {"save/SaveRules.cpp", "it.kind", "the save's item kind, read by soldKind"},
    {"tools/KindCommands.cpp", "kind", "the kind chosen on the command; the rows taken by soldAsRawMaterial"},
    {"tools/KindCommands.cpp", "kind", "the kind chosen on the command (its question)"},
    {"tools/MaterialSubstitution.cpp", "product.field(QStringLiteral(\"LINHA\")).asString().trimmed()",
     "the substitute's own line: the exchange picker offers no product out of use"},
    {"tools/QuickEntryPricing.cpp", "kind", "the quick entry's kind, read by soldKind"},
};

TEST(SoldKindsTable, TheSalesCodeComparesAKindWithAStoneAsSold)
{
    // a call's arguments, three calls deep
    const QString a1 = QStringLiteral(R"((?:[^()]|\([^()]*\))*)");
    const QString a3 = QStringLiteral(R"((?:[^()]|\((?:[^()]|\(%1\))*\))*)").arg(a1);
    const QString term = QStringLiteral(R"(\w+(?:\(%1\))?)").arg(a3);
    const QString operand = QStringLiteral(R"(%1(?:\s*(?:\.|->)\s*%1)*)").arg(term);
    const QRegularExpression readings[] = {
        QRegularExpression(
            QStringLiteral(R"((?<![\w.>])(%1)\s*(?:==|!=|<=|>=)\s*(?:QLatin1String|QStringLiteral)\("1"\))")
                .arg(operand)),
        QRegularExpression(QStringLiteral(R"((?<![\w.>])((?:kindIs1|kindUpTo1|kindAbove2)\(%1\)))").arg(a3))};
    static const QRegularExpression kindy(QStringLiteral("kind|linha"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asSold(QStringLiteral(R"(\b(soldKind|catalogueKind)\(|\bsoldAsStone\(\))"));
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    const QDir root(QDir(sourceRoot()).absoluteFilePath(QStringLiteral("sales")));
    QStringList found;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = root.relativeFilePath(path);
        QFile f(path);
        if (file.startsWith(QLatin1String("modules/")) || !f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpression& re : readings)
            for (auto m = re.globalMatch(text); m.hasNext();) {
                const QString op = m.next().captured(1).replace(spaces, QStringLiteral(" "));
                if (kindy.match(op).hasMatch() && !asSold.match(op).hasMatch())
                    found << file + QStringLiteral(": ") + op;
            }
    }
    ASSERT_FALSE(found.isEmpty()) << root.path().toStdString();
    QStringList listed;
    for (const KindComparison& c : kKindComparisons)
        listed << QString::fromLatin1(c.file) + QStringLiteral(": ") + QString::fromLatin1(c.operand);
    found.sort();
    listed.sort();
    QStringList unread, gone;
    std::set_difference(found.begin(), found.end(), listed.begin(), listed.end(), std::back_inserter(unread));
    std::set_difference(listed.begin(), listed.end(), found.begin(), found.end(), std::back_inserter(gone));
    EXPECT_EQ(unread, QStringList{}) << "kinds compared with \"1\" as picked or as the catalogue has them now (read "
                                        "them through soldKind or catalogueKind, or say why here):\n"
                                     << unread.join(u'\n').toStdString();
    EXPECT_EQ(gone, QStringList{}) << "rows of comparisons the source no longer makes:\n"
                                   << gone.join(u'\n').toStdString();
}

// A sales rule over the items (a file naming the seat's or the stored items)
// that reads the product's line in the catalogue (a statement selecting
// LINHA from PRODUTOS) reads it beside the item's own kind: "Desativar"
// writes "5" over the line of a stone sold before. Each file doing so is
// listed, with the function it reads it by.
struct CatalogueLine {
    const char* file;      // under src/sales/
    const char* function;  // found in the file; nullptr: the why says there is none
    const char* why;
};
const CatalogueLine kCatalogueLines[] = {
    {"save/SalesSave.cpp", nullptr,
     "the product's line kept for the stock, which reads it beside the kind sold (stockKind, StockMovement.cpp); "
     "the save's rules read the kind sold"},
    {"save/SaveRepricing.cpp", "catalogueKind", "the repricing \"Com Valores Atualizados\": the locality rule"},
    {"save/StockMovement.cpp", "stockKind", "the stock moved by the product's line beside the kind sold"},
    {"tools/MaterialSubstitution.cpp", nullptr,
     "the substitute's own line: the exchange picker offers no product out of use"},
    {"tools/UnitPriceChange.cpp", "catalogueKind", "the unit-price change: the locality rule, row by row"},
};

TEST(SoldKindsTable, TheSalesRulesReadTheProductsLineBesideTheItemsKind)
{
    static const QRegularExpression joined(QStringLiteral(R"("\s*\n\s*")"));
    static const QRegularExpression productLine(QStringLiteral(R"(select\s[^;"]*\bLINHA\b[^;"]*\bfrom\s+PRODUTOS\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QDir root(QDir(sourceRoot()).absoluteFilePath(QStringLiteral("sales")));
    QMap<QString, QString> found;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        const bool overItems = text.contains(QLatin1String("X_MOVITEMP")) || text.contains(QLatin1String("MOVIMENTO1"));
        if (overItems && productLine.match(QString(text).replace(joined, QString())).hasMatch())
            found.insert(root.relativeFilePath(path), text);
    }
    QStringList listed;
    for (const CatalogueLine& c : kCatalogueLines) {
        const QString file = QString::fromLatin1(c.file);
        listed << file;
        if (c.function && found.contains(file)) {
            EXPECT_TRUE(found.value(file).contains(QLatin1String(c.function) + u'(')) << c.file << ": " << c.why;
        }
    }
    EXPECT_EQ(found.keys(), listed) << "sales rules reading the product's line (say by which function)";
}

// One order of March: a granite of 2 m² at 600,00 (cost 40,00 the m²), a
// sink of 400,00 (cost 150,00), 100,00 off; run with the granite sold as
// "5" (picked while out of use) and as "1".
class SoldKindsFixture : public testsupport::DbTest {
protected:
    struct Seen {
        QString dre, products, materials, stock, detail, work, delivery, production, toDeliver;
        QString preview, printedLines, workItems, summary, origin, qrtStone;
        QString moduleItem, modulePick, moduleWork;
        QString majorated, prepared, romaneio, classes, romaneioChange;
        QString salesPick, itemLine, priceChange, majorationTool;
    };

    Seen run(const char* kind)
    {
        Seen s;
        modules(kind, s);
        exec(QStringLiteral("delete from MOVENTREGA1"));
        exec(QStringLiteral("delete from MOVENTREGA"));
        exec(QStringLiteral("delete from MOVIMENTO1"));
        exec(QStringLiteral("delete from MOVIMENTO"));
        exec(QStringLiteral(
            "insert into MOVIMENTO (CODIGO, TIPO, DATA, VALOR, DESCONTO, CODCLI, NOMCLI, DT_ENTREGA) values "
            "(1, '2', '2024-03-10 09:00:00', 900, 100, '1', 'ANA', '2024-03-20')"));
        exec(
            QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, COD_PRODUTO, DESCRICAO, TIPO_ITEM, "
                           "QTDE, QTDE_M2, TOTAL_VISTA, PR_CUSTO, AMBIENTE, UM, QTDE_BAIXA) values "
                           "(1, 1, '2', '2024-03-10 09:00:00', '10', 'GRANITO', :k, 1, 2, 600, 40, 'COZINHA', 'M2', "
                           "2)"),
            {{"k", QString::fromLatin1(kind)}});
        exec(
            QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, COD_PRODUTO, DESCRICAO, TIPO_ITEM, "
                           "QTDE, QTDE_M2, TOTAL_VISTA, PR_CUSTO, AMBIENTE) values "
                           "(2, 1, '2', '2024-03-10 09:00:00', '20', 'CUBA', '2', 1, 0, 400, 150, 'COZINHA')"));
        s.origin = originValues();
        itemEntry(kind, s);
        s.romaneioChange = romaneioChange(kind);
        // "Material Entregue": the order's stones beside what was delivered
        const sales::consult::DeliveryOutcome d = sales::consult::fillDelivery(db(), 3, 1);
        s.delivery =
            QStringLiteral("%1/%2")
                .arg(d.soldItems)
                .arg(scalar(QStringLiteral("select list(DESCRICAO) from X_MOVITEMP4 where USUARIO = 3")).toString());
        // "Relatório para Análise de Produção/Pedido": raw material's m² not sent
        operations::production::SalesProductionList list(db(), 3);
        operations::production::SalesListOptions po;
        po.from = QDate(2024, 3, 1);
        po.to = QDate(2024, 3, 31);
        po.todos = false;
        po.materia = true;
        s.production = list.process(po) ? QString::number(list.totals().qtdeM2.value()) : QStringLiteral("-");
        s.classes = classSummary(kind);
        kit::db::Transaction tr(db());
        const QDate from(2024, 3, 1), to(2024, 3, 31);
        reports::dre::DreOptions o;
        o.from = from;
        o.to = to;
        o.cmv = true;
        const reports::dre::SalesFigures f = reports::dre::salesFigures(tr, o, {});
        s.dre = QStringLiteral("%1/%2/%3/%4")
                    .arg(f.gross[0].toString(), f.net[0].toString(), f.revenue().toString(), f.cmv.toString());
        for (const QVariantMap& l : reports::sales::productQuantities(tr, from, to, {}, QStringLiteral("1"),
                                                                      reports::sales::ProductOrder::Codigo))
            s.products += l.value(QStringLiteral("COD_PRODUTO")).toString() + u'=' +
                          QString::number(l.value(QStringLiteral("QTDE")).toDouble()) + u' ';
        for (const QVariantMap& l : reports::sales::materialLines(tr, from, to, QStringLiteral("1")))
            s.materials += l.value(QStringLiteral("ID")).toString() + u':' +
                           QString::number(l.value(QStringLiteral("QTDE")).toDouble()) + u' ';
        const purchasing::stock::Figures sf =
            purchasing::stock::readFigures(tr, {}, purchasing::stock::DeliveredRule::DeliveredDeliveries);
        s.stock = QString::number(sf.soldRaw.value(QStringLiteral("10"))) + u'/' +
                  QString::number(sf.soldOther.value(QStringLiteral("10")));
        // "Vendas Detalhadas": the kinds' totals and the stone's m²
        reports::sales::SalesDetailRequest dr;
        dr.from = from;
        dr.to = to;
        const reports::sales::SalesDetailSummary sum = reports::sales::summarize(reports::sales::salesDetail(tr, dr));
        s.detail = QStringLiteral("%1/%2/%3").arg(sum.byKind[0].toString(), sum.byKind[1].toString()).arg(sum.rawM2);
        // "Análise da Obra": the m² sold
        reports::sales::WorkAnalysisRequest wr;
        wr.order = 1;
        wr.user = 3;
        s.work = QString::number(reports::sales::workAnalysis(tr, wr).m2Sold);
        // "Relação de Serviços a Entregar": the stone among what is delivered
        sales::consult::ServicesToDeliverRequest sr;
        sr.from = from;
        sr.to = to;
        sr.user = 3;
        sr.today = from;
        sales::consult::fillServicesToDeliver(tr, sr);
        s.toDeliver =
            kit::db::scalar(tr, QStringLiteral("select list(DESCRICAO || ':' || TIPO_ITEM) from "
                                               "(select DESCRICAO, TIPO_ITEM from X_MOVPRAZO1 where USUARIO = 3 "
                                               "order by DESCRICAO)"))
                .toString();
        formPrints(tr, kind, s);
        seatTools(tr, kind, s);
        s.qrtStone = qrtStone(kind);
        return s;
    }

    // The sales form's entry of the granite before the document is loaded
    // again: its picker (the list of products out of use shows it as "5"),
    // the item line's width exit and "Confirma" over the line as picked, and
    // "Substituir Vlr. Venda" once "Desativar" put the product out of use
    // (its items sold before keep "1", one picked out of use "5").
    void itemEntry(const char* kind, Seen& s)
    {
        const QString k = QString::fromLatin1(kind);
        QString controle1(100, u'F');
        controle1[20] = u'V';  // the locality's freight (21)
        sales::pickers::ProductRow product;
        product.code = 930;
        product.description = QStringLiteral("GRANITO");
        product.un = QStringLiteral("M2");
        product.linha = k;
        product.vlVenda = kit::text::Money(100);
        sales::pickers::GroupRow group;
        group.code = 1;
        group.description = QStringLiteral("BANCADA");
        group.indice = 10;
        sales::pickers::OpenerFacts facts;
        facts.controle = QString(50, u'F');
        facts.controle1 = controle1;
        facts.indSer = QStringLiteral("0");
        facts.localityIndex = 20;
        facts.dornel = 3;  // the metres of the stone before
        const sales::pickers::ItemLineFill fill = sales::pickers::salesWriteBack(product, group, facts, 0);
        s.salesPick = QStringLiteral("%1/%2/%3")
                          .arg(fill.unitPrice.toString())
                          .arg(fill.quantity.value_or(0))
                          .arg(fill.measuresEnabled);
        // two pieces of 1,50 x 0,50 at 100,00 the m², RT 10 %; and a crumb
        sales::ProductFacts p;
        p.code = QStringLiteral("930");
        p.kind = k;
        sales::PricingContext c;
        c.params.controle = QString(50, u'F');
        c.params.controle1 = QString(100, u'F');
        c.params.indSer = QStringLiteral("0");
        c.params.cl = QStringLiteral("0");
        c.params.rt = QStringLiteral("0");
        sales::ItemLine line;
        line.quantity = 2;
        line.length = 1.5;
        line.width = 0.5;
        line.unitPrice = 100;
        line.unit = QStringLiteral("M2");
        line.rtPercent = 10;
        const sales::LineResult r = sales::ItemPricing::widthExit(line, p, std::nullopt, c);
        sales::ItemLine crumb = r.line;
        crumb.length = 0.01;
        crumb.width = 0.01;
        sales::ItemHeader h;
        h.description = QStringLiteral("GRANITO");
        h.room = QStringLiteral("COZINHA");
        s.itemLine = r.line.total.toString() + u'/' + r.line.rtValue.toString() + u'/' +
                     sales::ItemEntry::refusal(crumb, h, p, c, nullptr);
        // "Substituir Vlr. Venda…" at 100,00 with the locality's 20,00
        exec(QStringLiteral("delete from X_MOVITEMP where USUARIO = 6"));
        exec(QStringLiteral("delete from PRODUTOS where CODIGO = 931"));
        exec(QStringLiteral("delete from SERVICO where CODIGO = 931"));
        exec(QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN) values (931, :k, 'GRANITO', 'M2')"),
             {{"k", k}});
        exec(QStringLiteral("insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (931, 'BANCADA', 'M2', 10)"));
        for (const auto& [cod1, itemKind] : {std::pair{9311, QStringLiteral("1")}, std::pair{9312, k}})
            exec(QStringLiteral("insert into X_MOVITEMP (COD1, COD2, USUARIO, COD_PRODUTO, LINHA, ITEM_SERV, UM, "
                                "COMPRIMENTO, LARGURA, QTDE, PRECO_UNIT, TOTAL_PRAZO, AMBIENTE) values "
                                "(:c, :c, 6, '931', :k, 931, 'M2', 2, 0.5, 3, 80, 7, 'COZINHA')"),
                 {{"c", cod1}, {"k", itemKind}});
        sales::UnitPriceSettings settings;
        settings.localityFreight = true;
        settings.localityIndex = 20;
        sales::UnitPriceChange(db(), 6).apply(QStringLiteral("931"), 100, settings);
        s.priceChange = scalar(QStringLiteral("select list(cast(PRECO_UNIT as numeric(15, 2)) || ':' || "
                                              "cast(TOTAL_PRAZO as numeric(15, 2))) from (select PRECO_UNIT, "
                                              "TOTAL_PRAZO from X_MOVITEMP where USUARIO = 6 order by COD1)"))
                            .toString();
        // "Majorar" of the materials ("Materiais"), 10 %: the stone picked
        // out of use with the one sold before
        sales::MajorationChoice materials;
        materials.kinds[0] = true;
        materials.index = 10;
        sales::MajorationTool(db(), 6).execute(materials);
        s.majorationTool = scalar(QStringLiteral("select list(cast(PRECO_UNIT as numeric(15, 2))) from (select "
                                                 "PRECO_UNIT from X_MOVITEMP where USUARIO = 6 order by COD1)"))
                               .toString();
    }

    // The O.S. window's "Comparativo" ("Mod. B"): its print rows summed by
    // class, raw material only.
    QString classSummary(const char* kind)
    {
        exec(QStringLiteral("delete from X_MOVITEMP2 where USUARIO = 5"));
        exec(QStringLiteral("insert into X_MOVITEMP2 (COD1, USUARIO, COD_PRODUTO, DESCRICAO, LINHA, QTDE, QTDE_M2, "
                            "AMBIENTE) values (9501, 5, 'X10', 'GRANITO', :k, 1, 2, 'COZINHA')"),
             {{"k", QString::fromLatin1(kind)}});
        operations::serviceorders::buildClassSummary(db(), 5, true);
        return scalar(QStringLiteral("select list(DESCRICAO || ':' || LINHA) from X_MOVITEMP1 where USUARIO = 5"))
                   .toString() +
               u'/' + scalar(QStringLiteral("select list(NOME) from X_AMBIENTE where USUARIO = 5")).toString();
    }

    // The sales form's tools over the seat's rows before the document is
    // loaded again: "Majorar Orçamento", "Preparação" (the discount spread
    // over the items) and "Impressão de Romaneio".
    void seatTools(kit::db::Transaction& tr, const char* kind, Seen& s)
    {
        const auto totals = [&tr] {
            return kit::db::scalar(tr, QStringLiteral("select list(DESCRICAO || '=' || cast(TOTAL_VISTA as "
                                                      "numeric(15, 2))) from (select DESCRICAO, TOTAL_VISTA from "
                                                      "X_MOVITEMP where USUARIO = 3 order by DESCRICAO)"))
                .toString();
        };
        sales::save::applyMajoration(tr, 3, 10, false);
        s.majorated = totals();
        sales::save::restoreMajoratedValues(tr, 3);
        sales::spreadDiscount(tr, 3, 10);
        s.prepared = totals() + u'/' +
                     kit::db::scalar(tr, QStringLiteral("select cast(sum(TOTAL_VISTA) as numeric(15, 2)) from "
                                                        "X_MOVITEMP where USUARIO = 3"))
                         .toString();
        // the delivery slip's rows as a copy holding the kind as picked
        kit::db::execute(tr, QStringLiteral("delete from X_AMBIENTE where USUARIO = 3"));
        kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP2 where USUARIO = 3"));
        kit::db::execute(tr, QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) values "
                                            "(gen_id(GEN_X_AMBIENTE_ID, 1), 'COZINHA', 3)"));
        kit::db::execute(tr,
                         QStringLiteral("insert into X_MOVITEMP2 (COD1, USUARIO, DESCRICAO, LINHA, QTDE, AMBIENTE) "
                                        "values (9601, 3, 'GRANITO', :k, 1, 'COZINHA')"),
                         {{QStringLiteral("k"), QString::fromLatin1(kind)}});
        kit::db::execute(tr, QStringLiteral("insert into X_MOVITEMP2 (COD1, USUARIO, DESCRICAO, LINHA, QTDE, AMBIENTE) "
                                            "values (9602, 3, 'CUBA', '2', 1, 'COZINHA')"));
        printing::layouts::SalesPrintContext ctx;
        ctx.db = &db();
        ctx.work = &tr;
        ctx.user = 3;
        ctx.param = {{"CONTROLE", QString(50, u'F')}, {"CONTROLE1", QString(80, u'F')}};
        printing::layouts::TF_Romaneio layout(ctx);
        const kit::report::Document doc = layout.generate();
        for (const auto& page : doc.pages)
            for (const auto* item : page.itemsNamed(QStringLiteral("lbDescricao")))
                s.romaneio += item->text + u' ';
    }

    // "Voltar Valor de Origem": an O.S. item of 1,2 m² cut from the granite
    // takes back its price by the area.
    QString originValues()
    {
        exec(QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA) values (900, '1', 1)"));
        exec(
            QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, DESCRICAO, QTDE, QTDE_M2, COD_ITEM) values "
                           "(10, 900, 'GRANITO', 1, 1.2, 1)"));
        registers::Context c;
        c.db = &db();
        operations::production::OrderItemLinks(c).restoreValues(1, false);
        return scalar(QStringLiteral("select cast(PRECO_UNIT as numeric(15, 2)) || '/' || cast(TOTAL_VISTA as "
                                     "numeric(15, 2)) from MOVENTREGA1 where I_VENDAS = 10"))
            .toString();
    }

    // The romaneio editor (model A): the stone of romaneio 901, 2 pieces of
    // 1,50 x 0,60 at 100,00 the m², changed as it stands ("&Alterar", item
    // "Alterar", "Largura" left, "&Confirma"): the kind and total of its line.
    QString romaneioChange(const char* kind)
    {
        exec(
            QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, CODCLI, NOMCLI) values "
                           "(901, '1', 1, '1', 'ANA')"));
        exec(QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, DESCRICAO, COD_PRODUTO, "
                            "AMBIENTE, UM, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, PRECO_UNIT, TOTAL_VISTA) values "
                            "(20, 901, '1', :k, 'GRANITO', '10', 'COZINHA', 'M2', 2, 1.5, 0.6, 1.8, 100, 180)"),
             {{"k", QString::fromLatin1(kind)}});
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00006");
        c.libera = QString(198, QLatin1Char('S'));
        c.controle = QString(50, QLatin1Char('F'));
        c.controle1 = QString(90, QLatin1Char('F'));
        operations::serviceorders::TF_Vendas_and form(nullptr, c);
        form.show();
        form.loadRomaneio(901);
        form.BitBtn4Click();
        form.tMovitemp.first();
        form.BitBtn15Click();
        form.RealEdit3Exit();
        form.BitBtn13Click();
        return scalar(QStringLiteral("select LINHA || '/' || cast(TOTAL_VISTA as numeric(15, 2)) from X_MOVITEMP "
                                     "where USUARIO = 6"))
            .toString();
    }

    // The qrt budget's stone of the room: the granite 930, picked while its
    // product was out of use, is still out of use at the print ("5" in the
    // register as on the item).
    QString qrtStone(const char* kind)
    {
        exec(QStringLiteral("delete from PRODUTOS where CODIGO = 930"));
        exec(QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN) values (930, :k, 'GRANITO', 'M2')"),
             {{"k", QString::fromLatin1(kind)}});
        exec(QStringLiteral("delete from X_AMBIENTE where USUARIO = 5"));
        exec(QStringLiteral("delete from X_MOVITEMP where USUARIO = 5"));
        exec(QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) values (9301, 'COZINHA', 5)"));
        exec(QStringLiteral("insert into X_MOVITEMP (COD1, COD2, USUARIO, COD_PRODUTO, DESCRICAO, LINHA, QTDE, "
                            "QTDE_M2, TOTAL_VISTA, AMBIENTE, UM) values "
                            "(9301, 9301, 5, '930', 'GRANITO', :k, 1, 2, 600, 'COZINHA', 'M2')"),
             {{"k", QString::fromLatin1(kind)}});
        printing::layouts::SalesPrintContext c;
        c.db = &db();
        c.user = 5;
        c.programFolder = QStringLiteral("/nonexistent-folder");
        c.param = {{"CONTROLE", QString(50, u'F')}, {"CONTROLE1", QString(80, u'F')}, {"NVIAS", 0}};
        c.header = {{"DATA", QDate(2024, 3, 10)}};
        c.Edit1 = QStringLiteral("1");
        printing::layouts::TF_Impedido_qrt layout(c);
        QStringList stone;
        for (const auto& page : layout.generate().pages)
            for (const auto* it : page.itemsNamed(QStringLiteral("QRMemo1")))
                stone << it->text;
        return stone.join(u'|');
    }

    // A module's stone (the product 910, of kind `kind`: "5" once
    // "Desativar" put it out of use) through the module editor, its picker
    // and the sale's module picker.
    void modules(const char* kind, Seen& s)
    {
        exec(QStringLiteral("delete from PRODUTOS where CODIGO = 910"));
        exec(QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, GANHO_LIQ) values "
                            "(910, :k, 'GRANITO', 'M2', 100, 10)"),
             {{"k", QString::fromLatin1(kind)}});
        exec(QStringLiteral("delete from X_MOVITEMP where USUARIO = 4"));
        // (the editor's rows numbered apart from the prints' below)
        exec(QStringLiteral("set generator GEN_X_MOVITEMP_ID to 9200"));
        // the editor: the module's stone (kind "1" when it was entered)
        // repeated with F5 and confirmed at 2 x 1,50 x 0,60
        exec(
            QStringLiteral("insert into X_MOVITEMP (COD1, COD2, USUARIO, COD_PRODUTO, DESCRICAO, LINHA, QTDE, UM) "
                           "values (9101, 1, 4, '910', 'BANCADA, GRANITO', '1', 1, 'M2')"));
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00004");
        c.libera = QString(198, QLatin1Char('S'));
        c.controle = QString(50, QLatin1Char('F'));
        c.controle1 = QString(90, QLatin1Char('F'));
        {
            sales::modules::ModuleEditor editor(c);
            editor.open();
            editor.tMovitemp.first();
            editor.ItemModo.clear();
            editor.standOnCurrentItem();
            sales::modules::ModuleLine line;
            line.quantity = 2;
            line.length = 1.5;
            line.width = 0.6;
            line.unit = QStringLiteral("M2");
            line.description = QStringLiteral("BANCADA, GRANITO");
            editor.confirm(line, {});
            editor.close();
        }
        s.moduleItem =
            scalar(
                QStringLiteral("select LINHA || '/' || coalesce(cast(GL as numeric(15, 2)), -1) from X_MOVITEMP where "
                               "USUARIO = 4 and COD1 <> 9101"))
                .toString();
        exec(QStringLiteral("delete from X_MOVITEMP where USUARIO = 4"));
        // the editor's picker ("Listar Produtos Inativos" lists the stone
        // out of use): priced and measured as a stone
        sales::pickers::ProductRow product;
        product.code = 910;
        product.description = QStringLiteral("GRANITO");
        product.un = QStringLiteral("M2");
        product.linha = QString::fromLatin1(kind);
        product.vlVenda = kit::text::Money(100);
        sales::pickers::GroupRow group;
        group.code = 1;
        group.description = QStringLiteral("BANCADA");
        group.indice = 20;
        group.um = QStringLiteral("M2");
        sales::pickers::OpenerFacts facts;
        facts.indSer = QStringLiteral("1");
        const sales::pickers::ItemLineFill fill = sales::pickers::moduleWriteBack(product, group, facts, false);
        s.modulePick = QStringLiteral("%1/%2/%3")
                           .arg(fill.unitPrice.toString())
                           .arg(fill.measuresEnabled)
                           .arg(fill.surchargeButtonEnabled.value_or(false));
        // "S. Comp.": the module's stone stored as `kind`, confirmed with a
        // marble of 2 x 1,50 x 0,60
        exec(QStringLiteral("delete from MODULO1 where N_VENDAS = 900"));
        exec(QStringLiteral("insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, "
                            "CODCLI) values (900, 900, :k, '910', 'BANCADA, ', 1, 'M2', '1')"),
             {{"k", QString::fromLatin1(kind)}});
        kit::db::Transaction tr(db());
        sales::modules::ModuleWork work(tr, 4);
        work.select(900);
        s.moduleWork = work.currentKind() + u'/';
        work.confirm({911, QStringLiteral("MARMORE"), QStringLiteral("M2"), QStringLiteral("1")}, 2, 1.5, 0.6);
        s.moduleWork +=
            kit::db::scalar(
                tr, QStringLiteral("select DESCRICAO || '/' || cast(QTDE_M2 as numeric(15, 2)) from X_MODULO1 where "
                                   "USUARIO = 4"))
                .toString();
    }

    // The sales form's prints before the document is loaded again: the
    // seat's item rows hold the kind as picked ("5" for a stone picked out
    // of use), where a load would have read "1".
    void formPrints(kit::db::Transaction& tr, const char* kind, Seen& s)
    {
        kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = 3"));
        kit::db::execute(
            tr,
            QStringLiteral("insert into X_MOVITEMP (COD1, COD2, USUARIO, COD_PRODUTO, DESCRICAO, LINHA, QTDE, "
                           "QTDE_M2, COMPRIMENTO, LARGURA, TOTAL_VISTA, PRECO_UNIT, AMBIENTE, UM) values "
                           "(1, 1, 3, '10', 'GRANITO', :k, 1, 2, 2.5, 0.8, 600, 300, 'COZINHA', 'M2')"),
            {{QStringLiteral("k"), QString::fromLatin1(kind)}});
        kit::db::execute(tr, QStringLiteral("insert into X_MOVITEMP (COD1, COD2, USUARIO, COD_PRODUTO, DESCRICAO, "
                                            "LINHA, QTDE, TOTAL_VISTA, PRECO_UNIT, AMBIENTE, UM) values "
                                            "(2, 2, 3, '20', 'CUBA', '2', 1, 400, 400, 'COZINHA', 'PC')"));
        printing::PrintWorkTables tables(tr, 3);
        const QVector<QVariantMap> items = tables.items();
        // "Visualizar Orçamento": the stone's sizes on its line
        for (const printing::PreviewLine& l : printing::budgetPreviewLines(items, {}))
            if (l.v1 == QLatin1String("1"))
                s.preview += l.descricao.trimmed() + u':' + l.comp.toString() + u'x' + l.larg.toString() + u'=' +
                             l.qtdeM2.toString() + u' ';
        // the printed lines the order and delivery slip read (X_MOVITEMP2)
        tables.clearLines();
        tables.writeLines(printing::buildPrintedLines(items, {}));
        s.printedLines = kit::db::scalar(tr, QStringLiteral("select list(DESCRICAO || ':' || LINHA) from (select "
                                                            "DESCRICAO, LINHA from X_MOVITEMP2 where USUARIO = 3 "
                                                            "order by DESCRICAO)"))
                             .toString();
        // the layouts that read the seat's items themselves (the order's print)
        for (const QVariantMap& i :
             printing::layouts::userRows(tr, QStringLiteral("X_MOVITEMP"), 3, QStringLiteral("COD1")))
            s.workItems += i.value(QStringLiteral("LINHA")).toString();
        // the products' summary and its kinds
        sales::writeProductLines(tr, 3, sales::scratchProductItems(tr, 3), {});
        s.summary = kit::db::scalar(tr, QStringLiteral("select list(NOME) from (select NOME from X_AMBIENTE where "
                                                       "USUARIO = 3 order by NOME)"))
                        .toString() +
                    u'/' +
                    kit::db::scalar(tr, QStringLiteral("select list(LINHA) from (select LINHA from X_MOVITEMP1 where "
                                                       "USUARIO = 3 order by LINHA)"))
                        .toString();
    }
};

TEST_F(SoldKindsFixture, AStoneSoldOutOfUseIsReadAsAStoneByEveryReader)
{
    const Seen stone = run("1");
    EXPECT_EQ(stone.dre, QStringLiteral("600/540/900/230"));
    EXPECT_EQ(stone.products, QStringLiteral("10=2 "));
    EXPECT_EQ(stone.stock, QStringLiteral("2/0"));
    EXPECT_EQ(stone.detail, QStringLiteral("600/400/2"));
    EXPECT_EQ(stone.work, QStringLiteral("2"));
    EXPECT_EQ(stone.delivery, QStringLiteral("1/GRANITO"));
    EXPECT_EQ(stone.production, QStringLiteral("2"));
    EXPECT_EQ(stone.toDeliver, QStringLiteral("CUBA:2,GRANITO:1"));
    EXPECT_EQ(stone.preview, QStringLiteral("GRANITO:2.5x0.8=2 CUBA:x= "));
    EXPECT_EQ(stone.printedLines, QStringLiteral("CUBA :2,GRANITO :1"));
    EXPECT_EQ(stone.workItems, QStringLiteral("12"));
    EXPECT_EQ(stone.origin, QStringLiteral("300.00/360.00"));
    EXPECT_EQ(stone.moduleItem, QStringLiteral("1/18.00"));
    EXPECT_EQ(stone.modulePick, QStringLiteral("120/1/1"));
    EXPECT_EQ(stone.moduleWork, QStringLiteral("1/BANCADA, MARMORE/1.80"));
    EXPECT_EQ(stone.majorated, QStringLiteral("CUBA=400.00,GRANITO=660.00"));
    EXPECT_EQ(stone.prepared, QStringLiteral("CUBA=360.00,GRANITO=540.00/900"));
    EXPECT_EQ(stone.romaneio, QStringLiteral("GRANITO CUBA "));
    EXPECT_EQ(stone.classes, QStringLiteral("GRANITO:1/1"));
    EXPECT_EQ(stone.qrtStone, QStringLiteral("GRANITO = 2,00 M2"));
    EXPECT_EQ(stone.salesPick, QStringLiteral("120/1/1"));
    EXPECT_EQ(stone.itemLine, QStringLiteral("166,67/16,67/Comprimento e Largura com Valores Errados"));
    EXPECT_EQ(stone.priceChange, QStringLiteral("100.00:36.00,100.00:36.00"));
    EXPECT_EQ(stone.majorationTool, QStringLiteral("110.00,110.00"));
    EXPECT_EQ(stone.romaneioChange, QStringLiteral("1/180.00"));
    const Seen outOfUse = run("5");
    EXPECT_EQ(outOfUse.dre, stone.dre) << "income statements";
    EXPECT_EQ(outOfUse.products, stone.products) << "Vendas por Produtos";
    EXPECT_EQ(outOfUse.materials, stone.materials) << "Relação de Materiais Vendidos";
    EXPECT_EQ(outOfUse.stock, stone.stock) << "stock position";
    EXPECT_EQ(outOfUse.detail, stone.detail) << "Vendas Detalhadas";
    EXPECT_EQ(outOfUse.work, stone.work) << "Análise da Obra";
    EXPECT_EQ(outOfUse.delivery, stone.delivery) << "Material Entregue";
    EXPECT_EQ(outOfUse.production, stone.production) << "Análise de Produção/Pedido";
    EXPECT_EQ(outOfUse.toDeliver, stone.toDeliver) << "Relação de Serviços a Entregar";
    EXPECT_EQ(outOfUse.preview, stone.preview) << "Visualizar Orçamento, before a load";
    EXPECT_EQ(outOfUse.printedLines, stone.printedLines) << "the printed lines, before a load";
    EXPECT_EQ(outOfUse.workItems, stone.workItems) << "the order's print, before a load";
    EXPECT_EQ(outOfUse.summary, stone.summary) << "the products' summary, before a load";
    EXPECT_EQ(outOfUse.origin, stone.origin) << "Voltar Valor de Origem";
    EXPECT_EQ(outOfUse.moduleItem, stone.moduleItem) << "the module editor's F5 and \"&Confirma\"";
    EXPECT_EQ(outOfUse.modulePick, stone.modulePick) << "the module editor's picker";
    EXPECT_EQ(outOfUse.moduleWork, stone.moduleWork) << "\"S. Comp.\"";
    EXPECT_EQ(outOfUse.majorated, stone.majorated) << "Majorar Orçamento, before a load";
    EXPECT_EQ(outOfUse.prepared, stone.prepared) << "Preparação, before a load";
    EXPECT_EQ(outOfUse.romaneio, stone.romaneio) << "Impressão de Romaneio";
    EXPECT_EQ(outOfUse.classes, stone.classes) << "the O.S. window's Comparativo, Mod. B";
    EXPECT_EQ(outOfUse.qrtStone, stone.qrtStone) << "the qrt layouts' stone of the room, still out of use";
    EXPECT_EQ(outOfUse.salesPick, stone.salesPick) << "the sales form's picker, \"Listar Produtos Inativos\"";
    EXPECT_EQ(outOfUse.itemLine, stone.itemLine) << "the item line's width exit and \"Confirma\", before a load";
    EXPECT_EQ(outOfUse.priceChange, stone.priceChange) << "\"Substituir Vlr. Venda\", the product put out of use";
    EXPECT_EQ(outOfUse.majorationTool, stone.majorationTool) << "\"Majorar\" of the materials, before a load";
    EXPECT_EQ(outOfUse.romaneioChange, QStringLiteral("5/180.00"))
        << "the romaneio editor's item changed: its own kind kept, valued by its area";
}

}  // namespace
