// The panel "JUNTAR ORÇAMENTOS" (Panel32) of the sales form: "N.Orçamento:"
// (Edit56) names another budget, whose header and items the two grids show
// (Qy_Mov, tMov1); "Juntar" (BitBtn59) brings its items into the loaded
// document, "Sair" (BitBtn60) hides the panel. The rules are in
// Derivations; the form's glue (VendasLoad) connects the buttons.
#pragma once

#include "kit/db/DataSet.h"

#include <QFrame>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSetModel;
}
namespace kit::ui {
class DbGrid;
}

namespace sales {

class JoinPanel : public QFrame {
    Q_OBJECT
public:
    JoinPanel(kit::db::Transaction& lists, QWidget* parent);
    ~JoinPanel() override;

    QLineEdit* Edit56 = nullptr;
    QPushButton* BitBtn59 = nullptr;  // "Juntar"
    QPushButton* BitBtn60 = nullptr;  // "Sair"
    kit::ui::DbGrid* DBGrid18 = nullptr;
    kit::ui::DbGrid* DBGrid19 = nullptr;
    kit::db::DataSet Qy_Mov;  // the other budget's header
    kit::db::DataSet tMov1;   // its items

    // Shows the panel emptied, "N.Orçamento:" focused.
    void open();
    // Opens budget `codigo` in the grids (nullopt: none); "Juntar" answers
    // only when it has items.
    void showBudget(std::optional<int> codigo);
    // The budget the grids show (nullopt: none).
    std::optional<int> shownBudget() const { return shown_; }

private:
    std::unique_ptr<kit::db::DataSetModel> movModel_, itemsModel_;
    std::optional<int> shown_;
};

}  // namespace sales
