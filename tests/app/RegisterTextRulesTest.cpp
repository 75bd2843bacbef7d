// What is typed into a register is what it stores, in every register:
//
// - a required text typed and erased is no text: the box gives its column
//   nothing, so the save is refused as if it had never been typed (the walk
//   types and erases every box of a column that must hold a text, in every
//   register, after "Incluir"); the registers the shop meets it in refuse
//   "Grava" of a row altered that way and of a new one, and store nothing;
// - a box whose mask follows the row (a CPF or a CNPJ by the row's type)
//   shows each row's number under that row's mask, and an alteration of
//   another box keeps the number as stored. A register with such a box
//   missing from the table fails the walk.
#include "EveryWindow.h"
#include "support/AnsweringYes.h"
#include "support/DbFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/SearchDialog.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <iostream>
#include <tuple>

namespace registertextrules {

using registers::RegisterForm;

constexpr int kStoredKey = 9000;

using SayingYes = testsupport::AnsweringYes;

// The register's search closes on the row of `key` = `value`; any other
// form is refused.
class SearchChoosing : public kit::ui::ModalHandler {
public:
    SearchChoosing(QString key, int value) : key_(std::move(key)), value_(value) {}
    int exec(QDialog& form) override
    {
        form.show();
        QCoreApplication::processEvents();
        if (auto* s = qobject_cast<registers::SearchDialog*>(&form)) {
            bool found = s->list().isActive() && s->list().locate(key_, value_);
            for (int i = 0; !found && s->option(i); ++i) {
                s->option(i)->click();
                QCoreApplication::processEvents();
                found = s->list().isActive() && s->list().locate(key_, value_);
            }
        }
        form.close();
        return QDialog::Rejected;
    }

private:
    QString key_;
    int value_;
};

struct Installed {
    Installed(kit::ui::Prompts* p, kit::ui::ModalHandler* m)
        : prompts(kit::ui::installPrompts(p)), modals(kit::ui::installModalHandler(m))
    {}
    ~Installed()
    {
        kit::ui::installModalHandler(modals);
        kit::ui::installPrompts(prompts);
    }
    kit::ui::Prompts* prompts;
    kit::ui::ModalHandler* modals;
};

void click(QAbstractButton* b)
{
    if (b && b->isEnabled())
        b->click();
    QCoreApplication::processEvents();
}

// A box's text, whatever its kind.
void setText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(text);
}

bool refusedAsBlank(const QStringList& shown)
{
    for (const QString& s : shown)
        if (s.contains(QStringLiteral("não pode ficar em branco")))
            return true;
    return false;
}

class RegisterTextRulesTest : public testsupport::DbTest {
protected:
    void insertRow(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << u':' + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
    }
};

TEST_F(RegisterTextRulesTest, EveryRegisterTakesARequiredTextErasedAsNoneTyped)
{
    apptest::EveryWindow walk(db());
    QStringList faults, checked;
    walk.visit([&](const QString& name, QDialog& form) {
        auto* reg = qobject_cast<RegisterForm*>(&form);
        if (!reg)
            return;
        click(reg->buttons().inclui);
        kit::db::DataSet& row = reg->query();
        if (!row.isEditing())
            return;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            const QString field = reg->link().fieldOf(w);
            if (field.isEmpty() || !w->isEnabled())
                continue;
            const kit::db::ColumnInfo* info = row.columnInfo(field);
            if (!info || info->nullable || (info->charLength == 0 && info->subType != 1))
                continue;
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QComboBox*>(w))
                continue;
            setText(w, QStringLiteral("X"));
            setText(w, QStringLiteral("  "));
            checked << name + u'.' + field;
            if (!row.field(field).isNull())
                faults << name + u'.' + field + QStringLiteral(" holds \"") + row.field(field).asString() + u'"';
        }
    });
    EXPECT_EQ(faults, QStringList{}) << faults.join(u'\n').toStdString();
    // the registers the shop meets it in are among those walked
    for (const char* must : {"TF_Grupos.DESCRICAO", "TF_Marcas.DESCRICAO", "TF_Servico.DESCRICAO",
                             "TF_Patrimonio.DESCRICAO", "TF_Clientes.CLI_NOME", "TF_Arquiteto.DESCRICAO"})
        EXPECT_TRUE(checked.contains(QLatin1String(must))) << must;
}

