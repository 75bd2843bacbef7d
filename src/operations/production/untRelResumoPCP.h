// "Relatório PCP - Resumo": the postings of a period summed per service.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace Ui {
class TfrmRelResumoPCP;
}

namespace operations::production {

class TfrmRelResumoPCP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelResumoPCP(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TfrmRelResumoPCP() override;

    // The widget pointers have no initial value here; the constructor assigns them after setupUi,
    // and nothing may use them earlier.
    kit::ui::DateEdit *edtDataIni, *edtDataFim;
    QPushButton *btnFechar, *btnRelatorio, *btnPesquisar;
    kit::ui::DbGrid* gridFuncionario;
    QCheckBox* chkFuncionario;
    QTableWidget* gridDados;

    void btnPesquisarClick();
    void btnRelatorioClick();
    // Refers to the dialog's own rows, so the contents change with the next search.
    const QVector<QVariantMap>& result() const { return rows_; }

private:
    std::unique_ptr<Ui::TfrmRelResumoPCP> ui;

    registers::Context ctx_;
    // Declared before funciona_, which is built on it: members are destroyed in reverse order, so
    // the dataset goes before its transaction.
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> funciona_;
    // Each map is one grid line, keyed by column name; it changes together with run_.
    QVector<QVariantMap> rows_;
    kit::ui::RunSelection run_;  // the period and employee of the rows shown
};

}  // namespace operations::production
