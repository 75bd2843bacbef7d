/*
 * Drives the service order editor: it finds an O.S., shows it, lets it be altered, saves it and
 * moves it through conference and authorisation. loadDocument reads the stored header into header_
 * and copies the items to per-user scratch rows, which tMovitemp shows in two grids and which each
 * change commits through Transtemp. BitBtn4Click opens the loaded O.S. for alteration,
 * BitBtn2Click hands boxes, mode and loadedVersion_ to OsSave, and emptyForm brings the window
 * back to its blank state. Most commands do nothing while header_ is empty. Buttons and menu
 * entries are enabled or held according to that state, so a new way in or out of it must set them
 * too.
 */
#include "operations/serviceorders/U_Vendas_rm.h"

#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/OsFormBits.h"
#include "operations/serviceorders/OsItemLine.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/ProductionPlan.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Consped_rmd.h"
#include "ui_U_Vendas_rm.h"

#include "kit/db/Query.h"
#include "kit/db/UpdateOne.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "printing/serviceorders/ServiceOrderPrints.h"
#include "sales/form/ScratchTables.h"
#include "shell/FormRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

namespace operations::serviceorders {

using kit::db::GridColumn;
using kit::db::Query;
using kit::db::Transaction;

namespace {

const QString kOsAutorizadaNaoAltera =
    QStringLiteral("Esta Ordem de Serviço já está autorizada, não pode ser alterada");
const QString kApuracaoConcluida = QStringLiteral("Apuração de Diferença entre Pedido e Ordem de Serviços Concluida");
const QString kConcluidaAlterar = QStringLiteral("Ordem de serviço concluida, Deseja alterá-la assim mesmo?");
const QString kConcluidaNaoAlterada = QStringLiteral("Ordem de serviço não alterada");
const QString kAutorizadaAlterar = QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?");
const QString kAutorizadaMaster = QStringLiteral("O.S. Autorizada, não pode ser alterada");
const QString kAutorizadaNaoAlterada = QStringLiteral("Ordem de serviço autorizada, não alterada");
const QString kRomaneioNaoAltera = QStringLiteral("Romaneio de Entrega, não pode ser alterado...");
const QString kAcessoNegado = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
const QString kDataInvalida = QStringLiteral("Data inválida.");

// Positions count from 1 and 'V' means on. For "NVN", position 2 gives true, while 1, 3, 0 and 4
// give false; a string shorter than the position therefore reads as off instead of failing.
bool on(const QString& s, int p)
{
    return p >= 1 && p <= s.size() && s.at(p - 1) == u'V';
}

}  // namespace

// The qualified name is required: inside this class a bare on would find this member, which takes
// one argument, and not the free function.
bool OsEditorParams::on(int p) const
{
    return operations::serviceorders::on(controle, p);
}

bool OsEditorParams::on1(int p) const
{
    return operations::serviceorders::on(controle1, p);
}

// Without an explicit model the editor runs as osModelBC; other variants reach the second
// constructor with their own.
TF_Vendas_rm::TF_Vendas_rm(QWidget* parent, const registers::Context& ctx) : TF_Vendas_rm(parent, ctx, osModelBC()) {}

// The four data sets share Transtemp, the scratch transaction, so a commit or undo on it touches
// what any of them has pending. Reads and writes of the stored O.S. use short transactions of
// their own elsewhere.
TF_Vendas_rm::TF_Vendas_rm(QWidget* parent, const registers::Context& ctx, const OsEditorModel& model)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Vendas_rm>()),
      Transtemp(ctx.database()),
      tMovitemp(Transtemp),
      Qy_Movdia(Transtemp),
      Qy_Extra(Transtemp),
      ctx_(ctx),
      model_(model),
      itemModel_(&tMovitemp),
      deliveryModel_(&tMovitemp),
      comparisonModel_(&Qy_Movdia),
      extraModel_(&Qy_Extra),
      itemLine_(std::make_unique<OsItemLine>(*this))
{
    // Creates the widgets, so it has to precede every use of ui below.
    ui->setupUi(this);
    setObjectName(model_.formName);
    setWindowTitle(model_.caption);
    // The ampersand marks the Alt letter of each button. The accepted letters are G, S, A, C, I, C
    // and D in the order listed.
    if (model_.accessLetterButtons) {
        const std::pair<QPushButton*, const char*> captions[] = {
            {ui->BitBtn2, "&Gravar"},    {ui->BitBtn3, "&Sair"},     {ui->BitBtn4, "&Alterar"},
            {ui->BitBtn5, "&Consultar"}, {ui->BitBtn6, "&Imprimir"}, {ui->BitBtn7, "&Cancelar"},
            {ui->BitBtn8, "&Desenho"}};
        for (const auto& [button, caption] : captions)
            button->setText(QString::fromUtf8(caption));
    }
    // Scratch rows are the user's work: each change is kept at once.
    // A keep the database refuses is undone at once, never stored by the next.
    tMovitemp.afterPost = [this](kit::db::DataSet&) { Transtemp.commitOrUndo(); };
    // Deletions need their own hook, as afterPost does not run for them.
    tMovitemp.afterDelete = [this](kit::db::DataSet&) { Transtemp.commitOrUndo(); };
    // Grids and menu exist before connectAll and registerDocumentParts refer to them. FormShow
    // later looks up menu actions by name, so buildMenu must have run by the time the window is
    // shown.
    buildGrids();
    buildComparison();
    buildMenu();
    connectAll();
    registerDocumentParts();
    kit::ui::installEnterNavigation(this);
}

// What belongs to the O.S. on screen ends with it (a load, "Cancelar", a
// save); the print choices the shop sets once stay from one O.S. to the next.
void TF_Vendas_rm::registerDocumentParts()
{
    // Sorts the widgets into two groups: panels and ticks that end with the document, and ticks
    // kept from one to the next. A new check box belongs in one of the lists, or it may carry one
    // order's choice into another.
    kit::ui::DocumentScope& scope = kit::ui::DocumentScope::install(this);
    // the comparison's result and figures, the tombstone text, the delivery
    // list, the client's special table
    for (QWidget* panel : {ui->Panel1, ui->Panel5, ui->Panel7, ui->Panel4, ui->Panel18, ui->Panel3})
        scope.panel(panel);
    // the client's materials are the order's
    scope.panel(ui->Panel8, [this] { ui->Memo4->clear(); });
    // ... and so is the tick that prints their list on the O.S.
    for (QAbstractButton* box : {ui->CheckBox9, ui->CheckBox11, ui->CheckBox16, ui->CheckBox32, ui->CheckBox14})
        scope.tick(box);
    // The reason is handed over with each kept box, so the exception is explained where it is
    // made.
    const QString printChoice = QStringLiteral("a print choice the shop sets once for its orders");
    for (QAbstractButton* box :
         {static_cast<QAbstractButton*>(ui->CheckBox5), static_cast<QAbstractButton*>(ui->CheckBox6),
          static_cast<QAbstractButton*>(ui->CheckBox10), static_cast<QAbstractButton*>(ui->CheckBox13),
          static_cast<QAbstractButton*>(ui->CheckBox15), static_cast<QAbstractButton*>(ui->CheckBox7),
          static_cast<QAbstractButton*>(ui->CheckBox8), static_cast<QAbstractButton*>(ui->CheckBox3),
          static_cast<QAbstractButton*>(ui->CheckBox12), static_cast<QAbstractButton*>(ui->CheckBox1),
          static_cast<QAbstractButton*>(ui->CheckBox2), static_cast<QAbstractButton*>(ui->CheckBox4)})
        scope.kept(box, printChoice);
    // the O.S. altered shows its stored number over its stored header
    scope.storedWhen([this] { return header_ && ui->Edit1->text().trimmed() == QString::number(header_->codigo); });
}

TF_Vendas_rm::~TF_Vendas_rm() = default;

int TF_Vendas_rm::user() const
{
    return ctx_.userCode.toInt();
}

