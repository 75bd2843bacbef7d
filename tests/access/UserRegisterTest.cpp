// The user register: codes, the saved rights string and master mark, the
// password kept as a hash and never shared by two users, and the form's boxes.
#include "access/RightsTable.h"
#include "access/U_Usuario.h"
#include "access/UserCodes.h"
#include "access/UserRegister.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Keys.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"
#include "ui_U_Usuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

TEST(UserCodes, NextCode)
{
    struct {
        const char* last;
        const char* next;
    } cases[] = {{"", "00001"},      {"00001", "00002"}, {"00009", "00010"}, {"00099", "00100"},
                 {"00999", "01000"}, {"09999", "10000"}, {"99998", "99999"}};
    for (const auto& c : cases)
        EXPECT_EQ(admin::nextUserCode(QString::fromLatin1(c.last)).toStdString(), c.next) << c.last;
    EXPECT_THROW(admin::nextUserCode(QStringLiteral("99999")), std::invalid_argument);
    EXPECT_THROW(admin::nextUserCode(QStringLiteral("A0001")), std::invalid_argument);
}

class UserRegister : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        reg = std::make_unique<admin::UserRegister>(db());
    }
    void TearDown() override
    {
        reg.reset();
        DbTest::TearDown();
    }

    // Includes a user as the operator does: Incluir, name, password, boxes, Grava.
    void include(const QString& name, const QString& password, std::initializer_list<int> boxes = {},
                 bool master = false)
    {
        reg->Manutencao(1);
        reg->Query1.setValue(QStringLiteral("NOME"), name);
        reg->password = password;
        reg->boxes.clearAll();
        reg->boxes.setMaster(master);
        for (int p : boxes)
            reg->boxes.setBox(p, true);
        reg->Manutencao(4);
    }
    QVariant stored(const QString& column, const QString& code)
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        return kit::db::scalar(tr, QStringLiteral("select %1 from USUARIOS where CODIGO = :c").arg(column),
                               {{QStringLiteral("c"), code}});
    }

    std::unique_ptr<admin::UserRegister> reg;
};

TEST_F(UserRegister, IncludedUsersAreNumberedAndSavedWithTheirRights)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true)
        .expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    reg->open();
    include(QStringLiteral("ANA"), QStringLiteral("abc123"), {}, true);
    include(QStringLiteral("BRUNO"), QStringLiteral("XYZ"), {5, 23, 198});

    EXPECT_EQ(stored(QStringLiteral("NOME"), QStringLiteral("00001")).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(stored(QStringLiteral("MASTER"), QStringLiteral("00001")).toString(), QStringLiteral("S"));
    EXPECT_EQ(stored(QStringLiteral("MASTER"), QStringLiteral("00002")).toString(), QStringLiteral("N"));
    const QString libera = stored(QStringLiteral("LIBERA"), QStringLiteral("00002")).toString();
    QString expected(198, QLatin1Char('N'));
    for (int p : {5, 23, 198})
        expected[p - 1] = QLatin1Char('S');
    EXPECT_EQ(libera, expected);
    EXPECT_EQ(stored(QStringLiteral("ALIAS_REMOTO"), QStringLiteral("00002")).toString(), QStringLiteral("TMP_M"));
    // the password only as a hash, of the capitals the box shows
    EXPECT_TRUE(stored(QStringLiteral("SENHA"), QStringLiteral("00001")).isNull());
    EXPECT_TRUE(shell::verifyPassword(stored(QStringLiteral("SENHA_HASH"), QStringLiteral("00001")).toString(),
                                      QStringLiteral("ABC123")));
}

TEST_F(UserRegister, TheCodeAfter00009Is00010)
{
    exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME) values ('00009', 'NONO')"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    reg->open();
    include(QStringLiteral("DECIMO"), QStringLiteral("D10"));
    EXPECT_EQ(stored(QStringLiteral("NOME"), QStringLiteral("00010")).toString(), QStringLiteral("DECIMO"));
}

