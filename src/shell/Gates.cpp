/*
 * Decides whether the logged-in user may go on. passGate takes the rights from the current
 * session, lets Gate::passes test them and, on failure, has refuse show the chosen message.
 */
#include "shell/Gates.h"

#include "kit/ui/Prompts.h"
#include "shell/Session.h"

namespace shell {

bool Gate::passes(const Rights& r) const
{
    switch (kind) {
    case Kind::None: return true;
    case Kind::Right: return r.granted(position);
    case Kind::RightOrMaster: return r.grantedOrMaster(position);
    case Kind::Master: return r.isMaster();
    }
    // Reached only by a value outside the enum, which is refused.
    return false;
}

void refuse(Refusal how)
{
    auto& p = kit::ui::prompts();
    switch (how) {
    case Refusal::Standard: p.information(QStringLiteral("Usuário Não Autorizado..., Acesso Negado...")); break;
    case Refusal::Misspelt: p.information(QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...")); break;
    case Refusal::Short: p.information(QStringLiteral("Acesso Negado")); break;
    case Refusal::Box: p.warning(QStringLiteral("Usuário Não Autorizado..., Acesso Negado...")); break;
    case Refusal::Box2: p.warning(QStringLiteral("Usuário Não Autorizado - Acesso Negado...")); break;
    case Refusal::Silent: break;
    }
}

bool passGate(const Gate& gate, Refusal how)
{
    // Tested before the session is looked up, so an ungated item works with nobody logged in.
    if (gate.kind == Gate::Kind::None)
        return true;
    const Session* s = currentSession();
    if (s && gate.passes(s->rights()))
        return true;
    refuse(how);
    return false;
}

}  // namespace shell
