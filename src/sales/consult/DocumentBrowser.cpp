/*
 * Drives a window that searches documents and shows the items of the one selected. Each search
 * box, and each change of kind, builds a DocumentSearch that goes through show, which replaces the
 * header list and then reloads the items. Headers and items are read in one transaction, and
 * moving through the headers reloads the items as well. The actions take their keys from the
 * header list, ask for confirmation, and list again afterwards so that the window shows the
 * result.
 */
#include "sales/consult/DocumentBrowser.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::consult {

namespace {

void showColumns(kit::ui::DbGrid* grid, kit::db::DataSet* ds, const QVector<kit::db::GridColumn>& columns)
{
    auto* model = new kit::db::DataSetModel(ds, grid);
    model->setColumns(columns);
    grid->setDataSetModel(model);
}

}  // namespace

// Connects the widgets but runs no search; the header list has no statement until the first show.
// The handlers capture this, so the browser must live as long as the widgets can fire them.
DocumentBrowser::DocumentBrowser(QDialog* form, kit::db::Database& db, DocumentTable table, PeriodOrder periodOrder,
                                 BrowserWidgets w)
    : table_(table), periodOrder_(periodOrder), w_(std::move(w)), tr_(db)
{
    headers_ = std::make_unique<kit::db::DataSet>(tr_);
    items_ = std::make_unique<kit::db::DataSet>(tr_);
    // The items keep this one statement for good; reloadItems changes just its :codigo.
    items_->setSql(documentItemsSql(table_));
    const QString date = QStringLiteral("dd/MM/yyyy");
    showColumns(w_.headers, headers_.get(),
                {{QStringLiteral("CODIGO"), QStringLiteral("NÚMERO"), 70},
                 {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 40},
                 {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 300},
                 {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
                 {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 160},
                 {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, QStringLiteral("#########,0.00"),
                  Qt::AlignRight | Qt::AlignVCenter}});
    showColumns(w_.items, items_.get(),
                {{QStringLiteral("N_VENDAS"), QStringLiteral("NÚMERO"), 70},
                 {QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓD. PRODUTO"), 115},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 245},
                 {QStringLiteral("COND_PGTO"), QStringLiteral("COND. PGTO"), 90},
                 {QStringLiteral("MARCA"), QStringLiteral("MARCA"), 80},
                 {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 50},
                 {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#,##0.000")},
                 {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
                 {QStringLiteral("UM"), QStringLiteral("UM"), 30},
                 {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 110},
                 {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 100, QStringLiteral("#,##0.000")},
                 {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 90, QStringLiteral("#,##0.000")}});

    // A change of kind toggles two buttons, one off and one on. Reacting to the one turned on
    // lists once per change.
    for (const auto& [radio, k] : w_.kinds)
        kit::ui::onEvent(radio, &QRadioButton::toggled, form, [this](bool on) {
            if (on)
                listKind();
        });
    // Each way of searching enables its own boxes only.
    const std::pair<QRadioButton*, QList<QWidget*>> ways[] = {
        {w_.byClient, {w_.client}}, {w_.byNumber, {w_.number}}, {w_.byDate, {w_.from, w_.to}}};
    // own is copied into the handler because ways is a local array that is gone when the button is
    // clicked. Choosing byDate, for example, enables from and to, disables the other two boxes and
    // puts the focus on from.
    for (const auto& [radio, own] : ways)
        kit::ui::onEvent(radio, &QRadioButton::toggled, form, [this, own = own](bool on) {
            if (!on)
                return;
            for (QWidget* box : QList<QWidget*>{w_.client, w_.number, w_.from, w_.to})
                box->setEnabled(own.contains(box));
            own.first()->setFocus();
        });
    // textEdited fires for the user's typing but not for setText, so filling a box from code
    // starts no search.
    kit::ui::onEvent(w_.client, &QLineEdit::textEdited, form, [this](const QString& t) { searchClient(t); });
    kit::ui::onEvent(w_.number, &QLineEdit::textEdited, form, [this](const QString& t) { searchNumber(t); });
    kit::ui::onExit(w_.to, form, [this] { searchPeriod(); });
    kit::ui::onEvent(headers_.get(), &kit::db::DataSet::scrolled, form, [this] { reloadItems(); });
}

DocumentBrowser::~DocumentBrowser() = default;

DocumentKind DocumentBrowser::kind() const
{
    for (const auto& [radio, k] : w_.kinds)
        if (radio->isChecked())
            return k;
    return DocumentKind::Todos;
}

// The old result is closed before the statement changes, and the values are bound after it is set,
// since they belong to the new one. The items are reloaded explicitly so that they match the new
// list even when it is empty.
void DocumentBrowser::show(const DocumentSearch& s)
{
    headers_->close();
    headers_->setSql(s.sql);
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        headers_->bind(it.key(), it.value());
    headers_->open();
    if (s.standOnLast)
        headers_->last();
    else
        headers_->first();
    reloadItems();
}

// The kind alone selects here; a text or period already in the boxes is not applied.
void DocumentBrowser::listKind()
{
    show(kindList(table_, kind()));
}

void DocumentBrowser::searchClient(const QString& typed)
{
    show(clientSearch(table_, kind(), typed));
}

void DocumentBrowser::searchNumber(const QString& typed)
{
    show(numberSearch(table_, kind(), typed));
}

// Runs when the end date is left. If either check fails, the list stays as it was.
void DocumentBrowser::searchPeriod()
{
    // A text that is no date is told by its box as it is left.
    if (!w_.to->isAcceptable())
        return;
    QDate from, to;
    if (!kit::ui::typedPeriod(w_.from, w_.to, from, to))
        return;
    show(periodSearch(table_, kind(), from, to, periodOrder_));
}

// Gives an invalid value when the list is closed or empty; reloadItems and actOnCurrent rely on
// its being null.
QVariant DocumentBrowser::current(const QString& column) const
{
    if (!headers_->isActive() || headers_->isEmpty())
        return {};
    return headers_->value(column);
}

// Reads by row number without moving the current row, so the selection stays where the user left
// it.
QVector<int> DocumentBrowser::listed(const QString& column) const
{
    QVector<int> out;
    if (!headers_->isActive())
        return out;
    const int n = headers_->recordCount();
    out.reserve(n);
    for (int row = 0; row < n; ++row)
        out << headers_->fieldAt(row, column).asInt();
    return out;
}

// Runs the last search again and returns to the same position, not the same document. If the last
// of five rows (4) was removed, four remain and min(4, 3) stands on the new last one.
void DocumentBrowser::listAgain()
{
    if (!headers_->isActive())
        return;
    const int row = std::max(headers_->recNo(), 0);
    headers_->close();
    headers_->open();
    if (!headers_->isEmpty())
        headers_->moveTo(std::min(row, headers_->recordCount() - 1));
    reloadItems();
}

void DocumentBrowser::reloadItems()
{
    items_->close();
    const QVariant codigo = current(QStringLiteral("CODIGO"));
    // Without a current header 0 is bound, so the items of the previous document do not stay on
    // screen.
    items_->bind(QStringLiteral("codigo"), codigo.isNull() ? QVariant(0) : codigo);
    items_->open();
}

// The key is read before the question, and act receives that value, not whatever is current after
// the answer. The items are read again first, so the user decides on their present state. The list
// is refreshed whatever the answer.
void DocumentBrowser::actOnCurrent(const QString& key, const QString& question, const std::function<void(int)>& act)
{
    const QVariant k = current(key);
    if (k.isNull())
        return;
    reloadItems();
    // The header asked about, or none: gone from the list by the answer, it
    // is told so and nothing is moved.
    kit::ui::actOnAskedRow(kit::ui::AskedRow(*headers_, {key}, {k}), question,
                           [&](const kit::ui::AskedRow&) { act(k.toInt()); });
    listAgain();
}

// Acts on the keys listed when the question is asked, which is the set the user saw. With an empty
// list nothing is asked, and a refusal leaves the list without rereading it.
void DocumentBrowser::actOnListed(const QString& key, const QString& question,
                                  const std::function<void(const QVector<int>&)>& act)
{
    const QVector<int> keys = listed(key);
    if (keys.isEmpty())
        return;
    if (!kit::ui::prompts().confirm(question))
        return;
    act(keys);
    listAgain();
}

}  // namespace sales::consult
