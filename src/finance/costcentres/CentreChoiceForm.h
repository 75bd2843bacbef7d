// What the cost-centre picker and the cost-centre report share: the grid of
// the cost centres still offered, the grid of the chosen ones, and the
// arrows (or double clicks) that move a centre from one to the other.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
class DataSetModel;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace finance::costcentres {

class CentreChoiceForm : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the lists read through it

public:
    ~CentreChoiceForm() override;

    // A double click on an offered centre (or the add arrow).
    void gridCentroCustoDblClick();
    // A double click on a chosen centre (or the remove arrow).
    void gridTempCentroCustoDblClick();

    kit::db::DataSet qrCentroCusto;      // offered
    kit::db::DataSet qrTempCentroCusto;  // chosen

protected:
    CentreChoiceForm(kit::db::Database& db, QWidget* parent);
    // To call after setupUi.
    void attach(kit::ui::DbGrid* offered, kit::ui::DbGrid* chosen);
    // Lists both again, the offered ones containing `descricao`.
    void reopen();
    kit::db::Database& db() { return db_; }
    QString descricao_;

private:
    kit::db::Database& db_;
    std::unique_ptr<kit::db::DataSetModel> offeredModel_;
    std::unique_ptr<kit::db::DataSetModel> chosenModel_;
};

}  // namespace finance::costcentres
