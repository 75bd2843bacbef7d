/*
 * Lists the MOVENTREGA documents with the MOVENTREGA1 items of the current one, and deletes the
 * chosen document. The type buttons, the two text boxes and the date pair all end in
 * listDocuments(), which rebuilds and reopens the docs_ query. Moving through docs_ fires
 * scrolled, and reloadItems() then reruns items_ for the new row. Both data sets read through tr_,
 * while the deletion itself is handed to WorkOrderDeletion, after which the list is refreshed.
 */
#include "operations/production/U_Excluped_rm.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Excluped_rm.h"

#include "operations/production/FormBits.h"
#include "operations/production/WorkOrderDeletion.h"

#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/OnExit.h"

#include <QLineEdit>
#include <QRadioButton>

namespace operations::production {

using namespace bits;

TF_Excluped_rm::TF_Excluped_rm(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Excluped_rm>()), ctx_(ctx), tr_(ctx.database())
{
    // The data sets come first because showIn() below attaches the grids to them.
    docs_ = std::make_unique<kit::db::DataSet>(tr_);
    items_ = std::make_unique<kit::db::DataSet>(tr_);
    // The :c parameter takes the document's CODIGO, bound in reloadItems(). It is not the
    // ORC_ORIGEM that the upper grid shows as its number.
    items_->setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :c order by I_VENDAS"));
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    rbServico = ui->rbServico;
    rbEntrega = ui->rbEntrega;
    rbTodos = ui->rbTodos;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    DBGrid1 = showIn(ui->DBGrid1, docs_.get(),
                     {{QStringLiteral("ORC_ORIGEM"), QStringLiteral("NÚMERO"), 80},
                      {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 40},
                      {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 260},
                      {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                      {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 120},
                      {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("########,0.00")}});
    DBGrid2 = showIn(ui->DBGrid2, items_.get(),
                     {{QStringLiteral("N_VENDAS"), QStringLiteral("NÚMERO"), 60},
                      {QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓD. PRODUTO"), 80},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 240},
                      {QStringLiteral("COND_PGTO"), QStringLiteral("COND. PGTO"), 60},
                      {QStringLiteral("MARCA"), QStringLiteral("MARCA"), 60},
                      {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 50, QStringLiteral("#,##0.00")},
                      {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#,##0.000")},
                      {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                      {QStringLiteral("UM"), QStringLiteral("UM"), 30},
                      {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 100},
                      {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 70},
                      {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 70}});

    for (auto* r : {rbServico, rbEntrega, rbTodos})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this](bool on) {
            // toggled also fires for the button being switched off, so reacting only to the one
            // switched on lists once per change.
            if (on)
                listDocuments();
        });
    // Each search button owns the boxes it enables. RadioButton3, for example, opens both date
    // boxes, closes Edit1 and Edit2, and puts the focus in MaskEdit1.
    const std::pair<QRadioButton*, QList<QWidget*>> boxes[] = {
        {RadioButton1, {Edit1}}, {RadioButton2, {Edit2}}, {RadioButton3, {MaskEdit1, MaskEdit2}}};
    // own is captured by copy because the boxes array is gone once the constructor returns, while
    // the handler lives on.
    for (const auto& [radio, own] : boxes)
        kit::ui::onEvent(radio, &QRadioButton::toggled, this, [this, own = own](bool on) {
            if (!on)
                return;
            for (QWidget* w : QList<QWidget*>{Edit1, Edit2, MaskEdit1, MaskEdit2})
                w->setEnabled(own.contains(w));
            // Comes after the enabling, since a disabled widget cannot take the focus.
            own.first()->setFocus();
        });
    // A typed text lists its matches from the first.
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Runs again at each keystroke. Both sides are put in upper case so that case does not
        // matter, and the text goes in as a parameter, so a quote typed in it cannot break the
        // SQL.
        listDocuments(QStringLiteral(" and upper(NOMCLI) containing :t"), {{QStringLiteral("t"), t.toUpper()}}, false);
    });
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        listDocuments(QStringLiteral(" and upper(ORC_ORIGEM) containing :t"), {{QStringLiteral("t"), t.toUpper()}},
                      false);
    });
    kit::ui::onExit(MaskEdit2, this, &TF_Excluped_rm::MaskEdit2Exit);
    kit::ui::onEvent(docs_.get(), &kit::db::DataSet::scrolled, this, &TF_Excluped_rm::reloadItems);
    kit::ui::onClicked(BitBtn2, this, &TF_Excluped_rm::BitBtn2Click);
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
    // The first listing reads the type buttons and fills both data sets, so it waits until
    // everything above is in place.
    listDocuments();
}

