/*
 * Turns RTF bytes into the text and formatting of a QTextDocument, in one pass from left to right.
 * run() sends backslash sequences through controlWord() to apply(), and plain bytes to text(),
 * which files them by the current group's destination. Body text gathers in buf_ and reaches the
 * document through flush(), in the format then on top of the group stack, so it is written out
 * before a format changes or a group opens or closes. The font and colour tables have to come
 * before the text that refers to them by number.
 */
#include "kit/report/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <cctype>

namespace kit::report {

namespace {

// Windows-1252 above 0x7F where it differs from Latin-1.
QChar fromCp1252(unsigned char b)
{
    // Indexed by the byte minus 0x80: \'93 reads index 19, 0x201C. Bytes the code page leaves
    // undefined, such as 0x81, keep their own value, so the table has no gaps.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (b >= 0x80 && b < 0xA0)
        return QChar(high[b - 0x80]);
    return QChar(b);
}

enum class Dest { Text, Skip, FontTable, ColorTable };

// What a group inherits and gives back: '{' copies the top of the stack and '}' drops the copy.
// Bold set inside a group ends with it, and groups nested in a skipped one start out skipped.
struct State {
    QTextCharFormat chr;
    Qt::Alignment align = Qt::AlignLeft;
    Dest dest = Dest::Text;
    int ucSkip = 1;
};

// Good for one run(), which does not empty the stack or the tables first. It keeps references, so
// the input and the document must outlive it.
class Parser {
public:
    Parser(const QByteArray& in, QTextDocument& doc) : in_(in), doc_(doc), cur_(&doc) {}

    void run()
    {
        doc_.clear();
        cur_ = QTextCursor(&doc_);
        // The base state, which '}' never pops, so st() has an element even when the braces do not
        // balance.
        stack_.push_back(State{});
        int i = 0;
        int pendingSkip = 0;  // replacement characters still to drop after \uN
        while (i < in_.size()) {
            const char ch = in_[i];
            if (ch == '{') {
                // Needed before the copy: a nested group that becomes a table or is skipped
                // changes its format without flushing, and would restyle text still waiting here.
                flush();
                stack_.push_back(stack_.back());
                ++i;
            } else if (ch == '}') {
                // Comes before the pop, because flush() takes format and alignment from the top of
                // the stack, still the closing group's.
                flush();
                // A font entry may end at its brace without a ';'. After a ';' the name is already
                // empty, and the test keeps the brace from storing an empty name over it.
                if (stack_.back().dest == Dest::FontTable && !fontName_.isEmpty())
                    endFontEntry();
                if (stack_.size() > 1)
                    stack_.pop_back();
                ++i;
            } else if (ch == '\\') {
                i = controlWord(i + 1, pendingSkip);
            } else if (ch == '\r' || ch == '\n') {
                // Raw line ends only wrap the source, so they neither print nor use up
                // pendingSkip.
                ++i;
            } else {
                if (pendingSkip > 0) {
                    --pendingSkip;
                } else {
                    text(fromCp1252(static_cast<unsigned char>(ch)));
                }
                ++i;
            }
        }
        flush();
    }

private:
    State& st() { return stack_.back(); }

    void text(QChar c)
    {
        switch (st().dest) {
        case Dest::Text: buf_ += c; break;
        case Dest::FontTable:
            if (c == QLatin1Char(';'))
                endFontEntry();
            else
                fontName_ += c;
            break;
        case Dest::ColorTable:
            if (c == QLatin1Char(';')) {
                // In "\colortbl;\red255\green0\blue0;" the first ';' stores an invalid colour at
                // index 0 and the second stores red at index 1, so list positions match the
                // numbers of \cf.
                colors_.append(pendingColor_);
                pendingColor_ = QColor();
            }
            break;
        case Dest::Skip: break;
        }
    }

    void endFontEntry()
    {
        fonts_.insert(fontNumber_, fontName_.trimmed());
        fontName_.clear();
    }

    void flush()
    {
        // Leaving early also leaves the block's alignment alone, so a group that produced no body
        // text cannot change it.
        if (buf_.isEmpty())
            return;
        cur_.insertText(buf_, stack_.back().chr);
        buf_.clear();
        // The last paragraph may end with the document, after its group closed.
        applyAlignment();
    }

    // Changes the alignment of the cursor's block and keeps the rest of its format. \qc and its
    // kin only set the state, so the value in force at the block's last flush or end decides for
    // the whole paragraph.
    void applyAlignment()
    {
        QTextBlockFormat bf = cur_.blockFormat();
        bf.setAlignment(st().align);
        cur_.setBlockFormat(bf);
    }

