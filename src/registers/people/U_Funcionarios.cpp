#include "registers/people/U_Funcionarios.h"

#include "ui_U_Funcionarios.h"

#include "registers/listings/U_Rexame.h"
#include "registers/pattern/History.h"
#include "registers/pattern/TypingRules.h"
#include "registers/people/DocumentChecks.h"
#include "registers/people/MovementPanel.h"
#include "registers/people/PeopleRules.h"
#include "registers/people/RenameCascade.h"
#include "registers/people/U_Pesqfun.h"
#include "registers/people/U_Printfun.h"

#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QEvent>
#include <QTimer>

namespace registers {

RegisterSpec TF_Funcionarios::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("FUNCIONARIOS");
    s.listSql = QStringLiteral("select * from Funcionarios");
    s.counterColumn = QStringLiteral("FUNCIONARIOS");
    s.rights = {6, 12, 18};
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Funcionarios::TF_Funcionarios(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Funcionarios>())
{
    ui->setupUi(this);
    const std::pair<QWidget*, const char*> boxes[] = {{ui->DBEdit1, "CODIGO"},
                                                      {ui->DBEdit2, "DTADM"},
                                                      {ui->DBEdit3, "DTDEM"},
                                                      {ui->DBEdit4, "NOME"},
                                                      {ui->DBEdit5, "FUNCAO"},
                                                      {ui->DBEdit6, "ENDERECO"},
                                                      {ui->DBEdit7, "BAIRRO"},
                                                      {ui->DBEdit8, "CIDADE"},
                                                      {ui->DBEdit9, "CEP"},
                                                      {ui->DBEdit10, "UF"},
                                                      {ui->DBEdit11, "DTNASC"},
                                                      {ui->DBEdit12, "TELEFONE"},
                                                      {ui->DBEdit13, "CONJUGE"},
                                                      {ui->DBEdit14, "N_DEPEND"},
                                                      {ui->DBEdit15, "PAI"},
                                                      {ui->DBEdit16, "MAE"},
                                                      {ui->DBEdit17, "CPF"},
                                                      {ui->DBEdit18, "RG"},
                                                      {ui->DBEdit19, "DT_RG"},
                                                      {ui->DBEdit20, "CART_TRAB"},
                                                      {ui->DBEdit21, "TIT_ELEITOR"},
                                                      {ui->DBEdit22, "SALARIO"},
                                                      {ui->DBEdit23, "IDCOMI"},
                                                      {ui->DBEdit24, "MJ"},
                                                      {ui->DBEdit25, "FILHOS"},
                                                      {ui->DBEdit26, "CELULAR"},
                                                      {ui->DBEdit27, "EMAIL"},
                                                      {ui->DBEdit28, "EMPRESA_ULT_EMPREGO"},
                                                      {ui->DBEdit29, "TELEFONE_ULT_EMPREGO"},
                                                      {ui->DBEdit30, "PROPRIETARIO"},
                                                      {ui->DBEdit31, "DATA_ADM_ULT_EMPREGO"},
                                                      {ui->DBEdit32, "DATA_DEM_ULT_EMPREGO"},
                                                      {ui->DBEdit33, "DT_AFASTAMENTO"},
                                                      {ui->DBEdit34, "DT_PREVRETORNO"},
                                                      {ui->DBEdit35, "MOTIVO"},
                                                      {ui->DBEdit36, "VALE_TRANSP"},
                                                      {ui->DBEdit37, "BANCO"},
                                                      {ui->DBEdit38, "AGENCIA"},
                                                      {ui->DBEdit39, "CONTA"},
                                                      {ui->DBEdit40, "PIS"},
                                                      {ui->DBEdit41, "RESERVISTA"},
                                                      {ui->DBEdit42, "ULTIMO_EXAME"},
                                                      {ui->DBEdit43, "PROXIMO_EXAME"},
                                                      {ui->DBEdit44, "END_EMP"},
                                                      {ui->DBEdit45, "BAIRRO_EMP"},
                                                      {ui->DBEdit46, "CEP_EMP"},
                                                      {ui->DBEdit47, "TELE_EMP"},
                                                      {ui->DBEdit48, "CIDADE_EMP"}};
    QList<QWidget*> editable;
    for (const auto& [box, field] : boxes) {
        link().bind(box, QLatin1String(field));
        if (box != ui->DBEdit1)
            editable << box;
    }
    editable << ui->ComboBox1 << ui->ComboBox2 << ui->CheckBox1 << ui->RadioButton12 << ui->RadioButton13;
    for (QRadioButton* b : sectorButtons())
        editable << b;

    // Opening: the calendar on today, the CPF typed through its mask, the
    // commission and majoration indexes only for the firms that use them.
    ui->MonthCalendar1->setSelectedDate(QDate::currentDate());
    ui->DBEdit17->setInputMask(kCpfBoxMask);
    const bool idcomi = commissionIndexFirm(context().companyCnpj);
    const bool mj = majorationIndexFirm(context().companyCnpj);
    ui->DBEdit23->setVisible(idcomi);
    ui->Label_IDCOMI->setVisible(idcomi);
    ui->DBEdit24->setVisible(mj);
    ui->Label_MJ->setVisible(mj);
    ui->SpeedButton3->setEnabled(false);
    ui->BitBtn1->setEnabled(false);
    clearLists();

    kit::ui::onEvent(ui->RadioButton12, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            payKindChanged();
    });
    kit::ui::onEvent(ui->RadioButton13, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            payKindChanged();
    });
    kit::ui::onEvent(ui->MonthCalendar1, &QCalendarWidget::clicked, this,
                     [this](const QDate& d) { ui->DBEdit43->setText(kit::text::formatDate(d)); });
    kit::ui::onClicked(ui->SpeedButton3, this, &TF_Funcionarios::SpeedButton3Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Funcionarios::BitBtn1Click);

    RegisterCore& reg = core();
    // The admission date is required: asked for by its name before the
    // save, not refused by the database.
    reg.checkBeforeSave = [this, &reg] {
        if (!reg.query().field(QStringLiteral("DTADM")).isNull())
            return true;
        kit::ui::prompts().information(kInformeAdmissao);
        ui->DBEdit2->setFocus();
        return false;
    };
    // The values kept outside the row go into it at the save.
    reg.fillBeforePost = [this](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("EST_CIVIL"), ui->ComboBox1->currentText());
        ds.setValue(QStringLiteral("GR_ESC"), ui->ComboBox2->currentText());
        const QString setor = selectedSector();
        if (!setor.isEmpty())
            ds.setValue(QStringLiteral("SETOR"), setor);
        if (ui->RadioButton12->isChecked())
            ds.setValue(QStringLiteral("TIPO"), kMensalista);
        else if (ui->RadioButton13->isChecked())
            ds.setValue(QStringLiteral("TIPO"), kComissionado);
        // The box says whether the seller sells from the special table;
        // clearing it clears the mark.
        ds.setValue(QStringLiteral("TBES"), ui->CheckBox1->isChecked() ? QVariant(QStringLiteral("S")) : QVariant());
    };
    reg.withinSave = [this, &reg](kit::db::Transaction& tr) {
        const auto& q = reg.query();
        const QString name = q.field(QStringLiteral("NOME")).asString();
        if (reg.cadastroModo == QLatin1String("2")) {
            // Every saved change carries the name, changed or not, into the
            // orders and commissions of the seller.
            const MovementPanel shown(ui->Panel1);
            ui->ProgressBar1->setValue(0);
            ui->ProgressBar2->setValue(0);
            renameSeller(tr, oldName_, name);
            ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
            ui->ProgressBar2->setValue(ui->ProgressBar2->maximum());
        }
        const QString text = funcionarioSavedText(reg.cadastroModo, q.field(QStringLiteral("CODIGO")).asString(), name);
        if (!text.isEmpty())
            writeHistory(tr, reg.context(), kHistFuncionarios, text);
    };
    // A deleted employee is told by code and job title.
    reg.withinDelete = [this, &reg](kit::db::Transaction& tr) {
        writeHistory(tr, reg.context(), kHistFuncionarios,
                     funcionarioDeletedText(ui->DBEdit1->text(), ui->DBEdit5->text()));
    };

    ui->DBEdit5->installEventFilter(this);
    ui->DBEdit17->installEventFilter(this);
    setArrowNavigation(true);
    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = editable, .blank = {}});
    // What the save writes from outside the row: a new employee starts with
    // none of it, and every employee made current shows its own.
    QList<QWidget*> unbound{ui->ComboBox1, ui->ComboBox2, ui->CheckBox1, ui->RadioButton12, ui->RadioButton13};
    for (QRadioButton* b : sectorButtons())
        unbound << b;
    declareUnbound(unbound, [this] { showEmployee(); });
    // The record card prints the employee as stored: off while one is typed.
    // The exams list prints the saved employees (TF_Rexame).
    declareRowPrints({ui->SpeedButton3});
}

