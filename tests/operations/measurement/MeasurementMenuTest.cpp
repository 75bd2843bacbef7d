/*
 * Registers the measurement forms and opens each one through the shell by its name, with a
 * scripted modal closing it at once. Registration has to come first, because both the lookup and
 * the opening go by the registered name.
 */
#include "operations/OperationsForms.h"

#include "operations/MeasureFixture.h"

#include "shell/FormRegistry.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDialog>

namespace {

class MeasurementMenuTest : public measuretest::MeasureTest {};

TEST_F(MeasurementMenuTest, EveryFormOpensByItsMenuName)
{
    operations::registerMeasurementForms();
    const char* const names[] = {"TF_Medicao",   "TF_Medicao_01", "TF_Medicaor_01", "TF_Impmed",  "TF_Impmedr",
                                 "TF_Terceiros", "TF_Relter",     "TF_Lancol",      "TF_Pginstal"};
    testsupport::ScriptedModalsGuard forms;
    for (const char* name : names) {
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(name))) << name;
        forms->expect(QLatin1String(name), QDialog::Rejected);
        shell::openForm(QLatin1String(name));
    }
    // Nine names, nine windows opened.
    EXPECT_EQ(forms->opened().size(), 9);
}

}  // namespace