TEST_F(UserRegister, APasswordAnotherUserHasIsRefused)
{
    exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH) values ('00001', 'ANA', :h)"),
         {{QStringLiteral("h"), shell::hashPassword(QStringLiteral("ABC123"))}});
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true)
        .expectWarning(QStringLiteral("Esta senha já pertence a outro usuário. Informe outra senha."));
    reg->open();
    include(QStringLiteral("BIA"), QStringLiteral("abc123"));
    // not saved; the row waits in editing for another password
    EXPECT_TRUE(reg->Query1.isEditing());
    EXPECT_TRUE(stored(QStringLiteral("NOME"), QStringLiteral("00002")).isNull());

    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    reg->password = QStringLiteral("OUTRA");
    reg->Manutencao(4);
    EXPECT_EQ(stored(QStringLiteral("NOME"), QStringLiteral("00002")).toString(), QStringLiteral("BIA"));
}

TEST_F(UserRegister, AlteringWithoutAPasswordKeepsTheOldOneAndTheUsersOwnPasswordIsNotAClash)
{
    exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER, ALIAS_REMOTO) "
                        "values ('00001', 'ANA', :h, 'NNNN', 'N', 'REMOTO1')"),
         {{QStringLiteral("h"), shell::hashPassword(QStringLiteral("ABC123"))}});
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true)
        .expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    reg->open();
    reg->Manutencao(2);
    reg->boxes.setBox(2, true);
    reg->Manutencao(4);
    EXPECT_TRUE(shell::verifyPassword(stored(QStringLiteral("SENHA_HASH"), QStringLiteral("00001")).toString(),
                                      QStringLiteral("ABC123")));
    EXPECT_EQ(stored(QStringLiteral("LIBERA"), QStringLiteral("00001")).toString(),
              QStringLiteral("NS") + QString(196, QLatin1Char('N')));
    EXPECT_EQ(stored(QStringLiteral("ALIAS_REMOTO"), QStringLiteral("00001")).toString(), QStringLiteral("REMOTO1"));

    reg->Manutencao(2);
    reg->password = QStringLiteral("ABC123");  // typed again: their own
    reg->Manutencao(4);
    EXPECT_FALSE(reg->Query1.isEditing());
}

TEST_F(UserRegister, AnsweringNoOrLeavingStoresNothing)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), false);
    reg->open();
    include(QStringLiteral("ANA"), QStringLiteral("A1"));
    EXPECT_TRUE(reg->Query1.isEditing());
    EXPECT_FALSE(reg->boxesEnabled());
    reg->close();  // "&Sair" during an append
    auto other = openAnother();
    kit::db::Transaction tr(*other);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select count(*) from USUARIOS")).toInt(), 0);
}

class UserRegisterTwoSeats : public UserRegister {};

// The user asked about is deleted or none: when another seat deleted that
// user while the question waited and the list was read again, the list's
// neighbour is not deleted in its place.
TEST_F(UserRegisterTwoSeats, TheDeleteActsOnTheUserAskedAboutOrOnNone)
{
    for (const char* row :
         {"('00001', 'ANA')", "('00002', 'BRUNO')", "('00003', 'CARLA')", "('00004', 'DIEGO')", "('00005', 'ELISA')"})
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME) values %1").arg(QLatin1String(row)));
    const auto names = [this] {
        return scalar(QStringLiteral("select list(NOME, ',') from (select NOME from USUARIOS order by CODIGO)"))
            .toString();
    };
    struct Case {
        const char* what;
        const char* asked;
        const char* deletedElsewhere;
        bool reListed;
        QString told;
        const char* left;
    } cases[] = {
        {"deleted and the list read again", "00002", "00002", true, kit::db::kRowGoneText, "ANA,CARLA,DIEGO,ELISA"},
        {"deleted and still listed", "00001", "00001", false, kit::db::kRowGoneText, "CARLA,DIEGO,ELISA"},
        {"another user deleted and the list read again", "00004", "00003", true, {}, "ELISA"},
    };
    reg->open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reg->Query1.locate(QStringLiteral("CODIGO"), QString::fromLatin1(c.asked)));
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true).meanwhile([&] {
            auto seat = openAnother();
            kit::db::Transaction tr(*seat);
            kit::db::execute(tr, QStringLiteral("delete from USUARIOS where CODIGO = :c"),
                             {{QStringLiteral("c"), QString::fromLatin1(c.deletedElsewhere)}});
            tr.commit();
            if (c.reListed)
                reg->Query1.refresh();
        });
        if (c.reListed && !c.told.isEmpty())
            prompts->expectInformation(c.told);
        else if (!c.told.isEmpty())
            prompts->expectError(c.told);
        reg->Manutencao(3);
        EXPECT_EQ(names(), QString::fromLatin1(c.left));
    }
}

