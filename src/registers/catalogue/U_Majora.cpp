#include "registers/catalogue/U_Majora.h"

#include "ui_U_Majora.h"

#include "kit/ui/DataLink.h"

namespace registers {

RegisterSpec TF_Majora::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("REAJUSTE");
    s.listSql = QStringLiteral("select * from Reajuste Order By Codigo");
    s.generator = QStringLiteral("GEN_REAJUSTE_ID");
    // Only master users open the table; its buttons ask the same.
    s.rights = {RegisterRights::kMasterOnly, RegisterRights::kMasterOnly, RegisterRights::kMasterOnly};
    // The bands change together: every post and delete waits for the window
    // to close, and is committed then.
    s.commitEachPost = false;
    s.alterByState = true;
    return s;
}

TF_Majora::TF_Majora(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Majora>())
{
    ui->setupUi(this);
    link().bind(ui->NV1, QStringLiteral("NV1"));
    link().bind(ui->NV2, QStringLiteral("NV2"));
    link().bind(ui->INDICE, QStringLiteral("INDICE"));
    const QString money = QStringLiteral("##########,0.00");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    showInGrid(ui->DBGrid1, {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                             {QStringLiteral("NV1"), QStringLiteral("VL_INICIO"), 130, money, right},
                             {QStringLiteral("NV2"), QStringLiteral("VL_FINAL"), 130, money, right},
                             {QStringLiteral("INDICE"), QStringLiteral("INDICE(%)"), 90, money, right}});
    useNavigator(ui->DBNavigator1);
    setupPattern({.code = nullptr, .first = ui->NV1, .editable = {ui->NV1, ui->NV2, ui->INDICE}, .blank = {}});
}

TF_Majora::~TF_Majora() = default;

}  // namespace registers
