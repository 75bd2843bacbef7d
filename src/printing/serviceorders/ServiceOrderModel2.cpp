/*
 * Builds a work order or a delivery order with values from one class, steered by two flags:
 * `values_` picks the document and `modelDA_` its measures, fonts and the receipt's place. The
 * constructor lays out all bands once and keeps the labels that change in members; handlers fill
 * them from the context, the document and the current row as each band prints.
 * QuickRep1BeforePrint() opens a pass by resetting the figures, each printed item line then adds
 * to them, and the footer and the summary read them. A label built for one flag must be touched
 * only under that same flag.
 */
#include "printing/serviceorders/ServiceOrderModel2.h"
#include "operations/common/JobSite.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Letterhead.h"
#include "printing/serviceorders/ServiceOrderPrintPlan.h"

#include "kit/text/Format.h"

namespace printing::serviceorders {

using namespace kit::report;
using layouts::fmt;

namespace {

// The caption font of model B/C. The D.A. sheets use it too where they set no size of their own:
// the room captions of the client copy and "Modelo:" on the work sheet.
QFont model2Caption()
{
    return reportFont(8, true, true);
}

// These three constants are the lines printed under the totals when the document brings no
// delivery text and CheckBox4 is off.
const QString kConferencia1 = QStringLiteral(
    "Sr. Cliente: Favor conferir o material acima relacionado, pois não aceitamos devoluções posteriores.");
const QString kConferencia2 = QStringLiteral(
    "Obs.: Os granitos / Ruderors possuem manchas e veios naturais, o que não são motivos para recusa dos mesmos.");
const QString kConferencia3 = QStringLiteral(
    "Recebemos os materiais acima descritos, e constatamos que não falta nenhuma peça e não há nada danificado ou "
    "quebrado.");

}  // namespace

// `ctx` is moved into the base class, so the body and the handlers must read `ctx_`; the parameter
// no longer holds the data.
ServiceOrderModel2::ServiceOrderModel2(ServiceOrderPrintContext ctx, bool values, bool modelDA)
    : ServiceOrderLayout(std::move(ctx), mm(190)), values_(values), modelDA_(modelDA)
{
    title = values ? QStringLiteral("Ordem de Entrega") : QStringLiteral("Ordem de Serviço");
    page = PageSetup::a4();
    if (values)
        page.margins(10, 10, 10, 14);
    if (values) {
        // Without the values box only materials and resale products go.
        setItemFilter([this](const QVariantMap& i) { return valuesLayoutLists(ctx_, i); });
    } else {
        // A missing QTDE converts to 0 and drops the item, as a quantity of 0 does; 0.5 stays.
        // Items that pass must still satisfy releasedOnly().
        setItemFilter(
            [this](const QVariantMap& i) { return i.value(QStringLiteral("QTDE")).toDouble() > 0 && releasedOnly(i); });
    }
    // The handlers set here run only at print time, when all bands exist, so they may use members
    // that a later build method fills.
    buildHeader();
    buildClientBlock();
    buildRoomAndItems();
    if (values)
        buildSummaryValues();
    else
        buildSummaryModel2();
    buildFooter();
    // The strip exists on the work order alone, and QuickRep1BeforePrint() reaches for it under
    // the same condition.
    if (!values)
        buildNotAuthorised();
    onBeforePrint(this, &ServiceOrderModel2::QuickRep1BeforePrint);
}

void ServiceOrderModel2::buildHeader()
{
    // The last argument of the framed header asks for a free line under the number. Only the
    // delivery order needs it, for the CNPJ/CPF label added below.
    Band* b = modelDA_ ? buildFramedPageHeader(10, 14, values_) : buildPageHeader(10, 14, 84);
    if (values_) {
        // under the number
        const QRectF r = modelDA_ ? QRectF(width_ - mm(70) + 4, lbNumber->rect.bottom(), mm(70) - 8, 10)
                                  : QRectF(width_ - mm(70) + 4, 44, mm(70) - 8, 11);
        lbCpf = label(b, QStringLiteral("lbCpf"), r, {}, reportFont(7, true));
        lbCpf->autoSize = false;
    }
    b->beforePrint = [this](Band&, bool&) {
        // With TIPO "1" the document's TIPO_V decides: "1" prints "O. I." and anything else "O.
        // S.". For other types CheckBox16 chooses between collection at the firm and delivery.
        if (ctx_.TIPO == QStringLiteral("1"))
            lbCaption->caption = columnText(doc_.header, "TIPO_V") == QStringLiteral("1") ? QStringLiteral("O. I.")
                                                                                          : QStringLiteral("O. S.");
        else
            lbCaption->caption =
                ctx_.CheckBox16 ? QStringLiteral("Retirar na Empresa") : QStringLiteral("Romaneio de Entrega");
        lbNumber->caption = ctx_.Edit9;
        if (lbCpf) {
            // Needs both parameter 29 at "V" and a client record. Otherwise the text is emptied,
            // so the label prints nothing.
            const bool show = ctx_.controleIs(29, u'V') && !doc_.cliente.isEmpty();
            lbCpf->caption = show ? QStringLiteral("CNPJ/CPF: ") + columnText(doc_.cliente, "CLI_CPF") : QString();
        }
    };
}

// Places captions and values on a grid of rows counted from 0, then hangs the Medidor line and
// what follows from the height those rows reach. One handler fills the block, with the data source
// chosen by `values_`.
void ServiceOrderModel2::buildClientBlock()
{
    // The D.A. title blocks keep their sheets' heights (54,5 mm the work
    // sheet, 32,8 mm the client copy).
    const double titleHeight = modelDA_ ? mm(values_ ? 32.8 : 54.5) : (values_ ? 118 : 190);
    QRBand3 = addBand(BandKind::Title, titleHeight, QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    // The D.A. sheets print these captions at the layouts' 10 pt bold
    // italic, one row every 16 pixels, the values in their cells after the
    // widest caption of their column; model B/C keep their 8 pt rows.
    // Where each row starts, then the columns: captions and values (x).
    struct Grid {
        // Both grids below are filled by position, so a column added here has to go into the same
        // place in both lists.
        double pitch, capTop, capHeight, left, mid, midValue, right, ufValue, cep, cepValue, rightValue;
    };
    const Grid g = modelDA_ ? Grid{16, 1, 15, 76, 255, 308, 475, 500, 533, 568, 533}
                            : Grid{15, 2, 13, 60, 265, 305, 480, 500, 540, 568, 525};
    const QFont capFont = modelDA_ ? reportFont(10, true, true) : model2Caption();
    auto cap = [&](double x, int row, const QString& t) {
        QRBand3->addLabel(QRectF(x, row * g.pitch + g.capTop, 70, g.capHeight), t, capFont);
    };
    // Not sized to its text: a long value is cut at its cell.
    auto cell = [this, &v](const char* n, double x, double y, double w) {
        Label* l = label(QRBand3, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, v);
        l->autoSize = false;
        return l;
    };
    // Takes the right edge and works out the width. The district on the D.A. sheets runs from 76
    // to 250, which is 174 wide; on model B/C it runs from 60 to 260, which is 200.
    auto val = [&](const char* n, double x, int row, double right) { return cell(n, x, row * g.pitch + 2, right - x); };
    // A value's cell ends where the next caption starts (or at the margin).
    const double full = modelDA_ ? width_ : g.left + 600;
    cap(0, 0, QStringLiteral("Cliente:"));
    Label* cliente = val("lbCliente", g.left, 0, full);
    cap(0, 1, QStringLiteral("Obra:"));
    Label* obra = val("lbObra", g.left, 1, full);
    cap(0, 2, QStringLiteral("Endereço:"));
    Label* endereco = val("lbEndereco", g.left, 2, full);
    cap(0, 3, QStringLiteral("Bairro:"));
    Label* bairro = val("lbBairro", g.left, 3, modelDA_ ? g.mid - 5 : g.left + 200);
    cap(g.mid, 3, QStringLiteral("Cidade:"));
    Label* cidade = val("lbCidade", g.midValue, 3, modelDA_ ? g.right - 5 : g.midValue + 170);
    cap(g.right, 3, QStringLiteral("UF:"));
    Label* uf = val("lbUf", g.ufValue, 3, modelDA_ ? g.cep - 5 : g.ufValue + 30);
    cap(g.cep, 3, QStringLiteral("CEP:"));
    Label* cep = val("lbCep", g.cepValue, 3, modelDA_ ? width_ : g.cepValue + 100);
    cap(0, 4, values_ ? QStringLiteral("Telefone:") : QStringLiteral("Telefone.:"));
    Label* telefone = val("lbTelefone", g.left, 4, modelDA_ ? g.mid - 5 : g.left + 200);
    cap(g.mid, 4, QStringLiteral("Celular:"));
    Label* celular = val("lbCelular", g.midValue, 4, modelDA_ ? g.right - 5 : g.midValue + 170);
    cap(g.right, 4, values_ ? QStringLiteral("Fax:") : QStringLiteral("Contato:"));
    // One pointer serves two uses: the fax on the delivery order and the contact on the work
    // order. The handler fills it under the same flag that picks its name here.
    Label* contato = val(values_ ? "lbFax" : "lbContato", g.rightValue, 4, modelDA_ ? width_ : g.rightValue + 190);
    // The bottom of the five rows: 5 x 15 + 2 = 77 for model B/C and 5 x 16 + 2 = 82 for D.A. The
    // Referência row moves it down by one pitch, to 92 or 98, and everything below follows.
    double y = 5 * g.pitch + 2;
    Label* referencia = nullptr;
    if (values_) {
        cap(0, 5, QStringLiteral("Referência:"));
        referencia = val("lbReferencia", g.left, 5, modelDA_ ? width_ : g.left + 650);
        y += g.pitch;
    }
    QRBand3->addLine(QRectF(0, y + 1, width_, 1));
    // The D.A. sheets print who measured and who sold, captions included,
    // in plain bold.
    const QFont who = modelDA_ ? reportFont(8, true) : model2Caption();
    QRBand3->addLabel(QRectF(0, y + 4, 70, 13), QStringLiteral("Medidor:"), who);
    Label* medidor = cell("lbMedidor", 50, y + 4, 200);
    QRBand3->addLabel(QRectF(260, y + 4, 70, 13), QStringLiteral("Vendedor:"), who);
    Label* vendedor = cell("lbVendedor", 315, y + 4, 200);
    if (modelDA_)
        medidor->font = vendedor->font = who;
    Label* entrega = cell("lbEntrega", 520, y + 4, 198);
    QRBand3->addLine(QRectF(0, y + 20, width_, 1));
    // Stays null on the delivery order; the handler writes to it only in the work order's branch.
    kit::report::Memo* obs = nullptr;
    if (!values_) {
        double sy = y + 25;
        for (const char* s : {"Serrador:", "Acabador:", "Poliborda:", "Cuba/Jateamento"}) {
            // A stage's name is read whole, smaller where it would reach its blanks.
            QRBand3->addLabel(QRectF(0, sy, 90, 13), QString::fromUtf8(s), reportFont(8, true))->overflow =
                TextControl::Overflow::Shrink;
            QRBand3->addLabel(QRectF(90, sy, width_ - 90, 13), stageBlanks(), v);
            sy += 16;
        }
        QRBand3->addLine(QRectF(0, sy + 1, width_, 1));
        // The notes come last in the band because they stretch with their text; anything placed
        // under them would be printed over.
        obs = QRBand3->add<Memo>(QRectF(0, sy + 4, width_, 13));
        obs->name = QStringLiteral("mmObs");
        obs->font = v;
        obs->wordWrap = true;
        obs->autoStretch = true;
    } else if (!modelDA_) {
        QRBand3->addLabel(QRectF(width_ - 70, 2, 70, 9), QStringLiteral("U_Impedido_bs2"), reportFont(5))->alignment =
            Qt::AlignRight;
    }
    // Copies the label pointers, which are locals of this method, and reads the document through
    // `this`, so the block shows the data held at print time.
    QRBand3->beforePrint = [=, this](Band&, bool&) {
        const auto cli = [this](const char* c) { return columnText(doc_.cliente, c); };
        const auto head = [this](const char* c) { return columnText(doc_.header, c); };
        const auto ped = [this](const char* c) { return columnText(doc_.movped, c); };
        cliente->caption = head("CODCLI") + QStringLiteral(" - ") + head("NOMCLI");
        endereco->caption = orderAddress();
        cep->caption = operations::jobSitePostcode(doc_.movped, doc_.cliente);  // the job site's
        celular->caption = cli("CLI_CELULAR");
        medidor->caption = ctx_.DBLookupComboBox2;
        vendedor->caption = ctx_.DBLookupComboBox1;
        // The same cells have different sources. The delivery order takes site, district, city, UF
        // and phone from the sales order and the fax from the client register; the work order
        // takes them, and the contact, from the document.
        if (values_) {
            obra->caption = ped("OBRA");
            bairro->caption = ped("BAIRRO");
            cidade->caption = ped("CIDADE");
            uf->caption = ped("UF");
            telefone->caption = ped("TELEFONE");
            contato->caption = cli("CLI_FAX");
            referencia->caption = doc_.referencia;
            const QDate d = doc_.movped.value(QStringLiteral("DT_ENTREGA")).toDate();
            // Without a valid date the caption "ENTREGA: " still prints, with nothing after it.
            // The work order below drops its caption together with the date.
            entrega->caption = QStringLiteral("ENTREGA: ") + (d.isValid() ? kit::text::formatDate(d) : QString());
        } else {
            obra->caption = head("OBRA");
            bairro->caption = head("BAIRRO");
            cidade->caption = head("CIDADE");
            uf->caption = head("UF");
            telefone->caption = head("TELEFONE");
            contato->caption = head("CONTATO");
            const QDate d = doc_.header.value(QStringLiteral("ENTREGA")).toDate();
            entrega->caption = d.isValid() ? QStringLiteral("PREV ENTR.: ") + kit::text::formatDate(d) : QString();
            // Only the first 250 characters go on the sheet; a shorter text is printed whole.
            obs->setText(ctx_.Memo2.left(250));
        }
    };
}

// Sets up the room band with the column captions and under it the item line, whose columns depend
// on `values_`. Captions and cells are placed separately, so moving a column means changing its x
// in both bands.
void ServiceOrderModel2::buildRoomAndItems()
{
    QRBand4 = setDetail(&tAmbiente, modelDA_ ? mm(10.3) : 38, QStringLiteral("QRBand4"));
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 2, 600, 16), {}, reportFont(10, true, false, true));
    // The D.A. work sheet is read at the bench: its captions and item lines
    // print larger than the client copy's.
    const bool benchSheet = modelDA_ && !values_;
    const QFont c = benchSheet ? reportFont(10, true, true) : model2Caption();
    label(QRBand4, {}, QRectF(0, 20, 55, 13), QStringLiteral("Qtde.:"), c);
    hdComp = label(QRBand4, QStringLiteral("hdComp"), QRectF(62, 20, 70, 13), QStringLiteral("Comp.(M2)"), c);
    hdLarg = label(QRBand4, QStringLiteral("hdLarg"), QRectF(142, 20, 70, 13), QStringLiteral("Larg.(M2)"), c);
    if (values_) {
        hdM2 = label(QRBand4, QStringLiteral("hdM2"), QRectF(218, 20, 55, 13), QStringLiteral("M2"), c);
        label(QRBand4, {}, QRectF(280, 20, 30, 13), QStringLiteral("Item"), c);
        label(QRBand4, {}, QRectF(315, 20, 100, 13), QStringLiteral("Descrição:"), c);
        hdValor = label(QRBand4, QStringLiteral("hdValor"), QRectF(640, 20, 78, 13), QStringLiteral("Valor:"), c);
    } else {
        label(QRBand4, {}, QRectF(218, 20, 30, 13), QStringLiteral("Item"), c);
        label(QRBand4, {}, QRectF(252, 20, 50, 13), QStringLiteral("Cód."), c);
        label(QRBand4, {}, QRectF(310, 20, 100, 13), QStringLiteral("Descrição:"), c);
        hdModelo = label(QRBand4, QStringLiteral("hdModelo"), QRectF(width_ - 60, 20, 60, 13),
                         QStringLiteral("Modelo:"), model2Caption());
    }
    QRBand4->addLine(QRectF(0, 35, width_, 1));
    QRBand4->beforePrint = [this](Band&, bool&) {
        lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
        // These two captions exist only on the delivery order. The item line applies the same
        // valuesShown() test to its figures, so a caption never stands over an empty column.
        if (values_)
            hdM2->enabled = hdValor->enabled = valuesShown();
        // The item line reads this same flag to scale its sizes. The two must change together, or
        // centimetres would print under the other caption.
        const bool cm = ctx_.CheckBox2;
        hdComp->caption = cm ? QStringLiteral("Comp.(CM)") : QStringLiteral("Comp.(M2)");
        hdLarg->caption = cm ? QStringLiteral("Larg.(CM)") : QStringLiteral("Larg.(M2)");
        // Null on the delivery order, which has no picture column, hence the test before this
        // line.
        if (hdModelo)
            hdModelo->enabled = ctx_.CheckBox1;
    };

