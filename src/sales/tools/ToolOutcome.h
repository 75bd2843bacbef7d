// What one of the bulk item tools did: refused with the sentence the user
// reads (nothing written), or wrote `rows` item rows.
#pragma once

#include <QString>

namespace sales {

struct ToolOutcome {
    QString refusal;
    int rows = 0;

    bool refused() const { return !refusal.isEmpty(); }
    static ToolOutcome refuse(const QString& sentence) { return {sentence, 0}; }
    static ToolOutcome wrote(int n) { return {{}, n}; }
};

}  // namespace sales
