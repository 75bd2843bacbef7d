/*
 * Brings product spreadsheets into PRODUTOS in two steps: a sheet is first staged as text, then a
 * second call reads the staging table, checks its numbers and writes the products. stageSheet
 * prepares the rows for importStaged; stageExcel prepares them for calcularExcel, which reprices
 * registered products, or for incluirExcel, which adds new ones. Each step works in one
 * transaction committed at its end, so a refusal thrown on the way never reaches the commit. The
 * two imports that create products mark their staging as used, and the sheet must be staged again
 * before another one.
 */
#include "purchasing/workbooks/SheetImport.h"

#include "purchasing/common/ImportTurn.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace purchasing::workbooks {

using kit::db::Query;
using kit::db::Transaction;

namespace {

// How one sheet shape is staged: the position of a name in `columns` is the sheet column it is
// read from, so reordering the list changes what is read.
struct Layout {
    QString table;
    QStringList columns;  // by sheet column (A, B, ...); empty: ignored
    // Characters kept of each column; stage() cuts longer text and uses 60 for a name not found
    // here.
    QHash<QString, int> widths;
};

// Kv and QD fill the same table with the same widths but in different orders: sheet column C is
// DESCRICAO in Kv and FORNCEDOR in QD. The layouts are static, so the returned reference stays
// valid after the call.
const Layout& layoutOf(Shape s)
{
    static const QHash<QString, int> kv{{"GRUPO", 40}, {"C_FABRICANTE", 15}, {"DESCRICAO", 60}, {"MARCA", 30},
                                        {"UN", 5},     {"FORNCEDOR", 50},    {"M2_CX", 15},     {"PC_CX", 15},
                                        {"PESO", 10},  {"M2_PALLET", 15},    {"CX_PALLET", 15}, {"KG_PALLET", 15},
                                        {"NCM", 20},   {"EAN", 20},          {"CUSTO", 15},     {"FRETE", 15}};
    static const Layout kvLayout{QStringLiteral("X_EXCELKV"),
                                 {"GRUPO", "C_FABRICANTE", "DESCRICAO", "MARCA", "UN", "FORNCEDOR", "M2_CX", "PC_CX",
                                  "PESO", "M2_PALLET", "CX_PALLET", "KG_PALLET", "NCM", "EAN", "CUSTO", "FRETE"},
                                 kv};
    // Column H, staged as FRETE, holds the sale price in this shape: importStaged writes it to
    // VL_VENDA, and the product's own FRETE is not written.
    static const Layout qdLayout{QStringLiteral("X_EXCELKV"),
                                 {"GRUPO", "C_FABRICANTE", "FORNCEDOR", "MARCA", "DESCRICAO", "UN", "M2_CX", "FRETE",
                                  "CUSTO", "PESO", "CX_PALLET", "EAN", "NCM"},
                                 kv};
    static const Layout sLayout{
        QStringLiteral("X_EXCELS"),
        {"GRUPO", "C_FABRICANTE", "DESCRICAO", "MARCA", "UN", "CUSTO", "FORNCEDOR", "EAN", "PESO", "NCM"},
        {{"GRUPO", 40},
         {"C_FABRICANTE", 15},
         {"DESCRICAO", 60},
         {"MARCA", 30},
         {"UN", 5},
         {"CUSTO", 15},
         {"FORNCEDOR", 50},
         {"EAN", 20},
         {"NCM", 20},
         {"PESO", 10}}};
    return s == Shape::Kv ? kvLayout : s == Shape::QD ? qdLayout : sLayout;
}

QString tooWide(int line)
{
    return QStringLiteral("Linha %1: uma célula tem mais de 32.767 caracteres.").arg(line);
}

// Stages rows of `sheet` from its second into `table` by `columns`; `clean`
// gives each cell's stored text; `lineColumn` receives each row's sheet line.
// A row whose `required` column (when given) stays empty is left out.
int stage(Transaction& tr, const QString& table, const QStringList& columns, const QHash<QString, int>& widths,
          const Sheet& sheet, const std::function<QString(const QString&, QString)>& clean, const QString& lineColumn,
          const QString& required = {})
{
    for (int r = 1; r < sheet.size(); ++r)
        for (const Cell& c : sheet[r])
            if (c.text.size() > kMaxCellLength)
                throw ImportRefused(tooWide(r + 1));
    kit::db::execute(tr, QStringLiteral("delete from ") + table);
    QStringList names;
    QStringList params;
    names << lineColumn;
    params << QLatin1Char(':') + lineColumn;
    // each staged column: its sheet column and width
    struct Target {
        // Position in the sheet's row, which differs from the position in `targets` once a column
        // is ignored: with {"", MATERIAL, VALOR}, MATERIAL is target 0 but sheet column 1.
        int sheetColumn;
        QString name;
        int width;
    };
    QVector<Target> targets;
    for (int c = 0; c < columns.size(); ++c)
        if (!columns[c].isEmpty()) {
            names << columns[c];
            params << QLatin1Char(':') + columns[c];
            targets.append({c, columns[c], widths.value(columns[c], 60)});
        }
    // One statement serves the whole sheet. Table and column names come from the layouts in this
    // code; cell text goes in only as parameters.
    Query ins(tr, QStringLiteral("insert into ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                      QStringLiteral(") values (") + params.join(QStringLiteral(", ")) + QStringLiteral(")"));
    int staged = 0;
    for (int r = 1; r < sheet.size(); ++r) {
        const QVector<Cell>& row = sheet[r];
        bool any = false;
        bool hasRequired = required.isEmpty();
        for (const Target& t : targets) {
            // A row may be shorter than the layout; its missing cells count as empty.
            QString text = t.sheetColumn < row.size() ? row[t.sheetColumn].text : QString();
            text.remove(QLatin1Char('\''));
            // The cut comes last, so characters that `clean` removes do not use up the width: with
            // dots removed, "12.345.678" takes 8 places, not 10.
            text = clean(t.name, text.trimmed()).left(t.width);
            any = any || !text.isEmpty();
            hasRequired = hasRequired || (!text.isEmpty() && t.name == required);
            // Every parameter is bound for every row, empty cells as null, because the statement
            // is reused and a skipped bind could carry over the value of the row before.
            ins.bind(t.name, text.isEmpty() ? QVariant() : QVariant(text));
        }
        ins.bind(lineColumn, r + 1);
        if (!any || !hasRequired)
            continue;
        ins.exec();
        ++staged;
    }
    return staged;
}

}  // namespace

// First step for importStaged: replaces the content of the shape's staging table and returns how
// many rows were kept. Rows left out, and the heading, are not counted.
int stageSheet(kit::db::Database& db, Shape shape, const Sheet& sheet)
{
    const Layout& l = layoutOf(shape);
    Transaction tr(db);
    tr.start();
    // rows without a description are no product: never staged
    const int n = stage(
        tr, l.table, l.columns, l.widths, sheet,
        [shape](const QString& column, QString t) {
            // In shape S a maker's code or NCM typed with dots is stored without them, so "12.34"
            // and "1234" in the sheet are the same code.
            if (shape == Shape::S && (column == QLatin1String("C_FABRICANTE") || column == QLatin1String("NCM")))
                t.remove(QLatin1Char('.'));
            // Decimal commas in a QD description become dots: "60,5x60,5" is stored as
            // "60.5x60.5".
            if (shape == Shape::QD && column == QLatin1String("DESCRICAO"))
                t.replace(QLatin1Char(','), QLatin1Char('.'));
            return t;
        },
        QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    tr.commit();
    return n;
}

// Freight of one sold unit, from the weight of a box and the price per ton. With 25 kg and 1.5 M2
// in a box, a unit weighs 16.67 kg after the first rounding; at 300 per ton that is 16.67 * 0.3 =
// 5.001, so 5.00.
double freightPerUnit(const QString& un, double peso, double pcCx, double unm2, double fretePorTon)
{
    // Only the unit M2, in either case, divides the box by its area; all others divide it by its
    // pieces.
    const double per = un.trimmed().toUpper() == QLatin1String("M2") ? unm2 : pcCx;
    // An empty quantity arrives here as 0, and gives no freight instead of a division by zero.
    if (per == 0)
        return 0;
    const double w = kit::text::roundHalfUp(peso / per, 2);
    return kit::text::roundHalfUp(w * (fretePorTon / 1000), 2);
}

namespace {

// A staged row's texts (trimmed), in the order of the columns it was read by.
struct Row {
    int line = 0;
    // Indexed by position in the column list given to readRows, not by the field order of the
    // query.
    QVector<QString> cells;
    // (-1: a column the shape has not)
    QString t(int column) const { return column < 0 ? QString() : cells[column]; }
};

// Every row of `q` (opened here): its line and `columns`, each column found
// once by name rather than on every row.
QVector<Row> readRows(Query& q, const QString& lineColumn, const QStringList& columns)
{
    QVector<Row> rows;
    q.open();
    const int line = q.fieldIndex(lineColumn);
    QVector<int> at;
    for (const QString& c : columns)
        at << q.fieldIndex(c);
    for (; !q.eof(); q.next()) {
        Row r;
        r.line = q.field(line).asInt();
        r.cells.reserve(at.size());
        for (const int i : at)
            r.cells << q.field(i).asString().trimmed();
        rows << std::move(r);
    }
    return rows;
}

// A number of the row: required, or optional (nullopt when empty).
std::optional<double> number(const Row& r, int column, const QString& caption, bool required)
{
    const QString t = r.t(column);
    if (t.trimmed().isEmpty()) {
        if (required)
            throw ImportRefused(QStringLiteral("Linha %1: %2 está vazio.").arg(r.line).arg(caption));
        return std::nullopt;
    }
    // Callers run this over all rows before writing products, so one bad cell refuses the whole
    // sheet by its line.
    const std::optional<double> v = cellNumber(t);
    // Caption and cell text go in through a single arg() call, so a "%1" typed in the cell is not
    // taken for a place to fill.
    if (!v)
        throw ImportRefused(QStringLiteral("Linha %1: %2 '%3' não é um número.").arg(r.line).arg(caption, t));
    return v;
}

// Makes sure the groups and brands named by a sheet exist in GRUPOS and MARCAS. Known names are
// read once at construction and new ones join the sets, so a name repeated on a thousand rows
// costs one insert and no further query.
class Registers {
public:
    explicit Registers(Transaction& tr) : tr_(tr)
    {
        for (const char* t : {"GRUPOS", "MARCAS"}) {
            Query q(tr, QStringLiteral("select DESCRICAO from ") + QString::fromLatin1(t));
            // The first letter of the table name picks the set: 'G' for GRUPOS, otherwise the
            // brands.
            for (q.open(); !q.eof(); q.next())
                (t[0] == 'G' ? groups_ : brands_).insert(q.field("DESCRICAO").asString());
        }
    }
    void ensure(bool group, const QString& name)
    {
        if (name.isEmpty())
            return;
        QSet<QString>& set = group ? groups_ : brands_;
        // The comparison is exact, case included: "Piso" and "PISO" become two entries.
        if (set.contains(name))
            return;
        const QString table = group ? QStringLiteral("GRUPOS") : QStringLiteral("MARCAS");
        kit::db::execute(
            tr_, QStringLiteral("insert into ") + table + QStringLiteral(" (CODIGO, DESCRICAO) values (:c, :d)"),
            {{"c", qint64(kit::db::nextValue(
                       tr_, group ? QStringLiteral("GEN_GRUPOS_ID") : QStringLiteral("GEN_MARCAS_ID")))},
             {"d", name.left(40)}});
        // The name is remembered as asked for, because that is the text later rows will look up.
        // Staging already holds GRUPO to 40 and MARCA to 30 characters, so the cut to 40 above
        // does not alter staged names.
        set.insert(name);
    }

private:
    Transaction& tr_;
    QSet<QString> groups_;
    QSet<QString> brands_;
};

// Writes product rows, each statement prepared once for its set of columns
// (a sheet's rows share two or three shapes); the text of a statement is
// made only the first time its columns come.
class ProductWriter {
public:
    explicit ProductWriter(Transaction& tr) : tr_(tr) {}

    // `values` into the product of `codigo` (update) or a new one; the
    // product's key.
    int write(const std::optional<int>& codigo, QVariantMap values)
    {
        // A QVariantMap gives its keys sorted, so the same set of columns finds the same statement
        // whatever the order of the inserts. The list is taken before CODIGO is added below, since
        // sql() places CODIGO itself.
        QStringList names = values.keys();
        // Updates and inserts are kept apart because the same columns need a different text in
        // each.
        std::unique_ptr<Query>& q = (codigo ? updates_ : inserts_)[names];
        if (!q)
            q = std::make_unique<Query>(tr_, sql(bool(codigo), names));
        // A new product draws its key here rather than in the statement, so the caller can be
        // given it and match later rows to it.
        const int key = codigo ? *codigo : int(kit::db::nextValue(tr_, QStringLiteral("GEN_PRODUTOS_ID")));
        values.insert(QStringLiteral("CODIGO"), key);
        q->bindAll(values).exec();
        return key;
    }

private:
    static QString sql(bool update, const QStringList& names)
    {
        if (update) {
            QStringList sets;
            for (const QString& n : names)
                sets << n + QStringLiteral(" = :") + n;
            return QStringLiteral("update PRODUTOS set ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" where CODIGO = :CODIGO");
        }
        QStringList params;
        for (const QString& n : names)
            params << QLatin1Char(':') + n;
        return QStringLiteral("insert into PRODUTOS (CODIGO, ") + names.join(QStringLiteral(", ")) +
               QStringLiteral(") values (:CODIGO, ") + params.join(QStringLiteral(", ")) + QStringLiteral(")");
    }

    // Held by reference, and the statements kept below run through it: the transaction must
    // outlive the writer.
    Transaction& tr_;
    std::map<QStringList, std::unique_ptr<Query>> updates_;
    std::map<QStringList, std::unique_ptr<Query>> inserts_;
};

// A staging is imported once: a second import would register again every
// row without a maker's code. Its rows carry the mark, so the next staging
// (which empties the table first) is free again.
void refuseImported(Transaction& tr, const QString& table)
{
    // One marked row is enough to refuse. stage() does not write IMPORTADA, so rows just staged
    // carry no mark from it, and an empty table passes.
    if (!kit::db::scalar(tr,
                         QStringLiteral("select first 1 1 from ") + table + QStringLiteral(" where IMPORTADA = 'S'"))
             .isNull())
        throw ImportRefused(kPlanilhaJaImportada);
}

void markImported(Transaction& tr, const QString& table)
{
    kit::db::execute(tr, QStringLiteral("update ") + table + QStringLiteral(" set IMPORTADA = 'S'"));
}

// The workbook's percentages price the cost with its freight; a sum that
// leaves no divisor (0 or less, 100 or more) or a base of nothing prices at 0.
double salePrice(double base, double sum, bool round)
{
    // The percentages are shares of the sale price, not additions to the cost: a base of 60 with a
    // sum of 40 gives 60 / 0.6 = 100, of which 40 covers the percentages. Rounding sends halves to
    // the even number, so 102.5 becomes 102.
    const double p = base <= 0 || sum <= 0 || sum >= 100 ? 0 : base / ((100 - sum) / 100);
    return round ? double(kit::text::roundBankers(p)) : p;
}

}  // namespace

// Second step after stageSheet, to be called with the same shape, since the table shared by Kv and
// QD does not tell which of them filled it. Kv and QD update products whose maker's code is known
// and add the others; S only adds, and lists the known ones in the result. All refusals made here
// come before the first product is written.
ImportResult importStaged(kit::db::Database& db, Shape shape, const ShapeOptions& o, const QDate& today,
                          const Progress& progress)
{
    // Checked before the database is touched, and whether or not prices are to be calculated.
    const double sum = o.imposto + o.ganho + o.comissao + o.desconto;
    if (sum >= 100)
        throw ImportRefused(kSomaAliquotas);
    const Layout& l = layoutOf(shape);
    QStringList columns = l.columns;
    columns.removeAll(QString());
    // Positions depend on the shape: CUSTO is 14 in Kv, 8 in QD and 5 in S. Looking them up by
    // name lets the code below serve all three.
    const auto col = [&columns](const char* c) { return int(columns.indexOf(QLatin1String(c))); };
    const int grupo = col("GRUPO"), fabricante = col("C_FABRICANTE"), descricao = col("DESCRICAO"),
              marca = col("MARCA"), un = col("UN"), forncedor = col("FORNCEDOR"), ean = col("EAN"), ncm = col("NCM");
    // No start() here, unlike in stageSheet: the transaction is handed unstarted to
    // takeImportTurn.
    Transaction tr(db);
    // Before the codes already there are read: another seat's import of the
    // same sheet is then either seen whole or waited for.
    takeImportTurn(tr);
    refuseImported(tr, l.table);

    QVector<Row> rows;
    {
        // Put in line order here: ordered by the server, the rows were
        // fetched one by one through the key's index, which still holds the
        // rows the last staging deleted.
        Query q(tr, QStringLiteral("select * from ") + l.table + QStringLiteral(" where DESCRICAO is not null"));
        rows = readRows(q, QStringLiteral("CODIGO"), columns);
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.line < b.line; });
    }

    // Every row checked before the first write.
    struct Checked {
        // An empty optional is an empty cell, which is not the same as 0: on an update, an empty
        // weight or box quantity leaves the product's stored value alone, while a typed 0 replaces
        // it.
        std::optional<double> custo, peso, m2cx, pccx, m2pallet, cxpallet, kgpallet, venda;
    };
    // Runs parallel to `rows`: entry i holds the numbers of row i.
    QVector<Checked> checked;
    checked.reserve(rows.size());
    for (const Row& r : rows) {
        Checked c;
        // Required in Kv and QD, which lets the writing loop read *c.custo there without a test;
        // in S an empty cost is written as 0.
        c.custo = number(r, col("CUSTO"), QStringLiteral("o custo"), shape != Shape::S);
        c.peso = number(r, col("PESO"), QStringLiteral("o peso"), false);
        if (shape != Shape::S) {
            c.m2cx = number(r, col("M2_CX"), QStringLiteral("M2 por caixa"), false);
            c.cxpallet = number(r, col("CX_PALLET"), QStringLiteral("caixas por pallet"), false);
        }
        if (shape == Shape::Kv) {
            c.pccx = number(r, col("PC_CX"), QStringLiteral("peças por caixa"), false);
            c.m2pallet = number(r, col("M2_PALLET"), QStringLiteral("M2 por pallet"), false);
            c.kgpallet = number(r, col("KG_PALLET"), QStringLiteral("KG por pallet"), false);
        }
        if (shape == Shape::QD)
            c.venda = number(r, col("FRETE"), QStringLiteral("o preço de venda (coluna H)"), true);
        checked << c;
    }

    // C_FABRICANTE -> code, with what the list of those already there shows
    struct Existing {
        int codigo;
        QString descricao;
        double custo;
    };
    QHash<QString, Existing> existing;
    {
        // the description and cost only where they are listed
        const bool listed = shape == Shape::S;
        Query q(tr, QStringLiteral("select CODIGO, C_FABRICANTE") +
                        (listed ? QStringLiteral(", DESCRICAO, CUSTO") : QString()) +
                        QStringLiteral(" from PRODUTOS where coalesce(trim(C_FABRICANTE), '') <> ''"));
        // insert() replaces an earlier entry with the same code, so each code leads to one product
        // only.
        for (q.open(); !q.eof(); q.next())
            existing.insert(q.field(1).asString(), {q.field(0).asInt(), listed ? q.field(2).asString() : QString(),
                                                    listed ? q.field(3).asDouble() : 0.0});
    }

    Registers registers(tr);

    ProductWriter writer(tr);
    ImportResult result;
    int n = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const Checked& c = checked[i];
        // Done before the row is matched, so the group and brand of a row that shape S merely
        // lists are registered as well.
        registers.ensure(true, r.t(grupo));
        registers.ensure(false, r.t(marca));
        // A row without a maker's code matches no product: it is one of its own.
        const QString fab = r.t(fabricante);
        const bool noCode = fab.trimmed().isEmpty();
        const auto found = noCode ? existing.cend() : existing.constFind(fab);
        const std::optional<int> codigo = found != existing.cend() ? std::optional<int>(found->codigo) : std::nullopt;
        // Shape S never changes a known product: it reports the registered description and cost,
        // not the sheet's, and goes on. `n` counts these lines only.
        if (shape == Shape::S && codigo) {
            result.existing << QStringLiteral(" %1  -  %2  -  %3")
                                   .arg(++n)
                                   .arg(fab, found->descricao + QStringLiteral("  -  ") +
                                                 kit::text::formatFloat(QStringLiteral("########,0.00"), found->custo));
            continue;
        }
        // The keys of this map are exactly the columns written. On an update these texts replace
        // the stored ones even where the cell is empty, unlike the optional numbers below.
        QVariantMap v{{"GRUPO", r.t(grupo)},
                      {"C_FABRICANTE", noCode ? QVariant() : QVariant(fab)},
                      {"DESCRICAO", r.t(descricao)},
                      {"MARCA", r.t(marca)},
                      {"UN", r.t(un)},
                      {"EAN", r.t(ean)},
                      {"NCM", r.t(ncm).left(10)}};
        // In shape S a supplier given in the options stands for the whole sheet; otherwise each
        // row's own is used.
        v.insert(QStringLiteral("FORNECEDOR"),
                 shape == Shape::S && !o.fornecedor.isEmpty() ? o.fornecedor : r.t(forncedor));
        if (c.peso)
            v.insert(QStringLiteral("PESO"), *c.peso);
        if (shape == Shape::Kv) {
            // The cost takes the ST percentage on top before anything is priced: 50 with 10
            // percent is stored, and priced, as 55.
            const double k = *c.custo;
            const double custo = k + k * o.st / 100;
            v.insert(QStringLiteral("CUSTO"), custo);
            if (c.m2cx)
                v.insert(QStringLiteral("UNM2"), *c.m2cx);
            // Pieces per box are stored whole, 11.6 as 12, while the freight below is worked out
            // from the unrounded number.
            if (c.pccx)
                v.insert(QStringLiteral("PC_CX"), qint64(std::llround(*c.pccx)));
            const double frete =
                freightPerUnit(r.t(un), c.peso.value_or(0), c.pccx.value_or(0), c.m2cx.value_or(0), o.fretePorTon);
            v.insert(QStringLiteral("FRETE"), frete);
            // Without `calcular` the percentages and the price are written as 0 rather than left
            // out, so an update clears those the product had.
            v.insert(QStringLiteral("ICMS_D"), o.calcular ? o.imposto : 0);
            v.insert(QStringLiteral("GANHO"), o.calcular ? o.ganho : 0);
            v.insert(QStringLiteral("GANHO_LIQ"), o.calcular ? o.ganho : 0);
            v.insert(QStringLiteral("COMISSAO1"), o.calcular ? o.comissao : 0);
            v.insert(QStringLiteral("AD_DESCONTO"), o.calcular ? o.desconto : 0);
            // Freight and cost are priced together: 5 + 55 with percentages adding up to 40 gives
            // 60 / 0.6 = 100.
            v.insert(QStringLiteral("VL_VENDA"), o.calcular ? salePrice(frete + custo, sum, o.arredondar) : 0.0);
            if (c.m2pallet)
                v.insert(QStringLiteral("M2_PALLET"), *c.m2pallet);
            if (c.cxpallet)
                v.insert(QStringLiteral("CX_PALLET"), qint64(std::llround(*c.cxpallet)));
            if (c.kgpallet)
                v.insert(QStringLiteral("KG_PALLET"), *c.kgpallet);
        } else if (shape == Shape::QD) {
            v.insert(QStringLiteral("CUSTO"), *c.custo);
            if (c.m2cx)
                v.insert(QStringLiteral("UNM2"), *c.m2cx);
            v.insert(QStringLiteral("VL_VENDA"), *c.venda);
            // The price comes ready from the sheet, so no percentages stand behind it. With GANHO
            // at 0, calcularExcel does not select these products.
            for (const char* z : {"ICMS_D", "GANHO", "COMISSAO1", "AD_DESCONTO", "GANHO_LIQ"})
                v.insert(QString::fromLatin1(z), 0.0);
        } else {
            const double custo = c.custo.value_or(0);
            v.insert(QStringLiteral("CUSTO"), custo);
            // One freight from the options applies to every product of the sheet; weight plays no
            // part, unlike in Kv.
            v.insert(QStringLiteral("FRETE"), o.calcular ? o.frete : 0.0);
            v.insert(QStringLiteral("ICMS_D"), o.calcular ? o.imposto : 0);
            v.insert(QStringLiteral("GANHO"), o.calcular ? o.ganho : 0);
            v.insert(QStringLiteral("GANHO_LIQ"), o.calcular ? o.ganho : 0);
            v.insert(QStringLiteral("COMISSAO1"), o.calcular ? o.comissao : 0);
            v.insert(QStringLiteral("AD_DESCONTO"), o.calcular ? o.desconto : 0);
            v.insert(QStringLiteral("VL_VENDA"), o.calcular ? salePrice(o.frete + custo, sum, o.arredondar) : 0.0);
        }
        // A product written from a sheet, new or updated, is a resale product
        // costed in reais: one registered in dollars or euros before would
        // otherwise have its reais cost multiplied by the quote everywhere.
        v.insert(QStringLiteral("LINHA"),
                 shape == Shape::S && !o.linha.trimmed().isEmpty() ? o.linha.trimmed() : QStringLiteral("2"));
        v.insert(QStringLiteral("ORIGEM"), QStringLiteral("1"));
        v.insert(QStringLiteral("ORI"), shape == Shape::Kv && o.importado ? QStringLiteral("1") : QStringLiteral("0"));
        // Balances and the registration date are set only on a new product, so importing a sheet
        // again does not reset the stock of an existing one.
        if (!codigo) {
            // A new product: the register's defaults besides the sheet's columns.
            v.insert(QStringLiteral("DTCAD"), today);
            for (const char* z : {"SALDO", "SALDO_M2", "SALDO_MINIMO", "CUSTO_FIXO", "CUSTO_PRODUCAO", "CUSTO_INSUMOS",
                                  "ICMS_C", "OUTROS", "IPI", "POLIMENTO", "PERDA"})
                v.insert(QString::fromLatin1(z), 0.0);
            if (!v.contains(QStringLiteral("FRETE")) && shape != Shape::QD)
                v.insert(QStringLiteral("FRETE"), 0.0);
        }
        // A code the sheet repeats finds the product its first row wrote.
        const int written = writer.write(codigo, v);
        // In Kv and QD a later row with this code updates the product, so the last row's figures
        // stand; in S the first row stands and later ones are listed with the description and cost
        // kept here.
        if (!codigo && !noCode)
            existing.insert(fab, {written, r.t(descricao), c.custo.value_or(0)});
        // Counts writes, not products: a code on two rows of a Kv sheet adds 2.
        ++result.written;
        if (progress)
            progress(i + 1, int(rows.size()));
    }
    // Marked in the same transaction as the products, so the mark and the writes take effect
    // together or not at all.
    markImported(tr, l.table);
    tr.commit();
    return result;
}

