/*
 * Builds the stock listing and the price lists as ready specifications: columns, lines and totals
 * that the layout only has to place. Each builder reads PRODUTOS rows by the user's selection and
 * the dollar and euro quotes, then turns every row into one or more maps whose keys match the
 * column fields. Costs go through one currency conversion shared by the builders. Where totals are
 * printed, amounts are rounded before they are multiplied and added, so that the paper can be
 * checked by hand.
 */
#include "purchasing/prices/CatalogueListings.h"

#include "purchasing/quotes/QuotePricing.h"

#include "registers/products/ProductColumns.h"

#include "kit/db/Transaction.h"
#include "kit/report/PrintPicture.h"
#include "kit/report/RowSource.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace purchasing::prices {

using kit::text::Money;

namespace {

const QString kMask = QStringLiteral("##########,0.00");
// A stock balance: the m² of stone carry three decimals, and with two the
// lines would not be their unit times the balance printed beside it.
const QString kBalance = QStringLiteral("##########,0.000");

// A missing field, a null and text that is no number all give 0, so the sums below cannot tell an
// empty amount from a true zero.
double num(const QVariantMap& r, const char* f)
{
    return r.value(QString::fromLatin1(f)).toDouble();
}
// A null ORIGEM comes out as an empty string and so matches none of the three currencies.
QString str(const QVariantMap& r, const char* f)
{
    return r.value(QString::fromLatin1(f)).toString();
}

// Filled once before the lines are built, so that every line of a price list is converted at the
// same rates.
struct Quotes {
    double dollar = 0, euro = 0;
};

}  // namespace

std::optional<double> costInReais(const QString& origem, double custo, double dollar, double euro)
{
    if (origem == u"1")
        return custo;
    if (origem == u"2")
        return custo * dollar;
    if (origem == u"3")
        return custo * euro;
    // Kept apart from a cost of 0 because the callers differ: the stock listing leaves the cost
    // cells out, while model 03 goes on with 0.
    return std::nullopt;
}

QString stockSubtitle(const StockFilter& f)
{
    static const char* const raw[] = {"Situação do estoque de materia prima",
                                      "Situação do estoque de materia prima, com saldo positivo",
                                      "Situação do estoque de materia prima, com saldo zerado",
                                      "Situação do estoque de materia prima, com saldo netativo"};
    static const char* const resale[] = {"Situação do estoque de produtos de revenda",
                                         "Situação do estoque de produtos de revenda, com saldo positivo",
                                         "Situação do estoque de produtos de revenda, com saldo zerado",
                                         "Situação do estoque de insumos, com saldo negativo"};
    static const char* const all[] = {"Situação do estoque", "Situação do estoque, com saldo positivo",
                                      "Situação do estoque, com saldo zerado",
                                      "Situação do estoque, com saldo negativo"};
    // The entries of each table stand in the order of StockFilter::saldo, so a new balance choice
    // needs an entry in all three and a wider bound below. A kind other than 1 or 2 takes the
    // general titles.
    const char* const* t = f.kind == 1 ? raw : f.kind == 2 ? resale : all;
    return QString::fromUtf8(t[qBound(0, f.saldo, 3)]);
}