TF_Funcionarios::~TF_Funcionarios() = default;

QList<QRadioButton*> TF_Funcionarios::sectorButtons() const
{
    return {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4,  ui->RadioButton5, ui->RadioButton6,
            ui->RadioButton7, ui->RadioButton8, ui->RadioButton9, ui->RadioButton10, ui->RadioButton11};
}

QRadioButton* TF_Funcionarios::sectorButton(const QString& code) const
{
    const int i = setorCodes().indexOf(code);
    return i < 0 ? nullptr : sectorButtons().value(i);
}

QString TF_Funcionarios::selectedSector() const
{
    const auto buttons = sectorButtons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return setorCodes().value(i);
    return {};
}

void TF_Funcionarios::clearLists()
{
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    ui->ComboBox2->setCurrentIndex(-1);
    ui->ComboBox2->setEditText(QString());
}

void TF_Funcionarios::applyToolBar(const ToolBarState& s)
{
    RegisterForm::applyToolBar(s);
    // A commissioned employee has no salary to type.
    if (s.editing && ui->RadioButton13->isChecked())
        ui->DBEdit22->setEnabled(false);
}

void TF_Funcionarios::payKindChanged()
{
    if (ui->RadioButton13->isChecked()) {
        ui->DBEdit22->setValue(0.0);
        ui->DBEdit22->setEnabled(false);
    } else {
        // The stored salary: during a change the row already holds the 0 a
        // click on "Comissionado" gave it, so it is read as the row was read.
        const auto& q = query();
        double stored = 0.0;
        if (q.isActive() && !q.isEmpty())
            stored = q.state() == kit::db::DataSet::State::Edit ? q.oldValue(QStringLiteral("SALARIO")).toDouble()
                                                                : q.field(QStringLiteral("SALARIO")).asDouble();
        ui->DBEdit22->setValue(stored);
        ui->DBEdit22->setEnabled(q.isEditing());
    }
}

