// The two pickers of the measurement agendas. The work-address picker finds
// a budget or order and copies its client, work site, telephone, seller,
// marketing modality and number into the agenda; the client picker copies
// a client's own address and telephones. Both copy when they close.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
class QFrame;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace operations::measurement {

class AgendaForm;

class TF_Pesqmed : public QDialog {
    Q_OBJECT
public:
    // `name`: TF_Pesqmed, TF_Pesqmed1_01 or TF_Pesqmedr_01 (the same picker).
    TF_Pesqmed(AgendaForm* agenda, const QString& name);
    ~TF_Pesqmed() override;

    void searchByName(const QString& text);     // Edit1Change
    void searchByAddress(const QString& text);  // Edit2Change
    void documentChosen();                      // grid click or key
    kit::db::DataSet& documents() { return *Qy_Movimento; }
    kit::db::DataSet& bookings() { return *tOrdmed; }

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QFrame* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    kit::ui::DbGrid* EvDBGrid3D1 = nullptr;
    kit::ui::DbGrid* DBGrid2 = nullptr;
    kit::ui::DbGrid* DBGrid1 = nullptr;

protected:
    void done(int r) override;

private:
    void search(const QString& column, const QString& text);
    void openDetails();

    AgendaForm* agenda_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Movimento = nullptr;
    kit::db::DataSet* Qy_Movimento1 = nullptr;
    kit::db::DataSet* tOrdmed = nullptr;
    bool copied_ = false;
};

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

protected:
    void done(int r) override;

private:
    AgendaForm* agenda_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Query1 = nullptr;
    bool copied_ = false;
};

}  // namespace operations::measurement
