// Every print of the program with the widest values a shop writes
// (descriptions at their column's full length in capitals, amounts of nine
// integer digits, quantities of six, memos of ten lines and of a 250-character
// paragraph): on the printed pages no text stands over another, no value of
// a list line touches the next column's, none runs through a rule or a frame
// or past the margins, no value is cut while the paper beside it is free nor
// at the margin where its band could take more lines, and every memo prints
// whole.
//
// The table names every layout of the program: a class built on
// kit::report::Report and every window that prints a GroupedListing. A new
// one fails the test until it is in the table, filled, or in the list of
// those not filled here, with the reason. Each area fills its own layouts
// (Widest*.cpp).
#include "EveryLayout.h"

#include "kit/report/PreviewDialog.h"
#include "kit/report/Renderer.h"
#include "schema/Shape.h"
#include "support/BuildPaths.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace everylayout {

QString capitals(int length)
{
    const QString words = QStringLiteral("GRANITO BRANCO ITAÚNAS POLIDO BANCADA COM CUBA E FRONTÃO ");
    QString out;
    while (out.size() < length)
        out += words;
    return out.left(length);
}

QString tenLineMemo()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("%1) BANCADA EM GRANITO PRETO SÃO GABRIEL").arg(i, 2, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

QString paragraphMemo()
{
    QString out = QStringLiteral("PAGAMENTO: ");
    const QString words = QStringLiteral("ENTRADA NA ASSINATURA E SALDO NA ENTREGA DA PEDRA MEDIDA NA OBRA ");
    while (out.size() < 250)
        out += words;
    return out.left(249) + QLatin1Char('.');
}

QVariantMap widestRow(const QString& table)
{
    static const QRegularExpression quantity(QStringLiteral("QTDE|M2|COMP|LARG|ESPES|PESO|METRO|SALDO"));
    const schema::TableShape* shape = schema::shapes().table(table.toUpper());
    if (!shape)
        return {};
    QVariantMap row;
    for (const schema::ColumnShape& c : shape->columns) {
        // The type as the schema script writes it: "NAME type(…) …".
        const QString definition = c.definition.toLower();
        const QString type = definition.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
        if (!c.textType.isEmpty())
            row.insert(c.name, c.width <= 2 ? QStringLiteral("1") : capitals(c.width));
        else if (type.startsWith(QLatin1String("blob")))
            if (definition.contains(QLatin1String("sub_type text")))
                row.insert(c.name, paragraphMemo());
            else
                continue;
        else if (type.startsWith(QLatin1String("smallint")))
            row.insert(c.name, 9999);
        else if (type.startsWith(QLatin1String("integer")) || type.startsWith(QLatin1String("bigint")))
            row.insert(c.name, 999999);
        else if (type.startsWith(QLatin1String("timestamp")))
            row.insert(c.name, QDateTime(QDate(2026, 12, 28), QTime(23, 59)));
        else if (type.startsWith(QLatin1String("date")))
            row.insert(c.name, QDate(2026, 12, 28));
        else if (type.startsWith(QLatin1String("time")))
            row.insert(c.name, QTime(23, 59));
        else {
            double value = quantity.match(c.name).hasMatch() ? kWidestQuantity : kWidestAmount;
            // A numeric(p,s) column holds p-s integer digits at most.
            static const QRegularExpression numeric(QStringLiteral(R"(numeric\((\d+),(\d+)\))"));
            if (const auto m = numeric.match(type); m.hasMatch()) {
                const int scale = m.captured(2).toInt();
                value = std::min(value, std::pow(10.0, m.captured(1).toInt() - scale) - std::pow(10.0, -scale));
            }
            row.insert(c.name, value);
        }
    }
    return row;
}

Document previewOf(const std::function<void()>& print)
{
    testsupport::ScriptedModalsGuard forms;
    Document doc;
    forms->expect("PreviewDialog", [&doc](QDialog& d) {
        doc = static_cast<kit::report::PreviewDialog&>(d).document();
        d.accept();
    });
    print();
    return doc;
}

void EveryLayoutTest::SetUp()
{
    CustomerTest::SetUp();
    ctx.RealEdit10 = kWidestAmount;
    ctx.RealEdit11 = kWidestAmount;
    ctx.RealEdit13 = kWidestAmount;
    ctx.RealEdit15 = kWidestAmount;
    ctx.RealEdit23 = kWidestAmount;
    ctx.RealEdit26 = kWidestAmount;
    ctx.RealEdit12 = kWidestAmount;
    ctx.Edit2 = capitals(60);
    ctx.cliente.insert("CLI_NOME", capitals(60));
    // The sales form's own values at their widest: every text of the
    // document, the client, the architect and the seller at its column's
    // length (the flags the fixture set keep their meaning), and the boxes
    // at their length.
    const auto widestTexts = [](QVariantMap& row, const QString& table) {
        const QVariantMap widest = widestRow(table);
        for (auto it = widest.cbegin(); it != widest.cend(); ++it)
            if (it.value().typeId() == QMetaType::QString && it.value().toString().size() > 2)
                row.insert(it.key(), it.value());
    };
    widestTexts(ctx.header, QStringLiteral("MOVIMENTO"));
    widestTexts(ctx.cliente, QStringLiteral("CLIENTES"));
    // Where a box takes less than its column, the box's length: the client
    // register's complement and the sales form's job-site address; a state
    // is two letters.
    ctx.cliente.insert(QStringLiteral("CLI_COMPLEMENTO"), capitals(40));
    ctx.cliente.insert(QStringLiteral("CLI_UF"), QStringLiteral("MG"));
    ctx.header.insert(QStringLiteral("ENDERECO"), capitals(50));
    ctx.header.insert(QStringLiteral("UF"), QStringLiteral("MG"));
    // The payment forms' names at their column's length, the document's own
    // and the down payment's.
    ctx.formasPgto = {{QStringLiteral("1"), capitals(60)}, {QStringLiteral("2"), capitals(60)}};
    ctx.header.insert(QStringLiteral("TIPO_PGTO"), QStringLiteral("1"));
    ctx.primeiraReceber = {{QStringLiteral("TIPO"), QStringLiteral("1")}, {QStringLiteral("FPGTO"), 2}};
    widestTexts(ctx.arquiteto, QStringLiteral("ARQUITETO"));
    widestTexts(ctx.vendedor, QStringLiteral("FUNCIONARIOS"));
    ctx.DBLookupComboBox1 = ctx.vendedor.value(QStringLiteral("NOME")).toString();
    ctx.DBLookupComboBox2 = ctx.arquiteto.value(QStringLiteral("DESCRICAO")).toString();
    ctx.DBLookupComboBox3 = widestRow(QStringLiteral("AMBIENTES")).value(QStringLiteral("DESCRICAO")).toString();
    ctx.Edit10 = capitals(50);
    ctx.Edit32 = capitals(40);
    ctx.Edit11 = capitals(30);
    ctx.Edit12 = capitals(30);
    ctx.Edit13 = QStringLiteral("MG");
    ctx.Edit36 = capitals(3);
    ctx.Memo1 = tenLineMemo();
    ctx.empresa.insert("NOME", capitals(40));
    for (int i = 1; i <= 13; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), kWidestAmount);
    const QString name = capitals(40);
    room(name);
    item(name, {{"DESCRICAO", capitals(60)},
                {"DESCRICAO1", capitals(120)},
                {"QTDE", kWidestQuantity},
                {"COMPRIMENTO", 9876.543},
                {"LARGURA", 9876.543},
                {"QTDE_M2", kWidestQuantity},
                {"UM", "M2"},
                {"UN", "M2"},
                {"PRECO_UNIT", kWidestAmount},
                {"TOTAL_VISTA", kWidestAmount}});
    // 150 m² at 900,00: a total of six integer digits beside a unit price of
    // three decimals.
    item(name, {{"DESCRICAO", capitals(60)},
                {"DESCRICAO1", capitals(120)},
                {"QTDE", 1.0},
                {"COMPRIMENTO", 10.0},
                {"LARGURA", 15.0},
                {"QTDE_M2", 150.0},
                {"UM", "M2"},
                {"PRECO_UNIT", 900.0},
                {"TOTAL_VISTA", 135000.0}});
    previewRow("2", name, 0);
    previewRow("1", QStringLiteral("     ") + capitals(60), kWidestAmount, kWidestQuantity);
    previewRow("3", QStringLiteral("                        TOTAL DO ITEM:"), kWidestAmount);
    previewRow("4", QStringLiteral("                        TOTAL DO AMBIENTE:"), kWidestAmount);
}

