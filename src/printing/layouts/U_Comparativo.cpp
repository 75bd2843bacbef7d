/*
 * Prints, room by room, what was sold of each item against a second set of quantities and measures
 * (the columns ending in _E), and puts a price on the difference. The constructor only builds
 * bands and attaches handlers; QuickRep1BeforePrint then loads the user's work rows and clears the
 * total before the bands print. From there the room band selects its items through a filter, each
 * item band works out its difference with compareItem() and adds the rounded value to
 * runningTotal_, and the closing band prints that sum. Changing the order of these steps changes
 * the totals.
 */
#include "printing/layouts/U_Comparativo.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/text/Format.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace printing::layouts {

using namespace kit::report;

namespace comparativo {

// Right edge of the sheet's content in layout units. The last item column (632 + 86) and the total
// (600 + 118) end here as well, so a change of width has to move them too.
constexpr double kSheetWidth = 718;
// Blue marks a value of zero or more, red a negative one, for the items and the total alike.
const QColor kBlue(Qt::blue);
const QColor kRed(Qt::red);

QFont comparativoCapFont(double pt = 8)
{
    return reportFont(pt, true, true);
}

}  // namespace comparativo

using namespace comparativo;

// An item given back (a credit line: a negative quantity or area and total)
// is compared at its own unit price, as any other: left at nothing, the
// room's "Total:" would count what the client returned as sold.
ComparedItem compareItem(const QVariantMap& item)
{
    // A column that is missing or null reads as 0.
    const auto n = [&item](const char* f) { return item.value(QString::fromLatin1(f)).toDouble(); };
    const double m2 = n("QTDE_M2");
    const double total = n("TOTAL_VISTA");
    // An item with an area is compared by area, whatever its piece count. With 10 m2 sold for 500
    // and 8 in QTDE_M2_E, the difference is 2 and the value 2 * 50 = 100. For a credit of -10 m2
    // and -500 with nothing in QTDE_M2_E, the price is still 50, so the value is -500. The test
    // also keeps the division from meeting a zero.
    if (m2 != 0) {
        const double d = m2 - n("QTDE_M2_E");
        return {d, d * (total / m2)};
    }
    // Without an area the pieces count: 4 sold for 200 against 5 gives a difference of -1 at 50
    // each, so -50. When no pieces were sold there is no unit price; the difference is still
    // reported but is worth 0.
    const double qtde = n("QTDE");
    const double d = qtde - n("QTDE_E");
    const double unit = qtde != 0 ? total / qtde : 0;
    return {d, d * unit};
}

TF_Comparativo::TF_Comparativo(SalesPrintContext context) : SalesLayout(std::move(context))
{
    title = QStringLiteral("Comparativo");
    page = PageSetup::a4();
    // A document without rooms still gives a sheet with its header and title.
    printIfEmpty = true;
    buildHeader();
    buildTitle();
    buildRoomAndItems();
    lbRodape = addCompanyLineFooter(QColor(238, 238, 238), 10);
    QRBand2->onBeforePrint(this, &TF_Comparativo::QRBand2BeforePrint);
    // The rows are read when printing starts, not here, so building the layout needs no database
    // access of its own.
    onBeforePrint(this, &TF_Comparativo::QuickRep1BeforePrint);
}

