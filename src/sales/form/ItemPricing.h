// The arithmetic of the item line of the sales form: what leaving the
// quantity, the width, the surcharge, the length and the unit price does to
// the line's boxes. Pure functions over the values the boxes hold; the form
// reads its boxes into an ItemLine, calls the rule and shows the result.
//
// The old form passed every intermediate value through a number box, so each
// box is a rounding point (halves away from zero): amounts (unit price,
// surcharge, RT value, total) at cents, the quantity at 2 decimals, length
// and width at 3, the working area at 2 or 3 (CONTROLE position 9), a raised
// price "Com Arredondamento" at whole reais, a percentage's increase at 3.
// Amounts are kit::text::Money; measures, indexes and percentages doubles.
//
//   ItemLine l; l.quantity = 2; l.length = 1.5; l.width = 0.6; l.unitPrice = 500; l.unit = "M2";
//   LineResult r = ItemPricing::widthExit(l, product, group, ctx);
//   r.line.total;   // 900 (plus the RT grossed up when the document has an RT percentage)
#pragma once

#include "sales/form/SalesParams.h"
#include "sales/load/SoldKind.h"

#include "kit/text/Money.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class DataSet;
}

namespace sales {

using kit::text::Money;

// The catalogue item the line is priced with.
struct ProductFacts {
    QString code;  // PRODUTOS.CODIGO as text
    QString kind;  // LINHA: "1" raw material, "2" resale, "3" service, "4" labour, "5" like "1"
    QString fabricante, marca, grupo;
    double unm2 = 0;        // quantity per box
    double peso = 0;        // pieces per unit
    double adDesconto = 0;  // largest negative surcharge a seller may give
    double comissao1 = 0;   // seller commission, percent
    double ganhoLiq = 0;
    double frete = 0, perda = 0, custoProducao = 0, custoFixo = 0, custoInsumos = 0, custo = 0;

    // A stone by what it is sold as: a product picked while out of use ("5")
    // is a stone, measured and priced by its area. `kind` keeps the line as
    // picked, which the item row copies.
    bool soldAsStone() const { return soldKind(kind) == QLatin1String("1"); }

    // The product on the current row of a PRODUTOS data set.
    static ProductFacts fromProduct(const kit::db::DataSet& produtos);
    // The composition an item row kept when it was confirmed (for an item
    // whose product left the catalogue).
    static ProductFacts fromItem(const kit::db::DataSet& movitemp);
    // The same composition written into an item row's columns.
    void putComposition(QVariantMap& row) const;
};

// The service group of the line (SERVICO, found by the line's group code).
struct ServiceGroupFacts {
    int code = 0;
    double indice = 0;
    QString um;
    double qMin = 0, qMax = 0;

