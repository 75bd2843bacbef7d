// Entering payable titles ("Lançamentos de Contas a Pagar"): a bill in N
// monthly instalments, each one title of the full value typed; the change and
// the deletion of a title not yet paid; and the change of an unpaid
// instalment's value, due date, label or document in place. Each action is
// one transaction (the N instalments together); the audit lines follow the
// commit.
#pragma once

#include "finance/payables/Title.h"
#include "registers/pattern/RegisterContext.h"

#include <QList>
#include <memory>
#include <optional>

namespace finance::ledger {
class EditedRow;
}

namespace finance::payables {

inline const QString kSemPlano = QStringLiteral("É Obrigatório Informar a Conta do Plano de Contas");
inline const QString kSemFornecedor = QStringLiteral("É Obrigatório Informar o Fornecedor");
inline const QString kValorIgualZero = QStringLiteral("É necessario que o valor seje diferente de 0");
inline const QString kPlanoNaoLocalizado = QStringLiteral("Plano de contas não localizado...");
inline const QString kFornecedorNaoLocalizado = QStringLiteral("Fornecedor não localizado...");
inline const QString kBaixaNaoAltera = QStringLiteral("Consta baixa nesta conta, não pode ser alterada...");
inline const QString kBaixaNaoExclui = QStringLiteral("Consta baixa nesta conta, não pode ser excluida...");
inline const QString kSupplierSentinel = QStringLiteral("99999");

struct PayForm {
    int codigo = 0;
    QString descri;
};

// A title keeps its payment form's name cut to FORPGTO's 20 characters (the
// entry's paper), which two long names may share: the form is told by
// COD_FPGTO, stored whole beside it; the name kept tells it only for a
// title stored without a code.
inline constexpr int kPayFormKeptWidth = 20;
QString payFormKept(const QString& descri);

// What the entry window holds at "&Grava".
struct TitleEntry {
    QString plcon;
    QString codfor;
    std::optional<int> pedido;  // nothing: the column stays as it was
    QDate dtlan;                // "DATA"
    QDate competencia;          // "COMPETÊNCIA"
    QDate vencimento;           // the first instalment's due date
    QString vencimentoTyped;    // as typed, for the message of a text that is no date
    QString classificacao = QStringLiteral("NORMAL");
    QString numd;
    std::optional<PayForm> payForm;
    // In a change: the list showed the title's form when the change began.
    // With none chosen now, the user emptied it.
    bool payFormWasShown = false;
    Money valor;  // of each instalment
    QString hist1;
    QString comentarios;
    int parcelas = 1;
};

// Whether the first instalment falls on the date typed (the newer entry) or
// goes through the month rule as the later ones do (the older entry, where
// 29/02/2024 typed gives 28/02/2024).
enum class FirstDue { AsTyped, ByMonthRule };

// The due dates of `count` instalments: the first on the date typed, each
// later one on the same day of the following months, lowered to the month's
// last day where it has none (28 in February, leap years too).
QList<QDate> instalmentDueDates(const QDate& first, int count, FirstDue rule = FirstDue::AsTyped);

// The columns "Alterar Itens Lançados" lets the user change in place.
enum class ItemColumn { Debit, Pred, Parc, Numd };

class PayablesEntry {
public:
    explicit PayablesEntry(registers::Context ctx);

    // The first refusal of the typed values, or empty.
    static QString missing(const TitleEntry& e);

    // "&Grava" of an inclusion: the checks, "Confirma a gravação?", the
    // instalments. The keys written, in instalment order, in `written`.
    Outcome include(const TitleEntry& e, QList<int>* written = nullptr);
    // "&Alterar": the title as the change begins on it, or nothing when it
    // is paid or gone (the refusal shown). The boxes show it.
    std::unique_ptr<ledger::EditedRow> beginAlter(int codigo);
    // "&Grava" of a change of that title (still unpaid): only the boxes
    // changed are written, over the title as read (see EditedRow).
    Outcome alter(ledger::EditedRow& title, const TitleEntry& e);
    // "&Excluir": refuses a paid title or one gone, asks, deletes.
    Outcome remove(int codigo);
    // Whether the title is still stored (another seat may have deleted it).
    bool titleStands(int codigo);

    // One change typed into the grid of unpaid items, committed at once;
    // false (message shown) when the title was paid meanwhile or the write
    // failed.
    bool changeItem(int codigo, ItemColumn column, const QVariant& value);

private:
    void audit(const QString& action);

    registers::Context ctx_;
};

}  // namespace finance::payables