// First step for the two functions below: with `atualizar`, codes and values go to X_EXCEL for
// calcularExcel; without it, new products go to X_EXCELS for incluirExcel. Sheet column A is
// ignored in both. No column is required, so a row with a single filled cell is staged too.
int stageExcel(kit::db::Database& db, bool atualizar, const Sheet& sheet)
{
    Transaction tr(db);
    tr.start();
    int n = 0;
    if (atualizar) {
        n = stage(
            tr, QStringLiteral("X_EXCEL"), {QString(), QStringLiteral("MATERIAL"), QStringLiteral("VALOR")},
            {{"MATERIAL", 30}, {"VALOR", 15}}, sheet, [](const QString&, QString t) { return t; },
            QStringLiteral("LINHA"));
    } else {
        // The table and widths are those of shape S, so this staging and that one replace each
        // other's rows. Cells are not cleaned here: dots in codes stay.
        n = stage(
            tr, QStringLiteral("X_EXCELS"),
            {QString(), QStringLiteral("GRUPO"), QStringLiteral("C_FABRICANTE"), QStringLiteral("DESCRICAO"),
             QStringLiteral("UN"), QStringLiteral("NCM"), QStringLiteral("CUSTO")},
            layoutOf(Shape::S).widths, sheet, [](const QString&, QString t) { return t; }, QStringLiteral("CODIGO"));
    }
    tr.commit();
    return n;
}

