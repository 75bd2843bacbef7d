/*
 * Lets the user search for a substitute product and writes it into the sales form. The constructor
 * wires the text box and the radio buttons to one ExchangeSearch, whose list the grid shows and
 * whose cursor holds the choice. FormShow picks the price column and opens the search; the button
 * and the double click just call close(), leaving the writing to FormClose. F_Vendas may be null:
 * the dialog then shows VL_VENDA and writes nothing.
 */
#include "sales/pickers/U_Pestroca.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Pestroca.h"

#include "form/ui_U_Vendas.h"
#include "sales/form/U_Vendas.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"

namespace sales::pickers {

using registers::ProductKind;
using registers::SearchBy;

TF_Pestroca::TF_Pestroca(QWidget* parent, const registers::Context& ctx)
    : ChoosingDialog(parent), ui(std::make_unique<Ui::TF_Pestroca>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    search_ = std::make_unique<ExchangeSearch>(ctx);

    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Text set before the dialog is shown starts no search, since the list is opened only in
        // FormShow.
        if (shown())
            search_->search(t);
    });
    const std::pair<QRadioButton*, SearchBy> by[] = {{ui->RadioButton1, SearchBy::Codigo},
                                                     {ui->RadioButton2, SearchBy::Descricao},
                                                     {ui->RadioButton3, SearchBy::Marca}};
    // A toggle also fires for the button that loses the tick, so only the one switched on sets the
    // field. Each handler keeps its own copy of the value because the array is gone once the
    // constructor returns.
    for (const auto& [radio, b] : by)
        kit::ui::onToggled(radio, this, [this, b = b](bool on) {
            if (on)
                search_->setSearchBy(b);
        });
    const std::pair<QRadioButton*, ProductKind> kinds[] = {{ui->RadioButton4, ProductKind::MateriaPrima},
                                                           {ui->RadioButton5, ProductKind::Revenda},
                                                           {ui->RadioButton6, ProductKind::Servico},
                                                           {ui->RadioButton7, ProductKind::MaoDeObra}};
    // A click lists the whole kind, also on the kind already ticked (after a
    // search narrowed it).
    for (const auto& [radio, k] : kinds)
        kit::ui::onClicked(radio, this, [this, k = k] {
            if (shown())
                search_->setKind(k);
        });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
}

TF_Pestroca::~TF_Pestroca() = default;

void TF_Pestroca::FormShow()
{
    // The value is the document's price table, not the client's.
    const bool special = F_Vendas && F_Vendas->ui->CheckBox32->isChecked();
    // Built at showing time and not in the constructor, because the price column depends on how
    // CheckBox32 stands at that moment. The heading reads VL_VENDA for either column.
    auto* model = new kit::db::DataSetModel(&search_->list(), this);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70, {}},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 380, {}},
                       {QStringLiteral("UN"), QStringLiteral("UN"), 50, {}},
                       {special ? QStringLiteral("PR_VENDA_E") : QStringLiteral("VL_VENDA"), QStringLiteral("VL_VENDA"),
                        100, QStringLiteral("##########,0.00"), Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(model);
    search_->open();
}

void TF_Pestroca::afterShow()
{
    ui->Edit1->setFocus();
}

void TF_Pestroca::FormClose()
{
    if (!F_Vendas)
        return;
    // Whatever closed the window, the product under the cursor is the
    // choice; an empty list hands back code 0 and no description.
    F_Vendas->ui->Edit27->setText(search_->chosenCode());
    F_Vendas->ui->Edit25->setText(search_->chosenDescription());
}

}  // namespace sales::pickers
