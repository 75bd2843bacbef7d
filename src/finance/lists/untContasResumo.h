// "Resumo do Contas a Pagar e Receber": shown after login to a user with the
// right to see it, how many titles are overdue or due today and how much of
// them is still open.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
}
namespace Ui {
class TfrmContasResumo;
}

namespace finance::lists {

class TfrmContasResumo : public QDialog {
    Q_OBJECT
public:
    TfrmContasResumo(kit::db::Database& db, const QDate& today, QWidget* parent = nullptr);
    ~TfrmContasResumo() override;

    void FormShow();
    void btnFecharClick();

    std::unique_ptr<Ui::TfrmContasResumo> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::Database& db_;
    QDate today_;
};

}  // namespace finance::lists