// Reprices registered products from the codes and values in X_EXCEL, and reports what did not
// match on either side. It adds no product, takes no import turn and sets no mark, so it can be
// run again on the same staging.
CalcResult calcularExcel(kit::db::Database& db, bool arredondar, const Progress& progress)
{
    Transaction tr(db);
    tr.start();
    // In the sheet's order, each row with its line.
    enum { Material, Valor };
    QVector<Row> items;
    {
        Query q(tr, QStringLiteral("select LINHA, MATERIAL, VALOR from X_EXCEL order by LINHA"));
        // The names must stay in the order of the enum above, whose values index the cells.
        items = readRows(q, QStringLiteral("LINHA"), {QStringLiteral("MATERIAL"), QStringLiteral("VALOR")});
    }
    // A code needs its price: an empty cell would make the cost 0.
    QVector<double> values;
    // The whole sheet is converted before the first update; values[i] belongs to items[i]. The 0
    // of a row with neither code nor value is not used, as such a row matches no product.
    for (const Row& r : items)
        values << number(r, Valor, QStringLiteral("o valor"), !r.t(Material).isEmpty()).value_or(0);
    struct Product {
        int codigo;
        QString grupo;
    };
    QHash<QString, Product> products;
    {
        // LINHA is compared as text. A registered code whose product has no GANHO, or a LINHA from
        // '6' up, is absent here and is therefore reported as not found.
        Query q(tr, QStringLiteral("select CODIGO, C_FABRICANTE, GRUPO from PRODUTOS where GANHO > 0 and LINHA < '6' "
                                   "and coalesce(trim(C_FABRICANTE), '') <> ''"));
        for (q.open(); !q.eof(); q.next())
            products.insert(q.field("C_FABRICANTE").asString(),
                            {q.field("CODIGO").asInt(), q.field("GRUPO").asString()});
    }
    CalcResult r;
    QSet<QString> materials;
    // The sheet's costs are in reais: the product is then bought in reais,
    // or every later cost in reais (and the dollar and euro repricing) would
    // multiply it by a quote again.
    Query up(tr, QStringLiteral("update PRODUTOS set CUSTO = :c, VL_VENDA = :v, ORIGEM = '1' where CODIGO = :p"));
    // Each product's freight and percentages read as it is priced, and held:
    // a margin another seat saves during a long sheet is priced with, never
    // overwritten by a price from the figures read before it.
    Query composition(tr, QStringLiteral("select FRETE, GANHO, ICMS_D, AD_DESCONTO, COMISSAO1 from PRODUTOS "
                                         "where CODIGO = :p with lock"));
    int n = 0;
    const int total = int(items.size());
    for (int i = 0; i < total; ++i) {
        const QString material = items[i].t(Material);
        const QString valor = items[i].t(Valor);
        materials.insert(material);
        // A value without a code (a total, a note) prices nothing.
        const auto p = material.trimmed().isEmpty() ? products.end() : products.find(material);
        if (p == products.end()) {
            r.notFound << QStringLiteral(" %1  -  %2  -  %3").arg(++n).arg(material, valor);
        } else {
            // Overwritten at each match, so the listing after the loop covers the group of the
            // last matched row only.
            r.lastGroup = p->grupo;
            composition.bind(QStringLiteral("p"), p->codigo).open();
            if (!composition.eof()) {
                const double frete = composition.field("FRETE").asDouble();
                // With FRETE 5, a sheet value of 45 and percentages adding up to 50, the price
                // becomes 50 / 0.5 = 100. A sum of 100 or more is not refused here as in
                // importStaged: salePrice gives 0.
                const double sum = composition.field("GANHO").asDouble() + composition.field("ICMS_D").asDouble() +
                                   composition.field("AD_DESCONTO").asDouble() +
                                   composition.field("COMISSAO1").asDouble();
                // The figures are in locals by now; the query is closed in both branches because
                // the next row opens it again.
                composition.close();
                const double k = values[i];
                up.bind(QStringLiteral("c"), k)
                    .bind(QStringLiteral("v"), salePrice(frete + k, sum, arredondar))
                    .bind(QStringLiteral("p"), p->codigo)
                    .exec();
            } else {
                // deleted on another seat since the sheet was matched
                composition.close();
                r.notFound << QStringLiteral(" %1  -  %2  -  %3").arg(++n).arg(material, valor);
            }
        }
        if (progress)
            progress(i + 1, total);
    }
    // The reverse check: products of that group whose code the sheet did not bring. The limit on
    // LINHA is narrower than in the matching above, '4' against '6', and the numbering starts
    // again at 1.
    Query g(tr, QStringLiteral("select CODIGO, C_FABRICANTE, DESCRICAO from PRODUTOS where GRUPO = :g and LINHA < '4' "
                               "order by CODIGO"));
    n = 0;
    for (g.bind(QStringLiteral("g"), r.lastGroup).open(); !g.eof(); g.next())
        if (!materials.contains(g.field("C_FABRICANTE").asString()))
            r.notInSheet << QStringLiteral(" %1  -  %2  -  %3   -   %4")
                                .arg(++n)
                                .arg(g.field("CODIGO").asString(), g.field("C_FABRICANTE").asString(),
                                     g.field("DESCRICAO").asString());
    g.close();
    tr.commit();
    return r;
}

