/*
 * Keeps a user's working copy of one module's items in X_MODULO1, where each can be confirmed with
 * a chosen product or put back. select() fills the table and remembers, by COD1, how each row
 * looked; confirm() and undo() both start from that memory, so repeated confirmations do not build
 * on each other. Their edits go through change(), which brings the data set back to its row when a
 * write fails. The methods share one data set and its cursor, so the current row decides what most
 * calls act on.
 */
#include "sales/modules/ModuleWork.h"

#include "sales/load/SoldKind.h"
#include "sales/modules/ModuleRows.h"
#include "sales/modules/ModuleTexts.h"

#include "kit/db/Cuts.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"

namespace sales::modules {

namespace {

// Only the first 40 characters are searched for commas; one at position 41 stays as it is.
constexpr int kPlaceholderPositions = 40;
constexpr int kItemTextWidth = 60;

// The columns a confirmation writes over, and an undo gives back.
const char* const kConfirmedColumns[] = {"MARCA", "COD_PRODUTO", "DESCRICAO", "QTDE",        "QTDE_M2", "UM",
                                         "UN",    "LINHA",       "TIPO_ITEM", "COMPRIMENTO", "LARGURA"};

}  // namespace

// Puts the material's name where the item's text has a comma, then cuts the result to the width of
// the item text.
QString fillPlaceholders(const QString& text, const QString& material)
{
    QString d = text;
    for (int k = 1; k <= kPlaceholderPositions; ++k) {
        // The size is tested at each step because a replacement changes the length of the text.
        if (k > d.size() || d.at(k - 1) != u',')
            continue;
        // What followed the comma is dropped: "PIA, LISA" with "GRANITO" has its comma at position
        // 4 and becomes "PIA, GRANITO". The scan goes on at position 5, the space, so the comma
        // just written is not met again. A text that starts with a comma becomes the material
        // alone.
        d = k == 1 ? material : d.left(k - 1) + QStringLiteral(", ") + material;
    }
    return kit::db::shapedCut(d, kItemTextWidth, "X_MODULO1", "DESCRICAO");
}

ModuleWork::ModuleWork(kit::db::Transaction& tr, int user) : tr_(tr), user_(user)
{
    items_ = std::make_unique<kit::db::DataSet>(tr_);
    items_->setSql(QStringLiteral("select * from X_MODULO1 where USUARIO = :usuario order by COD1"));
    items_->setUpdateTable(QStringLiteral("X_MODULO1"), {QStringLiteral("COD1")});
}

ModuleWork::~ModuleWork() = default;

// Reads the user's rows again and stands on the first, so a caller that needs its old position
// must note it beforehand.
void ModuleWork::reopen()
{
    items_->close();
    items_->bind(QStringLiteral("usuario"), user_);
    items_->open();
    items_->first();
}

void ModuleWork::clear()
{
    selected_.clear();
    kit::ui::writeOrTell(tr_, [this] {
        kit::db::execute(tr_, QStringLiteral("delete from X_MODULO1 where USUARIO = :u"),
                         {{QStringLiteral("u"), user_}});
    });
    reopen();
}

// Replaces the user's work rows with the items of module `code`; the delete and the inserts share
// one write, and other users' rows are not touched.
void ModuleWork::select(int code)
{
    selected_.clear();
    kit::ui::writeOrTell(tr_, [&] {
        kit::db::execute(tr_, QStringLiteral("delete from X_MODULO1 where USUARIO = :u"),
                         {{QStringLiteral("u"), user_}});
        const QVector<Row> stored =
            readRows(tr_, QStringLiteral("select * from MODULO1 where N_VENDAS = :c order by COD1"),
                     {{QStringLiteral("c"), code}});
        for (const Row& item : stored) {
            Row row = copied(item, workItemColumns());
            row.insert(QStringLiteral("USUARIO"), user_);
            // The new key orders the work rows as the stored items were, and is also the key under
            // which the row is remembered.
            const qint64 cod1 = kit::db::nextValue(tr_, kGenXModulo1);
            row.insert(QStringLiteral("COD1"), cod1);
            insertRow(tr_, QStringLiteral("X_MODULO1"), row);
            QVariantMap kept;
            // Taken from the row before any confirmation. MARCA is not among the copied columns,
            // so it is remembered as an invalid value.
            for (const char* c : kConfirmedColumns)
                kept.insert(QLatin1String(c), row.value(QLatin1String(c)));
            selected_.insert(cod1, kept);
        }
    });
    reopen();
}

// Gives the current row's confirmable columns as select() stored them. A row this object did not
// select has no entry, and its present values are used instead. The callers check for an empty
// list first, since the current COD1 is read.
QVariantMap ModuleWork::asSelected() const
{
    const kit::db::DataSet& ds = *items_;
    const auto it = selected_.constFind(ds.field(QStringLiteral("COD1")).asInt64());
    if (it != selected_.constEnd())
        return *it;
    QVariantMap now;
    for (const char* c : kConfirmedColumns)
        now.insert(QLatin1String(c), ds.value(QLatin1String(c)));
    return now;
}

// Runs one edit of the current row, from edit() to post(), as a single write, and tells whether it
// succeeded. `write` only sets values; it must not move the cursor or post.
bool ModuleWork::change(const std::function<void(kit::db::DataSet&)>& write)
{
    kit::db::DataSet& ds = *items_;
    const bool written = kit::ui::writeOrTell(
        tr_,
        [&] {
            ds.edit();
            write(ds);
            ds.post();
        },
        kit::ui::KeepOpen::Yes);
    if (!written) {
        // A failure between edit() and post() leaves the row in edit mode, and that edit has to be
        // dropped before the rows are read again.
        if (ds.isEditing())
            ds.cancel();
        // Noted before reopen(), which moves to the first row.
        const int row = ds.recNo();
        reopen();
        ds.moveTo(row);
    }
    return written;
}

QVariant ModuleWork::currentItem() const
{
    return isEmpty() ? QVariant() : items_->value(QStringLiteral("COD1"));
}

// Confirms the current row, or the row whose COD1 is `item` when one is given. Returns false
// without writing when the list is empty or that item is not found.
bool ModuleWork::confirm(const WorkProduct& product, double quantity, double length, double width, const QVariant& item)
{
    if (isEmpty())
        return false;
    if (item.isValid() && !item.isNull() && !items_->locate(QStringLiteral("COD1"), item))
        return false;
    // Rounded before use, so the stored area agrees with the stored quantity and sizes.
    const double q = kit::text::roundHalfUp(quantity, 2);
    const double l = kit::text::roundHalfUp(length, 3);
    const double w = kit::text::roundHalfUp(width, 3);
    const QString code = product.code.isNull() ? QString() : product.code.toString();
    // Both are read before the edit starts, while the row is still as it was; the kind decides
    // which branch below applies.
    const QVariantMap item0 = asSelected();
    const QString kind = currentKind();
    const bool written = change([&](kit::db::DataSet& ds) {
        // The module's item, whatever an earlier confirmation of it wrote: a
        // slab confirmed with a sink and confirmed again is still a slab.
        for (auto it = item0.begin(); it != item0.end(); ++it)
            ds.setValue(it.key(), it.value());
        // Set after the restore loop, which would otherwise put back the remembered MARCA.
        ds.setValue(QStringLiteral("MARCA"), QStringLiteral("X"));
        if (kind != QLatin1String("1")) {
            // A product, a service or labour takes the chosen product's place
            // whole; the module's sizes stay.
            ds.setValue(QStringLiteral("COD_PRODUTO"), code);
            ds.setValue(QStringLiteral("DESCRICAO"), product.description);
            ds.setValue(QStringLiteral("QTDE"), q);
            ds.setValue(QStringLiteral("UM"), product.un);
            ds.setValue(QStringLiteral("UN"), QString());
            ds.setValue(QStringLiteral("LINHA"), product.linha);
            ds.setValue(QStringLiteral("TIPO_ITEM"), product.linha);
            return;
        }
        ds.setValue(QStringLiteral("COD_PRODUTO"), code);
        // A product of kind "1" fills the commas of the module's own text, which the loop above
        // has just restored, so a second confirmation replaces the first material. Any other kind
        // brings its whole description.
        if (product.linha == QLatin1String("1"))
            ds.setValue(QStringLiteral("DESCRICAO"),
                        fillPlaceholders(ds.field(QStringLiteral("DESCRICAO")).asString(), product.description));
        else
            ds.setValue(QStringLiteral("DESCRICAO"), product.description);
        ds.setValue(QStringLiteral("LINHA"), product.linha);
        ds.setValue(QStringLiteral("TIPO_ITEM"), product.linha);
        ds.setValue(QStringLiteral("QTDE"), q);
        ds.setValue(QStringLiteral("COMPRIMENTO"), l);
        ds.setValue(QStringLiteral("LARGURA"), w);
        // Uses the rounded figures: 2 pieces of 1.505 by 0.600 give 1.806.
        ds.setValue(QStringLiteral("QTDE_M2"), w * l * q);
    });
    // Moves on to the next item only after a successful write; after a failure the cursor stays on
    // the item that was tried.
    if (written)
        items_->next();
    return written;
}

bool ModuleWork::undo()
{
    if (isEmpty())
        return false;
    // What the confirmation took comes back: the module's product, text,
    // unit, kind and quantities, so the item is confirmed again as the module
    // has it (the old screen only zeroed the quantities, and a slab confirmed
    // with a sink stayed a sink of no m²).
    const QVariantMap item0 = asSelected();
    return change([&](kit::db::DataSet& ds) {
        for (auto it = item0.begin(); it != item0.end(); ++it)
            ds.setValue(it.key(), it.value());
        // Cleared explicitly, because a row without a remembered state gives back its present
        // mark.
        ds.setValue(QStringLiteral("MARCA"), QVariant());
    });
}

// Adds the area of all the work rows, confirmed or not, and leaves the cursor on the last one; an
// empty list gives 0.
double ModuleWork::totalM2()
{
    double sum = 0;
    kit::db::DataSet& ds = *items_;
    if (isEmpty())
        return 0;
    // Read by row number, so the cursor does not move during the sum.
    for (int row = 0; row < ds.recordCount(); ++row)
        sum += ds.fieldAt(row, QStringLiteral("QTDE_M2")).asDouble();
    ds.last();
    return sum;
}

bool ModuleWork::isEmpty() const
{
    return !items_->isActive() || items_->isEmpty();
}

QString ModuleWork::currentKind() const
{
    // The module's kind: a slab confirmed with a sink still takes sizes, and
    // a stone stored while its product was out of use ("5") is a stone.
    return isEmpty() ? QString() : soldKind(asSelected().value(QStringLiteral("TIPO_ITEM")).toString());
}

// Row numbers count from zero: with 3 rows the last is number 2. An empty list has no last row and
// gives false.
bool ModuleWork::atLast() const
{
    return !isEmpty() && items_->recNo() == items_->recordCount() - 1;
}

}  // namespace sales::modules
