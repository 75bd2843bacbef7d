#include "printing/dispatch/PrintedLines.h"

#include "sales/load/SoldKind.h"

#include "kit/text/Format.h"

#include <QHash>

namespace printing {

using kit::text::Money;

LineOptions LineOptions::deliverySlip(bool box6, bool box5, bool box4, int model)
{
    LineOptions o;
    o.box6 = box6;
    o.box5 = box5;
    o.box4 = box4;
    o.model = model;
    o.labourOpensLine = false;
    o.writesPosition = false;
    o.detailedTextsOfModel7 = false;
    return o;
}

LineOptions LineOptions::corvale(bool box6, bool box5, bool box4, int model, QHash<int, QString> serviceGroups)
{
    LineOptions o = deliverySlip(box6, box5, box4, model);
    o.firmSets = true;
    o.serviceGroups = std::move(serviceGroups);
    return o;
}

bool printedLinesLengthen(bool box6, bool box5, double markupPercent)
{
    LineOptions o;
    o.box6 = box6;
    o.box5 = box5;
    o.markupPercent = markupPercent;
    return o.lengthensMaterials();
}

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
    bool opensLine(bool labourOpens) const
    {
        const QString k = kind();
        return k == QLatin1String("1") || k == QLatin1String("2") || (labourOpens && k == QLatin1String("4"));
    }
    bool isMaterial() const { return kind() == QLatin1String("1"); }
    // Kinds "2", "3", "4": compared as text, as the shop's kinds always were.
    bool isAfterMaterial() const { return kind() > QLatin1String("1"); }
    bool isUnitSquare() const { return number("COMPRIMENTO") == 1 && number("LARGURA") == 1; }
    // The unit it is sold by: its own, or its product's where it has none.
    QString saleUnit() const { return value("UN").isNull() ? text("UM") : text("UN"); }
    QString fullDescription() const { return description() + u' ' + complement(); }
};

// The head's text on its printed line: the item's description and its
// whole complement (the copy's column holds both; the line's cell grows
// with its text).
QString lineDescription(const PrintLineItem& item)
{
    return item.fullDescription();
}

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

bool detailedTextModel(const LineOptions& o)
{
    return o.model == 4 || (o.detailedTextsOfModel7 && o.model == 7);
}

// The Corvale firm's set lines (box "5" of its print). Items come by room,
// set, kind and position; an item opens a line when it has no set code and
// is a material or a resale product, when its set code differs from the
// last one met since a loose item last opened a line (an empty code is a
// code), or when its room differs from the item before.
// The line's quantity (QTDE_M2) is the set's, summed over its items by their
// units; its unit (UM) stays the first item's while every item agrees, and
// reads "UN" after one that does not (the last item decides); its text the
// firm's head text, then a piece per following item.
class FirmSetLines {
public:
    explicit FirmSetLines(const LineOptions& o) : groups_(o.serviceGroups) {}

    std::vector<PrintedLine> build(const QVector<QVariantMap>& items)
    {
        for (const QVariantMap& row : items)
            add(PrintLineItem{row});
        return std::move(lines_);
    }

private:
    static QString unitOf(const PrintLineItem& item) { return item.saleUnit(); }

    void open(const PrintLineItem& item)
    {
        lines_.emplace_back();
        lines_.back().columns.insert(QStringLiteral("QTDE_M2"), 0.0);
        lineUnit_ = unitOf(item);
        counter_ = 1;
    }

