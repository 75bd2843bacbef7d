/*
 * Prints the budget or order sheet: a page header, the client block, the rooms with their items
 * and sub-totals, and a closing block with conditions, totals and signatures. The constructor
 * builds the bands once, and the builders keep pointers to the controls that change. At the start
 * of a run QuickRep1BeforePrint loads the rows and applies the form's options; the band handlers
 * then fill in the text as the bands come up. The room sub-total is shared state: the room band
 * clears it, the item band adds to it and the sub-total band prints it. Some options are settled
 * twice, and the later rule decides.
 */
#include "printing/layouts/U_Impedido.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QDate>

namespace printing::layouts {

using namespace kit::report;

namespace {

constexpr double kWidth = 718;  // the printable width of A4 with 10 mm margins
// Used for the room sub-total and for the amounts in the totals box, so that they print alike.
const QString kMaskValor = QStringLiteral("##########,0.00");

// The shared font of the small captions, 8 points unless the caller asks for another size.
QFont capFont(double pt = 8)
{
    return reportFont(pt, true, true);
}

}  // namespace

// The five builders run before the hooks can fire, since the handlers use the controls they create
// without checking the pointers.
TF_Impedido::TF_Impedido(SalesPrintContext context) : SalesLayout(std::move(context))
{
    title = QStringLiteral("Orçamento");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    buildHeader();
    buildClientBlock();
    buildRoomAndItems();
    buildClosingBlock();
    buildFooterAndMargin();
    onBeforePrint(this, &TF_Impedido::QuickRep1BeforePrint);
    onAfterPrint(this, &TF_Impedido::QuickRep1AfterPrint);
}

void TF_Impedido::buildHeader()
{
    // Set before addLogoAndName(), which is given no band of its own to work on.
    QRBand1 = addBand(BandKind::PageHeader, 75, QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    addLogoAndName();
    // The document box ends at 500 + 218 = 718, flush with the printable width.
    QRBand1->addFrame(QRectF(500, 3, 218, 69));
    lbTipo = label(QRBand1, QStringLiteral("lbTipo"), QRectF(505, 5, 200, 15), {}, reportFont(10, true));
    lbNumero = label(QRBand1, QStringLiteral("lbNumero"), QRectF(505, 20, 200, 14), {}, reportFont(9, true));
    lbValidade = label(QRBand1, QStringLiteral("lbValidade"), QRectF(505, 34, 200, 12), {}, reportFont(8));
    label(QRBand1, {}, QRectF(505, 46, 30, 12), QStringLiteral("Data"), reportFont(8, true));
    lbData = label(QRBand1, QStringLiteral("lbData"), QRectF(535, 46, 80, 12), {}, reportFont(8));
    label(QRBand1, {}, QRectF(618, 46, 40, 12), QStringLiteral("Dt.Imp."), reportFont(8, true));
    // The report supplies the date of printing itself; lbData beside it carries the document's own
    // date, taken from the form.
    QRBand1->add<SysData>(QRectF(658, 46, 58, 12), SysData::Kind::Date)->font = reportFont(8);
    label(QRBand1, {}, QRectF(505, 58, 30, 12), QStringLiteral("Hora:"), reportFont(8, true));
    QRBand1->add<SysData>(QRectF(535, 58, 60, 12), SysData::Kind::Time)->font = reportFont(8);
    label(QRBand1, {}, QRectF(618, 58, 30, 12), QStringLiteral("Pag.:"), reportFont(8, true));
    QRBand1->add<SysData>(QRectF(658, 58, 40, 12), SysData::Kind::PageNumber)->font = reportFont(8);
    QRBand1->onBeforePrint(this, &TF_Impedido::QRBand1BeforePrint);
}

void TF_Impedido::buildClientBlock()
{
    QRBand3 = addBand(BandKind::Title, 110, QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    // Captions made here never change, so their pointers are dropped; one that must be switched
    // later is created with label() and kept, as lbUsuarioCap is.
    auto cap = [this](double x, double y, const QString& t) { QRBand3->addLabel(QRectF(x, y, 100, 13), t, capFont()); };
    // Automatic sizing is off, so the cell keeps the width given here whatever the text:
    // lbEndereco runs from 100 to 500 and ends short of the column that starts at 505.
    auto val = [this, &v](const char* n, double x, double y, double w) {
        Label* l = label(QRBand3, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, v);
        l->autoSize = false;
        return l;
    };
    cap(0, 4, QStringLiteral("Nome do Cliente:"));
    lbCliente = val("lbCliente", 100, 4, 400);
    lbMarketing = val("lbMarketing", 505, 4, 213);
    cap(0, 20, QStringLiteral("Endereço..........:"));
    lbEndereco = val("lbEndereco", 100, 20, 400);
    // Kept as a member because the client block's handler switches it together with its value.
    lbUsuarioCap =
        label(QRBand3, QStringLiteral("lbUsuarioCap"), QRectF(505, 20, 50, 13), QStringLiteral("Usuário:"), capFont());
    lbUsuario = val("lbUsuario", 555, 20, 160);
    cap(0, 36, QStringLiteral("Bairro...............:"));
    lbBairro = val("lbBairro", 100, 36, 200);
    cap(305, 36, QStringLiteral("Cidade:"));
    lbCidade = val("lbCidade", 345, 36, 160);
    cap(510, 36, QStringLiteral("CEP:"));
    lbCep = val("lbCep", 537, 36, 80);
    cap(625, 36, QStringLiteral("UF:"));
    lbUf = val("lbUf", 645, 36, 40);
    cap(0, 52, QStringLiteral("CPF/CNPJ.........:"));
    lbCpf = val("lbCpf", 100, 52, 200);
    cap(305, 52, QStringLiteral("RG/Inscrição:"));
    lbRg = val("lbRg", 378, 52, 200);
    cap(0, 68, QStringLiteral("Telefone............:"));
    lbTelefone = val("lbTelefone", 100, 68, 200);
    cap(305, 68, QStringLiteral("Celular:"));
    lbCelular = val("lbCelular", 345, 68, 160);
    cap(510, 68, QStringLiteral("Fax:"));
    lbFax = val("lbFax", 537, 68, 160);
    QRBand3->addLine(QRectF(0, 86, kWidth, 1));
    cap(0, 90, QStringLiteral("Arquiteto:"));
    lbArquiteto = val("lbArquiteto", 60, 90, 250);
    cap(320, 90, QStringLiteral("Celular:"));
    lbArqCelular = val("lbArqCelular", 362, 90, 140);
    cap(510, 90, QStringLiteral("Telefone:"));
    lbArqTelefone = val("lbArqTelefone", 562, 90, 150);
    QRBand3->addLine(QRectF(0, 106, kWidth, 1));
    QRBand3->onBeforePrint(this, &TF_Impedido::QRBand3BeforePrint);
}

void TF_Impedido::buildRoomAndItems()
{
    // The rooms are the master rows: the band prints once per room, and the items and sub-total
    // below it belong to that room.
    QRBand4 = setDetail(&tAmbiente, 40, QStringLiteral("QRBand4"));
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 3, 500, 18), {}, reportFont(12, true, false, true));
    // The headings are kept in members because the form's options can hide columns, and a heading
    // has to be switched apart from the item cells under it.
    hdDescricao =
        label(QRBand4, QStringLiteral("hdDescricao"), QRectF(0, 25, 100, 13), QStringLiteral("Descrição:"), capFont());
    hdModelo =
        label(QRBand4, QStringLiteral("hdModelo"), QRectF(392, 25, 60, 13), QStringLiteral("Modelo:"), capFont());
    hdQtde = label(QRBand4, QStringLiteral("hdQtde"), QRectF(458, 25, 58, 13), QStringLiteral("Qtde.:"), capFont());
    hdQtde->alignment = Qt::AlignRight;
    hdUnd = label(QRBand4, QStringLiteral("hdUnd"), QRectF(522, 25, 34, 13), QStringLiteral("Und.:"), capFont());
    hdVlUnit =
        label(QRBand4, QStringLiteral("hdVlUnit"), QRectF(560, 25, 72, 13), QStringLiteral("Vl. Unit."), capFont());
    hdVlUnit->alignment = Qt::AlignRight;
    hdVlTotal =
        label(QRBand4, QStringLiteral("hdVlTotal"), QRectF(636, 25, 82, 13), QStringLiteral("Vl. Total"), capFont());
    hdVlTotal->alignment = Qt::AlignRight;
    QRBand4->onBeforePrint(this, &TF_Impedido::QRBand4BeforePrint);

    // Evaluated against the room the master stands on, so the items regroup as the rooms advance.
    // An item whose AMBIENTE equals no room's NOME is not printed.
    tMovitemp.setFilter([this](const QVariantMap& i) {
        // Rooms match as typed: "Cozinha" and "cozinha" are two rooms.
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    Section& items = addSubDetail(&tMovitemp, 42, QStringLiteral("QRSubDetail1"));
    QRSubDetail1 = items.detail;
    const QFont f = reportFont(8);
    // Ends at 387, just short of the picture column at 392; a long description wraps and grows
    // downwards instead of running into it.
    lbDescricao = QRSubDetail1->add<Memo>(QRectF(0, 2, 387, 13));
    lbDescricao->name = QStringLiteral("lbDescricao");
    lbDescricao->font = f;
    lbDescricao->wordWrap = true;
    lbDescricao->autoStretch = true;
    imgModelo = QRSubDetail1->add<Image>(QRectF(392, 1, 60, 40));
    imgModelo->name = QStringLiteral("imgModelo");
    // The number columns repeat the left edge and width of their headings (458 and 58 for the
    // quantity), so both align on the right; a change to one needs the same change to the other.
    auto right = [this, &f](const char* n, double x, double w) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, 2, w, 13), {}, f);
        l->alignment = Qt::AlignRight;
        return l;
    };
    lbQtde = right("lbQtde", 458, 58);
    lbUnd = label(QRSubDetail1, QStringLiteral("lbUnd"), QRectF(522, 2, 34, 13), {}, f);
    lbVlUnit = right("lbVlUnit", 560, 72);
    lbVlTotal = right("lbVlTotal", 636, 82);
    QRSubDetail1->onBeforePrint(this, &TF_Impedido::QRSubDetail1BeforePrint);

