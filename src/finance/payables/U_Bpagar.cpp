/*
 * Builds the shared settlement window in Older mode and names it TF_Bpagar, since both generations
 * use one form.
 */
#include "finance/payables/U_Bpagar.h"

namespace finance::payables {

TF_Bpagar::TF_Bpagar(QWidget* parent, const registers::Context& ctx, std::optional<EntryTitle> entry)
    : PayablesSettlementWindow(Window::Older, parent, ctx, std::move(entry))
{
    setObjectName(QStringLiteral("TF_Bpagar"));
}

TF_Bpagar::~TF_Bpagar() = default;

}  // namespace finance::payables
