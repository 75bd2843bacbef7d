// The read-only data grid of the forms: a table view over a DataSetModel whose
// current row is the data set's cursor (moving in the grid moves the data set
// and the other way round), whole rows selected, column widths from the
// model's columns. A double click on a row emits rowActivated (the pickers'
// "choose this one") with the data set's row, and so does Enter where the grid
// is told that Enter chooses; anywhere else Enter is left to the form, which
// moves on to the next control, so a key never runs what the double click
// does. In a cell being typed into, Enter keeps the value and goes down to the
// next row. The grid reads more rows as it scrolls down to them (up to them,
// when the model shows its rows last to first); a failure to read them is
// shown as any failed action is. A key released in the grid emits keyReleased
// (the forms' "KeyUp": moving through the rows with the keys does what a click
// does). rowChosen tells every row the user makes current himself, or presses
// while it is current already: a press of either button, a press on one row
// and a release on another, a letter typed (the grid's search), the keys; a
// load or code moving the data set does not (RowFollow.h).
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace kit::db {
class DataSetModel;
}

namespace kit::ui {

// The grids' cell editor: a cell typed into takes no more characters than
// its column holds, as the old data-aware grids did, so a text too long
// never reaches the database to be refused there. A grid with editors of its
// own derives its delegate from this one.
class DbGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);

    // The grid shows `model` (not owned) and follows its data set.
    void setDataSetModel(kit::db::DataSetModel* model);
    kit::db::DataSetModel* dataSetModel() const { return model_; }

    // The searches whose users choose a row with Enter as with a double
    // click: there Enter on a row emits rowActivated.
    void setEnterChoosesRow(bool on) { enterChooses_ = on; }
    bool enterChoosesRow() const { return enterChooses_; }

Q_SIGNALS:
    void rowActivated(int row);
    void keyReleased(int key);
    void rowChosen();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void updateGeometries() override;

private:
    void applyColumnWidths();
    void followCursor();
    void readAtTopLater();
    void readAtTop();

    kit::db::DataSetModel* model_ = nullptr;
    QList<QMetaObject::Connection> connections_;
    bool syncing_ = false;
    bool enterChooses_ = false;
    bool pressing_ = false;
    bool readAtTopPending_ = false;
};

}  // namespace kit::ui
