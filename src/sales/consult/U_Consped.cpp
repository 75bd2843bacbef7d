/*
 * Runs the consultation window: the filter controls are gathered by controls(), turned into a
 * query by composeFilter() and shown by apply(), which keeps the result in list_ for sorting,
 * publishing and export. Moving in the list publishes the current row at once and fills its items
 * and labels a moment later, by timer. Commands that edit through a panel take a hold on the
 * document, so the list waits; their writes go through write(), which reads the list again.
 * Closing the window loads the current document into the sales form.
 */
#include "sales/consult/U_Consped.h"
#include "kit/ui/BoxLimit.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Consped.h"

#include "sales/consult/ConsultListModel.h"
#include "sales/consult/ConsultWorkTables.h"
#include "sales/form/U_Vendas.h"
#include "sales/load/VendasLoad.h"

#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/export/Export.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>

namespace sales::consult {

using kit::ui::guarded;
using kit::ui::prompts;

namespace {

const QString kSelecioneItem = QStringLiteral("É Necessario Ter Pelo Menos um Item Selecionado...");
const QString kNaoSeTrataPedidoPonto = QStringLiteral("Não se trata de pedido.");
const QString kUsuarioNaoAutorizadoImp = QStringLiteral("Usuario Não Autorizado");
const QString kAcessoNegado = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");
// Compared with the current company in FormShow(); on a match Label29 reads "INDICAÇÃO".
const QString kFirmaIndicacao = QStringLiteral("90.000.010/0001-10");

// The context menu in menu order; a name with children is a submenu, an
// empty one a separator.
struct ConspedMenuEntry {
    // Both the action's object name and its key in items_, so a name used in FormShow() or
    // statusClicked() has to match the one here letter by letter.
    const char* name;
    const char* caption;
    // Names an entry that stands earlier in the table; buildMenu() goes through the table once and
    // can only find submenus it has already made.
    const char* parent;
};
// Order is meaning here: it is the order on screen, and "Imprimir1" and "PCP1" must precede the
// entries that name them as parent.
const ConspedMenuEntry kConspedMenu[] = {
    {"Imprimir1", "Imprimir", nullptr},
    {"Impressora1", "Impressora", "Imprimir1"},
    {"Excel1", "Excel", "Imprimir1"},
    {"AlterarPedido1", "Alterar Pedido", nullptr},
    {"Acompanhamento1", "Acompanhamento", nullptr},
    {"Cancelamento1", "Cancelamento", nullptr},
    {"", "", nullptr},
    {"AlterarObsFormadePagamento1", "Alterar Obs/Forma de Pagamento", nullptr},
    {"", "", nullptr},
    {"RelaodeServiosaSeremProduzidos1", "Relatório para Análise de Produção/Pedido", nullptr},
    {"", "", nullptr},
    {"RetornarPedidoparaOramento1", "Retornar Pedido para Orçamento", nullptr},
    {"", "", nullptr},
    {"AlterarResponsvelpelaObra1", "Alterar Endereço e Responsável pela Obra", nullptr},
    {"", "", nullptr},
    {"RelaodeEntrega1", "Relação de Entrega", nullptr},
    {"", "", nullptr},
    {"FazerRelacionamentodaObracomoPedido1", "Fazer Relacionamento da Obra com o Pedido", nullptr},
    {"", "", nullptr},
    {"AlterarDatadoOramento1", "Alterar Data do Orçamento", nullptr},
    {"", "", nullptr},
    {"RelaodePedidoRetornadoParaOramento1", "Relação de Pedido Retornado Para Orçamento", nullptr},
    {"", "", nullptr},
    {"RelaodeServiosaSeremEntregues1", "Relação de Serviços a Serem Entregues", nullptr},
    {"", "", nullptr},
    {"AlteraodeArquitetonoPedido1", "Alteração de Arquiteto no Pedido", nullptr},
    {"", "", nullptr},
    {"InformarConclusodoPedido1", "Informar Conclusão do Pedido", nullptr},
    {"", "", nullptr},
    {"PCP1", "PCP", nullptr},
    {"LanamentodeMedio1", "Lançamento de Medição", "PCP1"},
    {"Projetos1", "Projetos", "PCP1"},
    {"Pendncias1", "Pendências", "PCP1"},
    {"PCPObra1", "PCP - Obra", "PCP1"},
};

// Fills a box with the first column of a query, after a blank entry at index 0. That blank means
// "no choice": the handlers reset a box by going back to index 0, so it has to stay first.
void fillNames(QComboBox* box, kit::db::Transaction& tr, const QString& sql)
{
    box->clear();
    box->addItem(QString());
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        box->addItem(q.field(0).asString());
    box->setCurrentIndex(0);
}

}  // namespace

// The data sets receive IBTransaction1 while they are constructed, so it must be declared before
// them in the class: members are initialised in the order of declaration, not of this list. No
// list is read here; that waits for FormShow().
TF_Consped::TF_Consped(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consped>()),
      IBTransaction1(ctx.database()),
      Qy_Movimento(IBTransaction1),
      tMovimento1(IBTransaction1),
      Qy_Obra(IBTransaction1),
      Qy_Arquiteto(IBTransaction1),
      Qy_Movarq(IBTransaction1),
      ctx_(ctx),
      actions_(ctx),
      address_(ctx.database())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // CODIGO is how refreshList() finds the row again after a re-read and how listedDocument()
    // names the row a question is about.
    Qy_Movimento.setKeyFields({QStringLiteral("CODIGO")});
    // Only the text is set here. EvDBGrid3D1CellClick() binds :codigo and opens the items each
    // time the current document changes.
    tMovimento1.setSql(QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :codigo order by I_VENDAS"));
    tMovimento1.setKeyFields({QStringLiteral("I_VENDAS")});
    buildMenu();
    buildGrids();
    connectControls();
}

TF_Consped::~TF_Consped()
{
    // done() already clears the consultation; this also covers a window destroyed without passing
    // through it, which would leave its last row published.
    setCurrentConsultation(std::nullopt);
}

// ---- building -----------------------------------------------------------

void TF_Consped::buildMenu()
{
    // Makes the menu from the table first and connects the handlers after, because on() looks the
    // actions up in items_, which the loop fills. The same map later serves to enable, disable and
    // hide entries by name.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QHash<QString, QMenu*> menus;
    for (const ConspedMenuEntry& e : kConspedMenu) {
        // For "Projetos1" this finds the submenu stored under "PCP1" a few entries earlier. A
        // parent not yet met would give a null menu and a crash on the next call.
        QMenu* into = e.parent ? menus.value(QLatin1String(e.parent)) : PopupMenu1;
        const QString name = QString::fromLatin1(e.name);
        // Separators have no name and are not kept in items_, so they cannot be hidden or disabled
        // later.
        if (name.isEmpty()) {
            into->addSeparator();
            continue;
        }
        // The submenus are listed by name here besides being named as parents in the table: a new
        // parent entry must be added to this test too, or it becomes a plain action and its
        // children find no menu.
        const bool submenu = name == QLatin1String("Imprimir1") || name == QLatin1String("PCP1");
        QAction* a = nullptr;
        if (submenu) {
            QMenu* m = into->addMenu(QString::fromUtf8(e.caption));
            menus.insert(name, m);
            // A submenu is represented by its menu action, so disabling "PCP1" through items_
            // closes off the whole submenu with one call.
            a = m->menuAction();
        } else {
            a = into->addAction(QString::fromUtf8(e.caption));
        }
        a->setObjectName(name);
        items_.insert(name, a);
    }
    // Connects one entry by name. A name missing from the table would hand over a null action, so
    // each call below needs its entry in kConspedMenu.
    auto on = [this](const char* name, auto handler) {
        kit::ui::onTriggered(items_.value(QLatin1String(name)), this, handler);
    };
    on("Impressora1", [this] { Impressora1Click(); });
    on("Excel1", [this] { Excel1Click(); });
    on("AlterarPedido1", [this] { AlterarPedido1Click(); });
    on("Acompanhamento1", [this] { Acompanhamento1Click(); });
    on("Cancelamento1", [this] { Cancelamento1Click(); });
    on("AlterarObsFormadePagamento1", [this] {
        if (codigo() == 0)
            return;
        // The hold starts before the box is filled, so the document whose remarks are shown is the
        // one BitBtn13Click() will write.
        hold_.begin(codigo(), listMovers());
        // The observations as stored, where the document keeps them.
        ui->Memo1->setPlainText(actions_.remarks(codigo()));
        ui->Panel6->show();
        ui->Panel6->raise();
    });
    on("RelaodeServiosaSeremProduzidos1", [this] { openByName(QStringLiteral("TF_Producao")); });
    on("RetornarPedidoparaOramento1", [this] { RetornarPedidoparaOramento1Click(); });
    on("AlterarResponsvelpelaObra1", [this] {
        if (codigo() == 0)
            return;
        // The boxes show the address as it is read now; "Confirma" writes
        // what the user changes over it.
        if (!address_.open(codigo())) {
            prompts().information(kit::db::kRowGoneText);
            // The list still shows a row that is no longer stored; reading it again drops the row.
            // No hold has been started yet, so there is none to end.
            refreshList();
            return;
        }
        hold_.begin(codigo(), listMovers());
        const WorkSiteAddress& a = address_.read();
        // Pairs each box with the field it shows. BitBtn17Click() rebuilds the address from the
        // same eight boxes by position, so a change of pairing here needs the same change there.
        const std::pair<QLineEdit*, const QString*> fields[] = {
            {ui->DBEdit1, &a.endereco}, {ui->DBEdit2, &a.cidade},    {ui->DBEdit3, &a.bairro},
            {ui->DBEdit4, &a.uf},       {ui->DBEdit5, &a.telefone},  {ui->DBEdit6, &a.obra},
            {ui->DBEdit7, &a.contato},  {ui->DBEdit8, &a.engenheiro}};
        for (const auto& [box, value] : fields) {
            box->setText(*value);
            // The address opens for reading only; Button1Click() unlocks the boxes and the confirm
            // button together.
            box->setEnabled(false);
        }
        ui->BitBtn17->setEnabled(false);
        ui->Panel8->move(2, ui->Panel8->y());
        ui->Panel8->show();
        ui->Panel8->raise();
    });
    on("RelaodeEntrega1", [this] { RelaodeEntrega1Click(); });
    on("FazerRelacionamentodaObracomoPedido1", [this] { FazerRelacionamentodaObracomoPedido1Click(); });
    on("AlterarDatadoOramento1", [this] { AlterarDatadoOramento1Click(); });
    on("RelaodePedidoRetornadoParaOramento1", [this] { RelaodePedidoRetornadoParaOramento1Click(); });
    on("RelaodeServiosaSeremEntregues1", [this] { openByName(QStringLiteral("TF_Relentregap")); });
    on("AlteraodeArquitetonoPedido1", [this] { AlteraodeArquitetonoPedido1Click(); });
    on("InformarConclusodoPedido1", [this] { InformarConclusodoPedido1Click(); });
    on("LanamentodeMedio1", [this] { openByName(QStringLiteral("TF_Medicao_Tolmar")); });
    on("Projetos1", [this] { openByName(QStringLiteral("TF_Projetos_Tolmar")); });
    on("Pendncias1", [this] { openByName(QStringLiteral("TF_Pendencias")); });
    on("PCPObra1", [this] { openByName(QStringLiteral("TF_Pcp_Tolmar")); });

    setContextMenuPolicy(Qt::CustomContextMenu);
    // The window and its two main grids share one menu. The handler captures its own widget to
    // turn the clicked point into a screen position.
    for (QWidget* w : std::initializer_list<QWidget*>{this, ui->EvDBGrid3D1, ui->DBGrid2}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        kit::ui::onEvent(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
            // Off while a panel edits a document (listMovers()).
            if (PopupMenu1->isEnabled())
                PopupMenu1->popup(w->mapToGlobal(p));
        });
    }
}

