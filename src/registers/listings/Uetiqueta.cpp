#include "registers/listings/Uetiqueta.h"

#include "kit/report/Units.h"

namespace registers {

using namespace kit::report;

QStringList labelLines(const QVariantMap& r)
{
    auto s = [&r](const char* c) { return r.value(QLatin1String(c)).toString(); };
    return {s("NOME"), s("ENDER") + QStringLiteral(",") + QStringLiteral(" - ") + s("BAIRRO"),
            s("CEP") + QStringLiteral(" - ") + s("CIDADE") + u' ' + s("ESTADO")};
}

TfrmEtiqueta::TfrmEtiqueta(const QVector<QVariantMap>& rows)
{
    title = QStringLiteral("Etiquetas");
    page = PageSetup::letter(0).margins(5.5, 10, 5.5, 10);
    // One band per pair of addressees: the current one on the left, the next
    // on the right (empty after an odd last one).
    QVector<QVariantMap> pairs;
    for (int i = 0; i < rows.size(); i += 2) {
        QVariantMap pair;
        const QStringList left = labelLines(rows[i]);
        const QStringList right = i + 1 < rows.size() ? labelLines(rows[i + 1]) : QStringList{{}, {}, {}};
        for (int l = 0; l < 3; ++l) {
            pair.insert(QStringLiteral("E%1").arg(l + 1), left[l]);
            pair.insert(QStringLiteral("D%1").arg(l + 1), right[l]);
        }
        pairs << pair;
    }
    pairs_.setRows(pairs);
    // A row of the stock: two labels side by side, as tall as the labels, so
    // a long line never pushes the next row off its labels.
    const double rowHeight = mm(25.7);
    Band* band = setDetail(&pairs_, rowHeight, QStringLiteral("etiquetas"));
    band->fixedHeight = rowHeight;
    // Each label's edge on the stock, not printed: the left label's lines stop
    // a little short of the middle of the row, where the right label begins,
    // printing smaller to stay whole there (cut only when even the smallest
    // face runs past it); the right label's stop at the sheet's margin.
    const double middle = page.printableRect().width() / 2;
    for (const QRectF& label :
         {QRectF(0, 0, middle, rowHeight), QRectF(middle, 0, page.printableRect().width() - middle, rowHeight)}) {
        Shape* edge = band->addFrame(label);
        edge->penWidth = 0;
    }
    const double tops[] = {4.5, 10.1, 15.1};
    for (int l = 0; l < 3; ++l) {
        auto* left = band->add<DataText>(QRectF(mm(5.8), mm(tops[l]), mm(l == 0 ? 100 : 71), mm(4)), &pairs_,
                                         QStringLiteral("E%1").arg(l + 1));
        left->name = QStringLiteral("E%1").arg(l + 1);
        auto* right = band->add<DataText>(QRectF(mm(113.8), mm(tops[l] + 0.3), mm(78), mm(4)), &pairs_,
                                          QStringLiteral("D%1").arg(l + 1));
        right->name = QStringLiteral("D%1").arg(l + 1);
        for (DataText* t : {left, right}) {
            t->font = reportFont(8);
            t->autoSize = false;
        }
    }
}

TfrmEtiqueta1::TfrmEtiqueta1(const QVector<QVariantMap>& rows) : rows_(rows)
{
    title = QStringLiteral("Relação de Aniversariantes");
    page = PageSetup::letter();
    Band* head = addBand(BandKind::PageHeader, mm(16));
    head->addLabel(QRectF(0, mm(1), mm(150), mm(7)), QStringLiteral("Relação de Aniversariantes"),
                   reportFont(13, true));
    const QFont f = reportFont(9, true);
    head->addLabel(QRectF(0, mm(10), mm(80), mm(5)), QStringLiteral("Nome/Endereço"), f);
    head->addLabel(QRectF(mm(110), mm(10), mm(25), mm(5)), QStringLiteral("Fone"), f);
    head->addLabel(QRectF(mm(137), mm(10), mm(25), mm(5)), QStringLiteral("Celular"), f);
    head->addLabel(QRectF(mm(165), mm(10), mm(25), mm(5)), QStringLiteral("Data Nasc."), f);

    Band* d = setDetail(&rows_, mm(11));
    auto text = [&](double x, double y, double w, const QString& field) {
        auto* t = d->add<DataText>(QRectF(mm(x), mm(y), mm(w), mm(4.5)), &rows_, field);
        t->font = reportFont(8);
        t->name = field;
        return t;
    };
    text(0, 0.5, 105, QStringLiteral("NOME"));
    text(110, 0.5, 25, QStringLiteral("FONE"));
    text(137, 0.5, 25, QStringLiteral("CELULAR"));
    text(165, 0.5, 25, QStringLiteral("DTNAS"));
    auto* address = d->addLabel(QRectF(0, mm(5.5), mm(140), mm(4.5)), QString(), reportFont(8));
    address->name = QStringLiteral("endereco");
    // A long street, neighbourhood and city stop before "Email:".
    address->overflow = Label::Overflow::Cut;
    d->addLabel(QRectF(mm(142), mm(5.5), mm(12), mm(4.5)), QStringLiteral("Email:"), reportFont(8));
    // The e-mail runs to the margin of the Letter page (195.9 mm wide), not past it.
    text(154, 5.5, 41.9, QStringLiteral("EMAIL"));
    d->beforePrint = [this, address](Band&, bool&) {
        auto s = [this](const char* c) { return rows_.value(QLatin1String(c)).toString(); };
        address->caption = s("ENDER") + QStringLiteral(", ") + QStringLiteral("Bairro:  ") + s("BAIRRO") +
                           QStringLiteral(" - ") + QStringLiteral("Cidade: ") + s("CIDADE") + u'-' + s("ESTADO");
    };
}

}  // namespace registers
