/*
 * Shows the work sites of one client as a register: text boxes, a grid and a navigator over the
 * form's query. The constructor does all the set-up, and the rules tying the sites to the client
 * are installed on the register's core before the boxes are bound. The finished list of editable
 * boxes then goes to setupPattern.
 */
#include "registers/clients/U_Cadobra.h"

#include "ui_U_Cadobra.h"

#include "registers/clients/WorkSites.h"
#include "registers/pattern/TypingRules.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/DataLink.h"

#include <QLineEdit>

namespace registers {

TF_Cadobra::TF_Cadobra(const kit::db::DataSet& client, QWidget* parent, const Context& ctx)
    : RegisterForm(workSiteSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Cadobra>())
{
    ui->setupUi(this);
    installWorkSiteRules(core(), client);

    QList<QWidget*> editable;
    for (const char* f : {"CODCLI", "OBRA", "ENDERECO", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "TELEFONE", "CELULAR",
                          "CEP", "RESPONSAVEL", "EMAIL", "REFERENCIA"}) {
        // Each box is found by name, "DBEdit" plus its column, as in DBEditOBRA. A column added
        // here therefore needs a box so named in the form, and setupUi must have run.
        auto* box = findChild<QLineEdit*>(QStringLiteral("DBEdit") + QLatin1String(f));
        link().bind(box, QLatin1String(f));
        // The client's code is shown but stays out of the editable boxes.
        if (qstrcmp(f, "CODCLI") != 0)
            editable << box;
    }
    lowerCaseTyping(ui->DBEditEMAIL);

    auto* model = new kit::db::DataSetModel(&query(), this);
    model->setColumns({{QStringLiteral("OBRA"), QStringLiteral("OBRA"), 200, {}},
                       {QStringLiteral("ENDERECO"), QStringLiteral("ENDERECO"), 220, {}},
                       {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 120, {}},
                       {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120, {}},
                       {QStringLiteral("RESPONSAVEL"), QStringLiteral("RESPONSAVEL"), 150, {}}});
    ui->DBGrid1->setDataSetModel(model);
    ui->DBNavigator1->setDataSet(&query());

    setArrowNavigation(false);
    // The site's boxes show the current site; nothing is blanked.
    setupPattern({.code = ui->DBEditCODCLI,
                  .first = ui->DBEditOBRA,
                  .editable = editable,
                  .blank = {nullptr},
                  .searchBlank = std::nullopt});
}

TF_Cadobra::~TF_Cadobra() = default;

}  // namespace registers
