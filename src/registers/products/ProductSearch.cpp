/*
 * Keeps one list of PRODUTOS rows inside one transaction and replaces it whenever the kind, the
 * out-of-use switch or the search text changes. open() has to come first, because it loads the
 * column list that every later SELECT is built from. Taking an item out of use, bringing it back
 * and rounding all edit the list's current row and pass through postAndCommit(), which commits
 * each row on its own and keeps the list open. close() then has only unposted or uncommitted work
 * left to drop.
 */
#include "registers/products/ProductSearch.h"

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductColumns.h"

#include "kit/db/Error.h"
#include "kit/text/Format.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace registers {

using kit::ui::prompts;

ProductSearch::ProductSearch(const Context& ctx, QObject* parent) : QObject(parent), ctx_(ctx)
{
    // The list is built on this transaction, so the transaction is created first; the class
    // declares it first too, so it outlives the list on destruction.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    list_ = std::make_unique<kit::db::DataSet>(*tr_);
    list_->setUpdateTable(QStringLiteral("PRODUTOS"), {QStringLiteral("CODIGO")});
}

ProductSearch::~ProductSearch() = default;

// The column name comes from the fixed switch, and the typed text is passed as :N. For
// SearchBy::Marca with kind None and not inactive the result is "WHERE UPPER(MARCA) LIKE :N".
QString ProductSearch::searchCondition(SearchBy by, bool inactive, ProductKind kind)
{
    QString column;
    switch (by) {
    case SearchBy::Codigo: column = QStringLiteral("CODIGO"); break;
    case SearchBy::Fabricante: column = QStringLiteral("C_FABRICANTE"); break;
    case SearchBy::Marca: column = QStringLiteral("MARCA"); break;
    case SearchBy::Descricao: column = QStringLiteral("DESCRICAO"); break;
    }
    // The code is searched as text, so "12" finds 12, 112, 120 ...
    QString where = QStringLiteral("WHERE UPPER(%1) LIKE :N").arg(column);
    // :L is written here in exactly the cases where search() binds it; change the two together.
    if (inactive || kind != ProductKind::None)
        where += QStringLiteral(" AND LINHA = :L");
    return where;
}

void ProductSearch::open(ProductKind registerKind)
{
    columns_ = productColumnsWithoutPicture(*tr_);
    kind_ = registerKind;
    listKind();
}

void ProductSearch::close()
{
    // An open edit is cancelled before the list closes, and the list closes before its transaction
    // ends.
    if (list_->isEditing())
        list_->cancel();
    list_->close();
    if (tr_->isActive())
        tr_->rollback();
}

bool ProductSearch::canDeactivate() const
{
    return ctx_.master || ctx_.granted(kProdutoDesativa);
}

bool ProductSearch::canRound() const
{
    return ctx_.master;
}

// Parameters belong to the SQL text, so they are bound after setSql() and before open(). The
// cursor ends on the first row.
void ProductSearch::run(const QString& sql, const QVariantMap& params)
{
    list_->close();
    list_->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        list_->bind(it.key(), it.value());
    list_->open();
    list_->first();
}

void ProductSearch::listKind()
{
    // The out-of-use switch wins over the kind. When the chosen kind has no LINHA text, no filter
    // is applied and the whole table is listed, items out of use included.
    const QString linha = inactive_ ? linhaOf(ProductKind::Inativo) : linhaOf(kind_);
    if (linha.isEmpty()) {
        run(QStringLiteral("SELECT %1 FROM PRODUTOS Order By Descricao").arg(columns_), {});
        return;
    }
    run(QStringLiteral("SELECT %1 FROM PRODUTOS WHERE LINHA = :L Order By Descricao").arg(columns_),
        {{QStringLiteral("L"), linha}});
}

void ProductSearch::setKind(ProductKind k)
{
    kind_ = k;
    listKind();
}

void ProductSearch::setInactive(bool on)
{
    inactive_ = on;
    listKind();
}

