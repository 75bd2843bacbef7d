// Test entry shared by every test binary: the program's application (with its
// net for exceptions that escape an event) on the offscreen platform, so forms
// and painting work without a display, and a settings file of the test run's
// own. An exception that escapes a handler shows as an unscripted error
// prompt, which fails the test, and the run goes on. The texts the kit cuts
// to fit a column are recorded (RecordedCuts.h).
#include "kit/core/Settings.h"
#include "kit/ui/GuardedApplication.h"
#include "support/DbFixture.h"
#include "support/RecordedCuts.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// The run against the test server: without a server every test of the run is
// skipped here, before any fixture of it opens a database (or fails, when the
// test command requires the server).
class TestServerCheck : public ::testing::Environment {
public:
    void SetUp() override { testsupport::checkTestServer(); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::ui::GuardedApplication app(argc, argv);
    QTemporaryDir settingsDir;
    kit::setSettingsFile(settingsDir.filePath(QStringLiteral("marmoraria.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestServerCheck);
    // A prompt or modal form no test scripted fails that test instead of
    // waiting for ever on a dialog nobody can see.
    testsupport::failOnUnscriptedUi();
    // Every text the kit cuts to fit a column is recorded: the table of
    // copies fails on a cut it does not name.
    testsupport::recordCuts();
    const int result = RUN_ALL_TESTS();
    // The run ends here, without unloading the database client's plugins: a
    // thread of the embedded engine still ending an attachment another seat
    // killed (a test of a seat that lost its database) would run into the
    // unloaded engine and end a passed run with a crash.
    settingsDir.remove();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result);
}