    void paragraph()
    {
        flush();
        // Still needed when flush() had nothing to write: a blank line, or an alignment given
        // after the last text was flushed.
        applyAlignment();
        cur_.insertBlock(QTextBlockFormat(), st().chr);
    }

    // Changes the character format, writing out what was typed under the old one.
    template <class F>
    void charChange(F f)
    {
        if (st().dest != Dest::Text) {
            f(st().chr);
            return;
        }
        // The waiting text must go out first, as flush() uses whatever format the state holds at
        // that moment.
        flush();
        f(st().chr);
    }

    // Takes the index just after the backslash and returns the one where run() goes on. That may
    // lie past the end after a truncated escape, which simply ends the loop.
    int controlWord(int i, int& pendingSkip)
    {
        if (i >= in_.size())
            return i;
        const char c = in_[i];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            // Control symbols.
            switch (c) {
            case '\\':
            case '{':
            case '}': text(QLatin1Char(c)); break;
            case '~': text(QChar(0x00A0)); break;
            case '_': text(QChar(0x2011)); break;
            case '*': st().dest = Dest::Skip; break;
            case '\'': {
                bool ok = false;
                const int b = in_.mid(i + 1, 2).toInt(&ok, 16);
                // The whole escape counts as one replacement character, not as four bytes.
                if (pendingSkip > 0)
                    --pendingSkip;
                else if (ok)
                    text(fromCp1252(static_cast<unsigned char>(b)));
                return i + 3;
            }
            case '\r':
            case '\n': paragraph(); break;
            default: break;  // \- and friends: nothing to print
            }
            return i + 1;
        }
        int j = i;
        while (j < in_.size() && std::isalpha(static_cast<unsigned char>(in_[j])))
            ++j;
        // For "\fs24 Title" the word is "fs", the argument 24, and reading goes on at the 'T'. A
        // second blank would be text.
        const QByteArray word = in_.mid(i, j - i);
        bool hasArg = false;
        int arg = 0;
        int k = j;
        if (k < in_.size() && (in_[k] == '-' || std::isdigit(static_cast<unsigned char>(in_[k])))) {
            int s = k;
            ++k;
            while (k < in_.size() && std::isdigit(static_cast<unsigned char>(in_[k])))
                ++k;
            arg = in_.mid(s, k - s).toInt();
            hasArg = true;
        }
        if (k < in_.size() && in_[k] == ' ')
            ++k;  // the delimiting blank belongs to the word
        apply(word, hasArg, arg, pendingSkip);
        return k;
    }

