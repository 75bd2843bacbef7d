// The search dialog of the registers (TF_Pesqgru, TF_Pesqamb, TF_Pesqfun,
// TF_Pesqarq ...): a read-only grid, a text box whose every change runs a
// case-insensitive "contains" search (":N" = "%" + upper-case text + "%"),
// optional radio buttons that choose what is listed or searched, and a close
// that always chooses: the current row when the dialog closes, however it
// closes (double click, Enter, close box), is the choice.
//
//   SearchDialog dlg(grupoSearch(), ctx, this);
//   kit::ui::execModal(dlg);
//   reg.searched(dlg.chosenKey());       // 0 when the list was empty
//
// The dialog reads through a transaction of its own (read committed), so it
// lists what other seats and the register have committed.
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "registers/pattern/RegisterPattern.h"

#include "kit/db/DataSetModel.h"

#include <QDialog>
#include <QVariantMap>
#include <functional>
#include <memory>

class QLineEdit;
class QRadioButton;
class QLabel;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace registers {

// One of several search boxes, each searching its own column.
struct SearchBox {
    QString label;  // "Descrição:"
    QString name;   // "Edit2"
    QString sql;    // what its typed text searches, with the parameter :N
};

struct SearchSpec {
    QString formName;                            // "TF_Pesqgru": what scripts and the launcher call it
    QString title;                               // "Pesquisa de Grupos"
    QString label = QStringLiteral("Pesquisa");  // caption over the text box
    QString textBoxName = QStringLiteral("Edit1");
    QVector<kit::db::GridColumn> columns;
    QString keyField = QStringLiteral("CODIGO");
    // Radio buttons (captions), none when empty; `option` below is the index
    // of the selected one.
    QStringList options;
    int initialOption = 0;
    bool listOnOption = true;  // selecting a radio button lists again with listSql
    // What is listed at opening (and when a radio button is selected).
    std::function<QString(int option)> listSql;
    // What a typed text searches, with the parameter :N.
    std::function<QString(int option)> typedSql;
    // Several boxes side by side in place of the one above (its label and
    // `typedSql` then unused), each with its own search.
    QVector<SearchBox> boxes;
    // A double click in the text box closes the search, as one on the grid
    // does (a few searches offer it).
    bool closeOnBoxDoubleClick = false;
    // The caption of a button beside the text box that searches its text
    // again ("&Pesquisa" in a few searches); none when empty.
    QString searchButton;
};

// The common case: "SELECT * FROM <table>" / "WHERE UPPER(<column>) LIKE :N" /
// "Order By <order>" when typing, and `listSql` at opening.
SearchSpec simpleSearch(const QString& formName, const QString& title, const QString& table, const QString& column,
                        const QString& order, const QString& listSql, QVector<kit::db::GridColumn> columns);

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    SearchDialog(SearchSpec spec, const Context& ctx, QWidget* parent = nullptr);
    ~SearchDialog() override;

    // The key of the row under the cursor when the dialog closed (0 when the
    // list was empty); before it closes, of the current row.
    QVariant chosenKey() const;
    // The whole row chosen (empty when the list was empty).
    QVariantMap chosenRow() const { return chosen_; }
    bool hasChoice() const { return !chosen_.isEmpty(); }

    // For the scripts of tests and the forms that open it.
    QLineEdit* searchBox() const { return edit_; }
    // The boxes of `SearchSpec::boxes`, in their order (the first is
    // searchBox()).
    QLineEdit* box(int i) const { return boxes_.value(i); }
    QRadioButton* option(int i) const;
    kit::db::DataSet& list() const { return *list_; }
    kit::ui::DbGrid* grid() const { return grid_; }
    int selectedOption() const;

    // Lists again with the opening SQL of the selected option.
    void listAll();
    // Runs the typed search (the text box's change does it).
    void search(const QString& text);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void runSql(const QString& sql, const QString& pattern, bool reportEmpty);
    void takeChoice();

    SearchSpec spec_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> list_;
    kit::db::DataSetModel* model_ = nullptr;
    kit::ui::DbGrid* grid_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QList<QLineEdit*> boxes_;
    QList<QRadioButton*> radios_;
    QVariantMap chosen_;
    bool shown_ = false;
};

// Shows the dialog modally (through kit::ui::execModal) and returns it closed,
// its choice kept.
std::unique_ptr<SearchDialog> runSearch(SearchSpec spec, const Context& ctx, QWidget* parent);

}  // namespace registers