    QRSubDetail1 = addSubDetail(&tMovitemp, mm(6.6), QStringLiteral("QRSubDetail1")).detail;
    const QFont f = reportFont(benchSheet ? 10 : 8);
    const double lineHeight = benchSheet ? 16 : 13;
    // Fixed width and right alignment keep the figures of a column in line. The font and height
    // are captured by reference, so the helper is for use inside this method only.
    auto num = [this, &f, lineHeight](const char* n, double x, double w) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, 3, w, lineHeight), {}, f);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    lbQtde = num("lbQtde", 0, 55);
    lbComp = num("lbComp", 58, 70);
    lbX = label(QRSubDetail1, QStringLiteral("lbX"), QRectF(131, 3, 10, lineHeight), QStringLiteral("X"), f);
    lbLarg = num("lbLarg", 138, 70);
    if (values_) {
        lbM2Item = num("lbM2Item", 212, 60);
        lbItem = num("lbItem", 278, 28);
        // Ends at 635, just short of the value cell at 638. A long description therefore wraps and
        // grows downwards.
        lbDescricao = QRSubDetail1->add<Memo>(QRectF(315, 3, 320, 13));
        lbValor = num("lbValor", 638, 80);
    } else {
        lbItem = num("lbItem", 214, 28);
        lbCodigo = label(QRSubDetail1, QStringLiteral("lbCodigo"), QRectF(252, 3, 55, lineHeight), {}, f);
        // Stops 14 mm before the right edge, which leaves a gap of 2 mm before the picture, 12 mm
        // wide at the margin.
        lbDescricao = QRSubDetail1->add<Memo>(QRectF(310, 3, width_ - 310 - mm(14), lineHeight));
        imgProduto = QRSubDetail1->add<Image>(QRectF(width_ - mm(12), 2, mm(12), mm(4)));
        imgProduto->name = QStringLiteral("imgProduto");
    }
    lbDescricao->name = QStringLiteral("lbDescricao");
    // Both D.A. layouts print the description itself at 10 pt.
    lbDescricao->font = modelDA_ ? reportFont(10) : f;
    lbDescricao->wordWrap = true;
    lbDescricao->autoStretch = true;
    // Runs for each item and sets every text and every enabled flag again, because one set of
    // labels serves all the lines.
    QRSubDetail1->beforePrint = [this](Band&, bool&) {
        const bool material = item("LINHA") == QStringLiteral("1");
        // The fraction test rounds this to four places first, so 2.00001 counts as a whole
        // quantity and 2.5 as a fraction.
        const double qtde = itemNumber("QTDE");
        // A quantity with a fraction shows it, whatever the item is: half a
        // piece never prints as a whole one.
        const bool fraction = kit::text::frac(kit::text::roundHalfUp(qtde, 4)) != 0;
        bool sized = false;
        if (values_) {
            // A material whose m² equal its quantity prints with two decimals even when whole. A
            // quantity of 3 with 3 m² gets decimals; a quantity of 3 with 1.2 m² prints as a plain
            // 3.
            const bool m2Pieces = material && itemNumber("QTDE_M2") == qtde;
            lbQtde->caption =
                fmt(m2Pieces || fraction ? QStringLiteral("######,0.00") : QStringLiteral("######,0"), qtde);
            // The delivery order shows a size for any item with a length above 0; the work order
            // goes by LINHA and shows it for materials alone.
            sized = itemNumber("COMPRIMENTO") > 0;
            lbM2Item->caption = fmt(QStringLiteral("#######,0.00"), itemNumber("QTDE_M2"));
            lbValor->caption = fmt(QStringLiteral("##########,0.00"), itemNumber("TOTAL_VISTA"));
            lbM2Item->enabled = lbValor->enabled = valuesShown();
        } else {
            // Here a whole quantity drops its decimals for materials only: 2 slabs print as 2,
            // while 2 of anything else print with two decimals.
            lbQtde->caption =
                fmt(material && !fraction ? QStringLiteral("######,0") : QStringLiteral("######,0.00"), qtde);
            sized = material;
            lbCodigo->caption = item("COD_PRODUTO");
            // The image box is reused from line to line, so it is emptied first; otherwise an item
            // without a picture would show the one before it.
            imgProduto->clear();
            imgProduto->enabled = ctx_.CheckBox1;
            if (ctx_.CheckBox1) {
                // The lookup gets a row holding just the product code. A null result means there
                // is no picture, and the box stays empty.
                QVariantMap row{{QStringLiteral("COD_PRODUTO"), tMovitemp.value(QStringLiteral("COD_PRODUTO"))}};
                if (const QByteArray* picture = doc_.pictureOf(row))
                    imgProduto->loadData(*picture);
            }
        }
        // Sizes in metres, or in centimetres with "Imprimir a metragem em CM".
        const bool cm = ctx_.CheckBox2;
        const QString sizeMask = cm ? QStringLiteral("#######,0.0") : QStringLiteral("#######,0.000");
        // The size is held in metres: 1.25 prints as 125 with one decimal in centimetres, or as
        // 1.25 with three decimals in metres.
        lbComp->caption = fmt(sizeMask, itemNumber("COMPRIMENTO") * (cm ? 100 : 1));
        lbLarg->caption = fmt(sizeMask, itemNumber("LARGURA") * (cm ? 100 : 1));
        lbComp->enabled = lbX->enabled = lbLarg->enabled = sized;
        // The counter rises only after the line has printed, so the number shown is one ahead of
        // it: the first item finds 0 and prints 1.
        lbItem->caption = QString::number(fig_.itemNumber + 1);
        lbDescricao->setText(descriptionB());
    };
    // A line that did not print must neither use up a number nor enter the sums, so both steps
    // wait for `printed`.
    QRSubDetail1->afterPrint = [this](Band&, bool printed) {
        if (!printed)
            return;
        ++fig_.itemNumber;
        // Resale products always count here, and the totals only on the delivery order. When the
        // m² column shows, each line is added as printed: two lines of 0.126 give 0.13 + 0.13 =
        // 0.26, the sum a reader gets from the sheet, and not 0.25.
        countItem(true, values_, values_ && valuesShown());
    };
}

