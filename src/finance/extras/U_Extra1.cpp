/*
 * Builds the printed listing of extras entirely in the constructor: it first totals the
 * receivables of the listed orders into a hash, then lays out the header, detail and summary
 * bands. While printing, the detail label and the matching total both go through receivablesOf(),
 * so the column and its sum come from the same figures. Those figures are read once, and rows_ has
 * to be filled before the orders can be collected from it.
 */
#include "finance/extras/U_Extra1.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"

namespace finance::extras {

using namespace kit::report;
using kit::text::Money;

namespace {
const QString kExtra1Amount = QStringLiteral("############,0.00");

// Column titles and where they stand.
struct Column {
    double x, w;
    const char* title;
    const char* field;  // null: worked out for the row
};
// The header and detail loops both walk this table, so a title and its values share x and width.
// Each column starts a little after the previous one ends: "Pedido" runs from 66 to 116 and
// "Descrição" starts at 120.
constexpr Column kColumns[] = {
    {0, 62, "Data", "DATA"},
    {66, 50, "Pedido", "PEDIDO"},
    {120, 250, "Descrição", "DESCRI"},
    {374, 86, "Vlr. Pedido", "VLR_PEDIDO"},
    {464, 86, "Vlr. Exec.", "VLR_EXECUC"},
    {554, 86, "Vlr Finac.", nullptr},
    {644, 86, "Vlr. Difer.", "VLR_DIFERE"},
    {734, 86, "Vlr. Extra", "VLR_EXTRA"},
    {824, 86, "Vlr. Abono", "VLR_ABONO"},
    {916, 16, "D", "ATIVO"},
    {936, 100, "Status", "STATUS"},
};
// Has to equal the x of the "Vlr Finac." entry above, because its detail label and its totals are
// placed by this constant and not by the table.
constexpr double kFinancX = 554;
constexpr double kWidth = 1046;  // the printable width of A4 landscape
}  // namespace

TF_Extras1::TF_Extras1(const kit::db::DataSet& extras, kit::db::Transaction& tr, const QString& from, const QString& to,
                       const QString& companyName, std::optional<int> preprintedHeader)
    : rows_(extras)
{
    // What each listed order's receivables come to, read once: an
    // established shop lists thousands of extras.
    QList<qint64> orders;
    // Rows without an order are left out; toLongLong() would turn the null into order 0.
    for (const QVariantMap& r : rows_.allRows())
        if (!r.value(QStringLiteral("PEDIDO")).isNull())
            orders << r.value(QStringLiteral("PEDIDO")).toLongLong();
    // Grouping gives one sum per order. An order with no receivables returns no row and is simply
    // absent from the hash.
    const auto sums = queryRowsByKeys(
        tr,
        QStringLiteral("select C_VENDA, sum(VALOR_PA) as VALOR from CONTASR where C_VENDA in (%1) group by C_VENDA"),
        orders);
    for (const QVariantMap& s : sums)
        receivables_.insert(s.value(QStringLiteral("C_VENDA")).toLongLong(),
                            Money::fromVariant(s.value(QStringLiteral("VALOR"))));

    page = PageSetup::a4Landscape();
    title = QStringLiteral("Relação de Extras");
    printIfEmpty = true;
    const QFont bold = reportFont(8, true);
    const QFont f = reportFont(8);

    Band* header = addBand(BandKind::PageHeader, 70);
    leaveHeaderBlank(preprintedHeader);
    header->addLabel(QRectF(0, 0, 700, 20), companyName, reportFont(12, true));
    header->addLabel(
        QRectF(0, 24, 700, 16),
        QStringLiteral("Relação de Extras Referente ao Período de:  ") + from + QStringLiteral("  Até  ") + to,
        reportFont(10, true));
    header->add<SysData>(QRectF(900, 0, 130, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->add<SysData>(QRectF(900, 16, 130, 14), SysData::Kind::Date, QStringLiteral("Data: "));
    for (const Column& c : kColumns) {
        Label* l = header->addLabel(QRectF(c.x, 50, c.w, 14), QString::fromUtf8(c.title), bold);
        l->autoSize = false;
        // These bounds take in the amount columns, "Vlr. Pedido" to "Vlr. Abono". Position is used
        // because the worked-out column has no field name to test.
        if (c.x >= 374 && c.x < 916)
            l->alignment = Qt::AlignRight;
    }
    header->add<Shape>(QRectF(0, 67, kWidth, 1), Shape::Kind::HorzLine);

    Band* detail = setDetail(&rows_, 15);
    for (const Column& c : kColumns) {
        // The column without a field gets its own label after this loop.
        if (!c.field)
            continue;
        // The field prefix decides both the number format and the right alignment, so a new amount
        // column needs a VLR_ name to be printed like the others.
        const bool amount = QByteArray(c.field).startsWith("VLR_");
        auto* t = detail->add<DataText>(QRectF(c.x, 0, c.w, 14), &rows_, QString::fromLatin1(c.field),
                                        amount ? kExtra1Amount : QString());
        t->font = f;
        t->autoSize = false;
        if (amount)
            t->alignment = Qt::AlignRight;
    }
    Label* financ = detail->addLabel(QRectF(kFinancX, 0, 86, 14), {}, f);
    financ->autoSize = false;
    financ->alignment = Qt::AlignRight;
    detail->shading = Shading{Qt::white, QColor(235, 235, 235)};
    // One label serves all detail rows, so its caption is set again just before each row prints,
    // from the order of the row rows_ then stands on.
    detail->beforePrint = [this, financ](Band&, bool&) {
        financ->caption = kit::text::formatFloat(kExtra1Amount, receivablesOf(rows_.value(QStringLiteral("PEDIDO"))));
    };

    // The totals, each under the column it adds up; the stored "financeiro"
    // (what the receivables were when the service order was saved) on a line
    // of its own below the receivables as they are now.
    Band* summary = addBand(BandKind::Summary, 36);
    summary->add<Shape>(QRectF(0, 0, kWidth, 1), Shape::Kind::HorzLine);
    summary->addLabel(QRectF(120, 4, 100, 14), QStringLiteral("TOTAIS:"), bold);
    // Returns the new sum so that a caller can replace how a row's amount is obtained, as the
    // receivables total does.
    auto sum = [&](double x, double y, const char* field) {
        auto* s = summary->add<MoneySum>(QRectF(x, y, 86, 14), &rows_, QString::fromLatin1(field), kExtra1Amount);
        s->font = bold;
        s->autoSize = false;
        s->alignment = Qt::AlignRight;
        return s;
    };
    // The x values repeat those in kColumns, so moving a column means moving its total too.
    // VLR_PEDIDO is printed on the rows but has no total.
    sum(464, 4, "VLR_EXECUC");
    // No stored column holds this figure, so the field is empty and the amount comes from the
    // function. Two rows whose orders have 300.00 and no receivables add up to 300.00.
    sum(kFinancX, 4, "")->amount = [this](const RowSource& rows) {
        return receivablesOf(rows.value(QStringLiteral("PEDIDO")));
    };
    sum(644, 4, "VLR_DIFERE");
    sum(734, 4, "VLR_EXTRA");
    sum(824, 4, "VLR_ABONO");
    // Spans 374 to 550, ending just before the stored total at 554 on the same line.
    Label* stored = summary->addLabel(QRectF(374, 20, 176, 14), QStringLiteral("Vlr Finac. Gravado:"), bold);
    stored->autoSize = false;
    stored->alignment = Qt::AlignRight;
    sum(kFinancX, 20, "VLR_FINANC");
}

// A null order and an order missing from the hash both give 0, so such rows print a zero amount
// and add nothing to the total.
Money TF_Extras1::receivablesOf(const QVariant& order) const
{
    if (order.isNull())
        return Money(0);
    return receivables_.value(order.toLongLong(), Money(0));
}

}  // namespace finance::extras
