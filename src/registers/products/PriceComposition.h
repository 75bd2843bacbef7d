// Price composition of a catalogue item: the sale price at which the tax on
// the sale, the margin, the seller's commission and the discount allowance,
// all taken out of the price, leave exactly the cost base (cost in reais with
// freight and loss). The same with the special-table margin gives the price
// of the special table. Two tools go with it: working a wanted price back to
// the margin that yields it, and building the cost from a purchase price and
// its purchase taxes.
//
// The register kept its work values in two-decimal number boxes, so a value
// put into one is rounded there (halves away from zero); `round2` marks each
// such point below and everything else runs at full precision.
//
//   CompositionTerms t;
//   t.kind = ProductKind::MateriaPrima; t.currency = CostCurrency::Dolar;
//   t.cost = 50; t.dollarQuote = 5; t.freight = 10; t.loss = 10;
//   t.tax = 12; t.margin = 30; t.commission = 3; t.discount = 5;
//   PriceComposition::compose(t).salePrice;   // 572
#pragma once

#include "registers/products/ProductKind.h"

#include <QString>
#include <optional>

namespace registers {

inline const QString kSomaIndices =
    QStringLiteral("A soma dos indices do Imposto + Ganho + Comissao + Desconto, tem que ser menor que 100");
inline const QString kSomaIndicesEspecial =
    QStringLiteral("A soma dos indices do Imposto + Mar.Tab.Esp. + Comissao + Desconto, tem que ser menor que 100");
inline const QString kVendaZero = QStringLiteral("O Valor de venda não pode ser menor ou igual a 0.00");
inline const QString kVendaAbaixoCusto = QStringLiteral("O Valor de venda não pode ser menor que o valor de Custo");

// What the boxes of the register hold when a tool runs.
struct CompositionTerms {
    ProductKind kind = ProductKind::MateriaPrima;
    CostCurrency currency = CostCurrency::Real;  // the checked currency radio
    double cost = 0;                             // C, the cost box, in the currency above
    double dollarQuote = 0;                      // Qd, as the "Dolar:" box shows it
    double euroQuote = 0;                        // Qe, as the "Euro" box shows it
    double freight = 0;                          // F, reais per unit
    double loss = 0;                             // L, percent; labour: the assistant's cost in reais
    double tax = 0;                              // T, tax on the sale, percent
    double margin = 0;                           // G
    double commission = 0;                       // K
    double discount = 0;                         // D
    double specialMargin = 0;                    // M, margin of the special table
};

// "Compor Preço de Venda".
struct Composition {
    QString refusal;                     // set: nothing below was produced
    std::optional<double> salePrice;     // VL_VENDA
    double netMargin = 0;                // GANHO_LIQ (a copy of the margin)
    std::optional<double> specialPrice;  // PR_VENDA_E; absent: it keeps its value
    QString specialRefusal;              // the special price could not be composed
};

// "OK" beside the wanted price.
struct TargetPrice {
    QString refusal;                      // set: the run stopped there
    std::optional<double> margin;         // GANHO, once derived (also when the sum check then refuses)
    std::optional<double> specialMargin;  // OUTROS to write (from the special price, or reset to 0)
    bool targetCleared = false;           // the wanted-price box was cleared
    std::optional<double> salePrice;      // VL_VENDA
    std::optional<double> netMargin;      // GANHO_LIQ
};

// "Calcular Custo de Compra".
struct PurchaseCost {
    bool copyCostToPurchase = false;  // no purchase price: the cost box's text goes into it
    double cost = 0;                  // otherwise the new cost
};

class PriceComposition {
public:
    // The largest sum of tax, margin, commission and discount a price can carry.
    static constexpr double kLargestSum = 99.99;

    static double round2(double v);
    // The cost in reais: the cost times the quote of its currency.
    static double costInReais(const CompositionTerms& t);
    // The base every percentage is taken against, by kind.
    static double base(const CompositionTerms& t);
    // Whether tax + margin + commission + discount fits under 100.
    static bool sumAccepted(double tax, double margin, double commission, double discount);

    static Composition compose(const CompositionTerms& t);
    // `target` is the wanted price P; `specialPrice` the special-table price E
    // the box holds (above 0: the special margin is worked back from it too).
    static TargetPrice fromTarget(const CompositionTerms& t, double target, double specialPrice);
    // `purchaseText` is the purchase-price box as shown; the four values are
    // the purchase price and its ICMS, IPI and other charges, percent.
    static PurchaseCost purchaseCost(const QString& purchaseText, double price, double icms, double ipi, double others);

    // The price at which `sum` percent of it leaves `base`, unrounded; none
    // when the sum leaves nothing (100 or more). A sum of 0 gives the base.
    static std::optional<double> unroundedPrice(double base, double sum);

private:
    // The same, as the register's two-decimal box keeps it.
    static std::optional<double> priceFor(double base, double sum);
};

// The old boxes were tested as text: a text that sorts before "0" is empty or
// begins with a sign, a comma, a point or a blank.
bool sortsBeforeZero(const QString& text);
bool sortsAtOrBeforeZero(const QString& text);

}  // namespace registers
