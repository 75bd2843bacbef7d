// The dollar quotes and the prices the shop derives from them: the sale and
// special-table prices of raw materials bought in dollars, recomputed from a
// chosen quote, and the special table raised by an index. Each run is one
// transaction: every product or none.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace purchasing::quotes {

// A product's price composition (the product register's percentages are
// plain numbers: 12,5 means 12,5 %).
struct Composition {
    double custo = 0;  // in the product's currency
    double frete = 0;  // reais
    double perda = 0;
    double icms = 0;      // ICMS_D
    double ganho = 0;     // GANHO
    double outros = 0;    // OUTROS (special-table margin)
    double comissao = 0;  // COMISSAO1
    double desconto = 0;  // AD_DESCONTO
};

struct ImportedPrices {
    std::optional<double> venda;     // VL_VENDA; none: the stored price stays
    std::optional<double> especial;  // PR_VENDA_E; none: the stored price stays
};

// The product register's composition, as the euro run takes it: base / ((100
// - sum) / 100), so a product with no percentage at all (a new one) is priced
// at its base; none when the sum leaves nothing of the price (100 or more),
// the register refusing to compose it: the stored price stays. A base of
// nothing or less prices at 0.
std::optional<double> priceFromBase(double base, double sum);

// The imported stone's prices at `quote` reais per dollar.
ImportedPrices importedStonePrices(const Composition& c, double quote);

inline const QString kConfirmaImportados =
    QStringLiteral("Confirma o Calculo do Valor de Venda dos Produtos Importados?");
inline const QString kConfirmaEspecial = QStringLiteral("Confirma o calcular o valor de venda da TABELA ESPECIAL?");
inline const QString kIndiceObrigatorio = QStringLiteral("Deve ser informado o indice de reajuste");
inline const QString kAtualizados = QStringLiteral("Os valores foram atualizados com sucesso...");
// A quote of nothing (or less) would price every imported stone at its
// freight alone: "&Grava" refuses it.
inline const QString kCotacaoZero = QStringLiteral("O valor da cotação do dólar deve ser maior que 0,00.");

using Progress = std::function<void(int done, int total)>;

// Raw materials priced in dollars (LINHA "1", ORIGEM "2") get both prices
// from `quote`; returns how many products were written.
int recalcImportedStone(kit::db::Database& db, double quote, const Progress& progress = {});
// PR_VENDA_E + PR_VENDA_E x index / 100 for the raw materials priced in
// dollars, or every raw material with `allItems`.
int raiseSpecialTable(kit::db::Database& db, double index, bool allItems, const Progress& progress = {});

// A quote written (codigo empty: a new row from GEN_DOLAR_ID); its key.
int saveQuote(kit::db::Database& db, std::optional<int> codigo, const QDate& data, double valor);
void deleteQuote(kit::db::Database& db, int codigo);

// The latest quote of DOLAR or EURO (the last row in date order, then by
// key); 0 when the table is empty.
double latestDollar(kit::db::Transaction& tr);
double latestEuro(kit::db::Transaction& tr);
// The quote of DOLAR or EURO at the highest key, whatever its date (what the
// complete list, model 02, prints with); 0 when the table is empty.
double lastKeyDollar(kit::db::Transaction& tr);
double lastKeyEuro(kit::db::Transaction& tr);

}  // namespace purchasing::quotes
