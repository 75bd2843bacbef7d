// The lines of a production list (the user's X_PRODUCAO rows) and the
// two-decimal running totals both production lists keep: the sold items sent
// or not sent to production, and the analysis of service and delivery orders.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kit::db {
class Query;
class Transaction;
}  // namespace kit::db

namespace operations::production {

// One X_PRODUCAO line; what is unset stays null.
struct ProductionLine {
    std::optional<int> pedido;
    QString cliente;
    std::optional<qint64> codpro;
    QString descri;
    QString un;
    std::optional<double> qtde;
    std::optional<kit::text::Money> valorU;
    std::optional<kit::text::Money> valorT;
    QString gerado;
};

// Labels of the kind subtotal lines, kinds "1" to "4".
inline const std::array<QString, 4> kKindLabels = {
    QStringLiteral("TOTAIS DE MATERIA PRIMA"), QStringLiteral("TOTAIS DE PRODUTOS DE REVENDA"),
    QStringLiteral("TOTAIS DE SERVIÇOS"), QStringLiteral("TOTAIS DE MÃO DE OBRA")};

// A product code as a number; nullopt when the text is none.
std::optional<qint64> productCode(const QString& text);
// The kind "1".."4" as 0..3; -1 for anything else.
int kindIndex(const QString& tipoItem);

// Writes a user's lines in the caller's transaction with one prepared insert.
class ProductionLineWriter {
public:
    ProductionLineWriter(kit::db::Transaction& tr, int user);
    ~ProductionLineWriter();
    // Deletes the user's lines (other users' stay).
    void clear();
    void write(const ProductionLine& line);
    int written() const { return written_; }

private:
    kit::db::Transaction& tr_;
    int user_;
    std::unique_ptr<kit::db::Query> insert_;
    int written_ = 0;
};

// A figure kept to two decimals: each addition rounds the sum, and the next
// starts from the rounded value (three additions of 0,333 make 0,99).
class TwoDecimals {
public:
    void add(double v);
    void add(kit::text::Money v);
    void reset() { sum_ = {}; }
    double value() const { return sum_.toDouble(); }
    kit::text::Money money() const { return sum_; }

private:
    kit::text::Money sum_;
};

// The three totals under a production list's grid.
struct ListTotals {
    TwoDecimals qtdeOutros;  // "Qtde Outros:"
    TwoDecimals qtdeM2;      // "Qtde M2"
    TwoDecimals valorTotal;  // "Valor Total"
};

// The user's lines as the grid shows them: all in the order written, only
// those with PEDIDO ("Sintético"), or by PEDIDO then DESCRI (product totals).
enum class LineView { Written, Synthetic, ByProduct };
QString linesSql(LineView view);

// How far a long run is: `done` of `total` steps (the form's progress bar).
using Progress = std::function<void(int done, int total)>;

}  // namespace operations::production
