// What the purchasing walks share: the seeded numbers, the seeds CI walks
// (or the one an environment variable names), and the count of each kind of
// command the seeds ran.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <vector>

#include "support/Seeded.h"

namespace purchasingwalk {

using testsupport::Seeded;

// The environment variable `<prefix>_<name>`.
inline QByteArray variable(const char* prefix, const char* name)
{
    QByteArray v(prefix);
    v += '_';
    v += name;
    return v;
}

// The seeds of a walk: `ci`, or only the one `<prefix>_SEED` names.
inline std::vector<std::uint64_t> seedsOf(const char* prefix, std::vector<std::uint64_t> ci)
{
    const QByteArray seed = variable(prefix, "SEED");
    if (qEnvironmentVariableIsSet(seed.constData()))
        return {qEnvironmentVariable(seed.constData()).toULongLong()};
    return ci;
}

// The steps of each seed: `ci`, or `<prefix>_STEPS` (1000 unless told) for
// the one seed named.
inline int stepsOf(const char* prefix, int ci)
{
    if (!qEnvironmentVariableIsSet(variable(prefix, "SEED").constData()))
        return ci;
    const int steps = qEnvironmentVariableIntValue(variable(prefix, "STEPS").constData());
    return steps > 0 ? steps : 1000;
}

inline bool tracing(const char* prefix)
{
    return qEnvironmentVariableIsSet(variable(prefix, "TRACE").constData());
}

// How many times each kind of command ran.
class Kinds {
public:
    explicit Kinds(QStringList listed) : listed_(std::move(listed)) {}
    void ran(const QString& kind) { ++count_[kind]; }
    // The listed kinds no seed ran.
    QStringList neverRan() const
    {
        QStringList out;
        for (const QString& k : listed_)
            if (count_.value(k) == 0)
                out << k;
        return out;
    }
    QString summary() const
    {
        QStringList out;
        for (auto it = count_.begin(); it != count_.end(); ++it)
            out << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        return out.join(QStringLiteral("; "));
    }

private:
    QStringList listed_;
    QMap<QString, int> count_;
};

}  // namespace purchasingwalk
