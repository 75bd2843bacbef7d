/*
 * Builds the tabbed parameter screen from the layout tables and keeps its widgets, the rules in
 * editor_ and the stored rows in store_ in step. The constructor makes the widgets first and wires
 * them second, and the rows are read at the first showEvent. What the operator does goes into
 * editor_, whose callbacks bring the results of its rules back to the widgets under QuietLoad. A
 * save passes the checks of bt_gravaClick, then Manutencao(4) and grava(), which hands the changes
 * to store_ and tells editor_ what is now stored. The state of store_ decides which buttons are
 * open.
 */
#include "access/params/ParamEditorForm.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_ParamEditorForm.h"

#include "access/params/LabelLogo.h"
#include "access/params/U_Textoorc.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/HintTime.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"
#include "shell/routines/SeatSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace admin::params {

namespace {

// The company as the session read it at start (what the customer switches
// of every form compare); without a session, as stored.
QString companyCnpj()
{
    // The customer switches in editor_ depend on this value, so it is needed before the pages are
    // built. Without a session the company with the lowest CODIGO answers, in a transaction that
    // ends in rollback because it just reads.
    if (const shell::Session* s = shell::currentSession())
        return s->companyCnpj();
    kit::db::Transaction tr(shell::dm->database(), kit::db::EndAction::Rollback);
    return kit::db::scalar(tr, QStringLiteral("select first 1 CNPJ from EMPRESA order by CODIGO")).toString();
}

// Runs at each save rather than at opening, so the save names whoever is connected at that moment.
// With no session or an empty user code it throws, and since grava() calls it to build an argument
// of store_.save, nothing has been written by then.
Saver sessionSaver()
{
    const shell::Session* s = shell::currentSession();
    if (!s || s->userCode().isEmpty())
        throw kit::db::DbError(QStringLiteral("Nenhum usuário está conectado."));
    return {s->userCode(), s->userName(), s->clock()};
}

// Compared with the group string of the layout tables: a group spelled differently there would
// lose both the note under its title and the layout of two pairs a row.
const QString kCommissionTable = QStringLiteral("Primeira Opção para Desconto de Comissão");

// One group of a page while buildLeaf fills it. editCount gives the next edit its place in the
// grid, and anyShown decides at the end whether the frame is shown at all.
struct Section {
    QString group;
    QVBoxLayout* boxes = nullptr;
    QGridLayout* edits = nullptr;
    QWidget* frame = nullptr;
    int editCount = 0;
    bool anyShown = false;
};

}  // namespace

// The member order matters: editor_ must exist before buildPages, which asks it what this editor
// has and shows, and boxes_ and edits_ must be filled before wireRules, which connects what it
// finds there. No parameter row is read here; that waits for showEvent.
ParamEditorForm::ParamEditorForm(Editor editor, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::ParamEditorForm>()),
      editor_(editor, companyCnpj()),
      store_(shell::dm->database(), editor)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // A default that a caller may replace after construction, since grava() reads it at the moment
    // of the save.
    saver = sessionSaver;
    buildPages();
    wireRules();
    kit::ui::onClicked(ui->bt_alterar, this, &ParamEditorForm::bt_alterarClick);
    kit::ui::onClicked(ui->bt_grava, this, &ParamEditorForm::bt_gravaClick);
    kit::ui::onClicked(ui->bt_sair, this, [this] { Manutencao(7); });
    kit::ui::onClicked(ui->btTextos, this, [this] { kit::ui::openModal<TF_Textoorc>(this); });
    // The buttons follow the dataset itself, so an edit begun by typing opens "&Grava" just as one
    // begun by "&Alterar" does.
    kit::ui::onEvent(&store_.Qy_Param, &kit::db::DataSet::stateChanged, this, &ParamEditorForm::updateButtons);
    updateButtons();
    hold_.follow(store_.Qy_Param, {QStringLiteral("CODIGO")}, {});
}

