// A long run's steps shown on a progress bar: the run calls progress(done,
// total), the bar takes the run's length as its range and the steps done as
// its value (repainting itself as it visibly moves). A bar closed meanwhile
// is left alone.
//
//   fill(tr, request, kit::ui::progressOn(ui->ProgressBar1));
#pragma once

#include <QPointer>
#include <QProgressBar>
#include <functional>

namespace kit::ui {

inline std::function<void(int done, int total)> progressOn(QProgressBar* bar)
{
    return [bar = QPointer<QProgressBar>(bar)](int done, int total) {
        if (!bar)
            return;
        if (bar->maximum() != total || bar->minimum() != 0)
            bar->setRange(0, total);
        bar->setValue(done);
    };
}

}  // namespace kit::ui
