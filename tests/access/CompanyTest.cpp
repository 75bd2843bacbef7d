// The company record's forms: the data form writes only its eleven columns,
// and of them only those typed into over the row as read; a logo is stored
// as the file's bytes and shown only when it is a picture.
#include "access/CompanyRecord.h"
#include "access/TestFiles.h"
#include "access/U_Empresa.h"
#include "access/U_Imagem_eti.h"
#include "access/U_Imagemx.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/Keys.h"
#include "shell/Dm.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"
#include "ui_U_Empresa.h"
#include "ui_U_Imagemx.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Works on the company row that a new database already has, giving it known values before each
// test. Results are read back through stored(), not through the form or record under test.
class Company : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // An update with no where clause: the table already holds its row, so nothing is inserted.
        exec(
            QStringLiteral("update EMPRESA set NOME = 'PEDRA BELA LTDA', CNPJ = '90.000.009/0001-09', "
                           "ENDERECO = 'RUA A', CIDADE = 'CAMPINAS'"));
        dm = std::make_unique<shell::Tdm>(db());
    }
    void TearDown() override
    {
        dm.reset();
        DbTest::TearDown();
    }
    // Reads through a second connection, which sees only committed data, so a save that was never
    // committed fails the check. The column name goes into the SQL text as it stands, so pass only
    // literals.
    QVariant stored(const char* column)
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        return kit::db::scalar(tr, QStringLiteral("select %1 from EMPRESA").arg(QLatin1String(column)));
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return accesstest::writeFile(files, name, bytes);
    }
    static QByteArray jpeg() { return accesstest::picture("JPG"); }

    // The directory and the files written into it are removed when the fixture is destroyed.
    QTemporaryDir files;
    std::unique_ptr<shell::Tdm> dm;
};

// Two changes to one row at different columns: ENDERECO here, NOME and TIPO elsewhere after this
// record was opened. Both must survive, which a save that wrote every column back as read would
// break.
TEST_F(Company, ASaveChangesOnlyTheColumnsTheFormEdits)
{
    admin::CompanyRecord record(db());
    record.open();
    record.alterar();
    record.Qy_Empresa.setValue(QStringLiteral("ENDERECO"), QStringLiteral("RUA B"));
    // meanwhile another seat changes what this form does not edit
    exec(QStringLiteral("update EMPRESA set NOME = 'PEDRA BELA S/A', TIPO = '1'"));

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    EXPECT_TRUE(record.grava());
    EXPECT_EQ(stored("ENDERECO").toString(), QStringLiteral("RUA B"));
    EXPECT_EQ(stored("NOME").toString(), QStringLiteral("PEDRA BELA S/A"));
    EXPECT_EQ(stored("TIPO").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored("CNPJ").toString(), QStringLiteral("90.000.009/0001-09"));
    EXPECT_EQ(stored("CIDADE").toString(), QStringLiteral("CAMPINAS"));
}

// The new address is set on the record before the question is refused, so grava() must return
// false and the row must keep the "RUA A" of SetUp().
TEST_F(Company, AnsweringNoWritesNothing)
{
    admin::CompanyRecord record(db());
    record.open();
    record.alterar();
    record.Qy_Empresa.setValue(QStringLiteral("ENDERECO"), QStringLiteral("RUA C"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), false);
    EXPECT_FALSE(record.grava());
    record.close();
    EXPECT_EQ(stored("ENDERECO").toString(), QStringLiteral("RUA A"));
}

