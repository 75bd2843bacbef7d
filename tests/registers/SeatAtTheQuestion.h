// Scripted prompts through which another seat acts while a question is
// open: `meanwhile` runs once, at the next confirmation, before its answer.
#pragma once

#include "kit/ui/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <functional>
#include <utility>

namespace registerstest {

class SeatAtTheQuestion : public kit::ui::ScriptedPrompts {
public:
    SeatAtTheQuestion() : ScriptedPrompts([](const QString& m) { ADD_FAILURE() << m.toStdString(); })
    {
        before_ = kit::ui::installPrompts(this);
    }
    ~SeatAtTheQuestion() override { kit::ui::installPrompts(before_); }
    SeatAtTheQuestion(const SeatAtTheQuestion&) = delete;
    SeatAtTheQuestion& operator=(const SeatAtTheQuestion&) = delete;

    std::function<void()> meanwhile;

    bool confirm(const QString& text, const QString& caption) override
    {
        if (meanwhile)
            std::exchange(meanwhile, nullptr)();
        return ScriptedPrompts::confirm(text, caption);
    }

private:
    kit::ui::Prompts* before_ = nullptr;
};

}  // namespace registerstest
