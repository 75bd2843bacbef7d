// "Pesquisa de Recibos": every receipt by number, narrowed by a part of the
// number or of the client's name as it is typed. Closing it, however it
// closes, chooses the row under the cursor.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Pesqrec;
}

namespace kit::db {
class Database;
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::receipts {

class TF_Pesqrec : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pesqrec(kit::db::Database& db, QWidget* parent = nullptr);
    ~TF_Pesqrec() override;

    std::unique_ptr<Ui::TF_Pesqrec> ui;
    kit::db::DataSet& Qy_Recibo() { return *Qy_Recibo_; }
    // The receipt under the cursor (none when the list is empty).
    std::optional<int> chosen() const;

    void Edit1Change();
    void Edit2Change();

private:
    void list(const QString& where, const QString& typed);

    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Recibo_;
};

}  // namespace finance::receipts
