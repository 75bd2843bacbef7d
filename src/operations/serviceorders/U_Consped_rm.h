// TF_Consped_rm "Pesquisa de Ordens de Entrega": the search of the model B/C
// service-order editor. It lists service and delivery orders by status,
// client, city, number or period, carries the status actions in its context
// menu and, however it closes, hands the row under its cursor to the editor
// (chosenCodigo()). The lists and notes of the search read it through
// F_Consped_rm while it is open.
#pragma once

#include "operations/osside/OsSearchView.h"
#include "operations/serviceorders/OsListColours.h"
#include "operations/serviceorders/OsSearch.h"
#include "operations/serviceorders/OsSearchList.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <QMenu>
#include <memory>
#include <optional>

namespace Ui {
class TF_Consped_rm;
}

namespace kit::ui {
class DateEdit;
}

namespace operations::serviceorders {

class TF_Consped_rm;
inline kit::ui::FormGlobal<TF_Consped_rm> F_Consped_rm;

class TF_Consped_rm : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consped_rm(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consped_rm() override;

    // "Relação de O.S. - Excel"'s sheet: title lines above and under the
    // rows, the export date, dates as the list shows them.
    static kit::xport::Options exportOptions();

    // The row under the cursor when the window closed (none: empty list).
    std::optional<int> chosenCodigo() const { return chosen_; }
    // A delivery status ("A Entregar", "Todos", "Entregues") was selected.
    bool deliveryListShown() const { return isDeliveryList(status()); }

    OsStatus status() const;
    OsSearchList& search() { return search_; }
    const OsListModel& listModel() const { return listModel_; }
    QAction* item(const QString& name) const;
    // What the lists, notes and delivery report read of the search.
    osside::OsSearchView view() const;

    std::unique_ptr<Ui::TF_Consped_rm> ui;

    // Handlers by their component names (tests call them).
    void FormShow();
    void Edit1Change();
    void Edit2Change();
    void MaskEdit2Exit();
    void statusClicked(OsStatus s);
    void CheckBox1Click();
    void InformaraDatadeConclusodaOS1Click();
    void BitBtn4Click();  // confirms the O.S. conclusion
    void InformarConclusoParcial1Click();
    void DBGrid3DblClick();
    void InformaraDatadaEntrega1Click();
    void BitBtn2Click();  // confirms the delivery date
    void AutorizaraExecuo1Click();
    void BitBtn6Click();  // confirms the project approval
    void r1Click();       // "Relação de O.S. - Excel"

    // Model D.A.: the schedule dates typed in the list (CONTROLE1 1, until a
    // delivery list was chosen).
    bool scheduleEditable() const { return scheduleEditing_; }

protected:
    // The search of model D.A. (`modelDA`): no status actions, the schedule
    // dates typed in the list, "Entregues" by the document's date.
    TF_Consped_rm(QWidget* parent, const registers::Context& ctx, bool modelDA);
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void buildGridsDA();
    void setScheduleEditing(bool on);
    void setListSelection();
    bool writeScheduleDate(int row, int column, const QString& typed);
    void postScheduleEdit();
    OsSearchKey key() const;
    OsSearchFacts facts() const;
    void applyList(const std::optional<OsSearchQuery>& q);
    void buildMenu();
    void buildGrids();
    bool dateGiven(kit::ui::DateEdit* edit);
    // A list is on show: what the list's prints name.
    void listed(bool byPeriod);
    bool conclusionAllowed();
    void openSide(const QString& form);
    // A date panel opened for the O.S. the list stands on, and closed.
    void openPanel(QWidget* panel);
    void closePanel(QWidget* panel);

    registers::Context ctx_;
    const bool modelDA_;
    bool scheduleEditing_ = false;
    bool deliveryListChosen_ = false;
    kit::db::Transaction IBTransaction1;
    OsSearchList search_;
    kit::ui::RunSelection run_;
    OsListModel listModel_;
    OsItemsModel itemsModel_, conclusionModel_;
    QMenu PopupMenu1;
    std::optional<int> chosen_;
    bool shown_ = false, closed_ = false;
    // A date panel acts on the O.S. it was opened for, whose checks it
    // passed: the list and the searches stand still until it closes.
    kit::ui::EditHold panelHold_{this, QStringLiteral("TF_Consped_rm")};
    kit::ui::FormGlobalBinding<TF_Consped_rm> global_{F_Consped_rm, this};
};

}  // namespace operations::serviceorders
