// The items of the document being edited: "Confirma" writes the item line
// into the user's X_MOVITEMP, "&Alterar" reopens a row for typing, "&Excluir"
// deletes one, and each keeps the document's running totals (sales total,
// grand total, seller commission, RT). Works on a SalesData (the form's, or
// one of its own in the benchmark) and the unit's shared state.
//
// Each confirmation and deletion is one transaction on the scratch rows:
// the row and nothing else, committed before the user types again.
#pragma once

#include "sales/form/ItemPricing.h"
#include "sales/form/SalesState.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace sales {

class SalesData;

// What the confirmation reads of the document and of the line's text boxes.
struct ItemHeader {
    QDate date;                // MaskEdit1
    QString document;          // Edit1: the document number, empty when not saved
    bool budget = true;        // "Orçamento" (RadioButton1) is chosen
    bool cash = false;         // "A Vista" (RadioButton3)
    bool instalments = false;  // "A Prazo" (RadioButton4)
    QString description;       // Edit3
    QString note;              // Edit6
    QString room;              // Edit15
    QString groupCode;         // Label69: the service group (ITEM_SERV)
    QString soma;              // Memo3: the summed measures
    Money freightPerArea;      // RealEdit45, left by the product picker
    Money discount;            // RealEdit13 when the item is confirmed
};

// The totals panel as the item commands keep it.
struct DocumentTotals {
    Money sales;                        // RealEdit10 "Total de Vendas:"
    Money discount;                     // RealEdit13 "Valor do Desc.:"
    double discountPercent = 0;         // RealEdit9 "Desconto (%)"
    Money installation;                 // RealEdit26 "COLOCAÇÃO:" (or the freight discount)
    Money grand;                        // RealEdit11 "Total Geral:"
    Money commission;                   // RealEdit8 "Comissão"
    bool installationDeducted = false;  // the firm whose RealEdit26 is a freight discount

    // "Total Geral:" from the others.
    void recomputeGrand();
};

// An item row loaded into the line (a grid selection).
struct SelectedItem {
    ItemLine line;
    QString description, note, room, groupCode, soma, roomText, productCode, kind;
};

inline const QString kComprimentoLarguraErrados = QStringLiteral("Comprimento e Largura com Valores Errados");
inline const QString kNecessarioProduto = QStringLiteral("É Necessario Ter Produto...");
inline const QString kInformarAmbiente = QStringLiteral("É obrigatório informar o ambiente...");
inline const QString kVendaInvalida = QStringLiteral("Valor da Venda Invalido");
inline const QString kLancamentoZero = QStringLiteral("Não Pode Ter Lançamento Com Valor 0.00");
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
// The row an alteration began on is no longer among the user's items.
inline const QString kItemAlteradoNaoExiste =
    QStringLiteral("O item em alteração não está mais no documento; a alteração não foi gravada.");
// Any write of the sales form the database refuses (the save, its items and
// rooms): these words, then why (kit::ui::writeOrTell).
inline const QString kErroGravacaoVenda = QStringLiteral("Houve erro na Gravação!");

struct ConfirmResult {
    QString refusal;              // shown; nothing written
    bool disableConfirm = false;  // the refusal also disables "Confirma"
    qint64 cod1 = 0;              // the row written
};

class ItemEntry {
public:
    explicit ItemEntry(SalesData& data, SalesState& state = U_Vendas) : data_(data), state_(state) {}

    // Why "Confirma" refuses the line (empty: it may be written).
    static QString refusal(const ItemLine& l, const ItemHeader& h, const ProductFacts& p, const PricingContext& c,
                           bool* disableConfirm = nullptr);
    // The columns "Confirma" writes for the line (new: the row is appended).
    static QVariantMap columns(const ItemLine& l, const ItemHeader& h, const ProductFacts& p, const PricingContext& c,
                               int user, int lineNumber, bool newItem);
    // The seller commission of an item as the totals count it: on the column
    // of the chosen payment kind, nothing while none is chosen.
    static Money commission(Money total, double comissao1, const ItemHeader& h);

    // "Confirma": writes the line into the user's X_MOVITEMP (appended, or,
    // while an item is altered, the row `alteredRow` (COD1) the alteration
    // began on, wherever the list stands), commits, updates the totals and
    // the running sums, and leaves tMovitemp on the row.
    ConfirmResult confirm(ItemLine l, const ItemHeader& h, const ProductFacts& p, const PricingContext& c,
                          DocumentTotals& t, const QVariant& alteredRow = {});

    // The current row of tMovitemp as the line shows it; keeps its RT value
    // as the item's previous RT. With an RT percentage the row's RT value is
    // worked back from its total; otherwise the RT box keeps `currentRt`.
    SelectedItem selected(double rtPercent, Money currentRt, const PricingContext& c);

    // The product of the current row: found in the catalogue, else the row's
    // own composition (a product that left the catalogue).
    ProductFacts currentProduct() const;

    // "&Alterar" of the current row: the product the line keeps (found in the
    // catalogue, else the row's own composition), the previous total and
    // commission kept, the document discount cleared.
    ProductFacts alter(Money lineTotal, const ItemHeader& h, DocumentTotals& t);

    // "&Excluir" of the current row (after the user confirmed): its
    // commission, RT and total leave the totals, the row is deleted and the
    // deletion committed. False when nothing was deleted.
    bool remove(Money lineRt, const ItemHeader& h, DocumentTotals& t);

    // Reopens the user's items in the grid's order.
    void reopen();

private:
    std::optional<ProductFacts> catalogueProduct(const QString& code) const;
    void commitItems();

    SalesData& data_;
    SalesState& state_;
};

}  // namespace sales