// Puts the drawing, the relation text and the tombstone with its double frame into one band. They
// share the same area, so the handler decides at print time which of them show and where the
// tombstone stands.
void ServiceOrderModel2::buildSummaryModel2()
{
    QRBand5 = addBand(BandKind::Summary, modelDA_ ? mm(91.8) : mm(92), QStringLiteral("QRBand5"));
    imgOsi = QRBand5->add<Image>(QRectF(0, 4, mm(188), mm(90)));
    imgOsi->name = QStringLiteral("imgOsi");
    mmRelacao = QRBand5->add<Memo>(QRectF(4, 6, mm(180), 60));
    mmRelacao->name = QStringLiteral("mmRelacao");
    mmRelacao->font = reportFont(8);
    mmRelacao->wordWrap = true;
    // Centres the outer frame: (190 - 138.6) / 2 leaves 25.7 mm on each side. The inner frame is
    // set in by 4.6 mm left and right and by 4.5 mm above and below.
    const double x1 = (width_ - mm(138.6)) / 2;
    frLapide1 = QRBand5->addFrame(QRectF(x1, 8, mm(138.6), mm(71.4)));
    frLapide2 = QRBand5->addFrame(QRectF(x1 + mm(4.6), 8 + mm(4.5), mm(129.4), mm(62.4)));
    mmLapide = QRBand5->add<Memo>(QRectF(x1 + mm(6.8), 8 + mm(8.2), mm(125), mm(55)));
    mmLapide->name = QStringLiteral("mmLapide");
    mmLapide->font = reportFont(10, true);
    mmLapide->wordWrap = true;
    mmLapide->alignment = Qt::AlignHCenter;
    QRBand5->beforePrint = [this](Band&, bool&) {
        const bool picture = !doc_.osiImagem.isEmpty();
        // The box is cleared both when there is no drawing and when its data fails to load, so no
        // earlier image stays in it.
        if (!picture || !imgOsi->loadData(doc_.osiImagem))
            imgOsi->clear();
        mmRelacao->setText(ctx_.Memo4);
        mmRelacao->enabled = ctx_.CheckBox14;
        const QString lapide = columnText(doc_.header, "LAPIDE");
        // The drawing takes precedence: a tombstone text shows only when the document has no
        // drawing.
        const bool tombstone = !lapide.isEmpty() && !picture;
        mmLapide->setText(lapide);
        frLapide1->enabled = frLapide2->enabled = mmLapide->enabled = tombstone;
        // The relation prints at the top of the band; a tombstone printed
        // with it goes under it instead of under its text.
        const double below = mmRelacao->enabled && tombstone ? mmRelacao->rect.bottom() + 4 - 8 : 0;
        // Tops are set from the fixed 8 and not from the present position, so a second pass does
        // not push them further down. With the relation ending at 66, `below` is 66 + 4 - 8 = 62
        // and the frame starts at 70, 4 under the text.
        frLapide1->rect.moveTop(8 + below);
        frLapide2->rect.moveTop(8 + mm(4.5) + below);
        mmLapide->rect.moveTop(8 + mm(8.2) + below);
    };
}

