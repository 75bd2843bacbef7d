#include "operations/production/U_Comprodu.h"

#include "operations/production/FormBits.h"

#include "registers/DbNavigator.h"

#include "kit/db/DataSet.h"
#include "kit/ui/DataLink.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace operations::production {

using namespace bits;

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

TF_Comprodu::TF_Comprodu(QWidget* parent, const registers::Context& ctx) : RegisterForm(registerSpec(), parent, ctx)
{
    setObjectName(QStringLiteral("TF_Comprodu"));
    setWindowTitle(QStringLiteral("Manutenção do Cadastro  -  Funcionários da Produção"));
    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const std::pair<const char*, const char*> tools[] = {
        {"bt_inclui", "&Incluir"},  {"bt_alterar", "&Alterar"},   {"bt_excluir", "&Excluir"}, {"bt_grava", "&Grava"},
        {"bt_cancela", "&Cancela"}, {"bt_pesquisa", "&Pesquisa"}, {"bt_sair", "&Sair"}};
    for (const auto& [name, caption] : tools)
        bar->addWidget(button(this, name, QString::fromUtf8(caption)));
    root->addLayout(bar);
    auto* form = new QFormLayout;
    const std::tuple<QLineEdit**, const char*, const char*, const char*> boxes[] = {
        {&DBEdit1, "DBEdit1", "CÓDIGO", "CODIGO"},     {&DBEdit2, "DBEdit2", "NOME", "NOME"},
        {&DBEdit3, "DBEdit3", "ENDEREÇO", "ENDERECO"}, {&DBEdit4, "DBEdit4", "BAIRRO", "BAIRRO"},
        {&DBEdit5, "DBEdit5", "CIDADE", "CIDADE"},     {&DBEdit6, "DBEdit6", "UF", "UF"},
        {&DBEdit7, "DBEdit7", "TELEFONE", "TELEFONE"}, {&DBEdit8, "DBEdit8", "CELULAR", "CELULAR"}};
    for (const auto& [slot, name, caption, field] : boxes) {
        *slot = named(new QLineEdit, name);
        form->addRow(QString::fromUtf8(caption), *slot);
        link().bind(*slot, QLatin1String(field));
    }
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->addItems(productionTrades());
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    form->addRow(QStringLiteral("FUNÇÃO"), ComboBox1);
    root->addLayout(form);
    DBNavigator1 = named(new registers::DbNavigator(this), "DBNavigator1");
    root->addWidget(DBNavigator1);
    useNavigator(DBNavigator1);
    connect(&query(), &kit::db::DataSet::scrolled, this, [this] { showTrade(); });
    setArrowNavigation(true);
    setupPattern({.code = DBEdit1,
                  .first = DBEdit2,
                  .editable = {DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8},
                  .blank = {}});
}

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
    return s;
}

void TF_Comprodu::showTrade()
{
    if (query().isActive() && !query().isEmpty())
        ComboBox1->setCurrentText(query().field(QStringLiteral("FUNCAO")).asString());
    else
        ComboBox1->setCurrentIndex(-1);
}

void TF_Comprodu::searchClosed(registers::SearchDialog& dlg)
{
    ComboBox1->setCurrentText(dlg.chosenRow().value(QStringLiteral("FUNCAO")).toString());
}

bool TF_Comprodu::bt_incluiClick()
{
    const bool done = RegisterForm::bt_incluiClick();
    if (done) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setCurrentText({});
        ComboBox1->setEnabled(true);
    }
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
    const bool done = RegisterForm::bt_gravaClick();
    if (done)
        ComboBox1->setEnabled(false);
    return done;
}

bool TF_Comprodu::bt_cancelaClick()
{
    const bool done = RegisterForm::bt_cancelaClick();
    if (done)
        ComboBox1->setEnabled(false);
    return done;
}

void TF_Comprodu::applyToolBar(const registers::ToolBarState& s)
{
    RegisterForm::applyToolBar(s);
    if (!s.editing)
        ComboBox1->setEnabled(false);
}

}  // namespace operations::production
