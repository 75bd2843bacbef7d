// The support-mode password dialog ("Acesso ao Sistema"). "&OK" with the
// support-mode password turns support mode on and closes; a wrong one says
// "Falha no acesso do Modo Suporte..." and the dialog stays for another try.
#pragma once

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
}
namespace Ui {
class TfrmLogin;
}

namespace shell {

class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogin(kit::db::Database& db, QWidget* parent = nullptr);
    ~TfrmLogin() override;

    void btnOKClick();
    void btnCancelarClick();

    std::unique_ptr<Ui::TfrmLogin> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::Database& db_;
};

}  // namespace shell