// Finds a menu entry by the object name given in buildMenu. The search returns null for an unknown
// name and the callers use the result directly, so renaming an entry means changing the name at
// each lookup too.
QAction* TF_Vendas_rm::item(const QString& name) const
{
    return PopupMenu1.findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

// The tick of RadioButton2 is the one source for this choice: the caption of cmdNovo and the modC
// value given to the save both come from here.
bool TF_Vendas_rm::isModC() const
{
    return ui->RadioButton2->isChecked();
}

// Both models read tMovitemp, so the two grids share one current row and moving in one moves the
// other. They differ only in the columns shown.
void TF_Vendas_rm::buildGrids()
{
    itemModel_.setColumns({{QStringLiteral("LIB"), QStringLiteral("LIB"), 30},
                           {QStringLiteral("TIPO_ITEM"), QStringLiteral("ST"), 25},
                           {QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓDIGO"), 70},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 260},
                           {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#,##0.00")},
                           {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("LARGURA"), QStringLiteral("LARG."), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("PRECO_UNIT"), QStringLiteral("VL. VENDA"), 80, QStringLiteral("#,##0.00")},
                           {QStringLiteral("TOTAL_VISTA"), QStringLiteral("VL. TOTAL"), 80, QStringLiteral("#,##0.00")},
                           {QStringLiteral("QTDE_E"), QStringLiteral("QTDE_E"), 60, QStringLiteral("#,##0.00")},
                           {QStringLiteral("QTDE_M2_E"), QStringLiteral("QTDE_M2_E"), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 140}});
    deliveryModel_.setColumns(
        {{QStringLiteral("TIPO_ITEM"), QStringLiteral("0S"), 25},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 240},
         {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#,##0.00")},
         {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 60, QStringLiteral("#,##0.000")},
         {QStringLiteral("LARGURA"), QStringLiteral("LARG"), 60, QStringLiteral("#,##0.000")},
         {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#,##0.000")},
         {QStringLiteral("QTDE_E"), QStringLiteral("QTDE_E"), 60, QStringLiteral("#,##0.00")},
         {QStringLiteral("COMPRIMENTO_E"), QStringLiteral("COM_E"), 60, QStringLiteral("#,##0.000")},
         {QStringLiteral("LARGURA_E"), QStringLiteral("LAR_E"), 60, QStringLiteral("#,##0.000")},
         {QStringLiteral("QTDE_M2_E"), QStringLiteral("M2_E"), 60, QStringLiteral("#,##0.000")},
         {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 140}});
    ui->DBGrid1->setDataSetModel(&itemModel_);
    ui->DBGrid6->setDataSetModel(&deliveryModel_);
}

void TF_Vendas_rm::buildMenu()
{
    // Gives the entry its object name, which is how item() finds it later, and returns it so the
    // caller can chain a visibility. The caption is free to change; the name is not.
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = PopupMenu1.addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        kit::ui::onTriggered(a, this, handler);
        return a;
    };
    // the comparison of the order with its service orders opens by its
    // registry name, as the menu entries of both editors do
    add("Comparativo1", QStringLiteral("Comparativo"),
        [this] { shell::openForm(QStringLiteral("TF_Vendas_rm.Comparativo"), this); });
    add("ControledeQualidade1", QStringLiteral("Controle de Qualidade"), [this] { ControledeQualidade1Click(); });
    add("RomaneiodeEntrega1", QStringLiteral("Romaneio de Entrega"), [] {})->setVisible(false);
    add("GerarOrdemdeEntrega1", QStringLiteral("Gerar Ordem de Entrega"), [this] { GerarOrdemdeEntrega1Click(); });
    QAction* lapSep = PopupMenu1.addSeparator();
    lapSep->setObjectName(QStringLiteral("N_Lapide"));
    // Fills the panel from the stored header at each opening, so text typed earlier and not saved
    // is replaced. Button1 stores the text, Button3 erases it and Button2 only hides the panel.
    add("InformaesdeLpide1", QStringLiteral("Informações de Lápide"), [this] {
        ui->Memo3->setPlainText(header_ ? header_->lapide : QString());
        ui->Panel4->show();
    });
    add("ImprimirEtiquetas1", QStringLiteral("Imprimir Etiquetas"), [this] {
        const auto c = printContext();
        printing::serviceorders::imprimirEtiquetas(c, this);
    });
    add("menPopupImpEtiqLogo", QStringLiteral("Imprimir Etiquetas com Logo"), [this] {
        const auto c = printContext();
        printing::serviceorders::imprimirEtiquetasLogo(c, true, this);
    })->setVisible(model_.labelsWithLogo);
    add("menPopupImpEtiqSemLogo", QStringLiteral("Imprimir Etiquetas sem Logo"), [this] {
        const auto c = printContext();
        printing::serviceorders::imprimirEtiquetasLogo(c, false, this);
    })->setVisible(model_.labelsWithLogo);
    add("FormularioparaMedio1", QStringLiteral("Formulario para Medição"), [this] {
        // The context is a modifiable copy because the print may change CheckBox5 in it; the line
        // after the call carries that back to the box.
        auto c = printContext();
        printing::serviceorders::formularioParaMedicao(c, this);
        ui->CheckBox5->setChecked(c.CheckBox5);
    });
    PopupMenu1.addSeparator();
    add("RetornarOSdeConferida1", QStringLiteral("Retornar O.S. de Conferida para Situação Inícial"),
        [this] { RetornarConferida(); });
    add("RetornarOSAutorizada1", QStringLiteral("Retornar O.S. Autorizada p/ Liberada"),
        [this] { RetornarAutorizada(); });
    add("Gerar1", QStringLiteral("Gerar - P C P"), [this] { Gerar1Click(); });
    QAction* instSep = PopupMenu1.addSeparator();
    instSep->setObjectName(QStringLiteral("N_Instalacao"));
    add("GerarOrdemdeInstalao1", QStringLiteral("Gerar Ordem de Instalação"), [this] { GerarOrdemdeInstalao1Click(); });
    // The window and the item grid both open the same menu, each with its own request signal.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1.popup(mapToGlobal(p)); });
    ui->DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport's coordinates, not the grid's. Mapping
    // through the grid itself would shift the menu by its headers and frame.
    connect(ui->DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1.popup(ui->DBGrid1->viewport()->mapToGlobal(p)); });
}

// Joins buttons, exits, grid moves and data set signals to their handlers. FormShow runs later, so
// the choices it ticks already pass through the handlers connected here.
void TF_Vendas_rm::connectAll()
{
    using kit::ui::onClicked;
    using kit::ui::onEvent;
    onClicked(ui->BitBtn5, this, &TF_Vendas_rm::BitBtn5Click);
    onClicked(ui->BitBtn4, this, &TF_Vendas_rm::BitBtn4Click);
    onClicked(ui->BitBtn7, this, &TF_Vendas_rm::BitBtn7Click);
    onClicked(ui->BitBtn2, this, &TF_Vendas_rm::BitBtn2Click);
    onClicked(ui->BitBtn3, this, [this] { close(); });
    // "Projeto": the pictures of the O.S.; closing them ends the editor too,
    // back to the main menu.
    onClicked(ui->BitBtn8, this, [this] {
        // The pictures belong to a loaded O.S.; with none, the editor stays open and nothing
        // happens.
        if (!header_)
            return;
        shell::openForm(QStringLiteral("TF_OsBS"), this);
        close();
    });
    onClicked(ui->BitBtn6, this, &TF_Vendas_rm::BitBtn6Click);
    onClicked(ui->BitBtn12, this, &TF_Vendas_rm::BitBtn12Click);
    onClicked(ui->BitBtn20, this, &TF_Vendas_rm::BitBtn20Click);
    onClicked(ui->BitBtn21, this, &TF_Vendas_rm::BitBtn21Click);
    onClicked(ui->BitBtn17, this, &TF_Vendas_rm::BitBtn17Click);
    onClicked(ui->BitBtn16, this, &TF_Vendas_rm::BitBtn16Click);
    onClicked(ui->SpeedButton2, this, &TF_Vendas_rm::SpeedButton2Click);
    onClicked(ui->BitBtn15, this, &TF_Vendas_rm::BitBtn15Click);
    onClicked(ui->BitBtn13, this, &TF_Vendas_rm::BitBtn13Click);
    onClicked(ui->cmdNovo, this, &TF_Vendas_rm::cmdNovoClick);
    onClicked(ui->cmdIncluir, this, &TF_Vendas_rm::cmdIncluirClick);
    onClicked(ui->cmdExcluir, this, &TF_Vendas_rm::cmdExcluirClick);
    onClicked(ui->BitBtn18, this, &TF_Vendas_rm::BitBtn18Click);
    onClicked(ui->BitBtn19, this, &TF_Vendas_rm::BitBtn19Click);
    onClicked(ui->BitBtn14, this, &TF_Vendas_rm::BitBtn14Click);
    onClicked(ui->BitBtn26, this, &TF_Vendas_rm::BitBtn26Click);
    onClicked(ui->BitBtn28, this, &TF_Vendas_rm::BitBtn28Click);
    onClicked(ui->Button4, this, &TF_Vendas_rm::Button4Click);
    onClicked(ui->Button1, this, &TF_Vendas_rm::Button1Click);
    onClicked(ui->Button3, this, &TF_Vendas_rm::Button3Click);
    onClicked(ui->Button2, this, [this] { ui->Panel4->hide(); });
    onClicked(ui->BitBtn27, this, &TF_Vendas_rm::BitBtn27Click);
    onClicked(ui->SpeedButton1, this, [this] { ui->Panel8->hide(); });
    kit::ui::onExit(ui->RealEdit1, this, &TF_Vendas_rm::RealEdit1Exit);
    kit::ui::onExit(ui->RealEdit2, this, &TF_Vendas_rm::RealEdit2Exit);
    kit::ui::onExit(ui->RealEdit3, this, &TF_Vendas_rm::RealEdit3Exit);
    kit::ui::onExit(ui->RealEdit9, this, &TF_Vendas_rm::RealEdit9Exit);
    kit::ui::onExit(ui->RealEdit5, this, &TF_Vendas_rm::RealEdit5Exit);
    onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    // Runs whenever the data set's current row moves, whether by the user or by code such as
    // first(), last() or locate(). keepShown_ is the way for code to move the row without
    // refilling the boxes.
    onEvent(&tMovitemp, &kit::db::DataSet::scrolled, this, [this] {
        // A row being appended is no row the user chose: its empty values
        // must not wipe the boxes the new row is about to be written from
        // ("Desdobrar", the "Incluir" of "Mod. B").
        if (tMovitemp.isEditing() || keepShown_)
            return;
        // The delivery list and the item list show the same rows: the
        // amounts to deliver and the item line both follow the row reached.
        if (ui->Panel18->isVisible())
            DBGrid6CellClick();
        DBGrid1CellClick();
    });
    onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    onEvent(ui->DBGrid6, &QAbstractItemView::doubleClicked, this, [this] { DBGrid6DblClick(); });
    // A click, a key or coming into the delivery list shows the current row's
    // amounts again, even on the row already current.
    onEvent(ui->DBGrid6, &QAbstractItemView::clicked, this, [this] { DBGrid6CellClick(); });
    onEvent(ui->DBGrid6, &kit::ui::DbGrid::keyReleased, this, [this] { DBGrid6CellClick(); });
    // Listens to the whole application because focus may reach the grid by Tab, by mouse or by
    // code, and then reacts only when the grid is the widget gaining it.
    onEvent(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == ui->DBGrid6)
            DBGrid6CellClick();
    });
    // Both radio buttons signal when one takes over from the other. Testing b lets only the one
    // being ticked set the caption; otherwise the one being released could write the wrong word
    // last.
    kit::ui::onToggled(ui->RadioButton1, this, [this](bool b) {
        if (b)
            ui->cmdNovo->setText(QStringLiteral("Incluir"));
    });
    kit::ui::onToggled(ui->RadioButton2, this, [this](bool b) {
        if (b)
            ui->cmdNovo->setText(QStringLiteral("Desdobrar"));
    });
    // Choosing a carrier fills in the plate stored for it. The signal also fires when code changes
    // the box, so a plate that must survive has to be set after the carrier, as loadDocument does.
    onEvent(ui->DBLookupComboBox3, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        Transaction tr(ctx_.database());
        ui->Edit10->setText(kit::db::scalar(tr,
                                            QStringLiteral("select first 1 PLACA from NFE_TRANSPORTE where NOME = :n"),
                                            {{QStringLiteral("n"), name}})
                                .toString());
    });
}

