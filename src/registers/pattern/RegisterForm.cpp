/*
 * Turns a RegisterCore into a dialog: clicks run core actions, and the core's signals and state
 * come back to set the buttons, the boxes and the focus. A subclass builds its widgets and
 * bindings first and calls setupPattern after them, because buttons are looked up by name and key
 * filters go on the children that exist by then. The list is opened at the first show. Refreshing
 * the tool bar goes through applyToolBar, which also starts and ends the hold on controls that
 * could move the row being edited.
 */
#include "registers/pattern/RegisterForm.h"
#include "kit/ui/FirstFocus.h"

#include "registers/pattern/DbNavigator.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace registers {

RegisterForm::RegisterForm(RegisterSpec spec, QWidget* parent, const Context& ctx) : QDialog(parent)
{
    // The core comes before the data link, which is built on the core's query.
    core_ = std::make_unique<RegisterCore>(ctx, std::move(spec));
    // Named again by setupPattern, once the window has its name.
    hold_ = std::make_unique<kit::ui::EditHold>(this);
    link_ = new kit::ui::DataLink(&core_->query(), this);
    // Typing into a box never starts an edit by itself.
    link_->setAutoEdit(false);
    connect(core_.get(), &RegisterCore::toolBarChanged, this, &RegisterForm::refreshToolBar);
    connect(core_.get(), &RegisterCore::closeRequested, this, [this] { close(); });
    connect(core_.get(), &RegisterCore::focusToolBar, this, [this] {
        // The register waits on its tool bar; where its buttons are the tool
        // bar, on "Incluir".
        if (boxes_.toolBar)
            boxes_.toolBar->setFocus();
        else if (buttons_.inclui)
            kit::ui::opensOn(buttons_.inclui);
    });
    connect(core_.get(), &RegisterCore::focusFirstBox, this, [this] {
        if (boxes_.first) {
            // A disabled widget does not take the focus, so the boxes are enabled for the edit
            // before setFocus is called.
            refreshToolBar();
            boxes_.first->setFocus();
        }
    });
}

// Defined here because unique_ptr needs the complete EditHold to delete it, and the header only
// declares that class.
RegisterForm::~RegisterForm() = default;

void RegisterForm::setupPattern(RegisterBoxes boxes, ToolBarButtons b)
{
    boxes_ = std::move(boxes);
    hold_ = std::make_unique<kit::ui::EditHold>(this);
    // A button passed in wins over the lookup by name. One found neither way stays null, and the
    // code that wires and enables buttons skips it.
    auto find = [this](QAbstractButton* given, const char* name) {
        return given ? given : findChild<QAbstractButton*>(QLatin1String(name));
    };
    buttons_.inclui = find(b.inclui, "bt_inclui");
    buttons_.alterar = find(b.alterar, "bt_alterar");
    buttons_.excluir = find(b.excluir, "bt_excluir");
    buttons_.grava = find(b.grava, "bt_grava");
    buttons_.cancela = find(b.cancela, "bt_cancela");
    buttons_.pesquisa = find(b.pesquisa, "bt_pesquisa");
    buttons_.sair = find(b.sair, "bt_sair");

    auto wire = [this](QAbstractButton* btn, auto handler) {
        if (btn)
            kit::ui::onClicked(btn, this, handler);
    };
    // These handlers are virtual, and a call through a member pointer still dispatches, so a
    // register's override is what the click runs.
    wire(buttons_.inclui, &RegisterForm::bt_incluiClick);
    wire(buttons_.alterar, &RegisterForm::bt_alterarClick);
    wire(buttons_.excluir, &RegisterForm::bt_excluirClick);
    wire(buttons_.grava, &RegisterForm::bt_gravaClick);
    wire(buttons_.cancela, &RegisterForm::bt_cancelaClick);
    wire(buttons_.pesquisa, &RegisterForm::bt_pesquisaClick);
    wire(buttons_.sair, &RegisterForm::bt_sairClick);
    // "Cancela" throws the row typed away: Enter from the last box goes on
    // to "Grava", never onto it.
    if (buttons_.cancela)
        kit::ui::keepOffEnterPath(buttons_.cancela);

    if (boxes_.code)
        boxes_.code->setEnabled(false);
    // Enter (and, where asked, the arrows) move between controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    refreshToolBar();
}