class UserForm : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        QString master(198, QLatin1Char('N'));
        master[0] = QLatin1Char('S');
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, LIBERA, MASTER) values ('00001', 'ANA', :l, 'S')"),
             {{QStringLiteral("l"), master}});
        QString seller(198, QLatin1Char('N'));
        seller[191] = QLatin1Char('S');  // 192
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, LIBERA, MASTER) values ('00002', 'BIA', :l, 'N')"),
             {{QStringLiteral("l"), seller}});
        dm = std::make_unique<shell::Tdm>(db());
        form = std::make_unique<admin::TF_Usuario>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        dm.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<admin::TF_Usuario> form;
};

// Whatever makes another user current reloads the boxes, and so do a click
// on a cell (the same row too), the focus and a key released in the grid. A
// load shows the stored rights.
TEST_F(UserForm, TheGridReloadsTheBoxesSoACancelledChangeIsNeverSaved)
{
    admin::UserRegister& r = form->rules();
    QCheckBox* master = form->ui->CheckBox99;
    // opening loads ANA, a master with the first right alone
    EXPECT_TRUE(master->isChecked());
    EXPECT_TRUE(form->positionBox(1)->isChecked());
    EXPECT_FALSE(form->positionBox(2)->isChecked());
    EXPECT_FALSE(form->positionBox(131)->isChecked());
    EXPECT_FALSE(form->positionBox(5)->isEnabled());  // locked outside Incluir/Alterar

    // the cursor moved to BIA (a search, a delete, a right click) loads her
    const auto clickRow = [&](int row) {
        Q_EMIT form->ui->DBGrid1->clicked(form->ui->DBGrid1->model()->index(row, 1));
    };
    r.Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00002"));
    EXPECT_FALSE(master->isChecked());
    EXPECT_FALSE(form->positionBox(2)->isChecked());
    EXPECT_TRUE(form->positionBox(192)->isChecked());
    EXPECT_FALSE(form->positionBox(191)->isChecked()) << "as stored: 192 did not change";

    // a change abandoned by "&Cancela" goes with it: the boxes show the row again
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    form->ui->bt_alterar->click();
    form->positionBox(5)->click();
    form->ui->bt_cancela->click();
    EXPECT_FALSE(form->positionBox(5)->isChecked());
    clickRow(r.Query1.recNo());
    EXPECT_FALSE(form->positionBox(5)->isChecked());

    // the focus and a key released in the grid reload too
    for (QEvent::Type type : {QEvent::FocusIn, QEvent::KeyRelease}) {
        r.boxes.setBox(7, true);
        ASSERT_TRUE(form->positionBox(7)->isChecked());
        std::unique_ptr<QEvent> e;
        if (type == QEvent::FocusIn)
            e = std::make_unique<QFocusEvent>(QEvent::FocusIn, Qt::MouseFocusReason);
        else
            e = std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(form->ui->DBGrid1, e.get());
        EXPECT_FALSE(form->positionBox(7)->isChecked()) << type;
    }

    // saved after "&Alterar": what the grid loaded, not the abandoned tick
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    form->ui->bt_alterar->click();
    form->ui->bt_grava->click();
    QString expected(198, QLatin1Char('N'));
    expected[191] = QLatin1Char('S');
    EXPECT_EQ(scalar(QStringLiteral("select LIBERA from USUARIOS where CODIGO = '00002'")).toString(), expected);
}