// Qt sends a show event again when a hidden window reappears. shown_ limits FormShow to the first
// one, since a second run would clear the scratch items of the document being worked on.
void TF_Vendas_rm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before FormShow runs, so a show event arriving during it, or after it failed, does not
    // start it again.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

// Fills the seller, measurer and carrier boxes and reads the shop's parameters. With no row in
// PARAM, params_ keeps the values it had.
void TF_Vendas_rm::openLists()
{
    Transaction tr(ctx_.database());
    for (const auto& [box, sql] :
         {std::pair{ui->DBLookupComboBox1,
                    QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '1' order by NOME")},
          std::pair{ui->DBLookupComboBox2,
                    QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '6' order by NOME")},
          std::pair{ui->DBLookupComboBox3, QStringLiteral("select NOME from NFE_TRANSPORTE order by NOME")}})
        fillNameBox(ctx_.database(), box, sql);
    Query p(tr, QStringLiteral("select first 1 CONTROLE, CONTROLE1, IND_SER, CL, ENTREGA from PARAM"));
    p.open();
    if (!p.eof()) {
        params_.controle = p.field(0).asString();
        params_.controle1 = p.field(1).asString();
        params_.indSer = p.field(2).asString().trimmed();
        params_.cl = p.field(3).asString().trimmed();
        params_.entrega = p.field(4).asString().trimmed();
    }
}

// Puts the window in its starting state with no O.S. loaded. openLists must come first, because
// the choices below are read from params_.
void TF_Vendas_rm::FormShow()
{
    state.SeqItem = 0;
    openLists();
    const bool installation = ctx_.companyIs(kInstallationFirm);
    item(QStringLiteral("GerarOrdemdeInstalao1"))->setVisible(installation);
    item(QStringLiteral("N_Instalacao"))->setVisible(installation);
    // Only "1" selects RadioButton1; "2", an empty value or anything else selects RadioButton2.
    // BitBtn12Click stores the same two values.
    if (params_.entrega == QLatin1String("1"))
        ui->RadioButton1->setChecked(true);
    else
        ui->RadioButton2->setChecked(true);
    // Either condition is enough: the label firm has the tick whatever position 39 says, and other
    // firms have it when that position is 'V'.
    ui->CheckBox6->setChecked(ctx_.companyIs(kLabelFirm) || params_.on(39));
    // Set here as well as in the toggle handlers, because ticking a button that is already ticked
    // sends no signal.
    ui->cmdNovo->setText(isModC() ? QStringLiteral("Desdobrar") : QStringLiteral("Incluir"));
    // Scratch rows left by an earlier session of this user must go before the item list is opened,
    // or they would appear as items of no document.
    clearScratch();
    reopenItems();
    // With nothing loaded there is nothing to print, save, cancel, alter or move on. loadDocument
    // and BitBtn4Click enable these buttons again when they apply.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->BitBtn6), static_cast<QWidget*>(ui->BitBtn2), static_cast<QWidget*>(ui->BitBtn7),
          static_cast<QWidget*>(ui->BitBtn8), static_cast<QWidget*>(ui->BitBtn4), static_cast<QWidget*>(ui->BitBtn17),
          static_cast<QWidget*>(ui->BitBtn20), static_cast<QWidget*>(ui->BitBtn21)})
        w->setEnabled(false);
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->cmdIncluir->setVisible(ctx_.companyIs(kInclusionFirm) || params_.on(36));
    // The box and its label use the same test and must stay in step, or one would show without the
    // other.
    ui->RealEdit9->setVisible(model_.surchargeAlwaysShown || params_.on(37));
    ui->Label14->setVisible(model_.surchargeAlwaysShown || params_.on(37));
    ui->SpeedButton2->setVisible(params_.on(46));
    const bool lapide = ctx_.controle1On(7);
    item(QStringLiteral("InformaesdeLpide1"))->setVisible(lapide);
    item(QStringLiteral("N_Lapide"))->setVisible(lapide);
    ui->Panel6->setVisible(ctx_.companyIs(kProjectFirm));
    // Hidden only when the model does not insist on it and position 11 of CONTROLE1 is on, the
    // same position that can make BitBtn4Click refuse an authorised O.S.
    item(QStringLiteral("RetornarOSAutorizada1"))->setVisible(model_.backToConferredAlways || !params_.on1(11));
    ui->BitBtn27->hide();
    setItemButtons(false);
    presetSeller();
}