// The stored bytes must equal the file's in all three cases, and only the preview depends on
// whether they decode as a picture. The real picture goes first, so the two others also replace a
// logo already stored.
TEST_F(Company, ALogoIsStoredAsChosenAndShownOnlyWhenItIsAPicture)
{
    struct {
        const char* name;
        QByteArray bytes;
        bool shown;
    } cases[] = {
        {"logo.jpg", jpeg(), true},
        {"falso.jpg", QByteArrayLiteral("isto não é uma imagem"), false},
        {"vazio.jpg", QByteArray(), false},
    };
    for (const auto& c : cases) {
        admin::TF_Imagemx form;
        form.show();
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Deseja gravar este arquivo?"), true);
        form.storeFile(writeFile(QString::fromLatin1(c.name), c.bytes));
        // For the empty file this holds whether the column reads back as null or as zero bytes,
        // since Qt treats a null and an empty QByteArray as equal.
        EXPECT_EQ(stored("LOGO").toByteArray(), c.bytes) << c.name;
        EXPECT_EQ(form.ui->Image1->hasImage(), c.shown) << c.name;
        form.close();
    }
}

TEST_F(Company, NoKeepsTheStoredLogoAndTheLabelLogoHasItsOwnColumn)
{
    const QByteArray first = jpeg();
    {
        admin::TF_Imagem_eti form;
        form.show();
        EXPECT_EQ(form.ui->Image1->size(), QSize(66, 66));
        testsupport::ScriptedPromptsGuard prompts;
        // Answers are given in the order of the questions: yes for a.jpg, no for b.jpg.
        prompts->expectConfirm(QStringLiteral("Deseja gravar este arquivo?"), true)
            .expectConfirm(QStringLiteral("Deseja gravar este arquivo?"), false);
        form.storeFile(writeFile(QStringLiteral("a.jpg"), first));
        form.storeFile(writeFile(QStringLiteral("b.jpg"), QByteArrayLiteral("outro")));
        // The refused bytes are not a picture, so an image still showing means the preview kept
        // the first file.
        EXPECT_TRUE(form.ui->Image1->hasImage());
    }
    EXPECT_EQ(stored("LOGO_ETI").toByteArray(), first);
    // The label logo goes to LOGO_ETI, and storing it must leave LOGO untouched.
    EXPECT_TRUE(stored("LOGO").isNull());
}

// Adds a second seat with its own connection and company record, to change the row while a form of
// this seat is open.
class CompanyTwoSeats : public Company {
protected:
    // Another seat saves its company form.
    void savedElsewhere(const QString& column, const QString& value)
    {
        auto seat = openAnother();
        admin::CompanyRecord theirs(*seat);
        theirs.open();
        theirs.alterar();
        theirs.Qy_Empresa.setValue(column, value);
        // This guard answers only the other seat's question and ends with the helper, so call the
        // helper before scripting the prompts of the form under test.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(theirs.grava());
        theirs.close();
    }
};

