/*
 * Decodes a whole XML document into one string and moves a single pointer, p_, forward through it.
 * next() looks for the following '<' and leaves the markup there to startTag(), endTag() or
 * passMarkup(); startTag() pushes onto the open_ stack, which the end tags are checked against.
 * Names and raw attribute values are views into doc_, so that string must stay unchanged while the
 * scan is in use. readElementText() and skipElement() start from a StartElement token and leave
 * the scan at the matching EndElement. Whatever is refused leaves as an Error exception.
 */
#include "purchasing/workbooks/XmlScan.h"

#include <QStringDecoder>

namespace purchasing::workbooks {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Names are a few characters: compared in place, no call.
bool same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool startsWith(const QChar* p, const QChar* end, QLatin1StringView s)
{
    // The length is compared first, so the view never reaches past end, even where the document
    // breaks off.
    return end - p >= s.size() && QStringView(p, s.size()) == s;
}

// The encoding an 8-bit document declares ("<?xml ... encoding='...'?>").
QByteArray declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype close = bytes.indexOf("?>");
    // Only the text before "?>" is searched, so the word "encoding" further down cannot count.
    // Without a "?>" the text is empty and no encoding is found.
    const QByteArray decl = bytes.left(close < 0 ? 0 : close);
    qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return {};
    at = decl.indexOf('=', at);
    // Steps over the blanks after '='. A missing '=' leaves -1, which the next test turns down. In
    // encoding= 'UTF-8' it stops at the quote, and the five characters up to the same quote are
    // the result.
    while (at >= 0 && ++at < decl.size() && decl[at] == ' ') {}
    if (at < 0 || at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return {};
    const qsizetype end = decl.indexOf(decl[at], at + 1);
    return end < 0 ? QByteArray() : decl.mid(at + 1, end - at - 1);
}

}  // namespace

XmlScan::XmlScan(const QByteArray& bytes)
{
    // A byte order mark (or UTF-16/32 whose first character is '<') tells
    // the encoding; otherwise the declaration, otherwise UTF-8.
    QStringDecoder decoder;
    if (const auto e = QStringConverter::encodingForData(bytes, u'<')) {
        decoder = QStringDecoder(*e);
    } else {
        const QByteArray name = declaredEncoding(bytes);
        decoder = name.isEmpty() ? QStringDecoder(QStringConverter::Utf8) : QStringDecoder(name.constData());
        if (!decoder.isValid())
            fail("codificação desconhecida");
    }
    // hasError() can tell something only once decode() has run, and the pointers are set last
    // because they point into the finished doc_.
    doc_ = decoder.decode(bytes);
    if (decoder.hasError())
        fail("conteúdo fora da codificação declarada");
    p_ = doc_.constData();
    end_ = p_ + doc_.size();
}

void XmlScan::fail(const char* why) const
{
    throw Error(QStringLiteral("XML inválido (") + QString::fromUtf8(why) + QStringLiteral(")."));
}

QStringView XmlScan::localName(QStringView qualified)
{
    for (qsizetype i = 0; i < qualified.size(); ++i)
        if (qualified[i] == u':')
            return qualified.mid(i + 1);
    return qualified;
}

XmlScan::Token XmlScan::next()
{
    // startTag() has already consumed all of <a/>, so the end is made up here without moving p_.
    // name_ still holds the element's name, as it would after a real end tag.
    if (selfClosing_) {
        selfClosing_ = false;
        open_.pop_back();
        return token_ = EndElement;
    }
    for (;;) {
        const qsizetype lt = QStringView(p_, end_).indexOf(u'<');
        const QChar* markup = lt < 0 ? end_ : p_ + lt;
        // Outside the root only white space may stand. Inside an element this text is dropped
        // unread, so a caller who wants it must use readElementText() instead.
        if (open_.empty())
            for (const QChar* c = p_; c < markup; ++c)
                if (!isSpace(*c))
                    fail("texto fora do elemento raiz");
        p_ = markup;
        if (p_ == end_) {
            // A document of nothing but comments ends with open_ empty too; rootSeen_ is what
            // tells it from a finished one.
            if (!open_.empty() || !rootSeen_)
                fail("documento incompleto");
            return token_ = EndDocument;
        }
        // The tests below and passMarkup() read p_[1], so two characters must be left.
        if (end_ - p_ < 2)
            fail("documento incompleto");
        if (p_[1] == u'/') {
            endTag();
            return token_ = EndElement;
        }
        if (p_[1] == u'!' || p_[1] == u'?') {
            if (open_.empty() && startsWith(p_, end_, QLatin1StringView("<![CDATA[")))
                fail("texto fora do elemento raiz");
            passMarkup();
            continue;
        }
        if (open_.empty() && rootSeen_)
            fail("mais de um elemento raiz");
        startTag();
        rootSeen_ = true;
        return token_ = StartElement;
    }
}