void TF_Comparativo::buildHeader()
{
    QRBand1 = addBand(BandKind::PageHeader, 75, QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    QRBand1->color = QColor(242, 242, 242);
    addLogoAndName();
    // The box's labels are made empty and kept in members, because QRBand1BeforePrint writes them
    // later.
    const DocumentBox box = addDocumentBox();
    lbDigitador = box.typist;
    lbTipo = box.kind;
    lbNumero = box.number;
    lbValidade = box.validity;
    lbData = box.date;
    QRBand1->onBeforePrint(this, &TF_Comparativo::QRBand1BeforePrint);
}

void TF_Comparativo::buildTitle()
{
    QRBand3 = addBand(BandKind::Title, 124, QStringLiteral("QRBand3"));
    QRBand3->color = QColor(233, 233, 233);
    const QFont v = reportFont(8);
    // These two make readers that run at print time. They keep the bare pointer to the column
    // name, so pass string literals only; a temporary's buffer would be gone by then.
    const auto cli = [this](const char* f) {
        return [this, f] { return SalesPrintContext::text(c_.cliente, QString::fromLatin1(f)); };
    };
    const auto doc = [this](const char* f) {
        return [this, f] { return SalesPrintContext::text(c_.header, QString::fromLatin1(f)); };
    };
    // Places the caption between x and vx and an empty value cell at vx, then stores the cell with
    // its reader in title_. QRBand3BeforePrint goes through that list, so a new title field needs
    // no line in the handler.
    auto field = [this, &v](const char* name, const QString& caption, double x, double y, double vx, double vw,
                            std::function<QString()> value, const QFont& cf = comparativoCapFont(10)) {
        QRBand3->addLabel(QRectF(x, y, vx - x, 15), caption, cf);
        Label* l = label(QRBand3, QString::fromLatin1(name), QRectF(vx, y + 1, vw, 13), {}, v);
        l->autoSize = false;
        title_.emplace_back(l, std::move(value));
    };
    // When the client's CPF equals kCpfAvulso the name typed on the form is printed; otherwise the
    // name of the client record. The other client fields below come from the record in both cases.
    field("lbCliente", QStringLiteral("Nome do Cliente:"), 0, 3, 110, 380, [this] {
        const QString cpf = SalesPrintContext::text(c_.cliente, QStringLiteral("CLI_CPF"));
        return cpf == kCpfAvulso ? c_.Edit2 : SalesPrintContext::text(c_.cliente, QStringLiteral("CLI_NOME"));
    });
    field("lbUsuario", QStringLiteral("Usuário:"), 560, 3, 600, 118, doc("USUARIO"), comparativoCapFont(7));
    field("lbCpf", QStringLiteral("CPF/CNPJ.........:"), 0, 19, 110, 200, cli("CLI_CPF"));
    field("lbRg", QStringLiteral("RG/Inscrição:"), 330, 19, 420, 200, cli("CLI_RG"));
    QRBand3->addLine(QRectF(0, 36, kSheetWidth, 1));
    field("lbObra", QStringLiteral("Nome da Obra...:"), 0, 39, 110, 400, doc("OBRA"));
    // Street, district, city, state and phone are read from the stored document, not from the
    // client record.
    field("lbEndereco", QStringLiteral("Endereço..........:"), 0, 55, 110, 600, doc("ENDERECO"));
    field("lbBairro", QStringLiteral("Bairro...............:"), 0, 71, 110, 170, doc("BAIRRO"));
    field("lbCidade", QStringLiteral("Cidade:"), 290, 71, 340, 160, doc("CIDADE"));
    // The value clear of the caption's colon, at ten points bold italic.
    field("lbCep", QStringLiteral("CEP:"), 510, 71, 545, 80, cli("CLI_CEP"));
    field("lbUf", QStringLiteral("UF:"), 630, 71, 655, 40, doc("UF"));
    field("lbTelefone", QStringLiteral("Telefone............:"), 0, 87, 110, 170, doc("TELEFONE"));
    field("lbCelular", QStringLiteral("Celular:"), 290, 87, 345, 160, cli("CLI_CELULAR"));
    field("lbFax", QStringLiteral("Fax:"), 510, 87, 540, 170, cli("CLI_FAX"));
    QRBand3->addLine(QRectF(0, 104, kSheetWidth, 1));
    field("lbContato", QStringLiteral("Contato:"), 0, 106, 60, 290, doc("CONTATO"));
    field("lbEngenheiro", QStringLiteral("Engenheiro:"), 360, 106, 440, 278, doc("ENGENHEIRO"));
    QRBand3->onBeforePrint(this, &TF_Comparativo::QRBand3BeforePrint);
}

void TF_Comparativo::buildRoomAndItems()
{
    // One band for each room; it carries the room's name and the column captions over the items.
    QRBand4 = setDetail(&tAmbiente, 40, QStringLiteral("QRBand4"));
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 3, 500, 18), {}, reportFont(12, true, false, true));
    // Each caption takes the x and width of the cell below it in the item band, both
    // right-aligned. Move a column in both places or the figures leave their heading.
    auto cap = [this](const char* n, const QString& t, double x, double w) {
        Label* l = label(QRBand4, QString::fromLatin1(n), QRectF(x, 25, w, 13), t, comparativoCapFont());
        l->alignment = Qt::AlignRight;
        return l;
    };
    label(QRBand4, QStringLiteral("hdDescricao"), QRectF(0, 25, 100, 13), QStringLiteral("Descrição:"),
          comparativoCapFont());
    hdQtde = cap("hdQtde", QStringLiteral("Qtde.:"), 284, 50);
    hdUnd = cap("hdUnd", QStringLiteral("Und.:"), 336, 30);
    hdComp = cap("hdComp", QStringLiteral("Comp.:"), 368, 58);
    hdLarg = cap("hdLarg", QStringLiteral("Larg.:"), 436, 58);
    hdM2 = cap("hdM2", QStringLiteral("M2"), 496, 66);
    hdDif = cap("hdDif", QStringLiteral("<>"), 564, 66);
    hdValor = cap("hdValor", QStringLiteral("Valor"), 632, 86);
    QRBand4->onBeforePrint(this, &TF_Comparativo::QRBand4BeforePrint);

    // An item belongs to the room whose NOME equals its AMBIENTE exactly, compared as text. The
    // filter reads the room tAmbiente stands on, so it gives the right items only while the room
    // is current, and it relies on room names being distinct.
    tMovitemp.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    Section& items = addSubDetail(&tMovitemp, 40, QStringLiteral("QRSubDetail1"));
    QRSubDetail1 = items.detail;
    const QFont f = reportFont(7);
    lbDescricao = QRSubDetail1->add<Memo>(QRectF(0, 2, 280, 11));
    lbDescricao->name = QStringLiteral("lbDescricao");
    lbDescricao->font = f;
    lbDescricao->wordWrap = true;
    lbDescricao->autoStretch = true;
    // Fixed-width, right-aligned cells, so that the digits of a column line up whatever their
    // length.
    auto cell = [this, &f](const char* n, double x, double y, double w) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, y, w, 11), {}, f);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    lbQtde = cell("lbQtde", 284, 2, 50);
    lbUnd = cell("lbUnd", 336, 2, 30);
    lbUnd->alignment = Qt::AlignLeft;
    lbComp = cell("lbComp", 368, 2, 58);
    label(QRSubDetail1, {}, QRectF(428, 2, 8, 11), QStringLiteral("X"), f);
    lbLarg = cell("lbLarg", 436, 2, 58);
    lbM2 = cell("lbM2", 496, 2, 66);
    // The second row, 16 units lower, holds the _E figures under the sold ones, with the
    // difference and its value at the end.
    lbQtdeE = cell("lbQtdeE", 284, 18, 50);
    lbCompE = cell("lbCompE", 368, 18, 58);
    label(QRSubDetail1, {}, QRectF(428, 18, 8, 11), QStringLiteral("X"), f);
    lbLargE = cell("lbLargE", 436, 18, 58);
    lbM2E = cell("lbM2E", 496, 18, 66);
    lbDif = cell("lbDif", 564, 18, 66);
    lbValor = cell("lbValor", 632, 18, 86);
    // Placed for the two-row case; the handler lowers it under a longer description.
    lnItem = QRSubDetail1->addLine(QRectF(0, 37, kSheetWidth, 1));
    lnItem->name = QStringLiteral("lnItem");
    QRSubDetail1->onBeforePrint(this, &TF_Comparativo::QRSubDetail1BeforePrint);

    // Has no rows of its own and follows the items, so by the time it prints their values are in
    // runningTotal_.
    Section& total = addSubDetail(nullptr, 24, QStringLiteral("QRSubDetail2"));
    QRSubDetail2 = total.detail;
    QRSubDetail2->addLine(QRectF(600, 2, 118, 1));
    lbTotalCap = label(QRSubDetail2, QStringLiteral("lbTotalCap"), QRectF(540, 6, 56, 15), QStringLiteral("Total:"),
                       reportFont(10, true));
    lbTotal = label(QRSubDetail2, QStringLiteral("lbTotal"), QRectF(600, 7, 118, 12), {}, f);
    lbTotal->alignment = Qt::AlignRight;
    lbTotal->autoSize = false;
    QRSubDetail2->addLine(QRectF(600, 21, 118, 1));
    QRSubDetail2->onBeforePrint(this, &TF_Comparativo::QRSubDetail2BeforePrint);
}

