#include "operations/installation/U_Terceiros.h"

#include "operations/installation/InstallerRules.h"
#include "operations/installation/U_Relter1.h"

#include "registers/DocumentChecks.h"
#include "shell/audit/ArqLog.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace operations::installation {

registers::RegisterSpec TF_Terceiros::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("TERCERIZADO");
    s.listSql = QStringLiteral("select * from TERCERIZADO");
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Terceiros::TF_Terceiros(QWidget* parent, const registers::Context& ctx) : RegisterForm(registerSpec(), parent, ctx)
{
    setObjectName(QStringLiteral("TF_Terceiros"));
    setWindowTitle(QStringLiteral("Manutenção do Cadastro de Colocadores"));
    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const std::pair<const char*, const char*> tools[] = {
        {"bt_inclui", "Incluir"},  {"bt_alterar", "Alterar"},   {"bt_excluir", "Excluir"}, {"bt_grava", "Grava"},
        {"bt_cancela", "Cancela"}, {"bt_pesquisa", "Pesquisa"}, {"bt_sair", "Sair"}};
    for (const auto& [name, caption] : tools) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        bar->addWidget(b);
    }
    root->addLayout(bar);
    auto* grid = new QGridLayout;
    const std::pair<const char*, const char*> fields[] = {{"CODIGO", "Código"},
                                                          {"NOME", "Nome"},
                                                          {"ENDERECO", "Endereço"},
                                                          {"BAIRRO", "Bairro"},
                                                          {"CIDADE", "Cidade"},
                                                          {"UF", "UF"},
                                                          {"CEP", "CEP"},
                                                          {"TELEFONE", "Telefone"},
                                                          {"CELULAR", "Celular"},
                                                          {"EMAIL", "E-mail"},
                                                          {"RG", "RG"},
                                                          {"CPF", "CPF"},
                                                          {"VEICULO", "Veículos"},
                                                          {"PLACAS", "Placas"},
                                                          {"BANCO", "Banco"},
                                                          {"AGENCIA", "Agência"},
                                                          {"CONTA", "Conta"},
                                                          {"TERPIX", "PIX"}};
    int row = 0;
    QList<QWidget*> editable;
    for (const auto& [field, caption] : fields) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(field));
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row / 2, (row % 2) * 2);
        grid->addWidget(e, row / 2, (row % 2) * 2 + 1);
        boxes.insert(QLatin1String(field), e);
        link().bind(e, QLatin1String(field));
        if (QLatin1String(field) != QLatin1String("CODIGO"))
            editable << e;
        ++row;
    }
    DTNASC = new kit::ui::DateEdit(this);
    DTNASC->setObjectName(QStringLiteral("DTNASC"));
    grid->addWidget(new QLabel(QStringLiteral("Nascimento"), this), row / 2, (row % 2) * 2);
    grid->addWidget(DTNASC, row / 2, (row % 2) * 2 + 1);
    link().bind(DTNASC, QStringLiteral("DTNASC"));
    editable << DTNASC;
    root->addLayout(grid);
    auto* status = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("Ativo"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Inativo"), this);
    RadioButton1->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(RadioButton1);
    group->addButton(RadioButton2);
    status->addWidget(RadioButton1);
    status->addWidget(RadioButton2);
    status->addStretch();
    root->addLayout(status);
    editable << RadioButton1 << RadioButton2;

    registers::RegisterCore& reg = core();
    reg.fillBeforePost = [this, &reg](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("ATIVO"), RadioButton2->isChecked() ? QVariant(QStringLiteral("X")) : QVariant());
        if (ds.state() == kit::db::DataSet::State::Insert)
            ds.setValue(QStringLiteral("CODIGO"), takeInstallerCode(reg.transaction()));
    };
    reg.withinSave = [this, &reg](kit::db::Transaction& tr) {
        const auto& q = reg.query();
        shell::appendAuditEntry(tr, {context().userCode, context().userName}, kInstallerAuditHeader,
                                installerSavedAction(reg.cadastroModo, kit::text::formatDate(QDate::currentDate()),
                                                     q.field(QStringLiteral("CODIGO")).asString(),
                                                     q.field(QStringLiteral("NOME")).asString()));
    };
    reg.withinDelete = [this](kit::db::Transaction& tr) {
        shell::appendAuditEntry(tr, {context().userCode, context().userName}, kInstallerAuditHeader,
                                installerDeletedAction(kit::text::formatDate(QDate::currentDate()),
                                                       boxes.value(QStringLiteral("CODIGO"))->text(),
                                                       boxes.value(QStringLiteral("UF"))->text()));
    };
    checkOnExit(boxes.value(QStringLiteral("CPF")), [this] { return cpfExit(); });
    setArrowNavigation(true);
    setupPattern({.code = boxes.value(QStringLiteral("CODIGO")),
                  .first = boxes.value(QStringLiteral("NOME")),
                  .editable = editable,
                  .blank = {}});
    resize(760, 480);
}