void TF_Consped::buildGrids()
{
    using kit::db::GridColumn;
    // Gives each grid its model and columns. The field of a column is more than display: the title
    // clicks of the main list and of the spreadsheet sort by it, so it must be a name the query
    // can order by.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString money = QStringLiteral("##########,0.00");
    auto* list = new ConsultListModel(&Qy_Movimento, this);
    // Right 184 restricts instead of permitting: a user who has it gets no VALOR, DESCONTO,
    // MAODEOBRA or COMISSAO_ARQ column, and FormShow() disables most of the menu for the same
    // user.
    const bool values = !ctx_.granted(184);
    QVector<GridColumn> cols{{QStringLiteral("OP"), QStringLiteral("PER"), 35, {}},
                             {QStringLiteral("CODIGO"), QStringLiteral("NÚMERO"), 70, {}, right},
                             {QStringLiteral("ORC_ORIGEM"), QStringLiteral("N. ORIGEM"), 80, {}},
                             {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 260, {}}};
    // Column positions depend on this: with the values, index 4 is VALOR; without them it is
    // VENDEDOR. Code that gets a column number must therefore look the field up in the model, as
    // EvDBGrid3D1TitleClick() does.
    if (values)
        cols << GridColumn{QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, money, right};
    cols << GridColumn{QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 140, {}}
         << GridColumn{QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")}
         << GridColumn{QStringLiteral("CONTRATO"), QStringLiteral("CONTRATO"), 70, {}, right, QColor(Qt::red)}
         << GridColumn{QStringLiteral("COD_COLO"), QStringLiteral("OBRA"), 60, {}, right}
         << GridColumn{QStringLiteral("OBRA"), QStringLiteral("OBRA"), 160, {}}
         << GridColumn{QStringLiteral("DT_ENTREGA"), QStringLiteral("DT_ENTREGA"), 80, QStringLiteral("dd/MM/yyyy")}
         << GridColumn{QStringLiteral("OBS"), QStringLiteral("OBS"), 200, {}}
         << GridColumn{QStringLiteral("ARQUITETO"), QStringLiteral("ARQUITETO"), 140, {}}
         << GridColumn{QStringLiteral("TIPO_ATEND"), QStringLiteral("TIPO_ATEND"), 90, {}}
         << GridColumn{QStringLiteral("ENTREGA"), QStringLiteral("ENTREGA"), 80, QStringLiteral("dd/MM/yyyy")}
         << GridColumn{QStringLiteral("CT_ENTREGA"), QStringLiteral("CT_ENTREGA"), 60, {}};
    if (values)
        cols << GridColumn{QStringLiteral("DESCONTO"), QStringLiteral("DESCONTO"), 90, money, right}
             << GridColumn{QStringLiteral("MAODEOBRA"), QStringLiteral("MAODEOBRA"), 90, money, right}
             << GridColumn{QStringLiteral("COMISSAO_ARQ"), QStringLiteral("COMISSAO_ARQ"), 90, money, right};
    cols << GridColumn{QStringLiteral("COMISSAO_VEN"), QStringLiteral("COMISSAO_VEN"), 90, money, right}
         << GridColumn{QStringLiteral("DATA_PGTO"), QStringLiteral("DATA_PGTO"), 80, QStringLiteral("dd/MM/yyyy")};
    list->setColumns(cols);
    // apply() and EvDBGrid3D1TitleClick() cast this grid's model to DataSetModel without a check,
    // so whatever is set here must be of that type.
    ui->EvDBGrid3D1->setDataSetModel(list);

    // The items of the current document. The grid follows tMovimento1, which is closed and opened
    // again for each document, so the model itself never needs replacing.
    auto* items = new kit::db::DataSetModel(&tMovimento1, this);
    items->setColumns({{QStringLiteral("COD_PRODUTO"), QStringLiteral("CODIGO"), 70, {}},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 280, {}},
                       {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("0.00"), right},
                       {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP"), 60, QStringLiteral("0.000"), right},
                       {QStringLiteral("LARGURA"), QStringLiteral("LARG"), 60, QStringLiteral("0.000"), right},
                       {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 70, QStringLiteral("0.000"), right},
                       {QStringLiteral("TOTAL_VISTA"), QStringLiteral("TOTAL_VISTA"), 90, money, right},
                       {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 150, {}},
                       {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
                       {QStringLiteral("N_VENDAS"), QStringLiteral("N_VENDAS"), 70, {}},
                       {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 120, {}}});
    ui->DBGrid2->setDataSetModel(items);

    // The work sites offered for linking; Qy_Obra stays closed until
    // FazerRelacionamentodaObracomoPedido1Click() opens it for one client. Field names double as
    // captions here and in the architect grid.
    auto* sites = new kit::db::DataSetModel(&Qy_Obra, this);
    QVector<GridColumn> siteCols;
    for (const char* c : {"CODIGO", "CODCLI", "OBRA", "ENDERECO", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "TELEFONE",
                          "CELULAR", "CEP", "RESPONSAVEL", "EMAIL", "REFERENCIA"})
        siteCols << GridColumn{QLatin1String(c), QLatin1String(c), 90, {}};
    sites->setColumns(siteCols);
    ui->DBGrid3->setDataSetModel(sites);

    auto* archs = new kit::db::DataSetModel(&Qy_Arquiteto, this);
    QVector<GridColumn> archCols;
    for (const char* c :
         {"CODIGO", "DESCRICAO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "CEP", "TELEFONE", "CELULAR", "EMAIL"})
        archCols << GridColumn{QLatin1String(c), QLatin1String(c), 90, {}};
    archs->setColumns(archCols);
    ui->DBGrid4->setDataSetModel(archs);

    // The spreadsheet rows. BitBtn16Click() exports from this model, so its columns are also those
    // of the exported table.
    auto* sheet = new kit::db::DataSetModel(&Qy_Movarq, this);
    const QString sheetMoney = QStringLiteral("###########,0.00");
    sheet->setColumns({{QStringLiteral("OP"), QStringLiteral("OP"), 35, {}},
                       {QStringLiteral("PEDIDO"), QStringLiteral("PED/ORÇ"), 70, {}, right},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 220, {}},
                       {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 120, {}},
                       {QStringLiteral("VL_COMI"), QStringLiteral("VL_COMI"), 80, sheetMoney, right},
                       {QStringLiteral("DESC"), QStringLiteral("DESC"), 60, sheetMoney, right},
                       {QStringLiteral("NOMARQ"), QStringLiteral("ARQUITETO"), 140, {}},
                       {QStringLiteral("INDICE"), QStringLiteral("RT"), 50, sheetMoney, right},
                       {QStringLiteral("VLR_RT"), QStringLiteral("VLR_RT"), 80, sheetMoney, right},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("MARKETING"), QStringLiteral("MARKETING"), 120, {}},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, sheetMoney, right},
                       {QStringLiteral("CONTRATO"), QStringLiteral("CONTRATO"), 70, {}, right}});
    ui->DBGrid1->setDataSetModel(sheet);
}

void TF_Consped::connectControls()
{
    // Panel10 is built in code and stays hidden until done() shows it around the load of a
    // document. The rest of this method wires the controls; handlers that start a selection mostly
    // test shown_ first, so that filling the boxes does not query.
    Panel10 = new QFrame(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setFrameShape(QFrame::StyledPanel);
    Panel10->setAutoFillBackground(true);
    Panel10->setGeometry(312, 300, 400, 60);
    auto* transferring = new QLabel(QStringLiteral("Transferindo os Registros"), Panel10);
    transferring->setGeometry(12, 8, 376, 20);
    auto* progress = new QProgressBar(Panel10);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setGeometry(12, 32, 376, 14);
    // An empty range makes the bar a busy indicator: the load reports no progress to count.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    Panel10->hide();

    // A single shot at interval 0 fires once the event loop is free again. Opening a list can move
    // the current row more than once; each move restarts the timer, and the items, client and
    // architect are read once, for the row where it ended.
    detailsTimer_ = new QTimer(this);
    detailsTimer_->setSingleShot(true);
    detailsTimer_->setInterval(0);
    kit::ui::onEvent(detailsTimer_, &QTimer::timeout, this, [this] { EvDBGrid3D1CellClick(); });
    kit::ui::onEvent(&Qy_Movimento, &kit::db::DataSet::scrolled, this, [this] { scheduleDetails(); });
    // A double click accepts the dialog, and done() then loads the row into the sales form.
    kit::ui::onEvent(ui->EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    kit::ui::onEvent(ui->EvDBGrid3D1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int c) { EvDBGrid3D1TitleClick(c); });
    kit::ui::onEvent(ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int c) { DBGrid1TitleClick(c); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });

    const std::pair<QRadioButton*, Status> statuses[] = {{ui->RadioButton4, Status::Orcamento},
                                                         {ui->RadioButton5, Status::Pedido},
                                                         {ui->RadioButton10, Status::Cancelados},
                                                         {ui->RadioButton6, Status::Todos},
                                                         {ui->RadioButton13, Status::Finalizados}};
    for (const auto& [radio, s] : statuses)
        kit::ui::onToggled(radio, this, [this, s = s](bool on) {
            // Changing from "Orçamento" to "Pedido" toggles two buttons, one off and one on. Only
            // the one going on selects, so the list is read once.
            if (on && shown_)
                statusClicked(s);
        });
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        if (!shown_)
            return;
        ui->DBLookupComboBox1->setCurrentIndex(0);
        if (on) {
            for (QCheckBox* b : {ui->CheckBox2, ui->CheckBox6, ui->CheckBox8, ui->CheckBox9})
                b->setChecked(false);
            if (ui->RadioButton6->isChecked())
                statusClicked(Status::Todos);
            else
                ui->RadioButton6->setChecked(true);
        } else if (ui->RadioButton4->isChecked()) {
            // Already "Orçamento": nothing toggles, so its list is read here,
            // or the loss-only rows would stay under a box left unticked.
            statusClicked(Status::Orcamento);
        } else {
            ui->RadioButton4->setChecked(true);
        }
    });
    for (QCheckBox* b : {ui->CheckBox2, ui->CheckBox6, ui->CheckBox8, ui->CheckBox9})
        kit::ui::onToggled(b, this, [this, b](bool on) { markToggled(b, on); });

    // The position in this array is the number searchKindChosen() receives: 0 and 1 search by the
    // text in Edit1, 2 to 4 by Edit2, and 4 is the contract search. Reordering it changes which
    // box opens.
    const QRadioButton* kinds[] = {ui->RadioButton1, ui->RadioButton8, ui->RadioButton2, ui->RadioButton7,
                                   ui->RadioButton9};
    for (int k = 0; k < 5; ++k)
        kit::ui::onToggled(const_cast<QRadioButton*>(kinds[k]), this, [this, k](bool on) {
            if (on)
                searchKindChosen(k);
        });
    // "Data" is a choice of its own: once ticked it stays, until "X".
    QButtonGroup* period = kit::ui::choiceGroup(this, {ui->RadioButton3});
    kit::ui::onToggled(ui->RadioButton3, this, [this](bool on) {
        if (!on)
            return;
        // A period replaces the number search: Edit2 is closed, and both date boxes open with the
        // focus on the first.
        ui->Edit2->setEnabled(false);
        ui->MaskEdit1->setEnabled(true);
        ui->MaskEdit2->setEnabled(true);
        ui->MaskEdit1->setFocus();
    });
    kit::ui::onClicked(ui->SpeedButton3, this, [this, period] {
        // Clears the choice before the dates. The list is not selected again here; it keeps its
        // rows until the next search, status or pick.
        kit::ui::clearChoice(*period);
        for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2}) {
            d->clear();
            d->setEnabled(false);
        }
    });
    kit::ui::onToggled(ui->CheckBox7, this, [this](bool on) {
        // The typist search and the seller and architect choices exclude each other: the one going
        // out of use is emptied and disabled. Setting an index from code does not emit activated,
        // so none of these resets reads the list.
        ui->DBLookupComboBox3->setCurrentIndex(0);
        ui->DBLookupComboBox3->setEnabled(on);
        for (QComboBox* b : {ui->DBLookupComboBox1, ui->DBLookupComboBox2}) {
            // The seller box of a user who sees only their own documents
            // stays on the user's name, as the window opened it.
            if (b == ui->DBLookupComboBox1 && !ctx_.granted(76))
                continue;
            if (on)
                b->setCurrentIndex(0);
            b->setEnabled(!on);
        }
    });
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] {
        // Each keystroke selects anew, but only while the chosen kind reads this box. Otherwise a
        // change here would repeat a search that takes its text from Edit2.
        if (shown_ && (ui->RadioButton1->isChecked() || ui->RadioButton8->isChecked()))
            select(Handler::TextSearch);
    });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textChanged, this, [this] {
        if (shown_ && (ui->RadioButton2->isChecked() || ui->RadioButton7->isChecked() || ui->RadioButton9->isChecked()))
            select(Handler::TextSearch);
    });
    // The second date triggers the period search, and only when it is left holding an acceptable
    // date; filling in the first one reads nothing.
    kit::ui::onExit(ui->MaskEdit2, this, [this] {
        if (shown_ && ui->MaskEdit2->isAcceptable())
            select(Handler::PeriodExit);
    });
    kit::ui::onEvent(ui->DBLookupComboBox1, &QComboBox::activated, this, [this] { select(Handler::SellerPick); });
    kit::ui::onEvent(ui->DBLookupComboBox2, &QComboBox::activated, this, [this] {
        // A choice made from the keyboard has already been selected by eventFilter() with
        // ArchitectKeyDown. Without this test the same key would read the list a second time, as a
        // click.
        if (!architectByKey_)
            select(Handler::ArchitectClick);
    });
    // The box itself is watched for keys and the viewport of its drop-down for mouse presses.
    // Without the second, a user who pressed a key, opened the list and then clicked a name would
    // still count as using the keyboard, and the click would select nothing.
    ui->DBLookupComboBox2->installEventFilter(this);
    ui->DBLookupComboBox2->view()->viewport()->installEventFilter(this);
    kit::ui::onEvent(ui->DBLookupComboBox3, &QComboBox::activated, this, [this] { select(Handler::TypistPick); });

    // the life-cycle buttons and panels
    kit::ui::onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    kit::ui::onClicked(ui->BitBtn21, this, [this] { BitBtn21Click(); });
    kit::ui::onClicked(ui->BitBtn5, this, [this] {
        // Run first because the pending detail read rewrites Edit3; coming later, it would wipe
        // what the user had begun to type in the panel.
        ensureDetails();
        ui->Panel2->show();
        ui->Panel2->raise();
        ui->Edit3->setFocus();
    });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    kit::ui::onClicked(ui->BitBtn4, this, [this] { ui->Panel2->hide(); });
    kit::ui::onClicked(ui->BitBtn13, this, [this] { BitBtn13Click(); });
    kit::ui::onClicked(ui->BitBtn14, this, [this] {
        // Leaving without saving ends the hold as well. Every way out of a panel that took a hold
        // must do so, or the list and the menu stay closed off.
        hold_.end();
        ui->Panel6->hide();
    });
    kit::ui::onClicked(ui->BitBtn11, this, [this] { BitBtn11Click(); });
    kit::ui::onClicked(ui->BitBtn12, this, [this] { closeCancelPanel(); });
    kit::ui::onClicked(ui->BitBtn19, this, [this] { BitBtn19Click(); });
    kit::ui::onClicked(ui->BitBtn20, this, [this] { closePanel(ui->Panel11); });
    kit::ui::onClicked(ui->Button1, this, [this] { Button1Click(); });
    kit::ui::onClicked(ui->BitBtn17, this, [this] { BitBtn17Click(); });
    kit::ui::onClicked(ui->SpeedButton1, this, [this] { SpeedButton1Click(); });
    kit::ui::onClicked(ui->BitBtn18, this, [this] { BitBtn18Click(); });
    kit::ui::onClicked(ui->SpeedButton2, this, [this] {
        // Only the site list is closed with the panel; the main list keeps its row.
        Qy_Obra.close();
        closePanel(ui->Panel9);
    });
    kit::ui::onEvent(ui->Edit12, &QLineEdit::textChanged, this, [this] { Edit12Change(); });
    kit::ui::onClicked(ui->BitBtn22, this, [this] { BitBtn22Click(); });
    kit::ui::onClicked(ui->BitBtn23, this, [this] { closePanel(ui->Panel12); });
    kit::ui::onClicked(ui->BitBtn24, this, [this] { BitBtn24Click(); });
    kit::ui::onClicked(ui->BitBtn25, this, [this] { closePanel(ui->Panel13); });
    kit::ui::onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    kit::ui::onClicked(ui->BitBtn7, this, [this] { BitBtn7Click(); });
    kit::ui::onClicked(ui->BitBtn8, this, [this] { BitBtn8Click(); });
    kit::ui::onExit(ui->Edit6, this, [this] { Edit6Exit(); });
    // A description typed by the user is the user's: no code change replaces it.
    kit::ui::onEvent(ui->Edit7, &QLineEdit::textEdited, this, [this] { describedCode_.clear(); });
    kit::ui::onClicked(ui->BitBtn16, this, [this] { BitBtn16Click(); });
    kit::ui::onClicked(ui->BitBtn15, this, [this] { ui->Panel7->hide(); });
    kit::ui::onClicked(ui->SpeedButton4, this, [this] { SpeedButton4Click(); });
}

