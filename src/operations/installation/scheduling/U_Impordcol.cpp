/*
 * Builds the printed installation order from one InstallationOrderData. The constructor lays out
 * every band once: order, client and company texts are fixed there, while the labels that change
 * per item are kept as members. The detail band walks rows_, and detailBeforePrint refills those
 * labels from the current row before each block is printed. The two dates in the title come from
 * the first item, not from the order.
 */
#include "operations/installation/scheduling/U_Impordcol.h"

#include "operations/common/JobSite.h"
#include "operations/common/PrintedDescription.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

#include <algorithm>

namespace operations::installation {

using namespace kit::report;

namespace {

const QString kImpordcolMask = QStringLiteral("########,0.000");

// toDate also accepts a date with a time, so a timestamp column prints as its day alone.
QString dateText(const QVariant& v)
{
    return kit::text::formatDate(v.toDate());
}

}  // namespace

// rows_ is built from data_.items, not from the parameter, which has already been moved from.
// Members are initialised in the order of their declaration, so data_ must stay declared before
// rows_.
TF_Impordcol::TF_Impordcol(InstallationOrderData data) : data_(std::move(data)), rows_(data_.items)
{
    page = PageSetup::a4();
    title = QStringLiteral("Ordem de Colocação");
    // These readers turn a missing key into an empty string, so a field that was not loaded leaves
    // its caption standing with nothing after it.
    auto o = [this](const char* f) { return data_.order.value(QLatin1String(f)).toString(); };
    auto c = [this](const char* f) { return data_.client.value(QLatin1String(f)).toString(); };
    // An order without items gets an empty map here instead of a call to first() on an empty list,
    // which Qt does not allow.
    const QVariantMap first = data_.items.isEmpty() ? QVariantMap() : data_.items.first();

    Band* head = addBand(BandKind::PageHeader, mm(26), QStringLiteral("QRBand1"));
    Image* logo = head->add<Image>(QRectF(0, 0, mm(60), mm(24)));
    logo->loadData(data_.company.value(QStringLiteral("LOGO")).toByteArray());
    Label* pedido = head->addLabel(QRectF(mm(70), mm(2), mm(110), mm(7)), QStringLiteral("Pedido: ") + o("CODIGO"),
                                   reportFont(14, true));
    pedido->name = QStringLiteral("QRLabelPedido");
    head->addLabel(QRectF(mm(70), mm(11), mm(110), mm(5)), QStringLiteral("Vendedor: ") + o("VENDEDOR"));
    head->addLabel(QRectF(mm(70), mm(17), mm(110), mm(5)), QStringLiteral("Medidor: ") + o("MEDIDOR"));

    Band* titleBand = addBand(BandKind::Title, mm(44), QStringLiteral("QRBand2"));
    struct Line {
        double x, y;
        QString text;
    };
    // Positions are in mm. Captions that share a printed line must have exactly the same y,
    // because the loop below finds neighbours by comparing y for equality.
    const Line lines[] = {
        {0, 1, QStringLiteral("Nome do Cliente: ") + o("OBRA")},
        {0, 7, QStringLiteral("Endereço..........: ") + o("ENDERECO")},
        {0, 13, QStringLiteral("Bairro...............: ") + o("BAIRRO")},
        {95, 13, QStringLiteral("Cidade: ") + o("CIDADE")},
        {160, 13, QStringLiteral("UF: ") + o("UF")},
        {0, 19, QStringLiteral("CEP: ") + operations::jobSitePostcode(data_.order, data_.client)},
        {0, 25, QStringLiteral("Telefone............: ") + c("CLI_TELEFONE")},
        {80, 25, QStringLiteral("Celular: ") + c("CLI_CELULAR")},
        {140, 25, QStringLiteral("Fax: ") + c("CLI_FAX")},
        {0, 31, QStringLiteral("Compra: ") + dateText(first.value(QStringLiteral("DATA")))},
        {80, 31, QStringLiteral("Data da Entrega: ") + dateText(first.value(QStringLiteral("DTCOL")))},
    };
    // Each value stops before the next caption of its line, the last one at
    // the margin: a long city or phone never prints over its neighbour.
    for (const Line& l : lines) {
        // Starts at the 190 mm margin and shrinks to 1 mm before the nearest caption further right
        // on the same line. On the line at y 13, Bairro at 0 stops at 94 because Cidade starts at
        // 95, Cidade stops at 159 before UF at 160, and UF runs to 190.
        double right = 190;
        for (const Line& n : lines)
            if (n.y == l.y && n.x > l.x)
                right = std::min(right, n.x - 1);
        // The width is also capped at 95 mm, so a caption alone on its line, such as the client's
        // name, gets 95 and not 190.
        titleBand->addLabel(QRectF(mm(l.x), mm(l.y), mm(std::min(95.0, right - l.x)), mm(5)), l.text)->overflow =
            Label::Overflow::Cut;
    }
    titleBand->addLabel(QRectF(0, mm(38), mm(90), mm(5)), QStringLiteral("Descrição do Produto:"), reportFont(8, true));
    titleBand->addLabel(QRectF(mm(115), mm(38), mm(20), mm(5)), QStringLiteral("QTDE"), reportFont(8, true));
    titleBand->addLabel(QRectF(mm(137), mm(38), mm(20), mm(5)), QStringLiteral("Comp."), reportFont(8, true));
    titleBand->addLabel(QRectF(mm(165), mm(38), mm(20), mm(5)), QStringLiteral("Larg."), reportFont(8, true));

    Band* detail = setDetail(&rows_, mm(18), QStringLiteral("QRBand3"));
    // The item labels are created empty and kept, since the same objects serve every row. Their x
    // positions follow the headings of the title band above, so moving a column means changing
    // both.
    descricao_ = detail->addLabel(QRectF(0, mm(1), mm(112), mm(5)), {}, reportFont(8));
    descricao_->name = QStringLiteral("Descricao");
    descricao_->overflow = Label::Overflow::Cut;  // a long room and description stop before the quantity
    qtde_ = detail->addLabel(QRectF(mm(113), mm(1), mm(20), mm(5)), {}, reportFont(8));
    qtde_->name = QStringLiteral("Qtde");
    compCap_ = detail->addLabel(QRectF(mm(134), mm(1), mm(9), mm(5)), QStringLiteral("Comp."), reportFont(7));
    comp_ = detail->addLabel(QRectF(mm(143), mm(1), mm(16), mm(5)), {}, reportFont(8));
    comp_->name = QStringLiteral("Comp");
    x_ = detail->addLabel(QRectF(mm(160), mm(1), mm(3), mm(5)), QStringLiteral("X"), reportFont(8));
    largCap_ = detail->addLabel(QRectF(mm(164), mm(1), mm(9), mm(5)), QStringLiteral("Larg."), reportFont(7));
    larg_ = detail->addLabel(QRectF(mm(173), mm(1), mm(16), mm(5)), {}, reportFont(8));
    larg_->name = QStringLiteral("Larg");
    detail->addLabel(QRectF(0, mm(7), mm(20), mm(5)), QStringLiteral("Colocado:"), reportFont(8, true));
    const char* shares[] = {"25%", "50%", "75%", "100%"};
    // The four boxes start at 22, 42, 62 and 82 mm. Each caption begins 5 mm after its box and is
    // 12 mm wide, so the first ends at 39, clear of the box at 42.
    double x = 22;
    for (const char* s : shares) {
        detail->addFrame(QRectF(mm(x), mm(7), mm(4), mm(4)));
        detail->addLabel(QRectF(mm(x + 5), mm(7), mm(12), mm(5)), QLatin1String(s), reportFont(8));
        x += 20;
    }
    detail->addLabel(QRectF(0, mm(12.5), mm(190), mm(5)),
                     QStringLiteral("Qtde.: (           )    Colocador: _________________________________________"),
                     reportFont(8));
    detail->onBeforePrint(this, &TF_Impordcol::detailBeforePrint);

    Band* summary = addBand(BandKind::Summary, mm(34), QStringLiteral("QRBand4"));
    summary->addLabel(QRectF(0, mm(3), mm(60), mm(5)), QStringLiteral("Data:____/____/_______"));
    summary->addLabel(QRectF(mm(65), mm(3), mm(20), mm(5)), QStringLiteral("Nome:"));
    summary->addFrame(QRectF(mm(85), mm(1), mm(105), mm(12)));
    RichText* terms = summary->add<RichText>(QRectF(0, mm(15), mm(190), mm(12)));
    terms->name = QStringLiteral("QRRichText1");
    terms->autoStretch = true;
    terms->setRtf(data_.terms);
    // Blank terms disable the rich text altogether; the signature line above it does not depend on
    // them.
    terms->enabled = !data_.terms.trimmed().isEmpty();
    // The address has its own child band instead of a fixed place in the summary, because the
    // terms may stretch and would otherwise grow into it.
    Band* address = summary->addChild(mm(7));
    auto e = [this](const char* f) { return data_.company.value(QLatin1String(f)).toString(); };
    Label* line =
        address->addLabel(QRectF(0, mm(1), mm(190), mm(5)),
                          e("ENDERECO") + QStringLiteral(" - Fone: ") + e("TELEFONE") + QStringLiteral(" CEP: ") +
                              e("CEP") + QStringLiteral(" - ") + e("BAIRRO") + QStringLiteral(" - ") + e("CIDADE") +
                              QLatin1Char('-') + e("ESTADO") + QStringLiteral(" - ") + e("EMAIL"),
                          reportFont(7));
    line->name = QStringLiteral("QRLabelEndereco");
    line->overflow = Label::Overflow::Cut;  // a long address stops at the margin
}

// Runs before each item block, with rows_ on the item to print. The labels keep what the previous
// row left in them, so every path has to set caption, font and enabled again.
void TF_Impordcol::detailBeforePrint(Band&, bool&)
{
    const QString descricao = rows_.value(QStringLiteral("DESCRICAO")).toString();
    // A description recognised as a sub-line prints its own text in the smaller font and without
    // the room; any other is printed as room, dash and description.
    if (const std::optional<QString> sub = subLineDescription(descricao)) {
        descricao_->caption = *sub;
        descricao_->font = reportFont(7);
    } else {
        descricao_->caption = rows_.value(QStringLiteral("AMBIENTE")).toString() + QStringLiteral(" - ") + descricao;
        descricao_->font = reportFont(8);
    }
    qtde_->caption = kit::text::formatFloat(kImpordcolMask, rows_.value(QStringLiteral("QTDE")).toDouble());
    const double comp = rows_.value(QStringLiteral("COMPRIMENTO")).toDouble();
    comp_->caption = kit::text::formatFloat(kImpordcolMask, comp);
    larg_->caption = kit::text::formatFloat(kImpordcolMask, rows_.value(QStringLiteral("LARGURA")).toDouble());
    // The length alone decides whether the measures are shown. With COMPRIMENTO 0 both figures,
    // their captions and the X between them disappear, even if LARGURA has a value; the quantity
    // still prints.
    for (Label* l : {comp_, x_, larg_, compCap_, largCap_})
        l->enabled = comp != 0;
}

}  // namespace operations::installation
