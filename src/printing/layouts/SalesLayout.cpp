/*
 * Builds the header and footer pieces that the layouts share and reads their rows. A derived
 * layout must create QRBand1 before it calls addLogoAndName or addDocumentBox, which place their
 * controls on it. The footer functions create QRBand2 themselves, and only addAddressFooter also
 * sets mmEndereco. loadLogo and preprintedPaper come after these, because they use the stored
 * pointers without testing them. Row reading is separate: readWorkRowsOnce runs the layout's
 * reader and then remembers that it has been done.
 */
#include "printing/layouts/SalesLayout.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"

#include <QFile>
#include <optional>

namespace printing::layouts {

using namespace kit::report;

Label* SalesLayout::label(Band* b, const QString& name, const QRectF& r, const QString& caption, const QFont& font)
{
    Label* l = b->addLabel(r, caption, font);
    l->name = name;
    return l;
}

QString SalesLayout::item(const char* field) const
{
    // Reads the row that tMovitemp stands on, so the result changes as the item band advances.
    const QVariant v = tMovitemp.value(QString::fromLatin1(field));
    return v.isNull() ? QString() : v.toString();
}

double SalesLayout::itemNumber(const char* field) const
{
    // A null or absent field counts as 0.
    return tMovitemp.value(QString::fromLatin1(field)).toDouble();
}

void SalesLayout::preprintedPaper()
{
    const std::optional<int> height = c_.preprintedHeader();
    if (!height)
        return;
    // Both bands, the logo, lbEmpresa and mmEndereco must exist by now. A layout whose footer
    // comes from addCompanyLineFooter gets no mmEndereco from it.
    QRBand1->color = Qt::white;
    QRBand2->color = Qt::white;
    QRImage1->enabled = false;
    lbEmpresa->enabled = false;
    mmEndereco->enabled = false;
    // The document box prints as far as it fits in the paper's blank.
    QRBand1->fixedHeight = height;
}

void SalesLayout::loadLogo()
{
    const QString path = logoPath(c_);
    if (QFile::exists(path))
        QRImage1->loadFile(path);
    else
        QRImage1->clear();
}

void SalesLayout::addAddressFooter(double width)
{
    // Room for three lines: the seller's address with the company's WhatsApp
    // and site, or the company's address wrapped over two lines.
    QRBand2 = addBand(BandKind::PageFooter, 42, QStringLiteral("QRBand2"));
    mmEndereco = QRBand2->add<Memo>(QRectF(0, 3, width, 38));
    mmEndereco->name = QStringLiteral("mmEndereco");
    mmEndereco->font = reportFont(8);
    mmEndereco->alignment = Qt::AlignHCenter;
}

void SalesLayout::readWorkRowsOnce(bool inFormsWork, const std::function<void(kit::db::Transaction&)>& read)
{
    if (workRowsRead_)
        return;
    // Left empty unless it is needed, so no second transaction starts when the form's own is used.
    // When it is filled, it ends with this function, so the reader must store its rows and keep no
    // reference to the transaction.
    std::optional<kit::db::Transaction> own;
    kit::db::Transaction* tr = inFormsWork ? c_.work : nullptr;
    if (!tr)
        tr = &own.emplace(*c_.db, kit::db::EndAction::Rollback);
    read(*tr);
    // Set only after the reader returns: if it throws, the next pass reads again.
    workRowsRead_ = true;
}

int SalesLayout::showRoomText(Memo& memo, const QVector<QVariantMap>& texts, const QString& room)
{
    // Only the first row for the room is used.
    for (const QVariantMap& t : texts)
        if (t.value(QStringLiteral("AMBIENTE")).toString() == room) {
            memo.enabled = true;
            memo.setText(memoText(t.value(QStringLiteral("TEXTO"))));
            // The lines as they print: a long paragraph wraps at the memo's width.
            const auto widths = kit::report::printMetrics().widths(memo.font);
            const QStringList printed = widths.wrapped(memo.lines.join(QLatin1Char('\n')), memo.rect.width());
            // A text that exists counts as at least one line, even when it is empty, because 0
            // tells the caller that the room has none.
            return std::max(1, int(printed.size()));
        }
    memo.enabled = false;
    memo.lines.clear();
    return 0;
}

Label* SalesLayout::addVerticalCaption()
{
    // Stands on the page in the left margin, one letter a line.
    Label* l = overlay()->add<Label>(QRectF(5, 140, 29, 420), QStringLiteral("O R Ç A M E N T O"));
    l->name = QStringLiteral("lbVertical");
    l->font = reportFont(24, true);
    // The spaces between the letters give the wrap its break points, and the fixed 29-wide box
    // keeps the letters from running on along one line.
    l->wordWrap = true;
    l->autoSize = false;
    l->alignment = Qt::AlignHCenter;
    return l;
}

Label* SalesLayout::addCompanyLineFooter(const QColor& color, double pt)
{
    QRBand2 = addBand(BandKind::PageFooter, 20, QStringLiteral("QRBand2"));
    QRBand2->color = color;
    Label* l = label(QRBand2, QStringLiteral("lbRodape"), QRectF(0, 3, 718, 14), {}, reportFont(pt));
    l->alignment = Qt::AlignHCenter;
    // The label keeps its full 718 width, so that whatever text is set later is centred across the
    // page and not in a shrunken box.
    l->autoSize = false;
    return l;
}

void SalesLayout::addLogoAndName()
{
    QRImage1 = QRBand1->add<Image>(QRectF(0, 2, 450, 70));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = true;
    lbEmpresa = label(QRBand1, QStringLiteral("lbEmpresa"), QRectF(4, 26, 440, 24), {}, reportFont(16, true));
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
}

SalesLayout::DocumentBox SalesLayout::addDocumentBox()
{
    // The frame runs from 470 to 718. The left column starts at 474 and is 140 wide, ending at
    // 614, just short of the captions at 616.
    QRBand1->addFrame(QRectF(470, 3, 248, 69));
    DocumentBox box{};
    box.typist = label(QRBand1, QStringLiteral("lbDigitador"), QRectF(474, 5, 140, 12), {}, reportFont(7));
    // A long name (of the typist, or the seller) stops short of the date.
    box.typist->overflow = TextControl::Overflow::Cut;
    box.kind = label(QRBand1, QStringLiteral("lbTipo"), QRectF(474, 19, 140, 15), {}, reportFont(10, true));
    box.number = label(QRBand1, QStringLiteral("lbNumero"), QRectF(474, 35, 140, 14), {}, reportFont(9, true));
    box.validity = label(QRBand1, QStringLiteral("lbValidade"), QRectF(474, 53, 140, 12), {}, reportFont(8));
    const QFont b = reportFont(8, true);
    const QFont f = reportFont(8);
    label(QRBand1, {}, QRectF(616, 5, 40, 12), QStringLiteral("Data"), b);
    box.date = label(QRBand1, QStringLiteral("lbData"), QRectF(656, 5, 60, 12), {}, f);
    label(QRBand1, {}, QRectF(616, 21, 40, 12), QStringLiteral("Dt.Imp."), b);
    // Print date, time and page number are system fields that fill themselves; only the five
    // labels in the returned box wait for the layout's text.
    QRBand1->add<SysData>(QRectF(656, 21, 60, 12), SysData::Kind::Date)->font = f;
    label(QRBand1, {}, QRectF(616, 37, 40, 12), QStringLiteral("Hora:"), b);
    QRBand1->add<SysData>(QRectF(656, 37, 60, 12), SysData::Kind::Time)->font = f;
    label(QRBand1, {}, QRectF(616, 53, 40, 12), QStringLiteral("Pag.:"), b);
    QRBand1->add<SysData>(QRectF(656, 53, 40, 12), SysData::Kind::PageNumber)->font = f;
    return box;
}

}  // namespace printing::layouts
