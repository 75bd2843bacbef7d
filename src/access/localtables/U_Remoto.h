// "Informar - Alias ( Acesso Remoto )" (instance F_Remoto): the remote alias
// of each user. Opened by Cadastro de Usuários > "Informar ALIAS para acesso
// remoto" (masters), an item no rule shows.
#pragma once

#include "access/localtables/RemoteAliases.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Remoto;
}

namespace admin::localtables {

class TF_Remoto;
inline kit::ui::FormGlobal<TF_Remoto> F_Remoto;

class TF_Remoto : public QDialog {
    Q_OBJECT
public:
    explicit TF_Remoto(QWidget* parent = nullptr);
    ~TF_Remoto() override;

    RemoteAliases& aliases() { return aliases_; }
    void bt_alterarClick();
    void bt_gravaClick();

    std::unique_ptr<Ui::TF_Remoto> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    RemoteAliases aliases_;
    kit::db::DataSetModel model_;
    // The users' list stands still while an alias is typed: the row saved
    // is the one "&Alterar" began on.
    kit::ui::EditHold hold_{this};
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Remoto> global_{F_Remoto, this};
};

}  // namespace admin::localtables