    void add(const PrintLineItem& item)
    {
        // 1. A group no longer in the register names nothing.
        const QString group = firmGroupName(groups_.value(item.value("ITEM_SERV").toInt()));
        // 2.
        const QVariant junta = item.value("JUNTA");
        // A line holds one room's items: a room change from the item before
        // opens one, for a service too (a room's loose items come before its
        // sets), and the same set code in another room is another set.
        const QString room = item.text("AMBIENTE");
        const bool roomChanged = !lines_.empty() && room != previousRoom_;
        previousRoom_ = room;
        bool opens = false;
        if (junta.isNull()) {
            opens = item.kind() == QLatin1String("1") || item.kind() == QLatin1String("2");
        } else {
            opens = junta.toString() != lastSet_;
            lastSet_ = junta.toString();
        }
        if (opens || roomChanged || lines_.empty()) {
            open(item);
            // A line a loose item opened is no set's: the set met before it
            // (another room's "01") is not continued there.
            if (junta.isNull())
                lastSet_.clear();
        }
        PrintedLine& line = lines_.back();
        QVariantMap& c = line.columns;
        // 3.
        copyLineColumns(c, item, {"N_VENDAS", "TIPO", "DATA", "VENDEDOR", "CODCLI", "COND_PGTO", "COD_PRODUTO"});
        c.insert(QStringLiteral("N_FABRICANTE"), junta);
        // 4 to 6.
        if (counter_ == 1) {
            c.insert(QStringLiteral("QTDE"), item.value("QTDE"));
            c.insert(QStringLiteral("DESCRICAO"), lineDescription(item));
            line.text += headText(item, group);
            copyLineColumns(c, item,
                            {"QTDE_E", "QTDE_M2_E", "COMPRIMENTO", "LARGURA", "LINHA", "COMPRIMENTO_E", "LARGURA_E"});
        } else {
            line.text += followerText(item, group);
        }
        // 7. Nothing rounded.
        c.insert(QStringLiteral("QTDE_M2"), c.value(QStringLiteral("QTDE_M2")).toDouble() + setQuantity(item));
        // 8.
        if (lineUnit_.isEmpty()) {
            if (!item.value("UN").isNull())
                c.insert(QStringLiteral("UM"), item.text("UN"));
        } else {
            const QString unit = unitOf(item);
            c.insert(QStringLiteral("UM"), unit == lineUnit_ ? unit : QStringLiteral("UN"));
        }
        // 9.
        copyLineColumns(c, item, {"MARCA", "AMBIENTE"});
        line.total += Money::fromVariant(item.value("TOTAL_VISTA"));
        ++counter_;
    }

    static double setQuantity(const PrintLineItem& item)
    {
        const double qtde = item.number("QTDE");
        if (item.isMaterial()) {
            const QString un = item.text("UN");
            if (un == QLatin1String("M2"))
                return item.number("COMPRIMENTO") * item.number("LARGURA") * qtde;
            if (un == QLatin1String("ML"))
                return qtde * item.number("COMPRIMENTO");
            return qtde;
        }
        return item.kind() == QLatin1String("3") ? 0.0 : qtde;
    }

    static QString sizes(const PrintLineItem& item)
    {
        return kit::text::formatFloat(QStringLiteral("########,0.00"), item.number("COMPRIMENTO")) +
               QStringLiteral(" X ") + kit::text::formatFloat(QStringLiteral("########,0.00"), item.number("LARGURA"));
    }