void XmlScan::passMarkup()
{
    // The search begins behind the opening mark, so its own characters cannot serve as the close:
    // the dashes of "<!-->" do not end that comment.
    const auto past = [this](QLatin1StringView close, qsizetype from) {
        const qsizetype at = QStringView(p_ + from, end_).indexOf(close);
        if (at < 0)
            fail("documento incompleto");
        p_ += from + at + close.size();
    };
    if (startsWith(p_, end_, QLatin1StringView("<!--")))
        past(QLatin1StringView("-->"), 4);
    else if (startsWith(p_, end_, QLatin1StringView("<![CDATA[")))
        past(QLatin1StringView("]]>"), 9);
    else if (p_[1] == u'?')
        past(QLatin1StringView("?>"), 2);
    else if (startsWith(p_, end_, QLatin1StringView("<!DOCTYPE")))
        throw Error(QStringLiteral("conteúdo XML não aceito (DOCTYPE)."));
    else
        fail("marcação desconhecida");
}

void XmlScan::startTag()
{
    const QChar* s = ++p_;
    while (p_ < end_ && !isSpace(*p_) && *p_ != u'>' && *p_ != u'/')
        ++p_;
    if (p_ == s || p_ == end_)
        fail("marca incompleta");
    const QStringView qualified(s, p_);
    attributes_.clear();
    for (;;) {
        while (p_ < end_ && isSpace(*p_))
            ++p_;
        if (p_ == end_)
            fail("marca incompleta");
        if (*p_ == u'>') {
            ++p_;
            selfClosing_ = false;
            break;
        }
        if (*p_ == u'/') {
            if (end_ - p_ < 2 || p_[1] != u'>')
                fail("marca incompleta");
            p_ += 2;
            selfClosing_ = true;
            break;
        }
        const QChar* a = p_;
        while (p_ < end_ && !isSpace(*p_) && *p_ != u'=' && *p_ != u'>' && *p_ != u'/')
            ++p_;
        const QStringView attribute(a, p_);
        while (p_ < end_ && isSpace(*p_))
            ++p_;
        if (attribute.isEmpty() || p_ == end_ || *p_ != u'=')
            fail("atributo sem valor");
        ++p_;
        while (p_ < end_ && isSpace(*p_))
            ++p_;
        if (p_ == end_ || (*p_ != u'"' && *p_ != u'\''))
            fail("atributo sem aspas");
        // The value ends at the same kind of quote that opened it; the other kind may stand
        // inside.
        const QChar quote = *p_++;
        const QChar* v = p_;
        while (p_ < end_ && *p_ != quote) {
            if (*p_ == u'<')
                fail("'<' dentro de um atributo");
            ++p_;
        }
        if (p_ == end_)
            fail("marca incompleta");
        // The value is kept raw. Entities are resolved in attribute(), so attributes nobody asks
        // for cost no copy.
        attributes_.push_back({localName(attribute), QStringView(v, p_)});
        ++p_;
    }
    // A self-closing element is pushed as well; next() pops it when it gives the end. The prefix
    // stays on, so <x:c> is closed by </x:c> and not by </c>.
    open_.push_back(qualified);
    name_ = localName(qualified);
}

// Expects p_ at "</". It leaves token_ alone, so both callers set it themselves.
void XmlScan::endTag()
{
    p_ += 2;
    const QChar* s = p_;
    while (p_ < end_ && !isSpace(*p_) && *p_ != u'>')
        ++p_;
    const QStringView qualified(s, p_);
    while (p_ < end_ && isSpace(*p_))
        ++p_;
    if (p_ == end_ || *p_ != u'>')
        fail("marca incompleta");
    ++p_;
    if (open_.empty() || !same(open_.back(), qualified))
        fail("marcas que não se fecham na ordem em que abriram");
    open_.pop_back();
    name_ = localName(qualified);
}

