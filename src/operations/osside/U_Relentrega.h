// "Relação de Serviços a Entregar": the period and the choice to leave out
// what was already sent for delivery; "&Imprimir" lists the service orders of
// the search's production status planned for delivery in the period. The
// dialog stays open for another period.
#pragma once

#include "operations/osside/OsSearchView.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TF_Relentrega;
}

namespace operations::osside {

class TF_Relentrega : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relentrega(const OsSearchView& view, QWidget* parent = nullptr);
    ~TF_Relentrega() override;

    // "&Imprimir".
    void BitBtn6Click();

    // Today's date (tests set another).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    std::unique_ptr<Ui::TF_Relentrega> ui;

private:
    OsSearchView view_;
};

}  // namespace operations::osside
