#include "sales/summaries/DocumentClient.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/StoredHeader.h"
#include "sales/form/U_Vendas.h"

namespace sales {

QString printedDocumentClient(const TF_Vendas& f)
{
    const kit::db::DataSet& h = f.QY_MOVIMENTO;
    if (storedDocumentOnScreen(h, f.ui->Edit1->text())) {
        const QString c = h.field(QStringLiteral("CODCLI")).asString();
        if (!c.trimmed().isEmpty())
            return c;
    }
    return f.ui->Edit5->text();
}

}  // namespace sales
