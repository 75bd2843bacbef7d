/*
 * Builds export tables from an item model or a data set, and gives cells their text.
 * fromDataSetModel only translates the grid's columns and leaves the reading of rows to
 * fromDataSet. Values are stored as QVariant, not as text, so a writer can still ask isNumber and
 * keep a number as such, or call cellText to get it formatted. A column's own format comes before
 * the one in the options.
 */
#include "kit/export/Table.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/text/Format.h"

#include <QAbstractItemModel>

namespace kit::xport {

// Reads the model's top-level rows only; children of a tree model are not visited.
Table Table::fromModel(const QAbstractItemModel& model)
{
    Table t;
    for (int c = 0; c < model.columnCount(); ++c) {
        Column col;
        col.title = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Alignment is asked of a cell, and the first row speaks for the whole column. An empty
        // model leaves the column's default.
        if (model.rowCount() > 0) {
            const QVariant a = model.data(model.index(0, c), Qt::TextAlignmentRole);
            if (a.isValid())
                col.alignment = Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
        }
        t.columns << col;
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex i = model.index(r, c);
            // The edit value comes first because it tends to keep its type, where the display
            // value may already be formatted text.
            QVariant v = model.data(i, Qt::EditRole);
            if (!v.isValid())
                v = model.data(i, Qt::DisplayRole);
            row << v;
        }
        t.rows << row;
    }
    return t;
}

Table Table::fromDataSetModel(const kit::db::DataSetModel& model)
{
    QVector<Column> cols;
    for (const kit::db::GridColumn& g : model.columns()) {
        Column c;
        c.title = g.title.isEmpty() ? g.field : g.title;
        c.field = g.field;
        // 70 pixels make 10 characters; 5 pixels would divide to 0, which here means no width
        // given, so it is raised to 1.
        c.width = g.width > 0 ? std::max(1, g.width / 7) : 0;  // grid pixels to characters
        c.alignment = g.alignment & Qt::AlignHorizontal_Mask;
        c.format = g.format;
        cols << c;
    }
    // Without a data set the table still has its columns, so titles can be exported.
    return model.dataSet() ? fromDataSet(*model.dataSet(), cols) : Table{cols, {}};
}

Table Table::fromDataSet(const kit::db::DataSet& ds, const QVector<Column>& columns)
{
    Table t;
    t.columns = columns;
    // A data set that isn't active gives the columns and no rows.
    if (!ds.isActive())
        return t;
    for (int r = 0; r < ds.recordCount(); ++r) {
        QVector<QVariant> row;
        for (const Column& c : columns)
            row << ds.fieldAt(r, c.field).value();
        t.rows << row;
    }
    return t;
}

// Judges by the stored type and not by the content: the text "12" is no number, nor is a Bool or a
// null of a numeric type.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return !v.isNull();
    default: return false;
    }
}

QString cellText(const QVariant& v, const Column& column, const Options& o)
{
    // Comes before any conversion, since a null number would otherwise turn into "0".
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // The zero date counts as no date and leaves the cell empty.
        if (!d.isValid() || d == kit::text::zeroDate())
            return {};
        return d.toString(column.format.isEmpty() ? o.dateFormat : column.format);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid() || dt.date() == kit::text::zeroDate())
            return {};
        if (!column.format.isEmpty())
            return dt.toString(column.format);
        // A time of exactly 00:00 is taken as a date alone; from the first moment after it, the
        // time is shown too.
        return dt.time() == QTime(0, 0) ? dt.date().toString(o.dateFormat) : dt.toString(dateTimeFormat(o));
    }
    case QMetaType::QTime: return v.toTime().toString(column.format.isEmpty() ? o.timeFormat : column.format);
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: break;
    }
    if (isNumber(v)) {
        if (!column.format.isEmpty())
            return kit::text::formatFloat(column.format, v.toDouble());
        // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as "0,3". No thousands separator is
        // added, and very large values take an exponent, as in "1e+20".
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return v.toString();
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    return v.toString();
}

QString exportDateLine(const Options& o)
{
    // A valid `now` in the options fixes the time printed; otherwise the clock is read at each
    // call.
    const QDateTime now = o.now.isValid() ? o.now : QDateTime::currentDateTime();
    return QStringLiteral("Exportado em ") + now.toString(dateTimeFormat(o));
}

QString dateTimeFormat(const Options& o)
{
    // An own format for date and time wins; without it "dd/MM/yyyy" and "hh:mm" join into
    // "dd/MM/yyyy hh:mm".
    return o.dateTimeFormat.isEmpty() ? o.dateFormat + QLatin1Char(' ') + o.timeFormat : o.dateTimeFormat;
}

}  // namespace kit::xport
