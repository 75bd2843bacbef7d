/*
 * Prints a checking list of a document: its rooms, and under each one the items placed there with
 * quantity, measures and total. The constructor builds the bands and connects the handlers. At
 * report start QuickRep1BeforePrint loads both row sets for the current user; the report then
 * walks tAmbiente, and the filter on tMovitemp picks the items whose room name equals that of the
 * current row. The band handlers copy the current rows and the document's header data into labels
 * that are reused from row to row, so captions and switches that depend on a row must be set anew
 * for it.
 */
#include "printing/layouts/U_Referencia.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace printing {

using namespace kit::report;
using kit::text::formatFloat;

namespace {

const QString kMaskQtde = QStringLiteral("######,0.00");
const QString kMaskMedida = QStringLiteral("#######,0.00");
const QString kMaskTotal = QStringLiteral("#####,0.00");

}  // namespace

// The filter below captures this object and the bands are given pointers to its row sets, so it
// must stay where it was built. The context is kept by reference and has to outlive it.
TF_Conferencia::TF_Conferencia(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Relatório de Conferencia");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;

    Band* QRBand1 = addBand(BandKind::PageHeader, mm(22), QStringLiteral("QRBand1"));
    QRBand1->color = QColor(242, 242, 242);
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    lbEmpresa = QRBand1->addLabel(QRectF(mm(1), mm(1), mm(125), mm(7)), {}, reportFont(16, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    QRBand1->addLabel(QRectF(mm(1), mm(11), mm(120), mm(6)), QStringLiteral("Relatório de Conferência"),
                      reportFont(12, true, true));
    // Added ahead of the labels that lie on it, since a filled shape drawn after them could cover
    // them. They stay within its 130 to 190 mm.
    Shape* box = QRBand1->addFrame(QRectF(mm(130), mm(1), mm(60), mm(19.5)));
    box->brush = QColor(192, 192, 192);
    lbTipo = QRBand1->addLabel(QRectF(mm(132), mm(2), mm(50), mm(5)), {}, reportFont(10, true));
    lbTipo->name = QStringLiteral("lbTipo");
    lbNumero = QRBand1->addLabel(QRectF(mm(132), mm(7), mm(50), mm(4)), {}, reportFont(9, true));
    lbNumero->name = QStringLiteral("lbNumero");
    QRBand1->addLabel(QRectF(mm(132), mm(11), mm(12), mm(4)), QStringLiteral("Data"), reportFont(8));
    lbData = QRBand1->addLabel(QRectF(mm(145), mm(11), mm(20), mm(4)), {}, reportFont(8));
    lbData->name = QStringLiteral("lbData");
    QRBand1->addLabel(QRectF(mm(132), mm(15), mm(12), mm(4)), QStringLiteral("Dt.Imp."), reportFont(8));
    QRBand1->add<SysData>(QRectF(mm(145), mm(15), mm(18), mm(4)), SysData::Kind::Date)->font = reportFont(8);
    QRBand1->addLabel(QRectF(mm(166), mm(15), mm(9), mm(4)), QStringLiteral("Hora:"), reportFont(8));
    QRBand1->add<SysData>(QRectF(mm(175), mm(15), mm(14), mm(4)), SysData::Kind::Time)->font = reportFont(8);
    QRBand1->onBeforePrint(this, &TF_Conferencia::QRBand1BeforePrint);

    Band* QRBand3 = addBand(BandKind::Title, mm(29), QStringLiteral("QRBand3"));
    QRBand3->color = QColor(233, 233, 233);
    const QFont caption = reportFont(9, true);
    // The caption takes the space from x to valueX and the value follows. For "UF:" that is 177 to
    // 184 mm and then 6 mm of value, ending at 190, where the rules across the band end too.
    auto field = [&](double x, double y, const QString& text, double valueX, double valueW, const QString& name) {
        QRBand3->addLabel(QRectF(mm(x), mm(y), mm(valueX - x), mm(4.5)), text, caption);
        Label* v = QRBand3->addLabel(QRectF(mm(valueX), mm(y), mm(valueW), mm(4.5)), {}, reportFont(9));
        v->name = name;
        // A value read from the record stops at its cell, short of the caption beside it.
        v->overflow = TextControl::Overflow::Cut;
        return v;
    };
    lbCliente = field(1, 1, QStringLiteral("Nome do Cliente:"), 33, 150, QStringLiteral("lbCliente"));
    lbEndereco = field(1, 6, QStringLiteral("Endereço..........:"), 33, 150, QStringLiteral("lbEndereco"));
    lbBairro = field(1, 11, QStringLiteral("Bairro...............:"), 33, 50, QStringLiteral("lbBairro"));
    lbCidade = field(85, 11, QStringLiteral("Cidade:"), 99, 45, QStringLiteral("lbCidade"));
    lbCep = field(146, 11, QStringLiteral("CEP:"), 155, 20, QStringLiteral("lbCep"));
    lbUf = field(177, 11, QStringLiteral("UF:"), 184, 6, QStringLiteral("lbUf"));
    lbTelefone = field(1, 16, QStringLiteral("Telefone............:"), 33, 45, QStringLiteral("lbTelefone"));
    lbCelular = field(85, 16, QStringLiteral("Celular:"), 99, 40, QStringLiteral("lbCelular"));
    lbFax = field(146, 16, QStringLiteral("Fax:"), 155, 35, QStringLiteral("lbFax"));
    QRBand3->addLine(QRectF(0, mm(21.5), mm(190), 0));
    lbArquiteto = field(1, 22.5, QStringLiteral("Arquiteto:"), 20, 70, QStringLiteral("lbArquiteto"));
    lbArqCelular = field(92, 22.5, QStringLiteral("Celular:"), 106, 35, QStringLiteral("lbArqCelular"));
    lbArqTelefone = field(143, 22.5, QStringLiteral("Telefone:"), 160, 30, QStringLiteral("lbArqTelefone"));
    QRBand3->addLine(QRectF(0, mm(28), mm(190), 0));
    QRBand3->onBeforePrint(this, &TF_Conferencia::QRBand3BeforePrint);

    // A room, its headings, and its items.
    Band* QRBand4 = setDetail(&tAmbiente, mm(13), QStringLiteral("QRBand4"));
    lbAmbiente = QRBand4->addLabel(QRectF(mm(1), mm(1), mm(150), mm(6)), {}, reportFont(12, true, false, true));
    lbAmbiente->name = QStringLiteral("lbAmbiente");
    const QFont head = reportFont(8, true);
    // The headings sit in the room's band, so they come again with each room. The item cells made
    // by cellLabel below have positions of their own, and the two sets must be moved together.
    QRBand4->addLabel(QRectF(mm(1), mm(8), mm(18), mm(4)), QStringLiteral("Qtde.:"), head);
    QRBand4->addLabel(QRectF(mm(22), mm(8), mm(40), mm(4)), QStringLiteral("Descrição:"), head);
    QRBand4->addLabel(QRectF(mm(120), mm(8), mm(10), mm(4)), QStringLiteral("Und.:"), head);
    QRBand4->addLabel(QRectF(mm(132), mm(8), mm(15), mm(4)), QStringLiteral("Compri.:"), head);
    QRBand4->addLabel(QRectF(mm(152), mm(8), mm(15), mm(4)), QStringLiteral("Largura:"), head);
    QRBand4->addLabel(QRectF(mm(178), mm(8), mm(12), mm(4)), QStringLiteral("Total:"), head);
    QRBand4->onBeforePrint(this, &TF_Conferencia::QRBand4BeforePrint);

    // Rooms match their items as typed, capitals and all.
    tMovitemp.setFilter([this](const QVariantMap& item) {
        // Evaluated against the current room, so the same item rows serve room after room without
        // a new query. Without rooms there is no current row to compare with and no item passes.
        // An item whose AMBIENTE equals no room's NOME does not print, and rooms that share a name
        // list the same items.
        return tAmbiente.rowCount() > 0 &&
               item.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    // The 9.5 mm hold two lines of text: the main cells at 0.5 to 4.5 mm and the second
    // description at 4.8 to 8.8 mm.
    Band* QRSubDetail1 = addSubDetail(&tMovitemp, mm(9.5), QStringLiteral("QRSubDetail1")).detail;
    auto cellLabel = [&](double x, double y, double w, const QString& name, bool right, const QFont& f) {
        Label* l = QRSubDetail1->addLabel(QRectF(mm(x), mm(y), mm(w), mm(4)), {}, f);
        l->name = name;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    const QFont body = reportFont(8);
    cQtde = cellLabel(1, 0.5, 18, QStringLiteral("cQtde"), true, body);
    cDescricao = cellLabel(22, 0.5, 95, QStringLiteral("cDescricao"), false, body);
    // The description stops at its column, short of the unit.
    cDescricao->overflow = TextControl::Overflow::Cut;
    cDescricao1 = cellLabel(22, 4.8, 95, QStringLiteral("cDescricao1"), false, body);
    cUm = cellLabel(120, 0.5, 10, QStringLiteral("cUm"), false, body);
    cComprimento = cellLabel(128, 0.5, 18, QStringLiteral("cComprimento"), true, body);
    cX = cellLabel(147.5, 0.5, 3, QStringLiteral("cX"), false, body);
    cX->caption = QStringLiteral("X");
    // This cell starts at 149 mm, before the "X" cell ends at 150.5. The number is right-aligned
    // towards 167, so it stays clear of the "X" while it is short enough.
    cLargura = cellLabel(149, 0.5, 18, QStringLiteral("cLargura"), true, body);
    cTotal = cellLabel(168, 0.5, 22, QStringLiteral("cTotal"), true, reportFont(10, true));
    QRSubDetail1->onBeforePrint(this, &TF_Conferencia::QRSubDetail1BeforePrint);

    Band* QRBand2 = addBand(BandKind::Summary, mm(3), QStringLiteral("QRBand2"));
    QRBand2->addLine(QRectF(0, mm(1), mm(190), 0));

    onBeforePrint(this, &TF_Conferencia::QuickRep1BeforePrint);
}

// Needs ctx_.work to be set, as both queries run through it. The rows are read again whenever this
// handler runs, so a reprint shows the tables as they are then.
void TF_Conferencia::QuickRep1BeforePrint()
{
    const QVariantMap user{{QStringLiteral("usuario"), ctx_.session.user}};
    tAmbiente.setRows(
        queryRows(*ctx_.work, QStringLiteral("select * from X_AMBIENTE where USUARIO = :usuario order by COD1"), user));
    // The items pass through kindsAsSold() first, so the LINHA tested in QRSubDetail1BeforePrint
    // is the one it returns. COD1 after AMBIENTE in the query gives the order inside a room.
    tMovitemp.setRows(layouts::kindsAsSold(
        queryRows(*ctx_.work,
                  QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by AMBIENTE, COD1"), user)));
}

void TF_Conferencia::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = SheetContext::text(ctx_.session.company, "NOME");
    lbTipo->caption = ctx_.faces.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + ctx_.faces.numero;
    lbData->caption = ctx_.faces.data;
}

void TF_Conferencia::QRBand3BeforePrint(Band&, bool&)
{
    const QVariantMap& h = ctx_.faces.header;
    const QString obra = SheetContext::text(h, "OBRA");
    // The work site's name, when the document has one, stands for the client.
    lbCliente->caption = obra.isEmpty() ? SheetContext::text(h, "NOMCLI") : obra;
    const QString complemento = SheetContext::text(h, "COMPLEMENTO");
    // Just the exact text "-.-" suppresses the complement. "Rua A" with "Apto 2" becomes "Rua A,
    // Apto 2"; an empty complement takes the second branch and leaves the comma at the end.
    lbEndereco->caption = complemento == QLatin1String("-.-")
                              ? SheetContext::text(h, "ENDERECO")
                              : SheetContext::text(h, "ENDERECO") + QStringLiteral(", ") + complemento;
    lbBairro->caption = SheetContext::text(h, "BAIRRO");
    lbCidade->caption = SheetContext::text(h, "CIDADE");
    lbCep->caption = SheetContext::text(h, "CEP");
    lbUf->caption = SheetContext::text(h, "UF");
    // The telephones come from the client's record even when the name above is that of the work
    // site.
    const QVariantMap& c = ctx_.faces.client;
    lbTelefone->caption = SheetContext::text(c, "CLI_TELEFONE");
    lbCelular->caption = SheetContext::text(c, "CLI_CELULAR");
    lbFax->caption = SheetContext::text(c, "CLI_FAX");
    // Without a professional's name the two numbers are blanked, so that what the architect record
    // holds is not printed beside an empty name.
    const bool chosen = !ctx_.faces.arquiteto.isEmpty();
    lbArquiteto->caption = ctx_.faces.arquiteto;
    lbArqCelular->caption = chosen ? SheetContext::text(ctx_.faces.architect, "CELULAR") : QString();
    lbArqTelefone->caption = chosen ? SheetContext::text(ctx_.faces.architect, "TELEFONE") : QString();
}

void TF_Conferencia::QRBand4BeforePrint(Band&, bool&)
{
    lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
}

void TF_Conferencia::QRSubDetail1BeforePrint(Band&, bool&)
{
    const double qtde = tMovitemp.value(QStringLiteral("QTDE")).toDouble();
    const double comprimento = tMovitemp.value(QStringLiteral("COMPRIMENTO")).toDouble();
    const double largura = tMovitemp.value(QStringLiteral("LARGURA")).toDouble();
    cQtde->caption = formatFloat(kMaskQtde, qtde);
    cDescricao->caption = tMovitemp.value(QStringLiteral("DESCRICAO")).toString();
    cDescricao1->caption = tMovitemp.value(QStringLiteral("DESCRICAO1")).toString().left(40);
    cUm->caption = tMovitemp.value(QStringLiteral("UM")).toString();
    cComprimento->caption = formatFloat(kMaskMedida, comprimento);
    cLargura->caption = formatFloat(kMaskMedida, largura);
    // Area times quantity: 2.00 by 0.60 for 3 pieces gives 3.60. An item without measures gives 0,
    // and its plain quantity is printed instead, so 2 basins show 2.00.
    const double total = comprimento * largura * qtde;
    cTotal->caption = formatFloat(kMaskTotal, total > 0 ? total : qtde);
    // Measures belong to raw material only.
    const bool measured =
        QString::compare(tMovitemp.value(QStringLiteral("LINHA")).toString(), QStringLiteral("1")) <= 0;
    // The test above compares texts: "1" and an empty LINHA count as measured, "2", "3" and "4" do
    // not. The switch is set for each row because the labels keep the state of the row before. The
    // total is not affected by it.
    cComprimento->enabled = cX->enabled = cLargura->enabled = measured;
}

}  // namespace printing
