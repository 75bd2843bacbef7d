// The main window's menu tree and tool-bar buttons as data: for each entry its
// component name, caption, place, separators, the right it tests, what it
// opens and how, the caller codes it sets, and how it looks before the
// installation and login rules run. The window builds its menu bar from this
// table and the menu controller acts on it, so every gate and launch can be
// tested without a window.
#pragma once

#include "shell/Gates.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace shell::menu {

enum class EntryKind {
    Menu,    // a top-level menu of the menu bar
    Item,    // an item (a sub-menu parent is an item with children)
    Button,  // a button of the tool bar
};

// What an entry does once its gate passes.
enum class Action {
    SubMenu,    // a parent with no handler of its own
    Form,       // opens `form`
    TestOnly,   // tests the right and does nothing else
    Nothing,    // its handler does nothing
    NoHandler,  // no handler at all
    Special,    // a handler of its own (see Special)
};

enum class Launch {
    Modal,  // created by the menu, shown modally, released when it closes
    Newer,  // one instance: brought forward when open, releases itself
};

enum class Special {
    None,
    SalesButton,        // "VENDAS": busy indicator, button disabled meanwhile
    ProductsButton,     // "PRODUTOS": price consultation in the product picker
    ProductionOrder,    // "Ordem de Produção(Serviço)": editor chosen by ENTREGA
    DeliveryOrder,      // "Ordem de Entrega": only when ENTREGA is "0"
    MeasurementAgenda,  // "Agenda de Medição": by LIM_MED
    IncomeStatement,    // "Demonstrativo de Resultados...": by CNPJ
    SpreadsheetImport,  // "Exportar Excel": the firm's import, then the general one
    Backup,             // "Gerar Backup": starts the backup program
    ClientDebits,       // "Débitos Para o Cliente": only sets a caller code
    Messages,           // internal messages dialog
    Exit,               // "Sair": asks, then closes the main window
    ExitNow,            // "SAIR": closes at once
    SupportMode,        // support-mode button
};

enum class When {
    BeforeGate,    // set even when the right is refused
    AfterGrant,    // set once the gate passed, before the form opens
    AfterRelease,  // set after the form was released
};

// One of the caller codes of the main window's unit (shell/CallerCodes.h),
// through which the menu tells a form where it was opened from. They are
// never reset: each keeps its value until set again.
struct CallerSet {
    QString* code;
    QString value;
    When when;
};

struct Entry {
    QString name;     // component name
    QString parent;   // component name of the menu or parent item; empty for
                      // menus and buttons
    QString caption;  // with its "&" accelerator
    EntryKind kind = EntryKind::Item;
    // Separator lines directly above the item, top to bottom: true for one
    // visible from the start, false for one hidden from the start.
    QVector<bool> separators;
    Gate gate;  // the right tested before it acts
    Refusal refusal = Refusal::Standard;
    Action action = Action::NoHandler;
    // The form it opens (Action::Form), by its name in the form registry:
    // the class of an older form ("TF_Clientes"), the form name of a newer
    // one ("frmPagar").
    QString form;
    Launch launch = Launch::Modal;
    Special special = Special::None;
    QVector<CallerSet> sets;
    bool visible = true;
    bool enabled = true;
    QString hint;  // tool-bar buttons
    // A tool-bar button kept at the bar's right edge, after the others.
    bool atRightEdge = false;
};

// Every entry, menus first in menu-bar order, each followed by its items in
// menu order (depth first); then the tool-bar buttons left to right.
const QVector<Entry>& entries();
// The entry named `name`, or nullptr.
const Entry* findEntry(const QString& name);
// Direct children of a menu or item, in order.
QVector<const Entry*> childrenOf(const QString& name);

// Names of separators, for the visibility rules. The separator standing
// directly above `item` is separatorAbove(item); the one above that,
// separatorAbove(item, 1), and so on. A separator that closes a menu after
// its last item is separatorAtEnd(menu).
QString separatorAbove(const QString& item, int fromNearest = 0);
QString separatorAtEnd(const QString& menu);
// Separators closing a menu, with their initial visibility.
QVector<bool> trailingSeparators(const QString& menu);

// Every form name the menu and the tool bar can open, sorted, without
// repeats (the placeholder list starts from here).
QStringList formsOpened();

}  // namespace shell::menu
