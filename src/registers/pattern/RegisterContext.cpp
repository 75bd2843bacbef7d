/*
 * Answers questions about rights and switches from the strings held in a Context, and hands out
 * contexts through one replaceable provider. With no provider installed, currentContext gives a
 * default Context, whose null db makes database() throw.
 */
#include "registers/pattern/RegisterContext.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "shell/Switches.h"

namespace registers {

namespace {

bool flagAt(const QString& s, int pos, QChar on)
{
    // Position 3 reads s.at(2); position 0 or one past the end answers false before at() is
    // reached.
    return pos >= 1 && pos <= s.size() && s.at(pos - 1) == on;
}

ContextProvider& provider()
{
    static ContextProvider p;
    return p;
}

}  // namespace

bool Context::granted(int pos) const
{
    return flagAt(libera, pos, u'S');
}
bool Context::controleOn(int pos) const
{
    return flagAt(controle, pos, u'V');
}
bool Context::controle1On(int pos) const
{
    return flagAt(controle1, pos, u'V');
}

std::optional<int> Context::preprintedHeader() const
{
    return shell::preprintedHeader(controle, nvias);
}

kit::db::Database& Context::database() const
{
    if (!db)
        throw kit::db::DbError(QStringLiteral("Nenhum banco de dados aberto."));
    return *db;
}

Context currentContext()
{
    return provider() ? provider()() : Context{};
}

ContextProvider setContextProvider(ContextProvider p)
{
    ContextProvider old = std::move(provider());
    provider() = std::move(p);
    return old;
}

}  // namespace registers