// Defined here, where ui_ParamEditorForm.h makes the Ui class complete: the unique_ptr in the
// header sees a forward declaration and could not delete it there.
ParamEditorForm::~ParamEditorForm() = default;

// ---- the pages ------------------------------------------------------------

void ParamEditorForm::buildPages()
{
    const auto tabs = [](const QString& name) {
        auto* t = new QTabWidget;
        t->setObjectName(name);
        return t;
    };
    // A hidden page is built like the others and loses just its tab, so its boxes and edits are in
    // the maps and take part in the rules.
    const auto leaf = [this](QTabWidget* parent, Page page) {
        parent->addTab(buildLeaf(page), pageCaption(page));
        if (isHiddenPage(page))
            parent->setTabVisible(parent->count() - 1, false);
    };
    // The order of the calls is the order of the tabs. Pages nest up to four deep: PageControl1
    // holds PageControl2, which holds PageControl3, which holds PageControl4 with the "Montagem"
    // pages.
    QTabWidget* top = ui->PageControl1;
    leaf(top, Page::ComProducao);
    QTabWidget* daily = tabs(QStringLiteral("PageControl2"));
    top->addTab(daily, QStringLiteral("Rotina Diária"));
    leaf(daily, Page::ContComissoes);
    QTabWidget* sales = tabs(QStringLiteral("PageControl3"));
    daily->addTab(sales, QStringLiteral("Vendas/Orçamentos"));
    QTabWidget* montagem = tabs(QStringLiteral("PageControl4"));
    sales->addTab(montagem, QStringLiteral("Montagem "));
    for (Page p : {Page::MontagemGeral, Page::MontagemComissoes, Page::MontagemRT, Page::MontagemDescontos,
                   Page::MontagemOutros})
        leaf(montagem, p);
    leaf(sales, Page::Relatorios);
    for (Page p : {Page::OrdensProducao, Page::ComprasEntradas, Page::Recibos, Page::AgendaMedicao})
        leaf(daily, p);
    for (Page p : {Page::DadosBoleto, Page::Financeiro, Page::Outros, Page::Cadastros})
        leaf(top, p);
    // Connected after the tabs are added, because adding the first tab already changes the current
    // one. The logo is read again whenever the change of top tab brings its page to the front.
    kit::ui::onEvent(top, &QTabWidget::currentChanged, this, [this] {
        if (isPageShown(Page::Outros))
            showLogo();
    });
}

