/*
 * Runs XmlScan over small in-memory documents and checks either the text it yields or the error it
 * raises. walk() pulls tokens until EndDocument and flattens what it meets into one string, so an
 * accepted document needs a single comparison. The refused documents go through the same walk(),
 * which has to throw XmlScan::Error on the way; a walk that reaches the end counts as a failure.
 */
#include "purchasing/workbooks/XmlScan.h"

#include <gtest/gtest.h>
#include <QStringEncoder>

using purchasing::workbooks::XmlScan;

namespace {

// The text of every "t" element and the "r" of every "c", in the order met.
QString walk(const QByteArray& doc)
{
    XmlScan x(doc);
    QStringList out;
    // k has no value until the condition assigns it, so the assignment has to stay ahead of the
    // comparison.
    for (XmlScan::Token k; (k = x.next()) != XmlScan::EndDocument;) {
        if (k != XmlScan::StartElement)
            continue;
        // The names carry no prefix, yet the case with x:c and x:t expects both to match. Skipping
        // rPh whole keeps the t inside it, "fon", out of the result.
        if (x.named("c"))
            out << QStringLiteral("c=") + x.attribute(u"r").toString();
        else if (x.named("t"))
            out << x.readElementText();
        else if (x.named("rPh"))
            x.skipElement();
    }
    // An empty element still adds an empty entry, so <t/> between two others shows as two bars:
    // "c=A&1||q".
    return out.join(u'|');
}

TEST(XmlScanTest, ReadsWhatAWorkbookWrites)
{
    const struct {
        QByteArray doc;
        QString read;
    } cases[] = {
        {"<a><t>&lt;1&gt; &amp; &quot;x&quot; &apos;&#231;&#xE3;</t></a>", QStringLiteral("<1> & \"x\" 'çã")},
        {"<a><t>x<![CDATA[<y>&amp;]]>z</t></a>", QStringLiteral("x<y>&amp;z")},
        {"<?xml version=\"1.0\"?><!-- c --><a><t>x<!-- c -->y<?p q?></t></a>", QStringLiteral("xy")},
        {"<x:a xmlns:x=\"u\"><x:c x:r='B2' s=\"1\"/><x:t>p</x:t></x:a>", QStringLiteral("c=B2|p")},
        {"<a><c r=\"A&amp;1\"/><t/><t>q</t><rPh><t>fon</t></rPh></a>", QStringLiteral("c=A&1||q")},
        {"<a><t>1\r\n2\r3</t></a>", QStringLiteral("1\n2\n3")},
        {"<a>\n  <t>"
         "\xc3\xa7\xc3\xa3"
         "</t>\n</a>\n",
         QStringLiteral("çã")},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><t>\xe7</t></a>", QStringLiteral("ç")},
        {QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(u"<a><t>ção</t></a>"),
         QStringLiteral("ção")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc.toStdString());
        EXPECT_EQ(walk(c.doc), c.read);
    }
}

TEST(XmlScanTest, RefusesWhatIsNotPlainWellFormedXml)
{
    const struct {
        QByteArray doc;
        const char* message;
    } cases[] = {
        {"<!DOCTYPE a [<!ENTITY e \"x\">]><a><t>&e;</t></a>", "conteúdo XML não aceito (DOCTYPE)."},
        {"<a><t>x</a></t>", "XML inválido"},
        {"<a><t>x</t>", "XML inválido"},
        {"<a><t>&e;</t></a>", "XML inválido"},
        {"<a><t>&#0;</t></a>", "XML inválido"},
        {"<a><t>x<b/></t></a>", "XML inválido"},
        {"<a><t>\xff</t></a>", "XML inválido"},
        {"<a></a><b></b>", "XML inválido"},
        {"texto<a/>", "XML inválido"},
        {"<a x=1></a>", "XML inválido"},
        {"<a x=\"<\"></a>", "XML inválido"},
        {"", "XML inválido"},
        // an 8-bit text that declares UTF-16
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet>\xe7\xe3</worksheet>", "XML inválido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc.toStdString());
        try {
            walk(c.doc);
            ADD_FAILURE() << "read";
        } catch (const XmlScan::Error& e) {
            // Only the start is compared, so the message may go on with details after "XML
            // inválido".
            EXPECT_TRUE(e.message.startsWith(QString::fromUtf8(c.message))) << e.message.toStdString();
        }
    }
}

}  // namespace
