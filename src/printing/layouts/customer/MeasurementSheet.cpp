/*
 * Builds and fills a sheet on which the sold items are measured again on site, room by room. The
 * constructor lays out the bands once and keeps pointers to the labels that change; no room or
 * item is read until printing starts. QuickRep1BeforePrint then loads the user's rooms and items,
 * and the band handlers copy the current row or the document's data into the labels just before
 * each band prints. The item rows follow the room rows through a filter on the room's name.
 */
#include "printing/layouts/customer/MeasurementSheet.h"

#include "printing/layouts/FormRows.h"
#include "printing/layouts/LayoutSkeleton.h"

#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

#include <algorithm>

namespace printing {

using namespace kit::report;
using kit::text::formatFloat;

namespace {

// Where the item columns stand (mm), for the captions, the sold figures and
// the boxes under them.
struct Column {
    // Both in millimetres; at() converts them to report units.
    double x, w;
};
// The columns run from left to right without overlapping: this one ends at 1 + 93 = 94 mm and the
// quantity starts at 95. The last, kM2, ends at 172 + 18 = 190 mm, the length of the sheet's
// rules, so widening one column means taking the room from another.
constexpr Column kDescricao{1, 93};
constexpr Column kQtde{95, 20};
constexpr Column kUnd{116, 10};
constexpr Column kComp{127, 20};
constexpr Column kX{147.5, 4};
constexpr Column kLarg{152, 20};
constexpr Column kM2{172, 18};

// A box made of characters, so its size follows the body font and not the column's width.
const QString kBox = QStringLiteral("|_________|");

QRectF at(Column c, double y, double h = 4.5)
{
    return QRectF(mm(c.x), mm(y), mm(c.w), mm(h));
}

}  // namespace

// Puts DESCRICAO1 before DESCRICAO: "A" in the first and "B" in the second give "A - B". The
// separator is added whatever the two columns hold.
QString MeasurementSheet::itemText(const QVariantMap& item)
{
    return textOf(item, QStringLiteral("DESCRICAO1")) + QStringLiteral(" - ") +
           textOf(item, QStringLiteral("DESCRICAO"));
}

// withArchitect_ has to be set before buildClient runs, since it decides the height of the client
// band and whether the architect's labels exist.
MeasurementSheet::MeasurementSheet(const SheetContext& ctx, bool withArchitect)
    : ctx_(ctx), withArchitect_(withArchitect)
{
    title = QStringLiteral("Impressão de Pedidos/Orçamento");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    buildHeader();
    buildClient();
    buildRooms();
    onBeforePrint(this, &MeasurementSheet::QuickRep1BeforePrint);
}

void MeasurementSheet::buildHeader()
{
    Band* QRBand1 = addBand(BandKind::PageHeader, mm(24), QStringLiteral("QRBand1"));
    QRBand1->color = QColor(0xF2, 0xF2, 0xF2);
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    // The logo and the company name share one area of the header: the picture spans 1 to 23 mm
    // down and the name lies across it at 6 mm. QuickRep1BeforePrint enables exactly one of them.
    QRImage1 = QRBand1->add<Image>(QRectF(mm(1), mm(1), mm(120), mm(22)));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = true;
    lbEmpresa = QRBand1->addLabel(QRectF(mm(1), mm(6), mm(120), mm(8)), {}, reportFont(16, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    // The document box runs from 124 to 190 mm. The cells placed in it end at 189 mm at the latest
    // (the seller's at 141 + 48), which leaves 1 mm to the frame.
    QRBand1->addFrame(QRectF(mm(124), mm(1), mm(66), mm(22)));
    QRBand1->addLabel(QRectF(mm(126), mm(1.5), mm(60), mm(4.5)), QStringLiteral("Planilha para Medição"),
                      reportFont(9, true));
    lbTipo = QRBand1->addLabel(QRectF(mm(126), mm(5.5), mm(30), mm(4.5)), {}, reportFont(9, true));
    lbTipo->name = QStringLiteral("lbTipo");
    lbNumero = QRBand1->addLabel(QRectF(mm(157), mm(5.5), mm(32), mm(4.5)), {}, reportFont(9, true));
    lbNumero->name = QStringLiteral("lbNumero");
    QRBand1->addLabel(QRectF(mm(126), mm(10), mm(8), mm(4)), QStringLiteral("Data"), reportFont(8));
    lbData = QRBand1->addLabel(QRectF(mm(135), mm(10), mm(20), mm(4)), {}, reportFont(8));
    lbData->name = QStringLiteral("lbData");
    QRBand1->addLabel(QRectF(mm(157), mm(10), mm(11), mm(4)), QStringLiteral("Dt.Imp."), reportFont(8));
    QRBand1->add<SysData>(QRectF(mm(169), mm(10), mm(20), mm(4)), SysData::Kind::Date)->font = reportFont(8);
    QRBand1->addLabel(QRectF(mm(126), mm(14), mm(8), mm(4)), QStringLiteral("Pag.:"), reportFont(8));
    QRBand1->add<SysData>(QRectF(mm(135), mm(14), mm(10), mm(4)), SysData::Kind::PageNumber)->font = reportFont(8);
    QRBand1->addLabel(QRectF(mm(126), mm(18), mm(14), mm(4)), QStringLiteral("Vendedor:"), reportFont(8));
    lbVendedor = QRBand1->addLabel(QRectF(mm(141), mm(18), mm(48), mm(4)), {}, reportFont(8));
    lbVendedor->overflow = TextControl::Overflow::Cut;  // inside the document box
    lbVendedor->name = QStringLiteral("lbVendedor");
    QRBand1->onBeforePrint(this, &MeasurementSheet::QRBand1BeforePrint);

    Band* QRBand2 = addBand(BandKind::PageFooter, mm(6), QStringLiteral("QRBand2"));
    QRBand2->color = QColor(0xEE, 0xEE, 0xEE);
    Label* footer = QRBand2->addLabel(QRectF(0, mm(1), mm(190), mm(4)), {}, reportFont(7));
    footer->name = QStringLiteral("lbRodape");
    footer->alignment = Qt::AlignHCenter;
    // Keeps the full 190 mm, so the text is centred on the page's width and not on its own.
    footer->autoSize = false;
    // Filled while the sheet is built, as this band has no handler: it shows the company record as
    // it stood then.
    footer->caption = layouts::companyLine(ctx_.session.company);
}

void MeasurementSheet::buildClient()
{
    // The architect's two rows take the extra 10 mm: they start at 39 and 43.5 mm, and the second
    // ends at 43.5 + 4.5 = 48.
    Band* QRBand3 = addBand(BandKind::Title, mm(withArchitect_ ? 48 : 38), QStringLiteral("QRBand3"));
    const QFont caption = reportFont(8, true);
    const QFont value = reportFont(8);
    // Adds a caption and its value label side by side and returns the value. The caption's width
    // is whatever lies between the two positions: "Marketing" starts at 131 and its value at 148,
    // so it gets 17 mm, and the value's 42 mm end at 190.
    auto field = [&](double x, double y, const QString& text, double valueX, double valueW, const char* name) {
        QRBand3->addLabel(QRectF(mm(x), mm(y), mm(valueX - x), mm(4.5)), text, caption);
        Label* v = QRBand3->addLabel(QRectF(mm(valueX), mm(y), mm(valueW), mm(4.5)), {}, value);
        v->name = QString::fromLatin1(name);
        // A value read from the record stops at its cell, short of the caption beside it.
        v->overflow = TextControl::Overflow::Cut;
        return v;
    };
    lbCliente = field(1, 1, QStringLiteral("Nome do Cliente:"), 29, 100, "lbCliente");
    lbMarketing = field(131, 1, QStringLiteral("Marketing"), 148, 42, "lbMarketing");
    lbCpf = field(1, 5.5, QStringLiteral("CPF/CNPJ.........:"), 29, 60, "lbCpf");
    lbRg = field(95, 5.5, QStringLiteral("RG/Inscrição:"), 116, 60, "lbRg");
    QRBand3->addLine(QRectF(0, mm(10.5), mm(190), 0));
    lbObra = field(1, 11.5, QStringLiteral("Nome da Obra...:"), 29, 160, "lbObra");
    lbEndereco = field(1, 16, QStringLiteral("Endereço..........:"), 29, 160, "lbEndereco");
    lbBairro = field(1, 20.5, QStringLiteral("Bairro...............:"), 29, 60, "lbBairro");
    lbCidade = field(95, 20.5, QStringLiteral("Cidade:"), 108, 50, "lbCidade");
    lbCep = field(1, 25, QStringLiteral("CEP:"), 29, 30, "lbCep");
    lbUf = field(95, 25, QStringLiteral("UF:"), 108, 10, "lbUf");
    lbTelefone = field(1, 29.5, QStringLiteral("Telefone............:"), 29, 40, "lbTelefone");
    lbCelular = field(72, 29.5, QStringLiteral("Celular:"), 86, 35, "lbCelular");
    lbFax = field(125, 29.5, QStringLiteral("Fax:"), 133, 35, "lbFax");
    QRBand3->addLine(QRectF(0, mm(34.2), mm(190), 0));
    lbContato = field(1, 34.5, QStringLiteral("Contato:"), 29, 60, "lbContato");
    lbEngenheiro = field(95, 34.5, QStringLiteral("Engenheiro:"), 116, 74, "lbEngenheiro");
    // These labels are created only here, so code that touches them must stay behind the same
    // test, as in QRBand3BeforePrint.
    if (withArchitect_) {
        lbArquiteto = field(1, 39, QStringLiteral("Arquiteto"), 29, 100, "lbArquiteto");
        lbArqCelular = field(131, 39, QStringLiteral("Celular"), 148, 42, "lbArqCelular");
        lbArqEmail = field(1, 43.5, QStringLiteral("e-mail Arq."), 29, 160, "lbArqEmail");
    }
    QRBand3->onBeforePrint(this, &MeasurementSheet::QRBand3BeforePrint);
}

// Rooms drive the detail band and items the sub-detail under it. Captions and cells take their
// places from the same Column constants, so a column moved there moves in both bands.
void MeasurementSheet::buildRooms()
{
    Band* QRBand4 = setDetail(&tAmbiente, mm(12), QStringLiteral("QRBand4"));
    QFont roomFont = reportFont(12, true);
    roomFont.setUnderline(true);
    lbAmbiente = QRBand4->addLabel(QRectF(mm(1), mm(0.5), mm(150), mm(6)), {}, roomFont);
    lbAmbiente->name = QStringLiteral("lbAmbiente");
    const QFont head = reportFont(8, true);
    auto caption = [&](Column c, const QString& text, const char* name) {
        Label* l = QRBand4->addLabel(at(c, 7), text, head);
        l->name = QString::fromLatin1(name);
        return l;
    };
    // Its pointer is not kept, because this caption is never switched off; the others are, by
    // QRBand4BeforePrint.
    caption(kDescricao, QStringLiteral("Descrição:"), "hDescricao");
    hQtde = caption(kQtde, QStringLiteral("Qtde.:"), "hQtde");
    hUnd = caption(kUnd, QStringLiteral("Und.:"), "hUnd");
    hComp = caption(kComp, QStringLiteral("Comp.:"), "hComp");
    hLarg = caption(kLarg, QStringLiteral("Larg.:"), "hLarg");
    hM2 = caption(kM2, QStringLiteral("M2"), "hM2");
    QRBand4->onBeforePrint(this, &MeasurementSheet::QRBand4BeforePrint);

    // The items of the room being printed; labour (kind "4") is never measured.
    tMovitemp.setFilter([this](const QVariantMap& item) {
        // The link is the room's name, compared exactly, and it reads the room row that is current
        // at that moment. With no rooms, no item passes. Labour is not dropped here but earlier,
        // when QuickRep1BeforePrint loads the items.
        return tAmbiente.rowCount() > 0 &&
               item.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    // The 11 mm hold the sold figures from 0.5 mm, the boxes from 5.5 to 10 mm and the dotted rule
    // at 10.5 mm.
    Section& items = addSubDetail(&tMovitemp, mm(11), QStringLiteral("QRSubDetail1"));
    Band* QRSubDetail1 = items.detail;
    const QFont body = reportFont(8);
    auto cell = [&](Column c, const char* name, bool right) {
        Label* l = QRSubDetail1->addLabel(at(c, 0.5), {}, body);
        l->name = QString::fromLatin1(name);
        // A fixed width keeps right-aligned figures on the column's edge and gives the description
        // a width to wrap at.
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    cDescricao = cell(kDescricao, "cDescricao", false);
    cDescricao->wordWrap = true;
    cDescricao->autoStretch = true;
    cQtde = cell(kQtde, "cQtde", true);
    cUnd = cell(kUnd, "cUnd", false);
    cComp = cell(kComp, "cComp", true);
    QRSubDetail1->addLabel(at(kX, 0.5), QStringLiteral("X"), body)->alignment = Qt::AlignHCenter;
    cLarg = cell(kLarg, "cLarg", true);
    cM2 = cell(kM2, "cM2", true);
    // The boxes the measurer fills in, under the sold figures of every item.
    for (Column c : {kQtde, kComp, kLarg, kM2}) {
        Label* box = QRSubDetail1->addLabel(at(c, 5.5), kBox, body);
        // The four boxes share this name, so it does not single one out.
        box->name = QStringLiteral("lbCaixa");
        box->autoSize = false;
        box->alignment = Qt::AlignRight;
    }
    QRSubDetail1->addLabel(at(kX, 5.5), QStringLiteral("X"), body)->alignment = Qt::AlignHCenter;
    // Kept as a member because QRSubDetail1BeforePrint moves it for each item.
    separator_ = QRSubDetail1->addLine(QRectF(0, mm(10.5), mm(190), 0));
    separator_->penStyle = Qt::DotLine;
    QRSubDetail1->onBeforePrint(this, &MeasurementSheet::QRSubDetail1BeforePrint);
    // The room footer switches itself off: no room sums on a measurement sheet.
}

// Loads what the handlers read, before any band prints. ctx_.work is dereferenced without a test,
// so the context must carry a transaction that can still be read from at this point.
void MeasurementSheet::QuickRep1BeforePrint()
{
    kit::db::Transaction& tr = *ctx_.work;
    const int user = ctx_.session.user;
    // NOME is needed twice: as the room's title and as the key the item filter compares with
    // AMBIENTE.
    tAmbiente.setRows(layouts::userRows(tr, QStringLiteral("X_AMBIENTE"), user, QStringLiteral("COD1"),
                                        QStringLiteral("COD1, NOME")));
    QVector<QVariantMap> items;
    for (const QVariantMap& item : layouts::userRows(
             tr, QStringLiteral("X_MOVITEMP"), user, QStringLiteral("AMBIENTE, COD1"),
             QStringLiteral("AMBIENTE, LINHA, QTDE, DESCRICAO, DESCRICAO1, UM, COMPRIMENTO, LARGURA, QTDE_M2"))) {
        const QString kind = item.value(QStringLiteral("LINHA")).toString();
        // A list of what is kept, not of what is dropped: LINHA must be exactly one of these
        // characters, so an empty or unknown kind is left out along with labour.
        if (kind == u'1' || kind == u'2' || kind == u'3')
            items.append(item);
    }
    tMovitemp.setRows(items);

    const bool logo = SheetContext::text(ctx_.session.company, "TIPO") == u'1';
    QRImage1->enabled = logo;
    lbEmpresa->enabled = !logo;
    // The picture is decoded once and reused if the sheet is prepared again; while it is still
    // null, loading is tried again.
    if (logo && QRImage1->picture.isNull())
        QRImage1->loadData(ctx_.session.company.value(QStringLiteral("LOGO")).toByteArray());

    if (withArchitect_) {
        // Emptied first, so a blank name leaves no architect from an earlier run.
        architect_.clear();
        const QString name = SheetContext::text(ctx_.faces.header, "ARQUITETO");
        if (!name.trimmed().isEmpty()) {
            // Bound, so a name with a quote is found as typed.
            const QVector<QVariantMap> rows =
                queryRows(tr, QStringLiteral("select DESCRICAO, CELULAR, EMAIL from ARQUITETO where DESCRICAO = :nome"),
                          QVariantMap{{QStringLiteral("nome"), name}});
            // The first row counts if several share the name. If none is found, the sheet still
            // shows the name from the document, with no phone or e-mail. NOME is inserted by hand
            // because the query returns the name as DESCRICAO, while the client band reads NOME.
            architect_ = rows.isEmpty() ? QVariantMap{} : rows.first();
            architect_.insert(QStringLiteral("NOME"), name);
        }
    }
}

void MeasurementSheet::QRBand1BeforePrint(Band&, bool&)
{
    // Set even when the logo takes its place; the enabled flag decides whether it prints.
    lbEmpresa->caption = SheetContext::text(ctx_.session.company, "NOME");
    lbTipo->caption = ctx_.faces.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + ctx_.faces.numero;
    lbData->caption = ctx_.faces.data;
    lbVendedor->caption = SheetContext::text(ctx_.faces.header, "VENDEDOR");
}

// Mixes two records: the client's own gives the CPF, RG, postcode, mobile and fax, while the
// document's header gives the job site, its address, telephone and contacts. Take care which of
// cli and doc a new field uses.
void MeasurementSheet::QRBand3BeforePrint(Band&, bool&)
{
    const QVariantMap& c = ctx_.faces.client;
    const QVariantMap& h = ctx_.faces.header;
    const auto cli = [&c](const char* col) { return SheetContext::text(c, col); };
    const auto doc = [&h](const char* col) { return SheetContext::text(h, col); };
    // A client whose CPF equals kCpfAvulso is printed under the name carried by the document, not
    // the one in the client record.
    lbCliente->caption = cli("CLI_CPF") == layouts::kCpfAvulso ? ctx_.faces.cliente : cli("CLI_NOME");
    lbMarketing->caption = ctx_.faces.marketing;
    lbCpf->caption = cli("CLI_CPF");
    lbRg->caption = cli("CLI_RG");
    lbObra->caption = doc("OBRA");
    lbEndereco->caption = doc("ENDERECO") + QStringLiteral(", ") + doc("COMPLEMENTO");
    lbBairro->caption = doc("BAIRRO");
    lbCidade->caption = doc("CIDADE");
    lbCep->caption = cli("CLI_CEP");  // the client's, beside the job site's address
    lbUf->caption = doc("UF");
    lbTelefone->caption = doc("TELEFONE");
    lbCelular->caption = cli("CLI_CELULAR");
    lbFax->caption = cli("CLI_FAX");
    lbContato->caption = doc("CONTATO");
    lbEngenheiro->caption = doc("ENGENHEIRO");
    if (withArchitect_) {
        lbArquiteto->caption = SheetContext::text(architect_, "NOME");
        lbArqCelular->caption = SheetContext::text(architect_, "CELULAR");
        lbArqEmail->caption = SheetContext::text(architect_, "EMAIL");
    }
}

void MeasurementSheet::QRBand4BeforePrint(Band&, bool&)
{
    lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
    hUnd->enabled = !ctx_.faces.ocultarUn;
    hQtde->enabled = !ctx_.faces.ocultarQtdes;
    // One switch covers the length, width and square metre captions together.
    hComp->enabled = hLarg->enabled = hM2->enabled = !ctx_.faces.ocultarMedidas;
}

void MeasurementSheet::QRSubDetail1BeforePrint(Band&, bool&)
{
    QVariantMap item;
    // itemText and textOf take a whole row as a map, while tMovitemp hands out one value at a
    // time, so the text columns are gathered here. A column that itemText starts to use must be
    // added to this list.
    for (const char* col : {"DESCRICAO", "DESCRICAO1", "UM"})
        item.insert(QString::fromLatin1(col), tMovitemp.value(QString::fromLatin1(col)));
    // A null or non-numeric value becomes 0.
    const auto number = [this](const char* col) { return tMovitemp.value(QString::fromLatin1(col)).toDouble(); };
    cDescricao->caption = itemText(item);
    // A description of more lines than the item's height stretches the band:
    // the dotted rule goes under its last line.
    kit::report::FontMetricsCache& metrics = kit::report::printMetrics();
    // Counts the lines the description wraps into, with the cell's own font and width, and adds
    // their height to the cell's top. The caption must therefore be set first.
    const double textBottom =
        cDescricao->rect.top() +
        double(metrics.widths(cDescricao->font).wrapped(cDescricao->caption, cDescricao->rect.width()).size()) *
            metrics.lineHeight(cDescricao->font);
    // Worked out afresh for each item, so the rule returns to 10.5 mm after a long one. If a line
    // were 3.5 mm high, two lines would end at 0.5 + 7 = 7.5 mm and leave the rule in place, while
    // three would end at 11 mm and push it just below them. moveTop shifts the line without
    // changing its height.
    separator_->rect.moveTop(std::max(mm(10.5), textBottom + 1));
    cQtde->caption = formatFloat(QStringLiteral("######,0.00"), number("QTDE"));
    cUnd->caption = textOf(item, QStringLiteral("UM"));
    cComp->caption = formatFloat(QStringLiteral("#######,0.000"), number("COMPRIMENTO"));
    cLarg->caption = formatFloat(QStringLiteral("#######,0.000"), number("LARGURA"));
    const double m2 = number("QTDE_M2");
    // Zero or less leaves the cell blank, whereas quantity, length and width print their zeros.
    cM2->caption = m2 > 0 ? formatFloat(QStringLiteral("#########,0.000"), m2) : QString();
}

}  // namespace printing