void TF_Comparativo::QuickRep1BeforePrint()
{
    // The rooms and items of kinds "1" to "3", as the command left them in
    // the form's work transaction; installation labour is no measured piece,
    // and a stone picked out of use ("5") is a stone.
    readWorkRowsOnce(true, [this](kit::db::Transaction& tr) {
        workRooms_ = userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user, QStringLiteral("COD1"));
        workItems_ =
            userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2"), QStringLiteral("*"),
                     sales::soldKindOf(QStringLiteral("LINHA")) + QStringLiteral(" < '4'"));
    });
    // The rows are handed over on every run from the members, since the reading above happens only
    // once.
    tAmbiente.setRows(workRooms_);
    tMovitemp.setRows(workItems_);
    // Cleared once before the bands print, not at each room, so a total carries on from the rooms
    // before it: rooms worth 100 and -30 show 100 and then 70. Without this a second run would
    // start from the first one's sum.
    runningTotal_ = {};
    // The header shows either the picture or the company's name, never both: TIPO "1" selects the
    // picture, any other value the name.
    const bool logo = SalesPrintContext::text(c_.empresa, QStringLiteral("TIPO")) == QLatin1String("1");
    lbEmpresa->enabled = !logo;
    QRImage1->enabled = logo;
}

void TF_Comparativo::CarregaLogo()
{
    // The company's logo, decoded in memory; none when it is missing or is
    // no picture.
    const QByteArray bytes = c_.empresa.value(QStringLiteral("LOGO")).toByteArray();
    // Clearing also drops a picture loaded for an earlier header.
    if (bytes.isEmpty() || !QRImage1->loadData(bytes))
        QRImage1->clear();
}

