/*
 * Adds the client rules to a RegisterCore by installing callbacks on it; the button methods then
 * mostly call the core, which runs those callbacks at the right moment. Four values live outside
 * the row: loadBoxes reads them from the current client, and checkAndFill writes them back once
 * the save checks have passed. The core's cadastroModo steers the work, "1" for a new client and
 * "2" for an altered one. The box exits and address helpers change the row being edited and save
 * nothing themselves.
 */
#include "registers/clients/ClientRegister.h"

#include "registers/clients/TaxNumberBox.h"
#include "registers/pattern/GeneratorKey.h"
#include "registers/pattern/History.h"

#include "kit/ui/Prompts.h"
#include "shell/CallerCodes.h"

namespace registers {

using namespace registers::clients;
using kit::ui::prompts;

RegisterSpec ClientRegister::spec()
{
    RegisterSpec s;
    s.table = QStringLiteral("CLIENTES");
    s.listSql = QStringLiteral("select * from CLIENTES");
    s.keyFields = {QStringLiteral("CLI_NUMERO")};
    s.rights = {kRightInclui, kRightAltera, kRightExclui};
    s.listOpenAtStart = true;
    s.closeListAfterCancel = true;
    return s;
}

ClientRegister::ClientRegister(RegisterCore& core) : core_(core)
{
    useKeyAboveTable(core_.query(), shell::kClientesKey);
    core_.checkBeforeSave = [this] { return checkAndFill(); };
    // The history row goes through the save's own transaction, so it is kept or undone together
    // with the client. A mode other than "1" or "2" writes none.
    core_.withinSave = [this](kit::db::Transaction& tr) {
        const QString number = query().field(QStringLiteral("CLI_NUMERO")).asString();
        const QString name = query().field(QStringLiteral("CLI_NOME")).asString();
        if (core_.cadastroModo == QLatin1String("1"))
            writeHistory(tr, insertedText(number, name));
        else if (core_.cadastroModo == QLatin1String("2"))
            writeHistory(tr, alteredText(number, name));
    };
    // The boxes beside the row follow it as the pattern says: blank for a
    // new client, the current client's otherwise.
    core_.declareUnbound({.blank =
                              [this] {
                                  dateBox = {};
                                  sellerBox.clear();
                                  specialBox = false;
                                  historyMemo.clear();
                              },
                          .show = [this] { loadBoxes(); }});
    core_.withinDelete = [this](kit::db::Transaction& tr) {
        writeHistory(tr, deletedText(query().field(QStringLiteral("CLI_NUMERO")).asString(),
                                     query().field(QStringLiteral("CLI_NOME")).asString()));
    };
}

void ClientRegister::writeHistory(kit::db::Transaction& tr, const QString& text)
{
    // The namespace must be spelled out: unqualified, the name would find this member and hide the
    // free function.
    registers::writeHistory(tr, core_.context(), kPlace, text);
}

qint64 ClientRegister::currentNumber() const
{
    auto& q = core_.query();
    if (!q.isActive() || q.isEmpty())
        return 0;
    return q.field(QStringLiteral("CLI_NUMERO")).asInt64();
}

std::optional<TypeLook> ClientRegister::look() const
{
    auto& q = core_.query();
    // An empty list still counts while a row is being edited, so the first client ever typed gets
    // its look too.
    if (!q.isActive() || (q.isEmpty() && !q.isEditing()))
        return std::nullopt;
    return typeLook(q.field(QStringLiteral("CLI_TIPO")).asString());
}

bool ClientRegister::incluir()
{
    if (!core_.inclui())
        return false;
    // Must come after inclui, which blanks the unbound boxes for the new row and would wipe a date
    // set earlier.
    dateBox = QDate::currentDate();
    return true;
}

bool ClientRegister::alterar()
{
    return core_.altera();
}

bool ClientRegister::excluir()
{
    return core_.excluiUnlessUsed([this](kit::db::Transaction& tr) { return hasMovement(tr, currentNumber()); },
                                  kHasMovement);
}

bool ClientRegister::checkAndFill()
{
    auto& q = query();
    if (const QString refusal = saveRefusal(q); !refusal.isEmpty()) {
        prompts().information(refusal);
        return false;
    }
    // An alteration leaves the stored registration date alone, whatever dateBox holds.
    if (core_.cadastroModo == QLatin1String("1"))
        q.setValue(QStringLiteral("CLI_DATA_CADASTRO"), dateBox);
    q.setValue(QStringLiteral("CLI_VENDEDOR"), sellerBox);
    // Unticked is stored as null, not as an empty text; loadBoxes takes exactly "X" as ticked.
    q.setValue(QStringLiteral("T_ESP"), specialBox ? QVariant(QStringLiteral("X")) : QVariant());
    q.setValue(QStringLiteral("CLI_HIST"), historyMemo);
    return true;
}

bool ClientRegister::gravar()
{
    return core_.grava();
}

bool ClientRegister::cancelar()
{
    return core_.cancela();
}

bool ClientRegister::mayPesquisar()
{
    // Shared shell state, set before the right is tested, so it stays "2" after a refusal as well.
    shell::PesqfunModo = QStringLiteral("2");
    if (core_.context().granted(kRightConsulta))
        return true;
    prompts().information(kRefusal);
    return false;
}

void ClientRegister::pesquisado(const QVariant& key)
{
    core_.searched(key);
}

void ClientRegister::loadBoxes()
{
    auto& q = query();
    // With no row the boxes are cleared, so that the previous client's seller and notes do not
    // linger and reach another row through checkAndFill.
    if (!q.isActive() || q.isEmpty()) {
        dateBox = {};
        sellerBox.clear();
        specialBox = false;
        historyMemo.clear();
        return;
    }
    dateBox = q.field(QStringLiteral("CLI_DATA_CADASTRO")).asDate();
    sellerBox = q.field(QStringLiteral("CLI_VENDEDOR")).asString();
    specialBox = q.field(QStringLiteral("T_ESP")).asString() == QLatin1String("X");
    historyMemo = q.field(QStringLiteral("CLI_HIST")).asString();
}

bool ClientRegister::leaveTypeBox()
{
    if (look())
        return true;
    prompts().information(kWrongType);
    return false;
}

bool ClientRegister::leaveTaxBox()
{
    const RegisterTaxBox box{QStringLiteral("CLI_TIPO"), QStringLiteral("CLI_CPF"), kDuplicate,
                             [this](const QString& masked) { return holderOf(core_.transaction(), masked); }};
    // holderOf leaves no client out, so for one being altered it would find that client's own
    // number; the last argument is therefore false in mode "2" and true otherwise.
    return leaveRegisterTaxBox(query(), box, core_.cadastroModo != QLatin1String("2"));
}

bool ClientRegister::setSpecial(bool on)
{
    // Only ticking needs the right; unticking always goes through. A false result therefore means
    // just that the box is off, not that the user was refused.
    if (on && !core_.context().granted(kRightSpecial) && !core_.context().master) {
        prompts().information(kSpecialRefused);
        specialBox = false;
        return false;
    }
    specialBox = on;
    return specialBox;
}

bool ClientRegister::lookUpCep(AddressOf which)
{
    auto& q = query();
    if (!q.isEditing())
        return false;
    const QString cep =
        q.field(which == AddressOf::Client ? QStringLiteral("CLI_CEP") : QStringLiteral("CLI_CEP_COB")).asString();
    shell::TResultCEP found;
    const auto outcome = consultaCep(cep, found);
    // No outcome means the CEP was badly typed and the user has been told; in both cases the
    // address stays as it was. For Billing, CLI_CEP_COB is read and the billing columns are
    // filled.
    if (!outcome || *outcome == shell::LookupOutcome::Failed)
        return false;
    shell::copyCep(q, found, cepColumns(which));
    return true;
}

void ClientRegister::chooseMunicipality(const QString& name, const QString& uf, const QString& id)
{
    auto& q = query();
    // Outside an edit the choice is dropped without a message.
    if (!q.isEditing())
        return;
    q.setValue(QStringLiteral("CLI_CIDADE"), name);
    q.setValue(QStringLiteral("CLI_UF"), uf);
    q.setValue(QStringLiteral("CLI_CODMUN"), id);
}

}  // namespace registers
