/*
 * Prints the drawings stored in PROJETOS for one service order, each on its own A4 page under a
 * repeated header. The constructor reads the rows into Qy_Projetos and lays out a page header and
 * a detail band. Nearly all header values are filled when the header prints, from doc_ and ctx_,
 * while the detail callback loads the picture of the current row into a single shared image.
 */
#include "printing/serviceorders/U_Desenho.h"

#include "kit/db/Transaction.h"

namespace printing::serviceorders {

using namespace kit::report;

// The ctx parameter has been moved into the base class, so the body reads the member ctx_ instead.
TF_Desenho::TF_Desenho(ServiceOrderPrintContext ctx, bool modelDA) : ServiceOrderLayout(std::move(ctx), mm(190))
{
    title = QStringLiteral("Impressao do Projeto");
    page = PageSetup::a4();
    {
        kit::db::Transaction tr(*ctx_.db, kit::db::EndAction::Rollback);
        Qy_Projetos.setRows(queryRows(tr, QStringLiteral("select * from PROJETOS where OS = :os order by CODIGO"),
                                      {{QStringLiteral("os"), ctx_.CODIGO}}));
    }
    Band* h = addBand(BandKind::PageHeader, mm(23.5), QStringLiteral("QRBand1"));
    // The model changes only the font size. The positions are the same for both, which is why the
    // larger text has to shrink or be cut.
    const double pt = modelDA ? 10 : 8;
    const QFont v = reportFont(pt);
    const QFont c = reportFont(pt, true, true);
    Label* empresa = label(h, QStringLiteral("lbEmpresa"), QRectF(0, 0, 500, 18), {}, reportFont(12, true));
    // Left edge of the document's box. Its contents are placed relative to rx, so changing the 62
    // mm moves the box, the rule at rx - 6 and the end of the values together.
    const double rx = width_ - mm(62);
    // The captions are read whole (smaller in the larger face of the model
    // D.A.); the values stop at their cells, the address short of the rule
    // before the document's box.
    const auto caption = [&](const QRectF& r, const QString& text) {
        h->addLabel(r, text, c)->overflow = TextControl::Overflow::Shrink;
    };
    const auto value = [&](const char* name, const QRectF& r) {
        Label* l = label(h, QString::fromLatin1(name), r, {}, v);
        l->overflow = TextControl::Overflow::Cut;
        return l;
    };
    // Two units short of the rule. A value that starts at 90 gets the width valueEnd - 90, so its
    // right edge falls exactly here.
    const double valueEnd = rx - 8;
    caption(QRectF(0, 20, 90, 13), QStringLiteral("Nome da Obra...:"));
    Label* obra = value("lbObra", QRectF(90, 20, valueEnd - 90, 13));
    caption(QRectF(0, 35, 90, 13), QStringLiteral("Endereço..........:"));
    Label* endereco = value("lbEndereco", QRectF(90, 35, valueEnd - 90, 13));
    caption(QRectF(0, 50, 40, 13), QStringLiteral("Bairro:"));
    Label* bairro = value("lbBairro", QRectF(40, 50, 170, 13));
    caption(QRectF(215, 50, 40, 13), QStringLiteral("Cidade:"));
    Label* cidade = value("lbCidade", QRectF(255, 50, 170, 13));
    caption(QRectF(430, 50, 20, 13), QStringLiteral("UF:"));
    Label* uf = value("lbUf", QRectF(450, 50, valueEnd - 450, 13));
    h->add<Shape>(QRectF(rx - 6, 0, 1, mm(22)), Shape::Kind::VertLine);
    Label* kind = label(h, QStringLiteral("lbCaption"), QRectF(rx, 0, 150, 15), {}, reportFont(10, true));
    label(h, {}, QRectF(rx + 160, 0, 28, 11), QStringLiteral("Pag.:"), reportFont(7, true));
    h->add<SysData>(QRectF(rx + 188, 0, 30, 11), SysData::Kind::PageNumber)->font = reportFont(7);
    Label* numero = label(h, QStringLiteral("lbNumber"), QRectF(rx, 17, 220, 22), {}, reportFont(14, true));
    label(h, {}, QRectF(rx, 44, 26, 11), QStringLiteral("Data"), reportFont(7, true));
    // Unlike the captions filled in the callback below, this date text is taken once, at
    // construction.
    label(h, QStringLiteral("lbData"), QRectF(rx + 26, 44, 60, 11), ctx_.MaskEdit1, reportFont(7));
    label(h, {}, QRectF(rx + 100, 44, 36, 11), QStringLiteral("Dt.Imp."), reportFont(7, true));
    h->add<SysData>(QRectF(rx + 136, 44, 70, 11), SysData::Kind::Date)->font = reportFont(7);
    // The label pointers are captured by copy because the callback runs after the constructor's
    // locals are gone.
    h->beforePrint = [=, this](Band&, bool&) {
        const auto ped = [this](const char* col) { return columnText(doc_.movped, col); };
        empresa->caption = columnText(ctx_.empresa, "NOME");
        obra->caption = ped("OBRA");
        endereco->caption = ped("ENDERECO");
        bairro->caption = ped("BAIRRO");
        cidade->caption = ped("CIDADE");
        uf->caption = ped("UF");
        // Any TIPO other than "1", an empty one included, prints as a delivery note.
        kind->caption =
            ctx_.TIPO == QStringLiteral("1") ? QStringLiteral("O. S.") : QStringLiteral("Romaneio de Entrega");
        numero->caption = ctx_.Edit9;
    };

    // At 251.1 mm the band takes most of the 297 mm page height, so two drawings can never share a
    // page.
    Band* d = setDetail(&Qy_Projetos, mm(251.1), QStringLiteral("QRBand2"));
    auto* desenho = d->add<Image>(QRectF(0, 4, mm(188.1), mm(246.9)));
    desenho->name = QStringLiteral("imgDesenho");
    d->beforePrint = [this, desenho](Band&, bool&) {
        // The same image object serves each row. Without this, a row with an empty DESENHO would
        // repeat the drawing before it.
        desenho->clear();
        // Decoded in memory; a drawing that cannot be read leaves the page empty.
        const QByteArray bytes = Qy_Projetos.value(QStringLiteral("DESENHO")).toByteArray();
        if (!bytes.isEmpty())
            desenho->loadData(bytes);
    };
}

}  // namespace printing::serviceorders