// ---- show, selections -------------------------------------------------------

void TF_Consped::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // shown_ turns true only after FormShow(), so the handlers that test it ignore what FormShow()
    // does to the controls. Its single selection is the explicit one with Handler::Show.
    guarded([this] { FormShow(); });
    shown_ = true;
}

void TF_Consped::FormShow()
{
    // The observations take what the sales form's box takes.
    kit::ui::setBoxLimit(ui->Memo1, actions_.remarksLimit());
    if (ctx_.companyIs(kFirmaIndicacao))
        ui->Label29->setText(QStringLiteral("INDICAÇÃO"));
    // The entries are disabled one by one by name. An entry added to the menu stays open to users
    // with right 184 unless it is listed here.
    if (ctx_.granted(184)) {
        for (const char* name :
             {"Imprimir1", "AlterarPedido1", "Acompanhamento1", "Cancelamento1", "AlterarObsFormadePagamento1",
              "RetornarPedidoparaOramento1", "AlterarResponsvelpelaObra1", "RelaodeEntrega1",
              "FazerRelacionamentodaObracomoPedido1", "AlterarDatadoOramento1", "RelaodePedidoRetornadoParaOramento1",
              "RelaodeServiosaSeremEntregues1", "AlteraodeArquitetonoPedido1"})
            items_.value(QLatin1String(name))->setEnabled(false);
    }
    items_.value(QStringLiteral("RelaodeServiosaSeremEntregues1"))->setVisible(ctx_.controle1On(51));
    items_.value(QStringLiteral("RetornarPedidoparaOramento1"))->setVisible(ctx_.controle1On(14));
    ui->Label33->setVisible(ctx_.controle1On(10));
    // The starting state fits a list of budgets. statusClicked() later shows "AlterarPedido1" to a
    // master user and enables the other two, according to the status chosen.
    items_.value(QStringLiteral("AlterarPedido1"))->setVisible(false);
    items_.value(QStringLiteral("InformarConclusodoPedido1"))->setEnabled(false);
    items_.value(QStringLiteral("PCP1"))->setEnabled(false);

    // The three boxes are filled before the first selection because controls() reads their current
    // text for the query.
    fillNames(ui->DBLookupComboBox1, IBTransaction1,
              QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '1' order by NOME"));
    fillNames(ui->DBLookupComboBox2, IBTransaction1,
              QStringLiteral("select DESCRICAO from ARQUITETO order by DESCRICAO"));
    fillNames(ui->DBLookupComboBox3, IBTransaction1, QStringLiteral("select NOME from USUARIOS order by NOME"));
    // Without right 76 the user works under their own name: it is added when the list lacks it,
    // chosen, and the box is locked. The order matters, since a name that is not in the box could
    // not be chosen.
    if (!ctx_.granted(76)) {
        // The user's own name, also when the user is no registered seller.
        if (ui->DBLookupComboBox1->findText(ctx_.userName) < 0)
            ui->DBLookupComboBox1->addItem(ctx_.userName);
        TF_Vendas::choose(ui->DBLookupComboBox1, ctx_.userName);
        ui->DBLookupComboBox1->setEnabled(false);
    }
    // Comes after the boxes are filled and the seller is fixed, so the first list already obeys
    // both.
    select(Handler::Show);
    items_.value(QStringLiteral("RelaodeServiosaSeremProduzidos1"))->setEnabled(true);
}

bool TF_Consped::eventFilter(QObject* watched, QEvent* e)
{
    // Notes how the architect box is being used and selects on a key press. The event always goes
    // on to the base class, so the box still reacts to the key or click itself.
    if (shown_ && watched == ui->DBLookupComboBox2 && e->type() == QEvent::KeyPress) {
        architectByKey_ = true;
        guarded([this] { select(Handler::ArchitectKeyDown); });
    } else if (e->type() == QEvent::MouseButtonPress) {
        // Any mouse press on a watched widget ends the keyboard state, which lets the next
        // activated signal select as a click.
        architectByKey_ = false;
    }
    return QDialog::eventFilter(watched, e);
}

Status TF_Consped::status() const
{
    // Reads the status from the buttons, with "Orçamento" as the answer when none of the other
    // four is checked; RadioButton4 itself is not asked.
    if (ui->RadioButton5->isChecked())
        return Status::Pedido;
    if (ui->RadioButton13->isChecked())
        return Status::Finalizados;
    if (ui->RadioButton10->isChecked())
        return Status::Cancelados;
    if (ui->RadioButton6->isChecked())
        return Status::Todos;
    return Status::Orcamento;
}

FilterControls TF_Consped::controls() const
{
    // Takes one snapshot of all the filter controls, so that composeFilter() needs no access to
    // the window. Nothing is judged here: dates go along as typed text and refusals come back in
    // the result.
    FilterControls c;
    c.status = status();
    c.prejuizo = ui->CheckBox1->isChecked();
    // The first ticked box in this order wins, and none ticked gives Mark::None. markToggled()
    // keeps at most one ticked, so the order rarely decides.
    c.mark = ui->CheckBox2->isChecked()   ? Mark::NaoImpMarcados
             : ui->CheckBox9->isChecked() ? Mark::ImprimirMarcados
             : ui->CheckBox6->isChecked() ? Mark::SoPerdidos
             : ui->CheckBox8->isChecked() ? Mark::SoDescartados
                                          : Mark::None;
    // "Cliente" is the fallback of the search kind, as "Orçamento" is of the status, so kind has a
    // value even with no button checked.
    c.kind = ui->RadioButton8->isChecked()   ? SearchKind::Obra
             : ui->RadioButton2->isChecked() ? SearchKind::Numero
             : ui->RadioButton7->isChecked() ? SearchKind::Origem
             : ui->RadioButton9->isChecked() ? SearchKind::Contrato
                                             : SearchKind::Cliente;
    // The text follows the kind: "Cliente" and "Obra" take Edit1, the number searches take Edit2.
    // What stands in the other box is not used.
    c.searchText =
        (c.kind == SearchKind::Cliente || c.kind == SearchKind::Obra) ? ui->Edit1->text() : ui->Edit2->text();
    c.dataChecked = ui->RadioButton3->isChecked();
    c.from = ui->MaskEdit1->text();
    c.to = ui->MaskEdit2->text();
    c.orderByCode = ui->CheckBox5->isChecked();
    c.seller = ui->DBLookupComboBox1->currentText();
    c.architect = ui->DBLookupComboBox2->currentText();
    c.typist = ui->DBLookupComboBox3->currentText();
    return c;
}

void TF_Consped::select(Handler h)
{
    // The selections started by the controls come through here. The handler tells composeFilter()
    // which event asked, since the same controls can mean different queries; the user's name, code
    // and right 76 go along so that the result can depend on who asks.
    const FilterUser u{ctx_.userName, ctx_.userCode, ctx_.granted(76)};
    apply(composeFilter(h, controls(), u, ctx_.companyCnpj));
}

void TF_Consped::apply(const FilterResult& r)
{
    // A refusal has two outcomes. With keepList the message is all and the former list stays,
    // together with the list_ that describes it. Otherwise both data sets are closed and the
    // refused result becomes list_.
    if (!r.refusal.isEmpty()) {
        prompts().information(r.refusal);
        if (r.keepList)
            return;
        Qy_Movimento.close();
        tMovimento1.close();
        // Keeping the refused result matters beyond this method: Excel1Click() looks at its
        // refusal and exports nothing, and publish() takes the typist from it.
        list_ = r;
        publish();
        return;
    }
    list_ = r;
    // The data set is closed before its text changes, and the parameters are bound after the text,
    // which is what names them.
    Qy_Movimento.close();
    Qy_Movimento.setSql(r.sql());
    for (auto it = r.params.begin(); it != r.params.end(); ++it)
        Qy_Movimento.bind(it.key(), it.value());
    // Read newest first and shown oldest to newest: the list stands on its
    // last row, the newest, without reading the older ones until scrolled up
    // to them. A selection in no order is shown as read, on its last row.
    const bool ordered = !r.orderBy.isEmpty();
    // A query that reads 30, 20, 10 is shown as 10, 20, 30. first() below then stands on 30, the
    // first row read and the last row shown, with no need to fetch the other two. The flag is set
    // on every selection, so a reversed list does not affect the next one.
    static_cast<kit::db::DataSetModel*>(ui->EvDBGrid3D1->model())->setReversed(r.standOnNewest && ordered);
    Qy_Movimento.open();
    // Without an order there is nothing to reverse, so reaching the bottom row means reading
    // through to the end.
    if (r.standOnNewest && !ordered)
        Qy_Movimento.last();
    else
        Qy_Movimento.first();
    scheduleDetails();
}

void TF_Consped::scheduleDetails()
{
    // Publishing is cheap and happens at once, so a window opened right after a move sees the new
    // row. The queries for the details wait for the timer, and starting a running timer restarts
    // it.
    publish();
    detailsTimer_->start();
}

void TF_Consped::ensureDetails()
{
    // Commands that rely on the items or the comment call this first. While the timer is pending,
    // those still belong to the row that was current before.
    if (detailsTimer_->isActive()) {
        detailsTimer_->stop();
        EvDBGrid3D1CellClick();
    }
}

void TF_Consped::statusClicked(Status s)
{
    // A status click starts a fresh list, so the seller chosen before does not narrow it.
    ui->DBLookupComboBox1->setCurrentIndex(0);
    QAction* conclusion = items_.value(QStringLiteral("InformarConclusodoPedido1"));
    QAction* pcp = items_.value(QStringLiteral("PCP1"));
    QAction* change = items_.value(QStringLiteral("AlterarPedido1"));
    conclusion->setEnabled(s == Status::Pedido);
    change->setVisible(s == Status::Pedido && ctx_.master);
    if (s == Status::Pedido || s == Status::Finalizados)
        pcp->setEnabled(true);
    else if (s == Status::Orcamento)
        pcp->setEnabled(false);
    if (s == Status::Finalizados)
        ui->Panel13->hide();
    // Last, when the menu already fits the new status.
    select(Handler::StatusClick);
}

void TF_Consped::markToggled(QObject* box, bool on)
{
    if (!shown_)
        return;
    if (on) {
        // Unticking the loss box runs its own handler, which goes back to "Orçamento" and reads
        // that list. Unticking another mark below re-enters this method with on == false and does
        // much the same.
        ui->CheckBox1->setChecked(false);
        for (QCheckBox* b : {ui->CheckBox2, ui->CheckBox6, ui->CheckBox8, ui->CheckBox9})
            if (b != box)
                b->setChecked(false);
        // Comes after the unticking, because the calls it sets off choose the client search, and
        // that closes the date boxes. Ticking "Data" opens them again and leads the user to the
        // period the marked documents are looked for in.
        ui->RadioButton3->setChecked(true);
    } else {
        // With its mark gone the window returns to its plain state: budgets, searched by client.
        ui->RadioButton4->setChecked(true);
        ui->RadioButton1->setChecked(true);
    }
}

void TF_Consped::searchKindChosen(int kind)
{
    // Kinds 0 and 1 are searched by text in Edit1, the others in Edit2.
    const bool text = kind < 2;
    // A contract can be searched only among orders. Refused, the boxes stay as they were, so the
    // earlier search text remains usable.
    if (kind == 4 && !ui->RadioButton5->isChecked()) {
        prompts().information(kNaoPedido);
        return;
    }
    ui->Edit1->setEnabled(text);
    ui->Edit2->setEnabled(!text);
    // A text or number search closes the date boxes.
    ui->MaskEdit1->setEnabled(false);
    ui->MaskEdit2->setEnabled(false);
    (text ? ui->Edit1 : ui->Edit2)->setFocus();
}

// ---- the selected document ----------------------------------------------------

int TF_Consped::codigo() const
{
    // Returns 0 when the list is closed or empty, and the commands take 0 as "no document
    // selected". They must test it before using the number.
    return Qy_Movimento.isActive() && !Qy_Movimento.isEmpty() ? Qy_Movimento.field(QStringLiteral("CODIGO")).asInt()
                                                              : 0;
}

QString TF_Consped::column(const char* name) const
{
    // Gives an empty string without a row, so callers can compare or trim the result without
    // testing for one.
    return Qy_Movimento.isActive() && !Qy_Movimento.isEmpty() ? Qy_Movimento.field(QLatin1String(name)).asString()
                                                              : QString();
}

std::optional<ConsultRow> TF_Consped::selectedRow() const
{
    // A missing row, not the number 0, is what gives nullopt: a row whose CODIGO is 0 is still
    // returned.
    if (codigo() == 0 && (!Qy_Movimento.isActive() || Qy_Movimento.isEmpty()))
        return std::nullopt;
    ConsultRow r;
    r.codigo = codigo();
    r.tipo = column("TIPO");
    r.nomcli = column("NOMCLI");
    // Trimmed here as everywhere CODCLI is used, since it is text that other code turns into a
    // number.
    r.codcli = column("CODCLI").trimmed();
    r.vendedor = column("VENDEDOR");
    r.arquiteto = column("ARQUITETO");
    r.data = Qy_Movimento.field(QStringLiteral("DATA")).asDate();
    return r;
}

void TF_Consped::publish()
{
    // Puts together what other windows may ask about the consultation: the row, the query behind
    // the list and a few controls as they are now. It has to run whenever the row or the list
    // changes, which is why scheduleDetails() and openByName() both call it.
    Consultation c;
    c.row = selectedRow();
    c.list = list_;
    c.prejuizo = ui->CheckBox1->isChecked();
    c.from = ui->MaskEdit1->text();
    c.to = ui->MaskEdit2->text();
    c.finalizados = ui->RadioButton13->isChecked();
    // The typist the list shown was selected by, never the box as it reads
    // now (a refused search or a status click leaves another list).
    c.digitador = list_.typist;
    setCurrentConsultation(c);
}

void TF_Consped::EvDBGrid3D1CellClick()
{
    // Stopped because this method also runs directly, from ensureDetails() and refreshList(); a
    // pending shot would repeat all the queries below.
    detailsTimer_->stop();
    publish();
    const int number = codigo();
    tMovimento1.close();
    // Everything is emptied before the test for a row, so an empty list does not keep the details
    // of the last document shown.
    for (QLabel* l : {ui->Label9, ui->Label10, ui->Label11, ui->Label13, ui->Label15, ui->Label17, ui->Label27,
                      ui->Label28, ui->Label33})
        l->clear();
    ui->SpeedButton4->hide();
    ui->Edit3->clear();
    if (number == 0)
        return;
    tMovimento1.bind(QStringLiteral("codigo"), number);
    tMovimento1.open();
    const QString client = column("CODCLI").trimmed();
    bool numeric = false;
    const int clientNumber = client.toInt(&numeric);
    // CODCLI is text and may hold no number: "123" gives 123, an empty one fails the conversion.
    // In that case the client labels stay blank and the button for overdue amounts stays hidden.
    if (numeric) {
        // Counts the client's rows in CONTASR with HIST_PGTO '0' and a due date before today; one
        // due today does not count. Any such row shows SpeedButton4.
        const int overdue =
            kit::db::scalar(IBTransaction1,
                            QStringLiteral("select count(*) from CONTASR where C_CLIENTE = :c and "
                                           "HIST_PGTO = '0' and DTVEN < :hoje"),
                            {{QStringLiteral("c"), clientNumber}, {QStringLiteral("hoje"), QDate::currentDate()}})
                .toInt();
        ui->SpeedButton4->setVisible(overdue > 0);
        kit::db::Query q(
            IBTransaction1,
            QStringLiteral("select CLI_NOME, CLI_TELEFONE, CLI_CELULAR from CLIENTES where CLI_NUMERO = :c"));
        q.bind(QStringLiteral("c"), clientNumber);
        q.open();
        if (!q.eof()) {
            ui->Label13->setText(q.field(0).asString());
            ui->Label15->setText(q.field(1).asString());
            ui->Label17->setText(q.field(2).asString());
        }
    }
    // setText() also resets the box's modified mark. refreshList() relies on that to tell a
    // comment typed by the user from one merely loaded.
    ui->Edit3->setText(column("COMENTARIO"));
    {
        kit::db::Query q(IBTransaction1,
                         QStringLiteral("select DESCRICAO, TELEFONE, CELULAR from ARQUITETO where DESCRICAO = :a"));
        // The architect is looked up by name because the list row carries the name and not the
        // code. An unknown name leaves the three labels blank, and of several equal names the
        // first row read is shown.
        q.bind(QStringLiteral("a"), column("ARQUITETO"));
        q.open();
        if (!q.eof()) {
            ui->Label9->setText(q.field(0).asString());
            ui->Label10->setText(q.field(1).asString());
            ui->Label11->setText(q.field(2).asString());
        }
    }
    if (!column("COLOCADOR").isEmpty()) {
        ui->Label27->setText(QStringLiteral("Marketing"));
        ui->Label28->setText(column("COLOCADOR"));
    }
    // With a labour of 200 and a value of 1000, the label shows 200 for the placing and 1200 for
    // the total. Both are taken as Money from the current row, so the sum is exact to the digits
    // stored.
    const kit::text::Money labour = Qy_Movimento.field(QStringLiteral("MAODEOBRA")).money();
    const kit::text::Money value = Qy_Movimento.field(QStringLiteral("VALOR")).money();
    const QString mask = QStringLiteral("##########,0.00");
    ui->Label33->setText(QStringLiteral("VALOR DA COLOCAÇÃO:   ") + kit::text::formatFloat(mask, labour) +
                         QStringLiteral("    VALOR TOTAL:   ") + kit::text::formatFloat(mask, labour + value));
}

void TF_Consped::EvDBGrid3D1TitleClick(int columnIndex)
{
    // A click on a title sorts only while CheckBox10 is ticked; otherwise it does nothing,
    // silently.
    if (!ui->CheckBox10->isChecked() || !Qy_Movimento.isActive())
        return;
    auto* model = static_cast<kit::db::DataSetModel*>(ui->EvDBGrid3D1->model());
    if (columnIndex < 0 || columnIndex >= model->columns().size())
        return;
    // Sorts the list shown, starting from list_ and not from the controls. A search text or date
    // changed since then does not slip into the result.
    apply(sortedBy(list_, model->columns().at(columnIndex).field));
}

void TF_Consped::refreshList()
{
    // A list closed by a refusal stays closed: there is no valid query to repeat.
    if (!Qy_Movimento.isActive())
        return;
    // Remembered before the close, as codigo() gives 0 on a closed list.
    const int keep = codigo();
    // A comment being typed (the reason of a lost budget, marked before it is
    // written) stays through a command that reads the list again, as long as
    // its document stays the current one.
    const bool typing = ui->Edit3->isModified();
    const QString typed = ui->Edit3->text();
    // Same text and parameters as before, so the filter is unchanged. Only the stored rows can
    // differ, and the document may have left the list through the very command that asked for
    // this.
    Qy_Movimento.close();
    Qy_Movimento.open();
    const bool same = keep != 0 && Qy_Movimento.locate(QStringLiteral("CODIGO"), keep);
    // The document is no longer in the list, so the first row takes over; a comment being typed
    // for the old one is then dropped.
    if (!same)
        Qy_Movimento.first();
    // Called directly and not by timer, because the lines below need Edit3 and the items already
    // filled for this row.
    EvDBGrid3D1CellClick();
    if (same && typing) {
        ui->Edit3->setText(typed);
        // setText() has just cleared the mark. Without setting it again, a second re-read would
        // take the comment for a loaded one and lose it.
        ui->Edit3->setModified(true);
    }
    // The item grid, frozen under the exchange panel, stands on the item the
    // panel exchanges, not on the first item the re-read brought.
    const QVariantList exchanged = hold_.active() ? hold_.key().toList() : QVariantList();
    if (same && exchanged.size() == 2 && tMovimento1.isActive())
        tMovimento1.locate(QStringLiteral("I_VENDAS"), exchanged.value(1));
}

bool TF_Consped::write(const std::function<void()>& fn)
{
    // The command rolled its transaction back; the list shows what is stored
    // either way.
    bool written = false;
    // Runs a command and reads the list again whether it succeeds, fails with a message or throws.
    // True means only that the command was carried out: an action that declines by returning a
    // refusal text also gives true, so callers check that text themselves.
    try {
        written = kit::ui::writeOrTell(fn, kErroGravacao);
    } catch (...) {
        refreshList();
        // Passed on after the re-read, so the caller's remaining steps do not run as if the
        // command had succeeded.
        throw;
    }
    refreshList();
    return written;
}

void TF_Consped::openByName(const QString& name)
{
    // The opened window is given no document as an argument, so the consultation is published
    // first with the row as it stands.
    publish();
    shell::openForm(name, this);
}

// ---- closing: the load ----------------------------------------------------------

void TF_Consped::BitBtn1Click()
{
    if (codigo() == 0) {
        prompts().information(kSelecioneItem);
        return;
    }
    // The load itself is done by done(), which every way of closing the dialog passes through.
    accept();
}

void TF_Consped::done(int result)
{
    // The load runs once even if done() is called again. The result is not looked at: closing by
    // cancel loads the current document just as accepting does.
    if (!closed_) {
        closed_ = true;
        // The order returned to budget has left the list the command read
        // again: it is still the document loaded.
        const int number = returning_ ? returned_ : codigo();
        // An empty list is told and loads nothing. Without a sales form there is nowhere to load
        // to, and the window just closes.
        if (number == 0)
            prompts().information(kNaoPossuiDados);
        else if (F_Vendas) {
            // Painted before the copy starts; gone however it ends.
            Panel10->show();
            Panel10->raise();
            // repaint() draws at once; a normal update would wait for the event loop, which the
            // copy keeps busy.
            Panel10->repaint();
            guarded([&] { loadConsulted(*F_Vendas, number); });
            Panel10->hide();
        }
        if (returning_) {
            // The return to budget ends the sale's window too.
            shell::PesproModo = QStringLiteral("1");
            shell::PesproConsulta.clear();
            // The sales form is closed only after this dialog has finished closing, hence the zero
            // timer. The form is the timer's context, so the call is dropped if it is destroyed
            // meanwhile, and F_Vendas is tested again when it fires.
            if (F_Vendas)
                QTimer::singleShot(0, F_Vendas.get(), [] {
                    if (F_Vendas)
                        F_Vendas->close();
                });
        }
        // Cleared after the load, when this window no longer has a row to offer.
        setCurrentConsultation(std::nullopt);
    }
    QDialog::done(result);
}

// ---- life-cycle commands ----------------------------------------------------------

void TF_Consped::BitBtn2Click()
{
    // With the detail read pending, Edit3 may still hold a comment typed for the previous row. The
    // re-read inside write() would then carry it over to this one.
    ensureDetails();
    if (codigo() == 0)
        return;
    QString refusal;
    // The mark 'X' is put on or taken off by the same call. A refusal comes back as text and is
    // shown after the list was read again, so the message stands over the true state.
    write([&] { refusal = actions_.toggleMark(codigo(), u'X'); });
    if (!refusal.isEmpty())
        prompts().information(refusal);
}

void TF_Consped::BitBtn21Click()
{
    ensureDetails();
    if (codigo() == 0)
        return;
    QString refusal;
    // Same path as BitBtn2Click(), with the mark 'D'.
    write([&] { refusal = actions_.toggleMark(codigo(), u'D'); });
    if (!refusal.isEmpty())
        prompts().information(refusal);
}

void TF_Consped::BitBtn3Click()
{
    // The re-read inside write() still saw the comment as typed and put it back with its mark. The
    // mark is cleared here, once the text is stored; after a failure it remains, and so does the
    // text.
    if (codigo() != 0 && write([&] { actions_.saveComment(codigo(), ui->Edit3->text()); }))
        ui->Edit3->setModified(false);
}

void TF_Consped::BitBtn13Click()
{
    if (!hold_.active())
        return;
    // The number comes from the hold and not from the list, so the text is written to the document
    // the panel was opened on.
    const int number = hold_.key().toInt();
    // Only a successful write closes the panel; otherwise it stays with the text typed and the
    // hold still on.
    if (write([&] { actions_.saveRemarks(number, ui->Memo1->toPlainText()); })) {
        hold_.end();
        ui->Panel6->hide();
    }
}

void TF_Consped::Cancelamento1Click()
{
    // The menu entry asks first whether cancelling is possible for this user and status. The tests
    // that depend on the document itself come on confirming, in BitBtn11Click().
    const QString refusal = actions_.cancelMenuRefusal(status() == Status::Pedido);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    if (codigo() == 0)
        return;
    ui->Label32->setText(QString::number(codigo()) + QStringLiteral(" - ") + column("NOMCLI"));
    // The two options apply to a document of TIPO "2" only. For others they are shown unticked and
    // disabled, so both go to cancelOrder() as false.
    const bool order = column("TIPO") == QLatin1String("2");
    for (QCheckBox* b : {ui->CheckBox3, ui->CheckBox4}) {
        b->setChecked(false);
        b->setEnabled(order);
    }
    openPanelOnDocument(ui->Panel5);
}

void TF_Consped::BitBtn11Click()
{
    if (!hold_.active())
        return;
    const int number = hold_.key().toInt();
    // The refusals are asked again here in two steps: the general one, then the one for this
    // document, which depends on CheckBox3. The second is skipped when the first already refuses.
    QString refusal = actions_.cancelConfirmRefusal();
    if (refusal.isEmpty())
        refusal = actions_.cancelRefusal(number, ui->CheckBox3->isChecked());
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        // This refusal ends the attempt and closes the panel. After any other the panel stays
        // open, so the options can be changed and confirmed again.
        if (refusal == kPossuiRecebimento)
            closeCancelPanel();
        return;
    }
    // Both options are read before the question, so what is carried out is what was ticked when
    // the user confirmed.
    const bool finance = ui->CheckBox3->isChecked(), stock = ui->CheckBox4->isChecked();
    kit::ui::actOnAskedRow(listedDocument(number), kConfirmaCancelamento, [&](const kit::ui::AskedRow&) {
        write([&] { actions_.cancelOrder(number, finance, stock); });
    });
    // Closes whatever the answer was: a "no" also leaves the panel.
    closeCancelPanel();
}