    // Has no rows of its own and is added after the items, so it prints once they have all been
    // added to the room's sum.
    Section& subtotal = addSubDetail(nullptr, 26, QStringLiteral("QRSubDetail2"));
    QRSubDetail2 = subtotal.detail;
    // Both lines are members because they have to disappear together with the amount they enclose.
    lnSub1 = QRSubDetail2->addLine(QRectF(590, 2, 128, 1));
    lbSubTotalCap = label(QRSubDetail2, QStringLiteral("lbSubTotalCap"), QRectF(440, 6, 145, 15),
                          QStringLiteral("Sub Total..........:"), reportFont(10, true));
    lbSubTotal = label(QRSubDetail2, QStringLiteral("lbSubTotal"), QRectF(590, 6, 128, 15), {}, reportFont(10, true));
    lbSubTotal->alignment = Qt::AlignRight;
    lnSub2 = QRSubDetail2->addLine(QRectF(590, 23, 128, 1));
    QRSubDetail2->onBeforePrint(this, &TF_Impedido::QRSubDetail2BeforePrint);
}

void TF_Impedido::buildClosingBlock()
{
    // A summary band, printed after the last room; the text placed here is fixed or comes from the
    // form, not from the item rows.
    QRBand5 = addBand(BandKind::Summary, 300, QStringLiteral("QRBand5"));
    QRBand5->addFrame(QRectF(0, 6, 440, 108));
    QRRichText1 = QRBand5->add<RichText>(QRectF(4, 9, 432, 102));
    QRRichText1->name = QStringLiteral("QRRichText1");
    QRRichText1->font = reportFont(8, false, false, false, QStringLiteral("Times New Roman"));

    QRBand5->addFrame(QRectF(450, 6, 268, 102));
    const QFont b = reportFont(10, true);
    // Creates a caption and its amount on one line and hands both back through the reference
    // arguments, so that the options can switch them as a pair.
    auto pair = [this, &b](const char* capName, const QString& caption, const char* valName, double y, Label*& cap,
                           Label*& val) {
        cap = label(QRBand5, QString::fromLatin1(capName), QRectF(455, y, 140, 15), caption, b);
        val = label(QRBand5, QString::fromLatin1(valName), QRectF(596, y, 117, 15), {}, b);
        val->alignment = Qt::AlignRight;
    };
    // Lines are 16 units apart (10, 26, 42, 58); a hidden pair leaves its line blank, as the
    // others keep their places.
    pair("capSubTotal", QStringLiteral("Sub-Total"), "vlSubTotal", 10, capSubTotal, vlSubTotal);
    pair("capAcrescimo", QStringLiteral("(+) Acréscimo:"), "vlAcrescimo", 26, capAcrescimo, vlAcrescimo);
    pair("capIpi", QStringLiteral("(+)IPI:"), "vlIpi", 42, capIpi, vlIpi);
    pair("capDesconto", QStringLiteral("(-)Desconto.:"), "vlDesconto", 58, capDesconto, vlDesconto);
    lnTotal = QRBand5->addLine(QRectF(455, 77, 258, 1));
    lnTotal->name = QStringLiteral("lnTotal");
    pair("capTotal", QStringLiteral("Valor Total:"), "vlTotal", 84, capTotal, vlTotal);

    lbDataEntrega = label(QRBand5, QStringLiteral("lbDataEntrega"), QRectF(0, 118, 200, 15),
                          QStringLiteral("Data da Entrega:"), reportFont(10, true));
    QRBand5->addFrame(QRectF(0, 136, kWidth, 82));
    // Four units in from the frame on both sides: 4 + 710 = 714 within a box 718 wide.
    lbObs = QRBand5->add<Memo>(QRectF(4, 139, kWidth - 8, 60));
    lbObs->name = QStringLiteral("lbObs");
    lbObs->font = reportFont(8, true);
    lbObs->wordWrap = true;
    // The box grows with the text; the sentence, the delivery line and the
    // signatures follow it down.
    lbObs->autoStretch = true;
    // With automatic sizing off the label keeps the full width of the box, so the sentence is
    // centred on the page and not on its own length.
    lbFrase = label(QRBand5, QStringLiteral("lbFrase"), QRectF(4, 202, kWidth - 8, 13), {}, reportFont(8));
    lbFrase->alignment = Qt::AlignHCenter;
    lbFrase->autoSize = false;
    lbPrazo = label(QRBand5, QStringLiteral("lbPrazo"), QRectF(0, 222, kWidth, 15), {}, reportFont(10, true));
    lbPrazo->color = Qt::red;

    const QFont s = reportFont(8);
    // The signature cells are as wide as the signature lines (210) and do not shrink to their
    // text, which keeps names and captions centred on the line.
    auto sign = [this, &s](const char* n, double x, double y, Qt::Alignment a) {
        Label* l = label(QRBand5, QString::fromLatin1(n), QRectF(x, y, 210, 13), {}, s);
        l->alignment = a;
        l->autoSize = false;
        return l;
    };
    lbVendedor = sign("lbVendedor", 10, 258, Qt::AlignHCenter);
    // Kept in a member, unlike the other two signature lines, because CheckBox46 removes the
    // seller's signature and leaves the measurer's and the client's.
    lnVendedor = QRBand5->addLine(QRectF(10, 272, 210, 1));
    capVendedor = sign("capVendedor", 10, 275, Qt::AlignHCenter);
    capVendedor->caption = QStringLiteral("Departamento Comercial");
    lbMedidor = sign("lbMedidor", 254, 258, Qt::AlignHCenter);
    QRBand5->addLine(QRectF(254, 272, 210, 1));
    sign("capMedidor", 254, 275, Qt::AlignHCenter)->caption = QStringLiteral("Medidor");
    lbClienteAss = sign("lbClienteAss", 498, 258, Qt::AlignHCenter);
    QRBand5->addLine(QRectF(498, 272, 210, 1));
    lbClienteDoc = sign("lbClienteDoc", 498, 275, Qt::AlignHCenter);
    QRBand5->onBeforePrint(this, &TF_Impedido::QRBand5BeforePrint);
}