// Removes this user's rows from the three item scratch tables and commits at once. Callers close
// tMovitemp first or have not opened it yet, so no open list shows rows that are gone.
void TF_Vendas_rm::clearScratch()
{
    sales::ScratchTables scratch(Transtemp, user());
    scratch.clear(sales::ScratchTable::Items);
    scratch.clear(sales::ScratchTable::Items1);
    scratch.clear(sales::ScratchTable::Items2);
    Transtemp.commit();
}

// Opens the item list afresh so that rows written outside tMovitemp are seen. The data set is
// closed before its text changes.
void TF_Vendas_rm::reopenItems(const QString& orderBy)
{
    // Remembered so that a refused save can reopen the list in the same order. It is joined into
    // the SQL as text, so callers must pass column names from the code, never typed text.
    itemsOrder_ = orderBy;
    tMovitemp.close();
    // While the delivery list is shown it lists only what may be delivered.
    tMovitemp.setSql(ui->Panel18->isHidden()
                         ? QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by ") + orderBy
                         : deliveryPanelSql());
    // Both statements are opened with the same user value, which keeps the rows of users working
    // at the same time apart.
    tMovitemp.bind(QStringLiteral("usuario"), user());
    // Has to follow setSql and precede open, since it prepares the query just given for writing
    // back to the scratch table.
    sales::ScratchTables::writable(tMovitemp, sales::ScratchTable::Items);
    tMovitemp.open();
}

void TF_Vendas_rm::keyPressEvent(QKeyEvent* e)
{
    // Escape in the header boxes takes the measurer off the document.
    if (escapeEmpties(e, focusWidget(),
                      {ui->Edit1, ui->MaskEdit1, ui->Edit2, ui->Edit5, ui->DBLookupComboBox1, ui->DBLookupComboBox2},
                      ui->DBLookupComboBox2))
        return;
    // Keys that escapeEmpties did not use go on to QDialog, which closes the window on Escape.
    QDialog::keyPressEvent(e);
}

// Used by FormShow and emptyForm, so the window starts and restarts with the same seller and an
// unset measurer.
void TF_Vendas_rm::presetSeller()
{
    // A seller who sees only his own documents starts with himself.
    ui->DBLookupComboBox1->setCurrentIndex(0);
    // Flags count from 1 but string positions from 0, so flag 76 is at index 75. The size test
    // protects that access: a string of 75 characters or fewer presets no one.
    if (!ctx_.granted(76) && ctx_.libera.size() >= 76 && ctx_.libera.at(75) == u'N')
        ui->DBLookupComboBox1->setCurrentText(ctx_.userName);
    ui->DBLookupComboBox2->setCurrentIndex(0);
}

// Opens or closes item entry as a whole. The current callers here pass false when the window
// starts, on cancelling and after a save.
void TF_Vendas_rm::setItemButtons(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->BitBtn15), static_cast<QWidget*>(ui->BitBtn13),
                       static_cast<QWidget*>(ui->cmdNovo), static_cast<QWidget*>(ui->cmdIncluir),
                       static_cast<QWidget*>(ui->cmdExcluir), static_cast<QWidget*>(ui->RealEdit1),
                       static_cast<QWidget*>(ui->RealEdit2), static_cast<QWidget*>(ui->RealEdit3),
                       static_cast<QWidget*>(ui->RealEdit9), static_cast<QWidget*>(ui->RealEdit5)})
        w->setEnabled(on);
}

// Quantity returns to 1 and the measures and amounts to 0, so a new item starts as one piece with
// no size or value.
void TF_Vendas_rm::clearItemBoxes()
{
    ui->Edit3->clear();
    ui->Edit6->clear();
    ui->Edit15->clear();
    ui->RealEdit1->setValue(1);
    ui->RealEdit2->setValue(0);
    ui->RealEdit3->setValue(0);
    ui->RealEdit5->setValue(0);
    ui->RealEdit7->setValue(0);
    ui->RealEdit9->setValue(0);
    ui->Edit8->clear();
}

// Starts a new search. Whatever was on screen is given up before the search opens, so leaving it
// without a choice ends in an empty editor rather than in the earlier O.S.
void TF_Vendas_rm::BitBtn5Click()
{
    state.PrecoMLModo.clear();
    state.OSModo.clear();
    ui->BitBtn2->setEnabled(false);
    // Closed before its rows are deleted, so the list does not hold rows that no longer exist.
    tMovitemp.close();
    clearScratch();
    ui->Memo2->clear();
    // Both kinds are held by the base type, and the two questions asked afterwards work alike for
    // either.
    std::unique_ptr<TF_Consped_rm> search = model_.searchModelDA ? std::make_unique<TF_Consped_rmd>(this, ctx_)
                                                                 : std::make_unique<TF_Consped_rm>(this, ctx_);
    kit::ui::execModal(*search);
    loadDocument(search->chosenCodigo(), search->deliveryListShown());
}

