// The statement's movements as a report's rows, read by index straight from
// the rule's lines (a year of "Caixa Geral" is a hundred thousand of them).
// An amount of 0 reads as nothing, so credit and debit print only when set.
#pragma once

#include "reports/finance/statement/AccountStatement.h"

#include "kit/report/RowSource.h"

#include <functional>

namespace reports::statement {

class MovementRows : public kit::report::RowSource {
public:
    MovementRows() = default;
    explicit MovementRows(const QVector<Movement>* rows) : rows_(rows) {}
    // A sub-detail takes its rows afresh each time its master row prints.
    std::function<const QVector<Movement>*()> pick;

    void reset() override;
    int rowCount() const override { return rows_ ? int(rows_->size()) : 0; }
    void moveTo(int row) override { cur_ = row; }
    int currentRow() const override { return cur_; }
    // DTLAN, HISTORICO, CREDI, DEBIT, SALDO, CONTA, PLCON, PLCON_NOME, NUMD,
    // N_CHEQUE, PARC.
    QVariant value(int row, const QString& field) const override;
    using RowSource::value;

private:
    const QVector<Movement>* rows_ = nullptr;
    int cur_ = 0;
};

}  // namespace reports::statement