// Lays out the totals, the discount, the carrier and the closing text. The amounts come from the
// running figures, so they are right only because this band prints after the item lines.
void ServiceOrderModel2::buildSummaryValues()
{
    // The D.A. client copy holds its summary, the receipt included, to
    // 55,8 mm, the conference texts in a box of 187 mm by 28,6 mm; a longer
    // delivery text still grows its band and pushes the receipt down.
    struct Rows {
        double top, step, rule, transp, texts, textsHeight;
    };
    const Rows r = modelDA_ ? Rows{0, 14, 29, 60, 74, mm(28.6)} : Rows{4, 16, 37, 76, 94, 13};
    // On D.A. the band ends exactly where the text box ends; what remains of the 55.8 mm goes to
    // the child band that holds the receipt.
    QRBand5 = addBand(BandKind::Summary, modelDA_ ? r.texts + r.textsHeight : 150, QStringLiteral("QRBand5"));
    const QFont b = reportFont(9, true);
    // `cap` and `val` are references to the member pointers, so one call creates both labels and
    // stores them for the handler.
    auto pair = [this, &b](const char* capName, const QString& caption, const char* valName, double y, Label*& cap,
                           Label*& val) {
        cap = label(QRBand5, QString::fromLatin1(capName), QRectF(440, y, 130, 14), caption, b);
        val = label(QRBand5, QString::fromLatin1(valName), QRectF(575, y, 143, 14), {}, b);
        val->alignment = Qt::AlignRight;
        val->autoSize = false;
    };
    // The rows follow from `r`. Model 2 puts the totals at 4 and 20, the rule at 37 and the
    // discount rows at 39 and 55; D.A. has them at 0, 14, 29, 31 and 45.
    pair("capTotalM2", QStringLiteral("TOTAL M2"), "lbTotalM2", r.top, capTotalM2, lbTotalM2);
    pair("capValorTotal", QStringLiteral("VALOR TOTAL"), "lbValorTotal", r.top + r.step, capValorTotal, lbValorTotal);
    lnTotais = QRBand5->addLine(QRectF(440, r.rule, 278, 1));
    pair("capDesconto", QStringLiteral("Desconto"), "lbDesconto", r.rule + 2, capDesconto, lbDesconto);
    pair("capComDesc", QStringLiteral("VLR. C/DESC.:"), "lbComDesc", r.rule + 2 + r.step, capComDesc, lbComDesc);
    lbTransp = label(QRBand5, QStringLiteral("lbTransp"), QRectF(0, r.transp, width_, 14), {}, reportFont(8, true));
    lbTransp->autoSize = false;
    mmTexto = QRBand5->add<Memo>(QRectF(0, r.texts, modelDA_ ? mm(187) : width_, r.textsHeight));
    mmTexto->name = QStringLiteral("mmTexto");
    mmTexto->font = reportFont(8);
    mmTexto->wordWrap = true;
    mmTexto->autoStretch = true;
    QRBand5->beforePrint = [this](Band&, bool&) {
        const bool shown = valuesShown();
        lbTotalM2->caption = fmt(QStringLiteral("###########,0.00"), fig_.totalM2);
        lbValorTotal->caption = kit::text::formatFloat(QStringLiteral("###########,0.00"), fig_.valor);
        capTotalM2->enabled = lbTotalM2->enabled = capValorTotal->enabled = lbValorTotal->enabled = shown;
        lnTotais->enabled = shown;
        // VALOR_PGTO is used as a percentage here, not as an amount.
        const double pct = columnNumber(doc_.header, "VALOR_PGTO");
        // The discount is taken to the cent first and then subtracted, so the two printed amounts
        // add up to the total. A total of 1000.00 at 5 gives 50.00 and 950.00.
        const kit::text::Money desconto = fig_.valor.percent(pct, kit::text::kCents);
        lbDesconto->caption = kit::text::formatFloat(QStringLiteral("###########,0.00"), desconto);
        lbComDesc->caption = kit::text::formatFloat(QStringLiteral("###########,0.00"), fig_.valor - desconto);
        // The discount rows follow CheckBox11 alone, apart from the totals above, which follow
        // valuesShown().
        capDesconto->enabled = lbDesconto->enabled = capComDesc->enabled = lbComDesc->enabled = ctx_.CheckBox11;
        lbTransp->caption =
            QStringLiteral("TRANSP.: ") + ctx_.DBLookupComboBox3 + QStringLiteral(" - Placa: ") + ctx_.Edit10;
        // The carrier decides whether the line prints; a plate typed without a carrier does not
        // bring it out.
        lbTransp->enabled = !ctx_.DBLookupComboBox3.isEmpty();
        // The document's own delivery text wins over everything. Without it CheckBox4 leaves the
        // space blank, and otherwise the three standard lines print.
        if (!doc_.textoEntrega.isEmpty())
            mmTexto->setText(doc_.textoEntrega);
        else if (ctx_.CheckBox4)
            mmTexto->lines.clear();
        else
            mmTexto->lines = {kConferencia1, kConferencia2, kConferencia3};
    };
    // The D.A. client copy takes the receipt once, under the conference
    // texts; model 2 repeats it in every page footer.
    if (modelDA_)
        buildReceipt(QRBand5->addChild(mm(55.8) - QRBand5->height, QStringLiteral("QRChildRecibo")), 1);
}

