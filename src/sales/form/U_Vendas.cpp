// The sales form: construction, the show-time configuration, the lists, the
// states of the buttons and the form's events. The commands of the document
// are in U_VendasDocument.cpp, the item line in U_VendasItems.cpp, the
// architect's RT and the client name in U_VendasArchitect.cpp.
#include "sales/form/U_Vendas.h"
#include "sales/discount/VendasDiscount.h"
#include "sales/form/VendasInstallers.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/VendasLoad.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/VendasSave.h"
#include "sales/summaries/VendasSummaries.h"
#include "sales/tools/VendasSiteTools.h"
#include "sales/tools/VendasTools.h"

#include "ui_U_Vendas.h"

#include "sales/form/VendasMenus.h"

#include "shell/MainMenu.h"
#include "shell/messages/Agenda.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/BoxLimit.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include "kit/ui/DocumentScope.h"
#include "sales/form/StoredHeader.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace sales {

// The order of construction matters. ItemEntry receives the form before setupUi() has made the
// widgets, so its constructor cannot use them. The menus come before the installers and the
// handlers, which can then find actions by name, and the tab order is set once the boxes exist. A
// user code that is not a number reaches SalesData as 0, because toInt() gives 0 on failure.
TF_Vendas::TF_Vendas(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      SalesData(ctx.database(), ctx.userCode.toInt()),
      ui(std::make_unique<Ui::TF_Vendas>()),
      ctx_(ctx),
      items_(std::make_unique<ItemEntry>(*this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Vendas"));
    scope_ = &kit::ui::DocumentScope::install(this);
    // The test is a function, so header and number box are read at the moment of asking. With the
    // header still on document 1204 and Edit1 emptied, the answer is no.
    scope_->storedWhen([this] { return storedDocumentOnScreen(QY_MOVIMENTO, ui->Edit1->text()); });
    // The room typed stays from one item to the next of a document, not
    // into the next document.
    scope_->state(QStringLiteral("the room of the item line"), [this] { ui->Edit15->clear(); });
    // The item chosen in an edit for the material and room tools belongs to
    // that document: the next one shown, a document just saved included,
    // has none chosen until the user chooses one.
    scope_->state(QStringLiteral("the item chosen for the material tools"), [this] {
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{ui->Edit26, ui->Edit24, ui->Edit28})
            e->clear();
    });
    buildMenus();
    // the bulk item tools stand in the form's Panel15 and Panel9
    installItemTools(*this);
    // the summaries and sheets of the item grid's menu, and the rule-items panel
    installSummaries(*this);
    installLoad(*this);
    installGenerated(*this);
    installDiscount(*this);
    // "&Gravar": the save of the document
    installSave(*this);
    buildGrids();
    // after the grids: the plan edits its instalment grid through a model of its own
    installPlan(*this);
    kit::ui::installEnterNavigation(this);
    // The item line in the order it is typed: "Inc&luir" opens it, then the
    // room, the description, "Hist.", the boxes the item takes ("Qtde",
    // "Comprimento", "Largura", "Acres.", the price, the total) and
    // "Confirma". Enter from "Hist." walks the measures and never lands on
    // "Inc&luir", whose Enter would open the picker again.
    QWidget* const line[] = {ui->cmdNovo,   ui->Edit15,    ui->Edit3,     ui->Edit6,     ui->RealEdit1, ui->RealEdit2,
                             ui->RealEdit3, ui->RealEdit4, ui->RealEdit5, ui->RealEdit6, ui->RealEdit7, ui->BitBtn13};
    // Each call puts one box directly after the one before it, so the twelve entries need eleven
    // calls. A box added to the line belongs in the array at its place, or Enter will pass it by
    // or reach it out of turn.
    for (size_t i = 1; i < std::size(line); ++i)
        QWidget::setTabOrder(line[i - 1], line[i]);
    // Only the interval is set here. FormShow() starts the timer, so nothing is asked of the
    // database before the form is on screen.
    Timer1.setInterval(1000);
    // Has to follow buildMenus(): it looks up menu actions by name and uses the result at once.
    connectHandlers();
    watchFocus();
    // commands of other areas (the print)
    runVendasInstallers(*this);
    // The form's own panels over the document: the RT and its release, the
    // architects' inclusion, the job sites, the payment plan and its
    // release, the summed measures, the overdue instalments and the
    // production order's delivery list.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{ui->Panel5, ui->Panel19, ui->Panel35, ui->Panel36, ui->Panel12, ui->Panel4,
                                         ui->Panel17, ui->Panel11, ui->Panel21, ui->Panel28, ui->Panel18})
        scope_->panel(panel);
    // the plan's choices ("Vcto. Hoje", "Todas Parc. Vcto. Único") are the
    // document's
    scope_->tick(ui->CheckBox44);
    scope_->tick(ui->CheckBox45);
}

TF_Vendas::~TF_Vendas()
{
    // A form destroyed without passing through done() has not run cleanUp(), so the timer may
    // still be ticking here.
    Timer1.stop();
    releaseItemTools(*this);
    // The grids let go of their models before the data sets end.
    for (kit::ui::DbGrid* g : {ui->DBGrid1, ui->DBGrid16, ui->DBGrid17, ui->DBGridObras, ui->DBGrid10})
        g->setDataSetModel(nullptr);
}

// Searches the form's children by object name and gives null for an unknown one. Callers in this
// class use the result without a test, so the names in their lists must match those of
// vendasMenuItems(), or a separator's "_sep" name, letter for letter.
QAction* TF_Vendas::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

