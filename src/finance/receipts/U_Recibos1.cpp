/*
 * Builds the one-page-layout receipt report in two steps. readReceiptHeading takes the company's
 * details and the paper settings from the database through the caller's transaction; the
 * TF_Recibos1 constructor then lays out three bands from that heading and a Receipt, with no
 * database access of its own. The heading band depends on the paper settings, the title band
 * carries the receipt, and the summary band carries the place, date and signature. Positions are
 * computed from the printable width, so the page setup has to come before any band.
 */
#include "finance/receipts/U_Recibos1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "shell/Switches.h"

namespace finance::receipts {

using namespace kit::report;

// Both queries take a single row, and either may find none: the fields then keep their defaults,
// which means empty texts, no logo and no pre-printed paper. The company is the one with the
// lowest CODIGO.
ReceiptHeading readReceiptHeading(kit::db::Transaction& tr)
{
    ReceiptHeading h;
    const auto company = queryRows(tr, QStringLiteral("select first 1 * from EMPRESA order by CODIGO"));
    if (!company.isEmpty()) {
        const QVariantMap& c = company.first();
        // The lambda reads through c, a reference into company, so it is valid only inside this
        // block.
        auto s = [&](const char* f) { return c.value(QLatin1String(f)).toString(); };
        h.nome1 = s("NOME1");
        h.endereco = s("ENDERECO");
        h.bairro = s("BAIRRO");
        h.cidade = s("CIDADE");
        h.estado = s("ESTADO");
        h.telefone = s("TELEFONE");
        h.logo = c.value(QStringLiteral("LOGO")).toByteArray();
    }
    const auto param = queryRows(tr, QStringLiteral("select first 1 CONTROLE, NVIAS from PARAM"));
    if (!param.isEmpty()) {
        const QString controle = param.first().value(QStringLiteral("CONTROLE")).toString();
        h.printLogo = shell::switchOn(controle, 7);
        h.blankHeader = shell::preprintedHeader(controle, param.first().value(QStringLiteral("NVIAS")));
    }
    return h;
}

TF_Recibos1::TF_Recibos1(const Receipt& r, const ReceiptHeading& h)
{
    page = PageSetup::a4();
    title = QStringLiteral("Recibo");
    const double width = page.printableRect().width();
    // Returns the label so that the caller can still set its alignment, size or enabled flag after
    // it is placed.
    auto label = [](Band* band, const QRectF& rect, const QString& text, const QFont& font, const char* name) {
        Label* l = band->addLabel(rect, text, font);
        l->name = QString::fromLatin1(name);
        return l;
    };

    // Heading: the company's three lines, or its logo, or nothing on
    // pre-printed paper; the date and time of the print always.
    Band* QRBand1 = addBand(BandKind::PageHeader, 80);
    auto* QRImage1 = QRBand1->add<Image>(QRectF(0, 0, 450, 70));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->stretch = true;
    // The optional is tested for presence, not for its value: a blank height of 0 still counts as
    // pre-printed paper and hides both lines and logo.
    const bool lines = !h.blankHeader && !h.printLogo;
    // loadData runs last, so the bytes are decoded only when the logo is wanted. If it returns
    // false the image is disabled, and since lines is already false the heading then shows just
    // the date and time.
    QRImage1->enabled = !h.blankHeader && h.printLogo && QRImage1->loadData(h.logo);
    label(QRBand1, QRectF(0, 0, 560, 24), h.nome1, reportFont(14, true, true, true), "QRLabel1")->enabled = lines;
    label(QRBand1, QRectF(0, 26, 560, 20), h.endereco, reportFont(12, true), "QRLabel2")->enabled = lines;
    label(QRBand1, QRectF(0, 48, 560, 20),
          h.bairro + QStringLiteral(" - ") + h.cidade + u'-' + h.estado + QStringLiteral("   FONE: ") + h.telefone,
          reportFont(12, true), "QRLabel3")
        ->enabled = lines;
    auto* when = QRBand1->add<SysData>(QRectF(width - 130, 0, 130, 16), SysData::Kind::DateTime);
    when->name = QStringLiteral("QRSysData1");
    when->alignment = Qt::AlignRight;
    // Without a value the band gets no fixed height.
    QRBand1->fixedHeight = h.blankHeader;

    // The receipt itself, once.
    Band* QRBand2 = addBand(BandKind::Title, 250);
    label(QRBand2, QRectF(0, 10, 40, 24), QStringLiteral("Nº"), reportFont(16, true), "QRLabel4");
    label(QRBand2, QRectF(40, 10, 120, 24), QString::number(r.numero), reportFont(16, true), "QRLabel5");
    Label* heading =
        label(QRBand2, QRectF(0, 10, width, 24), QStringLiteral("RECIBO"), reportFont(16, true), "QRLabel6");
    // The box spans the whole width on the same row as the number and the value, so the word is
    // centred on the page and not between its neighbours.
    heading->alignment = Qt::AlignHCenter;
    heading->autoSize = false;
    // 30 wide from width - 230, this box ends at width - 200, exactly where the value's box
    // begins.
    label(QRBand2, QRectF(width - 230, 10, 30, 24), QStringLiteral("R$"), reportFont(16, true), "QRLabel7");
    Label* value =
        label(QRBand2, QRectF(width - 200, 10, 200, 24),
              kit::text::formatFloat(QStringLiteral("###########,0.00"), r.valor), reportFont(16, true), "QRLabel8");
    value->alignment = Qt::AlignRight;
    value->autoSize = false;
    QRBand2->add<Shape>(QRectF(0, 40, width, 1), Shape::Kind::HorzLine);
    const QFont text = reportFont(11);
    label(QRBand2, QRectF(0, 56, 120, 18), QStringLiteral("Recebi de:"), text, "QRLabel9");
    // The name and the address print whole in the receipt's face: where they
    // run past the margin they go on to the next line and push down the rest.
    label(QRBand2, QRectF(130, 56, width - 130, 18), r.cliente, reportFont(11, true), "QRLabel10")->smallestPoints = 11;
    label(QRBand2, QRectF(0, 78, 120, 14), QStringLiteral("CPF/CNPJ:-"), reportFont(8), "QRLabel11");
    label(QRBand2, QRectF(130, 78, 300, 14), r.cliCpf, reportFont(8), "QRLabel12");
    label(QRBand2, QRectF(0, 98, 120, 18), QStringLiteral("Endereço...:"), text, "QRLabel13");
    // The font is already 11 points, so a minimum of 11 leaves no room to shrink.
    label(QRBand2, QRectF(130, 98, width - 130, 18), r.endereco1 + QStringLiteral(" - ") + r.endereco2, text,
          "QRLabel14")
        ->smallestPoints = 11;
    // The words come from the receipt's stored text, not from r.valor. Both lines get a label,
    // even if the second is empty.
    const WordLines words = splitWords(r.valore);
    label(QRBand2, QRectF(0, 122, 130, 18), QStringLiteral("A Importância de :"), text, "QRLabel15");
    label(QRBand2, QRectF(130, 122, width - 130, 18), words.line1, reportFont(10, true), "QRLabel16");
    label(QRBand2, QRectF(130, 142, width - 130, 18), words.line2, reportFont(10, true), "QRLabel17");
    label(QRBand2, QRectF(0, 168, 120, 18), QStringLiteral("Referente a.:"), text, "QRLabel18");
    // Starts one line high and grows with the text: it begins at 168 and is 18 tall, so 64 of the
    // band's 250 remain below it.
    auto* reason = QRBand2->add<Memo>(QRectF(130, 168, width - 130, 18));
    reason->name = QStringLiteral("QRMemo1");
    reason->font = text;
    reason->wordWrap = true;
    reason->autoStretch = true;
    reason->setText(r.historico);

    Band* QRBand3 = addBand(BandKind::Summary, 190);
    label(QRBand3, QRectF(0, 10, width, 18), QStringLiteral("Para maior clareza firmo o presente,"), text, "QRLabel19");
    // City and state come from the heading just read, the date from the receipt.
    Label* place =
        label(QRBand3, QRectF(0, 40, width, 18), placeAndDate(h.cidade, h.estado, r.data), text, "QRLabel20");
    place->alignment = Qt::AlignRight;
    place->autoSize = false;
    // Starting 170 left of the middle and 340 wide, the signature line is centred; the 400-wide
    // boxes below start 200 left, so they share its axis.
    QRBand3->add<Shape>(QRectF(width / 2 - 170, 110, 340, 1), Shape::Kind::HorzLine);
    auto centred = [&](double y, const QString& t, const char* name) {
        Label* l = label(QRBand3, QRectF(width / 2 - 200, y, 400, 18), t, text, name);
        l->alignment = Qt::AlignHCenter;
        l->autoSize = false;
    };
    centred(114, r.emitente, "QRLabel21");
    centred(134, r.cpfCnpj, "QRLabel22");
    label(QRBand3, QRectF(width - 240, 166, 60, 16), QStringLiteral("Usuário:"), reportFont(8), "QRLabel23");
    label(QRBand3, QRectF(width - 180, 166, 180, 16), r.usuario, reportFont(8), "QRLabel24");
}

}  // namespace finance::receipts
