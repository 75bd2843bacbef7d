// Every register window starts a new row blank and shows every row made
// current whole. For each window of the register pattern:
//
// - opened afresh: "Incluir", only the required boxes typed, "Gravar";
// - opened again: a row whose every column differs from a new row's (ticks
//   on, memos and lists filled) found through the window's own search,
//   "Incluir", the same boxes typed, "Gravar": the new row's columns equal
//   those of the first, except the columns the register names as taken from
//   the window's current choice (`RegisterCore::columnsFromChoice`);
// - "Excluir" of that row, then "Incluir" and "Cancelar": every box of the
//   window shows the row now current as a move onto it shows it.
//
// The work sites register opens over the client the client register stands
// on, and is walked over the same client each time.
//
// The newer lists type a row in a record dialog made afresh for each row:
// the dialog of "Novo" after another row's dialog was typed into and left
// shows what the dialog of a first "Novo" shows.
//
// A register window missing from the walk's tables fails it.
#include "EveryWindow.h"
#include "RegisterWalkTable.h"
#include "support/AnsweringYes.h"
#include "support/DbFixture.h"

#include "finance/receipts/U_Pesqrec.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "operations/installation/U_Cpinst.h"
#include "operations/measurement/U_Medicao.h"
#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Clientes.h"
#include "registers/pattern/BoxesAsOpened.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/SearchDialog.h"
#include "registers/products/U_Pesqpro.h"
#include "sales/consult/ConsultContext.h"
#include "shell/CallerCodes.h"
#include "shell/U_Abertura.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <functional>
#include <iostream>
#include <optional>

