/*
 * Holds the group list and the product list of the product pickers and turns the user's choices
 * into SQL for them. open() has to come first: it starts the shared transaction, reads the product
 * columns and resets the kind and inactive choices. Later searches combine those remembered
 * choices with the separate price table setting and the user's right to the special table. Each of
 * them replaces a whole list, while the look-ups by code just move the cursor in the list at hand.
 * The current rows are handed out as plain copies.
 */
#include "sales/pickers/PickerLists.h"

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductColumns.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace sales::pickers {

using registers::linhaOf;
using registers::ProductKind;

namespace {

// group() reads its fields from these columns, so one taken out here has to go there too.
const QString kGroupColumns =
    QStringLiteral("CODIGO, DESCRICAO, OP, UM, INDICE, Q_MIN, Q_MAX, ATIVO, DESC_FRETE, IFP, BNTO");
const QString kByDescription = QStringLiteral(" Order By Descricao");
// In SQL neither of these two conditions is true for an empty (NULL) C_FABRICANTE, so such items
// need a test of their own to be listed.
const QString kSpecialProduct = QStringLiteral("C_FABRICANTE = '999999'");
const QString kNormalProduct = QStringLiteral("C_FABRICANTE <> '999999'");
// LINHA is compared as text, and '5' marks the items out of use. A NULL LINHA meets neither
// condition.
const QString kActive = QStringLiteral("LINHA < '5'");
const QString kOutOfUse = QStringLiteral("LINHA = '5'");

QString containing(const QString& text)
{
    return QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%');
}

QString joined(std::initializer_list<QString> parts)
{
    // Empty parts are dropped, so callers can pass a condition that may not apply. The parts "A"
    // and "" give "A"; if all are empty the result is empty and listProducts() writes no Where.
    QStringList out;
    for (const QString& p : parts)
        if (!p.isEmpty())
            out << p;
    return out.join(QStringLiteral(" AND "));
}

}  // namespace

PickerLists::PickerLists(const registers::Context& ctx, Variant variant, QObject* parent)
    : QObject(parent), ctx_(ctx), variant_(variant)
{
    // Both lists share this transaction, which has to exist before them.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    groups_ = std::make_unique<kit::db::DataSet>(*tr_);
    products_ = std::make_unique<kit::db::DataSet>(*tr_);
}

PickerLists::~PickerLists() = default;

bool PickerLists::separateTable() const
{
    return ctx_.controleOn(11);
}

bool PickerLists::specialTableUser() const
{
    return ctx_.granted(kTabelaEspecial);
}

void PickerLists::open()
{
    tr_->start();
    // listProducts() puts these columns into its statement, so they are read before the first
    // list.
    columns_ = registers::productColumnsWithoutPicture(*tr_);
    kind_ = ProductKind::None;
    inactive_ = false;
    QString groups = QStringLiteral("Select %1 from SERVICO").arg(kGroupColumns);
    // OP <> 'X' alone would lose the groups whose OP is NULL, hence the second test.
    if (separateTable())
        groups +=
            specialTableUser() ? QStringLiteral(" Where OP = 'X'") : QStringLiteral(" WHERE OP <> 'X' OR OP IS NULL");
    listGroups(groups + kByDescription);
    if (!separateTable())
        listProducts(kActive);
    else if (specialTableUser())
        listProducts(joined({kSpecialProduct, kActive}));
    else
        // Parenthesised: an item out of use whose manufacturer code is empty
        // stays out of the list.
        listProducts(kActive + QStringLiteral(" AND (") + kNormalProduct + QStringLiteral(" OR C_FABRICANTE IS NULL)"));
}

void PickerLists::close()
{
    groups_->close();
    products_->close();
    if (tr_->isActive())
        tr_->rollback();
}

void PickerLists::listGroups(const QString& sql, const QVariantMap& params)
{
    groups_->close();
    groups_->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        groups_->bind(it.key(), it.value());
    groups_->open();
    groups_->first();
}

void PickerLists::listProducts(const QString& condition, const QVariantMap& params)
{
    products_->close();
    QString sql = QStringLiteral("Select %1 from PRODUTOS").arg(columns_);
    // An empty condition lists the whole catalogue, items out of use included.
    if (!condition.isEmpty())
        sql += QStringLiteral(" Where ") + condition;
    products_->setSql(sql + kByDescription);
    for (auto it = params.begin(); it != params.end(); ++it)
        products_->bind(it.key(), it.value());
    products_->open();
    products_->first();
}

bool PickerLists::searchGroups(const QString& text)
{
    // Only the Sales variant limits typed searches to groups whose ATIVO is NULL; the opening list
    // shows the others too.
    const bool ativo = variant_ == Variant::Sales;
    QString where;
    if (!separateTable())
        where =
            joined({ativo ? QStringLiteral("ATIVO IS NULL") : QString(), QStringLiteral("UPPER(DESCRICAO) LIKE :N")});
    else if (specialTableUser())
        where = joined({ativo ? QStringLiteral("ATIVO IS NULL") : QString(), QStringLiteral("UPPER(DESCRICAO) LIKE :N"),
                        QStringLiteral("OP = 'X'")});
    else
        where = joined({QStringLiteral("OP IS NULL"), ativo ? QStringLiteral("ATIVO IS NULL") : QString(),
                        QStringLiteral("UPPER(DESCRICAO) LIKE :N")});
    listGroups(QStringLiteral("SELECT %1 FROM SERVICO WHERE %2").arg(kGroupColumns, where),
               {{QStringLiteral("N"), containing(text)}});
    if (!groups_->isEmpty())
        return true;
    kit::ui::prompts().information(registers::kNoMatch);
    return false;
}

bool PickerLists::searchProducts(const QString& text)
{
    const QString like = QStringLiteral("UPPER(DESCRICAO) LIKE :N");
    QVariantMap params{{QStringLiteral("N"), containing(text)}};
    // The first case that applies wins: out of use, then the separate table, then the chosen kind.
    // With the separate table on, the kind therefore plays no part here. L is bound in the last
    // branch alone, since the other statements do not hold it.
    if (inactive_)
        listProducts(joined({like, kOutOfUse}), params);
    else if (separateTable())
        listProducts(joined({like, specialTableUser() ? kSpecialProduct : kNormalProduct, kActive}), params);
    else if (kind_ == ProductKind::None)
        listProducts(joined({like, kActive}), params);
    else {
        params.insert(QStringLiteral("L"), linhaOf(kind_));
        listProducts(joined({like, QStringLiteral("LINHA = :L")}), params);
    }
    if (!products_->isEmpty())
        return true;
    kit::ui::prompts().information(registers::kNoMatch);
    return false;
}

bool PickerLists::searchManufacturer(const QString& text)
{
    QVariantMap params{{QStringLiteral("N"), containing(text)}};
    // This statement is built here rather than through listProducts(), so its rows come without
    // the order by description. The kind is the sole further condition.
    QString sql = QStringLiteral("SELECT %1 FROM PRODUTOS WHERE UPPER(C_FABRICANTE) LIKE :N").arg(columns_);
    if (kind_ != ProductKind::None) {
        sql += QStringLiteral(" and LINHA = :L");
        params.insert(QStringLiteral("L"), linhaOf(kind_));
    }
    products_->close();
    products_->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        products_->bind(it.key(), it.value());
    products_->open();
    products_->first();
    if (!products_->isEmpty())
        return true;
    kit::ui::prompts().information(registers::kNoMatch);
    return false;
}

void PickerLists::setKind(ProductKind kind)
{
    kind_ = kind;
    const bool special = specialTableUser();
    const bool separate = separateTable();
    if (kind == ProductKind::None) {
        // "Todos os Itens": with the inactive box ticked, items out of use too.
        const QString active = inactive_ ? QString() : kActive;
        if (special)
            listProducts(joined({active, kSpecialProduct}));
        else if (separate)
            listProducts(joined({active, kNormalProduct}));
        else
            listProducts(active);
        return;
    }
    if (special) {
        listProducts(joined({QStringLiteral("LINHA = :L"), kSpecialProduct}), {{QStringLiteral("L"), linhaOf(kind)}});
        return;
    }
    // With the inactive box ticked a kind button lists the items out of use,
    // as the description search does.
    const QString linha = inactive_ ? kOutOfUse : QStringLiteral("LINHA = :L");
    // The values have to match the statement: the out-of-use condition holds no :L, so nothing is
    // bound for it.
    const QVariantMap params = inactive_ ? QVariantMap{} : QVariantMap{{QStringLiteral("L"), linhaOf(kind)}};
    listProducts(joined({linha, separate ? kNormalProduct : QString()}), params);
}

void PickerLists::setInactive(bool on)
{
    inactive_ = on;
    if (!separateTable()) {
        listProducts(on ? kOutOfUse : kActive);
        return;
    }
    // For these users just the flag changes; the list on show stays until the next search or kind
    // choice.
    if (specialTableUser())
        return;
    // Users outside the special table keep seeing the normal one, whether
    // the items are in use or not.
    listProducts(joined({on ? kOutOfUse : kActive, kNormalProduct}));
}

bool PickerLists::locateProduct(const QString& code)
{
    // The look-up covers the list on show, so a product filtered out of it counts as not found. So
    // does text that is no number, while " 120 " is trimmed and looked up as 120.
    const auto n = kit::text::parseInt(code.trimmed());
    if (n && products_->isActive() && products_->locate(QStringLiteral("CODIGO"), *n))
        return true;
    kit::ui::prompts().information(kProdutoNaoEncontrado);
    return false;
}

bool PickerLists::locateGroup(const QString& code)
{
    const auto n = kit::text::parseInt(code.trimmed());
    if (n && groups_->isActive() && groups_->locate(QStringLiteral("CODIGO"), *n))
        return true;
    kit::ui::prompts().information(kGrupoNaoEncontrado);
    return false;
}

void PickerLists::standOn(const QVariant& product, const QVariant& group)
{
    // Works without a message: a product or group that is not given, or whose list is closed,
    // leaves that cursor where it was.
    if (!product.isNull() && product.isValid() && products_->isActive())
        products_->locate(QStringLiteral("CODIGO"), product.toInt());
    if (!group.isNull() && group.isValid() && groups_->isActive())
        groups_->locate(QStringLiteral("CODIGO"), group.toInt());
}

std::optional<ProductRow> PickerLists::product() const
{
    const kit::db::DataSet& p = *products_;
    // No row under the cursor gives nullopt, which picture() turns into an empty result.
    if (!p.isActive() || p.isEmpty() || p.recNo() < 0)
        return std::nullopt;
    ProductRow r;
    r.code = p.value(QStringLiteral("CODIGO"));
    r.description = p.field(QStringLiteral("DESCRICAO")).asString();
    r.un = p.field(QStringLiteral("UN")).asString();
    r.linha = p.field(QStringLiteral("LINHA")).asString();
    r.vlVenda = p.field(QStringLiteral("VL_VENDA")).money();
    r.prVendaE = p.field(QStringLiteral("PR_VENDA_E")).money();
    r.bcfp = p.field(QStringLiteral("BCFP")).asDouble();
    r.aplicacao = p.field(QStringLiteral("APLICACAO")).asString();
    r.desconto = p.field(QStringLiteral("DESCONTO")).asDouble();
    return r;
}

std::optional<GroupRow> PickerLists::group() const
{
    const kit::db::DataSet& g = *groups_;
    if (!g.isActive() || g.isEmpty() || g.recNo() < 0)
        return std::nullopt;
    GroupRow r;
    r.code = g.value(QStringLiteral("CODIGO"));
    r.description = g.field(QStringLiteral("DESCRICAO")).asString();
    r.indice = g.field(QStringLiteral("INDICE")).asDouble();
    r.um = g.field(QStringLiteral("UM")).asString();
    r.ifp = g.field(QStringLiteral("IFP")).asDouble();
    r.bnto = g.field(QStringLiteral("BNTO")).asDouble();
    r.descFrete = g.field(QStringLiteral("DESC_FRETE")).asDouble();
    return r;
}

QByteArray PickerLists::picture()
{
    // The picture is fetched by a query of its own for the current product, because the list
    // columns leave it out.
    const auto p = product();
    return p ? registers::productPicture(*tr_, p->code) : QByteArray();
}

}  // namespace sales::pickers
