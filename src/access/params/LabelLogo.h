// The logo printed on the piece labels "com Logo": the file logoEtiq.jpg in
// the seat's label-logo folder (shell::seat::labelLogoPath()), which the
// parameter editors' "Selecionar" writes and the service-order labels read.
#pragma once

#include <QByteArray>
#include <QString>

namespace admin::params {

// The logo's bytes as stored (empty when there is none).
QByteArray labelLogoBytes();
// "Selecionar": the chosen file becomes the label logo, its bytes unchanged
// (a PNG stays a PNG under the logo's name). A file that is missing or is
// no picture is refused with "Imagem inválida..." and nothing is written.
// Throws std::runtime_error when the folder cannot be written.
bool storeLabelLogo(const QString& chosenFile);

}  // namespace admin::params
