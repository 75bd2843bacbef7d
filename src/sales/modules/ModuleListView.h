// The module list as the module picker and the module search show it: the
// list by number, "Descricao" / "Número" choosing which box searches, the
// search at every keystroke, the picture of the module under the cursor,
// and a double click on the list closing the window.
#pragma once

#include "sales/modules/ModuleList.h"

#include "kit/db/DataSetModel.h"

#include <QObject>

class QDialog;
class QLineEdit;
class QRadioButton;
namespace kit::ui {
class DbGrid;
class ImageView;
}  // namespace kit::ui

namespace sales::modules {

struct ModuleListControls {
    QRadioButton* byDescription;  // RadioButton1 "Descricao"
    QRadioButton* byNumber;       // RadioButton2 "Número"
    QLineEdit* description;       // Edit1
    QLineEdit* number;            // Edit2
    kit::ui::DbGrid* list;        // EvDBGrid3D1
    kit::ui::ImageView* picture;  // Image1
};

class ModuleListView : public QObject {
    Q_OBJECT
public:
    ModuleListView(QDialog* dialog, ModuleList& list, ModuleListControls c,
                   const QVector<kit::db::GridColumn>& columns);

    // From the opening on, typing searches.
    void start() { started_ = true; }
    void showPicture();

private:
    QDialog* dialog_;
    ModuleList& list_;
    ModuleListControls c_;
    bool started_ = false;
};

// The items of a module as the windows list them: the picker's work items
// lead with the confirmation mark and show the m² before the sizes.
enum class ItemGrid { Search, Picker };
QVector<kit::db::GridColumn> moduleItemGridColumns(ItemGrid grid);

}  // namespace sales::modules
