// The shop's "green" rows (approved, concluded, fully shared) are the dark
// green 0,128,0 in every window: the bright 0,255,0 ("lime") leaves white or
// yellow text unreadable, and no grid of the program paints it.
#include "EveryWindow.h"
#include "operations/osside/QualityColours.h"
#include "operations/production/perorder/OrderFollowUp.h"
#include "support/DbFixture.h"

#include <QAbstractItemView>
#include <QDialog>

namespace {

// Checks the row colours from two sides. One test compares the colour functions' backgrounds with
// the dark green directly; the other opens the windows through the walk, has limeIn read their
// views' cells, and expects the collected list of offenders to stay empty.
class GridColoursTest : public testsupport::DbTest {};

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);

TEST(GridColours, TheGreenRowsAreTheShopsGreen)
{
    using namespace operations;
    EXPECT_EQ(osside::qualityCellStyle(osside::kAprovado, 0)->background, kGreen);
    EXPECT_EQ(production::measurementColors(production::kMeasurementDone).background, kGreen);
    EXPECT_EQ(production::projectColors(true).background, kGreen);
    EXPECT_EQ(production::workOrderColors(true, true)->background, kGreen);
}

QStringList limeIn(const QString& name, QDialog& form)
{
    QStringList found;
    for (QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = view->model();
        if (!m)
            continue;
        // Bounds the scan of long lists: with 5000 rows only rows 0 to 199 are read.
        const int rows = std::min(m->rowCount(), 200);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)}) {
                    const QVariant v = m->index(r, c).data(role);
                    // A model may answer with a brush or a plain colour. A cell with no colour set
                    // yields an invalid QColor, which never equals lime.
                    const QColor colour = v.canConvert<QBrush>() ? v.value<QBrush>().color() : v.value<QColor>();
                    if (colour == kLime)
                        found << name + "." + view->objectName();
                }
    }
    // Three lime cells in one view add the same "window.view" entry three times; one is kept.
    found.removeDuplicates();
    return found;
}

TEST_F(GridColoursTest, NoGridPaintsLime)
{
    apptest::EveryWindow walk(db());
    QStringList lime;
    walk.visitEverything([&](const QString& name, QDialog& form) { lime << limeIn(name, form); });
    EXPECT_EQ(lime, QStringList{});
}

}  // namespace
