/*
 * Turns a SearchSpec into a look-up dialog. The constructor lays out the grid, radio buttons and
 * text boxes and connects their signals; the first show runs the opening list. Listings and typed
 * searches all end in runSql(), which reopens the one data set behind the grid with new SQL.
 * Closing passes through done(), which copies the current row into chosen_, so the choice can
 * still be read once the dialog is closed.
 */
#include "registers/pattern/SearchDialog.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace registers {

using kit::db::DataSet;

// Table, column and order are pasted into the SQL text, so they must be names fixed in code; only
// the typed pattern travels as the parameter :N. "MARCAS" with "DESCRICAO" twice gives "SELECT *
// FROM MARCAS WHERE UPPER(DESCRICAO) LIKE :N Order By DESCRICAO".
SearchSpec simpleSearch(const QString& formName, const QString& title, const QString& table, const QString& column,
                        const QString& order, const QString& listSql, QVector<kit::db::GridColumn> columns)
{
    SearchSpec s;
    s.formName = formName;
    s.title = title;
    s.columns = std::move(columns);
    s.listSql = [listSql](int) { return listSql; };
    const QString typed =
        QStringLiteral("SELECT * FROM %1 WHERE UPPER(%2) LIKE :N Order By %3").arg(table, column, order);
    s.typedSql = [typed](int) { return typed; };
    return s;
}

SearchDialog::SearchDialog(SearchSpec spec, const Context& ctx, QWidget* parent)
    : QDialog(parent), spec_(std::move(spec))
{
    setObjectName(spec_.formName);
    setWindowTitle(spec_.title);
    resize(620, 420);

    // The dialog only reads, so its transaction has nothing to commit. tr_ is declared before
    // list_ and so outlives it.
    tr_ = std::make_unique<kit::db::Transaction>(ctx.database(), kit::db::EndAction::Rollback);
    list_ = std::make_unique<DataSet>(*tr_);

    auto* layout = new QVBoxLayout(this);
    grid_ = new kit::ui::DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    model_ = new kit::db::DataSetModel(list_.get(), this);
    model_->setColumns(spec_.columns);
    grid_->setDataSetModel(model_);
    layout->addWidget(grid_, 1);

    if (!spec_.options.isEmpty()) {
        auto* row = new QHBoxLayout;
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < spec_.options.size(); ++i) {
            auto* r = new QRadioButton(spec_.options[i], this);
            // Object names count from 1 and option indexes from 0: "RadioButton1" is option 0.
            r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
            group->addButton(r, i);
            radios_ << r;
            row->addWidget(r);
        }
        row->addStretch();
        // An initialOption out of range falls back on the first button. It is checked before the
        // signal is connected, so this lists nothing.
        radios_.value(spec_.initialOption, radios_.first())->setChecked(true);
        // A change of button signals twice, off for the old and on for the new; taking only the
        // "on" lists once. shown_ holds listing back until the first show.
        kit::ui::onEvent(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on && shown_ && spec_.listOnOption)
                listAll();
        });
        layout->addLayout(row);
    }

    if (spec_.boxes.isEmpty()) {
        auto* label = new QLabel(spec_.label, this);
        edit_ = new QLineEdit(this);
        edit_->setObjectName(spec_.textBoxName);
        label->setBuddy(edit_);
        layout->addWidget(label);
        if (spec_.searchButton.isEmpty()) {
            layout->addWidget(edit_);
        } else {
            auto* row = new QHBoxLayout;
            row->addWidget(edit_, 1);
            auto* button = new QPushButton(spec_.searchButton, this);
            button->setObjectName(QStringLiteral("BitBtn1"));
            // Enter in the box keeps moving on; only a click searches again.
            button->setAutoDefault(false);
            row->addWidget(button);
            layout->addLayout(row);
            kit::ui::onClicked(button, this, [this] { search(edit_->text()); });
        }
        // textChanged also fires for a setText() from code, so a script's text searches as typing
        // does.
        kit::ui::onEvent(edit_, &QLineEdit::textChanged, this, &SearchDialog::search);
    } else {
        auto* row = new QHBoxLayout;
        for (const SearchBox& b : spec_.boxes) {
            auto* label = new QLabel(b.label, this);
            auto* edit = new QLineEdit(this);
            edit->setObjectName(b.name);
            label->setBuddy(edit);
            row->addWidget(label);
            row->addWidget(edit, 1);
            boxes_ << edit;
            // Each box searches with its own statement alone: the texts of the other boxes are not
            // combined with it, and the last box changed decides the list.
            const QString sql = b.sql;
            kit::ui::onEvent(edit, &QLineEdit::textChanged, this, [this, sql](const QString& text) {
                runSql(sql, QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%'), true);
            });
        }
        // The first box stands in for the single one, so focus, searchBox() and the double-click
        // filter work in both layouts.
        edit_ = boxes_.first();
        layout->addLayout(row);
    }

    if (spec_.closeOnBoxDoubleClick)
        edit_->installEventFilter(this);

    // A double click or Enter on a row closes the search on that row.
    grid_->setEnterChoosesRow(true);
    kit::ui::onEvent(grid_, &kit::ui::DbGrid::rowActivated, this, [this] { accept(); });
}