bool ProductSearch::search(const QString& text)
{
    // The text is upper-cased to meet UPPER(column): "cuba" becomes "%CUBA%". An empty text
    // becomes "%%", which matches any value but leaves out rows where the searched column is NULL.
    QVariantMap params{
        {QStringLiteral("N"), QString(QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%'))}};
    if (inactive_)
        params.insert(QStringLiteral("L"), linhaOf(ProductKind::Inativo));
    else if (kind_ != ProductKind::None)
        params.insert(QStringLiteral("L"), linhaOf(kind_));
    run(QStringLiteral("SELECT %1 FROM PRODUTOS %2 Order By Descricao")
            .arg(columns_, searchCondition(by_, inactive_, kind_)),
        params);
    if (!list_->isEmpty())
        return true;
    prompts().information(kNoMatch);
    return false;
}

QVariant ProductSearch::currentKey() const
{
    if (!list_->isActive() || list_->isEmpty())
        return 0;
    return list_->value(QStringLiteral("CODIGO"));
}

QString ProductSearch::currentLinha() const
{
    if (!list_->isActive() || list_->isEmpty())
        return {};
    return list_->field(QStringLiteral("LINHA")).asString();
}

bool ProductSearch::postAndCommit()
{
    try {
        list_->post();
    } catch (const kit::db::DbError& e) {
        // Refused (another seat holds the row): nothing of it is kept.
        list_->cancel();
        prompts().error(e.message());
        return false;
    }
    // KeepOpen::Yes leaves the list usable after the commit, which arredondar() needs to go on to
    // its next row. On failure the rows are read again, so the list does not go on showing a value
    // that was not stored.
    if (!kit::ui::commitOrTell(*tr_, kit::ui::KeepOpen::Yes, kSaveError)) {
        list_->refresh();
        return false;
    }
    return true;
}

ProductSearch::Deactivation ProductSearch::desativar()
{
    // The right is checked here too, not only by hiding the button.
    if (!canDeactivate() || !list_->isActive() || list_->isEmpty())
        return Deactivation::Nothing;
    // An item already out of use is not changed here; the caller learns that the user wants the
    // reactivation choices.
    if (currentLinha() == linhaOf(ProductKind::Inativo))
        return prompts().confirm(kAbrirReativacao) ? Deactivation::ReactivationOffered : Deactivation::Nothing;
    // Stays false unless the confirmed action runs and its commit succeeds, so a declined question
    // reports Nothing.
    bool done = false;
    kit::ui::actOnAskedRow(*list_, kConfirmaDesativar, [&](const kit::ui::AskedRow&) {
        // The kind is overwritten: an item out of use keeps no record of it.
        done = changeLinha(linhaOf(ProductKind::Inativo));
    });
    return done ? Deactivation::Deactivated : Deactivation::Nothing;
}

bool ProductSearch::ativar(ProductKind k)
{
    // None and Inativo are no kinds to come back to, and the check below lets through only an item
    // that is now out of use.
    if (k == ProductKind::None || k == ProductKind::Inativo || !list_->isActive() || list_->isEmpty())
        return false;
    if (currentLinha() != linhaOf(ProductKind::Inativo))
        return false;
    bool done = false;
    kit::ui::actOnAskedRow(*list_, kConfirmaReativacao,
                           [&](const kit::ui::AskedRow&) { done = changeLinha(linhaOf(k)); });
    return done;
}

bool ProductSearch::changeLinha(const QString& linha)
{
    list_->edit();
    list_->setValue(QStringLiteral("LINHA"), linha);
    if (!postAndCommit())
        return false;
    // The row is read again where it stands, though it no longer fits the
    // list: the highlight stays on the item just changed, and the next press
    // acts on it, never on the item below.
    list_->reloadRow(QStringLiteral("SELECT %1 FROM PRODUTOS WHERE CODIGO = :CODIGO").arg(columns_));
    return true;
}

void ProductSearch::arredondar(RoundingScope scope)
{
    if (!canRound() || !list_->isActive())
        return;
    const QString origem = scope == RoundingScope::Real    ? QStringLiteral("1")
                           : scope == RoundingScope::Dolar ? QStringLiteral("2")
                           : scope == RoundingScope::Euro  ? QStringLiteral("3")
                                                           : QString();
    for (list_->first(); !list_->eof(); list_->next()) {
        if (!origem.isEmpty() && list_->field(QStringLiteral("ORIGEM")).asString().trimmed() != origem)
            continue;
        const double price = list_->field(QStringLiteral("VL_VENDA")).asDouble();
        list_->edit();
        // Ties go to the even number: 12.50 becomes 12, 13.50 becomes 14, and 12.51 becomes 13.
        list_->setValue(QStringLiteral("VL_VENDA"), double(kit::text::roundBankers(price)));
        // A row that cannot be written is reported and the rounding goes on.
        postAndCommit();
    }
    // The loop ends past the last row, so the cursor is put back on a real item.
    list_->first();
}

}  // namespace registers