// Shows the O.S. with the given number, or empties the editor when there is none. Old state is
// dropped first, then header, items and version are read in one transaction, then the list is
// opened and the boxes are filled. The order matters because several steps read header_ or the
// rows opened before them.
void TF_Vendas_rm::loadDocument(std::optional<int> codigo, bool deliveryList)
{
    // The former document ends before any box is refilled; shown() at the end marks the new
    // contents as the starting point.
    kit::ui::DocumentScope::of(this)->end();
    // A comparison belongs to the O.S. it was run for: its result, its
    // figures and the extra about to be saved go with the document, so no
    // print or "Salvar" carries them over to the next one.
    for (QWidget* panel : {ui->Panel1, ui->Panel5, ui->Panel7})
        panel->hide();
    for (auto* figure : {ui->RealEdit18, ui->RealEdit19, ui->RealEdit20, ui->RealEdit21})
        figure->setMoney(kit::text::Money());
    Qy_Movdia.close();
    // The client's materials are the order's: the list of the one before is
    // neither shown nor printed on this one.
    ui->Memo4->clear();
    ui->Panel8->hide();
    // A search that chose nothing leaves the editor empty. A load ends every
    // other state: the delivery order is offered from the O.S. read now.
    holdGenerations(false);
    holdPrints(false);
    item(QStringLiteral("GerarOrdemdeEntrega1"))->setEnabled(true);
    // Cleared before reading, so a number that is no longer stored leaves no trace of the O.S.
    // before and falls into the empty case below.
    header_.reset();
    loadedVersion_ = {};
    if (codigo) {
        Transaction tr(ctx_.database());
        header_ = readOsHeader(tr, *codigo);
        if (header_) {
            loadOsItems(tr, *header_, user());
            loadedVersion_ = keepOsVersion(tr, *header_);
            // The result choice was changed for one order. Another O.S. of that same order keeps
            // it; an O.S. of a different order puts it back to provisional.
            if (resultClearedFor_ && header_->nVenda != *resultClearedFor_)
                resultProvisionalAgain();
        }
        tr.commit();
    }
    // Opened after the commit above, because Transtemp is a separate transaction and can see the
    // loaded rows only once they are committed.
    reopenItems();
    tMovitemp.first();
    // The first item alone decides. With a total of 500.00 and a price of 250.00 the surcharge box
    // and its label are hidden; with both at 250.00 they keep their visibility. An empty list
    // skips the test.
    if (!tMovitemp.isEmpty() && tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money() !=
                                    tMovitemp.field(QStringLiteral("PRECO_UNIT")).money()) {
        ui->RealEdit9->hide();
        ui->Label14->hide();
    }
    // Without a header this is false, so both ticks are closed as well as cleared when nothing was
    // found.
    const bool os = header_ && header_->tipo == QLatin1String("1");
    ui->CheckBox9->setEnabled(os);
    ui->CheckBox11->setEnabled(os);
    ui->CheckBox9->setChecked(false);
    ui->CheckBox11->setChecked(false);
    // No number was chosen or it was not found. emptyForm also clears the scratch rows and presets
    // the seller.
    if (!header_) {
        emptyForm();
        return;
    }
    const OsHeader& h = *header_;
    ui->Edit9->setText(h.orcOrigem);
    ui->Memo2->setPlainText(h.obs);
    ui->Memo3->setPlainText(h.lapide);
    // Must come before the plate: changing this box fires the lookup in connectAll, which would
    // otherwise overwrite the plate stored on the O.S. with the carrier's.
    showStoredName(ui->DBLookupComboBox3, h.nometrnas);
    ui->Edit10->setText(h.placa);
    ui->MaskEdit2->setDate(h.entrega);
    // Both date boxes start from the same stored forecast; BitBtn16Click and BitBtn17Click each
    // save from their own.
    ui->MaskEdit3->setDate(h.entrega);
    ui->Label17->setText(h.isInstallation() ? QStringLiteral("Numero da O.I.") : QStringLiteral("Numero da O.S."));
    ui->CheckBox16->setChecked(h.romaneio == QLatin1String("1"));
    offerStatusButtons(deliveryList);
    {
        Transaction tr(ctx_.database());
        const bool materials = kit::db::scalar(tr, QStringLiteral("select count(*) from MAT_CLI where PEDIDO = :p"),
                                               {{QStringLiteral("p"), h.nVenda}})
                                   .toInt() > 0;
        // The button is offered only when the order has at least one client material, so the list
        // it builds has something in it.
        ui->BitBtn27->setVisible(materials);
        // T_ESP "X": the special price table.
        const QString tesp = kit::db::scalar(tr, QStringLiteral("select T_ESP from CLIENTES where CLI_NUMERO = :c"),
                                             {{QStringLiteral("c"), h.codcli.toInt()}})
                                 .toString()
                                 .trimmed();
        ui->Panel3->setVisible(tesp == QLatin1String("X"));
        ui->CheckBox32->setChecked(tesp == QLatin1String("X"));
    }
    // A user with the consult-only right and without the production right gets no further: the
    // commands stay disabled, and number, date and client boxes are not filled from the O.S.
    if (ctx_.granted(kRightSomenteConsulta) && !ctx_.granted(kRightProducao))
        return;
    for (QWidget* w : {static_cast<QWidget*>(ui->BitBtn6), static_cast<QWidget*>(ui->BitBtn8),
                       static_cast<QWidget*>(ui->BitBtn4), static_cast<QWidget*>(ui->BitBtn17)})
        w->setEnabled(true);
    ui->Edit1->setText(QString::number(h.codigo));
    ui->MaskEdit1->setDate(h.data);
    ui->Edit5->setText(h.codcli);
    ui->Edit2->setText(h.nomcli);
    showStoredName(ui->DBLookupComboBox1, h.vendedor);
    showStoredName(ui->DBLookupComboBox2, h.medidor);
    // Called directly because the current row may be the same position as before, and the item
    // boxes must still show the new O.S.
    DBGrid1CellClick();
    kit::ui::DocumentScope::of(this)->shown();
}

// Decides which of the two status steps may come next. Neither date set offers BitBtn20, conferred
// without authorisation offers BitBtn21, and conferred with authorisation offers none.
void TF_Vendas_rm::offerStatusButtons(bool deliveryList)
{
    // The steps exist only where the first CONTROLE1 position is on, and not for an O.S. opened
    // from the delivery list. Both buttons are closed explicitly, since they may still be open
    // from the O.S. before.
    if (!ctx_.controle1On(1) || deliveryList || !header_) {
        ui->BitBtn20->setEnabled(false);
        ui->BitBtn21->setEnabled(false);
        return;
    }
    // Any other status (conferred and authorised, or one no step of the
    // chain leads to) offers neither, so no button of the O.S. before stays.
    const bool libera = header_->conferred();
    ui->BitBtn20->setEnabled(header_->libera.isEmpty() && header_->autoriza.isEmpty());
    ui->BitBtn21->setEnabled(libera && header_->autoriza.isEmpty());
}

// Reads the stored header again after a change of status or text. If the O.S. has been deleted
// meanwhile header_ becomes empty, so code that goes on using it must test it again.
void TF_Vendas_rm::refreshHeader()
{
    if (!header_)
        return;
    Transaction tr(ctx_.database());
    header_ = readOsHeader(tr, header_->codigo);
}

// Opens the loaded O.S. for alteration. The refusals and questions come first, in a fixed order,
// and the fields are opened only after the last one, so answering no leaves the editor out of
// alteration mode.
void TF_Vendas_rm::BitBtn4Click()
{
    auto& p = kit::ui::prompts();
    if (model_.alterLocksStatus) {
        ui->BitBtn20->setEnabled(false);
        ui->BitBtn21->setEnabled(false);
    }
    // The decisions below rest on what is stored now, not on what was read at loading; another
    // user may have authorised or concluded the O.S. since.
    refreshHeader();
    if (!header_)
        return;
    const OsHeader& h = *header_;
    // Models that lock the status refuse an authorised O.S. outright when position 11 is on,
    // before any question is asked.
    if (model_.alterLocksStatus && h.authorised() && params_.on1(11)) {
        p.information(kOsAutorizadaNaoAltera);
        return;
    }
    {
        Transaction tr(ctx_.database());
        if (kit::db::scalar(tr,
                            QStringLiteral("select count(*) from EXTRA where PEDIDO = :p and STATUS = 'Definitivo'"),
                            {{QStringLiteral("p"), h.nVenda}})
                .toInt() > 0) {
            p.information(kApuracaoConcluida);
            return;
        }
    }
    state.PrecoMLModo.clear();
    // A conclusion date calls for a confirmation of its own; an O.S. both concluded and authorised
    // asks twice.
    if (h.dtConclusao.isValid() && !p.confirm(kConcluidaAlterar)) {
        p.information(kConcluidaNaoAlterada);
        return;
    }
    // With position 70 off, anyone may go on after confirming. With it on, a user who is not
    // master is refused without a question, and a master must still confirm.
    if (h.authorised()) {
        if (!ctx_.controle1On(70)) {
            if (!p.confirm(kAutorizadaAlterar)) {
                p.information(model_.authorisedKept);
                return;
            }
        } else if (!ctx_.master) {
            p.information(kAutorizadaMaster);
            return;
        } else if (!p.confirm(kAutorizadaAlterar)) {
            p.information(kAutorizadaNaoAlterada);
            return;
        }
    }
    if (h.isDelivery()) {
        p.information(kRomaneioNaoAltera);
        return;
    }
    // Tested last among the refusals, so a user without the right may already have answered the
    // questions above.
    if (!ctx_.granted(kRightProducao)) {
        p.information(kAcessoNegado);
        return;
    }
    tMovitemp.last();
    // No delivery order may be generated from items being altered. Cancelling, a successful save
    // or a new load opens the entry again.
    item(QStringLiteral("GerarOrdemdeEntrega1"))->setEnabled(false);
    holdGenerations(true);
    // The save treats any value other than "1" as an alteration, so this mode updates the O.S.
    // instead of creating one.
    state.OSModo = QStringLiteral("2");
    // Fixes the number being altered. The save takes its key from here while the document is
    // active, whatever the boxes show.
    document_.begin(h.codigo, {ui->BitBtn5});
    for (QWidget* w :
         {static_cast<QWidget*>(ui->DBGrid1), static_cast<QWidget*>(ui->CheckBox16), static_cast<QWidget*>(ui->Edit2),
          static_cast<QWidget*>(ui->DBLookupComboBox1), static_cast<QWidget*>(ui->DBLookupComboBox2),
          static_cast<QWidget*>(ui->Edit6), static_cast<QWidget*>(ui->Edit15), static_cast<QWidget*>(ui->BitBtn7),
          static_cast<QWidget*>(ui->BitBtn2)})
        w->setEnabled(true);
    // Searching, printing or opening the pictures would leave the alteration halfway, so these
    // wait until it is saved or cancelled.
    for (QWidget* w : {static_cast<QWidget*>(ui->BitBtn4), static_cast<QWidget*>(ui->BitBtn5),
                       static_cast<QWidget*>(ui->BitBtn8), static_cast<QWidget*>(ui->BitBtn6)})
        w->setEnabled(false);
    ui->MaskEdit1->setDate(QDate::currentDate());
    DBGrid1CellClick();
}