// Builds the condition from the filter, reads the quotes and the products, works out the lines
// with their totals and last fills the specification. The rows as read are returned beside the
// specification, unrounded and with all their columns.
std::optional<StockSituation> stockSituation(kit::db::Database& db, const QString& company, const StockFilter& f)
{
    // Kind 0 leaves out LINHA '3' here, and the condition added after the balance leaves out '5'
    // for every kind. With kind 0 and saldo 3 the text becomes LINHA <> '3' and SALDO_M2 < 0 and
    // LINHA <> '5'.
    QString where = f.kind == 1   ? QStringLiteral("LINHA = '1'")
                    : f.kind == 2 ? QStringLiteral("LINHA = '2'")
                                  : QStringLiteral("LINHA <> '3'");
    // The test is on the stored balance, before the rounding to three decimals: a stock of 0.0004
    // counts as positive here and still prints as zero.
    if (f.saldo == 1)
        where += QStringLiteral(" and SALDO_M2 > 0");
    else if (f.saldo == 2)
        where += QStringLiteral(" and SALDO_M2 = 0");
    else if (f.saldo == 3)
        where += QStringLiteral(" and SALDO_M2 < 0");
    where += QStringLiteral(" and LINHA <> '5'");
    QVariantMap p;
    if (f.grupo) {
        where += QStringLiteral(" and GRUPO = :g");
        p.insert(QStringLiteral("g"), *f.grupo);
    }
    kit::db::Transaction tr(db);
    tr.start();
    // Read once, ahead of the rows, so that all the costs of the listing rest on the same two
    // quotes.
    const double dollar = quotes::latestDollar(tr);
    const double euro = quotes::latestEuro(tr);
    StockSituation out;
    out.rows = kit::report::queryRows(
        tr, QStringLiteral("select * from PRODUTOS where ") + where + QStringLiteral(" order by DESCRICAO"), p);
    if (out.rows.isEmpty())
        return std::nullopt;
    // Money rather than double, because these totals must equal the sum of the rounded line
    // amounts to the last cent.
    Money saldo, estoque, custo;
    QVector<QVariantMap> lines;
    for (const QVariantMap& r : out.rows) {
        QVariantMap l{{"CODIGO", r.value("CODIGO")},
                      {"C_FABRICANTE", r.value("C_FABRICANTE")},
                      {"DESCRICAO", r.value("DESCRICAO")},
                      {"NCM", r.value("NCM")},
                      {"UN", r.value("UN")},
                      {"_RULE", true}};
        // For the checking list the lines carry only the identifying fields. The columns of the
        // specification stay the same, without values in the amount columns, and the three totals
        // remain at zero.
        if (!f.conferencia) {
            // The balance as it prints, with the three decimals of the m²
            // of stone (a sale takes 0,825 m² off it).
            const double s = kit::text::roundHalfUp(num(r, "SALDO_M2"), 3);
            // Each amount as it prints: the unit to the cent, the line that
            // unit times the stock to the cent, the totals the sums of lines.
            const Money venda = Money::fromDouble(num(r, "VL_VENDA")).rounded(kit::text::kCents);
            // The rounded unit price is multiplied, not the stored one: a price of 12.344 prints
            // as 12.34, and with a balance of 100 the line gives 1234.00, where the stored price
            // would give 1234.40 and disagree with the paper.
            const Money vlrEst = venda.times(s, kit::text::kCents);
            l.insert(QStringLiteral("SALDO_MINIMO"), num(r, "SALDO_MINIMO"));
            l.insert(QStringLiteral("SALDO_M2"), s);
            l.insert(QStringLiteral("VL_VENDA"), QVariant::fromValue(venda));
            l.insert(QStringLiteral("VLR_EST"), QVariant::fromValue(vlrEst));
            saldo += Money::fromDouble(s);  // exact at three decimals
            estoque += vlrEst;
            const QString origem = str(r, "ORIGEM");
            // A product whose ORIGEM is not one of the three currencies gets no cost cells and
            // adds nothing to the cost total, though its sale value has already been added to the
            // stock value.
            if (const std::optional<double> c = costInReais(origem, num(r, "CUSTO"), dollar, euro)) {
                // Converted first and rounded afterwards: 3.10 dollars at 5.123 make 15.8813, so
                // the unit cost is 15.88 and ten units cost 158.80.
                const Money unit = Money::fromDouble(*c).rounded(kit::text::kCents);
                const Money line = unit.times(s, kit::text::kCents);
                l.insert(QStringLiteral("CUSTO_UNIT"), QVariant::fromValue(unit));
                // Marks the currency the product is bought in. The amount printed beside it is
                // already in reais, and a cost that was in reais from the start gets an empty
                // mark.
                l.insert(QStringLiteral("MARCA_MOEDA"), origem == u"2"   ? QStringLiteral("D")
                                                        : origem == u"3" ? QStringLiteral("E")
                                                                         : QString());
                l.insert(QStringLiteral("CUSTO_TOT"), QVariant::fromValue(line));
                custo += line;
            }
        }
        lines << l;
    }
    reports::ListingSpec& spec = out.spec;
    spec.windowTitle = QStringLiteral("Relação do Estoque");
    spec.company = company;
    spec.heading = stockSubtitle(f);
    spec.landscape = true;
    const QString m2 = QStringLiteral("######,0.00");
    // The two numbers are the start and the width of each column, and each column starts one unit
    // after the one before ends: 0 plus 16 is followed by 17. Widening one therefore means moving
    // all those to its right. The field names must match the keys put in the lines above.
    spec.columns = {{QStringLiteral("Código"), QStringLiteral("CODIGO"), 0, 16},
                    {QStringLiteral("N. Fabricante"), QStringLiteral("C_FABRICANTE"), 17, 26},
                    {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 44, 72},
                    {QStringLiteral("NCM"), QStringLiteral("NCM"), 117, 20},
                    {QStringLiteral("UN"), QStringLiteral("UN"), 138, 9},
                    {QStringLiteral("Sal.Min."), QStringLiteral("SALDO_MINIMO"), 148, 17, m2},
                    {QStringLiteral("Sal.At."), QStringLiteral("SALDO_M2"), 166, 19, kBalance},
                    {QStringLiteral("Vlr. Unit."), QStringLiteral("VL_VENDA"), 186, 20, kMask},
                    {QStringLiteral("Vlr.Est."), QStringLiteral("VLR_EST"), 207, 22, kMask},
                    {QStringLiteral("V.Cust.Unit"), QStringLiteral("CUSTO_UNIT"), 230, 19, kMask},
                    {QString(), QStringLiteral("MARCA_MOEDA"), 250, 4},
                    {QStringLiteral("V.Cust.Tot."), QStringLiteral("CUSTO_TOT"), 255, 22, kMask}};
    spec.groups = {{QString(), QString(), lines}};
    spec.summaryCaption = QStringLiteral("Totais............:");
    // The start of the NCM column, which places the caption to the left of the first total.
    spec.summaryCaptionAt = 117;
    // Each total is keyed by the field of the column it stands under and formatted with that
    // column's own mask, so the balance keeps three decimals and the amounts two.
    spec.summaryUnder = {{QStringLiteral("SALDO_M2"), kit::text::formatFloat(kBalance, saldo)},
                         {QStringLiteral("VLR_EST"), kit::text::formatFloat(kMask, estoque)},
                         {QStringLiteral("CUSTO_TOT"), kit::text::formatFloat(kMask, custo)}};
    return out;
}

