/*
 * Gives the newer lists and record dialogs their common behaviour around a shared query. A list
 * form closes, binds and reopens the query for a search, and puts a row into adding or changing; a
 * record dialog then shows that same row, and either posts it or cancels it on closing. Database
 * steps run through guarded(), whose result tells the caller whether to go on. Derived forms
 * supply pesquisar(), salvar() and applyType(), and call the set-up methods from their
 * constructors.
 */
#include "registers/clients/NewerForms.h"

#include "registers/pattern/TypingRules.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "shell/Dm.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

namespace registers {

shell::Tdm& newerDataModule()
{
    if (!shell::dm)
        throw std::logic_error("data module not created");
    return *shell::dm;
}

// ---- NewerListForm ----------------------------------------------------------

void NewerListForm::useNameBox(QLineEdit* box, QAbstractButton* searchButton)
{
    nameBox_ = box;
    searchButton_ = searchButton;
    kit::ui::onClicked(searchButton, this, [this] { pesquisar(); });
    kit::ui::onEvent(box, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    kit::ui::keepEnterInWidget(box);
}

void NewerListForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event at every showing; the flag makes a later one keep the typed name and
    // the list.
    if (shown_)
        return;
    shown_ = true;
    // Emptied before the search, so that a search through listContaining binds "%%".
    nameBox_->clear();
    pesquisar();
    nameBox_->setFocus();
}

void NewerListForm::listContaining(kit::db::DataSet& list, const QStringList& params)
{
    const QString pattern = QLatin1Char('%') + nameBox_->text() + QLatin1Char('%');
    kit::ui::guarded([&] {
        // Closed before binding, so the new values take effect with open(); typing "MAR" binds
        // "%MAR%" to each parameter.
        list.close();
        for (const QString& p : params)
            list.bind(p, pattern);
        list.open();
    });
}

bool NewerListForm::appendRow(kit::db::DataSet& list, const std::function<void(kit::db::DataSet&)>& start)
{
    return kit::ui::guarded([&] {
        if (!list.isActive())
            pesquisar();
        list.append();
        start(list);
    });
}

bool NewerListForm::editRow(kit::db::DataSet& list)
{
    if (!list.isActive() || list.isEmpty())
        return false;
    return kit::ui::guarded([&] { list.edit(); });
}

void NewerListForm::holdWhileEditing(kit::db::DataSet& list, const QString& keyField, QWidget* grid)
{
    // The name box and button are passed on here as they stand, so useNameBox must have run
    // before.
    hold_ = std::make_unique<kit::ui::EditHold>(this);
    hold_->follow(list, {keyField}, {grid, nameBox_, searchButton_});
}

void NewerListForm::closeList(kit::db::DataSet& list)
{
    // The edit is cancelled while the query is still open; closing comes after.
    if (list.isEditing())
        list.cancel();
    list.close();
}

// ---- NewerRecordDialog --------------------------------------------------------

NewerRecordDialog::NewerRecordDialog(shell::Tdm& dm, kit::db::DataSet& row, QString typeField, bool editUse,
                                     const Context& ctx, QWidget* parent)
    : QDialog(parent), dm_(dm), ctx_(ctx), row_(row), typeField_(std::move(typeField)), editUse_(editUse)
{
    // The link works on the caller's query itself, not on a copy, so that query must outlive the
    // dialog.
    link_ = new kit::ui::DataLink(&row_, this);
    link_->setAutoEdit(false);
}

void NewerRecordDialog::setupRecord(const Parts& parts)
{
    // Stored first because the click handlers read parts_ when they run, long after the caller's
    // structure is gone.
    parts_ = parts;
    lowerCaseTyping(parts_.mail);
    lowerCaseTyping(parts_.site);
    kit::ui::onClicked(parts_.firm, this, [this] { setType(parts_.firmType); });
    kit::ui::onClicked(parts_.person, this, [this] { setType(parts_.personType); });
    kit::ui::onClicked(parts_.save, this, [this] { salvar(); });
    kit::ui::onClicked(parts_.cancel, this, [this] { reject(); });
    kit::ui::installEnterNavigation(this);
    // Qt calls the filter installed last first, so the dialog sees Enter in the notes before
    // filters put on them earlier.
    parts_.notes->installEventFilter(this);
    parts_.data->setEnabled(editUse_);
    parts_.save->setEnabled(editUse_);
}

bool NewerRecordDialog::rowShown() const
{
    // A first row being added counts as shown even while the query still reports itself empty.
    return row_.isActive() && (row_.isEditing() || !row_.isEmpty());
}

bool NewerRecordDialog::showType()
{
    // Only "1" reads as a person; a blank type, or no row, shows as a firm.
    const bool person = rowShown() && row_.field(typeField_).asString().trimmed() == QLatin1String("1");
    const QSignalBlocker a(parts_.person), b(parts_.firm);
    parts_.person->setChecked(person);
    parts_.firm->setChecked(!person);
    return person;
}

void NewerRecordDialog::setType(const QVariant& type)
{
    // Outside an edit the column is left alone, but applyType() still runs.
    if (row_.isEditing())
        row_.setValue(typeField_, type);
    applyType();
}

bool NewerRecordDialog::postAndAccept()
{
    // Posting comes before accept(), because accept() leads to done(), which cancels a row still
    // in editing.
    if (!kit::ui::guarded([this] { row_.post(); }))
        return false;
    accept();
    return true;
}

void NewerRecordDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (editUse_)
        parts_.taxBox->setFocus();
}

void NewerRecordDialog::done(int result)
{
    // Closing without a save leaves nothing half-edited in the shared query.
    if (row_.isEditing())
        row_.cancel();
    QDialog::done(result);
}

bool NewerRecordDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parts_.notes && e->type() == QEvent::KeyPress) {
        // Returning true swallows the key, so the notes get no line break from it.
        if (kit::ui::isEnterKey(static_cast<QKeyEvent*>(e))) {
            parts_.save->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace registers