// Closes the two menu entries that generate from the stored O.S. while it is being altered, and
// opens them again afterwards.
void TF_Vendas_rm::holdGenerations(bool held)
{
    for (const char* name : {"Gerar1", "GerarOrdemdeInstalao1"})
        item(QString::fromLatin1(name))->setEnabled(!held);
}

// Undoes the result choice made for an order. With resultClearedFor_ empty it does nothing, so
// RadioButton3 is not forced on a user who chose otherwise.
void TF_Vendas_rm::resultProvisionalAgain()
{
    if (!resultClearedFor_)
        return;
    // Forgotten before the tick, so a handler that looks at it during the change finds no order
    // marked.
    resultClearedFor_.reset();
    ui->RadioButton3->setChecked(true);
}

// Holds the labels and the measuring form together, including the label entries a model keeps
// hidden; enabling an entry does not make it visible.
void TF_Vendas_rm::holdPrints(bool held)
{
    for (const char* name :
         {"ImprimirEtiquetas1", "menPopupImpEtiqLogo", "menPopupImpEtiqSemLogo", "FormularioparaMedio1"})
        item(QString::fromLatin1(name))->setEnabled(!held);
}

// Gives up the alteration or the new document. The stored O.S. is not written; the scratch rows
// are dropped through emptyForm.
void TF_Vendas_rm::BitBtn7Click()
{
    // An installation order cancelled leaves its order's result provisional.
    if (state.InstalacaoModo == QLatin1String("1"))
        resultProvisionalAgain();
    // An item half entered is ended first, while its row and its document are still there.
    endItemEdit();
    document_.end();
    state.PrecoMLModo.clear();
    state.NovoDocModo.clear();
    item(QStringLiteral("GerarOrdemdeEntrega1"))->setEnabled(true);
    ui->Panel18->hide();
    ui->DBGrid1->setEnabled(true);
    setItemButtons(false);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->CheckBox16), static_cast<QWidget*>(ui->BitBtn7), static_cast<QWidget*>(ui->BitBtn2),
          static_cast<QWidget*>(ui->BitBtn20), static_cast<QWidget*>(ui->BitBtn21),
          static_cast<QWidget*>(ui->DBLookupComboBox1), static_cast<QWidget*>(ui->DBLookupComboBox2),
          static_cast<QWidget*>(ui->Edit2), static_cast<QWidget*>(ui->Edit3), static_cast<QWidget*>(ui->Edit15)})
        w->setEnabled(false);
    ui->BitBtn5->setEnabled(true);
    ui->BitBtn8->setEnabled(true);
    // Only an editor with nothing loaded stops here: an O.S. whose items
    // were all excluded on the screen still has them stored, and ends as
    // any other (no header, number, typed name or panel of it stays for a
    // print or a command).
    sales::ScratchTables scratch(Transtemp, user());
    // Counts the rows in the scratch table rather than in the grid, whose list may be filtered to
    // what can be delivered.
    if (!header_ && scratch.count(sales::ScratchTable::Items) == 0)
        return;
    emptyForm();
}

// The common way back to a blank editor, used after a cancel, a successful save and a load that
// found nothing. It ends the modes, clears boxes and scratch rows and drops the header, so
// anything new that belongs to a document should be cleared here too.
void TF_Vendas_rm::emptyForm()
{
    kit::ui::DocumentScope::of(this)->end();
    itemEdit_.end();
    saveHeld_ = false;
    document_.end();
    holdGenerations(false);
    holdPrints(false);
    // OSModo and InstalacaoModo together decide what a save creates, so a value left behind could
    // turn the next alteration into a new document.
    state.OSModo.clear();
    state.ItemModo.clear();
    state.InstalacaoModo.clear();
    state.NovoDocModo.clear();
    state.SeqItem = 0;
    ui->RealEdit17->setValue(0);
    ui->Edit1->clear();
    ui->Edit5->clear();
    ui->Edit2->clear();
    ui->Edit9->clear();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->BitBtn4), static_cast<QWidget*>(ui->BitBtn8), static_cast<QWidget*>(ui->BitBtn6),
          static_cast<QWidget*>(ui->BitBtn7), static_cast<QWidget*>(ui->BitBtn2), static_cast<QWidget*>(ui->BitBtn17),
          static_cast<QWidget*>(ui->BitBtn20), static_cast<QWidget*>(ui->BitBtn21)})
        w->setEnabled(false);
    ui->BitBtn5->setEnabled(true);
    // Close, delete, commit and reopen, in this order: the list then opens on an empty table and
    // the boxes cleared next are not refilled from an old row.
    tMovitemp.close();
    sales::ScratchTables(Transtemp, user()).clear(sales::ScratchTable::Items);
    Transtemp.commit();
    reopenItems();
    clearItemBoxes();
    ui->Memo2->clear();
    ui->Edit17->clear();
    ui->MaskEdit1->setDate(QDate::currentDate());
    presetSeller();
    // Dropped near the end and together with its version, so the two never describe different
    // documents.
    header_.reset();
    loadedVersion_ = {};
    kit::ui::DocumentScope::of(this)->shown();
}

