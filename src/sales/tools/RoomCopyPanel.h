// The room panel of the sales form (Panel9): copies the items of one room
// into another, or only gives the room a new name ("Substituir somente o
// nome do Ambiente"). The grid lists the items of the source room
// (tMovDupli), or every item of the document while renaming.
#pragma once

#include "sales/tools/ItemToolsContext.h"

#include <QFrame>
#include <memory>

namespace Ui {
class RoomCopyPanel;
}

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

namespace sales {

class RoomCopyPanel : public QFrame {
    Q_OBJECT
public:
    explicit RoomCopyPanel(QWidget* parent = nullptr);
    ~RoomCopyPanel() override;

    void setContext(ItemToolsContext ctx);

    // Shown at left 10, keeping what was typed until "&Fechar".
    void open();

    void Edit21Exit();
    void Edit22Exit();
    void CheckBox41Click(bool checked);
    void BitBtn14Click();
    void BitBtn19Click();

    // The items of the source room, as the grid shows them.
    kit::db::DataSet& tMovDupli() { return *tMovDupli_; }

    std::unique_ptr<Ui::RoomCopyPanel> ui;

private:
    void showGridOf(kit::db::DataSet* items);

    ItemToolsContext ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> tMovDupli_;
    std::unique_ptr<kit::db::DataSetModel> sourceModel_;
    std::unique_ptr<kit::db::DataSetModel> allItemsModel_;
    bool leaving_ = false;
};

}  // namespace sales
