// A "Grava" refused leaves the edit open with everything typed, in every
// register, whether the register refused before the row was posted or inside
// the save's transaction after it:
//
// - an alteration: two rows saved through the window, the window brought
//   onto the second by the user's road, "Alterar", a box changed, each text
//   box of the row erased in turn, "Grava": where the register refuses it
//   (a text the database or the register's own rule requires), the refusal
//   is told, the edit of that row stays open, every box shows what was
//   typed, nothing is stored and the other row is untouched; the text typed
//   back, "Grava" writes that row (not the other, not a new one) as typed;
// - a refusal inside the save's transaction, after the post (a rename
//   carried into the orders another seat holds, a name another seat saved
//   meanwhile, a posting another seat made on an account whose code is
//   changed): the same, and once the cause is gone the next "Grava" writes
//   the row typed.
#include "EveryWindow.h"
#include "RegisterWalkTable.h"
#include "support/AnsweringYes.h"
#include "support/DbFixture.h"

#include "finance/accounts/AccountUse.h"
#include "finance/payforms/PayFormRules.h"
#include "finance/receipts/U_Pesqrec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Clientes.h"
#include "registers/pattern/BoxesAsOpened.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/SearchDialog.h"
#include "registers/products/U_Pesqpro.h"
#include "shell/CallerCodes.h"
#include "shell/U_Abertura.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <functional>
#include <iostream>
#include <memory>

namespace refusedsavewalk {

using registers::RegisterForm;
using registerwalk::entryOf;
using registerwalk::kRegisters;
using registerwalk::Register;

// "Sim" to every question; `atSave` runs once when "Confirma a gravação?"
// is asked (another seat acting while the question is open).
class SayingYes : public testsupport::AnsweringYes {
public:
    bool confirm(const QString& t, const QString& d = {}) override
    {
        if (t == registers::kConfirmSave && atSave)
            std::exchange(atSave, nullptr)();
        return AnsweringYes::confirm(t, d);
    }
    // What was told besides the questions.
    QStringList told() const
    {
        QStringList out = shown;
        out.removeAll(registers::kConfirmSave);
        return out;
    }
    std::function<void()> atSave;
};

// The window's search closes on the row of `key` = `value`; any other form
// is refused.
class SearchChoosing : public kit::ui::ModalHandler {
public:
    SearchChoosing(QString key, QVariant value) : key_(std::move(key)), value_(std::move(value)) {}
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
        } else if (auto* p = qobject_cast<registers::TF_Pesqpro*>(&form)) {
            p->search().list().locate(QStringLiteral("CODIGO"), value_);
        } else if (auto* r = qobject_cast<finance::receipts::TF_Pesqrec*>(&form)) {
            r->Qy_Recibo().locate(QStringLiteral("NUMERO"), value_);
        }
        form.close();
        return QDialog::Rejected;
    }

private:
    QString key_;
    QVariant value_;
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

// A box the user reaches: shown, or on a page of the window not shown now.
bool reachable(const QWidget* w, const QWidget& form)
{
    for (const QWidget* p = w; p && p != &form; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    return true;
}

// Every box of the window, by name, as the user reads it.
QMap<QString, QVariant> shownBoxes(QDialog& form)
{
    QMap<QString, QVariant> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            out.insert(w->objectName(), registers::BoxesAsOpened::valueOf(w));
    }
    return out;
}

// The text boxes of the row being edited: bound to a text column, open for
// typing, without a mask or a number's rule.
QList<QLineEdit*> textBoxes(RegisterForm& reg)
{
    QList<QLineEdit*> out;
    const kit::db::DataSet& row = reg.query();
    for (QLineEdit* e : reg.findChildren<QLineEdit*>()) {
        const QString field = reg.link().fieldOf(e);
        if (field.isEmpty() || !e->isEnabled() || e->isReadOnly() || !reachable(e, reg) || !e->inputMask().isEmpty() ||
            e->validator() || reg.core().spec().keyFields.contains(field))
            continue;
        const kit::db::ColumnInfo* info = row.columnInfo(field);
        if (info && info->charLength >= 2)
            out << e;
    }
    return out;
}

