/*
 * Runs one SQL statement through the Firebird client: prepares it or takes a kept one, packs the
 * values into an input message and decodes the rows that come back. The constructor reads the
 * column layout that decodeInto later walks. execute and openCursor each take a Run for the part
 * of the transaction they belong to, then call bindInput; fetch decodes the cursor's rows into a
 * vector or a RowStore. A use of the read part taken by preparing or by a cursor outlives its Run,
 * and endPrepareUse or closeCursor gives it back. After transactionGone the statement can no
 * longer run.
 */
#include "kit/db/Statement.h"

#include "kit/db/BusyCursor.h"
#include "kit/db/Client.h"
#include "kit/text/Money.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

using namespace Firebird;

namespace kit::db {

namespace {

constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kCharsetFss = 3;

// The most bytes one character takes, used to turn a column's length in bytes into characters: a
// UTF-8 column of 80 bytes holds 20.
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

// Firebird's fractions are ten-thousandths of a second, so 250 ms is sent as 2500.
ISC_TIME encodeTime(const QTime& t)
{
    return client::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                      unsigned(t.msec()) * 10);
}

// A blob written from bytes in transaction `t`; its id goes into the message.
ISC_QUAD writeBlob(IAttachment* att, ITransaction* t, const QByteArray& bytes)
{
    client::Status st;
    ISC_QUAD id{};
    client::Ref<IBlob> blob(att->createBlob(&st, t, &id, 0, nullptr));
    // A segment's length is limited to 16 bits in Firebird, so the bytes go in pieces: 70,000
    // bytes become segments of 32,768, 32,768 and 4,464. Empty bytes make a blob without segments,
    // which is not the same as NULL.
    for (qsizetype off = 0; off < bytes.size(); off += 32768) {
        const qsizetype len = std::min<qsizetype>(32768, bytes.size() - off);
        blob->putSegment(&st, unsigned(len), bytes.constData() + off);
    }
    blob->close(&st);
    // A close that succeeds releases the interface itself, so the Ref must let go of it without
    // releasing it a second time. When close throws, this line is not reached and the Ref still
    // holds the blob.
    blob.forget();
    return id;
}

QByteArray readBlob(IAttachment* att, ITransaction* t, ISC_QUAD id)
{
    client::Status st;
    QByteArray bytes;
    client::Ref<IBlob> blob(att->openBlob(&st, t, &id, 0, nullptr));
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means the segment was longer than the chunk and the rest follows on the
        // next call, so its bytes count like those of a whole segment. Any other result ends the
        // loop.
        if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
            break;
        bytes.append(chunk, int(got));
    }
    blob->close(&st);
    blob.forget();
    return bytes;
}

// Does the text start with a verb that writes (comments and blanks before
// it passed over)?
bool startsWithWrite(const QString& sql)
{
    // Only a guess for the preparation, made before the server has told the statement's type: each
    // run goes by writes() instead. A text starting with WITH or SELECT counts as reading, even a
    // select for update.
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        const SqlSkip skip = skipLiteralOrComment(sql, i);
        if (skip.comment) {
            i = skip.end;
        } else if (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('(')) {
            ++i;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && sql.at(j).isLetter())
        ++j;
    static const QStringList verbs{QStringLiteral("INSERT"), QStringLiteral("UPDATE"),  QStringLiteral("DELETE"),
                                   QStringLiteral("MERGE"),  QStringLiteral("EXECUTE"), QStringLiteral("CREATE"),
                                   QStringLiteral("ALTER"),  QStringLiteral("DROP"),    QStringLiteral("RECREATE"),
                                   QStringLiteral("SET"),    QStringLiteral("GRANT"),   QStringLiteral("REVOKE"),
                                   QStringLiteral("COMMENT")};
    return verbs.contains(sql.mid(i, j - i).toUpper());
}

// A cursor closed on the server; one the server no longer knows (its
// attachment or transaction gone) is let go all the same.
void closeResultSet(client::Ref<IResultSet>& rs)
{
    client::Status st;
    try {
        rs->close(&st);
        rs.forget();
    } catch (const FbException&) {
        rs.reset();
    }
}

}  // namespace

