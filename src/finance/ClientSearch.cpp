/*
 * Builds the client search, runs it and hands back the chosen row, either whole or already put
 * into a form's code box and name label. pickClientInto goes through pickClient, which runs what
 * clientSearch describes. clientByTypedCode is the way in without a dialog: it looks up a code
 * typed by hand in the caller's transaction.
 */
#include "finance/ClientSearch.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QLabel>
#include <QLineEdit>

namespace finance {

registers::SearchSpec clientSearch(const QString& formName, bool withCpf, BoxDoubleClick box)
{
    QVector<kit::db::GridColumn> columns{{QStringLiteral("CLI_NUMERO"), QStringLiteral("CODIGO"), 70},
                                         {QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 300}};
    if (withCpf)
        columns.append({QStringLiteral("CLI_CPF"), QStringLiteral("CPF/CNPJ"), 130});
    registers::SearchSpec spec = registers::simpleSearch(
        formName, QStringLiteral("Pesquisa de Clientes"), QStringLiteral("CLIENTES"), QStringLiteral("Cli_Nome"),
        QStringLiteral("CLI_NOME"), QStringLiteral("Select * from clientes Order By CLI_NOME"), columns);
    spec.keyField = QStringLiteral("CLI_NUMERO");
    spec.closeOnBoxDoubleClick = box == BoxDoubleClick::Chooses;
    return spec;
}

std::optional<QVariantMap> pickClient(const QString& formName, const registers::Context& ctx, QWidget* parent,
                                      bool withCpf, BoxDoubleClick box)
{
    // The dialog is held until the row has been read, as both the choice and its row are asked of
    // it.
    const auto dlg = registers::runSearch(clientSearch(formName, withCpf, box), ctx, parent);
    if (!dlg->hasChoice())
        return std::nullopt;
    return dlg->chosenRow();
}

bool pickClientInto(const QString& formName, const registers::Context& ctx, QLineEdit* code, QLabel* name,
                    BoxDoubleClick box)
{
    // The parent is the whole form that holds the box, not the box itself.
    const std::optional<QVariantMap> row = pickClient(formName, ctx, code->window(), false, box);
    // Without a choice the old code and name stay in place and the focus is not set.
    if (!row)
        return false;
    code->setText(row->value(QStringLiteral("CLI_NUMERO")).toString());
    name->setText(row->value(QStringLiteral("CLI_NOME")).toString());
    code->setFocus();
    return true;
}

std::optional<TypedClient> clientByTypedCode(kit::db::Transaction& tr, const QString& typed)
{
    bool ok = false;
    // Read in base 10, so "0012" looks for client 12; empty text, "12a" or a number too large for
    // an int clears ok and ends here without a query.
    const int code = typed.toInt(&ok);
    if (!ok)
        return std::nullopt;
    kit::db::Query q(tr, QStringLiteral("select CLI_NUMERO, CLI_NOME from CLIENTES where CLI_NUMERO = :c"));
    q.bind(QStringLiteral("c"), code);
    q.open();
    if (q.eof())
        return std::nullopt;
    return TypedClient{q.field(QStringLiteral("CLI_NUMERO")).asInt(), q.field(QStringLiteral("CLI_NOME")).asString()};
}

}  // namespace finance
