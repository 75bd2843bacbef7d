// "Edição de Textos" (instance F_Textoorc): the standard texts of the
// document prints, opened by the parameter editors' "Modificação de Textos".
#pragma once

#include "access/params/DocumentTexts.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <QMap>
#include <memory>

class QPlainTextEdit;

namespace Ui {
class TF_Textoorc;
}

namespace admin::params {

class TF_Textoorc;
inline kit::ui::FormGlobal<TF_Textoorc> F_Textoorc;

// A save refused because another seat saved the texts meanwhile: the window
// has no "Cancelar", so the text says what to do in it.
inline const QString kTextosChangedText = QStringLiteral(
    "Os textos foram alterados por outro usuário. A tela mostra agora o que está gravado, com o que você "
    "digitou: confira e clique em \"Grava\" para gravar, ou em \"Sair\" para desistir.");

class TF_Textoorc : public QDialog {
    Q_OBJECT
public:
    explicit TF_Textoorc(QWidget* parent = nullptr);
    ~TF_Textoorc() override;

    DocumentTexts& texts() { return texts_; }
    std::unique_ptr<Ui::TF_Textoorc> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void bt_alterarClick();
    void bt_gravaClick();
    void showStored();
    void setEditing(bool on);
    QList<QPlainTextEdit*> memos() const;
    QMap<QString, QString> shownTexts() const;

    DocumentTexts texts_;
    // the texts as "&Alterar" showed them
    QMap<QString, QString> loaded_;
    // The texts are one row: nothing moves it, but the edit is the row's.
    kit::ui::EditHold hold_{this};
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Textoorc> global_{F_Textoorc, this};
};

}  // namespace admin::params