    static ServiceGroupFacts fromRow(const kit::db::DataSet& servico);
};

// What the rules read besides the line: the parameter record, the user.
struct PricingContext {
    SalesParams params;
    bool master = false;
    QString boxesWord;  // TEXTOS.UNIDADE; empty: "CAIXAS"
};

// Where the focus goes after an exit.
enum class LineFocus {
    None,
    Quantity,
    Length,
    Width,
    Surcharge,
    SurchargeIfEnabled,
    PriceOrConfirm,  // the unit price when it is enabled, else "Confirma"
};

struct ItemLine {
    double quantity = 1;   // RealEdit1
    double length = 0;     // RealEdit2
    double width = 0;      // RealEdit3
    Money surcharge;       // RealEdit4: an amount on "$", a percentage on "%"
    bool percent = false;  // SpeedButton9 reads "%"
    Money unitPrice;       // RealEdit5
    Money rtValue;         // RealEdit6
    Money total;           // RealEdit7
    double rtPercent = 0;  // RealEdit16, the document's RT percentage
    QString unit;          // Edit4 ("M2" prices by area)
    QString serviceUnit;   // Edit17 ("ML" prices by length)
    QString note;          // Edit6 (the boxes or pieces note)
    bool editing = false;  // ItemEmEdicao is "1"
    // The linear-metre width rule raised the price by the width already:
    // leaving the width again must not raise it twice.
    bool widthPriced = false;
};

// What an exit does to the line's boxes besides their values (unset: left
// as they are).
struct LineEditing {
    std::optional<bool> priceEditable;
    std::optional<bool> totalEditable;
    std::optional<bool> confirmEnabled;
    std::optional<bool> measuresEnabled;   // quantity, length, width and surcharge
    std::optional<bool> surchargeTypable;  // surcharge typed (else shown read-only)
    std::optional<bool> switchEnabled;     // the "%"/"$" switch
};

struct LineResult {
    ItemLine line;
    QString refusal;       // shown, the exit stops and the focus goes back
    QStringList warnings;  // shown, the entry goes on
    LineFocus focus = LineFocus::None;
    LineEditing editing;
    bool stopped() const { return !refusal.isEmpty(); }
};

inline const QString kQuantidadeInvalida = QStringLiteral("Quantidade Inválida");
inline const QString kMedidasInvalidas = QStringLiteral("Medidas invalidas");
inline const QString kAlturaForaEspecificacao = QStringLiteral("Altura não esta dentro da especificação");
inline const QString kItemInvalido = QStringLiteral("Valor do item selecionado é inválido...");
inline const QString kNaoNegativo = QStringLiteral("Este valor não pode ser negativo");
inline const QString kAcimaPermitido = QStringLiteral("Este valor esta acima do permitido");
inline const QString kComprimentoInvalido = QStringLiteral("Comprimento invalido");

class ItemPricing {
public:
    // Leaving the quantity: resale, service and labour totals, whole boxes,
    // pieces note, RT of resale products.
    static LineResult quantityExit(const ItemLine& l, const ProductFacts& p, const PricingContext& c);
    // Leaving the width: the area price of an "M2" item.
    static LineResult widthExit(const ItemLine& l, const ProductFacts& p, const std::optional<ServiceGroupFacts>& g,
                                const PricingContext& c);
    // Leaving the surcharge.
    static LineResult surchargeExit(const ItemLine& l, const ProductFacts& p, const std::optional<ServiceGroupFacts>& g,
                                    const PricingContext& c);
    // Leaving the length: 0,0001 … 0,0009 is refused.
    static LineResult lengthExit(const ItemLine& l);
    // Leaving the unit price.
    static LineResult unitPriceExit(const ItemLine& l, const ProductFacts& p, const std::optional<ServiceGroupFacts>& g,
                                    const PricingContext& c);

    // An item sold by count (kinds "2", "3", "4") priced as the save stores
    // it: quantity × unit price, what "Acres.Serviço" adds (the amount on
    // "$"; on "%" that percentage of quantity × price, which the box then
    // shows as money, the switch on "$"), and the architect's RT where the
    // item takes part in it. The one rule of the item line's exits and of the
    // quick entry ("Montagem Direta").
    static void countRule(ItemLine& l, const ProductFacts& p, const PricingContext& c);

    // Length × width × quantity at the working area's decimals.
    static double area(const ItemLine& l, const PricingContext& c);
    // The RT value that grosses `total` up to the RT percentage:
    // total / ((100 − percent) / 100) − total, at cents.
    static Money grossUpRt(Money total, double percent);

private:
    static void priceArea(ItemLine& l, const std::optional<ServiceGroupFacts>& g, const PricingContext& c,
                          LineResult& r);
    static void addRt(ItemLine& l, const PricingContext& c);
    static void percentRule(ItemLine& l, LineResult& r);
    // The percentage in the box applied: of the value of an item sold by
    // count, of the line's total on any other.
    static void percentOf(ItemLine& l, const ProductFacts& p, const PricingContext& c, LineResult& r);
    static void moneyRule(ItemLine& l, const ProductFacts& p, const std::optional<ServiceGroupFacts>& g,
                          const PricingContext& c);
    // The line's value before its addition, on the base its exits price it.
    static Money lineValue(const ItemLine& l, const std::optional<ServiceGroupFacts>& g, const PricingContext& c);
};

}  // namespace sales
