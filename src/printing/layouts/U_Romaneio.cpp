/*
 * Lays out a delivery sheet for a sale: the client's and architect's details, the goods grouped by
 * room, and a closing band for signatures. The constructor builds the bands with mostly empty
 * labels and attaches the handlers that fill them at print time. QuickRep1BeforePrint loads the
 * rooms and items into two row sets, and the item set is filtered by the current room's name. The
 * band handlers then copy values from the shared context c_ and from the current rows into the
 * label captions. The build methods must therefore run first, as the handlers use the label
 * pointers without checking them.
 */
#include "printing/layouts/U_Romaneio.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Transaction.h"

namespace printing::layouts {

using namespace kit::report;

namespace romaneio {

// Right edge shared by the ruled lines and the header's document box, which starts at 500 and is
// 218 wide (500 + 218 = 718).
constexpr double kListWidth = 718;
const QString kDateAndSignature = QStringLiteral("_____/_____/________        ___________________________");

// Caption style shared by the title block, which asks for size 9, and the room band's column
// headings, which take the default 8.
QFont romaneioCapFont(double pt = 8)
{
    return reportFont(pt, true, true);
}

}  // namespace romaneio

using namespace romaneio;

// The context is moved into the base class, so the rest of the class reads it through c_ and not
// through the parameter.
TF_Romaneio::TF_Romaneio(SalesPrintContext context) : SalesLayout(std::move(context))
{
    title = QStringLiteral("Romaneio");
    page = PageSetup::a4();
    // The header, client details and signature band are useful on their own, so an order without
    // rooms or items still gives a sheet.
    printIfEmpty = true;
    buildHeader();
    buildTitle();
    buildRoomAndItems();
    buildSummary();
    lbRodape = addCompanyLineFooter(QColor(0xEE, 0xEE, 0xEE), 8);
    // None of the four build methods assigns QRBand2, so its handler is attached only after the
    // footer helper has run. Keep that order.
    QRBand2->onBeforePrint(this, &TF_Romaneio::QRBand2BeforePrint);
    onBeforePrint(this, &TF_Romaneio::QuickRep1BeforePrint);
}

void TF_Romaneio::buildHeader()
{
    QRBand1 = addBand(BandKind::PageHeader, 70, QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    QRBand1->color = QColor(0xF2, 0xF2, 0xF2);
    lbEmpresa = label(QRBand1, QStringLiteral("lbEmpresa"), QRectF(4, 10, 450, 24), {}, reportFont(16, true));
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    label(QRBand1, QStringLiteral("lbTitulo"), QRectF(4, 40, 300, 18), QStringLiteral("Romaneio de Entrega"),
          reportFont(12, true, true));
    Shape* box = QRBand1->addFrame(QRectF(500, 4, 218, 62));
    box->brush = QColor(0xE0, 0xE0, 0xE0);
    lbTipo = label(QRBand1, QStringLiteral("lbTipo"), QRectF(505, 6, 200, 15), {}, reportFont(10, true));
    lbNumero = label(QRBand1, QStringLiteral("lbNumero"), QRectF(505, 22, 200, 14), {}, reportFont(9, true));
    const QFont b = reportFont(8, true);
    const QFont f = reportFont(8);
    label(QRBand1, {}, QRectF(505, 38, 40, 12), QStringLiteral("Data"), b);
    lbData = label(QRBand1, QStringLiteral("lbData"), QRectF(545, 38, 70, 12), {}, f);
    label(QRBand1, {}, QRectF(620, 38, 40, 12), QStringLiteral("Dt.Imp."), b);
    // Date supplied by the report engine, shown beside the document's own date: lbData takes that
    // one from the form's MaskEdit1.
    QRBand1->add<SysData>(QRectF(658, 38, 58, 12), SysData::Kind::Date)->font = f;
    label(QRBand1, {}, QRectF(505, 52, 40, 12), QStringLiteral("Hora:"), b);
    QRBand1->add<SysData>(QRectF(545, 52, 60, 12), SysData::Kind::Time)->font = f;
    QRBand1->onBeforePrint(this, &TF_Romaneio::QRBand1BeforePrint);
}

void TF_Romaneio::buildTitle()
{
    QRBand3 = addBand(BandKind::Title, 124, QStringLiteral("QRBand3"));
    QRBand3->color = QColor(0xE9, 0xE9, 0xE9);
    const QFont v = reportFont(8);
    // Places a caption from x up to vx and its value from vx, vw wide, and returns the value label
    // for the handler to fill. Widths are fixed, so vx + vw has to stay short of the next caption
    // on the row: Cidade has its caption from 300 to 348 and its value up to 508, before CEP at
    // 515.
    auto field = [this, &v](const char* name, const QString& caption, double x, double y, double vx, double vw) {
        QRBand3->addLabel(QRectF(x, y, vx - x, 14), caption, romaneioCapFont(9));
        Label* l = label(QRBand3, QString::fromLatin1(name), QRectF(vx, y + 1, vw, 13), {}, v);
        l->autoSize = false;
        return l;
    };
    lbCliente = field("lbCliente", QStringLiteral("Nome do Cliente:"), 0, 3, 118, 500);
    lbEndereco = field("lbEndereco", QStringLiteral("Endereço..........:"), 0, 18, 118, 600);
    lbBairro = field("lbBairro", QStringLiteral("Bairro...............:"), 0, 33, 118, 170);
    lbCidade = field("lbCidade", QStringLiteral("Cidade:"), 300, 33, 348, 160);
    lbCep = field("lbCep", QStringLiteral("CEP:"), 515, 33, 545, 80);
    lbUf = field("lbUf", QStringLiteral("UF:"), 635, 33, 660, 40);
    lbCpf = field("lbCpf", QStringLiteral("CPF/CNPJ.........:"), 0, 48, 118, 170);
    lbRg = field("lbRg", QStringLiteral("RG/Inscrição:"), 300, 48, 385, 200);
    lbTelefone = field("lbTelefone", QStringLiteral("Telefone............:"), 0, 63, 118, 170);
    lbCelular = field("lbCelular", QStringLiteral("Celular:"), 300, 63, 352, 150);
    lbFax = field("lbFax", QStringLiteral("Fax:"), 515, 63, 545, 170);
    QRBand3->addLine(QRectF(0, 80, kListWidth, 1));
    lbReferencia = field("lbReferencia", QStringLiteral("Ponto de Referência:"), 0, 83, 130, 580);
    QRBand3->addLine(QRectF(0, 100, kListWidth, 1));
    lbArquiteto = field("lbArquiteto", QStringLiteral("Arquiteto:"), 0, 104, 66, 230);
    lbArqCelular = field("lbArqCelular", QStringLiteral("Celular:"), 300, 104, 352, 150);
    lbArqTelefone = field("lbArqTelefone", QStringLiteral("Telefone:"), 515, 104, 575, 140);
    QRBand3->onBeforePrint(this, &TF_Romaneio::QRBand3BeforePrint);
}

void TF_Romaneio::buildRoomAndItems()
{
    // The band is tied to the address of the member row set, so the rows can be supplied later, in
    // QuickRep1BeforePrint.
    QRBand4 = setDetail(&tAmbiente, 40, QStringLiteral("QRBand4"));
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 3, 500, 18), {}, reportFont(12, true, false, true));
    label(QRBand4, {}, QRectF(0, 25, 50, 13), QStringLiteral("Qtde.:"), romaneioCapFont());
    label(QRBand4, {}, QRectF(60, 25, 100, 13), QStringLiteral("Descrição:"), romaneioCapFont());
    label(QRBand4, {}, QRectF(480, 25, 40, 13), QStringLiteral("Und.:"), romaneioCapFont());
    // This heading and the next use the same left edge and width as lbComp and lbLarg below, with
    // the same right alignment. Move them together or the figures leave their headings.
    label(QRBand4, {}, QRectF(522, 25, 62, 13), QStringLiteral("Compri.:"), romaneioCapFont())->alignment =
        Qt::AlignRight;
    label(QRBand4, {}, QRectF(596, 25, 62, 13), QStringLiteral("Largura:"), romaneioCapFont())->alignment =
        Qt::AlignRight;
    QRBand4->onBeforePrint(this, &TF_Romaneio::QRBand4BeforePrint);

