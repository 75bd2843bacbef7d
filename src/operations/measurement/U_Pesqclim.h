// The client picker of the measurement agendas: copies a client's own
// address and telephones into the agenda when it closes.
#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace Ui {
class TF_Pesqclim;
}

namespace operations::measurement {

class AgendaForm;

class TF_Pesqclim : public QDialog {
    Q_OBJECT
public:
    // `name`: TF_Pesqclim, TF_Pesqclim_01 or TF_Pesqclimr_01.
    TF_Pesqclim(AgendaForm* agenda, const QString& name);
    ~TF_Pesqclim() override;

    void Edit1Change(const QString& text);
    kit::db::DataSet& clients() { return *Query1; }

    QLineEdit* Edit1 = nullptr;
    kit::ui::DbGrid* EvDBGrid3D1 = nullptr;

    std::unique_ptr<Ui::TF_Pesqclim> ui;

protected:
    void done(int r) override;

private:
    AgendaForm* agenda_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Query1 = nullptr;
    bool copied_ = false;
};

}  // namespace operations::measurement
