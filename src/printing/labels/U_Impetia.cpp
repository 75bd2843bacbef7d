/*
 * Prints the three texts typed in the dialog as one label through the report preview. The tick box
 * decides between two report classes with the same text: only the one with a logo needs the
 * database, which is read at each print.
 */
#include "printing/labels/U_Impetia.h"
#include "kit/ui/EnterNavigation.h"

#include "printing/labels/U_Impetix.h"
#include "printing/layouts/FormRows.h"

#include "ui_U_Impetia.h"

#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"

namespace printing {

TF_Impetia::TF_Impetia(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Impetia>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Impetia::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Impetia::~TF_Impetia() = default;

void TF_Impetia::BitBtn1Click()
{
    const QStringList lines{ui->Edit35->text(), ui->Edit36->text(), ui->Edit37->text()};
    if (ui->CheckBox1->isChecked()) {
        // The logo comes from the company with the lowest CODIGO. With no picture there, the label
        // still prints, its logo area blank and its text in the narrower column.
        const QVariantMap empresa =
            firstRowOf(ctx_.database(), QStringLiteral("select first 1 LOGO_ETI from EMPRESA order by CODIGO"));
        TF_Impetik label(lines, empresa.value(QStringLiteral("LOGO_ETI")).toByteArray());
        kit::report::preview(label, this);
    } else {
        TF_Impetix label(lines);
        kit::report::preview(label, this);
    }
}

}  // namespace printing
