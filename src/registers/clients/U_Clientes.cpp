/*
 * Runs the client register's window: binds the boxes to the client's columns, passes button clicks
 * to rules_, and redraws what depends on the current row. Seller, history, date and special mark
 * are not bound to columns; rules_ holds their values and showBoxes() copies them to the screen.
 * When the core reports a row shown, rowShown() refreshes those boxes, the person or firm look and
 * the list of work sites. Work sites and municipalities have queries of their own on the
 * register's transaction.
 */
#include "registers/clients/U_Clientes.h"

#include "ui_U_Clientes.h"

#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Pesqcli.h"
#include "registers/clients/U_Printcli.h"
#include "registers/pattern/TypingRules.h"
#include "registers/people/U_Pesqfun.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/CallerCodes.h"

#include <QKeyEvent>

namespace registers {

using namespace registers::clients;
using kit::ui::prompts;

TF_Clientes::TF_Clientes(QWidget* parent, const Context& ctx)
    : RegisterForm(ClientRegister::spec(), parent, ctx), ui(std::make_unique<Ui::TF_Clientes>()), rules_(core())
{
    ui->setupUi(this);
    pesqfunSellerBox = ui->Edit1;

    // Pairs each box with its column. The box numbers do not follow the columns, so a change has
    // to be checked against the form: DBEdit5, for one, is the birth date and DBEdit6 the name.
    const std::pair<QWidget*, const char*> bound[] = {
        {ui->DBEdit1, "CLI_NUMERO"},      {ui->DBEdit2, "CLI_TIPO"},        {ui->DBEdit6, "CLI_NOME"},
        {ui->DBEdit7, "CLI_CPF"},         {ui->DBEdit8, "CLI_RG"},          {ui->DBEdit9, "CLI_DATA_EXP"},
        {ui->DBEdit5, "CLI_DATA_NASC"},   {ui->DBEdit11, "CLI_LOCAL_NASC"}, {ui->DBEdit12, "CLI_NACIONALIDADE"},
        {ui->DBEdit13, "CLI_ENDERECO"},   {ui->DBEdit28, "CLI_NUM"},        {ui->DBEdit30, "CLI_COMPLEMENTO"},
        {ui->DBEdit14, "CLI_BAIRRO"},     {ui->DBEdit15, "CLI_CIDADE"},     {ui->DBEdit16, "CLI_UF"},
        {ui->DBEdit17, "CLI_CEP"},        {ui->DBEdit29, "CLI_CODMUN"},     {ui->DBEdit18, "CLI_END_COB"},
        {ui->DBEdit20, "CLI_BAIRRO_COB"}, {ui->DBEdit19, "CLI_CIDADE_COB"}, {ui->DBEdit22, "CLI_UF_COB"},
        {ui->DBEdit21, "CLI_CEP_COB"},    {ui->DBEdit23, "CLI_TELEFONE"},   {ui->DBEdit24, "CLI_FAX"},
        {ui->DBEdit25, "CLI_CELULAR"},    {ui->DBEdit26, "CLI_CONTATO"},    {ui->DBEdit27, "CLI_EMAIL"},
        {ui->DBEdit4, "CLI_SITE"},        {ui->DBEdit3, "CLI_REFERENCIA"},  {ui->DBEditContato1, "CONTATO1"},
        {ui->DBEditCargo1, "C1_CARGO"},   {ui->DBEditFone1, "C1_FONE"},     {ui->DBEditContato2, "CONTATO2"},
        {ui->DBEditCargo2, "C2_CARGO"},   {ui->DBEditFone2, "C2_FONE"},     {ui->DBEditContato3, "CONTATO3"},
        {ui->DBEditCargo3, "C3_CARGO"},   {ui->DBEditFone3, "C3_FONE"},
    };
    QList<QWidget*> editable;
    for (const auto& [box, field] : bound) {
        link().bind(box, QLatin1String(field));
        // The client's number is displayed through its box but is not among the editable ones.
        if (box != ui->DBEdit1)
            editable << box;
    }
    lowerCaseTyping(ui->DBEdit27, true);
    lowerCaseTyping(ui->DBEdit4, true);
    // The date box is only ever filled from rules_.dateBox; applyToolBar() disables it again at
    // each change of state.
    ui->MaskEdit1->setEnabled(false);
    ui->Panel2->hide();
    ui->Panel3->hide();
    ui->Panel4->hide();

    // Work sites of the client and the municipalities, on the register's
    // transaction.
    workSites_ = std::make_unique<kit::db::DataSet>(core().transaction());
    // This text is set once and its "cli" parameter is bound anew for each client, whereas
    // searchMunicipality() gives cities_ its SQL at each search.
    workSites_->setSql(kWorkSitesSql);
    auto* sites = new kit::db::DataSetModel(workSites_.get(), this);
    sites->setColumns({{QStringLiteral("OBRA"), QStringLiteral("OBRA"), 200, {}},
                       {QStringLiteral("ENDERECO"), QStringLiteral("ENDEREÇO"), 220, {}},
                       {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 120, {}},
                       {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120, {}},
                       {QStringLiteral("RESPONSAVEL"), QStringLiteral("RESPONSÁVEL"), 150, {}}});
    ui->EvDBGrid3D1->setDataSetModel(sites);
    cities_ = std::make_unique<kit::db::DataSet>(core().transaction());
    auto* cities = new kit::db::DataSetModel(cities_.get(), this);
    cities->setColumns({{QStringLiteral("ID"), QStringLiteral("ID"), 70, {}},
                        {QStringLiteral("IDUF"), QStringLiteral("IDUF"), 40, {}},
                        {QStringLiteral("NOME"), QStringLiteral("NOME"), 220, {}},
                        {QStringLiteral("UF"), QStringLiteral("UF"), 40, {}}});
    ui->DBGrid2->setDataSetModel(cities);

    kit::ui::onClicked(ui->SpeedButton1, this, [this] { chooseSeller(); });
    kit::ui::onClicked(ui->SpeedButton2, this, [this] { rules_.copyAddress(); });
    kit::ui::onClicked(ui->SpeedButton6, this, [this] {
        ui->Panel2->show();
        // clear() signals a change only if the box held text, so the direct search below is what
        // lists the municipalities when it was already empty.
        ui->Edit2->clear();
        searchMunicipality(QString());
        ui->Edit2->setFocus();
    });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textChanged, this, [this](const QString& t) { searchMunicipality(t); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { confirmMunicipality(); });
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { confirmMunicipality(); });
    kit::ui::onClicked(ui->BitBtn4, ui->Panel2, &QWidget::hide);
    // The focus moves on to the address only when the look-up succeeds; otherwise it stays where
    // it was.
    kit::ui::onClicked(ui->btnPesquisaCEP, this, [this] {
        if (rules_.lookUpCep(AddressOf::Client))
            ui->DBEdit13->setFocus();
    });
    kit::ui::onClicked(ui->btnPesquisaCEPCob, this, [this] {
        if (rules_.lookUpCep(AddressOf::Billing))
            ui->DBEdit18->setFocus();
    });
    kit::ui::onClicked(ui->SpeedButton4, ui->Panel3, &QWidget::show);
    kit::ui::onClicked(ui->SpeedButton5, ui->Panel3, &QWidget::hide);
    kit::ui::onClicked(ui->BitBtn6, ui->Panel4, &QWidget::show);
    kit::ui::onClicked(ui->BitBtn7, ui->Panel4, &QWidget::hide);
    kit::ui::onClicked(ui->BitBtn8, this, [this] { printBilling(); });
    kit::ui::onClicked(ui->SpeedButton3, this, [this] { printCard(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { openWorkSites(); });
    // A user's tick is tested against the right; loading a client is not.
    kit::ui::onClicked(ui->CheckBox1, this, [this](bool on) {
        // setSpecial returns the state that holds: if a tick comes back as false, the box is
        // unticked again, with its signals blocked.
        const bool kept = rules_.setSpecial(on);
        const QSignalBlocker quiet(ui->CheckBox1);
        ui->CheckBox1->setChecked(kept);
    });
    // Typing in the seller box and the history is mirrored into rules_ at once, since no column
    // binding carries it.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) { rules_.sellerBox = t; });
    kit::ui::onEvent(ui->Memo2, &QPlainTextEdit::textChanged, this,
                     [this] { rules_.historyMemo = ui->Memo2->toPlainText(); });
    checkOnExit(
        ui->DBEdit2, [this] { return rules_.leaveTypeBox(); }, [this] { applyType(); });
    checkOnExit(ui->DBEdit7, [this] { return rules_.leaveTaxBox(); });
    ui->DBNavigator1->setDataSet(&query());
    // Whatever made the row current (or blanked the boxes for a new one),
    // the window shows it whole.
    connect(&core(), &RegisterCore::unboundShown, this, [this] { rowShown(); });

    setArrowNavigation(true);
    // A firm's CNPJ under the CNPJ mask, a person's CPF under the CPF mask,
    // whichever row is shown (a type that is neither keeps the mask shown).
    maskByRow(ui->DBEdit7, QStringLiteral("CLI_CPF"), [box = ui->DBEdit7](const kit::db::DataSet& row) {
        // A first client being typed into an empty list counts as a row, so its type already
        // decides the mask.
        const bool hasRow = row.isActive() && (!row.isEmpty() || row.isEditing());
        const auto look = hasRow ? typeLook(row.field(QStringLiteral("CLI_TIPO")).asString()) : std::nullopt;
        return look ? look->mask : box->inputMask();
    });
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = editable,
                  .blank = {nullptr},
                  .searchBlank = std::nullopt,
                  .toolBar = ui->ToolBar1});
    // The record card and the billing sheet the client signs print the
    // client as stored: off while one is typed.
    declareRowPrints({ui->SpeedButton3, ui->BitBtn8});
    // These three boxes get the Esc handling of eventFilter().
    for (QWidget* w :
         {static_cast<QWidget*>(ui->DBEdit9), static_cast<QWidget*>(ui->DBEdit5), static_cast<QWidget*>(ui->DBEdit7)})
        w->installEventFilter(this);
}