// Draws fixed blanks to fill in by hand, so it needs no handler. `y` is the top inside band `b`: 1
// in the D.A. child band, where the second row reaches 28, and 4 in the page footer, where the
// single row ends at 17.
void ServiceOrderModel2::buildReceipt(Band* b, double y)
{
    const QFont f = reportFont(8);
    label(b, QStringLiteral("lbRecData"), QRectF(0, y, 200, 13), QStringLiteral("Data:____/____/_______"), f);
    if (modelDA_) {
        // A line to sign on, the receiver's name and CPF under it.
        b->addLine(QRectF(220, y + 12, width_ - 220, 1));
        label(b, QStringLiteral("lbRecNome"), QRectF(220, y + 14, 290, 13), QStringLiteral("Nome:"), f);
        label(b, QStringLiteral("lbRecCpf"), QRectF(520, y + 14, 198, 13), QStringLiteral("CPF:"), f);
        return;
    }
    label(b, QStringLiteral("lbRecNome"), QRectF(220, y, 300, 13),
          QStringLiteral("Nome:_______________________________________"), f);
    label(b, QStringLiteral("lbRecCpf"), QRectF(520, y, 198, 13), QStringLiteral("CPF:_____________________"), f);
}

// Builds the four boxes of running figures and the document number, with the receipt above them on
// the delivery order of model 2.
void ServiceOrderModel2::buildFooter()
{
    const bool receipt = values_ && !modelDA_;
    // With the receipt the boxes run from 34 to 66 in a band of 70; without it they run from 4 to
    // 36 in a band of 40.
    const double boxY = receipt ? 34 : 4;
    // The D.A. footer is 11,4 mm, the box of figures at its top.
    Band* b = addBand(BandKind::PageFooter, modelDA_ ? mm(11.4) : boxY + 36, QStringLiteral("QRBand2"));
    if (receipt)
        buildReceipt(b, 4);
    const QFont cap = reportFont(modelDA_ ? 8 : 7, true);
    const QFont val = reportFont(8);
    // The three arrays run in step: index i picks a box's title, the member that keeps its label
    // and the label's name. A new box needs an entry in each, and a higher loop limit.
    const char* titles[] = {"M2", "PESO - KG", "QT.PÇ.MAT", "QT.PÇ.REV"};
    Label** values[] = {&ftM2, &ftKg, &ftMat, &ftRev};
    const char* names[] = {"ftM2", "ftKg", "ftMat", "ftRev"};
    for (int i = 0; i < 4; ++i) {
        // The boxes are 100 wide and end at 400, clear of the title that starts at 420.
        const double x = i * 100.0;
        b->addFrame(QRectF(x, boxY, 100, 32));
        label(b, {}, QRectF(x + 2, boxY + 2, 96, 12), QString::fromUtf8(titles[i]), cap)->alignment = Qt::AlignHCenter;
        *values[i] = label(b, QString::fromLatin1(names[i]), QRectF(x + 2, boxY + 16, 96, 13), {}, val);
        (*values[i])->alignment = Qt::AlignHCenter;
        (*values[i])->autoSize = false;
    }
    // The D.A. layouts print the caption small beside the large number.
    label(b, QStringLiteral("ftTitulo"), QRectF(420, boxY + 4, 70, 26),
          values_ ? QStringLiteral("O. E.") : QStringLiteral("O. S."), reportFont(modelDA_ ? 10 : 20, true));
    ftNumero = label(b, QStringLiteral("ftNumero"), QRectF(500, boxY + 4, 218, 26), {}, reportFont(20, true));
    // The D.A. sheets centre the origin number in its place.
    if (modelDA_) {
        ftNumero->alignment = Qt::AlignHCenter;
        ftNumero->autoSize = false;
    }
    // The figures are not reset between pages, so each footer shows a sum carried forward: 10 m²
    // on the first page and 5 on the second print as 10 and then 15.
    b->beforePrint = [this](Band&, bool&) {
        // What the pages so far have printed.
        ftM2->caption = fmt(QStringLiteral("#######,0.00"), fig_.m2);
        ftKg->caption = fmt(QStringLiteral("#######,0.00"), fig_.kg);
        ftMat->caption = piecesTotal();
        ftRev->caption = fmt(QStringLiteral("#######,0"), fig_.revenda);
        // The footer shows the origin number from the document, while the page header shows the
        // number held in Edit9.
        ftNumero->caption = columnText(doc_.header, "ORC_ORIGEM");
    };
}

