// Renders the sample layouts to PNG and PDF for checking by eye:
//   report_samples /tmp/report-samples
#include "SampleLayouts.h"

#include "kit/report/Renderer.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Builds a sales listing and a sheet of product labels from sample rows and writes both into one
// folder, the first argument or a default. The listing gives a PNG per page, a PDF and a text
// dump; the labels give a PNG and a PDF.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/report-samples");
    QDir().mkpath(out);

    samples::SalesListing listing(samples::salesRows(130, 40));
    // A fixed print time keeps the clock out of the output, so two runs can be compared.
    listing.setPrintDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    const auto doc = listing.generate();
    // Pages are indexed from 0 but files are numbered from 1: page 0 goes to listagem-p1.png.
    for (int i = 0; i < doc.pageCount(); ++i)
        kit::report::savePng(doc, i, QDir(out).filePath(QStringLiteral("listagem-p%1.png").arg(i + 1)), 150);
    kit::report::savePdf(doc, QDir(out).filePath(QStringLiteral("listagem.pdf")),
                         {QString(), QStringLiteral("Marmoraria")});
    QFile dump(QDir(out).filePath(QStringLiteral("listagem.txt")));
    if (dump.open(QIODevice::WriteOnly))
        dump.write(doc.dump().toUtf8());

    samples::ProductLabels labels(samples::labelRows(20));
    const auto sheet = labels.generate();
    // Only page 0 becomes an image; further label pages are seen in the PDF.
    kit::report::savePng(sheet, 0, QDir(out).filePath(QStringLiteral("etiquetas.png")), 150);
    kit::report::savePdf(sheet, QDir(out).filePath(QStringLiteral("etiquetas.pdf")));
    std::printf("%d listing pages, %d label pages written to %s\n", doc.pageCount(), sheet.pageCount(),
                qPrintable(out));
    return 0;
}
