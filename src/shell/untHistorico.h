// The history browser (form name "frmHistorico"): the events of HISTORICO,
// filtered by period, user, place and text, through the data module's shared
// history query. One at a time; it releases itself when it closes.
#pragma once

#include "kit/db/DataSetModel.h"
#include "kit/ui/FormGlobal.h"
#include "shell/HistoryFilter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmHistorico;
}

namespace shell {

class TfrmHistorico;
inline kit::ui::FormGlobal<TfrmHistorico> frmHistorico;

class TfrmHistorico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHistorico(QWidget* parent = nullptr);
    ~TfrmHistorico() override;

    // The filter the controls describe. Throws std::invalid_argument ("'x'
    // não é uma data válida") when the date filter is on and a date is not.
    HistoryFilter filter() const;

    void FormShow();
    void btnPesquisarClick();
    void btnVisualizarClick();
    void chkDataClick(bool checked);

    std::unique_ptr<Ui::TfrmHistorico> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void finish();

    kit::db::DataSetModel model_;
    bool shown_ = false;
    bool finished_ = false;
    kit::ui::FormGlobalBinding<TfrmHistorico> global_{frmHistorico, this};
};

}  // namespace shell
