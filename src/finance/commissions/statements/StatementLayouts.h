// The printed statements: "Extrato de Vendedor" (TF_Relextraven1) and
// "Extrato de Arquiteto" (TF_Relexarq1), one layout with the twins'
// differences (architect's bank and contact lines, the order's "%" column,
// the note at the foot; the seller's debit total), and the "Relação de RT a
// Pagar" (TF_RelRTpg), one line per architect on landscape paper.
#pragma once

#include "finance/commissions/statements/CommissionStatement.h"
#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace finance::commissions::statements {

struct StatementPrint {
    QString companyName;  // EMPRESA.NOME
    PayeeInfo payee;
    bool showIndex = true;                // architects: unless "Não Imprimir Indice"
    QString note;                         // architects: the note of Memo1
    std::optional<int> preprintedHeader;  // pre-printed paper: the blank header's height
};

class StatementLayout : public kit::report::Report {
protected:
    StatementLayout(const Statement& st, const StatementPrint& p);

private:
    void lineBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    bool architect_ = false;
    bool showIndex_ = false;
    kit::report::Label *date_, *pedido_, *cliente_, *credit_, *debit_, *saldo_, *indice_, *caption_;
    QVector<kit::report::Label*> heads_;
};

class TF_Relextraven1 : public StatementLayout {
public:
    TF_Relextraven1(const Statement& st, const StatementPrint& p) : StatementLayout(st, p) {}
};

class TF_Relexarq1 : public StatementLayout {
public:
    TF_Relexarq1(const Statement& st, const StatementPrint& p) : StatementLayout(st, p) {}
};

class TF_RelRTpg : public kit::report::Report {
public:
    TF_RelRTpg(const QVector<RtBalance>& list, const QDate& to, const QString& companyName,
               std::optional<int> preprintedHeader = std::nullopt);

private:
    kit::report::VariantRows rows_;
};

}  // namespace finance::commissions::statements
