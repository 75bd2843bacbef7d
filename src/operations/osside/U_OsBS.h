// "Elaboração de Ordem de Serviços Interna": the O.S. with its items and the
// project pictures kept for it, one at a time, browsed with the navigator;
// pictures are added, replaced and deleted here and printed with the O.S.
#pragma once

#include "operations/osside/ProjectPictures.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_OsBS;
}

namespace operations::osside {

class TF_OsBS : public QDialog {
    Q_OBJECT
public:
    TF_OsBS(kit::db::Database& db, int codigo, QWidget* parent = nullptr);
    ~TF_OsBS() override;

    void SpeedButton3Click();  // "Selecionar e Incluir Imagem"
    void SpeedButton1Click();  // "Selecionar e Alterar Imagem"
    void Button3Click();       // "Excluir Imagem"
    void moveTo(int index);    // the navigator

    int pictureCount() const { return int(pictures_.size()); }
    int currentPicture() const { return current_; }

    std::unique_ptr<Ui::TF_OsBS> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    // The file chosen in the picture dialog (empty when cancelled), read whole.
    bool choosePicture(QByteArray& bytes);
    // The list read again and the last (newest) picture current.
    void reloadAtLast();
    void showPicture();
    void setButtons();

    ProjectPictures store_;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Movimento;
    kit::db::DataSet Qy_Movimento1;
    kit::db::DataSetModel headerModel_;
    kit::db::DataSetModel itemsModel_;
    QString nomcli_;
    bool found_ = false;
    bool shown_ = false;
    QVector<ProjectPicture> pictures_;
    int current_ = -1;
};

}  // namespace operations::osside
