#include "sales/summaries/ClientMaterialSupport.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RowFollow.h"

#include <QEvent>
#include <QLineEdit>

namespace sales {

namespace {

// Key releases of the grid: the arrows move the row, then the room follows.
class ItemRoomKeyWatcher : public QObject {
public:
    ItemRoomKeyWatcher(kit::ui::DbGrid& grid, QLineEdit& roomBox) : QObject(&grid), grid_(grid), roomBox_(roomBox) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &grid_ && e->type() == QEvent::KeyRelease)
            kit::ui::guarded([this] { copyRoom(grid_, roomBox_); });
        return false;
    }

    static void copyRoom(const kit::ui::DbGrid& grid, QLineEdit& roomBox)
    {
        if (const kit::db::DataSetModel* model = grid.dataSetModel(); model && model->dataSet())
            roomBox.setText(currentItemRoom(*model->dataSet()));
    }

private:
    kit::ui::DbGrid& grid_;
    QLineEdit& roomBox_;
};

}  // namespace

QString currentItemRoom(const kit::db::DataSet& items)
{
    if (!items.isActive() || items.isEmpty())
        return {};
    return items.field(QStringLiteral("AMBIENTE")).asString();
}

void followItemRoom(kit::ui::DbGrid& grid, QLineEdit& roomBox)
{
    auto* watcher = new ItemRoomKeyWatcher(grid, roomBox);
    grid.installEventFilter(watcher);
    kit::ui::onEvent(&grid, &QAbstractItemView::clicked, &roomBox,
                     [&grid, &roomBox] { ItemRoomKeyWatcher::copyRoom(grid, roomBox); });
    // the right button, a press and a release on another item or a letter
    // choose an item's room as a click does; a print that puts the items
    // back on the first one is no choice of the seller's: the box keeps the
    // room of the material being typed or shown, which "&Gravar" stores
    kit::ui::followChosenRow(grid, &roomBox, [&grid, &roomBox] {
        if (!kit::ui::RowFollower::showingMoveByCode())
            ItemRoomKeyWatcher::copyRoom(grid, roomBox);
    });
}

ClientMaterialLabel clientMaterialLabelOf(const kit::db::DataSet& matCli)
{
    if (!matCli.isActive() || matCli.isEmpty())
        return {};
    QVariantMap row;
    for (const char* c : {"CODCLI", "NOMCLI", "AMBIENTE", "PEDIDO", "DESCRICAO"})
        row.insert(QString::fromLatin1(c), matCli.field(QString::fromLatin1(c)).asString());
    return clientMaterialLabelOf(row);
}

ClientMaterialLabel clientMaterialLabelOf(const QVariantMap& matCli)
{
    auto text = [&matCli](const char* column) {
        const QVariant v = matCli.value(QString::fromLatin1(column));
        if (v.isNull())
            return QString();
        // a memo read as bytes is the shop's text
        return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    };
    return {QStringLiteral("CLIENTE: ") + text("CODCLI") + QStringLiteral(" - ") + text("NOMCLI"),
            QStringLiteral("AMBIENTE: ") + text("AMBIENTE"), QStringLiteral("PED. ") + text("PEDIDO"),
            text("DESCRICAO")};
}

}  // namespace sales
