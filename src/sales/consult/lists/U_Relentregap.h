// "Relação de Serviços a Entregar": the period and options of the services
// to deliver (ServicesToDeliver.h), printed by TF_Relentregap1.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relentregap;
}

namespace sales::consult {

class TF_Relentregap : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relentregap(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relentregap() override;

    void BitBtn6Click();  // "&Imprimir"

    // The day the rows carry (the seat's day; tests set it).
    QDate today = QDate::currentDate();
    std::unique_ptr<Ui::TF_Relentregap> ui;

private:
    registers::Context ctx_;
};

}  // namespace sales::consult