// The document a panel or a question is about, by its number, in the list.
kit::ui::AskedRow TF_Consped::listedDocument(int number)
{
    return kit::ui::AskedRow(Qy_Movimento, {QStringLiteral("CODIGO")}, {number});
}

void TF_Consped::closeCancelPanel()
{
    closePanel(ui->Panel5);
}

// A panel that acts on the selected document keeps that document: the list
// waits under it, and its confirm writes the document it was opened on.
void TF_Consped::openPanelOnDocument(QWidget* panel)
{
    hold_.begin(codigo(), listMovers());
    panel->show();
    panel->raise();
}

int TF_Consped::heldDocument() const
{
    // Gives 0 when nothing is held, which the confirm buttons take as "do nothing". An exchange
    // holds a list, and toInt() gives 0 for that too, so its hold is not mistaken for a document.
    return hold_.active() ? hold_.key().toInt() : 0;
}

void TF_Consped::closePanel(QWidget* panel)
{
    hold_.end();
    panel->hide();
}

void TF_Consped::RetornarPedidoparaOramento1Click()
{
    // Up to two questions follow a refusal test: one only if the order has a production order,
    // then the confirmation itself.
    const QString refusal = actions_.returnRefusal(column("TIPO"));
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    const int number = codigo();
    if (actions_.hasProductionOrder(number) && !prompts().confirm(kPossuiOrdemProducao))
        return;
    // Stays false when the user declines or the write fails; in both cases the window remains open
    // with nothing else changed.
    bool returned = false;
    kit::ui::actOnAskedRow(listedDocument(number), kConfirmaRetorno, [&](const kit::ui::AskedRow&) {
        returned = write([&] { actions_.returnToBudget(number); });
    });
    if (!returned)
        return;
    // Both are set before accept(), because done() reads them. The number is kept apart since the
    // re-read may have moved the list to another document, which codigo() would then name.
    returning_ = true;
    returned_ = number;
    accept();
}

