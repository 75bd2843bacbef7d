/*
 * Prints the order, or the quotation, of the sales form as page header, client block, rooms with
 * their items, and a closing block with payment plan, totals, conditions and signatures. The
 * constructor places the controls once, and the handlers then only fill, move, recolour or switch
 * them. QuickRep1BeforePrint comes first in a pass: it applies the parameters and check boxes of
 * c_, reads the user's work rows once and hands rooms and items to their sources. For each room
 * the heading zeroes the running sums, the item rows add to them and the subtotal band prints
 * them, so those three handlers depend on that order. A control keeps its state from one row to
 * the next, which is why the handlers set so much of it again.
 */
#include "printing/layouts/U_Impevenda.h"

#include "printing/dispatch/PrintedLines.h"
#include "printing/layouts/LayoutSkeleton.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QDate>

namespace printing::layouts {

using namespace kit::report;

namespace {

// Right edge the bands are laid out against. The last item column (666 + 52) and the date column
// of the header (642 + 76) both end at 718, so a change here means moving those columns too.
constexpr double kOrderWidth = 718;
// The three masks differ only in how many optional digits stand before the comma; each prints two
// decimals and at least one digit before them.
const QString kMaskTotais = QStringLiteral("##########,0.00");
const QString kMaskDuas = QStringLiteral("#########,0.00");
const QString kMaskQtdeAmb = QStringLiteral("###########,0.00");
const QColor kNavy(0, 0, 128);
// What the item row reads of an item or a printed line (the printed line's
// text, HIST_MOD3, besides).
const QString kItemColumns =
    QStringLiteral("AMBIENTE, LINHA, QTDE, QTDE_M2, COMPRIMENTO, LARGURA, TOTAL_VISTA, DESCRICAO, DESCRICAO1, UM, UN");

// One font for the client block's captions, the column headings and the caption of the
// observations, so they change together. Only the RG caption asks for another size, 10 points.
QFont orderCapFont(double pt = 8)
{
    return reportFont(pt, true, true);
}

}  // namespace

// The context is moved into the base, so from here on it is read as c_. The build steps need no
// database: the work rows are read when the first pass starts.
TF_Impevenda::TF_Impevenda(SalesPrintContext context) : SalesLayout(std::move(context))
{
    title = QStringLiteral("Pedido");
    page = PageSetup::a4Small();
    // The rooms are the detail rows of this report, so a document without any room still has to
    // print its client block and closing block.
    printIfEmpty = true;
    buildHeader();
    buildTitle();
    buildRoomAndItems();
    buildClosingBlock();
    buildFooter();
    onBeforePrint(this, &TF_Impevenda::QuickRep1BeforePrint);
    onAfterPrint(this, &TF_Impevenda::QuickRep1AfterPrint);
}

// Three columns parted by rules at 470 and 598: company, document box, and date with page. The
// logo (2 to 56 down) and the company's name (18 to 42) take the same place on the left.
void TF_Impevenda::buildHeader()
{
    QRBand1 = addBand(BandKind::PageHeader, 75, QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    QRImage1 = QRBand1->add<Image>(QRectF(0, 2, 420, 54));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = true;
    lbEmpresa = label(QRBand1, QStringLiteral("lbEmpresa"), QRectF(4, 18, 420, 24), {}, reportFont(16, true));
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    lbSite = label(QRBand1, QStringLiteral("lbSite"), QRectF(4, 58, 420, 15), {}, reportFont(10));
    auto* v1 = QRBand1->add<Shape>(QRectF(470, 0, 1, 75), Shape::Kind::VertLine);
    (void)v1;
    QRBand1->add<Shape>(QRectF(598, 0, 1, 75), Shape::Kind::VertLine);
    lbDigitador = label(QRBand1, QStringLiteral("lbDigitador"), QRectF(474, 3, 122, 12), {}, reportFont(8));
    // A long typist's name stops at the column's rule, short of the date.
    lbDigitador->overflow = TextControl::Overflow::Cut;
    lbTipo = label(QRBand1, QStringLiteral("lbTipo"), QRectF(474, 17, 122, 15), {}, reportFont(10, true, true, true));
    lbNumero = label(QRBand1, QStringLiteral("lbNumero"), QRectF(474, 34, 122, 15), {}, reportFont(10, true, true));
    lbContrato = label(QRBand1, QStringLiteral("lbContrato"), QRectF(474, 54, 122, 12), {}, reportFont(8));
    label(QRBand1, {}, QRectF(602, 3, 30, 12), QStringLiteral("Data"), reportFont(8, true));
    lbData = label(QRBand1, QStringLiteral("lbData"), QRectF(642, 3, 76, 12), {}, reportFont(8));
    label(QRBand1, {}, QRectF(602, 20, 40, 12), QStringLiteral("Dt.Imp."), reportFont(8, true));
    QRBand1->add<SysData>(QRectF(642, 20, 76, 12), SysData::Kind::Date)->font = reportFont(8);
    label(QRBand1, {}, QRectF(602, 37, 30, 12), QStringLiteral("Hora:"), reportFont(8, true));
    QRBand1->add<SysData>(QRectF(642, 37, 76, 12), SysData::Kind::Time)->font = reportFont(8);
    label(QRBand1, {}, QRectF(602, 54, 30, 12), QStringLiteral("Pag.:"), reportFont(8, true));
    QRBand1->add<SysData>(QRectF(642, 54, 40, 12), SysData::Kind::PageNumber)->font = reportFont(8);
    QRBand1->onBeforePrint(this, &TF_Impevenda::QRBand1BeforePrint);
}

// Three stacked blocks: the client's rows, the works' rows from 85 and the architect's from 123.
// The controls of the last two are also gathered in obra_ and arquiteto_, so QuickRep1BeforePrint
// can switch off a whole block without naming its parts.
void TF_Impevenda::buildTitle()
{
    QRBand3 = addBand(BandKind::Title, 159, QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    auto cap = [this](double x, double y, const QString& t, double pt = 8) {
        return QRBand3->addLabel(QRectF(x, y, 90, 13), t, orderCapFont(pt));
    };
    // With autoSize off a cell keeps the width given here whatever its text. The right-aligned
    // profile needs that, and so does the client's name, whose width is set again at the start of
    // a pass.
    auto val = [this, &v](const char* n, double x, double y, double w) {
        Label* l = label(QRBand3, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, v);
        l->autoSize = false;
        return l;
    };
    cap(0, 3, QStringLiteral("Cliente.....:"));
    lbCliente = val("lbCliente", 60, 3, 509);
    lbMarketing = val("lbMarketing", 440, 3, 248);
    lbPerfil = val("lbPerfil", 518, 3, 200);
    lbPerfil->alignment = Qt::AlignRight;
    cap(0, 19, QStringLiteral("Endereço.:"));
    lbEndereco = val("lbEndereco", 60, 19, 650);
    cap(0, 35, QStringLiteral("Bairro......:"));
    lbBairro = val("lbBairro", 60, 35, 200);
    cap(268, 35, QStringLiteral("Cidade:"));
    lbCidade = val("lbCidade", 308, 35, 180);
    cap(498, 35, QStringLiteral("CEP:"));
    lbCep = val("lbCep", 524, 35, 80);
    cap(612, 35, QStringLiteral("UF:"));
    lbUf = val("lbUf", 632, 35, 40);
    cap(0, 51, QStringLiteral("CPF/CNPJ:"));
    lbCpf = val("lbCpf", 60, 51, 200);
    cap(268, 51, QStringLiteral("RG/Inscrição:"), 10);
    lbRg = val("lbRg", 358, 51, 200);
    cap(0, 67, QStringLiteral("Telefone..:"));
    lbTelefone = val("lbTelefone", 60, 67, 200);
    cap(268, 67, QStringLiteral("Celular:"));
    lbCelular = val("lbCelular", 308, 67, 180);
    cap(498, 67, QStringLiteral("Email:"));
    lbEmail = val("lbEmail", 532, 67, 186);

    lnObra = QRBand3->addLine(QRectF(0, 85, kOrderWidth, 1));
    // Starts the list with the block's own rule, so the line goes away together with the rows
    // under it. obraCap and obraVal add the rest as they place it.
    obra_ = {lnObra};
    auto obraCap = [&](double x, double y, const QString& t) { obra_.push_back(cap(x, y, t)); };
    auto obraVal = [&](const char* n, double x, double y, double w) {
        Label* l = val(n, x, y, w);
        obra_.push_back(l);
        return l;
    };
    obraCap(0, 89, QStringLiteral("Nome da Obra...:"));
    lbObra = obraVal("lbObra", 88, 89, 250);
    obraCap(345, 89, QStringLiteral("End.:"));
    lbObraEnd = obraVal("lbObraEnd", 372, 89, 346);
    obraCap(0, 105, QStringLiteral("Bairro...............:"));
    lbObraBairro = obraVal("lbObraBairro", 88, 105, 170);
    obraCap(268, 105, QStringLiteral("Cidade:"));
    lbObraCidade = obraVal("lbObraCidade", 308, 105, 150);
    obraCap(466, 105, QStringLiteral("CEP:"));
    lbObraCep = obraVal("lbObraCep", 492, 105, 70);
    obraCap(566, 105, QStringLiteral("UF:"));
    lbObraUf = obraVal("lbObraUf", 586, 105, 28);
    capArqFone = cap(612, 105, QStringLiteral("Fone:"));
    lbArqFone = val("lbArqFone", 642, 105, 76);
    // The architect's phone stands in the works' last row, so it belongs to obra_ and not to
    // arquiteto_. Hiding the architect alone must therefore switch off this pair by name, as
    // QuickRep1BeforePrint does.
    obra_.push_back(capArqFone);
    obra_.push_back(lbArqFone);

    lnArquiteto = QRBand3->addLine(QRectF(0, 123, kOrderWidth, 1));
    arquiteto_ = {lnArquiteto};
    auto arqCap = [&](double x, double y, const QString& t) { arquiteto_.push_back(cap(x, y, t)); };
    auto arqVal = [&](const char* n, double x, double y, double w) {
        Label* l = val(n, x, y, w);
        arquiteto_.push_back(l);
        return l;
    };
    arqCap(0, 129, QStringLiteral("Arquiteto:"));
    lbArquiteto = arqVal("lbArquiteto", 55, 129, 255);
    arqCap(320, 129, QStringLiteral("Celular:"));
    lbArqCelular = arqVal("lbArqCelular", 362, 129, 130);
    arqCap(500, 129, QStringLiteral("E-mail:"));
    lbArqEmail = arqVal("lbArqEmail", 540, 129, 178);
    // The closing rule lies 2 above the band's bottom, 157 of 159; setTitleHeight keeps that
    // distance when the band shrinks.
    lnFim = QRBand3->addLine(QRectF(0, 157, kOrderWidth, 1));
    QRBand3->onBeforePrint(this, &TF_Impevenda::QRBand3BeforePrint);
}

// Rooms are the detail, and under each come its items and then the subtotal band. The room's
// heading carries the column headings, so they repeat for every room.
void TF_Impevenda::buildRoomAndItems()
{
    QRBand4 = setDetail(&tAmbiente, 44, QStringLiteral("QRBand4"));
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 3, 500, 18), {}, reportFont(12, true, false, true));
    mmTexto = QRBand4->add<Memo>(QRectF(0, 24, kOrderWidth, 14));
    mmTexto->name = QStringLiteral("mmTexto");
    mmTexto->font = reportFont(8);
    mmTexto->wordWrap = true;
    mmTexto->autoStretch = true;
    // The headings are placed under it by its lines (showRoomText).
    mmTexto->pushesBelow = false;
    // The 26 is only a first position: QRBand4BeforePrint moves the headings to suit the length of
    // the room's text.
    auto hd = [this](const char* n, double x, double w, const QString& t, bool right = false) {
        Label* l = label(QRBand4, QString::fromLatin1(n), QRectF(x, 26, w, 13), t, orderCapFont());
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    // A heading shares left edge and width with its cell in the item row (hdM2 and lbM2 are both
    // at 425, 50 wide), so the two have to be moved together or the column no longer lines up.
    hdQtde = hd("hdQtde", 0, 45, QStringLiteral("Qtde.:"), true);
    hdDescricao = hd("hdDescricao", 50, 100, QStringLiteral("Descrição:"));
    hdModelo = hd("hdModelo", 372, 50, QStringLiteral("Modelo:"));
    hdM2 = hd("hdM2", 425, 50, QStringLiteral("M2"), true);
    hdComp = hd("hdComp", 478, 45, QStringLiteral("Comp.:"), true);
    hdLarg = hd("hdLarg", 535, 45, QStringLiteral("Larg.:"), true);
    hdUnd = hd("hdUnd", 584, 28, QStringLiteral("Und.:"));
    hdVlUnit = hd("hdVlUnit", 612, 52, QStringLiteral("Vlr.Unit."), true);
    hdVlTotal = hd("hdVlTotal", 666, 52, QStringLiteral("Vl. Total"), true);
    QRBand4->onBeforePrint(this, &TF_Impevenda::QRBand4BeforePrint);

    // Items join their room by name, compared as text, and the current room is looked up at each
    // call. Room names must differ within a user's rows, because two rooms of one name would each
    // list the items of both.
    tMovitemp.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    QRSubDetail1 = addSubDetail(&tMovitemp, 20, QStringLiteral("QRSubDetail1")).detail;
    const QFont f = reportFont(8);
    auto cell = [this, &f](const char* n, double x, double w, bool right = true) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, 3, w, 13), {}, f);
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    lbQtde = cell("lbQtde", 0, 45);
    // Ends at 369, 3 short of the picture's column. It wraps and stretches, so a long description
    // grows downwards instead of running into the next column.
    lbDescricao = QRSubDetail1->add<Memo>(QRectF(50, 3, 319, 13));
    lbDescricao->name = QStringLiteral("lbDescricao");
    lbDescricao->font = f;
    lbDescricao->wordWrap = true;
    lbDescricao->autoStretch = true;
    // With its top at 1 and 38 high it ends at 39, which fits the 40 high row that CheckBox1 asks
    // for. In the 20 high row the picture is switched off.
    imgModelo = QRSubDetail1->add<Image>(QRectF(372, 1, 50, 38));
    imgModelo->name = QStringLiteral("imgModelo");
    lbM2 = cell("lbM2", 425, 50);
    lbComp = cell("lbComp", 478, 45);
    // The X fills the gap between length, which ends at 523, and width, which starts at 535. It
    // means nothing without them, so setMeasures switches the three as one.
    lbX = cell("lbX", 525, 8, false);
    lbX->caption = QStringLiteral("X");
    lbLarg = cell("lbLarg", 535, 45);
    lbUnd = cell("lbUnd", 584, 28, false);
    lbVlUnit = cell("lbVlUnit", 612, 52);
    lbVlTotal = cell("lbVlTotal", 666, 52);
    QRSubDetail1->onBeforePrint(this, &TF_Impevenda::QRSubDetail1BeforePrint);