// The low bit of a Firebird type code only says that the value may be NULL, so it is masked off.
// Each type accepted here has its case in decodeInto; a type added to one must be added to the
// other, or the constructor lets through a column that fails at the first row.
bool isReadableType(unsigned sqlType)
{
    switch (sqlType & ~1u) {
    case SQL_VARYING:
    case SQL_TEXT:
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
    case SQL_BOOLEAN:
    case SQL_BLOB:
    case SQL_NULL: return true;
    default: return false;
    }
}

// One run of the statement: the transaction handle it runs in. A run that
// only reads holds a use of the transaction's read part, given back when the
// run ends (or, for a cursor, when the cursor closes).
class Statement::Run {
public:
    // The count of exceptions in flight is kept so that the destructor can tell a failure of this
    // run from one that was already unwinding when the run began.
    Run(Transaction& tr, bool writes) : tr_(tr), reads_(!writes), writes_(writes), uncaught_(std::uncaught_exceptions())
    {
        handle = writes ? tr.writeHandle() : tr.beginRead();
    }
    ~Run()
    {
        // False once handOver has passed the use on; giving it back here as well would end the
        // read part under an open cursor.
        if (reads_)
            tr_.endRead(handle);
        // A write that failed before the read-write part wrote anything
        // leaves nothing in it: the part ends, so a refused statement holds
        // nothing open.
        if (writes_ && !tr_.wrote_ && std::uncaught_exceptions() > uncaught_)
            tr_.dropWritePart();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // The cursor keeps the use: true when a read use was handed over.
    bool handOver() { return std::exchange(reads_, false); }
    // The statement ran: what it wrote is the read-write part's.
    void ran()
    {
        // From here on a later statement that fails no longer drops the read-write part, since
        // that would also lose what this one wrote.
        if (writes_)
            tr_.wrote_ = true;
    }

    Firebird::ITransaction* handle = nullptr;

private:
    Transaction& tr_;
    bool reads_;
    bool writes_;
    int uncaught_;
};

void PreparedText::release() noexcept
{
    if (!st)
        return;
    client::Status status;
    try {
        // A free that succeeds releases the interface, hence the forget after it; if it throws,
        // the forget is skipped and the Ref still owns the statement.
        st->free(&status);
        st.forget();
    } catch (const FbException&) {
        // released by the holder
    }
}

Statement::Statement(Transaction& tr, const QString& sql, Reuse reuse) : tr_(&tr)
{
    if (reuse == Reuse::Keep) {
        Database& db = tr.database();
        keptBy_ = &db;
        keptOn_ = db.attachment();
        sql_ = sql;
        // Kept statements are looked up by the text as the caller wrote it, before :name is
        // translated. The kept one is taken out while in use and comes with its names and layouts,
        // so nothing is prepared here and no use of the read part is held.
        if (std::unique_ptr<PreparedText> p = db.takePrepared(sql)) {
            names_ = std::move(p->names);
            st_ = std::move(p->st);
            inMeta_ = std::move(p->inMeta);
            outMeta_ = std::move(p->outMeta);
            cols_ = std::move(p->cols);
            out_ = std::move(p->out);
            outBuf_.resize(p->outLength);
            type_ = p->type;
            tr.statements_.push_back(this);
            return;
        }
    }
    const QByteArray text = translateParams(sql, names_).toUtf8();
    client::Status st;
    client::guarded([&] {
        // Prepared in the part of the transaction it will first run in, as
        // far as its first word tells: the read part is kept for the first
        // run, so a read costs one read-only transaction, and a write none.
        // Each run then takes the part it belongs to (a statement is not tied
        // to the transaction it was prepared in).
        Run prep(tr, startsWithWrite(sql));
        IAttachment* att = tr.database().attachment();
        // The length 0 tells the client that the text ends at its NUL, and 3 is the SQL dialect.
        // Prefetching brings the type and both layouts along with the prepare, so the calls below
        // need no round trips of their own.
        st_.reset(att->prepare(&st, prep.handle, 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA));
        type_ = st_->getType(&st);
        inMeta_.reset(st_->getInputMetadata(&st));
        outMeta_.reset(st_->getOutputMetadata(&st));
        const unsigned count = outMeta_->getCount(&st);
        outBuf_.resize(int(outMeta_->getMessageLength(&st)));
        for (unsigned i = 0; i < count; ++i) {
            OutColumn o;
            // With the nullable bit masked off, decodeInto can switch on the plain type codes.
            o.type = outMeta_->getType(&st, i) & ~1u;
            o.offset = outMeta_->getOffset(&st, i);
            o.nullOffset = outMeta_->getNullOffset(&st, i);
            o.length = outMeta_->getLength(&st, i);
            o.charset = outMeta_->getCharSet(&st, i);
            o.scale = outMeta_->getScale(&st, i);
            o.subType = outMeta_->getSubType(&st, i);
            ColumnInfo ci;
            // The alias comes first, so "select sum(X) as TOTAL" gives TOTAL; the field's own name
            // stands in when there is no alias. Both are in upper case, like the parameter names.
            ci.name = QString::fromUtf8(outMeta_->getAlias(&st, i)).toUpper();
            if (ci.name.isEmpty())
                ci.name = QString::fromUtf8(outMeta_->getField(&st, i)).toUpper();
            if (!isReadableType(o.type))
                throw DbError(QStringLiteral("A coluna %1 é de um tipo de dado que este programa não lê "
                                             "(tipo %2 do Firebird).")
                                  .arg(ci.name)
                                  .arg(o.type));
            out_ << o;
            ci.relation = QString::fromUtf8(outMeta_->getRelation(&st, i)).toUpper();
            ci.column = QString::fromUtf8(outMeta_->getField(&st, i)).toUpper();
            ci.sqlType = int(o.type);
            ci.scale = o.scale;
            ci.subType = o.subType;
            ci.nullable = outMeta_->isNullable(&st, i);
            if (o.type == SQL_VARYING || o.type == SQL_TEXT)
                ci.charLength = int(o.length) / bytesPerChar(o.charset);
            cols_ << ci;
        }
        // Handing over keeps the read use alive after prep is destroyed, until the first run or
        // the destructor calls endPrepareUse. For a statement prepared in the write part there is
        // no read use, and prepReads_ stays false. If anything above throws, prep still holds the
        // use and gives it back itself.
        prepTra_ = prep.handle;
        prepReads_ = prep.handOver();
    });
    // Listed only once everything has succeeded: the destructor does not run for a constructor
    // that throws, so an earlier entry would leave the transaction with a dangling pointer.
    tr.statements_.push_back(this);
}

Transaction& Statement::transaction() const
{
    if (!tr_)
        throw DbError(QStringLiteral("A transação deste comando já terminou."));
    return *tr_;
}

void Statement::transactionGone() noexcept
{
    // Called by the transaction just before it ends its parts: the cursor
    // still open is closed while its transaction lives; the uses the
    // statement held end with the transaction.
    if (rs_) {
        closeResultSet(rs_);
        cursorLost_ = true;
    }
    cursorTra_ = nullptr;
    cursorReads_ = false;
    cursorToken_ = 0;
    prepTra_ = nullptr;
    prepReads_ = false;
    tr_ = nullptr;
}

void Statement::endPrepareUse() noexcept
{
    // The exchange makes a second call harmless: execute, openCursor and the destructor all call
    // this, and the use is given back once.
    if (std::exchange(prepReads_, false) && tr_)
        tr_->endRead(prepTra_);
    prepTra_ = nullptr;
}

Statement::~Statement()
{
    // The cursor is closed and the uses given back before the statement leaves the transaction's
    // list, and all of it before the prepared handle is passed on, so the next holder gets one
    // with no cursor open.
    closeCursor();
    endPrepareUse();
    if (tr_)
        std::erase(tr_->statements_, this);
    PreparedText p;
    p.st = std::move(st_);
    // A prepared handle belongs to the attachment it was made on. If the database has closed or
    // connected again since, the handle is released instead of being kept.
    if (keptBy_ && p.st && keptBy_->isOpen() && keptBy_->attachment() == keptOn_) {
        p.names = std::move(names_);
        p.inMeta = std::move(inMeta_);
        p.outMeta = std::move(outMeta_);
        p.cols = std::move(cols_);
        p.out = std::move(out_);
        p.outLength = int(outBuf_.size());
        p.type = type_;
        keptBy_->keepPrepared(sql_, std::make_unique<PreparedText>(std::move(p)));
        return;
    }
    p.release();
}

bool Statement::returnsRows() const
{
    return type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd;
}

// Everything but a plain select counts as writing, including a select for update, which also
// returns rows, and a procedure call. Both run in the read-write part.
bool Statement::writes() const
{
    return type_ != isc_info_sql_stmt_select;
}

// Packs the values, in the order of the '?' marks, into buf and returns the layout they were
// packed by. Three passes: choose how each value is sent, make the layout again if that choice
// changed, then write the values at their offsets. The layout returned stays owned by the
// statement and holds until a later call builds another.
IMessageMetadata* Statement::bindInput(ITransaction* t, const QVariantList& values, QByteArray& buf)
{
    client::Status st;
    const unsigned count = inMeta_->getCount(&st);
    if (unsigned(values.size()) != count)
        throw DbError(QStringLiteral("Parâmetros da consulta não conferem (%1 de %2).").arg(values.size()).arg(count));
    // What each value is sent as; the declared type where it is sent as is.
    QVector<InShape> shape(qsizetype(count), InShape{});
    QVector<QByteArray> texts;
    texts.resize(qsizetype(count));
    const auto setText = [&](unsigned i, QByteArray bytes, unsigned charset) {
        // A longer text would reach the server with a length it misreads.
        if (bytes.size() > kMaxTextParameterBytes)
            throw DbError(QStringLiteral("O texto do parâmetro %1 tem %2 bytes, mais do que o banco de dados aceita "
                                         "(%3).")
                              .arg(names_.value(int(i)))
                              .arg(bytes.size())
                              .arg(kMaxTextParameterBytes));
        // A text no longer than the declared one goes in a slot of the
        // declared length, so a statement run row after row keeps one
        // message layout (the text's own length travels with it).
        unsigned length = unsigned(std::max<qsizetype>(1, bytes.size()));
        const unsigned declaredType = inMeta_->getType(&st, i) & ~1u;
        // Only a declared length in the same charset counts the same bytes. For a column declared
        // with 80 bytes, a text of 5 and one of 60 both get a slot of 80, so the layout is reused;
        // an empty text for an undeclared length still gets a slot of 1.
        if ((declaredType == SQL_VARYING || declaredType == SQL_TEXT) && inMeta_->getCharSet(&st, i) == charset) {
            const unsigned declared = inMeta_->getLength(&st, i);
            if (declared <= unsigned(kMaxTextParameterBytes))
                length = std::max(length, declared);
        }
        shape[int(i)] = {SQL_VARYING, charset, length, InShape::kNoScale};
        texts[int(i)] = std::move(bytes);
    };
    for (unsigned i = 0; i < count; ++i) {
        const QVariant& v = values.at(int(i));
        const unsigned declared = inMeta_->getType(&st, i) & ~1u;
        InShape& s = shape[int(i)];
        // The shape keeps type 0, which the builder loop below reads as "leave this parameter as
        // the server declared it".
        if (v.isNull() || !v.isValid())
            continue;  // keep the declared type, send NULL
        if (declared == SQL_BLOB)
            continue;  // sent as a blob id, written below
        if (kit::text::Money::isHeldBy(v)) {
            // An amount goes as the exact NUMERIC(18,4) it is; the server
            // scales it to the column (rounding half away from zero).
            s = {SQL_INT64, 0, sizeof(ISC_INT64), -kit::text::Money::kDecimals};
            continue;
        }
        // The type sent follows the value and not the column: the server converts it, so an int
        // given for a NUMERIC column goes as a BIGINT without decimals.
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short: s = {SQL_INT64, 0, sizeof(ISC_INT64), 0}; break;
        case QMetaType::Bool:
            // A BOOLEAN parameter is sent as declared; for any other, such as a SMALLINT flag, the
            // value goes as the number 0 or 1.
            if (declared == SQL_BOOLEAN)
                break;
            s = {SQL_INT64, 0, sizeof(ISC_INT64), 0};
            break;
        case QMetaType::Double:
        case QMetaType::Float: s = {SQL_DOUBLE, 0, sizeof(double), 0}; break;
        case QMetaType::QDate: s = {SQL_TYPE_DATE, 0, sizeof(ISC_DATE), InShape::kNoScale}; break;
        case QMetaType::QTime: s = {SQL_TYPE_TIME, 0, sizeof(ISC_TIME), InShape::kNoScale}; break;
        case QMetaType::QDateTime: s = {SQL_TIMESTAMP, 0, sizeof(ISC_TIMESTAMP), InShape::kNoScale}; break;
        case QMetaType::QByteArray: setText(i, v.toByteArray(), kCharsetOctets); break;
        default: setText(i, v.toString().toUtf8(), kCharsetUtf8); break;
        }
    }
    // The message layout is made again only when the values' types change
    // (making it takes the client's lock for every parameter).
    if (!inBuilt_ || shape != inShape_) {
        // The builder starts from the declared layout, so only the parameters with a shape of
        // their own are changed. The offsets must be read again from the built metadata, because
        // one longer text can move each value after it.
        client::Ref<IMetadataBuilder> b(inMeta_->getBuilder(&st));
        for (unsigned i = 0; i < count; ++i) {
            const InShape& s = shape[int(i)];
            if (s.type == 0)
                continue;
            b->setType(&st, i, s.type);
            if (s.type == SQL_VARYING)
                b->setCharSet(&st, i, s.charset);
            b->setLength(&st, i, s.length);
            if (s.scale != InShape::kNoScale)
                b->setScale(&st, i, s.scale);
        }
        inBuilt_.reset(b->getMetadata(&st));
        b.reset();
        inShape_ = shape;
        inSlots_.resize(qsizetype(count));
        for (unsigned i = 0; i < count; ++i)
            inSlots_[int(i)] = {inBuilt_->getType(&st, i) & ~1u, inBuilt_->getOffset(&st, i),
                                inBuilt_->getNullOffset(&st, i)};
        inLength_ = inBuilt_->getMessageLength(&st);
    }