    // A word that matches no branch has no effect, and the text after it still goes to the current
    // destination.
    void apply(const QByteArray& w, bool hasArg, int arg, int& pendingSkip)
    {
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasArg || arg != 0;
        if (w == "par" || w == "sect" || w == "page") {
            // paragraph() writes to the document without looking at the destination, unlike
            // text(), so a \par inside a skipped group or a table is stopped here.
            if (st().dest == Dest::Text)
                paragraph();
        } else if (w == "line")
            text(QChar::LineSeparator);
        else if (w == "tab")
            text(QLatin1Char('\t'));
        else if (w == "b")
            charChange([&](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
        else if (w == "i")
            charChange([&](QTextCharFormat& f) { f.setFontItalic(on); });
        else if (w == "ul")
            charChange([&](QTextCharFormat& f) { f.setFontUnderline(on); });
        else if (w == "ulnone")
            charChange([&](QTextCharFormat& f) { f.setFontUnderline(false); });
        else if (w == "strike")
            charChange([&](QTextCharFormat& f) { f.setFontStrikeOut(on); });
        else if (w == "fs") {
            // The argument is in half points: \fs19 gives 9.5.
            if (hasArg && arg > 0)
                charChange([&](QTextCharFormat& f) { f.setFontPointSize(arg / 2.0); });
        } else if (w == "plain")
            charChange([&](QTextCharFormat& f) { f = QTextCharFormat(); });
        else if (w == "f") {
            if (st().dest == Dest::FontTable) {
                // Inside the table \f opens an entry, and the characters up to ';' become its
                // name. In body text the same word selects a face, and an unknown number leaves
                // the face as it was.
                fontNumber_ = arg;
                fontName_.clear();
            } else if (fonts_.contains(arg)) {
                const QString face = fonts_.value(arg);
                charChange([&](QTextCharFormat& f) { f.setFontFamilies(QStringList{face}); });
            }
        } else if (w == "cf") {
            // \cf0, a number beyond the table and an entry without components all give an invalid
            // colour, which removes the foreground and so returns to the default.
            const QColor col = arg > 0 && arg < colors_.size() ? colors_[arg] : QColor();
            charChange([&](QTextCharFormat& f) {
                if (col.isValid())
                    f.setForeground(col);
                else
                    f.clearForeground();
            });
        } else if (w == "red")
            pendingColor_ = QColor(arg, pendingColor_.isValid() ? pendingColor_.green() : 0,
                                   pendingColor_.isValid() ? pendingColor_.blue() : 0);
        else if (w == "green")
            pendingColor_ = QColor(pendingColor_.isValid() ? pendingColor_.red() : 0, arg,
                                   pendingColor_.isValid() ? pendingColor_.blue() : 0);
        else if (w == "blue")
            pendingColor_ = QColor(pendingColor_.isValid() ? pendingColor_.red() : 0,
                                   pendingColor_.isValid() ? pendingColor_.green() : 0, arg);
        else if (w == "qc")
            st().align = Qt::AlignHCenter;
        else if (w == "qr")
            st().align = Qt::AlignRight;
        else if (w == "qj")
            st().align = Qt::AlignJustify;
        else if (w == "ql")
            st().align = Qt::AlignLeft;
        else if (w == "pard")
            st().align = Qt::AlignLeft;
        else if (w == "uc")
            st().ucSkip = arg;
        else if (w == "u") {
            // The argument is a signed 16-bit number, so the upper half of the range arrives
            // negative: -3 becomes 65533, U+FFFD.
            int code = arg;
            if (code < 0)
                code += 65536;
            text(QChar(char16_t(code)));
            pendingSkip = st().ucSkip;
        } else if (w == "emdash")
            text(QChar(0x2014));
        else if (w == "endash")
            text(QChar(0x2013));
        else if (w == "bullet")
            text(QChar(0x2022));
        else if (w == "lquote")
            text(QChar(0x2018));
        else if (w == "rquote")
            text(QChar(0x2019));
        else if (w == "ldblquote")
            text(QChar(0x201C));
        else if (w == "rdblquote")
            text(QChar(0x201D));
        else if (w == "fonttbl")
            st().dest = Dest::FontTable;
        else if (w == "colortbl") {
            st().dest = Dest::ColorTable;
            // Emptied so that the positions of a new table count from 0 again.
            colors_.clear();
            pendingColor_ = QColor();
        } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header" || w == "footer" ||
                   w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "listtable" ||
                   w == "listoverridetable" || w == "revtbl" || w == "rsidtbl" || w == "generator" || w == "xmlnstbl" ||
                   w == "themedata" || w == "latentstyles" || w == "colorschememapping" || w == "datastore" ||
                   w == "fldinst")
            st().dest = Dest::Skip;
    }

    const QByteArray& in_;
    QTextDocument& doc_;
    QTextCursor cur_;
    QVector<State> stack_;
    QString buf_;
    QHash<int, QString> fonts_;
    int fontNumber_ = 0;
    QString fontName_;
    QVector<QColor> colors_;
    // The entry being built. Each of \red, \green and \blue replaces its own component and keeps
    // the other two, taking 0 for those not yet given.
    QColor pendingColor_;
};

}  // namespace

bool isRtf(const QByteArray& data)
{
    return data.trimmed().startsWith("{\\rtf");
}

void readRtf(const QByteArray& rtf, QTextDocument& doc)
{
    if (!isRtf(rtf)) {
        doc.setPlainText(QString::fromLatin1(rtf));
        return;
    }
    Parser(rtf, doc).run();
}

void readRtf(const QString& rtf, QTextDocument& doc)
{
    // Latin-1 serves only for this test. The plain text is set from the string itself, so
    // characters outside Latin-1 survive.
    if (!isRtf(rtf.toLatin1())) {
        doc.setPlainText(rtf);
        return;
    }
    // Characters beyond ASCII become \uN escapes, which the parser reads
    // whatever code page the text was written in.
    QByteArray bytes;
    bytes.reserve(rtf.size());
    for (QChar c : rtf) {
        if (c.unicode() < 0x80)
            bytes += char(c.unicode());
        else
            bytes += "\\uc1\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
    readRtf(bytes, doc);
}

QString rtfToPlainText(const QByteArray& rtf)
{
    QTextDocument doc;
    readRtf(rtf, doc);
    // A \line also comes out as '\n' here, no longer distinct from a paragraph end.
    return doc.toPlainText();
}

}  // namespace kit::report