// "Incluir", every text box of a column typed, each required text erased in
// turn, "Grava", "Sim": refused, in every register; the edit stays open,
// every other box holds what was typed, and nothing is stored.
TEST_F(RegisterTextRulesTest, ARefusedGravaKeepsTheEditAndEveryTypedValue)
{
    apptest::EveryWindow walk(db());
    QStringList faults;
    int registers = 0, refusals = 0;
    walk.visit([&](const QString& name, QDialog& form) {
        auto* reg = qobject_cast<RegisterForm*>(&form);
        if (!reg)
            return;
        SayingYes yes;
        SearchChoosing none(QStringLiteral("CODIGO"), -1);
        Installed installed(&yes, &none);
        click(reg->buttons().inclui);
        kit::db::DataSet& row = reg->query();
        if (!row.isEditing())
            return;
        // the text boxes of a column, each given a text that fits it
        QList<QPair<QLineEdit*, QString>> typed;
        QList<QLineEdit*> required;
        for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
            const QString field = reg->link().fieldOf(e);
            if (field.isEmpty() || !e->isEnabled() || e->isReadOnly() || !e->isVisibleTo(&form) ||
                !e->inputMask().isEmpty() || e->validator())
                continue;
            const kit::db::ColumnInfo* info = row.columnInfo(field);
            if (!info || info->charLength < 2)
                continue;
            typed << qMakePair(e, QStringLiteral("WALKTYPED").left(info->charLength));
            if (!info->nullable)
                required << e;
        }
        if (required.isEmpty()) {
            click(reg->buttons().cancela);
            return;
        }
        ++registers;
        const QString table = reg->core().spec().table;
        const int rows = scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
        for (QLineEdit* erased : required) {
            if (!row.isEditing())
                break;
            for (const auto& [box, text] : typed)
                box->setText(text);
            erased->setText(QString());
            yes.shown.clear();
            click(reg->buttons().grava);
            ++refusals;
            const QString where = name + u'.' + erased->objectName();
            if (!row.isEditing()) {
                faults << where + QStringLiteral(": the edit closed after the refusal ") + yes.shown.join(u'|');
                break;
            }
            for (const auto& [box, text] : typed)
                if (box != erased && box->text() != text)
                    faults << where + QStringLiteral(": ") + box->objectName() + QStringLiteral(" shows \"") +
                                  box->text() + QStringLiteral("\" for the \"") + text + QStringLiteral("\" typed");
            if (!erased->text().isEmpty())
                faults << where + QStringLiteral(": the box erased shows \"") + erased->text() + u'"';
        }
        click(reg->buttons().cancela);
        if (scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt() != rows)
            faults << name + QStringLiteral(": a refused \"Grava\" stored a row");
    });
    EXPECT_EQ(faults, QStringList{}) << faults.join(u'\n').toStdString();
    std::cout << "Registers refusing a \"Grava\" with a required text erased: " << registers << ", " << refusals
              << " refusals" << std::endl;
}

// A register, the row it shows and the box of a required text.
struct Required {
    const char* form;
    const char* table;
    const char* key;
    const char* box;
    const char* column;
    QVariantMap row;  // besides the key and the required text
    // where the button "Alterar" needs a search to act on the row
    bool searched = true;
};

const Required kRequired[] = {
    {"TF_Grupos", "GRUPOS", "CODIGO", "DBEdit2", "DESCRICAO", {}},
    {"TF_Marcas", "MARCAS", "CODIGO", "DBEdit2", "DESCRICAO", {}},
    {"TF_Servico", "SERVICO", "CODIGO", "DBEdit2", "DESCRICAO", {{"UM", "M2"}, {"INDICE", 1}}},
    {"TF_Patrimonio", "PATRIMONIO", "CODIGO", "DBEdit2", "DESCRICAO", {{"DATA", QDate(2026, 1, 5)}}},
    {"TF_Arquiteto", "ARQUITETO", "CODIGO", "DBEdit4", "DESCRICAO", {{"TIPO", "1"}}},
    {"TF_Clientes",
     "CLIENTES",
     "CLI_NUMERO",
     "DBEdit6",
     "CLI_NOME",
     {{"CLI_TIPO", 2},
      {"CLI_DATA_CADASTRO", QDate(2026, 1, 5)},
      {"CLI_CPF", "11.444.777/0001-61"},
      {"CLI_ENDERECO", "RUA A"},
      {"CLI_END_COB", "RUA A"},
      {"CLI_CEP", "88000-000"},
      {"CLI_CEP_COB", "88000-000"},
      {"CLI_TELEFONE", "4833330000"}}},
};