void RegisterForm::refreshToolBar()
{
    applyToolBar(core_->toolBar());
}

void RegisterForm::applyToolBar(const ToolBarState& s)
{
    auto set = [](QAbstractButton* b, bool on) {
        if (b)
            b->setEnabled(on);
    };
    set(buttons_.inclui, s.inclui);
    set(buttons_.alterar, s.altera);
    set(buttons_.excluir, s.exclui);
    set(buttons_.grava, s.grava);
    set(buttons_.cancela, s.cancela);
    set(buttons_.pesquisa, s.pesquisa);
    set(buttons_.sair, s.sai);
    for (QWidget* w : std::as_const(boxes_.editable))
        if (w)
            w->setEnabled(s.editing);
    // Done after the loop over the editable boxes, so the key box stays off even if a register
    // lists it there too.
    if (boxes_.code)
        boxes_.code->setEnabled(false);
    // A move during the edit would post the row bare, past "Confirma a
    // gravação?", the checks, the counter key, the history and the commit;
    // a print of the row would print one that is not stored.
    if (s.editing && !hold_->active()) {
        // Reached once per edit: later refreshes find the hold active and keep the key and the
        // controls taken here.
        const kit::db::DataSet& q = core_->query();
        QVariant key;
        // Only a row being altered has a stored key to name; for a new row the key stays an
        // invalid QVariant.
        if (q.state() == kit::db::DataSet::State::Edit) {
            QVariantList keys;
            for (const QString& k : core_->spec().keyFields)
                keys << q.value(k);
            // One key field gives its bare value, such as 7; two give a list, such as {7, 2}.
            key = keys.size() == 1 ? keys.first() : QVariant(keys);
        }
        // Asked afresh at the start of an edit, and virtual, so controls a register adds are held
        // as well.
        std::vector<QWidget*> held = editMovers();
        held.insert(held.end(), rowPrints_.begin(), rowPrints_.end());
        hold_->begin(key, held);
    } else if (!s.editing && hold_->active()) {
        hold_->end();
    }
}

// Controls are matched by the data set they point to, so a grid or navigator on another data set
// stays out of the hold.
std::vector<QWidget*> RegisterForm::editMovers() const
{
    std::vector<QWidget*> out;
    const kit::db::DataSet* list = &core_->query();
    for (kit::ui::DbGrid* g : findChildren<kit::ui::DbGrid*>())
        if (g->dataSetModel() && g->dataSetModel()->dataSet() == list)
            out.push_back(g);
    for (kit::ui::DbNavigator* n : findChildren<kit::ui::DbNavigator*>())
        if (n->dataSet() == list)
            out.push_back(n);
    return out;
}

void RegisterForm::declareUnbound(const QList<QWidget*>& boxes, std::function<void()> show)
{
    // The boxes are read here, so values set in them before this call become the blank state. The
    // lambda reads asOpened_ when it runs, so a second declaration replaces the snapshot it
    // restores.
    asOpened_ = BoxesAsOpened(boxes);
    core_->declareUnbound({.blank = [this] { asOpened_.restore(); }, .show = std::move(show)});
}

void RegisterForm::blankBoxes()
{
    blank(boxes_.blank);
}

void RegisterForm::showInGrid(kit::ui::DbGrid* grid, const QVector<kit::db::GridColumn>& columns)
{
    // The model sits on the core's own query, which is what makes editMovers count this grid among
    // the controls to hold.
    auto* model = new kit::db::DataSetModel(&core_->query(), this);
    model->setColumns(columns);
    grid->setDataSetModel(model);
}

void RegisterForm::checkOnExit(QLineEdit* box, std::function<bool()> check, std::function<void()> then)
{
    auto leave = [this, box, check = std::move(check), then = std::move(then)] {
        // Outside an edit nothing is checked, so walking through the boxes of a stored row raises
        // no message.
        if (!query().isEditing())
            return;
        // Stays false unless the check returns true, so a check that does not complete counts as a
        // refusal.
        bool ok = false;
        kit::ui::guarded([&] { ok = check(); });
        if (then)
            then();
        // The focus goes back only to a box still enabled, as the edit may have ended meanwhile
        // and switched it off.
        if (!ok && box->isEnabled())
            box->setFocus();
    };
    kit::ui::onExit(box, this, std::move(leave));
}

