// TF_Impetio ("Impressão de Etiquetas Avulsas", the main menu's "Etiqueta
// Modelo - 2"): a product chosen in the catalogue, printed as a price label
// ("Etiqueta com Valores", with the quantity per volume and the logo when
// asked) or as a barcode label of its code; the label's text may be edited.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Impetio;
}

namespace printing {

class TF_Impetio : public QDialog {
    Q_OBJECT
public:
    explicit TF_Impetio(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Impetio() override;

    void BitBtn1Click();    // "Imprimir"
    void BitBtn3Click();    // "Pesquisa de Produtos"
    void CheckBox1Click();  // "Etiqueta com Valores"
    // The product the search left: its lines into the memo, its code into
    // Label1 (the bar code always carries the product last chosen).
    void productChosen(const QVariantMap& product);

    std::unique_ptr<Ui::TF_Impetio> ui;

private:
    registers::Context ctx_;
};

}  // namespace printing
