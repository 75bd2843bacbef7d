// The material panel of the sales form (Panel15): the material of the
// selected item ("Trocar do Material:") and its room, with the tools that
// work on them: the change of the material's unit price to a typed value and
// the quantity multiplier of the room. The substitution by another material
// (SpeedButton6, BitBtn22) sits on the same panel.
#pragma once

#include "sales/tools/ItemToolsContext.h"

#include "kit/ui/EditHold.h"

#include <QFrame>
#include <memory>

namespace Ui {
class MaterialPanel;
}

namespace kit::db {
class DataSetModel;
}

namespace sales {

class MaterialPanel : public QFrame {
    Q_OBJECT
public:
    explicit MaterialPanel(QWidget* parent = nullptr);
    ~MaterialPanel() override;

    // The host's values; the price change is offered only with CONTROLE1
    // position 64 on.
    void setContext(ItemToolsContext ctx);
    const ItemToolsContext& context() const { return ctx_; }

    // Shown at left 10 for the selected item's material and room.
    void openFor(const QString& materialCode, const QString& description, const QString& room);
    // An item chosen in the form's grid while the panel is open: every box
    // shows its material and room (the multiplier its room's factor), and
    // the tools work on them.
    void itemChosen(const QString& materialCode, const QString& description, const QString& room);
    // The material and the room the panel's tools work on.
    QString material() const;
    QString room() const;
    const kit::ui::EditHold& hold() const { return hold_; }

    void CheckBox57Click(bool checked);
    void Button5Click();
    void CheckBox60Click(bool checked);
    void Button6Click();
    void BitBtn24Click();
    void SpeedButton6Click();  // the new material, from the exchange picker
    void BitBtn22Click();      // "Confirma": the substitution

    std::unique_ptr<Ui::MaterialPanel> ui;

private:
    ItemToolsContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> itemsModel_;
    // The material and room the panel was opened on, or an item chosen since.
    kit::ui::EditHold hold_{this, QStringLiteral("MaterialPanel")};
};

}  // namespace sales