QWidget* ParamEditorForm::buildLeaf(Page page)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(4);

    QVector<Section> sections;
    // Finds the group's section or makes it at its first use, so groups stand in the order the
    // tables first name them, those with boxes ahead of those with edits alone. The reference
    // points into the vector and a later call may move its elements, so it must not be kept across
    // calls.
    const auto section = [&](const QString& group) -> Section& {
        for (Section& s : sections)
            if (s.group == group)
                return s;
        Section s;
        s.group = group;
        if (group.isEmpty()) {
            s.frame = new QWidget;
        } else {
            auto* g = new QGroupBox(groupTitle(group));
            if (group == QLatin1String("FRETE"))
                freightPanel_ = g;
            s.frame = g;
        }
        auto* v = new QVBoxLayout(s.frame);
        if (group.isEmpty())
            v->setContentsMargins(0, 0, 0, 0);
        if (group == kCommissionTable)
            v->addWidget(
                new QLabel(QStringLiteral("-  usada  quando  a  comissão  é  informada\nno cadastro do produto.")));
        s.boxes = new QVBoxLayout;
        s.boxes->setSpacing(2);
        v->addLayout(s.boxes);
        s.edits = new QGridLayout;
        s.edits->setHorizontalSpacing(8);
        auto* row = new QHBoxLayout;
        row->addLayout(s.edits);
        row->addStretch();
        v->addLayout(row);
        column->addWidget(s.frame);
        sections << s;
        return sections.last();
    };

    // The table covers all pages and both editors; rows of another page, or of a box this editor
    // does not have, are passed over.
    for (const BoxSpec& b : boxSpecs()) {
        if (b.page != page || !editor_.has(b.name()))
            continue;
        auto* box = new QCheckBox(editor_.caption(b.name()));
        box->setObjectName(b.name());
        if (!b.hint.isEmpty())
            box->setToolTip(b.hint);
        if (b.kind == BoxKind::LancChequeCaixa)
            box->setStyleSheet(QStringLiteral("QCheckBox { color: blue; font-weight: bold; }"));
        Section& s = section(b.group);
        s.boxes->addWidget(box);
        // Set after addWidget has given the box a parent: setVisible(true) on a widget without one
        // would open it as a window of its own. A hidden box still goes into boxes_ and follows
        // the rules.
        box->setVisible(editor_.visible(b.name()));
        s.anyShown = s.anyShown || editor_.visible(b.name());
        boxes_.insert(b.name(), box);
    }
    for (const EditSpec& e : editSpecs()) {
        if (e.page != page || !editor_.hasEdit(e.column))
            continue;
        QWidget* w = nullptr;
        switch (e.kind) {
        case EditKind::Number:
        case EditKind::Integer: {
            auto* r = new kit::ui::RealEdit;
            r->setDecimals(e.kind == EditKind::Number ? e.decimals : 0);
            r->setAlignment(Qt::AlignRight);
            r->setFixedWidth(110);
            w = r;
            break;
        }
        case EditKind::Text: {
            auto* l = new QLineEdit;
            if (e.maxLength > 0)
                l->setMaxLength(e.maxLength);
            const bool wide = e.column == QLatin1String("DOCIE") || e.column == QLatin1String("FRASE") ||
                              e.column.startsWith(QLatin1String("HIST_COB")) || e.column == QLatin1String("TITULO_COB");
            l->setMinimumWidth(wide ? 420 : 110);
            w = l;
            break;
        }
        case EditKind::Combo: {
            auto* c = new QComboBox;
            // Editable, so a stored name that is not in skinNames() can still be shown and is kept
            // as text.
            c->setEditable(true);
            c->addItems(skinNames());
            c->setMinimumWidth(180);
            w = c;
            break;
        }
        }
        w->setObjectName(e.name());
        if (!e.hint.isEmpty())
            w->setToolTip(e.hint);
        auto* label = new QLabel(e.caption);
        label->setObjectName(QStringLiteral("lbl") + e.column);
        if (!e.hint.isEmpty())
            label->setToolTip(e.hint);
        Section& s = section(e.group);
        // the commission table: two pairs a row
        const int perRow = s.group == kCommissionTable ? 2 : 1;
        // A pair takes three columns: label, edit and the text after it. In the commission table
        // the fourth edit has editCount 3, so row 3 / 2 = 1 and column (3 % 2) * 3 = 3: its label
        // is in column 3, the edit in 4 and the text in 5. With one pair a row it would be row 3,
        // column 0.
        const int row = s.editCount / perRow;
        const int col = (s.editCount % perRow) * 3;
        s.edits->addWidget(label, row, col);
        s.edits->addWidget(w, row, col + 1);
        if (!e.after.isEmpty())
            s.edits->addWidget(new QLabel(e.after), row, col + 2);
        // Hidden edits are counted too, so the places of the others do not depend on the customer
        // switches.
        ++s.editCount;
        const bool visible = editor_.editVisible(e.column);
        label->setVisible(visible);
        w->setVisible(visible);
        s.anyShown = s.anyShown || visible;
        edits_.insert(e.column, w);
        editLabels_.insert(e.column, label);
    }
    // A group whose boxes and edits are all hidden would leave an empty titled frame, so the frame
    // goes with them.
    for (Section& s : sections)
        s.frame->setVisible(s.anyShown);

    if (page == Page::ContComissoes) {
        auto* rt = new QPushButton(QStringLiteral("Tabela de RT(s)"));
        rt->setObjectName(QStringLiteral("btTabRt"));
        rt->setVisible(editor_.showsRtTable());
        kit::ui::onClicked(rt, this, [this] { shell::openForm(QStringLiteral("TF_Tabrt"), this); });
        column->addWidget(rt, 0, Qt::AlignLeft);
        rtButton_ = rt;
        // Runs after the loop over the sections, so for a freight panel built by now the customer
        // switch overrides the visibility taken from its contents.
        if (freightPanel_)
            freightPanel_->setVisible(editor_.showsFreight());
    }
    if (page == Page::Outros) {
        auto* g = new QGroupBox;
        auto* v = new QVBoxLayout(g);
        v->addWidget(new QLabel(QStringLiteral("Logomarca para Etiqueta")));
        logo_ = new kit::ui::ImageView;
        logo_->setObjectName(QStringLiteral("imgLogoEtiq"));
        logo_->setFixedSize(132, 132);
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::Box);
        auto* inFrame = new QVBoxLayout(frame);
        inFrame->setContentsMargins(1, 1, 1, 1);
        inFrame->addWidget(logo_);
        v->addWidget(frame, 0, Qt::AlignLeft);
        auto* choose = new QPushButton(QStringLiteral("Selecionar"));
        choose->setObjectName(QStringLiteral("btSelecionar"));
        kit::ui::onClicked(choose, this, &ParamEditorForm::selecionarClick);
        v->addWidget(choose, 0, Qt::AlignLeft);
        column->addWidget(g, 0, Qt::AlignLeft);
    }
    // Takes up the spare height, so the groups stay together at the top of a short page.
    column->addStretch();
    scroll->setWidget(content);
    leaves_.insert(page, scroll);
    return scroll;
}