// The footer is added before the handler is attached, because QRBand2 must exist by then.
void TF_Impedido::buildFooterAndMargin()
{
    addAddressFooter(kWidth);
    QRBand2->onBeforePrint(this, &TF_Impedido::QRBand2BeforePrint);
    lbVertical = addVerticalCaption();
}

void TF_Impedido::QuickRep1BeforePrint()
{
    // 1. The preview window is the kit's: it has no border buttons to take away.
    // 2.
    if (c_.companyIs(QStringLiteral("90.000.012/0001-12")))
        lbSubTotalCap->caption = QStringLiteral("Valor");
    // 3.
    lbObs->color = c_.on1(76) ? QColor(Qt::red) : QColor(Qt::black);
    // 4.
    lbMarketing->enabled = c_.on1(38);
    // The prefix is left out when no marketing name is chosen, so the label does not print a bare
    // "Marketing: ".
    lbMarketing->caption =
        c_.DBLookupComboBox3.isEmpty() ? QString() : QStringLiteral("Marketing: ") + c_.DBLookupComboBox3;
    // 5.
    preprintedPaper();
    // 6.
    lbVertical->enabled = c_.on(47);
    // 7.
    if (!workRowsRead_) {
        // The rows are only read, so the transaction ends in a rollback. It runs once per report
        // object: a later run, such as printing after a preview, reuses the rows already held.
        kit::db::Transaction tr(*c_.db, kit::db::EndAction::Rollback);
        const kit::db::Transaction::ReadTogether reading(tr);
        // Only the columns the bands read: X_MOVITEMP has 75 columns and a
        // memo, and every one read is sorted, read and copied per row.
        workRooms_ =
            userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user, QStringLiteral("COD1"), QStringLiteral("NOME"));
        // AMBIENTE is needed by the room filter, the rest by the item band. A field newly read in
        // QRSubDetail1BeforePrint has to be added to this list as well.
        workItems_ = userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2"),
                              QStringLiteral("AMBIENTE, LINHA, QTDE, QTDE_M2, COMPRIMENTO, LARGURA, TOTAL_VISTA, "
                                             "DESCRICAO, DESCRICAO1, UM"));
        workRowsRead_ = true;
    }
    // Done on each run, outside the one-time read, so that a repeated run is handed both row sets
    // again.
    tAmbiente.setRows(workRooms_);
    tMovitemp.setRows(workItems_);
    subTotalAmbiente_ = {};
    // 8. The installation as it stands in "COLOCAÇÃO:" (not as it was when
    // the document was loaded), and the IPI or freight, each whenever it is
    // not 0, with the firm's words and sign: the box adds up to the total.
    capAcrescimo->enabled = vlAcrescimo->enabled = c_.RealEdit26 != 0;
    // Tests for not zero rather than above zero, so a negative amount is printed too.
    capIpi->enabled = vlIpi->enabled = c_.RealEdit23 != 0;
    // Changes only the wording of the line; the amount still comes from RealEdit26 in the closing
    // band's handler.
    if (deductsInstallation(c_))
        capAcrescimo->caption = QStringLiteral("(-)Desc. Frete:");
    if (printsFreight(c_))
        capIpi->caption = QStringLiteral("(+)Frete:");
    // 9.
    const QString orcamento = memoText(c_.texto.value(QStringLiteral("ORCAMENTO")));
    // The stored conditions text replaces the default conditions as a whole; the two are not
    // mixed.
    if (!orcamento.isEmpty())
        QRRichText1->setPlainText(orcamento);
    else
        QRRichText1->setLines(defaultConditions());
    // 10.
    if (c_.CheckBox30) {
        // Switches off the room sub-total and the whole totals box, overriding what step 8 has
        // just enabled. The order of the steps therefore matters.
        for (TextControl* t : {static_cast<TextControl*>(lbSubTotalCap), static_cast<TextControl*>(lbSubTotal),
                               static_cast<TextControl*>(capSubTotal), static_cast<TextControl*>(vlSubTotal),
                               static_cast<TextControl*>(capAcrescimo), static_cast<TextControl*>(vlAcrescimo),
                               static_cast<TextControl*>(capIpi), static_cast<TextControl*>(vlIpi),
                               static_cast<TextControl*>(capDesconto), static_cast<TextControl*>(vlDesconto),
                               static_cast<TextControl*>(capTotal), static_cast<TextControl*>(vlTotal)})
            t->enabled = false;
        lnTotal->enabled = false;
    } else {
        // Only the room sub-total is restored here; the lines of the box get their state from
        // steps 8 and 11 and from the closing band.
        lbSubTotalCap->enabled = lbSubTotal->enabled = true;
    }
    // 11. Ticked hides what "Valores" hides in the box; not ticked shows the
    // sub-total and total again (the later rule wins).
    const bool totais = !c_.CheckBox40;
    // The discount is hidden here only for the moment: QRBand5BeforePrint shows it again when it
    // is above zero and CheckBox30 is not ticked.
    if (c_.CheckBox40) {
        capAcrescimo->enabled = vlAcrescimo->enabled = false;
        capIpi->enabled = vlIpi->enabled = false;
        capDesconto->enabled = vlDesconto->enabled = false;
    }
    // Set on every run, whatever step 10 did. With CheckBox30 alone ticked, the box keeps
    // sub-total and total while the room sub-totals stay hidden; with both ticked, the box shows
    // no amounts.
    capSubTotal->enabled = vlSubTotal->enabled = totais;
    capTotal->enabled = vlTotal->enabled = totais;
    lnTotal->enabled = totais;
    // 12.
    if (c_.CheckBox46) {
        // Takes away the company's name, logo and address and the seller's signature; the header
        // box, the client block and the other signatures stay.
        lbEmpresa->enabled = false;
        QRImage1->enabled = false;
        mmEndereco->enabled = false;
        lnVendedor->enabled = false;
        lbVendedor->enabled = false;
        capVendedor->enabled = false;
    }
    // 13.
    loadLogo();
}