// Text as the document means it: entities resolved, line ends as "\n".
void XmlScan::appendText(QString& out, const QChar* from, const QChar* to) const
{
    // Start of the stretch not yet copied. Ordinary characters go out in whole runs, and a run is
    // flushed only at a line end, an entity or the end of the text.
    const QChar* run = from;
    for (const QChar* c = from; c < to; ++c) {
        if (*c == u'\r') {
            out.append(run, c - run).append(u'\n');
            if (c + 1 < to && c[1] == u'\n')
                ++c;
            run = c + 1;
        } else if (*c == u'&') {
            out.append(run, c - run);
            const QChar* semi = c + 1;
            // At most ten characters may stand between '&' and ';', so a stray '&' is given up
            // soon. The longest valid hexadecimal form without leading zeros, "#x10FFFF", takes
            // eight.
            while (semi < to && semi - c <= 10 && *semi != u';')
                ++semi;
            if (semi >= to || *semi != u';')
                fail("entidade sem ';'");
            const QStringView e(c + 1, semi);
            if (e == u"lt")
                out.append(u'<');
            else if (e == u"gt")
                out.append(u'>');
            else if (e == u"amp")
                out.append(u'&');
            else if (e == u"quot")
                out.append(u'"');
            else if (e == u"apos")
                out.append(u'\'');
            else if (e.startsWith(u'#')) {
                bool ok = false;
                // Both &#x41; and &#65; give 'A'. Zero, the surrogate range and anything above
                // 0x10FFFF are refused, as is a number that does not parse.
                const uint code = e.startsWith(u"#x") ? e.mid(2).toUInt(&ok, 16) : e.mid(1).toUInt(&ok, 10);
                if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    fail("referência de caractere inválida");
                const char32_t ch = code;
                // A code above 0xFFFF becomes two QChars, so it cannot be appended as one.
                out.append(QString::fromUcs4(&ch, 1));
            } else {
                fail("entidade desconhecida");
            }
            c = semi;
            run = semi + 1;
        }
    }
    out.append(run, to - run);
}

QStringView XmlScan::attribute(QStringView localName)
{
    // Names were stored without their prefix, so "id" finds r:id as well as id, whichever the tag
    // has first.
    for (const Attribute& a : attributes_)
        if (same(a.name, localName)) {
            bool plain = true;
            for (const QChar c : a.value)
                plain = plain && c != u'&' && c != u'\r' && c != u'\t' && c != u'\n';
            // Nothing to resolve: the view into the document is returned without a copy. Otherwise
            // the value is built in value_, which a later call may overwrite.
            if (plain)
                return a.value;
            value_.clear();
            appendText(value_, a.value.begin(), a.value.end());
            // as the XML rules have it, white space in a value is a blank
            for (QChar& c : value_)
                if (c == u'\t' || c == u'\n')
                    c = u' ';
            return value_;
        }
    return {};
}

QString XmlScan::readElementText()
{
    // <t/> has no text to read; next() gives its pending end, so the token is the same as after
    // <t></t>.
    if (selfClosing_) {
        next();
        return {};
    }
    QString out;
    for (;;) {
        // The text is taken straight from p_, since next() would throw it away.
        const qsizetype lt = QStringView(p_, end_).indexOf(u'<');
        if (lt < 0)
            fail("documento incompleto");
        appendText(out, p_, p_ + lt);
        p_ += lt;
        if (end_ - p_ < 2)
            fail("documento incompleto");
        if (p_[1] == u'/') {
            endTag();
            token_ = EndElement;
            return out;
        }
        if (startsWith(p_, end_, QLatin1StringView("<![CDATA["))) {
            // CDATA is copied as it stands, so a<![CDATA[&lt;]]>b reads as a&lt;b. The 9 and the 3
            // below are the lengths of the opening and closing marks.
            const qsizetype close = QStringView(p_ + 9, end_).indexOf(QLatin1StringView("]]>"));
            if (close < 0)
                fail("documento incompleto");
            out.append(p_ + 9, close);
            p_ += 9 + close + 3;
            continue;
        }
        if (p_[1] == u'!' || p_[1] == u'?') {
            passMarkup();
            continue;
        }
        fail("elemento dentro de um texto");
    }
}

void XmlScan::skipElement()
{
    // The depth counts the element itself. At <b> in <a><b><c/></b></a> it is 2: the end of c
    // leaves 2 open and goes on, the end of b leaves 1 and stops.
    const size_t depth = open_.size();
    while (next() != EndDocument)
        if (token_ == EndElement && open_.size() == depth - 1)
            return;
}

}  // namespace purchasing::workbooks