// "Alterar" of a stored row, the required text erased, "Grava", "Sim": the
// refusal of a text never typed, and the row as stored; the same for a new
// row typed and erased.
TEST_F(RegisterTextRulesTest, ARequiredTextErasedIsRefusedAsOneNeverTyped)
{
    apptest::EveryWindow walk(db());
    for (const Required& r : kRequired) {
        SCOPED_TRACE(r.form);
        QVariantMap row = r.row;
        row.insert(QLatin1String(r.key), kStoredKey);
        row.insert(QLatin1String(r.column), QStringLiteral("GUARDADO"));
        insertRow(QLatin1String(r.table), row);
        const QString stored = QStringLiteral("select %1 from %2 where %3 = %4")
                                   .arg(QLatin1String(r.column), QLatin1String(r.table), QLatin1String(r.key))
                                   .arg(kStoredKey);
        bool opened = false;
        walk.open(QLatin1String(r.form), [&](const QString&, QDialog& form) {
            opened = true;
            auto& reg = static_cast<RegisterForm&>(form);
            SayingYes yes;
            SearchChoosing choosing(QLatin1String(r.key), kStoredKey);
            Installed installed(&yes, &choosing);
            click(reg.buttons().pesquisa);
            ASSERT_EQ(reg.query().field(QLatin1String(r.key)).asInt(), kStoredKey);
            click(reg.buttons().alterar);
            ASSERT_TRUE(reg.query().isEditing());
            auto* box = form.findChild<QLineEdit*>(QLatin1String(r.box));
            ASSERT_NE(box, nullptr);
            box->setText(QString());
            click(reg.buttons().grava);
            EXPECT_TRUE(refusedAsBlank(yes.shown)) << yes.shown.join(u'|').toStdString();
            EXPECT_TRUE(reg.query().isEditing());
            EXPECT_EQ(scalar(stored).toString(), QStringLiteral("GUARDADO"));
            click(reg.buttons().cancela);

            // a new row, its text typed and erased
            yes.shown.clear();
            const int rows = scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(r.table))).toInt();
            click(reg.buttons().inclui);
            ASSERT_TRUE(reg.query().isEditing());
            for (auto it = r.row.begin(); it != r.row.end(); ++it)
                reg.query().setValue(it.key(), it.value());
            box->setText(QStringLiteral("NOVO"));
            box->setText(QString());
            click(reg.buttons().grava);
            EXPECT_TRUE(refusedAsBlank(yes.shown)) << yes.shown.join(u'|').toStdString();
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(r.table))).toInt(), rows);
            click(reg.buttons().cancela);
        });
        EXPECT_TRUE(opened);
    }
}

// A register whose tax-number box takes the mask of the row's type.
struct RowMask {
    const char* form;
    const char* table;
    const char* key;
    const char* typeColumn;
    const char* taxColumn;
    const char* box;
    const char* otherBox;  // a box an alteration changes
    QVariantMap row;       // the rest of a row the register saves
};

const RowMask kRowMasks[] = {
    {"TF_Arquiteto", "ARQUITETO", "CODIGO", "TIPO", "CPF", "DBEdit3", "DBEdit10", {{"DESCRICAO", "ESCRITORIO"}}},
    {"TF_Clientes",
     "CLIENTES",
     "CLI_NUMERO",
     "CLI_TIPO",
     "CLI_CPF",
     "DBEdit7",
     "DBEdit23",
     {{"CLI_NOME", "CLIENTE"},
      {"CLI_DATA_CADASTRO", QDate(2026, 1, 5)},
      {"CLI_ENDERECO", "RUA A"},
      {"CLI_END_COB", "RUA A"},
      {"CLI_CEP", "88000-000"},
      {"CLI_CEP_COB", "88000-000"},
      {"CLI_TELEFONE", "4833330000"}}},
};

