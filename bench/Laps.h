// What the print benchmarks time: named stages of an iteration, each from
// the end of the one before, summed over the iterations; and a print beside
// its floor, in turns.
#pragma once

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <map>
#include <string>

namespace benchfloor {

// Each stage's milliseconds, given as "<stage>_ms" per iteration.
class Laps {
public:
    void start() { clock_.start(); }
    void lap(const std::string& stage)
    {
        ms_[stage] += double(clock_.nsecsElapsed()) / 1e6;
        clock_.start();
    }
    double ms(const std::string& stage) const
    {
        const auto it = ms_.find(stage);
        return it == ms_.end() ? 0.0 : it->second;
    }
    void report(benchmark::State& st) const
    {
        for (const auto& [stage, ms] : ms_)
            st.counters[stage + "_ms"] = ms / double(st.iterations());
    }

private:
    QElapsedTimer clock_;
    std::map<std::string, double> ms_;
};

// The print and its floor (its work rows written, then its pages drawn) in
// turns, iteration by iteration, so a slower minute of the machine weighs on
// both alike: ours_ms, floor_ms, the ratio, and the floor's two parts.
template <class Ours, class FloorRows, class FloorPages>
void besideFloor(benchmark::State& st, Ours ours, FloorRows floorRows, FloorPages floorPages)
{
    Laps laps;
    for (auto _ : st) {
        laps.start();
        ours();
        laps.lap("ours");
        floorRows();
        laps.lap("floor_rows");
        floorPages();
        laps.lap("floor_pages");
    }
    laps.report(st);
    const double floor = laps.ms("floor_rows") + laps.ms("floor_pages");
    st.counters["floor_ms"] = floor / double(st.iterations());
    st.counters["ratio"] = laps.ms("ours") / floor;
}

}  // namespace benchfloor
