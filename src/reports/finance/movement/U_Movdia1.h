// The print of "Movimento Financeiro por Período" (A4 landscape, printed
// even when empty): the user's lines as the window shows them.
#pragma once

#include "reports/common/GroupedListing.h"

#include <optional>

namespace reports::financial {

class TF_Movdia1 : public GroupedListing {
public:
    TF_Movdia1(const QVector<QVariantMap>& lines, const QString& company,
               std::optional<int> preprintedHeader = std::nullopt);
};

}  // namespace reports::financial