    static QString headText(const PrintLineItem& item, const QString& group)
    {
        const QString d1 = item.complement();
        const QString tail = d1.isEmpty() ? QStringLiteral(". ") : QStringLiteral(" - ") + d1 + QStringLiteral(". ");
        if (item.isMaterial()) {
            const QString head = QStringLiteral("Material: ") + firmMaterialName(item.description()) + QChar(13);
            if (item.isUnitSquare())
                return head + linetext::twoDecimals(item.number("QTDE_M2")) + QStringLiteral(" M2 ") + group + tail;
            return head + linetext::whole(item.number("QTDE")) + u' ' + group + u' ' + sizes(item) + tail;
        }
        if (item.isAfterMaterial())
            return QStringLiteral(" - ") + item.description() +
                   (d1.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" - ") + d1);
        return {};
    }

    static QString followerText(const PrintLineItem& item, const QString& group)
    {
        const QString d1 = item.complement();
        // Here the description, not the complement, says whether the
        // complement follows.
        const QString tail =
            item.description().isEmpty() ? QStringLiteral(". ") : QStringLiteral(" - ") + d1 + QStringLiteral(". ");
        if (item.isMaterial()) {
            if (item.isUnitSquare())
                return linetext::twoDecimals(item.number("QTDE_M2")) + QStringLiteral(" M2 - ") + group + tail;
            return linetext::whole(item.number("QTDE")) + u' ' + group + QStringLiteral(" - ") + sizes(item) + tail;
        }
        if (item.isAfterMaterial())
            return QStringLiteral(" - ") + item.description() + u' ' + d1;
        return {};
    }

    const QHash<int, QString>& groups_;
    std::vector<PrintedLine> lines_;
    QString lastSet_;
    QString previousRoom_;
    QString lineUnit_;
    int counter_ = 0;
};

std::vector<PrintedLine> buildFirmSetLines(const QVector<QVariantMap>& items, const LineOptions& options)
{
    return FirmSetLines(options).build(items);
}

}  // namespace

