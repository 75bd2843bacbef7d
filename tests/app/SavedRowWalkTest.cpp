// After a save every window shows what is stored, and what it lets be given
// before "Alterar" is saved. Over every register and document window (every
// window with an alteration and its save), with a stored row of its own
// shown the window's own way (its search, its list, its load):
//
// - "Alterar", "Gravar" with nothing typed: no stored column changes but
//   those the window's save sets on purpose (listed, each with why), and
//   every box shows what it showed before;
// - every box the window leaves live while the row is only shown (enabled
//   and typable with no edit open), but those that are no column of the row
//   (listed, each with why), given a new value as a user gives it, then
//   "Alterar", "Gravar": the window opened afresh on the same row shows
//   every value given, and every box of the window (and the current line of
//   each list) shows what the window showed after its save;
// - after each save, the data set the window's bound boxes show holds the
//   row as stored, column by column.
//
// The record lists alter a row in a dialog of its own: the dialog's "Salvar"
// with nothing typed changes nothing, and the dialog of the next "Editar"
// shows what the first showed. The windows whose boxes hold a row only
// while it is typed compare their list's row.
//
// A window with an alteration and its save missing from the walk's tables
// fails it; so does a window the walk could not bring onto its row.
// SAVED_WALK_TRACE=1 prints each window walked and what it gave.
#include "EveryWindow.h"
#include "support/DbFixture.h"

#include "finance/cheques/U_Cadchec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "operations/installation/U_Cpinst.h"
#include "operations/measurement/U_Medicao.h"
#include "operations/production/perorder/U_Pendencias.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Clientes.h"
#include "registers/pattern/BoxesAsOpened.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/SearchDialog.h"
#include "registers/products/U_Pesqpro.h"
#include "sales/consult/ConsultContext.h"
#include "sales/form/U_Vendas.h"
#include "sales/load/VendasLoad.h"
#include "sales/modules/U_Vendas_mod.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "shell/U_Abertura.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QValidator>
#include <functional>
#include <iostream>
#include <optional>