    // This band has no row source of its own. It prints what the room's heading and items have
    // summed in the members, so it must stay after QRSubDetail1.
    QRSubDetail2 = addSubDetail(nullptr, 26, QStringLiteral("QRSubDetail2")).detail;
    const QFont q = reportFont(8, true, false, true);
    // The first cell is wider, 132 against 118, because its quantity carries the unit M2 behind
    // it. The four cells then stand 8 apart and the last ends at 510, 2 before the subtotal's
    // caption.
    lbQtdeMat = label(QRSubDetail2, QStringLiteral("lbQtdeMat"), QRectF(0, 6, 132, 13), {}, q);
    lbQtdePrv = label(QRSubDetail2, QStringLiteral("lbQtdePrv"), QRectF(140, 6, 118, 13), {}, q);
    lbQtdeSer = label(QRSubDetail2, QStringLiteral("lbQtdeSer"), QRectF(266, 6, 118, 13), {}, q);
    lbQtdeMob = label(QRSubDetail2, QStringLiteral("lbQtdeMob"), QRectF(392, 6, 118, 13), {}, q);
    // Each room quantity is read whole: a long one prints smaller in its cell.
    for (Label* l : {lbQtdeMat, lbQtdePrv, lbQtdeSer, lbQtdeMob})
        l->overflow = TextControl::Overflow::Shrink;
    QRSubDetail2->addLine(QRectF(598, 2, 120, 1));
    lbSubTotalCap = label(QRSubDetail2, QStringLiteral("lbSubTotalCap"), QRectF(512, 6, 84, 13),
                          QStringLiteral("Sub Total..........:"), reportFont(8, true));
    lbSubTotal = label(QRSubDetail2, QStringLiteral("lbSubTotal"), QRectF(598, 6, 120, 13), {}, reportFont(8, true));
    lbSubTotal->alignment = Qt::AlignRight;
    QRSubDetail2->addLine(QRectF(598, 22, 120, 1));
    QRSubDetail2->onBeforePrint(this, &TF_Impevenda::QRSubDetail2BeforePrint);
}