    // Joins items to rooms by name, reading the room row that is current when the filter runs. The
    // match is exact, including case, and two rooms with the same name would both list the same
    // items.
    tMovitemp.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    // The height of 32 holds two description lines, at 2 and 16, each 13 high, and the separator
    // at 30.
    Section& items = addSubDetail(&tMovitemp, 32, QStringLiteral("QRSubDetail1"));
    QRSubDetail1 = items.detail;
    const QFont f = reportFont(8);
    auto cell = [this, &f](const char* n, double x, double y, double w, Qt::Alignment a = Qt::AlignLeft) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, f);
        l->alignment = a;
        l->autoSize = false;
        return l;
    };
    lbQtde = cell("lbQtde", 0, 2, 52, Qt::AlignRight);
    lbDescricao = cell("lbDescricao", 60, 2, 410);
    lbDescricao1 = cell("lbDescricao1", 60, 16, 410);
    lbUnd = cell("lbUnd", 480, 2, 40);
    lbComp = cell("lbComp", 522, 2, 62, Qt::AlignRight);
    lbX = cell("lbX", 586, 2, 10);
    // The caption never changes; the item handler only switches this label on or off with the two
    // measurements.
    lbX->caption = QStringLiteral("X");
    lbLarg = cell("lbLarg", 596, 2, 62, Qt::AlignRight);
    // The box the deliverer ticks.
    QRSubDetail1->addFrame(QRectF(690, 3, 14, 14));
    QRSubDetail1->addLine(QRectF(0, 30, kListWidth, 1));
    QRSubDetail1->onBeforePrint(this, &TF_Romaneio::QRSubDetail1BeforePrint);
}

