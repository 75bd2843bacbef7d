/*
 * Keeps the production workers held in COMPRODU, on top of RegisterForm, which carries the shared
 * insert, edit, save, cancel and delete flow. The line edits are bound to their columns through
 * link(), but the trade in FUNCAO travels by hand. showTrade() copies it from the current row into
 * ComboBox1, and bt_gravaClick() copies it back before the base class saves. The insert, edit and
 * cancel overrides run the base step first and switch the box on or off only when that step
 * reports success.
 */
#include "operations/production/U_Comprodu.h"

#include "ui_U_Comprodu.h"

#include "registers/pattern/DbNavigator.h"

#include "kit/db/DataSet.h"
#include "kit/ui/DataLink.h"

#include <QComboBox>
#include <QLineEdit>

namespace operations::production {

// The trade is stored as this text, not as a position, so entries can be reordered or added
// freely. Changing the spelling of one leaves rows saved with the old wording without a match in
// showTrade().
QStringList productionTrades()
{
    return {QStringLiteral("SERRADOR"),        QStringLiteral("AJUDANTE DE SERRA"),
            QStringLiteral("ACABADOR"),        QStringLiteral("MOTORISTA"),
            QStringLiteral("POLIDOR"),         QStringLiteral("POLIDOR DE BORDA"),
            QStringLiteral("AJUDANTE GERAL"),  QStringLiteral("AJUDANTE DE ENTREGA"),
            QStringLiteral("MEDIDOR"),         QStringLiteral("GERENTE DE PRODUÇÃO"),
            QStringLiteral("ALMOXARIFE"),      QStringLiteral("OPERADOR DE PONTE ROLANTE"),
            QStringLiteral("GERENTE DE OBRA"), QStringLiteral("TELEFONISTA"),
            QStringLiteral("FINANCEIRO"),      QStringLiteral("AUXILIAR DE SERVIÇOS")};
}

// Static because the constructor passes the result to the RegisterForm base, before any member of
// this class exists.
registers::RegisterSpec TF_Comprodu::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("COMPRODU");
    s.listSql = QStringLiteral("select * from COMPRODU order by NOME");
    s.generator = QStringLiteral("GEN_COMPRODU_ID");
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Comprodu::TF_Comprodu(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Comprodu>())
{
    // setupUi() creates the widgets, so it has to run before the pointers below are copied from
    // ui.
    ui->setupUi(this);
    DBEdit1 = ui->DBEdit1;
    DBEdit2 = ui->DBEdit2;
    DBEdit3 = ui->DBEdit3;
    DBEdit4 = ui->DBEdit4;
    DBEdit5 = ui->DBEdit5;
    DBEdit6 = ui->DBEdit6;
    DBEdit7 = ui->DBEdit7;
    DBEdit8 = ui->DBEdit8;
    ComboBox1 = ui->ComboBox1;
    DBNavigator1 = ui->DBNavigator1;
    // Pairs each box with its column. CODIGO is bound for display too, but DBEdit1 is left out of
    // the editable list given to setupPattern().
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {DBEdit1, "CODIGO"}, {DBEdit2, "NOME"}, {DBEdit3, "ENDERECO"}, {DBEdit4, "BAIRRO"},
        {DBEdit5, "CIDADE"}, {DBEdit6, "UF"},   {DBEdit7, "TELEFONE"}, {DBEdit8, "CELULAR"}};
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));
    // Filling an empty combo box makes Qt select its first entry, here SERRADOR, which is why the
    // index is put back to -1 below.
    ComboBox1->addItems(productionTrades());
    useNavigator(DBNavigator1);
    setArrowNavigation(true);
    setupPattern({.code = DBEdit1,
                  .first = DBEdit2,
                  .editable = {DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8},
                  .blank = {}});
    // The trade box is no column's box: it shows the worker made current by
    // any road (a step, a search found or not, a save, a cancel, a delete),
    // empty with none, and a new worker starts with none.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setCurrentText({});
    declareUnbound({ComboBox1}, [this] { showTrade(); });
}