void TF_Consped::AlterarDatadoOramento1Click()
{
    const QString refusal = actions_.dateMenuRefusal(status() == Status::Orcamento);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    if (codigo() == 0)
        return;
    // MaskEdit3 shows the document's present date and MaskEdit4 proposes today as the new one;
    // only the second is read on confirming.
    ui->MaskEdit3->setDate(Qy_Movimento.field(QStringLiteral("DATA")).asDate());
    ui->MaskEdit4->setDate(QDate::currentDate());
    openPanelOnDocument(ui->Panel11);
}

void TF_Consped::BitBtn19Click()
{
    const int number = heldDocument();
    if (number == 0)
        return;
    QString refusal;
    const QDate date = ui->MaskEdit4->date();
    // A text that is no date is told as the date boxes tell it, as the
    // conclusion's date is.
    if (!date.isValid()) {
        prompts().information(kit::text::notADate(ui->MaskEdit4->text()));
        return;
    }
    // There are two ways to fail: the write itself, already told by write(), and a refusal from
    // changeDate(), told below. Both leave the panel open on the same document.
    if (!write([&] { refusal = actions_.changeDate(number, date); }))
        return;
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    prompts().information(kDataAlterada);
    closePanel(ui->Panel11);
}

void TF_Consped::Button1Click()
{
    // Unlocks the address for editing. Until this is pressed the boxes can only be read and
    // "Confirma" is disabled.
    for (QLineEdit* e :
         {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DBEdit7, ui->DBEdit8})
        e->setEnabled(true);
    ui->BitBtn17->setEnabled(true);
}

