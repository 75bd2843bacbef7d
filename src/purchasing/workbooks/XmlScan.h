// A pull reader for the plain XML of a workbook's large parts (the sheet and
// its shared texts): elements, their attributes and their text, entities and
// CDATA resolved. A sheet of thousands of cells reads in a fraction of the
// time a general XML reader takes, since nothing but the elements is looked
// at. It still refuses what the general reader refused: any document type
// declaration (no entity of the file's own making is ever expanded), tags
// that do not nest, an unknown entity, a document cut short, bytes that are
// not of the declared encoding.
#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace purchasing::workbooks {

class XmlScan {
public:
    // Why the document was refused, in Portuguese ("XML inválido (...).").
    class Error : public std::runtime_error {
    public:
        explicit Error(const QString& m) : std::runtime_error(m.toStdString()), message(m) {}
        QString message;
    };

    enum Token { StartElement, EndElement, EndDocument };

    // Decodes the part (UTF-8 unless its byte order mark or declaration says
    // otherwise); throws Error for bytes that are not of that encoding.
    explicit XmlScan(const QByteArray& bytes);

    // The next element start or end (a childless element gives both); text,
    // comments and processing instructions between them are passed over.
    Token next();
    // The element's name without its namespace prefix.
    QStringView name() const { return name_; }
    // name() == n, for the few names a workbook's reader asks about
    template <std::size_t N>
    bool named(const char (&n)[N]) const
    {
        if (name_.size() != qsizetype(N - 1))
            return false;
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (name_[qsizetype(i)] != QLatin1Char(n[i]))
                return false;
        return true;
    }
    // The value of the start tag's attribute of that local name, entities
    // resolved; empty when absent. Valid until the next call.
    QStringView attribute(QStringView localName);
    // At a start: its text up to its end, which becomes the current token.
    // An element inside it is an error.
    QString readElementText();
    // At a start: passes over everything up to its end.
    void skipElement();

private:
    [[noreturn]] void fail(const char* why) const;
    void startTag();
    void endTag();
    void passMarkup();  // a comment, a processing instruction or a CDATA at the reader
    void appendText(QString& out, const QChar* from, const QChar* to) const;
    static QStringView localName(QStringView qualified);

    struct Attribute {
        QStringView name;
        QStringView value;
    };

    QString doc_;
    const QChar* p_ = nullptr;
    const QChar* end_ = nullptr;
    std::vector<QStringView> open_;  // qualified names of the elements not yet ended
    std::vector<Attribute> attributes_;
    QString value_;  // an attribute's value with its entities resolved
    QStringView name_;
    Token token_ = EndDocument;
    bool selfClosing_ = false;
    bool rootSeen_ = false;
};

}  // namespace purchasing::workbooks