namespace {

using registers::RegisterForm;

// The key of the row each register's table gets for the walk.
constexpr int kKey = 9100;

// ---- what a window is, for the walk ------------------------------------------

enum class Alteration {
    Boxes,   // "Alterar" opens the window's own boxes; its save writes them
    Dialog,  // "Editar" opens a dialog of the row; its "Salvar" writes it
};

struct Window {
    const char* form;
    // Brings the window onto the walk's row (nothing: it shows a row as it
    // opens).
    std::function<void(QDialog&)> show = nullptr;
    Alteration alteration = Alteration::Boxes;
    // The boxes hold a row only while it is typed: the list's row shows it.
    bool typingOnly = false;
    // Opens the window as its opener does (nothing: as the menu does).
    std::function<void(QWidget* owner)> opener = nullptr;
};

// Boxes live while a row is only shown that are no column of the row.
struct NotTheRow {
    const char* form;
    const char* box;
    const char* why;
};
const NotTheRow kNotTheRow[] = {
    {"TF_Medicao", "MaskEdit4", "the day whose bookings are listed"},
    {"TF_Medicao", "CheckBox1", "\"Somente Pedido\": what the work-address picker lists"},
    {"TF_Medicaor_01", "MaskEdit4", "the day whose bookings are listed"},
    {"TF_Medicaor_01", "CheckBox1", "\"Somente Pedido\": what the work-address picker lists"},
    {"TF_Medicao_01", "CheckBox1", "\"Somente Pedido\": what the work-address picker lists"},
    {"TF_Servico", "RealEdit1", "the loss its own \"OK\" writes at once into the group shown, no \"Alterar\""},
    {"TF_Cpinst", "Edit1", "\"PEDIDO:\", the order whose complements are listed"},
    {"TF_PlconD", "Edit1", "the search by name or code"},
    {"TF_PlconD", "CheckBox1", "the list's order (by code or by name)"},
    {"TF_PlconD", "RadioButton1", "which accounts the list shows"},
    {"TF_PlconD", "RadioButton2", "which accounts the list shows"},
    {"TF_PlconD", "RadioButton3", "which accounts the list shows"},
    {"TF_PlconDG", "Edit1", "the search by name or code"},
    {"TF_PlconDG", "CheckBox1", "the list's order (by code or by name)"},
    {"TF_Produto", "RadioButton1", "the kind of item the catalogue lists, which a new row takes"},
    {"TF_Produto", "RadioButton2", "the kind of item the catalogue lists, which a new row takes"},
    {"TF_Produto", "RadioButton3", "the kind of item the catalogue lists, which a new row takes"},
    {"TF_Produto", "RadioButton4", "the kind of item the catalogue lists, which a new row takes"},
};

// Boxes that hold the row only while it is typed (the list shows it), as the
// shop's screen has them.
const NotTheRow kOnlyWhileTyped[] = {
    {"TF_Fpgto", "RadioButton1", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton2", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton3", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton4", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton5", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton6", "the marks are not loaded from the row shown: the grid shows them"},
};

// Stored columns a save with nothing typed changes on purpose.
struct SavedOnPurpose {
    const char* form;
    const char* column;  // "TABLE.COLUMN", or "TABLE.*" for rows added or removed
    const char* box;     // the box that shows it, or nullptr
    const char* why;
};
const SavedOnPurpose kSavedOnPurpose[] = {
    {"TF_Produto", "PRODUTOS.DTALT", "DBEditDTALT", "the day of the product's last alteration"},
};

// Windows with an alteration caption and a save that keep no row of their
// own to alter, with why.
struct NoAlteration {
    const char* form;
    const char* why;
};
const NoAlteration kNoAlteration[] = {
    {"frmDashboard", "\"Novo\" and \"Alterar\" do nothing here: no row is ever typed"},
    {"frmReceber", "\"Novo\" and \"Alterar\" are never enabled: no receivable is typed here"},
};

bool notTheRow(const QString& form, const QString& box)
{
    for (const NotTheRow& n : kNotTheRow)
        if (form == QLatin1String(n.form) && box == QLatin1String(n.box))
            return true;
    return false;
}

// A box that holds the row only while it is typed, or shows a column its
// save sets on purpose.
bool shownOtherwise(const QString& form, const QString& box)
{
    for (const NotTheRow& n : kOnlyWhileTyped)
        if (form == QLatin1String(n.form) && box == QLatin1String(n.box))
            return true;
    for (const SavedOnPurpose& s : kSavedOnPurpose)
        if (form == QLatin1String(s.form) && s.box && box == QLatin1String(s.box))
            return true;
    return false;
}

bool savedOnPurpose(const QString& form, const QString& table, const QString& column)
{
    for (const SavedOnPurpose& s : kSavedOnPurpose) {
        if (form != QLatin1String(s.form))
            continue;
        const QString c = QLatin1String(s.column);
        if (c == table + u'.' + column || c == table + QStringLiteral(".*"))
            return true;
    }
    return false;
}

// ---- prompts and dialogs while the walk works a window ----------------------------

// Answers "Sim" to every question and records what was shown.
class SayingYes : public kit::ui::Prompts {
public:
    void information(const QString& t, const QString& = {}) override { shown << t; }
    void timedInformation(const QString& t, int, const QString& = {}) override { shown << t; }
    void warning(const QString& t) override { shown << t; }
    void error(const QString& t, const QString& = {}) override { shown << t; }
    bool confirm(const QString& t, const QString& = {}) override
    {
        shown << t;
        return true;
    }
    kit::ui::Answer choice(const QString& t, const QString& = {}) override
    {
        shown << t;
        return kit::ui::Answer::Yes;
    }
    bool inputQuery(const QString&, const QString& prompt, QString&) override
    {
        shown << prompt;
        return false;
    }
    QStringList shown;
};

// A form a window opens: its search closes on the walk's row, a dialog of
// the row runs `act`, any other is refused (and named).
class Opened : public kit::ui::ModalHandler {
public:
    int exec(QDialog& form) override
    {
        form.show();
        QCoreApplication::processEvents();
        if (auto* s = qobject_cast<registers::SearchDialog*>(&form)) {
            bool found = s->list().isActive() && s->list().locate(key, kKey);
            for (int i = 0; !found && s->option(i); ++i) {
                s->option(i)->click();
                QCoreApplication::processEvents();
                found = s->list().isActive() && s->list().locate(key, kKey);
            }
        } else if (auto* p = qobject_cast<registers::TF_Pesqpro*>(&form)) {
            p->search().list().locate(QStringLiteral("CODIGO"), kKey);
        } else if (act) {
            auto run = std::exchange(act, nullptr);
            run(form);
            ran = true;
        } else {
            refused << kit::ui::formName(form);
        }
        QPointer<QDialog> alive(&form);
        if (alive && form.isVisible())
            form.reject();
        QCoreApplication::processEvents();
        return QDialog::Rejected;
    }
    QString key = QStringLiteral("CODIGO");
    std::function<void(QDialog&)> act;
    bool ran = false;
    QStringList refused;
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

// ---- what a window shows ------------------------------------------------------

bool isBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

bool isCheckable(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() && (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w));
}

// The current line of a list as it shows.
QString currentLine(const QAbstractItemView* list)
{
    const QModelIndex at = list->currentIndex();
    if (!list->model() || !at.isValid())
        return {};
    QStringList cells;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        cells << list->model()->index(at.row(), c).data().toString();
    return cells.join(u'|');
}

// Every named box of the window shown to the user, and the current line of
// each list shown ("list:" + its name).
QMap<QString, QVariant> shownOn(QWidget& form)
{
    QMap<QString, QVariant> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(&form) || qobject_cast<QComboBox*>(w->parentWidget()) ||
            w->window() != &form)
            continue;
        if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
            if (!list->window()->inherits("QComboBoxPrivateContainer"))
                out.insert(QStringLiteral("list:") + w->objectName(), currentLine(list));
            continue;
        }
        if (!isBox(w) || (qobject_cast<QAbstractButton*>(w) && !isCheckable(w)))
            continue;
        out.insert(w->objectName(), registers::BoxesAsOpened::valueOf(w));
    }
    return out;
}