void TF_Consped::BitBtn17Click()
{
    if (!hold_.active())
        return;
    const int number = hold_.key().toInt();
    // Disabled at once, so a second click cannot write the address again. After a failure it stays
    // disabled until Button1Click() enables it.
    ui->BitBtn17->setEnabled(false);
    // Filled by position from DBEdit1 to DBEdit8, in the order of the struct's fields. This must
    // agree with the pairs used when the panel was opened.
    const WorkSiteAddress a{ui->DBEdit1->text(), ui->DBEdit2->text(), ui->DBEdit3->text(), ui->DBEdit4->text(),
                            ui->DBEdit5->text(), ui->DBEdit6->text(), ui->DBEdit7->text(), ui->DBEdit8->text()};
    // Refused (another seat changed what the user changed, or deleted the
    // document), the boxes keep what was typed until "X".
    if (number != address_.document() || !write([&] { address_.save(a); }))
        return;
    // Reached only after the address was stored; it is closed and the list released before the
    // message is shown.
    address_.close();
    hold_.end();
    prompts().information(kAlteracaoRealizada);
    ui->Panel8->hide();
}

void TF_Consped::SpeedButton1Click()
{
    // "X" drops what was typed: nothing is written.
    ui->BitBtn17->setEnabled(false);
    // Closing the address forgets the values read, and the next opening reads the stored ones
    // again.
    address_.close();
    hold_.end();
    ui->Panel8->hide();
}