Document EveryLayoutTest::generate(Report& layout)
{
    layout.setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
    return layout.generate();
}

void EveryLayoutTest::insertWidest(const QString& table, const QVariantMap& overrides)
{
    QVariantMap row = widestRow(table);
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        row.insert(it.key(), it.value());
    insert(table, row);
}

void EveryLayoutTest::widestCompany()
{
    QVariantMap row = widestRow(QStringLiteral("EMPRESA"));
    row.remove(QStringLiteral("CODIGO"));
    row.remove(QStringLiteral("LOGO1"));  // a picture: none
    QStringList sets;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    exec(QStringLiteral("update EMPRESA set ") + sets.join(QStringLiteral(", ")), row);
}

namespace {

// The layouts of the program: the classes built on Report, by name, and the
// files that print a GroupedListing of their own spec, by path under src/.
QSet<QString> layoutsOfTheProgram()
{
    const QString src = QDir(QString::fromUtf8(testsupport::testSourceDir())).absoluteFilePath("../src");
    static const QRegularExpression derived(QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))"));
    static const QRegularExpression listing(QStringLiteral(R"(GroupedListing\s+\w+\s*\(|:\s*GroupedListing\s*\()"));
    std::multimap<QString, QString> basesOf;  // base -> derived
    QSet<QString> out;
    QDirIterator files(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString rel = QDir(src).relativeFilePath(path);
        if (rel.startsWith(QLatin1String("kit/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = derived.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            basesOf.emplace(c.captured(2).split(QStringLiteral("::")).last(), c.captured(1));
        }
        if (rel != QLatin1String("reports/common/GroupedListing.cpp") && listing.match(text).hasMatch())
            out.insert(rel);
    }
    QStringList todo{QStringLiteral("Report")};
    while (!todo.isEmpty()) {
        const QString base = todo.takeFirst();
        for (auto [it, end] = basesOf.equal_range(base); it != end; ++it)
            if (!out.contains(it->second)) {
                out.insert(it->second);
                todo << it->second;
            }
    }
    return out;
}

TEST_F(EveryLayoutTest, TheTableNamesEveryLayoutOnce)
{
    std::map<QString, Print> table;
    std::map<QString, const char*> notFilled = {
        {"BudgetLayout", "the frame the sales layouts of this table are built on"},
        {"CustomerFrame", "the frame the sales layouts of this table are built on"},
        {"QuickBudget", "the frame the sales layouts of this table are built on"},
        {"SalesLayout", "the frame the sales layouts of this table are built on"},
    };
    QStringList twice;
    for (const AreaLayouts& area : {salesLayouts(), operationsLayouts(), registersLayouts(), financeLayouts(),
                                    reportsLayouts(), purchasingLayouts()}) {
        for (const auto& [name, print] : area.filled)
            if (!table.emplace(name, print).second)
                twice << name;
        for (const auto& [name, why] : area.notFilled)
            if (!notFilled.emplace(name, why).second)
                twice << name;
    }
    for (const auto& [name, print] : table)
        if (notFilled.count(name))
            twice << name;
    EXPECT_EQ(twice, QStringList{}) << "layouts named twice";

    QSet<QString> named;
    for (const auto& [name, print] : table)
        named.insert(name);
    for (const auto& [name, why] : notFilled)
        named.insert(name);
    const QSet<QString> program = layoutsOfTheProgram();
    QStringList missing = QStringList(program.cbegin(), program.cend()), gone;
    missing.removeIf([&](const QString& n) { return named.contains(n); });
    for (const QString& n : named)
        if (!program.contains(n))
            gone << n;
    missing.sort();
    gone.sort();
    EXPECT_EQ(missing, QStringList{}) << "layouts the table does not name";
    EXPECT_EQ(gone, QStringList{}) << "names in the table the program no longer has";
}

QString withoutBlanks(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

// The memos of the fixture a page shows only in part: a text or rich text
// that begins one but leaves some of it out, or is cut at its box.
QStringList memosCut(const Document& doc)
{
    QStringList out;
    for (const QString& memo : {tenLineMemo(), paragraphMemo()}) {
        const QString whole = withoutBlanks(memo);
        const QString start = whole.left(24);
        for (const Page& page : doc.pages)
            for (const Item& it : page.items) {
                if (it.kind != ItemKind::Text && it.kind != ItemKind::RichText)
                    continue;
                const QString printed = withoutBlanks(it.text);
                if (printed.contains(start) && (it.clip || !printed.contains(whole)))
                    out << QStringLiteral("%1 p%2").arg(placed(it)).arg(page.number);
            }
    }
    return out;
}

// The layouts whose own design fixes a box and cuts the text beyond it, by
// the check that design fails and why: Cut, a value cut with free paper
// beside it; Edge, a value cut at the margin (of the controls named, or of
// any). Every other layout holds every check.
enum class Check { Margins, Cut, Memo, Edge };
struct ByDesign {
    Check check;
    QStringList controls;  // Edge: the controls it holds for (none: every one)
    const char* why;
};
const std::multimap<QString, ByDesign>& cutByDesign()
{
    static const std::multimap<QString, ByDesign> out = {
        {"TfrmEtiqueta",
         {Check::Cut,
          {},
          "the left label's lines stop at the edge of their own label, where the right one begins on the stock "
          "(the gap between the two labels is no paper of either), printing smaller to stay whole there"}},
        {"TfrmEtiqueta",
         {Check::Edge,
          {},
          "a row of labels keeps the height of its stock: a right label's line is cut at the sheet's margin"}},
        {"RelEtiqueta",
         {Check::Edge,
          {},
          "a piece label keeps the size of its paper: a long client or description is cut at its side"}},
    };
    return out;
}

// With LAYOUT_PNG naming a folder, each page of each print is kept there as a
// picture (<layout>-<print>-p<page>.png), to look at the widest values.
void savePages(const Document& doc, const QString& name, int print)
{
    const QString dir = qEnvironmentVariable("LAYOUT_PNG");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    for (int i = 0; i < doc.pages.size(); ++i)
        kit::report::savePng(doc, i,
                             QDir(dir).filePath(QStringLiteral("%1-%2-p%3.png")
                                                    .arg(QString(name).replace(QLatin1Char('/'), QLatin1Char('_')))
                                                    .arg(print)
                                                    .arg(i + 1)));
}

// Each area's layouts on a database of their own: the rows one area writes
// for its prints stay out of another's.
void printsClear(const AreaLayouts& area)
{
    for (const auto& [name, print] : area.filled) {
        SCOPED_TRACE(name.toStdString());
        const auto [from, to] = cutByDesign().equal_range(name);
        const auto holds = [from = from, to = to](Check c) {
            return std::none_of(from, to,
                                [c](const auto& d) { return d.second.check == c && d.second.controls.isEmpty(); });
        };
        QStringList cutAtTheMarginByDesign;
        for (auto it = from; it != to; ++it)
            if (it->second.check == Check::Edge)
                cutAtTheMarginByDesign << it->second.controls;
        int printed = 0;
        for (const Document& doc : print()) {
            savePages(doc, name, ++printed);
            EXPECT_EQ(textsOverTexts(doc), QStringList{});
            EXPECT_EQ(valuesTouchingOnListLines(doc), QStringList{});
            EXPECT_EQ(textsOnStrokes(doc), QStringList{});
            if (holds(Check::Margins)) {
                EXPECT_EQ(textsPastTheMargins(doc), QStringList{});
            }
            if (holds(Check::Cut)) {
                EXPECT_EQ(valuesCutBesideRoom(doc), QStringList{});
            }
            if (holds(Check::Edge)) {
                EXPECT_EQ(valuesCutAtTheMargin(doc, cutAtTheMarginByDesign), QStringList{});
            }
            if (holds(Check::Memo)) {
                EXPECT_EQ(memosCut(doc), QStringList{});
            }
        }
    }
}

TEST_F(EveryLayoutTest, SalesPrintNoValueOverAnotherNorThroughARule)
{
    printsClear(salesLayouts());
}
TEST_F(EveryLayoutTest, OperationsPrintNoValueOverAnotherNorThroughARule)
{
    printsClear(operationsLayouts());
}
TEST_F(EveryLayoutTest, RegistersPrintNoValueOverAnotherNorThroughARule)
{
    printsClear(registersLayouts());
}
TEST_F(EveryLayoutTest, FinancePrintsNoValueOverAnotherNorThroughARule)
{
    printsClear(financeLayouts());
}
TEST_F(EveryLayoutTest, ReportsPrintNoValueOverAnotherNorThroughARule)
{
    printsClear(reportsLayouts());
}
TEST_F(EveryLayoutTest, PurchasingPrintsNoValueOverAnotherNorThroughARule)
{
    printsClear(purchasingLayouts());
}

}  // namespace
}  // namespace everylayout
namespace everylayout {

// The fixture itself: every table of the schema takes its widest row, so a
// layout is filled from the rows a shop could really have written.
TEST_F(EveryLayoutTest, EveryTableTakesItsWidestRow)
{
    QStringList failed;
    for (const schema::TableShape& t : schema::shapes().tables) {
        try {
            insertWidest(t.name);
        } catch (const std::exception& e) {
            failed << t.name + ": " + QString::fromUtf8(e.what()).left(150);
        }
    }
    EXPECT_EQ(failed, QStringList{});
}
}  // namespace everylayout
