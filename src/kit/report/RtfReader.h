// The document texts are stored as RTF (the TEXTOS columns, written by the
// old rich edit). This reads the part of RTF those texts use into a
// QTextDocument: paragraphs and line breaks, bold, italic, underline, font
// size, font face, colour and paragraph alignment. Everything else (style
// sheets, pictures, fields' instructions) is skipped.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kit::report {

// Does the text start like an RTF document ("{\rtf")?
bool isRtf(const QByteArray& data);
// Replaces the document's content with the RTF's. A text that is not RTF is
// taken as plain text.
void readRtf(const QByteArray& rtf, QTextDocument& doc);
// The same for a text read from the database, whose accents are already
// characters rather than code-page bytes.
void readRtf(const QString& rtf, QTextDocument& doc);
// The text alone, paragraphs separated by '\n'.
QString rtfToPlainText(const QByteArray& rtf);

}  // namespace kit::report
