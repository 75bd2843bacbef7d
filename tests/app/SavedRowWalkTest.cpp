// After a save every window shows what is stored, and what it lets be given
// before "Alterar" is saved. Over every register and document window (every
// window with an alteration and its save), with a stored row of its own
// shown the window's own way (its search, its list, its load):
//
// - "Alterar", "Gravar" with nothing typed: no stored column changes but
//   those the window's save sets on purpose (listed, each with why), and
//   every box shows what it showed before;
// - every box the window leaves live while the row is only shown (enabled
//   and typable with no edit open, on every page of its tabs), but those
//   that are no column of the row (listed, each with why), given a new
//   value as a user gives it, then "Alterar", "Gravar": the window opened
//   afresh on the same row shows every value given (and what a list or a
//   picker filled with it), and every box of the window (and the current
//   line of each list) shows what the window showed after its save; a
//   document the shop's screen empties after its save is compared with
//   what it showed before it;
// - after each save, the data set the window's bound boxes show holds the
//   row as stored, column by column;
// - the windows of one stored row with a second seat: that seat saves a
//   column the window shows while it stands open, this one changes another
//   box and saves: every box shows what the window opened afresh shows.
//
// The record lists alter a row in a dialog of its own: the dialog's "Salvar"
// with nothing typed changes nothing, and the dialog of the next "Editar"
// shows what the first showed. The windows whose boxes hold a row only
// while it is typed compare their list's row. The documents are walked
// again under print model 7.
//
// A window with an alteration and its save missing from the walk's tables
// fails it; so does a window the walk could not bring onto its row.
// SAVED_WALK_TRACE=1 prints each window walked and what it gave.
#include "EveryWindow.h"
#include "support/DbFixture.h"

#include "access/RightsTable.h"
#include "access/params/U_Textoorc.h"
#include "finance/cheques/U_Cadchec.h"
#include "finance/manualrec/U_Lanrec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "operations/installation/U_Cpinst.h"
#include "operations/installation/occurrences/U_Boletim.h"
#include "operations/measurement/U_Medicao.h"
#include "operations/production/perorder/U_Pendencias.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "purchasing/common/ListGrid.h"
#include "purchasing/purchases/U_Entrada.h"
#include "purchasing/purchases/U_Pesqentra.h"
#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Clientes.h"
#include "registers/pattern/BoxesAsOpened.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/SearchDialog.h"
#include "registers/products/U_Pesqpro.h"
#include "sales/consult/ConsultContext.h"
#include "sales/consult/U_Consped.h"
#include "sales/form/U_Vendas.h"
#include "sales/load/VendasLoad.h"
#include "sales/modules/U_Vendas_mod.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"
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
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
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
    // Opens the window as its opener does (nothing: as the menu does).
    std::function<void(QWidget* owner)> opener = nullptr;
    // A one-row table the walk puts back as it was once the window is
    // walked (the parameters, which every later window reads).
    const char* restore = nullptr;
    // The document's own "Alterar" and "Gravar" by name, where other buttons
    // of the window bear the same captions (an item's, a panel's).
    const char* alterButton = nullptr;
    const char* saveButton = nullptr;
    // The shop's screen empties the document after its save (the romaneio,
    // the module editor): the window opened again is compared with what it
    // showed before the save.
    bool emptiedBySave = false;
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
    {"TF_Dolar", "CheckBox1", "\"Corrigir Tabela Especial\": how \"Calc.Vlr.\" reprices the special table"},
    {"TF_Dolar", "CheckBox2", "\"Todos os Itens\": which products \"Calc.Vlr.\" reprices"},
    {"TF_Euro", "CheckBox1", "\"Corrigir Tabela Especial\": how \"Calc.Vlr.\" reprices the special table"},
    {"TF_Euro", "CheckBox2", "\"Todos os Itens\": which products \"Calc.Vlr.\" reprices"},
    {"TF_Cadcheq", "Edit9", "the search by drawer"},
    {"TF_Cadcheq", "Edit10", "the search by client"},
    {"TF_Cadcheq", "Edit11", "the search by value, from"},
    {"TF_Cadcheq", "Edit12", "the search by value, to"},
    {"TF_Cadcheq", "CheckBox2", "a new cheque's receipt posted to the cash account chosen"},
    // the sales form's print choices and the way items are typed
    {"TF_Vendas", "CheckBox1", "a print choice: \"Orç/Ped. c/Imagem\""},
    {"TF_Vendas", "CheckBox4", "a print choice: \"Imprimir Resumo:\""},
    {"TF_Vendas", "CheckBox9", "a print choice: \"Medidas\""},
    {"TF_Vendas", "CheckBox10", "a print choice: \"V.Unit.\""},
    {"TF_Vendas", "CheckBox11", "a print choice: \"Qtdes.\""},
    {"TF_Vendas", "CheckBox12", "a print choice: \"Un.\""},
    {"TF_Vendas", "CheckBox13", "a print model: \"2\""},
    {"TF_Vendas", "CheckBox14", "a print model: \"3\""},
    {"TF_Vendas", "CheckBox15", "a print choice: \"Texto\""},
    {"TF_Vendas", "CheckBox16", "a print model: \"4\""},
    {"TF_Vendas", "CheckBox17", "a print model: \"5\", with its joint-code panel"},
    {"TF_Vendas", "CheckBox19", "a print choice: \"Tot.p/Item\""},
    {"TF_Vendas", "CheckBox20", "a print choice: \"M2\""},
    {"TF_Vendas", "CheckBox23", "a print choice: \"Ocultar N° Ped/Orç\""},
    {"TF_Vendas", "CheckBox29", "a print choice: \"Cod.\""},
    {"TF_Vendas", "CheckBox30", "a print choice: \"Valores\""},
    {"TF_Vendas", "CheckBox31", "a print choice: \"Logomarca\""},
    {"TF_Vendas", "CheckBox34", "a print choice: \"Qtde.Amb.\""},
    {"TF_Vendas", "CheckBox40", "a print choice: \"Totais\""},
    {"TF_Vendas", "CheckBox48", "\"Montagem Direta\": how items are typed"},
    {"TF_Vendas", "CheckBox56", "a print choice: \"Custo no Resumo\""},
    {"TF_Vendas", "CheckBox59", "a print choice: \"Entrega\" for \"Previsão de Entrega\""},
    {"TF_Vendas", "Edit23", "the joint code of print model 5"},
    {"TF_Modlanc", "MaskEdit1", "the period listed, from"},
    {"TF_Modlanc", "MaskEdit2", "the period listed, to"},
    {"TF_Lanrec", "Edit1", "the client whose receivables are listed"},
    // the service-order editors: the print choices, the model, the measure
    // totals, the forecast, and the boxes the shop's screen offers only
    // while the O.S. is altered
    {"TF_Vendas_rm", "CheckBox1", "a print choice: \"Imprimir com foto\""},
    {"TF_Vendas_rm", "CheckBox2", "a print choice: \"Imprimir a metragem em CM\""},
    {"TF_Vendas_rm", "CheckBox4", "a print choice: \"Não Imprimir Texto de Conferência\""},
    {"TF_Vendas_rm", "CheckBox5", "a print choice"},
    {"TF_Vendas_rm", "CheckBox6", "a print choice"},
    {"TF_Vendas_rm", "CheckBox7", "a print choice"},
    {"TF_Vendas_rm", "CheckBox8", "a print choice"},
    {"TF_Vendas_rm", "CheckBox9", "a print choice"},
    {"TF_Vendas_rm", "CheckBox10", "a print choice"},
    {"TF_Vendas_rm", "CheckBox11", "a print choice"},
    {"TF_Vendas_rm", "CheckBox13", "a print choice"},
    {"TF_Vendas_rm", "RadioButton1",
     "\"Mod. B\": the model the comparison works in, which \"Atualizar\" stores in the parameters"},
    {"TF_Vendas_rm", "RadioButton2",
     "\"Mod. C\": the model the comparison works in, which \"Atualizar\" stores in the parameters"},
    {"TF_Vendas_rm", "RealEdit10", "a measure total of \"Soma\""},
    {"TF_Vendas_rm", "RealEdit16", "a measure total of \"Soma\""},
    {"TF_Vendas_rm", "RealEdit17", "a measure total of \"Soma\""},
    {"TF_Vendas_rm", "MaskEdit3", "the delivery forecast, written by its own \"Alterar\" and \"OK\""},
    {"TF_Vendas_rm", "Edit1", "not offered while an O.S. is only viewed: the load fills it"},
    {"TF_Vendas_rm", "MaskEdit1", "not offered while an O.S. is only viewed: the load and \"Alterar\" fill it"},
    {"TF_Vendas_rm", "Memo2", "not offered while an O.S. is only viewed: the load fills it"},
    {"TF_Vendas_rm", "Edit4", "an item's box, not offered while an O.S. is only viewed: an item click fills it"},
    {"TF_Vendas_rm", "RealEdit7", "an item's box, not offered while an O.S. is only viewed: an item click fills it"},
    {"TF_Vendas_rmd", "CheckBox1", "a print choice: \"Imprimir com foto\""},
    {"TF_Vendas_rmd", "CheckBox2", "a print choice: \"Imprimir a metragem em CM\""},
    {"TF_Vendas_rmd", "CheckBox4", "a print choice: \"Não Imprimir Texto de Conferência\""},
    {"TF_Vendas_rmd", "CheckBox5", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox6", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox7", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox8", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox9", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox10", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox11", "a print choice"},
    {"TF_Vendas_rmd", "CheckBox13", "a print choice"},
    {"TF_Vendas_rmd", "RadioButton1",
     "\"Mod. B\": the model the comparison works in, which \"Atualizar\" stores in the parameters"},
    {"TF_Vendas_rmd", "RadioButton2",
     "\"Mod. C\": the model the comparison works in, which \"Atualizar\" stores in the parameters"},
    {"TF_Vendas_rmd", "RealEdit10", "a measure total of \"Soma\""},
    {"TF_Vendas_rmd", "RealEdit16", "a measure total of \"Soma\""},
    {"TF_Vendas_rmd", "RealEdit17", "a measure total of \"Soma\""},
    {"TF_Vendas_rmd", "MaskEdit3", "the delivery forecast, written by its own \"Alterar\" and \"OK\""},
    {"TF_Vendas_rmd", "Edit1", "not offered while an O.S. is only viewed: the load fills it"},
    {"TF_Vendas_rmd", "MaskEdit1", "not offered while an O.S. is only viewed: the load and \"Alterar\" fill it"},
    {"TF_Vendas_rmd", "Memo2", "not offered while an O.S. is only viewed: the load fills it"},
    {"TF_Vendas_rmd", "Edit4", "an item's box, not offered while an O.S. is only viewed: an item click fills it"},
    {"TF_Vendas_rmd", "RealEdit7", "an item's box, not offered while an O.S. is only viewed: an item click fills it"},
};