// The top holds three boxes side by side: payment up to 298, delivery forecast from 304 and totals
// from 500. Under them come the conditions, the observations and the two signature lines.
void TF_Impevenda::buildClosingBlock()
{
    QRBand5 = addBand(BandKind::Summary, 300, QStringLiteral("QRBand5"));
    QRBand5->frame.top = QRBand5->frame.bottom = true;
    const QFont nav = reportFont(8, true);
    auto navy = [this, &nav](const char* n, double x, double y, double w, const QString& t = {}) {
        Label* l = label(QRBand5, QString::fromLatin1(n), QRectF(x, y, w, 13), t, nav);
        l->color = kNavy;
        return l;
    };
    capFormaPgto = navy("capFormaPgto", 2, 6, 66, QStringLiteral("Forma  Pgto:"));
    lbFormaPgto = navy("lbFormaPgto", 70, 6, 216);
    capEntrada = navy("capEntrada", 2, 21, 66, QStringLiteral("Entrada:"));
    lbEntrada = navy("lbEntrada", 70, 21, 70);
    lbEntrada->alignment = Qt::AlignRight;
    lbEntradaFpgto = navy("lbEntradaFpgto", 146, 21, 150);
    // A payment form's name runs to 60 letters: it keeps to the payment box,
    // short of the delivery forecast and the totals beside it, and a name
    // too long for its line goes on to the next lines there, moving down the
    // down payment, the instalments and all under the box.
    lbFormaPgto->overflow = lbEntradaFpgto->overflow = TextControl::Overflow::Cut;
    // The cell ends at 116, 2 above the frame of the conditions. Both names share it, so either
    // may wrap without leaving the payment box.
    lbFormaPgto->cell = lbEntradaFpgto->cell = QRectF(0, 4, 298, 112);
    lnPagamento = QRBand5->addLine(QRectF(0, 37, 298, 1));
    lnPagamento->name = QStringLiteral("lnPagamento");
    const QFont s7 = reportFont(7);
    // The slots' payment form in Arial Narrow's twin, the slot's 7 points.
    const QFont narrow = reportFont(7, false, false, false, QStringLiteral("Liberation Sans Narrow"));
    // Twelve slots in two columns of six, filled downwards. Slot index 7, named with the number 8,
    // goes to x 150 and y 41 + 12 * 1 = 53; the last row starts at 101 and ends at 112, inside the
    // payment box.
    for (int i = 0; i < 12; ++i) {
        const double x = i < 6 ? 0 : 150;
        const double y = 41 + 12 * (i % 6);
        const QString n = QString::number(i + 1);
        Slot& s = slots_[i];
        s.numero = label(QRBand5, QStringLiteral("lbParc") + n, QRectF(x, y, 24, 11), {}, s7);
        s.vencimento = label(QRBand5, QStringLiteral("lbVenc") + n, QRectF(x + 25, y, 44, 11), {}, s7);
        s.valor = label(QRBand5, QStringLiteral("lbValor") + n, QRectF(x + 69, y, 40, 11), {}, s7);
        s.valor->alignment = Qt::AlignRight;
        // From just past the value to the column's end, wide enough for a
        // word such as "BANCARIO" whole: a name breaks only at its spaces.
        s.fpgto = label(QRBand5, QStringLiteral("lbFpgto") + n, QRectF(x + 110, y, 39, 11), {}, narrow);
        // Short of the slot beside it, and all 7 points: the slot's size is
        // fixed, so a long name goes on to the next lines of its column
        // rather than printing smaller, moving down the slots under it.
        s.fpgto->overflow = TextControl::Overflow::Cut;
        s.fpgto->smallestPoints = 7;
        s.fpgto->cell = QRectF(x, 41, 149, 72);
    }

    capPrevEntrega = label(QRBand5, QStringLiteral("capPrevEntrega"), QRectF(304, 6, 150, 15),
                           QStringLiteral("Prev. Entrega"), reportFont(10, true));
    lbPrevEntrega = label(QRBand5, QStringLiteral("lbPrevEntrega"), QRectF(304, 22, 194, 15), {}, reportFont(10));
    // Past twelve instalments the slots stay blank and the plan reads in two
    // lines where they would be: the middle column is too narrow for them.
    lbResumo1 = label(QRBand5, QStringLiteral("lbResumo1"), QRectF(2, 44, 296, 15), {}, reportFont(10));
    lbResumo2 = label(QRBand5, QStringLiteral("lbResumo2"), QRectF(2, 60, 296, 15), {}, reportFont(10));

    const QFont b = reportFont(10, true);
    // Builds one caption and amount pair at height y and stores both in the members passed by
    // reference. The rows stand 16 apart; the grand total at 78 falls outside that step because it
    // has a frame of its own.
    auto total = [this, &b](const char* capName, const QString& caption, const char* valName, double y, Label*& cap,
                            Label*& val) {
        cap = label(QRBand5, QString::fromLatin1(capName), QRectF(504, y, 140, 15), caption, b);
        // The amounts end clear of the frames' right sides (716 and 718) and
        // start where the dotted captions end, so a wide amount prints smaller
        // instead of over the dots.
        val = label(QRBand5, QString::fromLatin1(valName), QRectF(644, y, 68, 15), {}, b);
        val->alignment = Qt::AlignRight;
    };
    QRBand5->addFrame(QRectF(500, 4, 218, 96));
    total("capSubTotal", QStringLiteral("Sub-Total"), "vlSubTotal", 7, capSubTotal, vlSubTotal);
    total("capDesconto", QStringLiteral("(-)Desconto..................:"), "vlDesconto", 23, capDesconto, vlDesconto);
    total("capIpi", QStringLiteral("(+)IPI...........................:"), "vlIpi", 39, capIpi, vlIpi);
    total("capColocacao", QStringLiteral("(+)Colocação..............:"), "vlColocacao", 55, capColocacao, vlColocacao);
    frTotal = QRBand5->addFrame(QRectF(502, 74, 214, 22));
    frTotal->name = QStringLiteral("frTotal");
    total("capTotal", QStringLiteral("Valor Total..............:"), "vlTotal", 78, capTotal, vlTotal);

    QRBand5->addFrame(QRectF(0, 118, kOrderWidth, 48));
    // Set 2 inside the frame at top and bottom (120 to 164 within 118 to 166), so the text keeps
    // clear of the border. Its height is fixed at 44.
    QRRichText1 = QRBand5->add<RichText>(QRectF(3, 120, kOrderWidth - 6, 44));
    QRRichText1->name = QStringLiteral("QRRichText1");
    QRRichText1->font = reportFont(7);
    capObs = label(QRBand5, QStringLiteral("capObs"), QRectF(0, 172, 30, 13), QStringLiteral("Obs.:"), orderCapFont());
    // As placed it ends at 212, which leaves 38 before the signature lines at 250 for observations
    // that stretch.
    lbObs = QRBand5->add<Memo>(QRectF(32, 172, kOrderWidth - 32, 40));
    lbObs->name = QStringLiteral("lbObs");
    lbObs->font = reportFont(7);
    lbObs->wordWrap = true;
    lbObs->autoStretch = true;

    const QFont sf = reportFont(8);
    // autoSize is off so the cell keeps the 260 of the signature line above it; the text can then
    // be centred under that line whatever its length.
    auto sign = [this, &sf](const char* n, double x, double y) {
        Label* l = label(QRBand5, QString::fromLatin1(n), QRectF(x, y, 260, 13), {}, sf);
        l->alignment = Qt::AlignHCenter;
        l->autoSize = false;
        return l;
    };
    QRBand5->addLine(QRectF(20, 250, 260, 1));
    lbAssEmpresa = sign("lbAssEmpresa", 20, 253);
    lbAssEmpresa2 = sign("lbAssEmpresa2", 20, 266);
    lbAssEmpresa3 = sign("lbAssEmpresa3", 20, 279);
    QRBand5->addLine(QRectF(438, 250, 260, 1));
    lbClienteAss = sign("lbClienteAss", 438, 253);
    lbClienteDoc = sign("lbClienteDoc", 438, 266);
    QRBand5->onBeforePrint(this, &TF_Impevenda::QRBand5BeforePrint);
}