QString differences(const QMap<QString, QVariant>& now, const QMap<QString, QVariant>& was)
{
    QStringList out;
    for (auto b = was.begin(); b != was.end(); ++b)
        if (now.value(b.key()) != b.value())
            out << b.key() + QStringLiteral(" shows \"") + now.value(b.key()).toString() + QStringLiteral("\" for \"") +
                       b.value().toString() + u'"';
    return out.join(QStringLiteral("; "));
}

class RegisterRefusedSaveWalkTest : public testsupport::DbTest {
protected:
    QVariantMap rowOf(const QString& table, const QString& key, const QVariant& value)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select * from %1 where %2 = :k").arg(table, key));
        q.bind(QStringLiteral("k"), value);
        QVariantMap out;
        q.open();
        if (!q.eof())
            for (int i = 0; i < q.fieldCount(); ++i)
                out.insert(q.fieldName(i), q.field(i).value());
        return out;
    }

    int rows(const QString& table) { return scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(); }

    // The register opened as the menu opens it; the work sites over the
    // first client the client register lists.
    void openRegister(apptest::EveryWindow& walk, const Register& r, const apptest::EveryWindow::Check& check)
    {
        const QString name = QLatin1String(r.form);
        if (!r.overClient) {
            walk.open(name, check);
            return;
        }
        walk.openWith(
            name,
            [&] {
                const registers::Context ctx = registers::currentContext();
                registers::TF_Clientes clients(&walk.mainWindow(), ctx);
                clients.show();
                QCoreApplication::processEvents();
                registers::TF_Cadobra sites(clients.query(), &walk.mainWindow(), ctx);
                kit::ui::execModal(sites);
            },
            check);
    }

    // "Incluir", the boxes a save asks for (texts ending in `suffix`),
    // "Grava": the key of the row saved, null when refused.
    QVariant include(RegisterForm& reg, const Register& r, const QString& suffix)
    {
        SayingYes yes;
        SearchChoosing none(QStringLiteral("CODIGO"), -1);
        Installed installed(&yes, &none);
        if (r.choice)
            click(reg.findChild<QAbstractButton*>(QLatin1String(r.choice)));
        click(reg.buttons().inclui);
        if (!reg.query().isEditing()) {
            faults << QLatin1String(r.form) + QStringLiteral(": \"Incluir\" began no row ") + yes.told().join(u'|');
            return {};
        }
        for (auto it = r.required.begin(); it != r.required.end(); ++it)
            reg.query().setValue(it.key(), it.value().typeId() == QMetaType::QString
                                               ? QVariant(it.value().toString() + suffix)
                                               : it.value());
        for (auto it = r.typed.begin(); it != r.typed.end(); ++it)
            if (auto* box = reg.findChild<QLineEdit*>(it.key()))
                box->setText(it.value().toString());
        click(reg.buttons().grava);
        if (reg.query().isEditing()) {
            faults << QLatin1String(r.form) + QStringLiteral(": the row ") + suffix + QStringLiteral(" was refused: ") +
                          yes.told().join(u'|');
            click(reg.buttons().cancela);
            return {};
        }
        return reg.query().value(reg.core().spec().keyFields.value(0));
    }

    // The window on the row of `key` by the user's road: its search, or the
    // list it shows.
    bool bringTo(RegisterForm& reg, const Register& r, const QVariant& key)
    {
        const QString field = reg.core().spec().keyFields.value(0);
        SayingYes yes;
        SearchChoosing choosing(field, key);
        Installed installed(&yes, &choosing);
        if (r.choice)
            click(reg.findChild<QAbstractButton*>(QLatin1String(r.choice)));
        shell::PesqfunModo = QStringLiteral("1");
        if (r.list) {
            for (auto b = r.typed.begin(); b != r.typed.end(); ++b)
                if (auto* box = reg.findChild<QLineEdit*>(b.key()))
                    box->setText(b.value().toString());
            r.list(reg);
            reg.query().locate(field, key);
        } else if (reg.buttons().pesquisa) {
            click(reg.buttons().pesquisa);
        } else {
            reg.core().ensureOpen();
            reg.query().locate(field, key);
        }
        QCoreApplication::processEvents();
        return reg.query().isActive() && reg.query().value(field).toString() == key.toString();
    }

    // After a refused "Grava": told, the edit of the row open, every box as
    // typed, nothing stored.
    void expectKeptAsTyped(RegisterForm& reg, const QString& where, const SayingYes& yes, bool adding,
                           const QVariant& key, const QMap<QString, QVariant>& typed,
                           const QMap<QString, QVariantMap>& stored, int count)
    {
        const QString table = reg.core().spec().table;
        const QString field = reg.core().spec().keyFields.value(0);
        kit::db::DataSet& q = reg.query();
        if (yes.told().isEmpty())
            faults << where + QStringLiteral(": refused without a word");
        if (!q.isEditing()) {
            faults << where + QStringLiteral(": the edit closed after the refusal ") + yes.told().join(u'|');
        } else if (adding != (q.state() == kit::db::DataSet::State::Insert) ||
                   (!adding && q.oldValue(field).toString() != key.toString())) {
            faults << where + QStringLiteral(": after the refusal the edit is not the row typed");
        }
        if (const QString d = differences(shownBoxes(reg), typed); !d.isEmpty())
            faults << where + QStringLiteral(": after the refusal ") + d;
        for (auto s = stored.begin(); s != stored.end(); ++s)
            if (rowOf(table, field, s.key()) != s.value())
                faults << where + QStringLiteral(": the refused save changed the row ") + s.key();
        if (rows(table) != count)
            faults << where + QStringLiteral(": the refused save added a row");
    }

    QStringList faults;
};