// Defined here because the header only forward-declares Transaction and DataSet, and unique_ptr
// needs the complete types to delete them.
SearchDialog::~SearchDialog() = default;

QRadioButton* SearchDialog::option(int i) const
{
    return radios_.value(i);
}

// Without radio buttons this gives initialOption, so the SQL functions get a usable index either
// way.
int SearchDialog::selectedOption() const
{
    for (int i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked())
            return i;
    return spec_.initialOption;
}

void SearchDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show lists; showing the dialog again keeps the rows it had.
    if (shown_)
        return;
    shown_ = true;
    listAll();
    edit_->setFocus();
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == edit_ && e->type() == QEvent::MouseButtonDblClick) {
        accept();
        // Returning true keeps the box from also handling the double click, which would select a
        // word.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void SearchDialog::runSql(const QString& sql, const QString& pattern, bool reportEmpty)
{
    const bool listed = kit::ui::guarded([&] {
        list_->close();
        list_->setSql(sql);
        // A null pattern means the SQL has no :N to bind. An empty search text is not null: it
        // arrives here as "%%".
        if (!pattern.isNull())
            list_->bind(QStringLiteral("N"), pattern);
        list_->open();
    });
    if (!listed)
        return;
    // Only a typed search reports that nothing matched; an empty opening list stays silent.
    if (reportEmpty && list_->isEmpty())
        kit::ui::prompts().information(kNoMatch);
}

void SearchDialog::listAll()
{
    if (spec_.listSql)
        runSql(spec_.listSql(selectedOption()), QString(), false);
}

void SearchDialog::search(const QString& text)
{
    if (!spec_.typedSql)
        return;
    // "ana" becomes "%ANA%", to match the UPPER(column) of the SQL. A cleared box gives "%%",
    // which matches every row whose column is not null.
    const QString pattern = QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%');
    runSql(spec_.typedSql(selectedOption()), pattern, true);
}

QVariant SearchDialog::chosenKey() const
{
    // After closing, the saved row answers; its names were stored in upper case, so keyField is
    // raised too. Before that, the live row is read.
    if (!chosen_.isEmpty())
        return chosen_.value(spec_.keyField.toUpper());
    if (list_->isActive() && !list_->isEmpty())
        return list_->value(spec_.keyField);
    return 0;
}

void SearchDialog::takeChoice()
{
    // Cleared first, so that closing on an empty list cannot leave an earlier choice behind.
    chosen_.clear();
    if (!list_->isActive() || list_->isEmpty() || list_->recNo() < 0)
        return;
    for (const QString& f : list_->fieldNames())
        chosen_.insert(f.toUpper(), list_->value(f));
}

// accept() and reject() both arrive here. The row is taken before QDialog::done(), so slots on its
// finished signal already find the choice.
void SearchDialog::done(int result)
{
    // However it closes, the row under the cursor is the choice.
    takeChoice();
    QDialog::done(result);
}

// The caller owns the returned dialog and must let it go before `parent` is destroyed, since a Qt
// parent deletes its children too.
std::unique_ptr<SearchDialog> runSearch(SearchSpec spec, const Context& ctx, QWidget* parent)
{
    auto dlg = std::make_unique<SearchDialog>(std::move(spec), ctx, parent);
    kit::ui::execModal(*dlg);
    return dlg;
}

}  // namespace registers