void TF_Comparativo::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
    lbDigitador->caption =
        QStringLiteral("Digitador: ") + SalesPrintContext::text(c_.header, QStringLiteral("USUARIO"));
    lbTipo->caption = c_.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + c_.Edit1;
    // Always ten days from the day it prints.
    lbValidade->caption = QStringLiteral("Validade..: ") + kit::text::formatDate(printDateTime().date().addDays(10));
    lbData->caption = c_.MaskEdit1;
    CarregaLogo();
}

// Runs the readers stored by buildTitle(). A document with no stored header leaves the fields
// taken from it blank.
void TF_Comparativo::QRBand3BeforePrint(Band&, bool&)
{
    for (auto& [l, value] : title_)
        l->caption = value();
}

void TF_Comparativo::QRBand4BeforePrint(Band&, bool&)
{
    lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
    // A ticked box hides: CheckBox12 the unit caption, CheckBox11 the quantity, CheckBox10 the
    // difference and value, CheckBox9 both measures and the area.
    hdUnd->enabled = !c_.CheckBox12;
    hdQtde->enabled = !c_.CheckBox11;
    hdDif->enabled = hdValor->enabled = !c_.CheckBox10;
    hdComp->enabled = hdLarg->enabled = hdM2->enabled = !c_.CheckBox9;
}

