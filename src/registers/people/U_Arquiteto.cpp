#include "registers/people/U_Arquiteto.h"

#include "ui_U_Arquiteto.h"

#include "registers/pattern/History.h"
#include "registers/pattern/Searches.h"
#include "registers/pattern/TypingRules.h"
#include "registers/people/DocumentChecks.h"
#include "registers/people/MovementPanel.h"
#include "registers/people/PeopleRules.h"
#include "registers/people/RenameCascade.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Prompts.h"

#include <QKeyEvent>
#include <QTimer>

namespace registers {

namespace {

const QString kCnpjMask = QStringLiteral("00.000.000/0000-00;_");

void focusLater(QWidget* w)
{
    if (w->isEnabled())
        QTimer::singleShot(0, w, qOverload<>(&QWidget::setFocus));
}

}  // namespace

RegisterSpec TF_Arquiteto::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("ARQUITETO");
    s.listSql = QStringLiteral("select * from Arquiteto");
    s.generator = QStringLiteral("GEN_ARQUITETO_ID");
    s.rights = {45, 46, 47};
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Arquiteto::TF_Arquiteto(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Arquiteto>())
{
    ui->setupUi(this);
    const std::pair<QWidget*, const char*> boxes[] = {
        {ui->DBEdit1, "CODIGO"},     {ui->DBEdit2, "TIPO"},        {ui->DBEdit3, "CPF"},
        {ui->DBEdit4, "DESCRICAO"},  {ui->DBEdit5, "ENDERECO"},    {ui->DBEdit6, "BAIRRO"},
        {ui->DBEdit7, "CIDADE"},     {ui->DBEdit8, "UF"},          {ui->DBEdit9, "CEP"},
        {ui->DBEdit10, "TELEFONE"},  {ui->DBEdit11, "CELULAR"},    {ui->DBEdit12, "DTNAS"},
        {ui->DBEdit13, "EMAIL"},     {ui->DBEdit14, "CREA"},       {ui->DBEdit15, "BANCO"},
        {ui->DBEdit16, "AGENCIA"},   {ui->DBEdit17, "CONTA"},      {ui->DBEdit18, "FAVORECIDO"},
        {ui->DBEdit19, "PIX"},       {ui->DBEdit20, "IE"},         {ui->DBEdit21, "EQ_NOME"},
        {ui->DBEdit22, "EQ_CARGO"},  {ui->DBEdit23, "EQ_MAIL"},    {ui->DBEdit24, "EQ_FONE"},
        {ui->DBEdit25, "EQ_ANIV"},   {ui->DBEdit26, "EQ_PERFIL"},  {ui->DBEdit27, "EQ1_NOME"},
        {ui->DBEdit28, "EQ1_CARGO"}, {ui->DBEdit29, "EQ1_MAIL"},   {ui->DBEdit30, "EQ1_FONE"},
        {ui->DBEdit31, "EQ1_ANIV"},  {ui->DBEdit32, "EQ1_PERFIL"}, {ui->DBEdit33, "EQ2_NOME"},
        {ui->DBEdit34, "EQ2_CARGO"}, {ui->DBEdit35, "EQ2_MAIL"},   {ui->DBEdit36, "EQ2_FONE"},
        {ui->DBEdit37, "EQ2_ANIV"},  {ui->DBEdit38, "EQ2_PERFIL"}, {ui->DBEdit39, "EQ3_NOME"},
        {ui->DBEdit40, "EQ3_CARGO"}, {ui->DBEdit41, "EQ3_MAIL"},   {ui->DBEdit42, "EQ3_FONE"},
        {ui->DBEdit43, "EQ3_ANIV"},  {ui->DBEdit44, "EQ3_PERFIL"}, {ui->DBEdit45, "EQ_TEXTO"}};
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));
    useNavigator(ui->DBNavigator1);
    // An office's CNPJ is shown under the CNPJ mask, a person's CPF under
    // the CPF mask, whichever row is shown.
    maskByRow(ui->DBEdit3, QStringLiteral("CPF"), [](const kit::db::DataSet& row) {
        const bool office = row.isActive() && (!row.isEmpty() || row.isEditing()) &&
                            row.field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String("2");
        return office ? kCnpjMask : kCpfBoxMask;
    });
    // E-mail addresses are kept in lower case.
    lowerCaseTyping(ui->DBEdit13);

    RegisterCore& reg = core();
    reg.onAppend = [this](kit::db::DataSet&) { ui->DBEdit2->setFocus(); };
    reg.fillBeforePost = [this](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("INATIVO"),
                    ui->RadioButton2->isChecked() ? QVariant(QStringLiteral("X")) : QVariant());
    };
    // The rename's old and new names are the ones stored before and after
    // this post, both read in the save's transaction: a list read before
    // another seat renamed the architect never carries its stale name back.
    const auto storedName = [&reg](kit::db::Transaction& tr) {
        return kit::db::scalar(tr, QStringLiteral("select DESCRICAO from ARQUITETO where CODIGO = :c"),
                               {{QStringLiteral("c"), reg.query().field(QStringLiteral("CODIGO")).value()}})
            .toString();
    };
    reg.readBeforePost = [this, &reg, storedName](kit::db::Transaction& tr) {
        oldName_ = reg.cadastroModo == QLatin1String("2") ? storedName(tr) : QString();
    };
    reg.withinSave = [this, &reg, storedName](kit::db::Transaction& tr) {
        const auto& q = reg.query();
        QString name = q.field(QStringLiteral("DESCRICAO")).asString();
        if (reg.cadastroModo == QLatin1String("2")) {
            name = storedName(tr);
            // Every saved change carries the name, changed or not, into the
            // architect's orders and RT rows.
            const MovementPanel shown(ui->Panel1);
            ui->ProgressBar1->setValue(0);
            ui->ProgressBar2->setValue(0);
            renameArchitect(tr, oldName_, name, q.field(QStringLiteral("CODIGO")).asString());
            ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
            ui->ProgressBar2->setValue(ui->ProgressBar2->maximum());
        }
        const QString text = arquitetoSavedText(reg.cadastroModo, q.field(QStringLiteral("CODIGO")).asString(), name);
        if (!text.isEmpty())
            writeHistory(tr, reg.context(), kHistArquiteto, text);
    };
    // A deleted architect is told by code and state.
    reg.withinDelete = [this, &reg](kit::db::Transaction& tr) {
        writeHistory(tr, reg.context(), kHistArquiteto, arquitetoDeletedText(ui->DBEdit1->text(), ui->DBEdit8->text()));
    };
    reg.afterSave = [this] { oldName_.clear(); };

    for (QWidget* w :
         {static_cast<QWidget*>(ui->DBEdit2), static_cast<QWidget*>(ui->DBEdit3), static_cast<QWidget*>(ui->DBEdit20)})
        w->installEventFilter(this);
    setArrowNavigation(true);
    // The window's order: "Nome" goes on to the address; the active mark
    // comes after "Não Calcular RT", before the office's team.
    QWidget::setTabOrder(ui->DBEdit4, ui->DBEdit5);
    QWidget::setTabOrder(ui->DBEdit20, ui->RadioButton1);
    QWidget::setTabOrder(ui->RadioButton1, ui->RadioButton2);
    QWidget::setTabOrder(ui->RadioButton2, ui->DBEdit21);
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = {ui->DBEdit2, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DBEdit7, ui->DBEdit8,
                               ui->DBEdit10, ui->DBEdit11, ui->DBEdit13, ui->DBEdit15, ui->DBEdit16, ui->DBEdit17,
                               ui->DBEdit3, ui->DBEdit12, ui->DBEdit9, ui->DBEdit18, ui->DBEdit14, ui->DBEdit19},
                  .blank = {},
                  .toolBar = ui->DBNavigator1});
    // The "Ativo"/"Inativo" buttons are written into the row at every save,
    // so they show the row made current by any road (a step, a search found
    // or not, a save, a cancel, a delete): a change of another field never
    // turns an active architect inactive, or back; a new one starts active.
    showActiveMark(false);
    declareUnbound({ui->RadioButton1, ui->RadioButton2}, [this] {
        showActiveMark(query().field(QStringLiteral("INATIVO")).asString() == QLatin1String("X"));
    });
}

