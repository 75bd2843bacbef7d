// "Reconstrução de Arquivos Temporários" (instance FrmIndexa): the indexes of
// the seat's local work tables rebuilt, once per opening. Opened by
// "Manutenção do Sistema" > "Reconstrução de Arquivos Temporários", a menu
// no rule shows.
#pragma once

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

class QLabel;

namespace Ui {
class TFrmIndexa;
}

namespace admin::localtables {

class TFrmIndexa;
inline kit::ui::FormGlobal<TFrmIndexa> FrmIndexa;

class TFrmIndexa : public QDialog {
    Q_OBJECT
public:
    explicit TFrmIndexa(QWidget* parent = nullptr);
    ~TFrmIndexa() override;

    void SpeedButton1Click();
    // The status bar's two panels.
    QLabel* statusPanel(int i) const { return i == 0 ? panel0_ : panel1_; }

    std::unique_ptr<Ui::TFrmIndexa> ui;

private:
    QLabel* panel0_;
    QLabel* panel1_;
    kit::ui::FormGlobalBinding<TFrmIndexa> global_{FrmIndexa, this};
};

}  // namespace admin::localtables
