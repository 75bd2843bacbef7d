/*
 * Lays out a one-sided A4 measuring form: the order's data at the top, then boxes and blanks to be
 * completed by hand, and a questionnaire at the foot. The constructor builds the header, the title
 * band and the page footer, and sets no detail band of its own. Boxes, questions and blanks are
 * fixed at construction, while the order and client data are filled in by the bands' callbacks.
 * Rows of boxes are chained through tick, which returns the position where the next one may start.
 */
#include "printing/serviceorders/U_Impedido_bs3.h"
#include "operations/common/JobSite.h"

#include "kit/text/Format.h"

namespace printing::serviceorders {

using namespace kit::report;

TF_Impedido_bs3::TF_Impedido_bs3(ServiceOrderPrintContext ctx) : ServiceOrderLayout(std::move(ctx), mm(190))
{
    title = QStringLiteral("Formulario para Medição");
    page = PageSetup::a4();
    page.margins(10, 10, 10, 14);
    // The user's items are read with the filters of the values layout; the
    // form prints none of them.
    setItemFilter([this](const QVariantMap& i) {
        // LINHA is compared as text, not as a number: "2" passes and "3" does not, but "10" and an
        // empty value pass as well. CheckBox9 lifts this test only; releasedOnly still applies.
        if (!ctx_.CheckBox9 && !(i.value(QStringLiteral("LINHA")).toString() < QStringLiteral("3")))
            return false;
        return releasedOnly(i);
    });
    Band* header = buildPageHeader(10, 14, 84);
    // Placed in the rightmost 70 mm with 4 units free on either side.
    Label* cpf = label(header, QStringLiteral("lbCpf"), QRectF(width_ - mm(70) + 4, 44, mm(70) - 8, 11), {},
                       reportFont(7, true));
    cpf->autoSize = false;
    header->beforePrint = [this, cpf](Band&, bool&) {
        lbCaption->caption =
            ctx_.TIPO == QStringLiteral("1") ? QStringLiteral("O. S.") : QStringLiteral("Romaneio de Entrega");
        lbNumber->caption = ctx_.Edit9;
        // Without a client record the whole label is blank, its "CNPJ/CPF: " prefix included.
        cpf->caption =
            doc_.cliente.isEmpty() ? QString() : QStringLiteral("CNPJ/CPF: ") + columnText(doc_.cliente, "CLI_CPF");
    };
    buildTitle();
    buildFooter();
    onBeforePrint(this, &TF_Impedido_bs3::QuickRep1BeforePrint);
}

// Draws one box with its caption and returns the x for the next box. The caption sizes itself, but
// its width is only estimated here, at 5.8 units a character: "Sim" advances x by w + 8 + 17.4. A
// change of the 7 pt font, or much wider letters, calls for another factor, or the next box will
// overlap the text.
double TF_Impedido_bs3::tick(Band* b, double x, double y, const QString& caption, double w, double h)
{
    b->addFrame(QRectF(x, y, w, h));
    Label* l = b->addLabel(QRectF(x + w + 3, y + 1, 0, 11), caption, reportFont(7));
    l->autoSize = true;
    return x + w + 8 + caption.size() * 5.8;
}

void TF_Impedido_bs3::buildTitle()
{
    Band* b = addBand(BandKind::Title, mm(81), QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    const QFont c = reportFont(8, true, true);
    // These helpers hold the fonts by reference, which works because they are used only while
    // buildTitle runs.
    auto cap = [b, &c](double x, double y, const QString& t) { b->addLabel(QRectF(x, y, 100, 13), t, c); };
    auto val = [this, b, &v](const char* n, double x, double y, double w) {
        Label* l = label(b, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, v);
        l->autoSize = false;
        return l;
    };
    cap(0, 2, QStringLiteral("Nome da Obra.:"));
    Label* obra = val("lbObra", 90, 2, 600);
    cap(0, 16, QStringLiteral("Endereço........:"));
    Label* endereco = val("lbEndereco", 90, 16, 600);
    cap(0, 30, QStringLiteral("Bairro.............:"));
    Label* bairro = val("lbBairro", 90, 30, 190);
    cap(285, 30, QStringLiteral("Cidade:"));
    Label* cidade = val("lbCidade", 325, 30, 170);
    cap(500, 30, QStringLiteral("CEP:"));
    Label* cep = val("lbCep", 527, 30, 80);
    cap(615, 30, QStringLiteral("UF:"));
    Label* uf = val("lbUf", 635, 30, 40);
    cap(0, 44, QStringLiteral("Telefone..........:"));
    Label* telefone = val("lbTelefone", 90, 44, 190);
    cap(285, 44, QStringLiteral("Celular:"));
    Label* celular = val("lbCelular", 325, 44, 170);
    cap(500, 44, QStringLiteral("Fax:"));
    Label* fax = val("lbFax", 527, 44, 180);
    cap(0, 58, QStringLiteral("Referência......:"));
    Label* referencia = val("lbReferencia", 90, 58, 620);
    b->addLine(QRectF(0, 74, width_, 1));
    cap(0, 78, QStringLiteral("Medidor:"));
    Label* medidor = val("lbMedidor", 50, 78, 200);
    cap(260, 78, QStringLiteral("Vendedor:"));
    Label* vendedor = val("lbVendedor", 315, 78, 200);
    Label* entrega = val("lbEntrega", 520, 78, 198);
    b->addLine(QRectF(0, 94, width_, 1));
    // The five rows start at 98, 113, 128, 143 and 158 and leave y at 173. The rule then falls at
    // 174 and the grid starts at 179, so another stage pushes the whole grid down by 15.
    double y = 98;
    for (const char* s : {"Serrador", "Poliborda", "Policuba", "Acabador", "Montador"}) {
        b->addLabel(QRectF(0, y, 70, 13), QString::fromLatin1(s), reportFont(8, true));
        b->addLabel(QRectF(70, y, width_ - 70, 13), stageBlanks(), v);
        y += 15;
    }
    b->addLine(QRectF(0, y + 1, width_, 1));
    y += 6;
    // The grid of boxes to tick.
    auto caption = [b](double x, double yy, const QString& t) {
        return b->addLabel(QRectF(x, yy + 1, 0, 11), t, reportFont(7, true))->rect.x();
    };
    caption(0, y, QStringLiteral("Tipo de Montagem:"));
    double x = tick(b, 90, y, QStringLiteral("Contratada"));
    x = tick(b, x, y, QStringLiteral("Cliente"));
    // The heading starts 10 after the last box's text and the next box 120 after it, which leaves
    // 110 for the heading. "Cuba" below needs only 30.
    caption(x + 10, y, QStringLiteral("Existe Móvel no Local:"));
    x = tick(b, x + 120, y, QStringLiteral("Sim"));
    x = tick(b, x, y, QStringLiteral("Não"));
    b->addLabel(QRectF(x + 10, y + 1, 0, 11), QStringLiteral("Tipo de Cuba:___________________________________"),
                reportFont(7));
    y += 22;
    caption(0, y, QStringLiteral("Furo de Torneira:"));
    x = tick(b, 90, y, QStringLiteral("Parede"));
    x = tick(b, x, y, QStringLiteral("Monocomando"));
    x = tick(b, x, y, QStringLiteral("Misturador"));
    x = tick(b, x, y, QStringLiteral("Água Fria"));
    caption(x + 10, y, QStringLiteral("Cuba"));
    x = tick(b, x + 40, y, QStringLiteral("Da Empresa"));
    tick(b, x, y, QStringLiteral("Do Cliente"));
    y += 22;
    caption(0, y, QStringLiteral("Material Para Montagem:"));
    x = tick(b, 120, y, QStringLiteral("Cantoneira"));
    x = tick(b, x, y, QStringLiteral("Argamassa"));
    x = tick(b, x, y, QStringLiteral("Rejunte"));
    x = tick(b, x, y, QStringLiteral("Silicone"));
    x = tick(b, x, y, QStringLiteral("Massa Plástica"));
    // Starts 2 above this row and spans both 22-unit material rows: with y at 223 it runs from 221
    // to 265, where it meets the closing rule drawn at y + 20.
    b->add<Shape>(QRectF(x + 10, y - 2, 1, 44), Shape::Kind::VertLine);
    caption(x + 16, y, QStringLiteral("Entrega:"));
    // Saved because x is reused by the next row, while the date blank has to stand under this
    // heading.
    const double entregaX = x + 16;
    y += 22;
    // Starts at the same 120 as the row above, as it continues the same list of materials.
    x = tick(b, 120, y, QStringLiteral("Cimento"));
    x = tick(b, x, y, QStringLiteral("Gesso"));
    x = tick(b, x, y, QStringLiteral("Parafuso"));
    tick(b, x, y, QStringLiteral("Bucha"));
    b->addLabel(QRectF(entregaX, y + 1, 0, 11), QStringLiteral("_____/_____/_________"), reportFont(7));
    b->addLine(QRectF(0, y + 20, width_, 1));
    // The label pointers are copied into the callback, which runs long after this method has
    // returned.
    b->beforePrint = [=, this](Band&, bool&) {
        const auto ped = [this](const char* col) { return columnText(doc_.movped, col); };
        const auto cli = [this](const char* col) { return columnText(doc_.cliente, col); };
        obra->caption = ped("OBRA");
        endereco->caption = orderAddress();
        bairro->caption = ped("BAIRRO");
        cidade->caption = ped("CIDADE");
        cep->caption = operations::jobSitePostcode(doc_.movped, doc_.cliente);  // the job site's
        uf->caption = ped("UF");
        telefone->caption = ped("TELEFONE");
        // The mobile and fax numbers come from the client record, whereas the telephone above
        // comes from the order.
        celular->caption = cli("CLI_CELULAR");
        fax->caption = cli("CLI_FAX");
        referencia->caption = doc_.referencia;
        medidor->caption = ctx_.DBLookupComboBox2;
        vendedor->caption = ctx_.DBLookupComboBox1;
        // A missing or unreadable date leaves the label empty, without its "ENTREGA: " prefix.
        const QDate d = doc_.movped.value(QStringLiteral("DT_ENTREGA")).toDate();
        entrega->caption = d.isValid() ? QStringLiteral("ENTREGA: ") + kit::text::formatDate(d) : QString();
    };
}

void TF_Impedido_bs3::buildFooter()
{
    Band* b = addBand(BandKind::PageFooter, mm(28.6), QStringLiteral("QRBand2"));
    b->addFrame(QRectF(0, 2, mm(110.6), mm(25.7)));
    const double sw = mm(3.2), sh = mm(3.4);
    double y = 6;
    // y is captured by reference, so each y += 15 below moves the questions that follow: the rows
    // fall at 6, 21, 36, 51, 66 and 81. Two questions asked before the next step share a row. The
    // test x > 10 tells the columns apart: the left one, at 4, has its boxes from 122, and the
    // right one 138 after its own start.
    auto question = [&, b](double x, const QString& q) {
        b->addLabel(QRectF(x, y, 0, 11), q, reportFont(7));
        // The second column's boxes end inside the frame.
        const double bx = x + (x > 10 ? 138 : 118);
        // Passes the smaller footer box size explicitly and uses the returned x to place "Não"
        // after "Sim".
        double xx = tick(b, bx, y, QStringLiteral("Sim"), sw, sh);
        tick(b, xx, y, QStringLiteral("Não"), sw, sh);
    };
    question(4, QStringLiteral("Tem projeto?"));
    question(mm(55), QStringLiteral("Projeto encontra-se na obra?"));
    y += 15;
    question(4, QStringLiteral("Tem armário?"));
    question(mm(55), QStringLiteral("Armário está em execução?"));
    y += 15;
    question(4, QStringLiteral("As cubas estão na obra?"));
    y += 15;
    question(4, QStringLiteral("Escada está requadrada?"));
    y += 15;
    question(4, QStringLiteral("O piso está colocado?"));
    y += 15;
    question(4, QStringLiteral("Tem molde?"));
    b->addFrame(QRectF(mm(110.6), 2, mm(79.4), mm(25.7)));
    b->addLabel(QRectF(mm(111.5), mm(20), mm(78), 11),
                QStringLiteral("Cliente:___________________________________________________"), reportFont(7));
}

void TF_Impedido_bs3::QuickRep1BeforePrint()
{
    // No band of this form depends on an option, so starting the pass is all there is to do.
    startPass();
}

}  // namespace printing::serviceorders