QWidget* ParamEditorForm::rtTableButton() const
{
    return rtButton_;
}

// Climbs from the page to the outermost tab widget and asks at each level whether that branch is
// the current one. Montagem pages need all four tab widgets to agree, while Page::Outros needs
// PageControl1 alone. A page that was not built answers false; whether the window itself is
// visible is not asked.
bool ParamEditorForm::isPageShown(Page page) const
{
    QWidget* w = leaves_.value(page);
    while (w) {
        QWidget* stack = w->parentWidget();  // the tab widget's page stack
        auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tab)
            return true;
        if (tab->currentWidget() != w)
            return false;
        w = tab;
    }
    return false;
}

// Makes the same climb as isPageShown, but selects the branch at each level, so a deeply nested
// page comes to the front whatever tabs were open above it. A page that was not built changes
// nothing.
void ParamEditorForm::showPage(Page page)
{
    QWidget* w = leaves_.value(page);
    while (w) {
        QWidget* stack = w->parentWidget();
        auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tab)
            return;
        tab->setCurrentWidget(w);
        w = tab;
    }
}

// ---- boxes and edits to the rules ------------------------------------------

void ParamEditorForm::wireRules()
{
    // The enabled state is copied here because boxEnabledChanged tells of later changes, not of
    // how the editor started.
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        const QString name = it.key();
        QCheckBox* b = it.value();
        b->setEnabled(editor_.enabled(name));
        kit::ui::onToggled(b, this, [this, name](bool on) { editor_.setChecked(name, on); });
    }
    // One click can come back as several calls: checking a box of an exclusive group also reports
    // the others it unchecks. QuietLoad covers the setChecked so that these results are not taken
    // for new clicks.
    editor_.boxChanged = [this](const QString& name, bool on) {
        // the rules already ran in the editor: the box only shows the result
        if (QCheckBox* b = boxes_.value(name)) {
            kit::ui::QuietLoad quiet{b};
            b->setChecked(on);
        }
    };
    editor_.boxEnabledChanged = [this](const QString& name, bool on) {
        if (QCheckBox* b = boxes_.value(name))
            b->setEnabled(on);
    };
    editor_.textChanged = [this](const QString& column, const QString& text) { setEditText(column, text); };
    editor_.editEnabledChanged = [this](const QString& column, bool on) {
        if (QWidget* w = edits_.value(column))
            w->setEnabled(on);
    };
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        const QString column = it.key();
        QWidget* w = it.value();
        w->setEnabled(editor_.editEnabled(column));
        // typing puts the row in edit, as a data-aware edit did
        const auto typed = [this, column](const QString& text) {
            editor_.setText(column, text);
            store_.edit();
        };
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // textEdited fires for typing alone, so text set by code does not put the row in edit.
            // textChanged fires for both, which is why it passes the text on without calling
            // store_.edit().
            kit::ui::onEvent(line, &QLineEdit::textEdited, this, typed);
            // a number box formats its text when it is left
            kit::ui::onEvent(line, &QLineEdit::textChanged, this,
                             [this, column](const QString& text) { editor_.setText(column, text); });
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // This signal has no separate form for typing: it also fires when code sets the text.
            // The QuietLoad in setEditText therefore keeps a load from looking like an edit by the
            // operator.
            kit::ui::onEvent(combo, &QComboBox::currentTextChanged, this, typed);
        }
    }
    for (const char* column : {"ETI_COMP", "ETI_ALTU"})
        if (auto* line = qobject_cast<QLineEdit*>(edits_.value(QString::fromLatin1(column))))
            kit::ui::onEvent(line, &QLineEdit::editingFinished, this,
                             [this, column] { checkLabelSize(QString::fromLatin1(column)); });
}