// The boxes a user can change while the window only shows a row.
QList<QWidget*> liveBoxes(QWidget& form)
{
    QList<QWidget*> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisible() || !w->isEnabled() || w->window() != &form ||
            qobject_cast<QComboBox*>(w->parentWidget()) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
            out << w;
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly())
            out << w;
        else if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly())
            out << w;
        else if (isCheckable(w) || qobject_cast<QComboBox*>(w))
            out << w;
    }
    return out;
}

void press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

void typeInto(QWidget* w, const QString& text)
{
    w->setFocus();
    press(w, Qt::Key_A, {}, Qt::ControlModifier);
    press(w, Qt::Key_Delete);
    for (const QChar c : text)
        press(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), QString(c));
}

// A text the box takes that differs from what it holds.
QString textFor(const QLineEdit* e)
{
    if (qobject_cast<const kit::ui::DateEdit*>(e)) {
        const QDate d = static_cast<const kit::ui::DateEdit*>(e)->date();
        return (d.isValid() && d == QDate(2026, 2, 14) ? QDate(2026, 2, 15) : QDate(2026, 2, 14))
            .toString(QStringLiteral("ddMMyyyy"));
    }
    for (const QString& t : {QStringLiteral("WALKGIVEN"), QStringLiteral("1520"), QStringLiteral("1521")}) {
        if (t == e->text())
            continue;
        if (const QValidator* v = e->validator()) {
            QString probe = t;
            int at = 0;
            if (v->validate(probe, at) != QValidator::Acceptable)
                continue;
        }
        return t;
    }
    return QStringLiteral("7");
}

// Gives the box a new value as a user gives it (typed, clicked, chosen).
void give(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        typeInto(e, textFor(e));
        // leaving it, as the user goes on to "Alterar"
        e->clearFocus();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setFocus();
        p->selectAll();
        p->insertPlainText(QStringLiteral("WALK GIVEN"));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setFocus();
        t->selectAll();
        t->insertPlainText(QStringLiteral("WALK GIVEN"));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->count() > 1) {
            c->setFocus();
            press(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
        } else if (c->isEditable()) {
            typeInto(c->lineEdit(), QStringLiteral("WALKGIVEN"));
        }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (!qobject_cast<QRadioButton*>(w) || !b->isChecked())
            b->click();
    }
    QCoreApplication::processEvents();
}

// ---- what is stored -------------------------------------------------------------

// Every stored row of the shop's tables (the scratch tables, the logs and the
// session rows left out): table -> the rows, each as "COLUMN=value" lines.
using Stored = QMap<QString, QStringList>;

bool isLogOrScratch(const QString& table)
{
    return table.startsWith(QLatin1String("X_")) || table == QLatin1String("ARQLOG") ||
           table == QLatin1String("HISTORICO") || table == QLatin1String("CONTUSU") ||
           table == QLatin1String("AGENDA_I");
}

