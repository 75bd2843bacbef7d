// TF_Impetia ("Impressão de Etiquetas Avulsas", the main menu's "Etiqueta
// Modelo -1"): three typed lines printed as one label of 100 x 30 mm, with
// the company's label logo when "Com Logomarca" is ticked.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Impetia;
}

namespace printing {

class TF_Impetia : public QDialog {
    Q_OBJECT
public:
    explicit TF_Impetia(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Impetia() override;

    void BitBtn1Click();  // "Imprimir"

    std::unique_ptr<Ui::TF_Impetia> ui;

private:
    registers::Context ctx_;
};

}  // namespace printing
