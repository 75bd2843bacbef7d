/*
 * Builds the two tables that tell one editor how to behave for each model. Each is a
 * function-local static, made on the first call and constant from then on, so callers may keep the
 * reference.
 */
#include "operations/serviceorders/OsEditorModel.h"

namespace operations::serviceorders {

const OsEditorModel& osModelBC()
{
    // Flags not named here keep the struct's defaults, which describe this model.
    static const OsEditorModel m{.formName = QStringLiteral("TF_Vendas_rm"),
                                 .caption = QStringLiteral("Ordem de Serviço - Mod. B/C"),
                                 .authorisedKept = QStringLiteral("Ordem de serviço autorizada, não pode alterada")};
    return m;
}

const OsEditorModel& osModelDA()
{
    // Designated initialisers must follow the order of the struct's fields, so a new flag goes in
    // here at the place it has there.
    static const OsEditorModel m{.formName = QStringLiteral("TF_Vendas_rmd"),
                                 .caption = QStringLiteral("Ordem de Serviço - Mod. D.A."),
                                 .accessLetterButtons = true,
                                 .surchargeAlwaysShown = true,
                                 .backToConferredAlways = true,
                                 .alterLocksStatus = false,
                                 .authorisedKept = QStringLiteral("Ordem de serviço autorizada, não alterada"),
                                 .itemEditLocksButtons = false,
                                 .roomBalanceM2 = false,
                                 .resultChoiceShown = true,
                                 .labelsWithLogo = false,
                                 .printsModelDA = true,
                                 .searchModelDA = true};
    return m;
}

}  // namespace operations::serviceorders