// The boxes stand for the user the list stands on, however that user became
// current: a right-button press on the row (the pop-up menu's road), a
// press on one row and a release on another. A master clicked, another user
// right-clicked, "&Alterar", a password, "&Grava": that user keeps her own
// rights and is no master.
TEST_F(UserForm, ARightClickedUserIsSavedWithHerOwnRights)
{
    admin::UserRegister& r = form->rules();
    kit::ui::DbGrid* grid = form->ui->DBGrid1;
    const auto row = [&](const QString& code) {
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            if (grid->model()->index(i, 0).data().toString() == code)
                return i;
        return -1;
    };
    const auto mouse = [&](QEvent::Type type, int at, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF p = grid->visualRect(grid->model()->index(at, 1)).center();
        QMouseEvent e(type, p, grid->viewport()->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    const QString bia = scalar(QStringLiteral("select LIBERA from USUARIOS where CODIGO = '00002'")).toString();

    // ANA (a master) clicked, BIA right-clicked
    mouse(QEvent::MouseButtonPress, row(QStringLiteral("00001")), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, row(QStringLiteral("00001")), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(form->ui->CheckBox99->isChecked());
    mouse(QEvent::MouseButtonPress, row(QStringLiteral("00002")), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, row(QStringLiteral("00002")), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(r.Query1.field(QStringLiteral("CODIGO")).asString(), QStringLiteral("00002"));
    EXPECT_FALSE(form->ui->CheckBox99->isChecked());
    EXPECT_FALSE(form->positionBox(2)->isChecked());
    EXPECT_TRUE(form->positionBox(192)->isChecked());

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    form->ui->bt_alterar->click();
    form->ui->DBEdit2->setText(QStringLiteral("NOVA1"));
    Q_EMIT form->ui->DBEdit2->textEdited(QStringLiteral("NOVA1"));
    form->ui->bt_grava->click();
    // her own rights, as the box rules show them (the dashboard rule may
    // tick 191 beside her 192), none of ANA's master set
    const QString saved = scalar(QStringLiteral("select LIBERA from USUARIOS where CODIGO = '00002'")).toString();
    for (int p : {1, 2, 5, 100, 192})
        EXPECT_EQ(saved.at(p - 1), bia.at(p - 1)) << p;
    EXPECT_EQ(scalar(QStringLiteral("select MASTER from USUARIOS where CODIGO = '00002'")).toString(),
              QStringLiteral("N"));

    // a press on BIA and a release on ANA shows ANA as stored: a master,
    // with her own ticks and none of BIA's
    const QString ana = scalar(QStringLiteral("select LIBERA from USUARIOS where CODIGO = '00001'")).toString();
    mouse(QEvent::MouseButtonPress, row(QStringLiteral("00002")), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, row(QStringLiteral("00001")), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, row(QStringLiteral("00001")), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(r.Query1.field(QStringLiteral("CODIGO")).asString(), QStringLiteral("00001"));
    EXPECT_TRUE(form->ui->CheckBox99->isChecked());
    for (int p : {1, 2, 131, 192})
        EXPECT_EQ(form->positionBox(p)->isChecked(), ana.at(p - 1) == QLatin1Char('S')) << p;
}

// A keyboard user types the name, the password and ticks "MASTER", Enter
// after each: Enter goes on past "Desmarcar Todas as Opções", never landing
// on it, so the master's rights stay ticked.
TEST_F(UserForm, EnterPassesDesmarcarTodasAsOpcoesAndKeepsTheMastersRights)
{
    uitest::showActive(form.get());
    form->ui->bt_inclui->click();
    const auto enterOn = [&](QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        uitest::pressEnter(w);
        EXPECT_NE(form->focusWidget(), form->ui->BitBtn1) << "Enter from " << w->objectName().toStdString();
    };
    form->ui->DBEdit1->setText(QStringLiteral("CARLA"));
    enterOn(form->ui->DBEdit1);
    form->ui->DBEdit2->setText(QStringLiteral("ABC123"));
    enterOn(form->ui->DBEdit2);
    // the new user starts from the master shown: "MASTER" ticked again
    form->ui->CheckBox99->setChecked(false);
    form->ui->CheckBox99->setChecked(true);
    ASSERT_TRUE(form->positionBox(2)->isChecked());
    enterOn(form->ui->CheckBox99);
    QWidget* next = form->focusWidget();
    ASSERT_NE(next, nullptr);
    enterOn(next);
    EXPECT_TRUE(form->ui->CheckBox99->isChecked());
    EXPECT_TRUE(form->positionBox(2)->isChecked());
    // Enter from the last right of a page passes "&Cancela" too.
    auto* last = form->findChild<QCheckBox*>(QStringLiteral("CheckBox173"));
    ASSERT_NE(last, nullptr);
    for (QWidget* p = last->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(last))
                    tabs->setCurrentIndex(i);
    last->setFocus(Qt::OtherFocusReason);
    uitest::pressEnter(last);
    EXPECT_NE(form->focusWidget(), form->ui->bt_cancela);
}

// Ticks given to a new user and cancelled never reach the user the list
// stands on at the next "&Alterar"; "Não" to the cancel leaves the boxes live.
TEST_F(UserForm, ACancelledEditLeavesNoTicksBehindAndNaoKeepsTheBoxesLive)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false)
        .expectConfirm(QStringLiteral("Cancelar a edição?"), true)
        .expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    form->rules().Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00002"));
    Q_EMIT form->ui->DBGrid1->clicked(form->ui->DBGrid1->model()->index(form->rules().Query1.recNo(), 1));
    form->ui->bt_inclui->click();
    form->positionBox(5)->click();
    form->ui->bt_cancela->click();  // "Não"
    ASSERT_TRUE(form->rules().Query1.isEditing());
    EXPECT_TRUE(form->positionBox(5)->isEnabled()) << "the edit goes on as it was";
    form->positionBox(6)->click();
    EXPECT_TRUE(form->positionBox(6)->isChecked());
    form->ui->bt_cancela->click();  // "Sim"
    EXPECT_FALSE(form->positionBox(5)->isChecked());
    EXPECT_FALSE(form->positionBox(6)->isChecked());

    form->ui->bt_alterar->click();
    form->ui->DBEdit1->setText(QStringLiteral("BEATRIZ"));
    form->ui->bt_grava->click();
    QString expected(198, QLatin1Char('N'));
    expected[191] = QLatin1Char('S');
    EXPECT_EQ(scalar(QStringLiteral("select LIBERA from USUARIOS where CODIGO = '00002'")).toString(), expected);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from USUARIOS")).toInt(), 2);
}

// After a new user is cancelled, the name and every tick show the user the
// list then stands on, as a click on that row shows it.
TEST_F(UserForm, ACancelledNewUserLeavesTheBoxesShowingTheRowNowCurrent)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    admin::UserRegister& r = form->rules();
    r.Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00001"));
    Q_EMIT form->ui->DBGrid1->clicked(form->ui->DBGrid1->model()->index(r.Query1.recNo(), 1));
    form->ui->bt_inclui->click();
    form->ui->DBEdit1->setText(QStringLiteral("CARLA"));
    form->positionBox(5)->click();
    form->ui->bt_cancela->click();
    ASSERT_FALSE(r.Query1.isEditing());

    const auto shown = [&] {
        QStringList s{form->ui->DBEdit1->text(), form->ui->CheckBox99->isChecked() ? QStringLiteral("M") : QString()};
        for (const admin::RightBox& b : admin::rightBoxes())
            if (form->positionBox(b.position)->isChecked())
                s << QString::number(b.position);
        return s;
    };
    const QStringList afterCancel = shown();
    Q_EMIT form->ui->DBGrid1->clicked(form->ui->DBGrid1->model()->index(r.Query1.recNo(), 1));
    EXPECT_EQ(afterCancel, shown());
    EXPECT_EQ(form->ui->DBEdit1->text(), r.Query1.field(QStringLiteral("NOME")).asString());
}

TEST_F(UserForm, TheCloseBoxWhileEditingAsksAsCancelaDoes)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false)
        .expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    form->ui->bt_inclui->click();
    // While a user is edited the grid is locked: a click there cannot load
    // another user's boxes over the typed ones.
    EXPECT_FALSE(form->ui->DBGrid1->isEnabled());
    form->ui->DBEdit1->setText(QStringLiteral("CAIO"));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->rules().Query1.isEditing());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(form->ui->DBGrid1->isEnabled()) << "the grid back after the cancel";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from USUARIOS")).toInt(), 2);
}