Stored storedRows(kit::db::Database& db)
{
    Stored out;
    kit::db::Transaction tr(db);
    QStringList tables;
    {
        kit::db::Query q(tr, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where "
                                            "coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"));
        for (q.open(); !q.eof(); q.next())
            tables << q.field(0).asString();
    }
    for (const QString& t : tables) {
        if (isLogOrScratch(t))
            continue;
        kit::db::Query q(tr, QStringLiteral("select * from ") + t);
        QStringList rows;
        for (q.open(); !q.eof(); q.next()) {
            QStringList cols;
            for (int i = 0; i < q.fieldCount(); ++i)
                cols << q.fieldName(i) + u'=' + q.field(i).asString();
            rows << cols.join(u'\x1f');
        }
        rows.sort();
        out.insert(t, rows);
    }
    return out;
}

QMap<QString, QString> columnsOf(const QString& row)
{
    QMap<QString, QString> out;
    for (const QString& c : row.split(u'\x1f')) {
        const qsizetype eq = c.indexOf(u'=');
        out.insert(c.left(eq), c.mid(eq + 1));
    }
    return out;
}

// What changed from `before` to `after`, but what `form` saves on purpose.
QStringList changes(const QString& form, const Stored& before, const Stored& after)
{
    QStringList out;
    for (auto t = after.begin(); t != after.end(); ++t) {
        const QStringList was = before.value(t.key());
        if (was == t.value())
            continue;
        QStringList gone, added;
        for (const QString& r : was)
            if (!t.value().contains(r))
                gone << r;
        for (const QString& r : t.value())
            if (!was.contains(r))
                added << r;
        // a row changed: the same first column (its key) on both sides
        while (!gone.isEmpty() && !added.isEmpty()) {
            const QMap<QString, QString> a = columnsOf(gone.takeFirst());
            qsizetype match = -1;
            for (qsizetype i = 0; i < added.size() && match < 0; ++i)
                if (columnsOf(added[i]).first() == a.first())
                    match = i;
            if (match < 0) {
                if (!savedOnPurpose(form, t.key(), QStringLiteral("*")))
                    out << t.key() + QStringLiteral(": a row gone (") + a.firstKey() + u'=' + a.first() + u')';
                continue;
            }
            const QMap<QString, QString> b = columnsOf(added.takeAt(match));
            for (auto c = a.begin(); c != a.end(); ++c)
                if (b.value(c.key()) != c.value() && !savedOnPurpose(form, t.key(), c.key()))
                    out << t.key() + u'.' + c.key() + QStringLiteral(": ") + c.value() + QStringLiteral(" -> ") +
                               b.value(c.key());
        }
        if (savedOnPurpose(form, t.key(), QStringLiteral("*")))
            continue;
        for (const QString& r : gone)
            out << t.key() + QStringLiteral(": a row gone (") + r.section(u'\x1f', 0, 0) + u')';
        for (const QString& r : added)
            out << t.key() + QStringLiteral(": a row added (") + r.section(u'\x1f', 0, 0) + u')';
    }
    return out;
}

// The stored row of a data set's current row, column by column, as the set
// holds values (texts trimmed of the blanks a CHAR column pads with).
QStringList notAsStored(kit::db::Database& db, const kit::db::DataSet& ds)
{
    QStringList out;
    if (!ds.isActive() || ds.isEmpty() || ds.isEditing() || ds.keyFieldNames().isEmpty())
        return out;
    const kit::db::ColumnInfo* key = ds.columnInfo(ds.keyFieldNames().first());
    if (!key || key->relation.isEmpty())
        return out;
    QStringList where;
    QVariantMap p;
    for (const QString& k : ds.keyFieldNames()) {
        const kit::db::ColumnInfo* ci = ds.columnInfo(k);
        if (!ci || ci->relation != key->relation)
            return out;
        where << ci->column + QStringLiteral(" = :") + ci->column;
        p.insert(ci->column, ds.value(k));
    }
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("select * from ") + key->relation + QStringLiteral(" where ") +
                             where.join(QStringLiteral(" and ")));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    if (q.eof())
        return {ds.keyFieldNames().first() + QStringLiteral(": the row shown is not stored")};
    for (const QString& name : ds.fieldNames()) {
        const kit::db::ColumnInfo* ci = ds.columnInfo(name);
        if (!ci || ci->relation != key->relation || ci->sqlType == 520 /* blob */)
            continue;
        const QVariant held = ds.value(name);
        const QVariant stored = q.field(ci->column).value();
        bool same = held.isNull() == stored.isNull();
        if (same && !held.isNull()) {
            bool ok1 = false, ok2 = false;
            const double a = held.toDouble(&ok1), b = stored.toDouble(&ok2);
            if (ok1 && ok2 && held.typeId() != QMetaType::QString)
                same = qAbs(a - b) < 1e-9;
            else if (held.typeId() == QMetaType::QDateTime || stored.typeId() == QMetaType::QDateTime ||
                     held.typeId() == QMetaType::QDate)
                same = held.toDateTime() == stored.toDateTime();
            else
                same = held.toString().trimmed() == stored.toString().trimmed();
        }
        if (!same)
            out << key->relation + u'.' + ci->column + QStringLiteral(" holds ") + held.toString() +
                       QStringLiteral(", stored ") + stored.toString();
    }
    return out;
}

