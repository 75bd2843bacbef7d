/*
 * Keeps one document's MAT_CLI rows in a data set the caller owns, so the list on screen and these
 * methods share one current row. open fills the list; save and removeCurrent then change a row and
 * commit at once, with commitRetaining. current, currentKey and isEmpty treat a closed set as an
 * empty list, so they may be called before open.
 */
#include "printing/dispatch/ClientMaterials.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace printing {

namespace {

// Blanks around the number are accepted: " 12 " gives 12, while "", "12a" or a value too large for
// int gives nullopt.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

ClientMaterials::ClientMaterials(kit::db::DataSet& matCli) : ds_(matCli)
{
    ds_.setUpdateTable(QStringLiteral("MAT_CLI"), {QStringLiteral("CODIGO")});
    // A new row draws its key from the generator at post, unless one is already set. An edited row
    // keeps its CODIGO, by which save finds it again.
    ds_.beforePost = [](kit::db::DataSet& d) {
        if (d.state() == kit::db::DataSet::State::Insert && d.value(QStringLiteral("CODIGO")).isNull())
            d.setValue(QStringLiteral("CODIGO"), QVariant::fromValue<qint64>(kit::db::nextValue(
                                                     d.transaction(), QStringLiteral("GEN_MAT_CLI_ID"))));
    };
}

void ClientMaterials::open(const QString& documentNumber)
{
    ds_.close();
    ds_.setSql(QStringLiteral("select * from MAT_CLI where PEDIDO = :pedido order by AMBIENTE, CODIGO"));
    // A document still without a number has no materials yet.
    const std::optional<int> pedido = wholeNumber(documentNumber);
    // Without a number the parameter is null; PEDIDO = null matches no row in SQL, so the list
    // opens empty.
    ds_.bind(QStringLiteral("pedido"), pedido ? QVariant(*pedido) : QVariant());
    ds_.open();
}

std::optional<QString> ClientMaterials::save(Mode mode, const ClientMaterialEntry& e, const QVariant& key)
{
    const std::optional<int> pedido = wholeNumber(e.pedido);
    const std::optional<int> codcli = wholeNumber(e.codcli);
    // Tested before the data set is touched, so a refusal leaves no row half-edited.
    if (!pedido || !codcli)
        return kMaterialNumerosInvalidos;
    // The row altered is the one the alteration began on (or was clicked
    // to), wherever the list stands now.
    if (mode == Mode::Alter && !key.isNull() && !ds_.locate(QStringLiteral("CODIGO"), key))
        return kMaterialNaoEncontrado;
    // An alteration with a null key skipped the search above: it edits the current row, or appends
    // one when the list is empty.
    if (mode == Mode::New || ds_.isEmpty())
        ds_.append();
    else
        ds_.edit();
    // An invalid date is stored as null, a valid one at midnight.
    ds_.setValue(QStringLiteral("DATA"), e.data.isValid() ? QVariant(QDateTime(e.data, QTime())) : QVariant());
    ds_.setValue(QStringLiteral("PEDIDO"), *pedido);
    ds_.setValue(QStringLiteral("CODCLI"), *codcli);
    ds_.setValue(QStringLiteral("NOMCLI"), e.nomcli);
    ds_.setValue(QStringLiteral("AMBIENTE"), e.ambiente);
    ds_.setValue(QStringLiteral("DESCRICAO"), e.descricao);
    try {
        ds_.post();
        ds_.transaction().commitRetaining();
    } catch (...) {
        // nothing stays half-entered: the list shows what is stored
        if (ds_.isEditing())
            ds_.cancel();
        // Passed on so that the caller does not take the save as done and end its edit.
        throw;
    }
    return std::nullopt;
}

void ClientMaterials::removeCurrent()
{
    if (!ds_.isActive() || ds_.isEmpty())
        return;
    ds_.remove();
    ds_.transaction().commitRetaining();
}

ClientMaterialEntry ClientMaterials::current() const
{
    if (!ds_.isActive() || ds_.isEmpty())
        return {};
    const auto text = [this](const char* c) { return ds_.field(QString::fromLatin1(c)).asString(); };
    return {ds_.field(QStringLiteral("DATA")).asDate(),
            text("PEDIDO"),
            text("CODCLI"),
            text("NOMCLI"),
            text("AMBIENTE"),
            text("DESCRICAO")};
}

QVariant ClientMaterials::currentKey() const
{
    if (!ds_.isActive() || ds_.isEmpty())
        return {};
    return ds_.value(QStringLiteral("CODIGO"));
}

bool ClientMaterials::isEmpty() const
{
    return !ds_.isActive() || ds_.isEmpty();
}

}  // namespace printing
