/*
 * Turns service-order fields into cell colours for two table models. OsListModel::data asks
 * osListStatus for the row's status on each styling request and maps it to a background,
 * foreground or bold font; OsItemsModel::data does the same for items from PARCIAL alone. Neither
 * model stores a computed status, so the colours follow what the data set holds. Other roles,
 * columns and rows fall through to DataSetModel.
 */
#include "operations/serviceorders/OsListColours.h"

#include "kit/ui/Colours.h"

#include <QBrush>
#include <QFont>

namespace operations::serviceorders {

OsListStatus osListStatus(const kit::db::DataSet& ds, int row)
{
    auto text = [&](const char* f) { return ds.fieldAt(row, QString::fromLatin1(f)).asString().trimmed(); };
    if (text("TIPO") != QLatin1String("1") || text("TIPO_V") == QLatin1String("1"))
        return OsListStatus::None;
    const bool libera = text("LIBERA") == QLatin1String("1");
    // Null and '0' differ here: with LIBERA '1', a null AUTORIZA gives Verified, while '0' gives
    // None and the row keeps its plain look.
    const bool autorizaNull = ds.fieldAt(row, QStringLiteral("AUTORIZA")).isNull();
    const bool autoriza = text("AUTORIZA") == QLatin1String("1");
    if (!libera && autorizaNull)
        return OsListStatus::Initial;
    if (libera && autorizaNull)
        return OsListStatus::Verified;
    return libera && autoriza ? OsListStatus::Authorised : OsListStatus::None;
}

QVariant OsListModel::data(const QModelIndex& index, int role) const
{
    if (!colours_ || !index.isValid() || index.column() >= kColouredColumns || index.row() >= rowCount() ||
        (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole))
        return kit::db::DataSetModel::data(index, role);
    const OsListStatus s = osListStatus(*dataSet(), index.row());
    if (s == OsListStatus::None)
        return kit::db::DataSetModel::data(index, role);
    switch (role) {
    case Qt::BackgroundRole:
        return QBrush(s == OsListStatus::Initial    ? QColor(Qt::red)
                      : s == OsListStatus::Verified ? QColor(Qt::yellow)
                                                    : kit::ui::colour::green);
    case Qt::ForegroundRole: return QBrush(s == OsListStatus::Verified ? QColor(Qt::black) : QColor(Qt::white));
    // Only Qt::FontRole gets here, as the test at the top sent the other roles to the base class.
    default: {
        QFont f;
        f.setBold(true);
        return f;
    }
    }
}

QVariant OsItemsModel::data(const QModelIndex& index, int role) const
{
    // coloured_ starts at 0, so no cell is styled until setColouredColumns is called.
    if (!index.isValid() || index.column() >= coloured_ || index.row() >= rowCount() ||
        (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole))
        return kit::db::DataSetModel::data(index, role);
    // Any non-blank PARCIAL counts as concluded, even '0'.
    const bool concluded = !dataSet()->fieldAt(index.row(), QStringLiteral("PARCIAL")).asString().trimmed().isEmpty();
    switch (role) {
    case Qt::BackgroundRole: return QBrush(concluded ? kit::ui::colour::green : QColor(Qt::white));
    case Qt::ForegroundRole: return QBrush(concluded ? QColor(Qt::yellow) : QColor(Qt::black));
    default: {
        QFont f;
        f.setBold(true);
        return f;
    }
    }
}

}  // namespace operations::serviceorders