// Used by the textChanged callback and by showAll, so text coming from the editor reaches a widget
// by this one quiet way, whether it is a line or the combo.
void ParamEditorForm::setEditText(const QString& column, const QString& text)
{
    QWidget* w = edits_.value(column);
    kit::ui::QuietLoad quiet{w};
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentText(text);
}

// Copies the whole state of editor_ to the widgets, including values that a load left unchanged
// and so did not report. It is needed after load() and reload() alike.
void ParamEditorForm::showAll()
{
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        kit::ui::QuietLoad quiet{it.value()};
        it.value()->setChecked(editor_.checked(it.key()));
        it.value()->setEnabled(editor_.enabled(it.key()));
    }
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        setEditText(it.key(), editor_.text(it.key()));
        it.value()->setEnabled(editor_.editEnabled(it.key()));
    }
}

// Both ends of each range are accepted: 95 to 100 for ETI_COMP and 30 to 50 for ETI_ALTU, so 100
// passes and 100.01 is told. The text is left as typed and the focus returns to it. A disabled
// edit is skipped, since the operator could not mend it.
void ParamEditorForm::checkLabelSize(const QString& column)
{
    auto* line = qobject_cast<QLineEdit*>(edits_.value(column));
    if (!line || !line->isEnabled())
        return;
    const double v = kit::ui::RealEdit::parse(line->text(), 2);
    const bool length = column == QLatin1String("ETI_COMP");
    const bool bad = length ? (v < 95 || v > 100) : (v < 30 || v > 50);
    if (!bad)
        return;
    kit::ui::prompts().information(length ? QStringLiteral("Comprimento Inválido") : QStringLiteral("Altura Inválida"));
    line->setFocus();
}

// ---- the moments --------------------------------------------------------------

void ParamEditorForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends this event again when a hidden window returns; loading then would replace what is
    // on the screen with the stored rows.
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] {
        // The store must be open before param() and financa() are handed to the rules. showAll
        // comes after the load and showPage after that, since firstPage() is the page meant for
        // the loaded state.
        store_.open();
        editor_.load(store_.param(), store_.financa());
    });
    // the long hints of the switches need time to be read
    kit::ui::setHintDisplayTime(5000);
    showAll();
    showPage(editor_.firstPage());
    updateButtons();
}