void TF_Impedido::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
    lbTipo->caption = c_.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + c_.Edit1;
    // Type and number go together; their captions are filled even when hidden, which has no effect
    // on the page.
    lbTipo->enabled = lbNumero->enabled = !c_.CheckBox23;
    lbValidade->caption = QStringLiteral("Validade..: ") + c_.validUntil();
    lbData->caption = c_.MaskEdit1;
}

void TF_Impedido::QRBand3BeforePrint(Band&, bool&)
{
    const auto cli = [this](const char* f) { return SalesPrintContext::text(c_.cliente, QString::fromLatin1(f)); };
    const auto doc = [this](const char* f) { return SalesPrintContext::text(c_.header, QString::fromLatin1(f)); };
    // A client record with this CPF does not name the actual buyer, so the name typed on the form
    // is printed instead of CLI_NOME.
    lbCliente->caption = cli("CLI_CPF") == kCpfAvulso ? c_.Edit2 : cli("CLI_NOME");
    // A budget without a job-site address is addressed to the client: the
    // block prints the client's address rather than blank lines.
    const bool siteGiven = !doc("ENDERECO").trimmed().isEmpty();
    // The address comes wholly from one source. When the document has a street but no district,
    // the district prints blank, because filling it from the client would mix two addresses.
    const auto place = [&](const char* docColumn, const char* clientColumn) {
        return siteGiven ? doc(docColumn) : cli(clientColumn);
    };
    // The client's street and number are stored apart: "Rua A" and "10" print as "Rua A, 10", and
    // without a number no comma is left hanging. The job site's ENDERECO is printed as it stands.
    QString street = cli("CLI_ENDERECO");
    if (!cli("CLI_NUM").isEmpty())
        street += QStringLiteral(", ") + cli("CLI_NUM");
    lbEndereco->caption = siteGiven ? doc("ENDERECO") : street;
    lbUsuario->caption = doc("USUARIO");
    // Model 1 keeps the typist off the client block.
    lbUsuarioCap->enabled = lbUsuario->enabled = false;
    lbBairro->caption = place("BAIRRO", "CLI_BAIRRO");
    lbCidade->caption = place("CIDADE", "CLI_CIDADE");
    // The job site's own CEP beside its street; the client's with the
    // client's address.
    lbCep->caption = siteGiven ? doc("CEP") : cli("CLI_CEP");
    lbUf->caption = place("UF", "CLI_UF");
    // Documents, mobile and fax have no job-site counterpart here and are taken from the client in
    // either case.
    lbCpf->caption = cli("CLI_CPF");
    lbRg->caption = cli("CLI_RG");
    lbTelefone->caption = place("TELEFONE", "CLI_TELEFONE");
    lbCelular->caption = cli("CLI_CELULAR");
    lbFax->caption = cli("CLI_FAX");
    lbArquiteto->caption = c_.DBLookupComboBox2;
    // The phone numbers show only when an architect is chosen on the form; their captions on the
    // left stay in place.
    const bool arquiteto = !c_.DBLookupComboBox2.isEmpty();
    lbArqCelular->caption = SalesPrintContext::text(c_.arquiteto, QStringLiteral("CELULAR"));
    lbArqTelefone->caption = SalesPrintContext::text(c_.arquiteto, QStringLiteral("TELEFONE"));
    lbArqCelular->enabled = lbArqTelefone->enabled = arquiteto;
}