const QString kCnpj = QStringLiteral("12.345.678/0001-95");
const QString kCpf = QStringLiteral("529.982.247-25");

// An office stored with its CNPJ and a person with a CPF: each shows its own
// number as stored, whichever was shown before, and an alteration of the
// office's phone keeps its CNPJ.
TEST_F(RegisterTextRulesTest, ATaxNumberShowsUnderTheMaskOfItsRow)
{
    apptest::EveryWindow walk(db());
    for (const RowMask& m : kRowMasks) {
        SCOPED_TRACE(m.form);
        for (const auto& [key, type, number] : {std::tuple{kStoredKey, 2, kCnpj}, {kStoredKey + 1, 1, kCpf}}) {
            QVariantMap row = m.row;
            row.insert(QLatin1String(m.key), key);
            row.insert(QLatin1String(m.typeColumn), QLatin1String(m.typeColumn) == QLatin1String("TIPO")
                                                        ? QVariant(QString::number(type))
                                                        : QVariant(type));
            row.insert(QLatin1String(m.taxColumn), number);
            insertRow(QLatin1String(m.table), row);
        }
        const QString stored = QStringLiteral("select %1 from %2 where %3 = %4")
                                   .arg(QLatin1String(m.taxColumn), QLatin1String(m.table), QLatin1String(m.key))
                                   .arg(kStoredKey);
        bool opened = false;
        walk.open(QLatin1String(m.form), [&](const QString&, QDialog& form) {
            opened = true;
            auto& reg = static_cast<RegisterForm&>(form);
            auto* box = form.findChild<QLineEdit*>(QLatin1String(m.box));
            ASSERT_NE(box, nullptr);
            SayingYes yes;
            const auto show = [&](int key) {
                SearchChoosing choosing(QLatin1String(m.key), key);
                Installed installed(&yes, &choosing);
                click(reg.buttons().pesquisa);
                ASSERT_EQ(reg.query().field(QLatin1String(m.key)).asInt(), key);
            };
            show(kStoredKey + 1);
            EXPECT_EQ(box->text(), kCpf);
            show(kStoredKey);
            EXPECT_EQ(box->text(), kCnpj);
            show(kStoredKey + 1);
            EXPECT_EQ(box->text(), kCpf);
            show(kStoredKey);
            EXPECT_EQ(box->text(), kCnpj);

            Installed installed(&yes, nullptr);
            click(reg.buttons().alterar);
            ASSERT_TRUE(reg.query().isEditing());
            auto* other = form.findChild<QLineEdit*>(QLatin1String(m.otherBox));
            ASSERT_NE(other, nullptr);
            other->setFocus();
            other->setText(QStringLiteral("4899990000"));
            click(reg.buttons().grava);
            EXPECT_FALSE(reg.query().isEditing()) << yes.shown.join(u'|').toStdString();
            EXPECT_EQ(scalar(stored).toString(), kCnpj);
            EXPECT_EQ(box->text(), kCnpj);
        });
        EXPECT_TRUE(opened);
    }
}

// Every register with a box whose mask follows the row is in the table
// above.
TEST_F(RegisterTextRulesTest, EveryRowMaskedBoxIsInTheTable)
{
    apptest::EveryWindow walk(db());
    QStringList missing;
    walk.visit([&](const QString& name, QDialog& form) {
        auto* reg = qobject_cast<RegisterForm*>(&form);
        if (!reg)
            return;
        for (QLineEdit* box : reg->rowMaskedBoxes()) {
            const bool listed = std::any_of(std::begin(kRowMasks), std::end(kRowMasks), [&](const RowMask& m) {
                return name == QLatin1String(m.form) && box->objectName() == QLatin1String(m.box);
            });
            if (!listed)
                missing << name + u'.' + box->objectName();
        }
    });
    EXPECT_EQ(missing, QStringList{}) << missing.join(u'\n').toStdString();
}

}  // namespace registertextrules
