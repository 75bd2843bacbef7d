#include "sales/summaries/RuleItemsPanel.h"

#include "ui_RuleItemsPanel.h"

#include "kit/ui/Actions.h"

namespace sales {

RuleItemsPanel::RuleItemsPanel(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::RuleItemsPanel>())
{
    ui->setupUi(this);
    hide();
    kit::ui::onClicked(ui->BitBtn67, this, &RuleItemsPanel::BitBtn67Click);
}

RuleItemsPanel::~RuleItemsPanel() = default;

void RuleItemsPanel::open(int codigo, const QString& servico)
{
    // Opened again in the same edit, it shows what was typed there; the
    // stored items only the first time.
    if (document_ != codigo)
        ui->Memo7->setPlainText(servico);
    document_ = codigo;
    raise();
    show();
    ui->Memo7->setFocus();
}

QString RuleItemsPanel::text() const
{
    return ui->Memo7->toPlainText();
}

void RuleItemsPanel::BitBtn67Click()
{
    hide();
}

void RuleItemsPanel::forget()
{
    document_ = -1;
    ui->Memo7->clear();
    hide();
}

}  // namespace sales
