/*
 * Builds a budget or order report as bands of mostly empty labels in the constructor, then fills
 * those labels from the print context and two row sets just before each band prints.
 * QuickRep1BeforePrint comes first: it reads the rooms and items and sets what the form's check
 * boxes hide. The room band then steps through the rooms, and a filter on the items keeps those of
 * the current room. The room subtotal is shared state: the room band clears it, each item line
 * adds to it and the room's footer prints it, so the bands must run in that order.
 */
#include "printing/layouts/customer/U_Impedido_cvl.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/db/Database.h"
#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

#include <QDate>

#include <optional>

namespace printing::layouts {

using namespace kit::report;
using kit::text::Money;

namespace {

// This mask also formats the unit price of an item, not only its quantity; kMaskTotal serves the
// line totals, the subtotals and the summary.
const QString kMaskQuantity = QStringLiteral("##########,0.00");
const QString kMaskTotal = QStringLiteral("#########,0.00");

QString col(const QVariantMap& row, const char* field)
{
    return SalesPrintContext::text(row, QString::fromLatin1(field));
}

QString spaces(int n)
{
    return QString(n, u' ');
}

// The item columns (mm).
constexpr double kDescW = 118;
// Each column starts 1 mm after the one before it ends: the description runs from 1 to 119, the
// unit from 120 to 132, the quantity from 133 to 151, the unit price from 152 to 170 and the total
// from 171 to 190, the width of the item line. Widening one means moving those to its right.
constexpr double kUnidX = 120, kUnidW = 12;
constexpr double kQuantX = 133, kQuantW = 18;
constexpr double kUnitX = 152, kUnitW = 18;
constexpr double kTotalX = 171, kTotalW = 19;

}  // namespace

// With Edit10 "A", Edit11 "B" and Edit32 "7" the result is "Local:  A - 7 - B"; with the mark in
// Edit32 it is "Local:  A  B", so the mark itself is never printed.
QString TF_Impedido_cvl::siteLine(const SalesPrintContext& c)
{
    // "-.-" is the sales form's mark of an empty job-site field.
    if (c.Edit32 == QLatin1String("-.-"))
        return QStringLiteral("Local:  ") + c.Edit10 + spaces(2) + c.Edit11;
    return QStringLiteral("Local:  ") + c.Edit10 + QStringLiteral(" - ") + c.Edit32 + QStringLiteral(" - ") + c.Edit11;
}

// Returns the text line by line, as the summary's memo takes it. The payment and delivery blocks
// each bring their own closing rule and drop out whole when their field is empty, so no rule is
// left standing alone. The heading of the general conditions and the approval lines are added in
// every case.
QStringList TF_Impedido_cvl::conditionsText(const SalesPrintContext& c)
{
    const QString rule(165, u'-');
    QStringList l;
    if (!c.Memo1.isEmpty())
        l << QStringLiteral("CONDIÇOES DE PAGAMENTO:") << c.Memo1.split(u'\n') << rule;
    if (!c.Edit16.isEmpty())
        l << QStringLiteral("# Prazo de entrega: ") + c.Edit16 + QStringLiteral(" dias da aprovação dos desenhos")
          << rule;
    l << QStringLiteral("CONDIÇÕES GERAIS");
    // Anything but RadioButton2 selects the budget's text here, but the text is added only if one
    // of the two buttons is set; with neither, the heading is followed directly by the approval
    // lines.
    const QString terms =
        memoText(c.texto.value(c.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORCAMENTO")));
    if (c.RadioButton1 || c.RadioButton2)
        l << terms.split(u'\n');
    l << QString() << QString();
    // The 66 spaces push the firm's name to the right on the line of "APROVO", and the underscores
    // below form the signature line at the left. The spacing is made of characters, so it shifts
    // if the font of QrTxt changes.
    l << QStringLiteral("APROVO") + spaces(66) + QStringLiteral("Corvale - Mármores, Granitos e Pedras");
    l << QString() << QString() << QString(30, u'_');
    return l;
}

// The label and band pointers have no initial value in the class, so the four builders must set
// every one that the before-print handlers use. The handlers read c_, the report's own constant
// copy of the context, which must be in place before printing starts.
TF_Impedido_cvl::TF_Impedido_cvl(SalesPrintContext context) : c_(std::move(context))
{
    title = QStringLiteral("Impressão de Pedidos/Orçamento");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    buildHeader();
    buildTitle();
    buildRooms();
    buildSummary();
    onBeforePrint(this, &TF_Impedido_cvl::QuickRep1BeforePrint);
}

void TF_Impedido_cvl::buildHeader()
{
    QRBand1 = addBand(BandKind::PageHeader, mm(26), QStringLiteral("QRBand1"));
    QRImage1 = QRBand1->add<Image>(QRectF(0, 0, mm(80), mm(25)));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = true;
    lbTipo = QRBand1->addLabel(QRectF(mm(85), mm(2), mm(50), mm(7)), {}, reportFont(14, true));
    lbTipo->name = QStringLiteral("lbTipo");
    QRBand1->add<SysData>(QRectF(mm(160), 0, mm(30), mm(4)), SysData::Kind::Date)->font = reportFont(7);
    const QFont cap = reportFont(9, true);
    const QFont val = reportFont(9);
    // Adds a caption and an empty value label side by side: the caption spans 135 to 168 mm and
    // the value 168 to 190. The value label is returned so that QRBand1BeforePrint can fill it.
    auto field = [&](double y, const QString& caption, const char* name) {
        QRBand1->addLabel(QRectF(mm(135), mm(y), mm(33), mm(4.5)), caption, cap);
        Label* l = QRBand1->addLabel(QRectF(mm(168), mm(y), mm(22), mm(4.5)), {}, val);
        l->name = QString::fromLatin1(name);
        return l;
    };
    lbCodigo = field(6, QStringLiteral("Código:"), "lbCodigo");
    lbData = field(11, QStringLiteral("Data do Orçamento:"), "lbData");
    lbValidade = field(16, QStringLiteral("Validade:"), "lbValidade");
    QRBand1->onBeforePrint(this, &TF_Impedido_cvl::QRBand1BeforePrint);

    // The firm's own address, site and phones (its company record).
    Band* QRBand2 = addBand(BandKind::PageFooter, mm(9), QStringLiteral("QRBand2"));
    QRBand2->frame.top = true;
    // These labels are filled once per print in QuickRep1BeforePrint, not per page, since the
    // company's data is the same on every page.
    auto foot = [&](double x, double y, double w, const char* name) {
        Label* l = QRBand2->addLabel(QRectF(mm(x), mm(y), mm(w), mm(3.5)), {}, reportFont(7));
        l->name = QString::fromLatin1(name);
        return l;
    };
    lbRodape1 = foot(0, 1, 120, "lbRodape1");
    lbRodape2 = foot(0, 4.5, 120, "lbRodape2");
    lbPabx = foot(125, 1, 50, "lbPabx");
    QRBand2->addLabel(QRectF(mm(177), mm(4.5), mm(7), mm(3.5)), QStringLiteral("Pag.:"), reportFont(7));
    QRBand2->add<SysData>(QRectF(mm(184), mm(4.5), mm(6), mm(3.5)), SysData::Kind::PageNumber)->font = reportFont(7);
}

void TF_Impedido_cvl::buildTitle()
{
    // The architect; a band that switches itself off, its child (the client)
    // printing all the same.
    Band* QRBand3 = addBand(BandKind::Title, mm(24), QStringLiteral("QRBand3"));
    // Shared by the architect's band and the client's child band, so both blocks keep the same
    // left edge and line height.
    auto line = [&](Band* b, double y, const char* name, const QFont& f) {
        Label* l = b->addLabel(QRectF(mm(1), mm(y), mm(150), mm(4.5)), {}, f);
        l->name = QString::fromLatin1(name);
        return l;
    };
    lbArquiteto = line(QRBand3, 4, "lbArquiteto", reportFont(9, true));
    lbArqEndereco = line(QRBand3, 8.5, "lbArqEndereco", reportFont(9));
    lbArqBairro = line(QRBand3, 13, "lbArqBairro", reportFont(9));
    lbArqCidade = line(QRBand3, 17.5, "lbArqCidade", reportFont(9));
    lbArqTelefones = QRBand3->addLabel(QRectF(mm(100), mm(17.5), mm(90), mm(4.5)), {}, reportFont(9));
    lbArqTelefones->name = QStringLiteral("lbArqTelefones");
    QRBand3->onBeforePrint(this, &TF_Impedido_cvl::QRBand3BeforePrint);

    Band* ChildBand1 = QRBand3->addChild(mm(21), QStringLiteral("ChildBand1"));
    ChildBand1->frame.top = ChildBand1->frame.bottom = true;
    lbCliente = line(ChildBand1, 1, "lbCliente", reportFont(9, true));
    lbLocal = line(ChildBand1, 5.5, "lbLocal", reportFont(9));
    lbCidade = line(ChildBand1, 10, "lbCidade", reportFont(9));
    ChildBand1->addLabel(QRectF(mm(1), mm(14.5), mm(18), mm(4.5)), QStringLiteral("Telefones:"), reportFont(9));
    lbTelefones = ChildBand1->addLabel(QRectF(mm(19), mm(14.5), mm(150), mm(4.5)), {}, reportFont(9));
    lbTelefones->name = QStringLiteral("lbTelefones");
    ChildBand1->onBeforePrint(this, &TF_Impedido_cvl::ChildBand1BeforePrint);
}

void TF_Impedido_cvl::buildRooms()
{
    // One QRBand4 is printed per row of tAmbiente. It carries the column captions as well as the
    // room's name, so the captions are repeated for each room.
    Band* QRBand4 = setDetail(&tAmbiente, mm(12), QStringLiteral("QRBand4"));
    QRBand4->frame.top = true;
    QFont roomFont = reportFont(12, true);
    roomFont.setUnderline(true);
    lbAmbiente = QRBand4->addLabel(QRectF(mm(1), mm(1), mm(150), mm(6)), {}, roomFont);
    lbAmbiente->name = QStringLiteral("lbAmbiente");
    const QFont head = reportFont(8, true);
    // Takes the same x and width constants as the item cells below. The width stays fixed so that
    // a right-aligned caption ends at the same edge as its figures.
    auto caption = [&](double x, double w, const QString& text, bool right) {
        Label* l = QRBand4->addLabel(QRectF(mm(x), mm(7.5), mm(w), mm(4)), text, head);
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
    };
    caption(1, kDescW, QStringLiteral("Descrição:"), false);
    caption(kUnidX, kUnidW, QStringLiteral("Unid"), false);
    caption(kQuantX, kQuantW, QStringLiteral("Quant."), true);
    caption(kUnitX, kUnitW, QStringLiteral("P. Unit."), true);
    caption(kTotalX, kTotalW, QStringLiteral("P. Total"), true);
    QRBand4->onBeforePrint(this, &TF_Impedido_cvl::QRBand4BeforePrint);

    // The filter reads the current row of tAmbiente each time it is called, so its answer changes
    // as the detail band moves from room to room. The row count is checked first, so no room name
    // is read when there are no rooms. Rooms are matched by exact name, case included, not by
    // COD1, so the names must tell the rooms apart.
    tMovitemp.setFilter([this](const QVariantMap& item) {
        return tAmbiente.rowCount() > 0 &&
               item.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    // This height, like the 2 and 13 of the cells, is given in the report's own units and not
    // through mm(). The cells end at 2 + 13 = 15, inside the band's 16; QuickRep1BeforePrint sets
    // the height again for each print.
    Section& items = addSubDetail(&tMovitemp, 16, QStringLiteral("QRSubDetail1"));
    QRSubDetail1 = items.detail;
    lnItem = QRSubDetail1->addLine(QRectF(0, 0, mm(190), 0));
    lnItem->name = QStringLiteral("lnItem");
    lnItem->penStyle = Qt::DotLine;
    cDescricao = QRSubDetail1->add<Memo>(QRectF(mm(1), 2, mm(kDescW), 13));
    cDescricao->name = QStringLiteral("cDescricao");
    cDescricao->font = reportFont(8);
    cDescricao->autoStretch = true;
    auto cell = [&](double x, double w, const char* name, bool right) {
        Label* l = QRSubDetail1->addLabel(QRectF(mm(x), 2, mm(w), 13), {}, reportFont(8));
        l->name = QString::fromLatin1(name);
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    cUnid = cell(kUnidX, kUnidW, "cUnid", false);
    cQuant = cell(kQuantX, kQuantW, "cQuant", true);
    cUnit = cell(kUnitX, kUnitW, "cUnit", true);
    cTotal = cell(kTotalX, kTotalW, "cTotal", true);
    QRSubDetail1->onBeforePrint(this, &TF_Impedido_cvl::QRSubDetail1BeforePrint);

    // This section has no row source: it exists to print the subtotal. It is added after the
    // items' section because vlSubAmbiente needs the sum those lines build up.
    Section& footer = addSubDetail(nullptr, mm(6), QStringLiteral("QRSubDetail2"));
    Band* QRSubDetail2 = footer.detail;
    cpSubAmbiente = QRSubDetail2->addLabel(QRectF(mm(120), mm(1), mm(40), mm(4.5)),
                                           QStringLiteral("Sub-total do Ambiente.:"), reportFont(8, true));
    vlSubAmbiente = QRSubDetail2->addLabel(QRectF(mm(kTotalX), mm(1), mm(kTotalW), mm(4.5)), {}, reportFont(8, true));
    vlSubAmbiente->name = QStringLiteral("vlSubAmbiente");
    vlSubAmbiente->alignment = Qt::AlignRight;
    vlSubAmbiente->autoSize = false;
    QRSubDetail2->onBeforePrint(this, &TF_Impedido_cvl::QRSubDetail2BeforePrint);
}

void TF_Impedido_cvl::buildSummary()
{
    Band* QRBand5 = addBand(BandKind::Summary, mm(34.5), QStringLiteral("QRBand5"));
    // Returns the value label and hands the caption back through `cap`, because the two must be
    // shown or hidden together. Rows are 4.5 mm apart: they start at 1, 5.5, 10 and 14.5, so the
    // fourth ends at 19, just above the line at 19.5 and the grand total at 20.5.
    auto total = [&](double y, const QString& caption, const char* name, Label** cap) {
        *cap = QRBand5->addLabel(QRectF(mm(130), mm(y), mm(40), mm(4.5)), caption, reportFont(9, true));
        Label* l = QRBand5->addLabel(QRectF(mm(kTotalX), mm(y), mm(kTotalW), mm(4.5)), {}, reportFont(9, true));
        l->name = QString::fromLatin1(name);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    vlSubTotal = total(1, QStringLiteral("Sub-Total...............:"), "vlSubTotal", &cpSubTotal);
    vlDesconto = total(5.5, QStringLiteral("(-)Desconto.............:"), "vlDesconto", &cpDesconto);
    // The IPI and the installation, whenever the document has them, so the
    // box adds up to the total.
    vlIpi = total(10, QStringLiteral("(+)IPI......................:"), "vlIpi", &cpIpi);
    vlColocacao = total(14.5, QStringLiteral("(+)Colocação.............:"), "vlColocacao", &cpColocacao);
    lnTotal = QRBand5->addLine(QRectF(mm(130), mm(19.5), mm(60), 0));
    lnTotal->name = QStringLiteral("lnTotal");
    vlTotal = total(20.5, QStringLiteral("Valor Total.............:"), "vlTotal", &cpTotal);
    // The text's length depends on the payment terms and general conditions, so the 6 mm is only a
    // starting height and the memo stretches from there.
    QrTxt = QRBand5->add<Memo>(QRectF(0, mm(27.5), mm(190), mm(6)));
    QrTxt->name = QStringLiteral("QrTxt");
    QrTxt->font = reportFont(8);
    QrTxt->autoStretch = true;
    QRBand5->onBeforePrint(this, &TF_Impedido_cvl::QRBand5BeforePrint);
}

// Prepares one print: it loads the rows, clears the running sum and applies the check boxes. Each
// switch is assigned for both of its states, not just turned off, so printing the same report
// object again does not inherit an earlier state.
void TF_Impedido_cvl::QuickRep1BeforePrint()
{
    // 2. Pre-printed forms: no logo, the header exactly as tall as PARAM.NVIAS
    // says, with what of the title, number and dates fits in it.
    const std::optional<int> preprinted = c_.preprintedHeader();
    // `!preprinted` asks whether a height is present, not whether it is above zero: a height of 0
    // would still count as a pre-printed form and hide the logo.
    QRImage1->enabled = !preprinted && !c_.CheckBox31;  // 8.
    QRBand1->fixedHeight = preprinted;
    // 3-4. The rooms and the print copy of the items (never another table),
    // in the sales form's work transaction: "Impressao Corvale" opens the
    // layout before it commits them.
    {
        // `own` is declared outside the conditional expression because `tr` may refer to the
        // transaction inside it, which has to live until both reads are done. It is filled only
        // when the context brings no work transaction, in which case c_.db must be set. This block
        // only reads, so ending with a rollback loses nothing.
        std::optional<kit::db::Transaction> own;
        kit::db::Transaction& tr = c_.work ? *c_.work : own.emplace(*c_.db, kit::db::EndAction::Rollback);
        tAmbiente.setRows(
            userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user, QStringLiteral("COD1"), QStringLiteral("COD1, NOME")));
        // Sorting by AMBIENTE and then COD1 keeps the items of a room together and in COD1 order.
        // The column list must include each field that the room filter and QRSubDetail1BeforePrint
        // read.
        tMovitemp.setRows(userRows(tr, QStringLiteral("X_MOVITEMP2"), c_.user, QStringLiteral("AMBIENTE, COD1"),
                                   QStringLiteral("AMBIENTE, UM, QTDE, QTDE_M2, TOTAL_VISTA, HIST_MOD3, COD_PRODUTO")));
    }
    roomTotal_ = Money();
    // 5-6.
    QRSubDetail1->height = c_.CheckBox1 ? 40 : 16;
    cUnid->font = reportFont(c_.on(17) ? 10 : 8);
    // 7. "Valores": no money sums.
    for (Label* l : {cpSubAmbiente, vlSubAmbiente, cpSubTotal, vlSubTotal, cpTotal, vlTotal, cpDesconto, vlDesconto,
                     cpIpi, vlIpi, cpColocacao, vlColocacao})
        l->enabled = !c_.CheckBox30;
    lnTotal->enabled = !c_.CheckBox30;
    // The company's logo, once.
    if (QRImage1->picture.isNull()) {
        // Tested against the picture already loaded, so a second print does not decode the image
        // again. An empty LOGO leaves the image without a picture.
        const QByteArray logo = c_.empresa.value(QStringLiteral("LOGO")).toByteArray();
        if (!logo.isEmpty())
            QRImage1->loadData(logo);
    }
    lbRodape1->caption = col(c_.empresa, "ENDERECO") + QStringLiteral(", ") + col(c_.empresa, "NLOCAL") +
                         QStringLiteral(" - ") + col(c_.empresa, "BAIRRO") + QStringLiteral(" - ") +
                         col(c_.empresa, "CIDADE") + u'-' + col(c_.empresa, "ESTADO") + QStringLiteral(" - CEP: ") +
                         col(c_.empresa, "CEP");
    lbRodape2->caption = col(c_.empresa, "SITE");
    lbPabx->caption = QStringLiteral("PABX: ") + col(c_.empresa, "TELEFONE");
}

// The validity is the document's date plus DIAS_ENTREGA calendar days: a document of the 5th with
// 10 days is valid until the 15th. A fraction in the parameter is cut off, so 10.9 counts as 10.
// Without a valid date both date labels are blank.
void TF_Impedido_cvl::QRBand1BeforePrint(Band&, bool&)
{
    lbTipo->caption = c_.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbTipo->enabled = !c_.CheckBox23;  // the number stays
    lbCodigo->caption = c_.Edit1;
    const QDate date = c_.header.value(QStringLiteral("DATA")).toDate();
    const int days = int(SalesPrintContext::number(c_.param, QStringLiteral("DIAS_ENTREGA")));
    lbValidade->caption = date.isValid() ? date.addDays(days).toString(u"dd/MM/yyyy") : QString();
    lbData->caption = date.isValid() ? date.toString(u"dd/MM/yyyy") : QString();
}

// The CEP stands for a complete register entry. A CEP key absent from the map also counts as null,
// because QVariantMap then returns an invalid value.
void TF_Impedido_cvl::QRBand3BeforePrint(Band&, bool& print)
{
    // 1. No architect chosen, or one the register knows without CEP: none.
    if (c_.DBLookupComboBox2.isEmpty() || c_.arquiteto.value(QStringLiteral("CEP")).isNull()) {
        print = false;
        return;
    }
    const QVariantMap& a = c_.arquiteto;
    lbArquiteto->caption = col(a, "DESCRICAO");
    lbArqEndereco->caption = col(a, "ENDERECO");
    lbArqBairro->caption = col(a, "BAIRRO");
    lbArqCidade->caption = col(a, "CIDADE") + spaces(3) + col(a, "UF") + spaces(9) + col(a, "CEP");
    lbArqTelefones->caption = QStringLiteral("Telefones:  ") + col(a, "TELEFONE") + spaces(5) + col(a, "CELULAR");
}

// A client with the CPF kCpfAvulso is named by what the form holds in Edit2; for others the
// register's name is used. The site and city come from the form in both cases, the phones from the
// client's record.
void TF_Impedido_cvl::ChildBand1BeforePrint(Band&, bool&)
{
    const QVariantMap& c = c_.cliente;
    lbCliente->caption =
        QStringLiteral("Cliente:  ") + (col(c, "CLI_CPF") == kCpfAvulso ? c_.Edit2 : col(c, "CLI_NOME"));
    lbLocal->caption = siteLine(c_);
    lbCidade->caption = c_.Edit12 + QStringLiteral(" - ") + c_.Edit13;
    lbTelefones->caption = col(c, "CLI_TELEFONE") + spaces(3) + col(c, "CLI_CELULAR") + spaces(3) + col(c, "CLI_FAX");
}

void TF_Impedido_cvl::QRBand4BeforePrint(Band&, bool&)
{
    // Must happen before the room's items print. Without it, rooms of 100 and 50 would show
    // subtotals of 100 and 150.
    roomTotal_ = Money();
    lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
}

// Fills one item line and adds its total to the room's sum. The unit price is not read from the
// row but worked out from the total: 4 pieces (UM "UN") for 200 give 50, and 2.5 metres for 500
// give 200.
void TF_Impedido_cvl::QRSubDetail1BeforePrint(Band&, bool&)
{
    const QString um = tMovitemp.value(QStringLiteral("UM")).toString();
    // Pieces by their count, everything else by its square (or linear) metres.
    const double quantity =
        tMovitemp.value(um == QLatin1String("UN") ? QStringLiteral("QTDE") : QStringLiteral("QTDE_M2")).toDouble();
    // The total stays a Money for the caption and the running sum, and becomes a double only for
    // the division.
    const Money total = Money::fromVariant(tMovitemp.value(QStringLiteral("TOTAL_VISTA")));
    cUnid->caption = um;
    cQuant->caption = fmt(kMaskQuantity, quantity);
    cUnit->caption = quotient(kMaskQuantity, total.toDouble(), quantity);
    cTotal->caption = kit::text::formatFloat(kMaskTotal, total);
    // The extra line of three spaces leaves a gap under the description, before the next item.
    cDescricao->setText(memoText(tMovitemp.value(QStringLiteral("HIST_MOD3"))) + QStringLiteral("\n   "));
    // Adding here ties the subtotal to the printing: this handler has to run exactly once per
    // item, or the room's sum is off.
    roomTotal_ += total;
}

void TF_Impedido_cvl::QRSubDetail2BeforePrint(Band&, bool&)
{
    vlSubAmbiente->caption = kit::text::formatFloat(kMaskTotal, roomTotal_);
}

// The totals are the form's own figures, not a sum of the room subtotals printed above.
void TF_Impedido_cvl::QRBand5BeforePrint(Band&, bool&)
{
    vlSubTotal->caption = fmt(kMaskTotal, c_.RealEdit10);
    vlDesconto->caption = fmt(kMaskTotal, c_.RealEdit13);
    vlTotal->caption = fmt(kMaskTotal, c_.RealEdit11);
    // CheckBox30 is tested again because these assignments replace the state QuickRep1BeforePrint
    // gave the labels; without it a hidden discount would reappear. The discount shows only when
    // above zero.
    cpDesconto->enabled = vlDesconto->enabled = c_.RealEdit13 > 0 && !c_.CheckBox30;
    vlIpi->caption = fmt(kMaskTotal, c_.RealEdit23);
    // Here the test is for non-zero, so a negative amount is printed too, unlike a negative
    // discount. The rows have fixed places, so a hidden one leaves a gap.
    cpIpi->enabled = vlIpi->enabled = c_.RealEdit23 != 0 && !c_.CheckBox30;
    vlColocacao->caption = fmt(kMaskTotal, c_.RealEdit26);
    cpColocacao->enabled = vlColocacao->enabled = c_.RealEdit26 != 0 && !c_.CheckBox30;
    QrTxt->lines = conditionsText(c_);
}

}  // namespace printing::layouts