// Boxes that write into the row, or fill boxes that show it, but do not show
// it themselves (a list that fills others, a box that holds the row only
// while it is typed, the list showing it): given a value, and what that
// gives the other boxes is compared.
const NotTheRow kNotShowingTheRow[] = {
    {"TF_Fpgto", "RadioButton1", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton2", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton3", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton4", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton5", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Fpgto", "RadioButton6", "the marks are not loaded from the row shown: the grid shows them"},
    {"TF_Cadcheq", "ComboBox1", "\"Bancos\" fills the bank's code and name, and shows no cheque"},
    {"TF_Parametro", "edtNPARC", "left empty, a save keeps the count stored and shows \"0\", as the editor did"},
    {"frmConfig", "edtNPARC", "left empty, a save keeps the count stored and shows \"0\", as the editor did"},
    {"TF_Lanchec", "ComboBox1", "\"Bancos\" fills the hidden bank code and name, and shows no cheque"},
    {"TF_Modlanc", "list:DBGrid4", "the accounts' balances, worked out again from the cash book when it is left"},
    {"TF_Remoto", "Edit1", "the alias typed goes to each user altered, never filled from the row: the grid shows it"},
    {"TF_Dolar", "MaskEdit1", "\"Alterar\" loads the quote into it and a save empties it: the grid shows it"},
    {"TF_Dolar", "RealEdit1", "\"Alterar\" loads the quote into it and a save empties it: the grid shows it"},
    {"TF_Euro", "MaskEdit1", "\"Alterar\" loads the quote into it and a save empties it: the grid shows it"},
    {"TF_Euro", "RealEdit1", "\"Alterar\" loads the quote into it and a save empties it: the grid shows it"},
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
    {"TF_Cadcheq", "CHEQUES.DATA", nullptr, "a cheque saved takes the day of the save, also when altered"},
    {"TF_Cadcheq", "CODIFICADOR.CHEQUE", nullptr, "the counter every cheque's save takes, one save at a time"},
    {"TF_Parametro", "PARAM.CONTROLE1", nullptr, "the editor writes the 86 positions it shows, of a column of 100"},
    {"TF_Vendas", "MOVIMENTO.ENTREGA", nullptr, "a document saved takes the day of its save"},
    {"TF_Vendas", "MOVIMENTO1.I_VENDAS", nullptr, "a document's save writes its items anew, each with a new key"},
    {"TF_Vendas_and", "MOVENTREGA1.I_VENDAS", nullptr,
     "the romaneio's save writes its items anew, each with a new key"},
    {"TF_Vendas_and", "MOVENTREGA1.DATA", nullptr, "\"&Alterar\" dates the romaneio today, and its save every item"},
    {"TF_Vendas_mod", "MODULO1.COD1", nullptr, "the module's save writes its items anew, each with a new key"},
    {"TF_Modlanc", "MOD_CAIXA.*", nullptr, "every correction first keeps a copy of the posting as it was"},
    {"TF_Entrada", "ENTRADA1.CODIGO", nullptr,
     "a budget's save writes its items anew from the scratch, each with a new key"},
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

bool noAlteration(const QString& form)
{
    for (const NoAlteration& n : kNoAlteration)
        if (form == QLatin1String(n.form))
            return true;
    return false;
}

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
    for (const NotTheRow& n : kNotShowingTheRow)
        if (form == QLatin1String(n.form) && box == QLatin1String(n.box))
            return true;
    for (const SavedOnPurpose& s : kSavedOnPurpose)
        if (form == QLatin1String(s.form) && s.box && box == QLatin1String(s.box))
            return true;
    return false;
}

// A window whose save sets a column on purpose: its lists show it changed.
bool savesOnPurpose(const QString& form)
{
    for (const SavedOnPurpose& s : kSavedOnPurpose)
        if (form == QLatin1String(s.form))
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
    void error(const QString& t, const QString& detail = {}) override
    {
        shown << t + (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + u')');
    }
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
        } else if (auto* c = qobject_cast<sales::consult::TF_Consped*>(&form)) {
            // the consultation loads the walk's document into the sales form
            if (c->Qy_Movimento.locate(QStringLiteral("CODIGO"), kKey))
                form.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
            else
                refused << QStringLiteral("TF_Consped without the walk's document");
        } else if (auto* e = qobject_cast<purchasing::purchases::TF_Pesqentra*>(&form)) {
            // the purchase search closes on the walk's document
            if (!e->list().set().locate(QStringLiteral("CODIGO"), kKey))
                refused << QStringLiteral("TF_Pesqentra without the walk's document");
        } else if (kit::ui::formName(form) == QLatin1String("TF_Consped_mod")) {
            // the module search closes on the module it stands on
            form.close();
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

// Whether `w` shows on the window, on whichever page of its tabs.
bool onSomePage(const QWidget* w, const QWidget& form)
{
    for (const QWidget* p = w; p && p != &form; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    return true;
}

// Every named box of the window shown to the user (on any page of its tabs),
// and the current line of each list shown ("list:" + its name).
QMap<QString, QVariant> shownOn(QWidget& form)
{
    QMap<QString, QVariant> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !onSomePage(w, form) || qobject_cast<QComboBox*>(w->parentWidget()) ||
            w->window() != &form)
            continue;
        if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
            if (!list->window()->inherits("QComboBoxPrivateContainer") && w->isVisibleTo(&form))
                out.insert(QStringLiteral("list:") + w->objectName(), currentLine(list));
            continue;
        }
        if (!isBox(w) || (qobject_cast<QAbstractButton*>(w) && !isCheckable(w)))
            continue;
        // a list a name is typed into shows its text
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
            out.insert(w->objectName(), c->currentText());
        else
            out.insert(w->objectName(), registers::BoxesAsOpened::valueOf(w));
    }
    return out;
}

