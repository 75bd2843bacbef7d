/*
 * Lays out a one-page quality check list that is completed by hand. The constructor places the
 * bands and labels at fixed millimetre positions and leaves the labels for order data empty. When
 * the header and title bands are about to print, their handlers fill those labels from the sheet
 * context, so the data is read at print time and not while building. The checks are a constant
 * table walked twice, once to size the detail band and once to fill it. The context is kept by
 * reference and must outlive the layout, as it does in showSheet().
 */
#include "printing/layouts/U_Check_L.h"

#include "kit/report/Units.h"

namespace printing {

using namespace kit::report;

namespace {

// One heading and its checks. The list does not own its strings' array: that lives as long as the
// braces the member was initialised from, which for the constant table below is the whole run.
// Assigning a temporary list to items later would leave it dangling.
struct CheckGroup {
    const char* heading;
    std::initializer_list<const char*> items;
};

// The checks as the shop prints them, the same for every order.
const CheckGroup kCheckList[] = {
    {"ESCADAS:",
     {"* Degraus estão nivelados", "* Espelhos estão nívelados", "* Rejunte bem feito",
      "* Encontros das meia esquadrias estão bem feitos", "* Pingadeiras estão com medidas padronizadas",
      "* Boas Condições de higiene, limpeza e organização"}},
    {"PIAS, LAVATÓRIOS E BANCADAS",
     {"* Perfeitamente niveladas", "* Frontões fixados", "* A altura esta de acordo com a que foi estabelecida. ",
      "* Rejunte bem feito", "* Fixação da pai bem feita",
      "* A quantidade dos suportes de fixação obedecem ao estabelecido",
      "* Boas condições de higiene, limpeza e organização"}},
    {"PISOS E FACHADAS",
     {"* Alinhamento das juntas obedecem aos critérios de qualidade",
      "* Nivelamento e queda de água de acordo com estabelecidos", "* Os rejuntamentos estão uniformes e bem acabados",
      "* Boas condições de higiene, limpeza e organização"}},
    {"PEITORIS",
     {"* Junta das peças estão devidamente nivelados", "* O grau de declividade obedecem aos critérios estabelecidos",
      "* Os rejuntamentos estão uniformes e bem acabados", "* Boas condições de higiene, limpeza e organização"}},
    {"BANHEIRO, PISO BOX, PISO CIRCULAÇÃO, SOLEIRA, BITHS E RODAPÉ",
     {"* Perfeitamente nivelados", "* Frontões fixados",
      "* A altura estade acordo com a que foi estabelecida em projeto", "* Rejunte bem feito",
      "* Fixação da banheira de acordo com projeto", "* A quantidadede suportes de fixação obedecem  ao estabelecido",
      "* Boas condições gerais de higiene, limpeza e organização"}},
    {"DANOS",
     {"* Danos no piso", "* Danos elétricos", "* Danos hidráulicos", "* Danos pessoais",
      "* Cumpriu os horários determinados"}},
};

}  // namespace

TF_Check_L::TF_Check_L(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Check List");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;

    Band* QRBand1 = addBand(BandKind::PageHeader, mm(24), QStringLiteral("QRBand1"));
    QRBand1->color = QColor(242, 242, 242);
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    lbEmpresa = QRBand1->addLabel(QRectF(mm(1), mm(1), mm(125), mm(7)), {}, reportFont(14, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    QRBand1->addLabel(QRectF(mm(1), mm(11), mm(125), mm(6)), QStringLiteral("Check List - Qualidade de Colocação"),
                      reportFont(12, true));
    // The box covers 128 to 190 mm across and 1 to 23 mm down, and what is placed on it has to fit
    // there; the print date ends exactly on its edge, at 175 + 15.
    QRBand1->addFrame(QRectF(mm(128), mm(1), mm(62), mm(22)))->brush = QColor(192, 192, 192);
    lbTipo = QRBand1->addLabel(QRectF(mm(130), mm(2), mm(50), mm(5)), {}, reportFont(10, true));
    lbTipo->name = QStringLiteral("lbTipo");
    lbNumero = QRBand1->addLabel(QRectF(mm(130), mm(7), mm(50), mm(4)), {}, reportFont(9, true));
    lbNumero->name = QStringLiteral("lbNumero");
    QRBand1->addLabel(QRectF(mm(130), mm(11), mm(12), mm(4)), QStringLiteral("Data"), reportFont(8));
    lbData = QRBand1->addLabel(QRectF(mm(143), mm(11), mm(20), mm(4)), {}, reportFont(8));
    lbData->name = QStringLiteral("lbData");
    QRBand1->addLabel(QRectF(mm(164), mm(11), mm(11), mm(4)), QStringLiteral("Dt.Imp."), reportFont(8));
    // The control supplies the print date itself, so no handler sets it; lbData beside it shows
    // the document's own date.
    QRBand1->add<SysData>(QRectF(mm(175), mm(11), mm(15), mm(4)), SysData::Kind::Date)->font = reportFont(8);
    // A caption without a value: the space from 170 to 190 mm stays blank for the pen.
    QRBand1->addLabel(QRectF(mm(130), mm(17), mm(40), mm(4)), QStringLiteral("Data Prevista de Início:"),
                      reportFont(8, true));
    QRBand1->onBeforePrint(this, &TF_Check_L::QRBand1BeforePrint);

    Band* QRBand3 = addBand(BandKind::Title, mm(33), QStringLiteral("QRBand3"));
    QRBand3->color = QColor(233, 233, 233);
    QRBand3->frame.bottom = true;
    // Adds a bold caption and its empty value cell on one row and returns the cell for the handler
    // to fill. The caption's width is whatever lies between x and valueX, so moving valueX resizes
    // the caption too.
    auto field = [&](double x, double y, const QString& text, double valueX, double valueW, const QString& name) {
        QRBand3->addLabel(QRectF(mm(x), mm(y), mm(valueX - x), mm(4.5)), text, reportFont(9, true));
        Label* v = QRBand3->addLabel(QRectF(mm(valueX), mm(y), mm(valueW), mm(4.5)), {}, reportFont(9));
        v->name = name;
        // A value read from the record stops at its cell, short of the caption beside it.
        v->overflow = TextControl::Overflow::Cut;
        return v;
    };
    lbCliente = field(1, 1, QStringLiteral("Nome do Cliente:"), 33, 150, QStringLiteral("lbCliente"));
    lbTelefone = field(1, 6, QStringLiteral("Telefone............:"), 33, 45, QStringLiteral("lbTelefone"));
    // Three pairs share this row without touching: the phone value ends at 33 + 45 = 78 before
    // this caption at 85, the mobile at 139 before the fax caption at 146, and the fax at 190,
    // where the ruled lines end.
    lbCelular = field(85, 6, QStringLiteral("Celular:"), 99, 40, QStringLiteral("lbCelular"));
    lbFax = field(146, 6, QStringLiteral("Fax:"), 155, 35, QStringLiteral("lbFax"));
    lbEndereco = field(1, 11, QStringLiteral("Endereço...........:"), 33, 155, QStringLiteral("lbEndereco"));
    QRBand3->addLine(QRectF(0, mm(16.5), mm(190), 0));
    lbProfissional = field(1, 17.5, QStringLiteral("Profissional"), 33, 150, QStringLiteral("lbProfissional"));
    QRBand3->addLine(QRectF(0, mm(22.5), mm(190), 0));
    QRBand3->addLabel(QRectF(mm(1), mm(25), mm(20), mm(4.5)), QStringLiteral("Colocador:"), reportFont(9, true));
    QRBand3->addLabel(QRectF(mm(21), mm(25), mm(110), mm(4.5)),
                      QStringLiteral("|_________________________________________________________|"), reportFont(9));
    QRBand3->addLabel(QRectF(mm(135), mm(25), mm(55), mm(4.5)), QStringLiteral("Término: ____/____/________"),
                      reportFont(9));
    QRBand3->onBeforePrint(this, &TF_Check_L::QRBand3BeforePrint);

    // The fixed list, printed once.
    double y = 2;
    // First pass, height only: 5.5 mm for a heading and 4.3 mm for a check. The 6 groups and 33
    // checks give 2 + 33 + 141.9 = 176.9 mm. These steps must stay equal to those of the filling
    // loop below, or the band no longer fits its content.
    for (const CheckGroup& g : kCheckList)
        y += 5.5 + 4.3 * double(g.items.size());
    // The extra 30 mm hold the closing block: a 3 mm gap, then the signature row at 22 mm with its
    // height of 4.5, 29.5 in all. With no data source the band has no rows to repeat over. At
    // 206.9 mm, plus 24 of header and 33 of title, the sheet takes about 264 of A4's 297 mm.
    Band* list = setDetail(nullptr, mm(y + 30), QStringLiteral("QRBand2"));
    // Second pass: back to the same start as the measuring loop, now placing the labels.
    y = 2;
    const QString leader(160, u'.');
    for (const CheckGroup& g : kCheckList) {
        list->addLabel(QRectF(mm(1), mm(y), mm(150), mm(4.5)), QString::fromUtf8(g.heading), reportFont(9, true));
        y += 5.5;
        for (const char* item : g.items) {
            // The dot leader runs to the boxes and is cut there.
            Label* l = list->addLabel(QRectF(mm(4), mm(y), mm(142), mm(4.3)), QString::fromUtf8(item) + u' ' + leader,
                                      reportFont(8));
            // Keeps the label at its 142 mm cell, ending at 146, instead of following the long
            // dotted text across the yes/no boxes at 148.
            l->autoSize = false;
            list->addLabel(QRectF(mm(148), mm(y), mm(42), mm(4.3)), QStringLiteral("(  ) Sim   (  ) Não"),
                           reportFont(8));
            y += 4.3;
        }
    }
    y += 3;
    list->addLabel(QRectF(mm(1), mm(y), mm(150), mm(4.5)),
                   QStringLiteral("OBSERVAÇÃO DO GERENTE DE COLOCAÇÃO E QUALIDADE:"), reportFont(9, true));
    // Two ruled lines for the manager's handwritten remarks, above the signature row.
    list->addLine(QRectF(0, mm(y + 11), mm(190), 0));
    list->addLine(QRectF(0, mm(y + 18), mm(190), 0));
    list->addLabel(QRectF(mm(1), mm(y + 22), mm(189), mm(4.5)),
                   QStringLiteral("GERENTE DE OBRAS______________________________________             "
                                  "_______/______/_________"),
                   reportFont(9));
}

// Fills the header from the session's company record and the form's faces; the band and the print
// flag are left alone, so the header prints in any case.
void TF_Check_L::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = SheetContext::text(ctx_.session.company, "NOME");
    lbTipo->caption = ctx_.faces.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + ctx_.faces.numero;
    lbData->caption = ctx_.faces.data;
}

// The client's name is the one typed on the form, while the phones and the address come from the
// client's stored row. A column that is absent or null gives an empty value, and the architect is
// blank when none is chosen.
void TF_Check_L::QRBand3BeforePrint(Band&, bool&)
{
    const QVariantMap& c = ctx_.faces.client;
    lbCliente->caption = ctx_.faces.cliente;
    lbTelefone->caption = SheetContext::text(c, "CLI_TELEFONE");
    lbCelular->caption = SheetContext::text(c, "CLI_CELULAR");
    lbFax->caption = SheetContext::text(c, "CLI_FAX");
    lbEndereco->caption = SheetContext::text(c, "CLI_ENDERECO");
    lbProfissional->caption = ctx_.faces.arquiteto;
}

}  // namespace printing
