/*
 * Lays out and fills a printed sheet that carries one long block of rules between a page header
 * with the document's data and a closing band with signature lines. The constructor builds the
 * bands and connects the handlers. At report start QuickRep1BeforePrint joins the text, stores it
 * as the single row of memoRow_ and sizes the text band to its font; QRBand1BeforePrint then moves
 * that row into the memo. QRBand3BeforePrint writes the captions of the title band and also those
 * of the page header and the signature band, which have no handler of their own.
 */
#include "printing/layouts/U_Normas.h"

#include "kit/report/Fonts.h"
#include "kit/report/Units.h"

#include <QFile>

namespace printing {

using namespace kit::report;

namespace {

// Passed to QRectF as it stands, without mm(), although the memo's left edge beside it is in
// millimetres. It fixes where the rules wrap, and so how many lines and pages they take.
constexpr double kMemoWidth = 703;  // report pixels

}  // namespace

// Returns the rules as one string with line breaks between the points. The last point ends without
// a break: the order's own rules are appended straight behind it, and need a leading break of
// their own to begin on a new line.
QString defaultOrderRules()
{
    return QStringLiteral(
        "Normas para execução do pedido\n"
        "\n"
        "1 - As quantidades calculadas a partir das medidas dos projetos poderão sofrer variações; havendo "
        "diferença, serão aplicados os preços unitários dos produtos e serviços da empresa.\n"
        "2 - O prazo de entrega começa a ser contado a partir do momento em que:\n"
        "2.1 - O cliente tiver definido todos os detalhes de acabamento;\n"
        "2.2 - O cliente tiver entregue na empresa os itens indispensáveis à execução, tais como cubas e "
        "torneiras;\n"
        "2.3 - O cliente tiver liberado a obra para a medição;\n"
        "2.4 - A empresa não se responsabiliza por quebras, nivelamento de alvenaria ou retirada de peças já "
        "instaladas, serviços que serão cobrados à parte;\n"
        "2.5 - Cubas e lavatórios sob móveis planejados somente serão medidos depois da instalação desses "
        "móveis.\n"
        "4 - Quando a colocação não for contratada com a empresa, esta não executará na obra cortes, furos, "
        "vedações ou ajustes de qualquer natureza.\n"
        "5 - O rebaixamento de peças, quando a estrutura não permitir a espessura total do material, será "
        "cobrado à parte.\n"
        "6 - O cliente deverá apresentar os projetos com a indicação das tubulações de água, dos conduítes "
        "elétricos, das vigas e dos pilares.\n"
        "7 - Após a colocação, o cliente passa a ser responsável pelas peças (riscos, manchas de tinta, "
        "abrasivos, manchas de ferrugem e quebras).\n"
        "8 - Os materiais básicos de construção (areia, cimento, parafusos) serão fornecidos pelo cliente; "
        "outros itens (suportes de ferro, impermeabilizantes, argamassa, massa plástica) poderão ser vendidos "
        "pela empresa.\n"
        "9 - Na entrega, o cliente deverá conferir o material e assinar o romaneio de entrega, passando a ser "
        "responsável por ele a partir de então.\n"
        "10 - O cliente deverá indicar a pessoa que receberá o material; não o fazendo, valerá a assinatura de "
        "quem o receber na obra.\n"
        "11 - A garantia dos produtos e serviços segue o Código de Defesa do Consumidor, Art. 26.\n"
        "12 - Mármores e granitos são produtos naturais, sujeitos a veios e a variações de tonalidade.");
}

// Keeps a reference to ctx, which the handlers read while the report prints, so the context must
// outlive this object. Sizes inside mm() are millimetres; bare band heights such as 80 and 14 are
// report pixels.
TF_Normas::TF_Normas(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Normas para execução do pedido");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;

    QRBand4 = addBand(BandKind::PageHeader, mm(21), QStringLiteral("QRBand4"));
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QRImage1 = QRBand4->add<Image>(QRectF(mm(0), mm(0.5), mm(120), mm(20)));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = true;
    lbEmpresa = QRBand4->addLabel(QRectF(mm(1), mm(7), mm(125), mm(6)), {}, reportFont(12, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    lbTipo = QRBand4->addLabel(QRectF(mm(140), mm(1), mm(50), mm(5)), {}, reportFont(10, true));
    lbTipo->name = QStringLiteral("lbTipo");
    lbNumero = QRBand4->addLabel(QRectF(mm(140), mm(6), mm(50), mm(4)), {}, reportFont(9, true));
    lbNumero->name = QStringLiteral("lbNumero");
    QRBand4->addLabel(QRectF(mm(140), mm(10.5), mm(11), mm(4)), QStringLiteral("Data"), reportFont(8));
    lbData = QRBand4->addLabel(QRectF(mm(152), mm(10.5), mm(20), mm(4)), {}, reportFont(8));
    lbData->name = QStringLiteral("lbData");
    QRBand4->addLabel(QRectF(mm(140), mm(15), mm(11), mm(4)), QStringLiteral("Dt.Imp."), reportFont(8));
    QRBand4->add<SysData>(QRectF(mm(152), mm(15), mm(18), mm(4)), SysData::Kind::Date)->font = reportFont(8);
    QRBand4->addLabel(QRectF(mm(172), mm(15), mm(8), mm(4)), QStringLiteral("Pag.:"), reportFont(8));
    QRBand4->add<SysData>(QRectF(mm(181), mm(15), mm(9), mm(4)), SysData::Kind::PageNumber)->font = reportFont(8);

    QRBand3 = addBand(BandKind::Title, 80, QStringLiteral("QRBand3"));
    QRBand3->frame.bottom = true;
    // Places a caption and its value side by side: the caption fills the gap from x to valueX, so
    // the value starts where the caption's cell ends. For the mobile number, x 85 and valueX 99
    // give a caption 14 mm wide and a value from 99 to 139 mm. The caption is named after the
    // value plus "Cap", which lets it be found again later.
    auto field = [&](double x, double y, const QString& text, double valueX, double valueW, const QString& name) {
        Label* cap = QRBand3->addLabel(QRectF(mm(x), mm(y), mm(valueX - x), mm(4.5)), text, reportFont(9, true));
        cap->name = name + QStringLiteral("Cap");
        Label* v = QRBand3->addLabel(QRectF(mm(valueX), mm(y), mm(valueW), mm(4.5)), {}, reportFont(9));
        v->name = name;
        // A value read from the record stops at its cell, short of the caption beside it.
        v->overflow = TextControl::Overflow::Cut;
        return v;
    };
    lbCliente = field(1, 1, QStringLiteral("Nome do Cliente:"), 33, 150, QStringLiteral("lbCliente"));
    lbTelefone = field(1, 5.5, QStringLiteral("Telefone............:"), 33, 45, QStringLiteral("lbTelefone"));
    lbCelular = field(85, 5.5, QStringLiteral("Celular:"), 99, 40, QStringLiteral("lbCelular"));
    lbEndereco = field(1, 10, QStringLiteral("Endereço...........:"), 33, 155, QStringLiteral("lbEndereco"));
    lbProfissional = field(1, 15, QStringLiteral("Profissional"), 33, 150, QStringLiteral("lbProfissional"));
    // field() hands back the value label alone, so the caption is fetched by its name. The cast is
    // unchecked: the name here has to stay the one given to field() plus "Cap".
    lbProfissionalCap = static_cast<Label*>(QRBand3->control(QStringLiteral("lbProfissionalCap")));
    QRBand3->onBeforePrint(this, &TF_Normas::QRBand3BeforePrint);

    // The band is tied to memoRow_ now, while its row is set at report start. The height of 14 and
    // the memo's 12 hold until QuickRep1BeforePrint replaces them with values from the font in
    // use.
    QRBand1 = setDetail(&memoRow_, 14, QStringLiteral("QRBand1"));
    QRMemo1 = QRBand1->add<Memo>(QRectF(mm(2), 1, kMemoWidth, 12));
    QRMemo1->name = QStringLiteral("QRMemo1");
    QRMemo1->font = reportFont(8);
    QRMemo1->wordWrap = true;
    QRMemo1->autoStretch = true;
    QRBand1->onBeforePrint(this, &TF_Normas::QRBand1BeforePrint);

    QRBand2 = addBand(BandKind::Summary, mm(32), QStringLiteral("QRBand2"));
    QRBand2->addLabel(QRectF(mm(2), mm(5), mm(60), mm(4.5)), QStringLiteral("Data:  _____/_____/_________"),
                      reportFont(9));
    // The two rules and the labels below share their left edges and widths, 2 and 105 mm with 80
    // mm each, so the centred names fall under the middle of their lines. Move a rule and its
    // labels together.
    QRBand2->addLine(QRectF(mm(2), mm(20), mm(80), 0));
    QRBand2->addLine(QRectF(mm(105), mm(20), mm(80), 0));
    lbAssCliente = QRBand2->addLabel(QRectF(mm(2), mm(21), mm(80), mm(4.5)), {}, reportFont(9));
    lbAssCliente->name = QStringLiteral("lbAssCliente");
    lbAssCliente->alignment = Qt::AlignHCenter;
    lbAssCliente->overflow = TextControl::Overflow::Cut;  // a long name stops at its signature line
    lbAssVendedor = QRBand2->addLabel(QRectF(mm(105), mm(21), mm(80), mm(4.5)), {}, reportFont(9));
    lbAssVendedor->name = QStringLiteral("lbAssVendedor");
    lbAssVendedor->alignment = Qt::AlignHCenter;
    lbAssVendedor->overflow = TextControl::Overflow::Cut;  // a long name stops at its signature line
    lbAssCnpj = QRBand2->addLabel(QRectF(mm(105), mm(25.5), mm(80), mm(4.5)), {}, reportFont(9));
    lbAssCnpj->name = QStringLiteral("lbAssCnpj");
    lbAssCnpj->alignment = Qt::AlignHCenter;
    lbAssCnpj->overflow = TextControl::Overflow::Cut;  // a long name stops at its signature line

    onBeforePrint(this, &TF_Normas::QuickRep1BeforePrint);
}

// The order matters inside: the memo's font is chosen first, because the line height taken from
// its metrics sets the size of the band.
void TF_Normas::QuickRep1BeforePrint()
{
    // The shop's rules, or the sheet's own, and right after them, with
    // nothing between, the rules typed for this order.
    const QString normas = SheetContext::text(ctx_.faces.texts, "NORMAS");
    const QString text =
        (normas.isEmpty() ? defaultOrderRules() : normas) + SheetContext::text(ctx_.faces.header, "SERVICO");
    QRMemo1->font = reportFont(ctx_.controle1(62) ? 10 : 8);
    // One row is set even when the text is empty, so the band has a row either way. The key must
    // match the one QRBand1BeforePrint reads.
    memoRow_.setRows({{{QStringLiteral("TEXTO"), text}}});
    // One line high as drawn, a pixel under the top of its band so that the
    // first line of a page stands clear of the rule of the band above it; the
    // memo grows with its lines and the band goes on over the next pages.
    FontMetricsCache metrics;
    const QFontMetricsF& fm = metrics.of(QRMemo1->font);
    // Ascent plus descent, without the font's extra line spacing. With an ascent of 11 and a
    // descent of 3 the line is 14 high, the memo runs from 1 to 15 and the band is 15 high.
    const double lineHeight = fm.ascent() + fm.descent();
    QRBand1->height = lineHeight + 1;
    QRMemo1->rect = QRectF(QRMemo1->rect.left(), 1, QRMemo1->rect.width(), lineHeight);

    // With this switch on, the professional's caption and value are left out. They form the last
    // line of the title band, so lowering it from 80 to 61 removes their strip without moving the
    // lines above.
    if (ctx_.controle1(69)) {
        lbProfissionalCap->enabled = lbProfissional->enabled = false;
        QRBand3->height = 61;
    }
    if (QFile::exists(reportLogoPath()))
        QRImage1->loadFile(reportLogoPath());
}

// Fills labels of three bands: the page header, this title band and the signature band. The print
// flag is left alone, so the handler has no say in whether the band appears.
void TF_Normas::QRBand3BeforePrint(Band&, bool&)
{
    const QVariantMap& company = ctx_.session.company;
    lbEmpresa->caption = SheetContext::text(company, ctx_.controle1(50) ? "NOME1" : "NOME");
    const SalesFaces& f = ctx_.faces;
    lbTipo->caption = f.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Num.: ") + f.numero;
    lbData->caption = f.data;
    lbCliente->caption = f.cliente;
    lbTelefone->caption = SheetContext::text(f.client, "CLI_TELEFONE");
    lbCelular->caption = SheetContext::text(f.client, "CLI_CELULAR");
    // The separators are fixed text. "Rua A", "10", "Santos" and "SP" give "Rua A, 10 -
    // Santos-SP"; with no number the comma and the dash stay in place.
    lbEndereco->caption = SheetContext::text(f.client, "CLI_ENDERECO") + QStringLiteral(", ") +
                          SheetContext::text(f.client, "CLI_NUM") + QStringLiteral(" - ") +
                          SheetContext::text(f.client, "CLI_CIDADE") + u'-' + SheetContext::text(f.client, "CLI_UF");
    lbProfissional->caption = f.arquiteto;

    lbAssCliente->caption = f.cliente;
    // The seller signs for the shop, unless the company's own name is wanted.
    if (ctx_.controle1(34)) {
        lbAssVendedor->caption = SheetContext::text(company, "NOME");
        lbAssCnpj->caption = QStringLiteral("CNPJ: ") + SheetContext::text(company, "CNPJ");
    } else {
        // The seller on screen: a new document's, or one changed and not yet
        // saved, signs as he will be stored; the stored one where none is shown.
        lbAssVendedor->caption = f.vendedor.isEmpty() ? SheetContext::text(f.header, "VENDEDOR") : f.vendedor;
        // The label keeps its caption between passes, so it is emptied here: the tax number
        // belongs under the company's name alone.
        lbAssCnpj->caption.clear();
    }
}

void TF_Normas::QRBand1BeforePrint(Band&, bool&)
{
    QRMemo1->setText(memoRow_.value(QStringLiteral("TEXTO")).toString());
}

}  // namespace printing
