// "Alterar Logomarca": the company logo (EMPRESA.LOGO, meant as 450 x 70
// pixels). The bytes of the chosen JPEG file are stored as they are and shown
// decoded in memory; a file that is not a picture shows nothing.
#pragma once

#include "access/CompanyRecord.h"

#include <QDialog>
#include <QSize>
#include <memory>

namespace Ui {
class TF_Imagemx;
}

namespace admin {

class TF_Imagemx : public QDialog {
    Q_OBJECT
public:
    explicit TF_Imagemx(QWidget* parent = nullptr);
    ~TF_Imagemx() override;

    LogoRecord& record() { return record_; }
    // Shows the stored picture (or nothing).
    void CarregaImagem();
    // "Selecionar e Gravar Imagem": the open-picture dialog, then the store.
    void btnSelecionarClick();
    // Stores a chosen file (what the dialog's choice leads to).
    void storeFile(const QString& fileName);

    std::unique_ptr<Ui::TF_Imagemx> ui;

protected:
    // The variant for loose labels (TF_Imagem_eti).
    TF_Imagemx(const QString& column, const QSize& size, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    LogoRecord record_;
    bool shown_ = false;
};

}  // namespace admin
