/*
 * Runs the older supplier register's window: ties the boxes to the columns of the current row and
 * sends the buttons through rules_, whose results go on through refreshed. The label and
 * placeholder of the tax-number box follow TIPO, so applyType is tied to row moves, to the type
 * box's exit and to tool bar changes. A timer rereads the list between edits.
 */
#include "registers/suppliers/U_Fornecedores.h"

#include "ui_U_Fornecedores.h"

#include "registers/pattern/TypingRules.h"
#include "registers/suppliers/U_Pesqfor.h"

#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"

#include <QTimer>

namespace registers {

// rules_ can take core() here because the RegisterForm base is built before any member.
TF_Fornecedores::TF_Fornecedores(QWidget* parent, const Context& ctx)
    : RegisterForm(suppliers::olderSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Fornecedores>()), rules_(core())
{
    ui->setupUi(this);
    const std::pair<QLineEdit*, const char*> bound[] = {
        {ui->DBEdit1, "CODIGO"},    {ui->DBEdit2, "DTCAD"},     {ui->DBEdit3, "TIPO"},     {ui->DBEdit4, "CGC"},
        {ui->DBEdit5, "INSCRICAO"}, {ui->DBEdit6, "RAZAO"},     {ui->DBEdit7, "FANTAZIA"}, {ui->DBEdit8, "ENDERECO"},
        {ui->DBEdit9, "BAIRRO"},    {ui->DBEdit10, "CIDADE"},   {ui->DBEdit11, "CEP"},     {ui->DBEdit12, "UF"},
        {ui->DBEdit13, "CONTATO"},  {ui->DBEdit14, "TELEFONE"}, {ui->DBEdit15, "FAX"},     {ui->DBEdit16, "EMAIL"},
        {ui->DBEdit17, "SITE"},     {ui->DBEdit18, "OBS"},
    };
    QList<QWidget*> editable;
    for (const auto& [box, field] : bound) {
        link().bind(box, QLatin1String(field));
        // Code, entry date and type stay out of the list, which leaves 15 of the 18 boxes;
        // applyToolBar sets the date and type boxes itself.
        if (box != ui->DBEdit1 && box != ui->DBEdit2 && box != ui->DBEdit3)
            editable << box;
    }
    lowerCaseTyping(ui->DBEdit16);
    lowerCaseTyping(ui->DBEdit17);
    checkOnExit(
        ui->DBEdit3, [this] { return rules_.leaveTypeBox(); }, [this] { applyType(); });
    checkOnExit(ui->DBEdit4, [this] { return rules_.leaveTaxBox(); });
    ui->DBNavigator1->setDataSet(&query());
    kit::ui::onEvent(ui->DBNavigator1, &DbNavigator::moved, this, [this] { applyType(); });

    // The open list follows what other seats save, once a second, while
    // nobody is typing into it.
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    kit::ui::onEvent(timer_, &QTimer::timeout, this, [this] { refreshList(); });
    timer_->start();

    setArrowNavigation(true);
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit3,
                  .editable = editable,
                  .blank = {nullptr},
                  .searchBlank = std::nullopt,
                  .toolBar = ui->Panel1},
                 {.pesquisa = ui->BitBtn1});
}

TF_Fornecedores::~TF_Fornecedores() = default;

std::optional<SearchSpec> TF_Fornecedores::searchSpec() const
{
    return pesqforSpec();
}

void TF_Fornecedores::refreshList()
{
    auto& q = query();
    // The timer runs from the constructor on, so it also ticks while the list is closed, when
    // there is nothing to reread, and during an edit, which a refresh must not disturb.
    if (!q.isActive() || q.isEditing())
        return;
    try {
        q.refresh();
    } catch (const kit::db::DbError&) {
        // The next tick tries again; the list keeps what it showed.
    }
}

void TF_Fornecedores::applyToolBar(const ToolBarState& s)
{
    // The base goes first, so that the settings below have the last word: the date box stays off
    // and the type box on in every state.
    RegisterForm::applyToolBar(s);
    ui->DBEdit2->setEnabled(false);
    ui->DBEdit3->setEnabled(true);
    applyType();
}

void TF_Fornecedores::applyType()
{
    ui->lblCgc->setText(rules_.taxLabel());
    ui->DBEdit4->setPlaceholderText(rules_.taxPlaceholder());
}

bool TF_Fornecedores::bt_incluiClick()
{
    return refreshed(rules_.incluir());
}

bool TF_Fornecedores::bt_alterarClick()
{
    return refreshed(rules_.alterar());
}

bool TF_Fornecedores::bt_excluirClick()
{
    return refreshed(rules_.excluir());
}

bool TF_Fornecedores::bt_gravaClick()
{
    return refreshed(rules_.gravar());
}

bool TF_Fornecedores::bt_cancelaClick()
{
    return refreshed(rules_.cancelar());
}

bool TF_Fornecedores::bt_pesquisaClick()
{
    // The right is tested before the base's search, so a refusal, already shown by mayPesquisar,
    // ends the click here.
    if (!rules_.mayPesquisar())
        return false;
    return RegisterForm::bt_pesquisaClick();
}

}  // namespace registers