TF_Arquiteto::~TF_Arquiteto() = default;

std::optional<SearchSpec> TF_Arquiteto::searchSpec() const
{
    return pesqarq();
}

void TF_Arquiteto::showActiveMark(bool inactive)
{
    ui->RadioButton2->setChecked(inactive);
    ui->RadioButton1->setChecked(!inactive);
}

bool TF_Arquiteto::bt_alterarClick()
{
    if (!core().testRight(TagAltera))
        return false;
    return RegisterForm::bt_alterarClick();
}

bool TF_Arquiteto::bt_cancelaClick()
{
    const bool cancelled = RegisterForm::bt_cancelaClick();
    if (cancelled)
        ui->DBNavigator1->setFocus();
    return cancelled;
}

void TF_Arquiteto::applyTypeMask(const QString& tipo)
{
    const QString mask = tipo == QLatin1String("2") ? kCnpjMask : kCpfBoxMask;
    if (ui->DBEdit3->inputMask() != mask) {
        const QString keep = ui->DBEdit3->text();
        ui->DBEdit3->setInputMask(mask);
        ui->DBEdit3->setText(keep);
    }
}

bool TF_Arquiteto::tipoExit()
{
    const QString tipo = ui->DBEdit2->text();
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2")) {
        kit::ui::prompts().information(kCodificacaoErrada);
        focusLater(ui->DBEdit2);
        return false;
    }
    applyTypeMask(tipo);
    return true;
}

