// A shared query of the data module: a DataSet whose SQL text is kept as a
// list of lines, because the forms that use it change single lines (extra
// conditions in spare blank lines) and set them back afterwards:
//
//   dm->qrFornecedor.setLine(4, "  and CIDADE like :xCidade");
//   ...
//   dm->qrFornecedor.setLine(4, " ");
#pragma once

#include "kit/db/DataSet.h"

#include <QStringList>

namespace shell {

class SharedQuery : public kit::db::DataSet {
    Q_OBJECT
public:
    SharedQuery(kit::db::Transaction& tr, QStringList lines, QObject* parent = nullptr);

    const QStringList& lines() const { return lines_; }
    // Replaces one line (0-based) and the text with it; the query must be
    // closed (or is reopened by the caller).
    void setLine(int index, const QString& text);
    void setLines(const QStringList& lines);

private:
    QStringList lines_;
};

}  // namespace shell
