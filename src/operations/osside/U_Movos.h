// TF_Movos "Andamento de O.S.": the authorised service orders not yet
// concluded, oldest first, in large print, with the three planning dates of
// the production coordinator ("SERRA", "ACABAMENTO", "MONTAGEM") typed on the
// board. A date is written, alone, when the cursor leaves its row.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Movos;
}

namespace operations::osside {

// The board's statement.
extern const QString kProgressBoardSql;

class TF_Movos : public QDialog {
    Q_OBJECT
public:
    explicit TF_Movos(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Movos() override;

    // The board's sheet: title lines above and under the rows, the export
    // date, columns 20 wide.
    static kit::xport::Options exportOptions();

    kit::db::DataSet& Qy_Os() { return os_; }
    kit::db::DataSet& Qy_Os1() { return items_; }
    kit::db::DataSetModel& boardModel() { return boardModel_; }
    std::unique_ptr<Ui::TF_Movos> ui;

    void FormShow();
    void EvDBGrid3D1DblClick();  // the items of the O.S. under the cursor
    void BitBtn2Click();         // "Exportar p/ Excel"
    bool writeDate(int row, int column, const QString& typed);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void postBoard();

    registers::Context ctx_;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet os_, items_;
    kit::db::DataSetModel boardModel_, itemsModel_;
    bool shown_ = false, closed_ = false;
};

}  // namespace operations::osside
