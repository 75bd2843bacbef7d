/*
 * Fits the supplier rules onto a register core by filling its hooks, while the button methods pass
 * their work on to that core. A save goes through the tax-number check, has its audit line
 * composed inside the transaction and sends it to the log afterwards; a delete does the same
 * without the check. pendingAudit_ carries the line between the two steps. The type and tax-number
 * methods read the current row, not the widgets.
 */
#include "registers/suppliers/SupplierRegister.h"

#include "registers/clients/TaxNumberBox.h"
#include "registers/pattern/GeneratorKey.h"

#include "kit/text/Format.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include <QDate>

namespace registers {

using namespace registers::suppliers;
using kit::ui::prompts;

// The hooks capture this object and stay in the core, so the core must not append, save or delete
// once this object is gone.
SupplierRegister::SupplierRegister(RegisterCore& core) : core_(core)
{
    useKeyAboveTable(core_.query(), shell::kFornecedoresKey);
    core_.onAppend = [](kit::db::DataSet& row) { row.setValue(QStringLiteral("DTCAD"), QDate::currentDate()); };
    core_.checkBeforeSave = [this] {
        if (taxBoxEmpty(query().field(QStringLiteral("CGC")).asString())) {
            prompts().information(kCnpjRequired);
            return false;
        }
        return true;
    };
    // The audit entry is written once the change is committed (in the log's
    // own transaction), so the log never tells of a change that did not land.
    core_.withinSave = [this](kit::db::Transaction&) {
        const QString date = kit::text::formatDate(QDate::currentDate());
        const QString code = query().field(QStringLiteral("CODIGO")).asString();
        const QString name = query().field(QStringLiteral("RAZAO")).asString();
        // Mode "1" is an inclusion and "2" an alteration. Any other mode empties the line, or the
        // text of an earlier save would still be held.
        if (core_.cadastroModo == QLatin1String("1"))
            pendingAudit_ = insertedLine(date, code, name);
        else if (core_.cadastroModo == QLatin1String("2"))
            pendingAudit_ = alteredLine(date, code, name);
        else
            pendingAudit_.clear();
    };
    core_.withinDelete = [this](kit::db::Transaction&) {
        // Code and name are copied into the text now, so afterDelete needs nothing from the
        // deleted row.
        pendingAudit_ =
            deletedLine(kit::text::formatDate(QDate::currentDate()), query().field(QStringLiteral("CODIGO")).asString(),
                        query().field(QStringLiteral("RAZAO")).asString());
    };
    core_.afterSave = [this] { audit(pendingAudit_); };
    core_.afterDelete = [this] { audit(pendingAudit_); };
}

// Runs after the commit, so an entry that fails to be written cannot take the supplier's change
// back with it.
void SupplierRegister::audit(const QString& actionLine)
{
    const Context& ctx = core_.context();
    kit::ui::guarded([&] {
        shell::appendAuditEntry(ctx.database(), {ctx.userCode, ctx.userName}, shell::audit::kCadastrosFornecedores,
                                actionLine);
    });
}

qint64 SupplierRegister::currentCode() const
{
    auto& q = core_.query();
    if (!q.isActive() || q.isEmpty())
        return 0;
    return q.field(QStringLiteral("CODIGO")).asInt64();
}

bool SupplierRegister::incluir()
{
    return core_.inclui();
}

bool SupplierRegister::alterar()
{
    return core_.altera();
}

bool SupplierRegister::excluir()
{
    if (!core_.excluiUnlessUsed([this](kit::db::Transaction& tr) { return hasPayables(tr, currentCode()); },
                                kHasPayables))
        return false;
    // Reached only after a delete that went through; a refused one leaves the mode as it was.
    core_.cadastroModo.clear();
    return true;
}

bool SupplierRegister::gravar()
{
    return core_.grava();
}

bool SupplierRegister::cancelar()
{
    return core_.cancela();
}

bool SupplierRegister::mayPesquisar()
{
    if (core_.context().granted(kRightConsulta))
        return true;
    prompts().information(kRefusal);
    return false;
}

bool SupplierRegister::leaveTypeBox()
{
    // A closed list yields an empty type, which is refused like any other wrong code; spaces
    // around the digit do not matter.
    const QString t = query().isActive() ? query().field(QStringLiteral("TIPO")).asString().trimmed() : QString();
    if (t == QLatin1String("1") || t == QLatin1String("2"))
        return true;
    prompts().information(QStringLiteral("Codificação Errada..."));
    return false;
}

QString SupplierRegister::taxLabel() const
{
    auto& q = core_.query();
    // A row being typed counts even when the list is empty. Only "2" gives CNPJ: a blank or
    // unknown type falls to CPF.
    const bool firm = q.isActive() && (q.isEditing() || !q.isEmpty()) &&
                      q.field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String("2");
    return firm ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
}

QString SupplierRegister::taxPlaceholder() const
{
    return taxLabel() == QLatin1String("CNPJ") ? QStringLiteral("00.000.000/0000-00")
                                               : QStringLiteral("000.000.000-00");
}

bool SupplierRegister::leaveTaxBox()
{
    const RegisterTaxBox box{QStringLiteral("TIPO"), QStringLiteral("CGC"), kDuplicate,
                             [this](const QString& masked) { return holderOf(core_.transaction(), masked); }};
    return leaveRegisterTaxBox(query(), box, core_.cadastroModo != QLatin1String("2"));
}

}  // namespace registers