// ---- buttons --------------------------------------------------------------------

QString plain(const QAbstractButton* b)
{
    return b->text().remove(u'&').trimmed();
}

const QStringList kAlters = {QStringLiteral("Alterar"), QStringLiteral("Editar")};
const QStringList kSaves = {QStringLiteral("Gravar"), QStringLiteral("Grava"), QStringLiteral("Salvar")};

// The window's button of one of `captions` a user can press: visible, and
// enabled when `enabled`.
QAbstractButton* button(QWidget& form, const QStringList& captions, bool enabled = true)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (b->window() == &form && captions.contains(plain(b)) && b->isVisibleTo(&form) &&
            (!enabled || b->isEnabled()) && (!found || (b->isEnabled() && !found->isEnabled())))
            found = b;
    return found;
}

void click(QAbstractButton* b)
{
    if (b && b->isEnabled())
        b->click();
    QCoreApplication::processEvents();
}

// Whether an edit of the window is open (its hold, or its save still on).
bool editing(QWidget& form)
{
    for (const kit::ui::EditHold* h : kit::ui::EditHold::alive())
        if (h->active() && h->window() && (h->window() == &form || form.isAncestorOf(h->window())))
            return true;
    return false;
}

// ---- the windows ------------------------------------------------------------------

struct Register {
    const char* form;
    QVariantMap columns;  // the walk's row: valid values a save asks for
    // How the window lists the row where its search does not.
    void (*list)(QDialog&) = nullptr;
    QVariantMap typed = {};        // boxes no column is bound to, typed before the list
    bool overClient = false;       // opens over the client register's current client
    const char* choice = nullptr;  // the button chosen before the search (the catalogue's kind)
};

const Register kRegisters[] = {
    {"TF_Grupos", {{"DESCRICAO", "WALK"}}},
    {"TF_Ambientes", {{"DESCRICAO", "WALK"}}},
    {"TF_Marcas", {{"DESCRICAO", "WALK"}}},
    {"TF_Localidades", {{"DESCRICAO", "WALK"}}},
    {"TF_Transporte", {{"NOME", "WALK"}}},
    {"TF_Majora", {}},
    {"TF_Pedreiro", {{"NOME", "WALK"}}},
    {"TF_Contatos", {{"NOME", "WALK"}}},
    {"TF_Servico", {{"DESCRICAO", "WALK"}, {"UM", "M2"}, {"INDICE", 1}}},
    {"TF_Tmodulo", {{"DESCRICAO", "WALK"}}},
    {"TF_Funcionarios",
     {{"NOME", "WALK"},
      {"DTADM", QDate(2026, 1, 5)},
      {"SETOR", "2"},
      {"TIPO", "1"},
      {"TBES", "S"},
      {"EST_CIVIL", "CASADO"},
      {"GR_ESC", "CURSO SUPERIOR"}}},
    {"TF_Arquiteto", {{"DESCRICAO", "WALK"}}},
    {"TF_Tabrt", {}},
    {"TF_Clientes",
     {{"CLI_TIPO", 1},
      {"CLI_NOME", "WALK"},
      {"CLI_CPF", "529.982.247-25"},
      {"CLI_ENDERECO", "RUA A"},
      {"CLI_END_COB", "RUA A"},
      {"CLI_CEP", "88000-000"},
      {"CLI_CEP_COB", "88000-000"},
      {"CLI_TELEFONE", "4833330000"},
      {"T_ESP", "X"}}},
    {"TF_Fornecedores", {{"RAZAO", "WALK"}, {"TIPO", "2"}, {"CGC", "11.444.777/0001-61"}}},
    {"TF_Cheques", {{"DATA", QDate(2026, 1, 5)}, {"DTVEN", QDate(2026, 2, 5)}, {"VALOR", 10.0}, {"CLIENTE", 0}}},
    {"TF_Comprodu", {{"NOME", "WALK"}}},
    {"TF_Conta", {{"CONTA", "7"}, {"DESCRI", "WALK"}}},
    {"TF_Cpinst",
     {{"DESCRI", "WALK"}, {"PEDIDO", 15}},
     [](QDialog& f) { static_cast<operations::installation::TF_Cpinst&>(f).Edit1Exit(); },
     {{"Edit1", "15"}}},
    {"TF_Fpgto", {{"DESCRI", "WALK"}, {"PLCON", "X"}, {"PLCONC", "X"}, {"PLCONH", "X"}}},
    {"TF_Patrimonio", {{"DESCRICAO", "WALK"}}},
    {"TF_PlconD", {{"DESCRI", "WALK"}}},
    {"TF_PlconDG", {{"DESCRICAO", "WALK"}}},
    {"TF_PlconR", {{"DESCRI", "WALK"}}},
    {"TF_Terceiros", {{"NOME", "WALK"}}},
    {"TF_Produto",
     {{"DESCRICAO", "WALK"}, {"UN", "M2"}, {"LINHA", "1"}, {"ORIGEM", "2"}, {"APLICACAO", "X"}},
     nullptr,
     {},
     false,
     "RadioButton1"},
    {"TF_Cadobra", {{"OBRA", "WALK"}}, nullptr, {}, true},
};

