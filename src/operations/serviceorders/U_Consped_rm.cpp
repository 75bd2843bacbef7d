/*
 * Runs the order search window: radio buttons, text boxes and dates become queries for search_,
 * whose list and item datasets feed the three grids. Handlers post a pending schedule edit before
 * they apply a new query, then call listed() to record in run_ what was asked, and view() hands
 * that record and the rows to the prints. Status actions go through a date panel: openPanel() pins
 * the O.S. in panelHold_, the confirm button writes to that pinned O.S. and not to the cursor, and
 * closePanel() lifts the hold. Closing by any route that reaches done() stores the row under the
 * cursor as the window's result.
 */
#include "operations/serviceorders/U_Consped_rm.h"

#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/OsFormBits.h"
#include "operations/serviceorders/OsStatusActions.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "ui_U_Consped_rm.h"

#include "kit/db/Query.h"
#include "kit/export/Export.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "shell/FormRegistry.h"

#include <QColor>
#include <QPalette>

namespace operations::serviceorders {

using kit::db::GridColumn;

namespace {}  // namespace

// The public way in leaves model D.A. off. modelDA_ is const, so the choice made at construction
// holds for the life of the window.
TF_Consped_rm::TF_Consped_rm(QWidget* parent, const registers::Context& ctx) : TF_Consped_rm(parent, ctx, false) {}

// Member order matters here: search_ works on IBTransaction1, and the three models keep pointers
// to datasets inside search_, so each is declared after what it depends on. itemsModel_ and
// conclusionModel_ share one dataset, which makes a refresh of the items reach both item grids.
TF_Consped_rm::TF_Consped_rm(QWidget* parent, const registers::Context& ctx, bool modelDA)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consped_rm>()),
      ctx_(ctx),
      modelDA_(modelDA),
      IBTransaction1(ctx.database()),
      search_(IBTransaction1),
      listModel_(&search_.list()),
      itemsModel_(&search_.items()),
      conclusionModel_(&search_.items())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Consped_rm"));
    buildGrids();
    // The D.A. changes come after buildGrids(), which sets the columns and models they start from.
    if (modelDA_)
        buildGridsDA();
    buildMenu();
    // Only Edit1 is left open at the start. The boxes for the number and the dates wait until
    // their radio button selects that key.
    ui->Edit2->setEnabled(false);
    ui->MaskEdit1->setEnabled(false);
    ui->MaskEdit2->setEnabled(false);

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    using kit::ui::onToggled;
    // Client and city share key 1 because both are typed in Edit1; the number is key 2 and the
    // period key 3. Which of the two texts is meant is decided later by key(), from the radio
    // buttons.
    auto key = [this](int k) { enableSearchKey(k, ui->Edit1, ui->Edit2, ui->MaskEdit1, ui->MaskEdit2); };
    // A toggle signal comes for the button going off as well as for the one going on, so each
    // handler acts on the "on" half only. Without that test one click would run two handlers'
    // work.
    onToggled(ui->RadioButton1, this, [this, key](bool on) {
        if (!on)
            return;
        ui->CheckBox1->setChecked(false);
        key(1);
    });
    onToggled(ui->RadioButton10, this, [key](bool on) {
        if (on)
            key(1);
    });
    onToggled(ui->RadioButton2, this, [this, key](bool on) {
        if (!on)
            return;
        ui->CheckBox1->setChecked(false);
        ui->CheckBox1->setEnabled(false);
        key(2);
    });
    onToggled(ui->RadioButton3, this, [this, key](bool on) {
        if (!on)
            return;
        ui->CheckBox1->setChecked(false);
        key(3);
    });
    // textEdited fires for the user's typing only, so text set by code does not start a search.
    onEvent(ui->Edit1, &QLineEdit::textEdited, this, &TF_Consped_rm::Edit1Change);
    onEvent(ui->Edit2, &QLineEdit::textEdited, this, &TF_Consped_rm::Edit2Change);
    // Typing in Edit1 unticks and disables CheckBox1, and leaving the box settles its state:
    // usable again under the client key, hidden under any other. Model D.A. is passed over.
    kit::ui::onExit(ui->Edit1, this, [this] {
        if (modelDA_)
            return;
        ui->CheckBox1->setChecked(false);
        if (ui->RadioButton1->isChecked())
            ui->CheckBox1->setEnabled(true);
        else
            ui->CheckBox1->hide();
    });
    kit::ui::onExit(ui->MaskEdit2, this, &TF_Consped_rm::MaskEdit2Exit);
    // Enter moves on from box to box: the first date to the second, the
    // second on to the search it runs when left.
    kit::ui::installEnterNavigation(this);
    const QList<QPair<QRadioButton*, OsStatus>> statuses{
        {ui->RadioButton4, OsStatus::EmProducao},   {ui->RadioButton8, OsStatus::Concluidas},
        {ui->RadioButton9, OsStatus::ProdConcl},    {ui->RadioButton5, OsStatus::AEntregar},
        {ui->RadioButton7, OsStatus::Entregues},    {ui->RadioButton6, OsStatus::Todos},
        {ui->RadioButton11, OsStatus::NaoGeradoPcp}};
    // The lambda takes its own copy of the status with "s = s": the list is local to the
    // constructor and gone by the time a button is clicked, and a structured binding cannot be
    // captured by plain name in C++17.
    for (const auto& [button, s] : statuses)
        onToggled(button, this, [this, s = s](bool on) {
            if (on)
                statusClicked(s);
        });
    onEvent(ui->CheckBox1, &QCheckBox::clicked, this, &TF_Consped_rm::CheckBox1Click);
    // Choosing a row needs no code of its own: close() ends in done(), which records the O.S.
    // under the cursor. Panel5 is closed first so that its hold on the list does not outlast it.
    onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        closePanel(ui->Panel5);
        close();
    });
    onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    onEvent(ui->DBGrid3, &QAbstractItemView::doubleClicked, this, &TF_Consped_rm::DBGrid3DblClick);
    onClicked(ui->BitBtn1, this, [this] { close(); });
    onClicked(ui->BitBtn4, this, &TF_Consped_rm::BitBtn4Click);
    onClicked(ui->BitBtn2, this, &TF_Consped_rm::BitBtn2Click);
    onClicked(ui->BitBtn6, this, &TF_Consped_rm::BitBtn6Click);
    // The three leave buttons write nothing. They rebuild the list on the O.S. it stands on and
    // close their own panel, dropping the date typed there.
    for (auto [out, panel] :
         {std::pair{ui->BitBtn3, ui->Panel2}, std::pair{ui->BitBtn5, ui->Panel4}, std::pair{ui->BitBtn7, ui->Panel6}})
        onClicked(out, this, [this, panel = panel] {
            search_.rebuild(search_.currentCodigo());
            closePanel(panel);
        });
    onClicked(ui->SpeedButton1, this, [this] { closePanel(ui->Panel5); });
}

