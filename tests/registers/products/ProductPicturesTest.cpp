// Pictures of the catalogue: stored byte for byte, refused when the file is
// no picture, removed, and shown only while their row is browsed.
#include "../CatalogueFixture.h"

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductPictures.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/ImageView.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

namespace {

using registers::ProductPictures;

QByteArray jpeg(QColor colour)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

class ProductPicturesTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        product(1, "1", "BRANCO", {{"IMAGEM", old}});
        product(2, "1", "AMARELO");
    }
    void TearDown() override
    {
        if (pictures)
            pictures->close();
        pictures.reset();
        CatalogueTest::TearDown();
    }
    void open(std::initializer_list<int> rights = {41, 42, 44})
    {
        pictures = std::make_unique<ProductPictures>(context(rights));
        pictures->open();
    }
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    QByteArray stored(int code) { return column(code, "IMAGEM").toByteArray(); }

    const QByteArray old = jpeg(Qt::white);
    QTemporaryDir dir;
    std::unique_ptr<ProductPictures> pictures;
};

TEST_F(ProductPicturesTest, AChosenPictureIsStoredExactlyOnYesAndNotOnNo)
{
    const QByteArray fresh = jpeg(Qt::red);
    const QString path = file("nova.jpg", fresh);
    for (const bool yes : {false, true}) {
        open();
        ASSERT_TRUE(pictures->list().locate("CODIGO", 1));
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(registers::kDesejaGravarArquivo, yes);
        EXPECT_EQ(pictures->storeFile(path), yes);
        EXPECT_EQ(stored(1), yes ? fresh : old);
        EXPECT_EQ(pictures->list().value("CODIGO"), 1);  // the list stands on the same row again
        EXPECT_EQ(pictures->picture(), stored(1));
        pictures->close();
    }
}

TEST_F(ProductPicturesTest, AFileThatIsNoPictureIsRefusedBeforeAnythingIsStored)
{
    open();
    ASSERT_TRUE(pictures->list().locate("CODIGO", 1));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(registers::kNaoEImagem);
    EXPECT_FALSE(pictures->storeFile(file("lista.jpg", "CODIGO;DESCRICAO\n1;BRANCO\n")));
    EXPECT_EQ(stored(1), old);
}

TEST_F(ProductPicturesTest, EitherChangeRightLetsAUserStoreAndRemove)
{
    const struct {
        std::initializer_list<int> rights;
        bool allowed;
    } cases[] = {{{41}, true}, {{42}, true}, {{44}, false}};
    for (const auto& c : cases) {
        open(c.rights);
        testsupport::ScriptedPromptsGuard prompts;
        if (!c.allowed)
            prompts->expectInformation(registers::kRefusal);
        EXPECT_EQ(pictures->testRight(), c.allowed);
        pictures->close();
    }
}

TEST_F(ProductPicturesTest, ARemovedPictureLeavesTheColumnEmptyAndTheListOnItsFirstRow)
{
    open();
    ASSERT_TRUE(pictures->list().locate("CODIGO", 1));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kDesejaExcluirImagem, true);
    EXPECT_TRUE(pictures->removePicture());
    EXPECT_TRUE(stored(1).isEmpty());
    EXPECT_EQ(pictures->list().value("DESCRICAO"), "AMARELO");
}

// Another seat deletes the product while "Deseja gravar arquivo?" or
// "Deseja excluir a imagem?" waits: the picture written to nothing is no
// success, and the user is told why.
class ProductPicturesTwoSeats : public ProductPicturesTest {};

TEST_F(ProductPicturesTwoSeats, APictureOfAProductDeletedMeanwhileIsRefused)
{
    const QString path = file("nova.jpg", jpeg(Qt::red));
    const struct {
        const char* what;
        QString question;
        std::function<bool()> act;
    } cases[] = {
        {"store", registers::kDesejaGravarArquivo, [&] { return pictures->storeFile(path); }},
        {"remove", registers::kDesejaExcluirImagem, [&] { return pictures->removePicture(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        product(3, "1", "VERDE", {{"IMAGEM", old}});
        open();
        ASSERT_TRUE(pictures->list().locate("CODIGO", 3));
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(c.question, true)
            .meanwhile([&] {
                auto other = openAnother();
                kit::db::Transaction theirs(*other);
                kit::db::execute(theirs, QStringLiteral("delete from PRODUTOS where CODIGO = 3"));
                theirs.commit();
            })
            .expectError(kit::db::kRowDeletedText);
        EXPECT_FALSE(c.act());
        EXPECT_EQ(committed(QStringLiteral("select count(*) from PRODUTOS where CODIGO = 3")).toInt(), 0);
        pictures->close();
    }
}

TEST_F(ProductPicturesTest, TheSearchesStandOnTheFirstMatchByCode)
{
    product(21, "2", "CUBA BRANCA");
    open();
    EXPECT_TRUE(pictures->searchDescription("branc"));
    EXPECT_EQ(pictures->list().value("CODIGO"), 1);
    EXPECT_TRUE(pictures->searchCode("21"));
    EXPECT_EQ(pictures->list().value("CODIGO"), 21);
}

TEST_F(ProductPicturesTest, APictureIsShownOnlyWhileItsRowIsBrowsed)
{
    open();
    kit::ui::ImageView view;
    kit::db::Transaction tr(db());
    kit::db::DataSet ds(tr);
    ds.setSql("select CODIGO from PRODUTOS order by CODIGO");
    ds.setUpdateTable("PRODUTOS", {"CODIGO"});
    ds.open();
    const QByteArray red = jpeg(Qt::red);

    const struct {
        const char* name;
        QByteArray shownBefore, bytes;
        bool editing;
        bool expectImage;
        QByteArray expectBytes;
    } cases[] = {
        {"browsing_shows", {}, red, false, true, red},
        {"editing_keeps_what_it_showed", old, red, true, true, old},
        {"empty_column_clears", old, {}, true, false, {}},
        {"not_a_picture_shows_nothing", old, "plain text", false, false, "plain text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.setBytes(c.shownBefore);
        if (c.editing)
            ds.edit();
        registers::CarregaImagem(c.bytes, &view, &ds);
        EXPECT_EQ(view.hasImage(), c.expectImage);
        EXPECT_EQ(view.bytes(), c.expectBytes);
        if (c.editing)
            ds.cancel();
    }
}

}  // namespace
