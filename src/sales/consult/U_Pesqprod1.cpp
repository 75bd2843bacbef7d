/*
 * Searches products by kind and by text, and on closing copies the current row's code and
 * description into the consultation window. The kind buttons and the search box each build a query
 * that run() executes on the same data set. The chosen kind is remembered in kind_, so that later
 * text searches stay within it. done() reads whatever row is then current.
 */
#include "sales/consult/U_Pesqprod1.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Consped.h"
#include "ui_U_Pesqprod1.h"

#include "sales/consult/U_Consped.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace sales::consult {

TF_Pesqprod1::TF_Pesqprod1(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pesqprod1>()), IBTransaction1(ctx.database()), Query1(IBTransaction1)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    auto* model = new kit::db::DataSetModel(&Query1, this);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70, {}},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 400, {}},
                       {QStringLiteral("UN"), QStringLiteral("UN"), 50, {}},
                       {QStringLiteral("VL_VENDA"), QStringLiteral("VALOR"), 100, QStringLiteral("##########,0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(model);
    // One kind at a time, none at first; once chosen, the searches stay
    // within a kind. The kinds share their parent with the search columns,
    // so the kinds are a group of their own.
    kit::ui::choiceGroup(this, {ui->RadioButton4, ui->RadioButton5, ui->RadioButton6});
    const std::pair<QRadioButton*, PickKind> kinds[] = {{ui->RadioButton4, PickKind::MateriaPrima},
                                                        {ui->RadioButton5, PickKind::Insumos},
                                                        {ui->RadioButton6, PickKind::Servicos}};
    for (const auto& [radio, k] : kinds)
        kit::ui::onToggled(radio, this, [this, k = k](bool on) {
            // Switching kinds toggles two buttons, one off and one on. Only the one going on may
            // query, or the list would be loaded twice and kind_ could end on the kind just left.
            if (!on)
                return;
            // Stored for Edit1Change(): after RadioButton5, typed text is searched with
            // PickKind::Insumos. The list loaded here takes the whole kind, whatever text the box
            // holds.
            kind_ = k;
            run(wholeKind(k));
        });
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::guarded([this] { run(wholeKind(PickKind::Any)); });
}

TF_Pesqprod1::~TF_Pesqprod1() = default;

void TF_Pesqprod1::run(const PickQuery& q)
{
    // The old result is closed before its SQL is replaced, and the cursor is then put on the first
    // row, which is the one done() returns if the user does not move.
    Query1.close();
    Query1.setSql(q.sql);
    for (auto it = q.params.begin(); it != q.params.end(); ++it)
        Query1.bind(it.key(), it.value());
    Query1.open();
    Query1.first();
}

void TF_Pesqprod1::Edit1Change()
{
    // Description is the fallback when neither RadioButton1 nor RadioButton3 is checked. The
    // column is read at each text change, so switching it takes effect with the next edit of the
    // text.
    const PickBy by = ui->RadioButton1->isChecked()   ? PickBy::Codigo
                      : ui->RadioButton3->isChecked() ? PickBy::Marca
                                                      : PickBy::Descricao;
    run(pickSearch(kind_, by, ui->Edit1->text()));
    if (Query1.isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void TF_Pesqprod1::done(int result)
{
    if (!closed_) {
        closed_ = true;
        // With no current row both boxes are set to empty text, which clears an earlier pick. If
        // no consultation window exists, nothing is written.
        const bool any = Query1.isActive() && !Query1.isEmpty();
        if (F_Consped) {
            F_Consped->ui->Edit6->setText(any ? Query1.field(QStringLiteral("CODIGO")).asString() : QString());
            F_Consped->ui->Edit7->setText(any ? Query1.field(QStringLiteral("DESCRICAO")).asString() : QString());
        }
    }
    QDialog::done(result);
}

}  // namespace sales::consult