bool TF_Funcionarios::bt_incluiClick()
{
    if (!RegisterForm::bt_incluiClick())
        return false;
    // A new employee starts as a seller on commission.
    ui->RadioButton1->setChecked(true);
    ui->RadioButton13->setChecked(true);
    payKindChanged();
    ui->DBEdit2->setFocus();
    return true;
}

bool TF_Funcionarios::bt_alterarClick()
{
    // The name as it stands before the change: the cascade looks for it.
    const QString before = ui->DBEdit4->text();
    if (!core().testRight(TagAltera))
        return false;
    oldName_ = before;
    if (!RegisterForm::bt_alterarClick())
        return false;
    if (ui->RadioButton13->isChecked())
        ui->DBEdit22->setEnabled(false);
    ui->DBEdit2->setFocus();
    return true;
}

bool TF_Funcionarios::bt_gravaClick()
{
    const bool saved = RegisterForm::bt_gravaClick();
    if (saved)
        oldName_.clear();
    return saved;
}

bool TF_Funcionarios::bt_cancelaClick()
{
    // "Não" keeps the change open: its old name is still the one the
    // rename looks for at "Grava".
    const bool cancelled = RegisterForm::bt_cancelaClick();
    if (cancelled)
        oldName_.clear();
    return cancelled;
}

bool TF_Funcionarios::bt_pesquisaClick()
{
    if (!kit::ui::guarded([this] { core().ensureOpen(); }))
        return false;
    searchedGone_ = false;
    pesquisaFuncionario(this, context());
    // An employee another seat deleted is told gone, and the list stands on
    // a row the user did not choose: nothing is turned on over it.
    const bool onRow = !searchedGone_;
    if (onRow)
        core().setAlterEnabled(true);
    ui->BitBtn1->setEnabled(onRow);
    ui->SpeedButton3->setEnabled(onRow);
    return true;
}

void TF_Funcionarios::positionOn(const QVariant& key)
{
    // A search of nothing stands on the row shown and turns the buttons on;
    // a row gone turns them off.
    searchedGone_ = !core().searched(key) && !core().alterEnabled();
}

void TF_Funcionarios::showEmployee()
{
    const auto& q = query();
    ui->ComboBox1->setEditText(q.field(QStringLiteral("EST_CIVIL")).asString());
    ui->ComboBox2->setEditText(q.field(QStringLiteral("GR_ESC")).asString());
    // The buttons go into the row at the save: an employee whose sector or
    // pay kind none of them names shows none, and keeps what is stored,
    // rather than the last employee's.
    if (QRadioButton* b = sectorButton(q.field(QStringLiteral("SETOR")).asString()))
        b->setChecked(true);
    else
        for (QRadioButton* r : sectorButtons())
            kit::ui::uncheck(r);
    const QString tipo = q.field(QStringLiteral("TIPO")).asString();
    if (tipo == kMensalista) {
        ui->RadioButton12->setChecked(true);
    } else if (tipo == kComissionado) {
        ui->RadioButton13->setChecked(true);
    } else {
        kit::ui::uncheck(ui->RadioButton12);
        kit::ui::uncheck(ui->RadioButton13);
    }
    ui->CheckBox1->setChecked(q.field(QStringLiteral("TBES")).asString() == QLatin1String("S"));
}

bool TF_Funcionarios::cpfExit()
{
    const QString text = maskedBoxText(ui->DBEdit17);
    if (text.isEmpty())
        return true;
    if (registerCpfCheck(text))
        return true;
    if (ui->DBEdit17->isEnabled())
        QTimer::singleShot(0, ui->DBEdit17, qOverload<>(&QWidget::setFocus));
    return false;
}

bool TF_Funcionarios::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        if (watched == ui->DBEdit17 && query().isEditing())
            cpfExit();
        else if (watched == ui->DBEdit5 && query().isEditing())
            QTimer::singleShot(0, ui->PageControl1, qOverload<>(&QWidget::setFocus));
    }
    return RegisterForm::eventFilter(watched, e);
}

void TF_Funcionarios::SpeedButton3Click()
{
    if (!query().isActive() || query().isEmpty())
        return;
    TF_Printfun card(query());
    kit::report::preview(card, this);
}

void TF_Funcionarios::BitBtn1Click()
{
    if (!query().isActive())
        return;
    TF_Rexame list(query(), context().companyName);
    kit::report::preview(list, this);
}

}  // namespace registers