TF_Clientes::~TF_Clientes() = default;

std::optional<SearchSpec> TF_Clientes::searchSpec() const
{
    return pesqcliSpec();
}

// The work-site switch is read at each showing, so a changed setting takes effect the next time
// the window is shown.
void TF_Clientes::showEvent(QShowEvent* e)
{
    RegisterForm::showEvent(e);
    const bool sites = context().controle1On(kWorkSitesSwitch);
    ui->BitBtn1->setVisible(sites);
    ui->EvDBGrid3D1->setVisible(sites);
    rowShown();
}

// Follows the register's change of state. The base form goes first, then the controls it is not
// told about in setupPattern are switched here.
void TF_Clientes::applyToolBar(const ToolBarState& s)
{
    RegisterForm::applyToolBar(s);
    for (QWidget* w : {static_cast<QWidget*>(ui->SpeedButton1), static_cast<QWidget*>(ui->SpeedButton2),
                       static_cast<QWidget*>(ui->SpeedButton6), static_cast<QWidget*>(ui->btnPesquisaCEP),
                       static_cast<QWidget*>(ui->btnPesquisaCEPCob), static_cast<QWidget*>(ui->Edit1),
                       static_cast<QWidget*>(ui->CheckBox1)})
        w->setEnabled(s.editing);
    // Read-only instead of disabled, so a long history can still be scrolled and copied outside an
    // edit.
    ui->Memo2->setReadOnly(!s.editing);
    ui->MaskEdit1->setEnabled(false);
    // The card needs a stored client: an open list with a row, no edit running, and altering
    // enabled in the core.
    ui->SpeedButton3->setEnabled(!s.editing && core().alterEnabled() && query().isActive() && !query().isEmpty());
    // Comes last because the person's boxes depend on the type as well as on editing, and this
    // must have the final word on them.
    applyType();
}

