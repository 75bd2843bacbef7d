// The older supplier register's work on top of the register pattern, without
// its window (TF_Fornecedores drives one; tests drive one directly): the
// guard against deleting a supplier with payables (before the rights test),
// the tax-number requirement of the save, the exits of the type and tax-number
// boxes, and the audit lines (ARQLOG) of every save and delete once the change
// is committed.
#pragma once

#include "registers/pattern/RegisterPattern.h"
#include "registers/suppliers/SupplierRules.h"

#include <QVariant>

namespace registers {

class SupplierRegister {
public:
    // Installs the supplier rules on `core` (which must outlive this object).
    explicit SupplierRegister(RegisterCore& core);

    RegisterCore& core() { return core_; }
    kit::db::DataSet& query() { return core_.query(); }

    bool incluir();  // right 7; the date box gets today's date
    bool alterar();  // right 13
    bool excluir();  // payables guard, right 19, "Confirma a exclusão?", audit + delete
    bool gravar();   // "É obrigatório informar o CNPJ", "Confirma a gravação?", post + audit
    bool cancelar();
    // Before the search dialog opens: right 25 (false: refused, shown).
    bool mayPesquisar();

    // The type box: "Codificação Errada..." for anything but 1 and 2.
    bool leaveTypeBox();
    // The tax-number box while not altering: the duplicate warning (the
    // number compared in its masked form, so raw digits are warned too), then
    // the normalisation and the check digits. False: the focus goes back.
    bool leaveTaxBox();
    // "CPF" / "CNPJ" and the placeholder of the box, by the row's type.
    QString taxLabel() const;
    QString taxPlaceholder() const;

private:
    void audit(const QString& actionLine);
    qint64 currentCode() const;

    RegisterCore& core_;
    QString pendingAudit_;
};

}  // namespace registers
