// Internal: the Firebird client library's master interface, a status that
// turns errors into DbError, and the type codes of its messages. Only the db
// layer's .cpp files include this.
#pragma once

#include "kit/db/Error.h"

#include <firebird/Interface.h>
#include <type_traits>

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

// Holds one interface of the client library and lets it go when the holder
// goes, so a call that throws half way leaves nothing allocated behind.
// Builders are disposed, everything else released. A call that frees the
// interface itself on success (close, free, commit, detach) is followed by
// forget().
template <class T>
class Ref {
public:
    explicit Ref(T* p = nullptr) noexcept : p_(p) {}
    ~Ref() { reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p_(o.take()) {}
    Ref& operator=(Ref&& o) noexcept
    {
        reset(o.take());
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // Hands the interface over; the holder no longer frees it.
    T* take() noexcept
    {
        T* p = p_;
        p_ = nullptr;
        return p;
    }
    // The interface freed itself (closed, committed): nothing left to free.
    void forget() noexcept { p_ = nullptr; }
    void reset(T* p = nullptr) noexcept
    {
        if (p_) {
            if constexpr (std::is_base_of_v<Firebird::IDisposable, T>)
                p_->dispose();
            else
                p_->release();
        }
        p_ = p;
    }

private:
    T* p_;
};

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
