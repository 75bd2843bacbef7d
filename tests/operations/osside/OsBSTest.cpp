// The project pictures of a service order: kept, replaced, deleted, shown
// decoded in memory, and found by the prints under the O.S. key.
#include "operations/osside/U_OsBS.h"

#include "ui_U_OsBS.h"

#include "OsSideFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>

using namespace ossidetest;
using operations::osside::TF_OsBS;

namespace {

// Encodes a small picture of one colour in memory. The same colour gives the same bytes again, and
// the replacement test relies on that when it compares the stored picture with a second encoding.
QByteArray osbsJpeg(QColor color)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

class OsBSTest : public OsSideTest {
protected:
    QString pictureFile(const QString& name, QColor color)
    {
        const QString path = dir_.filePath(name);
        // The file object closes on return, which writes out its buffer before the dialog opens
        // the picture.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(osbsJpeg(color));
        return path;
    }
    // Queues the answer to the next file dialog, so it has to be called before the click that
    // opens it. The path is captured by value because the handler runs after this function has
    // returned.
    void choose(testsupport::ScriptedModalsGuard& forms, const QString& path)
    {
        forms->expect("OpenPictureDialog", [path](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(path);
            d.accept();
        });
    }
    // The folder and the pictures in it are deleted together with the fixture.
    QTemporaryDir dir_;
};

TEST_F(OsBSTest, AnOsWithoutPicturesOffersOnlyToAddOne)
{
    // The client's name is stored as the description of the picture added further down.
    order(31, {{"NOMCLI", "ANA SOUZA"}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_OsBS form(db(), 31);
    form.show();
    // SpeedButton3 adds, SpeedButton1 replaces and Button3 deletes; without a picture the last two
    // have nothing to work on.
    EXPECT_TRUE(form.ui->SpeedButton3->isEnabled());
    EXPECT_FALSE(form.ui->SpeedButton1->isEnabled());
    EXPECT_FALSE(form.ui->Button3->isEnabled());

    // Answering No keeps the table as it was.
    choose(forms, pictureFile("a.jpg", Qt::red));
    prompts->expectConfirm("Deseja gravar este arquivo?", false);
    form.SpeedButton3Click();
    EXPECT_EQ(scalar("select count(*) from PROJETOS").toInt(), 0);

    choose(forms, pictureFile("a.jpg", Qt::red));
    prompts->expectConfirm("Deseja gravar este arquivo?", true);
    form.SpeedButton3Click();
    // The service order number goes into both OS and PEDIDO.
    EXPECT_EQ(scalar("select count(*) from PROJETOS where OS = 31 and PEDIDO = 31").toInt(), 1);
    EXPECT_EQ(scalar("select DESCRICAO from PROJETOS").toString(), "ANA SOUZA");
    EXPECT_TRUE(form.ui->SpeedButton1->isEnabled());
    EXPECT_TRUE(form.ui->Button3->isEnabled());
    EXPECT_TRUE(form.ui->Image1->hasImage());

    // Deleting the last one leaves nothing to replace or delete.
    prompts->expectConfirm("Deseja Excluir Esta Imagem?", true);
    form.Button3Click();
    EXPECT_EQ(scalar("select count(*) from PROJETOS").toInt(), 0);
    EXPECT_FALSE(form.ui->SpeedButton1->isEnabled());
    EXPECT_FALSE(form.ui->Button3->isEnabled());
    EXPECT_FALSE(form.ui->Image1->hasImage());
}

TEST_F(OsBSTest, ReplacingTheSecondOfThreeShowsTheLast)
{
    order(31, {});
    for (int i = 1; i <= 3; ++i)
        insertRow("PROJETOS", {{"CODIGO", i}, {"OS", 31}, {"PEDIDO", 31}, {"DESENHO", osbsJpeg(Qt::blue)}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_OsBS form(db(), 31);
    form.show();
    EXPECT_EQ(form.pictureCount(), 3);
    EXPECT_EQ(form.currentPicture(), 0);
    // Positions count from 0, so position 1 is the picture with CODIGO 2.
    form.moveTo(1);
    const QByteArray green = osbsJpeg(Qt::green);
    choose(forms, pictureFile("g.jpg", Qt::green));
    prompts->expectConfirm("Deseja gravar este arquivo?", true);
    form.SpeedButton1Click();
    // The bytes in the table equal those of the chosen file: the picture is stored as it is, not
    // encoded anew.
    EXPECT_EQ(scalar("select DESENHO from PROJETOS where CODIGO = 2").toByteArray(), green);
    // After replacing position 1 the form does not stay there but moves to position 2, the last of
    // the three.
    EXPECT_EQ(form.currentPicture(), 2);
}

using OsBSTwoSeats = OsBSTest;

// The picture shown when "Deseja Excluir Esta Imagem?" is asked is the one
// removed; removed meanwhile by another seat, the removal is refused and
// the pictures stay as shown.
TEST_F(OsBSTwoSeats, APictureRemovedElsewhereIsNotReportedRemoved)
{
    order(31, {});
    for (int i = 1; i <= 2; ++i)
        insertRow("PROJETOS", {{"CODIGO", i}, {"OS", 31}, {"PEDIDO", 31}, {"DESENHO", osbsJpeg(Qt::blue)}});
    testsupport::ScriptedPromptsGuard prompts;
    TF_OsBS form(db(), 31);
    form.show();
    form.moveTo(0);
    auto other = openAnother();
    // The other seat deletes and commits while the question is still open, so the Yes given
    // afterwards refers to a row that no longer exists.
    prompts->expectConfirm("Deseja Excluir Esta Imagem?", true).meanwhile([&] {
        kit::db::Transaction t(*other);
        kit::db::execute(t, QStringLiteral("delete from PROJETOS where CODIGO = 1"));
        t.commit();
    });
    // The message joins two texts, that the deletion failed and that the row is gone.
    prompts->expectInformation(kit::ui::kDeleteFailed + u'\n' + kit::db::kRowGoneText);
    form.Button3Click();
    // The form still counts two pictures although the table holds only one, because a refused
    // removal does not reload the list.
    EXPECT_EQ(form.pictureCount(), 2);
    EXPECT_EQ(form.currentPicture(), 0);
    EXPECT_EQ(scalar("select count(*) from PROJETOS where CODIGO = 2").toInt(), 1);
}

TEST_F(OsBSTest, AMissingOsIsSaidAndNothingCanBeChanged)
{
    testsupport::ScriptedPromptsGuard prompts;
    // The expectation comes before the form is created, since the message is raised without any
    // click.
    prompts->expectInformation("Pedido Não Encontrado");
    TF_OsBS form(db(), 99);
    form.show();
    // Even adding is blocked here, unlike for an existing service order without pictures, as there
    // is no order to attach a picture to.
    EXPECT_FALSE(form.ui->SpeedButton3->isEnabled());
    EXPECT_FALSE(form.ui->SpeedButton1->isEnabled());
    EXPECT_FALSE(form.ui->Button3->isEnabled());
}

}  // namespace
