/*
 * Reuses the logo form whole, giving it another column and size.
 */
#include "access/U_Imagem_eti.h"

namespace admin {

TF_Imagem_eti::TF_Imagem_eti(QWidget* parent) : TF_Imagemx(QStringLiteral("LOGO_ETI"), QSize(66, 66), parent)
{
    setObjectName(QStringLiteral("TF_Imagem_eti"));
}

}  // namespace admin
