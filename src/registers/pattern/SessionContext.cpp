// The registers' context read from the running program's session.
#include "registers/pattern/SessionContext.h"

#include "shell/Dm.h"
#include "shell/Session.h"

namespace registers {

// Fills in only what is there: without a data module or a session, the fields concerned keep the
// defaults of Context.
Context sessionContext()
{
    Context c;
    if (shell::dm)
        c.db = &shell::dm->database();
    if (const shell::Session* s = shell::currentSession()) {
        c.userCode = s->userCode();
        c.userName = s->userName();
        c.libera = s->rights().libera();
        c.master = s->rights().isMaster();
        c.companyCnpj = s->companyCnpj();
        // The company name is read only from an open data set that has a row; NVIAS below follows
        // the same rule.
        if (s->tEmpresa.isActive() && !s->tEmpresa.isEmpty())
            c.companyName = s->tEmpresa.field(QStringLiteral("NOME")).asString();
        c.controle = s->switches().controleText();
        c.controle1 = s->switches().controle1Text();
        if (s->Qy_Param.isActive() && !s->Qy_Param.isEmpty())
            c.nvias = s->Qy_Param.value(QStringLiteral("NVIAS"));
    }
    return c;
}

void useSessionContext()
{
    // Hands over the function itself, not a Context already read.
    setContextProvider(&sessionContext);
}

}  // namespace registers