// Builds the menus from the table of vendasMenuItems(). A row whose menu is "PopupMenu1" goes into
// the item grid's context menu; any other name is the title of a menu on the bar, created when it
// is first met and reused afterwards. The rows' order is therefore the order of both the menus and
// their commands.
void TF_Vendas::buildMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setGeometry(0, 0, width(), 22);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMap<QString, QMenu*> bar;
    for (const VendasMenuItem& m : vendasMenuItems()) {
        const QString menuName = QString::fromUtf8(m.menu);
        QMenu* menu = PopupMenu1;
        if (menuName != QLatin1String("PopupMenu1")) {
            menu = bar.value(menuName);
            if (!menu) {
                menu = MainMenu1->addMenu(menuName);
                bar.insert(menuName, menu);
            }
        }
        // The separator is named after its command, as in "LanarcomValorNegativo1_sep", so that
        // applyConfig() can hide both together. The first command of a menu gets no separator even
        // when it asks for one, and a lookup of that name would then find nothing.
        if (m.separatorAbove && !menu->isEmpty())
            menu->addSeparator()->setObjectName(QString::fromUtf8(m.name) + QStringLiteral("_sep"));
        QAction* a = menu->addAction(QString::fromUtf8(m.caption));
        a->setObjectName(QString::fromUtf8(m.name));
        // A command of later work answers nothing until its owner connects it.
        a->setEnabled(false);
    }
    ui->DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt gives this point in viewport coordinates, so the viewport does the
    // mapping; mapping from the grid itself would shift the menu by the size of the headers.
    kit::ui::onEvent(ui->DBGrid1, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& p) { PopupMenu1->popup(ui->DBGrid1->viewport()->mapToGlobal(p)); });
}

// Gives each grid a model over one data set. The form owns the models and the grids only point at
// them, which is why the destructor detaches the grids before the members are destroyed. A grid
// added here needs its place in that list too.
void TF_Vendas::buildGrids()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Quantities, prices and totals use the two-decimal format; lengths, widths and areas use the
    // three-decimal one.
    const QString two = QStringLiteral("#########,0.00");
    const QString three = QStringLiteral("#######,0.000");
    itemsModel_ = std::make_unique<kit::db::DataSetModel>(&tMovitemp);
    // The product code first: the colours mark a composed length there.
    itemsModel_->setColumns({{QStringLiteral("COD_PRODUTO"), QStringLiteral("COD_PRO"), 60},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 250},
                             {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 55, two, right},
                             {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 60, three, right},
                             {QStringLiteral("LARGURA"), QStringLiteral("LARG"), 60, three, right},
                             {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 65, three, right},
                             {QStringLiteral("PRECO_UNIT"), QStringLiteral("VLR. UNIT"), 80, two, right},
                             {QStringLiteral("IDS"), QStringLiteral("IDS"), 55, two, right},
                             {QStringLiteral("TOTAL_VISTA"), QStringLiteral("TOTAL"), 85, two, right},
                             {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 120}});
    ui->DBGrid1->setDataSetModel(itemsModel_.get());

    rtModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_RtPed);
    rtModel_->setColumns({{QStringLiteral("CODARQ"), QStringLiteral("Cod.Arq."), 60},
                          {QStringLiteral("ARQUITETO"), QStringLiteral("Arquiteto(RT)"), 320},
                          {QStringLiteral("INDICE"), QStringLiteral("Indice"), 70, two, right}});
    ui->DBGrid16->setDataSetModel(rtModel_.get());

    arqModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_Arq);
    arqModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("Arquiteto"), 320}});
    ui->DBGrid17->setDataSetModel(arqModel_.get());

    obraModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_Obra);
    obraModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Cod."), 50},
                            {QStringLiteral("OBRA"), QStringLiteral("Obra"), 200},
                            {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 240},
                            {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 120}});
    ui->DBGridObras->setDataSetModel(obraModel_.get());

    planModel_ = std::make_unique<kit::db::DataSetModel>(&tMpgto);
    planModel_->setColumns({{QStringLiteral("PARCELA"), QStringLiteral("PARC"), 50},
                            {QStringLiteral("VENCIMENTO"), QStringLiteral("VCTO"), 90, QStringLiteral("dd/MM/yyyy")},
                            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, two, right},
                            {QStringLiteral("FPGTO"), QStringLiteral("FORM. PGTO"), 180}});
    ui->DBGrid10->setDataSetModel(planModel_.get());
}