void RegisterForm::maskByRow(QLineEdit* box, const QString& field,
                             std::function<QString(const kit::db::DataSet&)> maskOf)
{
    // The two events are hooked up once, with the first box. The handler walks the whole of
    // rowMasks_, so boxes added later need no hook of their own.
    if (rowMasks_.empty()) {
        // After the data link has shown the row (it was connected first).
        kit::ui::onEvent(&query(), &kit::db::DataSet::scrolled, this, [this] { applyRowMasks(); });
        kit::ui::onEvent(&query(), &kit::db::DataSet::stateChanged, this, [this] { applyRowMasks(); });
    }
    rowMasks_.push_back({box, field, std::move(maskOf)});
    // Applied at once, so the box has its mask without waiting for the next event.
    applyRowMasks();
}

QList<QLineEdit*> RegisterForm::rowMaskedBoxes() const
{
    QList<QLineEdit*> out;
    for (const RowMask& m : rowMasks_)
        if (m.box)
            out << m.box;
    return out;
}

void RegisterForm::applyRowMasks()
{
    const kit::db::DataSet& row = query();
    for (const RowMask& m : rowMasks_) {
        // The QPointer turns null when its box is deleted, and the entry is then passed over.
        if (!m.box)
            continue;
        // An empty list still has a row to show while a new one is being typed, hence the
        // isEditing test.
        const bool hasRow = row.isActive() && (!row.isEmpty() || row.isEditing());
        const QString mask = m.maskOf(row);
        // With the mask unchanged the text is left alone too, so a number being typed is not
        // replaced by the row's value.
        if (m.box->inputMask() == mask)
            continue;
        // The stored number is laid under the row's mask as it is: what the
        // box shows is what the column holds, and nothing is written.
        const QSignalBlocker quiet(m.box);
        // The mask goes on before the text, so that setText lays the stored value out under the
        // new mask and not the old one.
        m.box->setInputMask(mask);
        m.box->setText(hasRow ? row.field(m.field).asString() : QString());
    }
}

bool RegisterForm::refreshed(bool done)
{
    refreshToolBar();
    return done;
}

void RegisterForm::useNavigator(DbNavigator* nav)
{
    nav->setDataSet(&core_->query());
}

void RegisterForm::bindCodeAndDescription(QLineEdit* code, QLineEdit* description, kit::ui::DbGrid* grid)
{
    link_->bind(code, QStringLiteral("CODIGO"));
    link_->bind(description, QStringLiteral("DESCRICAO"));
    showInGrid(grid, {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70, {}},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 380, {}}});
}

void RegisterForm::setupCodeAndDescription(QLineEdit* code, QLineEdit* description, kit::ui::DbGrid* grid,
                                           DbNavigator* nav)
{
    bindCodeAndDescription(code, description, grid);
    useNavigator(nav);
    setupPattern({.code = code,
                  .first = description,
                  .editable = {description},
                  .blank = {code, description},
                  .searchBlank = std::nullopt});
}

void RegisterForm::blank(const QList<QWidget*>& boxes)
{
    // Only line edits are cleared; other widgets in the list are passed over. Their signals are
    // blocked so that nothing listening to the text takes the clearing for a change.
    for (QWidget* w : boxes) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QSignalBlocker quiet(e);
            e->clear();
        }
    }
}

bool RegisterForm::Manutencao(int tag)
{
    // Goes straight to the core, without the blanking that the button handlers add around the same
    // actions.
    return refreshed(core_->manutencao(tag));
}

bool RegisterForm::bt_incluiClick()
{
    return refreshed(core_->inclui());
}

bool RegisterForm::bt_alterarClick()
{
    return refreshed(core_->altera());
}

bool RegisterForm::bt_excluirClick()
{
    const bool done = core_->exclui();
    // Refused, confirmed or not: the boxes are blanked.
    blankBoxes();
    return refreshed(done);
}

