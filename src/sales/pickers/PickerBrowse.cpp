/*
 * Wires a product picker's boxes, buttons and grids to its lists. Edits and clicks arrive through
 * signal handlers that stay idle until start() is called, run the matching search in PickerLists
 * and then refresh the picture when the products have changed. Code boxes act when they are left,
 * moving the cursor within the list already shown. Keyboard travel between the boxes and the grids
 * is handled in an event filter. Two column layouts, for products and for orders, stand here as
 * well.
 */
#include "sales/pickers/PickerBrowse.h"

#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/OnExit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::pickers {

using registers::ProductKind;

namespace {

bool pickerEnterKey(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool pickerUpKey(const QEvent* e)
{
    return e->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(e)->key() == Qt::Key_Up;
}

// The grids are left for the boxes only when the keyboard leaves them; a
// click goes where the user clicked.
bool pickerLeftByKeyboard(const QEvent* e)
{
    if (e->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason;
}

}  // namespace

PickerBrowse::PickerBrowse(QDialog* dialog, PickerLists& lists, PickerControls c)
    : QObject(dialog), dialog_(dialog), lists_(lists), c_(c)
{
    // Without the started_ test, filling or clearing a box while the dialog is being set up would
    // already run a query.
    kit::ui::onEvent(c_.groupText, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (started_)
            lists_.searchGroups(t);
    });
    kit::ui::onEvent(c_.productText, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!started_)
            return;
        // The search comes first because the picture belongs to the row it leaves under the
        // cursor.
        lists_.searchProducts(t);
        showPicture();
    });
    kit::ui::onEvent(c_.manufacturer, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!started_)
            return;
        lists_.searchManufacturer(t);
        showPicture();
    });
    kit::ui::onExit(c_.productCode, this, [this] { productCodeExit(); });
    kit::ui::onExit(c_.groupCode, this, [this] { groupCodeExit(); });

    const std::pair<QRadioButton*, ProductKind> kinds[] = {{c_.materiaPrima, ProductKind::MateriaPrima},
                                                           {c_.revenda, ProductKind::Revenda},
                                                           {c_.servicos, ProductKind::Servico},
                                                           {c_.maoDeObra, ProductKind::MaoDeObra},
                                                           {c_.todos, ProductKind::None}};
    // A radio button also reports being switched off; ignoring that keeps one query per choice.
    for (const auto& [radio, kind] : kinds)
        kit::ui::onToggled(radio, this, [this, k = kind](bool on) {
            if (!on || !started_)
                return;
            lists_.setKind(k);
            showPicture();
        });
    kit::ui::onToggled(c_.inactive, this, [this](bool on) {
        if (!started_)
            return;
        lists_.setInactive(on);
        showPicture();
    });
    // Keeps the picture in step when the cursor moves without a new search, as with the arrow keys
    // in the grid.
    kit::ui::onEvent(&lists_.products(), &kit::db::DataSet::scrolled, this, [this] { showPicture(); });

    // The text boxes are watched for the Up key, the grids for Enter and for losing the focus.
    for (QObject* w : {static_cast<QObject*>(c_.groupText), static_cast<QObject*>(c_.productText),
                       static_cast<QObject*>(c_.groupGrid), static_cast<QObject*>(c_.productGrid)})
        w->installEventFilter(this);
}

void PickerBrowse::start()
{
    started_ = true;
}

void PickerBrowse::applyUser()
{
    c_.inactive->setVisible(lists_.context().master);
    // Disabling the product code box also changes where the keyboard goes from the group grid: see
    // eventFilter().
    if (lists_.specialTableUser()) {
        c_.groupCode->setEnabled(false);
        c_.productCode->setEnabled(false);
        c_.manufacturer->setEnabled(false);
    }
}

void PickerBrowse::showPicture()
{
    c_.picture->setBytes(lists_.products().isActive() ? lists_.picture() : QByteArray());
}

void PickerBrowse::productCodeExit()
{
    const QString code = c_.productCode->text();
    // A blank box passes without a search or message. For a code not in the list, locateProduct()
    // has already shown the message; the box is emptied and takes the focus back, and being blank
    // it can then be left.
    if (!code.trimmed().isEmpty() && !lists_.locateProduct(code)) {
        c_.productCode->clear();
        c_.productCode->setFocus();
    }
    showPicture();
}

void PickerBrowse::groupCodeExit()
{
    const QString code = c_.groupCode->text();
    if (!code.trimmed().isEmpty() && !lists_.locateGroup(code)) {
        c_.groupCode->clear();
        c_.groupCode->setFocus();
    }
}

QVector<kit::db::GridColumn> plainProductColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString two = QStringLiteral("#########,0.00");
    return {{QStringLiteral("CODIGO"), QStringLiteral("CÓD."), 60, {}, right},
            {QStringLiteral("C_FABRICANTE"), QStringLiteral("COD. FABRIC."), 90, {}},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300, {}},
            {QStringLiteral("UN"), QStringLiteral("UN"), 40, {}},
            {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO"), 80, two, right},
            {QStringLiteral("VL_VENDA"), QStringLiteral("VL_VENDA"), 90, two, right},
            {QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), 120, {}},
            {QStringLiteral("MARCA"), QStringLiteral("MARCA"), 120, {}}};
}

QVector<kit::db::GridColumn> productOrderColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("N_VENDAS"), QStringLiteral("Pedido"), 70, {}, right},
            {QStringLiteral("DATA"), QStringLiteral("Data"), 90, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("COD_PRODUTO"), QStringLiteral("Cod. Prod."), 80, {}},
            {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 280, {}},
            {QStringLiteral("AMBIENTE"), QStringLiteral("Ambiente"), 150, {}},
            {QStringLiteral("QTDE"), QStringLiteral("Qtde"), 60, QStringLiteral("#########,0.00"), right},
            {QStringLiteral("QTDE_M2"), QStringLiteral("Qtde M2"), 80, QStringLiteral("#########,0.000"), right}};
}

bool PickerBrowse::eventFilter(QObject* watched, QEvent* e)
{
    // Up leads from a search box to its own grid. Returning true keeps the key from the box.
    if ((watched == c_.groupText || watched == c_.productText) && pickerUpKey(e)) {
        (watched == c_.groupText ? c_.groupGrid : c_.productGrid)->setFocus();
        return true;
    }
    if (watched == c_.groupGrid || watched == c_.productGrid) {
        // Enter moves on, as in every box of the dialog; the double click chooses.
        if (pickerEnterKey(e)) {
            // The dialog receives a Tab in place of Enter and moves the focus on. That focus
            // change carries the Tab reason, so the grid's FocusOut then passes through the branch
            // below as well.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(dialog_, &tab);
            return true;
        }
        if (pickerLeftByKeyboard(e)) {
            // From the group grid the focus goes to the product code box, or to the product text
            // when that box is disabled; from the product grid it goes to the product text. The
            // event is not consumed, so the grid still handles its loss of focus.
            if (watched == c_.productGrid || !c_.productCode->isEnabled())
                c_.productText->setFocus();
            else
                c_.productCode->setFocus();
        }
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace sales::pickers
