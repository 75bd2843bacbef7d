// How the product pickers price and describe the item they hand back: pure
// functions over the chosen product and service group and what the picker
// reads of its opener. Amounts are Money; every place where the old dialog
// passed a value through a number box is a named rounding point here:
//
//   Vl_Venda, Vl_Venda_es  P and E, the base prices: to the cent
//   RealEdit3              L, the locality amount: to the cent
//   RealEdit5 (opener's)   the unit price: to the cent
//   RealEdit4 (dialog's)   "Com Arredondamento": to a whole real, halves up
#pragma once

#include "sales/pickers/ItemLine.h"

#include "kit/text/Money.h"

#include <QString>
#include <QVariant>

namespace sales::pickers {

using kit::text::Money;

// ---- Descriptions ---------------------------------------------------------

// The product's description cut before its last "[" standing after the first
// character ("GRANITO PRETO [POLIDO]" -> "GRANITO PRETO "), or the whole
// description when there is none: what the item shows of a product whose
// finish is written in brackets.
QString withoutFinish(const QString& productDescription);
// "Desc." of a sales item: a group written with "[" (within its first 41
// characters) joins the text before its last "[" to the whole product
// description ("Soleira[" + "Granito Cinza" -> "Soleira, Granito Cinza"); a
// group "." gives the product without its finish; any other group joins the
// product without its finish ("Peças" + "Granito Cinza[polido]" ->
// "Peças, Granito Cinza"). With no group at all, the product without its finish.
QString salesItemDescription(const QString& groupDescription, const QString& productDescription, bool hasGroup = true);
// Group, ", " and product as they stand (service orders, romaneio).
QString plainItemDescription(const QString& groupDescription, const QString& productDescription);

// ---- The rows the pricing reads -------------------------------------------

struct ProductRow {
    QVariant code;  // CODIGO
    QString description;
    QString un;
    QString linha;   // the kind, "1" ... "5"
    Money vlVenda;   // normal price
    Money prVendaE;  // special-table price
    double bcfp = 0;
    QString aplicacao;  // "X": no group index in one case
    double desconto = 0;
};

// A service group; `found` false stands for no group at all (an empty group
// list), whose index, unit and additions are none.
struct GroupRow {
    bool found = true;
    QVariant code;  // CODIGO
    QString description;
    double indice = 0;     // I, in percent
    QString um;            // "ML": priced by the linear metre
    double ifp = 0;        // percent of the product's BCFP added to the price
    double bnto = 0;       // amount added to the price
    double descFrete = 0;  // percent taken off the locality amount
};

// P and E: the product's normal and special prices with the group's addition
// (IFP x BCFP / 100 when both are non-zero; else BNTO when above 0 and
// `withBnto`), each to the cent.
struct BasePrices {
    Money normal;   // P, Vl_Venda
    Money special;  // E, Vl_Venda_es
};
BasePrices basePrices(const ProductRow& product, const GroupRow& group, bool withBnto);

// L: the locality's freight amount V less the group's DESC_FRETE percent, to the cent.
Money localityAmount(double localityIndex, double descFrete);

// Whether the special price applies to the document. The ordinary test looks
// at the seller's TBES "S" when CONTROLE1 43 ("USAR TABELA ESPECIAL COM
// CONTROLE POR VENDEDOR") is on, else at the client's T_ESP "X"; the crossed
// test looks at the other one.
enum class PriceTest { Ordinary, Crossed };
bool specialPriceApplies(PriceTest test, const OpenerFacts& facts);

// ---- The write-backs --------------------------------------------------------

// Into the sales form (caller code "1"): description, unit, unit price and
// service surcharge by the tables of CONTROLE1 17, the kind, IND_SER and the
// locality switch (21), rounding (28), R.T., group columns, quantity and
// measures, the surcharge button (CONTROLE 8, CONTROLE1 31). `preset` is the
// quantity the dialog kept at opening (0: none). The locality amount is set
// (L with CONTROLE1 21 on, else 0).
ItemLineFill salesWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts, double preset);
// The locality amount alone (consultation from the sales form writes only it).
Money salesLocality(const GroupRow& group, const OpenerFacts& facts);

// Into a service-order form (caller code "3"): the crossed test always, no
// BNTO, locality, rounding, R.T. or surcharge button.
ItemLineFill serviceOrderWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts);

// Into the romaneio form: the product's normal price as it stands.
ItemLineFill romaneioWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts);

// Into the module editor: the product's normal price (a module is priced for
// its client only when it is expanded into a sale), raised by the group's
// index under IND_SER; the surcharge the group's index (0 under IND_SER for
// a product and for raw material by the linear metre). The quantity always
// back to 0, the sizes unless an item is being altered. With "Não Incluir
// Material" (`noMaterial`) the item is the group alone, with no price, and a
// group "." opens the text for typing.
ItemLineFill moduleWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts,
                             bool noMaterial);

}  // namespace sales::pickers
