// "Consulta de Catálogos": five catalogue pictures of the shop, one shown at a
// time by its radio button.
#pragma once

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Catalogo;
}

namespace registers {

class TF_Catalogo;
inline kit::ui::FormGlobal<TF_Catalogo> F_Catalogo;

class TF_Catalogo : public QDialog {
    Q_OBJECT
public:
    explicit TF_Catalogo(QWidget* parent = nullptr);
    ~TF_Catalogo() override;

    std::unique_ptr<Ui::TF_Catalogo> ui;

private:
    kit::ui::FormGlobalBinding<TF_Catalogo> global_{F_Catalogo, this};
};

}  // namespace registers
