/*
 * Builds and fills the page header, the page footer, the rules band and the room footer of the
 * customer layouts. Each constructor chooses Spec entries by member, lets buildDesign create the
 * controls and stores the band in the shared CustomerFrame. All but RulesBand also hook a
 * beforePrint that finds the controls by name and writes their text from the print context.
 * RulesBand hangs its band under the frame's QRBand4, which must exist by then. RoomFooter takes
 * its figures from the frame's running values, or recounts the room's sold items when the printed
 * lines differ from them.
 */
#include "printing/layouts/customer/PageBands.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/ComposedItemLine.h"
#include "printing/layouts/customer/Design.h"
#include "printing/layouts/customer/Letterhead.h"
#include "printing/layouts/customer/StoneSummary.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/text/Format.h"

#include <QDate>
#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;

namespace {

// The pictures start at 3 and are 72 high, ending at 75, so they fit with a small margin. The
// vertical rules use the whole height to meet the band's top and bottom frame.
constexpr double kPageHeaderHeight = 78;
constexpr double kPageFooterHeight = 30;

// The right-hand block every header but the qrt budget's has: date of the
// document, date and time of the print, page. `dateName` is the label of the
// document's date.
void addDateBlock(std::vector<Spec>& s, const char* dateName)
{
    // Positions are for a page 718 wide, where the block ends at 650 + 68 = 718; the caller shifts
    // the whole block on wider paper. The document's date is the one entry filled by beforePrint.
    // The print date, time and page number are system fields.
    s.push_back({Spec::VLine, "", 598, 0, 1, kPageHeaderHeight});
    s.push_back({Spec::Text, "", 602, 3, 46, 12, "Data", 8, kBold});
    s.push_back({Spec::Text, dateName, 650, 3, 68, 12, nullptr, 8});
    s.push_back({Spec::Text, "", 602, 20, 46, 12, "Dt.Imp.", 8, kBold});
    s.push_back({Spec::SysDate, "", 650, 20, 68, 12, nullptr, 8});
    s.push_back({Spec::Text, "", 602, 37, 46, 12, "Hora:", 8, kBold});
    s.push_back({Spec::SysTime, "", 650, 37, 68, 12, nullptr, 8});
    s.push_back({Spec::Text, "", 602, 54, 46, 12, "Pag.:", 8, kBold});
    s.push_back({Spec::SysPage, "", 650, 54, 40, 12, nullptr, 8});
}

// The page header's left and middle blocks by member; the right block is
// anchored to the paper's right edge.
std::vector<Spec> pageHeaderLeft(Member m)
{
    // The picture's name comes from the member's info, and the constructor and beforePrint look
    // the control up by that same name when they set its image.
    const MemberInfo& mi = info(m);
    std::vector<Spec> s;
    if (m == M::QrtBudget) {
        // The firm's letterhead across the page; the document down the right edge.
        s.push_back({Spec::Image, mi.pictureName, 0, 3, 560, 72});
        return s;
    }
    // The texts added below lie inside this picture's box, which runs from 0 to 440 across and
    // from 3 to 75 down.
    s.push_back({Spec::Image, mi.pictureName, 0, 3, 440, 72});
    if (m == M::ImBudget || m == M::Ma)
        s.push_back({Spec::Text, "QRLabel1", 4, 20, 436, 26, nullptr, 16, kBold | kFixed});
    if (m == M::ImOrder || m == M::Lum)
        s.push_back({Spec::Text, "QRLabel65", 4, 20, 436, 26, nullptr, 16, kBold | kFixed});
    // In these three members QRLabel50 is the company's site. pageHeaderMiddle gives the same name
    // to the keying user in budgets, so what the label holds depends on the member.
    if (m == M::ImOrder || m == M::QrtOrder || m == M::Lum)
        s.push_back({Spec::Text, "QRLabel50", 4, 58, 436, 14, nullptr, 9, kFixed});
    if (m == M::QrtOrder)
        s.push_back({Spec::Text, "QRLabel1", 300, 58, 140, 14, nullptr, 8});  // blank in its design
    return s;
}

std::vector<Spec> pageHeaderMiddle(Member m)
{
    // Returns one of three sets: the qrt budget's, the other budgets' or the orders'. The names
    // differ between the sets, and beforePrint branches on the same tests, so a change to a test
    // here has to be made there as well.
    std::vector<Spec> s;
    if (m == M::QrtBudget) {
        // These positions count from the left of a column 150 wide at the page's right edge. On a
        // page 718 wide the column starts at 568 and this rule falls at 564, just past the
        // picture, which ends at 560.
        s.push_back({Spec::VLine, "", -4, 0, 1, kPageHeaderHeight});
        s.push_back({Spec::Text, "QRLabel7", 4, 3, 150, 13, nullptr, 8});
        s.push_back({Spec::Text, "QRLabel2", 4, 18, 70, 16, nullptr, 10, kBold});
        s.push_back({Spec::Text, "QRLabel3", 76, 18, 74, 16, nullptr, 10, kBold});
        s.push_back({Spec::Text, "QRLabel4", 4, 36, 150, 13, nullptr, 8});
        s.push_back({Spec::Text, "QRLabel70", 4, 50, 150, 13, nullptr, 8});
        s.push_back({Spec::Text, "QRLabel1", 4, 64, 30, 12, "Pag.:", 8, kBold});
        s.push_back({Spec::SysPage, "", 36, 64, 40, 12, nullptr, 8});
        return s;
    }
    s.push_back({Spec::VLine, "", 446, 0, 1, kPageHeaderHeight});
    if (isBudget(m)) {
        // The keying user's name stops at the box, short of "Data".
        s.push_back({Spec::Text, "QRLabel50", 450, 3, 146, 13, nullptr, 8, kFixed});
        s.push_back({Spec::Text, "QRLabel2", 450, 17, 146, 17, nullptr, 11, kBold});
        s.push_back({Spec::Text, "QRLabel3", 450, 37, 146, 15, nullptr, 10, kBold});
        s.push_back({Spec::Text, "QRLabel4", 450, 57, 146, 13, nullptr, 8});
        return s;
    }
    s.push_back({Spec::Text, "QRLabel63", 450, 3, 146, 13, nullptr, 8, kFixed});
    s.push_back({Spec::Text, "QRLabel66", 450, 17, 146, 17, nullptr, 11,
                 m == M::ImOrder ? 0u : unsigned(kBold | kItalic | kUnderline)});
    s.push_back({Spec::Text, "QRLabel68", 450, 37, 146, 15, nullptr, 10, kBold});
    s.push_back({Spec::Text, "QRLabel74", 450, 57, 146, 13, nullptr, 8});
    return s;
}

// This and the two functions below each read one record of the context as text: the document's
// header, the company and the seller. The captions can then name just the field.
QString pageDoc(const SalesPrintContext& c, const char* f)
{
    return SalesPrintContext::text(c.header, QString::fromLatin1(f));
}

QString pageEmp(const SalesPrintContext& c, const char* f)
{
    return SalesPrintContext::text(c.empresa, QString::fromLatin1(f));
}

QString pageSeller(const SalesPrintContext& c, const char* f)
{
    return SalesPrintContext::text(c.vendedor, QString::fromLatin1(f));
}

}  // namespace