void TF_Consped::FazerRelacionamentodaObracomoPedido1Click()
{
    if (codigo() == 0)
        return;
    Qy_Obra.close();
    Qy_Obra.setSql(QStringLiteral("select * from END_OBRA where CODCLI = :c order by OBRA"));
    // Only the sites of the document's own client are offered. A CODCLI that is no number becomes
    // 0 here.
    Qy_Obra.bind(QStringLiteral("c"), column("CODCLI").trimmed().toInt());
    Qy_Obra.open();
    openPanelOnDocument(ui->Panel9);
}

void TF_Consped::BitBtn18Click()
{
    const int number = heldDocument();
    // Needs both a held document and a site to link; a client without sites leaves the confirm
    // button without effect.
    if (number == 0 || !Qy_Obra.isActive() || Qy_Obra.isEmpty())
        return;
    // The site is read before the question and captured by value, so the answer applies to the
    // site that was current when it was asked.
    const int site = Qy_Obra.field(QStringLiteral("CODIGO")).asInt();
    kit::ui::actOnAskedRow(listedDocument(number),
                           QStringLiteral("Confirma o Relacionamento desta Obra com o Pedido N. ") +
                               QString::number(number) + QStringLiteral("?"),
                           [&](const kit::ui::AskedRow&) { write([&] { actions_.linkWorkSite(number, site); }); });
}

void TF_Consped::AlteraodeArquitetonoPedido1Click()
{
    const QString refusal = actions_.architectRefusal(status() == Status::Pedido);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    // Shows the architect the order has now; BitBtn22Click() replaces it with the new name after a
    // change.
    ui->Edit10->setText(column("ARQUITETO"));
    Qy_Arquiteto.close();
    Qy_Arquiteto.setSql(QStringLiteral("select * from ARQUITETO order by DESCRICAO"));
    // The full list is opened here; Edit12Change() narrows it as the user types.
    Qy_Arquiteto.open();
    if (codigo() == 0)
        return;
    ui->Panel12->move(5, ui->Panel12->y());
    openPanelOnDocument(ui->Panel12);
}

void TF_Consped::Edit12Change()
{
    // RadioButton11 decides whether the text is looked for in the code or in the name. The code is
    // cast to text so that part of it can match: "12" finds 12, 112 and 120.
    const bool byCode = ui->RadioButton11->isChecked();
    Qy_Arquiteto.close();
    Qy_Arquiteto.setSql(byCode ? QStringLiteral("select * from ARQUITETO where cast(CODIGO as varchar(12)) like :N "
                                                "order by DESCRICAO")
                               : QStringLiteral("select * from ARQUITETO where upper(DESCRICAO) like :N order by "
                                                "DESCRICAO"));
    // Both sides are in capitals, so case does not matter: "ana" is bound as "%ANA%" and finds ANA
    // as well as MARIANA. An empty box gives "%%", which brings back the full list.
    Qy_Arquiteto.bind(QStringLiteral("N"),
                      QString(QStringLiteral("%") + ui->Edit12->text().toUpper() + QStringLiteral("%")));
    Qy_Arquiteto.open();
    if (Qy_Arquiteto.isEmpty())
        prompts().information(kNenhumRegistro);
}

void TF_Consped::BitBtn22Click()
{
    const int number = heldDocument();
    if (number == 0 || !Qy_Arquiteto.isActive() || Qy_Arquiteto.isEmpty())
        return;
    // Read before the question, so a confirmed change uses the architect on which the user pressed
    // the button.
    const int architect = Qy_Arquiteto.field(QStringLiteral("CODIGO")).asInt();
    // The panel stays open on the order: "SUBSTITUIR O ARQUITETO:" names the
    // one it has now.
    kit::ui::actOnAskedRow(listedDocument(number), kConfirmaAlteracao, [&](const kit::ui::AskedRow&) {
        // The name shown afterwards is the one changeArchitect() returns, not the text of the
        // grid, and it is shown only if the write succeeded.
        QString name;
        if (write([&] { name = actions_.changeArchitect(number, architect); }))
            ui->Edit10->setText(name);
    });
}

void TF_Consped::InformarConclusodoPedido1Click()
{
    const QString refusal = actions_.conclusionRefusal();
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    if (codigo() == 0)
        return;
    // Proposes today; the user may change it before confirming.
    ui->MaskEdit5->setDate(QDate::currentDate());
    openPanelOnDocument(ui->Panel13);
    // Comes after the panel is shown, since a box in a hidden panel cannot take the focus.
    ui->MaskEdit5->setFocus();
}

void TF_Consped::BitBtn24Click()
{
    const QDate date = ui->MaskEdit5->date();
    const int number = heldDocument();
    if (number == 0)
        return;
    // A text that is no date is told and the panel stays open on the same order, with the hold
    // still on.
    if (!date.isValid()) {
        prompts().information(kit::text::notADate(ui->MaskEdit5->text()));
        return;
    }
    if (!write([&] { actions_.conclude(number, date); }))
        return;
    // Ended before the list is selected again, so the new selection runs with the list and its
    // controls released.
    hold_.end();
    items_.value(QStringLiteral("PCP1"))->setEnabled(true);
    // write() only repeated the old query. With "Pedido" chosen, the status is selected afresh
    // from the controls, as if its button had been clicked.
    if (status() == Status::Pedido)
        statusClicked(Status::Pedido);
    ui->Panel13->hide();
}

void TF_Consped::AlterarPedido1Click()
{
    // The exchange works on a row of the item grid. With the detail read pending, that grid would
    // still hold the items of the document selected before.
    ensureDetails();
    const QString refusal = actions_.exchangeRefusal();
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    if (codigo() == 0 || !tMovimento1.isActive() || tMovimento1.isEmpty())
        return;
    // The item chosen in the item grid is the one exchanged, whatever the
    // list does until "Sair".
    hold_.begin(QVariantList{codigo(), tMovimento1.field(QStringLiteral("I_VENDAS")).asInt()}, listMovers());
    // The panel shows the present product on one side and empty boxes for the new one; both
    // quantity boxes start from the item's QTDE_M2.
    ui->Edit4->setText(tMovimento1.field(QStringLiteral("COD_PRODUTO")).asString());
    ui->Edit5->setText(tMovimento1.field(QStringLiteral("DESCRICAO")).asString());
    ui->RealEdit1->setValue(tMovimento1.field(QStringLiteral("QTDE_M2")).asDouble());
    ui->RealEdit2->setValue(tMovimento1.field(QStringLiteral("QTDE_M2")).asDouble());
    ui->Edit6->clear();
    ui->Edit7->clear();
    // No code has been described yet in this exchange, so the first one entered fetches its
    // description.
    describedCode_.clear();
    ui->Panel3->show();
    ui->Panel3->raise();
}

