// The client list the console imports: a text file, one client per line,
// the name and the telephone separated by "@". A field that begins with a
// double quote runs to the closing quote, "@" included, and two double
// quotes inside it stand for one; "@@" is an empty field and a "@" at the end
// of a line an empty last field. A line break at the very end of the file
// starts no further line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace admin::console {

QStringList splitClientLine(const QString& line);

struct ListedClient {
    QString name;       // blanks and control characters around it removed
    QString telephone;  // as read
};

// Every line of the file's bytes (UTF-8, or the shop's older Latin-1);
// nothing when a line has fewer than two fields.
std::optional<QVector<ListedClient>> readClientList(const QByteArray& bytes);

}  // namespace admin::console