TF_Terceiros::~TF_Terceiros() = default;

bool TF_Terceiros::bt_incluiClick()
{
    // A new installer starts active, whatever the last search showed.
    RadioButton1->setChecked(true);
    return RegisterForm::bt_incluiClick();
}

bool TF_Terceiros::cpfExit()
{
    QLineEdit* box = boxes.value(QStringLiteral("CPF"));
    const QString formatted = reformatCpf(box->text());
    if (formatted != box->text())
        box->setText(formatted);
    switch (checkInstallerCpf(formatted)) {
    case CpfVerdict::Skip:
    case CpfVerdict::Valid: return true;
    case CpfVerdict::Silent: return false;
    case CpfVerdict::Invalid: kit::ui::prompts().error(registers::kCpfInvalido, registers::kAtencao); return false;
    }
    return true;
}

std::optional<registers::SearchSpec> TF_Terceiros::searchSpec() const
{
    registers::SearchSpec s;
    s.formName = QStringLiteral("TF_Pesqterc");
    s.title = QStringLiteral("Pesquisa de Tercerizados");
    s.label = QStringLiteral("Descrição:");
    s.columns = {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                 {QStringLiteral("NOME"), QStringLiteral("NOME"), 220},
                 {QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE"), 100},
                 {QStringLiteral("CELULAR"), QStringLiteral("CELULAR"), 100},
                 {QStringLiteral("ENDERECO"), QStringLiteral("ENDEREÇO"), 200},
                 {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120},
                 {QStringLiteral("UF"), QStringLiteral("UF"), 30}};
    s.options = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    s.listSql = [](int option) {
        return option == 1 ? QStringLiteral("Select * from TERCERIZADO where ATIVO = 'X' Order By Nome")
                           : QStringLiteral("Select * from TERCERIZADO where ATIVO is null Order By Nome");
    };
    s.typedSql = [](int) {
        return QStringLiteral("Select * from TERCERIZADO WHERE UPPER(NOME) LIKE :N Order By Nome");
    };
    return s;
}

void TF_Terceiros::searchClosed(registers::SearchDialog& dlg)
{
    if (!dlg.hasChoice())
        return;
    if (dlg.chosenRow().value(QStringLiteral("ATIVO")).toString() == QLatin1String("X"))
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
}

TF_Relter::TF_Relter(QWidget* parent, const registers::Context& ctx) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("TF_Relter"));
    setWindowTitle(QStringLiteral("Relação de Tercerizados"));
    auto* root = new QVBoxLayout(this);
    RadioButton1 = new QRadioButton(QStringLiteral("Em Ordem de Código"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Em Ordem Alfabética"), this);
    RadioButton2->setChecked(true);
    root->addWidget(RadioButton1);
    root->addWidget(RadioButton2);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("Imprimir"), this);
    print->setObjectName(QStringLiteral("BitBtn1"));
    auto* quit = new QPushButton(QStringLiteral("Sair"), this);
    quit->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(print);
    buttons->addWidget(quit);
    root->addLayout(buttons);
    kit::ui::onClicked(print, this, &TF_Relter::BitBtn1Click);
    kit::ui::onClicked(quit, this, [this] { close(); });
}

void TF_Relter::BitBtn1Click()
{
    kit::db::Transaction tr(ctx_.database());
    const QString sql = RadioButton1->isChecked() ? QStringLiteral("SELECT * FROM TERCERIZADO order by CODIGO")
                                                  : QStringLiteral("SELECT * FROM TERCERIZADO order by NOME");
    TF_Relter1 layout(kit::report::queryRows(tr, sql), ctx_.companyName);
    kit::report::preview(layout, this);
}

}  // namespace operations::installation