void TF_Impevenda::buildFooter()
{
    // Must come before the next line: no other build step here sets QRBand2, and the handler is
    // attached to it.
    addAddressFooter(kOrderWidth);
    QRBand2->onBeforePrint(this, &TF_Impevenda::QRBand2BeforePrint);
}

// Changes the height and moves the closing rule with it, always 2 above the bottom: 159 puts it at
// 157, 138 at 136 and 99 at 97. Setting the height alone would leave the rule outside a shortened
// band.
void TF_Impevenda::setTitleHeight(double h)
{
    QRBand3->height = h;
    lnFim->rect.moveTop(h - 2);
}

// Switches the length, X and width cells of the item row, not their headings, which callers set
// themselves. The state holds for the following rows until another call changes it.
void TF_Impevenda::setMeasures(bool visible)
{
    lbComp->enabled = lbX->enabled = lbLarg->enabled = visible;
}

// The numbered rules run in a fixed order, and a later one may override an earlier one. The
// profile, for instance, is switched off in rule 6 and decided finally in rule 20, and the title's
// height may be set in rule 7 and again in rule 11.
void TF_Impevenda::QuickRep1BeforePrint()
{
    // 1. The kit's preview has no border buttons to take away.
    qtdeMat_ = qtdePrv_ = qtdeSer_ = qtdeMob_ = 0;
    // 2.
    if (c_.companyIs(QStringLiteral("90.000.012/0001-12")))
        lbSubTotalCap->caption = QStringLiteral("Valor");
    // 3.
    capPrevEntrega->enabled = lbPrevEntrega->enabled = !c_.on1(61);
    // 4.
    capPrevEntrega->caption = c_.CheckBox59 ? QStringLiteral("Entrega:") : QStringLiteral("Prev. Entrega");
    // 5.
    const QColor condicoes = c_.on1(77) ? QColor(Qt::red) : QColor(Qt::black);
    // The memo takes its colour directly. The colour of the conditions is only chosen here and
    // goes into their HTML in rule 14.
    lbObs->color = c_.on1(76) ? QColor(Qt::red) : QColor(Qt::black);
    // 6.
    lbMarketing->caption =
        c_.DBLookupComboBox3.isEmpty() ? QString() : QStringLiteral("Marketing: ") + c_.DBLookupComboBox3;
    if (!c_.on1(38)) {
        lbCliente->rect.setWidth(509);
        lbMarketing->enabled = false;
    } else {
        // The marketing line starts at 440, so the client's cell is cut to 60 + 378 = 438. Without
        // that line the cell may run on to 569.
        lbCliente->rect.setWidth(378);
        lbMarketing->enabled = true;
        lbPerfil->enabled = false;
    }
    // 7.
    if (c_.on(30) || c_.on1(79)) {
        // With both blocks gone the band gives up 60 of its 159, and the rule that closes it moves
        // up under the client's rows.
        setTitleHeight(99);
        for (Control* ctl : obra_)
            ctl->enabled = false;
        for (Control* ctl : arquiteto_)
            ctl->enabled = false;
    } else {
        setTitleHeight(159);
    }
    // 8.
    if (c_.on1(54)) {
        // The payment controls are switched off, not emptied. QRBand5BeforePrint still writes the
        // slots' captions but leaves their enabled flags alone, so the slots stay hidden for the
        // whole pass.
        for (TextControl* t : {capFormaPgto, lbFormaPgto, capEntrada, lbEntrada, lbEntradaFpgto})
            t->enabled = false;
        lnPagamento->enabled = false;
        for (Slot& s : slots_)
            s.numero->enabled = s.vencimento->enabled = s.valor->enabled = s.fpgto->enabled = false;
    }
    // 9.
    preprintedPaper();
    // 10.
    linhasImpressas_ = c_.CheckBox14 || c_.CheckBox16;
    // 11.
    if (c_.on1(69)) {
        // Hides the architect but keeps the works: the phone goes separately since it sits in the
        // works' block, and 138 leaves room for the works' last row, which ends at 118. Because it
        // runs after rule 7, this height stands when both apply.
        for (Control* ctl : arquiteto_)
            ctl->enabled = false;
        capArqFone->enabled = lbArqFone->enabled = false;
        setTitleHeight(138);
    }
    // 12.
    if (!workRowsRead_) {
        // The transaction only reads, so it ends in a rollback. The rows are kept in members and
        // read once per layout, which gives a second pass the same rows and so the same figures.
        kit::db::Transaction tr(*c_.db, kit::db::EndAction::Rollback);
        const kit::db::Transaction::ReadTogether reading(tr);
        // Only the columns the bands read: the item tables have 75 columns
        // and a memo, and every one read is sorted, read and copied per row.
        workRooms_ =
            userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user, QStringLiteral("COD1"), QStringLiteral("NOME"));
        // Printed lines come from X_MOVITEMP2 and bring HIST_MOD3, the text the item row prints
        // under CheckBox16. The items themselves come without that column, and CheckBox16 always
        // selects the printed lines, so the text is there when it is wanted.
        workItems_ =
            linhasImpressas_
                ? userRows(tr, QStringLiteral("X_MOVITEMP2"), c_.user, QStringLiteral("AMBIENTE, COD1"),
                           kItemColumns + QStringLiteral(", HIST_MOD3"))
                : userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2"), kItemColumns);
        // The items as sold are read beside the printed lines just for the room quantities that
        // QRBand4BeforePrint sums, hence the few columns.
        if (linhasImpressas_)
            soldItems_ = userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2"),
                                  QStringLiteral("AMBIENTE, LINHA, QTDE, QTDE_M2, COMPRIMENTO, LARGURA"));
        tAmb_ = userRows(tr, QStringLiteral("X_HIST_AMBIENTE"), c_.user, QStringLiteral("AMBIENTE, CODIGO"),
                         QStringLiteral("AMBIENTE, TEXTO"));
        // The order by PARCELA matters: the closing block takes the first row as the one
        // instalment that may differ and compares the others among themselves.
        tParcetemp_ = userRows(tr, QStringLiteral("X_PARCETEMP"), c_.user, QStringLiteral("PARCELA, COD1"),
                               QStringLiteral("PARCELA, VENCIMENTO, VALOR, FPGTO"));
        // Set last, so if one of the reads throws, the flag stays false and the next pass reads
        // everything again.
        workRowsRead_ = true;
    }
    // Done in each pass, even when the read was skipped, so the sources always start from the kept
    // rows.
    tAmbiente.setRows(workRooms_);
    tMovitemp.setRows(workItems_);
    subTotalAmbiente_ = {};
    // 13. The installation whenever it is not 0 (a negative one too), so the
    // box adds up to the total.
    capColocacao->enabled = vlColocacao->enabled = c_.RealEdit26 != 0;
    // Unlike the installation, this pair needs an amount above 0; zero or a negative one hides it.
    capIpi->enabled = vlIpi->enabled = c_.RealEdit23 > 0;
    // 14.
    const QString pedido = memoText(c_.texto.value(QStringLiteral("PEDIDO")));
    // An empty PEDIDO text falls back to the default conditions, one per line. Escaping comes
    // before the line breaks are put in, or the br tags would print as text: "A < B", newline, "C"
    // becomes "A &lt; B<br>C". Both values go into one arg call, so a percent sign followed by a
    // digit in the conditions is not taken for a place marker.
    QRRichText1->setHtml(
        QStringLiteral("<div style=\"color:%1\">%2</div>")
            .arg(condicoes.name(), (pedido.isEmpty() ? defaultConditions().join(QLatin1Char('\n')) : pedido)
                                       .toHtmlEscaped()
                                       .replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    // 15.
    QRSubDetail1->height = c_.CheckBox1 ? 40 : 20;
    // The model column starts switched off; the room heading and the item row set it from
    // CheckBox1 when their bands come up.
    hdModelo->enabled = false;
    imgModelo->enabled = false;
    // 16.
    if (c_.CheckBox30) {
        // Hides the amounts of the closing block. The discount needs a second check of CheckBox30
        // in QRBand5BeforePrint, which would otherwise switch that pair on again for any discount
        // above 0.
        for (TextControl* t : {lbSubTotalCap, lbSubTotal, capSubTotal, vlSubTotal, capTotal, vlTotal, capDesconto,
                               vlDesconto, capFormaPgto, lbFormaPgto, capEntrada, lbEntrada})
            t->enabled = false;
        frTotal->enabled = false;
        for (Slot& s : slots_)
            s.numero->enabled = s.vencimento->enabled = s.valor->enabled = s.fpgto->enabled = false;
    } else {
        lbSubTotalCap->enabled = lbSubTotal->enabled = true;
    }
    // 17.
    if (c_.CheckBox31)
        QRImage1->enabled = lbEmpresa->enabled = false;
    // 18.
    if (!c_.on1(45)) {
        // Parameter 45 only skips the settings made here. The room heading and the item row read
        // CheckBox9, 11 and 12 or 20 for themselves, so a change to one of these boxes has to be
        // followed there as well.
        if (c_.CheckBox9) {
            hdComp->enabled = hdLarg->enabled = false;
            setMeasures(false);
        }
        if (c_.CheckBox19)
            hdVlTotal->enabled = lbVlTotal->enabled = false;
        if (c_.CheckBox12)
            hdUnd->enabled = lbUnd->enabled = false;
        if (c_.CheckBox20)
            hdQtde->enabled = hdM2->enabled = lbM2->enabled = false;
        if (c_.CheckBox11)
            hdQtde->enabled = hdDescricao->enabled = lbQtde->enabled = hdM2->enabled = lbM2->enabled = false;
        if (c_.CheckBox10)
            hdVlUnit->enabled = lbVlUnit->enabled = false;
    }
    // 19.
    QRRichText1->enabled = !c_.CheckBox15;
    // 20. The profile prints unless its box hides it. With the marketing line
    // switched on, that line holds the right end of the client's row alone:
    // the two would print there over one another.
    lbPerfil->enabled = !c_.CheckBox35 && !c_.on1(38);
    // 21.
    for (TextControl* t : {lbQtdeMat, lbQtdePrv, lbQtdeSer, lbQtdeMob})
        t->enabled = !c_.CheckBox34;
    // 22.
    if (c_.companyIs(QStringLiteral("90.000.009/0001-09")) || c_.companyIs(QStringLiteral("90.000.014/0001-14")) ||
        c_.companyIs(QStringLiteral("90.000.015/0001-15")))
        capIpi->caption = kFreteCaption;
    // 23.
    loadLogo();
}

// Company, typist and contract come from the records, but the number and the date are those
// standing on the form, Edit1 and MaskEdit1.
void TF_Impevenda::QRBand1BeforePrint(Band&, bool&)
{
    const auto doc = [this](const char* f) { return SalesPrintContext::text(c_.header, QString::fromLatin1(f)); };
    lbEmpresa->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
    lbSite->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("SITE"));
    const bool c12 = c_.companyIs(QStringLiteral("90.000.012/0001-12"));
    const bool c13 = c_.companyIs(QStringLiteral("90.000.013/0001-13"));
    lbDigitador->caption = (c12   ? QStringLiteral("Vendedor: ")
                            : c13 ? QStringLiteral("Orçamentista: ")
                                  : QStringLiteral("Digitador: ")) +
                           doc("USUARIO");
    // With RadioButton2 the document is a PEDIDO, unless parameter 32 turns it into *ORÇAMENTO*.
    // Without it the document is an ORÇAMENTO, and one company leaves the type blank.
    if (c_.RadioButton2)
        lbTipo->caption = c_.on(32) ? QStringLiteral("*ORÇAMENTO*") : QStringLiteral("PEDIDO");
    else
        lbTipo->caption = c13 ? QString() : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = (c12 ? QStringLiteral("Numero QKD: ") : QStringLiteral("Numero.: ")) + c_.Edit1;
    lbContrato->caption = QStringLiteral("Contrato.: ") + doc("CONTRATO");
    lbTipo->enabled = lbNumero->enabled = lbContrato->enabled = !c_.CheckBox23;
    lbData->caption = c_.MaskEdit1;
}