void TF_Vendas::connectHandlers()
{
    using kit::ui::onClicked;
    using kit::ui::onEvent;
    using kit::ui::onToggled;
    onClicked(ui->BitBtn1, this, &TF_Vendas::BitBtn1Click);
    onClicked(ui->BitBtn4, this, &TF_Vendas::BitBtn4Click);
    onClicked(ui->BitBtn7, this, &TF_Vendas::BitBtn7Click);
    onClicked(ui->BitBtn3, this, &TF_Vendas::BitBtn3Click);
    // A change of choice toggles two radio buttons, one off and one on. Acting only on the one
    // turned on runs a single handler per change.
    onToggled(ui->RadioButton1, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    onToggled(ui->RadioButton2, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    onEvent(&Timer1, &QTimer::timeout, this, &TF_Vendas::Timer1Timer);
    onClicked(ui->SpeedButton2, this, &TF_Vendas::SpeedButton2Click);
    onClicked(ui->SpeedButton4, this, &TF_Vendas::SpeedButton4Click);
    onClicked(ui->SpeedButton1, this, &TF_Vendas::SpeedButton1Click);
    onEvent(item(QStringLiteral("CadastrodeClientes1")), &QAction::triggered, this,
            &TF_Vendas::CadastrodeClientes1Click);
    onEvent(item(QStringLiteral("abeladePreos1")), &QAction::triggered, this, &TF_Vendas::abeladePreos1Click);
    onEvent(item(QStringLiteral("MensagemInterna1")), &QAction::triggered, this, &TF_Vendas::SpeedButton2Click);
    onEvent(item(QStringLiteral("CadastrodeServios1")), &QAction::triggered, this, &TF_Vendas::CadastrodeServios1Click);
    // buildMenus() leaves every action disabled, so the four connected here are switched on again.
    // applyConfig() later disables three of them, all but "abeladePreos1", for a user who only
    // consults.
    for (const char* own : {"CadastrodeClientes1", "CadastrodeServios1", "abeladePreos1", "MensagemInterna1"})
        item(QString::fromLatin1(own))->setEnabled(true);
    // textEdited fires for typing and not for setText(), so filling the box from code does not
    // start the search that a keystroke starts.
    onEvent(ui->Edit16, &QLineEdit::textEdited, this, &TF_Vendas::Edit16Change);
    onClicked(ui->BitBtn44, this, &TF_Vendas::BitBtn44Click);
    onClicked(ui->BitBtn45, this, &TF_Vendas::BitBtn45Click);

    onClicked(ui->cmdNovo, this, &TF_Vendas::cmdNovoClick);
    onClicked(ui->SpeedButton8, this, &TF_Vendas::SpeedButton8Click);
    onClicked(ui->SpeedButton9, this, &TF_Vendas::SpeedButton9Click);
    onClicked(ui->BitBtn13, this, &TF_Vendas::BitBtn13Click);
    onClicked(ui->BitBtn15, this, &TF_Vendas::BitBtn15Click);
    onClicked(ui->cmdExcluir, this, &TF_Vendas::cmdExcluirClick);
    onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, &TF_Vendas::DBGrid1CellClick);
    followItems();
    onClicked(ui->SpeedButton10, this, &TF_Vendas::SpeedButton10Click);
    onClicked(ui->btSomaMais, this, &TF_Vendas::btSomaMaisClick);
    onClicked(ui->btSomaConcluir, this, &TF_Vendas::btSomaConcluirClick);
    onClicked(ui->SpeedButton11, this, [this] { hidePanel(ui->Panel21); });

    onClicked(ui->SpeedButton3, this, &TF_Vendas::SpeedButton3Click);
    onClicked(ui->BitBtn63, this, &TF_Vendas::BitBtn63Click);
    onClicked(ui->SpeedButton19, this, &TF_Vendas::SpeedButton19Click);
    onClicked(ui->SpeedButton20, this, &TF_Vendas::SpeedButton20Click);
    onClicked(ui->BitBtn65, this, &TF_Vendas::BitBtn65Click);
    onEvent(ui->Edit61, &QLineEdit::textEdited, this, &TF_Vendas::Edit61Change);
    onClicked(ui->BitBtn66, this, &TF_Vendas::BitBtn66Click);
    onClicked(ui->BitBtn64, this, &TF_Vendas::BitBtn64Click);

    // The list boxes stand their data sets on the chosen row.
    auto follow = [this](QComboBox* box, kit::db::DataSet& ds, const char* field) {
        // The name is copied into the handler, while the data set is held by reference and must
        // live as long as the form. Choosing the blank entry moves nothing: the data set stays on
        // its former row, so code that reads that row has to check first that the box shows a
        // name.
        const QString f = QString::fromLatin1(field);
        kit::ui::onEvent(box, &QComboBox::currentIndexChanged, this, [box, &ds, f] {
            if (ds.isActive() && !box->currentText().isEmpty())
                ds.locate(f, box->currentText());
        });
    };
    follow(ui->DBLookupComboBox1, Qy_Funciona, "NOME");
    follow(ui->DBLookupComboBox2, Qy_Arquiteto, "DESCRICAO");
    follow(ui->DBLookupComboBox4, Qy_Local, "DESCRICAO");
}

// Leaving a box runs its rule (the old forms' exits): focus that leaves for
// another control of the form, not for a message box or another window.
void TF_Vendas::watchFocus()
{
    // Two of these are not watched for being left: DBGrid1 is here for its key releases and
    // Label40 for the mouse press. A box that gets an exit rule needs both an entry in this list
    // and a branch in eventFilter().
    for (QWidget* w : std::initializer_list<QWidget*>{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4,
                                                      ui->RealEdit5, ui->RealEdit16, ui->Edit29, ui->Edit2, ui->Edit16,
                                                      ui->DBLookupComboBox2, ui->DBGrid1, ui->Label40})
        w->installEventFilter(this);
}

// Runs the enter, exit, click and key rules of the watched widgets. Every path returns false, so
// the widget still receives its event and behaves as usual; the rules are an addition and never a
// replacement.
bool TF_Vendas::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && watched == ui->Label40) {
        kit::ui::guarded([this] { Label40Click(); });
        return false;
    }
    // By the time a key is released the grid has already handled its press, so the arrow keys have
    // moved the current row and the click handler loads the new item.
    if (e->type() == QEvent::KeyRelease && watched == ui->DBGrid1) {
        kit::ui::guarded([this] { DBGrid1CellClick(); });
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        if (watched == ui->RealEdit1)
            kit::ui::guarded([this] { RealEdit1Enter(); });
        else if (watched == ui->Edit16)
            kit::ui::guarded([this] { Edit16Enter(); });
        return false;
    }
    // An exit rule may move the focus or open a message, and either makes another box lose the
    // focus. While exiting_ is set those events are dropped, so one rule cannot set off a second
    // one or itself.
    if (e->type() != QEvent::FocusOut || exiting_)
        return false;
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    // The window reason covers a message box or another program coming to the front, and the popup
    // reason covers menus and the opened list of a combo box. In both cases the user has not
    // finished with the box.
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
        return false;
    exiting_ = true;
    kit::ui::guarded([&] {
        if (watched == ui->RealEdit1)
            RealEdit1Exit();
        else if (watched == ui->RealEdit2)
            RealEdit2Exit();
        else if (watched == ui->RealEdit3)
            RealEdit3Exit();
        else if (watched == ui->RealEdit4)
            RealEdit4Exit();
        else if (watched == ui->RealEdit5)
            RealEdit5Exit();
        else if (watched == ui->RealEdit16)
            RealEdit16Exit();
        else if (watched == ui->Edit29)
            Edit29Exit();
        else if (watched == ui->Edit2)
            Edit2Exit();
        else if (watched == ui->Edit16)
            Edit16Exit();
        else if (watched == ui->DBLookupComboBox2)
            DBLookupComboBox2Exit();
    });
    exiting_ = false;
    return false;
}