const Register* registerOf(const QString& form)
{
    for (const Register& r : kRegisters)
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

// A register window on the walk's row: its search, or its list.
void showRegister(QDialog& form)
{
    auto& reg = dynamic_cast<RegisterForm&>(form);
    const Register* r = registerOf(kit::ui::formName(form));
    const QString key = reg.core().spec().keyFields.value(0);
    SayingYes yes;
    Opened opened;
    opened.key = key;
    Installed installed(&yes, &opened);
    shell::PesqfunModo = QStringLiteral("1");
    if (r && r->choice)
        click(reg.findChild<QAbstractButton*>(QLatin1String(r->choice)));
    if (r)
        for (auto b = r->typed.begin(); b != r->typed.end(); ++b)
            if (auto* box = reg.findChild<QLineEdit*>(b.key()))
                box->setText(b.value().toString());
    if (r && r->list) {
        r->list(reg);
        reg.query().locate(key, kKey);
    } else if (reg.buttons().pesquisa) {
        click(reg.buttons().pesquisa);
    } else {
        reg.core().ensureOpen();
        reg.query().locate(key, kKey);
    }
    QCoreApplication::processEvents();
}

// The agenda with a limit lists the bookings of the day typed.
void listToday(QDialog& form)
{
    auto& agenda = static_cast<operations::measurement::AgendaForm&>(form);
    agenda.MaskEdit4->setDate(QDate::currentDate());
    agenda.MaskEdit4Exit();
    agenda.bookings().locate(QStringLiteral("CODIGO"), kKey);
    agenda.EvDBGrid3D1CellClick();
    QCoreApplication::processEvents();
}

// The agenda without a limit stands on the booking clicked.
void clickBooking(QDialog& form)
{
    auto& agenda = static_cast<operations::measurement::AgendaForm&>(form);
    agenda.bookings().locate(QStringLiteral("CODIGO"), kKey);
    agenda.EvDBGrid3D1CellClick();
    QCoreApplication::processEvents();
}

const std::vector<Window>& windows()
{
    static const std::vector<Window> w = {
        {"TF_Medicao", listToday},
        {"TF_Medicao_01", clickBooking},
        {"TF_Medicaor_01", listToday},
    };
    return w;
}

const Window* windowOf(const QString& form)
{
    for (const Window& w : windows())
        if (form == QLatin1String(w.form))
            return &w;
    return nullptr;
}

// ---- the walk -----------------------------------------------------------------------

class SavedRowWalkTest : public testsupport::DbTest {
protected:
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

    // A row of `table` keyed `key` with every column filled, then `over`.
    void insertFull(const QString& table, const QString& keyColumn, const QVariant& key, const QVariantMap& over)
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
            QVariant v = name == keyColumn ? (type == 14 || type == 37 ? QVariant(key.toString()) : key)
                                           : fullValue(type, meta.field(QStringLiteral("ST")).asInt(),
                                                       meta.field(QStringLiteral("L")).asInt());
            if (v.isValid())
                row.insert(name, v);
        }
        meta.close();
        for (auto it = over.begin(); it != over.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(tr, table, row);
        tr.commit();
    }

    static void insertRow(kit::db::Transaction& tr, const QString& table, const QVariantMap& row)
    {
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
    }

    void seed()
    {
        exec(QStringLiteral("update PARAM set LIM_MED = 20, LIM_MEDR = 20"));
        // the architect of a booking shown, and the switch that shows it
        exec(
            QStringLiteral("update PARAM set CONTROLE1 = overlay(rpad(coalesce(CONTROLE1, ''), 100, 'F') "
                           "placing 'V' from 39 for 1)"));
        exec(
            QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO, CELULAR, TELEFONE) values "
                           "(9201, 'ANA ARQUITETA', '48999990000', '4833330000')"));
        exec(
            QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO, CELULAR, TELEFONE) values "
                           "(9202, 'BIA ARQUITETA', '48999990001', '4833330001')"));
        exec(
            QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values "
                           "(9201, 'JOAO MEDIDOR', '2020-03-02', '6', '2')"));
        exec(
            QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values "
                           "(9202, 'PEDRO VENDEDOR', '2020-03-02', '1', '2')"));
        for (const char* table : {"ORDMED", "ORDMEDR"}) {
            const QDateTime today(QDate::currentDate(), QTime(0, 0));
            const QVariantMap booking{{"CODUSU", 1},
                                      {"USUARIO", "MESTRE"},
                                      {"CODMED", 9201},
                                      {"NOMEDI", "JOAO MEDIDOR"},
                                      {"CODVEN", 9202},
                                      {"NOMVEN", "PEDRO VENDEDOR"},
                                      {"DTMARC", today},
                                      {"DTANOT", today},
                                      {"ORCPED", "77"},
                                      {"ARQUITETO", "ANA ARQUITETA"},
                                      {"FONE_AR", "Tel: 48999990000 / 4833330000"},
                                      {"IE", QVariant()},
                                      {"CODPER", QVariant()},
                                      {"CODCLI", QVariant()},
                                      {"CODCOL", QVariant()},
                                      {"CODEMP", QVariant()},
                                      {"NOMCOL", "REVISTA"}};
            insertFull(QLatin1String(table), QStringLiteral("CODIGO"), kKey, booking);
        }
        for (const Register& r : kRegisters) {
            if (r.overClient)
                continue;
            registerTables_.insert(QLatin1String(r.form), {});
        }
    }

    QMap<QString, QString> registerTables_;