std::vector<QWidget*> TF_Clientes::editMovers() const
{
    // The work sites belong to the client as stored: their list and their
    // register wait for the client's save.
    std::vector<QWidget*> movers = RegisterForm::editMovers();
    movers.push_back(ui->EvDBGrid3D1);
    movers.push_back(ui->BitBtn1);
    return movers;
}

// Gives captions, mask and person's boxes the look of the row's type. A type without a look
// changes nothing, so the previous captions remain.
void TF_Clientes::applyType()
{
    const auto look = rules_.look();
    if (!look)
        return;
    ui->lblNome->setText(look->nameLabel);
    ui->lblCpf->setText(look->taxLabel);
    ui->lblRg->setText(look->idLabel);
    applyRowMasks();
    // Birth date, birthplace and nationality can be typed only for a person and only during an
    // edit, while their labels follow the type alone.
    const bool editing = query().isEditing();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->DBEdit5), static_cast<QWidget*>(ui->DBEdit11), static_cast<QWidget*>(ui->DBEdit12)})
        w->setEnabled(editing && look->personBoxes);
    for (QWidget* w : {ui->lblNasc, ui->lblLocalNasc, ui->lblNacionalidade})
        w->setEnabled(look->personBoxes);
}

void TF_Clientes::showBoxes()
{
    // Keeps the four boxes quiet during loading, so that filling them is not taken for the user's
    // typing.
    const kit::ui::QuietLoad quiet{ui->MaskEdit1, ui->Edit1, ui->CheckBox1, ui->Memo2};
    ui->MaskEdit1->setDate(rules_.dateBox);
    ui->Edit1->setText(rules_.sellerBox);
    ui->CheckBox1->setChecked(rules_.specialBox);
    ui->Memo2->setPlainText(rules_.historyMemo);
}

// The single refresh for a newly current row, also called at each showing. It reads rules_ and the
// row, so both must already stand on the client to be shown.
void TF_Clientes::rowShown()
{
    showBoxes();
    applyType();
    reloadWorkSites();
}

void TF_Clientes::setSeller(const QString& name)
{
    // Stored directly, because the blocked signal below will not carry the name into rules_.
    rules_.sellerBox = name;
    const QSignalBlocker quiet(ui->Edit1);
    ui->Edit1->setText(name);
}