// Adds the rows of X_EXCELS as new resale products and updates none. Margins, freight and sale
// price start at 0, so a product needs a GANHO above 0 before calcularExcel will price it.
IncludeResult incluirExcel(kit::db::Database& db, const QDate& today)
{
    Transaction tr(db);
    takeImportTurn(tr);
    // The mark is shared with shape S of importStaged: a staging already used by that import is
    // refused here too.
    refuseImported(tr, QStringLiteral("X_EXCELS"));
    enum { Grupo, Fabricante, Descricao, Un, Ncm, Custo };
    QVector<Row> rows;
    {
        Query q(tr, QStringLiteral("select * from X_EXCELS order by CODIGO"));
        // Listed in the order of the enum above, which indexes the cells.
        rows = readRows(q, QStringLiteral("CODIGO"),
                        {QStringLiteral("GRUPO"), QStringLiteral("C_FABRICANTE"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("UN"), QStringLiteral("NCM"), QStringLiteral("CUSTO")});
    }
    QVector<double> costs;
    // Every cost is converted before the first insert, so a bad number refuses the sheet with
    // nothing added; an empty cost counts as 0.
    for (const Row& r : rows)
        costs << number(r, Custo, QStringLiteral("o custo"), false).value_or(0);
    QSet<QString> resale;
    {
        // Only LINHA '2' counts as already there: the same code on a product of another LINHA does
        // not stop the row from being added.
        Query q(tr, QStringLiteral("select C_FABRICANTE from PRODUTOS where LINHA = '2'"));
        for (q.open(); !q.eof(); q.next())
            resale.insert(q.field("C_FABRICANTE").asString());
    }
    IncludeResult res;
    ProductWriter writer(tr);
    int n = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (!r.t(Fabricante).trimmed().isEmpty() && resale.contains(r.t(Fabricante))) {
            res.existing << QStringLiteral(" %1  -  %2  -  %3").arg(++n).arg(r.t(Fabricante), r.t(Descricao));
            continue;
        }
        QVariantMap v{{"GRUPO", r.t(Grupo)},
                      {"C_FABRICANTE", r.t(Fabricante).trimmed().isEmpty() ? QVariant() : QVariant(r.t(Fabricante))},
                      {"DESCRICAO", r.t(Descricao)},
                      {"UN", r.t(Un)},
                      {"NCM", r.t(Ncm).left(10)},
                      {"DTCAD", today},
                      {"LINHA", "2"},
                      {"ORIGEM", "1"},
                      {"CUSTO", costs[i]}};
        // The same columns are set for every row, so the writer prepares a single insert for the
        // whole sheet.
        for (const char* z :
             {"SALDO",       "SALDO_M2",  "SALDO_MINIMO", "SALDO_CONTABIL", "COMISSAO",      "COMISSAO1",
              "GANHO",       "GANHO_LIQ", "CUSTO_FIXO",   "CUSTO_PRODUCAO", "CUSTO_INSUMOS", "IPI",
              "AD_DESCONTO", "ICMS_C",    "ICMS_D",       "FRETE",          "POLIMENTO",     "PERDA",
              "VL_VENDA",    "VL_PRAZO",  "DESCONTO",     "DESCONTO_MEDIO", "PESO"})
            v.insert(QString::fromLatin1(z), 0.0);
        writer.write(std::nullopt, v);
        // A code repeated further down is then listed as existing, so its first row stands. An
        // empty code may enter the set too, but the test above passes over empty codes, and each
        // such row becomes its own product.
        resale.insert(r.t(Fabricante));
        ++res.written;
    }
    // The whole table is marked, including rows that were only listed; trying those again takes a
    // new staging.
    markImported(tr, QStringLiteral("X_EXCELS"));
    tr.commit();
    return res;
}

}  // namespace purchasing::workbooks
