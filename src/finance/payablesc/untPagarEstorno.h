// "Estorno de Lannçamento da Conta a Pagar": gives back all or part of what
// was paid on an instalment.
#pragma once

#include "finance/payablesc/PagarBaixa.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmPagarEstorno;
}

namespace finance::payablesc {

class TfrmPagarEstorno : public QDialog {
    Q_OBJECT
public:
    TfrmPagarEstorno(const registers::Context& ctx, int codigo, const QDate& today, QWidget* parent = nullptr);
    ~TfrmPagarEstorno() override;

    void btnEstornarClick();
    void btnCancelarClick();

    bool saved() const { return saved_; }
    std::unique_ptr<Ui::TfrmPagarEstorno> ui;

private:
    registers::Context ctx_;
    QDate today_;  // the list's today: its cash day must stand open at the save
    payables::Title title_;
    bool saved_ = false;
};

}  // namespace finance::payablesc