// "&Alterar" and the exit button are open while nothing is being edited, "&Grava" while something
// is, so an edit begun is left by saving or by closing the window itself.
void ParamEditorForm::updateButtons()
{
    const bool editing = store_.isEditing();
    ui->bt_alterar->setEnabled(!editing);
    ui->bt_sair->setEnabled(!editing);
    ui->bt_grava->setEnabled(editing);
}

// The actions run inside guarded, so what store_.edit() or grava() throws, a refused save
// included, ends there instead of reaching the event loop.
void ParamEditorForm::Manutencao(int tag)
{
    kit::ui::guarded([&] {
        switch (tag) {
        case 2: store_.edit(); break;
        case 4: grava(); break;
        case 7: close(); break;
        default: break;
        }
    });
}

void ParamEditorForm::bt_alterarClick()
{
    editor_.alterar();
    Manutencao(2);
}

// Both checks come before lockEdits: a refusal leaves the edits open and the row in edit, so the
// operator can correct the value and click again.
void ParamEditorForm::bt_gravaClick()
{
    const QString refusal = editor_.refusal();
    if (!refusal.isEmpty()) {
        kit::ui::prompts().information(refusal);
        return;
    }
    // A "TabDef" (or a count, a year) that is no whole number is told while
    // its box is still open to be mended.
    if (const QString wrong = editor_.numberRefusal(); !wrong.isEmpty()) {
        kit::ui::prompts().error(wrong);
        return;
    }
    editor_.lockEdits();
    Manutencao(4);
}

void ParamEditorForm::grava()
{
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma a gravação?")))
        return;
    // Taken before the store is touched. A number that cannot be read throws here, outside the
    // try, and nothing is written.
    const ParamEditor::Changes c = editor_.changes();
    try {
        // saved() runs when the store reports success, and then takes the rows from the store
        // rather than from c, so columns stored by another seat show too. If save returns false,
        // the editor goes on treating its changes as unsaved.
        if (store_.save(c, saver()))
            editor_.saved(c, store_.param(), store_.financa());
    } catch (const kit::db::RowChangedError&) {
        // Another seat saved the parameters meanwhile: the screen shows what
        // is stored now with what this seat changed put back over it, and the
        // edit goes on as after "&Alterar", so the next "&Grava" writes what
        // was typed over that seat's save.
        const QVariantMap stored = store_.param();
        editor_.reload(stored, store_.financa());
        // lockEdits ran before the save and reload() puts the enabled state back to that of the
        // opening, so the edits must be opened again. With no stored row there is nothing to edit
        // and both steps are skipped.
        if (!stored.isEmpty()) {
            editor_.alterar();
            store_.edit();
        }
        // The screen is brought up to date before either throw below leaves the method; otherwise
        // it would go on showing the values from before the conflict.
        showAll();
        updateButtons();
        // kParamChangedText tells the operator to click "Grava", which is possible just while the
        // row is in edit. If the edit could not be resumed, the store's own error goes on instead.
        if (store_.isEditing())
            throw kit::db::RowChangedError(kParamChangedText);
        throw;
    }
    updateButtons();
}

void ParamEditorForm::selecionarClick()
{
    QFileDialog dialog(this, windowTitle());
    dialog.setObjectName(QStringLiteral("OpenImagemLogo"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(shell::seat::labelLogoFolder());
    dialog.setNameFilters({QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"), QStringLiteral("Todos (*)")});
    if (kit::ui::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The logo is stored as soon as it is chosen, apart from the parameter row: it neither needs
    // "&Alterar" nor waits for "&Grava". showLogo then reads it back, so the picture shown is the
    // stored one.
    storeLabelLogo(dialog.selectedFiles().constFirst());
    showLogo();
}

void ParamEditorForm::showLogo()
{
    if (logo_)
        logo_->setBytes(labelLogoBytes());
}

// Closes the rows without asking about an edit in progress. With no "Cancelar" on the screen,
// closing the window is how the operator gives up changes.
void ParamEditorForm::closeEvent(QCloseEvent* e)
{
    store_.close();
    QDialog::closeEvent(e);
}

}  // namespace admin::params