// The boxes a user can change now, while the window only shows a row, on
// the page of each tab in front.
QList<QWidget*> liveBoxesShown(QWidget& form)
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
    // a box showing a number takes a number
    bool number = false;
    QString(e->text()).remove(u'.').replace(u',', u'.').toDouble(&number);
    QStringList texts{QStringLiteral("WALKGIVEN"), QStringLiteral("1520"), QStringLiteral("1521")};
    if (number)
        texts.removeFirst();
    for (const QString& t : texts) {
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
        b->click();
    }
    // left, as the user goes on to "Alterar"
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    QCoreApplication::processEvents();
}

// Gives every box live on every page of the window's tabs a new value (but
// those of `skip`); one radio of each group.
QStringList giveEveryLiveBox(QWidget& form, const std::function<bool(const QString&)>& skip)
{
    QStringList gave;
    QSet<QObject*> groups;
    const auto giveShown = [&] {
        for (QWidget* box : liveBoxesShown(form)) {
            if (skip(box->objectName()) || gave.contains(box->objectName()))
                continue;
            if (qobject_cast<QRadioButton*>(box)) {
                if (static_cast<QRadioButton*>(box)->isChecked() || groups.contains(box->parentWidget()))
                    continue;
                groups << box->parentWidget();
            }
            give(box);
            gave << box->objectName();
        }
    };
    // the tabs directly inside `w` (none between)
    const auto tabsIn = [](QWidget* w) {
        QList<QTabWidget*> out;
        for (QTabWidget* t : w->findChildren<QTabWidget*>()) {
            QWidget* p = t->parentWidget();
            while (p && p != w && !qobject_cast<QTabWidget*>(p))
                p = p->parentWidget();
            if (p == w)
                out << t;
        }
        return out;
    };
    std::function<void(QTabWidget*)> pages = [&](QTabWidget* tabs) {
        const int front = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            giveShown();
            if (auto* page = qobject_cast<QTabWidget*>(tabs->widget(i)))
                pages(page);
            else
                for (QTabWidget* inner : tabsIn(tabs->widget(i)))
                    pages(inner);
        }
        tabs->setCurrentIndex(front);
    };
    giveShown();
    for (QTabWidget* tabs : tabsIn(&form))
        if (tabs->isVisible())
            pages(tabs);
    return gave;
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
    // the cheques of the instalment the window was opened for (none, from
    // the menu)
    {"TF_Cheques",
     {{"DATA", QDate(2026, 1, 5)},
      {"DTVEN", QDate(2026, 2, 5)},
      {"VALOR", 10.0},
      {"CLIENTE", 0},
      {"PEDIDO", 0},
      // in hand: neither handed over nor posted
      {"BX", QVariant()},
      {"PRED", QVariant()},
      {"CODCAIXA", QVariant()},
      {"DESTINO", QVariant()}}},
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

// A click on the line of the list `grid` whose row holds `key` in `column`.
void clickLine(QDialog& form, const char* grid, const char* column, int key)
{
    auto* list = form.findChild<kit::ui::DbGrid*>(QLatin1String(grid));
    if (!list || !list->dataSetModel())
        return;
    kit::db::DataSet& rows = *list->dataSetModel()->dataSet();
    const auto clickRow = [&](int row) {
        const QModelIndex cell = list->model()->index(row, 0);
        const QPointF at = list->visualRect(cell).center();
        const QPointF global = list->viewport()->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &up);
        QCoreApplication::processEvents();
    };
    if (!rows.locate(QLatin1String(column), key))
        return;
    const int row = rows.recNo();
    // another line first, as a user reaching it from elsewhere: the window
    // shows the line clicked whatever it showed at its opening
    if (rows.recordCount() > 1)
        clickRow(row == 0 ? 1 : 0);
    clickRow(row);
}