// Three sources meet here: the client's record, the document header for the works, and the
// architect's record. Switched-off blocks are filled all the same; hiding them is the business of
// QuickRep1BeforePrint.
void TF_Impevenda::QRBand3BeforePrint(Band&, bool&)
{
    const auto cli = [this](const char* f) { return SalesPrintContext::text(c_.cliente, QString::fromLatin1(f)); };
    const auto doc = [this](const char* f) { return SalesPrintContext::text(c_.header, QString::fromLatin1(f)); };
    const auto arq = [this](const char* f) { return SalesPrintContext::text(c_.arquiteto, QString::fromLatin1(f)); };
    const QString cpf = cli("CLI_CPF");
    // Under any of these three CPF or CNPJ values the name is the one on the form, Edit2, while
    // the rest of the block still comes from the client's record.
    lbCliente->caption = cpf == kCpfAvulso || cpf == kCpfAvulso1 || cpf == kCnpjAvulso ? c_.Edit2 : cli("CLI_NOME");
    lbPerfil->caption = c_.Edit36.isEmpty() ? QString() : QStringLiteral("Perfil: ") + c_.Edit36;
    QString endereco = cli("CLI_ENDERECO");
    // Number and complement are added only when their columns are not null, so a street "RUA A"
    // with number 10 and a null complement reads "RUA A, 10". The works' address further down
    // tests its complement for empty text instead.
    if (!c_.cliente.value(QStringLiteral("CLI_NUM")).isNull())
        endereco += QStringLiteral(", ") + cli("CLI_NUM");
    if (!c_.cliente.value(QStringLiteral("CLI_COMPLEMENTO")).isNull())
        endereco += QStringLiteral(", Compl.: ") + cli("CLI_COMPLEMENTO");
    lbEndereco->caption = endereco;
    lbBairro->caption = cli("CLI_BAIRRO");
    lbCidade->caption = cli("CLI_CIDADE");
    lbCep->caption = cli("CLI_CEP");
    lbUf->caption = cli("CLI_UF");
    lbCpf->caption = cpf;
    lbRg->caption = cli("CLI_RG");
    lbTelefone->caption = cli("CLI_TELEFONE");
    lbCelular->caption = cli("CLI_CELULAR");
    lbEmail->caption = cli("CLI_EMAIL");
    lbObra->caption = doc("OBRA");
    QString obraEnd = doc("ENDERECO");
    if (!doc("COMPLEMENTO").isEmpty())
        obraEnd += QStringLiteral(", Compl.: ") + doc("COMPLEMENTO");
    lbObraEnd->caption = obraEnd;
    lbObraBairro->caption = doc("BAIRRO");
    lbObraCidade->caption = doc("CIDADE");
    lbObraCep->caption = doc("CEP");
    lbObraUf->caption = doc("UF");
    // Without a choice in the architect's box the fields stay blank, whatever the architect's
    // record in the context holds.
    const bool escolhido = !c_.DBLookupComboBox2.isEmpty();
    lbArqFone->caption = escolhido ? arq("TELEFONE") : QString();
    lbArquiteto->caption = escolhido ? arq("DESCRICAO") : QString();
    lbArqCelular->caption = escolhido ? arq("CELULAR") : QString();
    lbArqEmail->caption = escolhido ? arq("EMAIL") : QString();
    if (!escolhido)
        lbArqFone->enabled = lbArqCelular->enabled = false;
}