// Saves the document on screen. It notes the state a refusal must restore, collects the boxes into
// one input, lets OsSave write, and then either puts everything back or empties the form.
void TF_Vendas_rm::BitBtn2Click()
{
    if (!header_)
        return;
    // A refused save leaves the window as it was: the entry and the
    // delivered-quantity panel come back as they stood.
    const bool deliveryEntry = item(QStringLiteral("GerarOrdemdeEntrega1"))->isEnabled();
    const bool panelShown = !ui->Panel18->isHidden();
    const QString precoMLModo = state.PrecoMLModo;
    state.PrecoMLModo.clear();
    item(QStringLiteral("GerarOrdemdeEntrega1"))->setEnabled(true);
    ui->Panel18->hide();
    // An item row still in edit is posted now, so the save finds it in the scratch table with the
    // others.
    if (tMovitemp.isEditing())
        tMovitemp.post();
    OsSaveInput in;
    // During an alteration the key fixed by BitBtn4Click is used; otherwise the number of the
    // header loaded.
    in.codigo = document_.active() ? document_.key().toInt() : header_->codigo;
    // OSModo "1" with InstalacaoModo "1" creates an installation order, and "1" with any other
    // value a delivery order. "2" or an empty OSModo alters the O.S. named by codigo.
    in.mode = state.OSModo == QLatin1String("1")
                  ? (state.InstalacaoModo == QLatin1String("1") ? OsSaveMode::NewInstallation : OsSaveMode::NewDelivery)
                  : OsSaveMode::Alter;
    in.modC = isModC();
    in.codcli = ui->Edit5->text().trimmed();
    in.nomcli = ui->Edit2->text();
    // One box supplies both seller fields, so they are always saved with the same name.
    in.vendedor = ui->DBLookupComboBox1->currentText();
    in.repCom = ui->DBLookupComboBox1->currentText();
    in.medidor = ui->DBLookupComboBox2->currentText();
    in.obs = ui->Memo2->toPlainText();
    in.retirarNaEmpresa = ui->CheckBox16->isChecked();
    in.carrier = ui->DBLookupComboBox3->currentText();
    in.placa = ui->Edit10->text();
    in.dateBox = ui->MaskEdit1->date();
    in.today = QDate::currentDate();
    in.when = QDateTime::currentDateTime();
    in.user = user();
    in.auditUser = {ctx_.userCode, ctx_.userName};
    in.stockAtAuthorisation = ctx_.controle1On(11);
    in.stockWithLoss = ctx_.controleOn(49);
    // The version kept when the O.S. was loaded, and brought up to date after an inspection, goes
    // along so that the save knows which state the user worked from.
    in.version = loadedVersion_;
    // COD1 identifies the row across a close and reopen, where a row position might not. It stays
    // null with no open list or no rows, and then no row is looked for.
    const QVariant rowOn =
        tMovitemp.isActive() && !tMovitemp.isEmpty() ? tMovitemp.value(QStringLiteral("COD1")) : QVariant();
    tMovitemp.close();
    OsSaveResult r;
    // A refused save leaves the O.S. in alteration with its items as typed.
    kit::ui::writeOrTell([&] { r = OsSave(ctx_.database()).save(in); }, kErroGravacao);
    // An exception during the save leaves r as it was constructed, so the decision rests on saved
    // and not on having come this far.
    if (!r.saved) {
        state.PrecoMLModo = precoMLModo;
        item(QStringLiteral("GerarOrdemdeEntrega1"))->setEnabled(deliveryEntry);
        ui->Panel18->setVisible(panelShown);
        // Reopening and locating move the current row, which would refill the item boxes and lose
        // what was typed. The flag stops that, and the guard lowers it on any way out of this
        // block.
        keepShown_ = true;
        const auto shown = qScopeGuard([this] { keepShown_ = false; });
        reopenItems(itemsOrder_);
        if (!rowOn.isNull())
            tMovitemp.locate(QStringLiteral("COD1"), rowOn);
        return;
    }
    // Everything the save needed was copied into in before this point, so the boxes can now be
    // cleared.
    emptyForm();
    closeEntry();
    // Written after emptyForm, which clears this box; the user thus sees the number just saved
    // although no O.S. is loaded any more.
    ui->Edit1->setText(QString::number(r.codigo));
}

// After a save nothing can be typed until the next "Consultar" and
// "Alterar": the header boxes "Alterar" opened and the item boxes and
// buttons close with the document.
void TF_Vendas_rm::closeEntry()
{
    for (QWidget* w :
         {static_cast<QWidget*>(ui->CheckBox16), static_cast<QWidget*>(ui->Edit2),
          static_cast<QWidget*>(ui->DBLookupComboBox1), static_cast<QWidget*>(ui->DBLookupComboBox2),
          static_cast<QWidget*>(ui->Edit3), static_cast<QWidget*>(ui->Edit6), static_cast<QWidget*>(ui->Edit15)})
        w->setEnabled(false);
    // Closes the amounts and item commands along with the header boxes above.
    setItemButtons(false);
}

// Stores the choice between "Incluir" and "Desdobrar" for the shop. params_ changes only when the
// write succeeded, and the screen is then set from params_.
void TF_Vendas_rm::BitBtn12Click()
{
    const QString value = ui->RadioButton1->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    Transaction tr(ctx_.database());
    if (kit::ui::writeOrTell(
            tr,
            [&] {
                kit::db::execute(tr, QStringLiteral("update PARAM set ENTREGA = :e"), {{QStringLiteral("e"), value}});
            },
            kit::ui::KeepOpen::No, kErroGravacao))
        params_.entrega = value;
    // The tick and the caption follow what is stored: a refused write ticks
    // the stored model again, so "Incluir"/"Desdobrar" acts as it reads.
    (params_.entrega == QLatin1String("1") ? ui->RadioButton1 : ui->RadioButton2)->setChecked(true);
    ui->cmdNovo->setText(isModC() ? QStringLiteral("Desdobrar") : QStringLiteral("Incluir"));
}

// A status change the database refuses is undone whole and told in the
// editor's words; the buttons stay as they were.
WorkflowOutcome TF_Vendas_rm::statusStep(const std::function<WorkflowOutcome()>& step)
{
    // Starts as refused: if the step throws before returning, callers see a refusal and leave the
    // buttons alone.
    WorkflowOutcome outcome = WorkflowOutcome::Refused;
    kit::ui::writeOrTell([&] { outcome = step(); }, kErroGravacao);
    return outcome;
}

// Marks the O.S. as conferred with today's date. Only after Done is the button closed, so a
// refused step can be tried again.
void TF_Vendas_rm::BitBtn20Click()
{
    if (!header_)
        return;
    if (statusStep([&] { return OsWorkflow(ctx_).confer(header_->codigo, QDate::currentDate()); }) !=
        WorkflowOutcome::Done)
        return;
    ui->BitBtn20->setEnabled(false);
    refreshHeader();
    // The next step is offered at once, but only to a master or a holder of the authorisation
    // right.
    if (ctx_.master || ctx_.granted(kRightAutorizacao))
        ui->BitBtn21->setEnabled(true);
}

// Authorises the O.S. with today's date. It works on the stored O.S. by its number and, like the
// conference, changes the buttons only after Done.
void TF_Vendas_rm::BitBtn21Click()
{
    if (!header_)
        return;
    // Finishes the item row being typed before the status changes, so no edit stays open across
    // the step.
    if (tMovitemp.isEditing())
        tMovitemp.post();
    if (statusStep([&] { return OsWorkflow(ctx_).authorise(header_->codigo, QDate::currentDate()); }) !=
        WorkflowOutcome::Done)
        return;
    ui->BitBtn21->setEnabled(false);
    refreshHeader();
}

void TF_Vendas_rm::RetornarConferida()
{
    if (header_)
        statusStep([&] { return OsWorkflow(ctx_).backToInitial(header_->codigo); });
}

void TF_Vendas_rm::RetornarAutorizada()
{
    if (header_)
        statusStep([&] { return OsWorkflow(ctx_).backToConferred(header_->codigo); });
}

// Stores the delivery forecast typed in MaskEdit3. An empty box passes the date test and is handed
// on as it is; a partly typed or impossible date stops here.
void TF_Vendas_rm::BitBtn17Click()
{
    if (!header_)
        return;
    // A typed date is read before anything is written.
    if (!ui->MaskEdit3->isEmpty() && !ui->MaskEdit3->date().isValid()) {
        kit::ui::prompts().information(kDataInvalida);
        return;
    }
    // The header is read again only after a successful write, so the new forecast is the one kept
    // in header_.
    if (kit::ui::writeOrTell([&] { OsWorkflow(ctx_).setForecast(header_->codigo, ui->MaskEdit3->date()); },
                             kErroGravacao))
        refreshHeader();
}

// Stores the forecast typed in MaskEdit2, under the same date rule as BitBtn17Click.
void TF_Vendas_rm::BitBtn16Click()
{
    if (!header_)
        return;
    if (!ui->MaskEdit2->isEmpty() && !ui->MaskEdit2->date().isValid()) {
        kit::ui::prompts().information(kDataInvalida);
        return;
    }
    if (!kit::ui::writeOrTell([&] { OsWorkflow(ctx_).setForecast(header_->codigo, ui->MaskEdit2->date()); },
                              kErroGravacao))
        return;
    // Copied after the write succeeded, so the two boxes agree on the stored date and a refusal
    // leaves the other box untouched.
    ui->MaskEdit3->setDate(ui->MaskEdit2->date());
    refreshHeader();
}