const std::vector<Window>& windows()
{
    static const std::vector<Window> w = {
        {"TF_Medicao", listToday},
        {"TF_Medicao_01", clickBooking},
        {"TF_Medicaor_01", listToday},
        // the work sites of the client the client register stands on
        {"TF_Cadobra", showRegister, Alteration::Boxes,
         [](QWidget* owner) {
             const registers::Context ctx = registers::currentContext();
             registers::TF_Clientes clients(owner, ctx);
             clients.show();
             QCoreApplication::processEvents();
             clients.query().locate(QStringLiteral("CLI_NUMERO"), kKey);
             registers::TF_Cadobra sites(clients.query(), owner, ctx);
             kit::ui::execModal(sites);
         }},
        // the records of one row
        {"TF_Empresa"},
        {"TF_Parametro", nullptr, Alteration::Boxes, nullptr, "PARAM"},
        {"frmConfig", nullptr, Alteration::Boxes, nullptr, "PARAM"},
        {"TF_Textoorc", nullptr, Alteration::Boxes,
         [](QWidget* owner) {
             admin::params::TF_Textoorc d(owner);
             kit::ui::execModal(d);
         }},
        // the windows of their own boxes
        {"TF_Usuario", [](QDialog& f) { clickLine(f, "DBGrid1", "CODIGO", kKey); }},
        {"TF_Remoto"},
        {"TF_Cadcheq", [](QDialog& f) { clickLine(f, "DBGrid1", "CODIGO", kKey + 1); }},
        {"TF_Dolar"},
        {"TF_Euro"},
        {"TF_Pendencias", nullptr, Alteration::Boxes,
         [](QWidget* owner) {
             // the pending items of the order the consultation stands on
             sales::consult::Consultation consulted;
             consulted.row = sales::consult::ConsultRow{kKey, "2", "WALK", "1", {}, {}, QDate(2026, 1, 5)};
             sales::consult::setCurrentConsultation(consulted);
             shell::openForm(QStringLiteral("TF_Pendencias"), owner);
             sales::consult::setCurrentConsultation(std::nullopt);
         }},
        // the documents: the sales form (a seller's, who sees the values),
        // the service-order editors, the romaneio and the module editor
        {"TF_Vendas", [](QDialog& f) { click(f.findChild<QAbstractButton*>(QStringLiteral("BitBtn5"))); },
         Alteration::Boxes,
         [](QWidget* owner) {
             registers::Context seller = registers::currentContext();
             seller.libera[183] = u'N';
             sales::TF_Vendas d(owner, seller);
             kit::ui::execModal(d);
         },
         nullptr, "BitBtn4", "BitBtn2"},
        {"TF_Vendas_rm",
         [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_rm&>(f).loadDocument(kKey, false); },
         Alteration::Boxes, nullptr, nullptr, "BitBtn4", "BitBtn2", true},
        {"TF_Vendas_rmd",
         [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_rm&>(f).loadDocument(kKey, false); },
         Alteration::Boxes, nullptr, nullptr, "BitBtn4", "BitBtn2", true},
        {"TF_Vendas_and",
         [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_and&>(f).loadRomaneio(kKey + 2); },
         Alteration::Boxes, nullptr, nullptr, "BitBtn4", "BitBtn2", true},
        {"TF_Vendas_mod", [](QDialog& f) { static_cast<sales::modules::TF_Vendas_mod&>(f).BitBtn5Click(); },
         Alteration::Boxes, nullptr, nullptr, "BitBtn4", "BitBtn2", true},
        // the postings and the titles
        {"TF_ContasP"},
        {"TF_Modlanc",
         [](QDialog& f) {
             // the year, the dates the walk gives included
             f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(QDate(2026, 1, 1));
             f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(QDate(2026, 12, 31));
             click(f.findChild<QAbstractButton*>(QStringLiteral("BitBtn1")));
             clickLine(f, "DBGrid1", "CODIGO", kKey);
         }},
        {"TF_Lanrec",
         [](QDialog& f) {
             auto& lanrec = static_cast<finance::manualrec::TF_Lanrec&>(f);
             lanrec.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::number(kKey));
             lanrec.Edit1Exit();
             clickLine(f, "EvDBGrid3D1", "CODIGO", kKey);
         }},
        // the cheques of no order, as the window opens alone
        {"TF_Lanchec", [](QDialog& f) { clickLine(f, "DBGrid1", "CODIGO", kKey); }},
        {"TF_Boletim", [](QDialog& f) { static_cast<operations::installation::TF_Boletim&>(f).showReport(kKey); }},
        {"TF_Entrada", [](QDialog& f) { static_cast<purchasing::purchases::TF_Entrada&>(f).BitBtn8Click(); },
         Alteration::Boxes, nullptr, nullptr, "Bt_Alterar", "BitBtn6"},
        // the lists whose rows are altered in a dialog of their own
        {"frmBanco", [](QDialog& f) { clickLine(f, "DBGrid1", "BANCODIGO", 901); }, Alteration::Dialog},
        {"frmCentroCusto", [](QDialog& f) { clickLine(f, "DBGrid1", "CCUCODIGO", kKey + 1); }, Alteration::Dialog},
        {"frmCentroCustoConta", [](QDialog& f) { clickLine(f, "DBGrid1", "CCUCODIGO", kKey); }, Alteration::Dialog},
        {"frmCliente", [](QDialog& f) { clickLine(f, "DBGrid1", "CLI_NUMERO", kKey); }, Alteration::Dialog},
        {"frmFornecedor", [](QDialog& f) { clickLine(f, "DBGrid1", "CODIGO", kKey); }, Alteration::Dialog},
        {"frmPagar", [](QDialog& f) { clickLine(f, "gridDados", "CODIGO", kKey); }, Alteration::Dialog},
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

    // The one row of `table`, column by column.
    QVariantMap rowOf(const QString& table)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select * from ") + table);
        QVariantMap out;
        q.open();
        if (!q.eof())
            for (int i = 0; i < q.fieldCount(); ++i)
                out.insert(q.fieldName(i), q.field(i).value());
        return out;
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
        // the label's size and the orders' folder, which options of the
        // parameters ask for; daily interest charged
        exec(
            QStringLiteral("update PARAM set LIM_MED = 20, LIM_MEDR = 20, ETI_COMP = 100, ETI_ALTU = 40, "
                           "DOCIE = 'PASTAS', ANOI = 2024, ANOF = 2026, C_JUROS = '1', JUROS = 2, PAR2 = 1"));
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
        // a second user, a remote alias, a cheque, the quotes, a pending
        // item of the consulted order
        insertFull(QStringLiteral("USUARIOS"), QStringLiteral("CODIGO"), QStringLiteral("09100"),
                   {{"NOME", "WALK"},
                    {"LIBERA", QString(198, u'N')},
                    {"MASTER", "N"},
                    {"SENHA", QVariant()},
                    {"SENHA_HASH", QVariant()}});
        insertFull(QStringLiteral("CHEQUES"), QStringLiteral("CODIGO"), kKey + 1,
                   {{"DATA", QDate(2026, 1, 5)},
                    {"DTVEN", QDate(2026, 2, 5)},
                    {"VALOR", 10.0},
                    {"CLIENTE", kKey},
                    {"PEDIDO", 0},
                    {"DOCUMENTO", "WALK2"}});
        exec(QStringLiteral("insert into BANCO (BANCODIGO, BANNOME) values ('901', 'BANCO DO WALK')"));
        exec(QStringLiteral("insert into BANCO (BANCODIGO, BANNOME) values ('902', 'CAIXA DO WALK')"));
        // a budget of a seller for the walk's client, with one item; a
        // service order of two items; a module of two items
        const QDate today = shell::seatToday();
        for (const QString& sql : {
                 QStringLiteral("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values "
                                "(9300, 'CUBA WALK', '2', 'UN', '1', 100)"),
                 // as the form's save writes a budget of one cuba of 100
                 QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, REP_COM, "
                                "OBS, PRENTREGA, VALOR, TIPO_V, CF, COMISSAO_ARQ, COMISSAO_VEN, CT_ENTREGA, "
                                "DESCONTO, IND_COMARQ, IPI, MAODEOBRA, SITUACAO, USUARIO, VALOR_PGTO, ENTREGA) "
                                "values (%1, '1', '%2', '%1', 'WALK', 'PEDRO VENDEDOR', 'PEDRO VENDEDOR', "
                                "'OBS DO ORCAMENTO', '20 DIAS', 100, '1', -100, 0, 0, '0', 0, 0, 0, 0, "
                                "'Não Terceirizado', 'MESTRE', 0, '%2')")
                     .arg(kKey)
                     .arg(today.toString(Qt::ISODate)),
                 QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, "
                                "COD_PRODUTO, AMBIENTE, ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, TOTAL_PRAZO, UM, DATA, "
                                "CODCLI, COMISSAO_PRAZO, COMISSAO_VISTA, MAODEOBRA, QTDE_M2, VENDEDOR) values (%1, %1, "
                                "'1', '2', 1, 'CUBA WALK', '9300', 'COZINHA', 1, 100, 100, 0, 'UN', '%2', '%1', 0, 0, "
                                "0, 0, 'PEDRO VENDEDOR')")
                     .arg(kKey)
                     .arg(today.toString(Qt::ISODate)),
                 QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, "
                                "VENDEDOR, REP_COM, DATA, OBRA, VALOR) values (%1, '1', 900, 1, '900/1', '%1', 'WALK', "
                                "'PEDRO VENDEDOR', 'PEDRO VENDEDOR', '2026-01-10', 'CASA', 200)")
                     .arg(kKey),
                 QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, "
                                "COD_PRODUTO, AMBIENTE, COD_ITEM, ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM, CODCLI, "
                                "VENDEDOR, DATA, COD_ENT) values (%1, %1, '1', '1', 1, 'BANCADA', '9300', 'COZINHA', "
                                "1601, 1, 100, 100, 'M2', '%1', 'PEDRO VENDEDOR', '2026-01-10', 0)")
                     .arg(kKey),
                 QStringLiteral(
                     "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, "
                     "COD_PRODUTO, AMBIENTE, COD_ITEM, ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM, CODCLI, "
                     "VENDEDOR, DATA, COD_ENT) values (%2, %1, '1', '1', 2, 'SOLEIRA', '9300', 'SALA', 1602, "
                     "2, 50, 100, 'M2', '%1', 'PEDRO VENDEDOR', '2026-01-10', 0)")
                     .arg(kKey)
                     .arg(kKey + 1),
                 // a romaneio to deliver, of model A
                 QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, "
                                "VENDEDOR, REP_COM, DATA, OBRA, VALOR) values (%1, '1', 901, 1, '901/1', '%2', 'WALK', "
                                "'PEDRO VENDEDOR', 'PEDRO VENDEDOR', '2026-01-10', 'CASA', 100)")
                     .arg(kKey + 2)
                     .arg(kKey),
                 QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, "
                                "COD_PRODUTO, AMBIENTE, COD_ITEM, ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM, CODCLI, "
                                "VENDEDOR, DATA) values (%1, %1, '1', '1', 1, 'BANCADA', '9300', 'COZINHA', 1601, 1, "
                                "100, 100, 'M2', '%2', 'PEDRO VENDEDOR', '2026-01-10')")
                     .arg(kKey + 2)
                     .arg(kKey),
                 QStringLiteral("insert into MODULO_TIT (CODIGO, DESCRICAO) values (%1, 'PIAS')").arg(kKey),
                 QStringLiteral("insert into MODULO (CODIGO, DESCRICAO, CODTIT) values (%1, 'BANCADA WALK', %1)")
                     .arg(kKey),
                 QStringLiteral(
                     "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, "
                     "CODCLI, ITEM_SERV, TOTAL_VISTA, VENDEDOR) values (%1, %1, '2', '9300', 'CUBA WALK', 2, "
                     "'UN', '%1', 1, 200, 'PEDRO VENDEDOR')")
                     .arg(kKey),
             })
            exec(sql);
        // a work site of the walk's client
        insertFull(QStringLiteral("END_OBRA"), QStringLiteral("CODIGO"), kKey, {{"OBRA", "WALK"}, {"CODCLI", kKey}});
        // a payable entered and due today, open
        insertFull(QStringLiteral("CONTASP"), QStringLiteral("CODIGO"), kKey,
                   {{"DTLAN", shell::seatToday()},
                    {"PRED", shell::seatToday()},
                    {"DATAD", QDate(2026, 1, 5)},
                    {"DTPAG", QVariant()},
                    {"CREDI", 0},
                    {"DEBIT", 100},
                    {"PC", "0"},
                    {"CODFOR", QString::number(kKey)},
                    {"NOMFOR", "WALK"},
                    {"HIST", "WALK"},
                    {"PLCONH", "NORMAL"},
                    {"COMPETENCIA", "01/2026"},
                    {"NUMD", "WALKD"},
                    {"NPAR", 1},
                    {"NSEQ", 1},
                    {"CONTA", QVariant()},
                    {"COD_FPGTO", QVariant()}});
        // a posting of the cash book with its journal row, in January
        exec(QStringLiteral("insert into TABDES (CODIGO, PLCON, DESCRI) values (9110, '5010', 'ALUGUEL')"));
        for (const char* table : {"CAIXA", "LANDEB"})
            exec(QStringLiteral("insert into %1 (CODIGO, BANCO, CONTA, DEBIT, CREDI, DTLAN, PLCON, HIST, HIST1) values "
                                "(%2, 'WALKF', '7', 80, 0, '2026-01-06', '5010', 'ALUGUEL', 'ALUGUEL JANEIRO')")
                     .arg(QLatin1String(table))
                     .arg(kKey));
        // a manual receivable of the walk's client, open
        exec(QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, "
                            "VALOR_PG, HIST_PGTO, CONTABIL, SEQU, TIPO) values (%1, 0, %1, 'WALK', '2026-01-05', "
                            "'2026-02-05', 300, 0, '0', 'WALK', 0, '0')")
                 .arg(kKey));
        // an occurrence report of the walk's order
        insertFull(QStringLiteral("BOLETIM"), QStringLiteral("CODIGO"), kKey,
                   {{"PEDIDO", kKey},
                    {"CODCLI", kKey},
                    {"DATA", QDate(2026, 1, 5)},
                    {"COLOCADOR", "WALK"},
                    {"CODCOL", kKey},
                    {"VISTORIADOR", "JOAO MEDIDOR"},
                    {"CODVEN", 9201},
                    {"CPD", 0}});
        // a purchase budget of one item
        exec(QStringLiteral("insert into ENTRADA (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, TIPO, DATA_ENTRADA, VALOR, "
                            "VLR_FRETE, VLR_IMPOSTOS, VLR_OUTROS) values (%1, %1, %1, 'WALK', '1', '2026-01-05', 0, 0, "
                            "0, 0)")
                 .arg(kKey));
        exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, QTDE, "
                            "VALOR, TIPO, DATA_ENTRADA) values (%1, %1, %1, 'WALK', 9300, 'CUBA WALK', 2, 100, '1', "
                            "'2026-01-05')")
                 .arg(kKey));
        // the purchases' keys past every row stored, as the program keeps them
        exec(QStringLiteral("set generator GEN_ENTRADA1_ID to 10000"));
        // a cost centre of level 1 and an account (level 0)
        insertFull(QStringLiteral("CENTROCUSTO"), QStringLiteral("CCUCODIGO"), kKey, {{"CCUNIVEL", 0}});
        insertFull(QStringLiteral("CENTROCUSTO"), QStringLiteral("CCUCODIGO"), kKey + 1, {{"CCUNIVEL", 1}});
        insertFull(QStringLiteral("DOLAR"), QStringLiteral("CODIGO"), kKey, {{"DATA", QDate(2026, 1, 5)}});
        insertFull(QStringLiteral("EURO"), QStringLiteral("CODIGO"), kKey, {{"DATA", QDate(2026, 1, 5)}});
        insertFull(QStringLiteral("PENDENCIAS"), QStringLiteral("CODIGO"), kKey, {{"PEDIDO", kKey}});
    }

    // The walk's row of each register's table (the register names it).
    void seedRegisters(apptest::EveryWindow& walk)
    {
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
    }

