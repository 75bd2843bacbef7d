// The user register "Manutenção do Cadastro de Usuários" (instance F_Usuario):
// names, passwords, the 198 rights boxes and the master mark. The menu opens
// it for a master user, or at the first access of a new installation; the
// form itself tests no right. Its rules are UserRegister's.
#pragma once

#include "access/UserRegister.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QCheckBox;

namespace Ui {
class TF_Usuario;
}

namespace admin {

class TF_Usuario;
inline kit::ui::FormGlobal<TF_Usuario> F_Usuario;

class TF_Usuario : public QDialog {
    Q_OBJECT
public:
    explicit TF_Usuario(QWidget* parent = nullptr);
    ~TF_Usuario() override;

    UserRegister& rules() { return register_; }
    // The box of a rights position (1..198).
    QCheckBox* positionBox(int position) const { return boxes_.value(position); }

    void Manutencao(int tag);
    void DataSource1StateChange();
    // The grid shows the current user's rights whenever another user becomes
    // current, and also when a cell is clicked, when it receives the focus
    // and when a key is released in it.
    void DBGrid1CellClick();
    void DBGrid1Enter();
    void DBGrid1KeyUp();

    std::unique_ptr<Ui::TF_Usuario> ui;

    // The close box (and Esc) during "&Incluir" or "&Alterar" go the way of
    // "&Cancela"; answered No, the form stays open.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildBoxes();
    void showBox(int position, bool on);
    void setBoxesEnabled(bool on);

    UserRegister register_;
    kit::db::DataSetModel model_;
    // The users' list stands still while a user is typed.
    kit::ui::EditHold hold_{this};
    QHash<int, QCheckBox*> boxes_;
    bool shown_ = false;
    bool opening_ = false;
    // The row the grid's press or key made current was loaded by the row's
    // change: its click or key release loads nothing more.
    bool followed_ = false;
    kit::ui::FormGlobalBinding<TF_Usuario> global_{F_Usuario, this};
};

}  // namespace admin
