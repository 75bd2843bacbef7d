// The printed lists of the catalogue: the stock situation ("Relação do
// Estoque"), and the price-list models 01 to 04 with the NCM list. Each reads
// its own rows and works its lines and totals out before the layout places
// them (reports::GroupedListing).
#pragma once

#include "reports/common/GroupedListing.h"

#include <QString>
#include <optional>

namespace kit::db {
class Database;
}

namespace purchasing::prices {

inline const QString kSemItens = QStringLiteral("Não há itens a serem impressos");

// A product's cost in reais by the currency it is bought in (ORIGEM "1"
// real, "2" dollar, "3" euro); nullopt for any other ORIGEM.
std::optional<double> costInReais(const QString& origem, double custo, double dollar, double euro);

// --- "Situação do Estoque" ---
struct StockFilter {
    int kind = 0;   // 1 "Matéria Prima", 2 "Produtos de Revenda", 0 "Todos"
    int saldo = 0;  // 0 "Todos", 1 positive, 2 zero, 3 negative
    std::optional<QString> grupo;
    bool conferencia = false;  // "Relação Para Conferência"
};

struct StockSituation {
    QVector<QVariantMap> rows;  // CODIGO, GRUPO, DESCRICAO, NCM, CUSTO, SALDO_M2, UN, VL_VENDA ... as read
    reports::ListingSpec spec;
};
// nullopt when the selection is empty (kSemItens).
std::optional<StockSituation> stockSituation(kit::db::Database& db, const QString& company, const StockFilter& f);
QString stockSubtitle(const StockFilter& f);

// --- "Tabela de Preços" ---
enum class PriceModel { None, Precos01, Completa02, Custos03, Revenda04, Ncm };

struct PriceSelection {
    int kind = 0;  // 0 "Todos", 1..4
    // the one list chosen: which ("GRUPO", "FORNECEDOR", "MARCA") and value
    QString listColumn;
    QString listValue;
    QString order = QStringLiteral("DESCRICAO");  // as built: the order in force at the last rebuild
};

struct PriceOptions {
    bool especial = false;  // "Tabela Especial"
    // 01: "Nº Fabricante", "Descrição dos Produtos", "Saldo de Estoque", "Preço a Vista"
    bool p1Fab = true, p1Desc = true, p1Saldo = true, p1Preco = true;
    // 03: "Nº Fabricante", "Descrição", "Saldo Estoque", "Custo Un.", "Frete", "Custo Total"
    bool p3Fab = true, p3Desc = true, p3Saldo = true, p3Custo = true, p3Frete = true, p3Total = true;
    // 04: "Nº Fabricante", "Descrição", "Un", "Preço Venda", "Saldo", "Quantidade"
    bool p4Fab = true, p4Desc = true, p4Un = true, p4Preco = true, p4Saldo = true, p4Qtde = true;
};

// The selection's products, every column but the picture.
QVector<QVariantMap> priceRows(kit::db::Database& db, const PriceSelection& s);
// Model 01 prints each product's picture (with "Descrição dos Produtos"):
// the products whose stored picture is no picture print without it and are
// named in `notPictures`, for the form to say so.
reports::ListingSpec priceListSpec(kit::db::Database& db, const QString& company, PriceModel model,
                                   const PriceSelection& s, const PriceOptions& o, QStringList* notPictures = nullptr);

}  // namespace purchasing::prices
