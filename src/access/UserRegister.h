// The user register's rules, without its window: the users' query on the
// form's own transaction, the rights boxes, and the tool-bar actions
// (Manutencao with the button's tag: 1 include, 2 alter, 3 delete, 4 save,
// 5 cancel). The form TF_Usuario shows it; tests drive it directly.
//
// The password is never stored in clear: the password of a new user, and one
// typed when a user is altered, is saved as its hash (USUARIOS.SENHA_HASH);
// left empty when a user is altered, the user keeps the password they had. A
// password another user already has is refused.
#pragma once

#include "access/RightsBoxes.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QObject>
#include <functional>

namespace admin {

// "1" after "&Incluir", "2" after "&Alterar"; kept for the whole run.
inline QString CadastroModo;

class UserRegister : public QObject {
    Q_OBJECT
public:
    explicit UserRegister(kit::db::Database& db, QObject* parent = nullptr);
    ~UserRegister() override;

    // Opening: all users, boxes locked, the current row loaded.
    void open();
    // Closing: what is being included or altered is lost.
    void close();

    // The tool bar's dispatcher.
    void Manutencao(int tag);
    void incluir();  // 1
    void alterar();  // 2
    void excluir();  // 3
    void grava();    // 4
    void cancela();  // 5

    // Loads the current row into the boxes (opening, a delete, and the grid's
    // click, focus and key release); the boxes' rules run as they change.
    void loadCurrent();
    // The user now current after a cancel or a delete, whatever was shown.
    void showCurrent();

    bool boxesEnabled() const { return boxesEnabled_; }
    // The password typed in the register (not yet saved).
    QString password;

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Query1;
    RightsBoxes boxes;

    std::function<void(bool)> boxesEnabledChanged;
    std::function<void()> focusName;

Q_SIGNALS:
    void saved();

private:
    void setBoxesEnabled(bool on);

    bool boxesEnabled_ = false;
};

}  // namespace admin
