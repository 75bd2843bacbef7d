// TF_DOS "Gerar Dados da O.S. Para Excel": the user finds service orders,
// adds their raw-material pieces to the cutting list (one by a double click,
// all of an O.S. at once), corrects the list in place and writes it to a
// spreadsheet that opens on the desktop.
#pragma once

#include "operations/osside/CuttingList.h"
#include "operations/serviceorders/OsSearch.h"
#include "operations/serviceorders/OsSearchList.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_DOS;
}

namespace operations::osside {

class TF_DOS : public QDialog {
    Q_OBJECT
public:
    explicit TF_DOS(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_DOS() override;

    // The cutting list's sheet: title lines above and under the rows, the
    // export date, columns 20 wide.
    static kit::xport::Options exportOptions();

    serviceorders::OsSearchList& search() { return search_; }
    kit::db::DataSet& Qy_Dos() { return dos_; }
    kit::db::DataSetModel& listModel() { return dosModel_; }
    std::unique_ptr<Ui::TF_DOS> ui;

    void FormShow();
    void Edit1Change();
    void Edit2Change();
    void MaskEdit2Exit();
    void DBGrid2DblClick();  // the item under the cursor, in metres
    void BitBtn3Click();     // "Adicionar Todos os Dados Da OS"
    void DBGrid3DblClick();  // the list row deleted
    void BitBtn4Click();     // "Limpar Dados da O.S."
    void BitBtn1Click();     // "Gerar Arquivo - Excel"
    bool writeListCell(int row, int column, const QString& typed);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    serviceorders::OsStatus status() const;
    void reopenList();

    registers::Context ctx_;
    kit::db::Transaction IBTransaction1;
    serviceorders::OsSearchList search_;
    kit::db::DataSet dos_;
    kit::db::DataSetModel listModel_, itemsModel_, dosModel_;
    CuttingList cutting_;
    bool shown_ = false, closed_ = false;
};

}  // namespace operations::osside