// This seat opened the form before another seat saved its telephone: what
// this seat saves never puts the old telephone back; a column both changed
// refuses this save, which reads the row again keeping what was typed, says
// what to do in this window (it has no "Cancelar"), and the next "&Grava"
// writes what was typed.
TEST_F(CompanyTwoSeats, ASaveWritesWhatWasTypedOverTheRowAsReadAndRefusesAColumnChangedMeanwhile)
{
    exec(QStringLiteral("update EMPRESA set TELEFONE = '(19) 3232-0000', EMAIL = 'loja@pedra.com'"));
    struct Case {
        const char* what;
        // A pointer to member, because each case opens a new form and the box can only be looked
        // up once that form exists.
        QLineEdit* Ui::TF_Empresa::*edit;
        const char* typed;
        const char* column;
        bool refused;
    } cases[] = {
        {"another column", &Ui::TF_Empresa::edtEmail, "vendas@pedra.com", "EMAIL", false},
        {"the same column", &Ui::TF_Empresa::edtTelefone, "(19) 3232-1111", "TELEFONE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has changed these columns, so each one starts again from the same
        // values.
        exec(QStringLiteral("update EMPRESA set TELEFONE = '(19) 3232-0000', EMAIL = 'loja@pedra.com'"));
        admin::TF_Empresa form;
        uitest::showActive(&form);
        form.ui->bt_alterar->click();
        QLineEdit* edit = (*form.ui).*c.edit;
        // With the old text selected, typing replaces it instead of adding to it.
        edit->selectAll();
        uitest::type(edit, QString::fromUtf8(c.typed));
        // The form has already read the row, so its telephone is now out of date in both cases.
        // Only the second case typed into that box, and only that one may be refused.
        savedElsewhere(QStringLiteral("TELEFONE"), QStringLiteral("(19) 99999-0000"));

        if (c.refused)  // and a box this seat left as it was
            savedElsewhere(QStringLiteral("SITE"), QStringLiteral("www.pedrabela.com"));
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        // The refusal comes after the user has confirmed, so the error is expected second.
        if (c.refused)
            prompts->expectError(admin::kCompanyChangedText);
        form.ui->bt_grava->click();
        // Holds in both cases after the first save: either this seat did not touch the telephone,
        // or its save was refused.
        EXPECT_EQ(stored("TELEFONE").toString(), QStringLiteral("(19) 99999-0000"));
        if (c.refused) {
            // The typed text stays in its box, while the site, which this seat did not touch, now
            // shows the other seat's value. That tells a fresh read of the row from one that
            // merely kept the old boxes.
            EXPECT_EQ(stored("EMAIL").toString(), QStringLiteral("loja@pedra.com"));
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(form.ui->edtSite->text(), QStringLiteral("www.pedrabela.com"));
            EXPECT_TRUE(form.ui->bt_sair->isEnabled());
            // the refusal read, the next "&Grava" writes what was typed
            // instead of being refused for good
            ASSERT_TRUE(form.ui->bt_grava->isEnabled());
            EXPECT_FALSE(form.ui->bt_alterar->isEnabled());
            // Only the question is expected this time. The row was read again after the refusal,
            // so the other seat's telephone is now the value as read and the typed one may replace
            // it.
            prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
            form.ui->bt_grava->click();
            EXPECT_EQ(stored("TELEFONE").toString(), QString::fromUtf8(c.typed));
            EXPECT_EQ(stored("EMAIL").toString(), QStringLiteral("loja@pedra.com"));
            EXPECT_EQ(stored("SITE").toString(), QStringLiteral("www.pedrabela.com"));
            // A successful save ends the editing, which swaps the two buttons back.
            EXPECT_TRUE(form.ui->bt_alterar->isEnabled());
            EXPECT_FALSE(form.ui->bt_grava->isEnabled());
        } else {
            EXPECT_EQ(stored(c.column).toString(), QString::fromUtf8(c.typed));
        }
        form.close();
    }
}

// The form is shown while no logo is stored, and another seat then stores one. The first choice
// must be refused although the user confirms it; the second, made with the other logo on view, is
// stored.
TEST_F(CompanyTwoSeats, ALogoStoredMeanwhileIsNotReplacedUnseen)
{
    const QByteArray theirs = jpeg();
    admin::TF_Imagemx form;
    form.show();
    {
        auto seat = openAnother();
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr, QStringLiteral("update EMPRESA set LOGO = :l"), {{QStringLiteral("l"), theirs}});
        // The change must be committed before storeFile() runs, or the form's connection could not
        // see it.
        tr.commit();
    }
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Deseja gravar este arquivo?"), true).expectError(kit::db::kRowChangedText);
    form.storeFile(writeFile(QStringLiteral("nosso.jpg"), QByteArrayLiteral("nosso")));
    EXPECT_EQ(stored("LOGO").toByteArray(), theirs);
    // the form shows what is stored now, and the next choice is stored over it
    EXPECT_TRUE(form.ui->Image1->hasImage());
    // The same guard takes one more answer. No error is expected, so a second refusal would fail
    // the test.
    prompts->expectConfirm(QStringLiteral("Deseja gravar este arquivo?"), true);
    form.storeFile(writeFile(QStringLiteral("outro.jpg"), QByteArrayLiteral("outro")));
    EXPECT_EQ(stored("LOGO").toByteArray(), QByteArrayLiteral("outro"));
    form.close();
}

}  // namespace
