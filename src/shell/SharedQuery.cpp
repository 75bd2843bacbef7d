/*
 * Every change to the kept lines rejoins the whole list into the SQL, so the two stay in step.
 */
#include "shell/SharedQuery.h"

namespace shell {

SharedQuery::SharedQuery(kit::db::Transaction& tr, QStringList lines, QObject* parent) : kit::db::DataSet(tr, parent)
{
    setLines(lines);
}

void SharedQuery::setLine(int index, const QString& text)
{
    // Index 4 on a list of 3 pads it to 5, keeping the assignment in range.
    while (lines_.size() <= index)
        lines_ << QStringLiteral(" ");
    lines_[index] = text;
    setSql(lines_.join(QLatin1Char('\n')));
}

void SharedQuery::setLines(const QStringList& lines)
{
    lines_ = lines;
    setSql(lines_.join(QLatin1Char('\n')));
}

}  // namespace shell