public:
    QStringList faults;
    QStringList walked;
    int windowsWalked = 0;

    void fault(const QString& form, const QString& what) { faults << form + QStringLiteral(": ") + what; }

    // The window's way onto the walk's row.
    void showRow(const Window* w, QDialog& form)
    {
        if (w && w->show) {
            SayingYes yes;
            Opened opened;
            Installed installed(&yes, &opened);
            w->show(form);
            if (!opened.refused.isEmpty())
                fault(kit::ui::formName(form), QStringLiteral("showing its row opened ") + opened.refused.join(u',') +
                                                   u' ' + yes.shown.join(u'|'));
        } else if (dynamic_cast<RegisterForm*>(&form)) {
            showRegister(form);
        }
        QCoreApplication::processEvents();
    }

    // "Alterar", then its save; false (with the fault) when no save ended it.
    bool alterAndSave(QDialog& form, const QString& name, const QString& when)
    {
        SayingYes yes;
        Opened opened;
        Installed installed(&yes, &opened);
        const Window* w = windowOf(name);
        const auto named = [&](const char* button) {
            auto* b = form.findChild<QAbstractButton*>(QLatin1String(button));
            return b && b->isEnabled() ? b : nullptr;
        };
        const auto saveButton = [&] { return w && w->saveButton ? named(w->saveButton) : button(form, kSaves); };
        QAbstractButton* alter = w && w->alterButton ? named(w->alterButton) : button(form, kAlters);
        // typing into a box live while browsing may have begun the edit (the
        // parameters): the save is then on, "Alterar" off
        if (!alter && !saveButton()) {
            fault(name, when + QStringLiteral(": no \"Alterar\" on the row shown ") + yes.shown.join(u'|'));
            return false;
        }
        click(alter);
        QAbstractButton* save = saveButton();
        if (!save) {
            fault(name, when + QStringLiteral(": \"Alterar\" opened no save ") + yes.shown.join(u'|'));
            return false;
        }
        click(save);
        if (editing(form) || (save->isVisible() && save->isEnabled() &&
                              !(w && w->alterButton ? named(w->alterButton) : button(form, kAlters)))) {
            fault(name, when + QStringLiteral(": the save was refused: ") + yes.shown.join(u'|'));
            if (QAbstractButton* cancel = button(form, {QStringLiteral("Cancelar"), QStringLiteral("Cancela")}))
                click(cancel);
            return false;
        }
        if (!opened.refused.isEmpty())
            fault(name, when + QStringLiteral(": opened ") + opened.refused.join(u','));
        return true;
    }

    // Leaves the window as the user does, by its "Sair" (a window that keeps
    // its work until it is left commits it there).
    static void leave(QDialog& form)
    {
        SayingYes yes;
        Opened opened;
        Installed installed(&yes, &opened);
        if (QAbstractButton* out = button(form, {QStringLiteral("Sair"), QStringLiteral("Fechar")}))
            click(out);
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
                !shownOtherwise(name, b.key()) && !notTheRow(name, b.key()))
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

    // A row altered in a dialog of its own: "Editar", the dialog's "Salvar"
    // with nothing typed changes nothing, and the dialog of the next
    // "Editar" shows what the first showed.
    void walkDialog(apptest::EveryWindow& walk, const Window& w)
    {
        const QString name = QLatin1String(w.form);
        walk.open(name, [&](const QString&, QDialog& form) {
            showRow(&w, form);
            QAbstractButton* edit = button(form, kAlters);
            if (!edit) {
                fault(name, QStringLiteral("no \"Editar\" on the row shown"));
                return;
            }
            const QMap<QString, QVariant> before = shownOn(form);
            const Stored stored = storedRows(db());
            QMap<QString, QVariant> first;
            QString dialog;
            {
                SayingYes yes;
                Opened opened;
                opened.act = [&](QDialog& d) {
                    dialog = kit::ui::formName(d);
                    first = shownOn(d);
                    QAbstractButton* save = button(d, kSaves);
                    if (!save) {
                        fault(name, dialog + QStringLiteral(": no \"Salvar\" on the row's dialog"));
                        return;
                    }
                    click(save);
                    if (d.isVisible())
                        fault(name, dialog + QStringLiteral(": \"Salvar\" with nothing typed was refused: ") +
                                        yes.shown.join(u'|'));
                };
                Installed installed(&yes, &opened);
                click(edit);
                if (!opened.ran)
                    fault(name, QStringLiteral("\"Editar\" opened no dialog: ") + yes.shown.join(u'|'));
            }
            for (const QString& c : changes(name, stored, storedRows(db())))
                fault(name, QStringLiteral("\"Salvar\" with nothing typed changed ") + c);
            compare(name, QStringLiteral("after \"Salvar\" with nothing typed"), shownOn(form), before);
            SayingYes yes;
            Opened opened;
            opened.act = [&](QDialog& d) {
                compare(name, dialog + QStringLiteral(" of the next \"Editar\""), shownOn(d), first);
            };
            Installed installed(&yes, &opened);
            click(button(form, kAlters));
            if (!opened.ran)
                fault(name, QStringLiteral("the next \"Editar\" opened no dialog: ") + yes.shown.join(u'|'));
        });
        ++windowsWalked;
        walked << name;
    }

    // Opens the window as its opener does (or as the menu does).
    static void openWindow(apptest::EveryWindow& walk, const QString& name, const apptest::EveryWindow::Check& check)
    {
        const Window* w = windowOf(name);
        if (w && w->opener)
            walk.openWith(
                name, [&] { w->opener(&walk.mainWindow()); }, check);
        else
            walk.open(name, check);
    }

    // Another seat saves `theirs` while the window stands open on its row;
    // this one gives `box` a new value, "Alterar", "Gravar": the window shows
    // what it shows opened afresh.
    void walkWithOtherSeat(apptest::EveryWindow& walk, const QString& name, const QString& box, const QString& theirs)
    {
        const Window* w = windowOf(name);
        QMap<QString, QVariant> afterSave;
        bool saved = false;
        openWindow(walk, name, [&](const QString&, QDialog& form) {
            showRow(w, form);
            {
                auto other = openAnother();
                kit::db::Transaction tr(*other);
                if (kit::db::execute(tr, theirs) == 0)
                    fault(name, QStringLiteral("the other seat's save found no row: ") + theirs);
                tr.commit();
            }
            SayingYes yes;
            Opened opened;
            Installed installed(&yes, &opened);
            click(button(form, kAlters));
            QWidget* given = form.findChild<QWidget*>(box);
            if (!given || !given->isEnabled()) {
                fault(name, box + QStringLiteral(" is not live after \"Alterar\""));
                return;
            }
            give(given);
            QAbstractButton* save = button(form, kSaves);
            if (!save) {
                fault(name, QStringLiteral("\"Alterar\" opened no save"));
                return;
            }
            click(save);
            if (editing(form)) {
                fault(name, QStringLiteral("the save was refused: ") + yes.shown.join(u'|'));
                return;
            }
            afterSave = shownOn(form);
            saved = true;
            leave(form);
        });
        if (!saved)
            return;
        openWindow(walk, name, [&](const QString&, QDialog& form) {
            showRow(w, form);
            compare(name, QStringLiteral("after a save over another seat's, against the window opened again"),
                    afterSave, shownOn(form));
        });
        ++windowsWalked;
    }

    void walkWindow(apptest::EveryWindow& walk, const QString& name)
    {
        const Window* w = windowOf(name);
        if (w && w->alteration == Alteration::Dialog) {
            walkDialog(walk, *w);
            return;
        }
        const auto open = [&](const apptest::EveryWindow::Check& check) {
            if (w && w->opener)
                walk.openWith(
                    name, [&] { w->opener(&walk.mainWindow()); }, check);
            else
                walk.open(name, check);
        };
        QMap<QString, QVariant> afterSave, given;
        bool saved = false;
        QVariantMap restored;
        if (w && w->restore)
            restored = rowOf(QLatin1String(w->restore));
        const auto putBack = qScopeGuard([&] {
            if (restored.isEmpty())
                return;
            kit::db::Transaction tr(db());
            kit::db::execute(tr, QStringLiteral("delete from ") + QLatin1String(w->restore));
            insertRow(tr, QLatin1String(w->restore), restored);
            tr.commit();
        });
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
            const bool emptied = w && w->emptiedBySave;
            QMap<QString, QVariant> after = shownOn(form);
            if (savesOnPurpose(name))
                after.removeIf([](const auto& b) { return b.key().startsWith(QLatin1String("list:")); });
            if (!emptied)
                compare(name, QStringLiteral("after \"Alterar\", \"Gravar\" with nothing typed"), after, before);
            checkDataSets(form, name, QStringLiteral("after \"Alterar\", \"Gravar\" with nothing typed"));
            // what the window lets be given while the row is only shown (a
            // list-style register shows it again through its search, an
            // emptied document through its load)
            if (emptied || !button(form, kAlters))
                showRow(w, form);
            const QMap<QString, QVariant> browsing = shownOn(form);
            const QStringList gave = giveEveryLiveBox(form, [&](const QString& box) { return notTheRow(name, box); });
            // every box the giving changed: those typed and those a list or a
            // picker filled
            const QMap<QString, QVariant> now = shownOn(form);
            for (auto b = now.begin(); b != now.end(); ++b)
                if (b.value() != browsing.value(b.key()) && !shownOtherwise(name, b.key()) &&
                    !notTheRow(name, b.key()) && !b.key().startsWith(QLatin1String("list:")))
                    given.insert(b.key(), b.value());
            if (qEnvironmentVariableIsSet("SAVED_WALK_TRACE"))
                std::cout << name.toStdString() << " live: " << gave.join(u',').toStdString()
                          << "; changed: " << QStringList(given.keys()).join(u',').toStdString() << std::endl;
            if (!alterAndSave(form, name, QStringLiteral("boxes given while browsing, \"Alterar\", \"Gravar\"")))
                return;
            // an emptied document is expected back as it showed before its save
            afterSave = emptied ? now : shownOn(form);
            checkDataSets(form, name, QStringLiteral("after the save of the boxes given while browsing"));
            saved = true;
            leave(form);
        });
        if (!saved)
            return;
        open([&](const QString&, QDialog& form) {
            showRow(w, form);
            const QMap<QString, QVariant> fresh = shownOn(form);
            for (auto g = given.begin(); g != given.end(); ++g)
                if (fresh.contains(g.key()) && fresh.value(g.key()) != g.value())
                    fault(name, g.key() + QStringLiteral(" given while browsing ") + describe(g.value()) +
                                    QStringLiteral(" was not stored: opened again it shows ") +
                                    describe(fresh.value(g.key())));
            compare(name, QStringLiteral("after its save, against the window opened again"), afterSave, fresh);
        });
        ++windowsWalked;
        walked << name;
    }
};