// Puts together one select from the chosen list, the kind and the order. With listColumn MARCA,
// kind 2 and order GRUPO it ends in where MARCA = :v and LINHA = :k order by GRUPO.
QVector<QVariantMap> priceRows(kit::db::Database& db, const PriceSelection& s)
{
    // Column names cannot be bound as parameters, so only the names in these two lists are ever
    // joined to the SQL text. The values themselves are bound.
    static const QStringList lists{QStringLiteral("GRUPO"), QStringLiteral("FORNECEDOR"), QStringLiteral("MARCA")};
    static const QStringList orders{QStringLiteral("C_FABRICANTE"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("MARCA"), QStringLiteral("GRUPO")};
    kit::db::Transaction tr(db);
    QString sql = QStringLiteral("select ") + registers::productColumnsWithoutPicture(tr) +
                  QStringLiteral(" from PRODUTOS where ");
    QVariantMap p;
    // A column that is not in the list, the empty default included, means no restriction and is
    // not an error. The condition may end in "and" because both branches for the kind below add
    // another one.
    if (lists.contains(s.listColumn)) {
        sql += s.listColumn + QStringLiteral(" = :v and ");
        p.insert(QStringLiteral("v"), s.listValue);
    }
    if (s.kind >= 1 && s.kind <= 4) {
        sql += QStringLiteral("LINHA = :k");
        // LINHA is compared as text, so the number is bound as a string.
        p.insert(QStringLiteral("k"), QString::number(s.kind));
    } else {
        // A comparison of text, not of numbers: '1' to '4' pass and '5' does not.
        sql += QStringLiteral("LINHA < '5'");
    }
    // An unknown order falls back to the description without a message.
    sql += QStringLiteral(" order by ") + (orders.contains(s.order) ? s.order : QStringLiteral("DESCRICAO"));
    return kit::report::queryRows(tr, sql, p);
}

// Reads the products and the quotes first, then lets the chosen model set its titles, columns and
// lines, which go into a single group at the end. An empty selection is not reported: the
// specification comes back with a group without lines, so the caller has to look for that itself.
reports::ListingSpec priceListSpec(kit::db::Database& db, const QString& company, PriceModel model,
                                   const PriceSelection& s, const PriceOptions& o, QStringList* notPictures)
{
    const QVector<QVariantMap> rows = priceRows(db, s);
    Quotes q;
    {
        kit::db::Transaction tr(db);
        tr.start();
        // model 02 reads its quotes at the highest key, the others the latest by date
        const bool byKey = model == PriceModel::Completa02;
        q.dollar = byKey ? quotes::lastKeyDollar(tr) : quotes::latestDollar(tr);
        q.euro = byKey ? quotes::lastKeyEuro(tr) : quotes::latestEuro(tr);
    }
    // Used by models 01, 02 and 04. The cost list 03 and the NCM list print no sale price, so the
    // special table does not change their figures.
    const char* priceField = o.especial ? "PR_VENDA_E" : "VL_VENDA";
    reports::ListingSpec spec;
    spec.company = company;
    QVector<QVariantMap> lines;
    // An option left unticked only omits its column. The positions are fixed, so the others do not
    // close up, and the lines still carry the field without harm.
    const auto column = [&spec](bool on, const QString& caption, const QString& field, double x, double w,
                                const QString& mask = {}) {
        if (on)
            spec.columns << reports::ListingColumn{caption, field, x, w, mask};
    };
    const QString m11 = QStringLiteral("###########,0.00");
    switch (model) {
    // Returns before the group is set, so only the company name is filled in.
    case PriceModel::None: return spec;
    case PriceModel::Precos01:
        spec.windowTitle = QStringLiteral("Tabela de Preços");
        spec.companyFont = kit::report::reportFont(14, true, true, true);
        spec.heading = o.especial ? QStringLiteral("Tabela de Preços Especial") : QStringLiteral("Tabela de Preços");
        column(o.p1Fab, QStringLiteral("Nº Fabricante"), QStringLiteral("C_FABRICANTE"), 0, 30);
        if (o.p1Desc) {
            // a small picture of each product before its description
            spec.columns << reports::ListingColumn{QString(), QStringLiteral("IMAGEM"), 31, 14, {}, false, true};
            // Raised only when pictures are printed, to make room for the picture box of 8.5 mm
            // used below.
            spec.lineHeight = 9;
        }
        column(o.p1Desc, QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 46, 75);
        column(true, QStringLiteral("UN"), QStringLiteral("UN"), 122, 10);
        column(o.p1Saldo, QStringLiteral("Saldo"), QStringLiteral("SALDO_M2"), 133, 26, m11);
        column(o.p1Preco, QStringLiteral("Vlr. Venda"), QStringLiteral("PRECO"), 160, 30, m11);
        {
            kit::db::Transaction tr(db);
            const QSizeF box(kit::report::mm(14), kit::report::mm(8.5));
            for (const QVariantMap& r : rows) {
                QVariantMap l{{"C_FABRICANTE", r.value("C_FABRICANTE")},
                              {"DESCRICAO", r.value("DESCRICAO")},
                              {"UN", r.value("UN")},
                              {"SALDO_M2", num(r, "SALDO_M2")},
                              {"PRECO", num(r, priceField)}};  // an empty special price prints 0
                if (o.p1Desc) {
                    // priceRows leaves the picture column out, so each picture is fetched here,
                    // one reading for every product, and only when the description column that it
                    // accompanies is wanted.
                    const QByteArray bytes = registers::productPicture(tr, r.value(QStringLiteral("CODIGO")));
                    const QImage picture = kit::report::pictureAtPrintSize(bytes, box);
                    // No bytes at all means the product has no stored picture, which is normal and
                    // not reported. Bytes that give no image are reported, provided the caller
                    // passed a list. In both cases the line is still printed, with a null image.
                    if (!bytes.isEmpty() && picture.isNull() && notPictures)
                        *notPictures << str(r, "DESCRICAO");
                    l.insert(QStringLiteral("IMAGEM"), QVariant::fromValue(picture));
                }
                lines << l;
            }
        }
        break;
    case PriceModel::Ncm:
        spec.windowTitle = QStringLiteral("Relação de NCM");
        spec.heading = QStringLiteral("RELAÇÃO DE PRODUTOS COM NCM");
        // light grey first, then white; every printing starts grey
        spec.shading = kit::report::Shading{QColor(0xE8, 0xE8, 0xE8), Qt::white};
        column(true, QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 0, 20);
        column(true, QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 22, 130);
        column(true, QStringLiteral("NCM"), QStringLiteral("NCM"), 155, 35);
        for (const QVariantMap& r : rows)
            lines << QVariantMap{
                {"CODIGO", r.value("CODIGO")}, {"DESCRICAO", r.value("DESCRICAO")}, {"NCM", r.value("NCM")}};
        break;
    case PriceModel::Completa02: {
        spec.windowTitle = QStringLiteral("Relatório Completo");
        spec.companyFont = kit::report::reportFont(11, true, false, true);
        spec.heading = o.especial ? QStringLiteral("Relação de Custos - [ TABELA ESPECIAL ]")
                                  : QStringLiteral("Relação de Custos");
        // three lines a product, each placing captions and figures in the same columns
        const QString m9 = QStringLiteral("#########,0.00");
        // A to G are places on the page and not database fields, since the same column holds
        // different things on each of a product's three lines. The captions here describe the
        // first of them.
        spec.columns = {{QStringLiteral("Nº Fab."), QStringLiteral("A"), 0, 20},
                        {QStringLiteral("Descrição"), QStringLiteral("B"), 21, 40},
                        {QString(), QStringLiteral("C"), 62, 24},
                        {QStringLiteral("Marca"), QStringLiteral("D"), 87, 30},
                        {QString(), QStringLiteral("E"), 118, 22},
                        {QStringLiteral("Grupo"), QStringLiteral("F"), 141, 28},
                        {QString(), QStringLiteral("G"), 170, 20}};
        // The figures become text at this point because many cells join a caption and a number, or
        // two numbers, which a column mask could not format.
        const auto fmt = [&m9](double v) -> QString { return kit::text::formatFloat(m9, v); };
        for (const QVariantMap& r : rows) {
            const QString origem = str(r, "ORIGEM");
            const bool labour = str(r, "LINHA") == u"4";
            // The currency decides first and the labour wording counts only when ORIGEM is none of
            // the three: a product of LINHA '4' with ORIGEM '1' still reads "Custo em Reais:".
            const QString costLabel = origem == u"1"   ? QStringLiteral("Custo em Reais:")
                                      : origem == u"2" ? QStringLiteral("Custo em Dolar:")
                                      : origem == u"3" ? QStringLiteral("Custo em Euro:")
                                      : labour         ? QStringLiteral("Custo Colocação:")
                                                       : QStringLiteral("Custo Unitário:");
            lines << QVariantMap{{"A", r.value("CODIGO")},
                                 {"B", r.value("DESCRICAO")},
                                 {"D", r.value("MARCA")},
                                 {"F", r.value("GRUPO")},
                                 {"_RULE", true}};
            // The second line shows the cost in the currency it was bought in. Its value in reais,
            // where that differs, follows on the third line.
            lines << QVariantMap{
                {"A", costLabel},
                {"B", QString(fmt(num(r, "CUSTO")) + QStringLiteral("   Frete: ") + fmt(num(r, "FRETE")))},
                {"C", QStringLiteral("Ganho (Margem):")},
                {"D", fmt(num(r, "GANHO"))},
                {"E", QString(QStringLiteral("Desconto: ") + fmt(num(r, "AD_DESCONTO")))},
                {"F", QStringLiteral("Preço de Venda:")},
                {"G", fmt(num(r, priceField))}};
            // Only dollar and euro costs are converted. A cost in reais already stands on the
            // second line, so its place on the third stays blank instead of repeating it.
            const std::optional<double> reais = origem == u"2" || origem == u"3"
                                                    ? costInReais(origem, num(r, "CUSTO"), q.dollar, q.euro)
                                                    : std::nullopt;
            lines << QVariantMap{{"A", reais ? QStringLiteral("Custo em Reais:") : QString()},
                                 {"B", reais ? fmt(*reais) : QString()},
                                 {"C", labour ? QStringLiteral("Custo:") : QStringLiteral("Perda:")},
                                 {"D", fmt(num(r, "PERDA"))},
                                 {"E", QString(QStringLiteral("Comissão: ") + fmt(num(r, "COMISSAO1")))},
                                 {"F", QString(QStringLiteral("Imposto: ") + fmt(num(r, "ICMS_D")))},
                                 {"G", QString(QStringLiteral("Saldo: ") + fmt(num(r, "SALDO_M2")))},
                                 {"_RULE", true}};
        }
        break;
    }
    case PriceModel::Custos03: {
        spec.windowTitle = QStringLiteral("Relação de Custos");
        spec.heading = QStringLiteral("Relação de Custos");
        const QString m8 = QStringLiteral("########,0.00");
        column(o.p3Fab, QStringLiteral("Nº Fab."), QStringLiteral("C_FABRICANTE"), 0, 22);
        column(o.p3Desc, QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 23, 62);
        column(o.p3Saldo, QStringLiteral("Saldo"), QStringLiteral("SALDO_M2"), 86, 20, kBalance);
        column(o.p3Custo, QStringLiteral("Custo Un."), QStringLiteral("CUSTO_UN"), 107, 22, m8);
        // Hangs on the same option as the cost, so that the currency mark never prints without its
        // amount.
        column(o.p3Custo, QString(), QStringLiteral("MOEDA"), 130, 8);
        column(o.p3Frete, QStringLiteral("Frete"), QStringLiteral("FRETE"), 139, 20, m8);
        if (o.p3Total)
            spec.columns << reports::ListingColumn{
                QStringLiteral("Custo Total"), QStringLiteral("CUSTO_TOTAL"), 160, 30, m8, true};
        // The first adds the bare cost times the stock, the second the full line totals with
        // freight and taxes. The figure under the unit cost column is therefore a stock value and
        // not the sum of the unit costs above it.
        Money first, second;
        for (const QVariantMap& r : rows) {
            const QString origem = str(r, "ORIGEM");
            // Each amount of the line to the cent, as it prints: the line's
            // total is the printed unit amounts times the stock, and
            // "TOTAIS" the sums of what the lines print.
            const Money reais = Money::fromDouble(costInReais(origem, num(r, "CUSTO"), q.dollar, q.euro).value_or(0))
                                    .rounded(kit::text::kCents);
            // IPI and ICMS on the cost in reais, like the rest of the line
            const Money ipi = reais.percent(num(r, "IPI"), kit::text::kCents);
            // Both percentages are taken on the cost alone; neither tax enters the base of the
            // other, nor does the freight.
            const Money icms = reais.percent(num(r, "ICMS_D"), kit::text::kCents);
            // Taken as an amount in reais for one unit: it is not converted with the quotes, even
            // for a product bought in dollars or euros.
            const Money frete = Money::fromDouble(num(r, "FRETE")).rounded(kit::text::kCents);
            const double saldo = kit::text::roundHalfUp(num(r, "SALDO_M2"), 3);  // as it prints
            // With a cost of 100.00, freight 5.00, IPI 10 %, ICMS 18 % and a stock of 2.5, the
            // unit comes to 133.00 and the line to 332.50, while the first total grows by 250.00.
            const Money total = (reais + frete + ipi + icms).times(saldo, kit::text::kCents);
            first += reais.times(saldo, kit::text::kCents);
            second += total;
            // Every field goes in whatever the options say, because the columns set above decide
            // what is printed. MOEDA names the currency of purchase, although the cost beside it
            // is already in reais.
            lines << QVariantMap{{"C_FABRICANTE", r.value("C_FABRICANTE")},
                                 {"DESCRICAO", r.value("DESCRICAO")},
                                 {"SALDO_M2", saldo},
                                 {"CUSTO_UN", QVariant::fromValue(reais)},
                                 {"MOEDA", origem == u"1"   ? QStringLiteral("R$")
                                           : origem == u"2" ? QStringLiteral("US$")
                                           : origem == u"3" ? QStringLiteral("€")
                                                            : QString()},
                                 {"FRETE", QVariant::fromValue(frete)},
                                 {"CUSTO_TOTAL", QVariant::fromValue(total)}};
        }
        spec.summaryCaption = QStringLiteral("TOTAIS");
        const QString m9 = QStringLiteral("#########,0.00");
        spec.summaryUnder = {{QStringLiteral("CUSTO_UN"), kit::text::formatFloat(m9, first)},
                             {QStringLiteral("CUSTO_TOTAL"), kit::text::formatFloat(m9, second)}};
        break;
    }
    case PriceModel::Revenda04:
        spec.windowTitle = QStringLiteral("Controle de Insummos");
        spec.heading = o.especial ? QStringLiteral("Controle de Produtos de Revenda - [ TABELA ESPECIAL ]")
                                  : QStringLiteral("Controle de Produtos de Revenda");
        column(o.p4Fab, QStringLiteral("Nº Fabricante"), QStringLiteral("C_FABRICANTE"), 0, 28);
        column(o.p4Desc, QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 29, 70);
        column(o.p4Un, QStringLiteral("UN"), QStringLiteral("UN"), 100, 10);
        column(o.p4Preco, QStringLiteral("Pr. Venda"), QStringLiteral("PRECO"), 111, 24, m11);
        column(o.p4Saldo, QStringLiteral("Saldo"), QStringLiteral("SALDO_M2"), 136, 24, m11);
        column(o.p4Qtde, QStringLiteral("Quantidade"), QStringLiteral("QTDE"), 162, 28);
        // QTDE is read from nowhere: each line gets the same empty field drawn with characters.
        // The price is 0 when the chosen price column is empty.
        for (const QVariantMap& r : rows)
            lines << QVariantMap{{"C_FABRICANTE", r.value("C_FABRICANTE")},
                                 {"DESCRICAO", r.value("DESCRICAO")},
                                 {"UN", r.value("UN")},
                                 {"PRECO", num(r, priceField)},
                                 {"SALDO_M2", num(r, "SALDO_M2")},
                                 {"QTDE", QStringLiteral("|__________|")}};
        break;
    }
    // The lines are handed over only here, after the model has finished them; the one group has no
    // caption of its own.
    spec.groups = {{QString(), QString(), lines}};
    return spec;
}

}  // namespace purchasing::prices
