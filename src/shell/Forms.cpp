/*
 * Registers the history form, then leaves the menu's forms to registerMenuForms.
 */
#include "shell/Forms.h"

#include "shell/FormRegistry.h"
#include "shell/menu/MenuForms.h"
#include "shell/untHistorico.h"

namespace shell {

void registerForms()
{
    registerNewer<TfrmHistorico>(QStringLiteral("frmHistorico"));
    registerMenuForms();
}

}  // namespace shell
