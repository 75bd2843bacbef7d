// The labels' logo file, "logoEtiq.jpg", in the folder the seat names under
// "etiquetas/pastaLogo" ("Sistema" beside the program by default).
#pragma once

#include <QString>

namespace printing {

QString labelLogoPath();

}  // namespace printing
