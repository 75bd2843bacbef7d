// What the consultation window hands to the windows it opens: the selected
// document (the current row of its list) and the list's own selection. A
// window opened from the consultation reads these, never its widgets.
// Valid while the consultation window is open.
#pragma once

#include "sales/consult/ConsultFilter.h"

#include <QDate>
#include <QString>

#include <optional>

namespace sales::consult {

struct ConsultRow {
    int codigo = 0;
    QString tipo, nomcli, codcli, vendedor, arquiteto;
    QDate data;
};

struct Consultation {
    std::optional<ConsultRow> row;  // none on an empty list
    FilterResult list;              // the statement of the list shown
    bool prejuizo = false;
    QString from, to;          // the period boxes as typed
    bool finalizados = false;  // "Finalizados": the concluded orders
    QString digitador;         // the typist the list was selected by (empty: every typist's)
};

// The consultation open now (none while the window is closed).
std::optional<Consultation> currentConsultation();
void setCurrentConsultation(std::optional<Consultation> c);

}  // namespace sales::consult