void TF_Clientes::reloadWorkSites()
{
    kit::ui::guarded([this] {
        // Closed first, so the former client's sites are gone even if the new query fails.
        workSites_->close();
        const qint64 client = rules_.currentNumber();
        // Number 0 means no client, and the list then stays closed.
        if (client == 0)
            return;
        workSites_->bind(QStringLiteral("cli"), client);
        workSites_->open();
    });
}

bool TF_Clientes::bt_incluiClick()
{
    // The boxes are redrawn only when the new row was really started; after a refusal they keep
    // what they show.
    const bool done = rules_.incluir();
    if (done)
        showBoxes();  // today's date
    return refreshed(done);
}

bool TF_Clientes::bt_alterarClick()
{
    // As with the other edit buttons, the rules decide and act, and their result is handed to
    // refreshed() and back to the caller.
    return refreshed(rules_.alterar());
}

bool TF_Clientes::bt_excluirClick()
{
    return refreshed(rules_.excluir());
}

bool TF_Clientes::bt_gravaClick()
{
    return refreshed(rules_.gravar());
}

bool TF_Clientes::bt_cancelaClick()
{
    return refreshed(rules_.cancelar());
}

bool TF_Clientes::bt_pesquisaClick()
{
    // Asked before the search window opens; a refusal ends the click here.
    if (!rules_.mayPesquisar())
        return false;
    return RegisterForm::bt_pesquisaClick();
}

void TF_Clientes::chooseSeller()
{
    // The employee search writes the chosen seller into Edit1.
    shell::PesqfunModo = QStringLiteral("2");
    // Set again at each search, before the employee window opens, so the choice lands in this
    // form's box.
    pesqfunSellerBox = ui->Edit1;
    pesquisaFuncionario(this, context());
}

// Lists municipalities for the text in the search box. It runs at every change of that text, so
// each keystroke is a new query.
void TF_Clientes::searchMunicipality(const QString& text)
{
    const bool listed = kit::ui::guarded([&] {
        cities_->close();
        // Empty text uses the query without a parameter. Typed text is put in capitals between
        // percent signs, so "campinas" is bound as "%CAMPINAS%".
        if (text.isEmpty()) {
            cities_->setSql(kMunicipiosSql);
        } else {
            cities_->setSql(kMunicipiosTypedSql);
            cities_->bind(QStringLiteral("N"),
                          QString(QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%')));
        }
        cities_->open();
    });
    // After a failed query there is no result to judge, so the no-match message must not follow.
    if (!listed)
        return;
    if (!text.isEmpty() && cities_->isEmpty())
        prompts().information(kNoMatch);
}

void TF_Clientes::confirmMunicipality()
{
    // Without a listed row nothing is chosen and the panel simply closes.
    if (cities_->isActive() && !cities_->isEmpty())
        rules_.chooseMunicipality(cities_->field(QStringLiteral("NOME")).asString(),
                                  cities_->field(QStringLiteral("UF")).asString(),
                                  cities_->field(QStringLiteral("ID")).asString());
    ui->Panel2->hide();
}

// Copies the current row into a map of column name to value, so the reports work on a copy and not
// on the query. An empty map means there is no row, which the print methods test.
QVariantMap TF_Clientes::currentClient() const
{
    QVariantMap row;
    // The cast is needed only because query() is not const; the row is just read.
    auto& q = const_cast<TF_Clientes*>(this)->query();
    if (!q.isActive() || q.isEmpty())
        return row;
    for (const QString& f : q.fieldNames())
        row.insert(f, q.value(f));
    return row;
}

void TF_Clientes::printCard()
{
    const QVariantMap client = currentClient();
    if (client.isEmpty())
        return;
    TF_Printcli card(client);
    kit::report::preview(card, this);
}

void TF_Clientes::printBilling()
{
    const QVariantMap client = currentClient();
    if (client.isEmpty())
        return;
    // The seller comes from the box on screen, not from the client's row, and the company data are
    // read anew for each sheet.
    TF_Dfaturamento sheet(client, readCompany(context().database()), ui->Edit1->text());
    kit::report::preview(sheet, this);
}

void TF_Clientes::openWorkSites()
{
    // Not opened during an edit, since the sites belong to a client already stored.
    if (!query().isActive() || query().isEmpty() || query().isEditing())
        return;
    kit::ui::openModal<TF_Cadobra>(query(), this, context());
    // The modal window has closed by now, so sites added, changed or removed in it appear in the
    // list.
    reloadWorkSites();
}

bool TF_Clientes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        (watched == ui->DBEdit9 || watched == ui->DBEdit5 || watched == ui->DBEdit7)) {
        // Esc empties the box (and, while the row is edited, its column).
        if (query().isEditing())
            static_cast<QLineEdit*>(watched)->clear();
        // Swallowed even when no edit is running, so Esc in these boxes does not go on to the base
        // form's handling.
        return true;
    }
    return RegisterForm::eventFilter(watched, e);
}

}  // namespace registers
