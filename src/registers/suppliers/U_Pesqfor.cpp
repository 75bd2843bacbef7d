/*
 * Describes the supplier search as data (columns, options, SQL) and runs it for the payables form.
 * The row that comes back goes to one receiver shared by the whole module, so
 * setPayablesSupplierReceiver has to be called before the search if the choice is to arrive
 * anywhere.
 */
#include "registers/suppliers/U_Pesqfor.h"

#include "shell/CallerCodes.h"

#include <utility>

namespace registers {

namespace {

PayablesSupplierReceiver& receiver()
{
    static PayablesSupplierReceiver r;
    return r;
}

}  // namespace

SearchSpec pesqforSpec()
{
    SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqfor");
    s.title = QStringLiteral("Pesquisa de Fornecedores");
    s.columns = {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60, {}},
                 {QStringLiteral("RAZAO"), QStringLiteral("NOME"), 240, {}},
                 {QStringLiteral("FANTAZIA"), QStringLiteral("FANTASIA"), 200, {}},
                 {QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE"), 110, {}}};
    s.options = {QStringLiteral("Razão Social"), QStringLiteral("Fantasia")};
    s.listOnOption = false;
    s.listSql = [](int) { return QStringLiteral("Select * from Fornecedores Order By Razao"); };
    // Option 1 searches FANTAZIA and any other index RAZAO. Only the column name is put into the
    // text; what is sought stays the bound parameter N, which must be in capitals to match.
    s.typedSql = [](int option) {
        return QStringLiteral("SELECT * FROM FORNECEDORES WHERE UPPER(%1) LIKE :N Order By Razao")
            .arg(option == 1 ? QStringLiteral("FANTAZIA") : QStringLiteral("RAZAO"));
    };
    return s;
}

PayablesSupplierReceiver setPayablesSupplierReceiver(PayablesSupplierReceiver r)
{
    return std::exchange(receiver(), std::move(r));
}

QVariantMap openPesqforForPayables(QWidget* parent, const Context& ctx)
{
    shell::PesqforModo = QStringLiteral("2");
    auto dlg = runSearch(pesqforSpec(), ctx, parent);
    const QVariantMap row = dlg->chosenRow();
    // Calling an empty std::function throws, so without a receiver the row is only returned.
    if (!row.isEmpty() && receiver())
        receiver()(row.value(QStringLiteral("CODIGO")).toString(), row.value(QStringLiteral("RAZAO")).toString());
    return row;
}

}  // namespace registers