void TF_Vendas::keyPressEvent(QKeyEvent* e)
{
    // QDialog turns Escape into reject(), which leads to done() and from there to cleanUp(),
    // deleting the user's scratch rows. The key is therefore never handed to the base class, even
    // from a box where it has no job.
    if (e->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(e);
        return;
    }
    // Escape never closes this form; in some boxes it has a job.
    QWidget* w = focusWidget();
    kit::ui::guarded([&] {
        // Focus in any of these six boxes has the same effect: Escape clears the architect and
        // leaves the box's own text alone.
        if (w == ui->Edit1 || w == ui->MaskEdit1 || w == ui->Edit5 || w == ui->Edit2 || w == ui->DBLookupComboBox1 ||
            w == ui->DBLookupComboBox2) {
            clearArchitect();
        } else if (w == ui->DBLookupComboBox3) {
            showNone(ui->DBLookupComboBox3);
        } else if (w == ui->Edit38) {
            hidePanel(ui->Panel12);
        } else if (w == ui->Edit18) {
            hidePanel(ui->Panel12);
            // Enabled before the focus is given, since a disabled widget does not accept it.
            ui->DBLookupComboBox1->setEnabled(true);
            ui->DBLookupComboBox1->setFocus();
        }
    });
}

// Puts the cursor back in a box without running an exit rule. Moving the focus makes the present
// box lose it, and eventFilter() would take that for the user leaving.
void TF_Vendas::refocus(QWidget* w)
{
    // A box that cannot take the focus is left alone, and the cursor stays where it is.
    if (!w || !w->isEnabled() || !w->isVisible())
        return;
    // The old value is restored instead of false, because a call from inside an exit rule must
    // leave the flag set until that rule ends.
    const bool was = exiting_;
    exiting_ = true;
    w->setFocus();
    exiting_ = was;
}

void TF_Vendas::hidePanel(QWidget* panel)
{
    panel->hide();
}

void TF_Vendas::showPanel(QWidget* panel, int left)
{
    // A negative left keeps the panel's present column. The height on the form is never changed
    // here.
    if (left >= 0)
        panel->move(left, panel->y());
    // Raised before it is shown, so the panel appears on top of the widgets it shares its place
    // with.
    panel->raise();
    panel->show();
}

// ---- lists ----------------------------------------------------------------

namespace {

// An entry the list no longer offers (a seller out of the sales sector, an
// architect out of use), shown for the document that names it.
constexpr int kStoredOnlyRole = Qt::UserRole + 1;

// The mark lives in the entry's own data, so it disappears with the entry. Index -1, a box with
// nothing chosen, counts as not marked.
bool storedOnly(const QComboBox* box, int i)
{
    return i >= 0 && box->itemData(i, kStoredOnlyRole).toBool();
}

// Such entries go once the box shows another choice.
void dropStoredOnly(QComboBox* box)
{
    // Walks backwards because a removal shifts the entries after it: going forward, removing entry
    // 4 would bring entry 5 to index 4 and the loop would pass over it.
    for (int i = box->count() - 1; i >= 0; --i)
        if (i != box->currentIndex() && storedOnly(box, i))
            box->removeItem(i);
}

}  // namespace

// Refills a box from its data set and tries to keep the choice. A name still offered is found
// again; one that has left the list falls back to the blank entry, unless it was already shown as
// a stored-only entry. A closed data set leaves just the blank.
void TF_Vendas::fillList(QComboBox* box, kit::db::DataSet& ds, const QString& field)
{
    // Text and mark are read before clear(), which removes both.
    const QString keep = box->currentText();
    const bool keptStored = storedOnly(box, box->currentIndex());
    // Without this, clearing and filling would fire currentIndexChanged, and the handlers of
    // connectHandlers() would move the data sets during the refill.
    const QSignalBlocker quiet(box);
    box->clear();
    // Entry 0 is the blank one. choose() and showStored() rely on that when they use index 0 for
    // an empty value.
    box->addItem(QString());
    if (ds.isActive())
        for (int i = 0; i < ds.recordCount(); ++i)
            box->addItem(ds.fieldAt(i, field).asString());
    // The list read again under an alteration keeps showing the document's
    // own entry, though the list no longer offers it.
    if (keptStored)
        showStored(box, keep);
    else
        box->setCurrentIndex(qMax(0, box->findText(keep)));
}

