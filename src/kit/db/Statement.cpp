#include "kit/db/Statement.h"

#include "kit/db/Client.h"
#include "kit/text/Money.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace kit::db {

namespace {

constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kCharsetFss = 3;

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

int bytesPerChar(unsigned charset)
{
    switch (charset) {
    case kCharsetUtf8: return 4;
    case kCharsetFss: return 3;
    default: return 1;
    }
}

ISC_DATE encodeDate(const QDate& d)
{
    return client::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
}

ISC_TIME encodeTime(const QTime& t)
{
    return client::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                      unsigned(t.msec()) * 10);
}

QDate decodeDate(ISC_DATE v)
{
    unsigned y = 0, m = 0, d = 0;
    client::util()->decodeDate(v, &y, &m, &d);
    return QDate(int(y), int(m), int(d));
}

QTime decodeTime(ISC_TIME v)
{
    unsigned h = 0, mi = 0, s = 0, f = 0;
    client::util()->decodeTime(v, &h, &mi, &s, &f);
    return QTime(int(h), int(mi), int(s), int(f / 10));
}

}  // namespace

QString translateParams(const QString& sql, QStringList& names)
{
    QString out;
    out.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const int e = sql.indexOf(QLatin1Char('\n'), i);
            const int end = e < 0 ? n : e;
            out += sql.mid(i, end - i);
            i = end;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int e = sql.indexOf(QStringLiteral("*/"), i + 2);
            const int end = e < 0 ? n : e + 2;
            out += sql.mid(i, end - i);
            i = end;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
            (i == 0 || !isIdentChar(sql.at(i - 1)))) {
            int j = i + 1;
            while (j < n && isIdentChar(sql.at(j)))
                ++j;
            names << sql.mid(i + 1, j - i - 1).toUpper();
            out += QLatin1Char('?');
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

Statement::Statement(Transaction& tr, const QString& sql) : tr_(tr)
{
    const QByteArray text = translateParams(sql, names_).toUtf8();
    client::Status st;
    client::guarded([&] {
        IAttachment* att = tr_.database().attachment();
        st_ = att->prepare(&st, tr_.handle(), 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        type_ = st_->getType(&st);
        inMeta_ = st_->getInputMetadata(&st);
        outMeta_ = st_->getOutputMetadata(&st);
        const unsigned count = outMeta_->getCount(&st);
        outBuf_.resize(int(outMeta_->getMessageLength(&st)));
        for (unsigned i = 0; i < count; ++i) {
            OutCol o;
            o.type = outMeta_->getType(&st, i) & ~1u;
            o.offset = outMeta_->getOffset(&st, i);
            o.nullOffset = outMeta_->getNullOffset(&st, i);
            o.length = outMeta_->getLength(&st, i);
            o.charset = outMeta_->getCharSet(&st, i);
            o.scale = outMeta_->getScale(&st, i);
            o.subType = outMeta_->getSubType(&st, i);
            out_ << o;
            ColumnInfo ci;
            ci.name = QString::fromUtf8(outMeta_->getAlias(&st, i)).toUpper();
            if (ci.name.isEmpty())
                ci.name = QString::fromUtf8(outMeta_->getField(&st, i)).toUpper();
            ci.relation = QString::fromUtf8(outMeta_->getRelation(&st, i)).toUpper();
            ci.column = QString::fromUtf8(outMeta_->getField(&st, i)).toUpper();
            ci.sqlType = int(o.type);
            ci.scale = o.scale;
            ci.nullable = outMeta_->isNullable(&st, i);
            if (o.type == SQL_VARYING || o.type == SQL_TEXT)
                ci.charLength = int(o.length) / bytesPerChar(o.charset);
            cols_ << ci;
        }
    });
}

Statement::~Statement()
{
    client::Status st;
    try {
        if (rs_)
            rs_->close(&st);
    } catch (const FbException&) {
        rs_->release();
    }
    rs_ = nullptr;
    if (inMeta_)
        inMeta_->release();
    if (outMeta_)
        outMeta_->release();
    try {
        if (st_)
            st_->free(&st);
    } catch (const FbException&) {
        st_->release();
    }
}

bool Statement::returnsRows() const
{
    return type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd;
}

IMessageMetadata* Statement::bindInput(const QVariantList& values, QByteArray& buf)
{
    client::Status st;
    const unsigned count = inMeta_->getCount(&st);
    if (unsigned(values.size()) != count)
        throw DbError(QStringLiteral("Parâmetros da consulta não conferem (%1 de %2).").arg(values.size()).arg(count));
    IMetadataBuilder* b = inMeta_->getBuilder(&st);
    QVector<QByteArray> texts;
    texts.resize(qsizetype(count));
    for (unsigned i = 0; i < count; ++i) {
        const QVariant& v = values.at(int(i));
        const unsigned declared = inMeta_->getType(&st, i) & ~1u;
        if (v.isNull() || !v.isValid())
            continue;  // keep the declared type, send NULL
        if (declared == SQL_BLOB)
            continue;  // sent as a blob id, written below
        if (kit::text::Money::isHeldBy(v)) {
            // An amount goes as the exact NUMERIC(18,4) it is; the server
            // scales it to the column (rounding half away from zero).
            b->setType(&st, i, SQL_INT64);
            b->setLength(&st, i, sizeof(ISC_INT64));
            b->setScale(&st, i, -kit::text::Money::kDecimals);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            b->setType(&st, i, SQL_INT64);
            b->setLength(&st, i, sizeof(ISC_INT64));
            b->setScale(&st, i, 0);
            break;
        case QMetaType::Bool:
            if (declared == SQL_BOOLEAN)
                break;
            b->setType(&st, i, SQL_INT64);
            b->setLength(&st, i, sizeof(ISC_INT64));
            b->setScale(&st, i, 0);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            b->setType(&st, i, SQL_DOUBLE);
            b->setLength(&st, i, sizeof(double));
            b->setScale(&st, i, 0);
            break;
        case QMetaType::QDate:
            b->setType(&st, i, SQL_TYPE_DATE);
            b->setLength(&st, i, sizeof(ISC_DATE));
            break;
        case QMetaType::QTime:
            b->setType(&st, i, SQL_TYPE_TIME);
            b->setLength(&st, i, sizeof(ISC_TIME));
            break;
        case QMetaType::QDateTime:
            b->setType(&st, i, SQL_TIMESTAMP);
            b->setLength(&st, i, sizeof(ISC_TIMESTAMP));
            break;
        case QMetaType::QByteArray:
            texts[int(i)] = v.toByteArray();
            b->setType(&st, i, SQL_VARYING);
            b->setCharSet(&st, i, kCharsetOctets);
            b->setLength(&st, i, unsigned(std::max<qsizetype>(1, texts[int(i)].size())));
            break;
        default:
            texts[int(i)] = v.toString().toUtf8();
            b->setType(&st, i, SQL_VARYING);
            b->setCharSet(&st, i, kCharsetUtf8);
            b->setLength(&st, i, unsigned(std::max<qsizetype>(1, texts[int(i)].size())));
            break;
        }
    }
    IMessageMetadata* meta = b->getMetadata(&st);
    b->release();

    buf.fill('\0', int(meta->getMessageLength(&st)));
    auto* base = reinterpret_cast<unsigned char*>(buf.data());
    for (unsigned i = 0; i < count; ++i) {
        const QVariant& v = values.at(int(i));
        const unsigned type = meta->getType(&st, i) & ~1u;
        unsigned char* p = base + meta->getOffset(&st, i);
        auto* nullFlag = reinterpret_cast<short*>(base + meta->getNullOffset(&st, i));
        if (v.isNull() || !v.isValid()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        switch (type) {
        case SQL_INT64: {
            const ISC_INT64 x = kit::text::Money::isHeldBy(v) ? v.value<kit::text::Money>().raw() : v.toLongLong();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_BOOLEAN: *p = v.toBool() ? 1 : 0; break;
        case SQL_DOUBLE: {
            const double x = v.toDouble();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TYPE_DATE: {
            const ISC_DATE x = encodeDate(v.toDate());
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME: {
            const ISC_TIME x = encodeTime(v.toTime());
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP x{encodeDate(dt.date()), encodeTime(dt.time())};
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_VARYING: {
            const QByteArray& t = texts[int(i)];
            const unsigned short len = static_cast<unsigned short>(t.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, t.constData(), size_t(t.size()));
            break;
        }
        case SQL_BLOB: {
            const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            ISC_QUAD id{};
            IBlob* blob = tr_.database().attachment()->createBlob(&st, tr_.handle(), &id, 0, nullptr);
            for (qsizetype off = 0; off < bytes.size(); off += 32768) {
                const qsizetype len = std::min<qsizetype>(32768, bytes.size() - off);
                blob->putSegment(&st, unsigned(len), bytes.constData() + off);
            }
            blob->close(&st);
            std::memcpy(p, &id, sizeof id);
            break;
        }
        default: throw DbError(QStringLiteral("Tipo de parâmetro não suportado: %1").arg(type));
        }
    }
    return meta;
}

void Statement::execute(const QVariantList& values)
{
    client::Status st;
    client::guarded([&] {
        QByteArray inBuf;
        IMessageMetadata* meta = bindInput(values, inBuf);
        const bool hasOut = !out_.isEmpty();
        try {
            st_->execute(&st, tr_.handle(), meta, inBuf.data(), hasOut ? outMeta_ : nullptr,
                         hasOut ? outBuf_.data() : nullptr);
        } catch (...) {
            meta->release();
            throw;
        }
        meta->release();
        affected_ = int(st_->getAffectedRecords(&st));
        hasSingle_ = hasOut;
        if (hasOut)
            single_ = decodeRow(reinterpret_cast<const unsigned char*>(outBuf_.constData()));
    });
}

void Statement::openCursor(const QVariantList& values)
{
    closeCursor();
    client::Status st;
    client::guarded([&] {
        QByteArray inBuf;
        IMessageMetadata* meta = bindInput(values, inBuf);
        try {
            rs_ = st_->openCursor(&st, tr_.handle(), meta, inBuf.data(), outMeta_, 0);
        } catch (...) {
            meta->release();
            throw;
        }
        meta->release();
    });
}

bool Statement::fetch(QVector<QVariant>& row)
{
    if (!rs_)
        return false;
    client::Status st;
    return client::guarded([&] {
        if (rs_->fetchNext(&st, outBuf_.data()) != IStatus::RESULT_OK)
            return false;
        row = decodeRow(reinterpret_cast<const unsigned char*>(outBuf_.constData()));
        return true;
    });
}

void Statement::closeCursor()
{
    if (!rs_)
        return;
    client::Status st;
    IResultSet* rs = rs_;
    rs_ = nullptr;
    try {
        rs->close(&st);
    } catch (const FbException&) {
        rs->release();
    }
}

QVector<QVariant> Statement::decodeRow(const unsigned char* buf)
{
    QVector<QVariant> row;
    row.reserve(out_.size());
    for (const OutCol& o : out_) {
        if (*reinterpret_cast<const short*>(buf + o.nullOffset) == -1) {
            row << QVariant();
            continue;
        }
        const unsigned char* p = buf + o.offset;
        auto scaled = [&](double raw) { return o.scale < 0 ? raw / std::pow(10.0, -o.scale) : raw; };
        switch (o.type) {
        case SQL_VARYING: {
            unsigned short len;
            std::memcpy(&len, p, sizeof len);
            const char* s = reinterpret_cast<const char*>(p + sizeof len);
            if (o.charset == kCharsetOctets)
                row << QVariant(QByteArray(s, len));
            else
                row << QVariant(QString::fromUtf8(s, len));
            break;
        }
        case SQL_TEXT: {
            const char* s = reinterpret_cast<const char*>(p);
            if (o.charset == kCharsetOctets) {
                row << QVariant(QByteArray(s, int(o.length)));
            } else {
                // CHAR columns come padded with blanks; the forms compare
                // them trimmed ("1", "S").
                QString t = QString::fromUtf8(s, int(o.length));
                while (t.endsWith(QLatin1Char(' ')))
                    t.chop(1);
                row << QVariant(t);
            }
            break;
        }
        case SQL_SHORT: {
            short x;
            std::memcpy(&x, p, sizeof x);
            row << (o.scale ? QVariant(scaled(x)) : QVariant(int(x)));
            break;
        }
        case SQL_LONG: {
            ISC_LONG x;
            std::memcpy(&x, p, sizeof x);
            row << (o.scale ? QVariant(scaled(x)) : QVariant(int(x)));
            break;
        }
        case SQL_INT64: {
            ISC_INT64 x;
            std::memcpy(&x, p, sizeof x);
            row << (o.scale ? QVariant(scaled(double(x))) : QVariant(qint64(x)));
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, p, sizeof x);
            row << QVariant(double(x));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, p, sizeof x);
            row << QVariant(x);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, p, sizeof x);
            row << QVariant(decodeDate(x));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, p, sizeof x);
            row << QVariant(decodeTime(x));
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, p, sizeof x);
            row << QVariant(QDateTime(decodeDate(x.timestamp_date), decodeTime(x.timestamp_time)));
            break;
        }
        case SQL_BOOLEAN: row << QVariant(bool(*p)); break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            client::Status st;
            QByteArray bytes;
            IBlob* blob = tr_.database().attachment()->openBlob(&st, tr_.handle(), &id, 0, nullptr);
            char chunk[32768];
            for (;;) {
                unsigned got = 0;
                const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
                if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                    bytes.append(chunk, int(got));
                else
                    break;
            }
            blob->close(&st);
            if (o.subType == 1)
                row << QVariant(QString::fromUtf8(bytes));
            else
                row << QVariant(bytes);
            break;
        }
        default: row << QVariant(); break;
        }
    }
    return row;
}

}  // namespace kit::db
