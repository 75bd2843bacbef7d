// "Correção de Preços": a selection of products (kind or group, and the
// currency they are bought in) gets new composition values and its sale
// price recomputed, or its sale price raised by an index with the margin
// that the new price implies. Each run is one transaction: every selected
// product or none (a run cut half way would have raised some costs twice on
// the next attempt).
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
}

namespace purchasing::prices {

inline const QString kSemIndice = QStringLiteral("Não foi informado o indice para correção");

struct Selection {
    int linha = 1;                 // 1 "Matéria Prima", 2 "Insumos", 3 "Serviços", 4 "M. Obra"
    int origem = 1;                // 1 real, 2 dollar, 3 euro
    std::optional<QString> grupo;  // "Por Grupo": the kind is not used
};

struct Changes {
    std::optional<double> custoIndice;  // the box beside "%", with the index
    std::optional<double> frete;        // Chk6
    bool freteIndice = false;           // "Indice(%)"
    std::optional<double> perda, comissao, desconto, ganho, imposto;
};

using Progress = std::function<void(int done, int total)>;

// The grid's statement and values.
QString selectionSql(const Selection& s);
QVariantMap selectionParams(const Selection& s);

// The cost base K of the recomputed price, each step rounded to cents.
double costBase(const QString& origem, const QString& linha, double custo, double frete, double perda, double dollar,
                double euro);

// "Processar"; returns how many products were selected.
int processar(kit::db::Database& db, const Selection& s, const Changes& c, const Progress& progress = {});
// "Correção do Valor de Venda"; the currency chosen on the form (1, 2, 3)
// converts the cost. Throws std::invalid_argument(kSemIndice) for index 0.
int corrigirVenda(kit::db::Database& db, const Selection& s, int moeda, double index, const Progress& progress = {});

}  // namespace purchasing::prices