// Needs the list data sets open, so FormShow() calls it after openLists() and openSellers().
void TF_Vendas::fillLists()
{
    // The fields of boxes 1, 2 and 4 must be the ones that connectHandlers() passes to follow(),
    // because the row is located by the text put in the box here.
    fillList(ui->DBLookupComboBox1, Qy_Funciona, QStringLiteral("NOME"));
    fillList(ui->DBLookupComboBox2, Qy_Arquiteto, QStringLiteral("DESCRICAO"));
    fillList(ui->DBLookupComboBox3, Qy_Ambientes, QStringLiteral("DESCRICAO"));
    fillList(ui->DBLookupComboBox4, Qy_Local, QStringLiteral("DESCRICAO"));
}

// Selects an entry the list offers. A value that is not found gives the blank entry, where
// showStored() would add it; findText() compares whole text and case.
void TF_Vendas::choose(QComboBox* box, const QString& value)
{
    const int i = value.isEmpty() ? 0 : box->findText(value);
    box->setCurrentIndex(i < 0 ? 0 : i);
    // Comes after the new index is set, because dropStoredOnly() spares the entry that is current.
    // Called earlier, it would keep the old stored-only entry.
    dropStoredOnly(box);
}

// Index -1 selects no entry at all, while choose() with an empty value selects the blank entry 0.
// The text reads as empty in both cases, so seller() and architect() answer alike.
void TF_Vendas::showNone(QComboBox* box)
{
    box->setCurrentIndex(-1);
    dropStoredOnly(box);
}

// Shows the name a stored document carries, even one the list has dropped. With the entries blank,
// "A" and "B", a stored "C" is not found, is added at index 3, marked and selected; choosing "A"
// through choose() later removes it again.
void TF_Vendas::showStored(QComboBox* box, const QString& value)
{
    // Trimming only decides whether the value is blank. The search and the added entry use the
    // text as it was stored, trailing blanks included.
    int i = value.trimmed().isEmpty() ? 0 : box->findText(value);
    if (i < 0) {
        box->addItem(value);
        i = box->count() - 1;
        box->setItemData(i, true, kStoredOnlyRole);
    }
    box->setCurrentIndex(i);
    dropStoredOnly(box);
}

// Taken from the box and not from Qy_Funciona, whose row stays behind when the blank entry is
// chosen.
QString TF_Vendas::seller() const
{
    return ui->DBLookupComboBox1->currentText().trimmed();
}

QString TF_Vendas::architect() const
{
    return ui->DBLookupComboBox2->currentText().trimmed();
}

// ---- show -----------------------------------------------------------------

void TF_Vendas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time the dialog is shown again, and running FormShow() twice
    // would empty the remarks and lock a document in edit. The flag is set first, so a show event
    // raised during FormShow() does not start it again.
    if (!shown_) {
        shown_ = true;
        kit::ui::guarded([this] { FormShow(); });
    }
}

// Prepares the form once, in a fixed order. The lists are opened first; compute() fills config_
// before applyConfig() and the remarks limit read it; the boxes are filled after their data sets
// are open. showState() comes after applyConfig(), so the idle state locks what the configuration
// had enabled.
void TF_Vendas::FormShow()
{
    ui->Label92->setText(ctx_.userCode + QStringLiteral(" - ") + ctx_.userName);
    U_Vendas.formShown();
    openLists();
    config_ = ShowConfig::compute(params(), ctx_);
    applyConfig();
    // The observations keep to the length the prints have room for.
    kit::ui::setBoxLimit(ui->Memo1, config_.memoLimit);
    openSellers();
    fillLists();
    ui->bt_Orcamento->setEnabled(false);
    ui->BitBtn6->setEnabled(false);
    ui->BitBtn4->setEnabled(false);
    const QString money = QStringLiteral("########,0.00");
    // Takes the last row in the data set's own order and leaves the data set standing there. A
    // closed or empty one gives an empty text, so the label shows the currency sign alone.
    auto lastQuote = [&](kit::db::DataSet& ds) {
        if (!ds.isActive() || ds.isEmpty())
            return QString();
        ds.last();
        return kit::text::formatFloat(money, ds.field(QStringLiteral("VALOR")).asDouble());
    };
    ui->Label26->setText(QStringLiteral("US$  ") + lastQuote(Qy_Dolar));
    ui->Label24->setText(QStringLiteral("€  ") + lastQuote(Qy_Euro));
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->Memo1->clear();
    {
        // Checking the button would run RadioButton1Click() through its toggled signal. Only this
        // button needs silencing: RadioButton2 is turned off by the change, and its handler
        // ignores that.
        const QSignalBlocker quiet(ui->RadioButton1);
        ui->RadioButton1->setChecked(true);
    }
    showState(DocumentState::Idle);
    Timer1.start();
    shell::setBusyIndicator(false);
}

