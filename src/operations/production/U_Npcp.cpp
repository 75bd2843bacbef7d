#include "operations/production/U_Npcp.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/FormBits.h"
#include "operations/production/PcpReports.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace operations::production {

using namespace bits;

TF_Npcp::TF_Npcp(QWidget* parent, const registers::Context& ctx) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("TF_Npcp"));
    setWindowTitle(QStringLiteral("Relação de O.S. Que Não Foi Gerado o P.C.P."));
    auto* root = new QVBoxLayout(this);
    auto* per = new QHBoxLayout;
    MaskEdit1 = named(new kit::ui::DateEdit, "MaskEdit1");
    MaskEdit2 = named(new kit::ui::DateEdit, "MaskEdit2");
    labeled(per, QStringLiteral("Período"), MaskEdit1);
    labeled(per, QStringLiteral("Até"), MaskEdit2);
    root->addLayout(per);
    RadioButton1 = named(new QRadioButton(QStringLiteral("Não G. PCP")), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Gerado PCP")), "RadioButton2");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Movimento")), "RadioButton3");
    RadioButton1->setChecked(true);
    auto* radios = new QHBoxLayout;
    for (auto* r : {RadioButton1, RadioButton2, RadioButton3})
        radios->addWidget(r);
    root->addLayout(radios);
    auto* bts = new QHBoxLayout;
    BitBtn8 = button(this, "BitBtn8", QStringLiteral("Imprimir"));
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("&Sair"));
    bts->addWidget(BitBtn8);
    bts->addStretch();
    bts->addWidget(BitBtn2);
    root->addLayout(bts);
    MaskEdit1->setDate(QDate::currentDate());
    MaskEdit2->setDate(QDate::currentDate());
    kit::ui::onClicked(BitBtn8, this, &TF_Npcp::BitBtn8Click);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
}

void TF_Npcp::BitBtn8Click()
{
    if (!periodTyped(MaskEdit1, MaskEdit2))
        return;
    const ControlList which = RadioButton2->isChecked()   ? ControlList::Generated
                              : RadioButton3->isChecked() ? ControlList::Postings
                                                          : ControlList::NotGenerated;
    kit::db::Transaction tr(ctx_.database());
    QVector<QVariantMap> rows = controlRows(tr, which, MaskEdit1->date(), MaskEdit2->date());
    if (rows.isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui registros à serem impressos"));
        return;
    }
    TF_Npcp_Lista layout(which, std::move(rows), MaskEdit1->date(), MaskEdit2->date());
    kit::report::preview(layout, this);
}

}  // namespace operations::production
