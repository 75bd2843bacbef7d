// Code 39 on the loose labels: the bars read back as the value, and a value
// whose bars do not fit the label is refused rather than cut.
#include "ReportFixtures.h"

#include "kit/report/Code39.h"
#include "kit/report/Report.h"
#include "kit/report/ReportError.h"

#include <map>

using namespace kit::report;

namespace {

// Code 39 read from bar rectangles: widths in narrow units, nine elements a
// character, one narrow gap between characters.
QString decode(const QVector<QRectF>& bars, double narrow)
{
    static const std::map<std::string, char> table = {
        {"000110100", '0'}, {"100100001", '1'}, {"001100001", '2'}, {"101100000", '3'}, {"000110001", '4'},
        {"100110000", '5'}, {"001110000", '6'}, {"000100101", '7'}, {"100100100", '8'}, {"001100100", '9'},
        {"100001001", 'A'}, {"001001001", 'B'}, {"101001000", 'C'}, {"000011001", 'D'}, {"100011000", 'E'},
        {"001011000", 'F'}, {"000001101", 'G'}, {"100001100", 'H'}, {"001001100", 'I'}, {"000011100", 'J'},
        {"100000011", 'K'}, {"001000011", 'L'}, {"101000010", 'M'}, {"000010011", 'N'}, {"100010010", 'O'},
        {"001010010", 'P'}, {"000000111", 'Q'}, {"100000110", 'R'}, {"001000110", 'S'}, {"000010110", 'T'},
        {"110000001", 'U'}, {"011000001", 'V'}, {"111000000", 'W'}, {"010010001", 'X'}, {"110010000", 'Y'},
        {"011010000", 'Z'}, {"010000101", '-'}, {"110000100", '.'}, {"011000100", ' '}, {"010101000", '$'},
        {"010100010", '/'}, {"010001010", '+'}, {"000101010", '%'}, {"010010100", '*'}};
    // Element widths: bar, space, bar, ... from the rectangles.
    QVector<int> widths;
    for (int i = 0; i < bars.size(); ++i) {
        widths << qRound(bars[i].width() / narrow);
        if (i + 1 < bars.size())
            widths << qRound((bars[i + 1].left() - bars[i].right()) / narrow);
    }
    QString out;
    for (int c = 0; c + 9 <= widths.size(); c += 10) {
        std::string key;
        for (int e = 0; e < 9; ++e)
            key += widths[c + e] == 2 ? '1' : '0';
        auto it = table.find(key);
        out += it == table.end() ? QChar('?') : QChar(it->second);
        if (c + 9 < widths.size() && widths[c + 9] != 1)
            out += QChar('!');  // a gap that is not one narrow element
    }
    return out;
}

// The loose label's picture box: 134 x 33 pixels, bars from 2 pixels in.
Document labelWith(const QString& code, double narrow = 1.0)
{
    Report r;
    r.page = PageSetup::custom(100, 25, 2);
    r.setDetail(nullptr, 40);
    auto* bc = r.detail().detail->add<Barcode>(QRectF(10, 0, 134, 33), code);
    bc->name = "barras";
    bc->narrow = narrow;
    return r.generate();
}

}  // namespace

TEST(Barcode, BarsReadBackAsTheValueBetweenStartAndStop)
{
    for (const QString& code : {QString("00012345"), QString("AB-7.X"), QString("abc")}) {
        const Document doc = labelWith(code);
        const auto items = doc.pages[0].itemsNamed("barras");
        ASSERT_EQ(items.size(), 1) << code.toStdString();
        const Item& b = *items.front();
        EXPECT_EQ(decode(b.bars, 1.0), "*" + code.toUpper() + "*");
        EXPECT_DOUBLE_EQ(b.bars.front().left(), b.rect.left() + 2);
        EXPECT_DOUBLE_EQ(b.bars.front().top(), b.rect.top() + 2);
        EXPECT_DOUBLE_EQ(b.bars.front().bottom(), b.rect.bottom());
        EXPECT_LE(b.bars.back().right(), b.rect.right());
    }
}

TEST(Barcode, EightCharactersFitTheLabelANinthIsRefusedWithAMessage)
{
    EXPECT_NO_THROW(labelWith("12345678"));
    try {
        labelWith("123456789");
        FAIL() << "a code too long for the label was printed";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("123456789"));
        EXPECT_TRUE(e.message().contains("longo demais"));
    }
    // Wider bars make even a short code too long.
    EXPECT_THROW(labelWith("1234", 3.0), ReportError);
}

TEST(Barcode, ACharacterCode39CannotCarryIsRefused)
{
    for (const QString& code : {QString("12*34"), QString("AÇO"), QString("a_b")})
        EXPECT_THROW(labelWith(code), ReportError) << code.toStdString();
}

TEST(Barcode, TheBuiltInTableDrawsWhatTheLibraryDraws)
{
    const QString all = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    for (const QString& v : {all, QString("7"), QString("ZZ-01")}) {
        const auto lib = code39Modules(v);
        const auto own = code39ModulesBuiltIn(v);
        ASSERT_TRUE(lib && own) << v.toStdString();
        EXPECT_EQ(*lib, *own) << v.toStdString();
    }
}