void TF_Comparativo::QRSubDetail1BeforePrint(Band&, bool&)
{
    const QString d1 = item("DESCRICAO1");
    lbDescricao->setText(d1 + QStringLiteral(" - ") + item("DESCRICAO"));
    // The rule goes under the item's rows, also under a description that
    // wraps below the second row.
    FontMetricsCache& m = printMetrics();
    const QString text = lbDescricao->lines.join(QLatin1Char('\n'));
    const double rows = m.widths(lbDescricao->font).wrapped(text, lbDescricao->rect.width()).size();
    const double textBottom = lbDescricao->rect.top() + rows * m.lineHeight(lbDescricao->font);
    // The rule stays at 37 or moves down, never up. If a line were 11 units high, one line of text
    // would end at 2 + 11 = 13 and leave the rule at 37, while four lines would end at 46 and push
    // it to 47.
    lnItem->rect.moveTop(std::max(37.0, std::ceil(textBottom) + 1));
    const double m2 = itemNumber("QTDE_M2");
    lbQtde->caption = fmt(QStringLiteral("######,0.00"), itemNumber("QTDE"));
    lbUnd->caption = item("UM");
    lbComp->caption = fmt(QStringLiteral("#######,0.000"), itemNumber("COMPRIMENTO"));
    lbLarg->caption = fmt(QStringLiteral("#######,0.000"), itemNumber("LARGURA"));
    // Both area cells depend on the sold area, the same test compareItem() uses, so an item
    // compared by pieces shows no area in either row.
    lbM2->caption = m2 != 0 ? fmt(QStringLiteral("#########,0.000"), m2) : QString();
    lbQtdeE->caption = fmt(QStringLiteral("######,0.00"), itemNumber("QTDE_E"));
    lbCompE->caption = fmt(QStringLiteral("#######,0.000"), itemNumber("COMPRIMENTO_E"));
    lbLargE->caption = fmt(QStringLiteral("#######,0.000"), itemNumber("LARGURA_E"));
    lbM2E->caption = m2 != 0 ? fmt(QStringLiteral("#########,0.000"), itemNumber("QTDE_M2_E")) : QString();
    QVariantMap row;
    // Copies just the five columns compareItem() reads from the current item.
    for (const char* f : {"QTDE", "QTDE_E", "QTDE_M2", "QTDE_M2_E", "TOTAL_VISTA"})
        row.insert(QString::fromLatin1(f), tMovitemp.value(QString::fromLatin1(f)));
    const ComparedItem c = compareItem(row);
    lbDif->caption = fmt(QStringLiteral("#########,0.000"), c.difference);
    // The value as it prints, to the cent, is what "Total:" adds: the paper
    // adds up also where a difference falls between two cents.
    const kit::text::Money value = kit::text::Money::fromDouble(c.value).rounded(kit::text::kCents);
    lbValor->caption = kit::text::formatFloat(QStringLiteral("#########,0.00"), value);
    lbValor->color = value >= kit::text::Money() ? kBlue : kRed;
    // Two items worth 0.336 each print as 0,34 and add up to 0,68, where the unrounded sum would
    // print 0,67. Adding here means the handler must run once for each printed item.
    runningTotal_ += value;
}

void TF_Comparativo::QRSubDetail2BeforePrint(Band&, bool&)
{
    lbTotal->caption = kit::text::formatFloat(QStringLiteral("##########,0.00"), runningTotal_);
    lbTotal->color = runningTotal_ >= kit::text::Money() ? kBlue : kRed;
}

// The footer line is put together from the company record when the band prints.
void TF_Comparativo::QRBand2BeforePrint(Band&, bool&)
{
    lbRodape->caption = companyLine(c_.empresa);
}

}  // namespace printing::layouts
