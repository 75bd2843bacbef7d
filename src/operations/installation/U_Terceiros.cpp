/*
 * Keeps the register of outsourced installers on top of the shared register form. The constructor
 * ties each box to its column and hands the core its hooks: one fills the state and the new code
 * before a post, the others write audit entries within the save and the delete. The active or
 * inactive state has no bound box, so it travels by hand in both directions: from the radio
 * buttons to ATIVO before a post, and from ATIVO back to the buttons through showState. The search
 * form gets its columns and SQL from searchSpec.
 */
#include "operations/installation/U_Terceiros.h"

#include "ui_U_Terceiros.h"

#include "operations/installation/InstallerRules.h"

#include "registers/pattern/DbNavigator.h"
#include "registers/people/DocumentChecks.h"
#include "shell/audit/ArqLog.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QLineEdit>
#include <QRadioButton>

namespace operations::installation {

// Static because the constructor calls it to build the base class argument, before this object's
// own members exist.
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

TF_Terceiros::TF_Terceiros(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Terceiros>())
{
    ui->setupUi(this);
    QLineEdit* const fields[] = {ui->CODIGO,  ui->NOME,     ui->ENDERECO, ui->BAIRRO,  ui->CIDADE, ui->UF,
                                 ui->CEP,     ui->TELEFONE, ui->CELULAR,  ui->EMAIL,   ui->RG,     ui->CPF,
                                 ui->VEICULO, ui->PLACAS,   ui->BANCO,    ui->AGENCIA, ui->CONTA,  ui->TERPIX};
    QList<QWidget*> editable;
    for (QLineEdit* e : fields) {
        // The widget's object name serves as both map key and column name. Renaming a box in the
        // form design therefore breaks its binding, and a lookup such as boxes.value("CPF") would
        // then yield a null pointer.
        boxes.insert(e->objectName(), e);
        link().bind(e, e->objectName());
        // The code stays out of the editable boxes because fillBeforePost assigns it on insert.
        if (e != ui->CODIGO)
            editable << e;
    }
    DTNASC = ui->DTNASC;
    link().bind(DTNASC, QStringLiteral("DTNASC"));
    editable << DTNASC;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    editable << RadioButton1 << RadioButton2;

    registers::RegisterCore& reg = core();
    reg.fillBeforePost = [this, &reg](kit::db::DataSet& ds) {
        // ATIVO works the other way round from its name: "X" marks an inactive installer and null
        // an active one. The search lists and showState depend on the same convention.
        ds.setValue(QStringLiteral("ATIVO"), RadioButton2->isChecked() ? QVariant(QStringLiteral("X")) : QVariant());
        // Only a new row takes a code, drawn in the register's own transaction; an altered
        // installer keeps the one he has.
        if (ds.state() == kit::db::DataSet::State::Insert)
            ds.setValue(QStringLiteral("CODIGO"), takeInstallerCode(reg.transaction()));
    };
    reg.withinSave = [this, &reg](kit::db::Transaction& tr) {
        const auto& q = reg.query();
        // Written through the transaction passed in, so the audit entry shares its commit or
        // rollback. Code and name are read from the dataset, which holds the code assigned in
        // fillBeforePost.
        shell::appendAuditEntry(tr, {context().userCode, context().userName}, kInstallerAuditHeader,
                                installerSavedAction(reg.cadastroModo, kit::text::formatDate(QDate::currentDate()),
                                                     q.field(QStringLiteral("CODIGO")).asString(),
                                                     q.field(QStringLiteral("NOME")).asString()));
    };
    reg.withinDelete = [this](kit::db::Transaction& tr) {
        // These values come from the boxes, not the dataset, so the boxes must still show the
        // installer being deleted when this hook runs.
        shell::appendAuditEntry(tr, {context().userCode, context().userName}, kInstallerAuditHeader,
                                installerDeletedAction(kit::text::formatDate(QDate::currentDate()),
                                                       boxes.value(QStringLiteral("CODIGO"))->text(),
                                                       boxes.value(QStringLiteral("UF"))->text()));
    };
    checkOnExit(boxes.value(QStringLiteral("CPF")), [this] { return cpfExit(); });
    // First, prior, next and last installer.
    DBNavigator1 = ui->DBNavigator1;
    useNavigator(DBNavigator1);
    setArrowNavigation(true);
    setupPattern({.code = boxes.value(QStringLiteral("CODIGO")),
                  .first = boxes.value(QStringLiteral("NOME")),
                  .editable = editable,
                  .blank = {}});
    // The pair "Ativo"/"Inativo" is no column's box: it shows the installer
    // made current by any road (a step, a search found or not, a save, a
    // cancel), so "Grava" of an "Alterar" keeps his state, and a new
    // installer starts active.
    RadioButton1->setChecked(true);
    declareUnbound({RadioButton1, RadioButton2}, [this] { showState(query()); });
}

TF_Terceiros::~TF_Terceiros() = default;

bool TF_Terceiros::cpfExit()
{
    QLineEdit* box = boxes.value(QStringLiteral("CPF"));
    const QString formatted = reformatCpf(box->text());
    // Written back only when it differs, which spares a needless text change and cursor jump. This
    // happens before the check, so a refused number also stays reformatted.
    if (formatted != box->text())
        box->setText(formatted);
    // Skip and Valid let the focus leave. Silent and Invalid both hold it in the box, but only
    // Invalid shows a message.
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
    // The option is matched to the place in s.options counted from 0, so 1 is "Inativo";
    // reordering the options means changing this test. A row whose ATIVO is neither null nor "X"
    // appears in neither list.
    s.listSql = [](int option) {
        return option == 1 ? QStringLiteral("Select * from TERCERIZADO where ATIVO = 'X' Order By Nome")
                           : QStringLiteral("Select * from TERCERIZADO where ATIVO is null Order By Nome");
    };
    // The typed search ignores the option and finds active and inactive installers alike. Only the
    // column side is raised to upper case, so :N must arrive in upper case to match.
    s.typedSql = [](int) {
        return QStringLiteral("Select * from TERCERIZADO WHERE UPPER(NOME) LIKE :N Order By Nome");
    };
    return s;
}

// With a closed or empty dataset the buttons keep their last setting. Any ATIVO other than "X"
// shows as active.
void TF_Terceiros::showState(kit::db::DataSet& installers)
{
    if (installers.isActive() && !installers.isEmpty())
        showInactive(installers.field(QStringLiteral("ATIVO")).asString() == QLatin1String("X"));
}

// Checks the wanted button instead of unchecking the other: in an exclusive Qt pair, checking one
// clears its partner, while the checked one cannot be cleared directly.
void TF_Terceiros::showInactive(bool inactive)
{
    if (inactive)
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
}

}  // namespace operations::installation