void TF_Impevenda::QRBand4BeforePrint(Band&, bool&)
{
    // A new room starts from zero. This must happen before its first item row, which adds to the
    // same members.
    subTotalAmbiente_ = {};
    qtdeMat_ = qtdePrv_ = qtdeSer_ = qtdeMob_ = 0;
    const QString nome = tAmbiente.value(QStringLiteral("NOME")).toString();
    lbAmbiente->caption = nome;
    if (linhasImpressas_) {
        // The printed lines fold a service into its stone's line and list a
        // set under its first item: the room's quantities by kind are its
        // items' as sold, a stone as long as the print's copy made it.
        const double mm = printedLinesLengthen(c_.CheckBox28, c_.CheckBox17, c_.RealEdit59) ? c_.RealEdit59 : 0.0;
        // Sums the room's quantities from the items as sold, matched by room name. Kind 1 counts
        // square metres and kinds 2 to 4 count pieces; a row of another kind counts nowhere.
        for (const QVariantMap& row : soldItems_) {
            if (row.value(QStringLiteral("AMBIENTE")).toString() != nome)
                continue;
            const auto n = [&row](const char* f) { return row.value(QString::fromLatin1(f)).toDouble(); };
            const QString linha = row.value(QStringLiteral("LINHA")).toString().trimmed();
            if (linha == QLatin1String("1")) {
                const double comp = n("COMPRIMENTO"), larg = n("LARGURA");
                // mm is a percentage added to the length. With 10, two pieces of 1.5 by 0.6 give 2
                // * (1.5 + 0.15) * 0.6 = 1.98 instead of 1.80. The sum is made only when the
                // percentage, both measures and the stored QTDE_M2 are above 0; otherwise QTDE_M2
                // counts as it stands.
                qtdeMat_ += mm > 0 && comp > 0 && larg > 0 && n("QTDE_M2") > 0
                                ? n("QTDE") * (comp + mm * comp / 100) * larg
                                : n("QTDE_M2");
            } else if (linha == QLatin1String("2")) {
                qtdePrv_ += n("QTDE");
            } else if (linha == QLatin1String("3")) {
                qtdeSer_ += n("QTDE");
            } else if (linha == QLatin1String("4")) {
                qtdeMob_ += n("QTDE");
            }
        }
    }
    // The room's text does not push the headings down by itself, so its number of lines decides
    // both the headings' top and the band's height. Both must come from the same headingPlace
    // result, or the headings could fall outside the band.
    const int lines = showRoomText(*mmTexto, tAmb_, nome);
    const HeadingPlace place = headingPlace(lines);
    QRBand4->height = place.bandHeight;
    for (Label* h : {hdQtde, hdDescricao, hdModelo, hdM2, hdComp, hdLarg, hdUnd, hdVlUnit, hdVlTotal})
        h->rect.moveTop(place.top);
    // Set again for every room because the item rows may have switched the length and width
    // headings while the previous room printed.
    hdUnd->enabled = !c_.CheckBox12;
    hdComp->enabled = hdLarg->enabled = !c_.CheckBox9;
    hdModelo->enabled = c_.CheckBox1;
    hdM2->enabled = !c_.CheckBox11;
}

