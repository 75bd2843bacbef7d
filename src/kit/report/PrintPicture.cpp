#include "kit/report/PrintPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kit::report {

QImage pictureAtPrintSize(const QByteArray& bytes, QSizeF box)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    const QSize wanted = (box * 3).toSize();
    if (full.isValid() && wanted.isValid() && full.width() > wanted.width() && full.height() > wanted.height())
        reader.setScaledSize(full.scaled(wanted, Qt::KeepAspectRatioByExpanding));
    QImage img;
    reader.read(&img);
    return img;
}

QVector<QImage> picturesAtPrintSize(const QList<QByteArray>& photos, QSizeF box)
{
    // A few threads at most: the seat runs other programs, and a decode is
    // short enough that more threads start up for nothing.
    constexpr int kMostThreads = 4;
    const qsizetype count = photos.size();
    const int threads =
        int(std::min<qsizetype>(count, std::clamp(int(std::thread::hardware_concurrency()), 1, kMostThreads)));
    std::vector<QImage> decoded(static_cast<size_t>(count));
    std::atomic<qsizetype> next{0};
    std::vector<std::exception_ptr> failures(size_t(std::max(threads, 1)));
    // Each thread takes the next photo not yet taken until none is left; a
    // failure (out of memory) is given back to the caller, never ends the
    // program.
    const auto work = [&](int t) {
        try {
            for (qsizetype i = next++; i < count; i = next++)
                decoded[size_t(i)] = pictureAtPrintSize(photos[i], box);
        } catch (...) {
            failures[size_t(t)] = std::current_exception();
            next = count;
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (int t = 1; t < threads; ++t)
                helpers.emplace_back(work, t);
        } catch (const std::system_error&) {
            // no more threads to be had: the ones started and this one decode them all
        }
        work(0);
    }
    for (const std::exception_ptr& f : failures)
        if (f)
            std::rethrow_exception(f);
    return QVector<QImage>(std::make_move_iterator(decoded.begin()), std::make_move_iterator(decoded.end()));
}

}  // namespace kit::report