bool TF_Arquiteto::cpfExit()
{
    const QString tipo = ui->DBEdit2->text();
    const QString text = maskedBoxText(ui->DBEdit3);
    bool ok = true;
    if (tipo == QLatin1String("1")) {
        // Nothing typed at the start of the mask: a person may have no CPF.
        if (!text.isEmpty() && !text.startsWith(QLatin1Char(' ')))
            ok = registerCpfCheck(text);
    } else if (tipo == QLatin1String("2")) {
        if (!text.isEmpty())
            ok = registerCnpjCheck(text);
    }
    if (!ok)
        focusLater(ui->DBEdit3);
    return ok;
}

void TF_Arquiteto::cpfEscape()
{
    if (core().cadastroModo == QLatin1String("2") && query().isEditing())
        query().setValue(QStringLiteral("CPF"), QVariant());
    // Without a type, leaving the box checks nothing.
    ui->DBEdit2->setText(QString());
}

bool TF_Arquiteto::ieExit()
{
    const QString ie = ui->DBEdit20->text();
    if (ie.isEmpty() || ie == QLatin1String("X"))
        return true;
    kit::ui::prompts().information(kSomenteX);
    ui->DBEdit20->setText(QString());
    focusLater(ui->DBEdit20);
    return false;
}

bool TF_Arquiteto::eventFilter(QObject* watched, QEvent* e)
{
    const bool editing = query().isEditing();
    if (e->type() == QEvent::FocusOut && editing) {
        if (watched == ui->DBEdit2)
            tipoExit();
        else if (watched == ui->DBEdit3)
            cpfExit();
        else if (watched == ui->DBEdit20)
            ieExit();
    } else if (e->type() == QEvent::KeyPress && watched == ui->DBEdit3 &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        cpfEscape();
        return true;
    }
    return RegisterForm::eventFilter(watched, e);
}

}  // namespace registers