void ServiceOrderModel2::buildNotAuthorised()
{
    // Stands on the page itself, down the left edge, one letter a line; the
    // D.A. work sheet's runs from 68 mm to 163 mm under the top margin.
    const QRectF strip =
        modelDA_ ? QRectF(mm(4.5), mm(10 + 68), mm(4.5), mm(163 - 68)) : QRectF(mm(4.5), mm(67.7), mm(4.5), mm(95.5));
    lbNaoAutorizado = overlay()->add<Label>(strip, QStringLiteral("N Ã O    A U T O R I Z A D O"));
    lbNaoAutorizado->name = QStringLiteral("lbNaoAutorizado");
    lbNaoAutorizado->font = reportFont(14, true);
    lbNaoAutorizado->color = Qt::red;
    // The strip is only 4.5 mm wide, so wrapping at the spaces between the letters is what sets
    // the text vertically. Without those spaces the words could not break this way.
    lbNaoAutorizado->wordWrap = true;
    lbNaoAutorizado->autoSize = false;
    lbNaoAutorizado->alignment = Qt::AlignHCenter;
}

// Prepares a pass: resets the figures, then settles whatever depends on the context or the
// document and applies to the whole print, such as the logo, the line height and the bands that
// stay off.
void ServiceOrderModel2::QuickRep1BeforePrint()
{
    // Comes first so that a repeated pass counts from zero and does not add to the sums of the one
    // before.
    startPass();
    // One firm prints its header artwork in the logo's box (any picture of
    // that size serves: the neutral letterhead stands for it), with its name
    // over it only where it prints no logo.
    const bool artwork = ctx_.companyCnpj() == kCnpjHeaderArtwork;
    if (artwork)
        QRImage1->picture = layouts::customer::neutralLetterhead(QRImage1->rect.size().toSize());
    // The company name is hidden where the company's TIPO is "1". For other layouts and firms this
    // method leaves the label as the header set it.
    if (modelDA_ || artwork)
        lbEmpresa->enabled = columnText(ctx_.empresa, "TIPO") != QStringLiteral("1");
    // Replaces the height given when the band was built: 39 makes room for the product picture and
    // 25 is enough without it.
    if (!values_)
        QRSubDetail1->height = ctx_.CheckBox1 ? 39 : 25;
    if (!values_) {
        const bool hidden = ctx_.CheckBox13;
        QRBand4->enabled = !hidden;
        QRSubDetail1->enabled = !hidden;
        const bool picture = !doc_.osiImagem.isEmpty();
        const bool lapide = !columnText(doc_.header, "LAPIDE").isEmpty();
        // The summary prints only if it has something to show: a drawing, the relation text or a
        // tombstone text. Otherwise the whole band, some 92 mm high, is left out.
        QRBand5->enabled = picture || ctx_.CheckBox14 || (lapide && !picture);
        // Needs parameters 1 and 6 both at "V" and no value in AUTORIZA. A column that is absent
        // from the document also reads as null and so counts as not authorised.
        lbNaoAutorizado->enabled = ctx_.controle1Is(1, u'V') &&
                                   doc_.header.value(QStringLiteral("AUTORIZA")).isNull() && ctx_.controle1Is(6, u'V');
    }
}

}  // namespace printing::serviceorders