// Works in layers: steps 1 to 8 give each cell a plain value, then steps 9 to 11 replace unit,
// quantity and unit price according to the chosen option. A later step overwrites the captions of
// an earlier one, so the order decides what prints.
void TF_Impevenda::QRSubDetail1BeforePrint(Band&, bool&)
{
    const QString linha = item("LINHA");
    const double qtde = itemNumber("QTDE");
    const double qtdeM2 = itemNumber("QTDE_M2");
    const double comp = itemNumber("COMPRIMENTO");
    const double larg = itemNumber("LARGURA");
    const double total = itemNumber("TOTAL_VISTA");
    const QString descricao = item("DESCRICAO");
    // op3 or op4 is the same condition as linhasImpressas_, so step 10 works on printed lines and
    // steps 9 and 11 alone on the items themselves.
    const bool op2 = c_.CheckBox13, op3 = c_.CheckBox14, op4 = c_.CheckBox16;
    // 1.
    lbQtde->caption = fmt(QStringLiteral("######,0.00"), qtde);
    // 2. Kinds compare as text (the printed lines' room counts its items,
    // at the room's heading).
    if (!linhasImpressas_) {
        // Counted here only when the rows are the items. For printed lines the heading has already
        // summed the room, and adding again would count it twice.
        if (linha == QLatin1String("1"))
            qtdeMat_ += qtdeM2;
        else if (linha == QLatin1String("2"))
            qtdePrv_ += qtde;
        else if (linha == QLatin1String("3"))
            qtdeSer_ += qtde;
        else if (linha == QLatin1String("4"))
            qtdeMob_ += qtde;
    }
    // 3.
    const QString hist = memoText(tMovitemp.value(QStringLiteral("HIST_MOD3")));
    // The leading dot is looked for in DESCRICAO even when the text printed is HIST_MOD3, so both
    // fields have to agree on what is a sub-line.
    if (!descricao.startsWith(u'.')) {
        lbDescricao->setText(op4 ? hist : descricao + QStringLiteral(" - ") + item("DESCRICAO1"));
        // Rows share one memo, so the size is set on both paths; otherwise a row after a sub-line
        // would stay at 6 points.
        lbDescricao->font.setPointSizeF(8);
    } else {
        // A sub-line: indented, without its leading mark.
        const QString sub = op4 ? hist.mid(2, 60) : descricao.mid(2, 60) + QStringLiteral(" - ") + item("DESCRICAO1");
        // Two characters are dropped and up to 60 kept: ". Cuba" with "Inox" as DESCRICAO1 prints
        // as five spaces and "Cuba - Inox".
        lbDescricao->setText(QStringLiteral("     ") + sub);
        lbDescricao->font.setPointSizeF(6);
    }
    // 4.
    imgModelo->enabled = c_.CheckBox1;
    hdModelo->enabled = c_.CheckBox1;
    // 5.
    QString um = item("UM");
    // A first value: steps 9 to 11 put the sale unit UN here when the row has one.
    lbUnd->caption = um;
    lbComp->caption = fmt(QStringLiteral("#######,0.000"), comp);
    lbLarg->caption = fmt(QStringLiteral("#######,0.000"), larg);
    lbM2->caption = qtdeM2 > 0 ? fmt(QStringLiteral("#########,0.00"), qtdeM2) : QString();
    // 6.
    const QString maskUnit = c_.on1(24) ? QStringLiteral("#######,0.00") : QStringLiteral("#######,0.000");
    // Kind 1, or a row without a kind, is priced by the square metre, the others by the piece. A
    // total of 900 for 1.8 square metres gives 500. Parameter 24 only chooses two decimals instead
    // of three.
    const bool m2Kind = linha == QLatin1String("1") || linha.isEmpty();
    lbVlUnit->caption = quotient(maskUnit, total, m2Kind ? qtdeM2 : qtde);
    // 7.
    lbVlTotal->caption = fmt(kMaskDuas, total);
    // Every row adds its total here, sub-lines included and also when CheckBox19 hides the column.
    // Amounts are turned into Money row by row before they are added.
    subTotalAmbiente_ += kit::text::Money::fromDouble(total);
    // 8.
    const bool umPorUm = comp == 1 && larg == 1;
    if (!m2Kind) {
        setMeasures(false);
        lbM2->enabled = false;
    } else if (!umPorUm) {
        if (!c_.CheckBox9) {
            // Switched on again because an earlier row of another kind may have switched the cells
            // off. The square metres also need CheckBox20 and CheckBox11 to be clear.
            setMeasures(true);
            if (!c_.CheckBox20 && !c_.CheckBox11)
                lbM2->enabled = true;
        }
    } else {
        setMeasures(false);
    }
    const QString un = item("UN");
    const QString unidade = un.isEmpty() ? um : un;
    const double metres = linearQuantity(comp, qtde);
    // Replaces quantity and unit price together, so that the two printed figures still multiply to
    // the row's total: 900 over 6 metres prints 6 and 150.
    const auto linear = [&] {
        lbQtde->caption = fmt(kMaskDuas, metres);
        lbVlUnit->caption = quotient(kMaskDuas, total, metres);
    };
    if (op2) {
        // 9.
        if (linha == QLatin1String("1")) {
            // This option touches kind 1 only. Sold by PC or UN, a total of 900 for 2 pieces
            // prints 450 each instead of 500 per square metre; other units keep the price from
            // step 6.
            lbUnd->caption = unidade;
            if (un == QLatin1String("PC") || un == QLatin1String("UN"))
                lbVlUnit->caption = quotient(kMaskDuas, total, qtde);
            else if (un == QLatin1String("ML"))
                linear();
        }
    }
    // For printed lines the sale unit rules every kind, not just kind 1. It comes after step 9, so
    // it has the last word when both options are ticked.
    if (op3 || op4) {
        // 10.
        lbUnd->caption = unidade;
        if (un == QLatin1String("PC") || un == QLatin1String("UN")) {
            lbVlUnit->caption = quotient(kMaskDuas, total, qtde);
        } else if (un == QLatin1String("M2") && qtdeM2 > 0) {
            // Sold by the square metre: its square metres, and their price.
            lbQtde->caption = fmt(kMaskDuas, qtdeM2);
            lbVlUnit->caption = quotient(kMaskDuas, total, qtdeM2);
        } else if (un == QLatin1String("ML") || un == QLatin1String("M2")) {
            // A row in M2 reaches this branch only when its QTDE_M2 is not above 0; it is then
            // priced by its metres of length.
            linear();
        }
        const bool m2Visivel = !c_.CheckBox20 && !c_.CheckBox11;
        // Three cases. Sold by the square metre, a row shows measures and square metres. Measured
        // in M2 but sold otherwise, say UM "M2" with UN "PC", it shows the measures alone. With
        // neither it shows none of them. CheckBox9 can still hide the measures in the first two.
        if (un == QLatin1String("M2") || (un.isEmpty() && um == QLatin1String("M2"))) {
            setMeasures(!c_.CheckBox9);
            hdComp->enabled = hdLarg->enabled = !c_.CheckBox9;
            lbM2->enabled = m2Visivel;
        } else if (um == QLatin1String("M2")) {
            setMeasures(!c_.CheckBox9);
            hdComp->enabled = hdLarg->enabled = !c_.CheckBox9;
            lbM2->enabled = false;
        } else {
            setMeasures(false);
            hdComp->enabled = hdLarg->enabled = false;
            lbM2->enabled = false;
        }
        // A 1 x 1 piece, or a line with no measures (a set of several
        // stones), prints none.
        if (umPorUm || (comp <= 0 && larg <= 0))
            setMeasures(false);
    }
    // Like step 9 but for every kind, so a row of kind 2 sold by PC also gets its unit price with
    // two decimals.
    if (!op2 && !op3 && !op4) {
        // 11.
        lbUnd->caption = unidade;
        if (un == QLatin1String("PC") || un == QLatin1String("UN"))
            lbVlUnit->caption = quotient(kMaskDuas, total, qtde);
        else if (un == QLatin1String("ML"))
            linear();
    }
}

