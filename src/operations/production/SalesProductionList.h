// The production list of sold items ("Relatório para Análise de
// Produção/Pedido"): the items of the orders of a period, or of one order,
// sent or not sent to production, per order with kind subtotals, as sent and
// not-sent values, as the partial balance of orders half sent, or totalled
// per product. The lines go to the user's X_PRODUCAO rows in one
// transaction.
#pragma once

#include "operations/production/ProductionLines.h"

#include <QDate>

namespace kit::db {
class Database;
}

namespace operations::production {

struct SalesListOptions {
    QDate from, to;
    // Kind boxes: "Todos", "Materia Prima", "Produto Revenda", "Serviços",
    // "Mão de Obra (Instalação)".
    bool todos = true, materia = false, revenda = false, servicos = false, maoDeObra = false;
    enum class Radio { NotSent, Sent, All, Partial } radio = Radio::NotSent;
    bool sentSplit = false;     // "Não Enviados/Enviados"
    bool onlyPending = false;   // "Somente Pendentes"
    bool perProduct = false;    // "Totalizado por Produto ..."
    std::optional<int> pedido;  // "Por Pedido", already read as a number
};

// The kind condition of the boxes and the title words of the print; nullopt
// when the combination is not one the list knows.
struct KindChoice {
    QString condition;  // SQL on TIPO_ITEM ("" for every kind)
    QString titleWords;
};
std::optional<KindChoice> kindChoice(const SalesListOptions& o);

// "Por Pedido": the typed number, or nullopt after telling that it is none
// (an empty box too).
std::optional<int> orderNumberTyped(const QString& text);

class SalesProductionList {
public:
    SalesProductionList(kit::db::Database& db, int user);

    // "Processar". False when it stopped with a message (unsupported boxes,
    // nothing selected, a failed write); the totals then stay 0.
    bool process(const SalesListOptions& o);
    // One step per selected item.
    void setProgress(Progress p) { progress_ = std::move(p); }

    const ListTotals& totals() const { return totals_; }
    // The view the grid shows after the run ("Sintético" follows the
    // sent/not-sent box).
    LineView view() const { return view_; }

private:
    kit::db::Database& db_;
    int user_;
    ListTotals totals_;
    LineView view_ = LineView::Written;
    Progress progress_;
};

}  // namespace operations::production
