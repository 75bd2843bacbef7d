// The discount on the sales form: "Valor do Desc.:" (RealEdit13) and
// "Desconto (%)" (RealEdit9) of the totals panel, the release panel that a
// discount above the seller's limit opens ("Senha para Liberação:", Panel6
// with the password box Edit7), "Preparação" (RadioButton8: the discount
// spread into the items) and "Confirma Desconto/Acréscimo p/Este Material"
// (BitBtn61 on Panel13).
//
// The form calls installDiscount(*this) once, when it is built; the rules are
// DocumentDiscount, the bands and ItemPercent, and the release passwords
// are checked by checkRelease().
#pragma once

#include "sales/discount/DocumentDiscount.h"

#include <QObject>

class QFrame;
class QLineEdit;
class QPushButton;

namespace sales {

class TF_Vendas;

class VendasDiscount : public QObject {
    Q_OBJECT
public:
    explicit VendasDiscount(TF_Vendas& form);

    // The release panel and its password box, made here (the form's drawing
    // has none).
    QFrame* Panel6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    // "Cancelar" of the release panel.
    QPushButton* BitBtnCancelaLiberacao = nullptr;
    // "Cancelar" of the print options panel Panel7.
    QPushButton* BitBtn12 = nullptr;
    // "Confirma Desconto/Acréscimo p/Este Material" on the discount panel.
    QPushButton* BitBtn61 = nullptr;

    void RealEdit13Enter();        // "&Gravar" waits for the discount to be left
    void RealEdit13Exit();         // the discount rules
    void RealEdit12Exit();         // the hidden installation value: the grand total
    void RealEdit9Exit();          // "Desconto (%)" turned into the discount value
    void Edit7Exit();              // the release password
    void CancelaLiberacaoClick();  // "Cancelar" of the release panel
    void BitBtn12Click();          // "Cancelar" of the print options
    void RadioButton8Click();      // "Preparação"
    void BitBtn61Click();          // the percentage on one material

    // A discount above the limit waits for its release: the document is not
    // saved nor the discount spread before it. True when it waits (the
    // release panel is shown again).
    bool holdsForRelease();

    const DocumentDiscount& discount() const { return discount_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void apply(const DiscountStep& s);
    void buildReleasePanel();

    TF_Vendas& form_;
    DocumentDiscount discount_;
    bool running_ = false;  // a handler runs: the focus moves it makes run no other exit
};

void installDiscount(TF_Vendas& form);
// The discount glue installed on a form (null before installDiscount).
VendasDiscount* discountOf(const TF_Vendas& form);

}  // namespace sales