void TF_Impedido::QRBand4BeforePrint(Band&, bool&)
{
    // The room band prints before its items, so the sum starts at zero for each room and nothing
    // carries over from the one before.
    subTotalAmbiente_ = {};
    lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
    // Uses the same switch as the item cell beneath it; the two handlers must agree or a heading
    // would stand over an empty column.
    hdUnd->enabled = !c_.CheckBox12;
    hdQtde->enabled = !c_.CheckBox11;
    // The shop's model 1 hides the total column under "V.Unit." and the unit
    // column's heading under "Medidas".
    hdVlTotal->enabled = !c_.CheckBox10;
    hdVlUnit->enabled = !c_.CheckBox9;
    hdModelo->enabled = c_.CheckBox1;
}

void TF_Impedido::QRSubDetail1BeforePrint(Band&, bool&)
{
    // DESCRICAO1 goes first when present: "Granito" and "Bancada" give "Granito, Bancada";
    // otherwise DESCRICAO stands alone without a leading comma.
    const QString d1 = item("DESCRICAO1");
    QString descricao = d1.isEmpty() ? item("DESCRICAO") : d1 + QStringLiteral(", ") + item("DESCRICAO");
    // A stone piece is sold by its area: the line gives its pieces and
    // measures (unless "Medidas" hides them), the area as its quantity and
    // the price of the square metre, never "1,00 M2" for a piece of 1,20 m2.
    const bool piece =
        item("LINHA") == QLatin1String("1") && itemNumber("QTDE_M2") > 0 && itemNumber("COMPRIMENTO") > 0;
    // With one piece of 1,20 m² and a total of 600,00 the quantity is 1,20 and the unit price
    // 500,00; dividing by the piece count would have given 600,00.
    const double qtde = piece ? itemNumber("QTDE_M2") : itemNumber("QTDE");
    // Two pieces of 1.5 by 0.6 add " - 2 x 1,500 x 0,600" to the description. The width is not
    // part of the test for a piece, so a width of zero is printed as well.
    if (piece && !c_.CheckBox9)
        descricao += QStringLiteral(" - ") + fmt(QStringLiteral("######,0.##"), itemNumber("QTDE")) +
                     QStringLiteral(" x ") + fmt(QStringLiteral("#######,0.000"), itemNumber("COMPRIMENTO")) +
                     QStringLiteral(" x ") + fmt(QStringLiteral("#######,0.000"), itemNumber("LARGURA"));
    lbDescricao->setText(descricao);
    const double total = itemNumber("TOTAL_VISTA");
    lbQtde->caption = fmt(QStringLiteral("######,0.00"), qtde);
    // Hidden by the quantity option, and also for items whose unit is "SE", whatever their
    // quantity.
    lbQtde->enabled = !c_.CheckBox11 && item("UM") != QLatin1String("SE");
    // A stored unit always wins; "M2" fills in only for a piece measured by area whose unit is
    // blank.
    lbUnd->caption = piece && item("UM").isEmpty() ? QStringLiteral("M2") : item("UM");
    lbUnd->enabled = !c_.CheckBox12;
    // The unit price is derived from the line's total and the quantity printed beside it, so the
    // printed figures belong together.
    lbVlUnit->caption = quotient(QStringLiteral("#######,0.00"), total, qtde);
    lbVlTotal->caption = fmt(QStringLiteral("#########,0.00"), total);
    lbVlTotal->enabled = !c_.CheckBox10;
    imgModelo->enabled = c_.CheckBox1;
    // Adds the item even when its total column is hidden, since the room's sub-total may still
    // show. The handler has to run once per item; a second call would count it twice.
    subTotalAmbiente_ += kit::text::Money::fromDouble(total);
}

