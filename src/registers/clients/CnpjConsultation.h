// The CNPJ consultation of the newer client dialog: a captcha picture to
// copy, then the firm's data for a CNPJ. The consultation is a replaceable
// service; the one installed by default asks the data module's company-data
// look-up (shell::consultaCNPJ) behind a captcha drawn here, so the dialog
// keeps its steps (type the captcha, consult, fill the client).
#pragma once

#include "shell/routines/WebLookups.h"

#include <QByteArray>
#include <QString>

namespace registers {

class CnpjConsultation {
public:
    virtual ~CnpjConsultation() = default;
    // A new captcha picture (PNG bytes).
    virtual QByteArray captcha() = 0;
    // The firm of `maskedCnpj` ("00.000.000/0000-00"), given the typed
    // captcha; true when the data were obtained. On failure it has told the
    // user why and `out` is left alone.
    virtual bool consult(const QString& maskedCnpj, const QString& captcha, bool removeDoubleBlanks,
                         shell::TResultCNPJ& out) = 0;
};

// The installed consultation (the default one unless another is installed).
CnpjConsultation& cnpjConsultation();
// Installs `c` (nullptr: back to the default) and returns the previous one
// (nullptr when it was the default). The caller keeps ownership.
CnpjConsultation* installCnpjConsultation(CnpjConsultation* c);

// Blanks run together into one ("RUA  DAS   FLORES" -> "RUA DAS FLORES").
QString withoutDoubleBlanks(const QString& s);

}  // namespace registers
