/*
 * Shows one stored picture in a dialog and lets the user replace it with a JPEG file. The first
 * show opens record_, a chosen file goes through storeFile into it, and closing the window closes
 * it. Opening and storing run inside kit::ui::guarded, and CarregaImagem follows so that Image1
 * gets the bytes the record then holds.
 */
#include "access/U_Imagemx.h"

#include "ui_U_Imagemx.h"

#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

#include <QCloseEvent>
#include <QFileDialog>

namespace admin {

TF_Imagemx::TF_Imagemx(QWidget* parent) : TF_Imagemx(QStringLiteral("LOGO"), QSize(450, 70), parent) {}

// shell::dm is dereferenced in the initialiser list, so it must be set before the dialog is built.
// size reaches the label and the view but not record_.
TF_Imagemx::TF_Imagemx(const QString& column, const QSize& size, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Imagemx>()), record_(shell::dm->database(), column)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Tool);
    ui->lblTamanho->setText(
        QStringLiteral("Tamanho da Imagem:  %1  X %2  - Pixels").arg(size.width()).arg(size.height()));
    ui->Image1->setFixedSize(size);
    ui->Image1->setScaling(kit::ui::ImageView::Scaling::Stretch);
    kit::ui::onClicked(ui->btnSelecionar, this, &TF_Imagemx::btnSelecionarClick);
    kit::ui::onClicked(ui->btnSair, this, &QDialog::close);
}

TF_Imagemx::~TF_Imagemx() = default;

void TF_Imagemx::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { record_.open(); });
    CarregaImagem();
}

void TF_Imagemx::CarregaImagem()
{
    ui->Image1->setBytes(record_.bytes());
}

void TF_Imagemx::btnSelecionarClick()
{
    QFileDialog dialog(this, windowTitle());
    dialog.setObjectName(QStringLiteral("OpenPictureDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("All (*.jpg *.jpeg)"), QStringLiteral("JPEG Image File (*.jpg)"),
                           QStringLiteral("JPEG Image File (*.jpeg)")});
    if (kit::ui::execModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        storeFile(dialog.selectedFiles().constFirst());
        return;
    }
    // Reached when no file was chosen: closing before opening again makes the record start afresh,
    // and the picture is then redrawn from it.
    kit::ui::guarded([this] {
        record_.close();
        record_.open();
    });
    CarregaImagem();
}

void TF_Imagemx::storeFile(const QString& fileName)
{
    kit::ui::guarded([&] { record_.store(fileName); });
    CarregaImagem();
}

void TF_Imagemx::closeEvent(QCloseEvent* e)
{
    record_.close();
    QDialog::closeEvent(e);
}

}  // namespace admin
