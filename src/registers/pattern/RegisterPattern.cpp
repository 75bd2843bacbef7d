#include "registers/pattern/RegisterPattern.h"

#include "registers/pattern/RowHold.h"

#include "kit/db/Error.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <exception>
#include <utility>

namespace registers {

using kit::db::DataSet;
using kit::db::DbError;
using kit::ui::prompts;

bool RegisterRights::allows(const Context& ctx, int tag) const
{
    int pos = 0;
    switch (tag) {
    case TagInclui: pos = inclui; break;
    case TagAltera: pos = altera; break;
    case TagExclui: pos = exclui; break;
    default: return true;
    }
    if (pos == 0)
        return true;
    if (pos == kMasterOnly)
        return ctx.master;
    return ctx.granted(pos) || (masterPasses && ctx.master);
}

RegisterCore::RegisterCore(Context ctx, RegisterSpec spec, QObject* parent)
    : QObject(parent), ctx_(std::move(ctx)), spec_(std::move(spec))
{
    // What is still open when the register goes: rolled back (every change
    // was committed already), or committed where changes wait for the end.
    tr_ = std::make_unique<kit::db::Transaction>(
        ctx_.database(), spec_.commitEachPost ? kit::db::EndAction::Rollback : kit::db::EndAction::Commit);
    query_ = std::make_unique<DataSet>(*tr_);
    query_->setSql(spec_.listSql);
    query_->setUpdateTable(spec_.table, spec_.keyFields);
    // The boxes show one stored row: after "Grava" it is read back, with
    // what another seat saved meanwhile in the columns not changed here.
    query_->setReadsBackItsRow(true);
    if (!spec_.generator.isEmpty()) {
        const QString gen = spec_.generator;
        const QString key = spec_.keyFields.value(0);
        query_->beforePost = [gen, key](DataSet& ds) {
            if (ds.field(key).isNull() || ds.field(key).asInt64() == 0)
                ds.setValue(key, qint64(kit::db::nextValue(ds.transaction(), gen)));
        };
    }
    connect(query_.get(), &DataSet::stateChanged, this, [this] { emitToolBar(); });
    connect(query_.get(), &DataSet::opened, this, [this] { emitToolBar(); });
    connect(query_.get(), &DataSet::closed, this, [this] { emitToolBar(); });
    // Whatever makes another row current, the unbound values follow it.
    for (auto signal : {&DataSet::opened, &DataSet::closed, &DataSet::scrolled, &DataSet::rowsChanged})
        connect(query_.get(), signal, this, [this] { rowMayHaveChanged(); });
    connect(query_.get(), &DataSet::stateChanged, this, [this] { rowMayHaveChanged(); });
}

RegisterCore::Acting::Acting(RegisterCore& c) : core(c)
{
    ++core.acting_;
}

RegisterCore::Acting::~Acting()
{
    if (--core.acting_ == 0 && core.rowPending_)
        core.showCurrentRow();
}

void RegisterCore::declareUnbound(UnboundValue value)
{
    unbound_.push_back(std::move(value));
}

void RegisterCore::rowMayHaveChanged()
{
    if (unbound_.empty() || query_->isEditing())
        return;
    if (acting_ > 0) {
        rowPending_ = true;
        return;
    }
    showCurrentRow();
}

void RegisterCore::showCurrentRow()
{
    rowPending_ = false;
    // A row being typed keeps what was typed into its boxes.
    if (unbound_.empty() || query_->isEditing())
        return;
    const bool none = !query_->isActive() || query_->isEmpty();
    kit::ui::guarded([&] {
        for (const UnboundValue& v : unbound_) {
            if (none && v.blank)
                v.blank();
            else if (!none && v.show)
                v.show();
        }
    });
    Q_EMIT unboundShown();
}

void RegisterCore::blankUnbound()
{
    for (const UnboundValue& v : unbound_)
        if (v.blank)
            v.blank();
    if (!unbound_.empty())
        Q_EMIT unboundShown();
}

RegisterCore::~RegisterCore()
{
    // The list closing as it goes tells this core nothing any more: the
    // values it would show are gone before it.
    if (query_)
        query_->disconnect(this);
}

void RegisterCore::emitToolBar()
{
    Q_EMIT toolBarChanged();
}

void RegisterCore::open()
{
    const Acting acting(*this);
    // Nothing is begun here: the list is read in a short read-only
    // transaction, and the read-write one begins with the first save.
    if (spec_.listOpenAtStart)
        query_->open();
    emitToolBar();
    Q_EMIT focusToolBar();
}

void RegisterCore::close()
{
    if (query_->isEditing())
        query_->cancel();
    query_->close();
    if (!tr_->isActive())
        return;
    if (spec_.commitEachPost)
        tr_->rollback();
    else
        tr_->commit();
}

void RegisterCore::ensureOpen()
{
    if (!query_->isActive())
        query_->open();
}

bool RegisterCore::openGuarded()
{
    return kit::ui::guarded([this] { ensureOpen(); });
}

void RegisterCore::setAlterEnabled(bool on)
{
    if (alterEnabled_ == on)
        return;
    alterEnabled_ = on;
    emitToolBar();
}

ToolBarState RegisterCore::toolBar() const
{
    ToolBarState s;
    s.editing = query_->isEditing();
    s.inclui = s.pesquisa = s.sai = !s.editing;
    s.grava = s.cancela = s.editing;
    s.altera = s.exclui = !s.editing && (spec_.alterByState || alterEnabled_);
    return s;
}

bool RegisterCore::testRight(int tag)
{
    if (spec_.rights.allows(ctx_, tag))
        return true;
    prompts().information(spec_.rights.refusal);
    return false;
}

bool RegisterCore::inclui()
{
    if (!testRight(TagInclui) || !openGuarded())
        return false;
    cadastroModo = QStringLiteral("1");
    Q_EMIT focusToolBar();
    return manutencao(TagInclui);
}

bool RegisterCore::altera()
{
    if (!testRight(TagAltera) || !openGuarded())
        return false;
    // With no row listed "Alterar" starts a new one: it is an addition, with
    // a number of its own, and changes no stored row.
    cadastroModo = query_->isEmpty() ? QStringLiteral("1") : QStringLiteral("2");
    return manutencao(TagAltera);
}

bool RegisterCore::exclui()
{
    if (!testRight(TagExclui) || !openGuarded())
        return false;
    return manutencao(TagExclui);
}

bool RegisterCore::excluiUnlessUsed(const std::function<bool(kit::db::Transaction&)>& inUse, const QString& refusal)
{
    bool used = false;
    if (!kit::ui::guarded([&] { used = inUse(*tr_); }))
        return false;
    if (used) {
        prompts().information(refusal);
        return false;
    }
    // Asked again inside the delete itself: a document another seat saved
    // for this row while "Confirma a exclusão?" was open keeps it.
    usedCheck_ = inUse;
    usedRefusal_ = refusal;
    const bool removed = exclui();
    usedCheck_ = nullptr;
    usedRefusal_.clear();
    return removed;
}

bool RegisterCore::grava()
{
    if (!query_->isEditing())
        return false;
    if (checkBeforeSave && !checkBeforeSave())
        return false;
    return manutencao(TagGrava);
}

bool RegisterCore::cancela()
{
    // "Não" keeps the edit exactly as it was, its mode included: the next
    // "Grava" still saves an addition as an addition (its code, its date, its
    // history line) and a change as a change (its rename cascade).
    if (!manutencao(TagCancela))
        return false;
    cadastroModo.clear();
    return true;
}

void RegisterCore::sai()
{
    manutencao(TagSai);
}

bool RegisterCore::manutencao(int tag)
{
    const Acting acting(*this);
    bool done = false;
    if (kit::ui::guarded([&] { done = command(tag); }))
        return done;
    emitToolBar();
    return false;
}

bool RegisterCore::command(int tag)
{
    switch (tag) {
    case TagInclui:
        query_->append();
        // A new row starts blank: nothing of the row shown before carries
        // over into it through a box no column is bound to.
        blankUnbound();
        if (onAppend)
            onAppend(*query_);
        Q_EMIT focusFirstBox();
        setAlterEnabled(false);
        return true;
    case TagAltera:
        if (query_->isEmpty()) {
            // Nothing to change: a new row is started instead, as the
            // data-aware edit of an empty list does, and it starts as
            // "Incluir" starts one.
            query_->append();
            blankUnbound();
            if (onAppend)
                onAppend(*query_);
        } else {
            query_->edit();
        }
        Q_EMIT focusFirstBox();
        setAlterEnabled(false);
        return true;
    case TagExclui: {
        if (!query_->isActive() || query_->isEmpty())
            return prompts().confirm(kConfirmDelete) && removeRow();
        // The row deleted is the one the question was asked about: a refresh
        // while it waits (the list's timer, another window) leaves the list on
        // the neighbour when another seat deleted that row meanwhile, and the
        // neighbour is neither deleted nor logged in its place.
        bool removed = false;
        kit::ui::actOnAskedRow(*query_, kConfirmDelete, [&](const kit::ui::AskedRow&) { removed = removeRow(); });
        return removed;
    }
    case TagGrava:
        if (!prompts().confirm(kConfirmSave))
            return false;
        return save();
    case TagCancela:
        if (!prompts().confirm(kConfirmCancel))
            return false;
        return cancelEdit();
    case TagSai: Q_EMIT closeRequested(); return true;
    default: return false;
    }
}

void RegisterCore::takeCounterKey()
{
    // The counter is raised and committed on its own, in one statement,
    // before the row is posted: two seats saving at once get two numbers,
    // and a number once handed out is never handed out again, even when the
    // post of the new row then fails (a gap). The register's own transaction
    // never holds the counter row, which every seat's numbers share.
    const qint64 next = kit::db::takeCounterAtOnce(ctx_.database(), spec_.counterColumn);
    query_->setValue(spec_.keyFields.value(0), next);
}

bool RegisterCore::save()
{
    if (!spec_.counterColumn.isEmpty() && cadastroModo == QStringLiteral("1") &&
        query_->state() == DataSet::State::Insert)
        takeCounterKey();
    if (fillBeforePost)
        fillBeforePost(*query_);
    // A post the database refuses (another seat holds or changed the row, a
    // code already there) leaves the row in editing, as typed, and commits
    // nothing: the register's text, then why.
    DataSet::TypedEdit typed;
    if (!kit::ui::writeOrTell(
            [&] {
                if (readBeforePost)
                    readBeforePost(*tr_);
                typed = query_->typedEdit();
                query_->post();
            },
            kSaveError)) {
        emitToolBar();
        return false;
    }
    if (!spec_.commitEachPost) {
        cadastroModo.clear();
        Q_EMIT focusToolBar();
        if (afterSave)
            afterSave();
        return true;
    }
    if (!commitPosted(&typed))
        return false;
    cadastroModo.clear();
    Q_EMIT focusToolBar();
    if (afterSave)
        afterSave();
    return true;
}

bool RegisterCore::commitPosted(const DataSet::TypedEdit* typed)
{
    // The data set keeps its rows: the read-write transaction ends here, and
    // nothing is held while the register stands open. A refusal of the
    // database is told with its reason.
    bool committed = false;
    try {
        committed = kit::ui::writeOrTell(
            *tr_,
            [&] {
                if (withinSave)
                    withinSave(*tr_);
            },
            kit::ui::KeepOpen::No, kSaveError);
    } catch (const std::exception&) {
        // A rule of the save refused it; what it wrote is rolled back.
        prompts().information(kSaveError);
    }
    if (committed)
        return true;
    // Refused after the post (a cascade, a check inside the save, the
    // commit): nothing was stored, so the edit is open again with everything
    // typed, its mode kept, and the next "Grava" writes the same row (a
    // refused commit has read the list again: the row is found again by its
    // key, or added again). Otherwise the list shows what the database holds
    // again and no edit is left open, nor its mode.
    if (!typed || !query_->reopenEdit(*typed)) {
        cadastroModo.clear();
        query_->refresh();
    }
    emitToolBar();
    return false;
}

bool RegisterCore::quickChange(int rightTag, const std::function<void(DataSet&)>& change)
{
    const Acting acting(*this);
    if (!testRight(rightTag))
        return false;
    if (!query_->isActive() || query_->isEmpty() || query_->isEditing())
        return false;
    if (!kit::ui::guarded([&] {
            query_->edit();
            change(*query_);
            query_->post();
        })) {
        emitToolBar();
        return false;
    }
    if (!spec_.commitEachPost)
        return true;
    // A one-click change is no include or alteration: nothing else is
    // written with it.
    const auto hook = std::exchange(withinSave, nullptr);
    const bool ok = commitPosted();
    withinSave = hook;
    return ok;
}

bool RegisterCore::removeRow()
{
    if (!query_->isActive() || query_->isEmpty())
        return false;
    const bool removed = kit::ui::writeOrTell(
        [&] {
            try {
                // The row is taken before the question: a document another
                // seat is writing for it now either waits for this delete
                // (and is refused), or has taken the row first, and then
                // this delete waits for it and is refused.
                if (usedCheck_) {
                    holdCurrentRow();
                    if (usedCheck_(*tr_))
                        throw DbError(usedRefusal_);
                }
                if (withinDelete)
                    withinDelete(*tr_);
                query_->remove();
            } catch (...) {
                // The delete itself was refused: nothing of it is kept.
                if (spec_.commitEachPost)
                    tr_->rollback();
                throw;
            }
        },
        spec_.deleteError);
    if (!removed) {
        emitToolBar();
        return false;
    }
    if (spec_.commitEachPost && !kit::ui::commitOrTell(*tr_, kit::ui::KeepOpen::Yes, spec_.deleteError)) {
        query_->refresh();
        emitToolBar();
        return false;
    }
    setAlterEnabled(false);
    if (spec_.closeListAfterDelete)
        query_->close();
    if (afterDelete)
        afterDelete();
    return true;
}

void RegisterCore::holdCurrentRow()
{
    QVariantList keys;
    for (const QString& f : spec_.keyFields)
        keys << query_->value(f);
    holdRow(*tr_, spec_.table, spec_.keyFields, keys);
}

bool RegisterCore::cancelEdit()
{
    query_->cancel();
    if (spec_.commitEachPost)
        tr_->rollback();
    Q_EMIT focusToolBar();
    setAlterEnabled(false);
    if (spec_.closeListAfterCancel)
        query_->close();
    return true;
}

bool RegisterCore::searched(const QVariant& key)
{
    const Acting acting(*this);
    // The row searched is shown, even when the list stood on it already.
    rowPending_ = true;
    ensureOpen();
    // Nothing chosen (an empty search list hands back 0): the register stays
    // where it was, and "Alterar" and "Excluir" act on that row.
    const bool chosen = !key.isNull() && key.isValid() && key.toString() != QLatin1String("0");
    if (!chosen) {
        setAlterEnabled(true);
        emitToolBar();
        return false;
    }
    const QString field = spec_.keyFields.value(0);
    // The search read the table afresh; the list was read when the register
    // opened: a row another seat added since is listed by reading the list
    // again, and one another seat deleted since is told gone. The buttons
    // turn on only once the list stands on the row chosen.
    bool found = query_->locate(field, key);
    if (!found) {
        query_->refresh();
        found = query_->locate(field, key);
    }
    if (!found) {
        setAlterEnabled(false);
        emitToolBar();
        prompts().information(kit::db::kRowGoneText);
        return false;
    }
    setAlterEnabled(true);
    emitToolBar();
    return true;
}

}  // namespace registers
