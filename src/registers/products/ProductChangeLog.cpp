/*
 * Builds the texts the product register writes to its history when an item is included, changed or
 * deleted. The table kLines fixes which columns a change reports, in what order and with what
 * wording; productChangeList walks it, asks both callbacks for each column and formats the answers
 * through shown. The register makes that list in checkSave, keeps it, and hands it to
 * productChangedText when the save writes its history.
 */
#include "registers/products/ProductChangeLog.h"

#include "kit/text/Format.h"

#include <QStringList>

namespace registers {

namespace {

const QString kMoney = QStringLiteral("############,0.00");
const QString kPercent = QStringLiteral("###,0.00");
const QString kNone = QStringLiteral("--");

struct Line {
    const char* column;
    const char* label;  // before the old value
    const char* arrow;  // before the new value
    const QString& format;
};

// The purchase price alone carries the currency on both sides, and its
// empty values keep a blank after them.
const Line kLines[] = {
    {"PR_COMPRA", "Compra: R$ ", " -> R$ ", kMoney},
    {"PR_ICMS_C", "ICM %: ", " -> ", kPercent},
    {"PR_IPI", "IPI %: ", " -> ", kPercent},
    {"PR_OUTROS", "Outros %: ", " -> ", kPercent},
    {"FRETE", "Frete: R$ ", " -> ", kMoney},
    {"PERDA", "Perdas %: ", " -> ", kPercent},
    {"ICMS_D", "Imposto %: ", " -> ", kPercent},
    {"GANHO", "Ganho %: ", " -> ", kPercent},
    {"COMISSAO1", "Comissão %: ", " -> ", kPercent},
    {"AD_DESCONTO", "Desconto %: ", " -> ", kPercent},
    {"OUTROS", "Margem tab esp %: ", " -> ", kPercent},
    {"PR_VENDA_E", "Tab Esp: R$ ", " -> ", kMoney},
    {"COMISSAO", "Com Tab Esp %: ", " -> ", kPercent},
    {"VL_VENDA", "Preço venda: R$ ", " -> ", kMoney},
};

QString shown(const QVariant& v, const QString& format, bool blankAfterNone)
{
    if (v.isNull() || !v.isValid())
        return blankAfterNone ? kNone + QLatin1Char(' ') : kNone;
    return kit::text::formatFloat(format, v.toDouble());
}

}  // namespace

QString productChangeList(const std::function<QVariant(const QString&)>& before,
                          const std::function<QVariant(const QString&)>& after)
{
    QStringList lines;
    for (const Line& l : kLines) {
        const QString col = QString::fromLatin1(l.column);
        const bool purchase = col == u"PR_COMPRA";
        // With both values null, PR_IPI gives "IPI %: -- -> --", while PR_COMPRA gets a blank
        // after each "--". The labels hold accented letters, hence fromUtf8.
        lines << QString::fromUtf8(l.label) + shown(before(col), l.format, purchase) + QString::fromUtf8(l.arrow) +
                     shown(after(col), l.format, purchase);
    }
    // The separator stands only between lines: 14 entries give 13 of them, with none at either
    // end.
    return lines.join(QLatin1Char('\r'));
}

QString productIncludedText(const QString& code, const QString& description)
{
    return QStringLiteral("Inclusão no cadastro de produtos - Produto incluido: ") + code + QStringLiteral(" - ") +
           description + QLatin1Char('.');
}

QString productChangedText(const QString& code, const QString& description, const QString& changeList)
{
    // changeList starts without a separator, so one is added here to keep its first line apart
    // from the description.
    return QStringLiteral("Alteração no cadastro de produtos - Produto alterado: ") + code + QStringLiteral(" - ") +
           description + QLatin1Char('\r') + changeList;
}

QString productDeletedText(const QString& code, const QString& description)
{
    return QStringLiteral("Exclusão no cadastro de Produtos - Produto excluído: ") + code + QStringLiteral(" - ") +
           description + QLatin1Char('.');
}

}  // namespace registers