// Texts a register requires by its own rule, on a column that may be empty
// or on no column: the walk finds them by the refusal, and these must be
// among those found.
const struct {
    const char* box;
    const char* why;
} kRequiredByRule[] = {
    {"TF_Funcionarios.DBEdit4", "an employee's name goes into the orders of the seller: none is refused"},
    {"TF_Cpinst.Edit1", "the order whose installation complements are typed"},
    {"TF_Clientes.DBEdit13", "a client's address"},
    {"TF_Fornecedores.DBEdit4", "a supplier's CNPJ"},
};

// Two rows of every register saved through it, the second altered with each
// of its text boxes erased in turn.
TEST_F(RegisterRefusedSaveWalkTest, AnAlterationRefusedKeepsTheEditAndTheNextGravaWritesTheRowAltered)
{
    apptest::EveryWindow walk(db());
    int walked = 0, refusals = 0;
    QStringList required;
    for (const Register& r : kRegisters) {
        const QString name = QLatin1String(r.form);
        openRegister(walk, r, [&](const QString&, QDialog& form) {
            auto* found = dynamic_cast<RegisterForm*>(&form);
            if (!found) {
                faults << name + QStringLiteral(": no register window");
                return;
            }
            RegisterForm& reg = *found;
            const QString table = reg.core().spec().table;
            const QString keyField = reg.core().spec().keyFields.value(0);
            const QVariant first = include(reg, r, QStringLiteral("1"));
            const QVariant second = include(reg, r, QStringLiteral("2"));
            if (first.isNull() || second.isNull())
                return;
            kit::db::DataSet& q = reg.query();
            // the text boxes the alteration opens
            QStringList names;
            {
                if (!bringTo(reg, r, second)) {
                    faults << name + QStringLiteral(": the search did not stand on the row saved");
                    return;
                }
                SayingYes yes;
                Installed installed(&yes, nullptr);
                click(reg.buttons().alterar);
                if (!q.isEditing()) {
                    faults << name + QStringLiteral(": \"Alterar\" opened no edit ") + yes.told().join(u'|');
                    return;
                }
                for (QLineEdit* e : textBoxes(reg))
                    names << e->objectName();
                // and the boxes of no column a save asks for (the order
                // whose installation complements are typed)
                for (auto b = r.typed.begin(); b != r.typed.end(); ++b)
                    if (auto* box = reg.findChild<QLineEdit*>(b.key()); box && box->isEnabled())
                        names << b.key();
                click(reg.buttons().cancela);
            }
            ++walked;
            for (const QString& erasedName : names) {
                const QString where = name + u'.' + erasedName;
                if (!bringTo(reg, r, second)) {
                    faults << where + QStringLiteral(": the search did not stand on the row saved");
                    return;
                }
                SayingYes yes;
                Installed installed(&yes, nullptr);
                click(reg.buttons().alterar);
                auto* erased = reg.findChild<QLineEdit*>(erasedName);
                if (!q.isEditing() || !erased)
                    continue;
                const QString erasedField = reg.link().fieldOf(erased);
                const QString kept = erased->text();
                if (kept.trimmed().isEmpty()) {
                    click(reg.buttons().cancela);
                    continue;  // nothing to erase
                }
                // a box changed: the first other text of the row a save asks
                // for, or else the first other text box
                QLineEdit* changed = nullptr;
                for (QLineEdit* e : textBoxes(reg))
                    if (e != erased && (!changed || (r.required.contains(reg.link().fieldOf(e)) &&
                                                     !r.required.contains(reg.link().fieldOf(changed)))))
                        changed = e;
                QString changedText;
                if (changed) {
                    const int width = q.columnInfo(reg.link().fieldOf(changed))->charLength;
                    changedText = QStringLiteral("ALTERADO%1").arg(erasedName).left(width);
                    changed->setText(changedText);
                }
                erased->setText(QString());
                QCoreApplication::processEvents();
                const QMap<QString, QVariant> typed = shownBoxes(reg);
                const QMap<QString, QVariantMap> stored{{first.toString(), rowOf(table, keyField, first)},
                                                        {second.toString(), rowOf(table, keyField, second)}};
                const int count = rows(table);
                click(reg.buttons().grava);
                if (!q.isEditing() && rowOf(table, keyField, second) != stored.value(second.toString())) {
                    // saved: a text the row may go without
                    const kit::db::ColumnInfo* info = q.columnInfo(erasedField);
                    if (info && !info->nullable)
                        faults << where + QStringLiteral(": a required text erased was saved");
                    continue;
                }
                ++refusals;
                required << where;
                expectKeptAsTyped(reg, where, yes, false, second, typed, stored, count);
                if (!q.isEditing()) {
                    continue;
                }
                // typed back: the row altered is written as typed
                erased->setText(kept);
                QCoreApplication::processEvents();
                yes.shown.clear();
                click(reg.buttons().grava);
                if (q.isEditing()) {
                    faults << where + QStringLiteral(": typed back, \"Grava\" was refused: ") + yes.told().join(u'|');
                    click(reg.buttons().cancela);
                    continue;
                }
                const QVariantMap now = rowOf(table, keyField, second);
                if (changed && now.value(reg.link().fieldOf(changed)).toString() != changedText)
                    faults << where + QStringLiteral(": the row altered holds \"") +
                                  now.value(reg.link().fieldOf(changed)).toString() + QStringLiteral("\" for \"") +
                                  changedText + u'"';
                if (!erasedField.isEmpty() && now.value(erasedField).toString() != kept)
                    faults << where + QStringLiteral(": the text typed back is stored as \"") +
                                  now.value(erasedField).toString() + QStringLiteral("\" for \"") + kept + u'"';
                if (rowOf(table, keyField, first) != stored.value(first.toString()))
                    faults << where + QStringLiteral(": the save of the row altered changed the other row");
                if (rows(table) != count)
                    faults << where + QStringLiteral(": the save of the row altered added a row");
            }
        });
    }
    std::cout << "Registers altered: " << walked << ", " << refusals
              << " refusals of a text erased: " << required.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_EQ(walked, int(std::size(kRegisters)));
    for (const auto& k : kRequiredByRule)
        EXPECT_TRUE(required.contains(QLatin1String(k.box))) << k.box << ": " << k.why;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A save refused inside its own transaction, after the row was posted.
struct AfterThePost {
    const char* form;
    const char* what;
    bool adding;  // "Incluir" (else "Alterar" of the second row)
    // the column changed and what is typed into its box
    const char* column;
    const char* typed;
    // what names the register's row elsewhere (an order of the architect)
    const char* seed;
    // another seat: what it does while "Confirma a gravação?" is open, and
    // how it puts it right
    std::function<void(kit::db::Transaction& seat, const QString& typed)> cause;
    std::function<void(kit::db::Transaction& seat, const QString& typed)> gone;
    const char* refusal;  // a part of what the refusal says
    // what the texts of the register's two rows end in (two registers
    // walked over one table keep their rows apart)
    const char* suffixes = "12";
    int causeRows = 0;  // rows the other seat adds to the register's table
};

// The cascade's rows another seat holds: the save waits a moment, not ten.
void holdOrder(kit::db::Transaction& seat, const QString&)
{
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO set OBS = 'EM USO' where CODIGO in (9500, 9501)"));
}

void letOrderGo(kit::db::Transaction& seat, const QString&)
{
    seat.rollback();
}

void sameNameSaved(kit::db::Transaction& seat, const QString& typed)
{
    kit::db::execute(seat, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (9500, :d)"),
                     {{QStringLiteral("d"), typed}});
    seat.commit();
}

void sameNameGone(kit::db::Transaction& seat, const QString&)
{
    kit::db::execute(seat, QStringLiteral("delete from TABDESH where CODIGO = 9500"));
    seat.commit();
}

const AfterThePost kAfterThePost[] = {
    {"TF_Arquiteto", "the rename of an architect whose order another seat holds", false, "DESCRICAO", "ARQUITETA NOVA",
     "insert into MOVIMENTO (CODIGO, ARQUITETO) values (9500, 'WALK2')", holdOrder, letOrderGo,
     "Houve erro na gravação!"},
    {"TF_Funcionarios", "the rename of a seller whose order another seat holds", false, "NOME", "VENDEDOR NOVO",
     "insert into MOVIMENTO (CODIGO, VENDEDOR, REP_COM) values (9501, 'WALK2', 'WALK2')", holdOrder, letOrderGo,
     "Houve erro na gravação!"},
    {"TF_Fpgto", "a name another seat saved while the save was asked", false, "DESCRI", "BOLETO", nullptr,
     sameNameSaved, sameNameGone, "Já existe uma Forma de Pagamento", "12", 1},
    {"TF_Fpgto", "a new form of a name another seat saved while the save was asked", true, "DESCRI", "PIX", nullptr,
     sameNameSaved, sameNameGone, "Já existe uma Forma de Pagamento", "34", 1},
    {"TF_Conta", "an account's code changed while another seat posted on it", false, "CONTA", "73", nullptr,
     [](kit::db::Transaction& seat, const QString&) {
         kit::db::execute(seat, QStringLiteral("insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, CREDI, DTLAN, PLCON, "
                                               "HIST, HIST1) values (9500, 'WALKF', '72', 10, 0, '2026-01-06', "
                                               "'5010', 'WALK', 'WALK')"));
         seat.commit();
     },
     [](kit::db::Transaction& seat, const QString&) {
         kit::db::execute(seat, QStringLiteral("delete from CAIXA where CODIGO = 9500"));
         seat.commit();
     },
     "Houve erro na gravação!"},
};

// Another seat acts while the save is asked.
class RegisterRefusedSaveWalkTwoSeats : public RegisterRefusedSaveWalkTest {};

TEST_F(RegisterRefusedSaveWalkTwoSeats, ARefusalInsideTheSaveAfterThePostKeepsTheEditAsTyped)
{
    db().setLockTimeout(1);
    apptest::EveryWindow walk(db());
    auto other = openAnother();
    int walked = 0;
    for (const AfterThePost& c : kAfterThePost) {
        const QString where = QLatin1String(c.form) + QStringLiteral(", ") + QLatin1String(c.what);
        const Register* r = entryOf(QLatin1String(c.form));
        ASSERT_NE(r, nullptr) << c.form;
        openRegister(walk, *r, [&](const QString&, QDialog& form) {
            auto& reg = dynamic_cast<RegisterForm&>(form);
            const QString table = reg.core().spec().table;
            const QString keyField = reg.core().spec().keyFields.value(0);
            const QVariant first = include(reg, *r, QString(QLatin1Char(c.suffixes[0])));
            const QVariant second = include(reg, *r, QString(QLatin1Char(c.suffixes[1])));
            if (first.isNull() || second.isNull())
                return;
            if (c.seed)
                exec(QLatin1String(c.seed));
            kit::db::DataSet& q = reg.query();
            SayingYes yes;
            Installed installed(&yes, nullptr);
            if (c.adding) {
                click(reg.buttons().inclui);
                for (auto it = r->required.begin(); it != r->required.end(); ++it)
                    q.setValue(it.key(), it.value());
            } else {
                if (!bringTo(reg, *r, second)) {
                    faults << where + QStringLiteral(": the search did not stand on the row saved");
                    return;
                }
                click(reg.buttons().alterar);
            }
            QLineEdit* box = nullptr;
            for (QLineEdit* e : reg.findChildren<QLineEdit*>())
                if (reg.link().fieldOf(e) == QLatin1String(c.column))
                    box = e;
            if (!q.isEditing() || !box) {
                faults << where + QStringLiteral(": no edit of ") + QLatin1String(c.column);
                return;
            }
            ++walked;
            box->setText(QLatin1String(c.typed));
            QCoreApplication::processEvents();
            const QMap<QString, QVariant> typed = shownBoxes(reg);
            const QMap<QString, QVariantMap> stored{{first.toString(), rowOf(table, keyField, first)},
                                                    {second.toString(), rowOf(table, keyField, second)}};
            const int count = rows(table);
            auto seat = std::make_unique<kit::db::Transaction>(*other);
            yes.atSave = [&] { c.cause(*seat, QString::fromUtf8(c.typed)); };
            click(reg.buttons().grava);
            if (!yes.told().join(u'|').contains(QString::fromUtf8(c.refusal)))
                faults << where + QStringLiteral(": not refused as the cause says: ") + yes.told().join(u'|');
            expectKeptAsTyped(reg, where, yes, c.adding, second, typed, stored, count + c.causeRows);
            // the cause gone, the next "Grava" writes the row typed
            c.gone(*seat, QString::fromUtf8(c.typed));
            if (!q.isEditing())
                return;
            yes.shown.clear();
            click(reg.buttons().grava);
            if (q.isEditing()) {
                faults << where + QStringLiteral(": the cause gone, \"Grava\" was refused: ") + yes.told().join(u'|');
                click(reg.buttons().cancela);
                return;
            }
            // the row typed (its key typed too, where the key is a box)
            const QVariant saved = q.value(keyField);
            if (!c.adding && keyField != QLatin1String(c.column) && saved.toString() != second.toString())
                faults << where + QStringLiteral(": the save wrote another row than the one altered");
            if (rowOf(table, keyField, saved).value(QLatin1String(c.column)).toString() != QLatin1String(c.typed))
                faults << where + QStringLiteral(": the row saved holds \"") +
                              rowOf(table, keyField, saved).value(QLatin1String(c.column)).toString() +
                              QStringLiteral("\"");
            if (rowOf(table, keyField, first) != stored.value(first.toString()))
                faults << where + QStringLiteral(": the save changed the other row");
            if (rows(table) != count + (c.adding ? 1 : 0))
                faults << where + QStringLiteral(": the save wrote ") + QString::number(rows(table) - count) +
                              QStringLiteral(" rows");
        });
    }
    EXPECT_EQ(walked, int(std::size(kAfterThePost)));
    EXPECT_TRUE(walk.notOpened().isEmpty()) << walk.notOpened().join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace refusedsavewalk
