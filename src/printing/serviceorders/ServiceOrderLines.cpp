// The client lines and the item lines that the model 1 O.S., its landscape
// copy and the delivery romaneio share.
#include "operations/common/JobSite.h"
#include "printing/serviceorders/ServiceOrderLayout.h"

#include "printing/layouts/LayoutSkeleton.h"

namespace printing::serviceorders {

using namespace kit::report;

// The label gets no name and no pointer is kept, so its text is fixed once the layout is built.
void ServiceOrderLayout::addCaption(Band* b, double x, double y, const QString& text)
{
    b->addLabel(QRectF(x, y, 110, 13), text, reportFont(8, true, true));
}

Label* ServiceOrderLayout::addValue(Band* b, const char* name, double x, double y, double w)
{
    Label* l = label(b, QString::fromLatin1(name), QRectF(x, y, w, 13), {}, reportFont(8));
    // Keeps the cell at width `w`, so a long value cannot widen it over the caption that follows
    // on the same row.
    l->autoSize = false;
    return l;
}

// Lays the block out from one table, a row for each caption with its value. The lines stand 15
// apart, at 2, 17, 32, 47 and 62. Texts stay empty until fillClientLines() sets them from the
// returned pointers.
ServiceOrderLayout::ClientLines ServiceOrderLayout::buildClientLines(Band* b)
{
    struct Line {
        const char* caption;
        double x, y;
        const char* name;
        double valueX, width;
        // A pointer to member tells the loop which field of the result takes the new label. A
        // field added to ClientLines needs a row in the table, or its pointer stays null and
        // fillClientLines() dereferences it.
        Label* ClientLines::*field;
    };
    static const Line kLines[] = {
        {"Nome do Cliente:", 0, 2, "lbCliente", 100, 500, &ClientLines::nome},
        {"Endereço..........:", 0, 17, "lbEndereco", 100, 500, &ClientLines::endereco},
        {"Bairro...............:", 0, 32, "lbBairro", 100, 190, &ClientLines::bairro},
        {"Cidade:", 295, 32, "lbCidade", 335, 160, &ClientLines::cidade},
        {"CEP:", 500, 32, "lbCep", 527, 80, &ClientLines::cep},
        {"UF:", 615, 32, "lbUf", 635, 40, &ClientLines::uf},
        {"CPF/CNPJ.........:", 0, 47, "lbCpf", 100, 190, &ClientLines::cpf},
        {"RG/Inscrição:", 295, 47, "lbRg", 368, 200, &ClientLines::rg},
        {"Telefone............:", 0, 62, "lbTelefone", 100, 190, &ClientLines::telefone},
        {"Celular:", 295, 62, "lbCelular", 335, 160, &ClientLines::celular},
        {"Fax:", 500, 62, "lbFax", 527, 160, &ClientLines::fax},
    };
    ClientLines out{};
    for (const Line& l : kLines) {
        addCaption(b, l.x, l.y, QString::fromUtf8(l.caption));
        out.*(l.field) = addValue(b, l.name, l.valueX, l.y, l.width);
    }
    return out;
}

// Expects the struct as buildClientLines() returns it, since no pointer is tested. The name, CPF,
// RG, mobile and fax come by the same rule for both sources; the other lines depend on `from`.
void ServiceOrderLayout::fillClientLines(const ClientLines& l, ClientSource from) const
{
    const bool fromRegister = from == ClientSource::ClientRegister;
    const auto cli = [this](const char* c) { return columnText(doc_.cliente, c); };
    // The document's column for the O.S., the register's for the romaneio.
    const auto pick = [&](const char* document, const char* client) {
        // Both column names are passed because they differ between the sources: the district is
        // BAIRRO in the document and CLI_BAIRRO in the register.
        return fromRegister ? cli(client) : columnText(doc_.header, document);
    };
    l.nome->caption = clientName();
    l.endereco->caption = fromRegister ? cli("CLI_ENDERECO") : orderAddress();
    l.bairro->caption = pick("BAIRRO", "CLI_BAIRRO");
    l.cidade->caption = pick("CIDADE", "CLI_CIDADE");
    // under the order's address, the job site's own postcode
    l.cep->caption = fromRegister ? cli("CLI_CEP") : operations::jobSitePostcode(doc_.movped, doc_.cliente);
    l.uf->caption = pick("UF", "CLI_UF");
    l.cpf->caption = cli("CLI_CPF");
    l.rg->caption = cli("CLI_RG");
    l.telefone->caption = pick("TELEFONE", "CLI_TELEFONE");
    l.celular->caption = cli("CLI_CELULAR");
    l.fax->caption = cli("CLI_FAX");
}

// Builds the two bands and hands them back, so a layout can add to them. The texts are set in the
// handlers, which read the row that tAmbiente or tMovitemp stands on when the band prints.
ServiceOrderLayout::RoomBands ServiceOrderLayout::addRoomAndItems(const ItemColumns& c)
{
    Band* room = setDetail(&tAmbiente, 36, QStringLiteral("QRBand4"));
    Label* nome =
        label(room, QStringLiteral("lbAmbiente"), QRectF(0, 2, 500, 18), {}, reportFont(12, true, false, true));
    const QFont cap = reportFont(8, true, true);
    const double qx = c.qtyX;
    const double right = width_;
    label(room, {}, QRectF(0, 21, 100, 13), QStringLiteral("Descrição:"), cap);
    label(room, {}, QRectF(qx, 21, 50, 13), QStringLiteral("Qtde.:"), cap);
    label(room, {}, QRectF(qx + 60, 21, 40, 13), QStringLiteral("Und.:"), cap);
    label(room, {}, QRectF(qx + 100, 21, 70, 13), QStringLiteral("Comp.:"), cap);
    label(room, {}, QRectF(qx + 190, 21, 70, 13), QStringLiteral("Larg.:"), cap);
    if (c.qualityControl)
        label(room, {}, QRectF(right - 300, 21, 300, 13), QStringLiteral("Controle de Qualidade"), cap);
    room->beforePrint = [this, nome](Band&, bool&) {
        nome->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
    };

    Band* line = addSubDetail(&tMovitemp, mm(5.8), QStringLiteral("QRSubDetail1")).detail;
    const QFont f = reportFont(8);
    Label* codigo = label(line, QStringLiteral("lbCodigo"), QRectF(0, 2, 50, 13), {}, f);
    auto* descricao = line->add<Memo>(QRectF(52, 2, c.descriptionWidth, 13));
    descricao->name = QStringLiteral("lbDescricao");
    descricao->font = f;
    descricao->wordWrap = true;
    descricao->autoStretch = true;
    // Takes the font by reference, which holds because the helper is called only while this method
    // runs. Right alignment in a cell of fixed width lines the figures up from row to row.
    auto num = [this, line, &f](const char* n, double x, double w) {
        Label* l = label(line, QString::fromLatin1(n), QRectF(x, 2, w, 13), {}, f);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    // The cells hang from `qx`. At the default 440 the quantity ends at 485, the unit starts at
    // 500, the length ends at 610, the X stands at 614 and the width ends at 700.
    Label* qtde = num("lbQtde", qx - 10, 55);
    Label* und = label(line, QStringLiteral("lbUnd"), QRectF(qx + 60, 2, 36, 13), {}, f);
    Label* comp = num("lbComp", qx + 90, 80);
    Label* x = label(line, QStringLiteral("lbX"), QRectF(qx + 174, 2, 10, 13), QStringLiteral("X"), f);
    Label* larg = num("lbLarg", qx + 180, 80);
    // Both stay null without the quality column. They are created together, so the print handler
    // tests only `marca` before it fills the two.
    Label* marca = nullptr;
    Label* qualicome = nullptr;
    if (c.qualityControl) {
        marca = label(line, QStringLiteral("lbMarca"), QRectF(right - 300, 2, 120, 13), {}, f);
        qualicome = label(line, QStringLiteral("lbQualicome"), QRectF(right - 175, 2, 175, 13), {}, f);
        // The brand stops short of the quality column, which stops at the line's end.
        marca->overflow = qualicome->overflow = TextControl::Overflow::Cut;
    }
    const bool sizeByLine = c.sizeByLine;
    // Captures the label pointers and `sizeByLine` by value, since the locals are gone when the
    // band prints.
    line->beforePrint = [=, this](Band&, bool&) {
        codigo->caption = item("COD_PRODUTO");
        descricao->setText(descriptionA());
        qtde->caption = layouts::fmt(QStringLiteral("######,0.00"), itemNumber("QTDE"));
        und->caption = item("UM");
        comp->caption = layouts::fmt(QStringLiteral("#######,0.000"), itemNumber("COMPRIMENTO"));
        larg->caption = layouts::fmt(QStringLiteral("#######,0.000"), itemNumber("LARGURA"));
        // Set for every item, shown or not, because the same labels serve all lines; otherwise the
        // state of the item before would carry over. By line, LINHA "1" shows its size even at
        // length 0; by length, an item of 0 shows none.
        comp->enabled = x->enabled = larg->enabled =
            sizeByLine ? item("LINHA") == QStringLiteral("1") : itemNumber("COMPRIMENTO") > 0;
        if (marca) {
            marca->caption = item("MARCA");
            qualicome->caption = item("QUALICOME");
        }
    };
    // Counting waits until the line has printed, so a line that was held back adds nothing to the
    // figures. The two false arguments leave out the resale figure and the totals.
    line->afterPrint = [this](Band&, bool printed) {
        if (printed)
            countItem(false, false);
    };
    return {room, line};
}

}  // namespace printing::serviceorders
