// "Relação de Extras": the extra of an order is what its executed service
// order came to beyond what was sold (EXTRA.VLR_DIFERE below 0, one row per
// order kept by the service-order editor). The shop either charges it to the
// client, as a receivable of its own ("Lançar no Financeiro"), or waives it
// ("Lançar Abono"); rows are (de)activated by hand.
//
// Every change writes the EXTRA row only as the window read it: a row another
// seat posted, waived or (de)activated meanwhile refuses the action with the
// kit's row-changed message, so one extra is never charged twice.
#pragma once

#include "finance/ledger/OneAction.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace kit::db {
class Database;
class DataSet;
}  // namespace kit::db

namespace finance::extras {

using kit::text::Money;

inline const QString kSemRegistro = QStringLiteral("Não existe registro selecionado para este evento");
inline const QString kFormaObrigatoria = QStringLiteral("A Forma de Pagamento é Obrigatória");
inline const QString kValorZero = QStringLiteral("Valor do Lançamento Não Pode Ser 0.00");
inline const QString kDataLancamento = QStringLiteral("Data do Lançamento Inválida");
inline const QString kDataVencimento = QStringLiteral("Data do Vencimento Inválida");
inline const QString kPedidoObrigatorio = QStringLiteral("É Obrigatório o Numero do Pedido");
inline const QString kClienteObrigatorio = QStringLiteral("É Obrigatório o Código do Cliente");
inline const QString kNomeObrigatorio = QStringLiteral("É Obrigatório o Nome do Cliente");
inline const QString kSemAbono = QStringLiteral("Não possui valor para Abono");
inline const QString kNaoDesativa = QStringLiteral("Não Possui Valor para Ser Desativado");
inline const QString kConfirmaDesativacao = QStringLiteral("Confirma a Desativasão Deste Lançamento?");
inline const QString kConfirmaReativacao = QStringLiteral("Confirma a Reativação Deste Lançamento?");
inline const QString kSemDados = QStringLiteral("Não possui dados a serem impressos");
inline const QString kDefinitivo = QStringLiteral("Definitivo");
inline const QString kProvisorio = QStringLiteral("Provisório");
// The receivable an extra becomes: instalment 38 of kind "2".
inline constexpr int kExtraSequ = 38;

enum class StatusChoice { Todos, Definitivos, Provisorios };

struct ExtraFilter {
    QDate from, to;
    StatusChoice status = StatusChoice::Todos;
    // "Extras", "Abono", "Desativados"; applied only when `boxes` is set
    // (the list read again after a change leaves them out).
    bool extras = true, abono = true, desativados = true;
    bool boxes = true;
    bool byOrder = false;  // "Pedido", else "Data"
};

// The list's statement, the period bound as :d1 and :d2.
QString extrasSql(const ExtraFilter& f);
// Before any "Calcular" the list holds every row.
inline const QString kAllExtrasSql = QStringLiteral("Select * from EXTRA Order By DATA");

// A row as the window read it.
struct ExtraRow {
    int codigo = 0;
    int pedido = 0;
    QVariant difere, extra, abono, ativo;  // as stored (nulls kept)
    bool deactivated() const { return ativo.toString() == QStringLiteral("D"); }
};
// The current row of the list.
ExtraRow currentRow(const kit::db::DataSet& list);

// "Valor" proposed for a posting: what was executed beyond the order less
// what was already posted (the waiver not subtracted); 0 when nothing was
// executed beyond it.
Money postingPrefill(const ExtraRow& r);
// "Abono" proposed: the same less what was already waived; 0 or less means
// nothing is left to waive.
Money waiverLeft(const ExtraRow& r);

// The posting panel as typed.
struct PostingBoxes {
    QVariant fpgto;  // the chosen payment form's CODIGO, null when none
    Money value;
    QString data, vencimento;  // "dd/mm/yyyy" (the empty mask when empty)
    QString pedido, codCliente, cliente;
};
// The same, converted.
struct ExtraPosting {
    QString fpgto;
    Money value;
    QDate dtlan, dtven;
    int order = 0, client = 0;
    QString clientName;
};
// The first refusal of "Confirma" in the shop's order, then the conversions
// (a text that is no date or no whole number); empty when `out` was filled.
QString postingRefusal(const PostingBoxes& b, ExtraPosting& out);

// "Confirma" of the posting panel: the receivable and the row's VLR_EXTRA
// (raised, the row deactivated) together, or nothing.
ledger::ActionEnd postExtra(kit::db::Database& db, const ExtraRow& asRead, const ExtraPosting& p);
// "Confirma" of the waiver panel: VLR_ABONO raised, the row "Definitivo".
ledger::ActionEnd waive(kit::db::Database& db, const ExtraRow& asRead, const Money& amount);
// A double click: deactivates an active row, reactivates a deactivated one.
ledger::ActionEnd toggleActive(kit::db::Database& db, const ExtraRow& asRead);

}  // namespace finance::extras
