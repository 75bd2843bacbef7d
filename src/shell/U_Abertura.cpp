#include "shell/U_Abertura.h"

#include "ui_U_Abertura.h"

#include "kit/db/Error.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/AberturaSteps.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/MainMenu.h"
#include "shell/Passwords.h"
#include "shell/Skins.h"
#include "shell/messages/MessageIndicator.h"
#include "shell/routines/SeatSettings.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>

namespace shell {

using kit::ui::guarded;

namespace {
const QString kExitQuestion = QStringLiteral("Tem certeza que deseja sair do sistema?");
}  // namespace

TF_Abertura::TF_Abertura(Tdm& dataModule, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TF_Abertura>()),
      dm_(dataModule),
      session_(std::make_unique<Session>(dataModule)),
      global_(F_Abertura, this)
{
    ui->setupUi(this);
    // The boxes every window's saves write follow this database's columns.
    kit::ui::setBoxColumnsDatabase(&dm_.database());
    setWindowTitle(QStringLiteral("Veltrum$³ - Sistema de gerenciamento para marmorarias [ENTERPRISE] V.VLT_IV ") +
                   VersaoSistema + QStringLiteral("]"));
    setMenuBar(ui->MainMenu1);
    // each typed character shows as "*"; no more than a password holds
    ui->Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    ui->Edit2->setMaxLength(kPasswordLength);
    ui->Image1->setScaling(kit::ui::ImageView::Scaling::Stretch);
    ui->Image1->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #dfe9f3, stop:1 #9fb8cf);"));
    ui->Image1->setAttribute(Qt::WA_StyledBackground);

    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        ui->StatusBar1->addWidget(l, i == 0 ? 1 : 0);
        panels_ << l;
    }
    panels_[0]->setText(seat::text(seat::kMakerNameAndPhone));
    panels_[4]->setText(QStringLiteral("V.VLT_IV -ZRX ") + VersaoSistema);

    // the whole program writes and reads dates as dd/mm/yyyy
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    mainMenu_ = buildMainMenu(*this);
    messages_ = std::make_unique<MessageIndicator>(dm_.database(), ui->Panel5, ui->SpeedButton7, this);
    kit::ui::installEnterNavigation(this);
    // Enter in the password box, from either key, is the panel's default
    // button "Entrar"
    kit::ui::keepEnterInWidget(ui->Edit2);
    connect(ui->Edit2, &QLineEdit::returnPressed, ui->sBitBtn1, &QPushButton::click);

    kit::ui::onClicked(ui->sBitBtn1, this, &TF_Abertura::sBitBtn1Click);
    kit::ui::onClicked(ui->sBitBtn2, this, &TF_Abertura::sBitBtn2Click);
    kit::ui::onClicked(ui->SpeedButton10, this, &TF_Abertura::SpeedButton10Click);
    kit::ui::onClicked(ui->SpeedButton7, this, [this] { openMessages(QStringLiteral("SpeedButton7")); });
    kit::ui::onClicked(ui->btFechaPanel3, ui->Panel3, &QWidget::hide);
    Timer1.setInterval(1000);
    kit::ui::onEvent(&Timer1, &QTimer::timeout, this, &TF_Abertura::Timer1Timer);
}

TF_Abertura::~TF_Abertura()
{
    if (kit::ui::boxColumnsDatabase() == &dm_.database())
        kit::ui::setBoxColumnsDatabase(nullptr);
}

QAction* TF_Abertura::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* TF_Abertura::menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}

QLabel* TF_Abertura::statusPanel(int index) const
{
    return panels_.value(index);
}

void TF_Abertura::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        // after the window is on screen, as the show handler ran
        QTimer::singleShot(0, this, &TF_Abertura::FormShow);
    }
}

void TF_Abertura::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // each activation: the whole work area of the desktop
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !isMaximized() && screen())
        setGeometry(screen()->availableGeometry());
}

void TF_Abertura::FormShow()
{
    static const char* kDone = "formShowDone";
    if (property(kDone).toBool())
        return;
    setProperty(kDone, true);
    shown_ = true;
    bool refused = false;
    guarded([this, &refused] {
        // a database the start could not bring to this version is not
        // worked in: the check has said why, and the program ends
        refused = !checkDatabase(*this);
        if (refused)
            return;
        session_->start();
        // the shop's look, as the parameters name it (none: the plain look)
        const kit::db::DataSet& param = session_->Qy_Param;
        applySkin(param.isActive() && !param.isEmpty() ? param.field(QStringLiteral("SKIN")).asString() : QString());
        showCompany();
        applyStartRules(*this);
        // the shop's own picture, when it keeps one in the working folder
        QFile logo(QDir::current().filePath(QStringLiteral("logo.jpg")));
        if (logo.open(QIODevice::ReadOnly))
            ui->Image1->setBytes(logo.readAll());
    });
    if (refused) {
        closeNow();
        return;
    }
    ui->Edit2->setFocus();
}