namespace {

using registers::RegisterForm;

// The key of the row searched in every register's table.
constexpr int kSearchedKey = 9000;

const QVariantMap kNone;

using registerwalk::entryOf;
using registerwalk::kRegisters;
using registerwalk::Register;

// The lists whose rows are typed in a record dialog of their own, made for
// each row ("Novo" / "Alterar").
const struct {
    const char* form;
    const char* table;
    const char* key;
    QVariantMap stored;  // the row listed, whose dialog is typed into
} kRecordLists[] = {
    {"frmBanco", "BANCO", "BANCODIGO", {{"BANCODIGO", "900"}}},
    {"frmCentroCusto", "CENTROCUSTO", "CCUCODIGO", {{"CCUCODIGO", kSearchedKey + 1}, {"CCUNIVEL", 1}}},
    {"frmCentroCustoConta", "CENTROCUSTO", "CCUCODIGO", {{"CCUNIVEL", 0}}},
    {"frmCliente", "CLIENTES", "CLI_NUMERO", {}},
    {"frmFornecedor", "FORNECEDORES", "CODIGO", {}},
};

// Windows with "Novo" and "Alterar" that keep no register: each with why.
const struct {
    const char* form;
    const char* why;
} kNotRegisters[] = {
    {"TF_Boletim", "an occurrence report of an installation"},
    {"TF_ContasP", "a payable is a title with its instalments"},
    {"TF_Entrada", "a stock entry is a document with its items"},
    {"TF_Lanchec", "the cheques of one order, typed in the grid"},
    {"TF_Lanrea", "advances are postings"},
    {"TF_Lanrec", "receivables are postings"},
    {"TF_Transfere", "a transfer between accounts is a posting"},
    {"TF_Vendas", "a sales document"},
    {"TF_Vendas_and", "a sales document"},
    {"TF_Vendas_mod", "a sales document"},
    {"TF_Vendas_rm", "a service order"},
    {"TF_Vendas_rmd", "a service order"},
    {"frmCompra", "a purchase is a document with its items"},
    {"frmPagar", "a payable is a title with its instalments and settlements"},
};

// The agenda with a daily limit lists the bookings of the day typed.
void listToday(QDialog& form)
{
    auto& agenda = static_cast<operations::measurement::AgendaForm&>(form);
    agenda.MaskEdit4->setDate(QDate::currentDate());
    agenda.MaskEdit4Exit();
    QCoreApplication::processEvents();
}

// Windows that type a row of their table in boxes of their own.
const struct {
    const char* form;
    const char* table;
    const char* key;
    // Boxes (by the start of their name) a new row keeps on purpose from the
    // row shown before: a new user starts with the rights last shown.
    const char* kept = nullptr;
    // The columns the window lists the stored row by (the agenda's day, the
    // order consulted).
    QVariantMap stored = {};
    // The button that shows the stored row: "Alterar", or the window's
    // search where it has no "Alterar".
    const char* shows = "Alterar";
    // The window lists the rows of the order the consultation stands on.
    bool consulted = false;
    // How the window lists the stored row, where opening it does not.
    void (*list)(QDialog&) = nullptr;
    // The boxes hold a row only while it is typed: a save or a cancel
    // empties them and the list alone shows the rows.
    bool typingOnly = false;
} kOwnBoxes[] = {
    {"TF_Cadcheq", "CHEQUES", "CODIGO"},
    {"TF_Dolar", "DOLAR", "CODIGO", nullptr, {}, "Alterar", false, nullptr, true},
    {"TF_Euro", "EURO", "CODIGO", nullptr, {}, "Alterar", false, nullptr, true},
    {"TF_Usuario", "USUARIOS", "CODIGO", "CheckBox"},
    // the measurement agendas open on today's bookings
    {"TF_Medicao",
     "ORDMED",
     "CODIGO",
     nullptr,
     {{"DTMARC", QDateTime(QDate::currentDate(), QTime(0, 0))}},
     "Alterar",
     false,
     listToday},
    {"TF_Medicao_01", "ORDMED", "CODIGO", nullptr, {{"DTMARC", QDateTime(QDate::currentDate(), QTime(0, 0))}}},
    {"TF_Medicaor_01",
     "ORDMEDR",
     "CODIGO",
     nullptr,
     {{"DTMARC", QDateTime(QDate::currentDate(), QTime(0, 0))}},
     "Alterar",
     false,
     listToday},
    {"TF_Pendencias", "PENDENCIAS", "CODIGO", nullptr, {{"PEDIDO", kSearchedKey}}, "Alterar", true},
    {"TF_Recibos", "RECIBO", "NUMERO", nullptr, {}, "Pesquisar", false, nullptr, true},
};

bool isOwnBoxes(const QString& form)
{
    for (const auto& w : kOwnBoxes)
        if (form == QLatin1String(w.form))
            return true;
    return false;
}

bool isRecordList(const QString& form)
{
    for (const auto& list : kRecordLists)
        if (form == QLatin1String(list.form))
            return true;
    return false;
}

bool isNoRegister(const QString& form)
{
    for (const auto& w : kNotRegisters)
        if (form == QLatin1String(w.form))
            return true;
    return false;
}

using SayingYes = testsupport::AnsweringYes;

// Every question answered "Não".
class SayingNo : public testsupport::AnsweringYes {
public:
    bool confirm(const QString& t, const QString& = {}) override
    {
        shown << t;
        return false;
    }
    kit::ui::Answer choice(const QString& t, const QString& = {}) override
    {
        shown << t;
        return kit::ui::Answer::No;
    }
};

// The window's search given a text nothing matches, then closed.
class SearchingNothing : public kit::ui::ModalHandler {
public:
    int exec(QDialog& form) override
    {
        form.show();
        QCoreApplication::processEvents();
        if (auto* s = qobject_cast<registers::SearchDialog*>(&form); s && s->searchBox())
            s->searchBox()->setText(QStringLiteral("ZZQXNADAQXZZ"));
        form.close();
        return QDialog::Rejected;
    }
};

// The window's search closes on the searched row; any other form opened is
// refused.
class SearchChoosing : public kit::ui::ModalHandler {
public:
    explicit SearchChoosing(QString searchedBy = QStringLiteral("CODIGO"), QVariant chosen = kSearchedKey)
        : key(std::move(searchedBy)), value(std::move(chosen))
    {}
    int exec(QDialog& form) override
    {
        form.show();
        QCoreApplication::processEvents();
        if (auto* s = qobject_cast<registers::SearchDialog*>(&form)) {
            // the row is listed under one of the dialog's options
            bool found = s->list().isActive() && s->list().locate(key, value);
            for (int i = 0; !found && s->option(i); ++i) {
                s->option(i)->click();
                QCoreApplication::processEvents();
                found = s->list().isActive() && s->list().locate(key, value);
            }
        } else if (auto* p = qobject_cast<registers::TF_Pesqpro*>(&form)) {
            p->search().list().locate(QStringLiteral("CODIGO"), value);
        } else if (auto* r = qobject_cast<finance::receipts::TF_Pesqrec*>(&form)) {
            r->Qy_Recibo().locate(QStringLiteral("NUMERO"), value);
        }
        form.close();
        return QDialog::Rejected;
    }
    QString key;
    QVariant value;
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

// Every box of the window a user reads, by name, but (unless `bound`) the
// boxes bound to columns ("DB..."), which the data link shows (and the
// list-style registers blank on purpose after a delete: their grid shows the
// rows).
QMap<QString, QVariant> boxesOf(QDialog& form, bool bound = false)
{
    QMap<QString, QVariant> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || (!bound && w->objectName().startsWith(QLatin1String("DB"))) ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            out.insert(w->objectName(), registers::BoxesAsOpened::valueOf(w));
    }
    return out;
}

// The boxes of a register window that no column is bound to, by name: what
// the window shows of a row outside its bound fields (a tick, a radio pair, a
// list, a memo read from a column by hand).
QMap<QString, QVariant> unboundOf(RegisterForm& reg)
{
    QMap<QString, QVariant> out;
    for (QWidget* w : reg.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || reg.link().binds(w) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            out.insert(w->objectName(), registers::BoxesAsOpened::valueOf(w));
    }
    return out;
}

// A record dialog shown: `act` works it, then it is left as its close box
// leaves it.
class RecordDialog : public kit::ui::ModalHandler {
public:
    int exec(QDialog& form) override
    {
        form.show();
        QCoreApplication::processEvents();
        if (act)
            act(form);
        act = nullptr;
        form.reject();
        QCoreApplication::processEvents();
        return QDialog::Rejected;
    }
    std::function<void(QDialog&)> act;
};

// Every box of a record dialog given a value no new row starts with.
void typeIntoEveryBox(QDialog& form)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isEnabled() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
            e->setText(QStringLiteral("WALKCARRIED"));
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly())
            p->setPlainText(QStringLiteral("WALKCARRIED"));
        else if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly())
            t->setPlainText(QStringLiteral("WALKCARRIED"));
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(!c->isChecked());
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() > 1)
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        else if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->isChecked())
            r->setChecked(true);
    }
}

