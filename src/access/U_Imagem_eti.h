// "Alterar Logomarca" for loose labels: EMPRESA.LOGO_ETI, 66 x 66 pixels.
#pragma once

#include "access/U_Imagemx.h"

namespace admin {

class TF_Imagem_eti : public TF_Imagemx {
    Q_OBJECT
public:
    explicit TF_Imagem_eti(QWidget* parent = nullptr);
};

}  // namespace admin