// Carries config_ over to the widgets. The block for right 184 runs first, and lines below it set
// the visibility of some of the same widgets again, so the later line wins. The RT boxes stay
// hidden because compute() leaves rt false under that right, and "GerarRomaneiodeEntrega1" because
// its line tests consultOnly as well.
void TF_Vendas::applyConfig()
{
    const ShowConfig& c = config_;
    ui->Label6->setText(c.architectCaption);
    if (c.consultOnly) {
        // The lock is put on here, after the constructor has run, because connectHandlers() has by
        // then enabled some of these actions.
        for (const char* name : {"GerarUmOramentoaPartirDeste1",
                                 "GerarumOramentoaPartirDesteComValoresAtualizados1",
                                 "GerarOramentodeInstalao1",
                                 "CadastrodeClientes1",
                                 "CadastrodeServios1",
                                 "MensagemInterna1",
                                 "AlterarValoresparaR0001",
                                 "CopiarAmbiente1",
                                 "SubstituirMaterial1",
                                 "ExcluirAmbiente1",
                                 "ExclusodeItens1",
                                 "IncluirMateriaisdoCliente1",
                                 "EfetuarDescontoparaTotosoItensdoOramento1",
                                 "MarjorarOramento1",
                                 "Normasparaexecuodopedido1",
                                 "Comparativo1",
                                 "ChecklistdeColocao1",
                                 "SituaoFinanceira1",
                                 "GerarEndereodeCobrana1",
                                 "ImpressodoResumoCompleto1",
                                 "ImpressodoResumoSimples1",
                                 "ResumoSimplesMateriasPerdaXVlVenda1",
                                 "ImpressodeRomaneiosemordemdeproduo1",
                                 "ConsultadeProdutosPreos1",
                                 "LanarcomValorNegativo1",
                                 "Acompanhamento1",
                                 "InformarIndicedeDescontoemOrdemdeProduo1",
                                 "OrdenarosItensDentro1"})
            item(QString::fromLatin1(name))->setEnabled(false);
        for (const char* name : {"Refazerformadepagamento1", "GerarRomaneiodeEntrega1", "InformarCadastrarObra1"})
            item(QString::fromLatin1(name))->setVisible(false);
        // The grid shows no values to a user who only consults.
        for (int col : {7, 8, 9})
            ui->DBGrid1->setColumnHidden(col, true);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->RealEdit5, ui->RealEdit6, ui->RealEdit7, ui->Label40, ui->Label39, ui->lbRT, ui->BitBtn1,
                 ui->BitBtn2, ui->BitBtn4, ui->BitBtn7, ui->bt_Orcamento, ui->RealEdit10, ui->RealEdit11,
                 ui->RealEdit13, ui->RealEdit9, ui->RealEdit23, ui->RealEdit26})
            w->hide();
        // These two are forced on and locked. They are not among the print boxes below, so nothing
        // later in this method changes them.
        for (QCheckBox* b : {ui->CheckBox30, ui->CheckBox40}) {
            b->setChecked(true);
            b->setEnabled(false);
        }
        // "V.Unit." and "Tot.p/Item" are locked too, as the parameter
        // record sets them below.
        ui->CheckBox10->setEnabled(false);
        ui->CheckBox19->setEnabled(false);
    }
    ui->BitBtn25->setEnabled(c.addressSearch);
    const std::pair<QCheckBox*, bool> printBoxes[] = {
        {ui->CheckBox9, c.medidas}, {ui->CheckBox19, c.totItem}, {ui->CheckBox12, c.un},
        {ui->CheckBox20, c.m2},     {ui->CheckBox11, c.qtdes},   {ui->CheckBox10, c.vUnit},
        {ui->CheckBox15, c.texto},  {ui->CheckBox31, c.logo},    {ui->CheckBox34, c.qtdeAmb}};
    // A box that is disabled keeps its tick. CheckBox10 and CheckBox19 are named as exceptions
    // because they may have been locked just above and still have to take the parameter's value.
    for (const auto& [box, on] : printBoxes)
        if (box->isEnabled() || box == ui->CheckBox10 || box == ui->CheckBox19)
            box->setChecked(on);
    ui->BitBtn32->setVisible(c.composedService);
    ui->MaskEdit1->setEnabled(c.dateEditable);
    ui->CheckBox57->setVisible(c.priceChangeBox);
    item(QStringLiteral("SubstituirMaterial1"))->setText(c.substitutionCaption);
    ui->CheckBox48->setChecked(c.montagemDireta);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lb_54, ui->RealEdit15, ui->lb_55, ui->ComboBox1})
        w->setVisible(c.downPayment);
    ui->lbLocalidade->setVisible(c.locality);
    ui->DBLookupComboBox4->setVisible(c.locality);
    // One of two ways to name the architect is shown: this button when several are allowed,
    // otherwise the label, the box and its search button.
    ui->BitBtn63->setVisible(c.severalArchitects);
    ui->Label6->setVisible(!c.severalArchitects);
    ui->DBLookupComboBox2->setVisible(!c.severalArchitects);
    ui->SpeedButton3->setVisible(!c.severalArchitects);
    ui->Label109->hide();
    ui->RealEdit27->hide();
    item(QStringLiteral("LanarcomValorNegativo1"))->setVisible(c.negativeEntry);
    // Hidden with its command, so that no separator line is left above nothing.
    item(QStringLiteral("LanarcomValorNegativo1_sep"))->setVisible(c.negativeEntry);
    item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->setVisible(c.deriveWithoutUpdate);
    item(QStringLiteral("Comparativo1"))->setVisible(c.comparativo);
    item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1"))->setVisible(c.lineDiscount);
    item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1_sep"))->setVisible(false);
    ui->SpeedButton9->setText(c.switchPercent ? QStringLiteral("%") : QStringLiteral("$"));
    ui->SpeedButton9->setEnabled(c.switchEnabled);
    ui->lbComissao->setVisible(c.commission);
    ui->RealEdit8->setVisible(c.commission);
    // Label39 starts out visible wherever the RT is shown; each press on Label40 then hides it or
    // brings it back.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label40, ui->Label39, ui->lbRT, ui->RealEdit6})
        w->setVisible(c.rt);
    ui->lbPerfil->setVisible(c.profile);
    ui->Edit36->setVisible(c.profile);
    ui->CheckBox35->setVisible(c.profile);
    ui->Label122->setVisible(c.markup);
    ui->RealEdit59->setVisible(c.markup);
    ui->BitBtn46->setVisible(c.markup);
    ui->RadioButton8->setVisible(c.preparation);
    item(QStringLiteral("GerarOramentodeInstalao1"))->setVisible(c.installationBudget);
    ui->lbAmbiente->setText(c.roomCaption);
    item(QStringLiteral("GerarRomaneiodeEntrega1"))->setVisible(c.productionOrder && !c.consultOnly);
    item(QStringLiteral("GerarRomaneiodeEntrega1_sep"))->setVisible(c.productionOrder);
    item(QStringLiteral("GerarRomaneiodeEntrega1"))->setText(c.productionCaption);
    ui->CheckBox4->setVisible(c.summaryPrint);
    ui->CheckBox4->setEnabled(c.summaryPrint);
    ui->v_Re7->setDecimals(c.areaDecimals);
    item(QStringLiteral("ImpressodeRomaneiosemordemdeproduo1"))->setVisible(c.romaneio);
    item(QStringLiteral("AlterarValoresparaR0001"))->setVisible(c.zeroValues);
    ui->CheckBox49->setEnabled(c.sInform);
    item(QStringLiteral("ExclusodeItens1"))->setVisible(c.deleteItems);
    ui->Panel12->resize(ui->Panel12->width(), c.workSiteHeight);
    // The client's work sites, and the commands over them, only where the
    // shop keeps them.
    const bool sites = c.workSiteHeight > 218;
    // compute() gives a height of 402 or 218, so the height also serves as the switch: 402 shows
    // the grid of work sites and 218 hides it. A new height must keep to that side of 218 which
    // matches its meaning.
    ui->DBGridObras->setVisible(sites);
    if (VendasSiteTools* siteTools = siteToolsOf(*this))
        siteTools->showRegister(sites);
    ui->CheckBox46->setVisible(c.companyData);
    ui->Label96->setText(c.ipiCaption);
    ui->Label96->setVisible(c.ipi);
    ui->RealEdit23->setVisible(c.ipi);
    ui->Label108->setText(c.installationCaption);
    ui->Label108->setVisible(c.installation);
    ui->RealEdit26->setVisible(c.installation);
}

