// The supplier and chart-of-accounts searches that the newer payables and
// purchase forms open through the data module: the program installs both
// dialogs when its areas join the registry, so a search always opens one.
#include "app/AreaForms.h"
#include "shell/routines/SearchChoices.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchChoicesTest, TheProgramInstallsBothSearchDialogs)
{
    const shell::SupplierSearch supplierBefore = shell::registerSupplierSearch({});
    const shell::AccountSearch accountBefore = shell::registerAccountSearch({});
    app::registerAreaForms();
    const shell::SupplierSearch supplier = shell::registerSupplierSearch(supplierBefore);
    const shell::AccountSearch account = shell::registerAccountSearch(accountBefore);
    EXPECT_TRUE(bool(supplier));
    EXPECT_TRUE(bool(account));
}

}  // namespace
