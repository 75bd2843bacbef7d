// Every setting of a seat (marmoraria.ini), with the value a new installation
// starts with. The first start writes them all, so whoever looks after the
// seat finds in the file each value that can be changed: the codes that were
// written into the old program, the connection's password, the addresses of
// the web look-ups, the maker's name and site, the backup program.
#pragma once

#include <QString>
#include <QVariant>

namespace shell::seat {

// The code that opens the user register while no master user exists.
inline const QString kFirstAccessCode = QStringLiteral("acesso/codigoPrimeiroAcesso");
// The password written into a new Connect.ini.
inline const QString kConnectionPassword = QStringLiteral("conexao/senha");
// The password that also shows the maintenance items of "Utilitários".
inline const QString kMaintenancePassword = QStringLiteral("codigos/senhaManutencao");
// The code that unlocks the statement box of the SQL console.
inline const QString kConsoleCode = QStringLiteral("codigos/codigoConsoleSql");
// The support-mode password a database gets when it has none.
inline const QString kSupportModePassword = QStringLiteral("codigos/senhaModoSuportePadrao");
// Status panel 0 and the link button.
inline const QString kMakerNameAndPhone = QStringLiteral("fabricante/nomeTelefone");
inline const QString kMakerSite = QStringLiteral("fabricante/site");
// The web look-ups: the services' base addresses and the reply time-out.
inline const QString kCepUrl = QStringLiteral("web/cepUrl");
inline const QString kCnpjUrl = QStringLiteral("web/cnpjUrl");
inline const QString kWebTimeoutMs = QStringLiteral("web/timeoutMs");
// The program "Gerar Backup" starts.
inline const QString kBackupProgram = QStringLiteral("programas/backup");
// The calculators: the sales form's button (none by default: the button
// says so) and the model A romaneio's.
inline const QString kSalesCalculator = QStringLiteral("programas/calculadora");
inline const QString kRomaneioCalculator = QStringLiteral("romaneio/calculadora");
// The folder of the label logo (logoEtiq.jpg): the parameter editors write
// it, the piece labels print it. "Sistema" beside the program by default.
inline const QString kLabelLogoFolder = QStringLiteral("etiquetas/pastaLogo");
// The folder of the seat's local work tables (alias TMP_M): "Dados" beside
// the program by default.
inline const QString kLocalTablesFolder = QStringLiteral("tabelasLocais/TMP_M");
// The folder the picture dialogs of the catalogue and the modules open in:
// "Imagens" beside the program by default.
inline const QString kPicturesFolder = QStringLiteral("imagens/pasta");

// A setting's value; a missing key is written with its default first. Throws
// std::logic_error for a key that is not one of the seat's.
QVariant value(const QString& key);
QString text(const QString& key);

// The first start: each missing key written with its default.
void writeDefaults();

// The label logo's folder and file.
QString labelLogoFolder();
QString labelLogoPath();

}  // namespace shell::seat