// ---- states ---------------------------------------------------------------

void TF_Vendas::showState(DocumentState s)
{
    // The table of buttonsOf() decides the eight main buttons for each state, and the rest of the
    // method deals with the boxes. Idle and Loaded lock them. New and Altering open nothing here
    // but BitBtn32, so entering an edit takes a separate call of enableDocumentBoxes().
    const StateButtons b = buttonsOf(s);
    ui->BitBtn1->setEnabled(b.novo);
    ui->BitBtn4->setEnabled(b.alterar);
    ui->BitBtn7->setEnabled(b.cancelar);
    ui->BitBtn2->setEnabled(b.gravar);
    ui->BitBtn5->setEnabled(b.consultar);
    ui->bt_Orcamento->setEnabled(b.visualizar);
    ui->BitBtn6->setEnabled(b.imprimir);
    ui->BitBtn3->setEnabled(b.sair);
    // "S. Comp." adds a module's items to the document in edit; with none in
    // edit its "Gravar" would write over the one on screen.
    if (s == DocumentState::New || s == DocumentState::Altering)
        ui->BitBtn32->setEnabled(true);
    if (s == DocumentState::Idle || s == DocumentState::Loaded) {
        ui->BitBtn32->setEnabled(false);
        enableDocumentBoxes(false);
        // None of these is covered by enableDocumentBoxes(), so they are locked separately, and
        // enableDocumentBoxes(true) does not open them again. They belong to the item line, which
        // is opened on its own.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4, ui->RealEdit5, ui->RealEdit6,
                 ui->RealEdit7, ui->Edit4, ui->BitBtn13, ui->BitBtn15, ui->cmdExcluir, ui->SpeedButton8,
                 ui->SpeedButton10, ui->Button1, ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4,
                 ui->RadioButton8})
            w->setEnabled(false);
    }
}

// The header, item and total boxes a document in edit offers.
void TF_Vendas::enableDocumentBoxes(bool on)
{
    // RealEdit23, Label96 and RealEdit26 are switched here whatever the firm is; enableCostBoxes()
    // then applies the firm's rule to the same three.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit2,
                                                      ui->Edit36,
                                                      ui->Edit3,
                                                      ui->Edit6,
                                                      ui->DBLookupComboBox1,
                                                      ui->DBLookupComboBox2,
                                                      ui->BitBtn63,
                                                      ui->DBLookupComboBox3,
                                                      ui->Edit15,
                                                      ui->Memo1,
                                                      ui->Edit16,
                                                      ui->SpeedButton1,
                                                      ui->SpeedButton3,
                                                      ui->SpeedButton5,
                                                      ui->SpeedButton12,
                                                      ui->cmdNovo,
                                                      ui->RealEdit13,
                                                      ui->RealEdit9,
                                                      ui->RealEdit23,
                                                      ui->Label96,
                                                      ui->RealEdit26})
        w->setEnabled(on);
}

// The IPI/freight and installation boxes of a document in edit.
void TF_Vendas::enableCostBoxes()
{
    // Has to run after enableDocumentBoxes(true), which would otherwise leave the cost boxes open
    // to everyone.
    const QString& cnpj = ctx_.companyCnpj;
    // The same three firms for which compute() captions the box "Frete" and always shows it.
    // Elsewhere the box can be visible, with an IPI above 0 for example, and still not take
    // typing.
    const bool freight = cnpj == firms::kFrete14 || cnpj == firms::kFrete19 || cnpj == firms::kFrete15;
    ui->RealEdit23->setEnabled(freight);
    ui->Label96->setEnabled(freight);
    // For this firm the box holds a freight discount that is deducted from the document, so typing
    // in it takes the master user or right 182.
    if (cnpj == firms::kFreteDesconto)
        ui->RealEdit26->setEnabled(ctx_.master || ctx_.granted(182));
    else
        ui->RealEdit26->setEnabled(true);
}