// ---- page header --------------------------------------------------------------

PageHeader::PageHeader(CustomerFrame& frame) : f_(frame)
{
    // The controls must exist before the picture is looked up, so the designs are built first. The
    // left block stays at the page's left edge while the others move right with the paper.
    const Member m = f_.member();
    Band* b = f_.addBand(BandKind::PageHeader, kPageHeaderHeight, QStringLiteral("QRBand1"));
    f_.QRBand1 = b;
    b->frame.top = b->frame.bottom = true;
    // The designs are drawn for a width of 718, which gives a shift of 0. A page 740 wide would
    // give 22 and move the middle rule from 446 to 468 and the date block from 598 to 620.
    const double dx = f_.width() - 718;  // the Letter paper's wider page
    buildDesign(*b, pageHeaderLeft(m), f_.face());
    if (m == M::QrtBudget) {
        buildDesign(*b, pageHeaderMiddle(m), f_.face(), f_.width() - 150);
    } else {
        buildDesign(*b, pageHeaderMiddle(m), f_.face(), dx);
        std::vector<Spec> right;
        // beforePrint writes the document's date to QRLabel70 for budgets and to QRLabel49 for
        // orders, so this choice has to match its two branches.
        addDateBlock(right, isBudget(m) ? "QRLabel70" : "QRLabel49");
        buildDesign(*b, right, f_.face(), dx);
    }
    if (info(m).picture == HeaderPicture::Letterhead) {
        auto* img = static_cast<Image*>(b->control(QString::fromLatin1(info(m).pictureName)));
        // Made once, here, from the size that the design gave the control. A company logo, by
        // contrast, is fetched in beforePrint.
        img->picture = neutralLetterhead(img->rect.size().toSize());
    }
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

// The caption changes to "Orçamentista: " when both hold: the member is Ma and the company is the
// one tested for. The user is added unchecked, so with no USUARIO the caption stands alone.
QString keyingUserCaption(Member m, const SalesPrintContext& c)
{
    const bool orcamentista = m == M::Ma && c.companyIs(QStringLiteral("90.000.013/0001-13"));
    return (orcamentista ? QStringLiteral("Orçamentista: ") : QStringLiteral("Digitador: ")) + pageDoc(c, "USUARIO");
}

// Budgets and orders name their labels differently, so the budget branch fills its own set and
// returns before the order labels are touched.
void PageHeader::beforePrint()
{
    const SalesPrintContext& c = f_.context();
    const Member m = f_.member();
    const auto label = [this](const char* n) { return f_.controlAs<Label>(QString::fromLatin1(n)); };
    // The company-logo header reads the company record's picture on every page.
    if (info(m).picture == HeaderPicture::CompanyLogo)
        f_.controlAs<Image>(QString::fromLatin1(info(m).pictureName))->picture = f_.companyLogo();
    // 1. Company name.
    if (m == M::ImBudget || m == M::Ma)
        label("QRLabel1")->caption = pageEmp(c, "NOME");
    if (m == M::ImOrder || m == M::Lum)
        label("QRLabel65")->caption = pageEmp(c, "NOME");
    if (isBudget(m)) {
        // 2-6.
        label(m == M::QrtBudget ? "QRLabel7" : "QRLabel50")->caption = keyingUserCaption(m, c);
        // The qrt budget sets the title and the bare number side by side, while the other budgets
        // stack them and put "Numero.: " before the number.
        label("QRLabel2")->caption = m == M::QrtBudget ? QStringLiteral("Orçamento:") : QStringLiteral("ORÇAMENTO");
        label("QRLabel70")->caption = m == M::QrtBudget ? QStringLiteral("Data: ") + c.MaskEdit1 : c.MaskEdit1;
        label("QRLabel3")->caption = m == M::QrtBudget ? c.Edit1 : QStringLiteral("Numero.: ") + c.Edit1;
        // A document not yet saved has no date to count its validity from.
        const QDate data = c.header.value(QStringLiteral("DATA")).toDate();
        // Any fraction in the setting is dropped. The days are then added as calendar days: a
        // document of 28 January with 10 days is valid until 7 February.
        const int dias = int(SalesPrintContext::number(c.param, QStringLiteral("DIAS_ENTREGA")));
        // Without a valid date the caption prints alone, so no validity is worked out from an
        // empty date.
        label("QRLabel4")->caption =
            QStringLiteral("Validade..: ") + (data.isValid() ? kit::text::formatDate(data.addDays(dias)) : QString());
        // 9.
        if (m == M::QrtBudget)
            f_.setEnabled({"QRLabel2"}, !c.CheckBox23);
        else if (m != M::ImBudget)
            f_.setEnabled({"QRLabel2", "QRLabel3"}, !c.CheckBox23);
        // CheckBox23 hides the title and the number of a budget, with two exceptions: the qrt
        // budget still prints its number and the im budget ignores the box. The return is needed
        // because the labels below belong to the order design.
        return;
    }
    // 2-5, 7, 8.
    label("QRLabel63")->caption = keyingUserCaption(m, c);
    // With option 32 on, an order is headed as a budget. The change is in the title alone: the
    // number and the contract are written in the same way as before.
    label("QRLabel66")->caption = c.on(32) ? QStringLiteral("*ORÇAMENTO*") : QStringLiteral("PEDIDO");
    label("QRLabel49")->caption = c.MaskEdit1;
    label("QRLabel68")->caption = QStringLiteral("Numero.: ") + c.Edit1;
    label("QRLabel74")->caption = QStringLiteral("Contrato.: ") + pageDoc(c, "CONTRATO");
    // The site is written just where pageHeaderLeft added its label; the other orders have no
    // QRLabel50 to receive it.
    if (m == M::ImOrder || m == M::QrtOrder || m == M::Lum)
        label("QRLabel50")->caption = pageEmp(c, "SITE");
    // 9.
    f_.setEnabled({"QRLabel66", "QRLabel68", "QRLabel74"}, !c.CheckBox23);
}

// ---- page footer ----------------------------------------------------------------

QString footerFormA(const SalesPrintContext& c)
{
    // Unlike the company form in footerDE, this one gives NLOCAL after the street. The separators
    // are fixed text, so an empty field leaves its caption or dash standing.
    return pageEmp(c, "ENDERECO") + QStringLiteral(", ") + pageEmp(c, "NLOCAL") + QStringLiteral(" - Fone: ") +
           pageEmp(c, "TELEFONE") + QStringLiteral(" CEP: ") + pageEmp(c, "CEP") + QStringLiteral(" - ") +
           pageEmp(c, "BAIRRO") + QStringLiteral(" - ") + pageEmp(c, "CIDADE") + u'-' + pageEmp(c, "ESTADO") +
           QStringLiteral(" - ") + pageEmp(c, "EMAIL");
}

namespace {

// Form D (the company) or E (the seller's branch), with the company's
// Whatsapp after the phone (form F) or at the end (form G) when `whatsapp`.
QString footerDE(const SalesPrintContext& c, bool whatsapp)
{
    // Stays empty when the number is not wanted, so the same two expressions below serve the forms
    // with and without it.
    const QString w = whatsapp ? QStringLiteral(" - Whatsapp: ") + pageEmp(c, "WHATSAPP") : QString();
    // Option 25 chooses between the company's address and the seller's branch. The Whatsapp is the
    // company's in both cases.
    if (!c.on(25))
        return pageEmp(c, "ENDERECO") + QStringLiteral(" - Fone: ") + pageEmp(c, "TELEFONE") + w +
               QStringLiteral(" CEP: ") + pageEmp(c, "CEP") + QStringLiteral(" - ") + pageEmp(c, "BAIRRO") +
               QStringLiteral(" - ") + pageEmp(c, "CIDADE") + u'-' + pageEmp(c, "ESTADO") + QStringLiteral(" - ") +
               pageEmp(c, "EMAIL");
    // The branch is read from the seller's record, not the company's, and this form has neither
    // state nor e-mail.
    return pageSeller(c, "END_EMP") + QStringLiteral(" Bairro: ") + pageSeller(c, "BAIRRO_EMP") +
           QStringLiteral(" - CEP: ") + pageSeller(c, "CEP_EMP") + QStringLiteral(" - ") + pageSeller(c, "CIDADE_EMP") +
           QStringLiteral(" - Fone: ") + pageSeller(c, "TELE_EMP") + w;
}

}  // namespace

// Leaves the Whatsapp out even if the company has one.
QString footerFormDE(const SalesPrintContext& c)
{
    return footerDE(c, false);
}

// A record without the WHATSAPP field gives an invalid QVariant, which also counts as null, so the
// caption is left out in that case too.
QString footerFormFG(const SalesPrintContext& c)
{
    // The vsn layouts test the Whatsapp for null, not for blank: an empty
    // one still prints its caption.
    return footerDE(c, !c.empresa.value(QStringLiteral("WHATSAPP")).isNull());
}

// The kind of control chosen here by member must agree with the one asked for in beforePrint: a
// Label named QRLabel31 for the brenol and vsn members, a Memo named qrLblEndereco for those in
// the default case.
PageFooter::PageFooter(CustomerFrame& frame) : f_(frame)
{
    const Member m = f_.member();
    const double w = f_.width();
    Band* b = f_.addBand(BandKind::PageFooter, kPageFooterHeight, QStringLiteral("QRBand2"));
    f_.QRBand2 = b;
    std::vector<Spec> s;
    switch (m) {
    case M::QrtBudget:
    case M::QrtOrder:
        // The firm's two shops, fixed in the design.
        s.push_back({Spec::VLine, "", 0, 1, 1, 28});
        // Each half keeps a margin of 4 on both sides. With w 718 this memo runs from 4 to 355,
        // the middle rule stands at 359 and the second memo runs from 363 to 714, short of the
        // right rule at 717.
        s.push_back({Spec::Memo, "QRMemo2", 4, 2, w / 2 - 8, 26, "Loja 1", 8, kCenter});
        s.push_back({Spec::VLine, "", w / 2, 1, 1, 28});
        s.push_back({Spec::Memo, "QRMemo3", w / 2 + 4, 2, w / 2 - 8, 26, "Loja 2", 8, kCenter});
        s.push_back({Spec::VLine, "", w - 1, 1, 1, 28});
        break;
    case M::BrenolBudget:
    case M::BrenolOrder:
    case M::VsnBudget:
    case M::VsnOrder:
        s.push_back(
            {Spec::Text, "QRLabel31", 0, 3, w, 26, nullptr, 8, kCenter | kWrap | (isOrder(m) ? unsigned(kBold) : 0u)});
        break;
    default:
        // The memo holds both lines of form B (lum's design held one).
        s.push_back({Spec::Memo, "qrLblEndereco", 0, 3, w, 26, nullptr, 8, kCenter});
        break;
    }
    buildDesign(*b, s, f_.face());
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

// The qrt members have nothing to fill, as their text is part of the design. A member that reaches
// the constructor's default case gets an empty memo unless it also has a case here.
void PageFooter::beforePrint()
{
    const SalesPrintContext& c = f_.context();
    switch (f_.member()) {
    case M::QrtBudget:
    case M::QrtOrder: break;
    case M::ImBudget: f_.controlAs<Memo>(QStringLiteral("qrLblEndereco"))->lines = {footerFormA(c)}; break;
    case M::ImOrder: f_.controlAs<Memo>(QStringLiteral("qrLblEndereco"))->lines = companyAddressFooter(c); break;
    case M::Ma:
    case M::Lum: f_.controlAs<Memo>(QStringLiteral("qrLblEndereco"))->lines = addressFooter(c); break;
    case M::BrenolBudget:
    case M::BrenolOrder: f_.controlAs<Label>(QStringLiteral("QRLabel31"))->caption = footerFormDE(c); break;
    case M::VsnBudget:
    case M::VsnOrder: f_.controlAs<Label>(QStringLiteral("QRLabel31"))->caption = footerFormFG(c); break;
    }
}

// ---- rules band -----------------------------------------------------------------

RulesBand::RulesBand(CustomerFrame& frame)
{
    // Follows the frame's pointer at once, so QRBand4 must have been set before this part is
    // constructed. The band and its text control start with no height and no text, and the
    // constructor puts no content in them.
    Band* b = frame.QRBand4->addChild(0, QStringLiteral("QRBand6"));
    frame.QRBand6 = b;
    // For lum the band is built all the same and just disabled, so QRBand6 is set for that member
    // too.
    b->enabled = frame.member() != M::Lum;
    buildDesign(*b, std::vector<Spec>{{Spec::Rich, "QR_Normas", 0, 0, frame.width(), 0, nullptr, 8}}, frame.face());
}

// ---- room footer ----------------------------------------------------------------

RoomFooter::RoomFooter(CustomerFrame& frame) : f_(frame)
{
    const Member m = f_.member();
    const MemberInfo& mi = info(m);
    const double w = f_.width();
    // Members with quantities by kind need a second row of text, which ends at 18 + 13 = 31 and so
    // asks for 34. Without it the lowest item is the rule at 20, and 24 is enough.
    const bool qtys = mi.roomQuantities;
    Section& sec = f_.addSubDetail(nullptr, qtys ? 34 : 24, QStringLiteral("QRSubDetail2"));
    Band* b = sec.detail;
    f_.QRSubDetail2 = b;
    const bool shortCaption = m == M::Ma || m == M::BrenolBudget || m == M::VsnBudget;
    // The subtotal is placed from the right edge, so it follows the paper's width. On a page 718
    // wide the caption runs from 498 to 616 and the value, between its two rules, from 620 to 718.
    std::vector<Spec> s{
        {Spec::Text, "QRLabel46", w - 220, 6, 118, 13, shortCaption ? "Sub Total...:" : "Sub Total..........:", 8,
         kBold | kRight},
        {Spec::HLine, "", w - 98, 3, 98, 1},
        {Spec::Text, "QRLabel47", w - 98, 6, 98, 13, nullptr, 8, kBold | kRight},
        {Spec::HLine, "", w - 98, 20, 98, 1},
    };
    if (qtys) {
        // The underline is dropped for the vsn budget, which also has a shorter stone caption in
        // beforePrint.
        const unsigned style = kBold | (m == M::VsnBudget ? 0u : unsigned(kUnderline));
        s.push_back({Spec::Text, "QR_MAT", 0, 3, 180, 13, nullptr, 8, style});
        s.push_back({Spec::Text, "QR_PRV", 190, 3, 180, 13, nullptr, 8, style});
        s.push_back({Spec::Text, "QR_SER", 0, 18, 180, 13, nullptr, 8, style});
        s.push_back({Spec::Text, "QR_MOB", 190, 18, 180, 13, nullptr, 8, style});
    }
    // The memo ends at w - 230, which is 10 short of the subtotal's caption, so a long stone list
    // grows downwards beside it without running into it.
    if (m == M::QrtBudget || m == M::QrtOrder)
        s.push_back({Spec::Memo, "QRMemo1", 0, 3, w - 230, 13, nullptr, 8, kItalic | kStretch});
    buildDesign(*b, s, f_.face());
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

// The room's total is read from the frame's running values as it stands, not worked out here, so
// the items of the room must have been counted by the time this band prints.
void RoomFooter::beforePrint()
{
    const RunningValues& r = f_.running;
    f_.controlAs<Label>(QStringLiteral("QRLabel47"))->caption =
        kit::text::formatFloat(QStringLiteral("##########,0.00"), r.roomTotal);
    // The qrt layouts: the room's stone, a line per product.
    if (StoneSummary* stones = f_.stoneSummary()) {
        // Starts empty for each room and replaces the memo's lines even if the room has no stone,
        // so nothing of the previous room is carried over.
        QStringList lines;
        for (const StoneLine& l : stones->lines())
            lines << l.descricao + QStringLiteral(" = ") +
                         kit::text::formatFloat(QStringLiteral("##########,0.00"), l.qtdeM2) + QStringLiteral(" M2");
        f_.controlAs<Memo>(QStringLiteral("QRMemo1"))->lines = lines;
    }
    // Members without this flag were given no QR_MAT, QR_PRV, QR_SER and QR_MOB labels in the
    // constructor, so looking them up has to be avoided.
    if (!info(f_.member()).roomQuantities)
        return;
    const RunningValues kinds = roomKinds();
    const QString mask = QStringLiteral("###########,0.00");
    // Stone is the one kind measured in square metres here; the other three print a plain quantity
    // without a unit.
    const QString mat = kit::text::formatFloat(mask, kinds.qtdeMat) + QStringLiteral(" M2");
    f_.controlAs<Label>(QStringLiteral("QR_MAT"))->caption =
        (f_.member() == M::VsnBudget ? QStringLiteral("MAT: ") : QStringLiteral("QTDE MAT.:   ")) + mat;
    f_.controlAs<Label>(QStringLiteral("QR_PRV"))->caption =
        QStringLiteral("QTDE PRV.:   ") + kit::text::formatFloat(mask, kinds.qtdePrv);
    f_.controlAs<Label>(QStringLiteral("QR_SER"))->caption =
        QStringLiteral("QTDE SER.:   ") + kit::text::formatFloat(mask, kinds.qtdeSer);
    f_.controlAs<Label>(QStringLiteral("QR_MOB"))->caption =
        QStringLiteral("QTDE MOB.:   ") + kit::text::formatFloat(mask, kinds.qtdeMob);
}

// Under the boxes "3" and "4" the lines are the printed ones, which fold a
// service into the stone before it and list a set (two stones, a stone and
// its sink) under its first item: the room's quantities by kind are its
// items' as sold, counted as the item band counts an item, never the lines'.
RunningValues RoomFooter::roomKinds() const
{
    // When the printed lines are the items themselves, the running values already hold the right
    // quantities and are returned as they are.
    if (!f_.printedLines())
        return f_.running;
    const Member m = f_.member();
    ItemOptions o = itemOptions(m, f_.context());
    // The items as sold carry no percentage yet.
    const bool copyLengthened = o.lengthened;
    // Clearing the flag makes the recount start from the plain items. Its former value is kept in
    // copyLengthened because the orders below still need to know whether the print copy was
    // lengthened.
    o.lengthened = false;
    RunningValues kinds;
    for (const QVariantMap& i : f_.roomSoldItems()) {
        const ItemRow r = ItemRow::fromRow(i);
        // Budgets leave the whole count to addItemToRoom, the options included. Orders go on to
        // work out the stone's area here.
        if (!isCustomerOrder(m)) {
            addItemToRoom(r, o, true, kinds);
            continue;
        }
        // The orders apply no percentage of their own: a stone carries it
        // where the print copy lengthened it.
        double qtdeM2 = r.qtdeM2;
        // The area is replaced for a stone line (linha "1") whose length, width and area are all
        // above zero; other items keep their stored area. If two pieces 0,60 wide had a marked-up
        // length of 2,20, the area would be 2 * 2,20 * 0,60 = 2,64 in place of the stored 2,40 for
        // a length of 2,00.
        if (copyLengthened && r.linha == QLatin1String("1") && r.comprimento > 0 && r.largura > 0 && r.qtdeM2 > 0)
            qtdeM2 = r.qtde * lengthWithMarkup(r, o) * r.largura;
        kinds.addByKind(r.linha, r.qtde, qtdeM2);
    }
    // The recounted result is for the quantities by kind. The room's total is not taken from it:
    // beforePrint reads that from the frame.
    return kinds;
}

}  // namespace printing::layouts::customer