void TF_Romaneio::buildSummary()
{
    QRBand5 = addBand(BandKind::Summary, 230, QStringLiteral("QRBand5"));
    QRBand5->frame.top = QRBand5->frame.bottom = QRBand5->frame.left = QRBand5->frame.right = true;
    const QFont f = reportFont(8);
    double y = 8;
    // Four sign-off blocks, 36 apart, start at y = 8, 44, 80 and 116. The first three are for
    // partial deliveries and the fourth closes the delivery. The last one ends at 143, above the
    // signature lines at 196.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        label(QRBand5, {}, QRectF(6, y, 340, 13), kDateAndSignature, f);
        label(QRBand5, {}, QRectF(6, y + 14, 130, 13),
              last ? QStringLiteral("Finalização da Entrega") : QStringLiteral("Entrega Parcial"), reportFont(8, last));
        Label* nome = label(QRBand5, QStringLiteral("lbEntregaCliente"), QRectF(140, y + 14, 230, 13), {}, f);
        nome->autoSize = false;
        // All four labels carry the same name, so they are kept here by pointer for
        // QRBand5BeforePrint to fill.
        entregaNomes_.push_back(nome);
        y += 36;
    }
    label(QRBand5, {}, QRectF(390, 8, 120, 13), QStringLiteral("Observações:"), reportFont(8, true));
    QRBand5->addFrame(QRectF(390, 24, 322, 90));
    // Rules 18 apart divide the box, which runs from 24 to 114, into five equal writing rows.
    for (double ly : {42.0, 60.0, 78.0, 96.0})
        QRBand5->addLine(QRectF(394, ly, 314, 1));
    // Just under the box, clear of the line of the last client name beside it.
    label(QRBand5, QStringLiteral("lbSuporte"), QRectF(390, 116, 322, 13),
          QStringLiteral("(   ) Suporte de Ferro                  (   ) Massa Plástica"), reportFont(8, true));
    QRBand5->addLine(QRectF(20, 196, 280, 1));
    lbVendedor = label(QRBand5, QStringLiteral("lbVendedor"), QRectF(20, 199, 280, 13), {}, f);
    lbVendedor->alignment = Qt::AlignHCenter;
    lbVendedor->autoSize = false;
    QRBand5->addLine(QRectF(420, 196, 280, 1));
    Label* entregador =
        label(QRBand5, QStringLiteral("lbEntregador"), QRectF(420, 199, 280, 13), QStringLiteral("ENTREGADOR"), f);
    entregador->alignment = Qt::AlignHCenter;
    entregador->autoSize = false;
    QRBand5->onBeforePrint(this, &TF_Romaneio::QRBand5BeforePrint);
}