// Defined here and not in the header because the unique_ptr needs the complete Ui class to delete
// it, and the header only declares that class.
TF_Consped_rm::~TF_Consped_rm() = default;

void TF_Consped_rm::buildGrids()
{
    listModel_.setColumns(
        {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
         {QStringLiteral("ORC_ORIGEM"), QStringLiteral("NÚMERO"), 80},
         {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 220},
         {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120},
         {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("DT_ENTREGA"), QStringLiteral("DT. ENTREGA"), 80, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("DTLIBERA"), QStringLiteral("DT. CONFÊR."), 80, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("DTAUTORIZA"), QStringLiteral("DT. AUTORIZA"), 80, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("ENTREGA"), QStringLiteral("PREV. ENTREGA"), 80, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("PCP"), QStringLiteral("PCP"), 40},
         {QStringLiteral("OBS"), QStringLiteral("OBS"), 160},
         {QStringLiteral("ARQUITETO"), QStringLiteral("ARQUITETO"), 120},
         {QStringLiteral("TIPO_ATEND"), QStringLiteral("TIPO_ATEND"), 80},
         {QStringLiteral("DESCONTO"), QStringLiteral("DESCONTO"), 70, QStringLiteral("#,##0.00")},
         {QStringLiteral("TIPO"), QStringLiteral("ENT"), 30},
         {QStringLiteral("COMISSAO_ARQ"), QStringLiteral("COMISSAO_ARQ"), 80, QStringLiteral("#,##0.00")},
         {QStringLiteral("COMISSAO_VEN"), QStringLiteral("COMISSAO_VEN"), 80, QStringLiteral("#,##0.00")},
         {QStringLiteral("DATA_PGTO"), QStringLiteral("DATA_PGTO"), 80, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("VALOR_PGTO"), QStringLiteral("VALOR_PGTO"), 80, QStringLiteral("#,##0.00")},
         {QStringLiteral("HIST_PGTO"), QStringLiteral("HIST_PGTO"), 40}});
    // The column set is copied, changed and set again as a whole, so the project firm's version
    // starts from the common columns above.
    if (ctx_.companyIs(kProjectFirm)) {
        QVector<GridColumn> c = listModel_.columns();
        projectFirmColumns(c);
        listModel_.setColumns(c);
    }
    // The status colours of the conference workflow, on service orders only.
    listModel_.setStatusColours(ctx_.controle1On(1));
    // The conclusion grid below picks from this list by position: 0 is PARCIAL, 3 DESCRICAO, 4
    // QTDE, 7 QTDE_M2, 10 AMBIENTE, 12 N_VENDAS and 13 DATA. A column inserted or moved here
    // shifts those picks without any compile error, so the indexes must be changed along with it.
    const QVector<GridColumn> items{
        {QStringLiteral("PARCIAL"), QStringLiteral("P"), 20},
        {QStringLiteral("LIQUIDACAO"), QStringLiteral("EN"), 25},
        {QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓDIGO"), 70},
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 240},
        {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#,##0.00")},
        {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 60, QStringLiteral("#,##0.000")},
        {QStringLiteral("LARGURA"), QStringLiteral("LARG."), 60, QStringLiteral("#,##0.000")},
        {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#,##0.000")},
        {QStringLiteral("TOTAL_VISTA"), QStringLiteral("VALOR"), 80, QStringLiteral("#,##0.00")},
        {QStringLiteral("DT_CONCLUSAO"), QStringLiteral("CONCLUSÃO"), 80, QStringLiteral("dd/MM/yyyy")},
        {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 120},
        {QStringLiteral("UM"), QStringLiteral("UM"), 40},
        {QStringLiteral("N_VENDAS"), QStringLiteral("NÚMERO"), 60},
        {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")}};
    itemsModel_.setColumns(items);
    conclusionModel_.setColumns(
        {items[0],
         {QStringLiteral("LIQUIDACAO"), QStringLiteral("E"), 25},
         {QStringLiteral("DT_CONCLUSAO"), QStringLiteral("DT. CONCL."), 80, QStringLiteral("dd/MM/yyyy")},
         items[13],
         {QStringLiteral("COD_PRODUTO"), QStringLiteral("PROD."), 70},
         items[3],
         items[10],
         items[4],
         items[7],
         {QStringLiteral("UM"), QStringLiteral("UN"), 40},
         items[12]});
    // Concluded items stand out: yellow bold on green.
    itemsModel_.setColouredColumns(11);
    conclusionModel_.setColouredColumns(10);
    ui->DBGrid1->setDataSetModel(&listModel_);
    ui->DBGrid2->setDataSetModel(&itemsModel_);
    ui->DBGrid3->setDataSetModel(&conclusionModel_);
    // The cell under the cursor is blue with white text: in the item grids
    // always, in the list while it shows the conference colours.
    QPalette selected = ui->DBGrid2->palette();
    selected.setColor(QPalette::Highlight, QColor(0, 128, 255));
    selected.setColor(QPalette::HighlightedText, QColor(Qt::white));
    for (kit::ui::DbGrid* grid : {ui->DBGrid2, ui->DBGrid3}) {
        grid->setPalette(selected);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    }
    if (ctx_.controle1On(1))
        ui->DBGrid1->setPalette(selected);
    setListSelection();
}

// With the conference workflow only the cell under the cursor is selected,
// so the rest of its row keeps its status colours; a delivery list, once
// chosen, selects whole rows until the window is opened again. The model
// D.A. list follows its schedule editing instead.
void TF_Consped_rm::setListSelection()
{
    if (modelDA_)
        return;
    // Example: with CONTROLE1 1 on, the list starts with single cells selected; one click on "A
    // Entregar" sets deliveryListChosen_, and going back to "Em Produção" still selects rows. With
    // CONTROLE1 1 off it is rows throughout.
    const bool cells = ctx_.controle1On(1) && !deliveryListChosen_;
    ui->DBGrid1->setSelectionBehavior(cells ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TF_Consped_rm::buildMenu()
{
    // The object name given to each action is the key item() searches by, so renaming one here
    // breaks the lookups by text, such as the one in FormShow().
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = PopupMenu1.addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        kit::ui::onTriggered(a, this, handler);
        return a;
    };
    QAction* approve = add("AutorizaraExecuo1", QStringLiteral("Autorizar a Execução do Projeto"),
                           [this] { AutorizaraExecuo1Click(); });
    QAction* sep = PopupMenu1.addSeparator();
    approve->setVisible(ctx_.companyIs(kProjectFirm));
    sep->setVisible(ctx_.companyIs(kProjectFirm));
    add("InformaraDatadeConclusodaOS1", QStringLiteral("Informar a Data de Conclusão da O.S."),
        [this] { InformaraDatadeConclusodaOS1Click(); });
    add("InformarConclusoParcial1", QStringLiteral("Informar Conclusão Parcial"),
        [this] { InformarConclusoParcial1Click(); });
    add("InformaraDatadaEntrega1", QStringLiteral("Informar a Data da Entrega"),
        [this] { InformaraDatadaEntrega1Click(); });
    PopupMenu1.addSeparator();
    QMenu* print = PopupMenu1.addMenu(QStringLiteral("Imprimir"));
    auto printItem = [this, print](const char* name, const QString& caption, auto handler) {
        QAction* a = print->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        kit::ui::onTriggered(a, this, handler);
    };
    // Inside this method the local name hides the member listed(bool), which has a different task.
    auto listed = [this](const QString& form) { openSide(form); };
    printItem("RelaodeOS1", QStringLiteral("Relação de O.S."), [listed] { listed(QStringLiteral("TF_Relped_rm")); });
    printItem("RelaodeOSDetalhada1", QStringLiteral("Relação de O.S. Detalhada"),
              [listed] { listed(QStringLiteral("TF_Relped1_rm")); });
    printItem("r1", QStringLiteral("Relação de O.S. - Excel"), [this] { r1Click(); });
    add("AcompanhamentodeOrdemdeServio1", QStringLiteral("Acompanhamento de Ordem de Serviço"), [this] {
        closePanel(ui->Panel5);
        openSide(QStringLiteral("TF_OS_COM"));
    });
    add("AcompanhamentoIndividualdaOS1", QStringLiteral("Acompanhamento Global das O.S(s)"), [this] {
        closePanel(ui->Panel5);
        openSide(QStringLiteral("TF_OS_COMI"));
    });
    add("RelaodeServiosaSeremEntregues1", QStringLiteral("Relação de Serviços a Serem Entregues"),
        [this] { openSide(QStringLiteral("TF_Relentrega")); });
    if (modelDA_) {
        // Model D.A. offers no status action: only the firm that approves
        // projects keeps its approval.
        for (QAction* a : PopupMenu1.actions())
            if (a != approve && a != sep)
                a->setVisible(false);
    }
    // The signal of a scroll area gives the point in viewport coordinates, hence the mapping
    // through viewport() and not through the grid, whose header would shift the menu.
    ui->DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1.popup(ui->DBGrid1->viewport()->mapToGlobal(p)); });
}

// The search is recursive so that it also finds the actions inside the "Imprimir" submenu. An
// unknown name gives null, which callers must test.
QAction* TF_Consped_rm::item(const QString& name) const
{
    return PopupMenu1.findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

// Takes a snapshot: each row is copied field by field into a map, so later moves or reloads of the
// list do not alter what was handed out. The database is passed as a pointer and must outlive the
// view.
osside::OsSearchView TF_Consped_rm::view() const
{
    osside::OsSearchView v;
    v.db = &ctx_.database();
    v.user = ctx_.userCode.toInt();
    v.userName = ctx_.userName;
    // list() is not a const method, hence the cast; the loop only reads through it.
    auto& list = const_cast<OsSearchList&>(search_).list();
    auto rowAt = [&list](int row) {
        QVariantMap m;
        for (const QString& f : list.fieldNames())
            m.insert(f, list.fieldAt(row, f).value());
        return m;
    };
    if (list.isActive()) {
        const int n = list.recordCount();
        for (int r = 0; r < n; ++r)
            v.rows << rowAt(r);
        // recNo() counts from 0 here and serves directly as index into the copied rows. With no
        // row under the cursor v.current stays empty.
        if (list.recNo() >= 0 && list.recNo() < n)
            v.current = v.rows.at(list.recNo());
    }
    // The status recorded with the listing wins; the buttons are asked only when run_ holds none,
    // as after a refused period. The cast goes by number between two separate enums, so their
    // values must be kept in step.
    v.status = static_cast<osside::OsStatus>(
        run_.has(QStringLiteral("status")) ? run_.value(QStringLiteral("status")).toInt() : static_cast<int>(status()));
    v.porData = run_.value(QStringLiteral("porData")).toBool();
    v.MaskEdit1 = run_.text(QStringLiteral("de"));
    v.MaskEdit2 = run_.text(QStringLiteral("ate"));
    return v;
}

void TF_Consped_rm::openSide(const QString& form)
{
    shell::openForm(form, this);
}

void TF_Consped_rm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the work starts, so that a further show event, even one arriving while FormShow()
    // runs, does not load the initial list over the user's search.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

// Runs once per window. Users with the consultation-only right keep the delivery date action in
// the menu, but disabled.
void TF_Consped_rm::FormShow()
{
    if (QAction* a = item(QStringLiteral("InformaraDatadaEntrega1")))
        a->setEnabled(!ctx_.granted(kRightSomenteConsulta));
    applyList(initialList(ctx_.granted(kRightProducao) || ctx_.granted(kRightSomenteConsulta)));
    if (modelDA_)
        setScheduleEditing(ctx_.controle1On(1));
}

OsStatus TF_Consped_rm::status() const
{
    if (ui->RadioButton8->isChecked())
        return OsStatus::Concluidas;
    if (ui->RadioButton9->isChecked())
        return OsStatus::ProdConcl;
    if (ui->RadioButton5->isChecked())
        return OsStatus::AEntregar;
    if (ui->RadioButton7->isChecked())
        return OsStatus::Entregues;
    if (ui->RadioButton6->isChecked())
        return OsStatus::Todos;
    if (ui->RadioButton11->isChecked())
        return OsStatus::NaoGeradoPcp;
    // RadioButton4 is not tested: "Em Produção" is the answer when none of the others is checked,
    // so there is a status even before any button is chosen.
    return OsStatus::EmProducao;
}

OsSearchKey TF_Consped_rm::key() const
{
    if (ui->RadioButton10->isChecked())
        return OsSearchKey::Cidade;
    if (ui->RadioButton2->isChecked())
        return OsSearchKey::Numero;
    if (ui->RadioButton3->isChecked())
        return OsSearchKey::Data;
    // The client is the fallback key in the same way, when neither city, number nor date is
    // checked.
    return OsSearchKey::Cliente;
}

OsSearchFacts TF_Consped_rm::facts() const
{
    // In model D.A. the box counts as unticked whatever its state.
    return OsSearchFacts{ctx_.granted(76), ctx_.userName, !modelDA_ && ui->CheckBox1->isChecked()};
}

// Without a query nothing happens: the list, its recorded run and a pending date edit all stay as
// they are. With one, the edit is written before apply() replaces the rows it belongs to.
void TF_Consped_rm::applyList(const std::optional<OsSearchQuery>& q)
{
    if (q) {
        postScheduleEdit();
        search_.apply(*q);
        listed(false);
    }
}

void TF_Consped_rm::listed(bool byPeriod)
{
    // The prints of the list name the status and, for a period search, the
    // dates as typed when it was listed: never the boxes as they stand.
    run_.start();
    // The status is kept as a plain number and read back by view(). For a search that is not by
    // period the method ends before the dates, so the prints get none.
    run_.set(QStringLiteral("status"), static_cast<int>(status()));
    run_.set(QStringLiteral("porData"), byPeriod);
    if (!byPeriod)
        return;
    run_.setPeriod(ui->MaskEdit1->date(), ui->MaskEdit2->date());
    // The texts are kept beside the dates because view() passes on the text as typed.
    run_.set(QStringLiteral("de"), ui->MaskEdit1->text());
    run_.set(QStringLiteral("ate"), ui->MaskEdit2->text());
}

void TF_Consped_rm::Edit1Change()
{
    postScheduleEdit();
    ui->CheckBox1->setChecked(false);
    ui->CheckBox1->setEnabled(false);
    // Whatever the radio buttons say, text from this box is searched as a client unless the city
    // key is on; a number or date key left checked cannot turn it into another kind of search.
    search_.apply(textSearch(status(), key() == OsSearchKey::Cidade ? OsSearchKey::Cidade : OsSearchKey::Cliente,
                             ui->Edit1->text()));
    listed(false);
}

void TF_Consped_rm::Edit2Change()
{
    postScheduleEdit();
    search_.apply(textSearch(status(), OsSearchKey::Numero, ui->Edit2->text()));
    listed(false);
}

void TF_Consped_rm::MaskEdit2Exit()
{
    // A date typed in the list is written first: a period refused closes the
    // list.
    postScheduleEdit();
    // Dates that are no dates never reach the statement.
    if (!periodGiven(ui->MaskEdit1, ui->MaskEdit2, search_)) {
        // With the recorded run gone, a print asked for now cannot name the period of an earlier
        // listing.
        run_.clear();
        return;
    }
    search_.apply(
        periodSearch(status(), ui->MaskEdit1->date(), ui->MaskEdit2->date(), ui->CheckBox1->isChecked(), modelDA_));
    listed(true);
}

// CheckBox1 is offered only with "Em Produção" and outside model D.A. The flag is set before
// setListSelection() because that method reads it.
void TF_Consped_rm::statusClicked(OsStatus s)
{
    ui->CheckBox1->setVisible(!modelDA_ && s == OsStatus::EmProducao);
    if (isDeliveryList(s)) {
        // A delivery list chosen once selects whole rows (and, in model
        // D.A., leaves the list for reading) until the window is opened
        // again.
        deliveryListChosen_ = true;
        setListSelection();
        if (modelDA_)
            setScheduleEditing(false);
    }
    applyList(statusList(s, facts()));
}

void TF_Consped_rm::CheckBox1Click()
{
    if (status() != OsStatus::EmProducao)
        return;
    OsSearchFacts f = facts();
    f.allDocuments = true;
    applyList(statusList(OsStatus::EmProducao, f));
    // Under the date key the period search follows at once and replaces the list just applied, so
    // that the box takes effect within the dates given.
    if (key() == OsSearchKey::Data)
        MaskEdit2Exit();
}

// Other panels are hidden directly and not through closePanel(), so the hold is not let go in
// between. With no current row the key is a null variant, and the confirm buttons then do nothing.
// DBGrid2 and DBGrid3 are not among the held widgets: DBGrid3 must stay usable while partial
// conclusions are entered.
void TF_Consped_rm::openPanel(QWidget* panel)
{
    for (QWidget* other : {ui->Panel2, ui->Panel4, ui->Panel5, ui->Panel6})
        if (other != panel)
            other->hide();
    const auto codigo = search_.currentCodigo();
    panelHold_.begin(codigo ? QVariant(*codigo) : QVariant(),
                     {ui->DBGrid1, ui->Edit1, ui->Edit2, ui->MaskEdit1, ui->MaskEdit2, ui->CheckBox1, ui->RadioButton1,
                      ui->RadioButton2, ui->RadioButton3, ui->RadioButton10, ui->RadioButton4, ui->RadioButton8,
                      ui->RadioButton9, ui->RadioButton5, ui->RadioButton7, ui->RadioButton6, ui->RadioButton11});
    panel->show();
}

void TF_Consped_rm::closePanel(QWidget* panel)
{
    panel->hide();
    // The hold ends only when all four panels are hidden, so closing a panel that was not open
    // leaves another one's hold alone. isHidden() is used because isVisible() would also be false
    // whenever the window itself is not on screen.
    if (ui->Panel2->isHidden() && ui->Panel4->isHidden() && ui->Panel5->isHidden() && ui->Panel6->isHidden())
        panelHold_.end();
}

// The gate for both conclusion actions. Checks run in order: a current row, then the
// authorisation, then the status.
bool TF_Consped_rm::conclusionAllowed()
{
    closePanel(ui->Panel5);
    const auto codigo = search_.currentCodigo();
    if (!codigo)
        return false;
    // Under CONTROLE1 1 the O.S. needs AUTORIZA equal to "1" once trimmed: "1 " passes, "0" is
    // turned down without a message.
    if (ctx_.controle1On(1) &&
        search_.list().field(QStringLiteral("AUTORIZA")).asString().trimmed() != QLatin1String("1"))
        return false;
    if (status() != OsStatus::EmProducao && status() != OsStatus::Concluidas) {
        kit::ui::prompts().information(kNaoSeTrataDeOs);
        return false;
    }
    return true;
}

void TF_Consped_rm::InformaraDatadeConclusodaOS1Click()
{
    if (!conclusionAllowed())
        return;
    ui->MaskEdit4->setDate(QDate::currentDate());
    openPanel(ui->Panel4);
    ui->MaskEdit4->setFocus();
}

// The O.S. a panel was opened for (the list stands on it while it is open).
static std::optional<int> heldCodigo(const kit::ui::EditHold& hold)
{
    // No value comes back both when no panel is holding and when the panel was opened with no row
    // under the cursor.
    if (!hold.active() || hold.key().isNull())
        return std::nullopt;
    return hold.key().toInt();
}

void TF_Consped_rm::BitBtn4Click()
{
    // The O.S. comes from the hold, so the write goes to the order whose checks were passed when
    // the panel opened.
    const auto codigo = heldCodigo(panelHold_);
    if (!codigo || !dateGiven(ui->MaskEdit4))
        return;
    // Filled inside the lambda and read only after writeOrTell() reports success; on a refusal the
    // method has already returned.
    StatusActionResult r;
    // A refused change leaves the panel open on the date typed.
    if (!kit::ui::writeOrTell([&] { r = OsStatusActions(ctx_.database()).conclude(*codigo, ui->MaskEdit4->date()); },
                              kErroGravacaoSituacao))
        return;
    // Items concluded or reopened: the editor prepares no delivery order
    // from what it holds.
    if (r.itemsChanged > 0 && F_Vendas_rm)
        if (QAction* a = F_Vendas_rm->item(QStringLiteral("GerarOrdemdeEntrega1")))
            a->setEnabled(false);
    closePanel(ui->Panel4);
    search_.rebuild(codigo);
}

void TF_Consped_rm::InformarConclusoParcial1Click()
{
    if (!conclusionAllowed())
        return;
    ui->MaskEdit5->setDate(QDate::currentDate());
    // Unlike the other panels this one has no confirm button: each double click in DBGrid3 writes
    // one item, and the panel stays open for the next.
    openPanel(ui->Panel5);
}

void TF_Consped_rm::DBGrid3DblClick()
{
    // The order of the tests counts: emptiness is asked only of an open dataset, and the date
    // last, so that a double click on an empty grid brings no message about the date.
    if (!search_.items().isActive() || search_.items().isEmpty() || !dateGiven(ui->MaskEdit5))
        return;
    const int item = search_.items().field(QStringLiteral("I_VENDAS")).asInt();
    // The same double click sets or undoes a conclusion, using the panel's date. Only the items
    // are read again, so the list keeps its place.
    if (kit::ui::writeOrTell([&] { OsStatusActions(ctx_.database()).toggleItem(item, ui->MaskEdit5->date()); },
                             kErroGravacaoSituacao))
        search_.items().refresh();
}

void TF_Consped_rm::InformaraDatadaEntrega1Click()
{
    closePanel(ui->Panel5);
    if (!search_.currentCodigo())
        return;
    if (status() != OsStatus::AEntregar && status() != OsStatus::Entregues) {
        kit::ui::prompts().information(kNaoSeTrataDeEntrega);
        return;
    }
    ui->MaskEdit3->setDate(QDate::currentDate());
    openPanel(ui->Panel2);
    ui->MaskEdit3->setFocus();
}

void TF_Consped_rm::BitBtn2Click()
{
    const auto codigo = heldCodigo(panelHold_);
    if (!codigo || !dateGiven(ui->MaskEdit3))
        return;
    if (!kit::ui::writeOrTell([&] { OsStatusActions(ctx_.database()).deliveryDate(*codigo, ui->MaskEdit3->date()); },
                              kErroGravacaoSituacao))
        return;
    closePanel(ui->Panel2);
    search_.rebuild(codigo);
}

void TF_Consped_rm::AutorizaraExecuo1Click()
{
    // No check of the row is made on opening; the confirm handler does nothing if no O.S. was
    // held.
    ui->MaskEdit6->setDate(QDate::currentDate());
    openPanel(ui->Panel6);
}

void TF_Consped_rm::BitBtn6Click()
{
    const auto codigo = heldCodigo(panelHold_);
    if (!codigo || !dateGiven(ui->MaskEdit6))
        return;
    // The number of days is read in a transaction of its own, apart from the one the search runs
    // on, and before the write that needs it.
    kit::db::Transaction tr(ctx_.database());
    const int days = kit::db::scalar(tr, QStringLiteral("select first 1 NDIASEXEC from PARAM")).toInt();
    if (kit::ui::writeOrTell(
            [&] { OsStatusActions(ctx_.database()).approveProject(*codigo, ui->MaskEdit6->date(), days); },
            kErroGravacaoSituacao))
        search_.rebuild(codigo);
}

// The panel's date, or the message a text that is no date gets (the empty
// mask too); the panel stays with the focus on it.
bool TF_Consped_rm::dateGiven(kit::ui::DateEdit* edit)
{
    if (edit->date().isValid())
        return true;
    kit::ui::prompts().information(kit::text::notADate(edit->text()));
    edit->setFocus();
    return false;
}

kit::xport::Options TF_Consped_rm::exportOptions()
{
    kit::xport::Options o;
    o.header = QStringLiteral("Relação de O.S.");
    o.footer = o.header;
    o.exportDate = true;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    o.timeFormat = QStringLiteral("hh:mm");
    o.dateTimeFormat = QStringLiteral("hh:mm dd/MM/yyyy");
    o.progressWindow = true;
    return o;
}

void TF_Consped_rm::r1Click()
{
    // The sheet is taken from the list's model, so it carries the columns set for this company and
    // model.
    kit::xport::exportToView(kit::xport::Table::fromDataSetModel(listModel_), exportOptions(), this);
}

// The step runs once even if done() is entered again. The pending schedule date is written before
// the cursor's O.S. is read, and each has its own guard, so trouble with the write does not cost
// the caller the chosen row. An empty list leaves chosen_ without a value.
void TF_Consped_rm::done(int r)
{
    if (!closed_) {
        closed_ = true;
        kit::ui::guarded([this] { postScheduleEdit(); });
        kit::ui::guarded([this] { chosen_ = search_.currentCodigo(); });
    }
    QDialog::done(r);
}

}  // namespace operations::serviceorders
