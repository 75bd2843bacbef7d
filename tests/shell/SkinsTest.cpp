// The shop's look ("Design", PARAM.SKIN): the skin of that name from the
// skins folder beside the program dresses the whole program from the start;
// no name, or a name with no file, leaves the plain look; the rows and cells
// of the lists keep their own colours under every skin the build ships.
#include "shell/Dm.h"
#include "shell/Skins.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"
#include "support/BuildPaths.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class Skins : public ::testing::Test {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }

    static void write(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(Skins, ANamedSkinDressesTheProgramAndAnyOtherNameLeavesItPlain)
{
    QTemporaryDir folder;
    const QByteArray sand = "QDialog { background-color: #efe6d6; }";
    write(folder.filePath(QStringLiteral("Sand.qss")), sand);
    write(folder.filePath(QStringLiteral("Material Light.qss")), "QMenu { border: 1px solid blue; }");
    // A file beside the folder, which no name may reach.
    QDir outside(folder.path());
    outside.mkdir(QStringLiteral("skins"));
    const QString skins = outside.filePath(QStringLiteral("skins"));

    const struct {
        const char* name;
        const char* folder;
        bool applied;
    } cases[] = {
        {"Sand", "", true},         {"Material Light", "", true}, {"", "", false},
        {"Desert", "", false},      {"../Sand", "skins", false},  {"..\\Sand", "skins", false},
        {"/etc/passwd", "", false}, {".qss", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qApp->setStyleSheet(QStringLiteral("QWidget { color: red; }"));  // whatever was set before
        const QString in = *c.folder ? skins : folder.path();
        EXPECT_EQ(shell::applySkin(QString::fromUtf8(c.name), in), c.applied);
        EXPECT_EQ(qApp->styleSheet().isEmpty(), !c.applied);
    }
    shell::applySkin(QStringLiteral("Sand"), folder.path());
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(sand));
    shell::applySkin(QString(), folder.path());  // null: the plain look
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

// The build puts its skins beside the program; under each, a list's cell
// shows the colours its screen gives it (as the sales form's item grid
// colours its kinds).
TEST_F(Skins, TheShippedSkinsLeaveTheCellsColours)
{
    const QDir shipped(
        QFileInfo(QString::fromUtf8(testsupport::programPath())).dir().filePath(QStringLiteral("skins")));
    const QStringList files = shipped.entryList({QStringLiteral("*.qss")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << shipped.path().toStdString();
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(shell::applySkin(QFileInfo(file).completeBaseName(), shipped.path()));
        QStandardItemModel model(1, 1);
        auto* cell = new QStandardItem(QStringLiteral("GRANITO"));
        cell->setBackground(QColor(255, 255, 0));
        cell->setForeground(QColor(255, 0, 0));
        model.setItem(0, 0, cell);
        QTableView view;
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::NoSelection);
        view.resize(300, 120);
        view.setColumnWidth(0, 200);
        view.show();
        const QRect r = view.visualRect(model.index(0, 0));
        const QImage shot = view.viewport()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(r.right() - 4, r.center().y()), QColor(255, 255, 0));
        bool redText = false;
        for (int x = r.left(); x < r.right() && !redText; ++x)
            for (int y = r.top(); y < r.bottom() && !redText; ++y)
                redText = shot.pixelColor(x, y) == QColor(255, 0, 0);
        EXPECT_TRUE(redText);
    }
}

// The main window reads the shop's choice when it shows.
class MainWindowSkin : public testsupport::DbTest {
protected:
    void TearDown() override
    {
        w.reset();
        dm.reset();
        qApp->setStyleSheet(QString());
        if (!skin_.isEmpty())
            QFile::remove(skin_);
        DbTest::TearDown();
    }
    void show()
    {
        dm = std::make_unique<shell::Tdm>(db());
        w = std::make_unique<shell::TF_Abertura>(*dm);
        w->show();
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("frmVerifica"), [](QDialog& f) {
            auto& check = static_cast<shell::TfrmVerifica&>(f);
            EXPECT_TRUE(check.runCheck());
            check.accept();
        });
        w->FormShow();
    }
    // A skin of the test's own in the folder beside the (test) program.
    QString ownSkin(const QByteArray& sheet)
    {
        const QString name = QStringLiteral("Teste-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(shell::skinsFolder());
        skin_ = QDir(shell::skinsFolder()).filePath(name + QStringLiteral(".qss"));
        QFile f(skin_);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sheet);
        return name;
    }

    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::TF_Abertura> w;

private:
    QString skin_;
};

TEST_F(MainWindowSkin, TheParametersSkinFromTheStart)
{
    const QByteArray sheet = "QMainWindow { background-color: #efe6d6; }";
    exec(QStringLiteral("update PARAM set SKIN = :s"), {{QStringLiteral("s"), ownSkin(sheet)}});
    show();
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(sheet));
}

TEST_F(MainWindowSkin, NoSkinOrOneNotInTheFolderIsThePlainLook)
{
    for (const QVariant& skin : {QVariant(), QVariant(QStringLiteral("Vienna"))}) {
        qApp->setStyleSheet(QString());
        exec(QStringLiteral("update PARAM set SKIN = :s"), {{QStringLiteral("s"), skin}});
        show();
        EXPECT_TRUE(qApp->styleSheet().isEmpty()) << skin.toString().toStdString();
        w.reset();
        dm.reset();
    }
}

}  // namespace