std::vector<PrintedLine> buildPrintedLines(const QVector<QVariantMap>& items, const LineOptions& options)
{
    if (options.firmSets && options.box5)
        return buildFirmSetLines(items, options);
    const LineMode mode = options.mode();
    const bool bySet = mode == LineMode::Sets65 || mode == LineMode::Sets5;
    const bool setInMaker = mode == LineMode::Sets65 || mode == LineMode::Sets6;
    const bool roomEvery = bySet;
    const bool measuredEvery = mode == LineMode::Sets6 || mode == LineMode::Plain;

    std::vector<PrintedLine> lines;
    std::vector<int> itemsOfLine;  // how many items each line holds
    std::vector<bool> lengthened;  // whether the M.M. changed the line's length
    // A set's line: the square metres of its stones sold by the square metre,
    // and how many such stones it holds.
    std::vector<double> setArea;
    std::vector<int> setStones;
    std::vector<bool> soldBySquareMetre;  // the line's first item is sold by "M2"
    QString previousRoom;                 // the room of the item before
    for (const QVariantMap& row : items) {
        const PrintLineItem item{row};
        bool head = item.opensLine(options.labourOpensLine);
        const QString set = bySet ? item.set() : QString();
        const QString room = item.text("AMBIENTE");
        // A line holds one room's items, in every mode: the room's first item
        // opens one, even a service or labour that would fold into the line
        // above, so each room's lines carry that room's money alone.
        const bool roomChanged = !lines.empty() && room != previousRoom;
        previousRoom = room;
        if (!set.isEmpty()) {
            // A set item joins only a line of its own set, never one that a
            // loose item or another set opened; a set is its code within its
            // room (the shop may number the sets of every room from "01").
            head = lines.empty() || lines.back().set != set;
        }
        head = head || roomChanged;
        // An item that would merge with nothing (a service entered before
        // any material) opens a whole line of its own.
        if (lines.empty())
            head = true;
        if (head) {
            lines.emplace_back();
            lines.back().set = set;
            itemsOfLine.push_back(0);
            lengthened.push_back(false);
            setArea.push_back(0);
            setStones.push_back(0);
            soldBySquareMetre.push_back(item.saleUnit() == QLatin1String("M2"));
        }
        PrintedLine& line = lines.back();
        ++itemsOfLine.back();
        QVariantMap& c = line.columns;

        copyLineColumns(c, item,
                        {"N_VENDAS", "TIPO", "DATA", "VENDEDOR", "CODCLI", "COND_PGTO", "COD_PRODUTO", "MARCA"});
        c.insert(QStringLiteral("N_FABRICANTE"), setInMaker ? item.value("JUNTA") : item.value("N_FABRICANTE"));
        if (roomEvery || head)
            copyLineColumns(c, item, {"AMBIENTE"});
        if (measuredEvery || head)
            copyLineColumns(c, item, {"QTDE_E", "QTDE_M2_E", "COMPRIMENTO_E", "LARGURA_E"});
        if (mode == LineMode::Plain && options.writesPosition)
            copyLineColumns(c, item, {"COD2"});
        line.total += Money::fromVariant(item.value("TOTAL_VISTA"));
        // A stone sold while its product was out of use counts as a stone.
        if (!set.isEmpty() && sales::soldKind(item.kind()) == QLatin1String("1") &&
            item.saleUnit() == QLatin1String("M2")) {
            setArea.back() += item.number("QTDE_M2");
            ++setStones.back();
        }

        if (head) {
            copyLineColumns(c, item, {"QTDE", "QTDE_M2", "COMPRIMENTO", "LARGURA", "LINHA", "UM", "UN", "PRECO_UNIT"});
            const bool description = mode != LineMode::Sets6 || !detailedTextModel(options);
            if (description)
                c.insert(QStringLiteral("DESCRICAO"), lineDescription(item));
            if (options.lengthensMaterials() && item.isMaterial()) {
                const double length = item.number("COMPRIMENTO");
                if (length > 0) {
                    const double longer = length + options.markupPercent * length / 100;
                    c.insert(QStringLiteral("COMPRIMENTO"), longer);
                    const double width = item.number("LARGURA");
                    if (width > 0 && item.number("QTDE_M2") > 0)
                        c.insert(QStringLiteral("QTDE_M2"), item.number("QTDE") * longer * width);
                    lengthened.back() = true;
                }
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
            else if (detailedTextModel(options))
                line.text = detailedText(item);
            else
                line.text = item.fullDescription();
            break;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (itemsOfLine[i] > 1 || lengthened[i])
            lines[i].columns.remove(QStringLiteral("PRECO_UNIT"));
        // A set sold by the square metre is priced by all its stones' square
        // metres, not by its first stone's: the line's m² are theirs, and no
        // one piece's measures stand beside them. A line led by a stone sold
        // by the metre prints by its length, as that stone is sold.
        if (soldBySquareMetre[i] && setStones[i] > 1) {
            QVariantMap& c = lines[i].columns;
            c.insert(QStringLiteral("QTDE_M2"), setArea[i]);
            c.insert(QStringLiteral("COMPRIMENTO"), 0.0);
            c.insert(QStringLiteral("LARGURA"), 0.0);
        }
    }
    return lines;
}

QString firmGroupName(const QString& groupDescription)
{
    const qsizetype bracket = groupDescription.indexOf(u'[');
    return bracket < 0 ? groupDescription : groupDescription.left(bracket);
}

QString firmMaterialName(const QString& description)
{
    // The shop wrote "GRANITO, PRETO SAO GABRIEL": the name after ", ".
    const qsizetype comma = description.indexOf(u',');
    return comma < 0 ? description : description.mid(comma + 2);
}

void moveSetTotals(std::vector<PrintedLine>& lines)
{
    // A set is its code within its room.
    using RoomSet = std::pair<QString, QString>;
    QHash<RoomSet, Money> totals;
    QHash<RoomSet, std::size_t> lastOfSet;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].columns.value(QStringLiteral("N_FABRICANTE")).toString();
        if (code.isEmpty())
            continue;
        const RoomSet set{lines[i].columns.value(QStringLiteral("AMBIENTE")).toString(), code};
        totals[set] += lines[i].total;
        lastOfSet[set] = i;
        lines[i].total = Money();
        // Its money is the set's now: no price of its own item goes with it.
        lines[i].columns.remove(QStringLiteral("PRECO_UNIT"));
    }
    for (auto it = lastOfSet.cbegin(); it != lastOfSet.cend(); ++it)
        lines[it.value()].total = totals.value(it.key());
}

}  // namespace printing
