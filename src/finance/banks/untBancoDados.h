// TfrmBancoDados: one bank of the data module's qrBanco, editable (from
// "Novo" and "Alterar") or shown only ("Visualizar"). "&Salvar" checks the
// name and the whole code, then posts (committed at once); closing in any
// other way cancels the edit.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmBancoDados;
}

namespace shell {
class Tdm;
}

namespace finance::banks {

class TfrmBancoDados : public QDialog {
    Q_OBJECT
public:
    TfrmBancoDados(shell::Tdm& dm, bool editUse, QWidget* parent = nullptr);
    ~TfrmBancoDados() override;

    std::unique_ptr<Ui::TfrmBancoDados> ui;

    bool salvar();  // "&Salvar"

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    shell::Tdm& dm_;
    bool editUse_;
};

}  // namespace finance::banks
