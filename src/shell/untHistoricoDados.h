// Details of the current history event (form name "frmHistoricoDados"),
// read only; it releases itself when it closes.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmHistoricoDados;
}

namespace shell {

class TfrmHistoricoDados : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHistoricoDados(QWidget* parent = nullptr);
    ~TfrmHistoricoDados() override;

    std::unique_ptr<Ui::TfrmHistoricoDados> ui;
};

}  // namespace shell