// Defined here because the header only forward-declares Ui::TF_Comprodu, and unique_ptr needs the
// complete type to delete it.
TF_Comprodu::~TF_Comprodu() = default;

std::optional<registers::SearchSpec> TF_Comprodu::searchSpec() const
{
    using kit::db::GridColumn;
    registers::SearchSpec s =
        registers::simpleSearch(QStringLiteral("TF_Pesqcompro"), QStringLiteral("Pesquisa de Funcionários da Produção"),
                                QStringLiteral("COMPRODU"), QStringLiteral("NOME"), QStringLiteral("NOME"),
                                QStringLiteral("SELECT * FROM COMPRODU ORDER BY NOME"),
                                {GridColumn{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                                 GridColumn{QStringLiteral("NOME"), QStringLiteral("NOME"), 220},
                                 GridColumn{QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE"), 100},
                                 GridColumn{QStringLiteral("CELULAR"), QStringLiteral("CELULAR"), 100},
                                 GridColumn{QStringLiteral("FUNCAO"), QStringLiteral("FUNÇÃO"), 140},
                                 GridColumn{QStringLiteral("ENDERECO"), QStringLiteral("ENDEREÇO"), 200},
                                 GridColumn{QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 120},
                                 GridColumn{QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120},
                                 GridColumn{QStringLiteral("UF"), QStringLiteral("UF"), 30}});
    s.label = QStringLiteral("Descrição:");
    s.textBoxName = QStringLiteral("Edit3");
    s.closeOnBoxDoubleClick = true;
    return s;
}

void TF_Comprodu::showTrade()
{
    // a trade off the list shows as stored, never the trade shown before
    const QString trade = query().field(QStringLiteral("FUNCAO")).asString();
    // findText() compares exactly, case included: MOTORISTA gives index 3, while a trade missing
    // from the list gives -1 and clears the selection. The edit text is set afterwards because
    // changing the index also replaces that text.
    ComboBox1->setCurrentIndex(ComboBox1->findText(trade));
    if (ComboBox1->isEditable())
        ComboBox1->setEditText(trade);
}

bool TF_Comprodu::bt_incluiClick()
{
    // The trade box opens only once the base has really begun the insert; a refused one leaves it
    // as it was.
    const bool done = RegisterForm::bt_incluiClick();
    if (done)
        ComboBox1->setEnabled(true);
    return done;
}

bool TF_Comprodu::bt_alterarClick()
{
    const bool done = RegisterForm::bt_alterarClick();
    if (done)
        ComboBox1->setEnabled(true);
    return done;
}

bool TF_Comprodu::bt_excluirClick()
{
    return RegisterForm::bt_excluirClick();
}

bool TF_Comprodu::bt_gravaClick()
{
    // The trade box is not bound: its text, typed or chosen, is the trade.
    if (query().isEditing())
        query().setValue(QStringLiteral("FUNCAO"), ComboBox1->currentText());
    // The trade must already be in the row by now, since this call does the saving. When it
    // returns false the box stays enabled, so the user can correct the entry and save again.
    const bool done = RegisterForm::bt_gravaClick();
    if (done)
        ComboBox1->setEnabled(false);
    return done;
}

bool TF_Comprodu::bt_cancelaClick()
{
    // Only the enabling is handled here; the stored trade comes back through the showTrade()
    // callback registered in the constructor.
    const bool done = RegisterForm::bt_cancelaClick();
    if (done)
        ComboBox1->setEnabled(false);
    return done;
}

void TF_Comprodu::applyToolBar(const registers::ToolBarState& s)
{
    RegisterForm::applyToolBar(s);
    // This only ever locks the box, whichever road led out of editing. Unlocking is left to
    // bt_incluiClick() and bt_alterarClick().
    if (!s.editing)
        ComboBox1->setEnabled(false);
}

}  // namespace operations::production