// Prints the sums as they stand after the room's last item. Only the first quantity is an area and
// says M2; the other three count pieces.
void TF_Impevenda::QRSubDetail2BeforePrint(Band&, bool&)
{
    lbQtdeMat->caption = QStringLiteral("QTDE MAT.:   ") + fmt(kMaskQtdeAmb, qtdeMat_) + QStringLiteral(" M2");
    lbQtdePrv->caption = QStringLiteral("QTDE PRV.:   ") + fmt(kMaskQtdeAmb, qtdePrv_);
    lbQtdeSer->caption = QStringLiteral("QTDE SER.:   ") + fmt(kMaskQtdeAmb, qtdeSer_);
    lbQtdeMob->caption = QStringLiteral("QTDE MOB.:   ") + fmt(kMaskQtdeAmb, qtdeMob_);
    // The subtotal is Money and goes straight to the kit's formatFloat, while the quantities are
    // plain numbers and pass through fmt.
    lbSubTotal->caption = kit::text::formatFloat(kMaskTotais, subTotalAmbiente_);
}

// The totals are the form's own amounts, not a sum of the room subtotals printed before. The plan
// comes from the X_PARCETEMP rows read at the start.
void TF_Impevenda::QRBand5BeforePrint(Band&, bool&)
{
    // 1.
    const bool semObs = c_.param.value(QStringLiteral("N_DIAS_LIM")).toInt() == 7 &&
                        !c_.companyIs(QStringLiteral("90.000.013/0001-13"));
    capObs->enabled = lbObs->enabled = !semObs;
    // 2. The first row may be another amount (the rounding lands there).
    const int n = int(tParcetemp_.size());
    // Compares from the third row on with the second, as Money. Fifteen rows of 100.12 and then
    // fourteen times 100.00 count as equal. With fewer than three rows the loop does not run, and
    // the result is used only past twelve.
    bool iguais = true;
    for (int i = 2; i < n; ++i)
        if (kit::text::Money::fromVariant(tParcetemp_[i].value(QStringLiteral("VALOR"))) !=
            kit::text::Money::fromVariant(tParcetemp_[1].value(QStringLiteral("VALOR"))))
            iguais = false;
    // 3.
    vlSubTotal->caption = fmt(kMaskTotais, c_.RealEdit10);
    vlIpi->caption = fmt(kMaskTotais, c_.RealEdit23);
    vlDesconto->caption = fmt(kMaskTotais, c_.RealEdit13);
    vlColocacao->caption = fmt(kMaskTotais, c_.RealEdit26);
    vlTotal->caption = fmt(kMaskTotais, c_.RealEdit11);
    if (c_.companyIs(QStringLiteral("90.000.009/0001-09"))) {
        // The first of these captions was already set at the start of the pass; the second is
        // changed only here, and for this company alone.
        capIpi->caption = kFreteCaption;
        capColocacao->caption = kDescFreteCaption;
    }
    // 4.
    const ClientSignature s = clientSignature(c_);
    lbClienteAss->caption = s.name;
    lbClienteDoc->caption = s.line;
    // 5.
    if (!c_.is1(34, u'F')) {
        // Unless parameter 34 is F, the company signs, with its CNPJ and an empty third line. With
        // F the salesperson signs, with e-mail and phone.
        lbAssEmpresa->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
        lbAssEmpresa2->caption = QStringLiteral("CNPJ:") + SalesPrintContext::text(c_.empresa, QStringLiteral("CNPJ"));
        lbAssEmpresa3->caption.clear();
    } else {
        lbAssEmpresa->caption = c_.DBLookupComboBox1;
        lbAssEmpresa2->caption =
            QStringLiteral("E-Mail:") + SalesPrintContext::text(c_.vendedor, QStringLiteral("EMAIL"));
        lbAssEmpresa3->caption =
            QStringLiteral("Fone:") + SalesPrintContext::text(c_.vendedor, QStringLiteral("CELULAR"));
    }
    // 6.
    lbPrevEntrega->caption = c_.on(13) ? c_.Edit16 : c_.Edit16 + QStringLiteral(" Dias Úteis");
    // 7.
    if (c_.RealEdit13 > 0 && !c_.CheckBox30)
        capDesconto->enabled = vlDesconto->enabled = true;
    else if (c_.RealEdit13 <= 0)
        capDesconto->enabled = vlDesconto->enabled = false;
    // 8.
    for (Slot& slot : slots_)
        slot.numero->caption = slot.vencimento->caption = slot.valor->caption = slot.fpgto->caption = QString();
    // Slots and summary are blanked before filling, so slots beyond the last instalment print
    // empty and a plan without rows prints nothing.
    lbResumo1->caption.clear();
    lbResumo2->caption.clear();
    lbResumo1->enabled = lbResumo2->enabled = n > 12;
    if (n >= 1 && n <= 12) {
        for (int i = 0; i < n; ++i) {
            const QVariantMap& p = tParcetemp_[i];
            Slot& slot = slots_[i];
            // The count comes first: the first of three instalments reads "3/1".
            slot.numero->caption = QString::number(n) + u'/' + p.value(QStringLiteral("PARCELA")).toString();
            const QDate venc = p.value(QStringLiteral("VENCIMENTO")).toDate();
            slot.vencimento->caption = venc.isValid() ? kit::text::formatDate(venc) : QString();
            slot.valor->caption = fmt(kMaskDuas, p.value(QStringLiteral("VALOR")).toDouble());
            // An instalment without a payment form prints none of its own.
            slot.fpgto->caption = memoText(p.value(QStringLiteral("FPGTO")));
        }
    } else if (n > 12) {
        // With fifteen rows that agree, the first line gives the first amount and the second "+ 14
        // Parcelas" with the amount of the second row. If they differ, only the number of
        // instalments prints and the second line is switched off.
        if (iguais) {
            lbResumo1->caption = QStringLiteral(" 1 Parcela de Valor de R$  ") +
                                 fmt(kMaskQtdeAmb, tParcetemp_[0].value(QStringLiteral("VALOR")).toDouble());
            lbResumo2->caption = QStringLiteral(" + ") + QString::number(n - 1) +
                                 QStringLiteral(" Parcelas no Valor de R$  ") +
                                 fmt(kMaskQtdeAmb, tParcetemp_[1].value(QStringLiteral("VALOR")).toDouble());
        } else {
            lbResumo1->caption = QString::number(n) + QStringLiteral(" Parcelas");
            lbResumo2->enabled = false;
        }
    }
    // 9.
    const auto forma = [this](const QVariant& code) { return c_.formasPgto.value(code.toString().trimmed()); };
    // Cleared first because just one of the branches below fills it.
    lbEntradaFpgto->caption.clear();
    // A cash sale names the payment form of the document header and hides the down payment.
    // Otherwise that line stays empty, and the down payment's form prints only when the first
    // receivable is of TIPO 1.
    if (c_.RadioButton3) {
        lbFormaPgto->caption = QStringLiteral("A VISTA  -  ") + forma(c_.header.value(QStringLiteral("TIPO_PGTO")));
        capEntrada->enabled = lbEntrada->enabled = false;
    } else {
        lbFormaPgto->caption.clear();
        if (SalesPrintContext::text(c_.primeiraReceber, QStringLiteral("TIPO")) == QLatin1String("1")) {
            // The down payment's form prints even where the box was hidden
            // at the start of the pass (the later rule).
            lbEntradaFpgto->caption = forma(c_.primeiraReceber.value(QStringLiteral("FPGTO")));
            lbEntradaFpgto->enabled = true;
        }
    }
    // 10.
    lbEntrada->caption = fmt(kMaskDuas, c_.RealEdit15);
    // 11.
    lbObs->setText(c_.Memo1);
}

void TF_Impevenda::QRBand2BeforePrint(Band&, bool&)
{
    mmEndereco->lines = addressFooter(c_);
}

// Nothing to undo after a pass: the rows read stay in the layout for the next one.
void TF_Impevenda::QuickRep1AfterPrint() {}

}  // namespace printing::layouts
