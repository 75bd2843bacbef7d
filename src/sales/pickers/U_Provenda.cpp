/*
 * Shows a searchable price list and hands nothing back to another form. The constructor binds one
 * ProductSearch to the grid and to the controls: typed text searches the list, one set of radio
 * buttons picks the field searched and the other the kind listed. Text and kind act only while
 * shown() is true, whereas the search field can be set earlier. The button and the double click
 * both go through leave(), which refreshes the list before closing.
 */
#include "sales/pickers/U_Provenda.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Provenda.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/Guarded.h"

namespace sales::pickers {

using kit::ui::guarded;
using registers::ProductKind;
using registers::SearchBy;

TF_Provenda::TF_Provenda(QWidget* parent, const registers::Context& ctx)
    : ChoosingDialog(parent), ui(std::make_unique<Ui::TF_Provenda>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    search_ = std::make_unique<registers::ProductSearch>(ctx);
    // The model takes a pointer to the list inside search_, so search_ has to be created first.
    // The columns do not depend on any form's state, so one model serves for the life of the
    // dialog.
    auto* model = new kit::db::DataSetModel(&search_->list(), this);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70, {}},
                       {QStringLiteral("C_FABRICANTE"), QStringLiteral("COD. FAB."), 100, {}},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 380, {}},
                       {QStringLiteral("UN"), QStringLiteral("UN"), 50, {}},
                       {QStringLiteral("VL_VENDA"), QStringLiteral("VALOR"), 100, QStringLiteral("##########,0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(model);

    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown())
            search_->search(t);
    });
    const std::pair<QRadioButton*, SearchBy> by[] = {{ui->RadioButton1, SearchBy::Codigo},
                                                     {ui->RadioButton2, SearchBy::Descricao},
                                                     {ui->RadioButton3, SearchBy::Marca},
                                                     {ui->RadioButton4, SearchBy::Fabricante}};
    // Moving the tick from RadioButton1 to RadioButton2 raises two toggles, one off and one on.
    // The test lets just the second through, so the field becomes Descricao whichever arrives
    // first.
    for (const auto& [radio, b] : by)
        kit::ui::onToggled(radio, this, [this, b = b](bool on) {
            if (on)
                search_->setSearchBy(b);
        });
    // A kind lists the whole kind; the text applies again when it changes.
    const std::pair<QRadioButton*, ProductKind> kinds[] = {{ui->RadioButton5, ProductKind::MateriaPrima},
                                                           {ui->RadioButton6, ProductKind::Revenda},
                                                           {ui->RadioButton7, ProductKind::Servico},
                                                           {ui->RadioButton8, ProductKind::MaoDeObra}};
    // A click lists the whole kind, also on the kind already ticked (after a
    // search narrowed it).
    for (const auto& [radio, k] : kinds)
        kit::ui::onClicked(radio, this, [this, k = k] {
            if (shown())
                search_->setKind(k);
        });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { leave(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { leave(); });
}

TF_Provenda::~TF_Provenda() = default;

void TF_Provenda::afterShow()
{
    ui->Edit1->setFocus();
}

void TF_Provenda::leave()
{
    // Only an open list is refreshed. close() stands outside the guarded block, so it does not
    // depend on there being a list to refresh.
    guarded([this] {
        if (search_->list().isActive())
            search_->list().refresh();
    });
    close();
}

}  // namespace sales::pickers