void TF_Abertura::showCompany()
{
    const kit::db::DataSet& e = session_->tEmpresa;
    if (!e.isActive() || e.isEmpty())
        return;
    const auto text = [&](const char* column) { return e.field(QString::fromLatin1(column)).asString(); };
    // a company not filled in yet shows no lone separators
    const auto joined = [](const QString& a, const QString& sep, const QString& b) {
        return a.isEmpty() && b.isEmpty() ? QString() : a + sep + b;
    };
    ui->EvLabel3D1->setText(text("NOME1"));
    ui->Label18->setText(joined(text("CIDADE"), QStringLiteral(" - "), text("ESTADO")));
    ui->Label19->setText(joined(text("ENDERECO"), QStringLiteral(", "), text("NLOCAL")));
}

void TF_Abertura::setProgress(int value)
{
    ui->sProgressBar1->setValue(value);
    // let the window repaint between the login's long steps
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Abertura::sBitBtn1Click()
{
    ui->sProgressBar1->setValue(0);
    ui->sProgressBar1->show();
    panels_[1]->setMinimumWidth(400);
    const QString typed = ui->Edit2->text();
    LoginSteps steps;
    steps.progress = [this](int p) { setProgress(p); };
    steps.fixUps = [this] { runFixUps(*this); };
    steps.loggedIn = [this, typed] {
        applyLoginRules(*this, typed);
        startMessages(*this);
        Timer1.start();
        Timer1Timer();
    };
    steps.closed = [this] { hideLoginPanel(); };
    steps.beforeHistory = [this] {
        // the user the password found, even when the take-over was declined
        if (session_->historyUserRights().granted(kSummaryAfterLoginPosition) &&
            isFormRegistered(QStringLiteral("frmContasResumo")))
            openForm(QStringLiteral("frmContasResumo"), nullptr);
    };
    LoginOutcome outcome = LoginOutcome::Failed;
    guarded([&] { outcome = session_->login(typed, steps); });
    if (outcome == LoginOutcome::FirstAccess)
        applyFirstAccessRules(*this);
    if (session_->state() != SessionState::Started) {
        // Past the login, whatever failed after it: no panel is left that
        // "Entrar" could no longer serve.
        hideLoginPanel();
        return;
    }
    // the panel stays for another try
    ui->sProgressBar1->hide();
    ui->Edit2->selectAll();
    ui->Edit2->setFocus();
}

void TF_Abertura::hideLoginPanel()
{
    ui->sProgressBar1->hide();
    ui->Panel4->hide();
}

void TF_Abertura::openMessages(const QString& openedBy)
{
    const bool pauses = openedBy == QStringLiteral("SpeedButton7");
    if (pauses)
        messages_->pause();
    guarded([this] { openForm(QStringLiteral("TF_Agenda_IN"), this); });
    if (pauses)
        messages_->resume();
}

void TF_Abertura::sBitBtn2Click()
{
    closeNow();
}

void TF_Abertura::Sair1Click()
{
    if (kit::ui::prompts().confirm(kExitQuestion))
        closeNow();
}

void TF_Abertura::SpeedButton4Click()
{
    closeNow();
}

void TF_Abertura::closeNow()
{
    exitAsked_ = true;
    if (!close())
        exitAsked_ = false;
}

void TF_Abertura::SpeedButton10Click()
{
    const QString site = seat::text(seat::kMakerSite);
    if (!site.isEmpty())
        QDesktopServices::openUrl(QUrl(site));
}

void TF_Abertura::Timer1Timer()
{
    const QDateTime now = session_->clock();
    panels_[1]->setText(session_->userName());
    panels_[2]->setText(kit::text::formatDate(now.date()));
    panels_[3]->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
}

void TF_Abertura::closeEvent(QCloseEvent* e)
{
    // The window's close box goes the way of "Sair": the user confirms.
    if (!closed_ && !exitAsked_ && !kit::ui::prompts().confirm(kExitQuestion)) {
        e->ignore();
        return;
    }
    if (!closed_) {
        closed_ = true;
        Timer1.stop();
        messages_->Timer3.stop();
        messages_->Timer4.stop();
        session_->close();
        guarded([this] { dm_.closeDatabase(); });
    }
    e->accept();
}

}  // namespace shell
