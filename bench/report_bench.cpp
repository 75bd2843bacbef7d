// The printing layer's cost: a 20,000-row listing with a group footer made
// into pages and written as a PDF, beside the floor, the same texts drawn
// straight with QPainter into the same kind of PDF.
#include "BenchRun.h"
#include "SampleLayouts.h"

#include "kit/report/Renderer.h"
#include "kit/report/Units.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

// Every benchmark below builds its rows from this count, so their times compare listings of the
// same length.
const int kRows = benchrun::sized(20000, 400);
constexpr int kPerSeller = 400;

// getrusage gives ru_maxrss in kilobytes on Linux, hence the division: 204800 becomes 200 MB. It
// is the peak of the whole process and never falls, so a benchmark run later reports at least the
// peak of those before it.
double peakRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

void report(benchmark::State& st, int pages)
{
    st.counters["pages"] = pages;
    // kIsRate divides the value by the measured time: 500 pages over 10 iterations in 2 s give
    // 2500 pages per second. This counts on every iteration making the same number of pages.
    st.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * double(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["peak_rss_MB"] = peakRssMb();
}

void BM_ListingToPdf(benchmark::State& st)
{
    // The rows are made once, outside the timed loop. The benchmark argument sets the layout's
    // second parameter; run 0 is the one to compare with the pages-only and PDF-only benchmarks,
    // which pass false.
    samples::SalesListing layout(samples::salesRows(kRows, kPerSeller), st.range(0) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    int pages = 0;
    for (auto _ : st) {
        const kit::report::Document doc = layout.generate();
        kit::report::savePdf(doc, path);
        pages = doc.pageCount();
    }
    report(st, pages);
}

void BM_ListingPagesOnly(benchmark::State& st)
{
    samples::SalesListing layout(samples::salesRows(kRows, kPerSeller), false);
    int pages = 0;
    for (auto _ : st) {
        const kit::report::Document doc = layout.generate();
        pages = doc.pageCount();
        benchmark::DoNotOptimize(doc.pages.data());
    }
    report(st, pages);
}

// The PDF alone, from pages made beforehand.
void BM_ListingPdfOnly(benchmark::State& st)
{
    samples::SalesListing layout(samples::salesRows(kRows, kPerSeller), false);
    const kit::report::Document doc = layout.generate();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    for (auto _ : st)
        kit::report::savePdf(doc, path);
    report(st, doc.pageCount());
}

// The floor: each page's texts at their places, drawn one by one.
void BM_QPainterFloor(benchmark::State& st)
{
    struct Text {
        QPointF at;
        QString text;
        int font;
    };
    QVector<QVector<Text>> pages;
    QVector<QFont> fonts;
    QSizeF pageSize;
    {
        // The layout and document live only in this block, so they are released before timing
        // starts; the texts and fonts copied out remain.
        samples::SalesListing layout(samples::salesRows(kRows, kPerSeller), false);
        const kit::report::Document doc = layout.generate();
        fonts = doc.fonts;
        pageSize = doc.pages.front().size;
        kit::report::FontMetricsCache m;
        for (const auto& p : doc.pages) {
            QVector<Text> texts;
            for (const auto& it : p.items)
                if (it.kind == kit::report::ItemKind::Text)
                    texts.append(
                        {QPointF(it.rect.left(), it.rect.top() + m.of(doc.fonts[it.font]).ascent()), it.text, it.font});
            pages << texts;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piso.pdf"));
    for (auto _ : st) {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter p(&writer);
        const double scale = writer.resolution() / kit::report::kPixelsPerInch;
        QVector<QFont> deviceFonts;
        for (const QFont& f : fonts) {
            QFont d = f;
            // The painter's scale would enlarge a point size already resolved at the writer's dpi,
            // so it is shrunk first. Were kPixelsPerInch 96, 10 pt at 1200 dpi would become 0.8
            // pt, and the scale of 12.5 would bring it back to 10.
            d.setPointSizeF(f.pointSizeF() * kit::report::kPixelsPerInch / writer.logicalDpiY());
            deviceFonts << d;
        }
        p.scale(scale, scale);
        for (int i = 0; i < pages.size(); ++i) {
            // Opening the painter already starts the first page; a call for page 0 would leave a
            // blank one in front.
            if (i > 0)
                writer.newPage();
            // No font index is -1, so the first text of a page sets its font; after that only a
            // change does.
            int cur = -1;
            for (const Text& t : pages[i]) {
                if (t.font != cur) {
                    p.setFont(deviceFonts[t.font]);
                    cur = t.font;
                }
                p.drawText(t.at, t.text);
            }
        }
        p.end();
    }
    (void)pageSize;
    report(st, int(pages.size()));
}

}  // namespace

BENCHMARK(BM_ListingToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(3));
BENCHMARK(BM_ListingPagesOnly)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(3));
BENCHMARK(BM_ListingPdfOnly)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(3));
BENCHMARK(BM_QPainterFloor)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(3));

int main(int argc, char** argv)
{
    // Qt reads the platform when QApplication is constructed, so this must come first. A value
    // already set is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return benchrun::run(argc, argv);
}