void TF_Consped::Edit6Exit()
{
    // A code of its own needs its own description: the one shown belongs to
    // the product picked (or filled) before, or there is none yet.
    const QString code = ui->Edit6->text().trimmed();
    // Leaving the box without a new code changes nothing, so just passing through it costs no
    // lookup.
    if (code.isEmpty() || code == describedCode_)
        return;
    // The catalogue replaces a description only if that came from an earlier code or the box is
    // blank. Entering A1 fills it, changing to B2 fills it again; but once the user edits Edit7,
    // describedCode_ is empty and a later C3 leaves the typed text.
    if (!describedCode_.isEmpty() || ui->Edit7->text().trimmed().isEmpty()) {
        ui->Edit7->setText(actions_.catalogueDescription(code));
        describedCode_ = code;
    }
}

void TF_Consped::BitBtn6Click()
{
    if (!hold_.active())
        return;
    // The held pair is {document, item}: index 0 goes to exchangeItem() as the document and index
    // 1 names the item.
    const QVariantList key = hold_.key().toList();
    const QString refusal = actions_.exchangeTargetRefusal(ui->Edit6->text());
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    // Built before the question, so what is written is what the boxes held when the user pressed
    // the button.
    const ItemExchange x{key.value(1).toInt(), ui->Edit6->text(), ui->Edit7->text()};
    // The item the panel shows, in the item grid.
    const kit::ui::AskedRow shown(tMovimento1, {QStringLiteral("I_VENDAS")}, {x.item});
    kit::ui::actOnAskedRow(shown, kConfirmaEstaAlteracao, [&](const kit::ui::AskedRow&) {
        // Receives the description as exchangeItem() stored it, which may differ from the one
        // typed.
        QString stored;
        if (!write([&] { stored = actions_.exchangeItem(key.value(0).toInt(), x); }))
            return;
        ui->Edit7->setText(stored);
        // The item is now the product it was exchanged for: the panel names
        // it as stored, and another exchange gives back to that one.
        if (tMovimento1.isActive() && !tMovimento1.isEmpty() &&
            tMovimento1.field(QStringLiteral("I_VENDAS")).asInt() == x.item) {
            // refreshList() has put the item grid back on the exchanged item; the test above makes
            // sure of it before its code and description are shown as the present product.
            ui->Edit4->setText(tMovimento1.field(QStringLiteral("COD_PRODUTO")).asString());
            ui->Edit5->setText(tMovimento1.field(QStringLiteral("DESCRICAO")).asString());
        }
    });
}

void TF_Consped::BitBtn7Click()
{
    // Leaving the panel releases the list. Exchanges already confirmed are stored and are not
    // undone here.
    hold_.end();
    ui->Panel3->hide();
}

// ---- windows, prints and exports ------------------------------------------------

void TF_Consped::Impressora1Click()
{
    // Printing and exporting need a master user or right 166; Excel1Click() makes the same test.
    if (!ctx_.master && !ctx_.granted(166)) {
        prompts().information(kUsuarioNaoAutorizadoImp);
        return;
    }
    openByName(QStringLiteral("TF_Relped"));
}

void TF_Consped::Excel1Click()
{
    if (!ctx_.master && !ctx_.granted(166)) {
        prompts().information(kUsuarioNaoAutorizadoImp);
        return;
    }
    const FilterControls c = controls();
    // The export starts from list_, the query of the list on screen, so controls changed since
    // then do not alter it.
    FilterResult docs = list_;
    // With CheckBox2 ticked the documents are selected anew by the period in the controls, and a
    // refusal of that selection ends the export before any row is written.
    if (ui->CheckBox2->isChecked()) {
        docs = periodSpreadsheet(c);
        if (!docs.refusal.isEmpty()) {
            prompts().information(docs.refusal);
            return;
        }
    }
    const int user = ctx_.userCode.toInt();
    // A list emptied by a refused selection exports nothing.
    const int n = docs.refusal.isEmpty() ? fillSpreadsheet(ctx_.database(), user, docs, c.prejuizo) : 0;
    // Opened even when nothing was filled, so the grid reads this run's rows and not those it held
    // before.
    openSpreadsheet(QStringLiteral("COD1"));
    if (n == 0) {
        prompts().information(kSemRegistrosImpressos);
        return;
    }
    ui->Panel7->move(6, ui->Panel7->y());
    ui->Panel7->show();
    ui->Panel7->raise();
}

// The user's spreadsheet rows in the order of `column` (one order clause,
// however often the titles are clicked).
void TF_Consped::openSpreadsheet(const QString& column)
{
    Qy_Movarq.close();
    // A column name cannot be a bound parameter, so it is joined to the text after
    // checkedIdentifier(). The statement is written whole each time, which keeps it at one order
    // clause.
    Qy_Movarq.setSql(QStringLiteral("select * from X_MOVARQ where USUARIO = :u order by ") +
                     kit::db::checkedIdentifier(column));
    // Rows are kept per user in one table; without this condition the grid would mix in the rows
    // of others.
    Qy_Movarq.bind(QStringLiteral("u"), ctx_.userCode.toInt());
    Qy_Movarq.open();
}

// Sorting the spreadsheet needs no "Ordenar Relação": it is always allowed.
void TF_Consped::DBGrid1TitleClick(int columnIndex)
{
    if (!Qy_Movarq.isActive())
        return;
    auto* model = static_cast<kit::db::DataSetModel*>(ui->DBGrid1->model());
    // The header can report a section the model has no column for; the test keeps the lookup below
    // in range.
    if (columnIndex < 0 || columnIndex >= model->columns().size())
        return;
    openSpreadsheet(model->columns().at(columnIndex).field);
}

kit::xport::Options TF_Consped::exportOptions()
{
    // Header and footer carry the same title. The formats are day first, as in the grids, and the
    // columns have one common width, independent of the pixel widths on screen.
    kit::xport::Options o;
    o.header = QStringLiteral("Relação de Orçamentos e Pedidos");
    o.footer = o.header;
    o.exportDate = true;
    o.pageFooter = QStringLiteral("&P");
    o.columnWidth = 20;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    o.timeFormat = QStringLiteral("hh:mm");
    o.dateTimeFormat = QStringLiteral("hh:mm dd/MM/yyyy");
    o.progressWindow = true;
    return o;
}

void TF_Consped::BitBtn16Click()
{
    // Reads from the grid's model, so the export has the columns shown and the order last chosen
    // by a title click.
    kit::xport::exportToView(
        kit::xport::Table::fromDataSetModel(*static_cast<kit::db::DataSetModel*>(ui->DBGrid1->model())),
        exportOptions(), this);
}

void TF_Consped::RelaodeEntrega1Click()
{
    // Finishes a pending detail read, then requires the status "Pedido" and a selected document,
    // in that order, so the wrong status is told even over an empty list.
    ensureDetails();
    if (status() != Status::Pedido) {
        prompts().information(kNaoSeTrataPedidoPonto);
        return;
    }
    if (codigo() == 0)
        return;
    // The delivery rows are prepared under the user's code before the print window opens, since
    // openByName() hands it no data. A refusal means no window at all.
    const DeliveryOutcome out = fillDelivery(ctx_.database(), ctx_.userCode.toInt(), codigo());
    if (!out.refusal.isEmpty()) {
        prompts().information(out.refusal);
        return;
    }
    openByName(QStringLiteral("TF_Rentobr"));
}

void TF_Consped::RelaodePedidoRetornadoParaOramento1Click()
{
    // For master users only: no single right opens this report.
    if (!ctx_.master) {
        prompts().information(kAcessoNegado);
        return;
    }
    openByName(QStringLiteral("TF_Pedorc"));
}

void TF_Consped::Acompanhamento1Click()
{
    // Set before the window is opened, so that it already says where the window was opened from
    // when the form is made.
    U_Vendas.AcompanhamentoOrigem = QStringLiteral("2");
    openByName(QStringLiteral("TF_Acompanhamento"));
}

void TF_Consped::SpeedButton4Click()
{
    openByName(QStringLiteral("TF_SitFinc"));
}

void TF_Consped::BitBtn8Click()
{
    openByName(QStringLiteral("TF_Pesqprod1"));
    // The code left in the box by the product search counts as already described. Without this,
    // leaving Edit6 would fetch the description again over the one that came with the search.
    describedCode_ = ui->Edit6->text().trimmed();
}

std::vector<QWidget*> TF_Consped::listMovers() const
{
    // These are the controls that can change the list, its order or the current row, along with
    // the context menu. A control added to the window that starts a selection belongs here too;
    // otherwise the list could move away while a panel still edits the held document. CheckBox10
    // is included because it allows sorting by title.
    return {ui->EvDBGrid3D1,
            ui->DBGrid2,
            ui->RadioButton4,
            ui->RadioButton5,
            ui->RadioButton10,
            ui->RadioButton6,
            ui->RadioButton13,
            ui->CheckBox1,
            ui->CheckBox2,
            ui->CheckBox6,
            ui->CheckBox8,
            ui->CheckBox9,
            ui->RadioButton1,
            ui->RadioButton8,
            ui->RadioButton2,
            ui->RadioButton7,
            ui->RadioButton9,
            ui->Edit1,
            ui->Edit2,
            ui->RadioButton3,
            ui->SpeedButton3,
            ui->MaskEdit1,
            ui->MaskEdit2,
            ui->DBLookupComboBox1,
            ui->DBLookupComboBox2,
            ui->DBLookupComboBox3,
            ui->CheckBox7,
            ui->CheckBox5,
            ui->CheckBox10,
            PopupMenu1};
}

}  // namespace sales::consult