void TF_Romaneio::QuickRep1BeforePrint()
{
    // Only goods to deliver: kinds "1" and "2" (compared as text); a stone
    // picked out of use ("5") is a stone.
    readWorkRowsOnce(true, [this](kit::db::Transaction& tr) {
        workRooms_ = userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user, QStringLiteral("COD1"));
        // The kind condition is part of the query, so other kinds never reach the row set and the
        // room filter has only the name to compare.
        workItems_ =
            userRows(tr, QStringLiteral("X_MOVITEMP2"), c_.user, QStringLiteral("AMBIENTE, COD1"), QStringLiteral("*"),
                     sales::soldKindOf(QStringLiteral("LINHA")) + QStringLiteral(" < '3'"));
    });
    // Done outside the read callback, so the row sets are filled from the stored rows on every
    // run, even one that does not read again.
    tAmbiente.setRows(workRooms_);
    tMovitemp.setRows(workItems_);
}

void TF_Romaneio::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
    lbTipo->caption = c_.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + c_.Edit1;
    lbData->caption = c_.MaskEdit1;
}

void TF_Romaneio::QRBand3BeforePrint(Band&, bool&)
{
    const auto cli = [this](const char* f) { return SalesPrintContext::text(c_.cliente, QString::fromLatin1(f)); };
    lbCliente->caption = cli("CLI_NOME");
    lbEndereco->caption = cli("CLI_END_COB");
    lbBairro->caption = cli("CLI_BAIRRO_COB");
    lbCidade->caption = cli("CLI_CIDADE_COB");
    lbCep->caption = cli("CLI_CEP_COB");
    lbUf->caption = cli("CLI_UF_COB");
    lbCpf->caption = cli("CLI_CPF");
    lbRg->caption = cli("CLI_RG");
    lbTelefone->caption = cli("CLI_TELEFONE");
    lbCelular->caption = cli("CLI_CELULAR");
    lbFax->caption = cli("CLI_FAX");
    lbReferencia->caption = cli("CLI_REFERENCIA");
    lbArquiteto->caption = c_.DBLookupComboBox2;
    // The phones depend on the architect's name in the form: with no name both stay blank,
    // whatever c_.arquiteto holds.
    const bool arquiteto = !c_.DBLookupComboBox2.isEmpty();
    lbArqCelular->caption = arquiteto ? SalesPrintContext::text(c_.arquiteto, QStringLiteral("CELULAR")) : QString();
    lbArqTelefone->caption = arquiteto ? SalesPrintContext::text(c_.arquiteto, QStringLiteral("TELEFONE")) : QString();
}

void TF_Romaneio::QRBand4BeforePrint(Band&, bool&)
{
    lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
}

void TF_Romaneio::QRSubDetail1BeforePrint(Band&, bool&)
{
    lbQtde->caption = fmt(QStringLiteral("######,0.00"), itemNumber("QTDE"));
    lbDescricao->caption = item("DESCRICAO");
    // The second description line is limited to 40 characters; shorter text is kept whole.
    lbDescricao1->caption = item("DESCRICAO1").left(40);
    lbUnd->caption = item("UM");
    lbComp->caption = fmt(QStringLiteral("#######,0.00"), itemNumber("COMPRIMENTO"));
    lbLarg->caption = fmt(QStringLiteral("#######,0.00"), itemNumber("LARGURA"));
    const bool material = item("LINHA") == QLatin1String("1");
    // The same labels serve all the item rows, so the state is set both ways each time. Otherwise
    // a row without measurements would leave them off for the rows after it.
    lbComp->enabled = lbX->enabled = lbLarg->enabled = material;
}

void TF_Romaneio::QRBand5BeforePrint(Band&, bool&)
{
    // The client's name goes under all four sign-off lines, partial and final alike.
    for (Label* l : entregaNomes_)
        l->caption = SalesPrintContext::text(c_.cliente, QStringLiteral("CLI_NOME"));
    lbVendedor->caption = c_.DBLookupComboBox1;
}

void TF_Romaneio::QRBand2BeforePrint(Band&, bool&)
{
    lbRodape->caption = companyLine(c_.empresa);
}

}  // namespace printing::layouts