TF_Excluped_rm::~TF_Excluped_rm() = default;

// The condition is glued on after the where clause, so it has to begin with " and " and name its
// parameters as params does. With rbEntrega checked and "abc" typed in Edit1, the filter becomes
// TIPO = '2' and upper(NOMCLI) containing :t, with t as ABC. When neither rbServico nor rbEntrega
// is checked, no type filter is added.
void TF_Excluped_rm::listDocuments(const QString& condition, const QVariantMap& params, bool onLast)
{
    QString sql = QStringLiteral("select * from MOVENTREGA where 1 = 1");
    if (rbServico->isChecked())
        sql += QStringLiteral(" and TIPO = '1'");
    else if (rbEntrega->isChecked())
        sql += QStringLiteral(" and TIPO = '2'");
    // The order matters: the old result is closed before its SQL is replaced, and the parameters
    // are bound to the new SQL before it opens.
    docs_->close();
    docs_->setSql(sql + condition + QStringLiteral(" order by CODIGO"));
    for (auto it = params.begin(); it != params.end(); ++it)
        docs_->bind(it.key(), it.value());
    docs_->open();
    // Rows are sorted by CODIGO, so the last one is the document with the highest code.
    if (onLast)
        docs_->last();
    // Called directly, so the items match the new listing without relying on scrolled.
    reloadItems();
}

void TF_Excluped_rm::MaskEdit2Exit()
{
    // A date typed halfway was told by the box itself.
    if (!MaskEdit1->date().isValid() || !MaskEdit2->date().isValid())
        return;
    // The end is exclusive and one day later, so times during the last day still count: 1 to 3
    // March asks for DATA from 1 March 00:00 up to, but not including, 4 March 00:00. The same
    // date in both boxes covers that whole day.
    listDocuments(QStringLiteral(" and DATA >= :de and DATA < :ate"),
                  {{QStringLiteral("de"), MaskEdit1->date().startOfDay()},
                   {QStringLiteral("ate"), MaskEdit2->date().addDays(1).startOfDay()}});
}

void TF_Excluped_rm::reloadItems()
{
    items_->close();
    // An empty list has no row to read a code from, so 0 is bound in place of the previous
    // document's code.
    items_->bind(QStringLiteral("c"), docs_->isEmpty() ? QVariant(0) : docs_->value(QStringLiteral("CODIGO")));
    items_->open();
}

void TF_Excluped_rm::BitBtn2Click()
{
    if (docs_->isEmpty())
        return;
    WorkOrderDeletion rules(ctx_);
    // Read before the deletion, while the cursor still stands on the chosen row.
    const int codigo = docs_->field(QStringLiteral("CODIGO")).asInt();
    WorkOrderDeletionResult result = WorkOrderDeletionResult::NotDeleted;
    // A row another seat holds, or a deletion the database refuses, leaves
    // the document whole and says so in the window's words.
    if (!kit::ui::writeOrTell([&] { result = rules.remove(codigo); }, kit::ui::kDeleteFailed))
        return;
    // Deleted here or by another seat: the list lets it go.
    if (result != WorkOrderDeletionResult::NotDeleted) {
        // The position is noted before the refresh and then capped to the shorter list. Rows count
        // from 0: deleting row 4 of 5 leaves 4 rows, and min(4, 3) selects the new last one, while
        // deleting row 2 selects the document that followed it.
        const int row = docs_->recNo();
        docs_->refresh();
        docs_->moveTo(std::min(row, docs_->recordCount() - 1));
        reloadItems();
    }
}

}  // namespace operations::production
