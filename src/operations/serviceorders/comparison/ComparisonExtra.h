// The comparison's outcome kept as the order's extra (EXTRA, one row per
// order): "Salvar Resultado" shows the order's extra and its receivables
// total, "Salvar" writes the ordered and executed values with their
// difference, "Provisório" or "Definitivo". A definitive extra closes the
// order's service orders for alteration. The extras list later posts the
// difference to receivables (VLR_EXTRA) or waives it (VLR_ABONO); saving the
// comparison again keeps what it posted and waived.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

inline const QString kExtraProvisorio = QStringLiteral("Provisório");
inline const QString kExtraDefinitivo = QStringLiteral("Definitivo");

struct ExtraRow {
    int codigo = 0;
    int pedido = 0;
    QString descri, status;
    QDate data;
    kit::text::Money pedidoValue, execucao, diferenca, financ, extra, abono;
};

struct ExtraSave {
    int pedido = 0;
    QString descri;             // the client's name
    kit::text::Money ordered;   // RealEdit18
    kit::text::Money executed;  // RealEdit19
    kit::text::Money financ;    // RealEdit21: the order's receivables
    bool definitive = false;    // "Definitivo" chosen (or neither choice, after the installation preparation)
    QDate today;
};

class ComparisonExtra {
public:
    explicit ComparisonExtra(kit::db::Database& db) : db_(db) {}

    // The order's extra (the first when there are several); none yet: nullopt.
    std::optional<ExtraRow> find(int pedido);
    // The sum of the order's receivable instalments ("FINANCEIRO").
    kit::text::Money financed(int pedido);
    // "Salvar": the order's extra rewritten, or a new one; one transaction.
    void save(const ExtraSave& s);

private:
    kit::db::Database& db_;
};

}  // namespace operations::serviceorders