// "Não" to "Cancelar a edição?" keeps the typed password for the save, on a
// new user and on an altered one.
TEST_F(UserForm, APasswordTypedBeforeACancelAnsweredNoIsSaved)
{
    struct {
        QPushButton* button;
        const char* code;
        const char* password;  // two users never share one
    } cases[] = {{form->ui->bt_inclui, "00003", "ABC"}, {form->ui->bt_alterar, "00001", "XYZ"}};
    for (const auto& c : cases) {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), false)
            .expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        form->rules().Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00001"));
        c.button->click();
        if (c.button == form->ui->bt_inclui)
            form->ui->DBEdit1->setText(QStringLiteral("CAIO"));
        uitest::type(form->ui->DBEdit2, QLatin1String(c.password));
        form->ui->bt_cancela->click();
        ASSERT_TRUE(form->rules().Query1.isEditing()) << c.code;
        form->ui->bt_grava->click();
        EXPECT_TRUE(shell::verifyPassword(
            scalar(QStringLiteral("select SENHA_HASH from USUARIOS where CODIGO = '%1'").arg(QLatin1String(c.code)))
                .toString(),
            QLatin1String(c.password)))
            << c.code;
    }
}

TEST_F(UserForm, TheDashboardBoxesStandInTheirGroupAndThePasswordTakesTheColumnsWidth)
{
    auto* group = form->findChild<QGroupBox*>(QStringLiteral("GroupBoxDashboard"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("  DashBoard  "));
    for (int p = 191; p <= 194; ++p)
        EXPECT_TRUE(group->isAncestorOf(form->positionBox(p))) << p;
    const int page = admin::rightsPages().indexOf(QStringLiteral("UTILITÁRIOS"));
    EXPECT_TRUE(form->ui->pagCompras->widget(page)->isAncestorOf(group));
    const int width = scalar(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf "
                                            "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                            "where rf.RDB$RELATION_NAME = 'USUARIOS' and rf.RDB$FIELD_NAME = 'SENHA'"))
                          .toInt();
    EXPECT_EQ(width, shell::kPasswordLength);
    EXPECT_EQ(form->ui->DBEdit2->maxLength(), width);
}

TEST_F(UserForm, BoxesOfOneCustomerFirmAreHiddenElsewhere)
{
    // no company CNPJ here: neither firm's box shows
    EXPECT_TRUE(form->positionBox(182)->isHidden());
    EXPECT_TRUE(form->positionBox(196)->isHidden());
    EXPECT_TRUE(form->positionBox(1)->isHidden());  // a box never shown
    EXPECT_FALSE(form->positionBox(2)->isHidden());
    // one box per position, plus MASTER
    EXPECT_EQ(form->findChildren<QCheckBox*>().size(), 198 + 1);
}

}  // namespace