    // Zeroed whole on each run, so a short text in a wide slot is followed by zeros and a NULL
    // leaves nothing but its flag.
    buf.fill('\0', int(inLength_));
    auto* base = reinterpret_cast<unsigned char*>(buf.data());
    for (unsigned i = 0; i < count; ++i) {
        const QVariant& v = values.at(int(i));
        const InSlot& slot = inSlots_[int(i)];
        const unsigned type = slot.type;
        unsigned char* p = base + slot.offset;
        auto* nullFlag = reinterpret_cast<short*>(base + slot.nullOffset);
        if (v.isNull() || !v.isValid()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        switch (type) {
        case SQL_INT64: {
            // An amount goes as its raw integer with the scale set above: 12.50 with four decimals
            // is sent as 125000 at scale -4. Reading it through toLongLong would lose that scale.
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
            const QByteArray& text = texts[int(i)];
            // A VARYING value is a two-byte length followed by its bytes; setText has already
            // refused texts longer than kMaxTextParameterBytes.
            const unsigned short len = static_cast<unsigned short>(text.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, text.constData(), size_t(text.size()));
            break;
        }
        case SQL_BLOB: {
            // The blob is created in the same transaction the statement is about to run in, and
            // only its 8-byte id travels in the message. A value that is not a byte array is
            // stored as UTF-8 text.
            const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            const ISC_QUAD id = writeBlob(transaction().database().attachment(), t, bytes);
            std::memcpy(p, &id, sizeof id);
            break;
        }
        default: throw DbError(QStringLiteral("Tipo de parâmetro não suportado: %1").arg(type));
        }
    }
    return inBuilt_.get();
}

void Statement::execute(const QVariantList& values)
{
    // A cursor left open by an earlier run is closed first; this also clears cursorLost_, so an
    // earlier interrupted read does not make the next fetch throw.
    closeCursor();
    const BusyCursor busy;
    BusyCursor::workStarts();
    // The run takes its own use before endPrepareUse gives back the one held since the prepare. In
    // the opposite order the read part could end in between, and a read would cost a second
    // transaction.
    Run run(transaction(), writes());
    endPrepareUse();
    client::Status st;
    client::guarded([&] {
        QByteArray inBuf;
        IMessageMetadata* const meta = bindInput(run.handle, values, inBuf);
        const bool hasOut = !out_.isEmpty();
        st_->execute(&st, run.handle, meta, inBuf.data(), hasOut ? outMeta_.get() : nullptr,
                     hasOut ? outBuf_.data() : nullptr);
        // Marked before the row is decoded: if decoding throws, the statement has still written,
        // and the read-write part must not be dropped.
        run.ran();
        affected_ = int(st_->getAffectedRecords(&st));
        hasSingle_ = hasOut;
        // Decoded while the run is alive, since a blob column in the row is read through the run's
        // transaction.
        if (hasOut)
            single_ = decodeRow(run.handle, reinterpret_cast<const unsigned char*>(outBuf_.constData()));
    });
}

void Statement::openCursor(const QVariantList& values)
{
    closeCursor();
    const BusyCursor busy;
    BusyCursor::workStarts();
    Run run(transaction(), writes());
    endPrepareUse();
    client::Status st;
    client::guarded([&] {
        QByteArray inBuf;
        IMessageMetadata* const meta = bindInput(run.handle, values, inBuf);
        rs_.reset(st_->openCursor(&st, run.handle, meta, inBuf.data(), outMeta_.get(), 0));
        run.ran();
    });
    // The cursor takes over the run's read use, which closeCursor gives back. The handle is kept
    // because fetch reads blobs through the transaction the rows came from.
    cursorTra_ = run.handle;
    cursorReads_ = run.handOver();
    cursorToken_ = tr_->cursorOpened(cursorTra_);
}

template <class Take>
bool Statement::fetchWith(Take&& take)
{
    // Rows left unread when the transaction ended are not "no more rows": a
    // list would look whole without them.
    if (!rs_ && cursorLost_)
        throw DbError(QStringLiteral("A transação deste comando já terminou."));
    if (!rs_)
        return false;
    BusyCursor::workStarts();
    client::Status st;
    return client::guarded([&] {
        // At the end of the rows the result is false and take is not called, so the caller's row
        // keeps its last values. The cursor itself stays open until closeCursor.
        if (rs_->fetchNext(&st, outBuf_.data()) != IStatus::RESULT_OK)
            return false;
        take(reinterpret_cast<const unsigned char*>(outBuf_.constData()));
        return true;
    });
}

bool Statement::fetch(QVector<QVariant>& row)
{
    return fetchWith([&](const unsigned char* buf) { row = decodeRow(cursorTra_, buf); });
}

bool Statement::fetch(RowStore& rows)
{
    // Decodes straight from the message into the store's writer, with no QVariant for plain
    // values. The row joins the store in finishRow, after its last column has been decoded.
    return fetchWith([&](const unsigned char* buf) {
        decodeInto(cursorTra_, buf, rows.startRow());
        rows.finishRow();
    });
}

void Statement::closeCursor()
{
    cursorLost_ = false;
    if (rs_)
        closeResultSet(rs_);
    // Without a transaction there is nothing to give back: transactionGone has already cleared the
    // uses and the token.
    if (!tr_)
        return;
    tr_->cursorClosed(std::exchange(cursorToken_, 0));
    // The result set was closed above, before its read use ends, because a cursor cannot outlive
    // its transaction.
    if (std::exchange(cursorReads_, false))
        tr_->endRead(cursorTra_);
    cursorTra_ = nullptr;
}

namespace {

// Firebird counts days from 17/11/1858, the Julian day 2400001, and times in
// ten-thousandths of a second.
constexpr std::int64_t kIscDateJulianDay = 2400001;

std::int64_t julianDay(ISC_DATE d)
{
    // Day 51544 becomes the Julian day 2451545, which is 1 January 2000.
    return std::int64_t(d) + kIscDateJulianDay;
}

int msecsOfDay(ISC_TIME t)
{
    // Noon is 432,000,000 units and becomes 43,200,000 ms; tenths of a millisecond are cut off.
    return int(t / 10);
}

// The values of a row as QVariants, for Query and the singleton rows.
struct VariantSink {
    // Has the same methods as RowStore::Writer, so decodeInto can fill either. The column numbers
    // are ignored and each call appends, so the positions are right only because decodeInto makes
    // one call per column, in ascending order, NULLs included.
    QVector<QVariant>& row;
    void null(int) { row << QVariant(); }
    void int32(int, std::int32_t x) { row << QVariant(int(x)); }
    void int64(int, std::int64_t x) { row << QVariant(qint64(x)); }
    void real(int, double x) { row << QVariant(x); }
    void text(int, const char* s, int n) { row << QVariant(QString::fromUtf8(s, n)); }
    void string(int, const QString& s) { row << QVariant(s); }
    void bytes(int, const char* s, int n) { row << QVariant(QByteArray(s, n)); }
    void bytes(int, const QByteArray& b) { row << QVariant(b); }
    void date(int, std::int64_t jd) { row << QVariant(QDate::fromJulianDay(jd)); }
    void time(int, int ms) { row << QVariant(QTime::fromMSecsSinceStartOfDay(ms)); }
    void dateTime(int, std::int64_t jd, int ms)
    {
        row << QVariant(QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms)));
    }
    void boolean(int, bool x) { row << QVariant(x); }
    void unreadBlob(int, const void* id)
    {
        // The id is wrapped in a type of its own, so a blob not yet read can be told apart from
        // bytes and from NULL.
        UnreadBlob b{};
        std::memcpy(&b.id, id, sizeof b.id);
        row << QVariant::fromValue(b);
    }
};

}  // namespace

