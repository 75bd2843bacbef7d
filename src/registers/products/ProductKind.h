// The kinds of catalogue item (PRODUTOS.LINHA) and the currencies of a cost
// (PRODUTOS.ORIGEM), with what each kind lets the product register edit and
// what choosing it during a change resets.
#pragma once

#include <QString>
#include <QStringList>

namespace registers {

// LINHA: "1" raw material sold by area, "2" resale product, "3" service,
// "4" installation labour; "5" marks an item taken out of use.
enum class ProductKind { None = 0, MateriaPrima = 1, Revenda = 2, Servico = 3, MaoDeObra = 4, Inativo = 5 };

// ORIGEM: the currency the cost (CUSTO) is kept in.
enum class CostCurrency { Real = 1, Dolar = 2, Euro = 3 };

// "1" … "5"; "" for None.
QString linhaOf(ProductKind k);
// The kind a LINHA text names (None for anything else).
ProductKind kindOfLinha(const QString& linha);
QString origemOf(CostCurrency c);
// "2" dollars, "3" euros, anything else reais.
CostCurrency currencyOfOrigem(const QString& origem);
// "R$", "US$", "€".
QString currencySymbol(CostCurrency c);

// Only raw material and resale products are bought, so only they carry a
// purchase price, a currency and freight; services and labour are priced in
// reais from their own cost.
bool kindIsBought(ProductKind k);

// Composition columns a kind zeroes when a row is turned into it during a
// change (raw material resets nothing).
QStringList columnsResetByKind(ProductKind k);

// Columns of a new row that start at 0 (the composition terms and prices).
QStringList columnsZeroedOnInclude();

// Captions that follow the kind: the weight box, the cost box and the loss box.
struct KindCaptions {
    QString peso;   // "Qtde/Peso", "Tempo (Minutos)" or "-.-"
    QString custo;  // "Vlr.Compra c/custos", "Custo Unitário do Produto", "Custo de Colocação"
    QString perda;  // "Perdas (%)" or "Custo-Ajudante:"
};
KindCaptions captionsOf(ProductKind k);

// The boxes a kind opens while its row is included or changed (the rest of
// the row's boxes stay closed).
struct KindBoxes {
    bool stock = false;     // SALDO_M2, SALDO_MINIMO
    bool unm2 = false;      // UNM2
    bool purchase = false;  // PR_COMPRA, PR_ICMS_C, PR_IPI, PR_OUTROS, "Calcular Custo de Compra"
    bool currency = false;  // the currency radios
    bool freight = false;   // FRETE
    bool loss = false;      // PERDA (loss, or the assistant's cost of labour)
};
KindBoxes boxesOf(ProductKind k);

}  // namespace registers
