#include "printing/dispatch/PrintedLines.h"

#include "kit/text/Format.h"

#include <QHash>

namespace printing {

using kit::text::Money;

LineMode LineOptions::mode() const
{
    if (box6)
        return box5 ? LineMode::Sets65 : LineMode::Sets6;
    return box5 ? LineMode::Sets5 : LineMode::Plain;
}

namespace linetext {

QString twoDecimals(double v)
{
    return kit::text::formatFloat(QStringLiteral("#########,0.00"), v);
}

QString whole(double v)
{
    return kit::text::formatFloat(QStringLiteral("#########,0"), v);
}

QString general(double v)
{
    return kit::text::floatToStr(v);
}

QString unitPrice(Money total, double quantity, const QString& mask)
{
    if (quantity == 0)
        return {};
    return kit::text::formatFloat(mask, total.dividedBy(quantity, kit::text::kCents));
}

}  // namespace linetext

namespace {

// The width of X_MOVITEMP2.DESCRICAO.
constexpr int kLineDescriptionWidth = 60;

// One item of X_MOVITEMP as the builder reads it.
struct PrintLineItem {
    const QVariantMap& row;

    QString text(const char* column) const { return row.value(QLatin1String(column)).toString(); }
    double number(const char* column) const { return row.value(QLatin1String(column)).toDouble(); }
    QVariant value(const char* column) const { return row.value(QLatin1String(column)); }

