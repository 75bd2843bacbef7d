// The document texts stored as RTF print with their formatting.
#include "kit/report/RtfReader.h"

#include <gtest/gtest.h>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace kit::report;

namespace {

// The fragment holding `text`.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // Returns the format of the first fragment containing the text, so a search word must be
    // unique in the document and must not straddle a change of format.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // A non-fatal failure: the test goes on with a default format, and its later expectations may
    // fail as well.
    ADD_FAILURE() << "no fragment with " << text.toStdString();
    return {};
}

Qt::Alignment alignmentOf(const QTextDocument& doc, const QString& text)
{
    // Searches whole paragraphs, so text split over several fragments is still found. The match is
    // case-sensitive: "Centro" does not hit "Ainda centro".
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    ADD_FAILURE() << "no paragraph with " << text.toStdString();
    return {};
}

// Sets the defaults the tests rely on: font 0 at \fs20, which is 10 points since \fs counts half
// points. The colour table's first entry is empty, so \cf1 is the red one. The final space ends
// \fs20 and is not text.
const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\lang1046\\f0\\fs20 ";

QByteArray rtf(const char* body)
{
    // The added brace closes the group opened by the header, so a body must balance its own
    // braces.
    return QByteArray(kHeader) + body + "}";
}

}  // namespace

TEST(RtfReader, ParagraphsAndEscapesBecomeText)
{
    struct Case {
        const char* body;
        const char* plain;
    };
    const Case cases[] = {
        {"Primeira\\par Segunda\\par", "Primeira\nSegunda\n"},
        {"Pre\\'e7o e condi\\'e7\\'f5es", "Preço e condições"},
        {"a\\line b\\tab c", "a\nb\tc"},
        {"chaves \\{ \\} e barra \\\\", "chaves { } e barra \\"},
        {"\\u8364?5,00 e \\u-3856?x", "€5,00 e \uF0F0x"},
        {"{\\*\\generator Msftedit;}vis\\'edvel", "visível"},
        {"{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt site}}", "site"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtfToPlainText(rtf(c.body)), QString::fromUtf8(c.plain)) << c.body;

    // \line breaks the line inside its paragraph.
    QTextDocument doc;
    readRtf(rtf("a\\line b\\par c"), doc);
    EXPECT_EQ(doc.blockCount(), 2);
}

TEST(RtfReader, CharacterFormattingFollowsTheControlWords)
{
    QTextDocument doc;
    // Where two spaces follow a control word, the first only ends the word and the second is
    // printed.
    readRtf(rtf("normal \\b negrito\\b0  \\i it\\'e1lico\\i0  \\ul sublinhado\\ulnone  \\fs32 grande\\fs20  "
                "{\\b grupo} fora \\cf1 vermelho\\cf0  \\f1 serifa\\par"),
            doc);
    EXPECT_EQ(formatOf(doc, "negrito").fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(doc, "normal").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(doc, "itálico").fontItalic());
    EXPECT_TRUE(formatOf(doc, "sublinhado").fontUnderline());
    // \fs32 is 32 half points, hence 16.
    EXPECT_DOUBLE_EQ(formatOf(doc, "grande").fontPointSize(), 16.0);
    EXPECT_DOUBLE_EQ(formatOf(doc, "normal").fontPointSize(), 10.0);
    // A group's bold ends with the group.
    EXPECT_EQ(formatOf(doc, "grupo").fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(doc, "fora").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, "vermelho").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(doc, "serifa").fontFamilies().toStringList(), QStringList{"Times New Roman"});
}

TEST(RtfReader, AlignmentBelongsToItsParagraphUntilPard)
{
    QTextDocument doc;
    // \par ends a paragraph but keeps its alignment, so the second one is still centred; \pard
    // resets it to left. \qj replaces \qr without a \pard between them, and the last paragraph
    // counts though no \par closes it.
    readRtf(rtf("\\qc Centro\\par Ainda centro\\par\\pard Esquerda\\par\\qr Direita\\par\\qj Justo"), doc);
    EXPECT_EQ(alignmentOf(doc, "Centro"), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(doc, "Ainda centro"), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(doc, "Esquerda"), Qt::AlignLeft);
    EXPECT_EQ(alignmentOf(doc, "Direita"), Qt::AlignRight);
    EXPECT_EQ(alignmentOf(doc, "Justo"), Qt::AlignJustify);
}

TEST(RtfReader, TextFromTheDatabaseKeepsItsAccentsAndPlainTextStaysPlain)
{
    QTextDocument doc;
    // Accents arrive here as characters of the string, not as \' escapes, and must survive the
    // reading.
    readRtf(QString::fromUtf8("{\\rtf1\\ansi \\b Atenção:\\b0  mármore}"), doc);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Atenção: mármore"));
    EXPECT_EQ(formatOf(doc, "Atenção").fontWeight(), QFont::Bold);
    // The same document is read into again: the new text replaces the old, and without an RTF
    // header it is taken literally.
    readRtf(QString::fromUtf8("Texto sem formatação"), doc);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Texto sem formatação"));
}