class RegisterBlankWalkTest : public testsupport::DbTest {
protected:
    // A value of a column's type no new row starts with.
    static QVariant fullValue(int type, int subType, int length)
    {
        switch (type) {
        case 7:
        case 8:
        case 16: return subType == 0 ? QVariant(7) : QVariant(7.25);
        case 10:
        case 27: return 7.25;
        case 12: return QDate(2020, 2, 3);
        case 35: return QDateTime(QDate(2020, 2, 3), QTime(0, 0));
        case 14:
        case 37: return length == 1 ? QStringLiteral("X") : QStringLiteral("WALKFULL").left(length);
        case 261: return subType == 1 ? QVariant(QStringLiteral("WALK NOTES")) : QVariant();
        default: return {};
        }
    }

    // The searched row of `table`: every column filled, then `over`.
    void insertFull(const QString& table, const QStringList& keys, const QVariantMap& over)
    {
        kit::db::Transaction tr(db());
        kit::db::Query meta(
            tr, QStringLiteral("select trim(rf.RDB$FIELD_NAME) as NAME, f.RDB$FIELD_TYPE as T, "
                               "coalesce(f.RDB$FIELD_SUB_TYPE, 0) as ST, coalesce(f.RDB$CHARACTER_LENGTH, 0) "
                               "as L, f.RDB$COMPUTED_BLR as C from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                               "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = :t"));
        meta.bind(QStringLiteral("t"), table);
        QVariantMap row;
        for (meta.open(); !meta.eof(); meta.next()) {
            if (!meta.field(QStringLiteral("C")).isNull())
                continue;
            const QString name = meta.field(QStringLiteral("NAME")).asString();
            const int type = meta.field(QStringLiteral("T")).asInt();
            QVariant v = keys.contains(name)
                             ? (type == 14 || type == 37 ? QVariant(QString::number(kSearchedKey)) : kSearchedKey)
                             : fullValue(type, meta.field(QStringLiteral("ST")).asInt(),
                                         meta.field(QStringLiteral("L")).asInt());
            if (v.isValid())
                row.insert(name, v);
        }
        meta.close();
        for (auto it = over.begin(); it != over.end(); ++it)
            row.insert(it.key(), it.value());
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        kit::db::execute(
            tr, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')),
            bound);
        tr.commit();
    }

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

    static QAbstractButton* button(QDialog& form, const char* name)
    {
        return form.findChild<QAbstractButton*>(QLatin1String(name));
    }

    static void click(QAbstractButton* b)
    {
        if (b && b->isEnabled())
            b->click();
        QCoreApplication::processEvents();
    }

    // The window's choice, "Incluir", the required boxes, "Gravar": the key
    // of the row saved (null, with a fault, when it was not).
    // Texts typed carry `suffix`, so a register refusing a repeated
    // description or code takes the second row too.
    QVariant include(RegisterForm& reg, const Register& r, const QString& when, const QString& suffix = {})
    {
        SayingYes yes;
        SearchChoosing none;
        Installed installed(&yes, &none);
        if (r.choice)
            click(button(reg, r.choice));
        click(reg.buttons().inclui);
        if (!reg.query().isEditing()) {
            faults << QLatin1String(r.form) + QStringLiteral(": \"Incluir\" began no row ") + when + u' ' +
                          yes.shown.join(u'|');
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
            faults << QLatin1String(r.form) + QStringLiteral(": the save was refused ") + when + u' ' +
                          yes.shown.join(u'|');
            click(reg.buttons().cancela);
            return {};
        }
        return reg.query().value(reg.core().spec().keyFields.value(0));
    }

    QStringList faults;
};

TEST_F(RegisterBlankWalkTest, EveryRegisterStartsANewRowBlankAndShowsEveryRowMadeCurrent)
{
    apptest::EveryWindow walk(db());
    struct Fresh {
        QString table, key;
        QVariant saved;
    };
    QMap<QString, Fresh> fresh;
    QSet<QString> unboundChecked;   // the registers brought to two rows by the user's road
    QStringList unboundNotChecked;  // and those the walk could not bring there
    // The work sites open over the client register standing on the first
    // client it lists, the same client each time.
    QVariant siteClient;
    const auto openRegister = [&](const QString& name, const apptest::EveryWindow::Check& check) {
        const Register* r = entryOf(name);
        if (!r || !r->overClient) {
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
                if (siteClient.isNull())
                    siteClient = clients.query().value(QStringLiteral("CLI_NUMERO"));
                else
                    clients.query().locate(QStringLiteral("CLI_NUMERO"), siteClient);
                registers::TF_Cadobra sites(clients.query(), &walk.mainWindow(), ctx);
                kit::ui::execModal(sites);
            },
            check);
    };
    const apptest::EveryWindow::Check first = [&](const QString& name, QDialog& form) {
        auto* reg = dynamic_cast<RegisterForm*>(&form);
        if (!reg) {
            const QString formName = kit::ui::formName(form);
            if (form.findChild<QAbstractButton*>(QStringLiteral("btnAdicionar")) &&
                form.findChild<QAbstractButton*>(QStringLiteral("btnEditar")) && !isRecordList(formName) &&
                !isNoRegister(formName))
                faults << formName + QStringLiteral(": a list with a record dialog missing from the walk");
            // a window that includes and saves rows of its own
            bool adds = false, saves = false;
            for (auto* b : form.findChildren<QAbstractButton*>()) {
                const QString t = b->text().remove(u'&').trimmed();
                adds = adds || t == QLatin1String("Incluir") || t == QLatin1String("Novo");
                saves = saves || t == QLatin1String("Gravar") || t == QLatin1String("Grava");
            }
            if (adds && saves && !isRecordList(formName) && !isNoRegister(formName) && !isOwnBoxes(formName))
                faults << formName + QStringLiteral(": a window that includes and saves, missing from the walk");
            return;
        }
        const Register* r = entryOf(kit::ui::formName(form));
        if (!r) {
            faults << kit::ui::formName(form) + QStringLiteral(": a register window missing from the walk");
            return;
        }
        const auto& spec = reg->core().spec();
        fresh.insert(name, {spec.table, spec.keyFields.value(0), include(*reg, *r, QStringLiteral("afresh"))});
    };
    walk.visit(first);
    for (const Register& r : kRegisters)
        if (r.overClient)
            openRegister(QLatin1String(r.form), first);
    for (auto it = fresh.begin(); it != fresh.end(); ++it) {
        QVariantMap searched = entryOf(it.key())->searched;
        if (entryOf(it.key())->overClient)
            searched.insert(QStringLiteral("CODCLI"), siteClient);
        insertFull(it->table, {it->key}, searched);
    }

    for (auto it = fresh.begin(); it != fresh.end(); ++it) {
        if (it->saved.isNull())
            continue;
        const Register& r = *entryOf(it.key());
        openRegister(it.key(), [&](const QString& name, QDialog& form) {
            auto& reg = dynamic_cast<RegisterForm&>(form);
            {
                SayingYes yes;
                SearchChoosing choosing(it->key);
                Installed installed(&yes, &choosing);
                if (r.choice)
                    click(button(reg, r.choice));
                // the employee search positions the register
                shell::PesqfunModo = QStringLiteral("1");
                for (auto b = r.typed.begin(); b != r.typed.end(); ++b)
                    if (auto* box = reg.findChild<QLineEdit*>(b.key()))
                        box->setText(b.value().toString());
                if (r.list) {
                    r.list(reg);
                    reg.query().locate(it->key, kSearchedKey);
                } else if (reg.buttons().pesquisa) {
                    click(reg.buttons().pesquisa);
                } else {
                    // a register without a search: a click on its row
                    reg.core().ensureOpen();
                    reg.query().locate(it->key, kSearchedKey);
                }
            }
            if (!reg.query().isActive() || reg.query().value(it->key).toString() != QString::number(kSearchedKey)) {
                faults << name + QStringLiteral(": the search did not stand on the searched row");
                return;
            }
            // What the window shows of a row outside its bound fields
            // follows every row made current (`declareUnbound`): the boxes
            // that differ between the searched row and the row saved afresh,
            // each found by the window's own search, show the searched row
            // again when the list is moved back onto it by code.
            // The user's own road to a row of the list: the window's search,
            // or a click on the row in the grid that lists the register.
            kit::ui::DbGrid* grid = nullptr;
            for (auto* g : reg.findChildren<kit::ui::DbGrid*>())
                if (g->isVisibleTo(&reg) && g->dataSetModel() && g->dataSetModel()->dataSet() == &reg.query())
                    grid = g;
            const bool searching = reg.buttons().pesquisa && !r.list;
            const auto bringTo = [&](const QVariant& key) {
                if (searching) {
                    SayingYes yes;
                    SearchChoosing choosing(it->key, key);
                    Installed installed(&yes, &choosing);
                    click(reg.buttons().pesquisa);
                } else if (grid && reg.query().isActive()) {
                    for (int row = 0; row < grid->model()->rowCount(); ++row)
                        if (reg.query().fieldAt(grid->dataSetModel()->dataRow(row), it->key).asString() ==
                            key.toString()) {
                            const QPointF at = grid->visualRect(grid->model()->index(row, 0)).center();
                            for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                                QMouseEvent e(t, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                                              t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                              Qt::NoModifier);
                                QApplication::sendEvent(grid->viewport(), &e);
                            }
                            break;
                        }
                }
                QCoreApplication::processEvents();
                return reg.query().isActive() && reg.query().value(it->key).toString() == key.toString();
            };
            if ((searching || grid) && bringTo(kSearchedKey)) {
                const QMap<QString, QVariant> onSearched = unboundOf(reg);
                auto& q = reg.query();
                // "Alterar" opens the row as the move onto it showed it: a
                // box that shows another value once the edit begins did not
                // show the row (a mark read only by "Alterar").
                const auto alter = [&](const QString& which) {
                    const QMap<QString, QVariant> shown = unboundOf(reg);
                    {
                        SayingYes yes;
                        SearchChoosing none;
                        Installed installed(&yes, &none);
                        click(reg.buttons().alterar);
                    }
                    if (!q.isEditing())
                        return false;
                    const QMap<QString, QVariant> editing = unboundOf(reg);
                    for (auto b = shown.begin(); b != shown.end(); ++b)
                        if (editing.value(b.key()) != b.value())
                            faults << name + QStringLiteral(": \"Alterar\" on the ") + which +
                                          QStringLiteral(" row: ") + b.key() + QStringLiteral(" shows ") +
                                          editing.value(b.key()).toString() + QStringLiteral(" where the row showed ") +
                                          b.value().toString() + QStringLiteral(" (declareUnbound)");
                    return true;
                };
                if (bringTo(it->saved)) {
                    unboundChecked << name;
                    const QMap<QString, QVariant> onSaved = unboundOf(reg);
                    QStringList differing;
                    for (auto b = onSearched.begin(); b != onSearched.end(); ++b)
                        if (onSaved.value(b.key()) != b.value())
                            differing << b.key();
                    // What the boxes must show now: the row current as the
                    // user's road onto it showed it. With no row current the
                    // boxes shown are handed back: they must not depend on a
                    // value given in an edit given up.
                    const auto follows = [&](const QString& road) -> std::optional<QMap<QString, QVariant>> {
                        const QMap<QString, QVariant> now = unboundOf(reg);
                        if (!q.isActive() || q.isEmpty())
                            return now;
                        const QString key = q.value(it->key).toString();
                        const QMap<QString, QVariant>* truth = key == QString::number(kSearchedKey) ? &onSearched
                                                               : key == it->saved.toString()        ? &onSaved
                                                                                                    : nullptr;
                        for (const QString& b : std::as_const(differing))
                            if (truth && now.value(b) != truth->value(b))
                                faults << name + QStringLiteral(": after ") + road + u' ' + b +
                                              QStringLiteral(
                                                  " shows a row's value outside the bound fields and does "
                                                  "not follow the row (declareUnbound): ") +
                                              now.value(b).toString() + QStringLiteral(" for ") +
                                              truth->value(b).toString();
                        return std::nullopt;
                    };
                    // back onto the searched row by the user's own road
                    if (bringTo(kSearchedKey))
                        follows(QStringLiteral("a move back onto the searched row"));
                    alter(QStringLiteral("searched"));
                    {
                        SayingYes yes;
                        SearchChoosing none;
                        Installed installed(&yes, &none);
                        if (q.isEditing())
                            click(reg.buttons().cancela);
                    }
                    // "Alterar" on one row, its unbound boxes given the other
                    // row's values, "Cancelar" answered "Não" (the edit and
                    // what was given stay), then "Sim"
                    const auto giveUp = [&](const QVariant& row, const QMap<QString, QVariant>& given,
                                            const QString& which) -> std::optional<QMap<QString, QVariant>> {
                        if (!bringTo(row) || !alter(which))
                            return std::nullopt;
                        for (const QString& b : std::as_const(differing))
                            if (auto* w = reg.findChild<QWidget*>(b))
                                registers::BoxesAsOpened::setValue(w, given.value(b));
                        {
                            SayingNo no;
                            SearchChoosing none;
                            Installed installed(&no, &none);
                            click(reg.buttons().cancela);
                        }
                        if (q.isEditing()) {
                            const QMap<QString, QVariant> kept = unboundOf(reg);
                            for (const QString& b : std::as_const(differing))
                                if (kept.value(b) != given.value(b))
                                    faults << name + QStringLiteral(": \"Cancelar\" answered \"Não\" lost ") + b;
                            SayingYes yes;
                            SearchChoosing none;
                            Installed installed(&yes, &none);
                            click(reg.buttons().cancela);
                        }
                        QCoreApplication::processEvents();
                        if (q.isEditing())
                            return std::nullopt;
                        return follows(QStringLiteral("\"Alterar\" on the ") + which +
                                       QStringLiteral(" row, a value given, \"Cancelar\""));
                    };
                    const auto noRowAfterSaved = giveUp(it->saved, onSearched, QStringLiteral("saved"));
                    const auto noRowAfterSearched = giveUp(kSearchedKey, onSaved, QStringLiteral("searched"));
                    if (noRowAfterSaved && noRowAfterSearched)
                        for (const QString& b : std::as_const(differing))
                            if (noRowAfterSaved->value(b) != noRowAfterSearched->value(b))
                                faults << name + QStringLiteral(": with no row after \"Alterar\", \"Cancelar\" ") + b +
                                              QStringLiteral(" keeps the value given in the edit given up: ") +
                                              noRowAfterSaved->value(b).toString() + QStringLiteral(" / ") +
                                              noRowAfterSearched->value(b).toString() +
                                              QStringLiteral(" (declareUnbound)");
                    // a search closed with nothing found
                    if (searching && bringTo(it->saved)) {
                        {
                            SayingYes yes;
                            SearchingNothing nothing;
                            Installed installed(&yes, &nothing);
                            click(reg.buttons().pesquisa);
                        }
                        QCoreApplication::processEvents();
                        // with no row left, what the window shows with none
                        const auto none = follows(QStringLiteral("a search closed with nothing found"));
                        const auto blank = noRowAfterSaved ? noRowAfterSaved : noRowAfterSearched;
                        if (none && blank)
                            for (const QString& b : std::as_const(differing))
                                if (none->value(b) != blank->value(b))
                                    faults << name + QStringLiteral(": after a search of nothing ") + b +
                                                  QStringLiteral(" keeps a row's value with no row: ") +
                                                  none->value(b).toString() + QStringLiteral(" (declareUnbound)");
                    }
                }
                reg.query().locate(it->key, kSearchedKey);
                QCoreApplication::processEvents();
            }
            if (!unboundChecked.contains(name))
                unboundNotChecked << name;
            const QStringList fromChoice =
                reg.core().columnsFromChoice ? reg.core().columnsFromChoice() : QStringList{};
            const QVariant saved = include(reg, r, QStringLiteral("after the search"), QStringLiteral("2"));
            if (saved.isNull())
                return;
            const QVariantMap stored = rowOf(it->table, it->key, it->saved);
            const QVariantMap second = rowOf(it->table, it->key, saved);
            for (auto c = stored.begin(); c != stored.end(); ++c) {
                if (c.key() == it->key || r.required.contains(c.key()) || fromChoice.contains(c.key()) ||
                    r.numbered.contains(c.key()))
                    continue;
                if (second.value(c.key()) != c.value())
                    faults << name + QStringLiteral(": ") + c.key() + QStringLiteral(" carried over: ") +
                                  second.value(c.key()).toString() + QStringLiteral(" for ") + c.value().toString();
            }
            // The new row deleted, then a new one cancelled: each time the
            // boxes show the row now current as a move onto it shows it.
            auto& q = reg.query();
            const auto showsCurrent = [&](QAbstractButton* pressed, QAbstractButton* then, const QString& what) {
                {
                    SayingYes yes;
                    SearchChoosing none;
                    Installed installed(&yes, &none);
                    if (r.choice)
                        click(button(reg, r.choice));
                    click(pressed);
                    if (then)
                        click(then);
                }
                const QMap<QString, QVariant> shown = boxesOf(form);
                const QMap<QString, QVariant> unboundShown = unboundOf(reg);
                if (!q.isActive() || q.isEmpty() || q.isEditing())
                    return;
                const QVariant current = q.value(it->key);
                q.first();
                q.last();
                q.locate(it->key, current);
                QCoreApplication::processEvents();
                const QMap<QString, QVariant> moved = boxesOf(form);
                for (auto b = moved.begin(); b != moved.end(); ++b)
                    if (shown.value(b.key()) != b.value())
                        faults << name + QStringLiteral(": after ") + what + u' ' + b.key() +
                                      QStringLiteral(" did not show the row now current");
                // and as the user's own road onto that row shows it (a move
                // by code emits the row change a hook of the window follows;
                // a delete or a cancel may not)
                if ((searching || grid) && bringTo(current)) {
                    const QMap<QString, QVariant> byRoad = unboundOf(reg);
                    for (auto b = byRoad.begin(); b != byRoad.end(); ++b)
                        if (unboundShown.value(b.key()) != b.value())
                            faults << name + QStringLiteral(": after ") + what + u' ' + b.key() +
                                          QStringLiteral(" shows ") + unboundShown.value(b.key()).toString() +
                                          QStringLiteral(" where the user's road onto the row now current shows ") +
                                          b.value().toString() + QStringLiteral(" (declareUnbound)");
                }
            };
            showsCurrent(reg.buttons().excluir, nullptr, QStringLiteral("\"Excluir\""));
            showsCurrent(reg.buttons().inclui, reg.buttons().cancela, QStringLiteral("\"Incluir\", \"Cancelar\""));
        });
    }
    // The registers only a command of another window opens are in the walk
    // too.
    walk.visitDialogsOfCommands([&](const QString&, QDialog& form) {
        const QString formName = kit::ui::formName(form);
        if (dynamic_cast<RegisterForm*>(&form) && !entryOf(formName))
            faults << formName + QStringLiteral(": a register window missing from the walk");
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const Register& r : kRegisters)
        EXPECT_TRUE(fresh.contains(QLatin1String(r.form))) << "not found among the windows: " << r.form;
    std::cout << "Registers whose unbound boxes were followed between two rows: " << unboundChecked.size() << " of "
              << fresh.size() << std::endl;
    EXPECT_TRUE(unboundNotChecked.isEmpty()) << "registers the walk could not bring to two rows by the user's road: "
                                             << unboundNotChecked.join(QStringLiteral(", ")).toStdString();
}

TEST_F(RegisterBlankWalkTest, EveryRecordDialogOfANewRowIsFresh)
{
    apptest::EveryWindow walk(db());
    for (const auto& list : kRecordLists)
        insertFull(QLatin1String(list.table), {QLatin1String(list.key)}, list.stored);
    for (const auto& list : kRecordLists) {
        const QString name = QLatin1String(list.form);
        const auto click = [&](QDialog& form, const char* button, const std::function<void(QDialog&)>& act) {
            SayingYes yes;
            RecordDialog dialog;
            dialog.act = act;
            Installed installed(&yes, &dialog);
            auto* b = form.findChild<QAbstractButton*>(QLatin1String(button));
            if (b && b->isEnabled())
                b->click();
            QCoreApplication::processEvents();
            if (dialog.act)
                faults << name + u' ' + QLatin1String(button) + QStringLiteral(" opened no record dialog ") +
                              yes.shown.join(u'|');
        };
        QMap<QString, QVariant> afresh;
        walk.open(name, [&](const QString&, QDialog& form) {
            click(form, "btnAdicionar", [&](QDialog& d) { afresh = boxesOf(d, true); });
        });
        walk.open(name, [&](const QString&, QDialog& form) {
            click(form, "btnEditar", [&](QDialog& d) {
                if (boxesOf(d, true) == afresh)
                    faults << name + QStringLiteral(": the dialog of \"Alterar\" showed no row");
                typeIntoEveryBox(d);
            });
            click(form, "btnAdicionar", [&](QDialog& d) {
                const QMap<QString, QVariant> shown = boxesOf(d, true);
                for (auto b = afresh.begin(); b != afresh.end(); ++b)
                    if (shown.value(b.key()) != b.value())
                        faults << name + QStringLiteral(": ") + b.key() + QStringLiteral(" carried over: ") +
                                      shown.value(b.key()).toString() + QStringLiteral(" for ") + b.value().toString();
            });
        });
        if (afresh.isEmpty())
            faults << name + QStringLiteral(": no box read in the dialog of \"Novo\"");
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The button of the window whose caption is one of `captions`: the one a
// user can click, where a hidden panel has a button of the same caption.
QAbstractButton* captioned(QDialog& form, const QStringList& captions)
{
    QAbstractButton* found = nullptr;
    for (auto* b : form.findChildren<QAbstractButton*>())
        if (captions.contains(b->text().remove(u'&').trimmed()) && (!found || b->isVisible()))
            found = b;
    return found;
}

TEST_F(RegisterBlankWalkTest, EveryWindowTypingARowInItsOwnBoxesStartsItBlank)
{
    apptest::EveryWindow walk(db());
    // the two agendas of bookings share one table and its row
    QStringList tables;
    for (const auto& w : kOwnBoxes)
        if (!tables.contains(QLatin1String(w.table))) {
            tables << QLatin1String(w.table);
            insertFull(QLatin1String(w.table), {QLatin1String(w.key)}, w.stored);
        }
    {
        // the day's booking leaves room for another under the agendas' limit
        kit::db::Transaction tr(db());
        kit::db::execute(tr, QStringLiteral("update PARAM set LIM_MED = 20, LIM_MEDR = 20"));
        tr.commit();
    }
    for (const auto& w : kOwnBoxes) {
        const QString name = QLatin1String(w.form);
        // the order consulted, whose rows the window lists
        std::optional<sales::consult::Consultation> consulted;
        if (w.consulted) {
            consulted.emplace();
            consulted->row = sales::consult::ConsultRow{kSearchedKey, "2", "WALK", "1", {}, {}, QDate(2026, 1, 5)};
        }
        sales::consult::setCurrentConsultation(consulted);
        const auto click = [&](QDialog& form, const QStringList& captions) {
            SayingYes yes;
            SearchChoosing none;
            Installed installed(&yes, &none);
            QAbstractButton* b = captioned(form, captions);
            if (!b || !b->isEnabled())
                faults << name + QStringLiteral(": no button ") + captions.join(u'/');
            else
                b->click();
            QCoreApplication::processEvents();
        };
        const QStringList incluir{QStringLiteral("Incluir"), QStringLiteral("Novo")};
        const QStringList cancelar{QStringLiteral("Cancelar"), QStringLiteral("Cancela")};
        const QStringList shows{QLatin1String(w.shows)};
        QMap<QString, QVariant> afresh;
        const auto expectShowing = [&](const QString& when, const QMap<QString, QVariant>& shown,
                                       const QMap<QString, QVariant>& row) {
            for (auto b = row.begin(); b != row.end(); ++b)
                if (shown.value(b.key()) != b.value())
                    faults << when + QStringLiteral(": ") + b.key() + QStringLiteral(" shows ") +
                                  shown.value(b.key()).toString() + QStringLiteral(" for ") + b.value().toString();
        };
        walk.open(name, [&](const QString&, QDialog& form) {
            if (w.list)
                w.list(form);
            click(form, incluir);
            afresh = boxesOf(form, true);
            click(form, cancelar);
        });
        walk.open(name, [&](const QString&, QDialog& form) {
            if (w.list)
                w.list(form);
            // the row stored last is current, or the search finds it
            click(form, shows);
            if (boxesOf(form, true) == afresh)
                faults << name + QStringLiteral(": \"") + shows.join(u'/') + QStringLiteral("\" showed no row");
            if (QAbstractButton* c = captioned(form, cancelar); c && c->isEnabled())
                click(form, cancelar);
            click(form, incluir);
            const QMap<QString, QVariant> shown = boxesOf(form, true);
            for (auto b = afresh.begin(); b != afresh.end(); ++b)
                if (shown.value(b.key()) != b.value() && !(w.kept && b.key().startsWith(QLatin1String(w.kept))))
                    faults << name + QStringLiteral(": ") + b.key() + QStringLiteral(" carried over: ") +
                                  shown.value(b.key()).toString() + QStringLiteral(" for ") + b.value().toString();
            click(form, cancelar);
            if (w.typingOnly)
                return;
            // the cancelled row gone, the boxes show the row now current as
            // showing it afresh does
            const QMap<QString, QVariant> afterCancel = boxesOf(form, true);
            click(form, shows);
            expectShowing(name + QStringLiteral(" after \"Cancelar\""), afterCancel, boxesOf(form, true));
            if (QAbstractButton* c = captioned(form, cancelar); c && c->isEnabled())
                click(form, cancelar);
            // a row deleted, the boxes show the row now current
            if (QAbstractButton* e = captioned(form, {QStringLiteral("Excluir")}); e && e->isEnabled()) {
                const QMap<QString, QVariant> beforeDelete = boxesOf(form, true);
                click(form, {QStringLiteral("Excluir")});
                const QMap<QString, QVariant> afterDelete = boxesOf(form, true);
                if (QAbstractButton* s = captioned(form, shows); s && s->isEnabled()) {
                    click(form, shows);
                    expectShowing(name + QStringLiteral(" after \"Excluir\""), afterDelete, boxesOf(form, true));
                    if (QAbstractButton* c = captioned(form, cancelar); c && c->isEnabled())
                        click(form, cancelar);
                } else {
                    // the list emptied: no box keeps what the deleted row
                    // held and a new row would not
                    for (auto b = beforeDelete.begin(); b != beforeDelete.end(); ++b)
                        if (b.value() != afresh.value(b.key()) && afterDelete.value(b.key()) == b.value())
                            faults << name + QStringLiteral(" after \"Excluir\" emptied the list: ") + b.key() +
                                          QStringLiteral(" keeps ") + b.value().toString();
                }
            }
        });
        sales::consult::setCurrentConsultation(std::nullopt);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