// Generates the production plan from the loaded O.S. loadedVersion_ is handed over so that the
// plan is tied to the state this window read. The item list is reopened too, to show what the
// generation left in it.
void TF_Vendas_rm::Gerar1Click()
{
    if (!header_)
        return;
    if (tMovitemp.isEditing())
        tMovitemp.post();
    // A refused plan writes neither the mark nor a row of it; the O.S. is
    // read again either way.
    kit::ui::writeOrTell(
        [&] { ProductionPlan(ctx_).generate(header_->codigo, user(), QDate::currentDate(), loadedVersion_); },
        kErroGravacao);
    refreshHeader();
    reopenItems();
}

// Stores the panel's text on the O.S. directly, outside the normal save, so it needs no alteration
// mode.
void TF_Vendas_rm::Button1Click()
{
    if (!header_)
        return;
    Transaction tr(ctx_.database());
    // A refused text stays in the panel as typed.
    if (!kit::ui::writeOrTell(
            tr,
            [&] {
                kit::db::updateOne(
                    tr, QStringLiteral("update MOVENTREGA set LAPIDE = :l where CODIGO = :c"),
                    {{QStringLiteral("l"), ui->Memo3->toPlainText()}, {QStringLiteral("c"), header_->codigo}});
            },
            kit::ui::KeepOpen::No, kErroGravacao))
        return;
    // The menu entry fills the panel from header_, so without this reading the next opening would
    // show the former text.
    refreshHeader();
    ui->Panel4->hide();
}

// Erases the stored text by setting it to null rather than to an empty string. The box is cleared
// only after the database accepted it, so a refusal leaves the text on screen.
void TF_Vendas_rm::Button3Click()
{
    if (!header_)
        return;
    Transaction tr(ctx_.database());
    if (!kit::ui::writeOrTell(
            tr,
            [&] {
                kit::db::updateOne(tr, QStringLiteral("update MOVENTREGA set LAPIDE = null where CODIGO = :c"),
                                   {{QStringLiteral("c"), header_->codigo}});
            },
            kit::ui::KeepOpen::No, kErroGravacao))
        return;
    refreshHeader();
    ui->Memo3->clear();
    ui->Panel4->hide();
}

// Lists the client's materials for the order, sorted by room. A row with GRANITO and COZINHA
// becomes "GRANITO", six spaces and "<<< AMBIENTE = COZINHA >>>". printContext takes the same text
// from Memo4 for the prints.
void TF_Vendas_rm::BitBtn27Click()
{
    if (!header_)
        return;
    QStringList lines{QStringLiteral("RELAÇÃO DE MATERIAIS DO CLIENTE"), QStringLiteral(" ")};
    Transaction tr(ctx_.database());
    Query q(tr, QStringLiteral("select DESCRICAO, AMBIENTE from MAT_CLI where PEDIDO = :p order by AMBIENTE"));
    q.bind(QStringLiteral("p"), header_->nVenda);
    for (q.open(); !q.eof(); q.next())
        lines << q.field(0).asString().trimmed() + QStringLiteral("      <<< AMBIENTE = ") +
                     q.field(1).asString().trimmed() + QStringLiteral(" >>>");
    // The list of this order, once: shown again, it is not printed twice.
    ui->Memo4->setPlainText(lines.join(u'\n'));
    ui->Panel8->show();
}

// Takes a snapshot of header, boxes and ticks for a print. Later changes on screen do not reach
// it, and a print that changes a tick must have it copied back by the caller.
printing::serviceorders::ServiceOrderPrintContext TF_Vendas_rm::printContext() const
{
    auto c = printing::serviceorders::ServiceOrderPrintContext::forSession(ctx_.database(), user());
    c.modelDA = model_.printsModelDA;
    // With no O.S. loaded the three key fields keep what forSession gave them; the boxes are
    // copied in either case.
    if (header_) {
        c.CODIGO = header_->codigo;
        c.TIPO = header_->tipo;
        c.N_VENDA = header_->nVenda;
    }
    c.Edit5 = ui->Edit5->text().trimmed();
    c.Edit9 = ui->Edit9->text();
    c.Edit2 = ui->Edit2->text();
    c.MaskEdit1 = ui->MaskEdit1->text();
    c.DBLookupComboBox1 = ui->DBLookupComboBox1->currentText();
    c.DBLookupComboBox2 = ui->DBLookupComboBox2->currentText();
    c.DBLookupComboBox3 = ui->DBLookupComboBox3->currentText();
    c.Edit10 = ui->Edit10->text();
    c.Memo2 = ui->Memo2->toPlainText();
    c.Memo4 = ui->Memo4->toPlainText();
    c.CheckBox1 = ui->CheckBox1->isChecked();
    c.CheckBox2 = ui->CheckBox2->isChecked();
    c.CheckBox4 = ui->CheckBox4->isChecked();
    c.CheckBox5 = ui->CheckBox5->isChecked();
    c.CheckBox6 = ui->CheckBox6->isChecked();
    c.CheckBox9 = ui->CheckBox9->isChecked();
    c.CheckBox10 = ui->CheckBox10->isChecked();
    c.CheckBox11 = ui->CheckBox11->isChecked();
    c.CheckBox13 = ui->CheckBox13->isChecked();
    c.CheckBox14 = ui->CheckBox14->isChecked();
    c.CheckBox16 = ui->CheckBox16->isChecked();
    c.CheckBox15 = ui->CheckBox15->isChecked();
    return c;
}

// Prints the document with the choices on screen. CheckBox5 is read back because the print may
// change it.
void TF_Vendas_rm::BitBtn6Click()
{
    // The prints read the scratch rows as stored.
    if (tMovitemp.isEditing())
        tMovitemp.post();
    auto c = printContext();
    printing::serviceorders::imprimir(c, this);
    ui->CheckBox5->setChecked(c.CheckBox5);
}

// Opens the quality inspection over the editor and then takes its results into the loaded
// document.
void TF_Vendas_rm::ControledeQualidade1Click()
{
    // The inspector's window records verdicts on stored items only: the
    // document in the editor, an alteration in progress included, stays,
    // and takes back what the inspector wrote on its items, so that
    // "Gravar" never writes the old verdict, code or delivery state again.
    if (tMovitemp.isEditing())
        tMovitemp.post();
    shell::openForm(QStringLiteral("TF_Consped_cq"), this);
    if (!header_)
        return;
    // The row is remembered by COD1 because the list is closed and reopened below.
    const QVariant current = tMovitemp.isActive() ? tMovitemp.value(QStringLiteral("COD1")) : QVariant();
    Transaction tr(ctx_.database());
    // Both calls are needed and share one transaction: this one brings the kept version in line
    // with the inspector's writes, the next brings the scratch rows in line. Updating one alone
    // would leave version and items describing different states.
    takeInInspection(tr, loadedVersion_, header_->codigo);
    rereadInspectedItems(tr, header_->codigo, user());
    tr.commit();
    reopenItems();
    if (!current.isNull())
        tMovitemp.locate(QStringLiteral("COD1"), current);
}

// Every normal closing of a QDialog passes through here, whether by button, Escape or the window
// frame, which makes it the place to remove scratch rows.
void TF_Vendas_rm::done(int r)
{
    if (!closed_) {
        // Set before the cleanup, so a second call neither repeats the deletions nor retries them
        // after a failure.
        closed_ = true;
        kit::ui::guarded([this] {
            // Closes the item list before the window goes. Its rows are not deleted here; FormShow
            // clears them when the editor is next opened.
            tMovitemp.close();
            Transaction tr(ctx_.database());
            // Table names cannot be bound as parameters, so they are put into the text from this
            // fixed list; the user code is bound, which limits the deletion to this user's rows.
            for (const char* t : {"X_MOVCOMPARA", "X_MOVDIA", "X_AMBIENTE"})
                kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(QLatin1String(t)),
                                 {{QStringLiteral("u"), user()}});
            tr.commit();
        });
    }
    QDialog::done(r);
}

}  // namespace operations::serviceorders