public:
    QStringList faults;
    QStringList walked;
    int windowsWalked = 0;

    void fault(const QString& form, const QString& what) { faults << form + QStringLiteral(": ") + what; }

    // The window's way onto the walk's row.
    static void showRow(const Window* w, QDialog& form)
    {
        if (w && w->show)
            w->show(form);
        else if (dynamic_cast<RegisterForm*>(&form))
            showRegister(form);
        QCoreApplication::processEvents();
    }

    // "Alterar", then its save; false (with the fault) when no save ended it.
    bool alterAndSave(QDialog& form, const QString& name, const QString& when)
    {
        SayingYes yes;
        Opened opened;
        Installed installed(&yes, &opened);
        QAbstractButton* alter = button(form, kAlters);
        if (!alter) {
            fault(name, when + QStringLiteral(": no \"Alterar\" on the row shown ") + yes.shown.join(u'|'));
            return false;
        }
        click(alter);
        QAbstractButton* save = button(form, kSaves);
        if (!save) {
            fault(name, when + QStringLiteral(": \"Alterar\" opened no save ") + yes.shown.join(u'|'));
            return false;
        }
        click(save);
        if (editing(form) || (save->isVisible() && save->isEnabled() && !button(form, kAlters))) {
            fault(name, when + QStringLiteral(": the save was refused: ") + yes.shown.join(u'|'));
            if (QAbstractButton* cancel = button(form, {QStringLiteral("Cancelar"), QStringLiteral("Cancela")}))
                click(cancel);
            return false;
        }
        if (!opened.refused.isEmpty())
            fault(name, when + QStringLiteral(": opened ") + opened.refused.join(u','));
        return true;
    }

    void checkDataSets(QDialog& form, const QString& name, const QString& when)
    {
        for (kit::ui::DataLink* link : form.findChildren<kit::ui::DataLink*>())
            if (link->dataSet())
                for (const QString& f : notAsStored(db(), *link->dataSet()))
                    fault(name, when + QStringLiteral(": ") + f);
    }

    // The boxes a register blanks after its save (its list shows the row).
    QSet<QString> blanked;

    void compare(const QString& name, const QString& when, const QMap<QString, QVariant>& shown,
                 const QMap<QString, QVariant>& expected)
    {
        for (auto b = expected.begin(); b != expected.end(); ++b)
            if (shown.contains(b.key()) && shown.value(b.key()) != b.value() && !blanked.contains(b.key()) &&
                !shownOtherwise(name, b.key()))
                fault(name, when + QStringLiteral(": ") + b.key() + QStringLiteral(" shows ") +
                                describe(shown.value(b.key())) + QStringLiteral(" for ") + describe(b.value()));
    }

    static QString describe(const QVariant& v)
    {
        if (v.typeId() == QMetaType::QVariantList) {
            const QVariantList l = v.toList();
            return l.value(1).toString() + u'#' + l.value(0).toString();
        }
        return u'"' + v.toString() + u'"';
    }

    void walkWindow(apptest::EveryWindow& walk, const QString& name)
    {
        const Window* w = windowOf(name);
        const auto open = [&](const apptest::EveryWindow::Check& check) {
            if (w && w->opener)
                walk.openWith(
                    name, [&] { w->opener(&walk.mainWindow()); }, check);
            else
                walk.open(name, check);
        };
        QMap<QString, QVariant> afterSave, given;
        bool saved = false;
        blanked.clear();
        open([&](const QString&, QDialog& form) {
            if (auto* reg = dynamic_cast<RegisterForm*>(&form))
                for (QWidget* b : reg->blankedBoxes())
                    if (b)
                        blanked << b->objectName();
            showRow(w, form);
            const QMap<QString, QVariant> before = shownOn(form);
            const Stored stored = storedRows(db());
            if (!alterAndSave(form, name, QStringLiteral("\"Alterar\", \"Gravar\" with nothing typed")))
                return;
            for (const QString& c : changes(name, stored, storedRows(db())))
                fault(name, QStringLiteral("\"Alterar\", \"Gravar\" with nothing typed changed ") + c);
            compare(name, QStringLiteral("after \"Alterar\", \"Gravar\" with nothing typed"), shownOn(form), before);
            checkDataSets(form, name, QStringLiteral("after \"Alterar\", \"Gravar\" with nothing typed"));
            // what the window lets be given while the row is only shown (a
            // list-style register shows it again through its search)
            if (!button(form, kAlters))
                showRow(w, form);
            QStringList gave;
            for (QWidget* box : liveBoxes(form)) {
                if (notTheRow(name, box->objectName()))
                    continue;
                give(box);
                gave << box->objectName();
            }
            const QMap<QString, QVariant> now = shownOn(form);
            for (const QString& b : gave)
                given.insert(b, now.value(b));
            if (qEnvironmentVariableIsSet("SAVED_WALK_TRACE"))
                std::cout << name.toStdString() << " live: " << gave.join(u',').toStdString() << std::endl;
            if (!alterAndSave(form, name, QStringLiteral("boxes given while browsing, \"Alterar\", \"Gravar\"")))
                return;
            afterSave = shownOn(form);
            checkDataSets(form, name, QStringLiteral("after the save of the boxes given while browsing"));
            saved = true;
        });
        if (!saved)
            return;
        open([&](const QString&, QDialog& form) {
            showRow(w, form);
            const QMap<QString, QVariant> fresh = shownOn(form);
            for (auto g = given.begin(); g != given.end(); ++g)
                if (fresh.value(g.key()) != g.value())
                    fault(name, g.key() + QStringLiteral(" given while browsing ") + describe(g.value()) +
                                    QStringLiteral(" was not stored: opened again it shows ") +
                                    describe(fresh.value(g.key())));
            compare(name, QStringLiteral("after its save, against the window opened again"), afterSave, fresh);
        });
        ++windowsWalked;
        walked << name;
    }
};

TEST_F(SavedRowWalkTest, EveryWindowShowsWhatItsSaveStored)
{
    QElapsedTimer clock;
    clock.start();
    seed();
    apptest::EveryWindow walk(db());
    for (const Register& r : kRegisters) {
        if (r.overClient)
            continue;
        walk.open(QLatin1String(r.form), [&](const QString& name, QDialog& form) {
            auto* reg = dynamic_cast<RegisterForm*>(&form);
            if (!reg) {
                fault(name, QStringLiteral("is no register window"));
                return;
            }
            const auto& spec = reg->core().spec();
            insertFull(spec.table, spec.keyFields.value(0), kKey, r.columns);
        });
    }
    for (const Register& r : kRegisters)
        if (!r.overClient)
            walkWindow(walk, QLatin1String(r.form));
    for (const Window& w : windows())
        walkWindow(walk, QLatin1String(w.form));
    std::cout << "Windows walked: " << windowsWalked << " in " << clock.elapsed() << " ms" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