QVector<QVariant> Statement::decodeRow(ITransaction* tra, const unsigned char* buf)
{
    QVector<QVariant> row;
    row.reserve(out_.size());
    VariantSink sink{row};
    decodeInto(tra, buf, sink);
    return row;
}

// Walks the columns by the offsets read at preparation and hands each value to the sink. tra must
// be the transaction the row was read in, as blob ids are opened through it. Values are copied out
// with memcpy, since the buffer is plain bytes with no promise of alignment for the types in it.
template <class Sink>
void Statement::decodeInto(ITransaction* tra, const unsigned char* buf, Sink& out)
{
    for (int i = 0; i < out_.size(); ++i) {
        const OutColumn& o = out_[i];
        if (*reinterpret_cast<const short*>(buf + o.nullOffset) == -1) {
            out.null(i);
            continue;
        }
        const unsigned char* p = buf + o.offset;
        // Firebird gives decimals as a negative scale: a raw 12345 at scale -2 comes out as
        // 123.45.
        auto scaled = [&](double raw) { return o.scale < 0 ? raw / std::pow(10.0, -o.scale) : raw; };
        // A SMALLINT or INTEGER column: a whole number, or its value where it
        // keeps decimals (NUMERIC, DECIMAL).
        auto integer = [&](auto x) {
            std::memcpy(&x, p, sizeof x);
            if (o.scale)
                out.real(i, scaled(x));
            else
                out.int32(i, x);
        };
        switch (o.type) {
        case SQL_VARYING: {
            unsigned short len;
            std::memcpy(&len, p, sizeof len);
            const char* s = reinterpret_cast<const char*>(p + sizeof len);
            // OCTETS columns hold raw bytes, which may not be valid UTF-8, so they are never
            // decoded as text.
            if (o.charset == kCharsetOctets)
                out.bytes(i, s, len);
            else
                out.text(i, s, len);
            break;
        }
        case SQL_TEXT: {
            const char* s = reinterpret_cast<const char*>(p);
            if (o.charset == kCharsetOctets) {
                out.bytes(i, s, int(o.length));
            } else {
                // CHAR columns come padded with blanks; the forms compare
                // them trimmed ("1", "S").
                int n = int(o.length);
                // A CHAR(1) in UTF-8 arrives as 4 bytes, "S" and three blanks, and comes out as
                // "S". A value of blanks alone becomes an empty text, not a NULL. The OCTETS
                // branch above keeps its full length, where a trailing byte 32 may be data.
                while (n > 0 && s[n - 1] == ' ')
                    --n;
                out.text(i, s, n);
            }
            break;
        }
        case SQL_SHORT: integer(short()); break;
        case SQL_LONG: integer(ISC_LONG()); break;
        case SQL_INT64: {
            ISC_INT64 x;
            std::memcpy(&x, p, sizeof x);
            if (o.scale)
                out.real(i, scaled(double(x)));
            else
                out.int64(i, x);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, p, sizeof x);
            out.real(i, double(x));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, p, sizeof x);
            out.real(i, x);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, p, sizeof x);
            out.date(i, julianDay(x));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, p, sizeof x);
            out.time(i, msecsOfDay(x));
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, p, sizeof x);
            out.dateTime(i, julianDay(x.timestamp_date), msecsOfDay(x.timestamp_time));
            break;
        }
        case SQL_BOOLEAN: out.boolean(i, bool(*p)); break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            // For a column named in deferred_ only the id is passed on; the others cost a read on
            // the server for each row.
            if (deferred_.contains(i)) {
                out.unreadBlob(i, &id);
                break;
            }
            const QByteArray bytes = readBlob(transaction().database().attachment(), tra, id);
            // Subtype 1 is Firebird's text blob, decoded here as UTF-8; any other subtype stays
            // bytes.
            if (o.subType == 1)
                out.string(i, QString::fromUtf8(bytes));
            else
                out.bytes(i, bytes);
            break;
        }
        case SQL_NULL: out.null(i); break;
        default: throw DbError(QStringLiteral("Tipo de coluna não suportado: %1").arg(o.type));
        }
    }
}

}  // namespace kit::db
