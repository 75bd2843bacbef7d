// The list the deletion and dead-archive windows share: the kind buttons,
// "Localizar por...:" ("Cliente", "Número", "Data") with their boxes, the
// headers' grid and the items of the header under the cursor. The windows'
// .ui lay the widgets out; this wires them to the searches of
// DocumentSearch.h and holds the two lists, read in short read-only reads.
#pragma once

#include "sales/consult/DocumentSearch.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QVector>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QDialog;
class QLineEdit;
class QRadioButton;

namespace kit::db {
class Database;
}
namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace sales::consult {

struct BrowserWidgets {
    std::vector<std::pair<QRadioButton*, DocumentKind>> kinds;
    QRadioButton* byClient = nullptr;    // RadioButton1 "Cliente"
    QRadioButton* byNumber = nullptr;    // RadioButton2 "Número"
    QRadioButton* byDate = nullptr;      // RadioButton3 "Data"
    QLineEdit* client = nullptr;         // Edit1
    QLineEdit* number = nullptr;         // Edit2
    kit::ui::DateEdit* from = nullptr;   // MaskEdit1
    kit::ui::DateEdit* to = nullptr;     // MaskEdit2
    kit::ui::DbGrid* headers = nullptr;  // EvDBGrid3D1
    kit::ui::DbGrid* items = nullptr;    // DBGrid2
};

// The widgets of a window whose .ui names them as the shop's windows do.
template <class Form>
BrowserWidgets browserWidgetsOf(Form& ui, std::vector<std::pair<QRadioButton*, DocumentKind>> kinds)
{
    return {std::move(kinds), ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.Edit1,
            ui.Edit2,         ui.MaskEdit1,    ui.MaskEdit2,    ui.EvDBGrid3D1,  ui.DBGrid2};
}

class DocumentBrowser {
public:
    DocumentBrowser(QDialog* form, kit::db::Database& db, DocumentTable table, PeriodOrder periodOrder,
                    BrowserWidgets w);
    ~DocumentBrowser();

    kit::db::DataSet& headers() { return *headers_; }
    kit::db::DataSet& items() { return *items_; }

    // The selected kind listed whole (the window's opening and a kind chosen).
    void listKind();
    // "Cliente" typed, "Número" typed, "Até" left.
    void searchClient(const QString& typed);
    void searchNumber(const QString& typed);
    void searchPeriod();

    // `column` of the header under the cursor (null on an empty list).
    QVariant current(const QString& column) const;
    // `column` of every header listed, in the list's order.
    QVector<int> listed(const QString& column) const;
    // The list read again with its statement, standing where the acted-on
    // row stood (so on the row that followed it).
    void listAgain();
    void reloadItems();

    // A command on the header under the cursor, by its `key` column, after
    // `question`; a command on every header listed. Nothing (not even the
    // question) on an empty list; the list is read again afterwards.
    void actOnCurrent(const QString& key, const QString& question, const std::function<void(int)>& act);
    void actOnListed(const QString& key, const QString& question, const std::function<void(const QVector<int>&)>& act);

private:
    void show(const DocumentSearch& s);
    DocumentKind kind() const;

    DocumentTable table_;
    PeriodOrder periodOrder_;
    BrowserWidgets w_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> headers_, items_;
};

}  // namespace sales::consult
