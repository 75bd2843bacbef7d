// What the product pickers (ProductPicker) do alike with their controls: the
// group and product searches as the user types, the code look-ups when a
// code box is left, the kind buttons and the inactive
// box, the picture of the product under the cursor, the arrow and Enter keys,
// and what the user's rights open at opening.
#pragma once

#include "sales/pickers/PickerLists.h"

#include "kit/db/DataSetModel.h"

#include <QObject>

class QCheckBox;
class QDialog;
class QLineEdit;
class QRadioButton;
namespace kit::ui {
class DbGrid;
class ImageView;
}  // namespace kit::ui

namespace sales::pickers {

struct PickerControls {
    QLineEdit* groupText;     // Edit1
    QLineEdit* groupCode;     // Edit5 "Código do Grupo"
    QLineEdit* productText;   // Edit3
    QLineEdit* manufacturer;  // Edit6 "Cód. Fab.:"
    QLineEdit* productCode;   // Edit2 "Cód. Prod."
    QRadioButton* materiaPrima;
    QRadioButton* revenda;
    QRadioButton* servicos;
    QRadioButton* maoDeObra;
    QRadioButton* todos;
    QCheckBox* inactive;  // CheckBox1 "Listar Produtos Inativos"
    kit::ui::DbGrid* groupGrid;
    kit::ui::DbGrid* productGrid;
    kit::ui::ImageView* picture;  // Image1
};

class PickerBrowse : public QObject {
    Q_OBJECT
public:
    PickerBrowse(QDialog* dialog, PickerLists& lists, PickerControls c);

    // From the opening on, typing and clicking search.
    void start();
    bool started() const { return started_; }
    // The inactive box for master users only; a user of the special table
    // searches by description only.
    void applyUser();
    void showPicture();

    // Leaving the product code / group code box.
    void productCodeExit();
    void groupCodeExit();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QDialog* dialog_;
    PickerLists& lists_;
    PickerControls c_;
    bool started_ = false;
};

// The product list as the romaneio's and the module editor's pickers show it.
QVector<kit::db::GridColumn> plainProductColumns();
// The orders panel's columns (the sales picker adds the value).
QVector<kit::db::GridColumn> productOrderColumns();

}  // namespace sales::pickers
