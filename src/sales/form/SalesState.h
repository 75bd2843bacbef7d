// What the sales form, its save and the forms around it (pickers, item tools,
// consultation, prints) share while the program runs: the edit mode of the
// document, the item being typed, the running commission and RT, and the
// marks each command leaves for the next one. One object for the whole
// program (`U_Vendas`), alive before and after the form; the form resets the
// parts its commands reset.
//
//   if (sales::U_Vendas.VendaModo == "1") ...      // a new document
//   sales::U_Vendas.AcompanhamentoOrigem = "2";    // follow-up from the consultation
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <optional>

namespace sales {

struct SalesState {
    // "1" new document, "2" altering a loaded budget, "3" redoing the payment
    // plan of a loaded order; empty: no edit in progress.
    QString VendaModo;
    // "1": the next save generates a production order from the loaded order.
    QString GeraDocModo;
    // "3" altering an existing item, "2" an item with a negative value, empty:
    // a new item.
    QString ItemModo;
    // The last line number given to a confirmed item (X_MOVITEMP.I_VENDAS).
    int ItemContador = 0;
    // "1" while an item line is open for typing.
    QString ItemEmEdicao;
    // Running seller commission and architect RT of the items.
    kit::text::Money ComissaoAcumulada;
    kit::text::Money RTAcumulada;
    // "1" while a document derived from the loaded one is being created.
    QString OrcamentoDerivado;
    // Number of the loaded document a derivation started from (empty: "0").
    QString NumeroOrigem;
    // "1": the save reprices every item from the current catalogue.
    QString ValoresAtualizados;
    // Summary kind "1" … "5" for the summary layout.
    QString ResumoModo;
    // "1": the measurement sheet prints with blank boxes.
    QString PlanilhaMedicaoModo;
    // "1" follow-up opened from the sales form, "2" from the consultation.
    QString AcompanhamentoOrigem;
    // "1" from the save's preparation until its totals are done: selecting an
    // item then leaves its RT value alone.
    QString GravandoModo;
    // "1" while the payment plan of a stored order is redone.
    QString PedidoAlteradoModo;
    // The item being altered as it was before: total, commission and RT.
    kit::text::Money ValorItemAnterior;
    kit::text::Money ComissaoItemAnterior;
    kit::text::Money RTItemAnterior;
    // Sum of the generated instalments of the plan.
    kit::text::Money TotalParcelas;
    // "Total Geral:" as the plan was generated from it (none: no plan
    // generated on this document); the save checks it against the items.
    std::optional<kit::text::Money> BaseParcelas;
    // The open down payment of the order whose plan is redone: kept out of
    // "Entrada:", so the new plan splits the whole open balance, and handed to
    // the order's print as its entry. Zero once a document is loaded or saved.
    kit::text::Money ValorEntrada;
    // The majoration index set or undone by "Majorar Orçamento" on the
    // document being altered, waiting for the save to write it into
    // MOVIMENTO.IND_MJ (none: the header's own).
    std::optional<double> IndiceMajoracao;
    // The stored document the form holds, as it was read (its number and
    // its version, see storedDocumentVersion): an alteration is saved over it
    // only while no other seat has changed it since. Its architect as read
    // too: a plan redone on the order is refused when another seat has given
    // it another one, whatever the architect box shows.
    struct StoredVersion {
        int document = 0;
        QString version;
        QString architect;
    };
    StoredVersion VersaoCarregada;

    // What a new document starts from ("Novo"): the edit marks of the
    // previous one cleared, the running sums at zero.
    void startNewDocument();
    // What showing the form sets.
    void formShown();
};

inline SalesState U_Vendas;

}  // namespace sales