bool RegisterForm::bt_gravaClick()
{
    const bool done = core_->grava();
    // A save that did not happen leaves the boxes as typed, so the user can correct them and try
    // again.
    if (done)
        blankBoxes();
    return refreshed(done);
}

bool RegisterForm::bt_cancelaClick()
{
    const bool done = core_->cancela();
    // When the cancel did not go through, the edit is still open and its text has to stay on the
    // screen.
    if (done)
        blankBoxes();
    return refreshed(done);
}

bool RegisterForm::bt_pesquisaClick()
{
    const bool searched = kit::ui::guarded([this] {
        core_->ensureOpen();
        QVariant key;
        if (auto spec = searchSpec()) {
            auto dlg = runSearch(*spec, core_->context(), this);
            // Runs before the core is given the key, so an override still finds the list on its
            // earlier row.
            searchClosed(*dlg);
            key = dlg->chosenKey();
        }
        // Also reached when the register has no search dialog; the key is then an invalid
        // QVariant.
        core_->searched(key);
    });
    if (!searched)
        return false;
    // Only an unset searchBlank falls back to `blank`. One set to an empty list blanks nothing,
    // which lets a register keep the found row in its boxes.
    blank(boxes_.searchBlank.value_or(boxes_.blank));
    refreshToolBar();
    return true;
}

void RegisterForm::bt_sairClick()
{
    core_->sai();
}

void RegisterForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt can send further show events, for instance after the window was hidden; the list is not
    // opened again for them.
    if (opened_)
        return;
    // Set before the opening, so a show event that arrives during it does not start a second one.
    opened_ = true;
    kit::ui::guarded([this] {
        core_->open();
        listOpened();
    });
    // Comes after the opening, because a row made current there can fill the bound boxes.
    blankBoxes();
    refreshToolBar();
}

void RegisterForm::closeEvent(QCloseEvent* e)
{
    // The close box during Incluir or Alterar goes the way of Cancelar: the
    // edit is abandoned only when the user says so, and the window stays
    // open otherwise.
    if (core_->query().isEditing()) {
        bt_cancelaClick();
        // The query's state decides, not the handler's result: bt_cancelaClick is virtual, and
        // what counts is whether an edit is still open.
        if (core_->query().isEditing()) {
            e->ignore();
            return;
        }
    }
    // A closeRequested from the core calls close() and so comes through here as well, past the
    // same test for an open edit.
    kit::ui::guarded([this] { core_->close(); });
    QDialog::closeEvent(e);
}

void RegisterForm::keyPressEvent(QKeyEvent* e)
{
    // Escape does not close a register: only Sair and the close box do.
    if (e->key() == Qt::Key_Escape) {
        // QDialog answers Escape with reject(); accepting the key here keeps it from getting that
        // far.
        e->accept();
        return;
    }
    // The list leaves Enter to the form: it moves on as from a box (or, in
    // the registers that leave the keys to their boxes, nowhere).
    if (kit::ui::isEnterKey(e) && qobject_cast<QAbstractItemView*>(focusWidget())) {
        if (enterMoves_)
            focusNextChild();
        // Left to QDialog, Enter would click the dialog's default button.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool RegisterForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    auto* w = qobject_cast<QWidget*>(watched);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool memo = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
    // The parent test catches the viewport of a list or grid, a plain widget placed directly in
    // the view.
    const bool button = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                        qobject_cast<QAbstractItemView*>(w ? w->parentWidget() : nullptr);
    // Memos need Enter and the arrows for their text, and buttons and lists answer keys
    // themselves. The window test leaves out child dialogs and popups, which findChildren also
    // returns.
    if (!w || memo || button || (w->window() != this))
        return QDialog::eventFilter(watched, e);
    const bool enter = kit::ui::isEnterKey(static_cast<QKeyEvent*>(e));
    if (enter && !enterMoves_)
        return true;  // consumed: no default button answers it either
    // Combo boxes are not excepted: with arrow navigation on, Down leaves the combo instead of
    // changing its item.
    if (enter || (arrows_ && key == Qt::Key_Down)) {
        focusNextChild();
        // Returning true stops the key here, so the box does not act on it as well.
        return true;
    }
    if (arrows_ && key == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace registers
