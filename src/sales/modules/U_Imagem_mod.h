// "Manutenção de Imagens do Modulos": the catalogue's picture window over the
// modules of the composed services. A JPEG chosen from a file is stored
// whole in the module's picture, or the picture is removed (rights 41 or
// 42); the module editor and the module picker show it.
#pragma once

#include "registers/catalogue/U_Imagem.h"

namespace sales::modules {

class TF_Imagem_mod;
inline kit::ui::FormGlobal<TF_Imagem_mod> F_Imagem_mod;

class TF_Imagem_mod : public registers::TF_Imagem {
    Q_OBJECT
public:
    explicit TF_Imagem_mod(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());

private:
    kit::ui::FormGlobalBinding<TF_Imagem_mod> globalMod_{F_Imagem_mod, this};
};

}  // namespace sales::modules