// Each text box of the row erased in turn under "Alterar", then "Gravar":
// a save that goes through leaves the window showing what the user's own
// road onto the row shows (a text the save keeps, shown again); a save
// refused leaves the edit open with the box as erased and every other box
// as it was.
TEST_F(SavedRowWalkTest, AfterATextErasedAndSavedTheWindowShowsTheStoredRow)
{
    QElapsedTimer clock;
    clock.start();
    apptest::EveryWindow walk(db());
    seed();
    seedRegisters(walk);
    QStringList names;
    for (const Register& r : kRegisters)
        if (!r.overClient)
            names << QLatin1String(r.form);
    for (const Window& w : windows())
        if (w.alteration != Alteration::Dialog)
            names << QLatin1String(w.form);
    int erased = 0, windowsErased = 0;
    for (const QString& name : names) {
        const Window* w = windowOf(name);
        if (w && w->restore)
            continue;  // a window of the one row of its table: its own walk restores it
        const auto check = [&](const QString&, QDialog& form) {
            showRow(w, form);
            const auto named = [&](const char* b) {
                auto* x = form.findChild<QAbstractButton*>(QLatin1String(b));
                return x && x->isEnabled() ? x : nullptr;
            };
            const auto alterButton = [&] {
                return w && w->alterButton ? named(w->alterButton) : button(form, kAlters);
            };
            const auto saveButton = [&] { return w && w->saveButton ? named(w->saveButton) : button(form, kSaves); };
            // the text boxes the edit opens that hold a text of the row
            QStringList boxes;
            {
                SayingYes yes;
                Opened opened;
                Installed installed(&yes, &opened);
                click(alterButton());
                if (!saveButton())
                    return;
                for (QLineEdit* e : form.findChildren<QLineEdit*>())
                    if (!e->objectName().isEmpty() && e->isVisible() && e->isEnabled() && !e->isReadOnly() &&
                        e->inputMask().isEmpty() && !e->validator() && !e->text().trimmed().isEmpty() &&
                        e->window() == &form && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                        !notTheRow(name, e->objectName()) && !shownOtherwise(name, e->objectName()))
                        boxes << e->objectName();
                if (QAbstractButton* cancel = button(form, {QStringLiteral("Cancelar"), QStringLiteral("Cancela")}))
                    click(cancel);
            }
            if (!boxes.isEmpty())
                ++windowsErased;
            for (const QString& boxName : boxes) {
                showRow(w, form);
                SayingYes yes;
                Opened opened;
                Installed installed(&yes, &opened);
                click(alterButton());
                auto* box = form.findChild<QLineEdit*>(boxName);
                if (!saveButton() || !box || !box->isEnabled() || box->isReadOnly())
                    continue;
                ++erased;
                typeInto(box, QString());
                if (QWidget* f = QApplication::focusWidget())
                    f->clearFocus();
                QCoreApplication::processEvents();
                const QMap<QString, QVariant> typed = shownOn(form);
                QAbstractButton* save = saveButton();
                click(save);
                const QString when = boxName + QStringLiteral(" erased, \"Gravar\"");
                if (qEnvironmentVariableIsSet("SAVED_WALK_TRACE"))
                    std::cout << name.toStdString() << ": " << when.toStdString() << ": "
                              << yes.shown.join(u'|').toStdString() << std::endl;
                if (editing(form) || (save && save->isVisible() && save->isEnabled() && !alterButton())) {
                    // refused: the edit open, every box as typed
                    compare(name, when + QStringLiteral(" refused"), shownOn(form), typed);
                    if (QAbstractButton* cancel = button(form, {QStringLiteral("Cancelar"), QStringLiteral("Cancela")}))
                        click(cancel);
                    continue;
                }
                const QMap<QString, QVariant> after = shownOn(form);
                if (w && w->emptiedBySave)
                    continue;
                showRow(w, form);
                compare(name, when + QStringLiteral(", against the row shown again"), after, shownOn(form));
            }
            leave(form);
        };
        if (w && w->opener)
            walk.openWith(
                name, [&] { w->opener(&walk.mainWindow()); }, check);
        else
            walk.open(name, check);
    }
    std::cout << "Text boxes erased and saved: " << erased << " in " << windowsErased << " windows, " << clock.elapsed()
              << " ms" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(SavedRowWalkTest, EveryWindowShowsWhatItsSaveStored)
{
    QElapsedTimer clock;
    clock.start();
    apptest::EveryWindow walk(db());
    seed();
    // Every window with an alteration and its save is the walk's.
    QStringList withAlteration;
    walk.visitEverything([&](const QString&, QDialog& form) {
        QAbstractButton* alter = button(form, kAlters, false);
        if (alter && (button(form, kSaves, false) || alter->objectName() == QLatin1String("btnEditar")))
            withAlteration << kit::ui::formName(form);
    });
    for (const QString& name : withAlteration)
        if (!registerOf(name) && !windowOf(name) && !noAlteration(name))
            fault(name, QStringLiteral("a window with an alteration and its save, missing from the walk"));
    seedRegisters(walk);
    for (const Register& r : kRegisters)
        if (!r.overClient)
            walkWindow(walk, QLatin1String(r.form));
    for (const Window& w : windows())
        walkWindow(walk, QLatin1String(w.form));
    std::cout << "Windows walked: " << windowsWalked << " in " << clock.elapsed() << " ms" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Two seats on the windows of one stored row: the other seat saves a column
// the window shows, this one another; the boxes then show what is stored,
// both saves included, as the window opened again shows them.
TEST_F(SavedRowWalkTest, AfterASaveOverAnotherSeatsTheWindowShowsBothAsStored)
{
    apptest::EveryWindow walk(db());
    seed();
    exec(QStringLiteral("update TEXTOS set ORCAMENTO = 'ORCAMENTO VELHO', PEDIDO = 'PEDIDO VELHO'"));
    const struct {
        const char* form;
        QString box;  // what this seat changes
        const char* theirs;
    } seats[] = {
        {"TF_Empresa", QStringLiteral("edtSite"), "update EMPRESA set TELEFONE = '4899990000'"},
        {"TF_Parametro", QStringLiteral("edtLIM_MED"), "update PARAM set LIM_MEDR = 9"},
        {"TF_Textoorc", QStringLiteral("mmPedido"), "update TEXTOS set ORCAMENTO = 'ORCAMENTO DE LA'"},
        {"TF_Usuario", admin::rightBoxName(2), "update USUARIOS set NOME = 'NOME DE LA' where CODIGO = '09100'"},
        {"TF_Remoto", QStringLiteral("Edit1"), "update USUARIOS set NOME = 'NOME DE LA'"},
    };
    for (const auto& seat : seats)
        walkWithOtherSeat(walk, QLatin1String(seat.form), seat.box, QLatin1String(seat.theirs));
    EXPECT_EQ(windowsWalked, int(std::size(seats)));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The documents again under print model 7, whose sales documents keep their
// remarks whole in OBS1: after a save the sales form shows them from there,
// and the next "Alterar", "Gravar" keeps them.
TEST_F(SavedRowWalkTest, TheDocumentsShowWhatTheirSaveStoredUnderPrintModelSeven)
{
    apptest::EveryWindow walk(db());
    seed();
    seedRegisters(walk);
    exec(QStringLiteral("update PARAM set N_DIAS_LIM = 7"));
    exec(QStringLiteral("update MOVIMENTO set OBS = null, OBS1 = 'OBS DO ORCAMENTO, TODA A OBSERVACAO DO MODELO 7' "
                        "where CODIGO = :c"),
         {{"c", kKey}});
    for (const char* form : {"TF_Vendas", "TF_Vendas_rm", "TF_Vendas_and", "TF_Vendas_mod"})
        walkWindow(walk, QLatin1String(form));
    EXPECT_EQ(windowsWalked, 4);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
