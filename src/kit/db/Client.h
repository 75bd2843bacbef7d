// Internal: the Firebird client library's master interface, a status that
// turns errors into DbError, and the type codes of its messages. Only the db
// layer's .cpp files include this.
#pragma once

#include "kit/db/Error.h"

#include <firebird/Interface.h>

namespace kit::db::client {

Firebird::IMaster* master();
Firebird::IProvider* provider();
Firebird::IUtil* util();

// A status wrapper that throws Firebird::FbException; `rethrow` turns it into
// our DbError with the client's own text.
class Status {
public:
    Status();
    ~Status();
    Firebird::ThrowStatusWrapper* operator&() { return &w_; }
    Firebird::ThrowStatusWrapper& wrapper() { return w_; }

private:
    Firebird::ThrowStatusWrapper w_;
};

[[noreturn]] void rethrow(const Firebird::FbException& e);

// Runs fn, converting the client's exceptions to DbError.
template <class Fn>
auto guarded(Fn&& fn) -> decltype(fn())
{
    try {
        return fn();
    } catch (const Firebird::FbException& e) {
        rethrow(e);
    }
}

}  // namespace kit::db::client