// Reads the amounts back from the screen: between two calculations the boxes themselves hold the
// document's totals. Whether the installation is deducted is not on screen and comes from config_.
DocumentTotals TF_Vendas::totals() const
{
    DocumentTotals t;
    t.sales = ui->RealEdit10->money();
    t.discount = ui->RealEdit13->money();
    t.discountPercent = ui->RealEdit9->value();
    t.installation = ui->RealEdit26->money();
    t.grand = ui->RealEdit11->money();
    t.commission = ui->RealEdit8->money();
    t.installationDeducted = config_.freightDiscount;
    return t;
}

// Writes the same six boxes that totals() reads, so a field added to one belongs in the other. The
// RT is not part of t; showRt() takes it from U_Vendas.
void TF_Vendas::showTotals(const DocumentTotals& t)
{
    ui->RealEdit10->setMoney(t.sales);
    ui->RealEdit13->setMoney(t.discount);
    ui->RealEdit9->setValue(t.discountPercent);
    ui->RealEdit26->setMoney(t.installation);
    ui->RealEdit11->setMoney(t.grand);
    ui->RealEdit8->setMoney(t.commission);
    showRt();
}

// Brings the totals up to date after a tool has changed item rows. Only the sales sum is worked
// out anew; discount, installation and commission stay as the boxes show them, and the grand total
// is derived again from the result.
void TF_Vendas::totalsFollowItems()
{
    // With no document in edit the boxes belong to a loaded document or to none, so they are left
    // alone.
    if (U_Vendas.VendaModo.isEmpty() || U_Vendas.VendaModo == QLatin1String("0"))
        return;
    // SalesSave is given the database and not this transaction, so pending item changes are
    // committed first. The retaining commit keeps Transtemp and its open data sets usable.
    if (Transtemp.isActive())
        Transtemp.commitRetaining();
    DocumentTotals t = totals();
    // A tool that took every item away leaves nothing sold.
    if (scratch.count(ScratchTable::Items) == 0) {
        t.sales = kit::text::Money();
    } else {
        // The sum comes from the class that also does the save, so the total on screen and the
        // saved one rest on the same calculation.
        save::SalesSave preview(database(), {user(), ctx_.userCode, ctx_.userName, ctx_.companyCnpj}, U_Vendas);
        t.sales = preview.itemsTotal(save::documentOf(*this));
    }
    // Until this call t.grand still holds the figure read from the box, which belongs to the old
    // items.
    t.recomputeGrand();
    showTotals(t);
}

// RealEdit17 and Label39 show the same running sum, so both are written together. Code that
// changes RTAcumulada has to call this, or the screen keeps the old amount.
void TF_Vendas::showRt()
{
    ui->RealEdit17->setMoney(U_Vendas.RTAcumulada);
    ui->Label39->setText(kit::text::formatFloat(QStringLiteral("#########,0.00"), U_Vendas.RTAcumulada));
}

void TF_Vendas::Label40Click()
{
    ui->Label39->setVisible(!ui->Label39->isVisible());
}

// ---- close ----------------------------------------------------------------

void TF_Vendas::BitBtn3Click()
{
    // Goes through closeEvent() like the close box. A button that could be clicked is enabled, so
    // no question is asked on this path.
    close();
}

// The close box ends the edit of a document ("Sair" disabled) as leaving
// does, dropping what was typed; a document of many measured items is not
// lost to one stray click: the seller is asked first, as "Cancelar" asks, and
// "Não" keeps it on screen.
void TF_Vendas::closeEvent(QCloseEvent* e)
{
    // The button's enabled state stands for "no document in edit". showState() sets it from
    // buttonsOf(), so a change to that table also changes when this question appears.
    if (!ui->BitBtn3->isEnabled() && !kit::ui::prompts().confirm(kConfirmaCancelamento)) {
        e->ignore();
        return;
    }
    // The base class answers a close with reject(), which calls done(), and that is where the
    // clean-up takes place.
    QDialog::closeEvent(e);
}

// Closing and rejecting both end here, so the clean-up is placed here and not in closeEvent(). It
// runs before the base class hides the dialog and reports the result.
void TF_Vendas::done(int r)
{
    kit::ui::guarded([this] { cleanUp(); });
    QDialog::done(r);
}

// Leaving the form takes the user's scratch rows with it (an unsaved new
// document is lost without a question); the stored document is untouched.
void TF_Vendas::cleanUp()
{
    // done() can be reached more than once, and a second pass would work on data sets that are
    // already closed. The flag is set before the work starts, so a pass that fails halfway is not
    // repeated.
    if (cleanedUp_)
        return;
    cleanedUp_ = true;
    // Stopped first, so that no tick asks the database for messages while the tables are being
    // cleared.
    Timer1.stop();
    // clearOnClose() only deletes. The commit after it makes the deletion last, and the data sets
    // are closed once that is done.
    scratch.clearOnClose();
    Transtemp.commit();
    closeAll();
}

// ---- messages -------------------------------------------------------------

void TF_Vendas::Timer1Timer()
{
    // Starts as false, so a failed query hides the button instead of leaving the previous answer
    // on screen.
    bool unread = false;
    try {
        unread = shell::hasUnreadMessages(database(), ctx_.userCode);
    } catch (const kit::db::DbError&) {
        // A seat that lost the database would get a message every second:
        // it shows no button, and the next tick asks again.
    }
    ui->SpeedButton2->setVisible(unread);
}

}  // namespace sales