void TF_Impedido::QRSubDetail2BeforePrint(Band&, bool&)
{
    lbSubTotal->caption = kit::text::formatFloat(kMaskValor, subTotalAmbiente_);
    // The two lines have no switch of their own and follow the amount, which QuickRep1BeforePrint
    // enabled or disabled at the start of the run.
    lnSub1->enabled = lnSub2->enabled = lbSubTotal->enabled;
}

void TF_Impedido::QRBand5BeforePrint(Band&, bool&)
{
    // The amounts of the box are the form's own figures, not a sum of the printed rooms.
    vlSubTotal->caption = fmt(kMaskValor, c_.RealEdit10);
    vlAcrescimo->caption = fmt(kMaskValor, c_.RealEdit26);
    vlIpi->caption = fmt(kMaskValor, c_.RealEdit23);
    vlDesconto->caption = fmt(kMaskValor, c_.RealEdit13);
    vlTotal->caption = fmt(kMaskValor, c_.RealEdit11);
    // 2.
    lbDataEntrega->enabled = c_.param.value(QStringLiteral("DIAS_ENTREGA")).toInt() >= 1;
    // 3.
    lbObs->setText(c_.Memo1.left(500));
    // The shop's sentence comes first; without one, the company's site address takes its place.
    const QString frase = SalesPrintContext::text(c_.param, QStringLiteral("FRASE"));
    lbFrase->caption = frase.isEmpty() ? SalesPrintContext::text(c_.empresa, QStringLiteral("SITE")) : frase;
    // 4.
    const QString prazo = SalesPrintContext::text(c_.header, QStringLiteral("PRENTREGA"));
    // A term of "15" prints "PRAZO DE ENTREGA: 15 DIAS APÓS MEDIÇÃO"; a blank one leaves the line
    // empty instead of printing the words without a number.
    lbPrazo->caption = prazo.isEmpty()
                           ? QString()
                           : QStringLiteral("PRAZO DE ENTREGA: ") + prazo + QStringLiteral(" DIAS APÓS MEDIÇÃO");
    // 5. The discount shows whenever there is one and "Valores" is not ticked,
    // "Totais" or not (the later rule).
    if (c_.RealEdit13 > 0 && !c_.CheckBox30)
        capDesconto->enabled = vlDesconto->enabled = true;
    else if (c_.RealEdit13 <= 0)
        capDesconto->enabled = vlDesconto->enabled = false;
    // 6. The measurer signs on the visit: the line carries no printed name.
    lbVendedor->caption = c_.DBLookupComboBox1;
    lbMedidor->caption.clear();
    // 7.
    const ClientSignature s = clientSignature(c_);
    // Name and document line come from the same clientSignature() result, so what stands above and
    // below the line refers to one signer.
    lbClienteAss->caption = s.name;
    lbClienteDoc->caption = s.line;
}

void TF_Impedido::QRBand2BeforePrint(Band&, bool&)
{
    // The address is filled in here at print time, while CheckBox46 has already decided at the
    // start of the run whether it is visible.
    mmEndereco->lines = addressFooter(c_);
}

// The constructor attaches this hook, so the method has to exist although there is nothing to do
// after printing.
void TF_Impedido::QuickRep1AfterPrint() {}

}  // namespace printing::layouts