    QString kind() const { return text("LINHA"); }
    QString set() const { return text("JUNTA").trimmed(); }
    QString description() const { return text("DESCRICAO"); }
    QString complement() const { return text("DESCRICAO1"); }
    bool opensLine() const
    {
        const QString k = kind();
        return k == QLatin1String("1") || k == QLatin1String("2") || k == QLatin1String("4");
    }
    bool isMaterial() const { return kind() == QLatin1String("1"); }
    // Kinds "2", "3", "4": compared as text, as the shop's kinds always were.
    bool isAfterMaterial() const { return kind() > QLatin1String("1"); }
    bool isUnitSquare() const { return number("COMPRIMENTO") == 1 && number("LARGURA") == 1; }
    QString fullDescription() const { return description() + u' ' + complement(); }
};

void copyLineColumns(QVariantMap& line, const PrintLineItem& item, std::initializer_list<const char*> columns)
{
    for (const char* c : columns)
        line.insert(QLatin1String(c), item.value(c));
}

// Mode 6+5: the piece every item of a set adds to the line's text.
QString setPiece(const PrintLineItem& item)
{
    const QString complement = item.complement().isEmpty() ? QString() : QStringLiteral(" - ") + item.complement();
    if (item.isMaterial()) {
        if (item.isUnitSquare())
            return linetext::twoDecimals(item.number("QTDE_M2")) + QStringLiteral(" M2 - ") + item.description() +
                   complement + QStringLiteral(". ");
        return linetext::whole(item.number("QTDE")) + u' ' + item.description() + QStringLiteral(" - ") +
               kit::text::formatFloat(QStringLiteral("########,0.00"), item.number("COMPRIMENTO")) +
               QStringLiteral(" X ") + kit::text::formatFloat(QStringLiteral("########,0.00"), item.number("LARGURA")) +
               complement + QStringLiteral(". ");
    }
    if (item.isAfterMaterial())
        return QStringLiteral(" - ") + item.fullDescription();
    return {};
}

// Mode 6 under models 4 and 7: the head's detailed text. The complement goes
// after the first comma-separated part of the description ("GRANITO, POLIDO -
// PRETO SAO GABRIEL"). Only the first comma counts: a second one would print
// the piece twice. A description without a comma where it is looked for
// prints its description and complement.
QString detailedText(const PrintLineItem& item)
{
    const QString description = item.description();
    const QString complement = item.complement();
    if (complement.isEmpty()) {
        if (item.isMaterial()) {
            if (item.isUnitSquare())
                return linetext::twoDecimals(item.number("QTDE_M2")) + QStringLiteral(" M2 - ") + description +
                       QStringLiteral(". ");
            return linetext::whole(item.number("QTDE")) + u' ' + description + QStringLiteral(" - ") +
                   kit::text::formatFloat(QStringLiteral("########,0.00"), item.number("COMPRIMENTO")) +
                   QStringLiteral(" X ") + linetext::general(item.number("LARGURA")) + QStringLiteral(". ");
        }
        if (item.isAfterMaterial())
            return QStringLiteral(" - ") + description + u' ';
        return {};
    }
    // 1-based positions 3 to 41
    int comma = -1;
    for (int i = 2; i <= 40 && i < description.size(); ++i) {
        if (description.at(i) == u',') {
            comma = i;
            break;
        }
    }
    if (comma < 0)
        return item.fullDescription();
    const QString front = description.left(comma);
    // the comma and the blank after it are dropped; the rest up to position 59
    const QString rest = description.mid(comma + 2, qMax(0, 57 - comma));
    if (item.isMaterial()) {
        if (item.isUnitSquare())
            return linetext::twoDecimals(item.number("QTDE_M2")) + QStringLiteral(" M2 - ") + front +
                   QStringLiteral(", ") + complement + QStringLiteral(" - ") + rest + QStringLiteral(". ");
        return linetext::whole(item.number("QTDE")) + u' ' + front + QStringLiteral(", ") + complement +
               QStringLiteral(" - ") + rest + QStringLiteral(" = ") + linetext::general(item.number("COMPRIMENTO")) +
               QStringLiteral(" X ") + linetext::general(item.number("LARGURA")) + QStringLiteral(". ");
    }
    if (item.isAfterMaterial())
        return QStringLiteral(" - ") + description + QStringLiteral(", ") + complement + u'.';
    return {};
}

bool detailedTextModel(int model)
{
    return model == 4 || model == 7;
}

}  // namespace

std::vector<PrintedLine> buildPrintedLines(const QVector<QVariantMap>& items, const LineOptions& options)
{
    const LineMode mode = options.mode();
    const bool bySet = mode == LineMode::Sets65 || mode == LineMode::Sets5;
    const bool setInMaker = mode == LineMode::Sets65 || mode == LineMode::Sets6;
    const bool roomEvery = bySet;
    const bool measuredEvery = mode == LineMode::Sets6 || mode == LineMode::Plain;

    std::vector<PrintedLine> lines;
    for (const QVariantMap& row : items) {
        const PrintLineItem item{row};
        bool head = item.opensLine();
        const QString set = bySet ? item.set() : QString();
        if (!set.isEmpty()) {
            // A set item joins only a line of its own set, never one that a
            // loose item or another set opened.
            head = lines.empty() || lines.back().set != set;
        }
        // An item that would merge with nothing (a service entered before
        // any material) opens a whole line of its own.
        if (lines.empty())
            head = true;
        if (head) {
            lines.emplace_back();
            lines.back().set = set;
        }
        PrintedLine& line = lines.back();
        QVariantMap& c = line.columns;

        copyLineColumns(c, item,
                        {"N_VENDAS", "TIPO", "DATA", "VENDEDOR", "CODCLI", "COND_PGTO", "COD_PRODUTO", "MARCA"});
        c.insert(QStringLiteral("N_FABRICANTE"), setInMaker ? item.value("JUNTA") : item.value("N_FABRICANTE"));
        if (roomEvery || head)
            copyLineColumns(c, item, {"AMBIENTE"});
        if (measuredEvery || head)
            copyLineColumns(c, item, {"QTDE_E", "QTDE_M2_E", "COMPRIMENTO_E", "LARGURA_E"});
        if (mode == LineMode::Plain)
            copyLineColumns(c, item, {"COD2"});
        line.total += Money::fromVariant(item.value("TOTAL_VISTA"));

        if (head) {
            copyLineColumns(c, item, {"QTDE", "QTDE_M2", "COMPRIMENTO", "LARGURA", "LINHA", "UM", "UN"});
            const bool description = mode != LineMode::Sets6 || !detailedTextModel(options.model);
            if (description)
                c.insert(QStringLiteral("DESCRICAO"), item.fullDescription().left(kLineDescriptionWidth));
            if (mode == LineMode::Plain && options.markupPercent > 0 && item.isMaterial()) {
                const double length = item.number("COMPRIMENTO");
                if (length > 0)
                    c.insert(QStringLiteral("COMPRIMENTO"), length + options.markupPercent * length / 100);
            }
        }

        switch (mode) {
        case LineMode::Plain:
        case LineMode::Sets5:
            line.text = head ? item.fullDescription() : line.text + QStringLiteral(" - ") + item.description();
            break;
        case LineMode::Sets65: line.text += setPiece(item); break;
        case LineMode::Sets6:
            if (!head)
                line.text += item.description();
            else if (detailedTextModel(options.model))
                line.text = detailedText(item);
            else
                line.text = item.fullDescription();
            break;
        }
    }
    return lines;
}

void moveSetTotals(std::vector<PrintedLine>& lines)
{
    QHash<QString, Money> totals;
    QHash<QString, std::size_t> lastOfSet;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString set = lines[i].columns.value(QStringLiteral("N_FABRICANTE")).toString();
        if (set.isEmpty())
            continue;
        totals[set] += lines[i].total;
        lastOfSet[set] = i;
        lines[i].total = Money();
    }
    for (auto it = lastOfSet.cbegin(); it != lastOfSet.cend(); ++it)
        lines[it.value()].total = totals.value(it.key());
}

}  // namespace printing
