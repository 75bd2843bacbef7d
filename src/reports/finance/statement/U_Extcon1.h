// "Extrato de Conta Corrente": the movements of the period with the running
// balance and the totals; with "Considerar Ch. Pré" the open own post-dated
// cheques; with "Caixa Geral" the account lines and the summary of
// receivables, payables and sales.
#pragma once

#include "reports/finance/statement/AccountStatement.h"
#include "reports/finance/statement/MovementRows.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace reports::statement {

struct ExtconPrint {
    QString company;   // EMPRESA.NOME
    QString fromText;  // the days as typed
    QString toText;
    QString contaText;  // the account box's text (single account)
    bool caixaGeral = true;
    bool chequesPre = false;              // "Considerar Ch. Pré"
    bool saldoNaData = false;             // CONTROLE position 28: the account lines' debits and credits
    std::optional<int> preprintedHeader;  // pre-printed paper: the blank header's height
};

// The page title of the statement.
QString extconTitle(const ExtconPrint& p);

class TF_Extcon1 : public kit::report::Report {
public:
    TF_Extcon1(const StatementData& data, const ExtconPrint& p);

private:
    // Its own copy: the layout outlives the caller's figures when it is kept
    // for a preview or built from a temporary.
    const StatementData data_;
    kit::report::VariantRows master_;  // one row: the sections print under it
    MovementRows moves_;
    kit::report::VariantRows cheques_;
    kit::report::VariantRows accounts_;
};

}  // namespace reports::statement
